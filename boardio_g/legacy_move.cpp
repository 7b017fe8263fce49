/*
 * Works out move blocks for the X and Y axes; motion::SplitMove does the splitting, and X then
 * lowers the speed of moves too short for a full ramp.
 */
#include "legacy_move.h"

namespace legacy {

namespace {

constexpr uint32_t kPulsesPerAccelStep = 254;
constexpr int64_t kShortMoveSpeedFloor = 2;

}  // namespace

int32_t XAccelSteps(int32_t speedupSteps, float stepToPulse, int32_t speedFactor)
{
    // With 23 steps and a factor of 4, 23 x 0.25 x 4 + 0.5 = 23.5 truncates to 23.
    const int32_t base =
        motion::TruncToInt32(speedupSteps * 0.25 * static_cast<double>(stepToPulse) + 0.5);
    return motion::TruncToInt32(static_cast<double>(base) * speedFactor);
}

motion::MoveBlock XMoveBlock(int32_t accel, uint32_t pulses, int32_t speed)
{
    motion::MoveBlock block = motion::SplitMove(accel, pulses, speed, false);
    if (pulses > static_cast<uint32_t>(accel) * kPulsesPerAccelStep)
        return block;
    // Without acceleration steps there is nothing to scale by: the floor.
    const int64_t steps = pulses / kPulsesPerAccelStep;
    // For accel 23, 2540 pulses and speed 100, steps is 10 and the speed becomes 1000 / 23 = 43.
    // The 64-bit product cannot overflow.
    const int64_t scaled = accel == 0 ? 0 : static_cast<int64_t>(speed) * steps / accel;
    block.speed = static_cast<uint8_t>(scaled < kShortMoveSpeedFloor ? kShortMoveSpeedFloor
                                                                      : scaled);
    return block;
}

motion::MoveBlock YMoveBlock(uint32_t pulses, int32_t speed)
{
    return motion::SplitMove(kYAccelSteps, pulses, speed, false);
}

}  // namespace legacy
