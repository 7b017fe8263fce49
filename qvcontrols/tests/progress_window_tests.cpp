#include <gtest/gtest.h>
#include "host_window.h"

namespace {

const COLORREF kBlock = RGB(40, 170, 70);  // centre of the frame bitmap
const COLORREF kWhite = RGB(255, 255, 255);

// The train's left edge as shown: the first block pixel on the middle row.
int ShownTrainX(HWND bar)
{
    for (int x = 4; x < 96; ++x)
        if (ShownPixel(bar, x, 10) == kBlock)
            return x;
    return -1;
}

TEST(BusyBar, RunsStopsAndPaintsTheTrainWhileRunning)
{
    TestHost host;
    HWND bar = host.Create(WNDCLASS_QVPROGRESSBAR, 0, 10, 10, 100, 20, 3);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(-1, ShownTrainX(bar));  // stopped: the empty frame
    EXPECT_EQ(kWhite, ShownPixel(bar, 50, 10));

    EXPECT_EQ(0, SendMessageA(bar, QVPM_RUN, 1, MAKELPARAM(5, 20)));
    InvalidateRect(bar, nullptr, TRUE);
    EXPECT_EQ(4, ShownTrainX(bar));  // no tick yet
    // Each block is 6 wide, one every 9.
    EXPECT_EQ(kBlock, ShownPixel(bar, 4 + 9 * 4 + 5, 10));
    EXPECT_EQ(kWhite, ShownPixel(bar, 4 + 6, 10));

    int x = 4;
    ASSERT_TRUE(PumpUntil([&] { return (x = ShownTrainX(bar)) > 4; }, nullptr, 3000));
    EXPECT_EQ(0, (x - 4) % 5);  // moved by whole steps of 5
    // It reaches the right limit 100 - 4 - 42 and comes back.
    ASSERT_TRUE(PumpUntil([&] { return ShownTrainX(bar) == 54; }, nullptr, 3000));
    ASSERT_TRUE(PumpUntil([&] { return ShownTrainX(bar) < 54; }, nullptr, 3000));

    EXPECT_EQ(0, SendMessageA(bar, QVPM_RUN, 0, 7));
    InvalidateRect(bar, nullptr, TRUE);
    EXPECT_EQ(-1, ShownTrainX(bar));
    const int before = GetTickCount();
    PumpFor(100);
    EXPECT_GE(static_cast<int>(GetTickCount()) - before, 100);
    EXPECT_EQ(-1, ShownTrainX(bar));  // no timer runs
}

}  // namespace
