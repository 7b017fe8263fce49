/*
 * Forwards open, device-control and close requests to a table of functions exported by a provider
 * DLL, and turns its answers into Win32 return values and last errors. Each entry point fetches
 * the table through LoadPort; without a table, opening fails as for an absent device and the other
 * two as for a bad handle.
 */
#include "ezusb.h"
#include "provider_dll.h"
#include <string.h>

namespace {

constexpr char kDevicePrefix[] = "\\\\.\\";

const EzusbDriverPort* LoadPort()
{
    // The initializer runs once, on the first call; a failed load stays null and is not tried
    // again.
    static const EzusbDriverPort* port = [] () -> const EzusbDriverPort* {
        auto get = reinterpret_cast<EzusbDriverPortGetFn>(reinterpret_cast<void*>(
            LoadProviderBeside(reinterpret_cast<const void*>(&LoadPort), EZUSB_DRIVER_PROVIDER_DLL,
                               "EzusbDriverPortGet")));
        return get ? get() : nullptr;
    }();
    return port;
}

bool IsDevice(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

}  // namespace

HANDLE EzusbOpen(const char* path, DWORD, DWORD, DWORD disposition)
{
    // sizeof counts the terminating zero, so 5 - 1 = 4 characters are compared and skipped:
    // "\\.\Name" reaches the provider as "Name".
    const size_t prefix = sizeof kDevicePrefix - 1;
    const EzusbDriverPort* port = LoadPort();
    void* dev = nullptr;
    // A device exists or not; it cannot be created.
    if (port && path && disposition == OPEN_EXISTING && strncmp(path, kDevicePrefix, prefix) == 0)
        dev = port->open(path + prefix);
    if (!dev) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    return static_cast<HANDLE>(dev);
}

BOOL EzusbIoControl(HANDLE device, DWORD code, void* in, DWORD inLength, void* out,
                    DWORD outLength, DWORD* returned)
{
    const EzusbDriverPort* port = LoadPort();
    if (returned)
        *returned = 0;
    if (!port || !IsDevice(device)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    uint32_t moved = 0;
    int ok = port->io_control(device, code, in, inLength, out, outLength, &moved);
    // The count is passed on even when the request failed.
    if (returned)
        *returned = moved;
    if (!ok)
        SetLastError(ERROR_GEN_FAILURE);
    return ok ? TRUE : FALSE;
}

BOOL EzusbClose(HANDLE device)
{
    const EzusbDriverPort* port = LoadPort();
    if (!port || !IsDevice(device) || !port->close(device)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
