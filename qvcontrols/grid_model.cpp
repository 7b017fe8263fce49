/*
 * Holds the grid's data and arithmetic: columns, rows of cells, scroll distances, hit tests and
 * the selection. The grid owns its columns and rows, and each row owns its cells. In stored mode
 * every row has one cell per column, which the insert functions keep true even when memory runs
 * out; in owner-data mode there is only a row count and the parent supplies the content. A click
 * goes through GridHitTest to GridTap, which updates the selection and tells the caller whether to
 * repaint and notify.
 */
#include "grid_model.h"
#include <new>

namespace {

void FreeRow(GridRow* row)
{
    for (int j = 0; j < row->GetSize(); ++j)
        delete row->At(j);
    delete row;
}

// The first shown column whose right boundary lies right of x, or -1.
int ColumnUnderX(const QvInfoGridState& g, int left, int x)
{
    int boundary = left;
    for (int j = 0; j < g.columns.GetSize(); ++j) {
        const GridColumn* col = g.columns.At(j);
        if (!col->shown)
            continue;
        // Hidden columns add no width but still count in the index: with widths 10 (hidden), 30
        // and 50 from left = 2, x = 40 lies under column 2.
        boundary += col->width;
        if (boundary > x)
            return j;
    }
    return -1;
}

}  // namespace

QvInfoGridState::~QvInfoGridState()
{
    for (int i = 0; i < rows.GetSize(); ++i)
        FreeRow(rows.At(i));
    for (int j = 0; j < columns.GetSize(); ++j)
        delete columns.At(j);
}

void GridCopyText(char* dst, const char* src)
{
    int n = 0;
    if (src)
        for (; n < kGridTextMax && src[n]; ++n)
            dst[n] = src[n];
    // n is at most 126 here, so dst needs room for 127 bytes.
    dst[n] = '\0';
}

int GridRowCount(const QvInfoGridState& g)
{
    return g.ownerData ? g.ownerRowCount : g.rows.GetSize();
}

int GridColumnCount(const QvInfoGridState& g)
{
    return g.columns.GetSize();
}

GridColumn* GridColumnAt(QvInfoGridState& g, unsigned index)
{
    // A negative index turns into a huge unsigned one and fails this same test.
    return index < static_cast<unsigned>(g.columns.GetSize()) ? g.columns.At(index) : nullptr;
}

GridCell* GridCellAt(QvInfoGridState& g, int row, int column)
{
    // Checking against the grid's columns is enough for the row too, since both have the same
    // length.
    if (g.ownerData || row < 0 || row >= g.rows.GetSize() || column < 0 || column >= g.columns.GetSize())
        return nullptr;
    return g.rows.At(row)->At(column);
}

int GridInsertColumn(QvInfoGridState& g, unsigned position, const char* title)
{
    const int count = g.columns.GetSize();
    // A position past the end appends: with 3 columns, 9 becomes 3.
    const int at = position < static_cast<unsigned>(count) ? static_cast<int>(position) : count;
    GridColumn* col = new (std::nothrow) GridColumn;
    if (!col)
        return 0;
    GridCopyText(col->title, title);
    // Every row gets its cell, or none does: one cell per column always.
    int done = 0;
    for (; done < g.rows.GetSize(); ++done) {
        GridCell* cell = new (std::nothrow) GridCell;
        if (!cell || !g.rows.At(done)->InsertAt(at, cell)) {
            delete cell;
            break;
        }
    }
    // The column goes in last, so a failure anywhere leaves just the cells of the first done rows
    // to take back.
    if (done == g.rows.GetSize() && g.columns.InsertAt(at, col))
        return 1;
    for (int i = 0; i < done; ++i) {
        delete g.rows.At(i)->At(at);
        g.rows.At(i)->RemoveAt(at);
    }
    delete col;
    return 0;
}

int GridInsertRow(QvInfoGridState& g, unsigned position, const char* text)
{
    if (g.ownerData)
        return -1;
    GridRow* row = new (std::nothrow) GridRow;
    if (!row)
        return -1;
    // The row is completed before it joins the grid, so a failure halfway frees it and leaves the
    // grid as it was.
    for (int j = 0; j < g.columns.GetSize(); ++j) {
        GridCell* cell = new (std::nothrow) GridCell;
        if (!cell || !row->Add(cell)) {
            delete cell;
            FreeRow(row);
            return -1;
        }
    }
    // A grid without columns has no cell to hold the text, which is then dropped.
    if (row->GetSize() > 0)
        GridCopyText(row->At(0)->text, text);
    const int count = g.rows.GetSize();
    const int at = position < static_cast<unsigned>(count) ? static_cast<int>(position) : count;
    if (!g.rows.InsertAt(at, row)) {
        FreeRow(row);
        return -1;
    }
    return at;
}

int GridDeleteRow(QvInfoGridState& g, int index)
{
    if (g.ownerData || index < 0 || index >= g.rows.GetSize())
        return 0;
    GridRow* row = g.rows.At(index);
    g.rows.RemoveAt(index);
    FreeRow(row);
    return 1;
}

int GridDeleteAllRows(QvInfoGridState& g)
{
    if (g.ownerData)
        return -1;
    for (int i = g.rows.GetSize() - 1; i >= 0; --i)
        FreeRow(g.rows.At(i));
    g.rows.RemoveAll();
    // 0 is success here and -1 refusal, unlike GridDeleteRow, where 1 is success and 0 refusal.
    return 0;
}

GridScrollRange GridScrollRangeFor(const QvInfoGridState& g, int rows, int clientHeight)
{
    const int rh = g.rowHeight;
    // Pages are whole rows: with a client of 110, rows of 20 and a header of 20, the page is 90 /
    // 20 * 20 = 80, and 10 rows total 220. rowHeight must not be 0, here or in the other divisions
    // by it.
    GridScrollRange r{clientHeight / rh * rh, rows * rh};
    if (g.headerShown) {
        r.page = (clientHeight - g.headerHeight) / rh * rh;
        r.total += g.headerHeight;
    }
    return r;
}

int GridPageStep(const QvInfoGridState& g, unsigned page)
{
    const unsigned rh = static_cast<unsigned>(g.rowHeight);
    if (!g.headerShown)
        return static_cast<int>(page / rh * rh);
    // A page below the header height gives no meaningful distance: no step.
    if (page < static_cast<unsigned>(g.headerHeight))
        return 0;
    return static_cast<int>((page - g.headerHeight) / rh * rh);
}

QvRect GridBodyRect(const QvInfoGridState& g, const QvRect& client)
{
    QvRect r = QvInflate(client, -2);
    // The extra pixel is the line under the header; GridPaint adds the same amount, so clicks and
    // painted rows agree.
    if (g.headerShown)
        r.top += g.headerHeight + 1;
    return r;
}

GridHit GridHitTest(const QvInfoGridState& g, const QvRect& client, int scrollPos, QvPoint p)
{
    const GridHit nothing{GridHitKind::Nothing, -1, -1};
    if (!QvPtInRect(QvInflate(client, -1), p))
        return nothing;
    const QvRect r = QvInflate(client, -2);
    const int column = ColumnUnderX(g, r.left, p.x);
    // Right of the last column this is still a header hit, with column -1.
    if (g.headerShown && p.y < r.top + g.headerHeight)
        return {GridHitKind::Header, -1, column};
    const int y0 = GridBodyRect(g, client).top;
    const int v = (p.y - y0) / g.rowHeight;
    const int count = GridRowCount(g);
    if (v >= count || column == -1)
        return nothing;
    // Both terms are whole rows, as in GridPaint: 47 pixels into the body with rows of 20 and
    // scrollPos 60 gives 2 + 3 = row 5.
    const int row = v + scrollPos / g.rowHeight;
    if (row < 0 || row >= count || column >= g.columns.GetSize())
        return nothing;
    return {GridHitKind::Cell, row, column};
}

GridTapResult GridTap(QvInfoGridState& g, const GridHit& hit)
{
    GridTapResult res{false, false};
    if (hit.kind == GridHitKind::Nothing) {
        if (g.selectedRow != -1 || g.selectedColumn != -1) {
            g.selectedRow = g.selectedColumn = -1;
            res.repaint = true;
        }
        return res;
    }
    // A header tap selects row -1 with its column. A second tap on the same place needs no repaint
    // but can still notify.
    if (g.selectedRow != hit.row || g.selectedColumn != hit.column) {
        g.selectedRow = hit.row;
        g.selectedColumn = hit.column;
        res.repaint = true;
    }
    // Owner data has no cells to ask, so this test must come before the lookup in rows. The lookup
    // relies on a hit taken from the grid as it is now.
    if (hit.kind == GridHitKind::Header || g.ownerData)
        res.notify = true;
    else
        res.notify = g.rows.At(hit.row)->At(hit.column)->editable != 0;
    return res;
}
