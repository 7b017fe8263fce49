// Rectangle sides without signed overflow, the default rectangle included.
#include <gtest/gtest.h>
#include <climits>
#include "rect_extent.h"

namespace {

TEST(RectExtent, MeasuresSidesAndKeepsTheDefaultMarker)
{
    constexpr int kUseDefault = INT_MIN;   // CW_USEDEFAULT
    struct Case {
        int32_t from, to;
        int extent;
    } const cases[] = {
        {10, 110, 100},
        {-5, 5, 10},
        {0, 0, 0},
        {kUseDefault, 0, kUseDefault},   // the default rectangle's width and height
        {100, 10, -90},
        {INT_MIN, INT_MAX, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.extent, ATL::RectExtent(c.from, c.to)) << c.from << " to " << c.to;
}

}  // namespace
