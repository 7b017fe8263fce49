#include "register_store.h"
#include <gtest/gtest.h>
#include <cstring>

TEST(RegisterStore, WriteKeepsBytesBeyondItsLengthAndReadPadsWithZeros)
{
    sim::RegisterStore s;
    const uint8_t four[] = {1, 2, 3, 4};
    const uint8_t one[] = {9};
    s.Write(0x7D, four, 4);
    s.Write(0x7D, one, 1);
    uint8_t out[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    s.Read(0x7D, out, 6);
    const uint8_t expected[] = {9, 2, 3, 4, 0, 0};
    EXPECT_EQ(0, memcmp(expected, out, 6));

    uint8_t unknown[3] = {0xEE, 0xEE, 0xEE};
    s.Read(0x1234, unknown, 3);
    EXPECT_EQ(0, unknown[0] | unknown[1] | unknown[2]);
}
