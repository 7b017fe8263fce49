/*
 * Checks the text form of option definitions: a name, a show number, an escaped display name and
 * an option list, parted by ':' and ';'. Single lines are parsed and written against tables, then
 * the two directions are joined to show that display names come back unchanged. The last test
 * reads a file into a list held by OwnedDefs, which frees the definitions.
 */
#include "options/option_files.h"

#include "option_lists.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One input line and the fields expected from it; the fields count only when taken is true.
struct DefCase {
    const char* line;
    bool taken;
    const char* name;
    int show;
    const char* displayName;
    const char* options;
};

TEST(OptionDefs, LineTable)
{
    // The refused lines lack a name, have a blank before it, or miss the ':' or the ';' that ends
    // the show number. "Speed:1;Name" is still taken, because the ';' after the display name is
    // optional.
    const DefCase cases[] = {
        {"Speed:1;Print\\ speed;100:slow;200:fast;", true, "Speed", 1, "Print speed", "100:slow;200:fast;"},
        {"Speed : 1 ; Print\\ speed ; 100:slow;", true, "Speed", 1, "Print speed", "100:slow;"},
        {"Speed::: 1;;; Name;;; opts", true, "Speed", 1, "Name", "opts"},
        {"Speed:1;Name", true, "Speed", 1, "Name", ""},                  // no second ';'
        {"Speed:x;Name;", true, "Speed", 0, "Name", ""},                  // a flag without digits
        {"Speed:-7junk;Name;o", true, "Speed", -7, "Name", "o"},          // after the number up to ';' ignored
        {"Speed:99999999999;Name;", true, "Speed", INT_MAX, "Name", ""},  // kept to the range of int
        {"K:1;a\\\\b\\:c\\;d\\ e;", true, "K", 1, "a\\b:c;d e", ""},
        {"K:1;a:b;", true, "K", 1, "a:b", ""},                            // ':' ends no display name
        {"K:1;ends\\\\;o", true, "K", 1, "ends\\", "o"},
        {"K:1;lone\\", true, "K", 1, "lone\\", ""},                       // a last backslash is kept
        {"K:1;two words;o", true, "K", 1, "two", "words;o"},              // an unescaped blank ends it
        // An empty display name before an option list: the ';' are skipped together.
        {"K:1;;a:b;c:d;", true, "K", 1, "a:b", "c:d;"},
        {"Speed", false, "", 0, "", ""},
        {"Speed:", false, "", 0, "", ""},
        {"Speed: 1", false, "", 0, "", ""},
        {":1;Name;", false, "", 0, "", ""},
        {" Speed:1;Name;", false, "", 0, "", ""},
    };
    for (const DefCase& c : cases) {
        OptionDef def;
        EXPECT_EQ(c.taken, ParseOptionDefLine(c.line, def)) << c.line;
        if (!c.taken)
            continue;
        // The parsed fields are strings, so this compares text and not pointers.
        EXPECT_EQ(c.name, def.name) << c.line;
        EXPECT_EQ(c.show, def.show) << c.line;
        EXPECT_EQ(c.displayName, def.displayName) << c.line;
        EXPECT_EQ(c.options, def.options) << c.line;
    }
}

TEST(OptionDefs, WrittenLinesByteForByte)
{
    struct Case { OptionDef def; const char* line; };
    // Only the display name is escaped here. Its closing ';' is written even when it is empty, so
    // name "K" with -3 and two empty texts gives "K:-3;;".
    const Case cases[] = {
        {{"Speed", 1, "Print speed", "100:slow;200:fast;"}, "Speed:1;Print\\ speed;100:slow;200:fast;\r\n"},
        {{"K", 0, "a\\b:c;d", ""}, "K:0;a\\\\b\\:c\\;d;\r\n"},
        {{"K", -3, "", ""}, "K:-3;;\r\n"},
        {{"K", 2, "x", "a\\ b:c;"}, "K:2;x;a\\ b:c;\r\n"},  // the option list is written as stored
    };
    for (const Case& c : cases) {
        std::string out;
        AppendOptionDefLine(out, c.def);
        EXPECT_EQ(c.line, out);
    }
}

TEST(OptionDefs, DisplayNamesSurviveAWriteAndARead)
{
    // These names hold what could end the field too early: blanks, ':', ';' and backslashes. A
    // backslash at the end must be doubled, or it would escape the ';' that follows it.
    const char* names[] = {"plain", "two words", "a:b;c", "back\\slash", "ends in backslash\\", " lead",
                           "\\:;  \\", "\xB4\xF2\xD3\xA1 \xCB\xD9\xB6\xC8"};
    for (const char* name : names) {
        std::string line;
        AppendOptionDefLine(line, OptionDef{"Key", 1, name, "1:a;"});
        // Takes off the two bytes "\r\n" that the writer added.
        line.resize(line.size() - 2);  // the reader gets the line without its end
        OptionDef back;
        ASSERT_TRUE(ParseOptionDefLine(line, back)) << name;
        EXPECT_EQ(name, back.displayName);
        EXPECT_EQ("1:a;", back.options) << name;
    }
}

TEST(OptionDefs, ReadsAFileInOrder)
{
    ScratchFolder folder;
    // Mixes both line ends with an empty line and one without any ':'. Those two give no
    // definition, while the second "A" gives one of its own, so three remain.
    const std::string path = folder.File("vantrel.vantrel", "A:1;Alpha;1:x;\r\n\r\nbad\r\nB:0;Beta\nA:1;Again;\r\n");
    OwnedDefs defs;
    ASSERT_TRUE(ReadOptionDefs(path.c_str(), defs.list));
    ASSERT_EQ(3u, defs.list.size());
    std::vector<std::string> names;
    for (const OptionDef* d : defs.list)
        names.push_back(d->name + "/" + d->displayName + "/" + d->options);
    EXPECT_EQ((std::vector<std::string>{"A/Alpha/1:x;", "B/Beta/", "A/Again/"}), names);

    // A read that fails must not touch what the list already holds.
    EXPECT_FALSE(ReadOptionDefs(folder.Path("missing").c_str(), defs.list));
    EXPECT_EQ(3u, defs.list.size());
}

}  // namespace
