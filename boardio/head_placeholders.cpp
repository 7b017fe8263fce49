// Print-head exports that this board has no function for: 1, and nothing else.
#include "boardio_heads.h"

extern "C" {

// Answers 1 without looking at the handle or the second argument, so the result says nothing about
// whether a board is open. The getters leave the caller's int as it was: a host that reads it
// after the call finds its own earlier value.
int cpu_usb_get_printhead_param_48(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_param_64(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_param_128(BoardHandle*, int*) { return 1; }
int cpu_usb_set_printhead_param_12(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_param_12(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_pressure_12(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_tempreture_12(BoardHandle*, int*) { return 1; }
int cpu_usb_set_printhead_param_24(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_param_24(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_pressure_24(BoardHandle*, int*) { return 1; }
int cpu_usb_get_printhead_tempreture_24(BoardHandle*, int*) { return 1; }
int cpu_usb_set_printhead_tempreture(BoardHandle*, int*) { return 1; }
// The byte is dropped here; no register is written and no state is kept for a later call.
int cpu_usb_set_kv8_print_dpi(BoardHandle*, uint8_t) { return 1; }
int cpu_usb_set_kv8_print_mode(BoardHandle*, uint8_t) { return 1; }
int cpu_usb_set_kv8_machine_type(BoardHandle*, uint8_t) { return 1; }

}  // extern "C"
