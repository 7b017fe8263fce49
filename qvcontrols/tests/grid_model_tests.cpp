/*
 * Checks the grid's row and column store, hit test, tap handling and scroll arithmetic directly on
 * a QvInfoGridState, with no window involved. The store tests insert columns and rows and read
 * them back through GridCellAt. The layout tests share a fixture that turns points into hits with
 * GridHitTest; GridTap then applies a hit to the selection kept in the same state. Steps within a
 * test build on each other, so a changed index or tap shifts what later lines expect.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "grid_model.h"

namespace {

std::string CellText(QvInfoGridState& g, int row, int column)
{
    const GridCell* cell = GridCellAt(g, row, column);
    return cell ? cell->text : "<none>";
}

TEST(GridModel, ColumnsAndRowsKeepOneCellPerColumn)
{
    QvInfoGridState g;
    EXPECT_EQ(0, GridInsertRow(g, 0, "ignored"));  // no columns: an empty row
    EXPECT_EQ(0, g.rows.At(0)->GetSize());
    ASSERT_EQ(1, GridInsertColumn(g, 0, "A"));
    ASSERT_EQ(1, GridInsertColumn(g, 5, "B"));  // past the end: appended
    EXPECT_STREQ("B", g.columns.At(1)->title);
    EXPECT_EQ(10, g.columns.At(1)->width);
    EXPECT_EQ(2, g.rows.At(0)->GetSize());

    // Index 9 is past the end, so "r1" is appended as row 1. Index 0 then pushes both rows down,
    // which gives "r0", the empty row, "r1".
    EXPECT_EQ(1, GridInsertRow(g, 9, "r1"));
    EXPECT_EQ(0, GridInsertRow(g, 0, "r0"));
    GridCopyText(GridCellAt(g, 0, 1)->text, "r0b");
    ASSERT_EQ(1, GridInsertColumn(g, 0, nullptr));  // every row gains an empty cell 0
    EXPECT_STREQ("", g.columns.At(0)->title);
    EXPECT_EQ("", CellText(g, 0, 0));
    EXPECT_EQ("r0", CellText(g, 0, 1));
    EXPECT_EQ("r0b", CellText(g, 0, 2));
    EXPECT_EQ("r1", CellText(g, 2, 1));
    for (int i = 0; i < g.rows.GetSize(); ++i)
        EXPECT_EQ(3, g.rows.At(i)->GetSize());

    EXPECT_EQ(0, GridDeleteRow(g, 3));
    EXPECT_EQ(0, GridDeleteRow(g, -1));
    EXPECT_EQ(1, GridDeleteRow(g, 0));
    EXPECT_EQ("", CellText(g, 0, 1));  // the old row 1 moved up
    EXPECT_EQ(2, GridRowCount(g));
    EXPECT_EQ(0, GridDeleteAllRows(g));
    EXPECT_EQ(0, GridRowCount(g));
    EXPECT_EQ(3, GridColumnCount(g));
}

TEST(GridModel, OwnerDataModeKeepsNoRows)
{
    QvInfoGridState g;
    g.ownerData = 1;
    g.ownerRowCount = 100;
    GridInsertColumn(g, 0, "A");
    // A refused insert answers -1 and a refused delete 0. Neither touches the row count, which
    // comes from ownerRowCount and stays 100.
    EXPECT_EQ(-1, GridInsertRow(g, 0, "x"));
    EXPECT_EQ(0, GridDeleteRow(g, 0));
    EXPECT_EQ(-1, GridDeleteAllRows(g));
    EXPECT_EQ(nullptr, GridCellAt(g, 0, 0));
    EXPECT_EQ(100, GridRowCount(g));
}

TEST(GridModel, TextsAreCutTo126Characters)
{
    const std::string longText(200, 'x');
    char field[128];
    // The fill leaves no terminator in the field, so the comparison below holds only if
    // GridCopyText writes one right after character 126.
    std::memset(field, '#', sizeof field);
    GridCopyText(field, longText.c_str());
    EXPECT_EQ(std::string(126, 'x'), field);
    GridCopyText(field, nullptr);
    EXPECT_STREQ("", field);
}

TEST(GridModel, BadColumnIndexesCountAsTooLarge)
{
    QvInfoGridState g;
    GridInsertColumn(g, 0, "A");
    EXPECT_NE(nullptr, GridColumnAt(g, 0));
    EXPECT_EQ(nullptr, GridColumnAt(g, 1));
    // Converted to unsigned, -1 becomes the largest possible index, so an upper bound check is
    // enough to refuse it.
    EXPECT_EQ(nullptr, GridColumnAt(g, static_cast<unsigned>(-1)));
}

// Grid 200 x 200 with columns of 50, 60 (hidden) and 40 and 3 stored rows.
class GridLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Index 9 lies past the end on each insert, so columns and rows are appended in loop
        // order.
        for (const char* t : {"A", "B", "C"})
            GridInsertColumn(g, 9, t);
        g.columns.At(0)->width = 50;
        g.columns.At(1)->width = 60;
        g.columns.At(1)->shown = 0;
        g.columns.At(2)->width = 40;
        for (int i = 0; i < 3; ++i)
            GridInsertRow(g, 9, nullptr);
    }
    GridHit Hit(int x, int y, int scroll = 0) { return GridHitTest(g, client, scroll, {x, y}); }

    QvInfoGridState g;
    const QvRect client = {0, 0, 200, 200};
};

TEST_F(GridLayout, HitTestFollowsThePaintedLayout)
{
    // Shown columns span x 2 to 51 and 52 to 91, and the row is (y - 23 + scroll) / 20. With
    // scroll 40, y 30 gives 47 / 20 = 2, while y 50 gives 67 / 20 = 3, one past the last row.
    struct Case {
        int x, y, scroll;
        GridHitKind kind;
        int row, column;
    };
    // Content starts at 2; the header is 20 high, the first row at 23.
    const Case cases[] = {
        {10, 10, 0, GridHitKind::Header, -1, 0},
        {60, 10, 0, GridHitKind::Header, -1, 2},  // the hidden column is skipped
        {150, 10, 0, GridHitKind::Header, -1, -1},
        {10, 22, 0, GridHitKind::Cell, 0, 0},  // header's bottom line counts as row 0
        {51, 30, 0, GridHitKind::Cell, 0, 0},
        {52, 30, 0, GridHitKind::Cell, 0, 2},
        {60, 63, 0, GridHitKind::Cell, 2, 2},
        {60, 83, 0, GridHitKind::Nothing, -1, -1},  // below the last row
        {92, 30, 0, GridHitKind::Nothing, -1, -1},  // right of the last column
        {0, 30, 0, GridHitKind::Nothing, -1, -1},   // the frame
        {10, 199, 0, GridHitKind::Nothing, -1, -1},
        {10, 30, 40, GridHitKind::Cell, 2, 0},  // scrolled by two rows
        {10, 50, 40, GridHitKind::Nothing, -1, -1},
    };
    for (const Case& c : cases) {
        const GridHit h = Hit(c.x, c.y, c.scroll);
        EXPECT_EQ(c.kind, h.kind) << c.x << "," << c.y;
        // The -1, -1 of the Nothing cases only fills the table; row and column are not compared
        // for them.
        if (h.kind != GridHitKind::Nothing) {
            EXPECT_EQ(c.row, h.row) << c.x << "," << c.y;
            EXPECT_EQ(c.column, h.column) << c.x << "," << c.y;
        }
    }
    g.headerShown = 0;  // rows start 2 below the top
    // Now (22 - 2) / 20 = 1, while the same point hit row 0 with the header shown.
    const GridHit h = Hit(10, 22);
    EXPECT_EQ(GridHitKind::Cell, h.kind);
    EXPECT_EQ(1, h.row);
}

TEST_F(GridLayout, TapsSelectAndNotifyEditableCellsAndTheHeader)
{
    GridTapResult r = GridTap(g, Hit(10, 30));
    EXPECT_TRUE(r.repaint);
    EXPECT_FALSE(r.notify);  // not editable
    EXPECT_EQ(0, g.selectedRow);
    EXPECT_EQ(0, g.selectedColumn);
    r = GridTap(g, Hit(12, 35));  // same cell again
    EXPECT_FALSE(r.repaint);

    GridCellAt(g, 1, 2)->editable = 1;
    r = GridTap(g, Hit(60, 45));
    EXPECT_TRUE(r.repaint);
    EXPECT_TRUE(r.notify);

    r = GridTap(g, Hit(150, 10));
    EXPECT_TRUE(r.notify);
    EXPECT_EQ(-1, g.selectedRow);
    EXPECT_EQ(-1, g.selectedColumn);
    EXPECT_TRUE(r.repaint);  // from (1, 2) to (-1, -1)
    r = GridTap(g, Hit(150, 10));
    EXPECT_FALSE(r.repaint);
    EXPECT_TRUE(r.notify);

    r = GridTap(g, Hit(10, 190));  // nothing there, but (-1, -1) is no selection
    EXPECT_FALSE(r.repaint);
    // Selects (0, 0) again, so the next tap on empty space has a selection to clear and must
    // repaint.
    GridTap(g, Hit(10, 30));
    r = GridTap(g, Hit(10, 190));
    EXPECT_TRUE(r.repaint);
    EXPECT_FALSE(r.notify);
    EXPECT_EQ(-1, g.selectedRow);

    g.ownerData = 1;  // every tapped cell is reported
    g.ownerRowCount = 5;
    // (90 - 23) / 20 = 3 is beyond the three stored rows; ownerRowCount makes it a valid row.
    EXPECT_TRUE(GridTap(g, Hit(10, 90)).notify);
    EXPECT_EQ(3, g.selectedRow);
}

TEST_F(GridLayout, ScrollRangeAndPageStep)
{
    const GridScrollRange withHeader = GridScrollRangeFor(g, 10, 105);
    EXPECT_EQ(80, withHeader.page);  // (105 - 20) / 20 * 20
    EXPECT_EQ(220, withHeader.total);
    // The header's 20 come off the page before it is rounded down to whole rows: 80 - 20 = 60.
    // Without a header, 95 rounds down to 80.
    EXPECT_EQ(60, GridPageStep(g, 80));
    EXPECT_EQ(0, GridPageStep(g, 10));  // a page below the header height
    g.headerShown = 0;
    const GridScrollRange bare = GridScrollRangeFor(g, 10, 105);
    EXPECT_EQ(100, bare.page);
    EXPECT_EQ(200, bare.total);
    EXPECT_EQ(80, GridPageStep(g, 95));
}

}  // namespace
