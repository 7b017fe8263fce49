// The per-print debug log, written beside this test program (which runs in a
// folder of its own, with copies of the DLLs).
#include "fx3link.h"
#include "bulk_support.h"
#include "fx3sim_testing.h"
#include "host_folder.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace bulk;

namespace {

using hostfolder::Folder;
using hostfolder::RemoveTree;

// True for folders as well as files; the tests use it mainly to show that a log folder was not
// created.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder must end with a backslash, because the mask is appended directly. The result holds
// bare names in directory order, so callers add the folder again to open a file. A missing folder
// gives an empty list.
std::vector<std::string> FilesIn(const std::string& dir)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA((dir + "*.txt").c_str(), &fd);
    if (f != INVALID_HANDLE_VALUE) {
        do
            names.push_back(fd.cFileName);
        while (FindNextFileA(f, &fd));
        FindClose(f);
    }
    return names;
}

// Splits a log at CR LF and returns an empty list if the file cannot be opened. Binary mode keeps
// the CR characters, so a line that ends in a bare LF is not split and fails its comparison.
std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return lines;
    std::string all;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        all.append(buf, n);
    fclose(f);
    size_t at = 0, end;
    while ((end = all.find("\r\n", at)) != std::string::npos) {
        lines.push_back(all.substr(at, end - at));
        at = end + 2;
    }
    // Text after the last CR LF is kept but marked, so a log whose final line lacks its ending
    // cannot match the expected lines.
    if (at < all.size())
        lines.push_back(all.substr(at) + "<no line end>");
    return lines;
}

// '#' in a pattern stands for a number (a tick or a duration).
bool Matches(const std::string& pattern, const std::string& text)
{
    // Walks both strings once without backtracking. For pattern "#ms" and text "15ms", the '#'
    // takes "15", then 'm' and 's' must match literally. A '#' that consumes nothing fails, so
    // "ms" alone does not match.
    size_t p = 0, t = 0;
    while (p < pattern.size()) {
        if (pattern[p] == '#') {
            size_t start = t;
            if (t < text.size() && text[t] == '-')
                ++t;
            while (t < text.size() && isdigit(static_cast<unsigned char>(text[t])))
                ++t;
            if (t == start)
                return false;
            ++p;
        } else if (t < text.size() && pattern[p] == text[t]) {
            ++p, ++t;
        } else {
            return false;
        }
    }
    // The pattern is used up here, so leftover text means the line is longer than expected.
    return t == text.size();
}

void ExpectLines(const std::vector<std::string>& patterns, const std::vector<std::string>& lines)
{
    // The sizes must agree before the loop, since both lists are read with the same index. A
    // failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(patterns.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(Matches(patterns[i], lines[i])) << "line " << i << ": " << lines[i];
}

// Each test starts without log folders and ends by removing the logs and the settings. Tests call
// Switch before Open, so the setting is on disk when the device is opened.
class PrintLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = Folder();
        RemoveTree(folder + "Fxdata\\");
        RemoveTree(folder + "ResetLog\\");
        fx3sim_reset();
    }
    void TearDown() override
    {
        // Null when a test has closed the device itself or when Open failed.
        if (h)
            FxClose(h);
        RemoveTree(folder + "GeneralConfig\\");
        RemoveTree(folder + "Fxdata\\");
        RemoveTree(folder + "ResetLog\\");
    }

    // Rewrites the whole settings file, so the last call wins. A null value leaves an empty file
    // without the section.
    void Switch(const char* value)
    {
        CreateDirectoryA((folder + "GeneralConfig").c_str(), nullptr);
        std::string ini = folder + "GeneralConfig\\Special.ini";
        FILE* f = fopen(ini.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        if (value)
            fprintf(f, "[DebugLog]\r\nUseLog=%s\r\n", value);
        fclose(f);
    }
    void Open()
    {
        h = FxOpen(0, nullptr);
        ASSERT_NE(nullptr, h);
    }
    // The bytes are taken by value, which gives the call a writable buffer of its own: a read
    // (direction 1) may overwrite it without touching the caller's data.
    int Command(int reg, int direction, std::vector<unsigned char> bytes)
    {
        return FxSendCommand(h, 0xB8, reg, direction, bytes.data(), static_cast<int>(bytes.size()));
    }
    void PrintState(unsigned char state) { Command(0x1005, 0, {state}); }
    void FifoReset()
    {
        // Sends 0, 1, 0 in the second byte. Only the middle write has bit 0 set, so one call
        // counts as exactly one pass.
        for (unsigned char b : {0x00, 0x01, 0x00})
            Command(0x40, 0, {0x00, b});
    }

    // A whole print: one pass, one call of data of which the first block fails.
    void WholePrint()
    {
        // These three numbers come back in the log as P:0, C:7 and S:3, and the pass lines show
        // the 7 and the 3 again.
        fx3sim_dma_set(0, 7, 3);
        PrintState(1);
        FifoReset();
        auto data = Raster(kMiB);
        Fx3SimBulkFault f = Fail(0);
        f.error = ERROR_GEN_FAILURE;   // a stalled pipe
        // Only the first block sent is made to fail. The repeat after the reset goes through,
        // which is why FxSendData still returns 1.
        FailBlock(1, f);
        ASSERT_EQ(1, FxSendData(h, data.data(), kMiB));
        FifoReset();
        PrintState(0);
    }

    std::string folder;
    CUsbDevEx* h = nullptr;
};

TEST_F(PrintLog, SwitchOffOrMissingWritesNothing)
{
    // Null stands for no settings file at all, while "0" and "-1" are written as values; all three
    // must leave logging off.
    const char* settings[] = {nullptr, "0", "-1"};
    for (const char* value : settings) {
        if (value)
            Switch(value);
        else
            RemoveTree(folder + "GeneralConfig\\");
        Open();
        WholePrint();
        FxClose(h);
        // Cleared so that the next Open starts from null and TearDown does not close the same
        // device twice.
        h = nullptr;
        EXPECT_FALSE(Exists(folder + "Fxdata")) << (value ? value : "no file");
        EXPECT_FALSE(Exists(folder + "ResetLog")) << (value ? value : "no file");
    }
}

TEST_F(PrintLog, AWholePrintIsLoggedLineByLine)
{
    Switch("1");
    Open();
    // The log file is named after the local time, to the second, at which the print began. Taking
    // the time on both sides of the print allows for a second that rolls over just before the file
    // is opened.
    SYSTEMTIME before;
    GetLocalTime(&before);
    WholePrint();
    SYSTEMTIME after;
    GetLocalTime(&after);

    auto names = FilesIn(folder + "Fxdata\\");
    ASSERT_EQ(1u, names.size());
    EXPECT_EQ(names, FilesIn(folder + "ResetLog\\")) << "both files share the name";
    bool named = false;
    for (const SYSTEMTIME& t : {before, after}) {
        char expected[64];
        snprintf(expected, sizeof expected, "%d-%d-%d-%d-%d.txt", t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
        named = named || names[0] == expected;
    }
    EXPECT_TRUE(named) << names[0];

    // The first pass line reports 0 bytes because it is written before any data goes out; the one
    // after the data reports the full 1048576. The failed block and its recovery stand between
    // them, followed by the OK line for the repeated block.
    ExpectLines({
        "::#::打印开始",
        "上PASS总共传输量[0, 7]-STATE[3]-耗时[0]",
        "::#::失败 BLOCK-S[1048576]--第1次发包",
        "[state=ERROR status=0xC0000004]发送部分数据[1048576, 已发送0]--[c0000004 - c0000001]",
        "设备复位行为发生[1]-[#]",
        "[设备]复位DMA通道[预1048576, 已0, 剩1048576]-[P:0,C:7,S:3,R:0] 耗时#ms",
        "::#::**1**[1]-OK-b_size[1048576]",
        "从复位中恢复传输[EP0,DEV1]",
        "上PASS总共传输量[1048576, 7]-STATE[3]-耗时[#]",
        "::#::打印结束",
    }, Lines(folder + "Fxdata\\" + names[0]));
    // The reset log holds only the failure and recovery lines. Its failure line lacks the state
    // and status prefix that the print log puts in front.
    ExpectLines({
        "发送部分数据[1048576, 已发送0]--[c0000004 - c0000001]",
        "设备复位行为发生[1]-[#]",
        "[设备]复位DMA通道[预1048576, 已0, 剩1048576]-[P:0,C:7,S:3,R:0] 耗时#ms",
        "从复位中恢复传输[EP0,DEV1]",
    }, Lines(folder + "ResetLog\\" + names[0]));
}

TEST_F(PrintLog, PassCountersAreReadBeforeTheResetGoesOut)
{
    Switch("1");
    Open();
    PrintState(1);
    // Drops the traffic of the print start, so the count below covers the pass command alone.
    fx3sim_log_clear();
    Command(0x40, 0, {0x00, 0x01});
    auto t = fx3sim::Traffic();
    ASSERT_EQ(2u, t.size());
    // The counter read (0x1206, with 0xC0 for device to host) has to come first: the reset that
    // follows is the command that marks the pass.
    EXPECT_EQ(0x1206, t[0].value);
    EXPECT_EQ(0xC0, t[0].requestType);
    EXPECT_EQ(0x40, t[1].value);
    fx3sim_log_clear();
    Command(0x40, 1, {0x00, 0x01});
    EXPECT_EQ(2, fx3sim_log_count()) << "a read of 0x40 with the bit in the buffer marks a pass too";
    // Neither command marks a pass: the first has its bit in the wrong byte, the second has no
    // second byte. Each adds just its own transfer, taking the count from 2 to 4.
    Command(0x40, 0, {0x01, 0x00});
    Command(0x40, 0, {0x01});
    EXPECT_EQ(4, fx3sim_log_count()) << "no pass without bit 0 of the second byte";
    PrintState(0);
}

TEST_F(PrintLog, OnlyTheOneByteWriteOfThePrinterStateStartsAndEndsAPrint)
{
    Switch("1");
    Open();
    // Three near misses of a print start: two bytes instead of one, a read instead of a write, and
    // request 0xB9 instead of 0xB8.
    Command(0x1005, 0, {1, 0});
    Command(0x1005, 1, {1});
    FxSendCommand(h, 0xB9, 0x1005, 0, std::vector<unsigned char>{1}.data(), 1);
    EXPECT_FALSE(Exists(folder + "Fxdata"));
    PrintState(0);
    EXPECT_FALSE(Exists(folder + "Fxdata")) << "an end with no print open changes nothing";

    auto data = Raster(4096);
    FailBlock(1, Fail(0));
    EXPECT_EQ(1, FxSendData(h, data.data(), 4096)) << "failure outside a print logs nothing and works";
    EXPECT_FALSE(Exists(folder + "ResetLog"));
}

TEST_F(PrintLog, PassCountStartsAgainAfterThePrintEnds)
{
    Switch("1");
    Open();
    auto data = Raster(4096);
    // Name of the previous print's file. It is empty in the first round, where the erase below
    // removes nothing.
    std::string first;
    for (int print = 0; print < 2; ++print) {
        PrintState(1);
        PrintState(1);   // a second start changes nothing
        // Two resets give two passes, so the OK line must say **2** in both rounds. A count
        // carried over from the first print would show **4** in the second.
        FifoReset();
        FifoReset();
        ASSERT_EQ(1, FxSendData(h, data.data(), 4096));
        // directory order is not time order: take the file this print opened
        auto names = FilesIn(folder + "Fxdata\\");
        names.erase(std::remove(names.begin(), names.end(), first), names.end());
        ASSERT_EQ(1u, names.size());
        first = names[0];
        auto lines = Lines(folder + "Fxdata\\" + names[0]);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_TRUE(Matches("::#::**2**[1]-OK-b_size[4096]", lines.back())) << lines.back();
        PrintState(0);
        // File names resolve to one second, so a wait of 1100 ms guarantees a different name for
        // the second print.
        Sleep(print == 0 ? 1100 : 0);   // the second print gets a file of its own
    }
    EXPECT_EQ(2u, FilesIn(folder + "Fxdata\\").size());
}

TEST_F(PrintLog, PipeResetLineGoesToBothLogs)
{
    Switch("1");
    Open();
    PrintState(1);
    // Both resets are counted, giving [1] and [2]. The start and end lines of the print go to the
    // print log only.
    FxResetEndPoint(h);
    FxResetEndPoint(h);
    PrintState(0);
    auto names = FilesIn(folder + "ResetLog\\");
    ASSERT_EQ(1u, names.size());
    ExpectLines({"端点复位行为发生[1]", "端点复位行为发生[2]"}, Lines(folder + "ResetLog\\" + names[0]));
    ExpectLines({"::#::打印开始", "端点复位行为发生[1]", "端点复位行为发生[2]", "::#::打印结束"},
                Lines(folder + "Fxdata\\" + names[0]));
}

TEST_F(PrintLog, EachLineIsOnDiskAsSoonAsItIsWritten)
{
    Switch("1");
    Open();
    PrintState(1);
    // The print is still open while the files are read, so the lines are found only if they were
    // written through at once, not held back until the print ends.
    auto names = FilesIn(folder + "Fxdata\\");
    ASSERT_EQ(1u, names.size());
    ExpectLines({"::#::打印开始"}, Lines(folder + "Fxdata\\" + names[0]));
    FxResetEndPoint(h);
    ExpectLines({"端点复位行为发生[1]"}, Lines(folder + "ResetLog\\" + names[0]));
    PrintState(0);
}

// Three failures in a row: a port reset, a second one that writes no line,
// and a close and reopen.
TEST_F(PrintLog, EachResetModeWritesItsOwnLine)
{
    Switch("1");
    Open();
    fx3sim_dma_set(0, 7, 3);
    PrintState(1);
    auto data = Raster(kMiB);
    // Blocks are numbered by attempt: the first send and two repeats fail, and the fourth attempt
    // succeeds.
    for (int block = 1; block <= 3; ++block)
        FailBlock(block, Fail(0));
    ASSERT_EQ(1, FxSendData(h, data.data(), kMiB));
    PrintState(0);

    auto names = FilesIn(folder + "ResetLog\\");
    ASSERT_EQ(1u, names.size());
    const std::string failed = "发送部分数据[1048576, 已发送0]--[c0000004 - c0000001]";
    const std::string dma = "[设备]复位DMA通道[预1048576, 已0, 剩1048576]-[P:0,C:7,S:3,R:0] 耗时#ms";
    // The second reset writes no line of its own but is still counted, so the third line carries
    // [3] and the closing line says DEV3.
    ExpectLines({
        failed, "设备复位行为发生[1]-[#]", dma,
        failed, dma,
        failed, "一次无法恢复复位行为发生[3]-state[1]-[#, #]", dma,
        "从复位中恢复传输[EP0,DEV3]",
    }, Lines(folder + "ResetLog\\" + names[0]));
}

}  // namespace
