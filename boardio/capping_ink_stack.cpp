// Ink stack on slave 1: X and Y axes, four pumps, origin signals. Its Y
// pulse count keeps the low word in the lower register; the X count is
// split over registers 1 (low) and 21 (high).
#include "boardio_stations.h"
#include "capping_requests.h"

using namespace modbus;
using station::HighWord;
using station::LowWord;

namespace {

constexpr uint8_t kSlave = 1;

constexpr uint16_t kWiperOriginInput = 0x0000;
constexpr uint16_t kStackOriginInput = 0x0001;
// The 0x40xx addresses are coils that trigger an action when kOn is written; the 0xC0xx addresses
// are registers that hold its parameters.
constexpr uint16_t kStopAllPumps = 0x4000;
// This coil and the start coil are also read back to tell whether the X axis is busy, so a changed
// address affects both the command and the poll.
constexpr uint16_t kXToOrigin = 0x4003;
constexpr uint16_t kXStart = 0x4004;
constexpr uint16_t kYStart = 0x4008;
constexpr uint16_t kYToOrigin = 0x4009;
constexpr uint16_t kAllToOrigin = 0x400C;
constexpr uint16_t kXYStart = 0x400D;
constexpr uint16_t kXOriginDirection = 0xC000;
constexpr uint16_t kXPulsesLow = 0xC001;
constexpr uint16_t kXSubdivision = 0xC002;
constexpr uint16_t kXDirection = 0xC00B;
constexpr uint16_t kYSubdivision = 0xC00C;
constexpr uint16_t kYOriginDirection = 0xC00D;
constexpr uint16_t kYDirection = 0xC00E;
// Slave 10 uses this same register pair with the words the other way round, so these two constants
// cannot be shared between the controllers.
constexpr uint16_t kYPulsesLow = 0xC00F;
constexpr uint16_t kYPulsesHigh = 0xC010;
constexpr uint16_t kYFrequency = 0xC013;
constexpr uint16_t kXFrequency = 0xC014;
constexpr uint16_t kXPulsesHigh = 0xC015;

}  // namespace

extern "C" {

// The pointer arguments in these exports are inputs and are dereferenced unchecked; each must
// point to a valid value.
int cpu_usb_set_ink_stack_x_origin_dirction(BoardHandle* h, int* direction)
{
    return WriteRegister(h, kSlave, kXOriginDirection, Flag(*direction));
}

// A refused subdivision reports 1 here, unlike the other axes; hosts may
// rely on it.
int cpu_usb_set_ink_stack_x_subdivison(BoardHandle* h, uint16_t* subdivision)
{
    // The limit itself is accepted: 8 is sent, 9 is refused. Zero also goes out.
    if (*subdivision > station::kMaxSubdivision)
        return 1;
    return WriteRegister(h, kSlave, kXSubdivision, *subdivision);
}

int cpu_usb_set_ink_stack_x_move(BoardHandle* h, uint16_t* direction, uint16_t* frequency,
                                 int* pulses)
{
    // The unsigned copy makes the split work on the bit pattern: 70000 is 0x11170, giving low word
    // 4464 and high word 1, and -1 gives 0xFFFF for both.
    const uint32_t p = static_cast<uint32_t>(*pulses);
    // The start coil comes last so that direction, frequency and both halves of the count are sent
    // before the axis is told to run. The direction goes out as given, without the Flag call used
    // for the origin direction.
    return WriteSequence(h, kSlave,
                         {{kXDirection, *direction},
                          {kXFrequency, *frequency},
                          {kXPulsesLow, LowWord(p)},
                          {kXPulsesHigh, HighWord(p)},
                          {kXStart, kOn}});
}

int cpu_usb_set_ink_stack_x_move_to_origin(BoardHandle* h)
{
    return WriteCoil(h, kSlave, kXToOrigin, kOn);
}

int cpu_usb_get_ink_stack_x_move_state(BoardHandle* h, int* moving)
{
    // Passing both coils makes a run to the origin count as moving, just like a normal move.
    return station::MoveState(h, kSlave, kXStart, kXToOrigin, moving);
}

int cpu_usb_set_ink_stack_y_origin_dirction(BoardHandle* h, int* direction)
{
    return WriteRegister(h, kSlave, kYOriginDirection, Flag(*direction));
}

int cpu_usb_set_ink_stack_y_subdivison(BoardHandle* h, uint16_t* subdivision)
{
    // A refusal gives the same 0 as a failed request, so the result alone does not tell a host
    // which of the two happened.
    if (*subdivision > station::kMaxSubdivision)
        return 0;
    return WriteRegister(h, kSlave, kYSubdivision, *subdivision);
}

int cpu_usb_set_ink_stack_y_move(BoardHandle* h, uint16_t* direction, uint16_t* frequency,
                                 int* pulses)
{
    const uint32_t p = static_cast<uint32_t>(*pulses);
    // Same order rule as for X: the start coil follows its parameters. A count of 65536 gives low
    // word 0 and high word 1, so both registers are needed even when one half is zero.
    return WriteSequence(h, kSlave,
                         {{kYDirection, *direction},
                          {kYFrequency, *frequency},
                          {kYPulsesLow, LowWord(p)},
                          {kYPulsesHigh, HighWord(p)},
                          {kYStart, kOn}});
}

int cpu_usb_set_ink_stack_y_move_to_origin(BoardHandle* h)
{
    return WriteCoil(h, kSlave, kYToOrigin, kOn);
}

int cpu_usb_get_ink_stack_y_move_state(BoardHandle* h, int* moving)
{
    return station::MoveState(h, kSlave, kYStart, kYToOrigin, moving);
}

int cpu_usb_set_ink_stack_pump(BoardHandle* h, uint8_t* mask, int* on)
{
    // Mask 0x05 writes coils 0x4006 and 0x400A with the same on value. Mask 0 sends nothing, and
    // bits 4 to 7 have no coil.
    return station::SetPumps(h, kSlave, *mask, *on);
}

int cpu_usb_set_ink_stack_pump_all_stop(BoardHandle* h)
{
    // One coil covers the pumps here, and the result is that of the write, so a failure is
    // visible, unlike with the mask export.
    return WriteCoil(h, kSlave, kStopAllPumps, kOn);
}

int cpu_usb_set_ink_stack_origin_all(BoardHandle* h)
{
    return WriteCoil(h, kSlave, kAllToOrigin, kOn);
}

// 16-bit pulse counts: the high-word registers are left as they are.
int cpu_usb_set_ink_stack_move_all(BoardHandle* h, uint16_t* x_direction, uint16_t* x_frequency,
                                   uint16_t* x_pulses, uint16_t* y_direction,
                                   uint16_t* y_frequency, uint16_t* y_pulses)
{
    // Both axes get their three registers before the one shared start coil, so neither runs while
    // the other is still being set up. The counts are at most 65535 per axis; longer moves need
    // the single-axis exports, which send both words.
    return WriteSequence(h, kSlave,
                         {{kXDirection, *x_direction},
                          {kXFrequency, *x_frequency},
                          {kXPulsesLow, *x_pulses},
                          {kYDirection, *y_direction},
                          {kYFrequency, *y_frequency},
                          {kYPulsesLow, *y_pulses},
                          {kXYStart, kOn}});
}

int cpu_usb_get_ink_stack_origin_state(BoardHandle* h, int* state)
{
    return ReadState(h, kSlave, kStackOriginInput, state);
}

int cpu_usb_get_guapian_origin_state(BoardHandle* h, int* state)
{
    return ReadState(h, kSlave, kWiperOriginInput, state);
}

}  // extern "C"
