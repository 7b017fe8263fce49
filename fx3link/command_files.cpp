// Command files: a header with the size at 0x1100, the data in 512-byte
// pieces at 0x1101 addressed by byte offset; the upload reads each piece back.
#include "fx3link.h"
#include <string.h>

namespace {

constexpr int kRequest = 0xB8;
constexpr int kHeaderRegister = 0x1100;
constexpr int kDataRegister = 0x1101;
constexpr int kHeaderSize = 20;
constexpr int kPieceSize = 512;
// The largest offset is then 65024, which fits the 16-bit index that carries it.
constexpr unsigned int kMaxFileSize = 65536;
constexpr int kWrite = 0;
constexpr int kRead = 1;

void PutSize(unsigned char* header, unsigned int size)
{
    // Low byte first: 4660 is 0x1234 and is stored as 34 12 00 00.
    for (int i = 0; i < 4; ++i)
        header[i] = static_cast<unsigned char>(size >> (8 * i));
}

unsigned int GetSize(const unsigned char* header)
{
    // The top byte is widened to unsigned first, since shifting 0x80 or more by 24 would overflow
    // a signed int.
    return header[0] | (header[1] << 8) | (header[2] << 16) | (static_cast<unsigned int>(header[3]) << 24);
}

}  // namespace

// Stops at the first failed command or mismatch; the pieces sent before it are not taken back.
int FxSendCmdFile(CUsbDevEx* h, const unsigned char* data, int size)
{
    // A negative size turns into a huge one, -1 into 4294967295, and is refused by the limit
    // below.
    const unsigned int total = static_cast<unsigned int>(size);
    // An empty file would send its header and then fail: refuse it up front.
    if (!data || total == 0 || total > kMaxFileSize)
        return 0;
    unsigned char header[kHeaderSize] = {};
    PutSize(header, total);
    if (!FxSendCommandEx3(h, kRequest, kHeaderRegister, 0, kWrite, header, kHeaderSize))
        return 0;
    for (unsigned int offset = 0; offset < total; offset += kPieceSize) {
        // 1300 bytes make pieces of 512, 512 and 276 at offsets 0, 512 and 1024.
        const int n = static_cast<int>(total - offset < kPieceSize ? total - offset : kPieceSize);
        unsigned char sent[kPieceSize] = {};
        unsigned char back[kPieceSize] = {};
        memcpy(sent, data + offset, static_cast<size_t>(n));
        if (!FxSendCommandEx3(h, kRequest, kDataRegister, static_cast<int>(offset), kWrite, sent, n))
            return 0;
        if (!FxSendCommandEx3(h, kRequest, kDataRegister, static_cast<int>(offset), kRead, back, n))
            return 0;
        if (memcmp(sent, back, static_cast<size_t>(n)) != 0)
            return 0;
    }
    return 1;
}

// The caller is not told the size, and data must have room for the 65536 bytes a header may
// announce. After a failure it may hold the pieces read so far.
int FxReadCmdFile(CUsbDevEx* h, unsigned char* data)
{
    if (!data)
        return 0;
    unsigned char header[kHeaderSize] = {};
    if (!FxSendCommandEx3(h, kRequest, kHeaderRegister, 0, kRead, header, kHeaderSize))
        return 0;
    const unsigned int total = GetSize(header);
    if (total == 0 || total > kMaxFileSize)
        return 0;
    for (unsigned int offset = 0; offset < total; offset += kPieceSize) {
        const int n = static_cast<int>(total - offset < kPieceSize ? total - offset : kPieceSize);
        unsigned char piece[kPieceSize] = {};
        if (!FxSendCommandEx3(h, kRequest, kDataRegister, static_cast<int>(offset), kRead, piece, n))
            return 0;
        memcpy(data + offset, piece, static_cast<size_t>(n));
    }
    return 1;
}
