// Runs calls of a test program in a child process, so that a crash shows as
// a failed check and does not end the test program. The child is ended, by
// its handle, when it outlives the wait.
#pragma once
#include <windows.h>
#include <string>

namespace childproc {

struct Outcome {
    bool started = false;
    bool ended = false;   // within the wait
    DWORD exitCode = 0;
    std::string output;   // what it wrote to its standard output
};

// The path of this program.
inline std::string Self()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, n);
}

// For the child: a crash ends it at once with the exception code as its exit
// code, instead of waiting on a debugger.
inline void EndOnCrash()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter([](EXCEPTION_POINTERS* e) -> LONG {
        TerminateProcess(GetCurrentProcess(), e->ExceptionRecord->ExceptionCode);
        return EXCEPTION_EXECUTE_HANDLER;
    });
}

// Starts program with the arguments and waits for its end. The output is
// read after that, so it must be short enough for the pipe to hold.
inline Outcome Run(const std::string& program, const std::string& arguments, DWORD waitMs = 20000)
{
    Outcome out;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return out;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::string commandLine = "\"" + program + "\" " + arguments;
    PROCESS_INFORMATION info = {};
    out.started = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &startup, &info) != 0;
    CloseHandle(writeEnd);
    if (out.started) {
        out.ended = WaitForSingleObject(info.hProcess, waitMs) == WAIT_OBJECT_0;
        if (!out.ended) {
            TerminateProcess(info.hProcess, 1);
            WaitForSingleObject(info.hProcess, waitMs);
        }
        GetExitCodeProcess(info.hProcess, &out.exitCode);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        // Only what is there: a process the child left behind may hold the pipe open.
        DWORD available = 0;
        char buffer[4096];
        DWORD got = 0;
        while (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) && available &&
               ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got)
            out.output.append(buffer, got);
    }
    CloseHandle(readEnd);
    return out;
}

}  // namespace childproc
