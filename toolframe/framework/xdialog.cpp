/*
 * Binds a dialog window to a C++ object and routes its messages to virtual handlers. Creation
 * passes the object as the init parameter; DialogProc stores it in GWLP_USERDATA at WM_INITDIALOG
 * and fetches it from there for later messages. HandleMessage then tries ProcessMessage, and
 * DialogProc turns the outcome into what the dialog manager expects. Modeless dialogs also own a
 * keyboard filter in the loop of g_app, which Release takes out when the dialog goes.
 */
#include "xdialog.h"
#include "xapp.h"
#include "xobject_query.h"

namespace {

// Messages whose dialog-procedure result is the message result itself; for
// all others a handled result travels in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT msg)
{
    switch (msg) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}

}  // namespace

BOOL XModelessDlgFilter::PreTranslateMessage(MSG* msg)
{
    // TRUE means the dialog manager has consumed the message, so the loop neither translates nor
    // dispatches it again.
    return m_hDlg && IsDialogMessageA(m_hDlg, msg);
}

XDialog::XDialog(HWND hWnd, HINSTANCE hInstance)
    : CWindow(hWnd), m_hInstance(hInstance), m_pFilter(NULL)
{
}

XDialog::~XDialog()
{
    // The slot is cleared only while it still names this object, since the handle may belong to a
    // dialog bound to another one.
    if (m_hWnd && GetWindowLongPtrA(m_hWnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this))
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
}

LRESULT XDialog::OnCommand(WPARAM, LPARAM, BOOL&)
{
    return 0;
}

LRESULT XDialog::OnNotify(WPARAM, LPARAM, BOOL&)
{
    return 0;
}

LRESULT XDialog::ProcessMessage(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam, BOOL& bHandled,
                                DWORD)
{
    if (bHandled)
        return 0;
    switch (msg) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam, bHandled);
    case WM_NOTIFY:
        return OnNotify(wParam, lParam, bHandled);
    case WM_CLOSE:
        bHandled = TRUE;
        ::EndDialog(hDlg, wParam);
        return 0;
    case WM_DESTROY:
        // The dialog goes, by DestroyModeless or with its parent: its filter goes with it.
        bHandled = TRUE;
        Release(false);
        return 0;
    default:
        return 0;
    }
}

INT_PTR XDialog::DoModal(UINT templateId, HWND parent)
{
    if (!m_hInstance)
        m_hInstance = g_app.GetInstance();
    return DialogBoxParamA(m_hInstance, MAKEINTRESOURCEA(templateId), parent, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

INT_PTR XDialog::DoModalIndirect(LPCDLGTEMPLATEA dialogTemplate, HWND parent)
{
    if (!m_hInstance)
        m_hInstance = g_app.GetInstance();
    return DialogBoxIndirectParamA(m_hInstance, dialogTemplate, parent, DialogProc,
                                   reinterpret_cast<LPARAM>(this));
}

BOOL XDialog::EndDialog(int result)
{
    return ::EndDialog(m_hWnd, result);
}

LPCDLGTEMPLATEA XDialog::LoadTemplate(HINSTANCE hInstance, UINT templateId)
{
    HRSRC resource = FindResourceA(hInstance, MAKEINTRESOURCEA(templateId), RT_DIALOG);
    HGLOBAL loaded = resource ? LoadResource(hInstance, resource) : NULL;
    // The pointer leads into the module's own resource data: it is valid while the module stays
    // loaded and is not freed.
    return loaded ? static_cast<LPCDLGTEMPLATEA>(LockResource(loaded)) : NULL;
}

HWND XDialog::Create(UINT templateId, HWND parent)
{
    m_hWnd = CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(templateId), parent, DialogProc,
                                reinterpret_cast<LPARAM>(this));
    return AttachFilter();
}

HWND XDialog::CreateIndirect(LPCDLGTEMPLATEA dialogTemplate, HWND parent)
{
    m_hWnd = CreateDialogIndirectParamA(m_hInstance, dialogTemplate, parent, DialogProc,
                                        reinterpret_cast<LPARAM>(this));
    return AttachFilter();
}

HWND XDialog::AttachFilter()
{
    if (!m_hWnd)
        return NULL;
    // An earlier dialog of this object must be gone by now, because its filter pointer is
    // overwritten here.
    m_pFilter = new XModelessDlgFilter(m_hWnd);
    if (WTL::CMessageLoop* loop = g_app.GetMessageLoop())
        loop->AddMessageFilter(m_pFilter);
    return m_hWnd;
}

BOOL XDialog::DestroyModeless()
{
    Release(true);
    return TRUE;
}

void XDialog::Release(bool destroyWindow)
{
    // Our own DestroyWindow below comes back here through WM_DESTROY.
    if (m_releasing)
        return;
    m_releasing = true;
    XModelessDlgFilter* filter = m_pFilter;
    // Cleared before anything else happens, so a later Release finds no filter and cannot delete
    // it twice.
    m_pFilter = NULL;
    if (filter) {
        if (WTL::CMessageLoop* loop = g_app.GetMessageLoop())
            loop->RemoveMessageFilter(filter);
    }
    if (destroyWindow) {
        if (m_hWnd)
            ::DestroyWindow(m_hWnd);
        // With destroyWindow false the handle stays, because WM_DESTROY is still being handled;
        // DialogProc clears it at WM_NCDESTROY.
        m_hWnd = NULL;
    }
    delete filter;
    m_releasing = false;
}

INT_PTR CALLBACK XDialog::DialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    XDialog* object;
    if (msg == WM_INITDIALOG) {
        object = reinterpret_cast<XDialog*>(lParam);
        if (object) {
            // Set before the handlers run, so WM_INITDIALOG code can already use m_hWnd although
            // the creating call has not returned.
            object->m_hWnd = hDlg;
            SetWindowLongPtrA(hDlg, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        }
    } else {
        object = reinterpret_cast<XDialog*>(GetWindowLongPtrA(hDlg, GWLP_USERDATA));
    }
    // Before WM_INITDIALOG the dialog manager does all.
    if (!object)
        return FALSE;

    BOOL handled = FALSE;
    const LRESULT result = object->HandleMessage(msg, wParam, lParam, handled);
    // This is the window's last message. The object is still read after its handler returns, so
    // that handler must not delete it.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hDlg, GWLP_USERDATA, 0);
        if (object->m_hWnd == hDlg)
            object->m_hWnd = NULL;
    }
    if (!handled)
        return FALSE;
    if (ReturnsResultDirectly(msg))
        return result;
    // Stored after the handler has run, as nested messages may overwrite the slot. A WM_NOTIFY
    // handler returning 5 leaves 5 here and TRUE below, whereas a WM_CTLCOLOREDIT brush was
    // returned directly above.
    SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, result);
    return TRUE;
}

LRESULT XDialog::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    bHandled = FALSE;
    const LRESULT result = ProcessMessage(m_hWnd, msg, wParam, lParam, bHandled, 0);
    if (bHandled)
        return result;
    // Asked only once ProcessMessage has declined, so a handler registered for the same message
    // number takes precedence.
    if (IsObjectQuery(msg, wParam, lParam)) {
        bHandled = TRUE;
        return reinterpret_cast<LRESULT>(this);
    }
    return 0;
}
