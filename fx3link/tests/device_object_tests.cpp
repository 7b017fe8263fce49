// Ownership and fields of the device object.
#include "fx3link.h"
#include "fx3sim_testing.h"
#include <gtest/gtest.h>

namespace {

// SendCmd looks at m_opened, not at the device itself. The simulated board is already open after
// construction, yet the flag is still 0, so the command returns 0.
TEST(DeviceObject, WindowConstructorOpensDeviceZeroWithDefaults)
{
    fx3sim_reset();
    {
        CUsbDevEx dev(HWND(nullptr));
        EXPECT_EQ(1, fx3sim_is_open());
        EXPECT_NE(nullptr, dev.GetDeviceHandle());
        EXPECT_EQ(0xB8, dev.m_request);
        EXPECT_EQ(0, dev.m_opened) << "only Open sets the flag";
        EXPECT_EQ(2, dev.m_paramMode);
        EXPECT_EQ(1500, dev.m_timeOut);
        unsigned char b[1] = {0};
        EXPECT_EQ(0, dev.SendCmd(b, 1)) << "refused until Open";
    }
    EXPECT_EQ(0, fx3sim_is_open()) << "the destructor deletes the device";
}

TEST(DeviceObject, CopiesShareTheDeviceAndFreeItOnce)
{
    fx3sim_reset();
    auto* a = new CUsbDevEx(HWND(nullptr));
    ASSERT_EQ(1, a->Open(0));
    // From here to the first delete, three objects hold one device. The deletes of a and then b
    // each drop a share, and c frees the device when it goes out of scope.
    auto* b = new CUsbDevEx(*a);
    CUsbDevEx c(HWND(nullptr));   // holds a device of its own until assigned
    c = *a;
    EXPECT_EQ(a->GetDeviceHandle(), b->GetDeviceHandle());
    EXPECT_EQ(a->GetDeviceHandle(), c.GetDeviceHandle());
    EXPECT_EQ(1, b->m_opened);
    delete a;
    unsigned char v[1] = {5};
    EXPECT_EQ(1, b->WriteCmdBYTE(0xB8, 0x56, 9)) << "a copy outlives the original";
    EXPECT_EQ(9, c.ReadCmdBYTE(0xB8, 0x56));
    delete b;
    // By now c is the only holder. Self-assignment has to return before any share is dropped, or
    // the device would be deleted and the SendCmd below would use a dead pointer.
    c = c;
    EXPECT_EQ(1, c.SendCmd(v, 1));
}

TEST(DeviceObject, AdoptingConstructorTakesTheGivenDevice)
{
    fx3sim_reset();
    CUsbDevEx owner(HWND(nullptr));
    CUsbDevEx none(static_cast<CCyUSBDevice*>(nullptr));
    unsigned char b[1] = {0};
    EXPECT_EQ(0, none.Open(0));
    EXPECT_EQ(0, none.Close());
    EXPECT_EQ(0, none.ReadCmdArray(0xB8, 0x70, b, 1));
    EXPECT_EQ(0, none.ResetDev());
    EXPECT_EQ(0, none.IsUsb3());
    EXPECT_EQ(1, FxCheckUsbHandle(&owner, fx3sim_driver_handle()));
    EXPECT_EQ(0, FxCheckUsbHandle(&none, fx3sim_driver_handle()));
}

TEST(DeviceObject, CheckCanSendPollsTheStatusRegister)
{
    fx3sim_reset();
    CUsbDevEx* h = FxOpen(0, nullptr);
    ASSERT_NE(nullptr, h);
    fx3sim_log_clear();
    // With no ready bit in the register the poll gives up after 200 transfers and returns 0.
    EXPECT_EQ(0, h->CheckCanSend());
    EXPECT_EQ(200, fx3sim_log_count());
    // The value 0x02 in the first byte of 0x70 ends the poll on its first read, hence a single log
    // entry.
    const unsigned char canSend[4] = {0x02, 0, 0, 0};
    fx3sim_preset(0x70, canSend, 4);
    fx3sim_log_clear();
    EXPECT_EQ(1, h->CheckCanSend());
    EXPECT_EQ(1, fx3sim_log_count());
    FxClose(h);
}

}  // namespace
