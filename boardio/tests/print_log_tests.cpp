// The transport's per-print log fed by the board library's own commands: a
// print started and ended by the printer state, one pass per FIFO reset.
// Runs in a folder of its own, beside copies of the DLLs.
#include "boardio.h"
#include "fx3sim_bulk.h"
#include "fx3sim_testing.h"
#include "host_folder.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <cstdio>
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

}  // namespace
