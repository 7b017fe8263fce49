/*
 * Checks the level bar's geometry and pointer handling without a window. The tests build a
 * QvColumnState, pass it with a fixed rectangle to the model functions and compare the returned
 * rectangles and actions.
 */
#include <gtest/gtest.h>
#include "column_model.h"

namespace {

// In this bar the well spans y = 5 to 95, so a position of 3 out of 6 fills from 95 - 3 * 90 / 6 =
// 50.
const QvRect kBar = {0, 0, 40, 100};

TEST(ColumnModel, FillTopAndThumbFollowThePosition)
{
    QvColumnState s;  // 3 of 6
    EXPECT_EQ(50, ColumnFillTop(s, kBar));
    const QvRect mid = ColumnThumbRect(s, kBar);
    EXPECT_EQ(43, mid.top);
    EXPECT_EQ(56, mid.bottom);  // rows 43 to 55
    EXPECT_EQ(5, mid.left);
    EXPECT_EQ(35, mid.right);

    // At the ends the 13-row thumb is kept one pixel inside the bar instead of being centred on
    // the fill's edge.
    s.position = 0;
    const QvRect bottom = ColumnThumbRect(s, kBar);
    EXPECT_EQ(86, bottom.top);
    EXPECT_EQ(99, bottom.bottom);
    s.position = 6;
    const QvRect top = ColumnThumbRect(s, kBar);
    EXPECT_EQ(1, top.top);
    EXPECT_EQ(14, top.bottom);
}

TEST(ColumnModel, FillTopStaysInTheWellForOddStates)
{
    QvColumnState s;
    s.position = -4;  // accepted by the setter, below the well
    EXPECT_EQ(95, ColumnFillTop(s, kBar));
    s.maximum = 0;  // would divide by 0
    EXPECT_EQ(95, ColumnFillTop(s, kBar));
    const QvRect t = ColumnThumbRect(s, kBar);
    EXPECT_GE(t.top, kBar.top);
    EXPECT_LE(t.bottom, kBar.bottom);
}

TEST(ColumnModel, PressesJumpToBandsAndTrackPositions)
{
    struct Case {
        int y;
        bool setPos;
        int pos;
    };
    // Thumb hidden, position 3 of 6: the well maps y to the nearest position.
    const Case cases[] = {
        {50, false, 0},  // 45 * 6 / 90 = 3: already there
        {2, true, 6},    // top band
        {97, true, 0},   // bottom band
        {20, true, 5},   // 75 * 6 / 90 = 5
        {87, true, 1},   // 8 * 6 / 90 = 0.53
        {88, true, 0},   // 7 * 6 / 90 = 0.47
        {5, true, 6},    // first row of the track
    };
    for (const Case& c : cases) {
        QvColumnState s;
        s.thumbShown = 0;
        const ColumnAction a = ColumnPress(s, kBar, {20, c.y});
        // Every press captures the mouse, but with the thumb hidden none starts a drag.
        EXPECT_TRUE(a.capture) << c.y;
        EXPECT_FALSE(s.dragging) << c.y;
        EXPECT_EQ(c.setPos, a.setPos) << c.y;
        if (c.setPos) {
            EXPECT_EQ(c.pos, a.pos) << c.y;
        }
    }
}

TEST(ColumnModel, DragFromTheThumbFollowsTheMoves)
{
    QvColumnState s;
    ColumnAction a = ColumnPress(s, kBar, {20, 50});
    EXPECT_TRUE(a.capture);
    EXPECT_TRUE(a.handCursor);
    EXPECT_FALSE(a.setPos);
    // Stops the test here on failure, as the moves below mean nothing without a drag.
    ASSERT_TRUE(s.dragging);

    a = ColumnMove(s, kBar, {20, 20});
    EXPECT_TRUE(a.setPos);
    EXPECT_EQ(5, a.pos);
    // Above or below the bar the height alone decides, even with x far to the right; only beside
    // the track does x = 300 block the change.
    a = ColumnMove(s, kBar, {300, -20});  // above the bar: the maximum
    EXPECT_EQ(6, a.pos);
    a = ColumnMove(s, kBar, {300, 140});  // below: 0
    EXPECT_TRUE(a.setPos);
    EXPECT_EQ(0, a.pos);
    a = ColumnMove(s, kBar, {300, 50});  // right of the track: no change
    EXPECT_FALSE(a.setPos);
    EXPECT_TRUE(a.handCursor);
}

TEST(ColumnModel, BarWithoutPointerInputIgnoresPresses)
{
    QvColumnState s;
    s.interactive = 0;
    const ColumnAction a = ColumnPress(s, kBar, {20, 50});
    EXPECT_FALSE(a.capture);
    EXPECT_FALSE(s.dragging);
    // Without a drag, a move must not ask for the hand cursor either.
    EXPECT_FALSE(ColumnMove(s, kBar, {20, 50}).handCursor);
}

}  // namespace
