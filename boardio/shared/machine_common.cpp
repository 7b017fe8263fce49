/*
 * Shapes the bytes for head tables, heaters, UV commands and panel text, and leaves the sending to
 * its callers. The conversion functions keep no state: they work on the caller's arrays, and the
 * heater decoder clamps each value it returns. Only the screen cache remembers something, the last
 * text that went through whole, and it calls the caller's send and pause functions in a fixed
 * order.
 */
#include "machine_common.h"
#include <cstring>

namespace board_common {

namespace {

constexpr int kSetPointMax = 50;
constexpr int kSetPointMin = 25;   // below it the heater is off
constexpr int kTemperatureMax = 50;
constexpr uint8_t kDigitZero = '0';

int DecodeDigits(const uint8_t* pair)
{
    return (pair[0] - kDigitZero) * 10 + (pair[1] - kDigitZero);
}

}  // namespace

void EncodeDigitPairs(const int* values, int count, uint8_t* bytes)
{
    for (int i = 0; i < count; ++i) {
        const int v = values[i];
        const uint8_t tens = static_cast<uint8_t>(v / 10);
        bytes[2 * i] = tens;
        // The tens byte is already cut to 8 bits here, yet this byte is still right, because 10 *
        // 256 is a multiple of 256. 47 gives 4 and 7.
        bytes[2 * i + 1] = static_cast<uint8_t>(v - 10 * tens);
    }
}

void DecodeDigitPairs(const uint8_t* bytes, int count, int* values)
{
    for (int i = 0; i < count; ++i)
        values[i] = 10 * bytes[2 * i] + bytes[2 * i + 1];
}

int ClampSetPoint(int v)
{
    if (v > kSetPointMax)
        return kSetPointMax;
    // 24 becomes 0, while 25 is kept.
    return v < kSetPointMin ? 0 : v;
}

int ClampTemperature(int v)
{
    if (v > kTemperatureMax)
        return kTemperatureMax;
    return v < 0 ? 0 : v;
}

void EncodeHeaterSetPoints(const int setPoints[kHeaters], uint8_t digits[kHeaterSetPointBytes])
{
    for (int i = 0; i < kHeaters; ++i) {
        digits[2 * i] = static_cast<uint8_t>(kDigitZero + setPoints[i] / 10);
        digits[2 * i + 1] = static_cast<uint8_t>(kDigitZero + setPoints[i] % 10);
    }
}

HeaterReadings DecodeHeaterReadings(const uint8_t digits[kHeaterReadingBytes])
{
    HeaterReadings r;
    for (int i = 0; i < kHeaters; ++i) {
        r.setPoints[i] = ClampSetPoint(DecodeDigits(digits + 2 * i));
        // Temperatures start after the six set-point bytes, so heater 1 is read from bytes 8 and
        // 9.
        r.temperatures[i] = ClampTemperature(DecodeDigits(digits + kHeaterSetPointBytes + 2 * i));
    }
    return r;
}

uint8_t UvCommandByte(int a1, int a2, int a3, int a4)
{
    return static_cast<uint8_t>((a1 ? 0x01 : 0) | (a3 ? 0x02 : 0) | (a2 ? 0x04 : 0) |
                                (a4 ? 0x08 : 0));
}

bool ScreenTextCache::Update(const uint8_t* text, bool pace, const SendLine& send,
                             const Pause& pause)
{
    if (known_ && std::memcmp(last_, text, kTextBytes) == 0)
        return true;
    // Until both lines are through, the panel may show a mix of texts: the
    // next update is then sent whatever it holds.
    known_ = false;
    if (!send(1, text))
        return false;
    if (pace)
        pause(kPaceMs);
    if (!send(2, text + kLineBytes))
        return false;
    // Remembered only once both lines are through.
    std::memcpy(last_, text, kTextBytes);
    known_ = true;
    if (pace)
        pause(kPaceMs);
    return true;
}

}  // namespace board_common
