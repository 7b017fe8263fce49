/*
 * Paints the grid into a buffered context from the state in the grid model. GridPaint draws the
 * border, the header and the grid lines, then each cell from the first scrolled row on, with the
 * selection frame over the selected cell. Owner-data cells are drawn by the parent on request;
 * stored cells are drawn here unless they ask for the parent and it accepts. Each routine walks
 * the columns in the same way, skipping hidden ones and adding up widths, so header, lines and
 * cells stay aligned.
 */
#include <algorithm>
#include "grid_paint.h"
#include "library.h"
#include "paint_routines.h"
#include "qvcontrols.h"
#include "window_state.h"

namespace {

void StretchWhole(HDC dc, HBITMAP bitmap, int x, int y, int cx, int cy)
{
    if (!bitmap)
        return;
    const SIZE size = QvBitmapSize(bitmap);
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, bitmap);
    StretchBlt(dc, x, y, cx, cy, src, 0, 0, size.cx, size.cy, SRCCOPY);
    // The bitmap must leave the context before the context is deleted; it belongs to the caller
    // and is not freed here.
    SelectObject(src, old);
    DeleteDC(src);
}

// Sends the draw request with the context's state saved around it; the
// result tells whether the parent drew the cell.
bool RequestDraw(HWND hwnd, HDC dc, GridCellInfo& info)
{
    // The parent may select its own font, pens or colours; restoring the state keeps them out of
    // the cells painted next.
    const int saved = SaveDC(dc);
    const LRESULT drawn = SendMessageA(GetParent(hwnd), QVGN_DRAWCELL, 0, reinterpret_cast<LPARAM>(&info));
    RestoreDC(dc, saved);
    return drawn != 0;
}

// Returns the x right of the last shown column.
int PaintHeader(HDC dc, const QvInfoGridState& g, const RECT& r)
{
    const int h = g.headerHeight;
    StretchWhole(dc, g_qvLibrary.header, r.left, r.top, r.right - r.left, h);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    HPEN linePen = CreatePen(PS_SOLID, 1, g.headerLineColour);
    HPEN whitePen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, linePen);
    int x = r.left;
    for (int j = 0; j < g.columns.GetSize(); ++j) {
        const GridColumn* col = g.columns.At(j);
        if (!col->shown)
            continue;
        RECT text = {x + 6, r.top, x + col->width, r.top + h};
        DrawTextA(dc, col->title, -1, &text, DT_SINGLELINE | DT_VCENTER);
        x += col->width;
        SelectObject(dc, linePen);
        Line(dc, x, r.top, x, r.top + h);
        // A white line right beside the dark one makes the separator look engraved: a column of 50
        // from x = 2 gets its lines at 52 and 53.
        SelectObject(dc, whitePen);
        Line(dc, x + 1, r.top, x + 1, r.top + h);
    }
    SelectObject(dc, linePen);
    // Drawn just below the header's height, in the pixel that GridPaint skips with its + 1.
    Line(dc, r.left, r.top + h, x + 1, r.top + h);
    // A pen still selected in a context cannot be deleted, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(linePen);
    DeleteObject(whitePen);
    return x;
}

void PaintGridLines(HDC dc, const QvInfoGridState& g, const RECT& r, int visibleRows)
{
    ScopedPen pen(dc, PS_SOLID, g.gridLineColour);
    // visibleRows runs to the grid's last row, not to the bottom of the window; what falls below
    // is clipped.
    const int bottom = r.top + visibleRows * g.rowHeight;
    int x = r.left;
    for (int j = 0; j < g.columns.GetSize(); ++j) {
        const GridColumn* col = g.columns.At(j);
        if (!col->shown)
            continue;
        x += col->width;
        // After this loop x is the right edge of the last shown column, where the row lines end.
        Line(dc, x, r.top, x, bottom);
    }
    for (int k = 0; k < visibleRows; ++k) {
        const int y = r.top + (k + 1) * g.rowHeight;
        Line(dc, r.left, y, x, y);
    }
}

void PaintStoredCell(HWND hwnd, HDC dc, GridCell* cell, GridCellInfo& info)
{
    bool drawn = false;
    if (cell->parentDraws) {
        info.editable = cell->editable;
        // Points into the cell itself, and the cell is used again if the parent declines, so the
        // parent must not delete rows or columns while it handles the request.
        info.text = cell->text;
        drawn = RequestDraw(hwnd, dc, info);
    }
    if (drawn)
        return;
    const RECT& c = info.rect;
    // Two pixels more at the bottom move the centred text down by one.
    RECT text = {c.left + 4, c.top, c.right, c.bottom + 2};
    DrawTextA(dc, cell->text, -1, &text, DT_SINGLELINE | DT_VCENTER);
    if (cell->editable && cell->pencil) {
        RECT p = c;
        InflateRect(&p, -2, -2);
        // The pencil is a square at the right, as large as the cell allows: a 49 by 20 cell
        // shrinks to 45 by 16, so it is 16 a side. Drawn after the text, it covers a long one.
        const int s = std::min(p.bottom - p.top, p.right - p.left);
        StretchWhole(dc, g_qvLibrary.pencil, p.right - s, p.top, s, s);
    }
}

void PaintSelection(HDC dc, RECT r)
{
    // Dotted pens work only at a width of 1; a thicker one would come out solid.
    HPEN pen = CreatePen(PS_DOT, 1, RGB(64, 64, 64));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    InflateRect(&r, -1, -1);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace

void GridPaint(HWND hwnd, QvInfoGridState& g, int scrollPos)
{
    // Any remainder is dropped, so the top row is painted whole: scrollPos 70 with rows of 20
    // starts at row 3, just like 60.
    const int first = scrollPos / g.rowHeight;
    BufferedPaint paint(hwnd);
    HDC dc = paint.dc();
    const RECT& client = paint.client();
    {
        ScopedPen border(dc, PS_SOLID, g.borderColour);
        Rectangle(dc, client.left, client.top, client.right, client.bottom);
    }
    RECT r = client;
    InflateRect(&r, -2, -2);
    if (g.headerShown) {
        PaintHeader(dc, g, r);
        r.top += g.headerHeight + 1;
    }
    const int count = GridRowCount(g);
    // Scrolled past the last row: no lines, rather than lines up into the header.
    PaintGridLines(dc, g, r, std::max(0, count - first));
    for (int row = first; row < count; ++row) {
        const int y = r.top + (row - first) * g.rowHeight;
        int x = r.left;
        for (int j = 0; j < g.columns.GetSize(); ++j) {
            const GridColumn* col = g.columns.At(j);
            if (!col->shown)
                continue;
            // Zeroed, so for owner data the parent gets no text and an editable flag of 0, only
            // the place to draw.
            GridCellInfo info = {};
            info.row = row;
            info.column = j;
            info.hdc = dc;
            // Ends one pixel short of the column's right boundary, which keeps the cell off the
            // grid line there.
            info.rect = RECT{x, y, x + col->width - 1, y + g.rowHeight};
            if (g.ownerData)
                RequestDraw(hwnd, dc, info);
            else
                PaintStoredCell(hwnd, dc, g.rows.At(row)->At(j), info);
            // Comes after the cell so that its content cannot cover the frame. A selected header
            // has row -1 and matches no cell.
            if (row == g.selectedRow && j == g.selectedColumn)
                PaintSelection(dc, info.rect);
            x += col->width;
        }
    }
}
