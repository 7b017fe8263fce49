/*
 * Pumps a thread's messages through a list of filters and keeps a table from thread id to message
 * loop. Run fetches a message and passes it to PreTranslateMessage; only one that no filter took
 * is translated and dispatched. The filter list has no lock of its own, while CAppModule guards
 * its instance and table with m_lock.
 */
#include "wtl_app.h"
#include <algorithm>
#include "srw_guard.h"

namespace WTL {

BOOL CMessageLoop::AddMessageFilter(CMessageFilter* filter)
{
    if (!filter || std::find(m_filters.begin(), m_filters.end(), filter) != m_filters.end())
        return FALSE;
    m_filters.push_back(filter);
    return TRUE;
}

BOOL CMessageLoop::RemoveMessageFilter(CMessageFilter* filter)
{
    auto it = std::find(m_filters.begin(), m_filters.end(), filter);
    if (!filter || it == m_filters.end())
        return FALSE;
    // Erasing during a walk would shift the list under it: with three filters, if the last one
    // removed the other two, the walk's next index, 1, would lie past the end.
    if (m_offers > 0) {
        // An offer is walking the list: leave a hole, closed when it ends.
        *it = nullptr;
        m_holes = true;
    } else {
        m_filters.erase(it);
    }
    return TRUE;
}

BOOL CMessageLoop::PreTranslateMessage(MSG* msg)
{
    ++m_offers;
    BOOL taken = FALSE;
    // Filters added during the offer sit beyond the start and wait for the next message.
    for (size_t i = m_filters.size(); i-- > 0 && !taken;) {
        if (CMessageFilter* filter = m_filters[i])
            taken = filter->PreTranslateMessage(msg);
    }
    // Offers nest when a filter pumps messages itself, so only the outermost one may close the
    // holes.
    if (--m_offers == 0 && m_holes) {
        m_filters.erase(std::remove(m_filters.begin(), m_filters.end(), nullptr), m_filters.end());
        m_holes = false;
    }
    return taken;
}

int CMessageLoop::Run()
{
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageA(&msg, NULL, 0, 0);
        // An error comes back as -1, which a plain truth test would take for a message.
        if (got == -1)
            return -1;
        if (!got)
            return static_cast<int>(msg.wParam);
        if (!PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

HRESULT CAppModule::Init(HINSTANCE hInstance)
{
    if (!hInstance)
        return E_INVALIDARG;
    ATL::SrwGuard lock(m_lock);
    m_hInstance = hInstance;
    return S_OK;
}

HINSTANCE CAppModule::GetModuleInstance() const
{
    ATL::SrwGuard lock(m_lock);
    return m_hInstance;
}

void CAppModule::Term()
{
    ATL::SrwGuard lock(m_lock);
    m_hInstance = NULL;
    m_loops.clear();
}

BOOL CAppModule::AddMessageLoop(CMessageLoop* loop)
{
    if (!loop)
        return FALSE;
    ATL::SrwGuard lock(m_lock);
    // emplace leaves an existing entry alone, so a thread's second loop is refused, not swapped
    // in.
    return m_loops.emplace(GetCurrentThreadId(), loop).second;
}

CMessageLoop* CAppModule::GetMessageLoop(DWORD threadId) const
{
    ATL::SrwGuard lock(m_lock);
    auto it = m_loops.find(threadId);
    return it == m_loops.end() ? nullptr : it->second;
}

}  // namespace WTL
