#include "overlapped_io.h"
#include "board.h"
#include "fx3sim.h"
#include <vector>

namespace sim {
namespace {

// The simulator gives up a wait the system would go on with after this long,
// so that a test fails instead of hanging.
constexpr DWORD kWaitCapMs = 10000;

struct Pending {
    OVERLAPPED* ov;
    const void* usb;
    UCHAR pipe;
    bool cancelling;
};

std::vector<Pending>& List()
{
    static std::vector<Pending> list;
    return list;
}

// Completes a request the caller may have let go of: when its OVERLAPPED no
// longer holds the pending status, the memory is someone else's now.
void CompleteLate(OVERLAPPED* ov, ULONG_PTR status)
{
    if (ov->Internal != kStatusPending) {
        ++TheBoard().staleCompletions;
        return;
    }
    CompleteNow(ov, status, 0);
}

void CompleteCancelled()
{
    if (TheBoard().holdCancellations)
        return;
    auto& list = List();
    for (auto it = list.begin(); it != list.end();) {
        if (it->cancelling) {
            CompleteLate(it->ov, kStatusCancelled);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

DWORD WINAPI Completer(void* wake)
{
    for (;;) {
        WaitForSingleObject(static_cast<HANDLE>(wake), INFINITE);
        Sleep(1);   // the cancelling call has long returned
        std::lock_guard<std::mutex> lock(BoardMutex());
        CompleteCancelled();
    }
}

// The system's own completion, on a thread of the simulator's: started at the
// first cancel, it lives as long as the process.
void WakeCompleter()
{
    static HANDLE wake = [] {
        HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        HANDLE t = CreateThread(nullptr, 0, Completer, e, 0, nullptr);
        if (t)
            CloseHandle(t);
        return e;
    }();
    SetEvent(wake);
}

bool BeingCancelled(const OVERLAPPED* ov)
{
    for (const Pending& p : List())
        if (p.ov == ov)
            return p.cancelling;
    return false;
}

}  // namespace

void CompleteNow(OVERLAPPED* ov, ULONG_PTR status, DWORD moved)
{
    ov->Internal = status;
    ov->InternalHigh = moved;
    if (ov->hEvent)
        SetEvent(ov->hEvent);
}

void LeavePending(OVERLAPPED* ov, const void* usb, UCHAR pipe)
{
    ov->Internal = kStatusPending;
    List().push_back({ov, usb, pipe, false});
}

bool AnyPending(const void* usb)
{
    for (const Pending& p : List())
        if (p.usb == usb)
            return true;
    return false;
}

bool CancelPending(const void* usb, int pipe, const OVERLAPPED* ov)
{
    bool any = false;
    for (Pending& p : List()) {
        if (p.cancelling || p.usb != usb || (pipe >= 0 && p.pipe != pipe) || (ov && p.ov != ov))
            continue;
        p.cancelling = true;
        if (p.pipe == 0) {
            --TheBoard().pendingControl;
            ++TheBoard().cancelledControl;
        }
        any = true;
    }
    if (any)
        WakeCompleter();
    return any;
}

void DropPending(const void* usb)
{
    // Freeing the interface cancels its requests; as any cancel, they complete
    // a moment later, or not while the hold lasts. They belong to no
    // interface from now on.
    bool any = false;
    for (Pending& p : List()) {
        if (p.usb != usb)
            continue;
        if (!p.cancelling && p.pipe == 0) {
            --TheBoard().pendingControl;
            ++TheBoard().cancelledControl;
        }
        p.cancelling = true;
        p.usb = nullptr;
        any = true;
    }
    if (any)
        WakeCompleter();
}

bool WaitForCompletion(std::unique_lock<std::mutex>& lock, OVERLAPPED* ov)
{
    // The system waits on the event and then reads the request's status. The
    // event is polled here, so another waiter on a shared event always gets
    // the signal first: the worst case, which a caller must survive.
    const DWORD start = GetTickCount();
    for (;;) {
        if (ov->hEvent ? WaitForSingleObject(ov->hEvent, 0) == WAIT_OBJECT_0
                       : ov->Internal != kStatusPending)
            return true;
        if (ov->Internal != kStatusPending)
            return false;   // done, and its signal went to another waiter
        if (!BeingCancelled(ov))
            return false;   // nothing will ever complete it
        if (GetTickCount() - start >= kWaitCapMs)
            return false;
        lock.unlock();
        Sleep(1);
        lock.lock();
    }
}

}  // namespace sim

extern "C" {

void fx3sim_hold_cancellations(int hold)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    sim::TheBoard().holdCancellations = hold != 0;
    if (!hold)
        sim::CompleteCancelled();
}

int fx3sim_hung_waits(void) { return sim::TheBoard().hungWaits; }
int fx3sim_stale_completions(void) { return sim::TheBoard().staleCompletions; }

}  // extern "C"
