// The simulated board as a device of the USB device library.
#include "board.h"
#include "bulk_sink.h"

namespace sim {
namespace {

// Any non-null token: the board is one device whatever its index.
int g_deviceToken;
// Close, Speed and the other calls ignore the handle they get, so this address only has to be
// non-null for Open to signal success.
void* const kDevice = &g_deviceToken;
void* const kDriverHandle = reinterpret_cast<void*>(static_cast<uintptr_t>(0x5A5A0040));

int DeviceCount() { return TheBoard().deviceCount; }

using Guard = std::lock_guard<std::mutex>;

void* Open(int index)
{
    Guard lock(BoardMutex());
    Board& b = TheBoard();
    // A refused open leaves the board untouched, so openCount counts successful opens only.
    if (index < 0 || index >= b.deviceCount || b.failOpen)
        return nullptr;
    b.open = true;
    ++b.openCount;
    SinkDeviceOpened();
    return kDevice;
}

void Close(void*)
{
    Guard lock(BoardMutex());
    Board& b = TheBoard();
    b.open = false;
    ++b.closeCount;
}

int Speed(void*) { return TheBoard().superSpeed ? USB_SPEED_SUPER : USB_SPEED_HIGH; }

void* DriverHandle(void*) { return kDriverHandle; }

int Control(void*, const UsbSetupPacket* setup, uint8_t* data, uint32_t* moved)
{
    Guard lock(BoardMutex());
    return TheBoard().Control(*setup, data, moved);
}

void ControlCancel(void*)
{
    Guard lock(BoardMutex());
    Board& b = TheBoard();
    // Moves all pending requests at once: 2 pending and 1 cancelled become 0 and 3. The sum must
    // come before the zeroing.
    b.cancelledControl += b.pendingControl;
    b.pendingControl = 0;
}

int BulkOut(void*, const uint8_t* data, uint32_t length, uint32_t timeoutMs, uint32_t* moved,
            uint32_t* usbd, uint32_t* nt)
{
    // The mutex is held for the whole transfer, so BulkAbort and Control wait until SinkTake has
    // returned.
    Guard lock(BoardMutex());
    return SinkTake(data, length, timeoutMs, moved, usbd, nt);
}

void BulkAbort(void*)
{
    Guard lock(BoardMutex());
    SinkAbort();
}

int BulkReset(void*)
{
    Guard lock(BoardMutex());
    return SinkPipeReset();
}

int PortReset(void*)
{
    Guard lock(BoardMutex());
    return SinkPortReset();
}

// Filled by position, so the order must follow the members of UsbDevicePort. Close, ControlCancel
// and BulkAbort share one signature; swapping them would still compile.
const UsbDevicePort kPort = {
    DeviceCount, Open, Close, Speed, DriverHandle, Control, ControlCancel,
    BulkOut, BulkAbort, BulkReset, PortReset,
};

}  // namespace
}  // namespace sim

// The table has static storage, so the caller must not free it.
extern "C" __declspec(dllexport) const UsbDevicePort* UsbDevicePortGet(void)
{
    return &sim::kPort;
}

void* sim_driver_handle() { return sim::kDriverHandle; }
