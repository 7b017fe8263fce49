// Linkage and shared types of the Boardio3-64BIT exports. Hosts bind by name;
// the library's export list is Boardio3-64BIT.def.
#pragma once
#include <stdint.h>

#ifdef BOARDIO_BUILD
#define BOARDIO_API
#else
#define BOARDIO_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Opaque board handle returned by open_usb_board; null means no board. Hosts
// keep it in a variable of their own and pass that variable's address.
typedef void* BoardHandle;

// Called on the common error path with the address the failed command got.
typedef void (*BoardErrorCallback)(BoardHandle* h);

#ifdef __cplusplus
}
#endif
