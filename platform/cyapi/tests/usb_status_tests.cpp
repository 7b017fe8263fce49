/*
 * Checks by table how a system error number becomes a pair of USB and NT status codes, and how a
 * USB status is written as text.
 */
#include "usb_status.h"
#include <gtest/gtest.h>
#include <string>

TEST(UsbStatus, EachSystemErrorStandsForItsUsbOutcome)
{
    struct Case { uint32_t error, usbd, nt; };
    // Errors 22 and 1167 share one outcome. The last row shows the fallback: 87 is 0x57, kept in
    // the low bits of 0xC0070057.
    const Case cases[] = {
        {0, 0, 0},
        {31, 0xC0000004, 0xC0000001},     // stalled pipe
        {121, 0xC0006000, 0xC00000B5},    // timeout
        {995, 0xC0010000, 0xC0000120},    // cancelled
        {22, 0xC0007000, 0xC000009D},     // device gone
        {1167, 0xC0007000, 0xC000009D},
        {87, 0xC0000000, 0xC0070057},     // anything else keeps its number
    };
    for (const Case& c : cases) {
        const cyapi::UsbStatus s = cyapi::StatusOfError(c.error);
        EXPECT_EQ(c.usbd, s.usbd) << c.error;
        EXPECT_EQ(c.nt, s.nt) << c.error;
    }
}

TEST(UsbStatus, TextNamesTheStateOfTheTopBits)
{
    struct Case { uint32_t status; const char* text; };
    // One row for each value of the top two bits, 0 to 3.
    const Case cases[] = {
        {0, "[state=SUCCESS status=0x00000000]"},
        {0x40000000, "[state=PENDING status=0x40000000]"},
        {0x80000300, "[state=STALLED status=0x80000300]"},
        {0xC0006000, "[state=ERROR status=0xC0006000]"},
    };
    for (const Case& c : cases) {
        char text[64];
        cyapi::FormatUsbdStatus(c.status, text, sizeof text);
        EXPECT_EQ(std::string(c.text), text);
    }
}
