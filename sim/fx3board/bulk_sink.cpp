// Bulk OUT of the simulated board: for each device, a sink that keeps every
// block at the DMA position it came at, and its DMA counters; one per-block
// fault script over all of them.
#include "board.h"
#include "board_registers.h"
#include "bulk_sink.h"
#include "fx3sim_bulk.h"
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace sim {
namespace {

// Bytes beyond this are taken and counted but not kept.
constexpr uint64_t kImageLimit = 512ull * 1024 * 1024;

// One device's end of its bulk OUT pipe.
struct Pipe {
    std::vector<uint8_t> image;
    uint32_t p = 0, c = 0;
    uint8_t s = 0;
    bool failCounterRead = false;
    bool halted = false;

    // Keeps the part of the block below kImageLimit. The sum is 64-bit so that it cannot wrap: 100
    // bytes at 536870900 keep the first 12.
    void Store(const uint8_t* data, uint32_t length)
    {
        uint64_t end = std::min<uint64_t>(uint64_t(p) + length, kImageLimit);
        if (end <= p)
            return;
        // The image grows but does not shrink, so after p goes back, new blocks overwrite the
        // start and the old tail remains.
        if (image.size() < end)
            image.resize(end);
        std::memcpy(image.data() + p, data, end - p);
    }
};

struct Sink {
    std::map<int, Pipe> pipes;   // by device number
    uint64_t transfers = 0;
    std::map<uint64_t, Fx3SimBulkFault> faults;   // by transfer number
    bool portResetSinceOpen = false;
    Fx3SimBulkCounts counts = {};
    std::vector<Fx3SimBulkTransfer> log;

    // Without a device (the benchmark's fx3sim_control), the first one.
    Pipe& Of(int device) { return pipes[device < 0 ? 0 : device]; }
};

Sink& TheSink()
{
    static Sink sink;
    return sink;
}

Pipe& PipeOfTransfer() { return TheSink().Of(TheBoard().transferDevice); }

void PutLE32(uint8_t* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Sees the FIFO reset and answers the counter reads.
class DmaCounters : public RegisterHandler {
public:
    DmaCounters() { AddRegisterHandler(this); }

    bool Write(uint16_t reg, uint16_t, const uint8_t* data, size_t length, int&) override
    {
        if (reg == reg::kReset && length >= 2 && (data[1] & (reset_bit::kFifo >> 8)))
            PipeOfTransfer().p = 0;
        return false;   // the register keeps its bytes
    }

    bool Read(uint16_t reg, uint16_t, uint8_t* data, size_t length, int& result) override
    {
        if (reg != reg::kDmaCounters || TheBoard().readOverrides.count(reg))
            return false;
        Pipe& k = PipeOfTransfer();
        if (k.failCounterRead) {
            k.failCounterRead = false;
            result = USB_XFER_FAILED;
            return true;
        }
        uint8_t record[width::kDmaCounters];
        PutLE32(record, k.p);
        PutLE32(record + 4, k.c);
        record[8] = k.s;
        std::memset(data, 0, length);
        std::memcpy(data, record, std::min(length, sizeof record));
        ++TheSink().counts.counterReads;
        result = USB_XFER_OK;
        return true;
    }

    // Frees the image, so a pointer from fx3sim_bulk_image must not be used after a reset.
    void Reset() override { TheSink() = Sink(); }
};

DmaCounters g_counters;

}  // namespace

int SinkTake(const uint8_t* data, uint32_t length, uint32_t timeoutMs, int device, uint32_t* moved,
             uint32_t* error)
{
    Sink& k = TheSink();
    Pipe& pipe = k.Of(device);
    if (pipe.halted) {
        ++k.counts.haltedWrites;
        *moved = 0;
        *error = ERROR_GEN_FAILURE;
        return USB_XFER_FAILED;
    }
    Fx3SimBulkFault fault = {};
    auto it = k.faults.find(++k.transfers);
    if (it != k.faults.end()) {
        fault = it->second;
        k.faults.erase(it);
    } else {
        fault.moved = length;
    }
    uint32_t take = std::min(fault.moved, length);
    Fx3SimBulkTransfer entry = {data, length, take, pipe.p, timeoutMs, fault.result, device};
    pipe.Store(data, take);
    pipe.p += take;
    TheBoard().bulkBytes += take;
    if (fault.setPosition)
        pipe.p = fault.position;
    if (fault.failCounterRead)
        pipe.failCounterRead = true;
    if (fault.failReopen)
        TheBoard().failOpen = true;
    if (fault.result == USB_XFER_FAILED || (fault.result == USB_XFER_TIMEOUT && fault.halt))
        pipe.halted = true;
    if (k.log.size() < kLogLimit)
        k.log.push_back(entry);
    *moved = take;
    *error = fault.error;
    return fault.result;
}

void SinkAbort() { ++TheSink().counts.aborts; }

int SinkPipeReset(int device)
{
    ++TheSink().counts.pipeResets;
    TheSink().Of(device).halted = false;
    return 1;
}

void SinkPortReset(bool taken)
{
    if (taken)
        ++TheSink().counts.portResets;
    TheSink().portResetSinceOpen = true;
}

void SinkDeviceOpened()
{
    Sink& k = TheSink();
    // Several port resets before one open count as one reopen.
    if (k.portResetSinceOpen)
        ++k.counts.reopens;
    k.portResetSinceOpen = false;
}

}  // namespace sim

using sim::TheSink;

extern "C" {

void fx3sim_bulk_fault(int n, const Fx3SimBulkFault* fault)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    if (n > 0 && fault)
        TheSink().faults[TheSink().transfers + static_cast<uint64_t>(n)] = *fault;
}

void fx3sim_dma_set(uint32_t p, uint32_t c, uint8_t s)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    sim::Pipe& pipe = TheSink().Of(0);
    pipe.p = p;
    pipe.c = c;
    pipe.s = s;
}

uint32_t fx3sim_dma_position(void) { return fx3sim_dma_position_of(0); }

uint32_t fx3sim_dma_position_of(int device)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    return TheSink().Of(device).p;
}

const uint8_t* fx3sim_bulk_image(uint64_t* size) { return fx3sim_bulk_image_of(0, size); }

const uint8_t* fx3sim_bulk_image_of(int device, uint64_t* size)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    const sim::Pipe& pipe = TheSink().Of(device);
    if (size)
        *size = pipe.image.size();
    return pipe.image.data();
}

int fx3sim_bulk_halted(int device)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    return TheSink().Of(device).halted ? 1 : 0;
}

int fx3sim_bulk_log_count(void)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    return static_cast<int>(TheSink().log.size());
}

int fx3sim_bulk_log_get(int i, Fx3SimBulkTransfer* out)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    const auto& log = TheSink().log;
    if (!out || i < 0 || static_cast<size_t>(i) >= log.size())
        return 0;
    *out = log[static_cast<size_t>(i)];
    return 1;
}

void fx3sim_bulk_log_clear(void)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    TheSink().log.clear();
}

void fx3sim_bulk_counts(Fx3SimBulkCounts* out)
{
    std::lock_guard<std::mutex> lock(sim::BoardMutex());
    if (out)
        *out = TheSink().counts;
}

}  // extern "C"
