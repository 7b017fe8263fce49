/*
 * Brings up COM, the common controls, the module and the message loop, pumps messages, then ends
 * the module before COM, so the calls must run in the order Init, Run, Term; the loop object
 * itself lives until g_app is destroyed.
 */
#include "xapp.h"
#include <commctrl.h>
#include <objbase.h>

XApp g_app;

XApp::~XApp()
{
    delete m_pLoop;
}

BOOL XApp::Init(HINSTANCE hInstance, LPCSTR appName)
{
    // Term undoes only an initialisation that took place.
    m_comReady = SUCCEEDED(CoInitialize(NULL));
    // Makes this a user-interface thread before any window exists.
    DefWindowProcA(NULL, 0, 0, 0);
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    m_hInstance = hInstance;
    m_lpszAppName = appName;
    const HRESULT hr = m_module.Init(hInstance);
    // A repeated Init keeps the loop it has, so pointers given out by GetMessageLoop stay valid.
    if (!m_pLoop)
        m_pLoop = new WTL::CMessageLoop;
    m_module.AddMessageLoop(m_pLoop);
    return SUCCEEDED(hr);
}

int XApp::Run()
{
    if (m_pLoop)
        m_pLoop->Run();
    return 0;
}

BOOL XApp::Term()
{
    m_module.Term();
    if (m_comReady)
        CoUninitialize();
    m_comReady = false;
    return TRUE;
}

LPCSTR XApp::GetAppName() const
{
    return m_lpszAppName ? m_lpszAppName : "X Windows Applaction";
}
