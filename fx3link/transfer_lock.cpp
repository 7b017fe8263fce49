#include "transfer_lock.h"
#include <windows.h>
#include <stdint.h>

namespace fx3 {
namespace {

// A few re-entrant sections picked by the device's address: no lifetime to
// manage, and two boards at most share one now and then.
constexpr size_t kSections = 16;

struct Sections {
    CRITICAL_SECTION cs[kSections];
    Sections()
    {
        for (CRITICAL_SECTION& c : cs)
            InitializeCriticalSection(&c);
    }
};

CRITICAL_SECTION* SectionFor(const CCyUSBDevice* device)
{
    static Sections sections;
    uintptr_t key = reinterpret_cast<uintptr_t>(device) >> 4;
    return &sections.cs[key % kSections];
}

}  // namespace

TransferLock::TransferLock(const CCyUSBDevice* device) : section_(SectionFor(device))
{
    EnterCriticalSection(static_cast<CRITICAL_SECTION*>(section_));
}

TransferLock::~TransferLock()
{
    LeaveCriticalSection(static_cast<CRITICAL_SECTION*>(section_));
}

}  // namespace fx3
