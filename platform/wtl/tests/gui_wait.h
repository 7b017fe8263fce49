// Waits of the GUI tests, every one bounded in time.
#pragma once
#include <windows.h>
#include <functional>
#include <utility>
#include "wtl_app.h"

// Runs onTimeout from the thread's message loop when it is still alive after
// ms milliseconds, so that a wait which only ends by a message (a modal
// dialog, a message loop) ends anyway. One at a time.
class Deadline {
public:
    Deadline(UINT ms, std::function<void()> onTimeout) : m_onTimeout(std::move(onTimeout))
    {
        s_current = this;
        m_timer = SetTimer(NULL, 0, ms, Tick);
    }
    ~Deadline()
    {
        KillTimer(NULL, m_timer);
        s_current = nullptr;
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    bool Fired() const { return m_fired; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        Deadline* self = s_current;
        if (!self || id != self->m_timer || self->m_fired)
            return;
        self->m_fired = true;
        KillTimer(NULL, id);
        self->m_onTimeout();
    }

    static inline Deadline* s_current = nullptr;
    std::function<void()> m_onTimeout;
    UINT_PTR m_timer = 0;
    bool m_fired = false;
};

// Fetches and dispatches this thread's messages, offering each to loop's
// filters first when a loop is given, until done() holds; false on timeout.
inline bool PumpUntil(const std::function<bool()>& done, WTL::CMessageLoop* loop = nullptr,
                      DWORD timeoutMs = 5000)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (loop && loop->PreTranslateMessage(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done())
            return true;
        if (GetTickCount() - start > timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Empties the queue of what is pending now.
inline void PumpPending(WTL::CMessageLoop* loop = nullptr)
{
    PumpUntil([] { return true; }, loop);
}
