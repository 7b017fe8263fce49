// The simulated older board behind the system calls the library reaches the
// EZ-USB driver through: its device opened by name, the driver's
// device-control requests and close. ezusbsim_attach puts these in place of
// the library's imports; other paths and handles go on to the system.
#include "board.h"
#include "ezusb_driver.h"
#include "import_patch.h"
#include <windows.h>
#include <cstring>

namespace ezsim {
namespace {

constexpr char kDevicePath[] = "\\\\.\\EZUSB-0";

using Guard = std::lock_guard<std::mutex>;

bool IsBoardHandle(HANDLE h) { return h != nullptr && h == TheBoard().openHandle; }

HANDLE WINAPI OpenDevice(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                         DWORD disposition, DWORD flags, HANDLE templateFile)
{
    if (!path || _stricmp(path, kDevicePath) != 0)
        return CreateFileA(path, access, share, security, disposition, flags, templateFile);
    Guard lock(BoardMutex());
    Board& b = TheBoard();
    // A device exists or not; it cannot be created.
    if (b.failOpen || disposition != OPEN_EXISTING) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // A new value for each open, far above the system's handle values, so
    // that a stale handle finds no device.
    b.openHandle = reinterpret_cast<void*>(b.nextHandle += 4);
    ++b.openCount;
    return b.openHandle;
}

// Register requests that overlap on their way in, before the board's own
// lock: the host library must send one at a time.
std::atomic<int> g_vendorInFlight{0};

void NoteVendorOverlap()
{
    const int now = ++g_vendorInFlight;
    int seen = MaxVendorOverlap().load();
    while (now > seen && !MaxVendorOverlap().compare_exchange_weak(seen, now)) {
    }
    // Stays a moment, so that a second sender that is not held back enters.
    for (volatile int spin = 0; spin < 2000; ++spin) {
    }
    --g_vendorInFlight;
}

BOOL WINAPI IoControl(HANDLE h, DWORD code, LPVOID in, DWORD inLength, LPVOID out, DWORD outLength,
                      LPDWORD returned, LPOVERLAPPED ov)
{
    {
        std::unique_lock<std::mutex> lock(BoardMutex());
        if (IsBoardHandle(h)) {
            lock.unlock();
            if (code == EZUSB_IOCTL_VENDOR_REQUEST)
                NoteVendorOverlap();
            lock.lock();
            uint32_t moved = 0;
            const int ok = TheBoard().IoControl(h, code, static_cast<const uint8_t*>(in), inLength,
                                                static_cast<uint8_t*>(out), outLength, &moved);
            if (returned)
                *returned = moved;
            if (!ok)
                SetLastError(ERROR_GEN_FAILURE);
            return ok ? TRUE : FALSE;
        }
    }
    return DeviceIoControl(h, code, in, inLength, out, outLength, returned, ov);
}

BOOL WINAPI CloseDevice(HANDLE h)
{
    {
        Guard lock(BoardMutex());
        Board& b = TheBoard();
        if (IsBoardHandle(h)) {
            b.openHandle = nullptr;
            ++b.closeCount;
            return TRUE;
        }
    }
    return CloseHandle(h);
}

const ImportReplacement kReplacements[] = {
    {"kernel32.dll", "CreateFileA", reinterpret_cast<const void*>(&OpenDevice)},
    {"kernel32.dll", "DeviceIoControl", reinterpret_cast<const void*>(&IoControl)},
    {"kernel32.dll", "CloseHandle", reinterpret_cast<const void*>(&CloseDevice)},
};

}  // namespace
}  // namespace ezsim

extern "C" int ezusbsim_attach(HMODULE library)
{
    const int n = static_cast<int>(sizeof ezsim::kReplacements / sizeof ezsim::kReplacements[0]);
    return ReplaceImports(library, ezsim::kReplacements, n) == n ? 1 : 0;
}
