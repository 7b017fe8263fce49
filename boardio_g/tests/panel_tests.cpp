// Panel lines, the cached two-line update, keys and the board information
// byte on the older board.
#include "command_table.h"
#include <windows.h>
#include <cstring>

using namespace legacytest;

namespace {

const char kLine[] = "0123456789ABCDEF";   // 16 bytes and a terminator

// Copies exactly n bytes and looks for no terminator, so s must have n readable bytes.
std::vector<uint8_t> Bytes(const char* s, size_t n) { return {s, s + n}; }

// Wraps a call that reports through a byte. An untouched byte passes the call's own result on,
// which covers failures and a closed gate, and a wrong value gives -2. The marker 0x7E therefore
// cannot serve as an expected value.
Run Info(int (*f)(BoardHandle*, uint8_t*), int expected)
{
    // Captures by value, because the returned function is stored in a static table and outlives
    // this call.
    return [f, expected](BoardHandle* h) {
        uint8_t out = 0x7E;
        const int r = f(h, &out);
        if (out == 0x7E)
            return r;
        return r == 1 && out == expected ? 1 : -2;
    };
}

const std::vector<Command>& Panel()
{
    // Only the 16 characters of a line go out, not the terminator. Several calls decode the one
    // byte of register 0x1B: 0xEE gives language 2, its low two bits, bit 0x10 is the picture
    // change, and 0xBF gives version 5, its top three bits. The key reset writes 0 without reading
    // first.
    static const std::vector<Command> c = {
        {"line 1", {}, Bound(cpu_usb_set_screen_display_1, static_cast<const char*>(kLine)), 1,
         {W(0x81, Bytes(kLine, 16))}},
        {"line 2", {}, Bound(cpu_usb_set_screen_display_2, static_cast<const char*>(kLine)), 1,
         {W(0x82, Bytes(kLine, 16))}},
        {"keys", {{0x80, {0x42}}}, Info(cpu_usb_get_key_state, 0x42), 1, {R(0x80, 1)}},
        {"keys reset", {{0x80, {0x42}}}, Bound(cpu_usb_set_reset_key_state), 1, {W(0x80, {0x00})}},
        {"language", {{0x1B, {0xEE}}}, Info(cpu_usb_get_language_mode, 2), 1, {R(0x1B, 1)}},
        {"picture begin/end change", {{0x1B, {0x10}}},
         Info(cpu_usb_get_board_picbegin_picend_change, 1), 1, {R(0x1B, 1)}},
        {"no picture begin/end change", {{0x1B, {0xEF}}},
         Info(cpu_usb_get_board_picbegin_picend_change, 0), 1, {R(0x1B, 1)}},
        {"machine version", {{0x1B, {0xBF}}}, Info(cpu_usb_get_board_machine_version, 5), 1,
         {R(0x1B, 1)}},
        {"machine length", {{0x1B, {0xFF}}}, Info(cpu_usb_get_board_machine_length, 0), 1,
         {R(0x1B, 1)}},
    };
    return c;
}

TEST(Panel, Traffic)
{
    ExpectTraffic(Panel());
    ExpectEachFailureCloses(Panel());
    ExpectGate(Panel(), {});
}

// The cache is process-wide: each text below is new to it.
struct Text {
    char bytes[32];
    // The bar opens the second line, so the two halves differ and swapped lines would show up in
    // the traffic.
    explicit Text(char fill) { std::memset(bytes, fill, sizeof bytes); bytes[16] = '|'; }
};

TEST(Panel, CachedUpdateSendsEachNewTextOnce)
{
    BoardHandle h = OpenFresh(1, {});
    const Text a('a');
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, a.bytes, 0));
    EXPECT_EQ((std::vector<std::string>{W(0x81, Bytes(a.bytes, 16)), W(0x82, Bytes(a.bytes + 16, 16))}),
              Wire());
    // Starts the log from nothing, so that the count below belongs to the repeated text alone.
    ezusbsim_log_clear();
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, a.bytes, 0));
    EXPECT_EQ(0, ezusbsim_log_count()) << "the same text again";

    const Text b('b');
    ezusbsim_fail_nth_request(2);
    EXPECT_EQ(0, cpu_usb_set_printer_state_2(&h, b.bytes, 0)) << "line 2 failed";
    EXPECT_EQ(nullptr, h);
    h = OpenFresh(1, {});
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, b.bytes, 0));
    EXPECT_EQ(2, ezusbsim_log_count()) << "sent again after the failure";
    close_usb_board(&h);
}

TEST(Panel, ClosedGateLeavesTheCacheAlone)
{
    const Text c('c');
    BoardHandle h = OpenFresh(0, {});
    // A closed gate still reports 1. If the text were remembered here, the update after reopening
    // would find it unchanged and send nothing.
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, c.bytes, 0));
    EXPECT_EQ(0, ezusbsim_log_count());
    close_usb_board(&h);
    h = OpenFresh(1, {});
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, c.bytes, 0));
    EXPECT_EQ(2, ezusbsim_log_count()) << "sent once the gate is 1";
    close_usb_board(&h);
}

TEST(Panel, PacedUpdatePausesAfterEachLine)
{
    // A text already in the cache would send nothing, and there would be no pause to measure.
    const Text d('d');
    BoardHandle h = OpenFresh(1, {});
    const DWORD start = GetTickCount();
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, d.bytes, 1));
    // Unsigned subtraction stays right when the tick count wraps. The lower bound covers the
    // pauses of both lines together, and the upper one leaves room for a slow machine.
    const DWORD took = GetTickCount() - start;
    EXPECT_GE(took, 580u);
    EXPECT_LT(took, 5000u);
    close_usb_board(&h);
}

}  // namespace
