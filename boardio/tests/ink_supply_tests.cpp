// Ink supply, heaters and the PLC on the Modbus line, and the ink
// registers of the board.
#include "modbus_fixture.h"
#include <cstring>

using namespace boardtest;

namespace {

using InkSupply = ModbusBoard;

// Calls the ink, heater and PLC exports on the simulated board and checks the Modbus requests they
// send, the values they hand back and where they stop after an error. The first test pairs calls
// with their expected frames; later ones preset coils and registers, make a chosen request fail
// and count requests. The ink registers near the end go out as board transfers instead, so those
// tests look at the control log. The globals serve as destinations and arguments for the calls in
// the tables.
uint16_t g_word;
uint8_t g_bytes[2];

// The PLC exports take these by pointer. The table calls set them just before use, so a row does
// not depend on what an earlier one left.
int g_first, g_second, g_flag;
uint8_t g_pumps;

TEST_F(InkSupply, EveryExportSendsItsRequests)
{
    // The first number of a frame is a base plus the index: 2 for pressure, 4 for the main tanks,
    // 6 for the secondary tanks and 11 for the heaters, so heater 15 answers at 26. The PLC
    // requests go to 48 throughout.
    const FrameCase cases[] = {
        {"realtime pressure, index 1",
         [](BoardHandle* h) { return cpu_usb_get_realtime_pressure(h, 1, &g_word); },
         {ReadHolding(3, 0)}, 1},
        {"pressure", [](BoardHandle* h) { return cpu_usb_get_pressure(h, 0, &g_word); },
         {ReadHolding(2, 1)}, 1},
        {"set pressure", [](BoardHandle* h) { return cpu_usb_set_pressure(h, 1, 0x1234); },
         {Holding(3, 2, 0x1234)}, 1},
        {"main tank level",
         [](BoardHandle* h) { return cpu_usb_get_major_high_low_liquid_location(h, 1, &g_word); },
         {ReadInput(5, 0)}, 1},
        {"secondary tank level",
         [](BoardHandle* h) { return cpu_usb_get_secondary_high_low_liquid_location(h, 0, &g_word); },
         {ReadInput(6, 0)}, 1},
        {"keys", [](BoardHandle* h) { return cpu_usb_get_secondary_keys_states(h, 1, g_bytes); },
         {ReadInput(7, 1)}, 1},
        {"valve 8 of tank 1",
         [](BoardHandle* h) { return cpu_usb_set_secondary_electromagent_valve(h, 1, 8, 1); },
         {Coil(7, 8, kOn)}, 1},
        {"valve 0 off",
         [](BoardHandle* h) { return cpu_usb_set_secondary_electromagent_valve(h, 0, 0, 0); },
         {Coil(6, 0, kOff)}, 1},
        {"valve state",
         [](BoardHandle* h) { return cpu_usb_get_secondary_electromagent_valve(h, 0, g_bytes); },
         {ReadCoil(6, 9)}, 1},
        {"special valve state",
         [](BoardHandle* h) { return cpu_usb_get_secondary_sp_electromagent_valve(h, 1, g_bytes); },
         {ReadCoil(7, 10)}, 1},
        {"set add-ink time", [](BoardHandle* h) { return cpu_usb_set_add_ink_time(h, 0, 300); },
         {Holding(6, 1, 300)}, 1},
        {"add-ink time", [](BoardHandle* h) { return cpu_usb_get_add_ink_time(h, 1, &g_word); },
         {ReadHolding(7, 0)}, 1},

        {"heating on, heater 0", [](BoardHandle* h) { return cpu_usb_set_heating_state(h, 0, 3); },
         {Coil(11, 0, kOn)}, 1},
        {"heating off, heater 15", [](BoardHandle* h) { return cpu_usb_set_heating_state(h, 15, 0); },
         {Coil(26, 0, kOff)}, 1},
        {"heating state", [](BoardHandle* h) { return cpu_usb_get_heating_state(h, 15, g_bytes); },
         {ReadCoil(26, 1)}, 1},
        {"realtime temperature",
         [](BoardHandle* h) { return cpu_usb_get_realtime_temperature(h, 4, &g_word); },
         {ReadHolding(15, 0)}, 1},
        {"temperature", [](BoardHandle* h) { return cpu_usb_get_temperature(h, 15, &g_word); },
         {ReadHolding(26, 1)}, 1},
        {"set temperature", [](BoardHandle* h) { return cpu_usb_set_temperature(h, 1, 450); },
         {Holding(12, 2, 450)}, 1},

        {"ink state: coils 0 to 7", cpu_usb_set_PLC_ink_state,
         {ReadCoil(48, 0), ReadCoil(48, 1), ReadCoil(48, 2), ReadCoil(48, 3), ReadCoil(48, 4),
          ReadCoil(48, 5), ReadCoil(48, 6), ReadCoil(48, 7)},
         0},
        {"pump byte 0x81, most significant bit first",
         [](BoardHandle* h) {
             g_pumps = 0x81;
             return cpu_usb_set_PLC_pump_ink(h, &g_pumps);
         },
         {Coil(48, 128, kOn), Coil(48, 129, kOff), Coil(48, 130, kOff), Coil(48, 131, kOff),
          Coil(48, 132, kOff), Coil(48, 133, kOff), Coil(48, 134, kOff), Coil(48, 135, kOn)},
         1},
        {"pump byte 0x42",
         [](BoardHandle* h) {
             // Clear bits are sent too, as off requests: 0x42 switches coils 129 and 134 on and
             // the other six off, so the byte costs eight requests whatever its value.
             g_pumps = 0x42;
             return cpu_usb_set_PLC_pump_ink(h, &g_pumps);
         },
         {Coil(48, 128, kOff), Coil(48, 129, kOn), Coil(48, 130, kOff), Coil(48, 131, kOff),
          Coil(48, 132, kOff), Coil(48, 133, kOff), Coil(48, 134, kOn), Coil(48, 135, kOff)},
         1},
        {"protect print heads",
         [](BoardHandle* h) {
             // A flag other than 0 or 1 still goes out as plain on.
             g_flag = 9;
             return cpu_usb_set_PLC_protect_printheads(h, &g_flag);
         },
         {Coil(48, 136, kOn)}, 1},
        {"tidy media 7, 0",
         [](BoardHandle* h) {
             // Three registers are written in order: 0 gets 0 first, then 1 and 2 get the two
             // arguments reduced to 0 or 1, so 7 arrives as 1.
             g_first = 7;
             g_second = 0;
             return cpu_usb_set_PLC_tidy_media_dirction(h, &g_first, &g_second);
         },
         {Holding(48, 0, 0), Holding(48, 1, 1), Holding(48, 2, 0)}, 1},
        {"tidy media 0, -1",
         [](BoardHandle* h) {
             // A negative argument counts as set as well and is sent as 1.
             g_first = 0;
             g_second = -1;
             return cpu_usb_set_PLC_tidy_media_dirction(h, &g_first, &g_second);
         },
         {Holding(48, 0, 0), Holding(48, 1, 0), Holding(48, 2, 1)}, 1},
        {"moisturising on",
         [](BoardHandle* h) {
             g_flag = 2;
             return cpu_usb_set_PLC_baoshi(h, &g_flag);
         },
         {Holding(48, 3, 1)}, 1},
        {"vertical direction 0 goes as 1",
         [](BoardHandle* h) {
             // This flag is inverted on its way out: 0 is sent as 1, and in the next row 5 is sent
             // as 0. The moisturising flag above keeps its sense.
             g_flag = 0;
             return cpu_usb_set_PLC_vert_dirction(h, &g_flag);
         },
         {Holding(48, 4, 1)}, 1},
        {"vertical direction 5 goes as 0",
         [](BoardHandle* h) {
             g_flag = 5;
             return cpu_usb_set_PLC_vert_dirction(h, &g_flag);
         },
         {Holding(48, 4, 0)}, 1},
        {"moisturising state", cpu_usb_get_PLC_baoshi_state, {ReadCoil(48, 14)}, 0},
    };
    ExpectFrames(cases);
}

TEST_F(InkSupply, IndexesOutOfRangeSendNothingAndLeaveTheDestination)
{
    struct Export {
        const char* name;
        int limit;   // first index out of range
        std::function<int(BoardHandle*, int, uint8_t*)> run;
    };
    // Gives exports with a 16-bit destination the same signature as those that fill bytes, so one
    // table and one two-byte buffer serve both.
    auto word = [](int (*f)(BoardHandle*, int, uint16_t*)) {
        return [f](BoardHandle* h, int i, uint8_t* out) {
            return f(h, i, reinterpret_cast<uint16_t*>(out));
        };
    };
    auto bytes = [](int (*f)(BoardHandle*, int, uint8_t*)) {
        return [f](BoardHandle* h, int i, uint8_t* out) { return f(h, i, out); };
    };
    const Export exports[] = {
        {"realtime pressure", 2, word(cpu_usb_get_realtime_pressure)},
        {"pressure", 2, word(cpu_usb_get_pressure)},
        {"set pressure", 2, [](BoardHandle* h, int i, uint8_t*) { return cpu_usb_set_pressure(h, i, 1); }},
        {"main tank level", 2, word(cpu_usb_get_major_high_low_liquid_location)},
        {"secondary tank level", 2, word(cpu_usb_get_secondary_high_low_liquid_location)},
        {"keys", 2, bytes(cpu_usb_get_secondary_keys_states)},
        {"valve", 2,
         [](BoardHandle* h, int i, uint8_t*) {
             return cpu_usb_set_secondary_electromagent_valve(h, i, 0, 1);
         }},
        {"valve state", 2, bytes(cpu_usb_get_secondary_electromagent_valve)},
        {"special valve state", 2, bytes(cpu_usb_get_secondary_sp_electromagent_valve)},
        {"set add-ink time", 2,
         [](BoardHandle* h, int i, uint8_t*) { return cpu_usb_set_add_ink_time(h, i, 1); }},
        {"add-ink time", 2, word(cpu_usb_get_add_ink_time)},
        {"heating", 16,
         [](BoardHandle* h, int i, uint8_t*) { return cpu_usb_set_heating_state(h, i, 1); }},
        {"heating state", 16, bytes(cpu_usb_get_heating_state)},
        {"realtime temperature", 16, word(cpu_usb_get_realtime_temperature)},
        {"temperature", 16, word(cpu_usb_get_temperature)},
        {"set temperature", 16,
         [](BoardHandle* h, int i, uint8_t*) { return cpu_usb_set_temperature(h, i, 1); }},
    };
    for (const Export& e : exports) {
        // The indexes just outside the range come with the two extremes of int. Adding a base to
        // 0x7FFFFFFF would overflow, so the range check has to come before the address is worked
        // out.
        for (int index : {-1, e.limit, 0x7FFFFFFF, static_cast<int>(0x80000000)}) {
            SCOPED_TRACE(std::string(e.name) + ", index " + std::to_string(index));
            // 0x5A in both bytes reveals a store, and also a byte swap of the kind that a failed
            // 16-bit read performs would leave it equal, so the request count below is checked
            // too.
            uint8_t out[2] = {0x5A, 0x5A};
            EXPECT_EQ(0, e.run(&h, index, out));
            EXPECT_EQ(0x5A, out[0]);
            EXPECT_EQ(0x5A, out[1]);
        }
        // The call with limit - 1 shows that the refusals above come from the range and not from a
        // dead line. Reads store into g_bytes here, which is large enough for a 16-bit value.
        EXPECT_EQ(1, e.run(&h, e.limit - 1, g_bytes)) << e.name << ": the last index is served";
    }
    // One request per export is exactly the calls with the last index, so the refused indexes sent
    // nothing.
    EXPECT_EQ(static_cast<int>(std::size(exports)), fx3sim_modbus_request_count());
    // Valves run from 0 to 8, as the first test shows by serving both ends; the count after this
    // loop must not have moved.
    for (int valve : {-1, 9}) {
        EXPECT_EQ(0, cpu_usb_set_secondary_electromagent_valve(&h, 0, valve, 1)) << valve;
    }
    EXPECT_EQ(static_cast<int>(std::size(exports)), fx3sim_modbus_request_count());
    EXPECT_EQ(0, Callbacks().count);
}

TEST_F(InkSupply, ReadsIntoHostVariables)
{
    // A register into a 16-bit variable: its value, high byte first on the line.
    SetHolding(3, 0, 0x012C);
    uint16_t v = 0;
    EXPECT_EQ(1, cpu_usb_get_realtime_pressure(&h, 1, &v));
    EXPECT_EQ(300, v);
    SetHolding(26, 1, 0xBEEF);
    EXPECT_EQ(1, cpu_usb_get_temperature(&h, 15, &v));
    EXPECT_EQ(0xBEEF, v);
    // A bit lands in the first byte before the conversion.
    SetInput(4, 0, 1);
    // Only one byte is stored, so the other must start as 0. The bytes 01 00 are then swapped to
    // 00 01, which a little-endian host reads as 0x0100.
    v = 0;
    EXPECT_EQ(1, cpu_usb_get_major_high_low_liquid_location(&h, 0, &v));
    EXPECT_EQ(0x0100, v);
    // The request is counted from this call on, so 1 means the next one, although others have gone
    // out before.
    fx3sim_modbus_fail_request(1, 0x04);
    v = 0xBEEF;
    // The swap runs without regard to the result: 0xBEEF turns into 0xEFBE though nothing was
    // read. A caller that gets 0 can therefore not count on its old value.
    EXPECT_EQ(0, cpu_usb_get_add_ink_time(&h, 0, &v));
    EXPECT_EQ(0xEFBE, v) << "converted also after a failed read";

    // Raw bytes: one byte for a bit, nothing more.
    SetCoil(21, 1, 1);
    // The second byte stands guard: a coil read may fill only the first.
    uint8_t b[2] = {0x5A, 0x5A};
    EXPECT_EQ(1, cpu_usb_get_heating_state(&h, 10, b));
    EXPECT_EQ(0x01, b[0]);
    EXPECT_EQ(0x5A, b[1]);
    fx3sim_modbus_fail_request(1, 0x04);
    b[0] = 0x5A;
    // Exports that hand out raw bytes have no conversion step, so here the old content survives a
    // failure.
    EXPECT_EQ(0, cpu_usb_get_secondary_keys_states(&h, 0, b));
    EXPECT_EQ(0x5A, b[0]) << "untouched after a failed read";
}

TEST_F(InkSupply, PlcInkStateGathersBitsUntilAReadFails)
{
    struct Case {
        std::vector<int> coils;   // coils 0 to 7
        int failing;              // request with a slave error, 0 none
        int state;
        int requests;
    };
    // Coil 0 becomes bit 7 and coil 7 becomes bit 0. When request 4 fails, coils 0 to 2 have given
    // 1, 0, 1, so the result is 0xA0 and coils 4 to 7 are not asked. A failure at request 1 gives
    // 0x00, the same result as eight coils that are off.
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 1}, 0, 0x81, 8},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 0, 0xFF, 8},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0x00, 8},
        {{1, 0, 1, 1, 1, 1, 1, 1}, 4, 0xA0, 4},   // the read of coil 3 fails
        {{1, 1, 1, 1, 1, 1, 1, 1}, 1, 0x00, 1},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 8, 0xFE, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A fresh board starts the request count at 0 again, which the exact comparison below
        // relies on.
        TearDown();
        SetUp();
        for (int k = 0; k < 8; ++k)
            SetCoil(48, static_cast<uint16_t>(k), c.coils[static_cast<size_t>(k)]);
        if (c.failing)
            fx3sim_modbus_fail_request(c.failing, 0x04);
        EXPECT_EQ(c.state, cpu_usb_set_PLC_ink_state(&h));
        EXPECT_EQ(c.requests, fx3sim_modbus_request_count());
    }

    SetCoil(48, 14, 1);
    EXPECT_EQ(1, cpu_usb_get_PLC_baoshi_state(&h));
    // The coil is still on, so the 0 that follows comes from the failed read.
    fx3sim_modbus_fail_request(1, 0x04);
    EXPECT_EQ(0, cpu_usb_get_PLC_baoshi_state(&h));
}

TEST_F(InkSupply, PlcSequencesStopAtTheFirstFailure)
{
    // With request k failing, the k - 1 coils before it are already on and stay on; nothing is
    // taken back. For k = 3, coils 128 and 129 are on, 130 to 135 are off and three requests were
    // counted.
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        TearDown();
        SetUp();
        // The coils start off and the pump byte has all bits set, so a coil that is on afterwards
        // must have been switched by this call.
        for (uint16_t coil = 128; coil < 136; ++coil)
            SetCoil(48, coil, 0);
        fx3sim_modbus_fail_request(k, 0x04);
        g_pumps = 0xFF;
        EXPECT_EQ(0, cpu_usb_set_PLC_pump_ink(&h, &g_pumps));
        EXPECT_EQ(k, fx3sim_modbus_request_count());
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(j < k - 1 ? 1 : 0, CoilOf(48, static_cast<uint16_t>(128 + j)))
                << "coil " << 128 + j << " keeps its state after the failure";
    }
    // The three register writes of this export stop in the same way, so k is also the number of
    // requests sent.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        TearDown();
        SetUp();
        fx3sim_modbus_fail_request(k, 0x04);
        g_first = g_second = 1;
        EXPECT_EQ(0, cpu_usb_set_PLC_tidy_media_dirction(&h, &g_first, &g_second));
        EXPECT_EQ(k, fx3sim_modbus_request_count());
    }
}

TEST_F(InkSupply, InkRegistersAreBoardTransfers)
{
    uint8_t data[3] = {1, 2, 3};
    EXPECT_EQ(1, cpu_usb_set_ink_param(&h, 0x1234, 3, data));
    Preset(0x1235, {9, 8, 7, 6, 5});
    // The sixth byte lies past the requested length and must keep its value.
    uint8_t in[6] = {0, 0, 0, 0, 0, 0x5A};
    // Only the low 16 bits of the address reach the wire: 0x11235 is read from 0x1235, as the log
    // below shows.
    EXPECT_EQ(1, cpu_usb_get_ink_param(&h, 0x11235, 5, in));
    EXPECT_EQ((std::vector<uint8_t>{9, 8, 7, 6, 5, 0x5A}), std::vector<uint8_t>(in, in + 6));
    // Both calls are commands without data of their own: a single 0 byte written to 0x111A for
    // reading and to 0x1119 for writing.
    EXPECT_EQ(1, cpu_usb_read_all_ink_param(&h));
    EXPECT_EQ(1, cpu_usb_write_all_ink_param(&h));
    Preset(0x0E, {0x78, 0x56, 0x34, 0x12});
    // The four bytes are handed over in the board's order without being joined into a number, and
    // the fifth guards the end.
    uint8_t state[5] = {0, 0, 0, 0, 0x5A};
    EXPECT_EQ(1, cpu_usb_get_secondary_ink_tank_state(&h, state));
    EXPECT_EQ((std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12, 0x5A}),
              std::vector<uint8_t>(state, state + 5));
    EXPECT_EQ((std::vector<std::string>{W(0x1234, {1, 2, 3}), R(0x1235, 5), W(0x111A, {0}),
                                        W(0x1119, {0}), R(0x000E, 4)}),
              Wire());
    EXPECT_EQ(0, Callbacks().count);
}

TEST_F(InkSupply, InkRegisterFailuresTakeTheErrorPath)
{
    const std::function<int(BoardHandle*, uint8_t*)> exports[] = {
        [](BoardHandle* h, uint8_t* b) { return cpu_usb_set_ink_param(h, 0x20, 2, b); },
        [](BoardHandle* h, uint8_t* b) { return cpu_usb_get_ink_param(h, 0x20, 2, b); },
        [](BoardHandle* h, uint8_t*) { return cpu_usb_read_all_ink_param(h); },
        [](BoardHandle* h, uint8_t*) { return cpu_usb_write_all_ink_param(h); },
        [](BoardHandle* h, uint8_t* b) { return cpu_usb_get_secondary_ink_tank_state(h, b); },
    };
    for (const auto& run : exports) {
        TearDown();
        SetUp();
        // These bytes differ from 0x5A, so a tank state copied out despite the failure would show.
        Preset(0x0E, {1, 2, 3, 4});
        // A failed control transfer weighs more than a slave error on the Modbus line: after a
        // slave error later requests are still served, whereas here the second call fails without
        // reaching the board.
        fx3sim_fail_nth_control(1);
        uint8_t b[4] = {0x5A, 0x5A, 0x5A, 0x5A};
        EXPECT_EQ(0, run(&h, b));
        EXPECT_EQ(std::vector<uint8_t>(4, 0x5A), std::vector<uint8_t>(b, b + 4))
            << "nothing written after a failed read";
        EXPECT_EQ(1, Callbacks().count);
        // The repeated call adds a callback but no log entry, which separates a failure found
        // before sending from a failed transfer.
        EXPECT_EQ(0, run(&h, b));
        EXPECT_EQ(1, fx3sim_log_count()) << "later commands fail without traffic";
        EXPECT_EQ(2, Callbacks().count);
    }
}

}  // namespace
