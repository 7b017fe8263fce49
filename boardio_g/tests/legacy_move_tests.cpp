// The older board's move blocks, without a board.
#include "legacy_move.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

using motion::MoveBlock;

struct Expected { uint16_t accel; uint32_t remaining; uint8_t speed; };

void ExpectBlock(const Expected& e, const MoveBlock& b)
{
    EXPECT_EQ(e.accel, b.accelSteps);
    EXPECT_EQ(e.remaining, b.remainingPulses);
    EXPECT_EQ(e.speed, b.speed);
}

TEST(LegacyMove, XAccelStepsFromTheSettings)
{
    EXPECT_EQ(23, legacy::XAccelSteps(23, 4.0f, 1));
    EXPECT_EQ(13, legacy::XAccelSteps(10, 5.0f, 1)) << "12.5 + 0.5, truncated";
    EXPECT_EQ(0, legacy::XAccelSteps(1, 1.0f, 1));
    EXPECT_EQ(0, legacy::XAccelSteps(23, std::nanf(""), 1));
    EXPECT_EQ(std::numeric_limits<int32_t>::max(),
              legacy::XAccelSteps(std::numeric_limits<int32_t>::max(), 1e30f, 1));
}

TEST(LegacyMove, XBlocks)
{
    const struct { uint32_t pulses; int32_t speed; Expected block; } cases[] = {
        {20000, 10, {23, 14158, 10}},   // longer than the ramp
        {5842, 10, {23, 0, 10}},        // exactly the ramp: the short form, 23 x 10 / 23
        {5843, 10, {23, 1, 10}},
        {3000, 10, {11, 206, 4}},
        {253, 10, {0, 253, 2}},         // 0 scaled, raised to 2
        {0, 10, {0, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pulses);
        ExpectBlock(c.block, legacy::XMoveBlock(23, c.pulses, c.speed));
    }
}

TEST(LegacyMove, XBlocksAtTheEdgesOfTheSettings)
{
    ExpectBlock({0, 0, 2}, legacy::XMoveBlock(0, 0, 10));   // no steps to scale by
    ExpectBlock({0, 100, 10}, legacy::XMoveBlock(0, 100, 10));
    ExpectBlock({3, 2, 2}, legacy::XMoveBlock(-5, 764, 10));   // negative ramp, negative speed
    // A ramp so long that 254 x A wraps, at the highest speed: the speed
    // times the steps does not overflow, and each field keeps its low bits.
    const int32_t top = std::numeric_limits<int32_t>::max();
    ExpectBlock({0x0407, 16, 0x07}, legacy::XMoveBlock(top, 4294967042u, top));
}

TEST(LegacyMove, YBlocksRampOverSixtyAndKeepTheirSpeed)
{
    const struct { uint32_t pulses; Expected block; } cases[] = {
        {15240, {60, 0, 20}},
        {15241, {60, 1, 20}},
        {50000, {60, 34760, 20}},
        {5000, {19, 174, 20}},
        {100, {0, 100, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pulses);
        ExpectBlock(c.block, legacy::YMoveBlock(c.pulses, 20));
    }
}

}  // namespace
