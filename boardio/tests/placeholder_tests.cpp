// Placeholders: constants with a closed board, a null handle and untouched arguments.
#include "board_fixture.h"

namespace {

// Stored in the output variable before the calls, so that a placeholder writing a result such as 0
// or 1 would be seen.
constexpr int kSentinel = 0x5A5A5A5A;

// One signature for exports whose parameters differ. The rows use lambdas without captures, which
// convert to this plain function pointer, and each passes on what its export takes: handle alone,
// handle and number, or handle and output pointer.
struct Case { const char* name; int expected; int (*call)(BoardHandle*, int*); };

// The first 27 rows expect 1, from the pumps to the ink stack state; the 33 rows from
// cpu_usb_set_nadl_a_platform_printing on expect 0. A host sees these as success and failure, so
// the constant belongs to each export and is not to be made uniform. Number arguments are
// deliberately odd, such as -1, 0xFFFF or 0x1FF cut by the cast to 0xFF, since the answer must not
// depend on them. Some exports with "get" in their name take a number by value, so they receive -1
// and not the output pointer.
const Case kCases[] = {
    {"cpu_usb_set_pump1", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_pump1(h, static_cast<unsigned char>(0x1FF)); }},
    {"cpu_usb_set_pump2", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_pump2(h, static_cast<unsigned char>(0x1FF)); }},
    {"cpu_usb_set_pump3", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_pump3(h, -1); }},
    {"cpu_usb_get_ink_state", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_ink_state(h, out); }},
    {"cpu_usb_reset_ink_state", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_reset_ink_state(h); }},
    {"cpu_usb_set_singal_use", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_singal_use(h, static_cast<unsigned char>(0x1FF)); }},
    {"cpu_usb_set_konica_yamo", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_konica_yamo(h, -1); }},
    {"cpu_usb_set_konica_xichenqi", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_konica_xichenqi(h, -1); }},
    {"cpu_usb_set_konica_ximo", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_konica_ximo(h, -1); }},
    {"cpu_usb_qel_set_printer_clean", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_qel_set_printer_clean(h, -1); }},
    {"cpu_usb_qel_set_printer_off", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_qel_set_printer_off(h, -1); }},
    {"cpu_usb_qel_get_printer_clean_busy", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_qel_get_printer_clean_busy(h, out); }},
    {"cpu_usb_set_light_num", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_light_num(h, -1); }},
    {"cpu_usb_set_light_distance", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_light_distance(h, -1); }},
    {"cpu_usb_set_epson_w19_Pump_to_Run", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_Pump_to_Run(h, -1); }},
    {"cpu_usb_set_epson_w19_Pump_to_Stop", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_Pump_to_Stop(h); }},
    {"cpu_usb_set_epson_w19_gp_to_origin", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_origin(h); }},
    {"cpu_usb_set_epson_w19_gp_to_printhead_1", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_printhead_1(h); }},
    {"cpu_usb_set_epson_w19_gp_to_printhead_2", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_printhead_2(h); }},
    {"cpu_usb_set_epson_w19_gp_to_printhead_3", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_printhead_3(h); }},
    {"cpu_usb_set_epson_w19_gp_to_printhead_4", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_printhead_4(h); }},
    {"cpu_usb_set_epson_w19_Pump_to_Run_2Mode", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_Pump_to_Run_2Mode(h, -1); }},
    {"cpu_usb_set_epson_w19_Pump_to_Stop_2Mode", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_Pump_to_Stop_2Mode(h); }},
    {"cpu_usb_set_epson_w19_gp_to_origin_2Mode", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_origin_2Mode(h); }},
    {"cpu_usb_set_epson_w19_gp_to_printhead_2Mode", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_printhead_2Mode(h); }},
    {"cpu_usb_set_epson_w19_gp_to_inkfill_2Mode", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_epson_w19_gp_to_inkfill_2Mode(h); }},
    {"cpu_usb_get_inkstack_state_epson4_2Mode", 1, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_inkstack_state_epson4_2Mode(h); }},
    {"cpu_usb_set_nadl_a_platform_printing", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_a_platform_printing(h); }},
    {"cpu_usb_set_nadl_a_platform_end_print", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_a_platform_end_print(h); }},
    {"cpu_usb_set_nadl_b_platform_printing", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_b_platform_printing(h, -1); }},
    {"cpu_usb_set_nadl_b_platform_end_print", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_b_platform_end_print(h); }},
    {"cpu_usb_set_nadl_device_ready", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_device_ready(h); }},
    {"cpu_usb_set_nadl_device_error", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_device_error(h); }},
    {"cpu_usb_set_nadl_baoshi_pos_move_to", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_baoshi_pos_move_to(h, -1); }},
    {"cpu_usb_set_nadl_a_platform_spray_valve_state", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_a_platform_spray_valve_state(h, -1); }},
    {"cpu_usb_set_nadl_b_platform_spray_valve_state", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_b_platform_spray_valve_state(h, -1); }},
    {"cpu_usb_set_nadl_start_shave_ink_sig", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_start_shave_ink_sig(h); }},
    {"cpu_usb_set_nadl_shave_ink_pos_move_to", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_shave_ink_pos_move_to(h, -1); }},
    {"cpu_usb_set_nadl_finish_shave_ink_flag", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_finish_shave_ink_flag(h); }},
    {"cpu_usb_set_nadl_finish_move_flag", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_finish_move_flag(h); }},
    {"cpu_usb_set_nadl_supple_ink_time", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_set_nadl_supple_ink_time(h, 0xFFFF); }},
    {"cpu_usb_get_nadl_a_platform_white_print_button", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_platform_white_print_button(h, out); }},
    {"cpu_usb_get_nadl_a_platform_color_print_button", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_platform_color_print_button(h, out); }},
    {"cpu_usb_get_nadl_a_pause_button", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_pause_button(h, out); }},
    {"cpu_usb_get_nadl_b_platform_white_print_button", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_b_platform_white_print_button(h, out); }},
    {"cpu_usb_get_nadl_b_platform_color_print_button", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_b_platform_color_print_button(h, out); }},
    {"cpu_usb_get_nadl_b_pause_button", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_b_pause_button(h, out); }},
    {"cpu_usb_get_nadl_baoshi_pos", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_baoshi_pos(h, out); }},
    {"cpu_usb_get_nadl_baoshi_come_to_rigion", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_baoshi_come_to_rigion(h, out); }},
    {"cpu_usb_get_nadl_guapian_arrive_guaink_pos", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_guapian_arrive_guaink_pos(h, out); }},
    {"cpu_usb_get_nadl_guapian_come_back_region_pos", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_guapian_come_back_region_pos(h, out); }},
    {"cpu_usb_get_nadl_shave_ink_error", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_shave_ink_error(h, out); }},
    {"cpu_usb_get_nadl_a_platform_spray_start_pos", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_platform_spray_start_pos(h, -1); }},
    {"cpu_usb_get_nadl_a_platform_spray_end_pos", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_platform_spray_end_pos(h, -1); }},
    {"cpu_usb_get_nadl_b_platform_spray_start_pos", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_b_platform_spray_start_pos(h, -1); }},
    {"cpu_usb_get_nadl_b_platform_spray_end_pos", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_b_platform_spray_end_pos(h, -1); }},
    {"cpu_usb_get_nadl_a_b_platform_spray_speed", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_b_platform_spray_speed(h, -1); }},
    {"cpu_usb_get_nadl_a_b_platform_spray_count", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_b_platform_spray_count(h, -1); }},
    {"cpu_usb_get_nadl_a_b_platform_spray_quick_speed", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_b_platform_spray_quick_speed(h, -1); }},
    {"cpu_usb_get_nadl_a_b_platform_spray_offset", 0, [](BoardHandle* h, int* out) { (void)out; return cpu_usb_get_nadl_a_b_platform_spray_offset(h, -1); }},
};

// Calls each export in the table in three ways and checks the return value, the output variable
// and the handle after each row, then the wire log and the callback count once for all. No fixture
// is used and no board is opened, so the state that a fixture would prepare is set here by hand.
TEST(Placeholders, ReturnTheirConstantAndTouchNothing)
{
    // Guards the table against a row lost or added unnoticed: 27 rows with 1 and 33 with 0 make
    // 60. Change the number together with the table. It stands before the callback is registered,
    // so a failure that ends the test here leaves no callback behind.
    ASSERT_EQ(60u, sizeof kCases / sizeof kCases[0]);
    fx3sim_reset();
    // The record is shared by the tests in this process, so counts from an earlier test have to be
    // dropped first.
    boardtest::Callbacks() = {};
    cpu_usb_set_error_callback(boardtest::RecordCallback);
    // Cleared as the last step of the setup, so the count after the loop covers the placeholders
    // alone.
    fx3sim_log_clear();
    // A closed board is a valid pointer to a null handle, which is a different case from passing a
    // null pointer as the handle.
    BoardHandle closed = nullptr;
    for (const Case& c : kCases) {
        // Set anew for each row, so one export writing its argument cannot make the rows after it
        // fail too.
        int out = kSentinel;
        // The order goes from mild to harsh: a closed board, then no handle variable, then no
        // output variable either. A placeholder that followed one of the pointers would crash in
        // the second or third call, so all three together show that the arguments are left unread
        // as well as unwritten.
        EXPECT_EQ(c.expected, c.call(&closed, &out)) << c.name;
        EXPECT_EQ(c.expected, c.call(nullptr, &out)) << c.name << " with a null handle";
        EXPECT_EQ(c.expected, c.call(nullptr, nullptr)) << c.name << " with a null pointer";
        // Covers the first two calls, as the third had no variable to write to. It matters for the
        // rows that pass the pointer on; the others have no access to the variable.
        EXPECT_EQ(kSentinel, out) << c.name << " wrote its argument";
        // A placeholder must not open a board on its own or store anything in the host's handle.
        EXPECT_EQ(nullptr, closed) << c.name;
    }
    // Checked once for 60 rows with three calls each, so 180 calls together must cause no
    // transfer. If it fails, the log entries have to tell which export was at work.
    EXPECT_EQ(0, fx3sim_log_count());
    // This is where placeholders differ from real commands, which call back when the board is
    // closed. Even the rows that return 0 must stay silent, or the host would be told of a fault
    // that did not happen.
    EXPECT_EQ(0, boardtest::Callbacks().count);
    // The callback is registered for the whole library, so it is taken out again to keep it from
    // counting in later tests.
    cpu_usb_set_error_callback(nullptr);
}

}  // namespace
