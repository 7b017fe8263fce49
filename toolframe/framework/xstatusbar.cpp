/*
 * Creates a common-controls status bar and forwards messages to it; while m_hWnd is null, GetRect
 * yields an all-zero rectangle and OnSize does nothing.
 */
#include "xstatusbar.h"
#include <commctrl.h>

HWND XStatusBar::Create(HWND parent, UINT id, LPCSTR text, DWORD style)
{
    m_hWnd = CreateStatusWindowA(static_cast<LONG>(style | WS_CHILD), text, parent, id);
    return m_hWnd;
}

RECT XStatusBar::GetRect()
{
    RECT rect = {};
    if (m_hWnd)
        SendMessage(SB_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void XStatusBar::OnSize(WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd)
        SendMessage(WM_SIZE, wParam, lParam);
}
