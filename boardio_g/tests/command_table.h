// Tables of commands: the traffic each sends, the failure path at each of its
// transfers, and the hardware gate.
#pragma once
#include "legacy_fixture.h"
#include <functional>
#include <utility>

namespace legacytest {

using Run = std::function<int(BoardHandle*)>;

// An export with its arguments after the handle fixed.
template <typename... Params, typename... Args>
Run Bound(int (*f)(BoardHandle*, Params...), Args... args)
{
    return [f, args...](BoardHandle* p) { return f(p, args...); };
}

using Presets = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;

struct Command {
    const char* name;
    Presets presets;
    Run run;
    int result;
    std::vector<std::string> wire;
};

inline BoardHandle OpenFresh(uint8_t gate, const Presets& presets)
{
    ezusbsim_reset();
    ezusbsim::Preset(0x00, {0x05, gate});
    BoardHandle h = open_usb_board(nullptr);
    for (const auto& p : presets)
        ezusbsim::Preset(p.first, p.second);
    ezusbsim_log_clear();
    return h;
}

// Each command on a fresh board: its result and every request it sent.
inline void ExpectTraffic(const std::vector<Command>& commands)
{
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        BoardHandle h = OpenFresh(1, c.presets);
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(c.result, c.run(&h));
        EXPECT_EQ(c.wire, Wire());
        EXPECT_NE(nullptr, h) << "still open";
        close_usb_board(&h);
    }
}

// Each command with each of its transfers failing in turn: it stops there,
// closes the board, clears the variable and gives 0; called again it fails
// at once without a request.
inline void ExpectEachFailureCloses(const std::vector<Command>& commands)
{
    for (const Command& c : commands) {
        for (size_t k = 1; k <= c.wire.size(); ++k) {
            SCOPED_TRACE(std::string(c.name) + ", failing request " + std::to_string(k));
            BoardHandle h = OpenFresh(1, c.presets);
            ezusbsim_fail_nth_request(static_cast<int>(k));
            EXPECT_EQ(0, c.run(&h));
            EXPECT_EQ(static_cast<int>(k), ezusbsim_log_count());
            EXPECT_EQ(nullptr, h);
            EXPECT_EQ(0, ezusbsim_is_open());
            EXPECT_EQ(0, c.run(&h)) << "closed";
            EXPECT_EQ(static_cast<int>(k), ezusbsim_log_count()) << "without a request";
        }
    }
}

// With the gate not 1 a gated command gives 1 and sends nothing, open or
// closed; the others still drive the board.
inline void ExpectGate(const std::vector<Command>& gated, const std::vector<Command>& ungated)
{
    for (uint8_t gate : {0, 2}) {
        for (const Command& c : gated) {
            SCOPED_TRACE(std::string(c.name) + ", gate " + std::to_string(gate));
            BoardHandle h = OpenFresh(gate, c.presets);
            ASSERT_NE(nullptr, h);
            EXPECT_EQ(1, c.run(&h));
            EXPECT_EQ(0, ezusbsim_log_count());
            close_usb_board(&h);
            EXPECT_EQ(1, c.run(&h)) << "closed";
        }
        for (const Command& c : ungated) {
            SCOPED_TRACE(std::string(c.name) + ", gate " + std::to_string(gate));
            BoardHandle h = OpenFresh(gate, c.presets);
            EXPECT_EQ(c.result, c.run(&h));
            EXPECT_EQ(c.wire, Wire());
            close_usb_board(&h);
        }
    }
    OpenWithGate(1);
}

}  // namespace legacytest
