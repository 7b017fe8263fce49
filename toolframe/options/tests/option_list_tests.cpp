#include "options/option_files.h"

#include "option_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Parse(const std::string& options)
{
    OwnedPairs pairs;
    ParseOptionList(options.c_str(), pairs.list);
    Pairs out;
    for (const OptionPair* p : pairs.list)
        out.emplace_back(p->saveValue, p->displayValue);
    return out;
}

std::string Build(const Pairs& pairs)
{
    std::string options;
    for (const auto& p : pairs)
        AppendOptionPair(options, p.first, p.second);
    return options;
}

TEST(OptionList, ScanTable)
{
    struct Case { const char* options; Pairs pairs; };
    const Case cases[] = {
        {"0:off;1:on;", {{"0", "off"}, {"1", "on"}}},
        {"0:off;1:on", {{"0", "off"}, {"1", "on"}}},          // the last ';' may be missing
        {"", {}},
        {"5;", {{"5", ""}}},                                  // no ':' gives an empty display value
        {"a\\:b:x;", {{"a:b", "x"}}},                         // escaped ':' stays in the saved value
        {"a:x:y;", {{"a", "x:y"}}},                           // unescaped ':' stays in the display value
        {"a :: b;", {{"a", "b"}}},                            // blanks and ':' between the two are skipped
        {"a b:c;d:e;", {{"a", "b:c"}, {"d", "e"}}},           // a blank ends the saved value early
        {"1:two words;2:x;", {{"1", "two"}, {"2", "x"}}},     // the rest up to the next ';' is skipped
        {"s\\ 1:d\\;\\\\;", {{"s 1", "d;\\"}}},
        {"a:\\:colon;", {{"a", ":colon"}}},
        {";", {{"", ""}}},
        {"x:y\\", {{"x", "y\\"}}},                            // a last backslash is kept
        {"\xB9\xD8:\xBF\xAA;", {{"\xB9\xD8", "\xBF\xAA"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pairs, Parse(c.options)) << c.options;

    OwnedPairs pairs;
    pairs.list.push_back(new OptionPair{"kept", "first"});
    ParseOptionList("1:a;", pairs.list);
    EXPECT_EQ(2u, pairs.list.size()) << "pairs is appended to, not emptied";
}

TEST(OptionList, BuiltPairsAreEscapedAndEndInSemicolons)
{
    struct Case { Pairs pairs; const char* options; };
    const Case cases[] = {
        {{}, ""},
        {{{"0", "off"}, {"1", "on"}}, "0:off;1:on;"},
        {{{"a b", "c;d"}}, "a\\ b:c\\;d;"},
        {{{"x:y", "\\"}}, "x\\:y:\\\\;"},
        {{{"v", ":lead"}}, "v:\\:lead;"},  // a leading ':' of a display value is escaped
        {{{"t", "12:00"}}, "t:12:00;"},   // any other stays as it is
        {{{"t", "::"}}, "t:\\::;"},
        {{{"t:1", "a:b c"}}, "t\\:1:a:b\\ c;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.options, Build(c.pairs));
}

TEST(OptionList, BuildThenScanGivesThePairsBack)
{
    const Pairs pairs = {
        {"0", "off"}, {"a b", "c d"}, {"x:y;z", ":starts with a colon"}, {"\\", "ends\\"},
        {"12:00", "12:00 :"}, {":", "::"},
        {"\xD6\xD0 \xCE\xC4", "\xB8\xDF;\xCB\xD9"}, {std::string(255, 's'), std::string(255, 'd')},
        {" ", ";"},
    };
    EXPECT_EQ(pairs, Parse(Build(pairs)));
    EXPECT_EQ(Build(pairs), Build(Parse(Build(pairs))));
}

}  // namespace
