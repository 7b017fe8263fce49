// Ink supply: the pressure controllers (index 0 or 1) and the main and
// secondary ink tanks (index 0 or 1) on the Modbus line, and the ink
// parameters and secondary tank state kept in board registers. An index or
// valve out of range gives 0 without traffic.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Reads into a host 16-bit variable convert it from network byte order,
// also after a failed read; reads into host bytes copy the reply raw.
BOARDIO_API int cpu_usb_get_realtime_pressure(BoardHandle* h, int index, uint16_t* value);
BOARDIO_API int cpu_usb_get_pressure(BoardHandle* h, int index, uint16_t* value);
BOARDIO_API int cpu_usb_set_pressure(BoardHandle* h, int index, uint16_t value);

BOARDIO_API int cpu_usb_get_major_high_low_liquid_location(BoardHandle* h, int index, uint16_t* value);
BOARDIO_API int cpu_usb_get_secondary_high_low_liquid_location(BoardHandle* h, int index,
                                                               uint16_t* value);
BOARDIO_API int cpu_usb_get_secondary_keys_states(BoardHandle* h, int index, uint8_t* bytes);
BOARDIO_API int cpu_usb_set_secondary_electromagent_valve(BoardHandle* h, int index, int valve, int on);
BOARDIO_API int cpu_usb_get_secondary_electromagent_valve(BoardHandle* h, int index, uint8_t* bytes);
BOARDIO_API int cpu_usb_get_secondary_sp_electromagent_valve(BoardHandle* h, int index, uint8_t* bytes);
BOARDIO_API int cpu_usb_set_add_ink_time(BoardHandle* h, int index, uint16_t time);
BOARDIO_API int cpu_usb_get_add_ink_time(BoardHandle* h, int index, uint16_t* value);

// Board registers: 1, or 0 after the common error path.
BOARDIO_API int cpu_usb_set_ink_param(BoardHandle* h, int reg, int length, void* data);
BOARDIO_API int cpu_usb_get_ink_param(BoardHandle* h, int reg, int length, void* data);
BOARDIO_API int cpu_usb_read_all_ink_param(BoardHandle* h);
BOARDIO_API int cpu_usb_write_all_ink_param(BoardHandle* h);
BOARDIO_API int cpu_usb_get_secondary_ink_tank_state(BoardHandle* h, uint8_t* state);   // 4 bytes

#ifdef __cplusplus
}
#endif
