// Operations of older boards that hosts still call: 1, and nothing else.
#include "boardio_link.h"

extern "C" {

// No handle is looked at and no transfer made, so the 1 comes back even with no board open.
int cpu_usb_set_low_bits(BoardHandle*, int, uint8_t) { return 1; }
int cpu_usb_get_low_bits(BoardHandle*, int) { return 1; }
int cpu_usb_reset(BoardHandle*) { return 1; }
int cpu_usb_get_machine_mode(BoardHandle*, void*) { return 1; }
// The out buffer keeps its old content despite the 1; cpu_usb_get_hardware_register_data is the
// call that really reads a register.
int cpu_usb_read_register(BoardHandle*, int, void*) { return 1; }
int cpu_usb_write_register(BoardHandle*, int, uint8_t) { return 1; }
int cpu_usb_test_read_register(BoardHandle*, int, int, void*) { return 1; }
int cpu_usb_test_write_register(BoardHandle*, int, int, void*) { return 1; }
int cpu_usb_get_language_mode(BoardHandle*, void*) { return 1; }
int cpu_usb_get_board_machine_length(BoardHandle*, void*) { return 1; }
int cpu_usb_get_board_picbegin_picend_change(BoardHandle*, void*) { return 1; }
int cpu_usb_get_board_machine_version(BoardHandle*, void*) { return 1; }
int cpu_usb_set_address_param(BoardHandle*, int, int, void*) { return 1; }
// As with the other getters here, nothing is stored for the caller.
int cpu_usb_get_address_param(BoardHandle*, int, int, void*) { return 1; }

}  // extern "C"
