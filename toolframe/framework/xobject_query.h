// The private query every framework window and dialog answers with a pointer
// to its object: message WM_APP + 1 with the framework's key in wParam and the
// asking process's id in lParam.
#pragma once
#include <windows.h>

constexpr UINT kObjectQueryMessage = WM_APP + 1;
constexpr DWORD kObjectQueryKey = 0x58464F51;

inline bool IsObjectQuery(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return msg == kObjectQueryMessage && wParam == kObjectQueryKey &&
           static_cast<DWORD>(lParam) == GetCurrentProcessId();
}
