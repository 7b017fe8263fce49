// Print-head arrays of 32 heads: never gated.
#include "boardio_g_heads.h"
#include "ezusb_transfer.h"
#include "machine_common.h"
#include "older_registers.h"

using namespace legacy;

namespace {

// Two digits for each of the 32 heads give 64 bytes, the fixed length of both the table writes and
// the table reads below.
constexpr int kArrayBytes = 2 * kHeads;

// Expects 32 readable ints in values. They are encoded before the transfer, and a failed write
// closes the board and returns 0.
int WriteArray(BoardHandle* h, uint16_t reg, const int* values)
{
    uint8_t bytes[kArrayBytes];
    board_common::EncodeDigitPairs(values, kHeads, bytes);
    return Done(h, Write(h, reg, bytes, sizeof bytes));
}

// Decodes after a successful read, so a failure leaves the caller's 32 entries as they were.
int ReadArray(BoardHandle* h, uint16_t reg, int* values)
{
    uint8_t bytes[kArrayBytes] = {};
    if (!Read(h, reg, bytes, sizeof bytes))
        return Fail(h);
    board_common::DecodeDigitPairs(bytes, kHeads, values);
    return 1;
}

}  // namespace

extern "C" {

// The suffix says 48, but the array carries kHeads entries, that is 32.
int cpu_usb_set_printhead_param_48(BoardHandle* h, const int* values)
{
    return WriteArray(h, reg::kHeadParams, values);
}

int cpu_usb_get_printhead_param_48(BoardHandle* h, int* values)
{
    return ReadArray(h, reg::kHeadParams, values);
}

int cpu_usb_get_printhead_pressure_48(BoardHandle* h, int* values)
{
    return ReadArray(h, reg::kHeadPressures, values);
}

int cpu_usb_get_printhead_tempreture_48(BoardHandle* h, int* values)
{
    return ReadArray(h, reg::kHeadTemperatures, values);
}

int cpu_usb_set_printhead_tempreture_48(BoardHandle* h, const int* values)
{
    return WriteArray(h, reg::kHeadTemperatures, values);
}

}  // extern "C"
