// Timing of the FIFO-ready wait with a clock that the test moves.
#include "fifo_wait.h"
#include <gtest/gtest.h>

namespace {

// Runs WaitFifoReady on a fake clock, so that a wait of 10 s takes no real time. The status read
// counts its calls and by that count fails, reports not ready or reports ready; the clock moves on
// by step at each look, and pauses are only counted. Each table row starts a fresh Bench and
// compares the result with both counts.
struct Bench {
    uint32_t now;
    uint32_t step;       // ms the clock moves at each look
    int readyAt;         // read that sees FIFO ready; 0 never
    int failFirst = 0;   // reads that fail before the board answers
    int reads = 0, pauses = 0;
    uint32_t lastLook = 0;

    bool Wait()
    {
        return boardio::WaitFifoReady(
            [this](uint32_t& status) {
                ++reads;
                if (reads <= failFirst)
                    return false;
                // The two values differ in bit 0 alone, so a wait that took any nonzero status for
                // ready would end too early.
                status = readyAt && reads >= readyAt ? 0xFFFFFFFF : 0xFFFFFFFE;
                return true;
            },
            [this] { return lastLook = (now += step); },
            [this] { ++pauses; });
    }
};

TEST(FifoWait, ReadyComesOrTheWaitRunsOut)
{
    struct Case {
        const char* what;
        uint32_t start, step;
        int readyAt, failFirst;
        bool ready;
        int reads, pauses;
    };
    // The wait ends once more than 10000 ms have passed since the first look. With step 16, 625
    // reads make exactly 10000, which is not enough; read 626 makes 10016. When every read fails,
    // the last one ends the wait without a pause, hence 10001 reads but 10000 pauses.
    const Case cases[] = {
        {"ready at the first read", 500, 1, 1, 0, true, 1, 0},
        {"ready at read 40", 500, 1, 40, 0, true, 40, 0},
        {"never: more than 10000 ms", 500, 1, 0, 0, false, 10001, 0},
        {"never, with the counter wrapping", 0xFFFFF000u, 1, 0, 0, false, 10001, 0},
        {"never, coarse clock", 500, 16, 0, 0, false, 626, 0},
        {"failed reads count as not ready, with a pause", 500, 1, 5, 3, true, 5, 3},
        {"a board that is gone waits it out", 500, 1, 0, 1 << 30, false, 10001, 10000},
    };
    for (const Case& c : cases) {
        Bench b{c.start, c.step, c.readyAt, c.failFirst};
        EXPECT_EQ(c.ready, b.Wait()) << c.what;
        EXPECT_EQ(c.reads, b.reads) << c.what;
        EXPECT_EQ(c.pauses, b.pauses) << c.what;
        if (!c.ready) {
            // The first look returns start + step, and unsigned subtraction from there stays right
            // when the counter wraps past zero.
            EXPECT_GT(static_cast<uint32_t>(b.lastLook - (c.start + c.step)), 10000u) << c.what;
        }
    }
}

}  // namespace
