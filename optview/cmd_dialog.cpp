#include "cmd_dialog.h"

#include "optview_ids.h"

CCmdDialog::CCmdDialog()
{
    m_cmdTable.Add(IDC_SAVE, &CCmdDialog::OnButton);
    m_cmdTable.Add(IDC_DISCARD, &CCmdDialog::OnButton);
}

LRESULT CCmdDialog::OnButton(WPARAM wParam, LPARAM lParam, BOOL&)
{
    // Posted, so that the button has finished its own processing before the
    // save or cancel (with its message boxes) runs.
    ::PostMessageA(GetParent(), WM_COMMAND, wParam, lParam);
    return 0;
}
