// State of the simulated older board and its driver.
#pragma once
#include "ezusbsim.h"
#include "register_store.h"
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace ezsim {

struct Board {
    bool failOpen = false;
    void* openHandle = nullptr;   // the handle of the open device, null when closed
    uintptr_t nextHandle = 0x4E500000;
    int openCount = 0;
    int closeCount = 0;

    sim::RegisterStore store;
    std::map<uint16_t, std::vector<uint8_t>> readOverrides;
    std::map<uint16_t, int> zeroReads;

    int failNth = 0;
    std::set<uint16_t> failRegisters;
    std::set<uint32_t> failCodes;

    int dmaBegin = 0;
    int dmaEnd = 0;
    void* buffer = nullptr;
    uint32_t bufferSize = 0;

    std::vector<EzusbSimRequest> log;

    void Reset();
    int IoControl(void* dev, uint32_t code, const uint8_t* in, uint32_t inLength, uint8_t* out,
                  uint32_t outLength, uint32_t* returned);

private:
    int VendorRequest(const uint8_t* record, uint8_t* data, uint32_t length, uint32_t* returned);
};

Board& TheBoard();
std::mutex& BoardMutex();

// The most register requests that were in the driver at once (system_calls.cpp).
std::atomic<int>& MaxVendorOverlap();

// The mapped buffer (mapped_buffer.cpp).
void* MapBuffer(uint32_t size);
void UnmapBuffer(void* buffer);

}  // namespace ezsim
