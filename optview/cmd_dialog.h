// The bar with the save and cancel buttons at the bottom right of the main window.
#pragma once
#include <windows.h>
#include "xdialog.h"

class CCmdDialog : public XDialogT<CCmdDialog> {
public:
    CCmdDialog();

    // Client size in pixels, measured by the main window once the bar is made.
    int m_height = 0;
    int m_width = 0;

private:
    LRESULT OnButton(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
};
