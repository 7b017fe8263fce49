/*
 * Drives a real level bar inside a host window that records its notifications. The tests send
 * messages or post mouse input, then check the position, the recorded codes, the mouse capture and
 * the painted pixels. Each test gets a fresh host and bar, starting at position 3 of 6 with the
 * thumb shown.
 */
#include <gtest/gtest.h>
#include "host_window.h"

namespace {

class LevelBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument is the control identifier, which the notification checks expect back
        // as 7.
        bar = host.Create(WNDCLASS_QVCOLUMN, 0, 10, 10, 40, 100, 7);
        ASSERT_NE(nullptr, bar);
    }
    LRESULT Send(UINT msg, WPARAM wp, LPARAM lp) { return SendMessageA(bar, msg, wp, lp); }
    // Counts from the start of the test, so the expected numbers add up over its steps.
    size_t PosChanges() const { return host.NotesWithCode(QVCN_POSCHANGED).size(); }
    LRESULT Pos() { return Send(QVCM_GETPOS, 0, 0); }

    TestHost host;
    HWND bar = nullptr;
};

TEST_F(LevelBar, SettersRefuseWhatBreaksPositionBelowMaximum)
{
    EXPECT_EQ(6, Send(QVCM_GETMAX, 0, 0));
    EXPECT_EQ(3, Pos());
    EXPECT_EQ(0, Send(QVCM_SETPOS, 0, 7));
    EXPECT_EQ(3, Pos());
    EXPECT_EQ(1, Send(QVCM_SETPOS, 0, 6));
    EXPECT_EQ(1u, PosChanges());
    EXPECT_TRUE(GetUpdateRect(bar, nullptr, FALSE));
    // Clears the pending update region, so that the later check for an empty one shows that
    // neither repeated setting asked for a repaint.
    UpdateWindow(bar);
    EXPECT_EQ(1, Send(QVCM_SETPOS, 0, 6));  // no change: no notification, no repaint
    EXPECT_EQ(1u, PosChanges());
    EXPECT_EQ(0, Send(QVCM_SHOWTHUMB, 0, 2));  // shown already
    EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE));

    EXPECT_EQ(1, Send(QVCM_SETPOS, 0, 3));
    // A maximum of 2 would fall below the position 3 and is refused; 3 itself is allowed.
    EXPECT_EQ(0, Send(QVCM_SETMAX, 0, 2));
    EXPECT_EQ(6, Send(QVCM_GETMAX, 0, 0));
    EXPECT_EQ(1, Send(QVCM_SETMAX, 0, 3));
    EXPECT_EQ(3, Send(QVCM_GETMAX, 0, 0));
    EXPECT_EQ(1, Send(QVCM_SETPOS, 0, -1));  // not above the maximum
    EXPECT_EQ(-1, Pos());
    EXPECT_EQ(3u, PosChanges());  // setting the maximum notifies nothing

    EXPECT_EQ(static_cast<LRESULT>(RGB(255, 255, 0)), Send(QVCM_GETCOLOR, 0, 0));
    EXPECT_EQ(1, Send(QVCM_SETCOLOR, 0, RGB(0, 128, 255)));
    EXPECT_EQ(static_cast<LRESULT>(RGB(0, 128, 255)), Send(QVCM_GETCOLOR, 0, 0));
    EXPECT_EQ(0, Send(QVCM_SHOWTHUMB, 0, 0));
    EXPECT_EQ(0, Send(QVCM_SHOWTHUMB, 0, 1));
    EXPECT_EQ(0, Send(QVCN_POSCHANGED, 0, 0));  // the notification code is no message of the bar

    const Notification n = host.NotesWithCode(QVCN_POSCHANGED).front();
    EXPECT_EQ(bar, n.from);
    EXPECT_EQ(7u, n.id);
    EXPECT_EQ(7u, n.wParam);
}

TEST_F(LevelBar, PressesOnTheWellAndBandsSetThePosition)
{
    Send(QVCM_SHOWTHUMB, 0, 0);
    struct Case {
        int y;
        int pos;
    };
    // Heights map as in the model: 20 gives (95 - 20) * 6 / 90 = 5, while 2 and 97 hit the end
    // bands.
    const Case cases[] = {{50, 3}, {2, 6}, {97, 0}, {20, 5}};
    for (const Case& c : cases) {
        PostPress(bar, 20, c.y);
        PostRelease(bar, 20, c.y);
        EXPECT_EQ(c.pos, Pos()) << c.y;
    }
    EXPECT_EQ(4u, host.NotesWithCode(NM_CLICK).size());
    EXPECT_EQ(3u, PosChanges());  // the first press found the bar at 3 already
}

TEST_F(LevelBar, DraggingTheThumbFollowsTheMouse)
{
    PostPress(bar, 20, 50);  // on the thumb at 3 of 6
    EXPECT_EQ(bar, GetCapture());
    PostMove(bar, 20, 20);
    EXPECT_EQ(5, Pos());
    // The bar sees this move outside its window only because the press captured the mouse.
    PostMove(bar, 200, -30);  // above the bar, outside it: the maximum
    EXPECT_EQ(6, Pos());
    PostMove(bar, 20, 80);
    // (95 - 80) * 6 / 90 = 1.
    EXPECT_EQ(1, Pos());
    PostRelease(bar, 20, 80);
    EXPECT_EQ(nullptr, GetCapture());
    PostMove(bar, 20, 20);  // no longer dragging
    EXPECT_EQ(1, Pos());
    EXPECT_EQ(3u, PosChanges());
}

TEST_F(LevelBar, WithoutPointerInputOnlyTheClickIsReported)
{
    // With lParam set to 1 and wParam 0, the bar must still turn pointer input off.
    EXPECT_EQ(0, Send(QVCM_SETINTERACTIVE, 0, 1));  // the flag travels in wParam
    PostPress(bar, 20, 2);
    PostRelease(bar, 20, 2);
    EXPECT_EQ(1u, host.NotesWithCode(NM_CLICK).size());
    EXPECT_EQ(3, Pos());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(0, Send(QVCM_SETINTERACTIVE, 1, 0));
    // The same press that left the position at 3 now reaches the top band and sets the maximum.
    PostPress(bar, 20, 2);
    PostRelease(bar, 20, 2);
    EXPECT_EQ(6, Pos());
}

TEST_F(LevelBar, PaintsTheFillUpToThePosition)
{
    // Hides the thumb so that it cannot cover the sampled pixels.
    Send(QVCM_SHOWTHUMB, 0, 0);
    Send(QVCM_SETCOLOR, 0, RGB(0, 0, 255));
    EXPECT_EQ(RGB(0, 0, 255), ShownPixel(bar, 8, 72));   // filled below 50
    EXPECT_EQ(RGB(65, 65, 65), ShownPixel(bar, 8, 32));  // the empty well above
    Send(QVCM_SETPOS, 0, 0);
    // At position 0 the fill starts at 95, so row 92 shows the empty well.
    EXPECT_EQ(RGB(65, 65, 65), ShownPixel(bar, 8, 92));
}

}  // namespace
