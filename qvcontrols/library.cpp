/*
 * Holds the library's shared state and sets up its window classes. DllMain stores the module and
 * loads the bitmaps on attach, then frees them on detach. The host calls InitControlsLib before it
 * creates any control, since that registers the classes.
 */
#include "library.h"
#include <commctrl.h>
#include "qvcontrols.h"
#include "resource_ids.h"

QvLibrary g_qvLibrary;

namespace {

void RegisterControlClass(HINSTANCE host, const char* name, WNDPROC proc)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    // A size change in either direction repaints the whole window, not just the uncovered strip.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.hInstance = host;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // Windows expects a system colour index plus one here.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    RegisterClassExA(&wc);  // already registered: the class is there anyway
}

// Accepts null, which is what a failed load leaves behind, and clears the handle.
void DeleteBitmap(HBITMAP& bitmap)
{
    if (bitmap)
        DeleteObject(bitmap);
    bitmap = nullptr;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_qvLibrary.module = module;
        g_qvLibrary.header = LoadBitmapA(module, MAKEINTRESOURCEA(IDB_HEADER));
        g_qvLibrary.pencil = LoadBitmapA(module, MAKEINTRESOURCEA(IDB_PENCIL));
        g_qvLibrary.busyBar = LoadBitmapA(module, MAKEINTRESOURCEA(IDB_BUSYBAR));
    } else if (reason == DLL_PROCESS_DETACH) {
        DeleteBitmap(g_qvLibrary.header);
        DeleteBitmap(g_qvLibrary.pencil);
        DeleteBitmap(g_qvLibrary.busyBar);
    }
    return TRUE;
}

int WINAPI InitControlsLib(HINSTANCE host)
{
    InitCommonControls();
    RegisterControlClass(host, WNDCLASS_QVCOLUMN, QvColumnProc);
    RegisterControlClass(host, WNDCLASS_QVINFOGRID, QvInfoGridProc);
    RegisterControlClass(host, WNDCLASS_QVPROGRESSBAR, QvProgressBarProc);
    return 1;
}

// Undoes nothing: the bitmaps go when the library detaches.
void UninitControlsLib(void)
{
}
