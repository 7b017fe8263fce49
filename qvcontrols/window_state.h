// The state record of a control window, kept in its user-data slot.
#pragma once
#include <windows.h>
#include <new>
#include "geometry.h"

template <class State>
State* StateOf(HWND hwnd)
{
    return reinterpret_cast<State*>(GetWindowLongA(hwnd, GWL_USERDATA));
}

// WM_CREATE: 0, or -1 (creation fails) when the record cannot be allocated.
template <class State>
LRESULT CreateState(HWND hwnd)
{
    State* s = new (std::nothrow) State;
    if (!s)
        return -1;
    SetWindowLongA(hwnd, GWL_USERDATA, reinterpret_cast<LONG>(s));
    return 0;
}

template <class State>
void DestroyState(HWND hwnd)
{
    delete StateOf<State>(hwnd);
    SetWindowLongA(hwnd, GWL_USERDATA, 0);
}

inline void Repaint(HWND hwnd)
{
    InvalidateRect(hwnd, nullptr, TRUE);
}

inline QvRect ClientRect(HWND hwnd)
{
    RECT r;
    GetClientRect(hwnd, &r);
    return {r.left, r.top, r.right, r.bottom};
}

inline RECT ToRect(const QvRect& r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

// Sends a WM_NOTIFY whose record begins with hdr; fills hdr from the window.
inline void NotifyParent(HWND hwnd, NMHDR* hdr, UINT code)
{
    const UINT_PTR id = static_cast<UINT_PTR>(GetWindowLongA(hwnd, GWL_ID));
    hdr->hwndFrom = hwnd;
    hdr->idFrom = id;
    hdr->code = code;
    SendMessageA(GetParent(hwnd), WM_NOTIFY, id, reinterpret_cast<LPARAM>(hdr));
}

// Double-buffered paint: a memory context over a bitmap of the client size
// (plus extra pixels), copied to the screen at the end.
class BufferedPaint {
public:
    BufferedPaint(HWND hwnd, int extra = 0) : m_hwnd(hwnd)
    {
        m_screen = BeginPaint(hwnd, &m_ps);
        GetClientRect(hwnd, &m_client);
        m_width = m_client.right + extra;
        m_height = m_client.bottom + extra;
        m_dc = CreateCompatibleDC(m_screen);
        m_bitmap = CreateCompatibleBitmap(m_screen, m_width, m_height);
        m_saved = SaveDC(m_dc);
        SelectObject(m_dc, m_bitmap);
    }
    ~BufferedPaint()
    {
        BitBlt(m_screen, 0, 0, m_width, m_height, m_dc, 0, 0, SRCCOPY);
        RestoreDC(m_dc, m_saved);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
        EndPaint(m_hwnd, &m_ps);
    }
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;

    HDC dc() const { return m_dc; }
    const RECT& client() const { return m_client; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_ps;
    HDC m_screen;
    RECT m_client;
    int m_width, m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    int m_saved;
};

// A pen selected into a context for a scope, then deleted.
class ScopedPen {
public:
    ScopedPen(HDC dc, int style, COLORREF colour) : m_dc(dc), m_pen(CreatePen(style, 1, colour))
    {
        m_old = SelectObject(dc, m_pen);
    }
    ~ScopedPen()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_pen);
    }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

private:
    HDC m_dc;
    HPEN m_pen;
    HGDIOBJ m_old;
};

inline void Line(HDC dc, int x0, int y0, int x1, int y1)
{
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}
