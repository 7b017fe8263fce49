// The narrow interface through which our EZ-USB driver stand-in reaches a
// board. A board provider (here: the simulated older board DLL) exports
// EzusbDriverPortGet(), returning a table of these calls.
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Device-control codes of the driver (device type 0x22, any access).
#define EZUSB_IOCTL_VENDOR_REQUEST 0x222059u   // in: 10-byte request record; out: the data
#define EZUSB_IOCTL_DMA_BEGIN      0x22208Cu   // in: 4 bytes
#define EZUSB_IOCTL_DMA_END        0x222090u
#define EZUSB_IOCTL_DATA_BUFFER    0x222094u   // out: 4-byte address of the mapped buffer

#define EZUSB_VENDOR_RECORD_BYTES 10

typedef struct EzusbDriverPort {
    // name is the device name after "\\.\"; null when there is no such device.
    void* (*open)(const char* name);
    // Non-zero for success; in and out may be null with length 0.
    int   (*io_control)(void* dev, uint32_t code, const void* in, uint32_t in_length, void* out,
                        uint32_t out_length, uint32_t* returned);
    int   (*close)(void* dev);
} EzusbDriverPort;

typedef const EzusbDriverPort* (*EzusbDriverPortGetFn)(void);

#define EZUSB_DRIVER_PROVIDER_DLL "ezusbsim.dll"

#ifdef __cplusplus
}
#endif
