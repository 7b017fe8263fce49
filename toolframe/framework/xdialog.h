// Framework dialogs, modal and modeless, with the handler tables of windows,
// and the keyboard filter each modeless dialog puts in the message loop.
#pragma once
#include <windows.h>
#include "atl_window.h"
#include "wtl_app.h"
#include "xhandler.h"

// Lets the dialog manager handle Tab, arrows, Enter and Escape in a modeless dialog.
class XModelessDlgFilter final : public WTL::CMessageFilter {
public:
    explicit XModelessDlgFilter(HWND hDlg) : m_hDlg(hDlg) {}
    BOOL PreTranslateMessage(MSG* msg) override;

    HWND m_hDlg;
};

class XDialog : public ATL::CWindow {
public:
    explicit XDialog(HWND hWnd = NULL, HINSTANCE hInstance = NULL);
    // Neither destroys the dialog nor deletes its filter; a dialog still bound
    // to this object gets the dialog manager's defaults from then on.
    virtual ~XDialog();
    XDialog(const XDialog&) = delete;
    XDialog& operator=(const XDialog&) = delete;

    virtual LRESULT OnCommand(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNotify(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // The dialog defaults: commands, notifications, WM_CLOSE and WM_DESTROY.
    virtual LRESULT ProcessMessage(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam,
                                   BOOL& bHandled, DWORD msgMapId);

    // Modal, from a template of m_hInstance (NULL becomes, for good, the
    // application's instance); the value given to EndDialog, or the failure
    // value of the dialog box functions.
    INT_PTR DoModal(UINT templateId, HWND parent);
    INT_PTR DoModalIndirect(LPCDLGTEMPLATEA dialogTemplate, HWND parent);
    BOOL EndDialog(int result);
    static LPCDLGTEMPLATEA LoadTemplate(HINSTANCE hInstance, UINT templateId);

    // Modeless, from a template of m_hInstance as it is (NULL: the program's
    // own file), with its keyboard filter in the application's message loop.
    // NULL when the dialog could not be made; no filter is left behind then.
    HWND Create(UINT templateId, HWND parent);
    HWND CreateIndirect(LPCDLGTEMPLATEA dialogTemplate, HWND parent);
    // Takes the filter out of the loop, destroys the dialog, deletes the
    // filter once and forgets the handle; safe to reach again from WM_DESTROY.
    BOOL DestroyModeless();

    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
    // The message result; bHandled tells whether anything took the message.
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    HINSTANCE m_hInstance;
    XModelessDlgFilter* m_pFilter;

private:
    HWND AttachFilter();
    void Release(bool destroyWindow);

    bool m_releasing = false;
};

// The base of every application dialog class T, which adds its handlers in
// its constructor.
template <class T, class TBase = XDialog>
class XDialogT : public TBase, public XHandlerTables<T> {
public:
    explicit XDialogT(HWND hWnd = NULL, HINSTANCE hInstance = NULL)
        : TBase(hWnd), XHandlerTables<T>(static_cast<T*>(this))
    {
        this->m_hInstance = hInstance;
    }

    LRESULT OnCommand(WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        return this->m_cmdTable.Dispatch(wParam, lParam, bHandled);
    }
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        return this->m_notifyTable.Dispatch(wParam, lParam, bHandled);
    }
    // The message table first; what it leaves goes to the dialog defaults.
    LRESULT ProcessMessage(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam, BOOL& bHandled,
                           DWORD msgMapId) override
    {
        const LRESULT result = this->m_msgTable.Dispatch(msg, wParam, lParam, bHandled);
        if (bHandled)
            return result;
        return TBase::ProcessMessage(hDlg, msg, wParam, lParam, bHandled, msgMapId);
    }
};
