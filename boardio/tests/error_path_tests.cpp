// The common error path in multi-transfer operations, and out-parameters
// after failed reads.
#include "board_fixture.h"
#include <cstring>
#include <functional>
#include <set>

using namespace boardtest;

namespace {

// One row of the failure tests: a call with fixed arguments and the number of transfers it makes
// when nothing fails. That number must be changed together with the operation, since the test
// fails each transfer in turn and compares the log with it.
struct Operation {
    const char* name;
    int transfers;
    std::function<int(BoardHandle*)> run;
    // Transfer numbers count from 1, like the argument of fx3sim_fail_nth_control.
    std::set<int> ignoredFailures;   // transfers whose failure the operation rides over
};

const Operation kOperations[] = {
    {"X move", 4, [](BoardHandle* h) { return cpu_usb_motor_move(h, 1, 10, 20000, 1, 0); }, {}},
    {"Y move", 8, [](BoardHandle* h) { return cpu_usb_motor_move(h, 0, 20, 50000, 1, 0); }, {}},
    {"Z move", 4, [](BoardHandle* h) { return cpu_usb_motor_move(h, 2, 30, 1000, 0, 5); }, {}},
    {"second vertical move", 4,
     [](BoardHandle* h) { return cpu_usb_PLC_motor_move_vert2(h, 20, 5000, 1); }, {}},
    {"stop", 11, cpu_usb_motor_stop, {3, 6, 9}},
    {"speed-down stop", 8, cpu_usb_speed_down_stop, {}},
    {"X pulse counter reset", 5, cpu_usb_mulse_reset, {}},
    {"step counter reset", 5, cpu_usb_steps_reset, {}},
    {"Y pulse counter reset", 4, cpu_usb_y_motor_mulse_reset, {}},
    {"Z pulse counter reset", 4, cpu_usb_reset_z_motor_send_mulse, {}},
    {"X move error reset", 9, cpu_usb_reset_x_motor_move_error, {}},
    {"frequency number", 2, [](BoardHandle* h) { return cpu_usb_get_freq_num(h, 3); }, {}},
    {"request word", 2,
     [](BoardHandle* h) {
         // The call takes both by pointer; these locals live until it has returned.
         int reg = 0x72;
         uint8_t mask = 0x04;
         return cpu_usb_set_request_word(h, &reg, &mask, 1);
     },
     {}},
    {"motion poll of X then Y", 2, cpu_usb_adjust_motor_move, {}},
};

class ErrorPath : public OpenBoard {};

// Runs each operation once for every transfer it makes, with that transfer failing, and checks the
// result, the traffic and the callbacks.
TEST_F(ErrorPath, FailureAtTransferKEndsTheOperationThere)
{
    for (const Operation& op : kOperations) {
        for (int k = 1; k <= op.transfers; ++k) {
            SCOPED_TRACE(std::string(op.name) + ", failing transfer " + std::to_string(k));
            // The fixture sets up only once per test, but an earlier round may have closed the
            // board. Repeating both steps by hand gives each k an open board, an empty log and a
            // callback count of zero.
            TearDown();
            SetUp();
            fx3sim_fail_nth_control(k);
            const bool ridden = op.ignoredFailures.count(k) != 0;
            EXPECT_EQ(ridden ? 1 : 0, op.run(&h));
            // A failure that is ridden over leaves the full count, any other ends the traffic at
            // k. For "stop", a failure at 3 still gives 11 transfers and result 1; a failure at 4
            // gives 4 transfers and result 0.
            EXPECT_EQ(ridden ? op.transfers : k, fx3sim_log_count());
            EXPECT_EQ(ridden ? 0 : 1, Callbacks().count);
            if (ridden)
                continue;
            // The callback receives the address of the host's own handle variable.
            EXPECT_EQ(&h, Callbacks().last);
            EXPECT_EQ(0, op.run(&h)) << "later commands fail";
            // The log was not cleared, so an unchanged k means that the second run sent nothing.
            EXPECT_EQ(k, fx3sim_log_count()) << "without traffic";
            EXPECT_EQ(2, Callbacks().count) << "and call back again";
        }
    }
}

TEST_F(ErrorPath, WithTheBoardClosedEveryOperationFailsWithoutTraffic)
{
    // DropLink takes the callback out while it closes, so the count below starts at zero.
    DropLink();
    int expectedCalls = 0;
    for (const Operation& op : kOperations) {
        EXPECT_EQ(0, op.run(&h)) << op.name;
        // The count is never reset in this loop, so each operation must add exactly one.
        EXPECT_EQ(++expectedCalls, Callbacks().count) << op.name << ": one callback";
    }
    EXPECT_EQ(0, fx3sim_log_count());
}

// Every export that reports through a pointer, with a read that fails.
TEST_F(ErrorPath, OutParametersStayUntouchedAfterAFailedRead)
{
    // The void pointer lets exports with char, int and uint32_t results share one table and one
    // check.
    struct Reader {
        const char* name;
        std::function<int(BoardHandle*, void*)> run;
    };
    // Adapts an export with an int result to the table's signature. The inner lambda copies f,
    // because it outlives this call's parameter.
    auto sig = [](int (*f)(BoardHandle*, int*)) {
        return [f](BoardHandle* h, void* out) { return f(h, static_cast<int*>(out)); };
    };
    auto counter = [](int (*f)(BoardHandle*, uint32_t*)) {
        return [f](BoardHandle* h, void* out) { return f(h, static_cast<uint32_t*>(out)); };
    };
    const Reader readers[] = {
        {"hardware version",
         [](BoardHandle* h, void* out) {
             // The two version characters go to neighbouring bytes of the same buffer, so one
             // comparison covers both.
             char* c = static_cast<char*>(out);
             return cpu_usb_get_hardware_version(h, c, c + 1);
         }},
        {"board version",
         [](BoardHandle* h, void* out) { return cpu_usb_get_board_version(h, static_cast<char*>(out)); }},
        {"last error",
         [](BoardHandle* h, void* out) {
             return cpu_usb_get_board_last_error(h, static_cast<uint8_t*>(out));
         }},
        {"link error count",
         [](BoardHandle* h, void* out) {
             return cpu_usb_get_usb_link_error_count(h, static_cast<int*>(out));
         }},
        {"right", sig(cpu_usb_get_right_singal)},
        {"left", sig(cpu_usb_get_left_singal)},
        {"Y right", sig(cpu_usb_get_ymotor_right_singal)},
        {"Y left", sig(cpu_usb_get_ymotor_left_singal)},
        {"Z up", sig(cpu_usb_get_zmotor_up_singal)},
        {"Z down", sig(cpu_usb_get_z_motor_down_singal)},
        {"X move error", sig(cpu_usb_get_x_motor_move_error)},
        {"Y synchronising error", sig(cpu_get_y_motor_synchronizing_error)},
        {"pulse count", counter(cpu_usb_get_mulse_count)},
        {"pulse count 2", counter(cpu_usb_get_mulse_count2)},
        {"vertical sent pulses", counter(cpu_usb_get_vert_send_mulse)},
        {"Z sent pulses", counter(cpu_usb_get_zmotor_send_mulse)},
        {"Z sent pulses (second name)", counter(cpu_usb_get_z_motor_send_mulse)},
        {"pulse count 4", counter(cpu_usb_get_mulse_count4)},
        {"step count", counter(cpu_usb_get_steps_count)},
        {"step count 2", counter(cpu_usb_get_steps_count2)},
        {"step count 3", counter(cpu_usb_get_steps_count3)},
        {"step count 4", counter(cpu_usb_get_steps_count4)},
        {"vertical pulse count", counter(cpu_usb_get_vert_mulse_count)},
    };
    for (const Reader& r : readers) {
        // Each reader fails in two ways: the board is open but its first transfer fails, or the
        // board is closed beforehand.
        for (bool closed : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (closed ? ", board closed" : ", read fails"));
            // A new board for each round, as the round before left it closed and its callback
            // counted.
            TearDown();
            SetUp();
            // Every register the readers use holds set bits, so a write-through shows.
            for (uint16_t reg : {0x00, 0x04, 0x07, 0x0A, 0x70, 0x83, 0x1103, 0x50, 0x51, 0x52,
                                 0x53, 0x54, 0x55, 0x1209, 0x120A})
                Preset(reg, std::vector<uint8_t>(32, 0xFF));
            if (closed)
                DropLink();
            else
                fx3sim_fail_nth_control(1);
            uint8_t out[40];
            // 0x5A differs from the 0xFF preset in the registers and from zero, so both copied
            // data and a cleared result would show.
            std::memset(out, 0x5A, sizeof out);
            EXPECT_EQ(0, r.run(&h, out));
            // The whole buffer is compared, so a write beyond the expected result shows as well.
            EXPECT_EQ(std::vector<uint8_t>(40, 0x5A), std::vector<uint8_t>(out, out + 40));
            EXPECT_EQ(1, Callbacks().count);
        }
    }
}

}  // namespace
