#include "afx_app.h"

namespace {

CWinApp* g_theApp = nullptr;
std::string g_appName;

std::string ProgramName()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(NULL, path, sizeof path);
    std::string name = path;
    const size_t slash = name.find_last_of('\\');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

CWinApp::CWinApp()
{
    g_theApp = this;
}

CWinApp::~CWinApp()
{
    if (g_theApp == this)
        g_theApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_theApp;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_theApp ? g_theApp->m_hInstance : GetModuleHandleA(NULL);
}

int AfxMessageBox(const char* text, UINT type)
{
    if ((type & MB_ICONMASK) == 0)
        type |= MB_ICONEXCLAMATION;
    const char* caption = g_theApp ? g_theApp->m_pszAppName : "";
    return MessageBoxA(GetActiveWindow(), text, caption, type);
}

// The programs built on this stand-in do their work in InitInstance (a modal
// dialog) and end when it returns; no program here runs a loop of the app's own.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    g_appName = ProgramName();
    app->m_hInstance = instance;
    app->m_lpCmdLine = commandLine ? commandLine : "";
    app->m_pszAppName = g_appName.c_str();
    app->InitInstance();
    return app->ExitInstance();
}
