// Motor polls, limit signals, counters, counter resets, the read-steps
// signal, the use-motor function and the frequency number.
#include "boardio_g_motion.h"
#include "ezusb_transfer.h"
#include "older_registers.h"

using namespace legacy;

namespace {

// A gated poll of one byte: the bits asked for as 1 or 0; 0 on failure.
int PollAny(BoardHandle* h, uint16_t reg, uint8_t mask)
{
    // A closed gate answers 1, which the caller cannot tell from a set bit.
    if (GateClosed())
        return 1;
    uint8_t v;
    if (!ReadByte(h, reg, v))
        return Fail(h);
    return (v & mask) ? 1 : 0;
}

// The state is both stored and returned, so a return of 0 means a clear bit or a failed read. On
// failure, or with the gate closed, *out is left unchanged.
int Signal(BoardHandle* h, uint8_t mask, int* out)
{
    if (GateClosed())
        return 1;
    uint8_t v;
    if (!ReadByte(h, reg::kMotorStatus, v))
        return Fail(h);
    *out = (v & mask) ? 1 : 0;
    return *out;
}

// Has no gate check of its own; callers that need one make it first. The local copy keeps *out
// unchanged when the read fails.
int Counter(BoardHandle* h, uint16_t reg, uint32_t* out)
{
    uint32_t v;
    if (!ReadU32(h, reg, v))
        return Fail(h);
    *out = v;
    return 1;
}

// Ors the bit into what 0x05 holds, so the FIFO and kv8 flash bits kept there survive a counter
// reset.
int SetResetBit(BoardHandle* h, uint8_t bit)
{
    if (GateClosed())
        return 1;
    return Done(h, UpdateByte(h, reg::kResets, [bit](uint8_t v) { return v | bit; }));
}

}  // namespace

// Also serves the ceramic-tile inputs. The result is inverted because the inputs are active low: a
// set bit returns 0.
int legacy::ActiveLowInput(BoardHandle* h, uint8_t mask)
{
    if (GateClosed())
        return 1;
    uint8_t v;
    if (!ReadByte(h, reg::kInputs, v))
        return Fail(h);
    return (v & mask) ? 0 : 1;
}

extern "C" {

// The mask is 0x0A, so the result stays 1 until both axes have stopped.
int cpu_usb_adjust_motor_move(BoardHandle* h)
{
    return PollAny(h, reg::kMotorStatus, status::kXMoving | status::kYMoving);
}

int cpu_usb_adjust_x_motor_move(BoardHandle* h)
{
    return PollAny(h, reg::kMotorStatus, status::kXMoving);
}

int cpu_usb_adjust_y_motor_move(BoardHandle* h)
{
    return PollAny(h, reg::kMotorStatus, status::kYMoving);
}

int cpu_usb_adjust_speed_down_motor_move(BoardHandle* h)
{
    return PollAny(h, reg::kMotorStatus, status::kXSpeedDown | status::kYSpeedDown);
}

// Only whether the board answers: the status is not used.
int cpu_usb_adjust_device_in(BoardHandle* h)
{
    if (GateClosed())
        return 1;
    uint8_t v;
    // The byte goes into a local that is then dropped; the success of the transfer is the answer.
    return Done(h, ReadByte(h, reg::kMotorStatus, v));
}

int cpu_usb_get_singal_read_steps(BoardHandle* h) { return ActiveLowInput(h, input::kReadSteps); }

// Polls the same input bit as cpu_usb_get_singal_read_steps.
int cpu_usb_get_inkstack_state_epson4_2Mode(BoardHandle* h)
{
    return ActiveLowInput(h, input::kReadSteps);
}

int cpu_usb_get_right_singal(BoardHandle* h, int* out) { return Signal(h, status::kRight, out); }

int cpu_usb_get_left_singal(BoardHandle* h, int* out) { return Signal(h, status::kLeft, out); }

int cpu_usb_get_mulse_count(BoardHandle* h, uint32_t* out)
{
    return GateClosed() ? 1 : Counter(h, reg::kPulseCount, out);
}

int cpu_usb_get_steps_count(BoardHandle* h, uint32_t* out)
{
    return GateClosed() ? 1 : Counter(h, reg::kStepCount, out);
}

// Reads the counter even while the gate is closed, unlike the two counters above.
int cpu_usb_get_vert_send_mulse(BoardHandle* h, uint32_t* out)
{
    return Counter(h, reg::kVertPulseCount, out);
}

int cpu_usb_mulse_reset(BoardHandle* h) { return SetResetBit(h, reset::kPulses); }

int cpu_usb_steps_reset(BoardHandle* h) { return SetResetBit(h, reset::kSteps); }

// Not gated; just the low byte of value is sent.
int cpu_usb_set_use_motor_function(BoardHandle* h, int value)
{
    return Done(h, WriteByte(h, reg::kUseMotorFunction, static_cast<uint8_t>(value)));
}

// Despite its name it writes: the low two bits of 0x0E take number, and the rest stay. With 0x1D
// on the board and number 2, 0x1E is written. The gate is not consulted.
int cpu_usb_get_freq_num(BoardHandle* h, int number)
{
    const bool ok = UpdateByte(h, reg::kPrintMode, [number](uint8_t v) {
        return (v & ~0x03) | (number & 0x03);
    });
    // Runs whether or not the update succeeded; ok is kept so that the failure path follows the
    // reset.
    ResetSpeedFactor();
    return Done(h, ok);
}

}  // extern "C"
