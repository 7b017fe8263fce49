// Keys of the command and notification tables.
#include <gtest/gtest.h>
#include "xhandler_keys.h"

namespace {

TEST(HandlerKeys, NotificationKeysKeepControlAndCodeApart)
{
    const uint32_t dblclk = static_cast<uint32_t>(-3), itemChanged = static_cast<uint32_t>(-101);
    // The control number fills the upper 32 bits and the code the lower: 1006 is 0x3EE and -101 is
    // 0xFFFFFF9B. A code widened with its sign would set the whole upper half, and controls 0 and
    // 1 would share a key.
    struct Case {
        uint32_t idCtrl, code;
        uint64_t key;
    } const cases[] = {
        {0, dblclk, 0x00000000FFFFFFFDull},
        {1, dblclk, 0x00000001FFFFFFFDull},   // must differ from (0, -3)
        {1006, itemChanged, 0x000003EEFFFFFF9Bull},
        {static_cast<uint32_t>(-1), 0, 0xFFFFFFFF00000000ull},
        {0x7FFFFFFF, 0x80000000u, 0x7FFFFFFF80000000ull},
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, NotifyKey(c.idCtrl, c.code)) << c.idCtrl << ", " << c.code;
}

TEST(HandlerKeys, CommandsMatchOnTheLowWordOnly)
{
    // 0x00030064 keeps 0x0064, which is 100; 0x10000 keeps nothing and gives key 0.
    struct Case {
        uint32_t wParam, key;
    } const cases[] = {
        {100, 100},
        {0x00030064, 100},   // EN_CHANGE-like high word
        {0xFFFF0064, 100},
        {0xFFFF, 0xFFFF},
        {0x10000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, CommandKey(c.wParam)) << std::hex << c.wParam;
}

}  // namespace
