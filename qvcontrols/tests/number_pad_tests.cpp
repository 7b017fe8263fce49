/*
 * Tests the modal number keypad by operating its real dialog. GetInputNumberString does not return
 * until the dialog closes, so a KeypadDriver has to be constructed before the call; its timer then
 * fires inside the modal loop, clicks the buttons and records what the dialog shows. After the
 * call a test compares that record with the returned buffer. The disabled last test puts the other
 * controls next to the keypad for viewing.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "host_window.h"

namespace {

// Drives the keypad from a thread timer while GetInputNumberString runs its
// modal loop: posts one button click per tick, then reads the text and
// posts the closing button. Gives up (Cancel) after a few seconds.
class KeypadDriver {
public:
    KeypadDriver(std::vector<int> presses, int closer, DWORD holdMs = 0)
        : m_presses(std::move(presses)), m_closer(closer), m_holdMs(holdMs)
    {
        s_self = this;
        m_start = GetTickCount();
        // A timer without a window is delivered by whichever loop dispatches this thread's
        // messages, including the dialog's own. Its callback gets no user data, hence s_self,
        // which allows one driver at a time.
        m_timer = SetTimer(nullptr, 0, 15, Tick);
    }
    ~KeypadDriver()
    {
        KillTimer(nullptr, m_timer);
        s_self = nullptr;
    }

    bool opened = false;
    bool timedOut = false;
    std::string shown;  // the keypad's text before closing
    std::string caption;
    LONG fieldStyle = 0, fieldExStyle = 0;  // of the display field

private:
    static BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lp)
    {
        char cls[32] = {};
        GetClassNameA(hwnd, cls, sizeof cls);
        // #32770 is the window class of standard dialogs. Returning FALSE ends the enumeration at
        // the first visible one; if none is found, the caller's handle stays null.
        if (std::string(cls) == "#32770" && IsWindowVisible(hwnd)) {
            *reinterpret_cast<HWND*>(lp) = hwnd;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        KeypadDriver* self = s_self;
        // Ticks go on until the destructor kills the timer, so m_closed keeps them from pressing
        // anything after the closing button.
        if (!self || self->m_closed)
            return;
        HWND dlg = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dlg));
        // Counted from construction, so it also ends the wait for a dialog that never opens.
        if (GetTickCount() - self->m_start > 8000) {
            self->timedOut = true;
            self->m_closed = true;
            if (dlg)
                PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        if (!dlg)
            return;
        self->opened = true;
        if (self->m_next < self->m_presses.size()) {
            // Posted rather than sent, so the modal loop handles the click after this callback
            // returns. Posted messages come before WM_TIMER, so the last click has taken effect
            // when a later tick reads the text.
            PostMessageA(GetDlgItem(dlg, self->m_presses[self->m_next++]), BM_CLICK, 0, 0);
            return;
        }
        // The hold time also counts from construction and must stay below the 8000 limit above, or
        // the driver gives up first.
        if (GetTickCount() - self->m_start < self->m_holdMs)
            return;
        char text[128] = {};
        GetDlgItemTextA(dlg, 1000, text, sizeof text);
        self->shown = text;
        self->fieldStyle = GetWindowLongA(GetDlgItem(dlg, 1000), GWL_STYLE);
        self->fieldExStyle = GetWindowLongA(GetDlgItem(dlg, 1000), GWL_EXSTYLE);
        GetWindowTextA(dlg, text, sizeof text);
        self->caption = text;
        self->m_closed = true;
        PostMessageA(GetDlgItem(dlg, self->m_closer), BM_CLICK, 0, 0);
    }

    static inline KeypadDriver* s_self = nullptr;
    std::vector<int> m_presses;
    int m_closer;
    DWORD m_holdMs;
    size_t m_next = 0;
    bool m_closed = false;
    DWORD m_start = 0;
    UINT_PTR m_timer = 0;
};

// Button identifiers in the dialog: digit 0 is 10 and digit 9 is 19.
constexpr int D(int digit) { return 10 + digit; }
constexpr int kPoint = 46, kClear = 23, kBack = 21;

TEST(Keypad, NullBufferShowsNothing)
{
    KeypadDriver driver({}, IDCANCEL);
    EXPECT_FALSE(GetInputNumberString(nullptr, nullptr, 0));
    // Leaves time for several 15 ms ticks, so a dialog that did open would be noticed.
    PumpFor(60);
    EXPECT_FALSE(driver.opened);
}

TEST(Keypad, OkHandsBackTheTypedText)
{
    TestHost host;
    struct Case {
        std::vector<int> presses;
        std::string text;
    };
    const Case cases[] = {
        {{D(1), kPoint, D(5), kPoint}, "1.5"},
        {{kPoint, D(0), kClear, kPoint, D(7)}, ".7"},
        {{D(4), D(2), kBack}, "4"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        char buffer[64];
        // Filled with 'x' so that even the case without presses proves a write: the buffer must
        // turn into an empty text. The terminator in the last place keeps the comparison inside
        // the array.
        std::memset(buffer, 'x', sizeof buffer);
        buffer[63] = '\0';
        // Constructed anew for each case, so the timer and the recorded text of one case are gone
        // before the next begins.
        KeypadDriver driver(c.presses, IDOK);
        EXPECT_TRUE(GetInputNumberString(host.hwnd(), buffer, 0));
        EXPECT_FALSE(driver.timedOut);
        EXPECT_EQ(c.text, driver.shown);
        EXPECT_EQ(c.text, buffer);
        EXPECT_EQ("Dialog", driver.caption);
    }
}

TEST(Keypad, HoldsAtMost63Characters)
{
    TestHost host;
    char buffer[64] = {};
    // 64 clicks at one per 15 ms tick take about a second, well within the driver's limit.
    KeypadDriver driver(std::vector<int>(64, D(9)), IDOK);
    EXPECT_TRUE(GetInputNumberString(host.hwnd(), buffer, 0));
    EXPECT_EQ(std::string(63, '9'), driver.shown);
    EXPECT_EQ(std::string(63, '9'), buffer);
}

// One edge only: the static edge, no border of the edit's own.
TEST(Keypad, DisplayFieldHasItsStylesOnly)
{
    TestHost host;
    char buffer[64] = {};
    KeypadDriver driver({}, IDCANCEL);
    GetInputNumberString(host.hwnd(), buffer, 0);
    ASSERT_TRUE(driver.opened);
    const LONG wanted = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL | ES_READONLY;
    // The whole style is compared, so one extra bit such as WS_BORDER fails the test. The extended
    // style is checked for the two edge bits only.
    EXPECT_EQ(wanted, driver.fieldStyle) << std::hex << driver.fieldStyle;
    EXPECT_EQ(WS_EX_STATICEDGE, driver.fieldExStyle & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE)) << std::hex
                                                                                             << driver.fieldExStyle;
}

TEST(Keypad, CancelLeavesTheBufferAlone)
{
    TestHost host;
    char buffer[64] = "old";
    KeypadDriver driver({D(3)}, IDCANCEL);
    EXPECT_FALSE(GetInputNumberString(host.hwnd(), buffer, 0));
    EXPECT_TRUE(driver.opened);
    // Shows that the digit did reach the keypad, so the unchanged buffer is due to the cancel and
    // not to a lost click.
    EXPECT_EQ("3", driver.shown);
    EXPECT_STREQ("old", buffer);
}

// Not a check: shows every control with the keypad open for a screenshot
// (run with --gtest_also_run_disabled_tests --gtest_filter=*Showcase*).
TEST(Keypad, DISABLED_Showcase)
{
    TestHost host;
    HWND bar = host.Create(WNDCLASS_QVCOLUMN, 0, 20, 20, 50, 300, 1);
    SendMessageA(bar, QVCM_SETPOS, 0, 4);
    HWND grid = host.Create(WNDCLASS_QVINFOGRID, 0, 90, 20, 400, 200, 2);
    const char* titles[] = {"喷头", "温度", "电压"};
    for (int j = 0; j < 3; ++j) {
        SendMessageA(grid, QVGM_INSERTCOLUMN, j, reinterpret_cast<LPARAM>(titles[j]));
        SendMessageA(grid, QVGM_SETCOLUMNWIDTH, j, 120);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string name = "喷头 " + std::to_string(i + 1);
        SendMessageA(grid, QVGM_INSERTROW, i, reinterpret_cast<LPARAM>(name.c_str()));
        for (int j = 1; j < 3; ++j) {
            // Values run from 31 in the first row to 42 in the last. The string has to live only
            // until the SendMessageA below returns.
            const std::string value = std::to_string(30 + i * 2 + j);
            GridCellInfo info = {};
            info.row = i;
            info.column = j;
            info.editable = 1;
            info.pencil = 1;
            info.text = const_cast<char*>(value.c_str());
            SendMessageA(grid, QVGM_SETCELL, reinterpret_cast<WPARAM>(&info), 0);
        }
    }
    // Selects cell (1, 1): column 1 starts at 2 + 120 = 122, and (50 - 23) / 20 = 1.
    PostPress(grid, 150, 50);
    HWND busy = host.Create(WNDCLASS_QVPROGRESSBAR, 0, 90, 240, 300, 24, 3);
    SendMessageA(busy, QVPM_RUN, 1, 0);
    PumpFor(500);
    char buffer[64] = {};
    // The hold of 6000 ms keeps the keypad open for the screenshot, after which the driver cancels
    // it.
    KeypadDriver driver({D(1), D(2), kPoint, D(5)}, IDCANCEL, 6000);
    GetInputNumberString(host.hwnd(), buffer, 0);
}

}  // namespace
