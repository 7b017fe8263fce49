// Our stand-in for the EZ-USB driver as the board library uses it: the
// driver's device opened by path, its device-control requests and close,
// with the results and handle values of CreateFileA, DeviceIoControl and
// CloseHandle.
#pragma once
#include <windows.h>
#include "ezusb_port.h"

// INVALID_HANDLE_VALUE when the device is absent (last error set).
HANDLE EzusbOpen(const char* path, DWORD access, DWORD share, DWORD disposition);
BOOL EzusbIoControl(HANDLE device, DWORD code, void* in, DWORD inLength, void* out,
                    DWORD outLength, DWORD* returned);
BOOL EzusbClose(HANDLE device);
