// Long runs of the bulk path against a board that keeps failing blocks.
#include "fx3link.h"
#include "bulk_support.h"
#include "fx3sim_testing.h"
#include <gtest/gtest.h>
#include <atomic>
#include <random>
#include <thread>

using namespace bulk;

namespace {

// What a host does before each pass: the FIFO reset starts the board's count.
void ResetFifo(CUsbDevEx* h)
{
    unsigned char pulse[3][2] = {{0x00, 0x00}, {0x00, 0x01}, {0x00, 0x00}};
    for (auto& word : pulse)
        ASSERT_EQ(1, FxSendCommand(h, 0xB8, 0x40, 0, word, 2));
}

// Random failures and short transfers among the next `span` blocks. Every
// failure but a plain timeout halts the pipe.
int ScriptFaults(std::mt19937& rng, int span)
{
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<uint32_t> moved(0, 5 * kMiB);
    int scripted = 0;
    for (int n = 1; n <= span; ++n) {
        Fx3SimBulkFault f = Fail(moved(rng));
        switch (kind(rng)) {
        case 0: f.result = 0; break;                             // short, reported as done
        case 1: f.error = ERROR_GEN_FAILURE; break;              // stall
        case 2: f.error = ERROR_IO_DEVICE; break;                // transaction error
        case 3: f.result = 2; break;                             // timeout
        case 4: f.result = 2; f.halt = 1; break;                 // timeout that halts
        default: continue;
        }
        FailBlock(n, f);
        ++scripted;
    }
    return scripted;
}

TEST(BulkSoak, EveryByteArrivesDespiteFailingBlocks)
{
    fx3sim_reset();
    CUsbDevEx* h = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, h);
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> size(1, 23 * kMiB);
    std::vector<uint8_t> data(23 * kMiB);
    uint64_t total = 0;
    int calls = 0, scripted = 0;
    while (total < 256ull * kMiB) {
        const int n = calls % 8 == 0 ? 1 + calls % 5 : size(rng);   // a few tiny calls too
        Fill(data, static_cast<uint64_t>(calls) + 7);
        ResetFifo(h);
        scripted += ScriptFaults(rng, n / (5 * kMiB) + 2);
        ASSERT_EQ(1, FxSendData(h, data.data(), n)) << "call " << calls << " of " << n << " bytes";
        ASSERT_TRUE(ImageHolds(data, 0, static_cast<size_t>(n))) << "call " << calls;
        total += static_cast<uint64_t>(n);
        ++calls;
        fx3sim_bulk_log_clear();
        fx3sim_log_clear();
    }
    auto counts = Counts();
    EXPECT_GT(scripted, 30);
    EXPECT_GT(counts.portResets, 30) << "recovery ran";
    EXPECT_GT(counts.reopens, 0);
    EXPECT_EQ(0, counts.haltedWrites) << "every halt was cleared before the next block";
    FxClose(h);
}

// Register commands from two threads while a third sends data that keeps
// failing: the counter reads and reopens of its recovery go through the same
// device object, and no command may land on another register.
TEST(BulkSoak, CommandsFromOtherThreadsKeepTheirRegisters)
{
    fx3sim_reset();
    CUsbDevEx* h = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, h);
    fx3sim_log_clear();
    constexpr int kCommands = 4000;
    std::atomic<int> commandersLeft{2};
    std::atomic<int> mismatches{0}, failures{0};

    auto commander = [&](int reg, uint32_t tag) {
        for (int i = 0; i < kCommands; ++i) {
            uint32_t v = tag | static_cast<uint32_t>(i);
            unsigned char out[4], in[4] = {};
            memcpy(out, &v, 4);
            if (!FxSendCommand(h, 0xB8, reg, 0, out, 4) || !FxSendCommand(h, 0xB8, reg, 1, in, 4))
                ++failures;
            else if (memcmp(in, out, 4) != 0)
                ++mismatches;
        }
        --commandersLeft;
    };

    int calls = 0, sendFailures = 0, imageFailures = 0;
    std::thread a(commander, 0x56, 0xA1000000u);
    std::thread b(commander, 0x57, 0xB2000000u);
    std::vector<uint8_t> data(12 * kMiB);
    while (commandersLeft > 0 || calls < 10) {
        Fill(data, static_cast<uint64_t>(calls));
        fx3sim_dma_set(0, 0, 0);
        // Three failures in a row now and then, so reopens happen too.
        int failing = calls % 3 == 2 ? 3 : 1;
        for (int i = 1; i <= failing; ++i)
            FailBlock(i + 1, Fail(static_cast<uint32_t>(i) * 1000));
        if (!FxSendData(h, data.data(), 12 * kMiB))
            ++sendFailures;
        else if (!ImageHolds(data, 0, data.size()))
            ++imageFailures;
        ++calls;
    }
    a.join();
    b.join();
    EXPECT_EQ(0, sendFailures);
    EXPECT_EQ(0, imageFailures);
    EXPECT_EQ(0, failures.load());
    EXPECT_EQ(0, mismatches.load());

    int counterReads = 0;
    for (const auto& t : fx3sim::Traffic()) {
        bool read = t.requestType == 0xC0;
        bool command = (t.value == 0x56 || t.value == 0x57) && t.length == 4 &&
                       (read || t.requestType == 0x41);
        bool counters = t.value == 0x1206 && read && t.length == 9;
        EXPECT_TRUE(command || counters) << "register " << t.value << " length " << t.length;
        EXPECT_EQ(0, t.result);
        counterReads += counters;
        if (command && !read && t.data.size() == 4) {
            uint32_t v;
            memcpy(&v, t.data.data(), 4);
            EXPECT_EQ(t.value == 0x56 ? 0xA1u : 0xB2u, v >> 24) << "a value sent to the other register";
        }
    }
    EXPECT_EQ(Counts().portResets, counterReads) << "one counter read per failure";
    EXPECT_GT(Counts().reopens, 0);
    FxClose(h);
}

}  // namespace
