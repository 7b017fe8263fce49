/*
 * Turns typed calls into list-view messages sent to m_hWnd. Each method packs its arguments into
 * wParam, lParam or a zeroed structure, and hands the control's answer back with little change.
 * Only reading text does more, because the control's own length and terminator are not relied on.
 */
#include "wtl_listview.h"
#include "whole_text.h"
#include <cstring>

namespace WTL {

namespace {

LRESULT Send(HWND hWnd, UINT msg, WPARAM wParam, const void* lParam)
{
    // SendMessageA returns only after the control has handled the message, so callers may pass
    // structures that live on their own stack.
    return ::SendMessageA(hWnd, msg, wParam, reinterpret_cast<LPARAM>(lParam));
}

}  // namespace

HWND CListViewCtrl::Create(HWND parent, const RECT& rect, LPCSTR windowName, DWORD style,
                           DWORD exStyle, UINT id)
{
    // For a child window the menu parameter carries the control id. If creation fails, m_hWnd
    // becomes NULL and replaces whatever handle was held before.
    m_hWnd = CreateWindowExA(exStyle, WC_LISTVIEWA, windowName, style, rect.left, rect.top,
                             ATL::RectExtent(rect.left, rect.right),
                             ATL::RectExtent(rect.top, rect.bottom), parent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                             GetModuleHandleA(NULL), NULL);
    return m_hWnd;
}

DWORD CListViewCtrl::SetExtendedListViewStyle(DWORD exStyle, DWORD mask)
{
    return static_cast<DWORD>(::SendMessageA(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, mask, exStyle));
}

int CListViewCtrl::InsertColumn(int column, LPCSTR heading, int format)
{
    LVCOLUMNA col = {};
    // No LVCF_WIDTH here: the width is left to SetColumnWidth. LVCF_SUBITEM ties the column to the
    // sub-item of the same number, the one SetItemText fills.
    col.mask = LVCF_FMT | LVCF_TEXT | LVCF_SUBITEM;
    col.fmt = format;
    col.pszText = const_cast<LPSTR>(heading);
    col.iSubItem = column;
    return static_cast<int>(Send(m_hWnd, LVM_INSERTCOLUMNA, column, &col));
}

BOOL CListViewCtrl::SetColumnWidth(int column, int width)
{
    return static_cast<BOOL>(::SendMessageA(m_hWnd, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0)));
}

int CListViewCtrl::GetItemCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0));
}

int CListViewCtrl::InsertItem(int item, LPCSTR text)
{
    LVITEMA row = {};
    row.mask = LVIF_TEXT;
    row.iItem = item;
    // The structure also serves for reading text, hence its non-const pointer; an insert only
    // reads from it.
    row.pszText = const_cast<LPSTR>(text);
    return static_cast<int>(Send(m_hWnd, LVM_INSERTITEMA, 0, &row));
}

BOOL CListViewCtrl::SetItemText(int item, int subItem, LPCSTR text)
{
    LVITEMA cell = {};
    cell.mask = LVIF_TEXT;
    cell.iItem = item;
    cell.iSubItem = subItem;
    cell.pszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETITEMA, 0, &cell));
}

int CListViewCtrl::GetItemText(int item, int subItem, LPSTR text, int size) const
{
    if (!text || size <= 0)
        return 0;
    // Emptied first, so that a row the control does not know yields "" and not what the buffer
    // held before.
    text[0] = '\0';
    LVITEMA cell = {};
    cell.iSubItem = subItem;
    cell.pszText = text;
    cell.cchTextMax = size;
    Send(m_hWnd, LVM_GETITEMTEXTA, item, &cell);
    // Some list views fill a short buffer to the last byte without a terminator,
    // and then count past its end.
    text[size - 1] = '\0';
    // Measured after the forced terminator: with size 4 and the text "abcdef" the buffer holds
    // "abc" and the result is 3.
    return static_cast<int>(strlen(text));
}

std::string CListViewCtrl::GetItemText(int item, int subItem) const
{
    // The reader drops the length, so ReadWholeText sees just the buffer, which the other overload
    // leaves terminated.
    return ATL::ReadWholeText([&](char* text, int size) { GetItemText(item, subItem, text, size); }, 256);
}

BOOL CListViewCtrl::DeleteItem(int item)
{
    return static_cast<BOOL>(::SendMessageA(m_hWnd, LVM_DELETEITEM, item, 0));
}

int CListViewCtrl::GetNextItem(int start, UINT flags) const
{
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETNEXTITEM, start, MAKELPARAM(flags, 0)));
}

COLORREF CListViewCtrl::GetBkColor() const
{
    return static_cast<COLORREF>(::SendMessageA(m_hWnd, LVM_GETBKCOLOR, 0, 0));
}

COLORREF CListViewCtrl::GetTextColor() const
{
    return static_cast<COLORREF>(::SendMessageA(m_hWnd, LVM_GETTEXTCOLOR, 0, 0));
}

}  // namespace WTL
