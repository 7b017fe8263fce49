// The status bar follows its parent's size.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include "xstatusbar.h"
#include "xwindow.h"

namespace {

class BarHost : public XWindowT<BarHost> {
public:
    BarHost() : XWindowT<BarHost>("Framework Bar Host") { m_msgTable.Add(WM_SIZE, &BarHost::OnSize); }
    XStatusBar m_bar;

private:
    // A status bar does not follow its parent unaided, so the parent hands each WM_SIZE on.
    LRESULT OnSize(WPARAM wParam, LPARAM lParam, BOOL&)
    {
        m_bar.OnSize(wParam, lParam);
        return 0;
    }
};

TEST(StatusBar, LiesAlongTheParentsBottomEdgeAfterEveryResize)
{
    BarHost host;
    const RECT rect = {30, 30, 430, 330};
    ASSERT_NE(nullptr, host.Create(NULL, &rect, "状态栏", WS_OVERLAPPEDWINDOW));
    // WS_CHILD is not among the styles given; the next check shows that Create adds it.
    ASSERT_NE(nullptr, host.m_bar.Create(host.m_hWnd, 104, "ready", WS_VISIBLE | SBARS_SIZEGRIP));
    EXPECT_TRUE(GetWindowLongA(host.m_bar.m_hWnd, GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(104, GetDlgCtrlID(host.m_bar.m_hWnd));
    char text[16] = {};
    SendMessageA(host.m_bar.m_hWnd, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ("ready", text);

    const SIZE sizes[] = {{600, 400}, {300, 250}, {800, 200}};
    for (const SIZE& size : sizes) {
        // The WM_SIZE is sent, not posted, so the bar has moved by the time MoveWindow returns and
        // no message loop is needed.
        host.MoveWindow(10, 10, size.cx, size.cy);
        RECT client, bar;
        host.GetClientRect(&client);
        GetWindowRect(host.m_bar.m_hWnd, &bar);
        // From screen to the host's client coordinates, so that the edges can be compared; the 2
        // stands for the rectangle's two corners.
        MapWindowPoints(NULL, host.m_hWnd, reinterpret_cast<POINT*>(&bar), 2);
        EXPECT_EQ(client.bottom, bar.bottom) << size.cx << " x " << size.cy;
        EXPECT_EQ(0, bar.left);
        EXPECT_EQ(client.right, bar.right);
        const RECT pane = host.m_bar.GetRect();
        EXPECT_GT(pane.bottom - pane.top, 0);
        // The pane lies inside the bar's borders, so it may be lower than the bar but not higher.
        EXPECT_LE(pane.bottom - pane.top, bar.bottom - bar.top);
    }
    host.DestroyWindow();
}

TEST(StatusBar, WithoutAWindowAsksNothing)
{
    XStatusBar bar;
    const RECT pane = bar.GetRect();
    EXPECT_EQ(0, pane.right - pane.left);
    EXPECT_EQ(0, pane.bottom - pane.top);
    // Nothing to check afterwards: the call only has to return without a window to size.
    bar.OnSize(SIZE_RESTORED, MAKELPARAM(100, 100));
}

}  // namespace
