// Per-print debug log: a data log in the folder Fxdata and a reset log in
// ResetLog beside the host program, opened by the print-start command and
// closed by the print-end command, while GeneralConfig\Special.ini says so.
#include "print_log.h"
#include "CUsbDevEx.h"
#include "CyAPI.h"
#include <windows.h>
#include <share.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <mutex>
#include <string>

namespace fx3 {
namespace {

constexpr int kRegisterRequest = 0xB8;
constexpr int kPrinterState = 0x1005;
constexpr int kFifoControl = 0x40;
constexpr unsigned char kFifoResetBit = 0x01;   // bit 0 of the second byte
constexpr int kLineSize = 260;

// Shared by the hook (inside the board lock) and the bulk path (outside it).
struct LogState {
    // Guards the fields below. It is not recursive, so it must be free during getDMAActualSize,
    // which comes back through PrintLogOnCommand.
    std::mutex mutex;
    int useLog = 0;
    int printing = 0;
    FILE* data = nullptr;
    FILE* reset = nullptr;
    int passCount = 0;
    int blockCount = 0;
    // 0 means that no pass mark has come since the last print end.
    DWORD passStart = 0;
};

LogState& State()
{
    static LogState state;
    return state;
}

enum Target { kDataLog = 1, kResetLog = 2, kBoth = 3 };

// The folder of the host executable, up to and including its last backslash;
// empty when the path cannot be had whole.
std::string HostFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path that does not fit is cut and reported with the full buffer size, so MAX_PATH counts
    // as a failure.
    if (n == 0 || n >= MAX_PATH)
        return std::string();
    std::string folder(path, n);
    size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

// The mutex must be held. Text is dropped outside a print, and a log that could not be opened is
// skipped while the other still gets its lines.
void Put(LogState& s, int target, const char* text)
{
    if (!s.printing)
        return;
    const size_t n = strlen(text);
    for (FILE* f : {target & kDataLog ? s.data : nullptr, target & kResetLog ? s.reset : nullptr}) {
        if (f) {
            fwrite(text, 1, n, f);
            // Pushes each text out of the C runtime's buffer at once, so it is not lost if the
            // host program dies.
            fflush(f);
        }
    }
}

void Line(LogState& s, int target, const char* format, ...)
{
    // Longer text is cut to 259 bytes and the terminator.
    char line[kLineSize];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Put(s, target, line);
}

// Above 2147483647 ms, about 24.8 days after system start, the number turns negative.
int Tick() { return static_cast<int>(GetTickCount()); }

FILE* OpenLog(const std::string& folder, const char* name)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    // Binary mode keeps the \r\n as written, and _SH_DENYNO lets other programs open the log while
    // it is being written.
    return _fsopen((folder + name).c_str(), "w+b", _SH_DENYNO);
}

void StartPrint(LogState& s)
{
    // Set first, because Put would drop the opening line otherwise.
    s.printing = 1;
    const std::string host = HostFolder();
    SYSTEMTIME now;
    GetLocalTime(&now);
    char name[64];
    snprintf(name, sizeof name, "%d-%d-%d-%d-%d.txt", now.wMonth, now.wDay, now.wHour, now.wMinute,
             now.wSecond);
    // Both logs of a print share one name, made without leading zeros: 9:05:02 on 7 March gives
    // 3-7-9-5-2.txt.
    s.data = OpenLog(host + "Fxdata\\", name);
    s.reset = OpenLog(host + "ResetLog\\", name);
    Line(s, kDataLog, "::%d::打印开始\r\n", Tick());
}

void EndPrint(LogState& s)
{
    s.passCount = 0;
    s.passStart = 0;
    // Has to come before the files are closed and printing is cleared, or the line would be lost.
    Line(s, kDataLog, "::%d::打印结束\r\n", Tick());
    for (FILE** f : {&s.data, &s.reset}) {
        if (*f)
            fclose(*f);
        *f = nullptr;
    }
    s.printing = 0;
}

// Takes the mutex itself, so it must not be called with the mutex held.
bool IsOn(LogState& s)
{
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.useLog > 0;
}

}  // namespace

void PrintLogReadSwitch()
{
    const std::string host = HostFolder();
    // Only the switch beside the host program counts; without it, no log.
    const int value = host.empty() ? 0
        : static_cast<int>(GetPrivateProfileIntA("DebugLog", "UseLog", 0,
                                                 (host + "GeneralConfig\\Special.ini").c_str()));
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.useLog = value;
}

void PrintLogOnCommand(CUsbDevEx* h, int request, int reg, int direction,
                       const unsigned char* buffer, int length)
{
    LogState& s = State();
    if ((request & 0xFFFF) != kRegisterRequest || !IsOn(s))
        return;
    const int r = reg & 0xFFFF;
    if (r == kPrinterState && direction == 0 && length == 1 && buffer) {
        std::lock_guard<std::mutex> lock(s.mutex);
        // A second start during a print is ignored, so the open files are not replaced, and so is
        // an end without a print.
        if (buffer[0] == 1 && !s.printing)
            StartPrint(s);
        else if (buffer[0] == 0 && s.printing)
            EndPrint(s);
        return;
    }
    // Only a reset bit in the second byte marks a pass: 00 01 does, 01 00 does not.
    if (r != kFifoControl || length < 2 || !buffer || !(buffer[1] & kFifoResetBit))
        return;
    DWORD now;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        ++s.passCount;
        s.blockCount = 0;
        now = GetTickCount();
        if (s.passStart == 0)
            s.passStart = now;
    }
    // The counters describe the pass that ends, so they are read before the
    // command goes out; the read passes through this hook, so no lock here.
    unsigned int p = 0, c = 0, st = 0;
    // The read sends register 0x1206 through FxSendCommand; the hook leaves at the register test
    // above, so this goes one level deep and no further.
    if (h)
        h->getDMAActualSize(p, c, st);
    std::lock_guard<std::mutex> lock(s.mutex);
    Line(s, kDataLog, "上PASS总共传输量[%d, %d]-STATE[%d]-耗时[%d]\r\n", static_cast<int>(p),
         static_cast<int>(c), static_cast<int>(st), static_cast<int>(now - s.passStart));
    // The next pass is timed from this mark, not from the end of the counter read: marks at 1000
    // and 1600 ms log 0 and then 600.
    s.passStart = now;
}

void PrintLogBlockSent(int total)
{
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.useLog <= 0)
        return;
    // Counts within the pass, as the pass mark sets it back to 0; it also grows while no print is
    // open.
    ++s.blockCount;
    Line(s, kDataLog, "::%d::**%d**[%d]-OK-b_size[%d]\r\n", Tick(), s.passCount, s.blockCount, total);
}

void PrintLogResumed(int endpointResets, int deviceResets)
{
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.useLog > 0)
        Line(s, kBoth, "从复位中恢复传输[EP%d,DEV%d]\r\n", endpointResets, deviceResets);
}

void PrintLogBlockFailed(CCyUSBDevice* device, int total, int tries, int left, int moved,
                         unsigned int usbdStatus, unsigned int ntStatus)
{
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.useLog <= 0 || !s.printing)
        return;
    char failed[kLineSize];
    snprintf(failed, sizeof failed, "::%d::失败 BLOCK-S[%d]--第%d次发包\r\n", Tick(), total, tries);
    // Zeroed so that a null device adds an empty text.
    char status[kLineSize] = {};
    if (device)
        device->UsbdStatusString(usbdStatus, status);
    std::string both = std::string(failed) + status;   // flushed together
    Put(s, kDataLog, both.c_str());
    Line(s, kBoth, "发送部分数据[%d, 已发送%d]--[%x - %x]\r\n", left, moved, usbdStatus, ntStatus);
}

void PrintLogDeviceReset(int deviceResets, unsigned int resetMs)
{
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.useLog > 0)
        Line(s, kBoth, "设备复位行为发生[%d]-[%d]\r\n", deviceResets, static_cast<int>(resetMs));
}

void PrintLogHardReset(int deviceResets, int state, unsigned int resetMs, unsigned int reopenMs)
{
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.useLog > 0)
        Line(s, kBoth, "一次无法恢复复位行为发生[%d]-state[%d]-[%d, %d]\r\n", deviceResets, state,
             static_cast<int>(resetMs), static_cast<int>(reopenMs));
}

// step is negative when the board's position lies behind the sender's: with total 1000, 600 sent
// and a position of 400 it is -200, and what is left grows from 400 to 600.
void PrintLogDmaReset(int left, int step, int leftAfter, unsigned int p, unsigned int c,
                      unsigned int s, unsigned int resume, unsigned int readMs)
{
    LogState& st = State();
    std::lock_guard<std::mutex> lock(st.mutex);
    if (st.useLog > 0)
        Line(st, kBoth, "[设备]复位DMA通道[预%d, 已%d, 剩%d]-[P:%d,C:%d,S:%d,R:%d] 耗时%dms\r\n", left,
             step, leftAfter, static_cast<int>(p), static_cast<int>(c), static_cast<int>(s),
             static_cast<int>(resume), static_cast<int>(readMs));
}

void PrintLogPipeReset(int endpointResets)
{
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.useLog > 0)
        Line(s, kBoth, "端点复位行为发生[%d]\r\n", endpointResets);
}

}  // namespace fx3
