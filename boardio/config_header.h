// The 44-byte header of the configuration block kept on the board: length,
// save time and the MD5 text of the data.
#pragma once
#include <stdint.h>
#include <time.h>

namespace boardio {

constexpr int kConfigHeaderSize = 44;
constexpr int kConfigTimeOffset = 4;
constexpr int kConfigTimeSize = 8;
constexpr int kConfigDigestOffset = 12;
constexpr int kConfigDigestSize = 32;

// Fills a zeroed header for data of the given length saved at the given local time.
void BuildConfigHeader(uint8_t header[kConfigHeaderSize], const void* data, int length,
                       const struct tm& localTime);

int32_t ConfigHeaderLength(const uint8_t header[kConfigHeaderSize]);

// True when the header's digest is that of the data.
bool ConfigDigestMatches(const uint8_t header[kConfigHeaderSize], const void* data, int length);

}  // namespace boardio
