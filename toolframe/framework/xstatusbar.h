// The status bar along the bottom of a main window; the owner embeds it and
// destroys its window with DestroyWindow.
#pragma once
#include <windows.h>
#include "atl_window.h"

class XStatusBar : public ATL::CWindow {
public:
    // WS_CHILD is added to style; NULL when the bar could not be made.
    HWND Create(HWND parent, UINT id, LPCSTR text, DWORD style);
    // The bar's first pane, in the bar's client coordinates; empty without a bar.
    RECT GetRect();
    // Hands on the parent's WM_SIZE, after which the bar lies along the parent's bottom edge.
    void OnSize(WPARAM wParam, LPARAM lParam);
};
