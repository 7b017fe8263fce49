// The simulated board as the driver stand-in's only device.
#include "board.h"
#include "ezusb_port.h"
#include <cstring>

namespace ezsim {
namespace {

constexpr char kDeviceName[] = "EZUSB-0";

using Guard = std::lock_guard<std::mutex>;

void* Open(const char* name)
{
    Guard lock(BoardMutex());
    Board& b = TheBoard();
    if (b.failOpen || std::strcmp(name, kDeviceName) != 0)
        return nullptr;
    // A new value for each open, so that a stale handle finds no device.
    b.openHandle = reinterpret_cast<void*>(b.nextHandle += 4);
    ++b.openCount;
    return b.openHandle;
}

// Register requests that overlap on their way in, before the board's own
// lock: the host library must send one at a time.
std::atomic<int> g_vendorInFlight{0};

void NoteVendorOverlap()
{
    const int now = ++g_vendorInFlight;
    int seen = MaxVendorOverlap().load();
    while (now > seen && !MaxVendorOverlap().compare_exchange_weak(seen, now)) {
    }
    // Stays a moment, so that a second sender that is not held back enters.
    for (volatile int spin = 0; spin < 2000; ++spin) {
    }
    --g_vendorInFlight;
}

int IoControl(void* dev, uint32_t code, const void* in, uint32_t inLength, void* out,
              uint32_t outLength, uint32_t* returned)
{
    if (code == EZUSB_IOCTL_VENDOR_REQUEST)
        NoteVendorOverlap();
    Guard lock(BoardMutex());
    return TheBoard().IoControl(dev, code, static_cast<const uint8_t*>(in), inLength,
                                static_cast<uint8_t*>(out), outLength, returned);
}

int Close(void* dev)
{
    Guard lock(BoardMutex());
    Board& b = TheBoard();
    if (dev == nullptr || dev != b.openHandle)
        return 0;
    b.openHandle = nullptr;
    ++b.closeCount;
    return 1;
}

const EzusbDriverPort kPort = {Open, IoControl, Close};

}  // namespace
}  // namespace ezsim

extern "C" __declspec(dllexport) const EzusbDriverPort* EzusbDriverPortGet(void)
{
    return &ezsim::kPort;
}
