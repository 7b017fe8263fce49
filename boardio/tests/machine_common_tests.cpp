// Byte shaping shared by both board libraries, and the cached panel update
// with its pauses.
#include "machine_common.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace board_common;

namespace {

// The first byte is the value divided by 10 and the second the remainder, each cut to eight bits;
// 455 gives 45 and 5. Division rounds toward zero, so -5 gives 0 and -5, stored as 251, and -15
// gives -1 and -5, stored as 0xFF and 0xFB. For 2567 the quotient 256 becomes 0 and only the 7 is
// left.
TEST(DigitPairs, EncodeTensAndOnesInTheLowEightBits)
{
    struct Case { int value; uint8_t tens, ones; };
    const Case cases[] = {
        {455, 45, 5}, {0, 0, 0}, {99, 9, 9}, {7, 0, 7}, {2559, 255, 9},
        {2560, 0, 0},     // the quotient 256 does not fit a byte
        {-5, 0, 251},
        {-15, 0xFF, 0xFB},
        {2567, 0, 7},
    };
    for (const Case& c : cases) {
        // Filled with a value that no case expects, so a byte the encoder skips is noticed.
        uint8_t b[2] = {0xAA, 0xAA};
        EncodeDigitPairs(&c.value, 1, b);
        EXPECT_EQ(c.tens, b[0]) << c.value;
        EXPECT_EQ(c.ones, b[1]) << c.value;
    }
}

TEST(DigitPairs, DecodeOverwritesEveryValueAndRoundTripsTheByteRange)
{
    // Decoding is ten times the first byte plus the second, with no check that the second is a
    // digit: 255 and 255 give 2550 + 255 = 2805, a value that encoding never yields in this form.
    const uint8_t bytes[] = {45, 5, 0, 0, 255, 255, 9, 9};
    int values[4] = {-1, -1, -1, -1};
    DecodeDigitPairs(bytes, 4, values);
    EXPECT_EQ((std::vector<int>{455, 0, 2805, 99}), std::vector<int>(values, values + 4));

    // 2559 is the largest value that survives the round trip, as its quotient 255 still fits a
    // byte. Each value takes two bytes, hence the encoded buffer of twice the length.
    std::vector<int> all(2560);
    for (int v = 0; v < 2560; ++v)
        all[v] = v;
    std::vector<uint8_t> encoded(2 * all.size());
    EncodeDigitPairs(all.data(), static_cast<int>(all.size()), encoded.data());
    std::vector<int> back(all.size(), -1);
    DecodeDigitPairs(encoded.data(), static_cast<int>(back.size()), back.data());
    EXPECT_EQ(all, back);
}

// Both clamps stop at 50, but they differ at the low end. A set-point below 25 becomes 0, so 24
// turns into 0, while a temperature of 24 stays as it is and only negative ones are raised to 0.
TEST(Heaters, ClampsOfSetPointsAndTemperatures)
{
    struct Case { int value, setPoint, temperature; };
    const Case cases[] = {
        {60, 50, 50}, {51, 50, 50}, {50, 50, 50}, {25, 25, 25},
        {24, 0, 24}, {0, 0, 0}, {-3, 0, 0}, {-400, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.setPoint, ClampSetPoint(c.value)) << c.value;
        EXPECT_EQ(c.temperature, ClampTemperature(c.value)) << c.value;
    }
}

TEST(Heaters, SetPointDigitsAndReadingsDecodedThenClamped)
{
    // The encoder is given values that are already clamped: 60 becomes 50, 30 stays and 20 becomes
    // 0. Each is written as two ASCII digits without a terminator, so the string below is built
    // from the array's size.
    const int setPoints[] = {ClampSetPoint(60), ClampSetPoint(30), ClampSetPoint(20)};
    uint8_t digits[kHeaterSetPointBytes];
    EncodeHeaterSetPoints(setPoints, digits);
    EXPECT_EQ("503000", std::string(digits, digits + sizeof digits));

    struct Case { const char* bytes; HeaterReadings expected; };
    // The first six bytes are three set-points, the last six three temperatures, and each half has
    // its own clamp. In the last case each byte counts as its code minus 48: "//" is -10 - 1 = -11
    // and becomes 0, "0A" is 17, which is too low for a set-point and becomes 0, two 0x7F bytes
    // are 790 + 79 = 869 and become 50, and ":0" is 100 and becomes 50.
    const Case cases[] = {
        {"503000455212", {{50, 30, 0}, {45, 50, 12}}},
        {"402500253099", {{40, 25, 0}, {25, 30, 50}}},
        {"99//0A\x7f\x7f//:0", {{50, 0, 0}, {50, 0, 50}}},   // not digits: decoded all the same
    };
    for (const Case& c : cases) {
        const HeaterReadings r = DecodeHeaterReadings(reinterpret_cast<const uint8_t*>(c.bytes));
        for (int i = 0; i < kHeaters; ++i) {
            EXPECT_EQ(c.expected.setPoints[i], r.setPoints[i]) << c.bytes << ", set-point " << i;
            EXPECT_EQ(c.expected.temperatures[i], r.temperatures[i]) << c.bytes << ", heater " << i;
        }
    }
}

TEST(UvCommand, SecondAndThirdArgumentsGoToBitsTwoAndOne)
{
    struct Case { int a1, a2, a3, a4; uint8_t byte; };
    // An argument counts only as zero or non-zero, so four fives give 0x0F, and -1 in the first
    // and last place gives 0x01 + 0x08 = 0x09. The single-argument cases pin the swapped middle
    // bits.
    const Case cases[] = {
        {1, 0, 0, 0, 0x01}, {0, 1, 0, 0, 0x04}, {0, 0, 1, 0, 0x02}, {0, 0, 0, 1, 0x08},
        {5, 5, 5, 5, 0x0F}, {-1, 0, 0, -1, 0x09}, {0, 0, 0, 0, 0x00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.byte, UvCommandByte(c.a1, c.a2, c.a3, c.a4))
            << c.a1 << ' ' << c.a2 << ' ' << c.a3 << ' ' << c.a4;
}

// 32 bytes: line 1 from a, line 2 from b, zero-padded.
std::string Text(const std::string& a, const std::string& b)
{
    std::string t(ScreenTextCache::kTextBytes, '\0');
    // Each replace removes as many bytes as it inserts, so the total stays 32. That holds only
    // while neither text is longer than its 16-byte line.
    t.replace(0, a.size(), a);
    t.replace(ScreenTextCache::kLineBytes, b.size(), b);
    return t;
}

std::string Line(int n, const std::string& text)
{
    return "line " + std::to_string(n) + " " + text.substr((n - 1) * 16, 16);
}

// One call of Update with its expected result and trace.
struct Update {
    std::string text;
    bool pace;
    int failingLine;   // 0: none
    bool result;
    std::vector<std::string> events;   // lines tried and pauses, in order
};

struct Scenario {
    const char* name;
    std::vector<Update> updates;   // on one cache, fresh as after load
};

// The cache compares the whole text and sends both lines on any difference. A fresh cache takes
// the panel to show 32 zero bytes, and after a failed line nothing counts as shown.
TEST(ScreenTextCache, SendsOnlyWhatThePanelDoesNotShow)
{
    const std::string zeros(32, '\0');
    const std::string ready = Text("READY", "JOB 12");
    std::string tail = zeros;
    tail[31] = 'x';
    const std::string pause = "pause 300";
    const Scenario scenarios[] = {
        {"32 zero bytes first: nothing to send", {{zeros, false, 0, true, {}}}},
        {"same text twice",
         {{ready, false, 0, true, {Line(1, ready), Line(2, ready)}},
          {ready, true, 0, true, {}}}},
        {"a difference only in byte 31, after zero bytes",
         {{tail, false, 0, true, {Line(1, tail), Line(2, tail)}},
          {zeros, false, 0, true, {Line(1, zeros), Line(2, zeros)}}}},
        {"paced: a pause after each line",
         {{ready, true, 0, true, {Line(1, ready), pause, Line(2, ready), pause}}}},
        {"line 1 fails: line 2 unsent, no pause, and the text is sent again",
         {{ready, true, 1, false, {Line(1, ready)}},
          {ready, false, 0, true, {Line(1, ready), Line(2, ready)}},
          {ready, false, 0, true, {}}}},
        {"line 2 fails after line 1 went through: the old text is no longer taken as shown",
         {{ready, true, 2, false, {Line(1, ready), pause, Line(2, ready)}},
          {zeros, false, 0, true, {Line(1, zeros), Line(2, zeros)}}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        ScreenTextCache cache;
        int step = 0;
        for (const Update& u : s.updates) {
            std::vector<std::string> events;
            // The event is recorded before the result is decided, so a line that fails still shows
            // up in the trace, with no pause after it.
            const auto send = [&](int line, const uint8_t* bytes) {
                events.push_back("line " + std::to_string(line) + " " +
                                 std::string(reinterpret_cast<const char*>(bytes), 16));
                return line != u.failingLine;
            };
            // Records the pause instead of waiting, which lets the test check its place and its
            // length without taking that time.
            const auto sleep = [&](unsigned ms) {
                events.push_back("pause " + std::to_string(ms));
            };
            const auto* text = reinterpret_cast<const uint8_t*>(u.text.data());
            EXPECT_EQ(u.result, cache.Update(text, u.pace, send, sleep)) << "update " << step;
            EXPECT_EQ(u.events, events) << "update " << step;
            ++step;
        }
    }
}

}  // namespace
