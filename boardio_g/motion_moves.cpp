// Moves, stops and the process-wide settings that shape X moves.
#include <atomic>
#include "boardio_g_motion.h"
#include "ezusb_transfer.h"
#include "legacy_move.h"
#include "older_registers.h"

using namespace legacy;

namespace {

// Axis numbers as callers pass them to cpu_usb_motor_move, where other values are accepted and
// ignored.
constexpr int kAxisY = 0;
constexpr int kAxisX = 1;

// Plain settings, read without the lock; atomics keep host threads defined.
std::atomic<int32_t> g_horzSpeedupSteps{23};
std::atomic<float> g_stepToPulse{4.0f};
std::atomic<int32_t> g_vertSpeedupSteps{60};   // stored only: Y moves ramp over 60

// Starting one axis keeps the other's start and direction and clears both
// axes' stop and speed-down bits.
uint8_t StartBits(int axis, uint8_t control, int direction)
{
    // The & keeps two bits of the other axis: control 0x49 with an X start in direction 1 keeps
    // 0x09 and gives 0x99, dropping the X stop bit 0x40.
    if (axis == kAxisX)
        return static_cast<uint8_t>((control & (motor::kYStart | motor::kYDirection)) |
                                    motor::kXStart | (direction ? motor::kXDirection : 0));
    return static_cast<uint8_t>((control & (motor::kXStart | motor::kXDirection)) |
                                motor::kYStart | (direction ? motor::kYDirection : 0));
}

}  // namespace

extern "C" {

// The last parameter is ignored. An unknown axis returns 1 without a transfer, just as a closed
// gate does.
int cpu_usb_motor_move(BoardHandle* h, int axis, int speed, uint32_t pulses, int direction, int)
{
    motion::MoveBlock block;
    if (axis == kAxisX)
        block = XMoveBlock(XAccelSteps(g_horzSpeedupSteps, g_stepToPulse, SpeedFactor()), pulses,
                           speed);
    else if (axis == kAxisY)
        block = YMoveBlock(pulses, speed);
    else
        return 1;
    if (GateClosed())
        return 1;
    uint8_t bytes[motion::kMoveBlockBytes];
    motion::EncodeMoveBlock(block, bytes);
    uint8_t control;
    // The order matters: the move block must be on the board before the start bit is set, or the
    // axis would start with the previous block. The && chain ends at the first failed transfer, so
    // a failed block write starts nothing.
    const bool ok = Write(h, axis == kAxisX ? reg::kXMove : reg::kYMove, bytes, sizeof bytes) &&
                    ReadByte(h, reg::kMotorControl, control) &&
                    WriteByte(h, reg::kMotorControl, StartBits(axis, control, direction));
    return Done(h, ok);
}

int cpu_usb_motor_stop(BoardHandle* h)
{
    if (GateClosed())
        return 1;
    // Writes the whole byte, 0x44, without a read, which also drops the start, direction and
    // speed-down bits of both axes.
    return Done(h, WriteByte(h, reg::kMotorControl, motor::kXStop | motor::kYStop));
}

int cpu_usb_speed_down_stop(BoardHandle* h)
{
    if (GateClosed())
        return 1;
    // Unlike the full stop, this keeps the start and direction bits and adds 0x22.
    return Done(h, UpdateByte(h, reg::kMotorControl, [](uint8_t v) {
                   return v | motor::kXSpeedDown | motor::kYSpeedDown;
               }));
}

int cpu_usb_set_horz_speedup_steps(BoardHandle*, int steps)
{
    // Takes effect at the next X move. Nothing is sent, and the handle is not used.
    g_horzSpeedupSteps = steps;
    return 1;
}

int cpu_usb_set_vert_speedup_steps(BoardHandle*, int steps)
{
    g_vertSpeedupSteps = steps;
    return 1;
}

int cpu_usb_set_step_to_mulse(BoardHandle*, float factor)
{
    g_stepToPulse = factor;
    return 1;
}

}  // extern "C"
