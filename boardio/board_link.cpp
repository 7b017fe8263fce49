// Opening and closing the board, the process-wide open flag and lock, the
// register transfer and the common error path.
#include <windows.h>
#include <atomic>
#include "board_device.h"
#include "board_transfer.h"
#include "fx3link.h"
#include "modbus_bridge.h"
#include "motion_settings.h"

namespace {

constexpr int kDeviceIndex = 0;
// What open_usb_board_seiko hands out: all bits set, no board behind it.
const BoardHandle kSeikoHandle = reinterpret_cast<BoardHandle>(~static_cast<uintptr_t>(0));

// Plain process-wide state: one board per process. Atomics only so that
// host threads reading them without the lock stay well defined.
std::atomic<int> g_open{0};
std::atomic<BoardErrorCallback> g_callback{nullptr};
CRITICAL_SECTION g_lock;   // board_lock: made by the first open, never deleted

void InitLockOnce()
{
    static const bool made = (InitializeCriticalSection(&g_lock), true);
    (void)made;
}

}  // namespace

CUsbDevEx* boardio::BoardDevice(BoardHandle* h)
{
    return h && *h != kSeikoHandle ? static_cast<CUsbDevEx*>(*h) : nullptr;
}

using boardio::BoardDevice;

int board_transfer(BoardHandle* h, int request, int reg, int direction, void* buffer, int length)
{
    if (!g_open.load())
        return 0;
    EnterCriticalSection(&g_lock);
    int r = FxSendCommand(BoardDevice(h), request, reg, direction,
                          static_cast<unsigned char*>(buffer), length);
    LeaveCriticalSection(&g_lock);
    return r ? 1 : 0;
}

extern "C" {

BoardHandle open_usb_board(void* window)
{
    InitLockOnce();
    BoardHandle handle = FxOpen(kDeviceIndex, static_cast<HWND>(window));
    if (handle) {
        g_open = 1;
        // Its failure has run the error path; the callback may have closed the handle.
        modbus_bridge_reset(&handle);
    }
    motion::ResetSpeedFactor();
    return handle;
}

BoardHandle open_usb_board_seiko(void)
{
    return kSeikoHandle;
}

void close_usb_board(BoardHandle* h)
{
    FxClose(BoardDevice(h));
    g_open = 0;
    if (h)
        *h = nullptr;
}

int close_usb_board_errorcode(BoardHandle* h)
{
    g_open = 0;
    if (BoardErrorCallback callback = g_callback.load())
        callback(h);
    return 0;
}

void cpu_usb_set_error_callback(BoardErrorCallback callback) { g_callback = callback; }

// Pass-throughs to the transport: no open flag, no lock.
int cpu_usb_is_usb3(BoardHandle* h, int* out)
{
    if (!FxIsUsb3(BoardDevice(h), out))
        return boardio::Fail(h);
    return 1;
}

int cpu_usb_reset_end_point(BoardHandle* h) { return FxResetEndPoint(BoardDevice(h)); }

int cpu_usb_reset_device(BoardHandle* h) { return FxResetDevice(BoardDevice(h)); }

int cpu_usb_check_device(BoardHandle* h, void* device)
{
    return FxCheckUsbHandle(BoardDevice(h), static_cast<HANDLE>(device));
}

}  // extern "C"
