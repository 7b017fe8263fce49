// Bulk variants kept for hosts of the class; the data path does not use them.
#include "CUsbDevEx.h"
#include "CyAPI.h"
#include "bulk_endpoint.h"
#include <new>

namespace {

constexpr DWORD kOverlappedWaitMs = 100;
constexpr int kOverlappedResetMode = 1;
constexpr int kErrorWaitFailed = 2;
constexpr int kErrorFinishFailed = 3;
constexpr int kPieceLength = 512;

}  // namespace

int CUsbDevEx::SendData5(unsigned char* data, int& length)
{
    if (fx3::BulkRefusal(*this, data, length)) {
        length = 0;
        return 0;
    }
    // The request gets memory of its own: one the abort cannot end may still
    // be completed into after this call, or after the object is gone.
    auto* ov = new (std::nothrow) OVERLAPPED();
    if (!ov) {
        length = 0;
        return 0;
    }
    CCyBulkEndPoint* ep = fx3::BulkOut(*this);
    ov->hEvent = CreateEventA(nullptr, FALSE, FALSE, "CYBULK_OUT");
    PUCHAR context = ep->BeginDataXfer(data, length, ov);
    int result = 0;
    if (!ep->WaitForXfer(ov, kOverlappedWaitMs)) {
        // The pipe abort of the reset cancels the request before the event goes.
        resetDevice(kOverlappedResetMode);
        SetErrorCode(kErrorWaitFailed);
        length = 0;
    } else {
        LONG moved = length;
        if (ep->FinishDataXfer(data, moved, ov, context) && moved == length) {
            result = 1;
        } else {
            SetErrorCode(kErrorFinishFailed);
            length = moved;
        }
    }
    // The library's record tells whether the system may still complete the
    // request: then its memory and event are left to it.
    CCyBulkEndPoint* now = m_device ? m_device->BulkOutEndPt : nullptr;
    const bool leftBehind = now != ep || now->InFlight(ov);
    m_overlapped = *ov;
    m_overlapped.hEvent = nullptr;
    if (!leftBehind) {
        if (ov->hEvent)
            CloseHandle(ov->hEvent);
        delete ov;
    }
    return result;
}

int CUsbDevEx::SendData001(unsigned char* data, int length)
{
    if (fx3::BulkRefusal(*this, data, length))
        return 0;
    CCyBulkEndPoint* ep = fx3::BulkOut(*this);
    int result = 0;
    for (int at = 0; at < length; at += kPieceLength) {
        // 1100 bytes go as pieces of 512, 512 and 76.
        LONG piece = length - at < kPieceLength ? length - at : kPieceLength;
        result = ep->XferData(data + at, piece) ? 1 : 0;
        if (!result)
            break;
    }
    return result;
}
