// Value registers of the print job: picture window, frequency, printer
// state, abc time, data checks and auto-edge reads.
#include <cstring>
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_print.h"

using namespace boardio;

namespace {

int Write32(BoardHandle* h, int reg, uint32_t value)
{
    return WriteU32(h, reg, value) ? 1 : Fail(h);
}

// The caller's four bytes go to the board or come from it; they change only
// after a successful read.
int CheckWord(BoardHandle* h, int reg, int read, void* word)
{
    uint8_t b[4] = {};
    if (!read)
        return Write(h, reg, word, sizeof b) ? 1 : Fail(h);
    if (!Read(h, reg, b, sizeof b))
        return Fail(h);
    std::memcpy(word, b, sizeof b);
    return 1;
}

}  // namespace

extern "C" {

int cpu_usb_set_pic_begin(BoardHandle* h, int value)
{
    return Write32(h, reg::kPictureBegin, static_cast<uint32_t>(value));
}

int cpu_usb_set_pic_end(BoardHandle* h, int value)
{
    return Write32(h, reg::kPictureEnd, static_cast<uint32_t>(value));
}

// The Seiko heads take the window the other way round.
int cpu_usb_set_pic_begin_seiko(BoardHandle* h, int value)
{
    return Write32(h, reg::kPictureEnd, static_cast<uint32_t>(value));
}

int cpu_usb_set_pic_end_seiko(BoardHandle* h, int value)
{
    return Write32(h, reg::kPictureBegin, static_cast<uint32_t>(value));
}

int cpu_usb_set_flash_freq(BoardHandle* h, int value)
{
    return Write32(h, reg::kFlashFrequency, static_cast<uint32_t>(value));
}

int cpu_usb_set_printer_online(BoardHandle* h)
{
    return WriteByte(h, reg::kPrinterOnline, 1) ? 1 : Fail(h);
}

int cpu_usb_set_printer_state(BoardHandle* h, int state)
{
    return WriteByte(h, reg::kPrinterState, static_cast<uint8_t>(state)) ? 1 : Fail(h);
}

int cpu_usb_set_print_abc_time(BoardHandle* h, int* time, int* flag)
{
    uint32_t word = static_cast<uint32_t>(*time) & abc_time::kTime;
    if (*flag > 0)
        word |= abc_time::kFlag;
    return Write32(h, reg::kAbcTime, word);
}

int cpu_usb_dma_data_check(BoardHandle* h, int read, void* word)
{
    return CheckWord(h, reg::kDmaDataCheck, read, word);
}

int cpu_usb3_data_error(BoardHandle* h, int read, void* word)
{
    return CheckWord(h, reg::kUsb3DataError, read, word);
}

// One byte each way; the caller's int becomes that byte.
int cpu_usb3_data_check(BoardHandle* h, int read, int* value)
{
    uint8_t b = static_cast<uint8_t>(*value);
    const int direction = read ? kDirectionRead : kDirectionWrite;
    if (!board_transfer(h, kRegisterRequest, reg::kUsb3DataCheck, direction, &b, 1))
        return Fail(h);
    *value = b;
    return 1;
}

int cpu_usb_auto_edge_begin(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kAutoEdgeBegin, out);
}

int cpu_usb_auto_edge_end(BoardHandle* h, uint32_t* out)
{
    return ReadU32Out(h, reg::kAutoEdgeEnd, out);
}

}  // extern "C"
