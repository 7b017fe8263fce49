// Bridge addressing, and the refusal of writes to the read-only tables
// before any register transfer.
#include "modbus_bridge.h"
#include "modbus_frame.h"
#include "boardio_link.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The link stub appends here and the tests clear the list before a call, so its content belongs to
// that single call.
std::vector<int> g_transfers;   // register of each transfer

}  // namespace

// Stand-ins for the board link: every transfer fails after being counted.
int board_transfer(BoardHandle*, int, int reg, int, void*, int)
{
    // The register is recorded before the failure is returned. A refused call and a failed
    // transfer both give 0, and this list is what tells them apart.
    g_transfers.push_back(reg);
    return 0;
}

extern "C" int close_usb_board_errorcode(BoardHandle*) { return 0; }

// An empty pause keeps the busy poll from waiting between tries.
void modbus_poll_pause() {}

namespace {

TEST(ModbusMap, EveryAddressFallsInOneRegionWithItsFunctionCodes)
{
    struct Case {
        uint16_t address;
        ModbusRegion region;
        uint8_t read;
        uint8_t write;
        uint16_t dataAddress;
    };
    // The rows take the first and last address of each 0x4000-wide block, plus two inside. The
    // data address is the offset within the block: 0xC015 - 0xC000 = 0x0015.
    const Case cases[] = {
        {0x0000, ModbusRegion::DiscreteInputs, 2, 0, 0x0000},
        {0x3FFF, ModbusRegion::DiscreteInputs, 2, 0, 0x3FFF},
        {0x4000, ModbusRegion::Coils, 1, 5, 0x0000},
        {0x4004, ModbusRegion::Coils, 1, 5, 0x0004},
        {0x7FFF, ModbusRegion::Coils, 1, 5, 0x3FFF},
        {0x8000, ModbusRegion::InputRegisters, 4, 0, 0x0000},
        {0xBFFF, ModbusRegion::InputRegisters, 4, 0, 0x3FFF},
        {0xC000, ModbusRegion::HoldingRegisters, 3, 6, 0x0000},
        {0xC015, ModbusRegion::HoldingRegisters, 3, 6, 0x0015},
        {0xFFFF, ModbusRegion::HoldingRegisters, 3, 6, 0x3FFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Direction may change the function code only. For a read-only region a write maps to
        // function 0, still with its region and data address filled in.
        for (bool read : {true, false}) {
            const ModbusMapping m = modbus_map_address(c.address, read);
            EXPECT_EQ(c.region, m.region);
            EXPECT_EQ(read ? c.read : c.write, m.function);
            EXPECT_EQ(c.dataAddress, m.dataAddress);
        }
    }
}

TEST(ModbusTransfer, WritesToReadOnlyTablesAreRefusedWithoutTraffic)
{
    BoardHandle board = nullptr;
    for (uint16_t address : {0x0000, 0x0001, 0x3FFF, 0x8000, 0xBFFF}) {
        g_transfers.clear();
        // Result 0 alone would prove nothing, as the failing link gives it too; the empty list
        // shows that the refusal came first.
        EXPECT_EQ(0, modbus_transfer(&board, 1, address, 1, 0, nullptr, 0)) << address;
        EXPECT_TRUE(g_transfers.empty()) << address;
    }
    // Their neighbours across the boundaries do go to the bridge.
    for (uint16_t address : {0x4000, 0x7FFF, 0xC000}) {
        g_transfers.clear();
        // The result is not checked because the link fails anyway. One entry means the call got as
        // far as the first poll of 0x2003 and gave up there.
        modbus_transfer(&board, 1, address, 1, 0, nullptr, 0);
        EXPECT_EQ(std::vector<int>{0x2003}, g_transfers) << address << ": the busy poll";
    }
    g_transfers.clear();
    uint8_t out[2];
    modbus_transfer(&board, 1, 0x8000, 0, 1, out, sizeof out);
    EXPECT_EQ(std::vector<int>{0x2003}, g_transfers) << "reads of any table";
}

}  // namespace
