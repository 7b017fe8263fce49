// Motion polls, limit signals and error flags: one-byte status reads.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_motion.h"

using namespace boardio;

namespace {

// Polls return the bit itself, so a failure also reads as 0.
int PollBit(BoardHandle* h, int reg, uint8_t bit)
{
    uint8_t v;
    if (!ReadByte(h, reg, v))
        return Fail(h);
    return (v & bit) ? 1 : 0;
}

// *out := the bit, after a successful read only.
bool ReadSignal(BoardHandle* h, int reg, uint8_t bit, int* out)
{
    uint8_t v;
    if (!ReadByte(h, reg, v))
        return false;
    *out = (v & bit) ? 1 : 0;
    return true;
}

// X and Y limit signals: the signal is also the result.
int SignalResult(BoardHandle* h, int reg, uint8_t bit, int* out)
{
    return ReadSignal(h, reg, bit, out) ? *out : Fail(h);
}

// Z signals and the error flags: the result is the read's success.
int SignalRead(BoardHandle* h, int reg, uint8_t bit, int* out)
{
    return ReadSignal(h, reg, bit, out) ? 1 : Fail(h);
}

constexpr uint8_t LowByte(uint32_t bit) { return static_cast<uint8_t>(bit); }

}  // namespace

extern "C" {

int cpu_usb_adjust_motor_move(BoardHandle* h)
{
    uint8_t x;
    if (!ReadByte(h, reg::kXStatus, x))
        return Fail(h);
    if (x & axis_status::kMotion)
        return 1;
    return PollBit(h, reg::kYStatus, axis_status::kMotion);
}

int cpu_usb_adjust_x_motor_move(BoardHandle* h)
{
    return PollBit(h, reg::kXStatus, axis_status::kMotion);
}

int cpu_usb_adjust_y_motor_move(BoardHandle* h)
{
    return PollBit(h, reg::kYStatus, axis_status::kMotion);
}

int cpu_usb_adjust_z_motor_move(BoardHandle* h)
{
    return PollBit(h, reg::kZStatus, axis_status::kMotion);
}

int cpu_usb_adjust_speed_down_motor_move(BoardHandle* h)
{
    return PollBit(h, reg::kXStatus, axis_status::kSpeedDown);
}

// 1 while the read-steps bit is clear.
int cpu_usb_get_singal_read_steps(BoardHandle* h)
{
    uint8_t v;
    if (!ReadByte(h, reg::kVert2Control, v))
        return Fail(h);
    return (v & axis_control::kReadStepsSignal) ? 0 : 1;
}

int cpu_usb_get_right_singal(BoardHandle* h, int* out)
{
    return SignalResult(h, reg::kXStatus, axis_status::kRightSignal, out);
}

int cpu_usb_get_left_singal(BoardHandle* h, int* out)
{
    return SignalResult(h, reg::kXStatus, axis_status::kLeftSignal, out);
}

int cpu_usb_get_ymotor_right_singal(BoardHandle* h, int* out)
{
    return SignalResult(h, reg::kYStatus, axis_status::kRightSignal, out);
}

int cpu_usb_get_ymotor_left_singal(BoardHandle* h, int* out)
{
    return SignalResult(h, reg::kYStatus, axis_status::kLeftSignal, out);
}

int cpu_usb_get_zmotor_up_singal(BoardHandle* h, int* out)
{
    return SignalRead(h, reg::kZStatus, axis_status::kUpSignal, out);
}

int cpu_usb_get_z_motor_down_singal(BoardHandle* h, int* out)
{
    return SignalRead(h, reg::kZStatus, axis_status::kDownSignal, out);
}

// The low byte of the status word holds both error flags.
int cpu_usb_get_x_motor_move_error(BoardHandle* h, int* out)
{
    return SignalRead(h, reg::kStatusWord, LowByte(status_word::kXMoveError), out);
}

int cpu_get_y_motor_synchronizing_error(BoardHandle* h, int* out)
{
    return SignalRead(h, reg::kStatusWord, LowByte(status_word::kYSyncError), out);
}

}  // extern "C"
