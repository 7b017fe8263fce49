// List-view control wrapper of our WTL stand-in: what the option tools ask of
// a report-style list.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <string>
#include "atl_window.h"

namespace WTL {

class CListViewCtrl : public ATL::CWindow {
public:
    CListViewCtrl(HWND hWnd = NULL) : CWindow(hWnd) {}
    CListViewCtrl& operator=(HWND hWnd)
    {
        m_hWnd = hWnd;
        return *this;
    }

    // A list view child of parent; rect may be the default rectangle.
    HWND Create(HWND parent, const RECT& rect, LPCSTR windowName, DWORD style, DWORD exStyle = 0,
                UINT id = 0);

    // Returns the extended styles before the change; mask 0 means every style.
    DWORD SetExtendedListViewStyle(DWORD exStyle, DWORD mask = 0);
    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT);
    BOOL SetColumnWidth(int column, int width);

    int GetItemCount() const;
    // A new row with its column-0 text and no image; its index, or -1.
    int InsertItem(int item, LPCSTR text);
    BOOL SetItemText(int item, int subItem, LPCSTR text);
    // The text cut to size - 1 bytes; its length. An empty text for a row that does not exist.
    int GetItemText(int item, int subItem, LPSTR text, int size) const;
    // The whole text, however long.
    std::string GetItemText(int item, int subItem) const;
    BOOL DeleteItem(int item);
    // The next row after start (-1: from the top) with the LVNI_* flags, or -1.
    int GetNextItem(int start, UINT flags) const;

    COLORREF GetBkColor() const;
    COLORREF GetTextColor() const;
};

}  // namespace WTL
