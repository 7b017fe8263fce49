// The bridge exchange: polls, status, reply data, acknowledge, the error
// path at each step, oversized replies and the bound on the polls.
#include "modbus_fixture.h"
#include <chrono>
#include <cstring>

using namespace boardtest;

namespace {

using Bridge = ModbusBoard;

// An exchange runs in a fixed order: poll this busy byte, write the frame to 0x2000, poll the
// three status bytes, then read the reply from 0x2002. After a slave error or polls that give up,
// a write to 0x2003 acknowledges instead.
const std::string kBusyRead = R(0x2003, 1);
const std::string kStatusRead = R(0x2001, 3);

std::vector<std::string> Repeat(const std::string& t, int n) { return std::vector<std::string>(n, t); }

// The left operand is taken by value, so it can be extended and returned without changing the
// caller's list.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The top two of the low 16 address bits choose the table and the rest give the item: 0x4001 is
// coil 1, 0x8005 input register 5. 0x1C015 drops its bit 16 and becomes 0xC015, holding register
// 0x15.
TEST_F(Bridge, SensorStateReadsAnyTableOfSlaveOne)
{
    struct Case {
        int address;
        Req request;
        int table;
        uint16_t item;
    };
    const Case cases[] = {
        {0x4001, ReadCoil(1, 1), FX3SIM_COILS, 1},
        {0x0000, ReadInput(1, 0), FX3SIM_DISCRETE_INPUTS, 0},
        {0x8005, {1, 4, 5, 1}, FX3SIM_INPUT_REGISTERS, 5},
        {0x1C015, ReadHolding(1, 0x15), FX3SIM_HOLDING_REGISTERS, 0x15},   // low 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        for (uint16_t value : {1, 0}) {
            fx3sim_log_clear();
            // A register's high byte comes first, so 0x0100 shows as non-zero too.
            fx3sim_modbus_set(1, c.table, c.item, c.table >= FX3SIM_INPUT_REGISTERS ? value << 8 : value);
            // Neither expected state is -1, so an output left unwritten fails the test.
            int state = -1;
            EXPECT_EQ(1, cpu_usb_get_modbus_sensor_state(&h, c.address, &state));
            EXPECT_EQ(value, state);
            // A register reply carries two bytes, a coil or discrete input one.
            const int replyLength = c.table >= FX3SIM_INPUT_REGISTERS ? 2 : 1;
            EXPECT_EQ((std::vector<std::string>{kBusyRead, Frame(c.request), kStatusRead,
                                                R(0x2002, replyLength)}),
                      Wire())
                << "four transfers when the slave answers at once";
        }
    }
    // The coil is on, so a 0 in the output comes from the failed request and not from the coil's
    // value.
    SetCoil(1, 1, 1);
    fx3sim_modbus_fail_request(1, 0x02);
    int state = -1;
    EXPECT_EQ(0, cpu_usb_get_modbus_sensor_state(&h, 0x4001, &state));
    EXPECT_EQ(0, state) << "set also after a failed request";
}

// Two busy answers and the clear one make three reads before the frame; two pending answers and
// the final one make three status reads after it. The frame itself is sent once, not again for
// each poll.
TEST_F(Bridge, BusyAndPendingArePolledUntilTheyClear)
{
    fx3sim_modbus_busy_reads(2);
    fx3sim_modbus_pending_answers(2);
    SetHolding(3, 1, 0x1234);
    uint16_t value = 0;
    EXPECT_EQ(1, cpu_usb_get_pressure(&h, 1, &value));
    // The register travels high byte first and reaches the host's word as the number 0x1234.
    EXPECT_EQ(0x1234, value);
    EXPECT_EQ(Repeat(kBusyRead, 3) + std::vector<std::string>{Frame(ReadHolding(3, 1))} +
                  Repeat(kStatusRead, 3) + std::vector<std::string>{R(0x2002, 2)},
              Wire());
}

// A reported length of 0 is handled as 1: the call succeeds, but only the register's high byte
// 0x12 arrives and the second host byte keeps its filler.
TEST_F(Bridge, ReplyLengthZeroReadsAndCopiesOneByte)
{
    fx3sim_modbus_reply_length(0);
    SetHolding(10, 0x15, 0x1234);
    uint8_t bytes[2] = {0x5A, 0x5A};
    EXPECT_EQ(1, cpu_usb_get_height_high(&h, bytes));
    EXPECT_EQ(0x12, bytes[0]);
    EXPECT_EQ(0x5A, bytes[1]);
    EXPECT_EQ(R(0x2002, 1), Wire().back());
}

// When the slave reports an error there is no reply to read. The fourth transfer writes the slave
// address, 10 or 0x0A, to 0x2003, and the call gives 0 without the error callback.
TEST_F(Bridge, SlaveErrorIsAcknowledgedWithTheSlaveAddressAndTheBoardStaysOpen)
{
    fx3sim_modbus_fail_request(1, 0x02);
    EXPECT_EQ(0, cpu_usb_set_motor_mulses_low(&h, 0x1234));
    EXPECT_EQ((std::vector<std::string>{kBusyRead, Frame(Holding(10, 0x10, 0x1234)), kStatusRead,
                                        W(0x2003, {0x0A})}),
              Wire());
    EXPECT_EQ(0, Callbacks().count);
    EXPECT_EQ(-1, HoldingOf(10, 0x10)) << "the failed request changed nothing";

    // The scripted failure hits one request only, so the same call now completes in the usual four
    // transfers.
    fx3sim_log_clear();
    EXPECT_EQ(1, cpu_usb_set_motor_mulses_low(&h, 0x1234));
    EXPECT_EQ(0x1234, HoldingOf(10, 0x10));
    EXPECT_EQ(4, fx3sim_log_count());
}

// Failed transfers, unlike slave errors, close the board. The reply read and the acknowledge are
// both the fourth transfer, since an exchange has one or the other, so only the scripted slave
// error tells these cases apart.
TEST_F(Bridge, TransportFailureAtEachStepRunsTheErrorPathOnce)
{
    struct Case {
        const char* step;
        int failing;
        bool slaveError;
    };
    const Case cases[] = {
        {"busy poll", 1, false},
        {"frame write", 2, false},
        {"status poll", 3, false},
        {"reply read", 4, false},
        {"acknowledge", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TearDown();
        SetUp();
        // Without the slave error the fourth transfer would be the reply read, and the acknowledge
        // would go untested.
        if (c.slaveError)
            fx3sim_modbus_fail_request(1, 0x04);
        fx3sim_fail_nth_control(c.failing);
        int state = -1;
        EXPECT_EQ(0, cpu_usb_get_modbus_sensor_state(&h, 0x4001, &state));
        EXPECT_EQ(c.failing, fx3sim_log_count()) << "nothing after the failed transfer";
        EXPECT_EQ(1, Callbacks().count);
        EXPECT_EQ(&h, Callbacks().last);
        // A different export is used here, to show that the closed state belongs to the board and
        // not to the call that failed.
        EXPECT_EQ(0, cpu_usb_set_heating_state(&h, 0, 1)) << "later commands fail";
        EXPECT_EQ(c.failing, fx3sim_log_count()) << "without traffic";
        EXPECT_EQ(2, Callbacks().count);
    }
}

// Canaries on both sides of every destination the library writes into.
TEST_F(Bridge, OversizedRepliesFailAndWriteNothingPastAnyBuffer)
{
    // All members are bytes, so there is no padding, and a write just before or just past the two
    // destination bytes lands in a canary.
    struct Guarded {
        uint8_t before[8];
        uint8_t bytes[2];
        uint8_t after[8];
    };
    struct Case {
        const char* name;
        int length;      // reported by the bridge
        std::function<int(BoardHandle*, Guarded&)> run;
        std::vector<uint8_t> bytes;   // what the destination holds afterwards
    };
    // Each length exceeds what its destination can take: 2 bytes for a bit, 3 for a register, 305
    // for the exchange buffer, which holds 304. The last case is a write, where the host receives
    // no data but the long reply still has to be drained.
    const Case cases[] = {
        {"bit into host bytes, 2 bytes", 2,
         [](BoardHandle* h, Guarded& g) { return cpu_usb_get_heating_state(h, 0, g.bytes); },
         {0x5A, 0x5A}},
        {"register into host bytes, 3 bytes", 3,
         [](BoardHandle* h, Guarded& g) { return cpu_usb_get_height_low(h, g.bytes); },
         {0x5A, 0x5A}},
        {"register into a host word, 3 bytes (still converted)", 3,
         [](BoardHandle* h, Guarded& g) {
             // The word's filler 0x5A5A reads the same in either byte order, so converting it
             // after the failure leaves the expected bytes.
             return cpu_usb_get_temperature(h, 0, reinterpret_cast<uint16_t*>(g.bytes));
         },
         {0x5A, 0x5A}},
        {"beyond the exchange buffer", 305,
         [](BoardHandle* h, Guarded& g) { return cpu_usb_get_height_low(h, g.bytes); },
         {0x5A, 0x5A}},
        {"the longest read WinUSB takes", 4096,
         [](BoardHandle* h, Guarded& g) {
             return cpu_usb_get_realtime_temperature(h, 0, reinterpret_cast<uint16_t*>(g.bytes));
         },
         {0x5A, 0x5A}},
        {"write with a long reply", 400,
         [](BoardHandle* h, Guarded&) { return cpu_usb_set_temperature(h, 0, 100); }, {0x5A, 0x5A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        fx3sim_modbus_reply_length(c.length);
        Guarded g;
        std::memset(&g, 0x5A, sizeof g);
        EXPECT_EQ(0, c.run(&h, g));
        EXPECT_EQ(std::vector<uint8_t>(8, 0x5A), std::vector<uint8_t>(g.before, g.before + 8));
        EXPECT_EQ(std::vector<uint8_t>(8, 0x5A), std::vector<uint8_t>(g.after, g.after + 8));
        EXPECT_EQ(c.bytes, std::vector<uint8_t>(g.bytes, g.bytes + 2));
        // The whole reported length is read even though the reply is rejected, and no acknowledge
        // follows.
        EXPECT_EQ(R(0x2002, c.length), Wire().back()) << "drained in one read";
        EXPECT_EQ(0, Callbacks().count);

        // Ends the forced length, so the next exchange gets a reply of normal size.
        fx3sim_modbus_reply_length(-1);
        fx3sim_log_clear();
        EXPECT_EQ(1, cpu_usb_set_temperature(&h, 0, 100)) << "the bridge is free again";
        EXPECT_EQ(kBusyRead, Wire().at(0));
        // Four transfers mean that a single busy read was enough, so nothing of the rejected reply
        // held up the bridge.
        EXPECT_EQ(4, fx3sim_log_count());
    }
}

// WinUSB takes at most 4 KiB in one control transfer: a longer reply cannot
// be drained, and the refused read is a failed transfer.
TEST_F(Bridge, AReplyTooLongForOneControlTransferTakesTheErrorPath)
{
    // The first length past the 4096 limit and the largest that 16 bits can report.
    for (int length : {4097, 0xFFFF}) {
        SCOPED_TRACE(length);
        TearDown();
        SetUp();
        fx3sim_modbus_reply_length(length);
        uint8_t guarded[2] = {0x5A, 0x5A};
        EXPECT_EQ(0, cpu_usb_get_height_low(&h, guarded));
        EXPECT_EQ(std::vector<uint8_t>(2, 0x5A), std::vector<uint8_t>(guarded, guarded + 2));
        // The log ends with the status read because the refused reply read is not recorded, yet
        // the callback still runs once.
        EXPECT_EQ(R(0x2001, 3), Wire().back());
        EXPECT_EQ(0, fx3sim_refused_control()) << "the read of the reply never left the host";
        EXPECT_EQ(1, Callbacks().count);
    }
}

// The upper edge of the accepted range: 304 bytes pass here, while 305 fail in the oversized
// table. The state still comes from the coil, not from the length of the reply.
TEST_F(Bridge, ReplyFillingTheExchangeBufferIsAccepted)
{
    fx3sim_modbus_reply_length(304);
    SetCoil(1, 4, 1);
    int state = -1;
    EXPECT_EQ(1, cpu_usb_get_modbus_sensor_state(&h, 0x4004, &state));
    EXPECT_EQ(1, state);
    EXPECT_EQ(R(0x2002, 304), Wire().back());
}

// Each poll loop gives up after 150 reads and then acknowledges with the slave address, here 11.
// With the busy flag stuck no frame was ever written, but the acknowledge is sent all the same.
TEST_F(Bridge, PollsThatNeverClearAreBoundedThenAcknowledged)
{
    struct Case {
        const char* poll;
        std::function<void(int)> script;
        std::vector<std::string> head;   // what precedes the polls that give up
        std::string polled;
    };
    const Case cases[] = {
        {"busy flag", fx3sim_modbus_busy_reads, {}, kBusyRead},
        {"reply status", fx3sim_modbus_pending_answers,
         {kBusyRead, Frame(Coil(11, 0, kOn))}, kStatusRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poll);
        TearDown();
        SetUp();
        // A count of -1 keeps the condition up for good. It is set after SetUp, which resets the
        // simulated board.
        c.script(-1);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(0, cpu_usb_set_heating_state(&h, 0, 1));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(c.head + Repeat(c.polled, 150) + std::vector<std::string>{W(0x2003, {11})},
                  Wire());
        // 150 polls in no less than a second means at least 6.7 ms each on average, so the loop
        // has to wait between reads and not spin.
        EXPECT_GE(took, std::chrono::milliseconds(1000));
        EXPECT_LE(took, std::chrono::milliseconds(8000)) << "bounded, with room for a loaded machine";
        EXPECT_EQ(0, Callbacks().count) << "the board stays open";

        // Lifts the stuck condition; the same call then succeeds without reopening the board.
        c.script(0);
        fx3sim_log_clear();
        EXPECT_EQ(1, cpu_usb_set_heating_state(&h, 0, 1));
        EXPECT_EQ(4, fx3sim_log_count());
    }
}

}  // namespace
