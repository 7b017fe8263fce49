// What the library sends to the EZ-USB driver: its device-control codes
// (device type 0x22, any access) and the size of a vendor request record.
#pragma once

#define EZUSB_IOCTL_VENDOR_REQUEST 0x222059u   // in: 10-byte request record; out: the data
#define EZUSB_IOCTL_DMA_BEGIN      0x22208Cu   // in: 4 bytes
#define EZUSB_IOCTL_DMA_END        0x222090u
#define EZUSB_IOCTL_DATA_BUFFER    0x222094u   // out: 4-byte address of the mapped buffer

#define EZUSB_VENDOR_RECORD_BYTES 10
