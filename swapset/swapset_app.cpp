#include "swapset_app.h"

#include <commctrl.h>
#include <string>
#include "swapset_dlg.h"

CSwapsetApp theApp;

BOOL CSwapsetApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();

    CSwapsetDlg dialog;
    m_pMainWnd = &dialog;
    // The pack path comes as one argument in double quotes: drop the first and last character.
    const std::string commandLine = m_lpCmdLine;
    if (commandLine.size() >= 2)
        dialog.m_packPath = commandLine.substr(1, commandLine.size() - 2);
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
