// Windows and the modal dialog of the MFC stand-in: a window wrapper, the
// combo-box wrapper, data exchange between controls and members, and a
// message map of handlers keyed by message, control and notification.
#pragma once
#include <windows.h>
#include <shellapi.h>
#include <string>

class CWnd {
public:
    CWnd() = default;
    explicit CWnd(HWND window) : m_hWnd(window) {}
    virtual ~CWnd() = default;

    CWnd GetDlgItem(int id) const { return CWnd(::GetDlgItem(m_hWnd, id)); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    void SetDlgItemText(int id, const std::string& text) { ::SetDlgItemTextA(m_hWnd, id, text.c_str()); }
    std::string GetDlgItemText(int id) const;
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void SetIcon(HICON icon, BOOL big) { SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)); }

    HWND m_hWnd = NULL;
};

class CComboBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, index)); }
    void GetLBText(int index, std::string& text) const;
    int InsertString(int index, const std::string& text)
    {
        return static_cast<int>(SendMessage(CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str())));
    }
};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;   // true: controls to members
};

// Binds a wrapper to the dialog's control once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, std::string& value);

class CDialog;

// One handler of a message map; the table ends with a zero message.
struct MessageMapEntry {
    UINT message;
    UINT id;     // control identifier of WM_COMMAND
    UINT code;   // notification code of WM_COMMAND
    void (CDialog::*plain)();
    HCURSOR (CDialog::*queryIcon)();
    void (CDialog::*drop)(HDROP);
};

template <class T>
MessageMapEntry MapCommand(UINT id, UINT code, void (T::*handler)())
{
    return {WM_COMMAND, id, code, static_cast<void (CDialog::*)()>(handler), nullptr, nullptr};
}
template <class T>
MessageMapEntry MapPaint(void (T::*handler)())
{
    return {WM_PAINT, 0, 0, static_cast<void (CDialog::*)()>(handler), nullptr, nullptr};
}
template <class T>
MessageMapEntry MapQueryDragIcon(HCURSOR (T::*handler)())
{
    return {WM_QUERYDRAGICON, 0, 0, nullptr, static_cast<HCURSOR (CDialog::*)()>(handler), nullptr};
}
template <class T>
MessageMapEntry MapDropFiles(void (T::*handler)(HDROP))
{
    return {WM_DROPFILES, 0, 0, nullptr, nullptr, static_cast<void (CDialog::*)(HDROP)>(handler)};
}

class CDialog : public CWnd {
public:
    CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_parent(parent) {}

    // Runs the dialog until EndDialog; its result.
    INT_PTR DoModal();
    void EndDialog(int result) { ::EndDialog(m_hWnd, result); }
    // Runs the data exchange: true from the controls, false into them.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

protected:
    // Exchanges the members first; true lets the dialog set the focus.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange*) {}
    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual const MessageMapEntry* GetMessageMap() const;
    // Inside a handler: let the dialog's own processing handle the message too.
    void Default() { m_default = true; }
    void OnPaint() { Default(); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    CWnd* m_parent;
    bool m_default = false;
};
