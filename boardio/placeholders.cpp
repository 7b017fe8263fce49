// Operations this board lacks: exported for hosts that drive either board
// library, each returning its constant without touching board or arguments.
#include "boardio_placeholders.h"

extern "C" {

// Ink supply and signals: 1
int cpu_usb_set_pump1(BoardHandle*, unsigned char) { return 1; }
// The handle is unnamed and unused, so this call gives the same result with no board open.
int cpu_usb_set_pump2(BoardHandle*, unsigned char) { return 1; }
int cpu_usb_set_pump3(BoardHandle*, int) { return 1; }
// Nothing is stored through the pointer: after a result of 1 the host's variable still holds what
// it held before, so a host should set it beforehand.
int cpu_usb_get_ink_state(BoardHandle*, void*) { return 1; }
// There is no ink state kept here to reset; the call changes nothing that cpu_usb_get_ink_state
// could return.
int cpu_usb_reset_ink_state(BoardHandle*) { return 1; }
int cpu_usb_set_singal_use(BoardHandle*, unsigned char) { return 1; }

// Konica cleaning outputs: 1
int cpu_usb_set_konica_yamo(BoardHandle*, int) { return 1; }
// The argument is dropped, so switching on and switching off give the same 1.
int cpu_usb_set_konica_xichenqi(BoardHandle*, int) { return 1; }
int cpu_usb_set_konica_ximo(BoardHandle*, int) { return 1; }

// qel machine and UV light: 1
int cpu_usb_qel_set_printer_clean(BoardHandle*, int) { return 1; }
int cpu_usb_qel_set_printer_off(BoardHandle*, int) { return 1; }
// The 1 is the constant result and not a busy flag; the busy variable behind the pointer is left
// unwritten.
int cpu_usb_qel_get_printer_clean_busy(BoardHandle*, void*) { return 1; }
int cpu_usb_set_light_num(BoardHandle*, int) { return 1; }
// The distance is neither range-checked nor remembered.
int cpu_usb_set_light_distance(BoardHandle*, int) { return 1; }

// Epson w19 ink station: 1
int cpu_usb_set_epson_w19_Pump_to_Run(BoardHandle*, int) { return 1; }
// Run and stop keep no pump state between them, so they may come in any order or number.
int cpu_usb_set_epson_w19_Pump_to_Stop(BoardHandle*) { return 1; }
int cpu_usb_set_epson_w19_gp_to_origin(BoardHandle*) { return 1; }
// Each printhead position has its own export, with the number in the name; the four differ in
// nothing else.
int cpu_usb_set_epson_w19_gp_to_printhead_1(BoardHandle*) { return 1; }
int cpu_usb_set_epson_w19_gp_to_printhead_2(BoardHandle*) { return 1; }
int cpu_usb_set_epson_w19_gp_to_printhead_3(BoardHandle*) { return 1; }
int cpu_usb_set_epson_w19_gp_to_printhead_4(BoardHandle*) { return 1; }
int cpu_usb_set_epson_w19_Pump_to_Run_2Mode(BoardHandle*, int) { return 1; }
int cpu_usb_set_epson_w19_Pump_to_Stop_2Mode(BoardHandle*) { return 1; }
int cpu_usb_set_epson_w19_gp_to_origin_2Mode(BoardHandle*) { return 1; }
// Unlike the four exports above, this one covers the printhead position without a number, in the
// name or as an argument.
int cpu_usb_set_epson_w19_gp_to_printhead_2Mode(BoardHandle*) { return 1; }
int cpu_usb_set_epson_w19_gp_to_inkfill_2Mode(BoardHandle*) { return 1; }
// Has no output pointer, so the constant 1 is all a host gets as the state.
int cpu_usb_get_inkstack_state_epson4_2Mode(BoardHandle*) { return 1; }

// nadl two-platform machine: 0
int cpu_usb_set_nadl_a_platform_printing(BoardHandle*) { return 0; }
// From here on the constant is 0, so a host that takes 0 as failure sees every call of this group
// fail.
int cpu_usb_set_nadl_a_platform_end_print(BoardHandle*) { return 0; }
int cpu_usb_set_nadl_b_platform_printing(BoardHandle*, int) { return 0; }
int cpu_usb_set_nadl_b_platform_end_print(BoardHandle*) { return 0; }
int cpu_usb_set_nadl_device_ready(BoardHandle*) { return 0; }
// Ready and error are not recorded, so neither call influences cpu_usb_get_nadl_shave_ink_error.
int cpu_usb_set_nadl_device_error(BoardHandle*) { return 0; }
// Returns at once with no motion started, so there is no arrival to wait for.
int cpu_usb_set_nadl_baoshi_pos_move_to(BoardHandle*, int) { return 0; }
int cpu_usb_set_nadl_a_platform_spray_valve_state(BoardHandle*, int) { return 0; }
int cpu_usb_set_nadl_b_platform_spray_valve_state(BoardHandle*, int) { return 0; }
int cpu_usb_set_nadl_start_shave_ink_sig(BoardHandle*) { return 0; }
int cpu_usb_set_nadl_shave_ink_pos_move_to(BoardHandle*, int) { return 0; }
int cpu_usb_set_nadl_finish_shave_ink_flag(BoardHandle*) { return 0; }
int cpu_usb_set_nadl_finish_move_flag(BoardHandle*) { return 0; }
int cpu_usb_set_nadl_supple_ink_time(BoardHandle*, unsigned short) { return 0; }
// In this and the other getters with a void*, the 0 is the return value only; no button or
// position is stored for the host.
int cpu_usb_get_nadl_a_platform_white_print_button(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_a_platform_color_print_button(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_a_pause_button(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_b_platform_white_print_button(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_b_platform_color_print_button(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_b_pause_button(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_baoshi_pos(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_baoshi_come_to_rigion(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_guapian_arrive_guaink_pos(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_guapian_come_back_region_pos(BoardHandle*, void*) { return 0; }
int cpu_usb_get_nadl_shave_ink_error(BoardHandle*, void*) { return 0; }
// This and the getters below take a plain int, so they have no way to hand back a value except the
// constant 0.
int cpu_usb_get_nadl_a_platform_spray_start_pos(BoardHandle*, int) { return 0; }
int cpu_usb_get_nadl_a_platform_spray_end_pos(BoardHandle*, int) { return 0; }
int cpu_usb_get_nadl_b_platform_spray_start_pos(BoardHandle*, int) { return 0; }
int cpu_usb_get_nadl_b_platform_spray_end_pos(BoardHandle*, int) { return 0; }
int cpu_usb_get_nadl_a_b_platform_spray_speed(BoardHandle*, int) { return 0; }
int cpu_usb_get_nadl_a_b_platform_spray_count(BoardHandle*, int) { return 0; }
int cpu_usb_get_nadl_a_b_platform_spray_quick_speed(BoardHandle*, int) { return 0; }
int cpu_usb_get_nadl_a_b_platform_spray_offset(BoardHandle*, int) { return 0; }

}  // extern "C"
