// Tests of Boardio3-64BIT through the real DLLs against the simulated board.
#pragma once
#include "boardio.h"
#include "fx3sim_reads.h"
#include "fx3sim_testing.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

namespace boardtest {

// One transfer as text, so that a table of expected traffic reads like the
// wire: "W 0002 17 00 4E 37 00 00 0A" is a write, "R 0003 x1" a 1-byte read.
inline std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string s;
    char b[4];
    for (uint8_t v : bytes) {
        std::snprintf(b, sizeof b, " %02X", v);
        s += b;
    }
    return s;
}

inline std::string W(uint16_t reg, const std::vector<uint8_t>& bytes)
{
    char b[16];
    std::snprintf(b, sizeof b, "W %04X", reg);
    return b + Hex(bytes);
}

inline std::string R(uint16_t reg, int length)
{
    char b[24];
    std::snprintf(b, sizeof b, "R %04X x%d", reg, length);
    return b;
}

// Register traffic since the log was last cleared; anything but a plain
// vendor register request shows its setup fields.
inline std::vector<std::string> Wire()
{
    std::vector<std::string> out;
    for (const fx3sim::Transfer& t : fx3sim::Traffic()) {
        if (t.request == 0xB8 && t.index == 0 && t.requestType == 0x41) {
            out.push_back(W(t.value, t.data));
        } else if (t.request == 0xB8 && t.index == 0 && t.requestType == 0xC0) {
            out.push_back(R(t.value, t.length));
        } else {
            char b[64];
            std::snprintf(b, sizeof b, "? type %02X request %02X value %04X index %04X",
                          t.requestType, t.request, t.value, t.index);
            out.push_back(b);
        }
    }
    return out;
}

inline void Preset(uint16_t reg, const std::vector<uint8_t>& bytes)
{
    fx3sim_preset(reg, bytes.data(), static_cast<int>(bytes.size()));
}

inline uint8_t PeekByte(uint16_t reg)
{
    std::vector<uint8_t> b = fx3sim::Peek(reg);
    return b.empty() ? 0 : b[0];
}

// The host's error callback.
struct CallbackLog {
    int count = 0;
    BoardHandle* last = nullptr;
};

inline CallbackLog& Callbacks()
{
    static CallbackLog log;
    return log;
}

inline void RecordCallback(BoardHandle* h)
{
    ++Callbacks().count;
    Callbacks().last = h;
}

// Settings are process-wide: every test starts from their initial values.
inline void DefaultMotionSettings()
{
    cpu_usb_set_horz_speedup_steps(nullptr, 23);
    cpu_usb_set_step_to_mulse(nullptr, 4.0f);
    cpu_usb_set_vert_speedup_steps(nullptr, 60);
    cpu_usb_set_vert_move_add_steps(0);
}

// The simulated board, attached to the loaded transport and opened through
// the library as a host opens it. A child process of a test, which runs no
// test environment, opens its board here too; attaching again changes nothing.
inline BoardHandle OpenSimulatedBoard()
{
    if (!fx3sim_attach(GetModuleHandleA("Fx3Link-64BIT.dll")))
        return nullptr;
    return open_usb_board(nullptr);
}

// A fresh board, opened, with an empty log and a recording callback.
class OpenBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx3sim_reset();
        DefaultMotionSettings();
        Callbacks() = {};
        cpu_usb_set_error_callback(RecordCallback);
        h = OpenSimulatedBoard();
        ASSERT_NE(nullptr, h);
        fx3sim_log_clear();
    }

    void TearDown() override
    {
        close_usb_board(&h);
        cpu_usb_set_error_callback(nullptr);
    }

    // Closed as after the error path: the open flag is clear, the handle kept.
    void DropLink()
    {
        cpu_usb_set_error_callback(nullptr);
        close_usb_board_errorcode(&h);
        cpu_usb_set_error_callback(RecordCallback);
    }

    BoardHandle h = nullptr;
};

}  // namespace boardtest
