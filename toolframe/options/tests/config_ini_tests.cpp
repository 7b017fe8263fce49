/*
 * Checks how a configuration line is split into key and value, how an entry is written back, and
 * how a whole file ends up in an entry list. The two table tests work on plain strings, the other
 * two on real files in a scratch folder. The file reader appends to a list that OwnedEntries
 * holds, so the entries it allocates are freed when the test ends.
 */
#include "options/option_files.h"

#include "option_lists.h"
#include "scratch.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigIni, LineTable)
{
    struct Case { const char* line; bool taken; const char* key; const char* value; };
    const Case cases[] = {
        {"Speed=100", true, "Speed", "100"},
        {"Speed = 100", true, "Speed", "100"},
        {"Speed  == = 100  ", true, "Speed", "100  "},   // every blank and '=' is separator; trailing blanks kept
        {"Speed 1 = 2", true, "Speed", "1 = 2"},
        {"Speed=", true, "Speed", ""},
        {"Speed", true, "Speed", ""},
        {"Tab\tkey = v", true, "Tab\tkey", "v"},          // a tab is no separator
        {"[Section]", true, "[Section]", ""},
        {";comment = x", true, ";comment", "x"},
        {" Leading = x", false, "", ""},
        {"= x", false, "", ""},
        {"\xCB\xD9\xB6\xC8 = \xB8\xDF", true, "\xCB\xD9\xB6\xC8", "\xB8\xDF"},  // GBK bytes as they are
    };
    for (const Case& c : cases) {
        // A fresh entry for each case, so a value left by an earlier line cannot pass for a result
        // of this one.
        ConfigEntry entry;
        EXPECT_EQ(c.taken, ParseConfigLine(c.line, entry)) << c.line;
        if (c.taken) {
            EXPECT_EQ(c.key, entry.key) << c.line;
            EXPECT_EQ(c.value, entry.value) << c.line;
        }
    }
}

TEST(ConfigIni, WrittenLinesByteForByte)
{
    const std::string longValue(300, 'v');
    struct Case { std::string key, value, line; };
    // Keys shorter than 25 bytes are filled up with blanks before " = ", longer ones are neither
    // filled nor cut: "Speed" gets 20 blanks, 40 letters get none.
    const Case cases[] = {
        {"abc", "1", "abc" + std::string(22, ' ') + " = 1\n"},
        {"Speed", "", "Speed" + std::string(20, ' ') + " = \n"},
        {std::string(25, 'k'), "x", std::string(25, 'k') + " = x\n"},
        {std::string(40, 'k'), "x", std::string(40, 'k') + " = x\n"},
        {"k", "a  ", "k" + std::string(24, ' ') + " = a  \n"},
        // Far beyond 128 bytes: written whole.
        {std::string(30, 'k'), longValue, std::string(30, 'k') + " = " + longValue + "\n"},
    };
    for (const Case& c : cases) {
        // Text already in the string must survive, which shows that the line is appended.
        std::string out = "before|";
        AppendConfigLine(out, ConfigEntry{c.key, c.value, nullptr});
        EXPECT_EQ("before|" + c.line, out) << c.key;
    }
    std::string abc;
    AppendConfigLine(abc, ConfigEntry{"abc", "1", nullptr});
    // 25 bytes of filled-up key, 3 of " = ", 1 of value and the line feed make 30.
    EXPECT_EQ(30u, abc.size());
}

TEST(ConfigIni, ReadsAFileInOrderDroppingWhatIsNoEntry)
{
    ScratchFolder folder;
    const std::string path = folder.File("config.ini",
        "A = 1\r\n"
        "\r\n"
        "[Head]\n"
        " dropped = 1\n"
        "A=2\n"
        ";x = y\r\n"
        "Last = end");
    OwnedEntries entries;
    // The reader must leave this entry in front and add its own behind it.
    entries.Add("Existing", "kept");
    ASSERT_TRUE(ReadConfigEntries(path.c_str(), entries.list));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Existing", "kept"}, {"A", "1"}, {"[Head]", ""}, {"A", "2"}, {";x", "y"}, {"Last", "end"}};
    EXPECT_EQ(expected, entries.KeysAndValues());
    for (const ConfigEntry* e : entries.list)
        EXPECT_EQ(nullptr, e->def);
}

TEST(ConfigIni, EmptyAndMissingFiles)
{
    ScratchFolder folder;
    OwnedEntries entries;
    EXPECT_TRUE(ReadConfigEntries(folder.File("config.ini", "").c_str(), entries.list));
    EXPECT_TRUE(entries.list.empty());
    entries.Add("Existing", "kept");
    EXPECT_FALSE(ReadConfigEntries(folder.Path("missing.ini").c_str(), entries.list));
    EXPECT_EQ(1u, entries.list.size());
}

}  // namespace
