// Linkage and shared types of the Boardio3-G-64BIT exports. Hosts bind by
// name; the library's export list is Boardio3-G-64BIT.def.
#pragma once
#include <stdint.h>

#ifdef BOARDIO_G_BUILD
#define BOARDIO_G_API
#else
#define BOARDIO_G_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The driver's file handle; null means no board. Hosts keep it in a variable
// of their own and pass that variable's address.
typedef void* BoardHandle;

#ifdef __cplusplus
}
#endif
