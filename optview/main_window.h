// The main window of optview: the item window with the option rows, the
// button bar and the status bar; loading, saving, cancelling and closing.
#pragma once
#include <windows.h>
#include "button_face_window.h"
#include "cmd_dialog.h"
#include "item_window.h"
#include "xstatusbar.h"

class CMainWindow : public ButtonFaceWindowT<CMainWindow> {
public:
    CMainWindow();
    ~CMainWindow() override;

    // Every row's value into its entry, then both files. A failure is shown
    // and leaves the change flag set; false then.
    bool Save();

    const char* m_defPath;
    XStatusBar m_statusBar;
    CItemWindow m_itemWindow;
    CCmdDialog* m_cmdDialog;

private:
    LRESULT OnCreate(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSizing(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnClose(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSave(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnCancel(WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    bool Ask(LPCSTR question);
    void ShowError(LPCSTR text);
};
