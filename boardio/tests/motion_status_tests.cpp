// Motion polls, limit signals, counters, reset pulses and Y synchronising.
#include "board_fixture.h"

using namespace boardtest;

namespace {

using Status = OpenBoard;

TEST_F(Status, PollsReturnTheirBit)
{
    // x, y and z are preset in status registers 0x04, 0x07 and 0x0A, and vert2Control in control
    // register 0x0C.
    struct Case {
        const char* what;
        int (*poll)(BoardHandle*);
        uint8_t x, y, z, vert2Control;
        int result;
        std::vector<std::string> wire;
    };
    // A preset such as 0xFD sets every bit but the tested one, so a poll that looked at the whole
    // byte would fail. The combined poll reads Y only when X is still, hence one read in the first
    // row and two in the next. The read-steps poll is inverted: a set bit gives 0.
    const Case cases[] = {
        {"moving: X moves", cpu_usb_adjust_motor_move, 0x02, 0x00, 0, 0, 1, {R(0x04, 1)}},
        {"moving: Y moves", cpu_usb_adjust_motor_move, 0xFD, 0x02, 0, 0, 1, {R(0x04, 1), R(0x07, 1)}},
        {"moving: none", cpu_usb_adjust_motor_move, 0xFD, 0xFD, 0, 0, 0, {R(0x04, 1), R(0x07, 1)}},
        {"X moves", cpu_usb_adjust_x_motor_move, 0x02, 0, 0, 0, 1, {R(0x04, 1)}},
        {"X still", cpu_usb_adjust_x_motor_move, 0xFD, 0, 0, 0, 0, {R(0x04, 1)}},
        {"Y moves", cpu_usb_adjust_y_motor_move, 0, 0x02, 0, 0, 1, {R(0x07, 1)}},
        {"Y still", cpu_usb_adjust_y_motor_move, 0x02, 0xFD, 0, 0, 0, {R(0x07, 1)}},
        {"Z moves", cpu_usb_adjust_z_motor_move, 0, 0, 0x02, 0, 1, {R(0x0A, 1)}},
        {"Z still", cpu_usb_adjust_z_motor_move, 0x02, 0x02, 0xFD, 0, 0, {R(0x0A, 1)}},
        {"X speeding down", cpu_usb_adjust_speed_down_motor_move, 0x01, 0, 0, 0, 1, {R(0x04, 1)}},
        {"X not speeding down", cpu_usb_adjust_speed_down_motor_move, 0xFE, 0, 0, 0, 0, {R(0x04, 1)}},
        {"read-steps bit set", cpu_usb_get_singal_read_steps, 0, 0, 0, 0x04, 0, {R(0x0C, 1)}},
        {"read-steps bit clear", cpu_usb_get_singal_read_steps, 0, 0, 0, 0xFB, 1, {R(0x0C, 1)}},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        // All four registers are preset in each row, so no value is left over from the row before.
        // Presets do not appear in the wire log.
        Preset(0x04, {c.x});
        Preset(0x07, {c.y});
        Preset(0x0A, {c.z});
        Preset(0x0C, {c.vert2Control});
        EXPECT_EQ(c.result, c.poll(&h)) << c.what;
        EXPECT_EQ(c.wire, Wire()) << c.what;
    }
}

TEST_F(Status, EveryPollReadsTheBoardAfresh)
{
    Preset(0x04, {0x02});
    const uint8_t stopped = 0x00;
    // The first two reads see 0x02 and the third sees 0x00. A poll that kept an earlier value
    // would return 1 a third time or log fewer than three reads.
    fx3sim_change_after_reads(0x04, 2, &stopped, 1);
    EXPECT_EQ(1, cpu_usb_adjust_x_motor_move(&h));
    EXPECT_EQ(1, cpu_usb_adjust_x_motor_move(&h));
    EXPECT_EQ(0, cpu_usb_adjust_x_motor_move(&h));
    EXPECT_EQ(3, fx3sim_log_count());
}

TEST_F(Status, SignalsReportTheirBit)
{
    struct Case {
        const char* what;
        int (*read)(BoardHandle*, int*);
        uint16_t reg;
        uint8_t bit;
        // The first four calls return the signal itself, so their 0 means a clear bit. The others
        // return 1 for either state and deliver the signal only through the out-parameter.
        bool resultIsSignal;   // else the result is the read's success
    };
    const Case cases[] = {
        {"right", cpu_usb_get_right_singal, 0x04, 0x04, true},
        {"left", cpu_usb_get_left_singal, 0x04, 0x08, true},
        {"Y right", cpu_usb_get_ymotor_right_singal, 0x07, 0x04, true},
        {"Y left", cpu_usb_get_ymotor_left_singal, 0x07, 0x08, true},
        {"Z up", cpu_usb_get_zmotor_up_singal, 0x0A, 0x04, false},
        {"Z down", cpu_usb_get_z_motor_down_singal, 0x0A, 0x08, false},
        {"X move error", cpu_usb_get_x_motor_move_error, 0x70, 0x10, false},
        {"Y synchronising error", cpu_get_y_motor_synchronizing_error, 0x70, 0x40, false},
    };
    for (const Case& c : cases) {
        for (bool set : {true, false}) {
            fx3sim_log_clear();
            // The clear case sets all the other bits, 0xFB for bit 0x04, so a wrong mask shows.
            // The out-parameter must be exactly 1 or 0, not the masked bit.
            Preset(c.reg, {static_cast<uint8_t>(set ? c.bit : ~c.bit), 0xFF, 0xFF, 0xFF});
            // -1 is neither expected value, so an out-parameter left unwritten is noticed.
            int out = -1;
            const int expected = c.resultIsSignal ? (set ? 1 : 0) : 1;
            EXPECT_EQ(expected, c.read(&h, &out)) << c.what << (set ? " set" : " clear");
            EXPECT_EQ(set ? 1 : 0, out) << c.what;
            EXPECT_EQ((std::vector<std::string>{R(c.reg, 1)}), Wire()) << c.what;
        }
    }
    EXPECT_EQ(0, Callbacks().count);
}

TEST_F(Status, CountersReadFourBytesLeastSignificantFirst)
{
    struct Case {
        const char* what;
        int (*read)(BoardHandle*, uint32_t*);
        uint16_t reg;
    };
    // Several exports share a register, for instance 0x51, 0x52 and 0x55, so their rows expect the
    // same read.
    const Case cases[] = {
        {"pulse count", cpu_usb_get_mulse_count, 0x50},
        {"pulse count 2", cpu_usb_get_mulse_count2, 0x51},
        {"vertical sent pulses", cpu_usb_get_vert_send_mulse, 0x51},
        {"Z sent pulses", cpu_usb_get_zmotor_send_mulse, 0x52},
        {"Z sent pulses (second name)", cpu_usb_get_z_motor_send_mulse, 0x52},
        {"pulse count 4", cpu_usb_get_mulse_count4, 0x53},
        {"step count", cpu_usb_get_steps_count, 0x54},
        {"step count 3", cpu_usb_get_steps_count3, 0x55},
        {"vertical pulse count", cpu_usb_get_vert_mulse_count, 0x55},
        {"step count 2", cpu_usb_get_steps_count2, 0x1209},
        {"step count 4", cpu_usb_get_steps_count4, 0x120A},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        // The low byte of the value is taken from the register number, which ties the result to
        // the register read. For 0x50 the bytes 50 34 56 F8 give 0xF8563450; the high top byte
        // also checks that the value stays unsigned.
        const uint8_t low = static_cast<uint8_t>(c.reg);
        Preset(c.reg, {low, 0x34, 0x56, 0xF8});
        uint32_t out = 0;
        EXPECT_EQ(1, c.read(&h, &out)) << c.what;
        EXPECT_EQ(0xF8563400u | low, out) << c.what;
        EXPECT_EQ((std::vector<std::string>{R(c.reg, 4)}), Wire()) << c.what;
    }
}

TEST_F(Status, ResetsPulseOneBitAndKeepTheOthers)
{
    struct Case {
        const char* what;
        int (*reset)(BoardHandle*);
        std::vector<std::string> wire;
    };
    // The reset register holds FF FF before each reset.
    const Case cases[] = {
        {"X pulse counter", cpu_usb_mulse_reset,
         {R(0x40, 2), W(0x40, {0xEF, 0xFF}), W(0x40, {0xFF, 0xFF}), W(0x40, {0xEF, 0xFF}),
          W(0x40, {0x6F, 0xFF})}},
        {"step counter", cpu_usb_steps_reset,
         {R(0x40, 2), W(0x40, {0xFE, 0xFF}), W(0x40, {0xFF, 0xFF}), W(0x40, {0xFE, 0xFF}),
          W(0x40, {0x7E, 0xFF})}},
        {"Y pulse counter", cpu_usb_y_motor_mulse_reset,
         {R(0x40, 2), W(0x40, {0xFD, 0xFF}), W(0x40, {0xFF, 0xFF}), W(0x40, {0xFD, 0xFF})}},
        {"Z pulse counter", cpu_usb_reset_z_motor_send_mulse,
         {R(0x40, 2), W(0x40, {0xBF, 0xFF}), W(0x40, {0xFF, 0xFF}), W(0x40, {0xBF, 0xFF})}},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        // A reset leaves its bit low, so the register is filled again before the next one.
        Preset(0x40, {0xFF, 0xFF});
        EXPECT_EQ(1, c.reset(&h)) << c.what;
        EXPECT_EQ(c.wire, Wire()) << c.what;
    }
}

TEST_F(Status, MoveErrorResetPulsesBitTenFromAFreshRead)
{
    Preset(0x40, {0xFF, 0xFF});
    // The board changes the register between the two pulses.
    const uint8_t changed[] = {0x80, 0x01};
    // The new value appears after one read, so the second pulse finds 80 01 instead of what the
    // first pulse wrote.
    fx3sim_change_after_reads(0x40, 1, changed, 2);
    ASSERT_EQ(1, cpu_usb_reset_x_motor_move_error(&h));
    // The first pulse is on bit 9, FF FD, and the second on bit 10, 01 to 05 and back in the high
    // byte. The last write clears bit 7, 80 to 00. Had the second pulse reused the first value,
    // its writes would still start with FF.
    EXPECT_EQ((std::vector<std::string>{
                  R(0x40, 2), W(0x40, {0xFF, 0xFD}), W(0x40, {0xFF, 0xFF}), W(0x40, {0xFF, 0xFD}),
                  R(0x40, 2), W(0x40, {0x80, 0x01}), W(0x40, {0x80, 0x05}), W(0x40, {0x80, 0x01}),
                  W(0x40, {0x00, 0x01})}),
              Wire());
}

TEST_F(Status, YSynchronisingValueAndInertOperations)
{
    // The value goes out as four bytes, low byte first, with negative numbers in two's complement:
    // -2 is FE FF FF FF.
    ASSERT_EQ(1, cpu_set_y_motor_synchronizing(&h, -2));
    ASSERT_EQ(1, cpu_set_y_motor_synchronizing(&h, 0x12345678));
    EXPECT_EQ((std::vector<std::string>{W(0x1201, {0xFE, 0xFF, 0xFF, 0xFF}),
                                        W(0x1201, {0x78, 0x56, 0x34, 0x12})}),
              Wire());
    fx3sim_log_clear();
    // With the link gone, result 1, an empty log and no callback together show that these two
    // calls do not use the board.
    DropLink();
    EXPECT_EQ(1, cpu_usb_z_motor_mulse_reset(&h));
    EXPECT_EQ(1, cpu_usb_set_origin_use(&h, 1));
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);
}

}  // namespace
