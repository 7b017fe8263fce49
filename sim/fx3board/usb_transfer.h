// One control transfer as the board sees it, and how a transfer ends.
#pragma once
#include <stdint.h>

namespace sim {

struct UsbSetupPacket {
    uint8_t  bmRequestType;
    uint8_t  bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
};

enum UsbTransferResult {
    USB_XFER_OK = 0,
    USB_XFER_FAILED = 1,
    USB_XFER_TIMEOUT = 2   // the request stays pending until it is cancelled
};

}  // namespace sim
