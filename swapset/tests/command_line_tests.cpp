// Arguments that started programs must get back unchanged, and the scheme
// names that may name a folder under the schemes folder.
#include <gtest/gtest.h>
#include "command_line.h"

namespace {

TEST(CommandLine, EachArgumentStaysOne)
{
    struct Case {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"C:\\prog\\config.ini", "C:\\prog\\config.ini"},
        {"C:\\prog\\", "C:\\prog\\"},
        {"/c", "/c"},
        {"C:\\my prog\\", "\"C:\\my prog\\\\\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"", "\"\""},
        {"x & del *", "\"x & del *\""},
        {"a\tb", "\"a\tb\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.quoted, QuoteArgument(c.argument)) << c.argument;
    EXPECT_EQ("\"C:\\my x.exe\" /c \"C:\\a b\\\\\"", CommandLine("C:\\my x.exe", {"/c", "C:\\a b\\"}));
}

TEST(SchemeNames, OnlyOneFolderName)
{
    for (const char* name : {"A", "方案 1", "temp", ".hidden", "a.b"})
        EXPECT_TRUE(IsSchemeName(name)) << name;
    for (const char* name : {"", ".", "..", " ", "..\\x", "a\\b", "a/b", "C:", "x:y", ". ."})
        EXPECT_FALSE(IsSchemeName(name)) << name;
}

}  // namespace
