// A board that never reports FIFO ready, or whose reads all fail, ends the
// wait after its bound without starting the print or closing the board.
#include "command_table.h"
#include <windows.h>

using namespace legacytest;

namespace {

TEST(FifoBound, GivesUpWithoutStartingThePrint)
{
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "every read fails" : "never ready");
        BoardHandle h = OpenFresh(1, {{0x0B, {0x00}}});
        ezusbsim_fail_register(0x0B, failing ? 1 : 0);
        const DWORD start = GetTickCount();
        EXPECT_EQ(0, cpu_usb_get_fifo_prepare(&h));
        const DWORD waited = GetTickCount() - start;
        EXPECT_GE(waited, 9900u);
        EXPECT_LT(waited, 15000u);
        EXPECT_NE(nullptr, h);
        for (const std::string& r : Wire())
            EXPECT_EQ(R(0x0B, 1), r) << "no print start";
        close_usb_board(&h);
    }
}

}  // namespace
