// Capping and wiping stations: slave 1 (cleaning station, ink stack) and
// slave 10 (second station with lift).
#include "modbus_fixture.h"
#include <climits>

using namespace boardtest;

namespace {

using Stations = ModbusBoard;

// Arguments passed by pointer live here for the length of a case.
template <typename T>
T* Arg(T v)
{
    // Each type T has its own ring of 16 slots, so a pointer stays good until 16 more values of
    // that type are taken. The largest call here takes six uint16_t values, well within the ring.
    static T slots[16];
    static int next = 0;
    T* p = &slots[next++ % 16];
    *p = v;
    return p;
}

// A case holds a name, the call, the frames it must send in order, and the value it must return.
// Holding and Coil are writes given as slave, address and value; the Read forms have no value.
// Start coils come last in the move cases, because the motor must have its parameters before it is
// told to run.
TEST_F(Stations, EveryExportSendsItsRequests)
{
    const FrameCase cases[] = {
        // Cleaning station
        {"suction on", [](BoardHandle* h) { return cpu_usb_set_clean_richo_ximo(h, 1); },
         {Coil(1, 0, kOn)}, 1},
        {"suction off: ON to the off coil",
         [](BoardHandle* h) { return cpu_usb_set_clean_richo_ximo(h, 0); }, {Coil(1, 1, kOn)}, 1},
        {"scraping, then the stroke",
         [](BoardHandle* h) { return cpu_usb_set_clean_richo_guapian_guamo(h, 0x1234); },
         {Holding(1, 1, 0x1234), Coil(1, 4, kOn)}, 1},
        {"wiper origin direction, not reduced",
         [](BoardHandle* h) { return cpu_usb_set_clean_richo_guapian_origin_dirction(h, 2); },
         {Holding(1, 0, 2)}, 1},
        {"wiper origin direction, low 16 bits",
         [](BoardHandle* h) { return cpu_usb_set_clean_richo_guapian_origin_dirction(h, 0x12345); },
         {Holding(1, 0, 0x2345)}, 1},
        {"wiper to origin", [](BoardHandle* h) { return cpu_usb_set_clean_richo_guapian_origin(h); },
         {Coil(1, 3, kOn)}, 1},
        {"wiper moving", [](BoardHandle* h) { return cpu_usb_get_clean_richo_guapian_bmove(h); },
         {ReadCoil(1, 4)}, 0},
        {"wiper at origin", [](BoardHandle* h) { return cpu_usb_get_clean_richo_guapian_borigin(h); },
         {ReadInput(1, 0)}, 1},
        {"spitting on", [](BoardHandle* h) { return cpu_usb_set_clean_richo_flash_state(h, 1); },
         {Coil(1, 5, kOn)}, 1},
        {"spitting off", [](BoardHandle* h) { return cpu_usb_set_clean_richo_flash_state(h, 0); },
         {Coil(1, 5, kOff)}, 1},
        {"spitting on with only bit 16 set",
         [](BoardHandle* h) { return cpu_usb_set_clean_richo_flash_state(h, 0x10000); },
         {Coil(1, 5, kOn)}, 1},
        {"spitting state",
         [](BoardHandle* h) {
             // Left without a value, as this table checks only the frames and the result. What
             // lands in the variable is tested in the state tests further down.
             int state;
             return cpu_usb_get_clean_richo_flash_state(h, &state);
         },
         {ReadCoil(1, 5)}, 1},
        {"spitting time", [](BoardHandle* h) { return cpu_usb_set_clean_richo_flash_time(h, 500); },
         {Holding(1, 10, 500)}, 1},

        // Ink stack
        {"X origin direction",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_x_origin_dirction(h, Arg(5)); },
         {Holding(1, 0, 1)}, 1},
        {"X subdivision 8",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_x_subdivison(h, Arg<uint16_t>(8)); },
         {Holding(1, 2, 8)}, 1},
        {"X move: low word to 1, high word to 21",
         [](BoardHandle* h) {
             // The pulse count is split into 16-bit words: 0x00012345 gives 0x2345 for register
             // 0x01 and 0x0001 for register 0x15. The two registers are not neighbours, so each
             // word is a write of its own.
             return cpu_usb_set_ink_stack_x_move(h, Arg<uint16_t>(1), Arg<uint16_t>(3),
                                                 Arg(0x00012345));
         },
         {Holding(1, 0x0B, 1), Holding(1, 0x14, 3), Holding(1, 0x01, 0x2345),
          Holding(1, 0x15, 0x0001), Coil(1, 4, kOn)},
         1},
        {"X to origin", [](BoardHandle* h) { return cpu_usb_set_ink_stack_x_move_to_origin(h); },
         {Coil(1, 3, kOn)}, 1},
        {"X move state",
         [](BoardHandle* h) {
             // The state takes two reads, the start coil 4 and then the origin coil 3.
             int moving;
             return cpu_usb_get_ink_stack_x_move_state(h, &moving);
         },
         {ReadCoil(1, 4), ReadCoil(1, 3)}, 1},
        {"Y origin direction",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_y_origin_dirction(h, Arg(0)); },
         {Holding(1, 0x0D, 0)}, 1},
        {"Y subdivision 8",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_y_subdivison(h, Arg<uint16_t>(8)); },
         {Holding(1, 0x0C, 8)}, 1},
        {"Y move: low word in the lower register",
         [](BoardHandle* h) {
             // The Y words sit in neighbouring registers, low word in 0x0F and high word in 0x10.
             // The second station uses the same two addresses the other way round, so the two
             // calls cannot share this order.
             return cpu_usb_set_ink_stack_y_move(h, Arg<uint16_t>(2), Arg<uint16_t>(4),
                                                 Arg(0x00012345));
         },
         {Holding(1, 0x0E, 2), Holding(1, 0x13, 4), Holding(1, 0x0F, 0x2345),
          Holding(1, 0x10, 0x0001), Coil(1, 8, kOn)},
         1},
        {"Y move of -1 pulses",
         [](BoardHandle* h) {
             // -1 is 0xFFFFFFFF, so both words are 0xFFFF. A negative count passes unchanged and
             // is not refused.
             return cpu_usb_set_ink_stack_y_move(h, Arg<uint16_t>(0), Arg<uint16_t>(1), Arg(-1));
         },
         {Holding(1, 0x0E, 0), Holding(1, 0x13, 1), Holding(1, 0x0F, 0xFFFF),
          Holding(1, 0x10, 0xFFFF), Coil(1, 8, kOn)},
         1},
        {"Y to origin", [](BoardHandle* h) { return cpu_usb_set_ink_stack_y_move_to_origin(h); },
         {Coil(1, 9, kOn)}, 1},
        {"Y move state",
         [](BoardHandle* h) {
             int moving;
             return cpu_usb_get_ink_stack_y_move_state(h, &moving);
         },
         {ReadCoil(1, 8), ReadCoil(1, 9)}, 1},
        {"pumps 1 and 3 on",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_pump(h, Arg<uint8_t>(0x05), Arg(1)); },
         {Coil(1, 6, kOn), Coil(1, 10, kOn)}, 1},
        {"all pumps off",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_pump(h, Arg<uint8_t>(0xFF), Arg(0)); },
         {Coil(1, 6, kOff), Coil(1, 7, kOff), Coil(1, 10, kOff), Coil(1, 11, kOff)}, 1},
        {"no pump bit",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_pump(h, Arg<uint8_t>(0xF0), Arg(1)); },
         {}, 1},
        {"stop all pumps", [](BoardHandle* h) { return cpu_usb_set_ink_stack_pump_all_stop(h); },
         {Coil(1, 0, kOn)}, 1},
        {"all to origin", [](BoardHandle* h) { return cpu_usb_set_ink_stack_origin_all(h); },
         {Coil(1, 12, kOn)}, 1},
        {"X and Y move, low words only",
         [](BoardHandle* h) {
             // The six values all differ, so two swapped arguments would show in the frames. Only
             // the low-word registers 0x01 and 0x0F are written, not the high words at 0x15 and
             // 0x10, and the single coil 13 starts both axes.
             return cpu_usb_set_ink_stack_move_all(h, Arg<uint16_t>(1), Arg<uint16_t>(2),
                                                   Arg<uint16_t>(3), Arg<uint16_t>(4),
                                                   Arg<uint16_t>(5), Arg<uint16_t>(6));
         },
         {Holding(1, 0x0B, 1), Holding(1, 0x14, 2), Holding(1, 0x01, 3), Holding(1, 0x0E, 4),
          Holding(1, 0x13, 5), Holding(1, 0x0F, 6), Coil(1, 13, kOn)},
         1},
        {"ink stack origin",
         [](BoardHandle* h) {
             int state;
             return cpu_usb_get_ink_stack_origin_state(h, &state);
         },
         {ReadInput(1, 1)}, 1},
        {"wiper origin",
         [](BoardHandle* h) {
             // This is the input that the "wiper at origin" call above reads as well, but the two
             // report it with opposite sense.
             int state;
             return cpu_usb_get_guapian_origin_state(h, &state);
         },
         {ReadInput(1, 0)}, 1},

        // Second station
        {"magnet signal",
         [](BoardHandle* h) {
             // Input 2 of slave 10 is also what the height sensor call below reads.
             int state;
             return cpu_usb_get_ink_stack_magnet_signal_device2(h, &state);
         },
         {ReadInput(10, 2)}, 1},
        {"sent pulses",
         [](BoardHandle* h) {
             // The high word in 0x15 is read before the low word in 0x16. The order matters when a
             // read fails, as the test of the joined words shows.
             int count;
             return cpu_usb_get_ink_stack_send_musle_device2(h, &count);
         },
         {ReadHolding(10, 0x15), ReadHolding(10, 0x16)}, 1},
        {"Y move: high word in the lower register",
         [](BoardHandle* h) {
             // Here the high word goes to 0x0F and the low word to 0x10, the reverse of the Y move
             // on slave 1.
             return cpu_usb_set_ink_stack_y_move_device2(h, Arg<uint16_t>(1), Arg<uint16_t>(2),
                                                         Arg(0x00012345));
         },
         {Holding(10, 0x0E, 1), Holding(10, 0x13, 2), Holding(10, 0x0F, 0x0001),
          Holding(10, 0x10, 0x2345), Coil(10, 8, kOn)},
         1},
        {"motor move state",
         [](BoardHandle* h) {
             int moving;
             return cpu_usb_get_ink_stack_y_move_state_device2(h, &moving);
         },
         {ReadCoil(10, 8), ReadCoil(10, 9)}, 1},
        {"pumps 1 and 4",
         [](BoardHandle* h) {
             // Mask bits 0 to 3 stand for coils 6, 7, 10 and 11; coils 8 and 9 belong to the Y
             // motor. 0x09 has bits 0 and 3 set, so coils 6 and 11 are switched, and the state 7
             // counts as on like any non-zero value.
             return cpu_usb_set_ink_stack_pump_device2(h, Arg<uint8_t>(0x09), Arg(7));
         },
         {Coil(10, 6, kOn), Coil(10, 11, kOn)}, 1},
        {"up limit",
         [](BoardHandle* h) {
             uint16_t v;
             return cpu_usb_get_up_limit_sensor(h, &v);
         },
         {ReadInput(10, 0)}, 1},
        {"down limit",
         [](BoardHandle* h) {
             uint16_t v;
             return cpu_usb_get_down_limit_sensor(h, &v);
         },
         {ReadInput(10, 1)}, 1},
        {"height sensor",
         [](BoardHandle* h) {
             uint16_t v;
             return cpu_usb_get_height_sensor(h, &v);
         },
         {ReadInput(10, 2)}, 1},
        {"subdivision 8", [](BoardHandle* h) { return cpu_usb_set_motor_subdivision(h, 8); },
         {Holding(10, 0x0C, 8)}, 1},
        {"direction 2 goes as 1", [](BoardHandle* h) { return cpu_usb_set_motor_move_direction(h, 2); },
         {Holding(10, 0x0E, 1)}, 1},
        {"frequency 5", [](BoardHandle* h) { return cpu_usb_set_motor_move_frequency(h, 5); },
         {Holding(10, 0x13, 5)}, 1},
        {"pulses low word", [](BoardHandle* h) { return cpu_usb_set_motor_mulses_low(h, 0xABCD); },
         {Holding(10, 0x10, 0xABCD)}, 1},
        {"pulses high word", [](BoardHandle* h) { return cpu_usb_set_motor_mulses_high(h, 0x0102); },
         {Holding(10, 0x0F, 0x0102)}, 1},
        {"valve off", [](BoardHandle* h) { return cpu_usb_set_electromagent_valve(h, 0); },
         {Coil(10, 6, kOff)}, 1},
        {"height high word",
         [](BoardHandle* h) {
             // The register's two bytes are stored as they arrive, so the buffer needs room for
             // exactly two.
             uint8_t b[2];
             return cpu_usb_get_height_high(h, b);
         },
         {ReadHolding(10, 0x15)}, 1},
        {"height low word",
         [](BoardHandle* h) {
             uint8_t b[2];
             return cpu_usb_get_height_low(h, b);
         },
         {ReadHolding(10, 0x16)}, 1},
        {"motor move: direction and frequency unchecked",
         [](BoardHandle* h) { return cpu_usb_set_motor_move(h, 2, 8, 9, 0x00012345); },
         {Holding(10, 0x0C, 8), Holding(10, 0x0E, 2), Holding(10, 0x13, 9),
          Holding(10, 0x0F, 0x0001), Holding(10, 0x10, 0x2345), Coil(10, 8, kOn)},
         1},

        // Values refused before any traffic
        {"X subdivision 9 reports 1",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_x_subdivison(h, Arg<uint16_t>(9)); }, {},
         1},
        {"X subdivision 0xFFFF",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_x_subdivison(h, Arg<uint16_t>(0xFFFF)); },
         {}, 1},
        {"Y subdivision 9",
         [](BoardHandle* h) { return cpu_usb_set_ink_stack_y_subdivison(h, Arg<uint16_t>(9)); }, {},
         0},
        {"motor subdivision 9", [](BoardHandle* h) { return cpu_usb_set_motor_subdivision(h, 9); },
         {}, 0},
        {"motor frequency 6", [](BoardHandle* h) { return cpu_usb_set_motor_move_frequency(h, 6); },
         {}, 0},
        {"motor move with subdivision 9",
         [](BoardHandle* h) { return cpu_usb_set_motor_move(h, 1, 9, 1, 100); }, {}, 0},
    };
    // The refused values must send no frame at all. The limits lie between 8 and 9 for a
    // subdivision and between 5 and 6 for the motor frequency. The result alone does not tell a
    // refusal: the X subdivision call returns 1 for a refused value, the Y and motor calls return
    // 0.
    ExpectFrames(cases);
}

// Each request of a sequence is made to fail in turn. The call must then return 0 and send nothing
// more, so that a motor never starts on parameters that were only partly written.
TEST_F(Stations, SequencesStopAtTheFirstFailedRequest)
{
    struct Case {
        const char* name;
        std::function<int(BoardHandle*)> run;
        // The full length of the sequence, start coil included. The X move has 5: two settings,
        // two pulse words and the coil. The motor move has 6, as it also writes the subdivision.
        int requests;
    };
    const Case cases[] = {
        {"scraping stroke", [](BoardHandle* h) { return cpu_usb_set_clean_richo_guapian_guamo(h, 1); },
         2},
        {"X move",
         [](BoardHandle* h) {
             return cpu_usb_set_ink_stack_x_move(h, Arg<uint16_t>(1), Arg<uint16_t>(1), Arg(1));
         },
         5},
        {"Y move",
         [](BoardHandle* h) {
             return cpu_usb_set_ink_stack_y_move(h, Arg<uint16_t>(1), Arg<uint16_t>(1), Arg(1));
         },
         5},
        {"X and Y move",
         [](BoardHandle* h) {
             // Six register writes and the common start coil make the 7 requests.
             return cpu_usb_set_ink_stack_move_all(h, Arg<uint16_t>(1), Arg<uint16_t>(1),
                                                   Arg<uint16_t>(1), Arg<uint16_t>(1),
                                                   Arg<uint16_t>(1), Arg<uint16_t>(1));
         },
         7},
        {"second station Y move",
         [](BoardHandle* h) {
             return cpu_usb_set_ink_stack_y_move_device2(h, Arg<uint16_t>(1), Arg<uint16_t>(1),
                                                         Arg(1));
         },
         5},
        {"motor move", [](BoardHandle* h) { return cpu_usb_set_motor_move(h, 1, 1, 1, 1); }, 6},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= c.requests; ++k) {
            SCOPED_TRACE(std::string(c.name) + ", failing request " + std::to_string(k));
            // A fresh board for each failing position, so that the request count starts from zero
            // and no register or coil is left from the run before.
            TearDown();
            SetUp();
            // This has to follow SetUp, and the number counts from here: with k = 3 the first two
            // requests succeed and the third is refused.
            fx3sim_modbus_fail_request(k, 0x04);
            EXPECT_EQ(0, c.run(&h));
            // With k equal to the full length it is the start coil itself that fails, and the
            // count is then the whole sequence.
            EXPECT_EQ(k, fx3sim_modbus_request_count()) << "no start coil after a failure";
            // A refusal by the slave is not a lost link, so the error callback stays silent.
            EXPECT_EQ(0, Callbacks().count);
        }
    }
}

// Unlike the move sequences, the pump calls carry on after a failed request and return 1 in any
// case. A caller cannot learn from the result whether a pump was switched.
TEST_F(Stations, PumpsReportOneWhateverTheRequestsGive)
{
    fx3sim_modbus_fail_request(1, 0x04);
    EXPECT_EQ(1, cpu_usb_set_ink_stack_pump(&h, Arg<uint8_t>(0x03), Arg(1)));
    EXPECT_EQ(2, fx3sim_modbus_request_count()) << "the second pump is still switched";
    // -1 stands for a coil that was never written: the first request was refused, while the second
    // one reached coil 7.
    EXPECT_EQ(-1, CoilOf(1, 6));
    EXPECT_EQ(1, CoilOf(1, 7));
    DropLink();
    EXPECT_EQ(1, cpu_usb_set_ink_stack_pump_device2(&h, Arg<uint8_t>(0x0F), Arg(1)));
    // Mask 0x0F makes four requests. With the link down each one fails by itself, hence four
    // callbacks and still a result of 1.
    EXPECT_EQ(4, Callbacks().count) << "each request ran the error path";
}

// An axis counts as moving while its start coil or its origin coil is set. The result is 1 only
// when both reads succeed, but the state is written in either case.
TEST_F(Stations, MoveStateIsEitherCoilAndNeedsBothReads)
{
    struct Axis {
        const char* name;
        // The three calls have the same signature, so one table of cases can serve them all.
        int (*run)(BoardHandle*, int*);
        uint8_t slave;
        uint16_t start;
        uint16_t origin;
    };
    const Axis axes[] = {
        {"X", cpu_usb_get_ink_stack_x_move_state, 1, 4, 3},
        {"Y", cpu_usb_get_ink_stack_y_move_state, 1, 8, 9},
        {"second station", cpu_usb_get_ink_stack_y_move_state_device2, 10, 8, 9},
    };
    struct Case {
        int start;
        int origin;
        int failing;   // request answered with a slave error, 0 none
        int moving;
        int result;
    };
    // The columns are start, origin, failing request, expected state and expected result. In {1,
    // 0, 1, 0, 0} the start coil is set but its read fails, so only the clear origin coil counts
    // and the state is 0. In {0, 1, 1, 1, 0} the second read still finds the origin coil set, so
    // the state is 1 although the result is 0.
    const Case cases[] = {
        {0, 0, 0, 0, 1}, {1, 0, 0, 1, 1}, {0, 1, 0, 1, 1}, {1, 1, 0, 1, 1},
        {1, 0, 1, 0, 0},   // first read failed: "not moving" is not known
        {0, 1, 1, 1, 0},
        {1, 0, 2, 1, 0},
    };
    for (const Axis& a : axes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(a.name) + " start " + std::to_string(c.start) + " origin " +
                         std::to_string(c.origin) + " failing " + std::to_string(c.failing));
            TearDown();
            SetUp();
            // The coils are set after SetUp, which gives a fresh board and would otherwise lose
            // them.
            SetCoil(a.slave, a.start, c.start);
            SetCoil(a.slave, a.origin, c.origin);
            if (c.failing)
                fx3sim_modbus_fail_request(c.failing, 0x04);
            int moving = -1;
            EXPECT_EQ(c.result, a.run(&h, &moving));
            EXPECT_EQ(c.moving, moving);
            // Both coils are read every time, even when the first one already says "moving" or its
            // read has failed.
            EXPECT_EQ(2, fx3sim_modbus_request_count());
        }
    }
}

// The count is high * 65536 + low, taken as a signed 32-bit number, so 0x8000 and 0x0000 give
// INT_MIN.
TEST_F(Stations, SentPulsesJoinHighAndLowWords)
{
    struct Case {
        uint16_t high;
        uint16_t low;
        int failing;
        int count;
        int result;
    };
    // The pair 0x00FF and 0xFF00 guards the low word against sign extension, which would turn
    // 0x00FFFF00 into a negative number. When the second read fails, the high word 0x0001 fills
    // both halves and gives 0x00010001. The count is therefore only meaningful when the result is
    // 1.
    const Case cases[] = {
        {0x0001, 0x2345, 0, 0x00012345, 1},
        {0x8000, 0x0000, 0, INT_MIN, 1},
        {0xFFFF, 0xFFFF, 0, -1, 1},
        {0x00FF, 0xFF00, 0, 0x00FFFF00, 1},
        {0x0001, 0x2345, 1, 0x00002345, 0},   // the high word is missing
        {0x0001, 0x2345, 2, 0x00010001, 0},   // the high word's reply, read again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        fx3sim_log_clear();
        SetHolding(10, 0x15, c.high);
        SetHolding(10, 0x16, c.low);
        if (c.failing)
            fx3sim_modbus_fail_request(c.failing, 0x04);
        // 77 is not expected in any case, so it shows that the count is written even when a read
        // fails.
        int count = 77;
        EXPECT_EQ(c.result, cpu_usb_get_ink_stack_send_musle_device2(&h, &count));
        EXPECT_EQ(c.count, count);
    }
}

TEST_F(Stations, StateReadsOfTheCleaningStationAndTheStack)
{
    // Cleaning station: spitting state is the 16-bit reply equal to 1.
    SetCoil(1, 5, 1);
    // -1 is a value the call does not store, which tells "written" from "left alone".
    int state = -1;
    EXPECT_EQ(1, cpu_usb_get_clean_richo_flash_state(&h, &state));
    EXPECT_EQ(1, state);
    // The raw value goes in directly, because the case needs a reply that is non-zero and yet not
    // 1. The state must be 0 for it, so a plain test for non-zero would be wrong here.
    fx3sim_modbus_set(1, FX3SIM_COILS, 5, 2);   // a reply byte of 2: bit 0 clear
    EXPECT_EQ(1, cpu_usb_get_clean_richo_flash_state(&h, &state));
    EXPECT_EQ(0, state);
    fx3sim_modbus_fail_request(1, 0x04);
    state = -1;
    EXPECT_EQ(0, cpu_usb_get_clean_richo_flash_state(&h, &state));
    EXPECT_EQ(-1, state) << "untouched after a failure";

    // Wiper moving and at origin: results, with what a failed read gives.
    struct Case {
        // These two calls give their answer as the return value and have no way to report a
        // failure. The origin input is active low: input 0 returns 1, "at origin", and input 1
        // returns 0.
        int wiperCoil;
        int originInput;
        bool fail;
        int moving;
        int atOrigin;
    };
    // In the last case good reads would return 1 and 0. The expected 0 and 1 can therefore only
    // come from the failed reads.
    const Case cases[] = {
        {1, 0, false, 1, 1},
        {0, 1, false, 0, 0},
        {1, 1, true, 0, 1},   // a failed read says "still" and "at origin"
    };
    for (const Case& c : cases) {
        SetCoil(1, 4, c.wiperCoil);
        SetInput(1, 0, c.originInput);
        if (c.fail)
            fx3sim_modbus_fail_request(1, 0x04);
        EXPECT_EQ(c.moving, cpu_usb_get_clean_richo_guapian_bmove(&h));
        // Set again for the second call, since one setting fails one request only.
        if (c.fail)
            fx3sim_modbus_fail_request(1, 0x04);
        EXPECT_EQ(c.atOrigin, cpu_usb_get_clean_richo_guapian_borigin(&h));
    }

    // Inputs into an int: set in every case.
    struct Input {
        // These calls pass the input on as it is. Input 0 of slave 1 set to 1 gives state 1 here,
        // where the wiper call above returns 0 for it.
        int (*run)(BoardHandle*, int*);
        uint8_t slave;
        uint16_t input;
    };
    const Input inputs[] = {
        {cpu_usb_get_ink_stack_origin_state, 1, 1},
        {cpu_usb_get_guapian_origin_state, 1, 0},
        {cpu_usb_get_ink_stack_magnet_signal_device2, 10, 2},
    };
    for (const Input& in : inputs) {
        SetInput(in.slave, in.input, 1);
        state = -1;
        EXPECT_EQ(1, in.run(&h, &state));
        EXPECT_EQ(1, state);
        fx3sim_modbus_fail_request(1, 0x04);
        // Back to -1, so that the 0 expected below must have been written by the failed call. The
        // spitting state, by contrast, is left untouched after a failure.
        state = -1;
        EXPECT_EQ(0, in.run(&h, &state));
        EXPECT_EQ(0, state);
    }
}

TEST_F(Stations, LiftSensorsAndHeightBytes)
{
    // An input's one reply byte lands in the variable's first byte, then the
    // variable is converted from network byte order.
    struct Sensor {
        // The three sensors differ only in the input number on slave 10, so the cases below run
        // alike for each.
        int (*run)(BoardHandle*, uint16_t*);
        uint16_t input;
    };
    const Sensor sensors[] = {
        {cpu_usb_get_up_limit_sensor, 0},
        {cpu_usb_get_down_limit_sensor, 1},
        {cpu_usb_get_height_sensor, 2},
    };
    for (const Sensor& s : sensors) {
        SCOPED_TRACE(s.input);
        SetInput(10, s.input, 1);
        // The start value matters, as the reply fills only the first byte. With v = 0 the bytes in
        // memory become 01 00, which read in network order is 0x0100 and not 1. Callers should
        // test for non-zero.
        uint16_t v = 0;
        EXPECT_EQ(1, s.run(&h, &v));
        EXPECT_EQ(0x0100, v);
        SetInput(10, s.input, 0);
        v = 0;
        EXPECT_EQ(1, s.run(&h, &v));
        EXPECT_EQ(0x0000, v);
        fx3sim_modbus_fail_request(1, 0x04);
        // The failed read leaves the bytes 34 12 in memory, and the conversion turns them into
        // 0x3412. The variable changes although the result is 0.
        v = 0x1234;
        EXPECT_EQ(0, s.run(&h, &v));
        EXPECT_EQ(0x3412, v) << "converted also after a failed read";
    }

    // The height words are handed out as bytes, high byte first: 0x1234 becomes 12 34, with no
    // conversion to the host's order.
    SetHolding(10, 0x15, 0x1234);
    SetHolding(10, 0x16, 0xABCD);
    // The third byte is a guard: 0x5A must survive, as each call may write two bytes and no more.
    uint8_t high[3] = {0, 0, 0x5A};
    uint8_t low[3] = {0, 0, 0x5A};
    EXPECT_EQ(1, cpu_usb_get_height_high(&h, high));
    EXPECT_EQ(1, cpu_usb_get_height_low(&h, low));
    EXPECT_EQ((std::vector<uint8_t>{0x12, 0x34, 0x5A}), std::vector<uint8_t>(high, high + 3));
    EXPECT_EQ((std::vector<uint8_t>{0xAB, 0xCD, 0x5A}), std::vector<uint8_t>(low, low + 3));
}

}  // namespace
