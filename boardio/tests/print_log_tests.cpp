// The transport's per-print log fed by the board library's own commands: a
// print started and ended by the printer state, one pass per FIFO reset.
// Runs in a folder of its own, beside copies of the DLLs.
#include "board_fixture.h"
#include "boardio.h"
#include "fx3sim_bulk.h"
#include "fx3sim_testing.h"
#include "host_folder.h"
#include "import_patch.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using hostfolder::Folder;
using hostfolder::RemoveTree;

std::string OnlyFile(const std::string& dir)
{
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA((dir + "*.txt").c_str(), &fd);
    if (f == INVALID_HANDLE_VALUE)
        return std::string();
    std::string name = fd.cFileName;
    bool more = FindNextFileA(f, &fd);
    FindClose(f);
    return more ? std::string() : dir + name;
}

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(BoardPrintLog, EachFifoResetMarksOnePassBetweenStartAndEnd)
{
    const std::string folder = Folder();
    for (const char* d : {"Fxdata\\", "ResetLog\\", "GeneralConfig\\"})
        RemoveTree(folder + d);
    CreateDirectoryA((folder + "GeneralConfig").c_str(), nullptr);
    FILE* ini = fopen((folder + "GeneralConfig\\Special.ini").c_str(), "wb");
    ASSERT_NE(nullptr, ini);
    fputs("[DebugLog]\r\nUseLog=1\r\n", ini);
    fclose(ini);

    fx3sim_reset();
    const uint8_t stale[2] = {0x00, 0x01};   // reset bit left set on the board
    fx3sim_preset(0x40, stale, 2);
    BoardHandle h = open_usb_board(nullptr);
    ASSERT_NE(nullptr, h);
    ASSERT_EQ(1, cpu_usb_set_printer_state(&h, 1));
    std::vector<uint8_t> raster(64 * 1024, 0x5A);
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_EQ(1, cpu_usb_reset_fifo(&h));
        ASSERT_EQ(1, cpu_usb_copy_buf_to_board(&h, raster.data(), static_cast<int>(raster.size())));
    }
    ASSERT_EQ(1, cpu_usb_set_printer_state(&h, 0));
    close_usb_board(&h);

    const std::string path = OnlyFile(folder + "Fxdata\\");
    ASSERT_FALSE(path.empty());
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    std::string log;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        log.append(buf, n);
    fclose(f);
    EXPECT_EQ(1, CountOf(log, "打印开始"));
    EXPECT_EQ(3, CountOf(log, "上PASS总共传输量")) << log;
    EXPECT_EQ(1, CountOf(log, "**1**[1]-OK-b_size[65536]"));
    EXPECT_EQ(1, CountOf(log, "**3**[1]-OK-b_size[65536]"));
    EXPECT_EQ(1, CountOf(log, "打印结束"));

    for (const char* d : {"Fxdata\\", "ResetLog\\", "GeneralConfig\\"})
        RemoveTree(folder + d);
}

void WriteSwitchOn(const std::string& folder)
{
    CreateDirectoryA((folder + "GeneralConfig").c_str(), nullptr);
    FILE* ini = fopen((folder + "GeneralConfig\\Special.ini").c_str(), "wb");
    ASSERT_NE(nullptr, ini);
    fputs("[DebugLog]\r\nUseLog=1\r\n", ini);
    fclose(ini);
}

void RemoveLogsAndSwitch(const std::string& folder)
{
    for (const char* d : {"Fxdata\\", "ResetLog\\", "GeneralConfig\\"})
        RemoveTree(folder + d);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// What the transport learns of the host program's path.
enum class HostPath { Known, Unavailable, FillsTheBuffer };

HostPath g_hostPath = HostPath::Known;

DWORD WINAPI ModuleFileNameAsTheCaseSays(HMODULE module, LPSTR buffer, DWORD size)
{
    if (module || g_hostPath == HostPath::Known)
        return GetModuleFileNameA(module, buffer, size);
    if (g_hostPath == HostPath::Unavailable) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    // Cut to the buffer, as the system does with a path too long for it.
    const std::string path = Folder() + std::string(size, 'x');
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

// The switch is on beside the program and in the current folder: the logs
// go beside the program, or nowhere when the transport cannot have the
// program's path whole.
TEST(BoardPrintLog, LogsOnlyBesideTheHostProgram)
{
    // The transport's own question, answered here; it stays so for the rest
    // of the program, passed on to the system outside the cases below.
    const ImportReplacement answer = {"KERNEL32.dll", "GetModuleFileNameA",
                                      reinterpret_cast<const void*>(&ModuleFileNameAsTheCaseSays)};
    ASSERT_EQ(1, ReplaceImports(GetModuleHandleA("Fx3Link-64BIT.dll"), &answer, 1));
    const std::string folder = Folder();
    const std::string current = folder + "current\\";
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    CreateDirectoryA(current.c_str(), nullptr);
    SetCurrentDirectoryA(current.c_str());

    struct Case {
        const char* name;
        HostPath hostPath;
        bool logsBesideProgram;
    };
    const Case cases[] = {
        {"path known", HostPath::Known, true},
        {"path unavailable", HostPath::Unavailable, false},
        {"path fills the buffer", HostPath::FillsTheBuffer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& f : {folder, current}) {
            RemoveLogsAndSwitch(f);
            WriteSwitchOn(f);
        }
        fx3sim_reset();
        g_hostPath = c.hostPath;
        BoardHandle h = boardtest::OpenSimulatedBoard();
        EXPECT_NE(nullptr, h);
        EXPECT_EQ(1, cpu_usb_set_printer_state(&h, 1));
        EXPECT_EQ(1, cpu_usb_reset_fifo(&h));
        EXPECT_EQ(1, cpu_usb_set_printer_state(&h, 0));
        close_usb_board(&h);
        g_hostPath = HostPath::Known;
        for (const char* d : {"Fxdata\\", "ResetLog\\"}) {
            EXPECT_EQ(c.logsBesideProgram, !OnlyFile(folder + d).empty()) << d;
            EXPECT_FALSE(Exists(current + d)) << d << " in the current folder";
        }
    }

    SetCurrentDirectoryA(previous);
    for (const std::string& f : {folder, current})
        RemoveLogsAndSwitch(f);
    RemoveTree(current);
}

}  // namespace
