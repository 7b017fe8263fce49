// A 32-bit window with a Chinese caption, found and closed by message.
#include <windows.h>
#include <gtest/gtest.h>

namespace {

bool g_closed = false;

LRESULT CALLBACK SmokeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CLOSE) {
        g_closed = true;
        // DestroyWindow sends WM_DESTROY back into this procedure before it returns; that posts
        // the WM_QUIT which ends the test's loop.
        DestroyWindow(hwnd);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(GuiSmoke, ChineseCaptionedWindowIsFoundAndClosed)
{
    static_assert(sizeof(void*) == 4, "the tools are 32-bit");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = SmokeProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SmokeTestWindow";
    ASSERT_NE(0, RegisterClassA(&wc));
    const char caption[] = "选项查看";
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                10, 10, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, hwnd);

    // Class and caption must both match, so the lookup succeeds only if the caption survived the
    // ANSI functions unchanged.
    HWND found = FindWindowA("SmokeTestWindow", caption);
    EXPECT_EQ(hwnd, found);
    char text[64] = {};
    GetWindowTextA(found, text, sizeof text);
    EXPECT_STREQ(caption, text);

    PostMessageA(found, WM_CLOSE, 0, 0);
    // The unsigned difference stays right when the tick count wraps past zero.
    DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < 10000) {
        // PeekMessageA does not wait, so the time limit is checked even when no message comes;
        // Sleep keeps the empty turns from using a whole processor.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                break;
            DispatchMessageA(&msg);
        } else {
            Sleep(5);
        }
    }
    EXPECT_TRUE(g_closed);
    EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
