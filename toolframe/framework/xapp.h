// The application object of the option tools: instance, name and the one message loop.
#pragma once
#include <windows.h>
#include "wtl_app.h"

class XApp {
public:
    XApp() = default;
    ~XApp();
    XApp(const XApp&) = delete;
    XApp& operator=(const XApp&) = delete;

    // Runs first in the entry point; TRUE when the module initialised.
    BOOL Init(HINSTANCE hInstance, LPCSTR appName);
    // Until WM_QUIT; 0 whatever the loop returned.
    int Run();
    // After the loop has ended.
    BOOL Term();

    WTL::CMessageLoop* GetMessageLoop() { return m_pLoop; }
    LPCSTR GetAppName() const;
    HINSTANCE GetInstance() const { return m_hInstance; }

    HINSTANCE m_hInstance = NULL;
    LPCSTR m_lpszAppName = NULL;
    WTL::CMessageLoop* m_pLoop = nullptr;
    WTL::CAppModule m_module;

private:
    bool m_comReady = false;
};

extern XApp g_app;
