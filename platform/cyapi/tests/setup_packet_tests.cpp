#include "setup_packet.h"
#include <gtest/gtest.h>

TEST(SetupPacket, RequestTypeFromEndpointFields)
{
    struct Case { uint8_t dir, type, target, expected; };
    const Case cases[] = {
        {0, 2, 1, 0x41},  // vendor write to the interface
        {1, 2, 0, 0xC0},  // vendor read from the device
        {0, 1, 1, 0x21},  // class write: the init request
        {0, 2, 0, 0x40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, cyapi::RequestType(c.dir, c.type, c.target))
            << int(c.dir) << "/" << int(c.type) << "/" << int(c.target);
}
