/*
 * Drives a real grid control through its window messages and checks return values, stored cells,
 * scroll bar state and what it sends its parent. A fixture creates the grid as a child of a
 * TestHost, whose window procedure records notifications in host.notes and draw requests in
 * host.draws. Tests send messages directly for settings and data, but post mouse presses and pump
 * the queue for taps. Make has to run before the other helpers, as they all work on the one grid
 * handle, and both record lists grow until a test or helper clears them.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "host_window.h"

namespace {

class Grid : public ::testing::Test {
protected:
    void Make(DWORD style, int height = 200)
    {
        grid = host.Create(WNDCLASS_QVINFOGRID, style, 10, 10, 300, height, 12);
        // A failed ASSERT leaves Make alone, not the test that called it, so the test would go on
        // with a null grid.
        ASSERT_NE(nullptr, grid);
    }
    LRESULT Send(UINT msg, WPARAM wp, LPARAM lp = 0) { return SendMessageA(grid, msg, wp, lp); }
    // The text pointer has to live only until the call returns, because SendMessage is
    // synchronous. That is why callers can pass the c_str() of a temporary.
    LRESULT SendText(UINT msg, WPARAM wp, const char* text) { return Send(msg, wp, reinterpret_cast<LPARAM>(text)); }
    LRESULT SetCell(int row, int column, const char* text, int editable = 0, int parentDraws = 0, int pencil = 1)
    {
        GridCellInfo info = {};
        info.row = row;
        info.column = column;
        info.editable = editable;
        info.pencil = pencil;
        info.parentDraws = parentDraws;
        // The cast is needed because the field is a plain char*: QVGM_GETCELL writes its answer
        // through the same member.
        info.text = const_cast<char*>(text);
        return Send(QVGM_SETCELL, reinterpret_cast<WPARAM>(&info));
    }
    std::string CellText(int row, int column, LRESULT* result = nullptr, int* editable = nullptr)
    {
        // Room for the longest cell text, 126 characters, and its terminator. The '#' fill makes a
        // text that the grid failed to write visible in the comparison.
        char text[127];
        std::memset(text, '#', sizeof text);
        GridCellInfo info = {};
        info.row = row;
        info.column = column;
        info.text = text;
        const LRESULT res = Send(QVGM_GETCELL, reinterpret_cast<WPARAM>(&info));
        if (result)
            *result = res;
        if (editable)
            *editable = info.editable;
        // The buffer is read only after a nonzero answer. On a refusal it may still be all '#'
        // with no terminator, so a fixed marker is returned instead.
        return res ? std::string(text) : std::string("<refused>");
    }
    // Three columns of 80, then rows (stored mode).
    void Fill(int rows)
    {
        // Inserts at positions 0 to 2, so on a grid that already has columns the new ones go in
        // front and the old ones move right.
        for (int j = 0; j < 3; ++j) {
            SendText(QVGM_INSERTCOLUMN, j, ("列" + std::to_string(j)).c_str());
            Send(QVGM_SETCOLUMNWIDTH, j, 80);
        }
        for (int i = 0; i < rows; ++i)
            SendText(QVGM_INSERTROW, i, ("行" + std::to_string(i)).c_str());
    }
    void Repaint()
    {
        // Old requests are dropped first, so that host.draws then holds those of a single full
        // paint. UpdateWindow sends WM_PAINT at once, so no message pumping is needed before
        // reading the list.
        host.draws.clear();
        InvalidateRect(grid, nullptr, TRUE);
        UpdateWindow(grid);
    }
    SCROLLINFO Scroll()
    {
        SCROLLINFO si = {};
        // GetScrollInfo needs cbSize and fMask set on input; SIF_ALL asks for range, page and
        // positions together.
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        GetScrollInfo(grid, SB_VERT, &si);
        return si;
    }

    // The host owns the grid and destroys it in its destructor, so tests never destroy the handle
    // themselves.
    TestHost host;
    HWND grid = nullptr;
};

TEST_F(Grid, NewGridAndItsSetters)
{
    Make(0);
    EXPECT_EQ(0, Send(QVGM_GETROWCOUNT, 0));
    EXPECT_EQ(0, Send(QVGM_GETCOLUMNCOUNT, 0));
    EXPECT_EQ(20, Send(QVGM_GETHEADERHEIGHT, 0));
    EXPECT_EQ(20, Send(QVGM_GETROWHEIGHT, 0));
    EXPECT_EQ(-1, Send(QVGM_GETCOLUMNWIDTH, 0));
    EXPECT_EQ(0, Send(QVGM_SETHEADERHEIGHT, 0));
    EXPECT_EQ(0, Send(QVGM_SETROWHEIGHT, 0));
    EXPECT_EQ(1, Send(QVGM_SETHEADERHEIGHT, 30));
    EXPECT_EQ(1, Send(QVGM_SETROWHEIGHT, 25));
    EXPECT_EQ(30, Send(QVGM_GETHEADERHEIGHT, 0));
    EXPECT_EQ(25, Send(QVGM_GETROWHEIGHT, 0));
    EXPECT_EQ(1, Send(QVGM_SHOWHEADER, 0));
    EXPECT_EQ(0, Send(QVGM_SETOWNERROWCOUNT, 5));  // not in owner-data mode

    // Both go in at position 0, so "A" pushes "B" to column 1. The third, at 5, is appended as
    // column 2, and its null title becomes an empty one.
    ASSERT_EQ(1, SendText(QVGM_INSERTCOLUMN, 0, "B"));
    ASSERT_EQ(1, SendText(QVGM_INSERTCOLUMN, 0, "A"));
    ASSERT_EQ(1, SendText(QVGM_INSERTCOLUMN, 5, nullptr));
    EXPECT_EQ(3, Send(QVGM_GETCOLUMNCOUNT, 0));
    EXPECT_EQ(10, Send(QVGM_GETCOLUMNWIDTH, 2));
    EXPECT_EQ(1, Send(QVGM_SETCOLUMNWIDTH, 2, -5));
    EXPECT_EQ(-5, Send(QVGM_GETCOLUMNWIDTH, 2));
    EXPECT_EQ(0, Send(QVGM_SETCOLUMNWIDTH, 3, 40));
    EXPECT_EQ(-1, Send(QVGM_GETCOLUMNWIDTH, static_cast<WPARAM>(-1)));

    char title[127];
    EXPECT_EQ(1, Send(QVGM_GETCOLUMNTITLE, 1, reinterpret_cast<LPARAM>(title)));
    EXPECT_STREQ("B", title);
    EXPECT_EQ(1, Send(QVGM_GETCOLUMNTITLE, 2, reinterpret_cast<LPARAM>(title)));
    EXPECT_STREQ("", title);
    const std::string longTitle(200, 't');
    EXPECT_EQ(1, SendText(QVGM_SETCOLUMNTITLE, 0, longTitle.c_str()));
    EXPECT_EQ(1, Send(QVGM_GETCOLUMNTITLE, 0, reinterpret_cast<LPARAM>(title)));
    EXPECT_EQ(std::string(126, 't'), title);
    EXPECT_EQ(0, SendText(QVGM_SETCOLUMNTITLE, 0, nullptr));
    EXPECT_EQ(0, SendText(QVGM_SETCOLUMNTITLE, 3, "x"));
    EXPECT_EQ(0, Send(QVGM_GETCOLUMNTITLE, 0, 0));
    EXPECT_EQ(0, Send(QVGM_GETCOLUMNTITLE, 3, reinterpret_cast<LPARAM>(title)));
    // Paints what is pending, so the update region is empty and GetUpdateRect reports just what
    // the next message invalidates.
    UpdateWindow(grid);
    EXPECT_EQ(1, Send(QVGM_SHOWCOLUMN, 1, 5));  // already shown: no repaint
    EXPECT_FALSE(GetUpdateRect(grid, nullptr, FALSE));
    EXPECT_EQ(1, Send(QVGM_SHOWCOLUMN, 1, 0));
    EXPECT_TRUE(GetUpdateRect(grid, nullptr, FALSE));
    EXPECT_EQ(0, Send(QVGM_SHOWCOLUMN, 3, 0));
    EXPECT_EQ(0, Send(QVGN_DRAWCELL, 0));  // sent by the grid only
}

TEST_F(Grid, StoredRowsAndCells)
{
    Make(0);
    EXPECT_EQ(0, SendText(QVGM_INSERTROW, 0, "no columns"));
    EXPECT_EQ("<refused>", CellText(0, 0));
    // Removes the row without cells, so that the rows added by Fill start at 0.
    EXPECT_EQ(1, Send(QVGM_DELETEROW, 0));
    Fill(3);
    EXPECT_EQ(3, Send(QVGM_GETROWCOUNT, 0));
    // The rows are now 行0, 新, 行1, 行2, and the insert at 99 appends 末 as row 4. The indexes used
    // further down rely on this order.
    EXPECT_EQ(1, SendText(QVGM_INSERTROW, 1, "新"));  // before row 1
    EXPECT_EQ(4, SendText(QVGM_INSERTROW, 99, "末"));
    EXPECT_EQ("行0", CellText(0, 0));
    EXPECT_EQ("新", CellText(1, 0));
    EXPECT_EQ("末", CellText(4, 0));
    EXPECT_EQ("", CellText(4, 2));

    EXPECT_EQ(1, SetCell(2, 2, "编辑", 1));
    int editable = 0;
    EXPECT_EQ("编辑", CellText(2, 2, nullptr, &editable));
    EXPECT_EQ(1, editable);
    EXPECT_EQ(1, SetCell(2, 2, nullptr));  // a null text empties the cell
    EXPECT_EQ("", CellText(2, 2, nullptr, &editable));
    EXPECT_EQ(0, editable);
    // The text pointer stays null here. Editable starts at 9, so reading 0 afterwards proves that
    // the flags are filled in even when no text is wanted.
    GridCellInfo noText = {};
    noText.row = 2;
    noText.editable = 9;
    EXPECT_EQ(1, Send(QVGM_GETCELL, reinterpret_cast<WPARAM>(&noText)));
    EXPECT_EQ(0, noText.editable);

    struct Bad {
        int row, column;
    };
    // With five rows and three columns these lie one step outside each edge: row 5, row -1, column
    // 3 and column -1.
    for (const Bad& b : {Bad{5, 0}, Bad{-1, 0}, Bad{0, 3}, Bad{0, -1}}) {
        LRESULT res = 1;
        CellText(b.row, b.column, &res);
        EXPECT_EQ(0, res) << b.row << "," << b.column;
        EXPECT_EQ(0, SetCell(b.row, b.column, "x")) << b.row << "," << b.column;
    }
    EXPECT_EQ(0, Send(QVGM_GETCELL, 0));
    EXPECT_EQ(0, Send(QVGM_SETCELL, 0));

    ASSERT_EQ(1, SendText(QVGM_INSERTCOLUMN, 0, "前"));  // every row gains an empty cell 0
    EXPECT_EQ("", CellText(1, 0));
    EXPECT_EQ("新", CellText(1, 1));
    EXPECT_EQ(0, Send(QVGM_DELETEROW, 5));
    EXPECT_EQ(0, Send(QVGM_DELETEROW, static_cast<WPARAM>(-1)));
    EXPECT_EQ(1, Send(QVGM_DELETEROW, 1));
    EXPECT_EQ("行1", CellText(1, 1));
    EXPECT_EQ(0, Send(QVGM_DELETEALLROWS, 0));
    EXPECT_EQ(0, Send(QVGM_GETROWCOUNT, 0));
    EXPECT_EQ(4, Send(QVGM_GETCOLUMNCOUNT, 0));
}

TEST_F(Grid, OwnerDataModeAsksTheParentForEveryPaintedCell)
{
    Make(QVGS_OWNERDATA, 226);  // 10 rows of 20 below the header
    Fill(0);
    EXPECT_EQ(-1, SendText(QVGM_INSERTROW, 0, "x"));
    EXPECT_EQ(-1, Send(QVGM_DELETEALLROWS, 0));
    EXPECT_EQ(0, Send(QVGM_DELETEROW, 0));
    EXPECT_EQ(1, Send(QVGM_SETOWNERROWCOUNT, 100));
    EXPECT_EQ(100, Send(QVGM_GETROWCOUNT, 0));
    LRESULT res = 1;
    CellText(0, 0, &res);
    EXPECT_EQ(0, res);

    EXPECT_EQ(0, Send(QVGM_SHOWSCROLLBAR, 1));
    // Position 410 is cut to a multiple of the row height: 410 / 20 = 20 whole rows, so 20 * 20 =
    // 400, and painting starts at row 20.
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 410));  // whole rows: 400
    EXPECT_EQ(400, Scroll().nPos);
    Repaint();
    ASSERT_EQ(80u * 3, host.draws.size());  // rows 20 to 99, also those below the view
    const DrawRequest& d = host.draws.front();
    EXPECT_EQ(20, d.row);
    EXPECT_EQ(0, d.column);
    EXPECT_EQ(0, d.editable);
    EXPECT_FALSE(d.hasText);
    EXPECT_TRUE(d.hasDc);
    // Row 20 takes the place of the first row, 23 to 43. The right edge 81 is one less than 2 + 80
    // = 82, where the next shown column starts.
    const RECT first = {2, 23, 81, 43};
    EXPECT_TRUE(EqualRect(&first, &d.rect));
    EXPECT_EQ(99, host.draws.back().row);
    EXPECT_EQ(2, host.draws.back().column);

    Send(QVGM_SHOWCOLUMN, 1, 0);
    Repaint();
    EXPECT_EQ(80u * 2, host.draws.size());
    EXPECT_EQ(2, host.draws[1].column);
    EXPECT_EQ(82, host.draws[1].rect.left);  // the hidden column takes no room
}

TEST_F(Grid, ParentDrawsFlaggedCellsOnly)
{
    Make(0);
    Fill(2);
    SetCell(1, 1, "父", 1, 1);
    Repaint();
    ASSERT_EQ(1u, host.draws.size());
    const DrawRequest& d = host.draws.front();
    EXPECT_EQ(1, d.row);
    EXPECT_EQ(1, d.column);
    EXPECT_EQ(1, d.editable);
    // SetCell stored both pencil and parentDraws as 1, yet the request carries 0 for them, unlike
    // editable, which arrives as stored.
    EXPECT_EQ(0, d.pencil);
    EXPECT_EQ(0, d.parentDraws);
    EXPECT_EQ("父", d.text);

    // Drawn by the parent: the control paints nothing over it.
    host.drawFill = RGB(255, 0, 0);
    // A nonzero answer tells the grid that the parent has drawn the cell, so the red fill must
    // survive. With 0 the grid goes on to draw the cell itself, over whatever the parent painted.
    host.drawResult = 1;
    Repaint();
    const int cx = d.rect.left + 40, cy = d.rect.top + 10;
    EXPECT_EQ(RGB(255, 0, 0), ShownPixel(grid, d.rect.right - 5, cy));  // where the pencil would be
    EXPECT_EQ(RGB(255, 0, 0), ShownPixel(grid, cx, cy));
    host.drawResult = 0;
    Repaint();
    EXPECT_NE(RGB(255, 0, 0), ShownPixel(grid, d.rect.right - 5, cy));  // the pencil over the fill
}

TEST_F(Grid, TapsSelectCellsAndReportEditableOnes)
{
    Make(0);
    Fill(3);
    SetCell(0, 0, "看", 0, 1);  // parent-drawn: every repaint shows as a draw request
    SetCell(1, 2, "改", 1);
    host.notes.clear();

    // Returns whether the press led to a repaint. It can tell because cell (0, 0) asks the parent
    // to draw it, so a paint leaves at least one entry in the list emptied beforehand.
    auto tap = [&](int x, int y) {
        host.draws.clear();
        PostPress(grid, x, y);
        return !host.draws.empty();  // repainted
    };
    EXPECT_TRUE(tap(20, 30));  // cell (0, 0), not editable
    EXPECT_TRUE(host.NotesWithCode(QVGN_TAP).empty());
    EXPECT_FALSE(tap(25, 35));  // the same cell again

    // x 200 lies in column 2, which starts at 2 + 80 + 80 = 162, and (50 - 23) / 20 = 1 gives the
    // row.
    EXPECT_TRUE(tap(200, 50));  // cell (1, 2), editable
    auto taps = host.NotesWithCode(QVGN_TAP);
    ASSERT_EQ(1u, taps.size());
    EXPECT_EQ(1, taps[0].row);
    EXPECT_EQ(2, taps[0].column);
    EXPECT_EQ(grid, taps[0].from);
    EXPECT_EQ(12u, taps[0].id);
    EXPECT_EQ(12u, taps[0].wParam);

    tap(100, 10);   // header, column 1
    tap(280, 10);   // header right of the last column
    taps = host.NotesWithCode(QVGN_TAP);
    ASSERT_EQ(3u, taps.size());
    EXPECT_EQ(-1, taps[1].row);
    EXPECT_EQ(1, taps[1].column);
    EXPECT_EQ(-1, taps[2].row);
    EXPECT_EQ(-1, taps[2].column);

    // Selects (0, 0) again without a notification, as that cell is not editable. The count of
    // three below therefore still holds.
    tap(20, 30);
    EXPECT_TRUE(tap(20, 150));  // below the last row: the selection goes
    EXPECT_FALSE(tap(0, 30));   // the frame: nothing was selected
    EXPECT_EQ(3u, host.NotesWithCode(QVGN_TAP).size());
}

TEST_F(Grid, ScrollBarRangeAndClamping)
{
    Make(0, 226);
    Fill(20);
    EXPECT_EQ(0, Send(QVGM_SHOWSCROLLBAR, 1));
    EXPECT_EQ(0, Send(QVGM_SHOWSCROLLBAR, 1));  // unchanged
    SCROLLINFO si = Scroll();
    RECT client;
    GetClientRect(grid, &client);
    // Taken from the real client area rather than from the 226 asked for, since a window frame
    // would make it smaller.
    const int page = (client.bottom - 20) / 20 * 20;
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(20 * 20 + 20 - 1, si.nMax);
    EXPECT_EQ(static_cast<UINT>(page), si.nPage);

    Send(WM_VSCROLL, SB_BOTTOM);
    // The last position at which a full page still fits. With a page of 200 and a maximum of 419
    // it is 419 - 200 + 1 = 220, and a line up then leads to 200.
    EXPECT_EQ(si.nMax - page + 1, Scroll().nPos);
    Send(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(si.nMax - page + 1 - 20, Scroll().nPos);
    Send(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(0, Scroll().nPos);
    Send(WM_VSCROLL, SB_PAGEDOWN);
    // A page step is one header height shorter than the page, so a page of 200 moves by 180.
    EXPECT_EQ(page - 20, Scroll().nPos);

    EXPECT_EQ(1, Send(QVGM_DELETEROW, 0, 1));
    EXPECT_EQ(19 * 20 + 20 - 1, Scroll().nMax);
    EXPECT_TRUE(GetWindowLongA(grid, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(0, Send(QVGM_DELETEALLROWS, 0));
    // Nothing left to scroll: the bar goes (the resize then leaves the header's range).
    EXPECT_FALSE(GetWindowLongA(grid, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(0, Scroll().nPos);

    Send(QVGM_SETROWHEIGHT, 20);
    Fill(0);
    // The bar is still switched on from before, so adding rows has to bring WS_VSCROLL back
    // without another QVGM_SHOWSCROLLBAR.
    for (int i = 0; i < 20; ++i)
        SendText(QVGM_INSERTROW, i, "再");
    EXPECT_TRUE(GetWindowLongA(grid, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(0, Send(QVGM_SHOWSCROLLBAR, 0));  // off: range 0..0 hides it
    si = Scroll();
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(0, si.nMax);
    EXPECT_EQ(0, si.nPos);
    EXPECT_FALSE(GetWindowLongA(grid, GWL_STYLE) & WS_VSCROLL);
}

}  // namespace
