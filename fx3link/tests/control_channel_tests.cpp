// The transport's control channel against the simulated board.
#include "fx3link.h"
#include "open_device_fixture.h"
#include "fx3sim_testing.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

using fx3sim::Traffic;

namespace {

// Checks opening, closing and the register commands by looking at the setup fields and data the
// simulated board logged for them. The fixture hands its tests an open device in h with an empty
// control log, while the Open tests reset the board and open it themselves, because the init
// traffic is what they examine. Most tests follow one pattern: script a fault or preset a register
// if needed, make the call, then compare the return value with the traffic. A refused call must
// leave the log untouched, whereas a failed transfer is still logged.
class ControlChannel : public OpenDevice {};

TEST(Open, RunsTheInitSequenceOnce)
{
    fx3sim_reset();
    CUsbDevEx* h = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, h);
    auto t = Traffic();
    ASSERT_EQ(3u, t.size());
    const std::vector<uint8_t> expected[] = {{0x80, 0x00}, {0x80, 0x01}, {0x80, 0x00}};
    for (int i = 0; i < 3; ++i) {
        // 0x21 is a class request to an interface, while register writes use the vendor type 0x41.
        // The board can thus tell this 0x40 from register 0x40.
        EXPECT_EQ(0x21, t[i].requestType);
        EXPECT_EQ(0xB8, t[i].request);
        EXPECT_EQ(0x40, t[i].value);
        EXPECT_EQ(0, t[i].index);
        EXPECT_EQ(2, t[i].length);
        EXPECT_EQ(expected[i], t[i].data);
    }
    EXPECT_EQ(3, fx3sim_init_count());
    // The second request carries the bytes 80 01, which read as 0x0180 with the low byte first.
    EXPECT_EQ(0x0180, fx3sim_init_value(1));
    EXPECT_TRUE(fx3sim::Peek(0x40).empty()) << "init request is not register 0x40";
    EXPECT_EQ(1, FxClose(h));
    EXPECT_EQ(0, fx3sim_is_open());
}

TEST(Open, RefusesWhatCannotBeOpened)
{
    struct Case { const char* what; int devices; bool failOpen, vendorDriver; int index; };
    const Case cases[] = {
        {"no board", 0, false, false, 0},
        {"index at DeviceCount", 1, false, false, 1},
        {"index above DeviceCount", 2, false, false, 7},
        {"open fails", 1, true, false, 0},
        {"board on the vendor's driver, not WinUSB", 1, false, true, 0},
    };
    for (const Case& c : cases) {
        fx3sim_reset();
        fx3sim_set_device_count(c.devices);
        fx3sim_fail_open(c.failOpen);
        fx3sim_bind_vendor_driver(c.vendorDriver);
        EXPECT_EQ(nullptr, FxOpen(c.index, nullptr)) << c.what;
        EXPECT_EQ(0, fx3sim_is_open()) << c.what << ": object freed, device closed";
        // Compares the two totals instead of fixed numbers, because some cases fail before a file
        // is opened and others after.
        EXPECT_EQ(fx3sim_open_count(), fx3sim_close_count()) << c.what << ": no file left open";
        EXPECT_EQ(0, fx3sim_init_count()) << c.what;
    }
}

TEST(Open, TheHostWindowHearsOfTheBoardsArrivalAndRemovalWhileTheDeviceLives)
{
    fx3sim_reset();
    // STATIC is a window class that Windows provides, so none has to be registered for the test.
    HWND window = CreateWindowExA(0, "STATIC", "host", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    // Taken as a baseline: the checks below look at the change, not at an absolute number of
    // registrations.
    const int before = fx3sim_notifications(nullptr);
    CUsbDevEx* h = FxOpen(0, window);
    ASSERT_NE(nullptr, h);
    HWND registered = nullptr;
    EXPECT_EQ(before + 1, fx3sim_notifications(&registered));
    EXPECT_EQ(window, registered);
    FxClose(h);
    EXPECT_EQ(before, fx3sim_notifications(nullptr)) << "cancelled with the device";

    h = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(before, fx3sim_notifications(nullptr)) << "no window, nothing to register";
    FxClose(h);
    DestroyWindow(window);
}

TEST(SimulatedBoard, LogKeepsTheFirstTransfersOfALongRun)
{
    fx3sim_reset();
    CUsbDevEx* h = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, h);
    fx3sim_log_clear();
    // The loop runs 5000 transfers past this limit, and each carries its own number. The last kept
    // entry must hold 0xFF, the low byte of 65535; a log that dropped its oldest entries would end
    // in 0x87, from 70535.
    const int kept = 1 << 16;
    for (int i = 0; i < kept + 5000; ++i) {
        unsigned char b[2] = {static_cast<unsigned char>(i), static_cast<unsigned char>(i >> 8)};
        ASSERT_EQ(1, FxSendCommand(h, 0xB8, 0x56, 0, b, 2));
    }
    EXPECT_EQ(kept, fx3sim_log_count());
    Fx3SimTransfer last;
    ASSERT_EQ(1, fx3sim_log_get(kept - 1, &last));
    EXPECT_EQ(static_cast<unsigned char>(kept - 1), last.data[0]);
    FxClose(h);
}

TEST(Open, IndexUsesLowEightBits)
{
    fx3sim_reset();
    fx3sim_set_device_count(2);
    // 0x101 keeps 0x01, the second of the two boards. Used whole, 257 would lie beyond the device
    // count and be refused.
    CUsbDevEx* h = FxOpen(0x101, nullptr);
    ASSERT_NE(nullptr, h);
    FxClose(h);
}

TEST(Open, TimedOutInitRequestIsCancelledNotLeftPending)
{
    fx3sim_reset();
    // Hits the middle one of the three init requests. FxOpen still succeeds, so a timed-out init
    // request does not fail the open.
    fx3sim_timeout_nth_control(2);
    CUsbDevEx* h = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, h);
    auto t = Traffic();
    ASSERT_EQ(3u, t.size()) << "the next request starts anyway";
    EXPECT_EQ(2, t[1].result);
    EXPECT_EQ(0, fx3sim_pending_control());
    EXPECT_EQ(1, fx3sim_cancelled_control());
    // Two of the three init requests took effect; the cancelled one does not count.
    EXPECT_EQ(2, fx3sim_init_count());
    FxClose(h);
}

// The init requests wait on the named event "CYUSB_INIT", which every
// process that opens a board shares: another waiter may take the signal of a
// cancelled request's completion.
TEST(Open, ACancelledInitRequestIsWaitedForWhenAnotherWaiterTakesItsSignal)
{
    fx3sim_reset();
    fx3sim_timeout_nth_control(1);
    HANDLE shared = CreateEventA(nullptr, FALSE, FALSE, "CYUSB_INIT");
    ASSERT_NE(nullptr, shared);
    std::atomic<bool> stop{false};
    std::thread other([&] {
        while (!stop)
            WaitForSingleObject(shared, 5);
    });
    const int hung = fx3sim_hung_waits();
    CUsbDevEx* h = FxOpen(0, nullptr);
    stop = true;
    other.join();
    CloseHandle(shared);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(hung, fx3sim_hung_waits()) << "a wait the system would never have ended";
    EXPECT_EQ(0, fx3sim_pending_control());
    EXPECT_EQ(1, fx3sim_cancelled_control());
    EXPECT_EQ(2, fx3sim_init_count()) << "the next requests went on";
    FxClose(h);
}

TEST(Open, AnInitRequestWhoseCancelDoesNotEndIsLeftToTheSystem)
{
    fx3sim_reset();
    fx3sim_timeout_nth_control(1);
    fx3sim_hold_cancellations(1);
    const int hung = fx3sim_hung_waits(), stale = fx3sim_stale_completions();
    const DWORD start = GetTickCount();
    CUsbDevEx* h = FxOpen(0, nullptr);
    const DWORD spent = GetTickCount() - start;
    ASSERT_NE(nullptr, h);
    EXPECT_LT(spent, 5000u) << "the wait for the cancelled request is bounded";
    EXPECT_EQ(2, fx3sim_init_count());
    // Other work reuses whatever memory was let go; then the request completes.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(1, h->WriteCmdBYTE(0xB8, 0x56, static_cast<unsigned char>(i)));
    fx3sim_hold_cancellations(0);
    EXPECT_EQ(stale, fx3sim_stale_completions()) << "completed into memory that was let go";
    EXPECT_EQ(hung, fx3sim_hung_waits());
    EXPECT_EQ(1, FxClose(h));
}

TEST_F(ControlChannel, WriteAndReadCarryTheVendorRequest)
{
    unsigned char out[3] = {0x11, 0x22, 0x33};
    ASSERT_EQ(1, FxSendCommand(h, 0xB8, 0x7D, 0, out, 3));
    // One byte longer than what was written and filled with 0xEE, so the last byte shows that the
    // read replaces it with zero.
    unsigned char in[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    // Both numbers carry an extra high bit, which must be cut off before they reach the 8-bit and
    // 16-bit setup fields.
    ASSERT_EQ(1, FxSendCommand(h, 0x1B8, 0x1007D, 1, in, 4));
    auto t = Traffic();
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(0x41, t[0].requestType);
    EXPECT_EQ(0xB8, t[0].request);
    EXPECT_EQ(0x7D, t[0].value);
    EXPECT_EQ(0, t[0].index);
    EXPECT_EQ(3, t[0].length);
    EXPECT_EQ((std::vector<uint8_t>{0x11, 0x22, 0x33}), t[0].data);
    EXPECT_EQ(0xC0, t[1].requestType);
    EXPECT_EQ(0xB8, t[1].request) << "low 8 bits of the request";
    EXPECT_EQ(0x7D, t[1].value) << "low 16 bits of the register";
    EXPECT_EQ(4, t[1].length);
    const unsigned char expected[4] = {0x11, 0x22, 0x33, 0x00};
    EXPECT_EQ(0, memcmp(expected, in, 4)) << "zero-padded read-back";
    // The object keeps the cut values of the last command, not the arguments as passed.
    EXPECT_EQ(0xB8, h->m_request);
    EXPECT_EQ(0x7D, h->m_value);
}

TEST_F(ControlChannel, AnyNonZeroDirectionReads)
{
    unsigned char b[1] = {0};
    FxSendCommand(h, 0xB8, 0x70, -5, b, 1);
    EXPECT_EQ(0xC0, Traffic().at(0).requestType);
}

TEST_F(ControlChannel, Ex3SendsTheIndex)
{
    unsigned char b[2] = {1, 2};
    ASSERT_EQ(1, FxSendCommandEx3(h, 0xB8, 0x1101, 0x30200, 0, b, 2));
    // 0x30200 loses its upper bits and goes out as 0x0200.
    EXPECT_EQ(0x0200, Traffic().at(0).index);
    EXPECT_EQ(0x0200, h->m_index);
}

TEST_F(ControlChannel, RefusalsSendNothing)
{
    unsigned char b[4] = {};
    std::vector<unsigned char> big(65536);
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x70, 1, b, 0));
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x70, 0, nullptr, 4));
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x70, 0, b, -1));
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x70, 0, big.data(), 65536)) << "wLength is 16 bits";
    EXPECT_EQ(0, FxSendCommand(nullptr, 0xB8, 0x70, 0, b, 4));
    EXPECT_EQ(0, h->WriteCmdArray(0xB8, 0x1101, big.data(), 65536));
    EXPECT_EQ(0, fx3sim_log_count());
}

// WinUSB takes at most 4 KiB in one control transfer: a longer one is
// refused before it is handed to the system.
TEST_F(ControlChannel, TransfersAboveFourKiBAreRefusedBeforeTheSystem)
{
    std::vector<unsigned char> buf(65535, 0x5A);
    EXPECT_EQ(1, h->WriteCmdArray(0xB8, 0x1101, buf.data(), 4096));
    EXPECT_EQ(1, FxSendCommand(h, 0xB8, 0x1101, 1, buf.data(), 4096));
    EXPECT_EQ(0, h->WriteCmdArray(0xB8, 0x1101, buf.data(), 4097));
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x1101, 0, buf.data(), 65535));
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x1101, 1, buf.data(), 5000));
    EXPECT_EQ(2, fx3sim_log_count());
    EXPECT_EQ(0, fx3sim_refused_control()) << "handed to WinUSB, which refuses it";
}

TEST_F(ControlChannel, AReadThatMovesLessThanAskedFails)
{
    const unsigned char value[4] = {0x78, 0x56, 0x34, 0x12};
    fx3sim_preset(0x56, value, 4);
    fx3sim_short_read(0x56, 2);
    EXPECT_EQ(0u, h->ReadCmdDWORD(0xB8, 0x56));
    unsigned char in[4] = {};
    fx3sim_short_read(0x56, 3);
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x56, 1, in, 4));
    fx3sim_short_read(0x56, 0);
    EXPECT_EQ(0, h->ReadCmdArray(0xB8, 0x56, in, 4));
    EXPECT_EQ(0x12345678u, h->ReadCmdDWORD(0xB8, 0x56)) << "a whole read";
}

// Writes go to the interface, where WinUSB puts the interface's number (0)
// in the low byte of wIndex; reads go to the device, which it leaves alone.
TEST_F(ControlChannel, WritesWhoseIndexWinUsbWouldRewriteFailUnsent)
{
    struct Case { int index, direction, result, wIndex; };
    const Case cases[] = {
        {0x0201, 0, 0, -1},
        {0x00FF, 0, 0, -1},
        {0x0200, 0, 1, 0x0200},
        {0x10400, 0, 1, 0x0400},
        {0x0201, 1, 1, 0x0201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index 0x" << std::hex << c.index << (c.direction ? " read" : " write"));
        fx3sim_log_clear();
        unsigned char b[2] = {1, 2};
        EXPECT_EQ(c.result, FxSendCommandEx3(h, 0xB8, 0x1101, c.index, c.direction, b, 2));
        auto t = Traffic();
        if (c.wIndex < 0) {
            EXPECT_TRUE(t.empty()) << "nothing reached the board";
        } else {
            ASSERT_EQ(1u, t.size());
            EXPECT_EQ(c.wIndex, t[0].index);
        }
    }
    EXPECT_EQ(0, fx3sim_refused_control());
}

TEST_F(ControlChannel, FailedTransferReturnsZero)
{
    unsigned char b[1] = {1};
    // The fault hits one transfer. The first call returns 0 although the next transfer would
    // succeed, so a command is not retried.
    fx3sim_fail_nth_control(1);
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x72, 0, b, 1));
    EXPECT_EQ(1, FxSendCommand(h, 0xB8, 0x72, 0, b, 1));
}

TEST_F(ControlChannel, ValueReadsAndWritesAreLeastSignificantFirst)
{
    ASSERT_EQ(1, h->WriteCmdDWORD(0, 0x1003, 0x11223344u));
    ASSERT_EQ(1, h->WriteCmdWORD(0xB8, 0x57, 0xA1B2));
    ASSERT_EQ(1, h->WriteCmdBYTE(0xB8, 0x56, 0x7F));
    EXPECT_EQ((std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}), fx3sim::Peek(0x1003));
    EXPECT_EQ(0x11223344u, h->ReadCmdDWORD(0xB8, 0x1003));
    EXPECT_EQ(0xA1B2, h->ReadCmdWORD(0xB8, 0x57));
    EXPECT_EQ(0x7F, h->ReadCmdBYTE(0, 0x56));
    auto t = Traffic();
    ASSERT_EQ(6u, t.size());
    EXPECT_EQ(0xB8, t[0].request) << "request 0 means 0xB8";
    EXPECT_EQ(0xB8, t[5].request);
    // In call order: three writes, then three reads, with widths of 4, 2 and 1 bytes.
    const int lengths[] = {4, 2, 1, 4, 2, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lengths[i], t[i].length) << i;
}

TEST_F(ControlChannel, FailedValueReadReturnsZero)
{
    // The register holds 0x1234, so a 0 can only come from the failed read. A caller cannot tell
    // that 0 from a register that holds zero.
    const unsigned char preset[2] = {0x34, 0x12};
    fx3sim_preset(0x57, preset, 2);
    fx3sim_fail_register(0x57, 1, 1);
    EXPECT_EQ(0, h->ReadCmdWORD(0xB8, 0x57));
}

TEST_F(ControlChannel, ArrayReadIsCappedAtOneSectorButWritesAreNot)
{
    std::vector<unsigned char> buf(600, 0xAB);
    // Returns 1 although just 512 of the 600 bytes are requested, so the result does not tell the
    // caller that the read was cut short.
    EXPECT_EQ(1, h->ReadCmdArray(0xB8, 0x1101, buf.data(), 600));
    EXPECT_EQ(1, h->WriteCmdArray(0xB8, 0x1101, buf.data(), 600));
    EXPECT_EQ(0, h->ReadCmdArray(0xB8, 0x1101, nullptr, 600));
    EXPECT_EQ(0, h->WriteCmdArray(0xB8, 0x1101, buf.data(), 0));
    auto t = Traffic();
    // The null and zero-length calls add nothing to the log.
    ASSERT_EQ(2u, t.size());
    EXPECT_EQ(512, t[0].length);
    EXPECT_EQ(600, t[1].length);
}

TEST_F(ControlChannel, IsUsb3FollowsTheBoardSpeed)
{
    // 7 is neither possible answer, so it shows whether a refused call touched the output.
    int out = 7;
    EXPECT_EQ(0, FxIsUsb3(nullptr, &out));
    EXPECT_EQ(7, out);
    EXPECT_EQ(1, FxIsUsb3(h, &out));
    EXPECT_EQ(1, out);
    EXPECT_EQ(0, FxIsUsb3(h, nullptr)) << "no place for the answer";

    fx3sim_set_super_speed(0);
    // The new speed is checked on a second handle opened after the change, while h stays open for
    // TearDown to close.
    CUsbDevEx* high = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, high);
    EXPECT_EQ(1, FxIsUsb3(high, &out));
    EXPECT_EQ(0, out);
    FxClose(high);
}

TEST_F(ControlChannel, CheckUsbHandleComparesTheDriverHandle)
{
    void* driver = fx3sim_driver_handle();
    EXPECT_EQ(1, FxCheckUsbHandle(h, driver));
    EXPECT_EQ(0, FxCheckUsbHandle(h, reinterpret_cast<HANDLE>(0x1234)));
    EXPECT_EQ(0, FxCheckUsbHandle(nullptr, driver));
    // An all-ones address is no object, so the call has to return 0 without reading through it.
    EXPECT_EQ(0, FxCheckUsbHandle(reinterpret_cast<CUsbDevEx*>(~uintptr_t(0)), driver));
}

TEST_F(ControlChannel, SmallEntryPoints)
{
    // The two reset calls report success even for a null handle, unlike the other calls here that
    // are given one.
    EXPECT_EQ(1, FxResetEndPoint(nullptr));
    EXPECT_EQ(1, FxResetDevice(nullptr));
    EXPECT_EQ(0, FxInitDev(nullptr));
    EXPECT_EQ(0, FxInitDev(h));
    EXPECT_EQ(0, FxResetDev(nullptr));
    EXPECT_EQ(0, FxSendMemDataBegin(nullptr));
    EXPECT_EQ(1, FxSendMemDataBegin(h));
    EXPECT_EQ(1, h->m_memDataMode);
    EXPECT_EQ(1, FxSendMemDataEnd(h));
    EXPECT_EQ(0, h->m_memDataMode);
    // The values are cut to 8, 16 and 16 bits: 0x1C1 becomes 0xC1, 0x12345 becomes 0x2345 and
    // 0x10009 becomes 0x0009.
    EXPECT_EQ(1, FxSetParam(h, 0x1C1, 0x12345, 0x10009));
    EXPECT_EQ(0xC1, h->m_request);
    EXPECT_EQ(0x2345, h->m_value);
    EXPECT_EQ(0x0009, h->m_index);
    EXPECT_EQ(0, FxSetParam(nullptr, 1, 2, 3));
    // Has to come before FxResetDev, whose three init requests would otherwise be counted here.
    EXPECT_EQ(0, fx3sim_log_count());

    EXPECT_EQ(1, FxResetDev(h));
    EXPECT_EQ(3, fx3sim_log_count()) << "the init sequence again";
}

TEST_F(ControlChannel, ResetsCountAndReachTheBoard)
{
    EXPECT_EQ(1, FxResetDevice(h));
    // The two counters are separate: the endpoint reset that follows raises its own and adds
    // nothing to this one.
    EXPECT_EQ(1, h->m_deviceResetCount);
    EXPECT_EQ(1, FxResetEndPoint(h));
    EXPECT_EQ(1, h->m_endpointResetCount);
    EXPECT_EQ(1, fx3sim_is_open()) << "mode 1 does not reopen";
}

TEST_F(ControlChannel, ClosedObjectRefusesTransfers)
{
    unsigned char b[1] = {1};
    // Ends the connection but not the object, so h can still be called, reopened and finally freed
    // by the fixture.
    EXPECT_EQ(1, h->Close());
    EXPECT_EQ(0, FxSendCommand(h, 0xB8, 0x72, 0, b, 1));
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(1, h->Open(0)) << "the device object can be opened again";
    EXPECT_EQ(1, FxSendCommand(h, 0xB8, 0x72, 0, b, 1));
}

}  // namespace
