#include "util/text_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

TEST(ReplaceAll, ReplacesLeftToRightWithoutSearchingInsertedText)
{
    struct Case { const char* text; const char* find; const char* replacement; const char* expected; };
    const Case cases[] = {
        {"a b c", " ", "\\ ", "a\\ b\\ c"},
        {"aaaa", "aa", "a", "aa"},            // no overlap
        {"xax", "a", "aa", "xaax"},           // inserted text is not searched again
        {"\\:", "\\", "\\\\", "\\\\:"},
        {"none", "z", "y", "none"},
        {"", "a", "b", ""},
        {"abab", "ab", "", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const std::string returned = ReplaceAll(text, c.find, c.replacement);
        EXPECT_EQ(c.expected, text) << c.text;
        EXPECT_EQ(c.expected, returned) << c.text;
    }
}

TEST(Quoting, EachFunctionAsATable)
{
    EXPECT_EQ("a\"b", CsvUnquote("a\"\"b"));
    EXPECT_EQ("ab", CsvUnquote("\"ab\""));
    EXPECT_EQ("\"", CsvUnquote("\"\"\""));
    EXPECT_EQ("a\"\"b", CsvQuote("a\"b"));
    EXPECT_EQ("no quotes", CsvQuote("no quotes"));
    EXPECT_EQ("it''s ''x''", EscapeApostrophes("it's 'x'"));
    EXPECT_EQ("50!% a!_b ''!!", EscapeLikePattern("50% a_b '!", '!'));
    EXPECT_EQ("\\\\\\%", EscapeLikePattern("\\%", '\\'));
    EXPECT_EQ("", CsvQuote(nullptr));
}

TEST(Encoding, UrlEncodeKeepsAsciiAlnumAndEscapesBytesAsUnsigned)
{
    // "中" in code page 936 is D6 D0: each byte escaped in lower case.
    EXPECT_EQ("a+b/%d6%d0/", UrlEncode("a b/\xD6\xD0/", "/"));
    EXPECT_EQ("%2fZz09%7e%ff", UrlEncode("/Zz09~\xFF", nullptr));
    EXPECT_EQ("-_", UrlEncode("-_", "-_"));
}

TEST(Encoding, HexEncodeAndDecodeRoundTripAndNeverReadPastTheEnd)
{
    const unsigned char bytes[] = {0x0A, 0xFF, 0x00, 0x7C};
    EXPECT_EQ("0AFF007C", HexEncode(bytes, 4));
    EXPECT_EQ("", HexEncode(bytes, 0));

    std::vector<unsigned char> out;
    HexDecode("0AFF007C", out);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4), out);

    out.clear();
    HexDecode("0AF", out);  // a lone last digit is left out
    EXPECT_EQ(std::vector<unsigned char>{0x0A}, out);
    out.clear();
    HexDecode("", out);
    HexDecode(nullptr, out);
    EXPECT_TRUE(out.empty());

    EXPECT_EQ(0, HexDigitValue('0'));
    EXPECT_EQ(9, HexDigitValue('9'));
    EXPECT_EQ(10, HexDigitValue('A'));
    EXPECT_EQ(15, HexDigitValue('F'));
}

TEST(SplitCsvLine, FieldsQuotesAndSeparatorsAtTheEnds)
{
    struct Case { const char* line; bool ok; Strings fields; };
    const Case cases[] = {
        {"a,\"b, \"\"c\"\"\",d", true, {"a", "b, \"c\"", "d"}},
        {",x", true, {"", "x"}},
        {"x,", true, {"x"}},
        {"", true, {}},
        {"a,\"open", false, {"a"}},
        {"\"q\"junk,z", true, {"q", "z"}},   // after the closing quote up to the separator is ignored
        {"\"last\"", true, {"last"}},
        {"un\"\"quoted", true, {"un\"quoted"}},
        {"\"ends in pair\"\"", false, {}},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        Strings fields;
        EXPECT_EQ(c.ok, SplitCsvLine(&line[0], fields, ',')) << c.line;
        EXPECT_EQ(c.fields, fields) << c.line;
        EXPECT_EQ(c.line, line) << "the line is left as it was";
    }
}

TEST(SplitString, KeepsEmptyPieces)
{
    struct Case { const char* text; const char* delimiter; Strings pieces; };
    const Case cases[] = {
        {"a, b, ", ", ", {"a", "b", ""}},
        {"whole", ", ", {"whole"}},
        {"", ", ", {""}},
        {"x--y----z", "--", {"x", "y", "", "z"}},
        {"abc", "", {"abc"}},  // an empty delimiter ends at once
    };
    for (const Case& c : cases) {
        Strings pieces;
        SplitString(pieces, c.text, c.delimiter);
        EXPECT_EQ(c.pieces, pieces) << c.text;
    }
    Strings none;
    SplitString(none, nullptr, ",");
    EXPECT_TRUE(none.empty());
}

TEST(GetField, AppendsTheFieldOrEmptiesOnTooFewFields)
{
    struct Case { const char* text; int index; bool ok; const char* out; };
    const Case cases[] = {
        {"a;b;c;d", 2, true, "prefix:c"},
        {"a;b;c;d", 0, true, "prefix:a"},
        {"a;b;c;d", 3, true, "prefix:d"},
        {"a;b;c;d", 4, false, ""},
        {"a;;c", 1, true, "prefix:"},
    };
    for (const Case& c : cases) {
        std::string out = "prefix:";
        EXPECT_EQ(c.ok, GetField(out, c.text, c.index, ';')) << c.text << " " << c.index;
        EXPECT_EQ(c.out, out) << c.text << " " << c.index;
    }
    std::string untouched = "keep";
    EXPECT_FALSE(GetField(untouched, nullptr, 0, ';'));
    EXPECT_EQ("keep", untouched);
}

}  // namespace
