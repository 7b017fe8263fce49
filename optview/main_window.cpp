/*
 * Loads the two option files, arranges the windows that show them and handles save, cancel and
 * close. OnCreate reads and links the entries before it creates the item window, because that
 * window builds its rows at once. The button bar posts its commands here, to OnSave and OnCancel.
 * Saving moves values from rows to entries to files; cancelling goes from config.ini to entries to
 * rows. The item window's m_modified decides whether closing asks about saving.
 */
#include "main_window.h"
#include "options/option_save_box.h"

#include "optview_ids.h"
#include "values_by_key.h"
#include "xapp.h"

CMainWindow::CMainWindow()
    : ButtonFaceWindowT<CMainWindow>("Option View Window"), m_defPath(NULL), m_cmdDialog(NULL)
{
    m_msgTable.Add(WM_CREATE, &CMainWindow::OnCreate);
    m_msgTable.Add(WM_SIZE, &CMainWindow::OnSize);
    m_msgTable.Add(WM_SIZING, &CMainWindow::OnSizing);
    m_msgTable.Add(WM_CLOSE, &CMainWindow::OnClose);
    m_cmdTable.Add(IDC_SAVE, &CMainWindow::OnSave);
    m_cmdTable.Add(IDC_DISCARD, &CMainWindow::OnCancel);
}

CMainWindow::~CMainWindow()
{
    // Still null when OnCreate gave up on an unreadable file.
    if (m_cmdDialog)
        m_cmdDialog->DestroyModeless();
    delete m_cmdDialog;
}

bool CMainWindow::Ask(LPCSTR question)
{
    return MessageBoxA(m_hWnd, question, "提示", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CMainWindow::ShowError(LPCSTR text)
{
    MessageBoxA(m_hWnd, text, "错误", MB_ICONHAND);
}

LRESULT CMainWindow::OnCreate(WPARAM, LPARAM, BOOL&)
{
    HICON icon = LoadIconA(g_app.GetInstance(), MAKEINTRESOURCEA(IDI_OPTVIEW));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

    // Without either file there is nothing to show: the window is not made
    // (-1), so none is left behind for an object that goes with the entry point.
    if (!ReadConfigIni(g_programFolder, m_itemWindow.m_entries)) {
        ShowError("加载Config.ini失败,检查文件");
        // WinMain enters g_app.Run even when creation fails, so a quit message has to be waiting
        // to end the loop.
        PostQuitMessage(0);
        return -1;
    }
    m_defPath = GetOptionDefPath();
    OptionDefList defs;
    if (!ReadOptionDefs(m_defPath, defs)) {
        ShowError("加载vantrel.vantrel失败,检查文件");
        PostQuitMessage(0);
        return -1;
    }
    LinkOptionDefs(m_itemWindow.m_entries, defs);

    m_itemWindow.Create(m_hWnd, &rcDefault, "CItem Window", WS_CHILD | WS_VSCROLL);
    m_itemWindow.ShowWindow(SW_SHOW);

    m_cmdDialog = new CCmdDialog;
    m_cmdDialog->Create(IDD_CMD_BAR, m_hWnd);
    m_cmdDialog->ShowWindow(SW_SHOW);
    RECT bar = {};
    m_cmdDialog->GetClientRect(&bar);
    m_cmdDialog->m_height = bar.bottom - bar.top;
    m_cmdDialog->m_width = bar.right - bar.left;

    m_statusBar.Create(m_hWnd, IDC_STATUS_BAR, "ready", WS_VISIBLE | SBARS_SIZEGRIP);
    return 0;
}

LRESULT CMainWindow::OnSize(WPARAM wParam, LPARAM lParam, BOOL&)
{
    // The positions below depend on the bar's measured size, so nothing is arranged until the bar
    // exists.
    if (!m_cmdDialog)
        return 0;
    const int width = LOWORD(lParam);
    const int height = HIWORD(lParam);
    // The status bar goes first because its rectangle is read next.
    m_statusBar.OnSize(wParam, lParam);
    const RECT status = m_statusBar.GetRect();
    // Stacked from the bottom up: in a client 600 high, a status bar of 20 and a button bar of 40
    // put barTop at 540, and the rows get everything above it.
    const int barTop = height - (status.bottom - status.top) - m_cmdDialog->m_height;
    m_cmdDialog->MoveWindow(width - m_cmdDialog->m_width, barTop, m_cmdDialog->m_width,
                            m_cmdDialog->m_height, TRUE);
    m_itemWindow.MoveWindow(0, 0, width, barTop, TRUE);
    return 0;
}

LRESULT CMainWindow::OnSizing(WPARAM, LPARAM lParam, BOOL&)
{
    if (!m_cmdDialog)
        return 0;
    RECT& rect = *reinterpret_cast<RECT*>(lParam);
    // WM_SIZING passes the whole window's rectangle, frame included. A rectangle that is too small
    // grows at its right or bottom edge, whichever edge is being dragged.
    const int minWidth = m_cmdDialog->m_width + 40;
    const int minHeight = 3 * m_cmdDialog->m_height + 100;
    if (rect.right - rect.left < minWidth)
        rect.right = rect.left + minWidth;
    if (rect.bottom - rect.top < minHeight)
        rect.bottom = rect.top + minHeight;
    return 0;
}

LRESULT CMainWindow::OnClose(WPARAM, LPARAM, BOOL&)
{
    if (!Ask("是否要退出程序?"))
        return 0;
    // A save that fails keeps the window and its edits.
    if (m_itemWindow.m_modified && Ask("是否保存所做的修改?") && !Save())
        return 0;
    m_itemWindow.Destroy();
    // Only the bar's window goes here; the object is deleted in the destructor.
    if (m_cmdDialog)
        m_cmdDialog->DestroyModeless();
    m_statusBar.DestroyWindow();
    DestroyWindow();
    PostQuitMessage(0);
    return 0;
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
    // The entries take the edits before anything is written, so after a failed write they already
    // hold the new values. Only m_modified, still set, makes closing ask again.
    m_itemWindow.StoreRows();
    if (!SaveOptionFilesWithBoxes(m_hWnd, m_defPath, m_itemWindow.m_entries))
        return false;
    m_itemWindow.m_modified = false;
    return true;
}

LRESULT CMainWindow::OnCancel(WPARAM, LPARAM, BOOL&)
{
    if (!Ask("是否要放弃修改?"))
        return 0;
    // A file that cannot be read gives no values: the rows go back to the entries'.
    ConfigEntryList fresh;
    ReadConfigIni(g_programFolder, fresh);
    // The rows point at the existing entries, so those stay in place and the fresh list serves
    // only as a source of values.
    TakeValuesByKey(m_itemWindow.m_entries, fresh);
    FreeEntries(fresh);
    m_itemWindow.m_modified = false;
    m_itemWindow.RefillRows();
    return 0;
}
