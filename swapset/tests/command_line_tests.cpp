// Arguments that started programs must get back unchanged, and the scheme
// names that may name a folder under the schemes folder.
#include <gtest/gtest.h>
#include "command_line.h"

namespace {

TEST(CommandLine, EachArgumentStaysOne)
{
    struct Case {
        const wchar_t* argument;
        const wchar_t* quoted;
    } cases[] = {
        {L"C:\\prog\\config.ini", L"C:\\prog\\config.ini"},
        {L"C:\\prog\\", L"C:\\prog\\"},
        {L"/c", L"/c"},
        {L"C:\\my prog\\", L"\"C:\\my prog\\\\\""},
        {L"a\"b", L"\"a\\\"b\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"", L"\"\""},
        {L"x & del *", L"\"x & del *\""},
        {L"a\tb", L"\"a\tb\""},
        // 淺 ends in the byte 0x5C in code page 936, but is one character here: nothing to double.
        {L"C:\\p\\Config\\B 淺", L"\"C:\\p\\Config\\B 淺\""},
        {L"C:\\淺 p\\", L"\"C:\\淺 p\\\\\""},
        {L"淺", L"淺"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.quoted, QuoteArgument(c.argument));
    EXPECT_EQ(L"\"C:\\my x.exe\" /c \"C:\\a b\\\\\"", CommandLine(L"C:\\my x.exe", {L"/c", L"C:\\a b\\"}));
    EXPECT_EQ(L"\"C:\\B 淺\\x 淺.exe\" \"C:\\B 淺\" \"D:\\嘰 淺\"",
              CommandLine(L"C:\\B 淺\\x 淺.exe", {L"C:\\B 淺", L"D:\\嘰 淺"}));
}

TEST(SchemeNames, OnlyOneFolderName)
{
    // In code page 936 (this test is compiled natively, with UTF-8 literals).
    const std::string qian = "\x9C\x5C";   // 淺: its second byte is a backslash
    const std::string ji = "\x87\x5C";     // 嘰: the same
    for (const std::string& name : {std::string("A"), std::string("temp"), std::string(".hidden"), std::string("a.b"),
                                    "B " + qian, qian, ji + ji, qian + ".."})
        EXPECT_TRUE(IsSchemeName(name)) << name;
    for (const char* name : {"", ".", "..", " ", "..\\x", "a\\b", "a/b", "C:", "x:y", ". .", "NUL", "con.ini",
                                    "COM3", "lpt1 ", "bad\xB1", "\xB1 x"})
        EXPECT_FALSE(IsSchemeName(name)) << name;
    for (const std::string& name : {qian + "\\x", qian + "\\..", qian + "/"})
        EXPECT_FALSE(IsSchemeName(name)) << name;
}

}  // namespace
