// Raster data on the bulk OUT pipe: large synchronous blocks, and recovery
// that resumes at the board's DMA position when one fails.
#include "CUsbDevEx.h"
#include "CyAPI.h"
#include "bulk_endpoint.h"
#include "print_log.h"

namespace {

constexpr unsigned int kMiB = 1024 * 1024;
constexpr unsigned int kSuperSpeedBlock = 5 * kMiB;
constexpr unsigned int kHighSpeedBlock = 4 * kMiB;
constexpr unsigned int kSmallBlock = 1 * kMiB;
constexpr ULONG kBlockTimeOutMs = 200;

// A board that stays present but never takes a block would keep a call
// resending for ever: give up after this many failures since the call last
// got further than it ever had (blocks resent in between do not count as
// getting further).
constexpr int kFailuresWithoutProgress = 10;

bool VistaOrLater()
{
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    return GetVersionExA(&info) && info.dwMajorVersion > 5;
}

}  // namespace

namespace fx3 {

int BulkRefusal(const CUsbDevEx& d, const unsigned char* data, int length)
{
    if (!d.m_opened || !data || length <= 0)
        return -1;
    if (!d.m_device || !d.m_device->BulkOutEndPt)
        return -2;
    return 0;
}

CCyBulkEndPoint* BulkOut(const CUsbDevEx& d) { return d.m_device->BulkOutEndPt; }

}  // namespace fx3

unsigned int CUsbDevEx::GetMaxBufSize()
{
    if (!m_device)
        return kSmallBlock;
    if (m_device->bSuperSpeed)
        return kSuperSpeedBlock;
    if (m_device->bHighSpeed && VistaOrLater())
        return kHighSpeedBlock;
    return kSmallBlock;
}

int CUsbDevEx::SendDataSyn(unsigned char* data, int& length)
{
    if (int refusal = fx3::BulkRefusal(*this, data, length)) {
        length = refusal;
        return 0;
    }
    CCyBulkEndPoint* ep = fx3::BulkOut(*this);
    ep->TimeOut = kBlockTimeOutMs;
    LONG moved = length;
    if (ep->XferData(data, moved) && moved == length)
        return 1;
    length = moved;
    return 0;
}

int CUsbDevEx::SendData(unsigned char* data, int total)
{
    if (fx3::BulkRefusal(*this, data, total))
        return 0;
    const int block = static_cast<int>(GetMaxBufSize());
    int sent = 0, left = total, tries = 0, r = 0;
    int reached = 0, fruitless = 0;   // furthest position of the call, failures since it grew
    while (left > 0) {
        if (fx3::BulkRefusal(*this, data, total))
            return 0;
        int n = left < block ? left : block;
        r = SendDataSyn(data + sent, n);
        ++tries;
        if (r) {
            fx3::PrintLogBlockSent(total);
            if (m_deviceResetCount) {
                fx3::PrintLogResumed(m_endpointResetCount, m_deviceResetCount);
                m_endpointResetCount = 0;
                m_deviceResetCount = 0;
            }
        } else {
            CCyBulkEndPoint* ep = fx3::BulkOut(*this);
            fx3::PrintLogBlockFailed(m_device, total, tries, left, n, ep->UsbdStatus, ep->NtStatus);
            resetDevice(m_deviceResetCount);
            resetDMAChannel(total, sent, left, n);
        }
        left -= n;
        sent += n;
        if (sent > reached) {
            reached = sent;
            fruitless = 0;
        } else if (!r && ++fruitless >= kFailuresWithoutProgress) {
            return 0;
        }
    }
    return r;
}
