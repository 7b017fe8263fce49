/*
 * Packs a configuration header and reads it back. BuildConfigHeader writes the length, the time
 * bytes and the MD5 text at fixed offsets; the other two functions take the length out again or
 * hash the data afresh and compare. The digest covers the data alone, not the length or time
 * fields.
 */
#include "config_header.h"
#include "md5.h"
#include <string.h>

namespace boardio {

void BuildConfigHeader(uint8_t header[kConfigHeaderSize], const void* data, int length,
                       const struct tm& t)
{
    memset(header, 0, kConfigHeaderSize);
    const uint32_t n = static_cast<uint32_t>(length);
    // Low byte first, whatever the host's byte order: length 300 (0x12C) is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        header[i] = static_cast<uint8_t>(n >> (8 * i));
    uint8_t* time = header + kConfigTimeOffset;
    time[0] = static_cast<uint8_t>(t.tm_sec);
    time[1] = static_cast<uint8_t>(t.tm_min);
    time[2] = static_cast<uint8_t>(t.tm_hour);
    time[3] = static_cast<uint8_t>(t.tm_wday);
    time[4] = static_cast<uint8_t>(t.tm_mday);
    time[5] = static_cast<uint8_t>(t.tm_mon + 1);
    // Two-digit year: tm_year 125 is 2025 and is stored as 25.
    time[6] = static_cast<uint8_t>((t.tm_year + 1900) % 100);
    time[7] = 0;
    char digest[33] = {};
    Md5Text(data, length, digest);
    memcpy(header + kConfigDigestOffset, digest, kConfigDigestSize);
}

int32_t ConfigHeaderLength(const uint8_t header[kConfigHeaderSize])
{
    // The top byte is widened to unsigned before the shift, because shifting it as an int could
    // reach the sign bit.
    return static_cast<int32_t>(header[0] | (header[1] << 8) | (header[2] << 16) |
                                (static_cast<uint32_t>(header[3]) << 24));
}

bool ConfigDigestMatches(const uint8_t header[kConfigHeaderSize], const void* data, int length)
{
    char digest[33] = {};
    Md5Text(data, length, digest);
    return memcmp(header + kConfigDigestOffset, digest, kConfigDigestSize) == 0;
}

}  // namespace boardio
