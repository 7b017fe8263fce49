/*
 * Shows the modal keypad and hands its text to the caller. The text lives in a dialog control;
 * each button reads it, lets KeypadEdit change it and writes it back. Only OK copies it to the
 * caller's buffer.
 */
#include "keypad_text.h"
#include "library.h"
#include "qvcontrols.h"
#include "resource_ids.h"

namespace {

// One keypad at a time per process: the buffer of the open one.
char* g_keypadTarget = nullptr;

INT_PTR CALLBACK NumberPadProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_INITDIALOG) {
        g_keypadTarget = reinterpret_cast<char*>(lp);
        return TRUE;
    }
    if (msg != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(wp);
    if (id == IDOK) {
        if (g_keypadTarget)
            GetDlgItemTextA(dlg, IDC_NUMBERPAD_TEXT, g_keypadTarget, kKeypadTextMax + 1);
        EndDialog(dlg, IDOK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
        return TRUE;
    }
    char text[kKeypadTextMax + 1] = {};
    GetDlgItemTextA(dlg, IDC_NUMBERPAD_TEXT, text, sizeof text);
    // Identifiers that are no editing buttons end here, including the text control's own, so
    // writing the text back cannot start another edit.
    if (!KeypadEdit(text, id))
        return FALSE;
    SetDlgItemTextA(dlg, IDC_NUMBERPAD_TEXT, text);
    return TRUE;
}

}  // namespace

BOOL WINAPI GetInputNumberString(HWND owner, char* buffer, int)
{
    if (!buffer)
        return FALSE;
    const INT_PTR res = DialogBoxParamA(g_qvLibrary.module, MAKEINTRESOURCEA(IDD_NUMBERPAD), owner, NumberPadProc,
                                        reinterpret_cast<LPARAM>(buffer));
    // Cancel and a dialog that could not be created (-1) both give FALSE.
    return res == IDOK;
}
