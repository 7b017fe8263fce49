// The driver's data buffer: the driver reports its address in 4 bytes, so it
// must lie below 4 GiB in the process.
#include "board.h"
#include <windows.h>

namespace ezsim {

namespace {

constexpr uintptr_t kFirstTry = 0x20000000;
constexpr uintptr_t kLastTry = 0xF0000000;
constexpr uintptr_t kStep = 0x00100000;

}  // namespace

void* MapBuffer(uint32_t size)
{
    for (uintptr_t at = kFirstTry; at + size <= kLastTry; at += kStep) {
        void* p = VirtualAlloc(reinterpret_cast<void*>(at), size, MEM_RESERVE | MEM_COMMIT,
                               PAGE_READWRITE);
        if (p)
            return p;
    }
    return nullptr;
}

void UnmapBuffer(void* buffer)
{
    if (buffer)
        VirtualFree(buffer, 0, MEM_RELEASE);
}

}  // namespace ezsim
