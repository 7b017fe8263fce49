// Print-head parameter, temperature and pressure tables through the real
// DLLs.
#include "failing_calls.h"

using namespace boardtest;

namespace {

using HeadTables = FailingBoard;

// Checks the head table exports for 32, 64 and 128 heads: the bytes that writes send, the ints
// that reads make of the board's bytes, and what a failed transfer leaves behind. Two arrays tie
// exports to their register and head count; the tests loop over them, clear the log before a call
// and compare it with the expected transfers afterwards.
template <typename Values>
struct Table {
    const char* name;
    int (*run)(BoardHandle*, Values*);
    uint16_t reg;
    int heads;
};

using TableWrite = Table<const int>;
using TableRead = Table<int>;

// The exports ending in 48 carry 32 heads, that is 64 bytes on the wire.
const TableWrite kWrites[] = {
    {"parameters, 32 heads", cpu_usb_set_printhead_param_48, 0x79, 32},
    {"temperatures, 32 heads", cpu_usb_set_printhead_tempreture_48, 0x7A, 32},
    {"parameters, 64 heads", cpu_usb_set_printhead_param_64, 0x79, 64},
    {"temperatures, 64 heads", cpu_usb_set_printhead_tempreture_64, 0x7A, 64},
    {"parameters, 128 heads", cpu_usb_set_printhead_param_128, 0x79, 128},
    {"temperatures, 128 heads", cpu_usb_set_printhead_tempreture_128, 0x7A, 128},
};

const TableRead kReads[] = {
    {"temperatures, 32 heads", cpu_usb_get_printhead_tempreture_48, 0x7A, 32},
    {"pressures, 32 heads", cpu_usb_get_printhead_pressure_48, 0x7B, 32},
    {"temperatures, 64 heads", cpu_usb_get_printhead_tempreture_64, 0x7A, 64},
    {"pressures, 64 heads", cpu_usb_get_printhead_pressure_64, 0x7B, 64},
    {"temperatures, 128 heads", cpu_usb_get_printhead_tempreture_128, 0x7A, 128},
    {"pressures, 128 heads", cpu_usb_get_printhead_pressure_128, 0x7B, 128},
};

// Reads above 32 heads fetch one byte from 0x0D before the table, so both the expected log and the
// number of transfers that can fail depend on this.
bool Wide(int heads) { return heads > 32; }

TEST_F(HeadTables, WritesSendOneDigitPairPerHeadInOneTransfer)
{
    // The first values are the awkward ones; the rest count up from 10.
    std::vector<int> values = {455, 0, 99, 2560, -5, 2559};
    // A value v goes out as v / 10 and v % 10, each cut to a byte. 2560 gives 256 and 0, sent as
    // 0, 0; -5 gives 0 and -5, sent as 0, 251; 2559 still fits as 255, 9.
    std::vector<uint8_t> pairs = {45, 5, 0, 0, 9, 9, 0, 0, 0, 251, 255, 9};
    for (int v = 10; values.size() < 129; ++v) {
        values.push_back(v);
        pairs.push_back(static_cast<uint8_t>(v / 10));
        pairs.push_back(static_cast<uint8_t>(v % 10));
    }
    for (const TableWrite& t : kWrites) {
        fx3sim_log_clear();
        EXPECT_EQ(1, t.run(&h, values.data())) << t.name;
        const std::vector<uint8_t> sent(pairs.begin(), pairs.begin() + 2 * t.heads);
        EXPECT_EQ((std::vector<std::string>{W(t.reg, sent)}), Wire()) << t.name;
    }
}

TEST_F(HeadTables, ReadsDecodeIntoEveryValue)
{
    // A pair decodes as 10 * first + second without a limit on the second byte: 45, 5 gives 455
    // and 255, 255 gives 2805.
    std::vector<uint8_t> board = {45, 5, 255, 255, 0, 0};
    for (int i = 3; i < 128; ++i) {
        board.push_back(static_cast<uint8_t>(i));
        board.push_back(9);
    }
    Preset(0x7A, board);
    Preset(0x7B, board);
    // The expected values do not contain this byte; it only has to be read.
    Preset(0x0D, {0xEE});
    for (const TableRead& t : kReads) {
        fx3sim_log_clear();
        std::vector<int> values(static_cast<size_t>(t.heads) + 1, -7);   // one past the table
        EXPECT_EQ(1, t.run(&h, values.data())) << t.name;
        std::vector<int> expected = {455, 2805, 0};
        for (int i = 3; i < t.heads; ++i)
            expected.push_back(10 * i + 9);
        // The extra element must keep its -7, which shows that the export stops at its own head
        // count.
        expected.push_back(-7);
        EXPECT_EQ(expected, values) << t.name;
        std::vector<std::string> wire = {R(t.reg, 2 * t.heads)};
        if (Wide(t.heads))
            wire.insert(wire.begin(), R(0x0D, 1));
        EXPECT_EQ(wire, Wire()) << t.name;
    }
}

TEST_F(HeadTables, WideReadsWithoutAnArrayStopAfterTheFirstByte)
{
    for (const TableRead& t : kReads) {
        if (!Wide(t.heads))
            continue;
        fx3sim_log_clear();
        // The null array is noticed only after the byte from 0x0D has been read, so one transfer
        // is logged and the table read does not follow.
        EXPECT_EQ(0, t.run(&h, nullptr)) << t.name;
        EXPECT_EQ((std::vector<std::string>{R(0x0D, 1)}), Wire()) << t.name;
    }
    EXPECT_EQ(0, Callbacks().count) << "no error path";
    EXPECT_EQ(1, cpu_usb_adjust_device_in(&h)) << "the board stays open";
}

TEST_F(HeadTables, EachExportEndsAtItsFailedTransfer)
{
    // The calls below keep a pointer into this vector, so it must not be resized. The preset pairs
    // 1, 1 would decode to 11, so a value stored by a failed read would show against 0x5A5A.
    std::vector<int> values(128, 0x5A5A);
    std::vector<FailingCall> calls;
    for (const TableWrite& t : kWrites)
        calls.push_back({t.name, 1, Bound(t.run, values.data())});
    for (const TableRead& t : kReads)
        calls.push_back({t.name, Wide(t.heads) ? 2 : 1, Bound(t.run, values.data())});
    const auto prepare = [] {
        Preset(0x7A, std::vector<uint8_t>(256, 1));
        Preset(0x7B, std::vector<uint8_t>(256, 1));
    };
    ExpectEachFailureEndsTheCall(calls, prepare, [&values](const FailingCall& c, int) {
        EXPECT_EQ(std::vector<int>(128, 0x5A5A), values) << c.name << ": values untouched";
    });
    ExpectEachFailsWhileClosed(calls);
}

}  // namespace
