// With nothing attached the transport asks the real system, which has no
// board here, as a machine with none plugged in: nothing opens and nothing is
// sent.
#include "fx3link.h"
#include <gtest/gtest.h>

namespace {

TEST(NoDevice, NothingOpensAndNullHandlesAreRefused)
{
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(nullptr, FxOpen(index, NULL)) << index;
    unsigned char byte = 1;
    EXPECT_EQ(0, FxSendCommand(nullptr, 0xB8, 0x40, 0, &byte, 1));
    int usb3 = -1;
    EXPECT_EQ(0, FxIsUsb3(nullptr, &usb3));
    EXPECT_EQ(0, FxCheckUsbHandle(nullptr, NULL));
}

}  // namespace
