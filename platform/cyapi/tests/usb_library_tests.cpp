// The USB library on its own, over the simulated board's WinUSB: the board is
// attached to this program's own imports of the system calls.
#include "CyAPI.h"
#include "attach_environment.h"
#include "fx3sim.h"
#include "fx3sim_bulk.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

::testing::Environment* const g_board =
    ::testing::AddGlobalTestEnvironment(new AttachBoard(nullptr, fx3sim_attach));

const GUID kBoardClass = {0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}};

// Each test gets a freshly reset board and a newly opened device, with the control endpoint set up
// for a vendor request to the interface. Target 1 and ReqType 2 make the request type 0x41 for a
// write and 0xC1 for a read.
class UsbLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx3sim_reset();
        dev = new CCyUSBDevice(nullptr, kBoardClass, TRUE);
        ASSERT_NE(nullptr, dev->ControlEndPt);
        ASSERT_NE(nullptr, dev->BulkOutEndPt);
        // Cleared after the open, so that the log counts in the tests cover their own requests
        // alone.
        fx3sim_log_clear();
        CCyControlEndPoint* ep = dev->ControlEndPt;
        ep->Target = 1;
        ep->ReqType = 2;
        ep->ReqCode = 0xB8;
        ep->Value = 0x1101;
    }
    // The destructor closes the device, and that deletes the endpoints, which abort what is
    // pending, before the WinUSB handle is freed.
    void TearDown() override { delete dev; }

    CCyUSBDevice* dev = nullptr;
};

Fx3SimBulkCounts Counts()
{
    Fx3SimBulkCounts c;
    fx3sim_bulk_counts(&c);
    return c;
}

TEST_F(UsbLibrary, ResetClearsAHaltedPipeWhateverSetInterfaceAnswers)
{
    for (bool stalls : {false, true}) {
        SCOPED_TRACE(stalls ? "SET_INTERFACE stalled" : "SET_INTERFACE taken");
        // The fixture has already opened a device. It is deleted first because SetUp overwrites
        // dev, and the new board starts the second round with its counts at zero.
        TearDown();
        SetUp();
        fx3sim_fail_set_interface(stalls);
        Fx3SimBulkFault stall = {};
        stall.result = 1;
        fx3sim_bulk_fault(1, &stall);
        CCyBulkEndPoint* ep = dev->BulkOutEndPt;
        ep->TimeOut = 200;
        unsigned char data[512] = {};
        LONG n = sizeof data;
        EXPECT_FALSE(ep->XferData(data, n));
        EXPECT_EQ(0xC0000004u, ep->UsbdStatus) << "a stalled pipe";
        // XferData replaces the length with the bytes moved, so it is set again before each call.
        n = sizeof data;
        EXPECT_FALSE(ep->XferData(data, n)) << "halted";
        EXPECT_TRUE(dev->Reset());
        n = sizeof data;
        EXPECT_TRUE(ep->XferData(data, n));
        // TimeOut is still 200, and an unchanged value is normally not sent again. Reset makes the
        // endpoint forget what it set, so this write must set the pipe policy anew.
        Fx3SimBulkTransfer last;
        ASSERT_EQ(1, fx3sim_bulk_log_get(fx3sim_bulk_log_count() - 1, &last));
        EXPECT_EQ(200u, last.timeoutMs) << "the timeout given again after the reset";
        EXPECT_EQ(1, Counts().pipeResets);
        // Counts the SET_INTERFACE requests that were taken. Reset ignores the answer and returns
        // true in both rounds.
        EXPECT_EQ(stalls ? 0 : 1, Counts().portResets);
    }
    dev->Close();
    EXPECT_FALSE(dev->Reset()) << "no device open";
}

TEST_F(UsbLibrary, ControlTransfersAboveFourKiBAreRefusedWithAStatus)
{
    CCyControlEndPoint* ep = dev->ControlEndPt;
    std::vector<unsigned char> buf(4097, 0x5A);
    LONG n = 4097;
    EXPECT_FALSE(ep->Write(buf.data(), n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(0xC0000000u, ep->UsbdStatus);
    // Submit refuses the length before calling WinUSB. Its error 87 (0x57) has no USB meaning, so
    // StatusOfError gives 0xC0070000 | 0x57.
    EXPECT_EQ(0xC0070057u, ep->NtStatus) << "ERROR_INVALID_PARAMETER";
    n = 4097;
    EXPECT_FALSE(ep->Read(buf.data(), n));
    n = 4096;
    EXPECT_TRUE(ep->Write(buf.data(), n));
    EXPECT_EQ(4096, n);
    EXPECT_EQ(0u, ep->UsbdStatus);
    EXPECT_EQ(1, fx3sim_log_count());
    EXPECT_EQ(0, fx3sim_refused_control()) << "nothing above the limit reached the system";
}

TEST_F(UsbLibrary, RequestsToTheInterfaceKeepTheIndexTheySayOrAreRefused)
{
    struct Case { UCHAR target; WORD index; bool sent; };
    // For target 1 the low byte of the index must be the interface number, here 0: 0x0201 has 1
    // and is refused, 0x0200 has 0 and passes with its high byte free. Target 0 is not checked.
    const Case cases[] = {
        {1, 0x0201, false}, {1, 0x00FF, false}, {1, 0x0200, true}, {0, 0x0201, true},
    };
    CCyControlEndPoint* ep = dev->ControlEndPt;
    for (bool read : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (read ? "read" : "write") << " to target " << int(c.target)
                                            << " index 0x" << std::hex << c.index);
            fx3sim_log_clear();
            ep->Target = c.target;
            ep->Index = c.index;
            unsigned char b[2] = {1, 2};
            LONG n = sizeof b;
            EXPECT_EQ(c.sent, read ? ep->Read(b, n) : ep->Write(b, n));
            EXPECT_EQ(c.sent ? 0u : 0xC0070057u, ep->NtStatus);
            ASSERT_EQ(c.sent ? 1 : 0, fx3sim_log_count());
            Fx3SimTransfer t;
            // The record is read only after a request was sent and fetched; otherwise t is
            // uninitialised.
            if (c.sent && fx3sim_log_get(0, &t)) {
                EXPECT_EQ(c.index, t.wIndex) << "as the caller gave it";
            }
        }
    }
}

TEST_F(UsbLibrary, AnAbortWaitsForItsRequestsWithinABound)
{
    CCyControlEndPoint* ep = dev->ControlEndPt;
    unsigned char data[4] = {1, 2, 3, 4};
    OVERLAPPED ov = {};
    // An auto-reset event, not signalled. Waiting looks at the OVERLAPPED itself and uses the
    // event only to wake early.
    ov.hEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    fx3sim_timeout_nth_control(1);
    // With the cancellation held back, the request stays pending after CancelIoEx, which drives
    // Abort into its time limit.
    fx3sim_hold_cancellations(1);
    PUCHAR context = ep->BeginDataXfer(data, sizeof data, &ov);
    EXPECT_FALSE(ep->WaitForXfer(&ov, 50));
    const DWORD start = GetTickCount();
    EXPECT_FALSE(ep->Abort()) << "the cancelled request has not completed";
    // Abort gives all its requests one shared limit of 1000 ms; the rest is room for a slow
    // machine.
    EXPECT_LT(GetTickCount() - start, 3000u);
    EXPECT_TRUE(dev->Reset()) << "the pipes were reset";
    EXPECT_EQ(0, Counts().portResets) << "SET_INTERFACE refused while a request is pending";
    fx3sim_hold_cancellations(0);
    // The failed Abort kept the request in its list, so this one can collect and drop it. That
    // must happen before data and ov, both on the stack, go out of scope.
    EXPECT_TRUE(ep->Abort()) << "now it has";
    LONG len = sizeof data;
    // Abort has deleted the request behind context. FinishDataXfer looks the pointer up in its
    // list before using it, finds nothing and returns false.
    EXPECT_FALSE(ep->FinishDataXfer(data, len, &ov, context)) << "the abort ended it";
    EXPECT_EQ(0, fx3sim_stale_completions());
    EXPECT_EQ(0, fx3sim_hung_waits());
    CloseHandle(ov.hEvent);
}

// Indices follow the system's enumeration: when a device leaves, the ones
// after it move up, and only the path tells a device.
TEST(UsbLibraryDevices, ReopenOpensTheDeviceItHadOpen)
{
    fx3sim_reset();
    fx3sim_set_device_count(3);
    CCyUSBDevice dev(nullptr, kBoardClass, FALSE);
    EXPECT_FALSE(dev.Reopen()) << "nothing was opened";
    ASSERT_TRUE(dev.Open(1));
    fx3sim_unplug_device(0);
    // The number of opens so far is also the position of the next one in the simulator's record.
    const int opens = fx3sim_open_count();
    EXPECT_TRUE(dev.Reopen());
    EXPECT_EQ(1, fx3sim_opened_device(opens)) << "now at index 0";
    EXPECT_NE(nullptr, dev.BulkOutEndPt);
    fx3sim_unplug_device(1);
    EXPECT_FALSE(dev.Reopen()) << "the device is gone";
    // Reopen closes before it tries the path, so a failure leaves no endpoints.
    EXPECT_EQ(nullptr, dev.ControlEndPt);
    EXPECT_EQ(-1, fx3sim_opened_device(opens + 1)) << "device 2, now at index 0, not taken in its place";
}

TEST(UsbLibraryDevices, EachBoardHasItsOwnBulkPipe)
{
    fx3sim_reset();
    fx3sim_set_device_count(2);
    CCyUSBDevice first(nullptr, kBoardClass, FALSE), second(nullptr, kBoardClass, FALSE);
    ASSERT_TRUE(first.Open(0));
    ASSERT_TRUE(second.Open(1));
    Fx3SimBulkFault stall = {};
    stall.result = 1;
    fx3sim_bulk_fault(1, &stall);
    // Writes are counted across both boards: fault 1 meets the first board's write, fault 2 the
    // second's.
    fx3sim_bulk_fault(2, &stall);
    unsigned char a[512], b[256];
    std::fill(a, a + sizeof a, 0xA1);
    std::fill(b, b + sizeof b, 0xB2);
    LONG n = sizeof a;
    EXPECT_FALSE(first.BulkOutEndPt->XferData(a, n));
    n = sizeof b;
    EXPECT_FALSE(second.BulkOutEndPt->XferData(b, n));
    EXPECT_TRUE(first.BulkOutEndPt->Reset());
    EXPECT_EQ(0, fx3sim_bulk_halted(0));
    EXPECT_EQ(1, fx3sim_bulk_halted(1)) << "a pipe reset of the other device";

    n = sizeof a;
    EXPECT_TRUE(first.BulkOutEndPt->XferData(a, n));
    n = sizeof b;
    EXPECT_FALSE(second.BulkOutEndPt->XferData(b, n));
    EXPECT_EQ(1, Counts().haltedWrites);
    EXPECT_TRUE(second.Reset());
    n = sizeof b;
    EXPECT_TRUE(second.BulkOutEndPt->XferData(b, n));

    // Only the writes that succeeded advance the position: one of 512 bytes here, one of 256 on
    // the other board.
    EXPECT_EQ(512u, fx3sim_dma_position_of(0));
    EXPECT_EQ(256u, fx3sim_dma_position_of(1));
    uint64_t size0 = 0, size1 = 0;
    const uint8_t* image0 = fx3sim_bulk_image_of(0, &size0);
    const uint8_t* image1 = fx3sim_bulk_image_of(1, &size1);
    // The sizes are asserted first because the comparisons below read that many bytes from the
    // images.
    ASSERT_EQ(512u, size0);
    ASSERT_EQ(256u, size1);
    EXPECT_TRUE(std::equal(a, a + sizeof a, image0));
    EXPECT_TRUE(std::equal(b, b + sizeof b, image1));

    // The counters a device's file reads are that device's.
    CCyControlEndPoint* ep = second.ControlEndPt;
    ep->Target = 0;
    ep->ReqType = 2;
    ep->ReqCode = 0xB8;
    ep->Value = 0x1206;
    ep->Index = 0;
    unsigned char counters[9] = {};
    n = sizeof counters;
    ASSERT_TRUE(ep->Read(counters, n));
    // Low byte first: 256 arrives as 0x00, 0x01.
    EXPECT_EQ(256u, counters[0] | (counters[1] << 8u)) << "P of the second board";

    // Unplugging does not close the device object, so its endpoints still exist and their
    // transfers fail instead.
    fx3sim_unplug_device(1);
    n = sizeof b;
    EXPECT_FALSE(second.BulkOutEndPt->XferData(b, n)) << "through the file of a board that left";
    n = sizeof counters;
    EXPECT_FALSE(ep->Read(counters, n));
}

}  // namespace
