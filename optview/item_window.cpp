/*
 * Builds the grid of option rows, places and scrolls it, and tears it down. WM_CREATE makes the
 * rows, so m_entries must be filled and linked to definitions before the window is created. Layout
 * stores columns, gap and scroll range in members and PlaceRows moves the rows by them, so Layout
 * has to run first. A changed row only sets m_modified here; its value reaches the entry through
 * StoreRows.
 */
#include "item_window.h"

#include "optview_ids.h"
#include "values_by_key.h"

CItemWindow::CItemWindow() : ButtonFaceWindowT<CItemWindow>("Item Containt")
{
    m_msgTable.Add(WM_CREATE, &CItemWindow::OnCreate);
    m_msgTable.Add(WM_SIZE, &CItemWindow::OnSize);
    m_msgTable.Add(WM_VSCROLL, &CItemWindow::OnVScroll);
    m_cmdTable.Add(IDC_VALUE, &CItemWindow::OnValueChanged);
}

CItemWindow::~CItemWindow()
{
    // The rows point at entries, so they go before the entries are freed.
    DestroyRows();
    FreeEntries(m_entries);
}

LRESULT CItemWindow::OnCreate(WPARAM, LPARAM, BOOL&)
{
    CreateRows();
    // Filling the rows may have looked like editing.
    m_modified = false;
    m_scrollPos = 0;
    return 0;
}

void CItemWindow::CreateRows()
{
    for (ConfigEntry* entry : m_entries) {
        if (!entry->def || !entry->def->show)
            continue;
        CItemDialog* row = new CItemDialog(entry);
        row->Create(row->IsListRow() ? IDD_ROW_LIST : IDD_ROW_TEXT, m_hWnd);
        row->ShowWindow(SW_SHOW);
        // Kept even without a window: the row still occupies a cell and reads as its entry's
        // value.
        m_rows.push_back(row);
        // All rows share one size; a row that could not be made has none.
        if (row->m_hWnd)
            row->GetClientRect(&m_cell);
    }
}

void CItemWindow::Layout()
{
    RECT client = {};
    GetClientRect(&client);
    const ItemLayout layout =
        LayOutRows(m_cell.right - m_cell.left, m_cell.bottom - m_cell.top, client.right - client.left,
                   client.bottom - client.top, static_cast<int>(m_rows.size()), m_scrollPos);
    m_columns = layout.columns;
    m_visibleRows = layout.visibleRows;
    m_scrollMax = layout.scrollMax;
    // Comes back lowered if the range has shrunk, so a window made taller is not left scrolled
    // past its last line.
    m_scrollPos = layout.scrollPos;
    m_gap = layout.gap;
    // Showing or hiding the bar resizes the client, which lays out again from here.
    SetScrollRange(m_hWnd, SB_VERT, 0, m_scrollMax, TRUE);
}

// Rebuilt from the members because OnVScroll changes m_scrollPos after Layout has run.
ItemLayout CItemWindow::CurrentLayout() const
{
    ItemLayout layout;
    layout.columns = m_columns;
    layout.visibleRows = m_visibleRows;
    layout.scrollMax = m_scrollMax;
    layout.gap = m_gap;
    layout.scrollPos = m_scrollPos;
    return layout;
}

void CItemWindow::PlaceRows()
{
    const ItemLayout layout = CurrentLayout();
    const int width = m_cell.right - m_cell.left;
    const int height = m_cell.bottom - m_cell.top;
    int index = 0;
    for (CItemDialog* row : m_rows) {
        const RowOrigin origin = OriginOfRow(index++, layout, width, height);
        row->MoveWindow(origin.x, origin.y, width, height, TRUE);
    }
}

void CItemWindow::StoreRows()
{
    for (CItemDialog* row : m_rows)
        row->StoreValue();
}

void CItemWindow::RefillRows()
{
    for (CItemDialog* row : m_rows)
        row->FillRow();
}

void CItemWindow::DestroyRows()
{
    for (CItemDialog* row : m_rows) {
        row->DestroyModeless();
        delete row;
    }
    // Emptied so that the destructor, which calls this again after Destroy, meets no deleted row.
    m_rows.clear();
}

LRESULT CItemWindow::Destroy()
{
    DestroyRows();
    DestroyWindow();
    return 0;
}

LRESULT CItemWindow::OnSize(WPARAM, LPARAM, BOOL&)
{
    Layout();
    PlaceRows();
    return 0;
}

LRESULT CItemWindow::OnVScroll(WPARAM wParam, LPARAM, BOOL&)
{
    // Brings m_scrollPos and m_scrollMax up to date before the step is computed from them.
    Layout();
    m_scrollPos = ScrolledPosition(LOWORD(wParam), HIWORD(wParam), m_scrollPos, m_scrollMax);
    SetScrollPos(m_hWnd, SB_VERT, m_scrollPos, TRUE);
    PlaceRows();
    return 0;
}

LRESULT CItemWindow::OnValueChanged(WPARAM, LPARAM, BOOL&)
{
    m_modified = true;
    return 0;
}
