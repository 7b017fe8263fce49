// Link, error path, board queries, pass-throughs to the transport and stubs.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Null when no board opens; a successful open sets the process-wide open flag, without which
// board_transfer returns 0 at once.
BOARDIO_API BoardHandle open_usb_board(void* window);
// A non-null marker value, not a device: it leaves the open flag alone, and BoardDevice turns it
// into null.
BOARDIO_API BoardHandle open_usb_board_seiko(void);
// Closes the device, clears the open flag and sets the host's variable to null.
BOARDIO_API void close_usb_board(BoardHandle* h);
// Does not close the device itself: it clears the open flag, runs the callback if one is set and
// returns 0. Register transfers then return 0 until open_usb_board succeeds again.
BOARDIO_API int close_usb_board_errorcode(BoardHandle* h);
// One callback serves the whole process; a new one replaces the last, and null turns it off.
BOARDIO_API void cpu_usb_set_error_callback(BoardErrorCallback callback);

BOARDIO_API int cpu_usb_adjust_device_in(BoardHandle* h);
BOARDIO_API int cpu_usb_get_hardware_version(BoardHandle* h, char* first, char* second);
BOARDIO_API int cpu_usb_get_board_version(BoardHandle* h, char* text);   // 32 bytes
BOARDIO_API int cpu_usb_get_board_last_error(BoardHandle* h, uint8_t* flags);
BOARDIO_API int cpu_usb_get_usb_link_error_count(BoardHandle* h, int* count);
BOARDIO_API int cpu_usb_get_hardware_register_data(BoardHandle* h, int reg, void* out);   // 4 bytes
BOARDIO_API int cpu_usb_set_request_word(BoardHandle* h, int* reg, uint8_t* mask, int set);
BOARDIO_API int cpu_usb_is_usb3(BoardHandle* h, int* out);
BOARDIO_API int cpu_usb_get_port_version(BoardHandle* h);
BOARDIO_API int cpu_usb_get_boardio_link_type(void);
// This and the next two hand back the transport's own result and never run the error path, unlike
// cpu_usb_is_usb3.
BOARDIO_API int cpu_usb_reset_end_point(BoardHandle* h);
BOARDIO_API int cpu_usb_reset_device(BoardHandle* h);
BOARDIO_API int cpu_usb_check_device(BoardHandle* h, void* device);

// Kept for hosts of older boards: each returns 1 and does nothing.
BOARDIO_API int cpu_usb_set_low_bits(BoardHandle* h, int which, uint8_t value);
BOARDIO_API int cpu_usb_get_low_bits(BoardHandle* h, int which);
BOARDIO_API int cpu_usb_reset(BoardHandle* h);
BOARDIO_API int cpu_usb_get_machine_mode(BoardHandle* h, void* out);
BOARDIO_API int cpu_usb_read_register(BoardHandle* h, int reg, void* out);
BOARDIO_API int cpu_usb_write_register(BoardHandle* h, int reg, uint8_t value);
BOARDIO_API int cpu_usb_test_read_register(BoardHandle* h, int reg, int length, void* out);
BOARDIO_API int cpu_usb_test_write_register(BoardHandle* h, int reg, int length, void* data);
BOARDIO_API int cpu_usb_get_language_mode(BoardHandle* h, void* out);
BOARDIO_API int cpu_usb_get_board_machine_length(BoardHandle* h, void* out);
BOARDIO_API int cpu_usb_get_board_picbegin_picend_change(BoardHandle* h, void* out);
BOARDIO_API int cpu_usb_get_board_machine_version(BoardHandle* h, void* out);
BOARDIO_API int cpu_usb_set_address_param(BoardHandle* h, int address, int length, void* data);
BOARDIO_API int cpu_usb_get_address_param(BoardHandle* h, int address, int length, void* out);

#ifdef __cplusplus
}
#endif
