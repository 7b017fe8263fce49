// The narrow interface through which our USB device library reaches devices.
// A device provider (here: the simulated board DLL) exports
// UsbDevicePortGet(), returning a table of these calls.
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct UsbSetupPacket {
    uint8_t  bmRequestType;
    uint8_t  bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
} UsbSetupPacket;

enum UsbTransferResult {
    USB_XFER_OK = 0,
    USB_XFER_FAILED = 1,
    USB_XFER_TIMEOUT = 2   // request stays pending until cancelled
};

enum UsbSpeed { USB_SPEED_FULL = 1, USB_SPEED_HIGH = 2, USB_SPEED_SUPER = 3 };

typedef struct UsbDevicePort {
    int   (*device_count)(void);
    void* (*open)(int index);                 // null when the device cannot be opened
    void  (*close)(void* dev);
    int   (*speed)(void* dev);                // UsbSpeed
    void* (*driver_handle)(void* dev);
    // One control transfer; data holds wLength bytes in either direction.
    int   (*control)(void* dev, const UsbSetupPacket* setup, uint8_t* data, uint32_t* moved);
    // Cancels control requests left pending by a timeout.
    void  (*control_cancel)(void* dev);
    // One bulk OUT transfer; the provider reads the caller's buffer in place.
    int   (*bulk_out)(void* dev, const uint8_t* data, uint32_t length, uint32_t timeout_ms,
                      uint32_t* moved, uint32_t* usbd_status, uint32_t* nt_status);
    void  (*bulk_abort)(void* dev);
    int   (*bulk_reset)(void* dev);
    int   (*port_reset)(void* dev);
} UsbDevicePort;

typedef const UsbDevicePort* (*UsbDevicePortGetFn)(void);

#define USB_DEVICE_PROVIDER_DLL "fx3sim.dll"

#ifdef __cplusplus
}
#endif
