// Moves, stops, the motion settings and the frequency number.
#include "board_fixture.h"

using namespace boardtest;

namespace {

using Bytes = std::vector<uint8_t>;

// A block to the parameter register, then the start sequence.
std::vector<std::string> Start(uint16_t param, uint16_t control, const Bytes& block, int direction)
{
    // The parameter block has to be on the board before the start bit is. The control byte is
    // read, zeroed and then written as a whole: bit 3 starts the motor and bit 0 is the direction,
    // so 0x09 or 0x08.
    return {W(param, block), R(control, 1), W(control, {0x00}),
            W(control, {static_cast<uint8_t>(direction ? 0x09 : 0x08)})};
}

// A block is seven bytes, low byte first: acceleration steps in two, remaining pulses in four,
// speed in one.
std::vector<std::string> XMove(const Bytes& block, int direction) { return Start(0x02, 0x03, block, direction); }
std::vector<std::string> ZMove(const Bytes& block, int direction) { return Start(0x08, 0x09, block, direction); }

std::vector<std::string> YMove(const Bytes& yBlock, const Bytes& vert2Block, int direction)
{
    // A Y move drives two motors. The first gets its block and its complete start sequence before
    // the second gets its block, and the comparison of the wire log is sensitive to that order.
    std::vector<std::string> wire = Start(0x05, 0x06, yBlock, direction);
    for (const std::string& t : Start(0x0B, 0x0C, vert2Block, direction))
        wire.push_back(t);
    return wire;
}

// horzSteps, stepToPulse, vertSteps and addSteps are settings made before the move; axis to zAccel
// are its arguments. Axis 0 is Y, 1 is X and 2 is Z, and only the Z rows take their acceleration
// steps from zAccel.
struct MoveCase {
    const char* what;
    int horzSteps;
    float stepToPulse;
    int vertSteps;
    int addSteps;
    int axis;
    int speed;
    uint32_t pulses;
    int direction;
    int zAccel;
    std::vector<std::string> wire;
};

using Moves = OpenBoard;

TEST_F(Moves, BlocksAndStartSequences)
{
    // One acceleration step uses 254 pulses. X long move: 23 x 254 = 5842, which leaves 20000 -
    // 5842 = 14158 = 0x374E at full speed. X short move: 3000 / 254 = 11 steps with 206 = 0xCE
    // left, and the speed drops to 10 x 11 / 23 = 4. With add-steps 25 the second Y motor gets
    // 34760 + 34760 x 25 / 10000 = 34846 = 0x881E. Without acceleration, 100 pulses are above the
    // threshold of 0 and keep speed 10, while 0 pulses go out with speed 0.
    const MoveCase cases[] = {
        {"X long move", 23, 4.0f, 60, 0, 1, 10, 20000, 1, 0,
         XMove({0x17, 0x00, 0x4E, 0x37, 0x00, 0x00, 0x0A}, 1)},
        {"X short move scales the speed", 23, 4.0f, 60, 0, 1, 10, 3000, 0, 0,
         XMove({0x0B, 0x00, 0xCE, 0x00, 0x00, 0x00, 0x04}, 0)},
        {"Y long move with add-steps", 23, 4.0f, 60, 25, 0, 20, 50000, 1, 0,
         YMove({0x3C, 0x00, 0xC8, 0x87, 0x00, 0x00, 0x14}, {0x3C, 0x00, 0x1E, 0x88, 0x00, 0x00, 0x14}, 1)},
        {"Y short move", 23, 4.0f, 60, 25, 0, 20, 5000, 0, 0,
         YMove({0x13, 0x00, 0xAE, 0x00, 0x00, 0x00, 0x06}, {0x13, 0x00, 0xAE, 0x00, 0x00, 0x00, 0x06}, 0)},
        {"pulses exactly at the threshold", 23, 4.0f, 60, 0, 1, 10, 5842, 1, 0,
         XMove({0x17, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A}, 1)},
        {"fewer than 254 pulses", 23, 4.0f, 60, 0, 1, 10, 253, 1, 0,
         XMove({0x00, 0x00, 0xFD, 0x00, 0x00, 0x00, 0x00}, 1)},
        {"Y of fewer than 254 pulses", 23, 4.0f, 60, 0, 0, 20, 100, 1, 0,
         YMove({0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x00}, 1)},
        {"Z never scales its speed", 23, 4.0f, 60, 0, 2, 30, 1000, 0, 5,
         ZMove({0x03, 0x00, 0xEE, 0x00, 0x00, 0x00, 0x1E}, 0)},
        {"speed above 255 goes out as its low byte", 23, 4.0f, 60, 0, 1, 300, 20000, 1, 0,
         XMove({0x17, 0x00, 0x4E, 0x37, 0x00, 0x00, 0x2C}, 1)},
        {"acceleration steps above 65535", 23, 4.0f, 60, 0, 2, 30, 20000000, 1, 70000,
         ZMove({0x70, 0x11, 0xE0, 0xDF, 0x21, 0x00, 0x1E}, 1)},
        {"negative add-steps shorten the second motor's move", 23, 4.0f, 60, -50, 0, 20, 50000, 1, 0,
         YMove({0x3C, 0x00, 0xC8, 0x87, 0x00, 0x00, 0x14}, {0x3C, 0x00, 0x1B, 0x87, 0x00, 0x00, 0x14}, 1)},
        {"step-to-pulse factor doubles X acceleration", 23, 8.0f, 60, 0, 1, 10, 20000, 1, 0,
         XMove({0x2E, 0x00, 0x7C, 0x20, 0x00, 0x00, 0x0A}, 1)},
        {"horizontal speed-up steps only shape X", 100, 4.0f, 60, 0, 0, 20, 5000, 0, 0,
         YMove({0x13, 0x00, 0xAE, 0x00, 0x00, 0x00, 0x06}, {0x13, 0x00, 0xAE, 0x00, 0x00, 0x00, 0x06}, 0)},
        {"X without acceleration, 0 pulses", 0, 4.0f, 60, 0, 1, 10, 0, 1, 0,
         XMove({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 1)},
        {"X without acceleration, some pulses", 0, 4.0f, 60, 0, 1, 10, 100, 1, 0,
         XMove({0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x0A}, 1)},
        {"Y without acceleration, 0 pulses", 23, 4.0f, 0, 25, 0, 20, 0, 0, 0,
         YMove({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0)},
        {"any non-zero direction", 23, 4.0f, 60, 0, 1, 10, 20000, -3, 0,
         XMove({0x17, 0x00, 0x4E, 0x37, 0x00, 0x00, 0x0A}, 1)},
    };
    for (const MoveCase& c : cases) {
        fx3sim_log_clear();
        // The settings carry over from one move to the next, so each row makes all four again.
        // They add nothing to the log, which is why it can be cleared before them.
        cpu_usb_set_horz_speedup_steps(&h, c.horzSteps);
        cpu_usb_set_step_to_mulse(&h, c.stepToPulse);
        cpu_usb_set_vert_speedup_steps(&h, c.vertSteps);
        cpu_usb_set_vert_move_add_steps(c.addSteps);
        EXPECT_EQ(1, cpu_usb_motor_move(&h, c.axis, c.speed, c.pulses, c.direction, c.zAccel)) << c.what;
        EXPECT_EQ(c.wire, Wire()) << c.what;
    }
    EXPECT_EQ(0, Callbacks().count);
}

TEST_F(Moves, OtherAxesSendNothing)
{
    // An axis outside 0 to 2 still returns 1, so the result does not tell a caller that a motor
    // was started.
    for (int axis : {3, -1, 100})
        EXPECT_EQ(1, cpu_usb_motor_move(&h, axis, 10, 20000, 1, 5)) << axis;
    EXPECT_EQ(0, fx3sim_log_count());
}

TEST_F(Moves, SecondVerticalMotorAlone)
{
    // This call sends what a Y move sends as its second half. No vertical speed-up steps are set
    // here, so the expected 0x3C relies on 60 being in force already.
    cpu_usb_set_vert_move_add_steps(25);
    ASSERT_EQ(1, cpu_usb_PLC_motor_move_vert2(&h, 20, 50000, 1));
    EXPECT_EQ(Start(0x0B, 0x0C, {0x3C, 0x00, 0x1E, 0x88, 0x00, 0x00, 0x14}, 1), Wire());
    fx3sim_log_clear();
    // The add-steps are still 25, but 174 x 25 / 10000 is below 1 and truncates to no correction.
    ASSERT_EQ(1, cpu_usb_PLC_motor_move_vert2(&h, 20, 5000, 0));
    EXPECT_EQ(Start(0x0B, 0x0C, {0x13, 0x00, 0xAE, 0x00, 0x00, 0x00, 0x06}, 0), Wire());
}

TEST_F(Moves, StartLeavesOnlyStartAndDirectionInTheControlRegister)
{
    // The presets hold bits beyond start and direction, such as the stop bits 1 and 2. A start
    // that merged its bits into the value it read would leave them set.
    Preset(0x03, {0xFF});
    Preset(0x06, {0xF6});
    Preset(0x0C, {0x07});
    Preset(0x09, {0x0F});
    ASSERT_EQ(1, cpu_usb_motor_move(&h, 1, 10, 20000, 1, 0));
    ASSERT_EQ(1, cpu_usb_motor_move(&h, 0, 10, 20000, 0, 0));
    ASSERT_EQ(1, cpu_usb_motor_move(&h, 2, 10, 20000, 0, 3));
    EXPECT_EQ(0x09, PeekByte(0x03));
    EXPECT_EQ(0x08, PeekByte(0x06));
    EXPECT_EQ(0x08, PeekByte(0x0C));
    EXPECT_EQ(0x08, PeekByte(0x09));
}

TEST_F(Moves, SettingsNeedNoBoardAndOutliveItsClose)
{
    // The board is closed first, so the settings below meet a null handle, and in one call a null
    // pointer to the handle. They must still be kept for the board opened later.
    close_usb_board(&h);
    BoardHandle none = nullptr;
    EXPECT_EQ(1, cpu_usb_set_horz_speedup_steps(&none, 46));
    EXPECT_EQ(1, cpu_usb_set_step_to_mulse(nullptr, 2.0f));
    EXPECT_EQ(1, cpu_usb_set_vert_speedup_steps(&none, -5));
    EXPECT_EQ(1, cpu_usb_set_vert_move_add_steps(-5000));
    EXPECT_EQ(1, cpu_usb_set_origin_use(&none, 1));
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);

    h = open_usb_board(nullptr);
    ASSERT_NE(nullptr, h);
    fx3sim_log_clear();
    // 46 / 4 x 2 = 23 acceleration steps.
    ASSERT_EQ(1, cpu_usb_motor_move(&h, 1, 10, 20000, 1, 0));
    EXPECT_EQ(XMove({0x17, 0x00, 0x4E, 0x37, 0x00, 0x00, 0x0A}, 1), Wire());
    fx3sim_log_clear();
    // Negative speed-up steps: the threshold wraps, 1000 / 254 = 3 steps,
    // speed 20 x 3 / -5 = -12; the second motor's 238 pulses lose half.
    ASSERT_EQ(1, cpu_usb_motor_move(&h, 0, 20, 1000, 1, 0));
    // The wrapped threshold is -5 x 254 = -1270, or 4294966026 unsigned, so 1000 pulses count as a
    // short move. Speed -12 goes out as 0xF4, and 238 - 119 = 119 = 0x77.
    EXPECT_EQ(YMove({0x03, 0x00, 0xEE, 0x00, 0x00, 0x00, 0xF4}, {0x03, 0x00, 0x77, 0x00, 0x00, 0x00, 0xF4}, 1),
              Wire());
}

TEST_F(Moves, FrequencyNumberChangesOnlyBitsZeroToTwo)
{
    for (int number : {5, 7, 9, -1}) {
        fx3sim_log_clear();
        // The preset is renewed for each number because the call before has changed the low bits.
        Preset(0x71, {0xAA});
        ASSERT_EQ(1, cpu_usb_get_freq_num(&h, number));
        // 0xAA without its low three bits is 0xA8. Numbers above 7 or below 0 are cut to three
        // bits: 9 gives 0xA9 and -1 gives 0xAF.
        const uint8_t expected = static_cast<uint8_t>(0xA8 | (number & 7));
        EXPECT_EQ((std::vector<std::string>{R(0x71, 1), W(0x71, {expected})}), Wire()) << number;
    }
    fx3sim_log_clear();
    ASSERT_EQ(1, cpu_usb_motor_move(&h, 1, 10, 20000, 1, 0));
    EXPECT_EQ(XMove({0x17, 0x00, 0x4E, 0x37, 0x00, 0x00, 0x0A}, 1), Wire()) << "speed factor stays 1.0";
}

using Stops = OpenBoard;

TEST_F(Stops, StopSetsBitTwoThenClearsEachMotor)
{
    Preset(0x03, {0x09});
    Preset(0x06, {0x08});
    Preset(0x0C, {0x01});
    Preset(0x09, {0x09});
    // X, Y and the second vertical motor are read first and keep their bits while bit 2 is set, as
    // 0x09 becomes 0x0D. The Z register is written without a read, so its preset 0x09 never shows
    // in the log.
    ASSERT_EQ(1, cpu_usb_motor_stop(&h));
    EXPECT_EQ((std::vector<std::string>{
                  R(0x03, 1), W(0x03, {0x0D}), W(0x03, {0x00}),
                  R(0x06, 1), W(0x06, {0x0C}), W(0x06, {0x00}),
                  R(0x0C, 1), W(0x0C, {0x05}), W(0x0C, {0x00}),
                  W(0x09, {0x04}), W(0x09, {0x00})}),
              Wire());
}

TEST_F(Stops, SpeedDownStopLeavesBitOneSetUntilTheNextStart)
{
    Preset(0x03, {0x09});
    Preset(0x06, {0x08});
    Preset(0x0C, {0x00});
    // Bit 1 is added to what each of the first three registers held, and no zero follows, unlike
    // in the full stop. Z is again written blind, and it alone is cleared at once.
    ASSERT_EQ(1, cpu_usb_speed_down_stop(&h));
    EXPECT_EQ((std::vector<std::string>{
                  R(0x03, 1), W(0x03, {0x0B}),
                  R(0x06, 1), W(0x06, {0x0A}),
                  R(0x0C, 1), W(0x0C, {0x02}),
                  W(0x09, {0x02}), W(0x09, {0x00})}),
              Wire());
    EXPECT_EQ(0x0B, PeekByte(0x03));
    EXPECT_EQ(0x0A, PeekByte(0x06));
    EXPECT_EQ(0x02, PeekByte(0x0C));
    // The Y start rewrites both vertical control registers as a whole, which is what removes bit 1
    // there; the X register is not touched.
    ASSERT_EQ(1, cpu_usb_motor_move(&h, 0, 20, 50000, 1, 0));
    EXPECT_EQ(0x09, PeekByte(0x06));
    EXPECT_EQ(0x09, PeekByte(0x0C));
    EXPECT_EQ(0x0B, PeekByte(0x03)) << "X not started yet";
}

}  // namespace
