// The print job: FIFO reset and ready wait, print start, picture window,
// flash frequency, abc time, kv8 flash, readiness and paper, print mode.
#include <windows.h>
#include "boardio_g_print.h"
#include "ezusb_transfer.h"
#include "fifo_wait.h"
#include "older_registers.h"

using namespace legacy;

namespace {

constexpr uint8_t kPrintStart = 0x01;
constexpr DWORD kFailedPollPauseMs = 1;
constexpr int kAbcTimeMask = 0x7FFF;
constexpr int kAbcFlag = 0x8000;
constexpr uint8_t kEpsonModeBits = 0x1C;
constexpr int kEpsonModeShift = 2;

int WriteValue(BoardHandle* h, uint16_t reg, int value)
{
    if (GateClosed())
        return 1;
    return Done(h, WriteU32(h, reg, static_cast<uint32_t>(value)));
}

// Failed reads neither end the wait nor close the board; the wait is bounded
// so that a board that never gets ready, or no longer answers, cannot hang
// the host.
bool FifoReady(BoardHandle* h)
{
    const auto read = [h](uint32_t& status) {
        uint8_t v;
        if (!ReadByte(h, reg::kFifoReady, v))
            return false;
        status = v ? boardio::kFifoReadyBit : 0;
        return true;
    };
    return boardio::WaitFifoReady(read, [] { return static_cast<uint32_t>(GetTickCount()); },
                                  [] { Sleep(kFailedPollPauseMs); });
}

}  // namespace

extern "C" {

int cpu_usb_reset_fifo(BoardHandle* h)
{
    if (GateClosed())
        return 1;
    return Done(h, UpdateByte(h, reg::kResets, [](uint8_t v) { return v | reset::kFifo; }));
}

int cpu_usb_get_fifo_prepare(BoardHandle* h)
{
    if (GateClosed())
        return 1;
    // A closed board cannot get ready: its failure path, at once.
    if (!h || !*h)
        return Fail(h);
    if (!FifoReady(h))
        return 0;
    return Done(h, WriteByte(h, reg::kPrintStart, kPrintStart));
}

int cpu_usb_set_pic_begin(BoardHandle* h, int value)
{
    return WriteValue(h, reg::kPicBegin, value);
}

int cpu_usb_set_pic_end(BoardHandle* h, int value) { return WriteValue(h, reg::kPicEnd, value); }

// The Seiko heads take the window the other way round.
int cpu_usb_set_pic_begin_seiko(BoardHandle* h, int value)
{
    return WriteValue(h, reg::kPicEnd, value);
}

int cpu_usb_set_pic_end_seiko(BoardHandle* h, int value)
{
    return WriteValue(h, reg::kPicBegin, value);
}

int cpu_usb_set_flash_freq(BoardHandle* h, int value)
{
    return WriteValue(h, reg::kFlashFreq, value);
}

int cpu_usb_set_print_abc_time(BoardHandle* h, int* time, int* flag)
{
    if (GateClosed())
        return 1;
    const int word = (*time & kAbcTimeMask) | (*flag > 0 ? kAbcFlag : 0);
    const uint8_t bytes[2] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)};
    return Done(h, Write(h, reg::kAbcTime, bytes, sizeof bytes));
}

int cpu_usb_set_kv8_flash_begin(BoardHandle* h, int flag)
{
    if (GateClosed())
        return 1;
    return Done(h, UpdateByte(h, reg::kResets, [flag](uint8_t v) {
                   return flag ? v | reset::kKv8Flash : v & ~reset::kKv8Flash;
               }));
}

int cpu_usb_get_printer_ready(BoardHandle* h, uint8_t* out)
{
    if (GateClosed())
        return 1;
    uint8_t v;
    if (!ReadByte(h, reg::kPrinterReady, v))
        return Fail(h);
    *out = v;
    return 1;
}

int cpu_usb_adjust_paper_down(BoardHandle* h, int* out)
{
    if (GateClosed())
        return 1;
    uint8_t v;
    if (!ReadByte(h, reg::kPaper, v))
        return Fail(h);
    *out = v & 0x01;
    return 1;
}

int cpu_usb_get_back_paper_signal(BoardHandle* h, int* out)
{
    uint8_t v;
    if (!ReadByte(h, reg::kInputs, v))
        return Fail(h);
    *out = (v & input::kBackPaper) ? 0 : 1;
    return 1;
}

int cpu_usb_set_epson_print_mode(BoardHandle* h, int mode)
{
    if (GateClosed())
        return 1;
    return Done(h, UpdateByte(h, reg::kPrintMode, [mode](uint8_t v) {
                   return (v & ~kEpsonModeBits) | ((mode & 0x07) << kEpsonModeShift);
               }));
}

}  // extern "C"
