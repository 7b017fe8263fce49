// Endpoints over WinUSB: the default control pipe and the bulk OUT pipe, each
// as one synchronous transfer or in three steps (begin, wait, finish).
#include "CyAPI.h"
#include "setup_packet.h"
#include "usb_status.h"
#include <algorithm>

namespace {

// WinUSB documents at most 4 KiB for the buffer of one control transfer.
constexpr ULONG kMaxControlLength = 4096;
constexpr UCHAR kTargetInterface = 1;
constexpr DWORD kWaitSliceMs = 10;
// How long an abort waits for its requests to complete after the cancel.
constexpr DWORD kAbortWaitMs = 1000;

}  // namespace

CCyUSBEndPoint::~CCyUSBEndPoint()
{
    for (Request* r : requests_)
        delete r;
}

void CCyUSBEndPoint::AbortPending()
{
    // The system must not complete a request into memory after it is gone.
    if (!requests_.empty())
        Abort();
}

void CCyUSBEndPoint::NoteResult(BOOL ok)
{
    const cyapi::UsbStatus s = cyapi::StatusOfError(ok ? 0 : GetLastError());
    UsbdStatus = s.usbd;
    NtStatus = s.nt;
}

bool CCyUSBEndPoint::XferData(PUCHAR buf, LONG& len)
{
    ULONG moved = 0;
    const BOOL ok = len >= 0 && Submit(buf, static_cast<ULONG>(len), &moved, nullptr);
    NoteResult(ok);
    len = static_cast<LONG>(moved);
    return ok != FALSE;
}

PUCHAR CCyUSBEndPoint::BeginDataXfer(PUCHAR buf, LONG len, OVERLAPPED* ov)
{
    if (!ov)
        return nullptr;
    ResetEvent(ov->hEvent);
    const BOOL done = len >= 0 && Submit(buf, static_cast<ULONG>(len), nullptr, ov);
    const bool started = done || GetLastError() == ERROR_IO_PENDING;
    if (!started)
        NoteResult(FALSE);
    auto* req = new Request{ov, started};
    requests_.push_back(req);
    return reinterpret_cast<PUCHAR>(req);
}

CCyUSBEndPoint::Request* CCyUSBEndPoint::FindRequest(const OVERLAPPED* ov) const
{
    for (Request* r : requests_)
        if (r->ov == ov)
            return r;
    return nullptr;
}

bool CCyUSBEndPoint::InFlight(const OVERLAPPED* ov) const
{
    // One that failed at once never reached the system.
    const Request* req = FindRequest(ov);
    return req && req->started;
}

void CCyUSBEndPoint::DropRequest(Request* req)
{
    requests_.erase(std::remove(requests_.begin(), requests_.end(), req), requests_.end());
    delete req;
}

bool CCyUSBEndPoint::WaitForXfer(OVERLAPPED* ov, ULONG timeoutMs)
{
    Request* req = FindRequest(ov);
    if (!req)
        return false;
    // A request that failed at once is over; finishing reports it.
    return !req->started || AwaitCompletion(ov, GetTickCount(), timeoutMs);
}

bool CCyUSBEndPoint::AwaitCompletion(OVERLAPPED* ov, DWORD start, DWORD limitMs)
{
    // The event may be named, and so shared with other processes that may
    // take its signal: it only tells when to look, the request itself whether
    // it is done.
    for (;;) {
        if (HasOverlappedIoCompleted(ov))
            return true;
        const DWORD spent = GetTickCount() - start;
        if (spent >= limitMs)
            return false;
        const DWORD slice = std::min<DWORD>(limitMs - spent, kWaitSliceMs);
        if (ov->hEvent)
            WaitForSingleObject(ov->hEvent, slice);
        else
            Sleep(slice);
    }
}

bool CCyUSBEndPoint::FinishDataXfer(PUCHAR, LONG& len, OVERLAPPED* ov, PUCHAR context)
{
    auto* req = reinterpret_cast<Request*>(context);
    len = 0;
    if (!req || std::find(requests_.begin(), requests_.end(), req) == requests_.end() ||
        req->ov != ov)
        return false;
    if (req->started && !HasOverlappedIoCompleted(ov)) {
        // Not done: it must not complete into the caller's memory later.
        Abort();
        return false;
    }
    DWORD moved = 0;
    BOOL ok = FALSE;
    if (req->started) {
        ok = WinUsb_GetOverlappedResult(usb_, ov, &moved, FALSE);
        NoteResult(ok);
    }
    len = static_cast<LONG>(moved);
    DropRequest(req);
    return ok != FALSE;
}

bool CCyUSBEndPoint::Abort()
{
    CancelTransfers();
    const DWORD start = GetTickCount();
    bool all = true;
    for (size_t i = requests_.size(); i-- > 0;) {
        Request* req = requests_[i];
        if (req->started) {
            if (!AwaitCompletion(req->ov, start, kAbortWaitMs)) {
                all = false;
                continue;
            }
            DWORD moved;
            WinUsb_GetOverlappedResult(usb_, req->ov, &moved, FALSE);
        }
        DropRequest(req);
    }
    return all;
}

// ---- control ---------------------------------------------------------------

BOOL CCyControlEndPoint::Submit(PUCHAR buf, ULONG len, ULONG* moved, OVERLAPPED* ov)
{
    const bool indexRewritten = Target == kTargetInterface && (Index & 0xFF) != interface_;
    if (len > kMaxControlLength || (len > 0 && !buf) || indexRewritten) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WINUSB_SETUP_PACKET setup;
    setup.RequestType = cyapi::RequestType(Direction, ReqType, Target);
    setup.Request = ReqCode;
    setup.Value = Value;
    setup.Index = Index;
    setup.Length = static_cast<USHORT>(len);
    return WinUsb_ControlTransfer(usb_, setup, buf, len, moved, ov);
}

void CCyControlEndPoint::CancelTransfers()
{
    // The default pipe cannot be aborted; its requests are cancelled one by one.
    for (Request* r : requests_)
        if (r->started)
            CancelIoEx(file_, r->ov);
}

CCyControlEndPoint::~CCyControlEndPoint()
{
    AbortPending();
}

bool CCyControlEndPoint::Read(PUCHAR buf, LONG& len)
{
    Direction = 1;
    return XferData(buf, len);
}

bool CCyControlEndPoint::Write(PUCHAR buf, LONG& len)
{
    Direction = 0;
    return XferData(buf, len);
}

bool CCyControlEndPoint::Reset()
{
    Abort();
    return true;
}

// ---- bulk OUT --------------------------------------------------------------

CCyBulkEndPoint::~CCyBulkEndPoint()
{
    AbortPending();
}

BOOL CCyBulkEndPoint::Submit(PUCHAR buf, ULONG len, ULONG* moved, OVERLAPPED* ov)
{
    if (len > 0 && !buf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Policy calls go to the driver: only when the timeout changes.
    if (!timeoutKnown_ || timeoutSet_ != TimeOut) {
        ULONG ms = TimeOut;
        if (!WinUsb_SetPipePolicy(usb_, pipe_, PIPE_TRANSFER_TIMEOUT, sizeof ms, &ms))
            return FALSE;
        timeoutSet_ = TimeOut;
        timeoutKnown_ = true;
    }
    return WinUsb_WritePipe(usb_, pipe_, buf, len, moved, ov);
}

void CCyBulkEndPoint::CancelTransfers()
{
    WinUsb_AbortPipe(usb_, pipe_);
}

bool CCyBulkEndPoint::Reset()
{
    ForgetPolicies();
    return WinUsb_ResetPipe(usb_, pipe_) != FALSE;
}
