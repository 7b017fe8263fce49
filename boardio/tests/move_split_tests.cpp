// The move split arithmetic, under the sanitizers.
#include "move_split.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using motion::MoveBlock;

namespace {

TEST(MoveSplit, SplitsAndScales)
{
    struct Case {
        const char* what;
        int32_t accel;
        uint32_t pulses;
        int32_t speed;
        bool scale;
        uint16_t steps;
        uint32_t remaining;
        uint8_t speedOut;
    };
    // The threshold is accel x 254 in 32 bits. Above it the move keeps accel steps and its speed;
    // at or below it the steps are pulses / 254, the rest remains, and speed becomes speed x steps
    // / accel if scaled. 20000000 x 254 wraps to 785032704, so 1000 pulses are still short. In the
    // INT32_MAX row 999999 steps keep their low 16 bits, 0x423F, and the speed product needs more
    // than 32 bits.
    const Case cases[] = {
        {"long move", 23, 20000, 10, true, 23, 14158, 10},
        {"short move", 23, 3000, 10, true, 11, 206, 4},
        {"exactly at the threshold", 23, 5842, 10, true, 23, 0, 10},
        {"one above the threshold", 23, 5843, 10, true, 23, 1, 10},
        {"under one step", 23, 253, 10, true, 0, 253, 0},
        {"Z keeps its speed", 5, 1000, 30, false, 3, 238, 30},
        {"no acceleration, no pulses", 0, 0, 10, true, 0, 0, 0},
        {"no acceleration, no pulses, Z", 0, 0, 10, false, 0, 0, 10},
        {"no acceleration, some pulses", 0, 100, 10, true, 0, 100, 10},
        {"negative acceleration wraps the threshold", -5, 1000, 20, true, 3, 238, 0xF4},
        {"steps above 16 bits", 70000, 20000000, 30, false, 0x1170, 2220000, 30},
        {"threshold beyond 32 bits wraps", 20000000, 1000, 7, true, 3, 238, 0},
        {"speed x steps beyond 32 bits", 1000000, 253999999, INT32_MAX, true, 0x423F, 253,
         static_cast<uint8_t>(2147481499)},
        {"negative acceleration at its wrapped threshold", -1, 4294967042u, INT32_MIN, true,
         0x0407, 16, 0},
        {"negative acceleration beyond it", -1, UINT32_MAX, 10, true, 0xFFFF, 253, 10},
    };
    for (const Case& c : cases) {
        // For accel -1 the threshold is 4294967042. That many pulses give 16909319 steps,
        // 0x01020407, cut to 0x0407 with 16 left; UINT32_MAX is 253 above and counts as long.
        const MoveBlock b = motion::SplitMove(c.accel, c.pulses, c.speed, c.scale);
        EXPECT_EQ(c.steps, b.accelSteps) << c.what;
        EXPECT_EQ(c.remaining, b.remainingPulses) << c.what;
        EXPECT_EQ(c.speedOut, b.speed) << c.what;
    }
}

TEST(MoveSplit, HorizontalAccelerationSteps)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { int32_t steps; float factor; float speedFactor; int32_t accel; };
    // The result is steps / 4 x factor + 0.5, truncated, when speedFactor is 1: 23 / 4 x 8 = 46. A
    // NaN in either factor gives 0 steps instead of an undefined conversion.
    const Case cases[] = {
        {23, 4.0f, 1.0f, 23},
        {23, 8.0f, 1.0f, 46},
        {46, 2.0f, 1.0f, 23},
        {-23, 4.0f, 1.0f, -22},          // trunc(-22.5)
        {1, 4.0f, 1.0f, 1},              // trunc(0.25 x 4 + 0.5)
        {1, 1.0f, 1.0f, 0},
        {23, 1e30f, 1.0f, INT32_MAX},    // out of range saturates
        {23, -1e30f, 1.0f, INT32_MIN},
        {23, nan, 1.0f, 0},
        {23, inf, 1.0f, INT32_MAX},
        {23, 4.0f, nan, 0},
        {INT32_MAX, 4.0f, 1.0f, INT32_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accel, motion::HorizontalAccelSteps(c.steps, c.factor, c.speedFactor))
            << c.steps << " " << c.factor << " " << c.speedFactor;
}

TEST(MoveSplit, SecondVerticalMotorCorrection)
{
    struct Case { uint32_t remaining; int32_t addSteps; uint32_t corrected; };
    // The correction is remaining x addSteps / 10000, truncated toward zero: 34760 x -50 / 10000 =
    // -173.8, so 173 pulses are taken off. For 174 x 25 it is below 1 and nothing changes. The sum
    // is modulo 2^32, which is how 0x80000000 comes to 0.
    const Case cases[] = {
        {34760, 25, 34846},
        {34760, -50, 34587},
        {174, 25, 174},
        {34760, 0, 34760},
        {238, -5000, 119},
        {238, -20000, static_cast<uint32_t>(-238)},   // the register takes the bits
        {0x7FFFFFFF, 10000, 0xFFFFFFFE},              // correction saturates, sum wraps
        {0x80000000, 10000, 0},
        {1000, INT32_MAX, 1000 + 214748364},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.corrected, motion::Vert2RemainingPulses(c.remaining, c.addSteps))
            << c.remaining << " " << c.addSteps;
}

TEST(MoveSplit, TruncationIsDefinedEverywhere)
{
    const double nan = std::nan("");
    struct Case { double v; int32_t out; };
    // In C++ converting NaN or an out-of-range double to an integer is undefined, so the function
    // must settle these cases itself: the nearest limit, or 0 for NaN. Values in range drop their
    // fraction toward zero, as -0.9 gives 0.
    const Case cases[] = {
        {23.5, 23}, {-0.9, 0}, {-22.5, -22}, {2147483646.9, 2147483646},
        {2147483647.5, INT32_MAX}, {1e20, INT32_MAX}, {-2147483648.5, INT32_MIN},
        {-1e20, INT32_MIN}, {nan, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, motion::TruncToInt32(c.v)) << c.v;
}

TEST(MoveSplit, BlockIsSevenBytesLeastSignificantFirst)
{
    uint8_t out[motion::kMoveBlockBytes];
    // All seven bytes differ, so a swapped or shifted byte shows at its index. The speed comes
    // last, after the two step bytes and the four pulse bytes.
    motion::EncodeMoveBlock({0x1234, 0x89ABCDEF, 0x56}, out);
    const uint8_t expected[] = {0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0x56};
    for (int i = 0; i < motion::kMoveBlockBytes; ++i)
        EXPECT_EQ(expected[i], out[i]) << i;
}

}  // namespace
