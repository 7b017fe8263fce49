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
    KeypadDriver(std::vector<int> presses, int closer) : m_presses(std::move(presses)), m_closer(closer)
    {
        s_self = this;
        m_start = GetTickCount();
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

private:
    static BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lp)
    {
        char cls[32] = {};
        GetClassNameA(hwnd, cls, sizeof cls);
        if (std::string(cls) == "#32770" && IsWindowVisible(hwnd)) {
            *reinterpret_cast<HWND*>(lp) = hwnd;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        KeypadDriver* self = s_self;
        if (!self || self->m_closed)
            return;
        HWND dlg = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dlg));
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
            PostMessageA(GetDlgItem(dlg, self->m_presses[self->m_next++]), BM_CLICK, 0, 0);
            return;
        }
        char text[128] = {};
        GetDlgItemTextA(dlg, 1000, text, sizeof text);
        self->shown = text;
        GetWindowTextA(dlg, text, sizeof text);
        self->caption = text;
        self->m_closed = true;
        PostMessageA(GetDlgItem(dlg, self->m_closer), BM_CLICK, 0, 0);
    }

    static inline KeypadDriver* s_self = nullptr;
    std::vector<int> m_presses;
    int m_closer;
    size_t m_next = 0;
    bool m_closed = false;
    DWORD m_start = 0;
    UINT_PTR m_timer = 0;
};

constexpr int D(int digit) { return 10 + digit; }
constexpr int kPoint = 46, kClear = 23, kBack = 21;

TEST(Keypad, NullBufferShowsNothing)
{
    KeypadDriver driver({}, IDCANCEL);
    EXPECT_FALSE(GetInputNumberString(nullptr, nullptr, 0));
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
        std::memset(buffer, 'x', sizeof buffer);
        buffer[63] = '\0';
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
    KeypadDriver driver(std::vector<int>(64, D(9)), IDOK);
    EXPECT_TRUE(GetInputNumberString(host.hwnd(), buffer, 0));
    EXPECT_EQ(std::string(63, '9'), driver.shown);
    EXPECT_EQ(std::string(63, '9'), buffer);
}

TEST(Keypad, CancelLeavesTheBufferAlone)
{
    TestHost host;
    char buffer[64] = "old";
    KeypadDriver driver({D(3)}, IDCANCEL);
    EXPECT_FALSE(GetInputNumberString(host.hwnd(), buffer, 0));
    EXPECT_TRUE(driver.opened);
    EXPECT_EQ("3", driver.shown);
    EXPECT_STREQ("old", buffer);
}

}  // namespace
