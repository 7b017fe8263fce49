// Moves, stops, polls, signals, counters and resets on the older board.
#include "command_table.h"

using namespace legacytest;

namespace {

// The last argument is a fixed, recognisable 0x7777. No expected transfer below contains it, so a
// row fails if that argument ever reaches the wire.
int Move(BoardHandle* h, int axis, int speed, uint32_t pulses, int direction)
{
    return cpu_usb_motor_move(h, axis, speed, pulses, direction, 0x7777);
}

// The result, when out agrees with it or was left alone (-2 marks a
// disagreement); SignalsReportThroughOut checks that out is written.
int SignalOf(int (*f)(BoardHandle*, int*), BoardHandle* h)
{
    // The signals are 0 or 1, so -1 can only mean that out was not written.
    int out = -1;
    const int r = f(h, &out);
    // The condition groups as (untouched or equal) ? r : -2, so a failed call that leaves out
    // alone still hands back its own result.
    return out == -1 || out == r ? r : -2;
}

int RightSignal(BoardHandle* h) { return SignalOf(cpu_usb_get_right_singal, h); }
int LeftSignal(BoardHandle* h) { return SignalOf(cpu_usb_get_left_singal, h); }

// Rows hold a name, register presets, the call, its expected result and the expected transfers.
// Both bad-axis rows expect result 1 with no transfer at all.
const std::vector<Command>& Moves()
{
    // A move block is ramp steps (2 bytes), remaining pulses (4 bytes) and speed, low byte first.
    // One step takes 254 pulses: 20000 on X gives 23 steps (5842 pulses) and 14158 left, 0x374E.
    // 3000 gives 11 steps and 206 left, and X speed scales to 10 * 11 / 23 = 4, with a floor of 2.
    // Y ramps over 60 steps (15240 pulses) and keeps its speed: 5000 gives 19 steps, 174 left and
    // still 20.
    static const std::vector<Command> c = {
        {"X long", {{0x03, {0x00}}}, [](BoardHandle* h) { return Move(h, 1, 10, 20000, 1); }, 1,
         {W(0x01, {0x17, 0x00, 0x4E, 0x37, 0x00, 0x00, 0x0A}), R(0x03, 1), W(0x03, {0x90})}},
        {"X short keeps Y", {{0x03, {0x09}}}, [](BoardHandle* h) { return Move(h, 1, 10, 3000, 0); },
         1, {W(0x01, {0x0B, 0x00, 0xCE, 0x00, 0x00, 0x00, 0x04}), R(0x03, 1), W(0x03, {0x89})}},
        {"X exactly the ramp", {}, [](BoardHandle* h) { return Move(h, 1, 10, 5842, 0); }, 1,
         {W(0x01, {0x17, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A}), R(0x03, 1), W(0x03, {0x80})}},
        {"X speed floor", {}, [](BoardHandle* h) { return Move(h, 1, 10, 253, 0); }, 1,
         {W(0x01, {0x00, 0x00, 0xFD, 0x00, 0x00, 0x00, 0x02}), R(0x03, 1), W(0x03, {0x80})}},
        {"X clears stops", {{0x03, {0xFF}}}, [](BoardHandle* h) { return Move(h, 1, 10, 20000, 0); },
         1, {W(0x01, {0x17, 0x00, 0x4E, 0x37, 0x00, 0x00, 0x0A}), R(0x03, 1), W(0x03, {0x89})}},
        {"Y long keeps X", {{0x03, {0x90}}}, [](BoardHandle* h) { return Move(h, 0, 20, 50000, 1); },
         1, {W(0x02, {0x3C, 0x00, 0xC8, 0x87, 0x00, 0x00, 0x14}), R(0x03, 1), W(0x03, {0x99})}},
        {"Y exactly the ramp", {}, [](BoardHandle* h) { return Move(h, 0, 20, 15240, 0); }, 1,
         {W(0x02, {0x3C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14}), R(0x03, 1), W(0x03, {0x08})}},
        {"Y one past the ramp", {}, [](BoardHandle* h) { return Move(h, 0, 20, 15241, 0); }, 1,
         {W(0x02, {0x3C, 0x00, 0x01, 0x00, 0x00, 0x00, 0x14}), R(0x03, 1), W(0x03, {0x08})}},
        {"Y short unscaled", {{0x03, {0x66}}}, [](BoardHandle* h) { return Move(h, 0, 20, 5000, 0); },
         1, {W(0x02, {0x13, 0x00, 0xAE, 0x00, 0x00, 0x00, 0x14}), R(0x03, 1), W(0x03, {0x08})}},
        {"axis 2", {}, [](BoardHandle* h) { return Move(h, 2, 20, 5000, 0); }, 1, {}},
        {"axis -1", {}, [](BoardHandle* h) { return Move(h, -1, 20, 5000, 0); }, 1, {}},
    };
    return c;
}

// In register 0x03, X uses 0x80 to start and 0x10 for direction, Y uses 0x08 and 0x01, and 0x66
// holds the stop bits. Motor stop writes 0x44 without reading first, so 0xBB leaves no trace,
// while the speed-down stop keeps what is there: 0x89 | 0x22 = 0xAB.
const std::vector<Command>& StopsAndPolls()
{
    // Most polls come in pairs, the tested bit alone and then its complement, to show that other
    // bits are ignored. Moving is 0x08 for X and 0x02 for Y, so "none" presets 0xF5. Bit 0x04 of
    // register 0x0C is active low: clear gives 1. The resets set one bit and keep the rest, as in
    // 0x08 to 0x0C.
    static const std::vector<Command> c = {
        {"motor stop", {{0x03, {0xBB}}}, Bound(cpu_usb_motor_stop), 1, {W(0x03, {0x44})}},
        {"speed-down stop", {{0x03, {0x89}}}, Bound(cpu_usb_speed_down_stop), 1,
         {R(0x03, 1), W(0x03, {0xAB})}},
        {"any moving: X", {{0x04, {0x08}}}, Bound(cpu_usb_adjust_motor_move), 1, {R(0x04, 1)}},
        {"any moving: Y", {{0x04, {0x02}}}, Bound(cpu_usb_adjust_motor_move), 1, {R(0x04, 1)}},
        {"any moving: none", {{0x04, {0xF5}}}, Bound(cpu_usb_adjust_motor_move), 0, {R(0x04, 1)}},
        {"X moving", {{0x04, {0x08}}}, Bound(cpu_usb_adjust_x_motor_move), 1, {R(0x04, 1)}},
        {"X not moving", {{0x04, {0xF7}}}, Bound(cpu_usb_adjust_x_motor_move), 0, {R(0x04, 1)}},
        {"Y moving", {{0x04, {0x02}}}, Bound(cpu_usb_adjust_y_motor_move), 1, {R(0x04, 1)}},
        {"Y not moving", {{0x04, {0xFD}}}, Bound(cpu_usb_adjust_y_motor_move), 0, {R(0x04, 1)}},
        {"speed down: X", {{0x04, {0x04}}}, Bound(cpu_usb_adjust_speed_down_motor_move), 1,
         {R(0x04, 1)}},
        {"speed down: Y", {{0x04, {0x01}}}, Bound(cpu_usb_adjust_speed_down_motor_move), 1,
         {R(0x04, 1)}},
        {"speed down: none", {{0x04, {0xFA}}}, Bound(cpu_usb_adjust_speed_down_motor_move), 0,
         {R(0x04, 1)}},
        {"device in", {{0x04, {0x00}}}, Bound(cpu_usb_adjust_device_in), 1, {R(0x04, 1)}},
        {"right set", {{0x04, {0x10}}}, RightSignal, 1, {R(0x04, 1)}},
        {"right clear", {{0x04, {0xEF}}}, RightSignal, 0, {R(0x04, 1)}},
        {"left set", {{0x04, {0x20}}}, LeftSignal, 1, {R(0x04, 1)}},
        {"left clear", {{0x04, {0xDF}}}, LeftSignal, 0, {R(0x04, 1)}},
        {"read steps low", {{0x0C, {0xFB}}}, Bound(cpu_usb_get_singal_read_steps), 1, {R(0x0C, 1)}},
        {"read steps high", {{0x0C, {0x04}}}, Bound(cpu_usb_get_singal_read_steps), 0, {R(0x0C, 1)}},
        {"ink stack 2-mode low", {{0x0C, {0x00}}}, Bound(cpu_usb_get_inkstack_state_epson4_2Mode), 1,
         {R(0x0C, 1)}},
        {"ink stack 2-mode high", {{0x0C, {0x04}}},
         Bound(cpu_usb_get_inkstack_state_epson4_2Mode), 0, {R(0x0C, 1)}},
        {"pulse reset", {{0x05, {0x08}}}, Bound(cpu_usb_mulse_reset), 1,
         {R(0x05, 1), W(0x05, {0x0C})}},
        {"step reset", {{0x05, {0x05}}}, Bound(cpu_usb_steps_reset), 1,
         {R(0x05, 1), W(0x05, {0x07})}},
    };
    return c;
}

// Returns 1 when the count arrived as expected and -2 when it was wrong or came with another
// result. An untouched out passes r on, except that success after a logged request gives -1, since
// a read that worked has to deliver its count. Success with an empty log is the closed gate and
// stays 1.
int Count(int (*f)(BoardHandle*, uint32_t*), BoardHandle* h, uint32_t expected)
{
    // Written with the count, or left alone (a closed gate, a failure).
    uint32_t out = 0xDEADBEEF;
    // The marker must differ from the expected counts, or a correct read would look like an
    // untouched out.
    const int r = f(h, &out);
    if (out == 0xDEADBEEF)
        return r == 1 && ezusbsim_log_count() ? -1 : r;
    return out == expected && r == 1 ? 1 : -2;
}

// The four bytes arrive low byte first, so 78 56 34 12 reads as 0x12345678. The steps row sets the
// top bit to show that the count stays unsigned.
const std::vector<Command>& Counters()
{
    static const std::vector<Command> c = {
        {"pulses", {{0x07, {0x78, 0x56, 0x34, 0x12}}},
         [](BoardHandle* h) { return Count(cpu_usb_get_mulse_count, h, 0x12345678); }, 1,
         {R(0x07, 4)}},
        {"steps", {{0x06, {0x01, 0x00, 0x00, 0x80}}},
         [](BoardHandle* h) { return Count(cpu_usb_get_steps_count, h, 0x80000001); }, 1,
         {R(0x06, 4)}},
    };
    return c;
}

const std::vector<Command>& Ungated()
{
    // The argument is cut to the width of its field: 0x1A5 goes out as 0xA5. The frequency number
    // replaces the low two bits of register 0x0E, so 0xFD with 6 becomes 0xFC | 2 = 0xFE, and -1
    // becomes 3.
    static const std::vector<Command> c = {
        {"vertical pulses", {{0x13, {0xFF, 0xFF, 0xFF, 0xFF}}},
         [](BoardHandle* h) { return Count(cpu_usb_get_vert_send_mulse, h, 0xFFFFFFFF); }, 1,
         {R(0x13, 4)}},
        {"use motor function", {}, Bound(cpu_usb_set_use_motor_function, 0x1A5), 1,
         {W(0x1C, {0xA5})}},
        {"frequency number", {{0x0E, {0xFD}}}, Bound(cpu_usb_get_freq_num, 6), 1,
         {R(0x0E, 1), W(0x0E, {0xFE})}},
        {"frequency number masked", {{0x0E, {0x00}}}, Bound(cpu_usb_get_freq_num, -1), 1,
         {R(0x0E, 1), W(0x0E, {0x03})}},
    };
    return c;
}

// Returns a fresh vector, so the shared static tables stay unchanged when the lists are joined.
// Moves without expected transfers are dropped: they send nothing even with the gate open, so they
// have no transfer to fail and prove nothing about the gate.
std::vector<Command> Gated()
{
    std::vector<Command> all = StopsAndPolls();
    // The two calls must return the same object for these iterators to form a range. They do,
    // because Counters returns a reference to its static table.
    all.insert(all.end(), Counters().begin(), Counters().end());
    for (const Command& m : Moves())
        if (!m.wire.empty())
            all.push_back(m);
    return all;
}

TEST(Motion, Traffic)
{
    ExpectTraffic(Moves());
    ExpectTraffic(StopsAndPolls());
    ExpectTraffic(Counters());
    ExpectTraffic(Ungated());
}

TEST(Motion, EachFailedTransferClosesTheBoard)
{
    ExpectEachFailureCloses(Gated());
    ExpectEachFailureCloses(Ungated());
}

TEST(Motion, GateClosedSendsNothing) { ExpectGate(Gated(), Ungated()); }

// The setters take a null handle and still affect boards opened later, so these settings outlive a
// handle. X then ramps over 13 steps: 10000 - 13 * 254 = 6698, 0x1A2A. Y stays at 60 steps
// although 100 was set.
TEST(Motion, SettingsShapeXOnly)
{
    EXPECT_EQ(1, cpu_usb_set_vert_speedup_steps(nullptr, 100));
    EXPECT_EQ(1, cpu_usb_set_horz_speedup_steps(nullptr, 10));
    EXPECT_EQ(1, cpu_usb_set_step_to_mulse(nullptr, 5.0f));   // A = 13
    ExpectTraffic({
        {"X over 13 steps", {}, [](BoardHandle* h) { return Move(h, 1, 10, 10000, 0); }, 1,
         {W(0x01, {0x0D, 0x00, 0x2A, 0x1A, 0x00, 0x00, 0x0A}), R(0x03, 1), W(0x03, {0x80})}},
        {"Y still over 60", {}, [](BoardHandle* h) { return Move(h, 0, 20, 50000, 0); }, 1,
         {W(0x02, {0x3C, 0x00, 0xC8, 0x87, 0x00, 0x00, 0x14}), R(0x03, 1), W(0x03, {0x08})}},
    });
    cpu_usb_set_horz_speedup_steps(nullptr, 1);   // A = 0: no ramp to scale by
    // With a ramp of 0 steps, 0 pulses is exactly the ramp, yet the speed byte is the floor of 2
    // and not the requested 10.
    ExpectTraffic({
        {"X of 0 pulses, no ramp", {}, [](BoardHandle* h) { return Move(h, 1, 10, 0, 0); }, 1,
         {W(0x01, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}), R(0x03, 1), W(0x03, {0x80})}},
    });
    // Puts back the values that the tables above rely on (23 steps on X, 60 on Y). Without this,
    // the X rows would fail in any test that runs later.
    cpu_usb_set_horz_speedup_steps(nullptr, 23);
    cpu_usb_set_step_to_mulse(nullptr, 4.0f);
    cpu_usb_set_vert_speedup_steps(nullptr, 60);
}

TEST(Motion, SignalsReportThroughOut)
{
    // 0x30 sets both signal bits, 0x10 and 0x20, and 0x00 clears both. Starting from -1, right and
    // left can match only if the calls wrote them.
    for (uint8_t status : {0x30, 0x00}) {
        BoardHandle h = OpenFresh(1, {{0x04, {status}}});
        int right = -1, left = -1;
        EXPECT_EQ(status ? 1 : 0, cpu_usb_get_right_singal(&h, &right));
        EXPECT_EQ(status ? 1 : 0, cpu_usb_get_left_singal(&h, &left));
        EXPECT_EQ(status ? 1 : 0, right);
        EXPECT_EQ(status ? 1 : 0, left);
        close_usb_board(&h);
    }
}

TEST(Motion, StopThenMove)
{
    BoardHandle h = OpenFresh(1, {{0x03, {0x99}}});
    EXPECT_EQ(1, cpu_usb_motor_stop(&h));
    EXPECT_EQ(1, Move(&h, 1, 10, 20000, 1));
    // The stop replaced 0x99 by 0x44, so Y's start bit is already gone. The move then clears the
    // stop bits and adds X start and direction: 0x80 | 0x10 = 0x90.
    EXPECT_EQ(0x90, PeekByte(0x03));
    close_usb_board(&h);
}

}  // namespace
