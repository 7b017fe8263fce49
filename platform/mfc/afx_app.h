// Application object of the MFC stand-in: the one CWinApp of a program, the
// entry point that runs it, and the message box with the program's name.
#pragma once
#include <windows.h>
#include <string>

class CWnd;

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // False ends the program once it returns.
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    HINSTANCE m_hInstance = NULL;
    const char* m_lpCmdLine = "";   // the command line behind the program name
    const char* m_pszAppName = "";  // the program file's name without its extension
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();

// A message box owned by the active window, captioned with the program's
// name; a box without an icon of its own gets the exclamation mark.
int AfxMessageBox(const char* text, UINT type = MB_OK);
