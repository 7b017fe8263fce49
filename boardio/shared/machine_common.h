// Pieces that both board libraries build their panel, head-table, heater and
// UV exports on. No transport here: the caller sends, this only shapes bytes
// and decides what to send.
#pragma once
#include <stdint.h>
#include <functional>

namespace board_common {

// Head tables: each value travels as two bytes, [v / 10, v - 10 * (v / 10)],
// the low 8 bits of each; a read gives 10 * first + second, both unsigned.
void EncodeDigitPairs(const int* values, int count, uint8_t* bytes);   // 2 * count bytes
void DecodeDigitPairs(const uint8_t* bytes, int count, int* values);

// Heaters: three set-points and three measured temperatures, each as two
// ASCII digits.
constexpr int kHeaters = 3;
constexpr int kHeaterSetPointBytes = 2 * kHeaters;
constexpr int kHeaterReadingBytes = 4 * kHeaters;

int ClampSetPoint(int v);      // above 50: 50; below 25: off (0)
int ClampTemperature(int v);   // 0 to 50

// The set-points must be clamped already, so each tens digit is '0' to '5'.
void EncodeHeaterSetPoints(const int setPoints[kHeaters], uint8_t digits[kHeaterSetPointBytes]);

struct HeaterReadings {
    int setPoints[kHeaters];
    int temperatures[kHeaters];
};
// Set-points from bytes 0-5, temperatures from 6-11, both clamped; the bytes
// are not checked for being digits.
HeaterReadings DecodeHeaterReadings(const uint8_t digits[kHeaterReadingBytes]);

// UV command byte: bit 0 from a1, bit 1 from a3, bit 2 from a2, bit 3 from a4.
uint8_t UvCommandByte(int a1, int a2, int a3, int a4);

// The last two-line panel text sent, and the update that skips repeats.
class ScreenTextCache {
public:
    static constexpr int kTextBytes = 32;
    static constexpr int kLineBytes = 16;
    static constexpr unsigned kPaceMs = 300;

    // line is 1 or 2; false when the line did not go through.
    using SendLine = std::function<bool(int line, const uint8_t* bytes)>;
    using Pause = std::function<void(unsigned ms)>;

    // True when the panel shows the text: sent now, or sent last time. With
    // pace, a pause follows each line.
    bool Update(const uint8_t* text, bool pace, const SendLine& send, const Pause& pause);

private:
    uint8_t last_[kTextBytes] = {};   // all zero at load counts as shown
    bool known_ = true;               // false while the panel may show something else
};

}  // namespace board_common
