// Framework windows: an object per window, bound to it by a per-object
// thunk, with messages going to the message table first, then to the
// framework's defaults, then to the super window procedure.
#pragma once
#include <windows.h>
#include "atl_thunk.h"
#include "atl_window.h"
#include "xhandler.h"

class XWindow : public ATL::CWindow {
public:
    explicit XWindow(HWND hWnd = NULL);
    // A copy refers to the same window but has no thunk of its own: the
    // window's procedure stays with the object it was bound to.
    XWindow(const XWindow& other);
    XWindow& operator=(const XWindow& other);
    // Frees the thunk; a window still bound to this object falls back on its
    // super window procedure. The window itself is not destroyed.
    virtual ~XWindow();

    virtual LPCSTR GetWndClassName();
    virtual void GetWndClassInfo(WNDCLASSEXA& wc);
    // Called between BeginPaint and EndPaint.
    virtual void OnPaint(HDC hdc, WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnCommand(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNotify(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // The framework defaults: painting, commands and notifications.
    virtual BOOL ProcessWindowMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                      LRESULT& lResult, DWORD msgMapId);

    // Registers the class if needed and creates the window bound to this
    // object; FALSE only when the class cannot be registered (a window that
    // cannot be created leaves m_hWnd NULL). A window bound before gets its
    // super procedure back first.
    BOOL Create(LPCSTR windowName, DWORD style, int x, int y, int cx, int cy, HWND parent,
                HMENU menu, DWORD exStyle);
    // 1 when a class of that name exists already (a system class or ours).
    ATOM RegisterWndClass();
    void Show(int nCmdShow);
    // Binds this object to an existing window, giving a window bound before
    // (the same one too) its super procedure back first; the previous
    // procedure, or NULL when the window could not be bound.
    WNDPROC SubclassWindow(HWND hWnd);
    // Gives the window its super procedure back; the procedure it replaces.
    WNDPROC UnsubclassWindow();

    static LRESULT CALLBACK StartWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(XWindow* object, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    ATL::CStdCallThunk* m_pThunk;
    WNDPROC m_pfnSuperWindowProc;

private:
    // The thunk, made if needed, pointed at this object; NULL without thunk memory.
    WNDPROC PrepareThunk();
    // Gives a window still on the thunk its super procedure back and frees the thunk.
    void Unbind();
};

using XChildWinTraits =
    ATL::CWinTraits<WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0>;

// The base of every application window class T, which adds its handlers in
// its constructor.
template <class T, class TBase = XWindow, class TWinTraits = XChildWinTraits>
class XWindowT : public ATL::CWindowImplRoot<TBase>, public XHandlerTables<T> {
public:
    explicit XWindowT(LPCSTR className = NULL)
        : XHandlerTables<T>(static_cast<T*>(this)),
          m_lpszClassName(className ? className : "XWindow Template Class")
    {
    }

    // Style 0 means the traits' style. rect may be the default rectangle,
    // whose size comes out as CW_USEDEFAULT; NULL stands for it. Returns the
    // window, NULL when it could not be made.
    HWND Create(HWND parent, const RECT* rect, LPCSTR windowName = NULL, DWORD style = 0,
                DWORD exStyle = 0, HMENU menu = NULL)
    {
        const RECT& r = rect ? *rect : ATL::CWindow::rcDefault;
        TBase::Create(windowName, TWinTraits::GetWndStyle(style), r.left, r.top,
                      ATL::RectExtent(r.left, r.right), ATL::RectExtent(r.top, r.bottom), parent,
                      menu, TWinTraits::GetWndExStyle(exStyle));
        return this->m_hWnd;
    }

    LPCSTR GetWndClassName() override { return m_lpszClassName; }
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        return this->m_cmdTable.Dispatch(wParam, lParam, bHandled);
    }
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        return this->m_notifyTable.Dispatch(wParam, lParam, bHandled);
    }
    // The message table first; what it leaves goes to the framework defaults.
    BOOL ProcessWindowMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                              DWORD msgMapId) override
    {
        BOOL handled = FALSE;
        lResult = this->m_msgTable.Dispatch(msg, wParam, lParam, handled);
        if (handled)
            return TRUE;
        return TBase::ProcessWindowMessage(hWnd, msg, wParam, lParam, lResult, msgMapId);
    }

    LPCSTR m_lpszClassName;
};
