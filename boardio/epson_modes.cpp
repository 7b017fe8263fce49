// The Epson VSD and print-mode bit of the print mode register.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_heads.h"

using namespace boardio;

namespace {

// One-byte read-modify-write of bit 3, then one more read whose value is not used.
int SetEpsonBit(BoardHandle* h, bool on)
{
    const uint8_t bit = print_mode::kEpsonVsd;
    if (!UpdateByte(h, reg::kPrintMode, bit, on ? bit : 0))
        return Fail(h);
    uint8_t ignored;
    return ReadByte(h, reg::kPrintMode, ignored) ? 1 : Fail(h);
}

}  // namespace

extern "C" {

int cpu_usb_set_epson_vsd_mode(BoardHandle* h, int mode) { return SetEpsonBit(h, mode > 0); }

int cpu_usb_set_epson_print_mode(BoardHandle* h, int mode) { return SetEpsonBit(h, mode < 2); }

}  // extern "C"
