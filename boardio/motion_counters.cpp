// Pulse and step counters, and the Y synchronising value.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_motion.h"

using namespace boardio;

extern "C" {

// The result and *out come straight from ReadU32Out; this getter and those below add no check of
// their own.
int cpu_usb_get_mulse_count(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kXPulseCount, out);
}

int cpu_usb_get_mulse_count2(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kYPulseCount, out);
}

// Same register as cpu_usb_get_mulse_count2, so a change to one must be matched in the other.
int cpu_usb_get_vert_send_mulse(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kYPulseCount, out);
}

int cpu_usb_get_zmotor_send_mulse(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kZPulseCount, out);
}

// Second export of the Z count, reading the same register as cpu_usb_get_zmotor_send_mulse.
int cpu_usb_get_z_motor_send_mulse(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kZPulseCount, out);
}

int cpu_usb_get_mulse_count4(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kPulseCount4, out);
}

int cpu_usb_get_steps_count(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kStepCount, out);
}

int cpu_usb_get_steps_count2(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kStepCount2, out);
}

int cpu_usb_get_steps_count3(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kStepCount3, out);
}

int cpu_usb_get_steps_count4(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kStepCount4, out);
}

// Reads step counter 3, as cpu_usb_get_steps_count3 does, and not a pulse count register.
int cpu_usb_get_vert_mulse_count(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kStepCount3, out);
}

int cpu_set_y_motor_synchronizing(BoardHandle* h, int value)
{
    // The cast keeps the bit pattern of a negative value: -1 is sent as 0xFFFFFFFF.
    if (!WriteU32(h, reg::kYSyncValue, static_cast<uint32_t>(value)))
        return Fail(h);
    return 1;
}

}  // extern "C"
