// DMA begin and end, and raster data through the driver's mapped buffer. No
// lock and no failure path for the driver's own requests.
#include <windows.h>
#include <cstring>
#include "ezusb_driver.h"
#include "ezusb_transfer.h"

using namespace legacy;

namespace {

constexpr uint16_t kPrintStart = 0x0A;
constexpr uint8_t kPrintEnd = 0x00;

HANDLE DeviceOf(BoardHandle* h) { return h ? static_cast<HANDLE>(*h) : nullptr; }

// The driver does not tell the buffer's size; the bytes from its address to
// the end of the committed, writable region it lies in are all it can hold.
size_t WritableBytesAt(void* address)
{
    MEMORY_BASIC_INFORMATION m;
    if (VirtualQuery(address, &m, sizeof m) != sizeof m || m.State != MEM_COMMIT)
        return 0;
    const DWORD writable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE |
                           PAGE_EXECUTE_WRITECOPY;
    if (!(m.Protect & writable) || (m.Protect & PAGE_GUARD))
        return 0;
    const auto* end = static_cast<const char*>(m.BaseAddress) + m.RegionSize;
    return static_cast<size_t>(end - static_cast<const char*>(address));
}

}  // namespace

extern "C" {

int cpu_usb_board_dma_begin(BoardHandle* h)
{
    uint32_t zero = 0;
    DWORD returned = 0;
    return DeviceIoControl(DeviceOf(h), EZUSB_IOCTL_DMA_BEGIN, &zero, sizeof zero, nullptr, 0,
                           &returned, nullptr)
               ? 1
               : 0;
}

int cpu_usb_board_dma_end(BoardHandle* h)
{
    DWORD returned = 0;
    const int r =
        DeviceIoControl(DeviceOf(h), EZUSB_IOCTL_DMA_END, nullptr, 0, nullptr, 0, &returned, nullptr)
            ? 1
            : 0;
    if (!GateClosed() && !WriteByte(h, kPrintStart, kPrintEnd))
        return Fail(h);
    return r;
}

void* cpu_usb_get_buf_to_board(BoardHandle* h)
{
    // Four bytes into a zeroed pointer: the address widened with zeros.
    uintptr_t address = 0;
    DWORD returned = 0;
    DeviceIoControl(DeviceOf(h), EZUSB_IOCTL_DATA_BUFFER, nullptr, 0, &address, 4, &returned, nullptr);
    return reinterpret_cast<void*>(address);
}

int cpu_usb_copy_buf_to_board(BoardHandle* h, const void* data, int size)
{
    void* buffer = cpu_usb_get_buf_to_board(h);
    if (!buffer || size < 0 || (size > 0 && !data))
        return 0;
    if (static_cast<size_t>(size) > WritableBytesAt(buffer))
        return 0;
    if (size > 0)
        std::memcpy(buffer, data, static_cast<size_t>(size));
    return 1;
}

}  // extern "C"
