// Configuration block stored on the board, with its header queries.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

BOARDIO_API int cpu_usb_send_config_bytes(BoardHandle* h, const char* data, int length);
// Length comes before data here, the reverse of cpu_usb_send_config_bytes.
BOARDIO_API int cpu_usb_set_config_param(BoardHandle* h, int unused, int length, const char* data);
BOARDIO_API int cpu_usb_get_config_bytes(BoardHandle* h, char* data, int length);
BOARDIO_API int cpu_usb_get_config_param(BoardHandle* h, int unused, int length, char* data);
// As a parameter, time[8] is a plain pointer: the compiler does not check the size, so the caller
// has to provide the eight bytes.
BOARDIO_API int cpu_usb_get_config_size(BoardHandle* h, int* length, uint8_t time[8]);
BOARDIO_API int cpu_usb_get_config_save_time(BoardHandle* h, int* year, int* month, int* day);

#ifdef __cplusplus
}
#endif
