// The simulator's control API for tests.
#include "board.h"

using ezsim::BoardMutex;
using ezsim::TheBoard;
using Guard = std::lock_guard<std::mutex>;

extern "C" {

// Board::Reset does not lock, so the mutex is taken here.
void ezusbsim_reset(void)
{
    Guard lock(BoardMutex());
    TheBoard().Reset();
}

void ezusbsim_fail_open(int fail) { TheBoard().failOpen = fail != 0; }
int ezusbsim_is_open(void) { return TheBoard().openHandle ? 1 : 0; }
int ezusbsim_open_count(void) { return TheBoard().openCount; }
int ezusbsim_close_count(void) { return TheBoard().closeCount; }

// Null data or a length of zero or less leaves the store as it was.
void ezusbsim_preset(uint16_t reg, const void* data, int length)
{
    Guard lock(BoardMutex());
    if (length > 0 && data)
        TheBoard().store.Write(reg, static_cast<const uint8_t*>(data), static_cast<size_t>(length));
}

int ezusbsim_peek(uint16_t reg, void* out, int length)
{
    Guard lock(BoardMutex());
    return TheBoard().store.Peek(reg, out, length);
}

// The store keeps its own value; reads see the override until the next reset. A length of zero or
// less sets an empty override, which reads as all zeros.
void ezusbsim_override_read(uint16_t reg, const void* data, int length)
{
    Guard lock(BoardMutex());
    const auto* p = static_cast<const uint8_t*>(data);
    TheBoard().readOverrides[reg].assign(p, p + (length > 0 ? length : 0));
}

// Replaces any count still pending, and 0 ends the zeros. They come before an override: with count
// 2, the third read gives the override again.
void ezusbsim_zero_reads(uint16_t reg, int count)
{
    Guard lock(BoardMutex());
    TheBoard().zeroReads[reg] = count;
}

// 1 fails the next request and 0 switches the fault off. Requests on a stale handle are not
// counted.
void ezusbsim_fail_nth_request(int n) { TheBoard().failNth = n; }

void ezusbsim_fail_register(uint16_t reg, int fail)
{
    Guard lock(BoardMutex());
    if (fail)
        TheBoard().failRegisters.insert(reg);
    else
        TheBoard().failRegisters.erase(reg);
}

// Checked before the request is carried out, so a failed DMA request does not raise its count.
void ezusbsim_fail_code(uint32_t code, int fail)
{
    Guard lock(BoardMutex());
    if (fail)
        TheBoard().failCodes.insert(code);
    else
        TheBoard().failCodes.erase(code);
}

int ezusbsim_max_overlapping_requests(void) { return ezsim::MaxVendorOverlap().load(); }

int ezusbsim_dma_begin_count(void) { return TheBoard().dmaBegin; }
int ezusbsim_dma_end_count(void) { return TheBoard().dmaEnd; }

void* ezusbsim_map_buffer(uint32_t size)
{
    Guard lock(BoardMutex());
    ezsim::Board& b = TheBoard();
    // The old buffer goes first, whatever the size, so an address returned earlier is no longer
    // valid. If mapping fails, both address and size end up as 0.
    ezsim::UnmapBuffer(b.buffer);
    b.buffer = size ? ezsim::MapBuffer(size) : nullptr;
    b.bufferSize = b.buffer ? size : 0;
    return b.buffer;
}

uint32_t ezusbsim_buffer_size(void) { return TheBoard().bufferSize; }

int ezusbsim_log_count(void)
{
    Guard lock(BoardMutex());
    return static_cast<int>(TheBoard().log.size());
}

int ezusbsim_log_get(int i, EzusbSimRequest* out)
{
    Guard lock(BoardMutex());
    const auto& log = TheBoard().log;
    // A bad index or null out returns 0 and leaves out untouched.
    if (i < 0 || static_cast<size_t>(i) >= log.size() || !out)
        return 0;
    *out = log[static_cast<size_t>(i)];
    return 1;
}

void ezusbsim_log_clear(void)
{
    Guard lock(BoardMutex());
    TheBoard().log.clear();
}

}  // extern "C"
