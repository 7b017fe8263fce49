// Placeholder exports, with the argument lists hosts bind to.
#pragma once
#include "boardio_api.h"

extern "C" {

// Ink supply and signals
BOARDIO_API int cpu_usb_set_pump1(BoardHandle*, unsigned char);
// C linkage keeps the parameter types out of the exported name, so a host that binds by name gets
// no link error when a type here changes. Treat each list as part of the binary interface.
BOARDIO_API int cpu_usb_set_pump2(BoardHandle*, unsigned char);
// Takes an int where the first two pumps take an unsigned char. A host's declaration has to match
// each export separately, so the difference must stay.
BOARDIO_API int cpu_usb_set_pump3(BoardHandle*, int);
// The void* leaves the size of the result open: the declaration does not tell a host how many
// bytes to provide, so any body that writes through the pointer must settle that width with the
// hosts first.
BOARDIO_API int cpu_usb_get_ink_state(BoardHandle*, void*);
BOARDIO_API int cpu_usb_reset_ink_state(BoardHandle*);
BOARDIO_API int cpu_usb_set_singal_use(BoardHandle*, unsigned char);

// Konica cleaning outputs
BOARDIO_API int cpu_usb_set_konica_yamo(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_konica_xichenqi(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_konica_ximo(BoardHandle*, int);

// qel machine and UV light
BOARDIO_API int cpu_usb_qel_set_printer_clean(BoardHandle*, int);
BOARDIO_API int cpu_usb_qel_set_printer_off(BoardHandle*, int);
BOARDIO_API int cpu_usb_qel_get_printer_clean_busy(BoardHandle*, void*);
BOARDIO_API int cpu_usb_set_light_num(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_light_distance(BoardHandle*, int);

// Epson w19 ink station
BOARDIO_API int cpu_usb_set_epson_w19_Pump_to_Run(BoardHandle*, int);
// Takes no value while the matching run export takes an int, so the two need different function
// pointer types in a host.
BOARDIO_API int cpu_usb_set_epson_w19_Pump_to_Stop(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_origin(BoardHandle*);
// The head number is part of the name, which makes each head its own entry point instead of an
// argument to check.
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_printhead_1(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_printhead_2(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_printhead_3(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_printhead_4(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_Pump_to_Run_2Mode(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_epson_w19_Pump_to_Stop_2Mode(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_origin_2Mode(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_printhead_2Mode(BoardHandle*);
BOARDIO_API int cpu_usb_set_epson_w19_gp_to_inkfill_2Mode(BoardHandle*);
// Has no output pointer, so a state can come back through the return value alone, unlike
// cpu_usb_get_ink_state.
BOARDIO_API int cpu_usb_get_inkstack_state_epson4_2Mode(BoardHandle*);

// nadl two-platform machine
BOARDIO_API int cpu_usb_set_nadl_a_platform_printing(BoardHandle*);
BOARDIO_API int cpu_usb_set_nadl_a_platform_end_print(BoardHandle*);
// Takes an int that the platform a counterpart lacks, so the two signatures cannot be swapped.
BOARDIO_API int cpu_usb_set_nadl_b_platform_printing(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_nadl_b_platform_end_print(BoardHandle*);
BOARDIO_API int cpu_usb_set_nadl_device_ready(BoardHandle*);
BOARDIO_API int cpu_usb_set_nadl_device_error(BoardHandle*);
BOARDIO_API int cpu_usb_set_nadl_baoshi_pos_move_to(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_nadl_a_platform_spray_valve_state(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_nadl_b_platform_spray_valve_state(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_nadl_start_shave_ink_sig(BoardHandle*);
BOARDIO_API int cpu_usb_set_nadl_shave_ink_pos_move_to(BoardHandle*, int);
BOARDIO_API int cpu_usb_set_nadl_finish_shave_ink_flag(BoardHandle*);
BOARDIO_API int cpu_usb_set_nadl_finish_move_flag(BoardHandle*);
// The parameter is 16 bits wide, which limits it to 0 to 65535; a host variable holding 65536
// converts to 0 on the way in.
BOARDIO_API int cpu_usb_set_nadl_supple_ink_time(BoardHandle*, unsigned short);
BOARDIO_API int cpu_usb_get_nadl_a_platform_white_print_button(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_a_platform_color_print_button(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_a_pause_button(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_b_platform_white_print_button(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_b_platform_color_print_button(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_b_pause_button(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_baoshi_pos(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_baoshi_come_to_rigion(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_guapian_arrive_guaink_pos(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_guapian_come_back_region_pos(BoardHandle*, void*);
BOARDIO_API int cpu_usb_get_nadl_shave_ink_error(BoardHandle*, void*);
// From here to the end of the group the int is passed by value despite the get in the names, so a
// result could reach the host through the return value alone.
BOARDIO_API int cpu_usb_get_nadl_a_platform_spray_start_pos(BoardHandle*, int);
BOARDIO_API int cpu_usb_get_nadl_a_platform_spray_end_pos(BoardHandle*, int);
BOARDIO_API int cpu_usb_get_nadl_b_platform_spray_start_pos(BoardHandle*, int);
BOARDIO_API int cpu_usb_get_nadl_b_platform_spray_end_pos(BoardHandle*, int);
BOARDIO_API int cpu_usb_get_nadl_a_b_platform_spray_speed(BoardHandle*, int);
BOARDIO_API int cpu_usb_get_nadl_a_b_platform_spray_count(BoardHandle*, int);
BOARDIO_API int cpu_usb_get_nadl_a_b_platform_spray_quick_speed(BoardHandle*, int);
BOARDIO_API int cpu_usb_get_nadl_a_b_platform_spray_offset(BoardHandle*, int);

}  // extern "C"
