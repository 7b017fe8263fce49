/*
 * Fetches the system's message for an error code and returns it as a string, empty when none is
 * found.
 */
#include "util/system_text.h"

#include <windows.h>

std::string GetErrorText(unsigned code)
{
    DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
    HMODULE netmsg = nullptr;
    if (code >= 2100 && code <= 2999) {
        // Loaded as a data file, the library only serves its messages and none of its code runs.
        netmsg = LoadLibraryExA("netmsg.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (netmsg)
            flags |= FORMAT_MESSAGE_FROM_HMODULE;
    }
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(flags, netmsg, code, 0x400, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text;
    if (length && buffer)
        text.assign(buffer, length);
    if (buffer)
        LocalFree(buffer);
    if (netmsg)
        FreeLibrary(netmsg);
    return text;
}
