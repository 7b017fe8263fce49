// Block size on a system older than Vista. This program runs with Wine
// reporting Windows XP (a per-program version setting in the test prefix).
#include "fx3link.h"
#include "bulk_support.h"
#include <gtest/gtest.h>

using namespace bulk;

namespace {

TEST(OldWindows, HighSpeedSendsMegabyteBlocks)
{
    OSVERSIONINFOA v = {};
    v.dwOSVersionInfoSize = sizeof v;
    ASSERT_TRUE(GetVersionExA(&v));
    ASSERT_LE(v.dwMajorVersion, 5u) << "the prefix must report an older Windows to this program";

    struct Case { bool superSpeed; uint32_t block; size_t blocks; };
    const Case cases[] = {{false, 1u * kMiB, 12}, {true, 5u * kMiB, 3}};
    const auto data = Raster(12 * kMiB);
    for (const Case& c : cases) {
        fx3sim_reset();
        fx3sim_set_super_speed(c.superSpeed);
        CUsbDevEx* h = FxOpen(0, nullptr);
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(c.block, h->GetMaxBufSize());
        ASSERT_EQ(1, FxSendData(h, const_cast<uint8_t*>(data.data()), 12 * kMiB));
        auto blocks = Blocks(data.data());
        ASSERT_EQ(c.blocks, blocks.size());
        EXPECT_EQ(c.block, blocks[0].length);
        EXPECT_TRUE(ImageHolds(data, 0, data.size()));
        FxClose(h);
    }
}

}  // namespace
