// Moves: a MoveBlock to the motor's parameter register, then the start
// sequence on its control register. No move waits for its end.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_motion.h"
#include "motion_settings.h"
#include "move_split.h"

using namespace boardio;

namespace {

// Axis numbers as the host passes them: 0 is Y and 1 is X. The second vertical motor has no
// number, since it runs with Y or through its own export.
enum Axis { kAxisY = 0, kAxisX = 1, kAxisZ = 2 };

struct Motor {
    int param;
    int control;
};
constexpr Motor kX = {reg::kXParam, reg::kXControl};
constexpr Motor kY = {reg::kYParam, reg::kYControl};
constexpr Motor kZ = {reg::kZParam, reg::kZControl};
constexpr Motor kVert2 = {reg::kVert2Param, reg::kVert2Control};

// Block, then read the control byte (not used), clear it, start.
bool Start(BoardHandle* h, const Motor& m, const motion::MoveBlock& block, int direction)
{
    uint8_t bytes[motion::kMoveBlockBytes];
    motion::EncodeMoveBlock(block, bytes);
    uint8_t ignored;
    // Any non-zero direction sets the direction bit.
    const uint8_t start =
        axis_control::kStart | (direction ? axis_control::kDirection : uint8_t{0});
    // The chain ends at the first failure, so the start bit is written only after the whole block
    // has been. Writing 0 first makes the start bit go from 0 to 1 even if it was still set.
    return Write(h, m.param, bytes, sizeof bytes) && ReadByte(h, m.control, ignored) &&
           WriteByte(h, m.control, 0) && WriteByte(h, m.control, start);
}

// The second vertical motor follows the Y block, corrected by the add-steps.
motion::MoveBlock Vert2Block(motion::MoveBlock yBlock, const motion::Settings& s)
{
    // The block is a copy, so the caller's Y block stays as it was; acceleration steps and speed
    // are the same for both motors.
    yBlock.remainingPulses = motion::Vert2RemainingPulses(yBlock.remainingPulses, s.vertAddSteps);
    return yBlock;
}

}  // namespace

extern "C" {

int cpu_usb_motor_move(BoardHandle* h, int axis, int speed, uint32_t pulses, int direction,
                       int z_acceleration)
{
    // One copy serves the whole call: Y and the second vertical motor use the same settings even
    // if the host changes them meanwhile.
    const motion::Settings s = motion::CurrentSettings();
    switch (axis) {
    case kAxisX: {
        const int32_t accel =
            motion::HorizontalAccelSteps(s.horzSpeedupSteps, s.stepToPulse, s.speedFactor);
        if (!Start(h, kX, motion::SplitMove(accel, pulses, speed, true), direction))
            return Fail(h);
        return 1;
    }
    case kAxisY: {
        // z_acceleration has no effect here or on X; both ramp by the stored settings.
        const motion::MoveBlock y = motion::SplitMove(s.vertSpeedupSteps, pulses, speed, true);
        // The second motor is started only after every Y transfer has succeeded; if its own start
        // fails, Y has already been started.
        if (!Start(h, kY, y, direction) || !Start(h, kVert2, Vert2Block(y, s), direction))
            return Fail(h);
        return 1;
    }
    // Z takes its acceleration from the argument, and its speed is not scaled down on short moves.
    case kAxisZ:
        if (!Start(h, kZ, motion::SplitMove(z_acceleration, pulses, speed, false), direction))
            return Fail(h);
        return 1;
    // Any other axis number sends nothing and returns 1.
    default:
        return 1;
    }
}

// Moves the second vertical motor alone, with the same split and correction as in a Y move.
int cpu_usb_PLC_motor_move_vert2(BoardHandle* h, int speed, uint32_t pulses, int direction)
{
    const motion::Settings s = motion::CurrentSettings();
    const motion::MoveBlock split = motion::SplitMove(s.vertSpeedupSteps, pulses, speed, true);
    if (!Start(h, kVert2, Vert2Block(split, s), direction))
        return Fail(h);
    return 1;
}

}  // extern "C"
