// Paper and roll signals from the status word, and the print-job exports
// that do nothing on this board.
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_print.h"

using namespace boardio;

namespace {

// Some signals read the whole status word, some its low byte only.
enum class Width { Byte, Word };

bool ReadStatus(BoardHandle* h, Width width, uint32_t& status)
{
    if (width == Width::Word)
        return ReadU32(h, reg::kStatusWord, status);
    uint8_t low;
    if (!ReadByte(h, reg::kStatusWord, low))
        return false;
    status = low;
    return true;
}

int Signal(BoardHandle* h, Width width, uint32_t bit, bool whenSet, int* out)
{
    uint32_t status;
    if (!ReadStatus(h, width, status))
        return Fail(h);
    *out = ((status & bit) != 0) == whenSet ? 1 : 0;
    return 1;
}

}  // namespace

extern "C" {

int cpu_usb_adjust_paper_down(BoardHandle* h, int* out)
{
    return Signal(h, Width::Word, status_word::kPaper, false, out);
}

int cpu_usb_get_k260_paper_singal_Y(BoardHandle* h, int* out)
{
    return Signal(h, Width::Byte, status_word::kPaper, true, out);
}

int cpu_usb_get_back_paper_signal(BoardHandle* h, int* out)
{
    return Signal(h, Width::Byte, status_word::kBackPaper, true, out);
}

int cpu_usb_get_juanbanji_signal(BoardHandle* h, int* out)
{
    return Signal(h, Width::Word, status_word::kRollMachine, true, out);
}

int cpu_usb_get_k260_paper_singal(BoardHandle* h, int* out)
{
    return Signal(h, Width::Word, status_word::kK260Paper, true, out);
}

int cpu_usb_get_paper_singal(BoardHandle*, int* out)
{
    *out = 0;
    return 1;
}

int cpu_usb_get_printer_ready(BoardHandle*, void*) { return 1; }

int cpu_usb_set_cut_down(BoardHandle*, int) { return 1; }

}  // extern "C"
