// With nothing attached the library opens the real driver's device, which
// does not exist here, as on a machine without the older board: open gives
// null, and every request fails without the failure path having anything to
// close.
#include "boardio_g.h"
#include <gtest/gtest.h>

namespace {

TEST(NoDriver, OpenFailsAndCommandsReportFailure)
{
    EXPECT_EQ(nullptr, open_usb_board(nullptr));
    BoardHandle h = nullptr;
    EXPECT_EQ(0, cpu_usb_adjust_device_in(&h));
    EXPECT_EQ(0, cpu_usb_board_dma_begin(&h));
    EXPECT_EQ(nullptr, cpu_usb_get_buf_to_board(&h));
    EXPECT_EQ(0, close_usb_board(&h));
    EXPECT_EQ(2, cpu_usb_get_boardio_link_type());
}

}  // namespace
