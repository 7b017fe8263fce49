// Our platform stand-ins reach their device through a provider DLL (a
// simulated board) looked up in the folder of the module the stand-in is
// linked into, so that a test or host finds the board beside the library.
#pragma once
#include <windows.h>
#include <string.h>

// The provider's getter of that name, or null when the DLL or the name is
// missing. self is any address inside the calling module.
inline FARPROC LoadProviderBeside(const void* self, const char* dll, const char* getter)
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(self), &module))
        return nullptr;
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return nullptr;
    char* slash = strrchr(path, '\\');
    size_t dirLen = slash ? static_cast<size_t>(slash - path + 1) : 0;
    size_t dllLen = strlen(dll) + 1;
    if (dirLen + dllLen > MAX_PATH)
        return nullptr;
    memcpy(path + dirLen, dll, dllLen);
    HMODULE provider = LoadLibraryA(path);
    return provider ? GetProcAddress(provider, getter) : nullptr;
}
