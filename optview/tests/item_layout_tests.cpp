// Columns, lines and scrolling of the option rows.
#include "item_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The second line of fields is the input to LayOutRows, the third the result expected from it;
// name labels a failure.
struct LayoutCase {
    const char* name;
    int cellWidth, cellHeight, clientWidth, clientHeight, rows, scrollPos;
    int columns, visibleRows, scrollMax, gap, position;
};

// In "three columns", 1250 / 385 gives 3 columns and the remaining 95 pixels make two gaps of 47;
// 30 rows fill 10 lines, all visible, so position 3 drops to 0. In "narrower than a cell" the
// division gives 0 columns, raised to 2, and the whole width of 200 becomes the gap.
const LayoutCase kLayouts[] = {
    {"worked example", 385, 46, 800, 500, 30, 3, 2, 10, 5, 30, 3},
    {"three columns", 385, 46, 1250, 500, 30, 3, 3, 10, 0, 47, 0},
    {"position beyond the range", 385, 46, 800, 500, 30, 9, 2, 10, 5, 30, 5},
    {"between one and two cells wide", 385, 46, 500, 500, 4, 0, 2, 10, 0, 115, 0},
    {"narrower than a cell", 385, 46, 200, 20, 4, 0, 2, 1, 1, 200, 0},
    {"three rows that all fit", 385, 46, 800, 500, 3, 0, 2, 10, 0, 30, 0},
    {"rows fill the last line", 100, 10, 400, 25, 9, 0, 4, 2, 1, 0, 0},
    {"no row made", 0, 0, 800, 500, 0, 2, 2, 1, 0, 0, 0},
    {"rows without a size", 0, 0, 800, 500, 5, 2, 2, 1, 0, 0, 0},
    {"empty client", 385, 46, 0, 0, 30, 0, 2, 1, 14, 0, 0},
};

TEST(ItemLayout, ColumnsLinesRangeAndGap)
{
    for (const LayoutCase& c : kLayouts) {
        const ItemLayout layout =
            LayOutRows(c.cellWidth, c.cellHeight, c.clientWidth, c.clientHeight, c.rows, c.scrollPos);
        EXPECT_EQ(c.columns, layout.columns) << c.name;
        EXPECT_EQ(c.visibleRows, layout.visibleRows) << c.name;
        EXPECT_EQ(c.scrollMax, layout.scrollMax) << c.name;
        EXPECT_EQ(c.gap, layout.gap) << c.name;
        EXPECT_EQ(c.position, layout.scrollPos) << c.name;
    }
}

TEST(ItemLayout, RowsGoLeftToRightThenDownFromTheScrolledLine)
{
    // The gap of 30 makes a column step of 415. Rows 0 and 1 lie three lines above the top edge,
    // at y -138, and rows 6 and 7 start the visible part at y 0.
    const ItemLayout two = LayOutRows(385, 46, 800, 500, 30, 3);
    for (int k : {0, 1, 6, 7, 29}) {
        const RowOrigin origin = OriginOfRow(k, two, 385, 46);
        EXPECT_EQ((k % 2) * 415, origin.x) << k;
        EXPECT_EQ((k / 2 - 3) * 46, origin.y) << k;
    }
    const ItemLayout three = LayOutRows(385, 46, 1250, 500, 30, 0);
    EXPECT_EQ(864, OriginOfRow(5, three, 385, 46).x);
    EXPECT_EQ(46, OriginOfRow(5, three, 385, 46).y);
    // Between one and two cells: the second column starts at the client's right edge.
    const ItemLayout narrow = LayOutRows(385, 46, 500, 500, 2, 0);
    EXPECT_EQ(500, OriginOfRow(1, narrow, 385, 46).x);
}

TEST(ItemLayout, ScrollRequests)
{
    struct Case {
        int code, thumb, position, scrollMax, expected;
    };
    // The page cases cover both the full step and the clamping: 9 goes up to 3 but 4 stops at 0,
    // and 7 goes down to 10 instead of 13. Code 8 has no enumerator and must leave the position
    // alone.
    const Case cases[] = {
        {kLineUp, 0, 0, 10, 0},       {kLineUp, 0, 3, 10, 2},       {kLineDown, 0, 10, 10, 10},
        {kLineDown, 0, 3, 10, 4},     {kPageUp, 0, 4, 10, 0},       {kPageUp, 0, 9, 10, 3},
        {kPageDown, 0, 0, 10, 6},     {kPageDown, 0, 0, 0, 0},      {kPageDown, 0, 7, 10, 10},
        {kThumbPosition, 7, 1, 10, 7}, {kThumbTrack, 4, 1, 10, 4},  {kTop, 0, 8, 10, 0},
        {kBottom, 0, 2, 10, 10},      {8 /* SB_ENDSCROLL */, 0, 5, 10, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ScrolledPosition(c.code, c.thumb, c.position, c.scrollMax))
            << "code " << c.code << " from " << c.position;
}

}  // namespace
