// Machine outputs on 0x7D, UV lamps and the machine signals of 0x70 through
// the real DLLs.
#include "failing_calls.h"
#include "fx3sim_machine.h"
#include <climits>

using namespace boardtest;

namespace {

using Machine = FailingBoard;

// Lowest byte first, as the words go over the wire: 0x12345678 becomes 78 56 34 12.
std::vector<uint8_t> Le32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// The export takes a pointer to the value. This wrapper passes the address of its own parameter,
// so that a plain int can be bound as for the other setters.
int ZMagnetDown(BoardHandle* h, int value) { return cpu_usb_set_zmotor_magnet_down(h, &value); }


// Each of these calls reads 0x7D, changes its own bits and writes the result back. Most of them
// move only the low byte, and the others the whole 32-bit word, which decides how many bytes are
// expected on the wire.
TEST_F(Machine, OutputsChangeTheirBitsByteOrWordWide)
{
    struct Case {
        const char* name;
        std::function<int(BoardHandle*)> run;
        uint32_t before, after;
        bool word;
    };
    // Any non-zero argument counts as on, as -4, 7 and 9 show. Clean works the other way round:
    // non-zero clears bit 0 and zero sets it. The lamps use three bits each, from bit 26 on the
    // left and from bit 29 on the right. Left level 4 has code 7, and 7 << 26 is 0x1C000000; right
    // level 1 has code 3, and 3 << 29 adds 0x60000000, which makes 0x7C000005. Level 9 has no code
    // and clears the field.
    const Case cases[] = {
        {"clean (1)", Bound(cpu_usb_set_cizhuangji_clean, 1), 0x0F, 0x0E, false},
        {"clean (0)", Bound(cpu_usb_set_cizhuangji_clean, 0), 0x00, 0x01, false},
        {"clean keeps bits 8-31", Bound(cpu_usb_set_cizhuangji_clean, 7),
         0xA5A5A5FF, 0xA5A5A5FE, false},
        {"online", Bound(cpu_usb_set_cizhuangji_online, 1), 0x00, 0x02, false},
        {"offline", Bound(cpu_usb_set_cizhuangji_online, 0), 0xFF, 0xFD, false},
        {"heater on", Bound(cpu_usb_set_hot_singal, -4), 0x11, 0x13, false},
        {"heater off", Bound(cpu_usb_set_hot_singal, 0), 0x02, 0x00, false},
        {"print flag", Bound(cpu_usb_set_cizhuangji_print_flag, 2), 0x00, 0x04, false},
        {"electromagnet off", Bound(cpu_usb_set_electromagnet_singal, 0), 0xFF, 0xFB, false},
        {"electromagnet on", Bound(cpu_usb_set_electromagnet_singal, 1), 0x00, 0x04, false},
        {"Z magnet down", Bound(ZMagnetDown, 9), 0x00, 0x08, false},
        {"Z magnet up", Bound(ZMagnetDown, 0), 0xFFFFFFFF, 0xFFFFFFF7, false},
        {"vertical move", Bound(cpu_usb_set_Quorinfangzhiji_vert_move, 1),
         0xE0000000, 0xE0000002, true},
        {"vertical move off", Bound(cpu_usb_set_Quorinfangzhiji_vert_move, 0),
         0xFFFFFFFF, 0xFFFFFFFD, true},
        {"left lamp level 4", Bound(cpu_usb_set_uv_lamp_high_Left, 4), 0x05, 0x1C000005, true},
        {"then right lamp level 1", Bound(cpu_usb_set_uv_lamp_high_right, 1),
         0x1C000005, 0x7C000005, true},
        {"right lamp level 9", Bound(cpu_usb_set_uv_lamp_high_right, 9),
         0xFFFFFFFF, 0x1FFFFFFF, true},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        fx3sim_set_outputs(c.before);
        EXPECT_EQ(1, c.run(&h)) << c.name;
        const std::vector<std::string> wire =
            c.word ? std::vector<std::string>{R(0x7D, 4), W(0x7D, Le32(c.after))}
                   : std::vector<std::string>{R(0x7D, 1), W(0x7D, {static_cast<uint8_t>(c.after)})};
        EXPECT_EQ(wire, Wire()) << c.name;
        // The simulator's full word is compared even for byte-wide calls, which shows that bits 8
        // to 31 were left alone.
        EXPECT_EQ(c.after, fx3sim_outputs()) << c.name;
    }
}

// The code is not the level itself, so each level is listed. Levels outside 1 to 6 give code 0,
// including the two extremes of int.
TEST_F(Machine, EveryLampLevelHasItsCode)
{
    struct Case { int level; uint32_t code; };
    const Case cases[] = {{0, 0}, {1, 3}, {2, 2}, {3, 6}, {4, 7}, {5, 5}, {6, 4},
                          {7, 0}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
    for (const Case& c : cases) {
        fx3sim_set_outputs(0xFFFFFFFF);
        ASSERT_EQ(1, cpu_usb_set_uv_lamp_high_Left(&h, c.level));
        // 0xE3FFFFFF is a word of ones with bits 26 to 28 cleared. Starting from all ones shows
        // that the old code is removed before the new one goes in; the right lamp starts from zero
        // instead, which shows that no other bit gets set. Left level 1 gives 0xE3FFFFFF |
        // 0x0C000000 = 0xEFFFFFFF.
        EXPECT_EQ(0xE3FFFFFF | (c.code << 26), fx3sim_outputs()) << "left, level " << c.level;
        fx3sim_set_outputs(0);
        ASSERT_EQ(1, cpu_usb_set_uv_lamp_high_right(&h, c.level));
        EXPECT_EQ(c.code << 29, fx3sim_outputs()) << "right, level " << c.level;
    }
}

// Heater, online and vertical move all use bit 1. Going offline therefore also clears the bit the
// heater call has just set, and turning the heater off clears the one set by the vertical move.
TEST_F(Machine, OutputsSharingABitFollowTheLaterCall)
{
    fx3sim_set_outputs(0);
    ASSERT_EQ(1, cpu_usb_set_hot_singal(&h, 1));
    ASSERT_EQ(1, cpu_usb_set_cizhuangji_online(&h, 0));
    EXPECT_EQ(0u, fx3sim_outputs());
    ASSERT_EQ(1, cpu_usb_set_Quorinfangzhiji_vert_move(&h, 1));
    EXPECT_EQ(2u, fx3sim_outputs());
    ASSERT_EQ(1, cpu_usb_set_hot_singal(&h, 0));
    EXPECT_EQ(0u, fx3sim_outputs());
}

TEST_F(Machine, UvDistancesAndCommandAreWrittenWithoutReading)
{
    ASSERT_EQ(1, cpu_usb_set_uv_1_distance(&h, 1000, -2));
    ASSERT_EQ(1, cpu_usb_set_uv_2_distance(&h, 0x12345678, 0));
    ASSERT_EQ(1, cpu_usb_set_uv_command(&h, 0, 1, 0, 0));
    ASSERT_EQ(1, cpu_usb_set_uv_command(&h, 0, 0, 1, 0));
    ASSERT_EQ(1, cpu_usb_set_uv_command(&h, 5, 5, 5, 5));
    // Every call replaces a whole register, so there is no old value to keep and no read appears.
    // Negative distances go out in two's complement, -2 as FE FF FF FF. The command's second
    // argument arrives as 0x04 and its third as 0x02.
    EXPECT_EQ((std::vector<std::string>{
                  W(0x73, {0xE8, 0x03, 0, 0}), W(0x74, {0xFE, 0xFF, 0xFF, 0xFF}),
                  W(0x75, {0x78, 0x56, 0x34, 0x12}), W(0x76, {0, 0, 0, 0}),
                  W(0x77, {0x04}), W(0x77, {0x02}), W(0x77, {0x0F})}),
              Wire());
}

TEST_F(Machine, SignalsReadTheLowByteOfTheStatusWord)
{
    struct Case { uint8_t status; int cleanBusy, willPrint, magnet; };
    // Clean busy is inverted: it is 1 while bit 4 (0x10) is clear. Will print follows bit 3 (0x08)
    // and the magnet bit 5 (0x20). 0xC7 has none of the three, so only busy is 1; 0xEF lacks just
    // bit 4, so all three are 1. Results are 0 or 1, not the masked bit.
    const Case cases[] = {
        {0x00, 1, 0, 0}, {0x10, 0, 0, 0}, {0x08, 1, 1, 0}, {0x20, 1, 0, 1},
        {0xFF, 0, 1, 1}, {0xEF, 1, 1, 1}, {0xC7, 1, 0, 0},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        // The upper three bytes are set in every case, so a signal taken from the wrong byte would
        // show.
        Preset(0x70, {c.status, 0xFF, 0xFF, 0xFF});
        EXPECT_EQ(c.cleanBusy, cpu_usb_get_cizhuangji_clean_busy(&h)) << int(c.status);
        EXPECT_EQ(c.willPrint, cpu_usb_get_cizhuangji_will_print(&h)) << int(c.status);
        EXPECT_EQ(c.magnet, cpu_usb_get_zmotor_magnet_singal(&h)) << int(c.status);
        EXPECT_EQ((std::vector<std::string>{R(0x70, 1), R(0x70, 1), R(0x70, 1)}), Wire());
    }
}

// A failed read of 0x7D writes nothing, so the outputs keep their state; a
// failed first distance leaves the second unwritten. Cleaning reads as busy
// after a failure, so that a host does not go on as if it had ended.
TEST_F(Machine, EachExportEndsAtItsFailedTransfer)
{
    // The 2 stands for the read and the write of 0x7D, each of which is made to fail in turn.
    auto rmw = [](const char* name, std::function<int(BoardHandle*)> run) {
        return FailingCall{name, 2, std::move(run)};
    };
    // The trailing 1 at "cleaning busy" is the result expected after a failure.
    const std::vector<FailingCall> calls = {
        rmw("clean", Bound(cpu_usb_set_cizhuangji_clean, 0)),
        rmw("online", Bound(cpu_usb_set_cizhuangji_online, 0)),
        rmw("heater", Bound(cpu_usb_set_hot_singal, 0)),
        rmw("print flag", Bound(cpu_usb_set_cizhuangji_print_flag, 0)),
        rmw("electromagnet", Bound(cpu_usb_set_electromagnet_singal, 0)),
        rmw("Z magnet", Bound(ZMagnetDown, 0)),
        rmw("vertical move", Bound(cpu_usb_set_Quorinfangzhiji_vert_move, 0)),
        rmw("left lamp", Bound(cpu_usb_set_uv_lamp_high_Left, 0)),
        rmw("right lamp", Bound(cpu_usb_set_uv_lamp_high_right, 0)),
        {"UV 1 distances", 2, Bound(cpu_usb_set_uv_1_distance, 1, 2)},
        {"UV 2 distances", 2, Bound(cpu_usb_set_uv_2_distance, 1, 2)},
        {"UV command", 1, Bound(cpu_usb_set_uv_command, 1, 1, 1, 1)},
        {"cleaning busy", 1, cpu_usb_get_cizhuangji_clean_busy, 1},
        {"will print", 1, cpu_usb_get_cizhuangji_will_print},
        {"Z magnet signal", 1, cpu_usb_get_zmotor_magnet_singal},
    };
    // Chosen so that success and failure differ: with 0xFF in the status a working read gives 0
    // for busy and 1 for the other two signals, the opposite of what each returns on failure. With
    // all outputs set, a heater-off write that got through would leave 0xFFFFFFFD.
    const auto prepare = [] {
        fx3sim_set_outputs(0xFFFFFFFF);
        Preset(0x70, {0xFF});   // every signal set: cleaning not busy
    };
    ExpectEachFailureEndsTheCall(calls, prepare, [](const FailingCall& c, int) {
        EXPECT_EQ(0xFFFFFFFFu, fx3sim_outputs()) << c.name;
    });
    // The same table serves both checks, so a new export needs just one entry here to be covered
    // by them.
    ExpectEachFailsWhileClosed(calls);
}

}  // namespace
