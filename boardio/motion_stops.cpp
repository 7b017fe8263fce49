// Stops of all four motors.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_motion.h"

using namespace boardio;

namespace {

// The motors with a control byte that is read back before it is changed.
constexpr int kReadBackControls[] = {reg::kXControl, reg::kYControl, reg::kVert2Control};

}  // namespace

extern "C" {

int cpu_usb_motor_stop(BoardHandle* h)
{
    for (int control : kReadBackControls) {
        if (!UpdateByte(h, control, 0, axis_control::kStop))
            return Fail(h);
        // The board stops on the bit; a failed clear is not a failed stop.
        WriteByte(h, control, 0);
    }
    if (!WriteByte(h, reg::kZControl, axis_control::kStop) || !WriteByte(h, reg::kZControl, 0))
        return Fail(h);
    return 1;
}

// Bit 1 stays set in X, Y and the second vertical motor until their next start.
int cpu_usb_speed_down_stop(BoardHandle* h)
{
    for (int control : kReadBackControls)
        if (!UpdateByte(h, control, 0, axis_control::kSpeedDownStop))
            return Fail(h);
    if (!WriteByte(h, reg::kZControl, axis_control::kSpeedDownStop) ||
        !WriteByte(h, reg::kZControl, 0))
        return Fail(h);
    return 1;
}

}  // extern "C"
