/*
 * Provides the parent window that the control tests run in, together with helpers that post mouse
 * input, pump messages and read pixels. The window is created once and outlives each TestHost; a
 * host borrows it, makes itself the current one, and from then on Proc writes what the controls
 * send into that host's lists. Since there is a single current pointer, only one TestHost may
 * exist at a time.
 */
#include "host_window.h"

namespace {

const char kHostClass[] = "QvTestHost";

}  // namespace

// One top-level window serves every test: under Wine without a window
// manager each top-level window costs seconds to take down.
TestHost::TestHost()
{
    static HWND window = nullptr;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // Runs for the first host only. The control classes are registered here, before a test can
    // create a child from them.
    if (!window) {
        InitControlsLib(instance);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kHostClass;
        RegisterClassA(&wc);
        window = CreateWindowExA(0, kHostClass, "QvControls", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                                 20, 20, 640, 480, nullptr, nullptr, instance, nullptr);
        PumpFor(50);
    }
    m_hwnd = window;
    s_current = this;
}

TestHost::~TestHost()
{
    // Children go while this host is still current, so messages they send on the way out reach
    // live lists. The final pump runs with no current host, and Proc then passes leftovers to
    // DefWindowProcA.
    for (HWND child : m_children)
        DestroyWindow(child);
    s_current = nullptr;
    PumpFor(10);
}

HWND TestHost::Create(const char* cls, DWORD style, int x, int y, int w, int h, int id)
{
    HWND child = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, m_hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (child)
        m_children.push_back(child);
    // Paints now, so the requests of the first paint are already recorded when the test gets the
    // handle.
    UpdateWindow(child);
    return child;
}

std::vector<Notification> TestHost::NotesWithCode(UINT code) const
{
    std::vector<Notification> out;
    for (const Notification& n : notes)
        if (n.code == code)
            out.push_back(n);
    return out;
}

LRESULT CALLBACK TestHost::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    TestHost* self = s_current;
    if (self && msg == WM_NOTIFY) {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
        Notification n = {hdr->hwndFrom, hdr->idFrom, hdr->code, wp, 0, 0};
        // The cast to the larger structure is valid for this code only; other notifications keep
        // row and column at 0.
        if (hdr->code == QVGN_TAP) {
            const auto* tap = reinterpret_cast<const GridTapNotify*>(lp);
            n.row = tap->row;
            n.column = tap->column;
        }
        self->notes.push_back(n);
        return 0;
    }
    if (self && msg == QVGN_DRAWCELL) {
        const auto* info = reinterpret_cast<const GridCellInfo*>(lp);
        // Text is copied and the DC reduced to a flag, so the record can be read after the message
        // has returned.
        DrawRequest d = {info->row, info->column, info->editable, info->pencil, info->parentDraws, info->reserved,
                         info->text != nullptr, info->text ? info->text : "", info->hdc != nullptr, info->rect};
        self->draws.push_back(d);
        // The fill does not depend on drawResult, so a test can paint the cell and still answer
        // that it was not drawn.
        if (self->drawFill != CLR_NONE) {
            HBRUSH brush = CreateSolidBrush(self->drawFill);
            FillRect(info->hdc, &info->rect, brush);
            DeleteObject(brush);
        }
        return self->drawResult;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

void PumpFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick counter wraps.
    PumpUntil([&] { return GetTickCount() - start >= ms; }, nullptr, ms + 1000);
}

void PostPress(HWND hwnd, int x, int y)
{
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PumpFor(10);
}

void PostMove(HWND hwnd, int x, int y)
{
    PostMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    PumpFor(10);
}

void PostRelease(HWND hwnd, int x, int y)
{
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    PumpFor(10);
}

COLORREF ShownPixel(HWND hwnd, int x, int y)
{
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
}
