// Overlapped requests of the board as the system runs them: a request left
// pending until it is cancelled, a cancel whose completion comes after the
// cancelling call has returned, and GetOverlappedResult's wait on the
// request's event. Every function here runs under BoardMutex().
#pragma once
#include <windows.h>
#include <mutex>

namespace sim {

constexpr ULONG_PTR kStatusPending = 0x103;
constexpr ULONG_PTR kStatusCancelled = 0xC0000120;
constexpr ULONG_PTR kStatusUnsuccessful = 0xC0000001;

// Completes a request at once, inside the call that made it.
void CompleteNow(OVERLAPPED* ov, ULONG_PTR status, DWORD moved);

// A request of interface `usb` (pipe 0: the control pipe) that stays pending.
void LeavePending(OVERLAPPED* ov, const void* usb, UCHAR pipe);
// Whether any request of the interface is pending or being cancelled.
bool AnyPending(const void* usb);

// Cancels the pending requests that match (usb, and pipe or ov when given);
// they complete as cancelled a moment after the caller has returned. Cancelled
// control requests count as cancelled on the board. False when none matched.
bool CancelPending(const void* usb, int pipe, const OVERLAPPED* ov);
// The interface goes away: its requests are cancelled.
void DropPending(const void* usb);

// GetOverlappedResult with bWait TRUE on a pending request: false when the
// system's wait would never end.
bool WaitForCompletion(std::unique_lock<std::mutex>& lock, OVERLAPPED* ov);

}  // namespace sim
