/*
 * Answers device-control requests as the simulated board would, from a single shared Board.
 * IoControl logs each request, applies the scripted faults, then passes register requests to
 * VendorRequest or handles the DMA and buffer codes itself. VendorRequest serves reads from
 * pending zeros, an override or the store, and sends writes to the store. Nothing here takes
 * BoardMutex, so callers hold it around Reset and IoControl.
 */
#include "board.h"
#include "ezusb_driver.h"
#include <algorithm>
#include <cstring>

namespace ezsim {

namespace {

constexpr uint8_t kVendorType = 2;
constexpr uint8_t kRecipientDevice = 0;
constexpr uint8_t kDirectionRead = 1;
constexpr uint8_t kGateRegisterPreset[] = {0x01, 0x01};
constexpr size_t kLogLimit = 1 << 16;

// True once, on the call that brings n to 0: from 3 it gives false, false, true, and then stays
// false.
bool CountDown(int& n) { return n > 0 && --n == 0; }

}  // namespace

Board& TheBoard()
{
    static Board b;
    return b;
}

std::mutex& BoardMutex()
{
    static std::mutex m;
    return m;
}

// Kept outside Board because Reset assigns a whole new Board, and an atomic cannot be assigned
// that way.
std::atomic<int>& MaxVendorOverlap()
{
    static std::atomic<int> most{0};
    return most;
}

void Board::Reset()
{
    // Must come before the assignment below, which would lose the address and leak the mapping.
    UnmapBuffer(buffer);
    // Unplugged and plugged in again: handles from before stay stale.
    const uintptr_t next = nextHandle;
    *this = Board();
    nextHandle = next;
    MaxVendorOverlap() = 0;
    store.Write(0x00, kGateRegisterPreset, sizeof kGateRegisterPreset);
}

int Board::VendorRequest(const uint8_t* record, uint8_t* data, uint32_t length, uint32_t* returned)
{
    // The driver sends what the record names: a vendor request to the device.
    if (record[1] != kVendorType || record[2] != kRecipientDevice || record[3] != 0)
        return 0;
    // Low byte first: 0x34, 0x12 gives register 0x1234.
    const uint16_t reg = static_cast<uint16_t>(record[6] | (record[7] << 8));
    if (failRegisters.count(reg) || (length && !data))
        return 0;
    if (record[0] == kDirectionRead) {
        auto z = zeroReads.find(reg);
        auto ov = readOverrides.find(reg);
        // Pending zeros win over an override, and an override wins over the store.
        if (z != zeroReads.end() && z->second > 0) {
            --z->second;
            std::memset(data, 0, length);
        } else if (ov != readOverrides.end()) {
            // A short override is padded with zeros and a long one is cut: override 05 read with
            // length 4 gives 05 00 00 00.
            std::memset(data, 0, length);
            std::memcpy(data, ov->second.data(), std::min<size_t>(length, ov->second.size()));
        } else {
            store.Read(reg, data, length);
        }
    } else {
        store.Write(reg, data, length);
    }
    *returned = length;
    return 1;
}

int Board::IoControl(void* dev, uint32_t code, const uint8_t* in, uint32_t inLength, uint8_t* out,
                     uint32_t outLength, uint32_t* returned)
{
    EzusbSimRequest entry = {};
    entry.code = code;
    entry.inLength = inLength;
    entry.outLength = outLength;
    if (in)
        std::memcpy(entry.in, in, std::min<size_t>(inLength, sizeof entry.in));
    const bool vendor = code == EZUSB_IOCTL_VENDOR_REQUEST && inLength == EZUSB_VENDOR_RECORD_BYTES &&
                        in != nullptr;
    const bool writes = vendor && in[0] != kDirectionRead;
    const auto keep = [&entry, out, outLength] {
        entry.dataLength = std::min<uint32_t>(outLength, EZUSBSIM_MAX_DATA);
        if (out)
            std::memcpy(entry.data, out, entry.dataLength);
    };
    // Written data is kept before the request runs, so a failed write still shows its payload in
    // the log. Read data is kept at the end, and just on success.
    if (writes)
        keep();

    *returned = 0;
    int result = 0;
    // The handle is tested first, so a stale one does not use up failNth. A code that no branch
    // below accepts also ends with 0.
    if (dev == nullptr || dev != openHandle || CountDown(failNth) || failCodes.count(code)) {
        result = 0;
    } else if (vendor) {
        result = VendorRequest(in, out, outLength, returned);
    } else if (code == EZUSB_IOCTL_DMA_BEGIN && inLength == 4 && in) {
        ++dmaBegin;
        result = 1;
    } else if (code == EZUSB_IOCTL_DMA_END) {
        ++dmaEnd;
        result = 1;
    } else if (code == EZUSB_IOCTL_DATA_BUFFER && outLength >= 4 && out) {
        // With no buffer mapped, this hands out address 0 and still succeeds.
        const uint32_t address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(buffer));
        std::memcpy(out, &address, 4);
        *returned = 4;
        result = 1;
    }
    if (vendor && !writes && result)
        keep();
    entry.result = result;
    // A host polling flat out must not fill the test's memory.
    if (log.size() < kLogLimit)
        log.push_back(entry);
    return result;
}

}  // namespace ezsim
