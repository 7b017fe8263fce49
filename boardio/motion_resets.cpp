// Counter and error resets: pulses of single bits of the 16-bit reset
// register, each write carrying the other bits as read.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_motion.h"
#include "reset_pulse.h"

using namespace boardio;

namespace {

// Clear, set, clear; value is what was read and is left with the bit clear.
bool Pulse(BoardHandle* h, uint16_t& value, uint16_t bit)
{
    value = static_cast<uint16_t>(value & ~bit);
    return WriteU16(h, reg::kReset, value) &&
           WriteU16(h, reg::kReset, static_cast<uint16_t>(value | bit)) &&
           WriteU16(h, reg::kReset, value);
}

bool ReadAndPulse(BoardHandle* h, uint16_t& value, uint16_t bit)
{
    return ReadU16(h, reg::kReset, value) && Pulse(h, value, bit);
}

bool ClearAfterReset(BoardHandle* h, uint16_t value)
{
    return WriteU16(h, reg::kReset, static_cast<uint16_t>(value & ~reset_bit::kAfterReset));
}

int PulseResetAndClear(BoardHandle* h, uint16_t bit)
{
    uint16_t v;
    return ReadAndPulse(h, v, bit) && ClearAfterReset(h, v) ? 1 : Fail(h);
}

}  // namespace

int boardio::PulseReset(BoardHandle* h, uint16_t bit)
{
    uint16_t v;
    return ReadAndPulse(h, v, bit) ? 1 : Fail(h);
}

extern "C" {

int cpu_usb_mulse_reset(BoardHandle* h)
{
    return PulseResetAndClear(h, reset_bit::kXPulseCounter);
}

int cpu_usb_steps_reset(BoardHandle* h)
{
    return PulseResetAndClear(h, reset_bit::kStepCounter);
}

int cpu_usb_y_motor_mulse_reset(BoardHandle* h) { return PulseReset(h, reset_bit::kYPulseCounter); }

int cpu_usb_reset_z_motor_send_mulse(BoardHandle* h)
{
    return PulseReset(h, reset_bit::kZPulseCounter);
}

// Two pulses, the second from a fresh read.
int cpu_usb_reset_x_motor_move_error(BoardHandle* h)
{
    uint16_t v;
    const bool ok = ReadAndPulse(h, v, reset_bit::kXMoveErrorFirst) &&
                    ReadAndPulse(h, v, reset_bit::kXMoveErrorSecond) && ClearAfterReset(h, v);
    return ok ? 1 : Fail(h);
}

int cpu_usb_z_motor_mulse_reset(BoardHandle*) { return 1; }

}  // extern "C"
