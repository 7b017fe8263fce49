/*
 * Runs a modal dialog on the Win32 dialog functions and moves data between its controls and
 * members. DoModal passes the object as the creation parameter; DialogProc stores it with the
 * window at WM_INITDIALOG and gives later messages to Dispatch, which searches the message map.
 */
#include "afx_dialog.h"

#include <vector>
#include "afx_app.h"

std::string CWnd::GetDlgItemText(int id) const
{
    HWND item = ::GetDlgItem(m_hWnd, id);
    // The length excludes the terminating zero, hence one more; a missing control yields an empty
    // string.
    std::vector<char> text(static_cast<size_t>(::GetWindowTextLengthA(item)) + 1);
    ::GetWindowTextA(item, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void CComboBox::GetLBText(int index, std::string& text) const
{
    const LRESULT length = SendMessage(CB_GETLBTEXTLEN, index);
    // CB_ERR is -1, returned for a bad index; unchecked, it would give a buffer of -1 + 1 = 0
    // bytes.
    if (length == CB_ERR) {
        text.clear();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    SendMessage(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.data();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // The exchange runs on every UpdateData, so a wrapper already bound keeps its window.
    if (!control.m_hWnd)
        control.m_hWnd = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
}

void DDX_Text(CDataExchange* dx, int id, std::string& value)
{
    if (dx->m_bSaveAndValidate)
        value = dx->m_pDlgWnd->GetDlgItemText(id);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value);
}

INT_PTR CDialog::DoModal()
{
    HWND owner = m_parent ? m_parent->m_hWnd : NULL;
    return ::DialogBoxParamA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(m_templateId), owner, DialogProc,
                             reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate != FALSE);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

const MessageMapEntry* CDialog::GetMessageMap() const
{
    // The zero message ends the search in Dispatch at once, leaving just the standard OK and
    // Cancel.
    static const MessageMapEntry none[] = {{0, 0, 0, nullptr, nullptr, nullptr}};
    return none;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        CDialog* self = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        // Must precede OnInitDialog, whose data exchange looks up controls through m_hWnd.
        self->m_hWnd = window;
        return self->OnInitDialog();
    }
    // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, find no object and are left
    // to the system.
    CDialog* self = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(window, DWLP_USER));
    return self ? self->Dispatch(message, wParam, lParam) : FALSE;
}

// The map first; then the standard OK and Cancel; the rest to the dialog's own processing.
INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM)
{
    for (const MessageMapEntry* entry = GetMessageMap(); entry->message; ++entry) {
        if (entry->message != message)
            continue;
        // The low word holds the control and the high word its notification; both must match.
        // Other messages match by number alone.
        if (message == WM_COMMAND && (entry->id != LOWORD(wParam) || entry->code != HIWORD(wParam)))
            continue;
        // Cleared first, so that FALSE comes back only if this handler calls Default().
        m_default = false;
        // For this message the dialog procedure's result is the icon handle itself, not a handled
        // flag.
        if (entry->queryIcon)
            return reinterpret_cast<INT_PTR>((this->*entry->queryIcon)());
        if (entry->drop)
            (this->*entry->drop)(reinterpret_cast<HDROP>(wParam));
        else
            (this->*entry->plain)();
        return m_default ? FALSE : TRUE;
    }
    if (message == WM_COMMAND) {
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    }
    return FALSE;
}
