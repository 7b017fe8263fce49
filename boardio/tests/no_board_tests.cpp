// The library and its transport alone, nothing attached: the real system,
// which has no board here. Open gives null; a command fails and the host
// hears of it through its callback, as with any closed board.
#include "boardio.h"
#include <gtest/gtest.h>

namespace {

int g_callbacks = 0;
void CountCallback(BoardHandle*) { ++g_callbacks; }

TEST(NoBoard, OpenFailsAndCommandsReportFailure)
{
    cpu_usb_set_error_callback(CountCallback);
    EXPECT_EQ(nullptr, open_usb_board(nullptr));
    BoardHandle h = nullptr;
    EXPECT_EQ(0, cpu_usb_set_pic_begin(&h, 100));
    EXPECT_EQ(1, g_callbacks);
    EXPECT_EQ(3, cpu_usb_get_boardio_link_type());
}

}  // namespace
