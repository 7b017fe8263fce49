// Print-head arrays of 32 heads and the heaters on the older board.
#pragma once
#include "boardio_g_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// 32 ints each, as two bytes [v / 10, v % 10] per head.
BOARDIO_G_API int cpu_usb_set_printhead_param_48(BoardHandle* h, const int* values);
BOARDIO_G_API int cpu_usb_get_printhead_param_48(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_pressure_48(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_get_printhead_tempreture_48(BoardHandle* h, int* values);
BOARDIO_G_API int cpu_usb_set_printhead_tempreture_48(BoardHandle* h, const int* values);

// Set points are clamped in place (above 50: 50; below 25: off, 0) before
// anything is sent.
BOARDIO_G_API int cpu_usb_set_heat_tempreture(BoardHandle* h, int* setPoint1, int* setPoint2,
                                              int* setPoint3);
// Measured temperatures (0 to 50) and set points; all 0 while the gate is
// closed.
BOARDIO_G_API int cpu_usb_get_heat_tempreture(BoardHandle* h, int* temperature1, int* temperature2,
                                              int* temperature3, int* setPoint1, int* setPoint2,
                                              int* setPoint3);

#ifdef __cplusplus
}
#endif
