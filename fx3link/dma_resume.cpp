// Where to go on after a failed block: the board's DMA counters.
#include "CUsbDevEx.h"
#include "fx3link.h"
#include "print_log.h"

namespace {

constexpr int kRegisterRequest = 0xB8;
constexpr int kDmaCounters = 0x1206;
constexpr int kDirectionRead = 1;
constexpr int kCountersLength = 9;

unsigned int LittleEndian32(const unsigned char* b)
{
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<unsigned int>(b[3]) << 24);
}

}  // namespace

int CUsbDevEx::getDMAActualSize(unsigned int& p, unsigned int& c, unsigned int& s)
{
    unsigned char record[kCountersLength] = {};
    int r = FxSendCommand(this, kRegisterRequest, kDmaCounters, kDirectionRead, record,
                          kCountersLength);
    if (!r) {
        p = c = s = 0;
        return 0;
    }
    p = LittleEndian32(record);
    c = LittleEndian32(record + 4);
    s = record[8];
    return r;
}

void CUsbDevEx::resetDMAChannel(int total, int sent, int left, int& length)
{
    ULONGLONG t0 = GetTickCount64();
    unsigned int p, c, s;
    getDMAActualSize(p, c, s);
    // A failed read gives P = 0, and so does P = total: the call starts over.
    unsigned int resume = p % static_cast<unsigned int>(total);
    length = static_cast<int>(resume) - sent;
    ULONGLONG t1 = GetTickCount64();
    unsigned int ms = static_cast<unsigned int>(t1 >= t0 ? t1 - t0 : t0 - t1);
    fx3::PrintLogDmaReset(left, length, left - length, p, c, s, resume, ms);
}
