// Operations the older board lacks: each returns its constant and reads none
// of its arguments.
#include <cstring>
#include "boardio_g_placeholders.h"

extern "C" {

// Link and generic registers: 1
int cpu_usb_reset(BoardHandle*) { return 1; }
// The value is not stored, so a later cpu_usb_get_low_bits does not give it back.
int cpu_usb_set_low_bits(BoardHandle*, int, uint8_t) { return 1; }
// The 1 is the fixed return value and not a bit pattern read from the board.
int cpu_usb_get_low_bits(BoardHandle*, int) { return 1; }
int cpu_usb_get_machine_mode(BoardHandle*, void*) { return 1; }
// The buffer is left untouched, so a caller that goes on to use it must have filled it beforehand.
int cpu_usb_read_register(BoardHandle*, int, void*) { return 1; }
int cpu_usb_write_register(BoardHandle*, int, uint8_t) { return 1; }
int cpu_usb_test_read_register(BoardHandle*, int, int, void*) { return 1; }
int cpu_usb_test_write_register(BoardHandle*, int, int, void*) { return 1; }
int cpu_usb_set_address_param(BoardHandle*, int, int, void*) { return 1; }
int cpu_usb_get_address_param(BoardHandle*, int, int, void*) { return 1; }
// The count is not written; the 1 returned is not an error count either.
int cpu_usb_get_usb_link_error_count(BoardHandle*, int*) { return 1; }

// Motion: Z axis, Y limit signals and further counters: 1
int cpu_usb_get_zmotor_send_mulse(BoardHandle*, uint32_t*) { return 1; }
// Same behaviour as the zmotor spelling above. Both names are exported, so both must stay for
// callers that link to either.
int cpu_usb_get_z_motor_send_mulse(BoardHandle*, uint32_t*) { return 1; }
int cpu_usb_reset_z_motor_send_mulse(BoardHandle*) { return 1; }
int cpu_usb_z_motor_mulse_reset(BoardHandle*) { return 1; }
// The 1 is not a limit state. cpu_usb_get_left_singal and cpu_usb_get_right_singal return the
// signal itself, but here neither the return value nor the output says anything about the axis.
int cpu_usb_get_zmotor_up_singal(BoardHandle*, int*) { return 1; }
int cpu_usb_get_z_motor_down_singal(BoardHandle*, int*) { return 1; }
int cpu_usb_get_ymotor_left_singal(BoardHandle*, int*) { return 1; }
int cpu_usb_get_ymotor_right_singal(BoardHandle*, int*) { return 1; }
int cpu_usb_y_motor_mulse_reset(BoardHandle*) { return 1; }
// The vertical counter that does reach the board is cpu_usb_get_vert_send_mulse.
int cpu_usb_get_vert_mulse_count(BoardHandle*, uint32_t*) { return 1; }
int cpu_usb_set_singal_use(BoardHandle*, unsigned char) { return 1; }
int cpu_usb_set_origin_use(BoardHandle*, int) { return 1; }

// Print job: 1
int cpu_usb_set_printer_state(BoardHandle*, int) { return 1; }
int cpu_usb_set_printer_online(BoardHandle*) { return 1; }
// Starts nothing. On this board the print start is written by cpu_usb_get_fifo_prepare, once the
// FIFO is ready.
int cpu_usb_set_print_begin(BoardHandle*) { return 1; }
int cpu_usb_set_cut_down(BoardHandle*, int) { return 1; }
// Of the kv8 commands, cpu_usb_set_kv8_flash_begin drives the board; the resolution, mode and type
// set here are dropped.
int cpu_usb_set_kv8_print_dpi(BoardHandle*, uint8_t) { return 1; }
int cpu_usb_set_kv8_print_mode(BoardHandle*, uint8_t) { return 1; }
int cpu_usb_set_kv8_machine_type(BoardHandle*, uint8_t) { return 1; }
int cpu_usb_get_juanbanji_signal(BoardHandle*, int*) { return 1; }
int cpu_usb_set_juanbanji_signal_stop(BoardHandle*) { return 1; }

// Print-head arrays other than 32 heads: 1
int cpu_usb_set_printhead_param_12(BoardHandle*, int*) { return 1; }
// Reports 1 but leaves the array as the caller passed it, without zeroing it. The same goes for
// the other array getters in this group.
int cpu_usb_get_printhead_param_12(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_pressure_12(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_tempreture_12(BoardHandle*, int*) { return 1; }
int cpu_usb_set_printhead_param_24(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_param_24(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_pressure_24(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_tempreture_24(BoardHandle*, int*) { return 1; }
// The arrays that reach the board are those of the functions ending in 48, which carry 32 heads.
int cpu_usb_set_printhead_param_64(BoardHandle*, const int*) { return 1; }
int cpu_usb_get_printhead_param_64(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_pressure_64(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_tempreture_64(BoardHandle*, int*) { return 1; }
int cpu_usb_set_printhead_tempreture_64(BoardHandle*, const int*) { return 1; }
// Sends nothing; cpu_usb_set_printhead_tempreture_48 is the call that writes head temperatures.
int cpu_usb_set_printhead_tempreture(BoardHandle*, int*) { return 1; }

// Ricoh cleaning station: 1
int cpu_usb_set_clean_richo_ximo(BoardHandle*, int) { return 1; }
int cpu_usb_set_clean_richo_guapian_guamo(BoardHandle*, int) { return 1; }
int cpu_usb_set_clean_richo_guapian_origin(BoardHandle*) { return 1; }
// Being constant, this 1 and the one from the origin query below hold at the same time, so they
// cannot be used to follow the movement.
int cpu_usb_get_clean_richo_guapian_bmove(BoardHandle*) { return 1; }
int cpu_usb_get_clean_richo_guapian_borigin(BoardHandle*) { return 1; }
int cpu_usb_set_clean_richo_flash_state(BoardHandle*, int) { return 1; }
// The state output is not written, whatever was passed to the setter above.
int cpu_usb_get_clean_richo_flash_state(BoardHandle*, int*) { return 1; }
int cpu_usb_set_clean_richo_flash_time(BoardHandle*, int) { return 1; }

// Ink supply: 1
int cpu_usb_set_pump1(BoardHandle*, unsigned char) { return 1; }
// Does not touch the output byte 0x0D. Pumps are switched there by the Epson w19 and ink stack
// commands.
int cpu_usb_set_pump2(BoardHandle*, unsigned char) { return 1; }
int cpu_usb_set_pump3(BoardHandle*, int) { return 1; }
// The caller's buffer keeps its contents; 1 does not mean that ink is present.
int cpu_usb_get_ink_state(BoardHandle*, void*) { return 1; }
int cpu_usb_reset_ink_state(BoardHandle*) { return 1; }

// Machine outputs and UV lamps: 1
int cpu_usb_set_hot_singal(BoardHandle*, int) { return 1; }
int cpu_usb_set_electromagnet_singal(BoardHandle*, int) { return 1; }
int cpu_usb_set_Quorinfangzhiji_vert_move(BoardHandle*, int) { return 1; }
// The lamp commands that reach the board are cpu_usb_set_uv_command and the two UV distance calls.
int cpu_usb_set_uv_lamp_high_Left(BoardHandle*, int) { return 1; }
int cpu_usb_set_uv_lamp_high_right(BoardHandle*, int) { return 1; }
int cpu_usb_set_light_num(BoardHandle*, int) { return 1; }
int cpu_usb_set_light_distance(BoardHandle*, int) { return 1; }
int cpu_usb_qel_set_printer_clean(BoardHandle*, int) { return 1; }
int cpu_usb_qel_set_printer_off(BoardHandle*, int) { return 1; }
// Reports no busy state: the output is unchanged and the 1 is fixed.
int cpu_usb_qel_get_printer_clean_busy(BoardHandle*, void*) { return 1; }

// Operator panel: 1
int cpu_usb_set_screen_cursor_display(BoardHandle*, int) { return 1; }
// The cursor cannot be controlled, but text still reaches the panel through the two screen display
// calls.
int cpu_usb_set_screen_cursor_no_display(BoardHandle*) { return 1; }

// Nothing to offer: 0, with every output left as it was.
int cpu_usb_adjust_z_motor_move(BoardHandle*) { return 0; }
// The buffer is not even terminated, so check for the 0 before using it as a string.
int cpu_usb_get_board_version(BoardHandle*, char*) { return 0; }
int cpu_usb_get_board_last_error(BoardHandle*, uint8_t*) { return 0; }
// The 0 is the call's result and not the answer to the question: the output is not written.
int cpu_usb_is_usb3(BoardHandle*, int*) { return 0; }
int cpu_usb_send_config_bytes(BoardHandle*, const char*, int) { return 0; }
int cpu_usb_get_config_bytes(BoardHandle*, char*, int) { return 0; }
// Neither the size nor the eight bytes are filled in, so a caller must not allocate or copy by
// them after a 0.
int cpu_usb_get_config_size(BoardHandle*, int*, uint8_t[8]) { return 0; }

// Unlike the placeholders above, this one writes its output: *out becomes 0 and the call returns
// 1. A null out is accepted.
int cpu_usb_get_paper_singal(BoardHandle*, int* out)
{
    if (out)
        *out = 0;
    return 1;
}

// Clears exactly four bytes whichever register is asked for, so a non-null out must have room for
// four. Bytes beyond them keep their contents.
int cpu_usb_get_hardware_register_data(BoardHandle*, int, void* out)
{
    if (out)
        std::memset(out, 0, 4);
    return 1;
}

}  // extern "C"
