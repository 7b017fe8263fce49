// Print control 0x72 and the sort bit of print mode 0x71: one-byte
// read-modify-writes.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_print.h"

using namespace boardio;

namespace {

// A bit given in both masks ends up set, because set is applied after clear. The result is 1 only
// when the read and the write both succeed.
int Change(BoardHandle* h, int reg, uint8_t clear, uint8_t set)
{
    return UpdateByte(h, reg, clear, set) ? 1 : Fail(h);
}

int SetBit(BoardHandle* h, int reg, uint8_t bit, int flag)
{
    // The bit is in the clear mask either way, so flag 0 just leaves it out of set. With bit 0x04
    // and a register at 0x15, flag 0 writes 0x11 and a non-zero flag writes 0x15.
    return Change(h, reg, bit, flag ? bit : 0);
}

}  // namespace

extern "C" {

int cpu_usb_board_dma_begin(BoardHandle* h)
{
    return Change(h, reg::kPrintControl, 0, print_control::kDma);
}

int cpu_usb_set_start_print(BoardHandle* h)
{
    // Both bits change in a single write, so the DMA bit drops exactly when the start bit appears.
    return Change(h, reg::kPrintControl, print_control::kDma, print_control::kStartPrint);
}

// The DMA bit keeps its value.
int cpu_usb_board_dma_end(BoardHandle* h)
{
    return Change(h, reg::kPrintControl, print_control::kStartPrint, 0);
}

int cpu_usb_set_kv8_flash_begin(BoardHandle* h, int flag)
{
    return SetBit(h, reg::kPrintControl, print_control::kKv8FlashBegin, flag);
}

int cpu_usb_set_auto_adjust_paper_singal(BoardHandle* h, int flag)
{
    return SetBit(h, reg::kPrintControl, print_control::kAutoPaperAdjust, flag);
}

int cpu_usb_set_board_sort_data_high2low_2(BoardHandle* h, int* flag)
{
    // The flag is read before any transfer, so the pointer must be valid even when the board is
    // closed.
    return SetBit(h, reg::kPrintControl, print_control::kSortHighToLow, *flag);
}

int cpu_usb_set_k260_auto_stop(BoardHandle* h, int* flag)
{
    return SetBit(h, reg::kPrintControl, print_control::kK260AutoStop, *flag);
}

int cpu_usb_set_board_sort_data_high2low(BoardHandle* h, int* flag)
{
    // This sort bit sits in the print mode register, so the call leaves print control alone.
    return SetBit(h, reg::kPrintMode, print_mode::kSortHighToLow, *flag);
}

}  // extern "C"
