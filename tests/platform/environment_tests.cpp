// The Windows programs run in code page 936 and carry GBK literals.
#include <windows.h>
#include <gtest/gtest.h>
#include <cstring>

TEST(Environment, AnsiCodePageIs936)
{
    EXPECT_EQ(936u, GetACP());
}

TEST(Environment, NarrowLiteralsAreGbk)
{
    // Four characters of two bytes each, then the terminating zero: 9 bytes.
    const char text[] = "保存修改";
    const unsigned char gbk[] = {0xB1, 0xA3, 0xB4, 0xE6, 0xD0, 0xDE, 0xB8, 0xC4};
    ASSERT_EQ(sizeof gbk + 1, sizeof text);
    EXPECT_EQ(0, memcmp(gbk, text, sizeof gbk));

    wchar_t wide[8] = {};
    // A length of -1 converts the terminator too, so four characters give 5.
    ASSERT_EQ(5, MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 8));
    EXPECT_EQ(std::wstring(L"\u4FDD\u5B58\u4FEE\u6539"), std::wstring(wide));
}
