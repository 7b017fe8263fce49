// Heater controllers on the Modbus line, index 0 to 15 (slaves 11 to 26);
// an index out of range gives 0 without traffic.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

BOARDIO_API int cpu_usb_set_heating_state(BoardHandle* h, int index, int on);
BOARDIO_API int cpu_usb_get_heating_state(BoardHandle* h, int index, uint8_t* bytes);   // raw reply byte
// The host variable is converted from network byte order, also after a failed read.
BOARDIO_API int cpu_usb_get_realtime_temperature(BoardHandle* h, int index, uint16_t* value);
BOARDIO_API int cpu_usb_get_temperature(BoardHandle* h, int index, uint16_t* value);
BOARDIO_API int cpu_usb_set_temperature(BoardHandle* h, int index, uint16_t value);

#ifdef __cplusplus
}
#endif
