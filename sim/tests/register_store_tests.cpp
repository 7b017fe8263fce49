/*
 * Checks how sim::RegisterStore keeps values of different lengths under one address, and what Read
 * and Peek give when asked for more or less than is held.
 */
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
    // The 0xEE fill shows that Read itself writes the two padding zeros.
    uint8_t out[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    s.Read(0x7D, out, 6);
    const uint8_t expected[] = {9, 2, 3, 4, 0, 0};
    EXPECT_EQ(0, memcmp(expected, out, 6));

    uint8_t unknown[3] = {0xEE, 0xEE, 0xEE};
    s.Read(0x1234, unknown, 3);
    EXPECT_EQ(0, unknown[0] | unknown[1] | unknown[2]);
}

TEST(RegisterStore, PeekCopiesAtMostWhatItHoldsAndTellsTheSize)
{
    sim::RegisterStore s;
    const uint8_t three[] = {1, 2, 3};
    s.Write(0x10, three, 3);
    uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(3, s.Peek(0x10, out, 2));
    EXPECT_EQ(0xEE, out[2]) << "no more than asked";
    EXPECT_EQ(3, s.Peek(0x10, out, 4));
    EXPECT_EQ(0xEE, out[3]) << "no more than held";
    // A null buffer with size 0 asks for the size alone.
    EXPECT_EQ(3, s.Peek(0x10, nullptr, 0));
    EXPECT_EQ(0, s.Peek(0x11, out, 4));
}
