// Bulk variants kept for hosts of the class; the data path does not use them.
#include "CUsbDevEx.h"
#include "CyAPI.h"
#include "bulk_endpoint.h"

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
    CCyBulkEndPoint* ep = fx3::BulkOut(*this);
    m_overlapped = OVERLAPPED();
    m_overlapped.hEvent = CreateEventA(nullptr, FALSE, FALSE, "CYBULK_OUT");
    PUCHAR context = ep->BeginDataXfer(data, length, &m_overlapped);
    int result = 0;
    if (!ep->WaitForXfer(&m_overlapped, kOverlappedWaitMs)) {
        // The pipe abort of the reset cancels the request before the event goes.
        resetDevice(kOverlappedResetMode);
        SetErrorCode(kErrorWaitFailed);
        length = 0;
    } else {
        LONG moved = length;
        if (ep->FinishDataXfer(data, moved, &m_overlapped, context) && moved == length) {
            result = 1;
        } else {
            SetErrorCode(kErrorFinishFailed);
            length = moved;
        }
    }
    // A request the abort could not end may still signal its event.
    if (m_overlapped.hEvent && HasOverlappedIoCompleted(&m_overlapped))
        CloseHandle(m_overlapped.hEvent);
    m_overlapped.hEvent = nullptr;
    return result;
}

int CUsbDevEx::SendData001(unsigned char* data, int length)
{
    if (fx3::BulkRefusal(*this, data, length))
        return 0;
    CCyBulkEndPoint* ep = fx3::BulkOut(*this);
    int result = 0;
    for (int at = 0; at < length; at += kPieceLength) {
        LONG piece = length - at < kPieceLength ? length - at : kPieceLength;
        result = ep->XferData(data + at, piece) ? 1 : 0;
        if (!result)
            break;
    }
    return result;
}
