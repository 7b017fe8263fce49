/*
 * Builds one configuration header from a fixed clock and 1000 equal bytes, checks its layout, then
 * checks that the digest comparison accepts that data and rejects a shorter or altered block.
 */
#include "config_header.h"
#include "md5.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

TEST(ConfigHeader, LayoutForAFixedClock)
{
    struct tm t = {};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;      // March
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    t.tm_wday = 2;     // Tuesday
    std::string data(1000, 'q');
    uint8_t header[boardio::kConfigHeaderSize];
    // The 0xEE filling exposes any byte the builder leaves unwritten, including those that must be
    // zero.
    memset(header, 0xEE, sizeof header);
    boardio::BuildConfigHeader(header, data.data(), 1000, t);

    // Length 0x03E8 low byte first, then second, minute, hour, weekday, day, month, year 24 (0x18)
    // and a zero.
    const uint8_t lengthAndTime[12] = {0xE8, 0x03, 0, 0, 0x09, 0x07, 0x0E, 0x02, 0x05, 0x03, 0x18, 0x00};
    EXPECT_EQ(0, memcmp(lengthAndTime, header, 12));
    EXPECT_EQ(std::string(MD5_sign(data.data(), 1000)), std::string(reinterpret_cast<char*>(header + 12), 32));
    EXPECT_EQ(1000, boardio::ConfigHeaderLength(header));
    EXPECT_TRUE(boardio::ConfigDigestMatches(header, data.data(), 1000));
    // One byte less of the same data must already fail.
    EXPECT_FALSE(boardio::ConfigDigestMatches(header, data.data(), 999));
    data[500] = 'r';
    EXPECT_FALSE(boardio::ConfigDigestMatches(header, data.data(), 1000));
}

}  // namespace
