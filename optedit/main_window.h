// The main window of optedit: a report list with one row per config.ini
// entry and its definition, the File menu, the option dialog on a
// double-click, saving and closing.
#pragma once
#include <windows.h>
#include "options/option_files.h"
#include "wtl_listview.h"
#include "xstatusbar.h"
#include "xwindow.h"

// Background of the rows with odd numbers (counting from 0).
constexpr COLORREF kOddRowColour = 0x00FAF0F0;

class CMainWindow : public XWindowT<CMainWindow> {
public:
    CMainWindow();
    ~CMainWindow() override;

    bool m_modified;
    const char* m_defPath;
    XStatusBar m_statusBar;
    WTL::CListViewCtrl m_list;
    ConfigEntryList m_entries;

private:
    LRESULT OnCreate(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnClose(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSave(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnDblClk(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnCustomDraw(WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    void LoadDefinitions();
    void RefreshRows();
    void ShowRow(int row, const ConfigEntry& entry);
    // Both files; a failure is shown and keeps the change flag set; false then.
    bool Save();
    void ShowError(LPCSTR text);
};
