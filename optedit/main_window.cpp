/*
 * Runs the option editor's main window, a list with one row for each config.ini entry. Creation
 * reads the entries, fills the rows and then links the stored option definitions to them. A double
 * click edits the entry behind the selected row and marks the window as modified, which closing
 * checks before it offers to save. A row number doubles as the position in m_entries, so the list
 * and the container must keep the same order.
 */
#include "main_window.h"
#include "options/option_save_box.h"

#include <iterator>
#include "optedit_ids.h"
#include "option_dialog.h"
#include "xapp.h"

namespace {

struct Column {
    LPCSTR header;
    int width;
    int format;
};

// The position here is the column number that ShowRow and OnCreate write to, so a reordered table
// needs the same change there.
const Column kColumns[] = {
    {"字段名称", 350, LVCFMT_LEFT}, {"缺省值", 120, LVCFMT_LEFT}, {"是否显示", 120, LVCFMT_CENTER},
    {"显示名称", 120, LVCFMT_LEFT}, {"参数设置", 350, LVCFMT_LEFT},
};

}  // namespace

CMainWindow::CMainWindow() : m_modified(false), m_defPath(NULL)
{
    m_msgTable.Add(WM_CREATE, &CMainWindow::OnCreate);
    m_msgTable.Add(WM_SIZE, &CMainWindow::OnSize);
    m_msgTable.Add(WM_CLOSE, &CMainWindow::OnClose);
    m_cmdTable.Add(IDM_SAVE, &CMainWindow::OnSave);
    // The menu's exit command shares the handler of WM_CLOSE, so both ways out ask the same
    // questions.
    m_cmdTable.Add(IDM_EXIT, &CMainWindow::OnClose);
    m_notifyTable.Add(IDC_KEY_LIST, NM_DBLCLK, &CMainWindow::OnDblClk);
    m_notifyTable.Add(IDC_KEY_LIST, NM_CUSTOMDRAW, &CMainWindow::OnCustomDraw);
}

CMainWindow::~CMainWindow()
{
    // The window owns the entries and their definitions. An entry without a definition has a null
    // def, which delete ignores.
    for (ConfigEntry* entry : m_entries) {
        delete entry->def;
        delete entry;
    }
}

void CMainWindow::ShowError(LPCSTR text)
{
    MessageBoxA(m_hWnd, text, "错误", MB_ICONERROR);
}

LRESULT CMainWindow::OnCreate(WPARAM, LPARAM, BOOL&)
{
    // Without config.ini there is nothing to edit: the window is not made
    // (-1), so none is left behind for an object that goes with the entry point.
    if (!ReadConfigIni(g_programFolder, m_entries)) {
        ShowError("加载Config.ini失败,检查文件");
        // Ends the message loop that WinMain still enters after the failed creation.
        PostQuitMessage(0);
        return -1;
    }
    HICON icon = LoadIconA(g_app.GetInstance(), MAKEINTRESOURCEA(IDI_OPTEDIT));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    m_statusBar.Create(m_hWnd, IDC_STATUS_BAR, "ready", WS_VISIBLE | SBARS_SIZEGRIP);

    m_list.Create(m_hWnd, rcDefault, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 0,
                  IDC_KEY_LIST);
    m_list.SetExtendedListViewStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
        m_list.InsertColumn(i, kColumns[i].header, kColumns[i].format);
        m_list.SetColumnWidth(i, kColumns[i].width);
    }
    int row = 0;
    for (const ConfigEntry* entry : m_entries) {
        // The key goes in column 0 and the value in column 1. The other three stay blank until a
        // definition is linked to the entry.
        m_list.InsertItem(row, entry->key.c_str());
        m_list.SetItemText(row, 1, entry->value.c_str());
        ++row;
    }
    LoadDefinitions();
    return 0;
}

void CMainWindow::LoadDefinitions()
{
    m_defPath = GetOptionDefPath();
    // A missing file means no definitions yet: the first save creates it.
    OptionDefList defs;
    ReadOptionDefs(m_defPath, defs);
    LinkOptionDefs(m_entries, defs);
    RefreshRows();
}

void CMainWindow::RefreshRows()
{
    int row = 0;
    for (const ConfigEntry* entry : m_entries) {
        // Rows without a definition keep the key and value written in OnCreate.
        if (entry->def)
            ShowRow(row, *entry);
        ++row;
    }
}

// Needs entry.def to be set. The key in column 0 is not written again, as editing does not replace
// the row.
void CMainWindow::ShowRow(int row, const ConfigEntry& entry)
{
    m_list.SetItemText(row, 1, entry.value.c_str());
    m_list.SetItemText(row, 2, entry.def->show ? "显示" : "不显示");
    m_list.SetItemText(row, 3, entry.def->displayName.c_str());
    m_list.SetItemText(row, 4, entry.def->options.c_str());
}

LRESULT CMainWindow::OnSize(WPARAM wParam, LPARAM lParam, BOOL&)
{
    // Until OnCreate has made the list there is nothing to lay out.
    if (!m_list.m_hWnd)
        return 0;
    const int width = LOWORD(lParam);
    const int height = HIWORD(lParam);
    // The status bar is resized first because its height is then taken off the list. With a client
    // height of 600 and a bar of 22, the list gets 578.
    m_statusBar.OnSize(wParam, lParam);
    const RECT bar = m_statusBar.GetRect();
    m_list.MoveWindow(0, 0, width, height - (bar.bottom - bar.top), TRUE);
    return 0;
}

LRESULT CMainWindow::OnDblClk(WPARAM, LPARAM, BOOL&)
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // GetNextItem gives -1 when no row is selected, for example after a double click on empty
    // space.
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return 0;
    ConfigEntry* entry = *std::next(m_entries.begin(), row);
    COptionDlg dialog(entry);
    if (dialog.DoModal(IDD_OPTION, m_hWnd) == IDOK) {
        // ShowRow reads entry->def, so the dialog must leave a definition in place whenever it
        // returns IDOK.
        ShowRow(row, *entry);
        m_modified = true;
    }
    return 0;
}

LRESULT CMainWindow::OnCustomDraw(WPARAM, LPARAM lParam, BOOL&)
{
    NMLVCUSTOMDRAW& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
    // Each answer asks the list for the next finer stage: whole list, then row, then cell. Without
    // the first two replies the cell stage, where the colours are set, would not be reached.
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // dwItemSpec is the row index counted from 0, so rows 1, 3 and 5 get the tinted
        // background.
        draw.clrTextBk = (draw.nmcd.dwItemSpec & 1) ? kOddRowColour : m_list.GetBkColor();
        draw.clrText = m_list.GetTextColor();
        return CDRF_DODEFAULT;
    default:
        return 0;
    }
}

LRESULT CMainWindow::OnSave(WPARAM, LPARAM, BOOL&)
{
    Save();
    return 0;
}

bool CMainWindow::Save()
{
    if (!m_defPath)
        m_defPath = GetOptionDefPath();
    // A failed save leaves m_modified set, so the changes are offered for saving again on close.
    if (!SaveOptionFilesWithBoxes(m_hWnd, m_defPath, m_entries))
        return false;
    m_modified = false;
    return true;
}

LRESULT CMainWindow::OnClose(WPARAM, LPARAM, BOOL&)
{
    if (MessageBoxA(m_hWnd, "是否要退出程序?", "提示", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    // A save that fails keeps the window and its changes.
    if (m_modified && MessageBoxA(m_hWnd, "是否保存所做的修改?", "提示", MB_YESNO | MB_ICONQUESTION) == IDYES &&
        !Save())
        return 0;
    m_statusBar.DestroyWindow();
    DestroyWindow();
    PostQuitMessage(0);
    return 0;
}
