// Raster hand-over and the FIFO of the print job.
#include <windows.h>
#include "board_device.h"
#include "board_registers.h"
#include "board_transfer.h"
#include "boardio_print.h"
#include "fifo_wait.h"
#include "fx3link.h"
#include "reset_pulse.h"

using namespace boardio;

namespace {

constexpr DWORD kFailedPollPauseMs = 1;

// Reads take the lock one at a time, never across the wait.
bool FifoReady(BoardHandle* h)
{
    return WaitFifoReady([h](uint32_t& status) { return ReadU32(h, reg::kStatusWord, status); },
                         [] { return static_cast<uint32_t>(GetTickCount()); },
                         [] { Sleep(kFailedPollPauseMs); });
}

}  // namespace

extern "C" {

// Sends whenever the variable holds a handle, also after the error path.
int cpu_usb_copy_buf_to_board(BoardHandle* h, void* data, int length)
{
    return FxSendData(BoardDevice(h), static_cast<unsigned char*>(data), length);
}

int cpu_usb_reset_fifo(BoardHandle* h) { return PulseReset(h, reset_bit::kFifo); }

int cpu_usb_check_fifo(BoardHandle* h) { return FifoReady(h) ? 1 : 0; }

// The host cannot tell from the result whether the FIFO became ready.
int cpu_usb_get_fifo_prepare(BoardHandle* h)
{
    FifoReady(h);
    if (!UpdateByte(h, reg::kPrintControl, print_control::kDma, print_control::kStartPrint))
        return Fail(h);
    return 1;
}

}  // extern "C"
