// Placeholders: their constants with any handle and any gate, by name as a
// host binds them, with no request sent and nothing of the host's changed.
#include "command_table.h"
#include <windows.h>
#include <cstring>

using namespace legacytest;

namespace {

// Exported names expected to return 1. They are strings because the test looks them up at run
// time, so a missing export shows as a failed test and not as a link error.
const char* const kOnes[] = {
    "cpu_usb_reset", "cpu_usb_set_low_bits", "cpu_usb_get_low_bits", "cpu_usb_get_machine_mode",
    "cpu_usb_read_register", "cpu_usb_write_register", "cpu_usb_test_read_register",
    "cpu_usb_test_write_register", "cpu_usb_set_address_param", "cpu_usb_get_address_param",
    "cpu_usb_get_usb_link_error_count", "cpu_usb_get_zmotor_send_mulse",
    "cpu_usb_get_z_motor_send_mulse", "cpu_usb_reset_z_motor_send_mulse",
    "cpu_usb_z_motor_mulse_reset", "cpu_usb_get_zmotor_up_singal",
    "cpu_usb_get_z_motor_down_singal", "cpu_usb_get_ymotor_left_singal",
    "cpu_usb_get_ymotor_right_singal", "cpu_usb_y_motor_mulse_reset",
    "cpu_usb_get_vert_mulse_count", "cpu_usb_set_singal_use", "cpu_usb_set_origin_use",
    "cpu_usb_set_printer_state", "cpu_usb_set_printer_online", "cpu_usb_set_print_begin",
    "cpu_usb_set_cut_down", "cpu_usb_set_kv8_print_dpi", "cpu_usb_set_kv8_print_mode",
    "cpu_usb_set_kv8_machine_type", "cpu_usb_get_juanbanji_signal",
    "cpu_usb_set_juanbanji_signal_stop", "cpu_usb_set_printhead_param_12",
    "cpu_usb_get_printhead_param_12", "cpu_usb_get_printhead_pressure_12",
    "cpu_usb_get_printhead_tempreture_12", "cpu_usb_set_printhead_param_24",
    "cpu_usb_get_printhead_param_24", "cpu_usb_get_printhead_pressure_24",
    "cpu_usb_get_printhead_tempreture_24", "cpu_usb_set_printhead_param_64",
    "cpu_usb_get_printhead_param_64", "cpu_usb_get_printhead_pressure_64",
    "cpu_usb_get_printhead_tempreture_64", "cpu_usb_set_printhead_tempreture_64",
    "cpu_usb_set_printhead_tempreture", "cpu_usb_set_clean_richo_ximo",
    "cpu_usb_set_clean_richo_guapian_guamo", "cpu_usb_set_clean_richo_guapian_origin",
    "cpu_usb_get_clean_richo_guapian_bmove", "cpu_usb_get_clean_richo_guapian_borigin",
    "cpu_usb_set_clean_richo_flash_state", "cpu_usb_get_clean_richo_flash_state",
    "cpu_usb_set_clean_richo_flash_time", "cpu_usb_set_pump1", "cpu_usb_set_pump2",
    "cpu_usb_set_pump3", "cpu_usb_get_ink_state", "cpu_usb_reset_ink_state",
    "cpu_usb_set_hot_singal", "cpu_usb_set_electromagnet_singal",
    "cpu_usb_set_Quorinfangzhiji_vert_move", "cpu_usb_set_uv_lamp_high_Left",
    "cpu_usb_set_uv_lamp_high_right", "cpu_usb_set_light_num", "cpu_usb_set_light_distance",
    "cpu_usb_qel_set_printer_clean", "cpu_usb_qel_set_printer_off",
    "cpu_usb_qel_get_printer_clean_busy", "cpu_usb_set_screen_cursor_display",
    "cpu_usb_set_screen_cursor_no_display",
};

// Exported names that return 0 under the same conditions.
const char* const kZeros[] = {
    "cpu_usb_adjust_z_motor_move", "cpu_usb_get_board_version", "cpu_usb_get_board_last_error",
    "cpu_usb_is_usb3", "cpu_usb_send_config_bytes", "cpu_usb_get_config_bytes",
    "cpu_usb_get_config_size",
};

// They read none of their arguments, so any argument list reaches them.
using AnyPlaceholder = int (*)(void*, void*, void*, void*);

// Looks the export up by name and gives null when the library or the name is missing.
// GetModuleHandleA finds only a DLL already loaded in this process and takes no reference, so
// there is nothing to release.
AnyPlaceholder Find(const char* name)
{
    HMODULE lib = GetModuleHandleA("Boardio3-G-64BIT.dll");
    return lib ? reinterpret_cast<AnyPlaceholder>(reinterpret_cast<void*>(GetProcAddress(lib, name)))
               : nullptr;
}

// Calls one placeholder with an open handle, a null handle and no handle pointer, under both
// gates, and expects the same constant each time.
void ExpectConstant(const char* name, int expected)
{
    // Adds the name to failure messages, which would otherwise look alike for all the names.
    SCOPED_TRACE(name);
    AnyPlaceholder f = Find(name);
    // A fatal failure leaves only this function, so the loops in the test go on with the next
    // name.
    ASSERT_NE(nullptr, f);
    for (uint8_t gate : {1, 0}) {
        BoardHandle h = OpenFresh(gate, {});
        // A copy to compare with afterwards, since a call could close or replace the handle
        // through its pointer.
        const BoardHandle open = h;
        BoardHandle none = nullptr;
        uint8_t out[64];
        // A non-zero pattern, so that an output cleared to 0 shows as well as one that was filled.
        std::memset(out, 0x5A, sizeof out);
        EXPECT_EQ(expected, f(&h, out, out, out));
        EXPECT_EQ(expected, f(&none, out, out, out));
        EXPECT_EQ(expected, f(nullptr, out, out, out));
        EXPECT_EQ(open, h);
        EXPECT_EQ(nullptr, none);
        for (uint8_t b : out)
            ASSERT_EQ(0x5A, b) << "outputs left as they were";
        // Covers all three calls above: none of them may have sent a request.
        EXPECT_EQ(0, ezusbsim_log_count());
        close_usb_board(&h);
    }
}

TEST(Placeholders, OnesAndZeros)
{
    // The counts catch a name that was dropped, and also a missing comma, which would silently
    // join two neighbouring strings into one.
    EXPECT_EQ(71u, sizeof kOnes / sizeof *kOnes);
    EXPECT_EQ(7u, sizeof kZeros / sizeof *kZeros);
    for (const char* name : kOnes)
        ExpectConstant(name, 1);
    for (const char* name : kZeros)
        ExpectConstant(name, 0);
    // ExpectConstant ends with the gate at 0, so the gate is set to 1 again after the last name.
    OpenWithGate(1);
}

// Unlike the calls in the lists above, these two write to their output, even with a null handle.
TEST(Placeholders, ClearTheirOutput)
{
    BoardHandle none = nullptr;
    // Starts at 7 so that the 0 checked below must have been written by the call.
    int paper = 7;
    EXPECT_EQ(1, cpu_usb_get_paper_singal(&none, &paper));
    EXPECT_EQ(0, paper);
    // Zero, an ordinary number and a negative one give the same answer, so the register number
    // plays no part in it.
    for (int reg : {0, 0x1206, -1}) {
        uint8_t data[6] = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(1, cpu_usb_get_hardware_register_data(nullptr, reg, data));
        // The OR is 0 only if all four bytes are 0.
        EXPECT_EQ(0, data[0] | data[1] | data[2] | data[3]);
        EXPECT_EQ(9, data[4]) << "four bytes only";
    }
    // A null output pointer is accepted and still gives 1.
    EXPECT_EQ(1, cpu_usb_get_paper_singal(nullptr, nullptr));
}

}  // namespace
