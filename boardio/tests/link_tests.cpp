// Opening and closing, the open flag, the error path and the lock.
#include "board_fixture.h"
#include <atomic>
#include <thread>

using namespace boardtest;

namespace {

// Address passed to the latest CloseFromCallback call. It is for comparing only: when the callback
// runs inside open_usb_board, it is the address of open's own variable, which is gone once open
// has returned.
BoardHandle* g_closeThrough = nullptr;

// Closes the board from inside the library's error path. The address given is that of the variable
// holding the handle, so the close also sets that variable to null, and the code that raised the
// error must cope with finding it so.
void CloseFromCallback(BoardHandle* h)
{
    RecordCallback(h);
    g_closeThrough = h;
    close_usb_board(h);
}

TEST(Open, OpensDeviceZeroThenResetsTheModbusBridge)
{
    fx3sim_reset();
    BoardHandle h = open_usb_board(nullptr);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(1, fx3sim_is_open()) << "device 0, the only one";
    EXPECT_EQ(3, fx3sim_init_count()) << "the transport's init sequence";
    std::vector<std::string> wire = Wire();
    // Three init transfers take indexes 0 to 2, so the write that resets the bridge is the fourth,
    // at index 3. The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(4u, wire.size());
    EXPECT_EQ(W(0x2003, {0x00}), wire[3]);
    fx3sim_log_clear();
    EXPECT_EQ(1, cpu_usb_adjust_device_in(&h)) << "the board is open";
    close_usb_board(&h);
    EXPECT_EQ(nullptr, h);
    EXPECT_EQ(0, fx3sim_is_open());
}

// The open flag changes only when an open succeeds or the board is closed or fails. An open that
// gets no device leaves the flag set by an earlier handle, so that handle goes on working.
TEST(Open, FailedOpenReturnsNullAndKeepsTheOpenFlag)
{
    fx3sim_reset();
    fx3sim_set_device_count(0);
    EXPECT_EQ(nullptr, open_usb_board(nullptr));
    EXPECT_EQ(0, fx3sim_log_count());

    fx3sim_set_device_count(1);
    BoardHandle h = open_usb_board(nullptr);
    ASSERT_NE(nullptr, h);
    fx3sim_fail_open(1);
    EXPECT_EQ(nullptr, open_usb_board(nullptr));
    fx3sim_log_clear();
    EXPECT_EQ(1, cpu_usb_adjust_device_in(&h)) << "the first board stays open";
    EXPECT_EQ(1, fx3sim_log_count());
    close_usb_board(&h);
}

TEST(Open, FailedBridgeResetRunsTheErrorPathAndReturnsTheHandle)
{
    fx3sim_reset();
    Callbacks() = {};
    cpu_usb_set_error_callback(RecordCallback);
    fx3sim_fail_register(0x2003, 0, 1);
    BoardHandle h = open_usb_board(nullptr);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(1, Callbacks().count);
    EXPECT_NE(&h, Callbacks().last) << "open's own variable";
    fx3sim_log_clear();
    // The command is refused before it reaches the wire, yet it runs the error path too: the log
    // stays empty while the callback count goes from 1 to 2.
    EXPECT_EQ(0, cpu_usb_adjust_device_in(&h));
    EXPECT_EQ(0, fx3sim_log_count()) << "the board counts as closed";
    EXPECT_EQ(2, Callbacks().count);
    // The handle returned by the failed open is still allocated, so the caller has to close it
    // even though every command on it fails.
    close_usb_board(&h);
    EXPECT_EQ(0, fx3sim_is_open());
    // The callback is set without a handle, so it belongs to the library and not to a board. It
    // has to be removed here, or it would still be in place for the next test.
    cpu_usb_set_error_callback(nullptr);
}

TEST(Open, CallbackMayCloseTheBoardDuringOpen)
{
    fx3sim_reset();
    Callbacks() = {};
    cpu_usb_set_error_callback(CloseFromCallback);
    fx3sim_fail_register(0x2003, 0, 1);
    // Open returns what its variable holds after the error path. The callback has set it to null,
    // so the caller never receives a freed handle.
    EXPECT_EQ(nullptr, open_usb_board(nullptr));
    EXPECT_EQ(1, Callbacks().count);
    EXPECT_EQ(0, fx3sim_is_open()) << "closed and freed through open's variable";
    cpu_usb_set_error_callback(nullptr);
}

TEST(Open, SeikoOpensNothing)
{
    fx3sim_reset();
    // The result has all bits set and is not null, so a plain null check on it does not tell that
    // nothing was opened.
    EXPECT_EQ(reinterpret_cast<BoardHandle>(~static_cast<uintptr_t>(0)), open_usb_board_seiko());
    EXPECT_EQ(0, fx3sim_open_count());
    EXPECT_EQ(0, fx3sim_log_count());
}

using Link = OpenBoard;

TEST_F(Link, CloseFreesTheHandleAndLaterCommandsFailWithoutTraffic)
{
    close_usb_board(&h);
    EXPECT_EQ(nullptr, h);
    EXPECT_EQ(0, fx3sim_is_open());
    EXPECT_EQ(0, Callbacks().count);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(0, cpu_usb_adjust_device_in(&h));
        EXPECT_EQ(i, Callbacks().count) << "once per failed command";
        EXPECT_EQ(&h, Callbacks().last);
    }
    // Neither the close nor the two refused commands put a transfer on the wire.
    EXPECT_EQ(0, fx3sim_log_count());
}

// The open flag is one for the library and not one per handle. Closing a variable that holds null
// frees nothing but clears the flag, so commands through h fail while its device is still open.
TEST_F(Link, CloseOfANullVariableStillClearsTheOpenFlag)
{
    BoardHandle none = nullptr;
    close_usb_board(&none);
    EXPECT_EQ(nullptr, none);
    EXPECT_EQ(1, fx3sim_is_open()) << "the open board's handle is not touched";
    EXPECT_EQ(0, cpu_usb_adjust_device_in(&h));
    EXPECT_EQ(0, fx3sim_log_count());
}

TEST_F(Link, ErrorPathClearsTheFlagCallsBackAndKeepsTheHandle)
{
    // A second variable with the same handle separates the two things the callback could be given:
    // it must receive &other, although h holds an equal value.
    BoardHandle other = h;
    EXPECT_EQ(0, close_usb_board_errorcode(&other));
    EXPECT_EQ(1, Callbacks().count);
    EXPECT_EQ(&other, Callbacks().last) << "the address given";
    EXPECT_EQ(h, other);
    EXPECT_EQ(1, fx3sim_is_open()) << "handle still allocated";
    EXPECT_EQ(0, cpu_set_y_motor_synchronizing(&h, 1));
    EXPECT_EQ(0, fx3sim_log_count());

    BoardHandle again = open_usb_board(nullptr);   // only open sets the flag again
    ASSERT_NE(nullptr, again);
    fx3sim_log_clear();
    EXPECT_EQ(1, cpu_set_y_motor_synchronizing(&again, 1));
    close_usb_board(&again);
}

TEST_F(Link, CallbackCanBeReplacedAndRemoved)
{
    cpu_usb_set_error_callback(CloseFromCallback);
    // Cleared first, so that finding &h here later proves that this failure, and not an earlier
    // test, called the callback.
    g_closeThrough = nullptr;
    fx3sim_fail_nth_control(1);
    EXPECT_EQ(0, cpu_usb_adjust_device_in(&h));
    EXPECT_EQ(&h, g_closeThrough);
    EXPECT_EQ(nullptr, h) << "the callback closed the board";
    EXPECT_EQ(0, fx3sim_is_open());

    cpu_usb_set_error_callback(nullptr);
    // The handle is null since the callback closed the board, so the command still fails. The
    // count of 1 comes from the failure before the callback was removed.
    EXPECT_EQ(0, cpu_usb_adjust_device_in(&h));
    EXPECT_EQ(1, Callbacks().count) << "no callback once removed";
}

// The transport keeps each request's fields in the device object: without
// the lock one thread's register or direction ends up in the other's transfer.
TEST_F(Link, TransfersOfTwoThreadsStayWhole)
{
    constexpr int kPerThread = 20000;
    // Both threads spin on this until it is set, so neither gets through its loop before the other
    // has started and their transfers overlap.
    std::atomic<bool> go{false};
    std::thread writer([&] {
        while (!go) {}
        for (int i = 0; i < kPerThread; ++i)
            cpu_set_y_motor_synchronizing(&h, 0x11111111);
    });
    std::thread reader([&] {
        while (!go) {}
        uint32_t count;
        for (int i = 0; i < kPerThread; ++i)
            cpu_usb_get_mulse_count(&h, &count);
    });
    go = true;
    writer.join();
    reader.join();
    // A transfer that mixes the two commands, such as the write's register with the read's
    // direction, matches neither expected text and lands in other. The two exact counts show that
    // no transfer was lost or doubled. The threads ignore the return values, and the callback
    // count of 0 stands in for them.
    int writes = 0, reads = 0, other = 0;
    for (const std::string& t : Wire()) {
        if (t == W(0x1201, {0x11, 0x11, 0x11, 0x11}))
            ++writes;
        else if (t == R(0x50, 4))
            ++reads;
        else
            ++other;
    }
    EXPECT_EQ(kPerThread, writes);
    EXPECT_EQ(kPerThread, reads);
    EXPECT_EQ(0, other);
    EXPECT_EQ(0, Callbacks().count);
}

}  // namespace
