// Print-head parameter, temperature and pressure tables: one digit pair per
// head, the whole table in one transfer.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_heads.h"
#include "machine_common.h"

using namespace boardio;

namespace {

// Moves tables of per-head values between the host's int arrays and the board. The exports only
// pick a register and a head count; WriteTable and ReadTable convert and transfer, and the 64- and
// 128-head getters pass through ReadWideTable first. The different head counts share the same
// registers, so a table's size shows only in its transfer length of two bytes per head. The host's
// array needs one int per head.
constexpr int kHeads32 = 32;   // the _48 exports
constexpr int kHeads64 = 64;
constexpr int kHeads128 = 128;
// Sized for the largest table, 256 bytes, so a new head count above 128 must raise this too.
constexpr int kMaxTableBytes = 2 * kHeads128;

int WriteTable(BoardHandle* h, int reg, const int* values, int heads)
{
    uint8_t bytes[kMaxTableBytes] = {};
    board_common::EncodeDigitPairs(values, heads, bytes);
    return Write(h, reg, bytes, 2 * heads) ? 1 : Fail(h);
}

int ReadTable(BoardHandle* h, int reg, int* values, int heads)
{
    uint8_t bytes[kMaxTableBytes] = {};
    // Decoding waits for a successful read, so after a failure the host's array is unchanged.
    if (!Read(h, reg, bytes, 2 * heads))
        return Fail(h);
    board_common::DecodeDigitPairs(bytes, heads, values);
    return 1;
}

// The wide tables are read after one byte of 0x0D, whose value is not used.
int ReadWideTable(BoardHandle* h, int reg, int* values, int heads)
{
    uint8_t ignored;
    if (!ReadByte(h, reg::kHeadTablePreRead, ignored))
        return Fail(h);
    // Tested after the pre-read, so a null destination still costs that one-byte transfer. It
    // returns 0 without the error path, as the board did not fail.
    if (!values)
        return 0;
    return ReadTable(h, reg, values, heads);
}

}  // namespace

extern "C" {

// Takes 32 ints, not 48, and sends 64 bytes.
int cpu_usb_set_printhead_param_48(BoardHandle* h, const int* values)
{
    return WriteTable(h, reg::kHeadParameters, values, kHeads32);
}

int cpu_usb_set_printhead_tempreture_48(BoardHandle* h, const int* values)
{
    return WriteTable(h, reg::kHeadTemperatures, values, kHeads32);
}

// Goes straight to ReadTable, without the pre-read of the wide tables; values must point to 32
// ints.
int cpu_usb_get_printhead_tempreture_48(BoardHandle* h, int* values)
{
    return ReadTable(h, reg::kHeadTemperatures, values, kHeads32);
}

int cpu_usb_get_printhead_pressure_48(BoardHandle* h, int* values)
{
    return ReadTable(h, reg::kHeadPressures, values, kHeads32);
}

int cpu_usb_set_printhead_param_64(BoardHandle* h, const int* values)
{
    return WriteTable(h, reg::kHeadParameters, values, kHeads64);
}

int cpu_usb_set_printhead_tempreture_64(BoardHandle* h, const int* values)
{
    return WriteTable(h, reg::kHeadTemperatures, values, kHeads64);
}

int cpu_usb_get_printhead_tempreture_64(BoardHandle* h, int* values)
{
    return ReadWideTable(h, reg::kHeadTemperatures, values, kHeads64);
}

int cpu_usb_get_printhead_pressure_64(BoardHandle* h, int* values)
{
    return ReadWideTable(h, reg::kHeadPressures, values, kHeads64);
}

int cpu_usb_set_printhead_param_128(BoardHandle* h, const int* values)
{
    return WriteTable(h, reg::kHeadParameters, values, kHeads128);
}

int cpu_usb_set_printhead_tempreture_128(BoardHandle* h, const int* values)
{
    return WriteTable(h, reg::kHeadTemperatures, values, kHeads128);
}

int cpu_usb_get_printhead_tempreture_128(BoardHandle* h, int* values)
{
    return ReadWideTable(h, reg::kHeadTemperatures, values, kHeads128);
}

int cpu_usb_get_printhead_pressure_128(BoardHandle* h, int* values)
{
    return ReadWideTable(h, reg::kHeadPressures, values, kHeads128);
}

}  // extern "C"
