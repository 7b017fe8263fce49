// Test helpers for what the libraries write beside the host program.
#pragma once
#include <windows.h>
#include <string>

namespace hostfolder {

// The folder of this test program, with its last backslash.
inline std::string Folder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of('\\') + 1);
}

// Deletes the files of a folder (given with its trailing backslash), then the folder.
inline void RemoveTree(const std::string& dir)
{
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA((dir + "*").c_str(), &fd);
    if (f != INVALID_HANDLE_VALUE) {
        do {
            std::string name = fd.cFileName;
            if (name != "." && name != "..")
                DeleteFileA((dir + name).c_str());
        } while (FindNextFileA(f, &fd));
        FindClose(f);
    }
    RemoveDirectoryA(dir.c_str());
}

}  // namespace hostfolder
