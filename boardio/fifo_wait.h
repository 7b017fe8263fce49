// The wait for FIFO ready of the print job, apart from the board and the
// clock so that its timing can be tested without waiting. No Windows header.
#pragma once
#include <stdint.h>

namespace boardio {

constexpr uint32_t kFifoWaitMs = 10000;
constexpr uint32_t kFifoReadyBit = 1u << 0;

// readStatus(uint32_t&) -> bool reads the status word; tick() -> uint32_t is
// the millisecond counter; pause() runs after a failed read. True when FIFO
// ready came within kFifoWaitMs.
template <typename ReadStatus, typename Tick, typename Pause>
bool WaitFifoReady(ReadStatus readStatus, Tick tick, Pause pause)
{
    const uint32_t start = tick();
    for (;;) {
        uint32_t status = 0;
        const bool read = readStatus(status);
        if (read && (status & kFifoReadyBit))
            return true;
        // Unsigned difference: the counter may wrap during the wait.
        if (static_cast<uint32_t>(tick() - start) > kFifoWaitMs)
            return false;
        // A board that is gone fails at once; polling it flat out would only
        // burn a core for the whole wait. A board that answers is asked again
        // at once.
        if (!read)
            pause();
    }
}

}  // namespace boardio
