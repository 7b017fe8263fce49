// The simulated board as a device of the USB device library.
#include "board.h"

namespace sim {
namespace {

// Any non-null token: the board is one device whatever its index.
int g_deviceToken;
void* const kDevice = &g_deviceToken;
void* const kDriverHandle = reinterpret_cast<void*>(static_cast<uintptr_t>(0x5A5A0040));

int DeviceCount() { return TheBoard().deviceCount; }

void* Open(int index)
{
    Board& b = TheBoard();
    if (index < 0 || index >= b.deviceCount || b.failOpen)
        return nullptr;
    b.open = true;
    ++b.openCount;
    return kDevice;
}

void Close(void*)
{
    Board& b = TheBoard();
    b.open = false;
    ++b.closeCount;
}

int Speed(void*) { return TheBoard().superSpeed ? USB_SPEED_SUPER : USB_SPEED_HIGH; }

void* DriverHandle(void*) { return kDriverHandle; }

int Control(void*, const UsbSetupPacket* setup, uint8_t* data, uint32_t* moved)
{
    return TheBoard().Control(*setup, data, moved);
}

void ControlCancel(void*)
{
    Board& b = TheBoard();
    b.cancelledControl += b.pendingControl;
    b.pendingControl = 0;
}

int BulkOut(void*, const uint8_t*, uint32_t length, uint32_t, uint32_t* moved,
            uint32_t* usbd, uint32_t* nt)
{
    TheBoard().bulkBytes += length;
    *moved = length;
    *usbd = 0;
    *nt = 0;
    return USB_XFER_OK;
}

void BulkAbort(void*) {}
int BulkReset(void*) { return 1; }
int PortReset(void*) { return 1; }

const UsbDevicePort kPort = {
    DeviceCount, Open, Close, Speed, DriverHandle, Control, ControlCancel,
    BulkOut, BulkAbort, BulkReset, PortReset,
};

}  // namespace
}  // namespace sim

extern "C" __declspec(dllexport) const UsbDevicePort* UsbDevicePortGet(void)
{
    return &sim::kPort;
}

void* sim_driver_handle() { return sim::kDriverHandle; }
