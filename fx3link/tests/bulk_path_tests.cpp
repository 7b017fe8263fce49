// The bulk data path and its recovery against the simulated board's sink.
#include "fx3link.h"
#include "bulk_support.h"
#include "fx3sim_testing.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

using namespace bulk;

namespace {

// Sends buffers through FxSendData to a simulated board that logs bulk blocks and can fail chosen
// ones, then compares block offsets, board memory, control traffic and reset counts with what
// recovery should leave. The fixture opens a board and empties the control log, so what a test
// finds there came from its own calls. Faults are scripted by ordinal before a send and count from
// the next block onward, whatever part of the buffer it carries. The BulkVariants tests drive a
// Probe object directly instead of going through a handle.
class BulkPath : public ::testing::Test {
protected:
    // A fatal assertion leaves just this helper: from SetUp that skips the test body, but a test
    // that calls Open itself would carry on with a null h.
    void Open(bool superSpeed = true)
    {
        fx3sim_reset();
        fx3sim_set_super_speed(superSpeed ? 1 : 0);
        h = FxOpen(0, nullptr);
        ASSERT_NE(nullptr, h);
        // Opening sends the init requests over the control channel; without this clear, the tests
        // that expect an empty or one-entry log would fail.
        fx3sim_log_clear();
    }
    void SetUp() override { Open(); }
    // Closes whatever h holds at the end, so a test that opens another handle must store it in h.
    void TearDown() override { FxClose(h); }

    CUsbDevEx* h = nullptr;
};

// Leaves out timeout and result, so a whole send can be compared with == as a list of offsets and
// lengths.
struct Span {
    long long offset;
    uint32_t length;
    bool operator==(const Span& o) const { return offset == o.offset && length == o.length; }
};

std::vector<Span> Spans(const std::vector<Block>& blocks)
{
    std::vector<Span> out;
    for (const Block& b : blocks)
        out.push_back({b.offset, b.length});
    return out;
}

// Makes a failed comparison readable: blocks of 5 and 2 bytes from offset 0 come out as
// "[0+5][5+2]".
std::string Show(const std::vector<Span>& spans)
{
    std::string s;
    for (const Span& b : spans)
        s += "[" + std::to_string(b.offset) + "+" + std::to_string(b.length) + "]";
    return s;
}

TEST_F(BulkPath, SplitsIntoTheLargestBlocksTheLinkAllows)
{
    struct Case { const char* what; bool superSpeed; std::vector<uint32_t> blocks; };
    const Case cases[] = {
        {"SuperSpeed", true, {5 * kMiB, 5 * kMiB, 2 * kMiB}},
        {"high speed, current system", false, {4 * kMiB, 4 * kMiB, 4 * kMiB}},
    };
    const auto data = Raster(12 * kMiB);
    for (const Case& c : cases) {
        // The handle from SetUp or the previous case must go first, because Open overwrites h
        // without closing it.
        FxClose(h);
        Open(c.superSpeed);
        ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB)) << c.what;
        // Offsets are the logged pointers minus this base, so they make sense only if blocks are
        // sent straight from the caller's buffer. A copy in between would show up as a wrong
        // offset.
        auto blocks = Blocks(data.data());
        ASSERT_EQ(c.blocks.size(), blocks.size()) << c.what;
        long long at = 0;
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(at, blocks[i].offset) << c.what << ": sent in place, in order";
            EXPECT_EQ(c.blocks[i], blocks[i].length) << c.what << " block " << i;
            EXPECT_EQ(200u, blocks[i].timeoutMs) << c.what;
            at += blocks[i].length;
        }
        EXPECT_TRUE(ImageHolds(data, 0, data.size())) << c.what;
        EXPECT_EQ(0, fx3sim_log_count()) << c.what << ": no control traffic without a failure";
    }
}

TEST_F(BulkPath, BlockSizeFollowsTheDevice)
{
    EXPECT_EQ(5u * kMiB, h->GetMaxBufSize());
    // The cast selects the constructor that takes a device object, since a bare nullptr would also
    // fit the one taking an HWND. With no device to ask, the block size falls to 1 MiB.
    CUsbDevEx none(static_cast<CCyUSBDevice*>(nullptr));
    EXPECT_EQ(1u * kMiB, none.GetMaxBufSize());
    FxClose(h);
    Open(false);
    EXPECT_EQ(4u * kMiB, h->GetMaxBufSize());
}

TEST_F(BulkPath, RefusalsSendNothing)
{
    auto data = Raster(4096);
    EXPECT_EQ(0, FxSendData(nullptr, data.data(), 4096));
    EXPECT_EQ(0, FxSendData(h, nullptr, 4096));
    EXPECT_EQ(0, FxSendData(h, data.data(), 0));
    EXPECT_EQ(0, FxSendData(h, data.data(), -1));
    // Closes the device but keeps the object, so h is still valid for the next call and for
    // TearDown.
    h->Close();
    EXPECT_EQ(0, FxSendData(h, data.data(), 4096)) << "closed object";
    EXPECT_EQ(0, fx3sim_bulk_log_count());
    EXPECT_EQ(0, fx3sim_log_count());
}

// A 12 MiB call at SuperSpeed (blocks of 5, 5 and 2 MiB) with one failing block.
TEST_F(BulkPath, ResumesWhereTheBoardsCountersSay)
{
    auto withPosition = [](Fx3SimBulkFault f, uint32_t p) {
        f.setPosition = 1;
        f.position = p;
        return f;
    };
    auto withFailedRead = [](Fx3SimBulkFault f) {
        f.failCounterRead = 1;
        return f;
    };
    struct Case {
        const char* what;
        int block;
        Fx3SimBulkFault fault;
        std::vector<Span> spans;
        uint64_t callAt;   // where in board memory the call's bytes lie whole
        int counterBytesRead = 9;
    };
    const Case cases[] = {
        {"P = 7 MiB: resumes at 7 MiB with 5 MiB left", 2, Fail(2 * kMiB),
         {{0, 5 * kMiB}, {5 * kMiB, 5 * kMiB}, {7 * kMiB, 5 * kMiB}}, 0},
        {"P = 3 MiB: sends 2 MiB again", 2, withPosition(Fail(), 3 * kMiB),
         {{0, 5 * kMiB}, {5 * kMiB, 5 * kMiB}, {3 * kMiB, 5 * kMiB}, {8 * kMiB, 4 * kMiB}}, 0},
        {"P = total: starts over", 3, Fail(2 * kMiB),
         {{0, 5 * kMiB}, {5 * kMiB, 5 * kMiB}, {10 * kMiB, 2 * kMiB},
          {0, 5 * kMiB}, {5 * kMiB, 5 * kMiB}, {10 * kMiB, 2 * kMiB}}, 12 * kMiB},
        {"failed counter read: starts over", 2, withFailedRead(Fail()),
         {{0, 5 * kMiB}, {5 * kMiB, 5 * kMiB},
          {0, 5 * kMiB}, {5 * kMiB, 5 * kMiB}, {10 * kMiB, 2 * kMiB}}, 5 * kMiB},
        {"short transfer reported as success", 1, [] { auto f = Fail(kMiB); f.result = 0; return f; }(),
         {{0, 5 * kMiB}, {1 * kMiB, 5 * kMiB}, {6 * kMiB, 5 * kMiB}, {11 * kMiB, 1 * kMiB}}, 0},
        // Two bytes of P alone would resume at byte 0x1234 while the board is at 7 MiB + 0x1234.
        {"counters read short: a failed read, starts over", 2, Fail(2 * kMiB + 0x1234),
         {{0, 5 * kMiB}, {5 * kMiB, 5 * kMiB},
          {0, 5 * kMiB}, {5 * kMiB, 5 * kMiB}, {10 * kMiB, 2 * kMiB}}, 7 * kMiB + 0x1234, 2},
    };
    for (const Case& c : cases) {
        fx3sim_reset();
        FxClose(h);
        h = FxOpen(0, nullptr);
        ASSERT_NE(nullptr, h);
        fx3sim_log_clear();
        const auto data = Raster(12 * kMiB, c.block);
        FailBlock(c.block, c.fault);
        if (c.counterBytesRead < 9)
            fx3sim_short_read(0x1206, c.counterBytesRead);
        ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB)) << c.what;
        auto spans = Spans(Blocks(data.data()));
        EXPECT_TRUE(spans == c.spans) << c.what << ": " << Show(spans);
        EXPECT_TRUE(ImageHolds(data, 0, c.callAt < data.size() ? c.callAt : data.size())) << c.what;
        EXPECT_TRUE(ImageHolds(data, c.callAt, data.size())) << c.what;
        auto traffic = fx3sim::Traffic();
        ASSERT_EQ(1u, traffic.size()) << c.what << ": the counter read and nothing else";
        EXPECT_EQ(0xC0, traffic[0].requestType);
        EXPECT_EQ(0xB8, traffic[0].request);
        EXPECT_EQ(0x1206, traffic[0].value);
        EXPECT_EQ(9, traffic[0].length);
        auto counts = Counts();
        EXPECT_EQ(1, counts.portResets) << c.what;
        EXPECT_EQ(0, counts.reopens) << c.what;
        EXPECT_EQ(0, h->m_deviceResetCount) << c.what << ": cleared by the next good block";
    }
}

TEST_F(BulkPath, ResetsGrowStrongerWithinARunOfFailures)
{
    struct Case { int failures; int portResets; int reopens; };
    const Case cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 1}, {4, 4, 2}};
    const auto data = Raster(6 * kMiB);
    for (const Case& c : cases) {
        fx3sim_reset();
        FxClose(h);
        h = FxOpen(0, nullptr);
        ASSERT_NE(nullptr, h);
        for (int i = 1; i <= c.failures; ++i)
            FailBlock(i, Fail());
        ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 6 * kMiB)) << c.failures;
        auto counts = Counts();
        EXPECT_EQ(c.portResets, counts.portResets) << c.failures << " failures";
        EXPECT_EQ(c.portResets, counts.aborts) << c.failures << " failures";
        EXPECT_EQ(c.portResets, counts.pipeResets) << c.failures << " failures: each port reset resets the pipe";
        EXPECT_EQ(c.reopens, counts.reopens) << c.failures << " failures";
        EXPECT_EQ(0, h->m_deviceResetCount);
        EXPECT_TRUE(ImageHolds(data, 0, data.size())) << c.failures;
    }
    // The good block ended the run: the next failure is a plain port reset again.
    FailBlock(1, Fail());
    ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 6 * kMiB));
    EXPECT_EQ(2, Counts().reopens);
}

// A block that fails other than by a timeout leaves the pipe halted: no
// write goes through until the pipe is reset, which the port reset does.
TEST_F(BulkPath, AHaltedPipeTakesDataAgainAfterThePortReset)
{
    auto withError = [](uint32_t error) {
        auto f = Fail(kMiB);
        f.error = error;
        return f;
    };
    auto haltingTimeout = [] {
        auto f = Fail(kMiB);
        f.result = 2;
        f.halt = 1;
        return f;
    }();
    struct Case { const char* what; Fx3SimBulkFault fault; bool setInterfaceStalls; };
    const Case cases[] = {
        {"stall", withError(ERROR_GEN_FAILURE), false},
        {"stall, SET_INTERFACE stalled too", withError(ERROR_GEN_FAILURE), true},
        {"transaction error", withError(ERROR_IO_DEVICE), false},
        {"timeout that halts the pipe", haltingTimeout, true},
    };
    const auto data = Raster(12 * kMiB);
    for (const Case& c : cases) {
        FxClose(h);
        Open();
        fx3sim_fail_set_interface(c.setInterfaceStalls);
        FailBlock(2, c.fault);
        ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB)) << c.what;
        EXPECT_TRUE(ImageHolds(data, 0, data.size())) << c.what;
        auto counts = Counts();
        EXPECT_EQ(0, counts.haltedWrites) << c.what << ": no write met the halted pipe";
        EXPECT_EQ(1, counts.pipeResets) << c.what;
        EXPECT_EQ(c.setInterfaceStalls ? 0 : 1, counts.portResets) << c.what;
        EXPECT_EQ(4, fx3sim_bulk_log_count()) << c.what;
        EXPECT_EQ(0, h->m_deviceResetCount) << c.what;
    }
}

// The pipe's timeout policy is unknown after a reset or a reopen: without it
// a board that stops taking data would hold the call for ever.
TEST_F(BulkPath, EveryBlockRunsUnderTheBlockTimeout)
{
    auto timedOut = Fail();
    timedOut.result = 2;
    auto shortDone = Fail(kMiB);
    shortDone.result = 0;
    const auto data = Raster(12 * kMiB);
    FailBlock(1, shortDone);   // port reset
    FailBlock(2, timedOut);    // port reset again
    FailBlock(3, timedOut);    // and a reopen
    ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
    EXPECT_EQ(1, Counts().reopens);
    FxResetEndPoint(h);
    ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
    for (const Block& b : Blocks(data.data()))
        EXPECT_EQ(200u, b.timeoutMs) << "block at " << b.offset << " of the call";
    EXPECT_TRUE(ImageHolds(data, 0, data.size()));
}

class BulkPathTwoBoards : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx3sim_reset();
        fx3sim_set_device_count(2);
        first = FxOpen(0, nullptr);
        second = FxOpen(1, nullptr);
        ASSERT_NE(nullptr, first);
        ASSERT_NE(nullptr, second);
    }
    void TearDown() override
    {
        FxClose(second);
        FxClose(first);
    }

    CUsbDevEx* first = nullptr;
    CUsbDevEx* second = nullptr;
};

TEST_F(BulkPathTwoBoards, AHardResetReopensTheBoardTheHandleHadOpen)
{
    fx3sim_log_clear();
    const int opens = fx3sim_open_count();
    const auto data = Raster(6 * kMiB);
    for (int i = 1; i <= 3; ++i)
        FailBlock(i, Fail());
    ASSERT_EQ(1, FxSendData(second, const_cast<uint8_t*>(data.data()), 6 * kMiB));
    EXPECT_EQ(1, Counts().reopens);
    EXPECT_EQ(1, fx3sim_opened_device(opens)) << "reopened the second board";
    EXPECT_EQ(-1, fx3sim_opened_device(opens + 1));
    for (const Block& b : Blocks(data.data()))
        EXPECT_EQ(1, b.device) << "block at " << b.offset;
    for (const auto& t : fx3sim::Traffic())
        EXPECT_EQ(1, t.device) << "counter read of register " << t.value;

    fx3sim_bulk_log_clear();
    ASSERT_EQ(1, FxSendData(first, const_cast<uint8_t*>(data.data()), kMiB));
    EXPECT_EQ(0, Blocks(data.data()).at(0).device) << "the first handle keeps its own board";

    // The second board is unplugged: its handle does not take the first one.
    fx3sim_set_device_count(1);
    second->resetDevice(2);
    EXPECT_EQ(-1, fx3sim_opened_device(opens + 1));
    EXPECT_EQ(0, FxSendData(second, const_cast<uint8_t*>(data.data()), kMiB));
    EXPECT_EQ(1, second->m_opened);
}

// Unplugging the first board moves the second to index 0: each handle's hard
// reset must find its own board by its path, not by the index it had.
TEST_F(BulkPathTwoBoards, AHardResetFindsItsBoardWhenAnotherLeaves)
{
    fx3sim_unplug_device(0);
    const int opens = fx3sim_open_count();
    second->resetDevice(2);
    EXPECT_EQ(1, fx3sim_opened_device(opens)) << "the second board, now at index 0";
    const auto data = Raster(2 * kMiB);
    fx3sim_bulk_log_clear();
    EXPECT_EQ(1, FxSendData(second, const_cast<uint8_t*>(data.data()), 2 * kMiB));
    uint64_t size = 0;
    const uint8_t* image = fx3sim_bulk_image_of(1, &size);
    ASSERT_EQ(data.size(), size);
    EXPECT_EQ(0, memcmp(image, data.data(), data.size()));

    first->resetDevice(2);
    EXPECT_EQ(-1, fx3sim_opened_device(opens + 1)) << "the board at index 0 is not the first's";
    EXPECT_EQ(0, FxSendData(first, const_cast<uint8_t*>(data.data()), 2 * kMiB));
    for (const Block& b : Blocks(data.data()))
        EXPECT_EQ(1, b.device);
}

TEST_F(BulkPath, HostResetsCountIntoTheNextRun)
{
    const auto data = Raster(2 * kMiB);
    FxResetEndPoint(h);
    EXPECT_EQ(1, Counts().pipeResets);
    ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 2 * kMiB));
    // The good send did not clear this count, because no device reset had come before it.
    EXPECT_EQ(1, h->m_endpointResetCount) << "a pipe reset alone starts no run";

    FxResetDevice(h);
    EXPECT_EQ(1, h->m_deviceResetCount);
    FailBlock(1, Fail());
    // The host's reset left the count at 1, so the first failure raises it to 2 and the second
    // already reopens, one failure sooner than in a run that starts from 0.
    FailBlock(2, Fail());
    ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 2 * kMiB));
    EXPECT_EQ(1, Counts().reopens) << "the host's reset was mode 1, so the first failure is mode 1 too";
    EXPECT_EQ(0, h->m_endpointResetCount) << "cleared together";
    EXPECT_EQ(0, h->m_deviceResetCount);
}

TEST_F(BulkPath, FailedReopenEndsTheCall)
{
    const auto data = Raster(12 * kMiB);
    FailBlock(1, Fail());
    FailBlock(2, Fail());
    auto last = Fail();
    // Two port resets bring the call to its third failure, the first that reopens, and that open
    // is made to fail.
    last.failReopen = 1;
    FailBlock(3, last);
    EXPECT_EQ(0, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
    EXPECT_EQ(3, fx3sim_bulk_log_count());
    EXPECT_EQ(0, fx3sim_is_open());
    EXPECT_EQ(1, h->m_opened) << "the object still counts as open";
    // m_opened is still 1, so the refusals here and below cannot come from that flag; the block
    // count staying at 3 shows that nothing more was sent.
    EXPECT_EQ(0, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
    unsigned char b[1] = {0};
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x70, 1, b, 1));
    EXPECT_EQ(3, fx3sim_bulk_log_count());
}

TEST_F(BulkPath, GivesUpOnABoardThatTakesNothing)
{
    const auto data = Raster(12 * kMiB);
    // Far more faults than the ten blocks allowed, so the call ends by its own limit and not
    // because a block got through.
    for (int i = 1; i <= 40; ++i)
        FailBlock(i, Fail());
    EXPECT_EQ(0, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
    EXPECT_EQ(10, fx3sim_bulk_log_count());
    EXPECT_EQ(1, fx3sim_is_open()) << "the board stays present";
}

TEST_F(BulkPath, GivesUpWhenRecoveryKeepsStartingOver)
{
    // Every second block fails and the counters cannot be read: the call
    // keeps going back to byte 0 without ever passing the second block.
    const auto data = Raster(12 * kMiB);
    auto f = Fail();
    f.failCounterRead = 1;
    for (int i = 2; i <= 80; i += 2)
        FailBlock(i, f);
    EXPECT_EQ(0, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
    // Ten good first blocks and ten failed second ones. A good block clears m_deviceResetCount, so
    // a limit resting on that count alone would not stop this loop.
    EXPECT_EQ(20, fx3sim_bulk_log_count());
}

TEST_F(BulkPath, ABoardThatTakesPartOfEveryBlockGetsThere)
{
    const auto data = Raster(12 * kMiB);
    // Eleven failures in a row exceed the ten that end a call without progress, but here 1 MiB
    // arrives each time. After 11 MiB the twelfth block carries the last one.
    for (int i = 1; i <= 11; ++i)
        FailBlock(i, Fail(kMiB));
    EXPECT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
    EXPECT_EQ(12, fx3sim_bulk_log_count());
    EXPECT_TRUE(ImageHolds(data, 0, data.size()));
}

TEST_F(BulkPath, DmaCountersAreReadAsOneRecord)
{
    // The bytes all differ, so a swapped order or a shifted field would change the values read.
    fx3sim_dma_set(0x01020304, 0xA0B0C0D0, 0x5E);
    unsigned int p = 1, c = 1, s = 1;
    EXPECT_EQ(1, h->getDMAActualSize(p, c, s));
    EXPECT_EQ(0x01020304u, p);
    EXPECT_EQ(0xA0B0C0D0u, c);
    EXPECT_EQ(0x5Eu, s);
    fx3sim_fail_register(0x1206, 1, 1);
    EXPECT_EQ(0, h->getDMAActualSize(p, c, s));
    // A failed read zeroes the three outputs instead of leaving the values of the read before.
    EXPECT_EQ(0u, p + c + s);
}

// The members nothing in the system calls, reached as a host of the class would.
struct Probe : CUsbDevEx {
    Probe() : CUsbDevEx(HWND(nullptr)) {}
    using CUsbDevEx::SendData001;
    using CUsbDevEx::SendData5;
    using CUsbDevEx::SendDataSyn;
};

TEST(BulkVariants, OneBlockReportsWhatMoved)
{
    fx3sim_reset();
    Probe d;
    auto data = Raster(1000);
    int n = 1000;
    EXPECT_EQ(0, d.SendDataSyn(data.data(), n));
    EXPECT_EQ(-1, n) << "not opened";
    ASSERT_EQ(1, d.Open(0));
    n = 0;
    EXPECT_EQ(0, d.SendDataSyn(data.data(), n));
    EXPECT_EQ(-1, n);
    FailBlock(1, Fail(300));
    n = 1000;
    EXPECT_EQ(0, d.SendDataSyn(data.data(), n));
    EXPECT_EQ(300, n);
    d.resetBulkEndpoint();   // the failed block halted the pipe
    n = 1000;
    EXPECT_EQ(1, d.SendDataSyn(data.data(), n));
    EXPECT_EQ(1000, n);
    fx3sim_fail_open(1);
    d.resetDevice(2);
    EXPECT_EQ(0, d.SendDataSyn(data.data(), n));
    EXPECT_EQ(-2, n) << "no bulk endpoint";
}

TEST(BulkVariants, OverlappedBlockSetsTheErrorCode)
{
    fx3sim_reset();
    Probe d;
    ASSERT_EQ(1, d.Open(0));
    auto data = Raster(1000);
    int n = 1000;
    EXPECT_EQ(1, d.SendData5(data.data(), n));
    EXPECT_EQ(0, d.GetErrorCode());

    FailBlock(1, Fail(400));
    EXPECT_EQ(0, d.SendData5(data.data(), n));
    EXPECT_EQ(3, d.GetErrorCode());
    EXPECT_EQ(400, n);
    d.resetBulkEndpoint();   // the failed block halted the pipe

    auto timeout = Fail();
    timeout.result = 2;
    FailBlock(1, timeout);
    n = 1000;
    EXPECT_EQ(0, d.SendData5(data.data(), n));
    EXPECT_EQ(2, d.GetErrorCode());
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, d.m_deviceResetCount) << "a mode-1 reset";
    EXPECT_EQ(1, Counts().portResets);
    EXPECT_EQ(0, Counts().reopens);

    n = -5;
    EXPECT_EQ(0, d.SendData5(data.data(), n));
    EXPECT_EQ(0, n) << "refusals leave length 0";
}

// A timed-out block whose cancel the system holds back: the abort of the
// reset cannot end it, and it completes only when the hold is released.
class BulkVariantLeftBehind : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx3sim_reset();
        d = new Probe;
        ASSERT_EQ(1, d->Open(0));
        auto timeout = Fail();
        timeout.result = 2;
        FailBlock(1, timeout);
        fx3sim_hold_cancellations(1);
        int n = static_cast<int>(data.size());
        ASSERT_EQ(0, d->SendData5(data.data(), n));
        ASSERT_EQ(2, d->GetErrorCode());
    }
    void TearDown() override
    {
        fx3sim_hold_cancellations(0);
        if (d)
            FxClose(d);
    }

    std::vector<uint8_t> data = Raster(1000);
    Probe* d = nullptr;
};

TEST_F(BulkVariantLeftBehind, TheNextBlockGoesInMemoryOfItsOwn)
{
    fx3sim_bulk_log_clear();
    int n = static_cast<int>(data.size());
    EXPECT_EQ(1, d->SendData5(data.data(), n));
    EXPECT_EQ(1000, n);
    const auto blocks = Blocks(data.data());
    ASSERT_EQ(1u, blocks.size());
    EXPECT_EQ(1000u, blocks[0].moved);
    fx3sim_hold_cancellations(0);
    EXPECT_EQ(0, fx3sim_stale_completions()) << "the late completion found its own request";
    EXPECT_EQ(0, fx3sim_hung_waits());
}

TEST_F(BulkVariantLeftBehind, ClosingTheHandleLeavesTheRequestItsMemory)
{
    const size_t size = sizeof(Probe);
    EXPECT_EQ(1, FxClose(d));
    d = nullptr;
    // The closed object's memory goes to whoever asks next.
    std::vector<void*> taken;
    for (int i = 0; i < 64; ++i) {
        void* p = calloc(1, size);
        taken.push_back(p);
    }
    fx3sim_hold_cancellations(0);
    for (void* p : taken)
        free(p);
    EXPECT_EQ(0, fx3sim_stale_completions());
    EXPECT_EQ(0, fx3sim_hung_waits());
}

TEST(BulkVariants, SmallPiecesStopAtTheFirstFailure)
{
    fx3sim_reset();
    Probe d;
    ASSERT_EQ(1, d.Open(0));
    auto data = Raster(1300);
    EXPECT_EQ(1, d.SendData001(data.data(), 1300));
    auto blocks = Blocks(data.data());
    // 1300 bytes go out as 512 + 512 + 276, so the third piece starts at 1024.
    ASSERT_EQ(3u, blocks.size());
    EXPECT_EQ(1024, blocks[2].offset);
    EXPECT_EQ(276u, blocks[2].length);
    EXPECT_NE(200u, blocks[0].timeoutMs) << "the endpoint's own timeout";

    // Drops the three blocks of the first send, so the count of 2 below means one good piece, one
    // failed piece and no third.
    fx3sim_bulk_log_clear();
    FailBlock(2, Fail());
    EXPECT_EQ(0, d.SendData001(data.data(), 1300));
    EXPECT_EQ(2, fx3sim_bulk_log_count());
    EXPECT_EQ(0, d.SendData001(nullptr, 1300));
}

}  // namespace
