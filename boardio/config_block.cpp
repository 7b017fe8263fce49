// The configuration block: a 44-byte header at 0x1100, the data in pieces of
// at most 512 bytes at 0x1101 (the board keeps the position). A block is
// handed back only when its digest matches the header's.
#include "boardio_config.h"
#include "board_registers.h"
#include "board_transfer.h"
#include "config_header.h"
#include <new>
#include <string.h>
#include <time.h>

using namespace boardio;

namespace {

constexpr int kPieceSize = 512;

bool LocalNow(struct tm& out)
{
    const time_t now = time(nullptr);
    // localtime_s reports success as 0. Both steps must succeed before the caller may use the
    // time.
    return now != static_cast<time_t>(-1) && localtime_s(&out, &now) == 0;
}

bool WritePieces(BoardHandle* h, const char* data, int length)
{
    for (int at = 0; at < length; at += kPieceSize) {
        // The last piece carries the remainder: 1100 bytes go out as 512, 512 and 76.
        const int n = length - at < kPieceSize ? length - at : kPieceSize;
        // The first failure ends the transfer. No offset is sent with a piece, so the order of the
        // pieces is what places them.
        if (!Write(h, reg::kBlockData, data + at, n))
            return false;
    }
    return true;
}

bool ReadPieces(BoardHandle* h, char* data, int length)
{
    for (int at = 0; at < length; at += kPieceSize) {
        const int n = length - at < kPieceSize ? length - at : kPieceSize;
        if (!Read(h, reg::kBlockData, data + at, n))
            return false;
    }
    return true;
}

bool ReadHeader(BoardHandle* h, uint8_t header[kConfigHeaderSize])
{
    // Clears the buffer first so that it has defined contents even when the read fails.
    memset(header, 0, kConfigHeaderSize);
    return Read(h, reg::kBlockHeader, header, kConfigHeaderSize);
}

}  // namespace

int cpu_usb_send_config_bytes(BoardHandle* h, const char* data, int length)
{
    if (!data || length < 1)
        return 0;
    struct tm local;
    // Settled before anything is sent: without a valid time the call returns 0 and the board's
    // block stays untouched.
    if (!LocalNow(local))
        return 0;
    uint8_t header[kConfigHeaderSize];
    BuildConfigHeader(header, data, length, local);
    // The header goes first, and the || skips the data when the header fails.
    if (!Write(h, reg::kBlockHeader, header, kConfigHeaderSize) || !WritePieces(h, data, length))
        return Fail(h);
    return 1;
}

// The unnamed int is ignored; the call differs from cpu_usb_send_config_bytes in argument order
// only.
int cpu_usb_set_config_param(BoardHandle* h, int, int length, const char* data)
{
    return cpu_usb_send_config_bytes(h, data, length);
}

int cpu_usb_get_config_bytes(BoardHandle* h, char* data, int length)
{
    if (!data || length < 1)
        return 0;
    // A private buffer keeps the caller's data unchanged until the digest has been checked. The
    // nothrow form turns a failed allocation into a 0 result instead of an exception crossing the
    // export.
    char* block = new (std::nothrow) char[static_cast<size_t>(length)]();
    if (!block)
        return 0;
    uint8_t header[kConfigHeaderSize];
    int result;
    // Reads the data before the header, the reverse of the sending order.
    if (!ReadPieces(h, block, length) || !ReadHeader(h, header)) {
        result = Fail(h);
    } else if (!ConfigDigestMatches(header, block, length)) {
        // The transfer itself worked, so a mismatch returns 0 without going through Fail.
        result = 0;
    } else {
        memcpy(data, block, static_cast<size_t>(length));
        result = 1;
    }
    delete[] block;
    return result;
}

int cpu_usb_get_config_param(BoardHandle* h, int, int length, char* data)
{
    return cpu_usb_get_config_bytes(h, data, length);
}

int cpu_usb_get_config_size(BoardHandle* h, int* length, uint8_t time[8])
{
    // The time buffer is required and must hold 8 bytes, while length may be null.
    if (!time)
        return 0;
    uint8_t header[kConfigHeaderSize];
    if (!ReadHeader(h, header))
        return Fail(h);
    if (length)
        *length = ConfigHeaderLength(header);
    memcpy(time, header + kConfigTimeOffset, kConfigTimeSize);
    return 1;
}

int cpu_usb_get_config_save_time(BoardHandle* h, int* year, int* month, int* day)
{
    uint8_t header[kConfigHeaderSize];
    if (!ReadHeader(h, header))
        return Fail(h);
    // Day, month and year are single bytes at offsets 4, 5 and 6, handed on as stored. Each output
    // may be null, and the header is read even if all are.
    const uint8_t* time = header + kConfigTimeOffset;
    if (year)
        *year = time[6];
    if (month)
        *month = time[5];
    if (day)
        *day = time[4];
    return 1;
}
