// Message loop, message filters and the application module of our WTL stand-in.
#pragma once
#include <windows.h>
#include <map>
#include <vector>

namespace WTL {

// Sees each message the loop fetches before it is translated and dispatched.
class CMessageFilter {
public:
    // TRUE takes the message: the loop neither asks other filters nor dispatches it.
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;

protected:
    ~CMessageFilter() = default;
};

class CMessageLoop {
public:
    CMessageLoop() = default;
    CMessageLoop(const CMessageLoop&) = delete;
    CMessageLoop& operator=(const CMessageLoop&) = delete;

    // FALSE for NULL or a filter already added.
    BOOL AddMessageFilter(CMessageFilter* filter);
    // FALSE when the filter is not in the loop. A filter may remove itself, or
    // another, while it is being asked, and may then be deleted.
    BOOL RemoveMessageFilter(CMessageFilter* filter);

    // Offers the message to the filters, the last added first; TRUE when one took it.
    BOOL PreTranslateMessage(MSG* msg);
    // Gets, filters, translates and dispatches until WM_QUIT; returns its
    // exit code (-1 when fetching fails).
    int Run();

private:
    std::vector<CMessageFilter*> m_filters;   // removed ones are NULL while an offer runs
    int m_offers = 0;
    bool m_holes = false;
};

// The module: its instance and the message loop of each thread.
class CAppModule {
public:
    CAppModule() = default;
    CAppModule(const CAppModule&) = delete;
    CAppModule& operator=(const CAppModule&) = delete;

    // E_INVALIDARG without an instance.
    HRESULT Init(HINSTANCE hInstance);
    HINSTANCE GetModuleInstance() const;
    // Forgets the instance and every thread's loop (the loops belong to their makers).
    void Term();
    // Registers the calling thread's loop; FALSE for NULL or when the thread has one.
    BOOL AddMessageLoop(CMessageLoop* loop);
    CMessageLoop* GetMessageLoop(DWORD threadId = ::GetCurrentThreadId()) const;

private:
    HINSTANCE m_hInstance = NULL;
    mutable SRWLOCK m_lock = SRWLOCK_INIT;
    std::map<DWORD, CMessageLoop*> m_loops;
};

}  // namespace WTL
