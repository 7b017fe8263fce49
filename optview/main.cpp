// optview: shows the config.ini options that the option-definition file marks
// as shown, one row each, and writes changed values back.
#include <windows.h>
#include <shlwapi.h>
#include "main_window.h"
#include "options/option_files.h"
#include "xapp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    g_app.Init(instance, NULL);
    GetModuleFileNameA(NULL, g_programFolder, sizeof g_programFolder);
    PathRemoveFileSpecA(g_programFolder);

    CMainWindow mainWindow;
    mainWindow.Create(NULL, &ATL::CWindow::rcDefault, "Option View", WS_OVERLAPPEDWINDOW);
    mainWindow.Show(SW_SHOW);
    g_app.Run();
    g_app.Term();
    return 0;
}
