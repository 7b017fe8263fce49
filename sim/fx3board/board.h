// State of the simulated FX3 board (one per process).
#pragma once
#include <stdint.h>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>
#include "register_store.h"
#include "usb_transfer.h"

namespace sim {

// Logs keep the first transfers since they were cleared: enough for any test,
// and bounded when a host polls an answering board for a long time.
constexpr size_t kLogLimit = 1 << 16;

struct LoggedTransfer {
    UsbSetupPacket setup;
    int result;
    std::vector<uint8_t> data;
    int device;
};

// A register family with behaviour of its own (bridges, counters, stores)
// claims its registers; everything else is plain storage.
class RegisterHandler {
public:
    virtual ~RegisterHandler() = default;
    // Return true when the register was handled; result is a UsbTransferResult.
    virtual bool Write(uint16_t reg, uint16_t index, const uint8_t* data, size_t length, int& result) = 0;
    virtual bool Read(uint16_t reg, uint16_t index, uint8_t* data, size_t length, int& result) = 0;
    virtual void Reset() {}
};

struct Board {
    // devices: each has a number of its own, which its interface path and
    // the logs carry; `present` lists them in the order the system enumerates.
    std::vector<int> present{0};
    bool superSpeed = true;
    bool failOpen = false;
    bool vendorDriver = false;
    bool open = false;
    int openCount = 0;
    int closeCount = 0;
    std::vector<int> openedDevices;

    // registers
    RegisterStore store;
    std::map<uint16_t, std::vector<uint8_t>> readOverrides;
    std::vector<uint16_t> initValues;

    // faults
    int failNth = 0;       // counts down over control transfers
    int timeoutNth = 0;
    std::set<std::pair<uint16_t, int>> failRegisters;
    int pendingControl = 0;
    int cancelledControl = 0;
    std::map<uint16_t, uint32_t> shortReads;   // one-shot, by register: bytes moved
    bool failSetInterface = false;
    int refusedControl = 0;

    // overlapped requests
    bool holdCancellations = false;
    int hungWaits = 0;
    int staleCompletions = 0;

    // traffic
    std::vector<LoggedTransfer> log;
    uint64_t bulkBytes = 0;

    std::vector<RegisterHandler*> handlers;
    int transferDevice = 0;   // whose file carries the transfer being answered

    void Reset();
    bool Present(int device) const;
    // device: the number of the device whose file carried it (-1: none).
    int Control(const UsbSetupPacket& setup, uint8_t* data, uint32_t* moved, int device);
};

Board& TheBoard();
// Held by every call of the device port: the host may use the control and
// bulk pipes from several threads.
std::mutex& BoardMutex();

// Modules add their handlers at load time.
void AddRegisterHandler(RegisterHandler* handler);

}  // namespace sim
