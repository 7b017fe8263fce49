// optedit: sets, per config.ini key, whether optview shows it, its display
// name, its value and its allowed values, and saves both files.
#include <windows.h>
#include <shlwapi.h>
#include "main_window.h"
#include "optedit_ids.h"
#include "options/option_files.h"
#include "xapp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    g_app.Init(instance, NULL);
    GetModuleFileNameA(NULL, g_programFolder, sizeof g_programFolder);
    PathRemoveFileSpecA(g_programFolder);
    {
        CMainWindow mainWindow;
        HMENU menu = LoadMenuA(instance, MAKEINTRESOURCEA(IDM_MAIN));
        // The window owns the menu from here on; without a window it is ours to free.
        if (!mainWindow.Create(NULL, &ATL::CWindow::rcDefault, "Option Edit", WS_OVERLAPPEDWINDOW, 0, menu))
            DestroyMenu(menu);
        mainWindow.Show(SW_SHOWMAXIMIZED);
        g_app.Run();
    }
    g_app.Term();
    return 0;
}
