// The FIFO wait on a board that is gone runs its full 10 s, so this program
// runs apart from the others.
#include "board_fixture.h"
#include <windows.h>
#include <thread>

using namespace boardtest;

namespace {

// Runs two FIFO waits at once on a closed board, one on a helper thread, and checks that they give
// up on time while using little processor time. CpuMs adds the kernel and user time of the whole
// process, so both threads count; FILETIME counts in units of 100 ns, hence the division by 10000.
uint64_t CpuMs()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ms = [](FILETIME t) { return ((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000; };
    return ms(kernel) + ms(user);
}

using ClosedBoard = OpenBoard;

TEST_F(ClosedBoard, FifoWaitRunsOutWithoutBurningACore)
{
    DropLink();
    const uint64_t cpu0 = CpuMs();
    const DWORD t0 = GetTickCount();
    // Both start at -1, so a 0 further down can only be a returned result.
    int checked = -1, prepared = -1;
    DWORD checkMs = 0;
    std::thread check([&] {
        checked = cpu_usb_check_fifo(&h);
        checkMs = GetTickCount() - t0;
    });
    prepared = cpu_usb_get_fifo_prepare(&h);
    // The thread writes checked and checkMs, so they may be read only after this join.
    check.join();
    const DWORD wallMs = GetTickCount() - t0;
    const uint64_t cpuMs = CpuMs() - cpu0;

    EXPECT_EQ(0, checked) << "FIFO ready never came";
    EXPECT_GE(checkMs, 10000u);
    EXPECT_LT(checkMs, 16000u);
    EXPECT_EQ(0, prepared) << "the start-print read of 0x72 takes the error path";
    EXPECT_EQ(1, Callbacks().count) << "only that read calls back";
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_LT(cpuMs, wallMs / 2) << "two waits of " << wallMs << " ms took " << cpuMs << " ms of CPU";
}

}  // namespace
