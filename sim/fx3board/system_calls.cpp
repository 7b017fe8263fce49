// The simulated board behind the system calls the transport reaches a board
// through: its interface in SetupAPI's device lists, its device file, WinUSB
// on that file, and the notifications for its interface class. fx3sim_attach
// puts these in place of the transport's imports; whatever is not for the
// board goes on to the system.
#include "board.h"
#include "bulk_sink.h"
#include "fx3sim.h"
#include "import_patch.h"
#include "overlapped_io.h"
#include <dbt.h>
#include <setupapi.h>
#include <winusb.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sim {
namespace {

const GUID kBoardClass = {0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}};
constexpr char kPathPrefix[] = "\\\\?\\usb#vid_04b4&pid_00f1#fx3sim";
constexpr char kPathSuffix[] = "#{ae18aa60-7f6a-11d4-97dd-00010229b959}";
constexpr UCHAR kBulkIn = 0x81;
constexpr UCHAR kBulkOut = 0x01;
constexpr USHORT kMaxPacket = 1024;
constexpr UCHAR kInterfaceNumber = 0;
constexpr ULONG kMaxControlLength = 4096;   // what WinUSB takes in one control transfer
constexpr UCHAR kRecipientMask = 0x1F;
constexpr UCHAR kRecipientInterface = 1;

struct Interface {
    HANDLE file;
    int device;
    std::map<UCHAR, ULONG> timeouts;   // PIPE_TRANSFER_TIMEOUT by pipe; none until set
};

// What the host holds of the board. Kept across fx3sim_reset: it is the
// host's, as a real host's handles outlive a replug.
struct Handles {
    std::map<HANDLE, int> files;       // open device files and their device
    uintptr_t nextFile = 0x5A5A0040;   // far above the system's handle values
    std::set<Interface*> interfaces;
    std::set<HDEVNOTIFY> notifications;
    uintptr_t nextNotification = 0x6E6F0000;
    HWND lastWindow = nullptr;
    HANDLE current = nullptr;          // the file opened last, while it is open
};

// Takes no lock itself: callers hold BoardMutex. The mutex is not recursive, so the helpers used
// under it, such as Finish and Cancel, must not lock it again.
Handles& H()
{
    static Handles h;
    return h;
}

using Guard = std::lock_guard<std::mutex>;

// Any non-null token: the lists hold the board's interfaces only.
char g_deviceList;
HDEVINFO const kDeviceList = &g_deviceList;

bool IsBoardFile(HANDLE h) { return H().files.count(h) != 0; }

// Looks the pointer up without dereferencing it, so a freed handle or one that belongs to the real
// WinUSB simply gives null, and the caller passes it on to the system.
Interface* BoardInterface(WINUSB_INTERFACE_HANDLE usb)
{
    auto* i = static_cast<Interface*>(usb);
    return H().interfaces.count(i) ? i : nullptr;
}

// A device's path is made from its number, which does not change when
// another device leaves.
std::string PathOf(DWORD device)
{
    char path[128];
    std::snprintf(path, sizeof path, "%s%lu%s", kPathPrefix, static_cast<unsigned long>(device), kPathSuffix);
    return path;
}

// The device a path of the board names, -1 for any other path.
int DeviceOf(const char* path)
{
    const size_t n = sizeof kPathPrefix - 1;
    if (!path || _strnicmp(path, kPathPrefix, n) != 0)
        return -1;
    char* end = nullptr;
    const long index = std::strtol(path + n, &end, 10);
    return end != path + n && _stricmp(end, kPathSuffix) == 0 ? static_cast<int>(index) : -1;
}

// Lets a replacement set the last error and return FALSE in one statement.
BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

// The device of a file that stays open may have left: then nothing goes
// through the file, as on a board that was unplugged.
bool DeviceLeft(const Interface* usb)
{
    if (TheBoard().Present(usb->device))
        return false;
    SetLastError(ERROR_DEVICE_NOT_CONNECTED);
    return true;
}

// Ends a call whose request has run: synchronously, or overlapped.
BOOL Finish(int result, DWORD error, uint32_t moved, PULONG transferred, OVERLAPPED* ov,
            Interface* usb, UCHAR pipe)
{
    if (ov) {
        if (result == USB_XFER_TIMEOUT)
            LeavePending(ov, usb, pipe);
        else
            CompleteNow(ov, result == USB_XFER_OK ? 0 : kStatusUnsuccessful, moved);
        return Fail(ERROR_IO_PENDING);
    }
    if (transferred)
        *transferred = moved;
    if (result == USB_XFER_OK)
        return TRUE;
    return Fail(result == USB_XFER_TIMEOUT ? ERROR_SEM_TIMEOUT : (error ? error : ERROR_GEN_FAILURE));
}

// ---- SetupAPI ----------------------------------------------------------------

HDEVINFO WINAPI GetClassDevs(const GUID* guid, PCSTR enumerator, HWND parent, DWORD flags)
{
    // Only a plain request for the board's interface class gets the token. Any other query,
    // including one with an enumerator string, goes to the system and returns a real list.
    if (guid && IsEqualGUID(*guid, kBoardClass) && (flags & DIGCF_DEVICEINTERFACE) && !enumerator)
        return kDeviceList;
    return SetupDiGetClassDevsA(guid, enumerator, parent, flags);
}

BOOL WINAPI EnumInterfaces(HDEVINFO list, PSP_DEVINFO_DATA info, const GUID* guid, DWORD index,
                           PSP_DEVICE_INTERFACE_DATA out)
{
    if (list != kDeviceList)
        return SetupDiEnumDeviceInterfaces(list, info, guid, index, out);
    if (!out || out->cbSize != sizeof *out)
        return Fail(ERROR_INVALID_USER_BUFFER);
    Guard lock(BoardMutex());
    const auto& present = TheBoard().present;
    if (!guid || !IsEqualGUID(*guid, kBoardClass) || index >= present.size())
        return Fail(ERROR_NO_MORE_ITEMS);
    out->InterfaceClassGuid = kBoardClass;
    out->Flags = SPINT_ACTIVE;
    out->Reserved = static_cast<ULONG_PTR>(present[index]);
    return TRUE;
}

// Supports the usual two calls: the first, without a buffer, fails with ERROR_INSUFFICIENT_BUFFER
// but reports the size needed; the second passes a buffer of that size and receives the path.
BOOL WINAPI InterfaceDetail(HDEVINFO list, PSP_DEVICE_INTERFACE_DATA item,
                            PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail, DWORD size, PDWORD required,
                            PSP_DEVINFO_DATA info)
{
    if (list != kDeviceList)
        return SetupDiGetDeviceInterfaceDetailA(list, item, detail, size, required, info);
    if (!item)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::string path = PathOf(static_cast<DWORD>(item->Reserved));
    // Counts from the offset of DevicePath, because the structure's own size already includes one
    // character and possibly padding. The 1 is for the terminating zero.
    const DWORD needed = static_cast<DWORD>(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath) +
                                            path.size() + 1);
    if (required)
        *required = needed;
    // cbSize must be the size of the fixed structure, not of the whole buffer, which comes in as
    // size.
    if (detail && detail->cbSize != sizeof *detail)
        return Fail(ERROR_INVALID_USER_BUFFER);
    if (!detail || size < needed)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(detail->DevicePath, path.c_str(), path.size() + 1);
    return TRUE;
}

BOOL WINAPI DestroyList(HDEVINFO list)
{
    // The token owns no memory, so there is nothing to release and the same value serves the next
    // GetClassDevs.
    return list == kDeviceList ? TRUE : SetupDiDestroyDeviceInfoList(list);
}

// ---- the device file ---------------------------------------------------------

HANDLE WINAPI OpenFile(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                       DWORD disposition, DWORD flags, HANDLE templateFile)
{
    const int device = DeviceOf(path);
    if (device < 0)
        return CreateFileA(path, access, share, security, disposition, flags, templateFile);
    Guard lock(BoardMutex());
    Board& b = TheBoard();
    if (!b.Present(device) || b.failOpen || disposition != OPEN_EXISTING) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // A new value for each open, so that a stale handle finds no device.
    HANDLE file = reinterpret_cast<HANDLE>(H().nextFile += 4);
    H().files[file] = device;
    H().current = file;
    b.open = true;
    ++b.openCount;
    b.openedDevices.push_back(device);
    SinkDeviceOpened();
    return file;
}

// Receives each handle the transport closes through this import, of whatever kind, so anything not
// in the file set must go on to CloseHandle. The inner block releases the mutex before that system
// call; the other replacements use the same shape.
BOOL WINAPI CloseFile(HANDLE h)
{
    {
        Guard lock(BoardMutex());
        if (IsBoardFile(h)) {
            H().files.erase(h);
            // With files A and B opened in that order, closing A only counts a close: B stays
            // current and the board stays open.
            if (H().current == h) {
                H().current = nullptr;
                TheBoard().open = false;
            }
            ++TheBoard().closeCount;
            return TRUE;
        }
    }
    return CloseHandle(h);
}

BOOL WINAPI CancelFileIo(HANDLE h, LPOVERLAPPED ov)
{
    {
        Guard lock(BoardMutex());
        if (IsBoardFile(h)) {
            bool any = false;
            for (Interface* usb : H().interfaces)
                if (usb->file == h)
                    any = CancelPending(usb, -1, ov) || any;
            return any ? TRUE : Fail(ERROR_NOT_FOUND);
        }
    }
    return CancelIoEx(h, ov);
}

// ---- WinUSB ------------------------------------------------------------------

BOOL WINAPI Initialize(HANDLE file, PWINUSB_INTERFACE_HANDLE out)
{
    {
        Guard lock(BoardMutex());
        if (IsBoardFile(file)) {
            if (!out)
                return Fail(ERROR_INVALID_PARAMETER);
            if (TheBoard().vendorDriver)
                return Fail(ERROR_INVALID_FUNCTION);
            auto* usb = new Interface{file, H().files[file], {}};
            H().interfaces.insert(usb);
            *out = usb;
            return TRUE;
        }
    }
    return WinUsb_Initialize(file, out);
}

BOOL WINAPI Free(WINUSB_INTERFACE_HANDLE handle)
{
    {
        Guard lock(BoardMutex());
        if (Interface* usb = BoardInterface(handle)) {
            DropPending(usb);
            H().interfaces.erase(usb);
            delete usb;
            return TRUE;
        }
    }
    return WinUsb_Free(handle);
}

BOOL WINAPI QuerySettings(WINUSB_INTERFACE_HANDLE handle, UCHAR alternate, PUSB_INTERFACE_DESCRIPTOR out)
{
    {
        Guard lock(BoardMutex());
        if (BoardInterface(handle)) {
            if (!out)
                return Fail(ERROR_INVALID_PARAMETER);
            // The board has a single alternate setting, 0. Its descriptor below announces two
            // endpoints, which must match the pipes QueryPipe lists.
            if (alternate != 0)
                return Fail(ERROR_NO_MORE_ITEMS);
            *out = USB_INTERFACE_DESCRIPTOR{sizeof *out, USB_INTERFACE_DESCRIPTOR_TYPE, 0, 0, 2,
                                            0xFF, 0, 0, 0};
            return TRUE;
        }
    }
    return WinUsb_QueryInterfaceSettings(handle, alternate, out);
}

BOOL WINAPI QueryPipe(WINUSB_INTERFACE_HANDLE handle, UCHAR alternate, UCHAR index,
                      PWINUSB_PIPE_INFORMATION out)
{
    {
        Guard lock(BoardMutex());
        if (BoardInterface(handle)) {
            // The IN pipe comes first: the library must look for its OUT pipe.
            static const UCHAR kPipes[] = {kBulkIn, kBulkOut};
            if (!out)
                return Fail(ERROR_INVALID_PARAMETER);
            // The entries are one byte each, so sizeof is also their number: indexes 0 and 1 are
            // valid.
            if (alternate != 0 || index >= sizeof kPipes)
                return Fail(ERROR_NO_MORE_ITEMS);
            *out = WINUSB_PIPE_INFORMATION{UsbdPipeTypeBulk, kPipes[index], kMaxPacket, 0};
            return TRUE;
        }
    }
    return WinUsb_QueryPipe(handle, alternate, index, out);
}

BOOL WINAPI QueryDevice(WINUSB_INTERFACE_HANDLE handle, ULONG type, PULONG length, PVOID out)
{
    {
        Guard lock(BoardMutex());
        if (BoardInterface(handle)) {
            // length works both ways: on entry the room in out, on return the one byte written.
            if (type != DEVICE_SPEED || !length || *length < 1 || !out)
                return Fail(ERROR_INVALID_PARAMETER);
            // WinUSB reports SuperSpeed devices as high speed too.
            *static_cast<UCHAR*>(out) = HighSpeed;
            *length = 1;
            return TRUE;
        }
    }
    return WinUsb_QueryDeviceInformation(handle, type, length, out);
}

BOOL WINAPI GetDescriptor(WINUSB_INTERFACE_HANDLE handle, UCHAR type, UCHAR index, USHORT language,
                          PUCHAR out, ULONG length, PULONG transferred)
{
    {
        Guard lock(BoardMutex());
        if (BoardInterface(handle)) {
            // The device descriptor is the only one served; strings and configurations fail as a
            // request the device refused.
            if (type != USB_DEVICE_DESCRIPTOR_TYPE || index != 0 || !out)
                return Fail(ERROR_GEN_FAILURE);
            USB_DEVICE_DESCRIPTOR d = {};
            d.bLength = sizeof d;
            d.bDescriptorType = USB_DEVICE_DESCRIPTOR_TYPE;
            // This is where a caller can learn of SuperSpeed, since QueryDevice answers high speed
            // in both cases.
            d.bcdUSB = TheBoard().superSpeed ? 0x0300 : 0x0210;
            // For a SuperSpeed device this field is an exponent, so 9 means 2 to the 9th, or 512
            // bytes; otherwise it is the size itself, 64.
            d.bMaxPacketSize0 = TheBoard().superSpeed ? 9 : 64;
            d.idVendor = 0x04B4;
            d.idProduct = 0x00F1;
            d.bNumConfigurations = 1;
            // A short buffer gets the first bytes only and the call still succeeds, with
            // transferred giving the number copied.
            const ULONG n = std::min<ULONG>(length, sizeof d);
            std::memcpy(out, &d, n);
            if (transferred)
                *transferred = n;
            return TRUE;
        }
    }
    return WinUsb_GetDescriptor(handle, type, index, language, out, length, transferred);
}

BOOL WINAPI SetPipePolicy(WINUSB_INTERFACE_HANDLE handle, UCHAR pipe, ULONG type, ULONG length, PVOID value)
{
    {
        Guard lock(BoardMutex());
        if (Interface* usb = BoardInterface(handle)) {
            if (type != PIPE_TRANSFER_TIMEOUT || length != sizeof(ULONG) || !value)
                return Fail(ERROR_INVALID_PARAMETER);
            if (DeviceLeft(usb))
                return FALSE;
            usb->timeouts[pipe] = *static_cast<ULONG*>(value);
            return TRUE;
        }
    }
    return WinUsb_SetPipePolicy(handle, pipe, type, length, value);
}

BOOL WINAPI ControlTransfer(WINUSB_INTERFACE_HANDLE handle, WINUSB_SETUP_PACKET setup, PUCHAR buffer,
                            ULONG length, PULONG transferred, LPOVERLAPPED ov)
{
    {
        Guard lock(BoardMutex());
        if (Interface* usb = BoardInterface(handle)) {
            if (length < setup.Length || (setup.Length && !buffer))
                return Fail(ERROR_INVALID_PARAMETER);
            if (DeviceLeft(usb))
                return FALSE;
            if (setup.Length > kMaxControlLength) {
                ++TheBoard().refusedControl;
                return Fail(ERROR_INVALID_PARAMETER);
            }
            // Winusb.sys puts its interface's number in a request to an interface.
            USHORT index = setup.Index;
            if ((setup.RequestType & kRecipientMask) == kRecipientInterface)
                index = static_cast<USHORT>((index & 0xFF00) | kInterfaceNumber);
            const UsbSetupPacket packet = {setup.RequestType, setup.Request, setup.Value, index,
                                           setup.Length};
            uint32_t moved = 0;
            const int result = TheBoard().Control(packet, buffer, &moved, usb->device);
            if (result == USB_XFER_TIMEOUT && !ov) {
                // WinUSB gives up on its own timeout and cancels the request.
                --TheBoard().pendingControl;
                ++TheBoard().cancelledControl;
            }
            return Finish(result, 0, moved, transferred, ov, usb, 0);
        }
    }
    return WinUsb_ControlTransfer(handle, setup, buffer, length, transferred, ov);
}

BOOL WINAPI WritePipe(WINUSB_INTERFACE_HANDLE handle, UCHAR pipe, PUCHAR buffer, ULONG length,
                      PULONG transferred, LPOVERLAPPED ov)
{
    {
        Guard lock(BoardMutex());
        if (Interface* usb = BoardInterface(handle)) {
            if (pipe != kBulkOut || (length && !buffer))
                return Fail(ERROR_INVALID_PARAMETER);
            if (DeviceLeft(usb))
                return FALSE;
            uint32_t moved = 0, error = 0;
            auto policy = usb->timeouts.find(pipe);
            const ULONG timeout = policy == usb->timeouts.end() ? 0 : policy->second;
            const int result = SinkTake(buffer, length, timeout, usb->device, &moved, &error);
            if (result == USB_XFER_TIMEOUT && !ov)
                SinkAbort();   // WinUSB aborts a transfer that ran out of time
            return Finish(result, error, moved, transferred, ov, usb, pipe);
        }
    }
    return WinUsb_WritePipe(handle, pipe, buffer, length, transferred, ov);
}

BOOL WINAPI OverlappedResult(WINUSB_INTERFACE_HANDLE handle, LPOVERLAPPED ov, LPDWORD moved, BOOL wait)
{
    {
        std::unique_lock<std::mutex> lock(BoardMutex());
        if (BoardInterface(handle)) {
            if (!ov || !moved)
                return Fail(ERROR_INVALID_PARAMETER);
            if (ov->Internal == kStatusPending) {
                if (!wait)
                    return Fail(ERROR_IO_INCOMPLETE);
                if (!WaitForCompletion(lock, ov)) {
                    ++TheBoard().hungWaits;
                    return Fail(ERROR_IO_INCOMPLETE);
                }
                if (ov->Internal == kStatusPending)
                    return Fail(ERROR_IO_INCOMPLETE);   // the event was set by someone else
            }
            *moved = static_cast<DWORD>(ov->InternalHigh);
            if (ov->Internal == 0)
                return TRUE;
            return Fail(ov->Internal == kStatusCancelled ? ERROR_OPERATION_ABORTED : ERROR_GEN_FAILURE);
        }
    }
    return WinUsb_GetOverlappedResult(handle, ov, moved, wait);
}

BOOL WINAPI AbortPipe(WINUSB_INTERFACE_HANDLE handle, UCHAR pipe)
{
    {
        Guard lock(BoardMutex());
        if (Interface* usb = BoardInterface(handle)) {
            CancelPending(usb, pipe, nullptr);
            if (pipe == kBulkOut)
                SinkAbort();
            return TRUE;
        }
    }
    return WinUsb_AbortPipe(handle, pipe);
}

BOOL WINAPI ResetPipe(WINUSB_INTERFACE_HANDLE handle, UCHAR pipe)
{
    {
        Guard lock(BoardMutex());
        if (Interface* usb = BoardInterface(handle)) {
            if (pipe != kBulkOut && pipe != kBulkIn)
                return Fail(ERROR_INVALID_PARAMETER);
            if (DeviceLeft(usb))
                return FALSE;
            // WinUSB does not say that a pipe keeps its policies: here it does not.
            usb->timeouts.erase(pipe);
            if (pipe == kBulkOut)
                SinkPipeReset(usb->device);
            return TRUE;
        }
    }
    return WinUsb_ResetPipe(handle, pipe);
}

BOOL WINAPI SelectSetting(WINUSB_INTERFACE_HANDLE handle, UCHAR setting)
{
    {
        Guard lock(BoardMutex());
        if (Interface* usb = BoardInterface(handle)) {
            if (setting != 0)
                return Fail(ERROR_INVALID_PARAMETER);
            if (DeviceLeft(usb))
                return FALSE;
            // A device with one setting may STALL it; no request of the
            // interface may be pending. It clears no halt of the sink.
            const bool taken = !TheBoard().failSetInterface && !AnyPending(usb);
            SinkPortReset(taken);
            if (!taken)
                return Fail(ERROR_GEN_FAILURE);
            usb->timeouts.clear();
            return TRUE;
        }
    }
    return WinUsb_SetCurrentAlternateSetting(handle, setting);
}

// ---- notifications -------------------------------------------------------------

HDEVNOTIFY WINAPI RegisterNotification(HANDLE recipient, LPVOID filter, DWORD flags)
{
    const auto* f = static_cast<const DEV_BROADCAST_DEVICEINTERFACE_A*>(filter);
    // The device type is tested before the class GUID, because other filter types share only the
    // leading header fields and may be too short to hold a GUID.
    if (!f || f->dbcc_devicetype != DBT_DEVTYP_DEVICEINTERFACE || !IsEqualGUID(f->dbcc_classguid, kBoardClass))
        return RegisterDeviceNotificationA(recipient, filter, flags);
    // A service handle is no window, and the recipient is stored as an HWND below.
    if (!recipient || (flags & DEVICE_NOTIFY_SERVICE_HANDLE)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Guard lock(BoardMutex());
    auto n = reinterpret_cast<HDEVNOTIFY>(H().nextNotification += 4);
    H().notifications.insert(n);
    // Remains set after the window unregisters, so fx3sim_notifications can still return it when
    // the count is back to 0.
    H().lastWindow = static_cast<HWND>(recipient);
    return n;
}

BOOL WINAPI UnregisterNotification(HDEVNOTIFY n)
{
    {
        Guard lock(BoardMutex());
        // The erase doubles as the ownership test. A token unregistered a second time is no longer
        // known and goes to the system.
        if (H().notifications.erase(n))
            return TRUE;
    }
    return UnregisterDeviceNotification(n);
}

// The casts to void pointers hide the types, so the compiler cannot check that a replacement has
// the parameters and WINAPI convention of the function it stands in for. A mismatch would corrupt
// the call at run time.
const ImportReplacement kReplacements[] = {
    {"setupapi.dll", "SetupDiGetClassDevsA", reinterpret_cast<const void*>(&GetClassDevs)},
    {"setupapi.dll", "SetupDiEnumDeviceInterfaces", reinterpret_cast<const void*>(&EnumInterfaces)},
    {"setupapi.dll", "SetupDiGetDeviceInterfaceDetailA", reinterpret_cast<const void*>(&InterfaceDetail)},
    {"setupapi.dll", "SetupDiDestroyDeviceInfoList", reinterpret_cast<const void*>(&DestroyList)},
    {"kernel32.dll", "CreateFileA", reinterpret_cast<const void*>(&OpenFile)},
    {"kernel32.dll", "CloseHandle", reinterpret_cast<const void*>(&CloseFile)},
    {"kernel32.dll", "CancelIoEx", reinterpret_cast<const void*>(&CancelFileIo)},
    {"winusb.dll", "WinUsb_Initialize", reinterpret_cast<const void*>(&Initialize)},
    {"winusb.dll", "WinUsb_Free", reinterpret_cast<const void*>(&Free)},
    {"winusb.dll", "WinUsb_QueryInterfaceSettings", reinterpret_cast<const void*>(&QuerySettings)},
    {"winusb.dll", "WinUsb_QueryPipe", reinterpret_cast<const void*>(&QueryPipe)},
    {"winusb.dll", "WinUsb_QueryDeviceInformation", reinterpret_cast<const void*>(&QueryDevice)},
    {"winusb.dll", "WinUsb_GetDescriptor", reinterpret_cast<const void*>(&GetDescriptor)},
    {"winusb.dll", "WinUsb_SetPipePolicy", reinterpret_cast<const void*>(&SetPipePolicy)},
    {"winusb.dll", "WinUsb_ControlTransfer", reinterpret_cast<const void*>(&ControlTransfer)},
    {"winusb.dll", "WinUsb_WritePipe", reinterpret_cast<const void*>(&WritePipe)},
    {"winusb.dll", "WinUsb_GetOverlappedResult", reinterpret_cast<const void*>(&OverlappedResult)},
    {"winusb.dll", "WinUsb_AbortPipe", reinterpret_cast<const void*>(&AbortPipe)},
    {"winusb.dll", "WinUsb_ResetPipe", reinterpret_cast<const void*>(&ResetPipe)},
    {"winusb.dll", "WinUsb_SetCurrentAlternateSetting", reinterpret_cast<const void*>(&SelectSetting)},
    {"user32.dll", "RegisterDeviceNotificationA", reinterpret_cast<const void*>(&RegisterNotification)},
    {"user32.dll", "UnregisterDeviceNotification", reinterpret_cast<const void*>(&UnregisterNotification)},
};

}  // namespace
}  // namespace sim

using namespace sim;

extern "C" {

int fx3sim_attach(HMODULE transport)
{
    // Follows the table, so adding an entry also makes that import a condition for attaching.
    const int n = static_cast<int>(sizeof kReplacements / sizeof kReplacements[0]);
    // Every one of them: a module that reaches the board some other way
    // would bypass the board.
    return ReplaceImports(transport, kReplacements, n) == n ? 1 : 0;
}

void* fx3sim_driver_handle(void)
{
    Guard lock(BoardMutex());
    // Null once the file opened last is closed, even if an older one is still in the set.
    return H().current;
}

int fx3sim_notifications(HWND* lastWindow)
{
    Guard lock(BoardMutex());
    if (lastWindow)
        *lastWindow = H().lastWindow;
    return static_cast<int>(H().notifications.size());
}

void fx3sim_bind_vendor_driver(int vendor)
{
    Guard lock(BoardMutex());
    // Read by Initialize only, so interfaces that already exist keep working after a change.
    TheBoard().vendorDriver = vendor != 0;
}

int fx3sim_control(const uint8_t setup[8], uint8_t* data, uint32_t* moved)
{
    const UsbSetupPacket packet = {setup[0], setup[1], static_cast<uint16_t>(setup[2] | (setup[3] << 8)),
                                   static_cast<uint16_t>(setup[4] | (setup[5] << 8)),
                                   static_cast<uint16_t>(setup[6] | (setup[7] << 8))};
    Guard lock(BoardMutex());
    return TheBoard().Control(packet, data, moved, -1);
}

}  // extern "C"
