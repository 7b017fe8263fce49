// Operations the older board lacks: exported so that one host can call
// either board library, each returning its constant without touching the
// board, the lock, the gate or its arguments (the last two clear an output).
#pragma once
#include "boardio_g_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Link and generic registers: 1
BOARDIO_G_API int cpu_usb_reset(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_low_bits(BoardHandle* h, int which, uint8_t value);
// The result is the constant 1 for whatever which is passed, so it must not be taken as the bits
// themselves.
BOARDIO_G_API int cpu_usb_get_low_bits(BoardHandle* h, int which);
BOARDIO_G_API int cpu_usb_get_machine_mode(BoardHandle* h, void* out);
// A result of 1 does not mean that out was filled. A caller that presets its variable to 0 still
// finds 0 there afterwards, so preset a value that is harmless to act on.
BOARDIO_G_API int cpu_usb_read_register(BoardHandle* h, int reg, void* out);
BOARDIO_G_API int cpu_usb_write_register(BoardHandle* h, int reg, uint8_t value);
BOARDIO_G_API int cpu_usb_test_read_register(BoardHandle* h, int reg, int length, void* out);
BOARDIO_G_API int cpu_usb_test_write_register(BoardHandle* h, int reg, int length, void* data);
BOARDIO_G_API int cpu_usb_set_address_param(BoardHandle* h, int address, int length, void* data);
BOARDIO_G_API int cpu_usb_get_address_param(BoardHandle* h, int address, int length, void* out);
// Preset *count before the call; an uninitialised variable would otherwise be read as an error
// count although the result is 1.
BOARDIO_G_API int cpu_usb_get_usb_link_error_count(BoardHandle* h, int* count);

// Motion: Z axis, Y limit signals and further counters: 1
BOARDIO_G_API int cpu_usb_get_zmotor_send_mulse(BoardHandle* h, uint32_t* out);
// This and the spelling without the second underscore are separate exports. Hosts bind by name, so
// dropping either one breaks hosts that look it up.
BOARDIO_G_API int cpu_usb_get_z_motor_send_mulse(BoardHandle* h, uint32_t* out);
BOARDIO_G_API int cpu_usb_reset_z_motor_send_mulse(BoardHandle* h);
// Nothing is reset here. The counters this board does reset are behind cpu_usb_mulse_reset and
// cpu_usb_steps_reset.
BOARDIO_G_API int cpu_usb_z_motor_mulse_reset(BoardHandle* h);
BOARDIO_G_API int cpu_usb_get_zmotor_up_singal(BoardHandle* h, int* out);
BOARDIO_G_API int cpu_usb_get_z_motor_down_singal(BoardHandle* h, int* out);
// *out stays as it was, unlike cpu_usb_get_left_singal, which writes 1 or 0 on success. A caller
// must not treat the leftover value as a limit signal.
BOARDIO_G_API int cpu_usb_get_ymotor_left_singal(BoardHandle* h, int* out);
BOARDIO_G_API int cpu_usb_get_ymotor_right_singal(BoardHandle* h, int* out);
BOARDIO_G_API int cpu_usb_y_motor_mulse_reset(BoardHandle* h);
BOARDIO_G_API int cpu_usb_get_vert_mulse_count(BoardHandle* h, uint32_t* out);
BOARDIO_G_API int cpu_usb_set_singal_use(BoardHandle*, unsigned char);
BOARDIO_G_API int cpu_usb_set_origin_use(BoardHandle* h, int use);

// Print job: 1
BOARDIO_G_API int cpu_usb_set_printer_state(BoardHandle* h, int state);
BOARDIO_G_API int cpu_usb_set_printer_online(BoardHandle* h);
// Returning 1 starts no print. On this board the start belongs to cpu_usb_get_fifo_prepare, which
// first waits for FIFO ready.
BOARDIO_G_API int cpu_usb_set_print_begin(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_cut_down(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_kv8_print_dpi(BoardHandle* h, uint8_t value);
BOARDIO_G_API int cpu_usb_set_kv8_print_mode(BoardHandle* h, uint8_t value);
BOARDIO_G_API int cpu_usb_set_kv8_machine_type(BoardHandle* h, uint8_t value);
BOARDIO_G_API int cpu_usb_get_juanbanji_signal(BoardHandle* h, int* out);
BOARDIO_G_API int cpu_usb_set_juanbanji_signal_stop(BoardHandle* h);

// Print-head arrays other than 32 heads: 1
BOARDIO_G_API int cpu_usb_set_printhead_param_12(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_param_12(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_pressure_12(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_tempreture_12(BoardHandle* h, int* values);
// The pointer is not const here, while the 64-head setter takes const int*. A C++ host holding a
// const array can pass it to that one but not to this one.
BOARDIO_G_API int cpu_usb_set_printhead_param_24(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_param_24(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_pressure_24(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_tempreture_24(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_set_printhead_param_64(BoardHandle* h, const int* values);
BOARDIO_G_API int cpu_usb_get_printhead_param_64(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_pressure_64(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_tempreture_64(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_set_printhead_tempreture_64(BoardHandle* h, const int* values);
// The name without a head count is a placeholder too; cpu_usb_set_printhead_tempreture_48 is the
// setter that sends, and it takes 32 ints despite its suffix.
BOARDIO_G_API int cpu_usb_set_printhead_tempreture(BoardHandle* h, int* values);

// Ricoh cleaning station: 1
BOARDIO_G_API int cpu_usb_set_clean_richo_ximo(BoardHandle* h, int on);
BOARDIO_G_API int cpu_usb_set_clean_richo_guapian_guamo(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_clean_richo_guapian_origin(BoardHandle* h);
// In boardio/wiping_ricoh.cpp 1 means the wiper is moving. The constant 1 here therefore reads as
// moving on every poll, and a host loop that waits for 0 needs its own limit.
BOARDIO_G_API int cpu_usb_get_clean_richo_guapian_bmove(BoardHandle* h);
// By the same convention 1 reads as at origin, so it says nothing about a real wiper position.
BOARDIO_G_API int cpu_usb_get_clean_richo_guapian_borigin(BoardHandle* h);
BOARDIO_G_API int cpu_usb_set_clean_richo_flash_state(BoardHandle* h, int on);
// The Ricoh code writes *state whenever it returns 1; here 1 comes back with *state unchanged, so
// set it before calling.
BOARDIO_G_API int cpu_usb_get_clean_richo_flash_state(BoardHandle* h, int* state);
BOARDIO_G_API int cpu_usb_set_clean_richo_flash_time(BoardHandle* h, int time);

// Ink supply: 1
BOARDIO_G_API int cpu_usb_set_pump1(BoardHandle*, unsigned char);
BOARDIO_G_API int cpu_usb_set_pump2(BoardHandle*, unsigned char);
// This one takes int where the two pumps above take unsigned char. With C linkage the type is not
// part of the exported name, so keep declaration, definition and host binding in step by hand.
BOARDIO_G_API int cpu_usb_set_pump3(BoardHandle*, int);
BOARDIO_G_API int cpu_usb_get_ink_state(BoardHandle*, void*);
BOARDIO_G_API int cpu_usb_reset_ink_state(BoardHandle*);

// Machine outputs and UV lamps: 1
BOARDIO_G_API int cpu_usb_set_hot_singal(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_electromagnet_singal(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_Quorinfangzhiji_vert_move(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_uv_lamp_high_Left(BoardHandle* h, int level);
BOARDIO_G_API int cpu_usb_set_uv_lamp_high_right(BoardHandle* h, int level);
BOARDIO_G_API int cpu_usb_set_light_num(BoardHandle*, int);
BOARDIO_G_API int cpu_usb_set_light_distance(BoardHandle*, int);
BOARDIO_G_API int cpu_usb_qel_set_printer_clean(BoardHandle*, int);
BOARDIO_G_API int cpu_usb_qel_set_printer_off(BoardHandle*, int);
// The result is not the busy state, unlike cpu_usb_get_cizhuangji_clean_busy, whose return value
// is the signal itself.
BOARDIO_G_API int cpu_usb_qel_get_printer_clean_busy(BoardHandle*, void*);

// Operator panel: 1
BOARDIO_G_API int cpu_usb_set_screen_cursor_display(BoardHandle* h, int value);
BOARDIO_G_API int cpu_usb_set_screen_cursor_no_display(BoardHandle* h);

// Nothing to offer: 0, with every output left as it was.
BOARDIO_G_API int cpu_usb_adjust_z_motor_move(BoardHandle* h);
// No terminator is written, so text must already hold a valid string, for instance an empty one,
// before it is printed.
BOARDIO_G_API int cpu_usb_get_board_version(BoardHandle* h, char* text);
// Here 0 means that nothing was reported, not that the board is free of errors; flags keeps its
// earlier content.
BOARDIO_G_API int cpu_usb_get_board_last_error(BoardHandle* h, uint8_t* flags);
BOARDIO_G_API int cpu_usb_is_usb3(BoardHandle* h, int* out);
BOARDIO_G_API int cpu_usb_send_config_bytes(BoardHandle* h, const char* data, int length);
BOARDIO_G_API int cpu_usb_get_config_bytes(BoardHandle* h, char* data, int length);
// *length is not set, so a host that sizes a buffer from it must check the result for 0 first. The
// parameter time[8] is a plain pointer, and the 8 is not enforced.
BOARDIO_G_API int cpu_usb_get_config_size(BoardHandle* h, int* length, uint8_t time[8]);

// No paper signal and no further registers here: 0 out, result 1.
BOARDIO_G_API int cpu_usb_get_paper_singal(BoardHandle* h, int* out);
// The cleared output with result 1 looks just like a register that holds 0, whatever reg is asked
// for. The void pointer does not show how many bytes are cleared, so match the variable to the
// definition.
BOARDIO_G_API int cpu_usb_get_hardware_register_data(BoardHandle* h, int reg, void* out);

#ifdef __cplusplus
}
#endif
