// Tests of Boardio3-G-64BIT through the real DLL against the simulated older
// board attached below its driver calls.
#pragma once
#include "boardio_g.h"
#include "ezusb_driver.h"
#include "ezusbsim_testing.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

namespace legacytest {

// One request as text, so that a table of expected traffic reads like the
// wire: "W 0001 17 00 4E 37 00 00 0A" is a register write, "R 0003 x1" a
// 1-byte read; the driver's own requests by name.
inline std::string W(uint16_t reg, const std::vector<uint8_t>& bytes)
{
    char b[8];
    std::snprintf(b, sizeof b, "W %04X", reg);
    std::string s = b;
    for (uint8_t v : bytes) {
        std::snprintf(b, sizeof b, " %02X", v);
        s += b;
    }
    return s;
}

inline std::string R(uint16_t reg, int length)
{
    char b[24];
    std::snprintf(b, sizeof b, "R %04X x%d", reg, length);
    return b;
}

inline std::string Describe(const EzusbSimRequest& r)
{
    switch (r.code) {
    case EZUSB_IOCTL_DMA_BEGIN: return "DMA begin";
    case EZUSB_IOCTL_DMA_END: return "DMA end";
    case EZUSB_IOCTL_DATA_BUFFER: return "buffer";
    case EZUSB_IOCTL_VENDOR_REQUEST: break;
    default: return "? code " + std::to_string(r.code);
    }
    const uint16_t reg = static_cast<uint16_t>(r.in[6] | (r.in[7] << 8));
    const bool plain = r.inLength == 10 && r.in[1] == 2 && r.in[2] == 0 && r.in[3] == 0 &&
                       r.in[4] == 0xB8 && r.in[5] == 0 && r.in[8] == 0 && r.in[9] == 0;
    if (!plain)
        return "? record";
    if (r.in[0] == 1)
        return R(reg, static_cast<int>(r.outLength));
    return W(reg, std::vector<uint8_t>(r.data, r.data + r.dataLength));
}

inline std::vector<std::string> Wire()
{
    std::vector<std::string> out;
    for (const EzusbSimRequest& r : ezusbsim::Requests())
        out.push_back(Describe(r));
    return out;
}

inline uint8_t PeekByte(uint16_t reg)
{
    std::vector<uint8_t> b = ezusbsim::Peek(reg);
    return b.empty() ? 0 : b[0];
}

// The gate is process-wide and only a successful open sets it.
inline void OpenWithGate(uint8_t gate)
{
    ezusbsim_reset();
    ezusbsim::Preset(0x00, {0x05, gate});
    BoardHandle h = open_usb_board(nullptr);
    close_usb_board(&h);
}

// A fresh board, opened with the gate at 1, with an empty log.
class OpenBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ezusbsim_reset();
        h = open_usb_board(nullptr);
        ASSERT_NE(nullptr, h);
        ezusbsim_log_clear();
    }

    void TearDown() override { close_usb_board(&h); }

    BoardHandle h = nullptr;
};

}  // namespace legacytest
