/*
 * Runs the grid window by turning Windows and QVGM_ messages into calls on the grid model, then
 * repainting or adjusting the vertical scroll bar where needed. A window owns one QvInfoGridState,
 * created in WM_CREATE and destroyed in WM_DESTROY, and the messages between work on it. The
 * scroll position is kept in the window's scroll bar, not in the state, so painting, tapping and
 * scrolling all read it from there. It counts pixels, which is why row and header heights enter
 * the range.
 */
#include <cstring>
#include <new>
#include "grid_model.h"
#include "grid_paint.h"
#include "library.h"
#include "qvcontrols.h"
#include "window_state.h"

namespace {

// The structure starts zeroed, so a failed read yields zeros. The mask stays set in the result, so
// callers can change a field and pass the whole structure back.
SCROLLINFO ReadScroll(HWND hwnd)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
    GetScrollInfo(hwnd, SB_VERT, &si);
    return si;
}

int ScrollPos(HWND hwnd)
{
    return ReadScroll(hwnd).nPos;
}

void SetScrollRange(HWND hwnd, const QvInfoGridState& g, int rows, int clientHeight)
{
    // A height of 0 gives no usable page, so the previous range stays in force.
    if (clientHeight == 0)
        return;
    const GridScrollRange range = GridScrollRangeFor(g, rows, clientHeight);
    SCROLLINFO si = ReadScroll(hwnd);
    si.nMin = 0;
    // nMax is inclusive: a total of 300 pixels gives positions 0 to 299.
    si.nMax = range.total - 1;
    si.nPage = static_cast<UINT>(range.page);
    SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
}

void SetScrollRange(HWND hwnd, const QvInfoGridState& g, int rows)
{
    SetScrollRange(hwnd, g, rows, ClientRect(hwnd).bottom);
}

int StoredRowsExtent(const QvInfoGridState& g)
{
    return g.rows.GetSize() * g.rowHeight + (g.headerShown ? g.headerHeight : 0);
}

void SetScrollMax(HWND hwnd, int maximum, BOOL redraw)
{
    // Reading first keeps the page and position, because SetScrollInfo writes back everything the
    // mask names.
    SCROLLINFO si = ReadScroll(hwnd);
    si.nMax = maximum;
    SetScrollInfo(hwnd, SB_VERT, &si, redraw);
}

// Computes a wanted position and leaves the clamping to SetScrollInfo, so stepping above the top
// or past the last page needs no check here.
void VScroll(HWND hwnd, const QvInfoGridState& g, WPARAM wp)
{
    SCROLLINFO si = ReadScroll(hwnd);
    const int p = si.nPos;
    const int rh = g.rowHeight;
    int pos = p;
    switch (LOWORD(wp)) {
    case SB_LINEUP: pos = p - rh; break;
    case SB_LINEDOWN: pos = p + rh; break;
    case SB_PAGEUP: pos = p - GridPageStep(g, si.nPage); break;
    case SB_PAGEDOWN: pos = p + GridPageStep(g, si.nPage); break;
    case SB_THUMBPOSITION:
    // Dragging snaps down to a whole row: with rows of 30 pixels, position 95 becomes 95 / 30 * 30
    // = 90.
    case SB_THUMBTRACK: pos = static_cast<short>(HIWORD(wp)) / rh * rh; break;
    case SB_TOP: pos = si.nMin; break;
    // nMax lies beyond the last reachable position; with nMax 299 and a page of 100 the system
    // settles on 200.
    case SB_BOTTOM: pos = si.nMax; break;
    default: break;
    }
    SCROLLINFO set = {};
    set.cbSize = sizeof set;
    set.fMask = SIF_POS;
    set.nPos = pos;
    SetScrollInfo(hwnd, SB_VERT, &set, TRUE);
    // The position is read again because the system may have clamped it; at either end nothing
    // moved and no repaint is due.
    if (ScrollPos(hwnd) != p)
        Repaint(hwnd);
}

void Tap(HWND hwnd, QvInfoGridState& g, LPARAM lp)
{
    const QvPoint p = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    const GridHit hit = GridHitTest(g, ClientRect(hwnd), ScrollPos(hwnd), p);
    // GridTap updates the state first, so the notification below carries the selection as it
    // stands after the tap.
    const GridTapResult res = GridTap(g, hit);
    if (res.repaint)
        Repaint(hwnd);
    if (res.notify) {
        GridTapNotify n = {};
        n.row = g.selectedRow;
        n.column = g.selectedColumn;
        // hdr is the first member, so the parent can cast the header pointer back to
        // GridTapNotify.
        NotifyParent(hwnd, &n.hdr, QVGN_TAP);
    }
}

// Serves both get-cell and set-cell, with info->row and info->column choosing the cell. Returns 0
// for a null record or when there is no such cell, otherwise 1.
LRESULT CopyCell(QvInfoGridState& g, GridCellInfo* info, bool store, HWND hwnd)
{
    GridCell* cell = info ? GridCellAt(g, info->row, info->column) : nullptr;
    if (!cell)
        return 0;
    if (store) {
        cell->editable = info->editable;
        cell->pencil = info->pencil;
        cell->parentDraws = info->parentDraws;
        GridCopyText(cell->text, info->text);
        Repaint(hwnd);
    } else {
        info->editable = cell->editable;
        if (info->text)
            std::strcpy(info->text, cell->text);
    }
    return 1;
}

LRESULT SetHeight(HWND hwnd, int& height, WPARAM wp)
{
    // Zero is refused; VScroll divides by the row height.
    if (wp == 0)
        return 0;
    if (height != static_cast<int>(wp)) {
        height = static_cast<int>(wp);
        Repaint(hwnd);
    }
    return 1;
}

}  // namespace

LRESULT CALLBACK QvInfoGridProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CREATE) {
        // Returning -1 from WM_CREATE makes the window creation fail, so no grid exists without
        // its state.
        if (CreateState<QvInfoGridState>(hwnd) != 0)
            return -1;
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
        StateOf<QvInfoGridState>(hwnd)->ownerData = (cs->style & QVGS_OWNERDATA) ? 1 : 0;
        return 0;
    }
    // Some messages arrive before WM_CREATE or after WM_DESTROY, such as WM_NCCREATE and
    // WM_NCDESTROY, when there is no state to work on.
    QvInfoGridState* g = StateOf<QvInfoGridState>(hwnd);
    if (!g)
        return DefWindowProcA(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_DESTROY:
        DestroyState<QvInfoGridState>(hwnd);
        return 0;
    case WM_ERASEBKGND:
        // Claims the erasing as done; the buffered paint covers the window, and a separate erase
        // would flicker.
        return 1;
    case WM_PAINT:
        GridPaint(hwnd, *g, ScrollPos(hwnd));
        return 0;
    case WM_SIZE:
        if (static_cast<short>(LOWORD(lp)) != 0 && static_cast<short>(HIWORD(lp)) != 0 && g->scrollBarOn)
            SetScrollRange(hwnd, *g, GridRowCount(*g), static_cast<short>(HIWORD(lp)));
        return 0;
    case WM_VSCROLL:
        VScroll(hwnd, *g, wp);
        return 0;
    case WM_LBUTTONDOWN:
        Tap(hwnd, *g, lp);
        return 0;
    case QVGM_GETHEADERHEIGHT:
        return g->headerHeight;
    case QVGM_SETHEADERHEIGHT:
        return SetHeight(hwnd, g->headerHeight, wp);
    case QVGM_GETROWHEIGHT:
        return g->rowHeight;
    case QVGM_SETROWHEIGHT:
        return SetHeight(hwnd, g->rowHeight, wp);
    case QVGM_GETCOLUMNWIDTH: {
        const GridColumn* col = GridColumnAt(*g, wp);
        return col ? col->width : -1;
    }
    case QVGM_SETCOLUMNWIDTH: {
        GridColumn* col = GridColumnAt(*g, wp);
        if (!col)
            return 0;
        if (col->width != static_cast<int>(lp)) {
            col->width = static_cast<int>(lp);
            Repaint(hwnd);
        }
        return 1;
    }
    case QVGM_GETCOLUMNTITLE: {
        const GridColumn* col = GridColumnAt(*g, wp);
        if (!col || !lp)
            return 0;
        std::strcpy(reinterpret_cast<char*>(lp), col->title);
        return 1;
    }
    case QVGM_SETCOLUMNTITLE: {
        GridColumn* col = GridColumnAt(*g, wp);
        if (!col || !lp)
            return 0;
        GridCopyText(col->title, reinterpret_cast<const char*>(lp));
        return 1;
    }
    case QVGM_INSERTCOLUMN:
        return GridInsertColumn(*g, wp, reinterpret_cast<const char*>(lp));
    case QVGM_SHOWCOLUMN: {
        GridColumn* col = GridColumnAt(*g, wp);
        if (!col)
            return 0;
        // Compares truth values, not numbers: going from 1 to 2 is no change and causes no
        // repaint.
        if (!col->shown != !lp) {
            col->shown = static_cast<int>(lp);
            Repaint(hwnd);
        }
        return 1;
    }
    case QVGM_SHOWHEADER:
        g->headerShown = static_cast<int>(wp);
        Repaint(hwnd);
        return 1;
    case QVGM_INSERTROW: {
        const int row = GridInsertRow(*g, wp, reinterpret_cast<const char*>(lp));
        // A negative row means that the insertion failed, so the range stays and the caller gets
        // the negative value.
        if (row >= 0 && g->scrollBarOn)
            SetScrollRange(hwnd, *g, g->rows.GetSize());
        return row;
    }
    case QVGM_DELETEROW:
        if (!GridDeleteRow(*g, static_cast<int>(wp)))
            return 0;
        // Only the maximum changes here. With two rows of 30 left under a shown header of 40 it
        // becomes 2 * 30 + 40 - 1 = 99. lParam tells whether to redraw the bar.
        if (g->scrollBarOn)
            SetScrollMax(hwnd, StoredRowsExtent(*g) - 1, static_cast<BOOL>(lp));
        return 1;
    case QVGM_GETCELL:
        return CopyCell(*g, reinterpret_cast<GridCellInfo*>(wp), false, hwnd);
    case QVGM_SETCELL:
        return CopyCell(*g, reinterpret_cast<GridCellInfo*>(wp), true, hwnd);
    case QVGM_SHOWSCROLLBAR:
        if (!g->scrollBarOn == !wp)
            return 0;
        g->scrollBarOn = static_cast<int>(wp);
        if (g->scrollBarOn) {
            SetScrollRange(hwnd, *g, GridRowCount(*g));
        } else {
            SCROLLINFO si = {};
            si.cbSize = sizeof si;
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            // A page larger than the range 0 to 0 makes the system hide the bar, and the position
            // returns to 0.
            si.nPage = 10;
            SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
        }
        return 0;
    case QVGM_GETROWCOUNT:
        return GridRowCount(*g);
    case QVGM_GETCOLUMNCOUNT:
        return GridColumnCount(*g);
    case QVGM_SETOWNERROWCOUNT:
        // Only grids created with QVGS_OWNERDATA take their row count from the owner.
        if (!g->ownerData)
            return 0;
        g->ownerRowCount = static_cast<int>(wp);
        if (g->scrollBarOn)
            SetScrollRange(hwnd, *g, g->ownerRowCount);
        return 1;
    case QVGM_DELETEALLROWS: {
        const int res = GridDeleteAllRows(*g);
        if (res == 0) {
            SCROLLINFO si = ReadScroll(hwnd);
            si.nMin = 0;
            si.nMax = 0;
            SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
        }
        return res;
    }
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}
