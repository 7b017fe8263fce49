#include "xwindow.h"
#include "xapp.h"
#include "xobject_query.h"

XWindow::XWindow(HWND hWnd) : CWindow(hWnd), m_pThunk(NULL), m_pfnSuperWindowProc(DefWindowProcA)
{
}

XWindow::XWindow(const XWindow& other)
    : CWindow(other.m_hWnd), m_pThunk(NULL), m_pfnSuperWindowProc(other.m_pfnSuperWindowProc)
{
}

// A bound object lets go of its own window first: that window would
// otherwise keep calling a thunk whose object now names another window.
XWindow& XWindow::operator=(const XWindow& other)
{
    if (this == &other)
        return *this;
    Unbind();
    m_hWnd = other.m_hWnd;
    m_pfnSuperWindowProc = other.m_pfnSuperWindowProc;
    return *this;
}

XWindow::~XWindow()
{
    Unbind();
}

void XWindow::Unbind()
{
    if (!m_pThunk)
        return;
    const LONG_PTR thunk = reinterpret_cast<LONG_PTR>(m_pThunk->GetWndProc());
    if (m_hWnd && GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == thunk)
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuperWindowProc));
    ATL::CStdCallThunk::Free(m_pThunk);
    m_pThunk = NULL;
}

LPCSTR XWindow::GetWndClassName()
{
    return "XWindow Class";
}

void XWindow::GetWndClassInfo(WNDCLASSEXA& wc)
{
    wc.cbSize = sizeof(WNDCLASSEXA);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = StartWindowProc;
    wc.hInstance = g_app.GetInstance();
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = GetWndClassName();
}

void XWindow::OnPaint(HDC, WPARAM, LPARAM)
{
}

LRESULT XWindow::OnCommand(WPARAM, LPARAM, BOOL&)
{
    return 0;
}

LRESULT XWindow::OnNotify(WPARAM, LPARAM, BOOL&)
{
    return 0;
}

BOOL XWindow::ProcessWindowMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                   LRESULT& lResult, DWORD)
{
    BOOL flag = FALSE;
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hWnd, &ps);
        OnPaint(hdc, wParam, lParam);
        EndPaint(hWnd, &ps);
        return TRUE;
    }
    // A command or notification whose handler returns 0 goes on to the super procedure.
    case WM_COMMAND:
        lResult = OnCommand(wParam, lParam, flag);
        return lResult != 0;
    case WM_NOTIFY:
        lResult = OnNotify(wParam, lParam, flag);
        return lResult != 0;
    default:
        return FALSE;
    }
}

ATOM XWindow::RegisterWndClass()
{
    LPCSTR name = GetWndClassName();
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(NULL, name, &existing) || GetClassInfoExA(g_app.GetInstance(), name, &existing))
        return 1;
    WNDCLASSEXA wc = {};
    GetWndClassInfo(wc);
    return RegisterClassExA(&wc);
}

BOOL XWindow::Create(LPCSTR windowName, DWORD style, int x, int y, int cx, int cy, HWND parent,
                     HMENU menu, DWORD exStyle)
{
    if (!RegisterWndClass() && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return FALSE;
    // A window bound before gets its own procedure back, as on assignment:
    // it would otherwise go on calling into this object.
    Unbind();
    m_pfnSuperWindowProc = DefWindowProcA;
    m_hWnd = CreateWindowExA(exStyle, GetWndClassName(), windowName, style, x, y, cx, cy, parent,
                             menu, g_app.GetInstance(), this);
    return TRUE;
}

void XWindow::Show(int nCmdShow)
{
    ShowWindow(nCmdShow);
    UpdateWindow();
}

WNDPROC XWindow::PrepareThunk()
{
    if (!m_pThunk)
        m_pThunk = ATL::CStdCallThunk::Allocate();
    if (!m_pThunk)
        return NULL;
    m_pThunk->Init(reinterpret_cast<const void*>(&WindowProc), this);
    return m_pThunk->GetWndProc();
}

WNDPROC XWindow::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return NULL;
    // Let go of the window bound before (the same one too, whose procedure
    // would otherwise become its own super procedure).
    Unbind();
    WNDPROC thunk = PrepareThunk();
    if (!thunk)
        return NULL;
    WNDPROC previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(thunk)));
    if (!previous)
        return NULL;
    m_hWnd = hWnd;
    m_pfnSuperWindowProc = previous;
    return previous;
}

WNDPROC XWindow::UnsubclassWindow()
{
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuperWindowProc)));
}

LRESULT CALLBACK XWindow::StartWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Messages before WM_NCCREATE come before the object is known.
    if (msg != WM_NCCREATE)
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    XWindow* object =
        static_cast<XWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (!object)
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    WNDPROC thunk = object->PrepareThunk();
    if (!thunk)
        return FALSE;   // a window that cannot be bound is not made
    object->m_hWnd = hWnd;
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(thunk));
    return thunk(hWnd, msg, wParam, lParam);
}

LRESULT CALLBACK XWindow::WindowProc(XWindow* object, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = object->HandleMessage(msg, wParam, lParam);
    // The window is gone: the object lets go of its handle, which the system may reuse.
    if (msg == WM_NCDESTROY)
        object->m_hWnd = NULL;
    return result;
}

LRESULT XWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (ProcessWindowMessage(m_hWnd, msg, wParam, lParam, result, 0))
        return result;
    if (IsObjectQuery(msg, wParam, lParam))
        return reinterpret_cast<LRESULT>(this);
    return CallWindowProcA(m_pfnSuperWindowProc, m_hWnd, msg, wParam, lParam);
}
