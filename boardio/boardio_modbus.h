// Modbus bridge: the one export that reads an arbitrary item of slave 1.
#pragma once
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Reads the item at the low 16 bits of address (its table follows from the
// address); *state := 1 when the reply is non-zero, else 0, also after a
// failed request. Returns the request's result.
BOARDIO_API int cpu_usb_get_modbus_sensor_state(BoardHandle* h, int address, int* state);

#ifdef __cplusplus
}
#endif
