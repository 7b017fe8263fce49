// Board queries, pass-throughs to the transport, constants and stubs.
#include "board_fixture.h"
#include <cstring>
#include <functional>

using namespace boardtest;

namespace {

using Queries = OpenBoard;

// Register 0x00 is read twice, first for its two version bytes and then for the whole 32-byte
// text. The wire list at the end fixes the address, length and order of the reads, so an extra or
// merged read fails the test.
TEST_F(Queries, VersionsAndCounts)
{
    std::vector<uint8_t> text(32, 0);
    // The terminator is left out of the copy, and the two version bytes then overwrite "FX". The
    // last byte is set to a non-zero value, so a copy that stops at the first zero does not match.
    const char name[] = "FX3 V3.2";
    std::memcpy(text.data(), name, sizeof name - 1);
    text[0] = 0x21;   // hardware version bytes 0 and 1
    text[1] = 0x06;
    text[31] = 0x7E;
    Preset(0x00, text);
    // The four bytes arrive low byte first: 78 56 34 12 must come out as 0x12345678.
    Preset(0x83, {0x78, 0x56, 0x34, 0x12});

    char first = 0, second = 0;
    ASSERT_EQ(1, cpu_usb_get_hardware_version(&h, &first, &second));
    EXPECT_EQ(0x21, first);
    EXPECT_EQ(0x06, second);
    char version[40];
    // The 0x55 fill marks the space behind the text, so a 33rd byte or an added terminator would
    // show at index 32.
    std::memset(version, 0x55, sizeof version);
    ASSERT_EQ(1, cpu_usb_get_board_version(&h, version));
    EXPECT_EQ(0, std::memcmp(text.data(), version, 32));
    EXPECT_EQ(0x55, version[32]) << "exactly 32 bytes";
    int count = 0;
    ASSERT_EQ(1, cpu_usb_get_usb_link_error_count(&h, &count));
    EXPECT_EQ(0x12345678, count);
    ASSERT_EQ(1, cpu_usb_adjust_device_in(&h));
    EXPECT_EQ((std::vector<std::string>{R(0x00, 2), R(0x00, 32), R(0x83, 4), R(0x04, 1)}), Wire());
}

// The first byte maps to the highest flag. In the third case bytes 1, 3 and 6 are non-zero, giving
// bits 6, 4 and 1: 0x40 + 0x10 + 0x02 = 0x52. The first case reads the same from either end, so
// only the third one pins the direction.
TEST_F(Queries, LastErrorFlagsOneBitPerNonZeroByte)
{
    struct Case { std::vector<uint8_t> bytes; uint8_t flags; };
    const Case cases[] = {
        {{0x01, 0, 0, 0, 0, 0, 0, 0x05}, 0x81},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0x00},
        {{0, 0xFF, 0, 0x10, 0, 0, 0x02, 0}, 0x52},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 0xFF},
    };
    for (const Case& c : cases) {
        Preset(0x1103, c.bytes);
        // 0xAA is no case's expected value, so flags that were not written cannot pass.
        uint8_t flags = 0xAA;
        ASSERT_EQ(1, cpu_usb_get_board_last_error(&h, &flags));
        EXPECT_EQ(c.flags, flags) << Hex(c.bytes);
    }
    EXPECT_EQ(R(0x1103, 8), Wire().at(0));
}

// 0x1111D does not fit in 16 bits; the request carries 0x1111D & 0xFFFF = 0x111D, and the preset
// is stored under that address.
TEST_F(Queries, RegisterDataSendsTheLowSixteenBitsOfTheNumber)
{
    Preset(0x111D, {1, 2, 3, 4});
    uint8_t out[4] = {};
    ASSERT_EQ(1, cpu_usb_get_hardware_register_data(&h, 0x1111D, out));
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4}), std::vector<uint8_t>(out, out + 4));
    EXPECT_EQ((std::vector<std::string>{R(0x111D, 4)}), Wire());
}

// The call reads the register, changes it and writes it back. Clearing gives before & ~mask (0x0F
// without 0x04 is 0x0B), setting gives before | mask (0x0F with 0x30 is 0x3F). The write goes out
// even when nothing changes, as in the last case.
TEST_F(Queries, RequestWordSetsOrClearsTheMaskedBits)
{
    struct Case { int set; uint8_t mask; uint8_t before; uint8_t after; };
    const Case cases[] = {
        {0, 0x04, 0x0F, 0x0B},
        {1, 0x30, 0x0F, 0x3F},
        {-7, 0x80, 0x00, 0x80},   // any non-zero sets
        {0, 0xF0, 0x0F, 0x0F},
    };
    for (const Case& c : cases) {
        // The whole log is compared below, so the traffic of the previous case has to go first.
        fx3sim_log_clear();
        Preset(0x7D, {c.before});
        int reg = 0x7D;
        uint8_t mask = c.mask;
        ASSERT_EQ(1, cpu_usb_set_request_word(&h, &reg, &mask, c.set));
        EXPECT_EQ((std::vector<std::string>{R(0x7D, 1), W(0x7D, {c.after})}), Wire())
            << "set " << c.set << " mask " << int(c.mask);
    }
}

TEST_F(Queries, Usb3FollowsTheLinkSpeedWithoutRegisterTraffic)
{
    for (int super : {1, 0}) {
        close_usb_board(&h);
        fx3sim_set_super_speed(super);   // seen when the device opens
        h = open_usb_board(nullptr);
        // Drops what opening the board put in the log; the count of 0 below then covers the speed
        // queries alone.
        fx3sim_log_clear();
        int out = -1;
        ASSERT_EQ(1, cpu_usb_is_usb3(&h, &out));
        EXPECT_EQ(super, out);
    }
    DropLink();
    int out = -1;
    EXPECT_EQ(1, cpu_usb_is_usb3(&h, &out)) << "no open flag needed";
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);
}

// The error path receives the address of the caller's handle variable, not the handle. The open
// flag belongs to the library and not to one handle, so a call with a null handle also closes the
// way for the good handle h.
TEST_F(Queries, Usb3WithANullHandleTakesTheErrorPath)
{
    BoardHandle none = nullptr;
    int out = -1;
    EXPECT_EQ(0, cpu_usb_is_usb3(&none, &out));
    EXPECT_EQ(-1, out);
    EXPECT_EQ(1, Callbacks().count);
    EXPECT_EQ(&none, Callbacks().last);
    EXPECT_EQ(0, cpu_usb_adjust_device_in(&h)) << "the board now counts as closed";
}

// The resets report 1 even with a null handle and a dropped link. The device check is 1 only for h
// together with the simulator's own driver handle.
TEST_F(Queries, TransportPassThroughsNeedNeitherFlagNorHandle)
{
    DropLink();
    BoardHandle none = nullptr;
    EXPECT_EQ(1, cpu_usb_reset_end_point(&none));
    EXPECT_EQ(1, cpu_usb_reset_device(&none));
    EXPECT_EQ(0, cpu_usb_check_device(&none, fx3sim_driver_handle()));
    EXPECT_EQ(1, cpu_usb_reset_end_point(&h));
    EXPECT_EQ(1, cpu_usb_check_device(&h, fx3sim_driver_handle()));
    EXPECT_EQ(0, cpu_usb_check_device(&h, reinterpret_cast<void*>(0x1234)));
    BoardHandle seiko = open_usb_board_seiko();
    EXPECT_EQ(0, cpu_usb_check_device(&seiko, fx3sim_driver_handle()));
    EXPECT_EQ(0, Callbacks().count);
}

TEST(Constants, NeedNoBoard)
{
    fx3sim_reset();
    BoardHandle none = nullptr;
    // An address with no object behind it: reading through this handle would crash the test.
    BoardHandle any = reinterpret_cast<BoardHandle>(0x1000);
    EXPECT_EQ(20170908, cpu_usb_get_port_version(&none));
    EXPECT_EQ(20170908, cpu_usb_get_port_version(&any));
    EXPECT_EQ(20170908, cpu_usb_get_port_version(nullptr));
    EXPECT_EQ(3, cpu_usb_get_boardio_link_type());
    EXPECT_EQ(0, fx3sim_log_count());
}

// Each stub returns 1 with a null handle, sends nothing and writes nothing.
TEST_F(OpenBoard, StubsDoNothingButReturnOne)
{
    uint8_t out[64];
    std::memset(out, 0xA5, sizeof out);
    const std::vector<uint8_t> untouched(out, out + sizeof out);
    // The lambdas share one buffer by reference, so a single comparison after the loop shows
    // whether a stub wrote to it.
    const std::function<int(BoardHandle*)> stubs[] = {
        [&](BoardHandle* p) { return cpu_usb_set_low_bits(p, 1, 0xFF); },
        [&](BoardHandle* p) { return cpu_usb_get_low_bits(p, 1); },
        [&](BoardHandle* p) { return cpu_usb_reset(p); },
        [&](BoardHandle* p) { return cpu_usb_get_machine_mode(p, out); },
        [&](BoardHandle* p) { return cpu_usb_read_register(p, 0x70, out); },
        [&](BoardHandle* p) { return cpu_usb_write_register(p, 0x70, 1); },
        [&](BoardHandle* p) { return cpu_usb_test_read_register(p, 0x70, 4, out); },
        [&](BoardHandle* p) { return cpu_usb_test_write_register(p, 0x70, 4, out); },
        [&](BoardHandle* p) { return cpu_usb_get_language_mode(p, out); },
        [&](BoardHandle* p) { return cpu_usb_get_board_machine_length(p, out); },
        [&](BoardHandle* p) { return cpu_usb_get_board_picbegin_picend_change(p, out); },
        [&](BoardHandle* p) { return cpu_usb_get_board_machine_version(p, out); },
        [&](BoardHandle* p) { return cpu_usb_set_address_param(p, 0, 4, out); },
        [&](BoardHandle* p) { return cpu_usb_get_address_param(p, 0, 4, out); },
    };
    BoardHandle none = nullptr;
    int i = 0;
    // Three kinds of argument: a pointer to a null handle, a null pointer and a live handle.
    for (const auto& stub : stubs) {
        EXPECT_EQ(1, stub(&none)) << "stub " << i;
        EXPECT_EQ(1, stub(nullptr)) << "stub " << i;
        EXPECT_EQ(1, stub(&h)) << "stub " << i;
        ++i;
    }
    EXPECT_EQ(untouched, std::vector<uint8_t>(out, out + sizeof out));
    EXPECT_EQ(0, fx3sim_log_count());
    // This query fails once the open flag is cleared, so its success shows that the null handles
    // above did not run the error path.
    EXPECT_EQ(1, cpu_usb_adjust_device_in(&h)) << "open flag untouched";

    DropLink();
    for (const auto& stub : stubs)
        EXPECT_EQ(1, stub(&h));
    EXPECT_EQ(0, Callbacks().count) << "no error path while closed";
}

}  // namespace
