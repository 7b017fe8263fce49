/*
 * Turns code page text into UTF-16, builds one quoted command line with CommandLine and runs the
 * program without a console window, blocking the caller until it ends.
 */
#include "run_program.h"

#include <windows.h>
#include "command_line.h"

namespace {

std::wstring Wide(const std::string& text)
{
    // The length is passed, so no closing zero is counted; empty text gives size 0 and an empty
    // result.
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), NULL, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
    return wide;
}

}  // namespace

void RunAndWait(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::wstring wideProgram = Wide(program);
    std::vector<std::wstring> wideArguments;
    for (const std::string& argument : arguments)
        wideArguments.push_back(Wide(argument));
    // Not const, because CreateProcessW may write into the command line it is given.
    std::wstring commandLine = CommandLine(wideProgram, wideArguments);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(wideProgram.c_str(), &commandLine[0], NULL, NULL, FALSE, CREATE_NO_WINDOW, NULL, NULL,
                        &startup, &process))
        return;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

std::string SystemXcopy()
{
    char folder[MAX_PATH] = "";
    GetSystemDirectoryA(folder, sizeof folder);
    return std::string(folder) + "\\xcopy.exe";
}
