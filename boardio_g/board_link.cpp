// Opening and closing the board, board_lock, the register transfer and the
// process-wide hardware gate and speed factor.
#include <windows.h>
#include <atomic>
#include <cstring>
#include "ezusb_driver.h"
#include "ezusb_transfer.h"

namespace {

constexpr char kDevicePath[] = "\\\\.\\EZUSB-0";
constexpr uint16_t kHardwareRegister = 0x00;
constexpr int kHardwareBytes = 2;
constexpr uint8_t kVendorType = 2;
constexpr uint8_t kRecipientDevice = 0;
constexpr int kPortVersion = 20130201;
constexpr int kLinkType = 2;

// Plain process-wide state, one board per process; atomics only so that host
// threads reading them without the lock stay well defined.
std::atomic<uint8_t> g_gate{1};
std::atomic<int> g_speedFactor{1};
CRITICAL_SECTION g_lock;   // board_lock

// Made at the first transfer or open, whichever comes first, and once per
// process: initialising it again while another thread holds it would break
// that thread's transfer. Nothing runs at load.
CRITICAL_SECTION& BoardLock()
{
    static const bool made = (InitializeCriticalSection(&g_lock), true);
    (void)made;
    return g_lock;
}

}  // namespace

namespace legacy {

uint8_t HardwareGate() { return g_gate.load(); }
void ResetSpeedFactor() { g_speedFactor = 1; }
int SpeedFactor() { return g_speedFactor.load(); }

bool WriteU32(BoardHandle* h, uint16_t reg, uint32_t value)
{
    uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                    static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return Write(h, reg, b, sizeof b);
}

bool ReadU32(BoardHandle* h, uint16_t reg, uint32_t& value)
{
    uint8_t b[4] = {};
    if (!Read(h, reg, b, sizeof b))
        return false;
    value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
            (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

}  // namespace legacy

int ezusb_vendor_request(BoardHandle* h, uint8_t request, uint16_t reg, uint8_t direction,
                         void* data, int length)
{
    if (!h || !*h || length < 0)
        return 0;
    const uint8_t record[EZUSB_VENDOR_RECORD_BYTES] = {
        direction, kVendorType, kRecipientDevice, 0, request, 0,
        static_cast<uint8_t>(reg), static_cast<uint8_t>(reg >> 8), 0, 0};
    DWORD returned = 0;
    CRITICAL_SECTION& lock = BoardLock();
    EnterCriticalSection(&lock);
    BOOL r = DeviceIoControl(static_cast<HANDLE>(*h), EZUSB_IOCTL_VENDOR_REQUEST,
                             const_cast<uint8_t*>(record), sizeof record, data,
                             static_cast<DWORD>(length), &returned, nullptr);
    LeaveCriticalSection(&lock);
    // A short read counts as done: the driver fills what it has.
    return r ? 1 : 0;
}

extern "C" {

BoardHandle open_usb_board(void*)
{
    BoardLock();
    BoardHandle handle = CreateFileA(kDevicePath, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
    legacy::ResetSpeedFactor();
    // A device that is absent fails the read; its failure path clears handle.
    uint8_t version = 0, gate = 0;
    if (cpu_usb_get_hardware_version(&handle, &version, &gate))
        g_gate = gate;
    return handle;
}

int close_usb_board(BoardHandle* h)
{
    if (!h)
        return 0;
    BOOL r = CloseHandle(static_cast<HANDLE>(*h));
    *h = nullptr;
    return r ? 1 : 0;
}

int cpu_usb_get_hardware_version(BoardHandle* h, uint8_t* version, uint8_t* gate)
{
    uint8_t b[kHardwareBytes] = {};
    if (!legacy::Read(h, kHardwareRegister, b, sizeof b))
        return legacy::Fail(h);
    if (version)
        *version = b[0];
    if (gate)
        *gate = b[1];
    return 1;
}

int cpu_usb_get_port_version(BoardHandle*) { return kPortVersion; }

int cpu_usb_get_boardio_link_type(void) { return kLinkType; }

}  // extern "C"
