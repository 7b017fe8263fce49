// Heater temperatures, the Epson mode bit, the Konica set-up and the head
// exports without board function, through the real DLLs.
#include "failing_calls.h"
#include "fx3sim_machine.h"
#include <windows.h>
#include <cstring>

using namespace boardtest;

namespace {

// The terminating zero is left out, so "503000" gives exactly the six ASCII bytes that go over the
// wire.
std::vector<uint8_t> Digits(const char* s) { return std::vector<uint8_t>(s, s + std::strlen(s)); }

using Heaters = FailingBoard;

// Pins both limits of the set-point clamp: 60 is above 50 and becomes 50, 30 passes, and 20 is
// below 25 and becomes 0, which means off. The caller's own variables receive the clamped values.
TEST_F(Heaters, SetPointsAreClampedInPlaceAndSentAsDigits)
{
    // The measured digits lie in the six bytes right after the set-points. They are filled in
    // first so that the later peek shows a write of six bytes leaving them alone.
    fx3sim_set_heater_measured("455212");
    int a = 60, b = 30, c = 20;
    ASSERT_EQ(1, cpu_usb_set_heat_tempreture(&h, &a, &b, &c));
    EXPECT_EQ(50, a);
    EXPECT_EQ(30, b);
    EXPECT_EQ(0, c);
    // Every value takes two digits, so the 0 for the third heater travels as "00" and the write
    // stays six bytes long.
    EXPECT_EQ((std::vector<std::string>{W(0x1003, Digits("503000"))}), Wire());
    EXPECT_EQ(Digits("503000455212"), fx3sim::Peek(0x1003)) << "the measured digits stay";

    // Clamped even when the write fails.
    fx3sim_fail_nth_control(1);
    // Values just past each limit, 51 and 24, plus a negative one. They differ from the first
    // round, so results left over from it would not pass.
    a = 51, b = 24, c = -8;
    EXPECT_EQ(0, cpu_usb_set_heat_tempreture(&h, &a, &b, &c));
    EXPECT_EQ(50, a);
    EXPECT_EQ(0, b);
    EXPECT_EQ(0, c);
    EXPECT_EQ(1, Callbacks().count);
}

TEST_F(Heaters, ReadingGivesSetPointsFromTheFirstSixDigits)
{
    // Split in pairs, the set-points are 50, 30, 00 and the temperatures 45, 52, 12. The 52 comes
    // back as 50, while 12 stays 12: temperatures are limited to 0 to 50 and have no switch-off
    // below 25.
    Preset(0x1003, Digits("503000455212"));
    int t1 = -1, t2 = -1, t3 = -1, s1 = -1, s2 = -1, s3 = -1;
    // The export takes the three temperatures first and the set-points last, the reverse of their
    // order on the wire.
    ASSERT_EQ(1, cpu_usb_get_heat_tempreture(&h, &t1, &t2, &t3, &s1, &s2, &s3));
    EXPECT_EQ((std::vector<int>{45, 50, 12}), (std::vector<int>{t1, t2, t3}));
    EXPECT_EQ((std::vector<int>{50, 30, 0}), (std::vector<int>{s1, s2, s3}));
    EXPECT_EQ((std::vector<std::string>{R(0x1003, 12)}), Wire());

    fx3sim_fail_nth_control(1);
    // No clamped reading can be -1, so any output written in spite of the failed read would show.
    int v[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(0, cpu_usb_get_heat_tempreture(&h, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]));
    EXPECT_EQ(std::vector<int>(6, -1), std::vector<int>(v, v + 6)) << "nothing written";
    EXPECT_EQ(1, Callbacks().count);
}

using Epson = FailingBoard;

// Both exports share bit 3 of register 0x71 but map their argument differently. Print modes 1 and
// -3 set it and 2 and 7 clear it; VSD 1 sets it and 0 and -1 clear it.
TEST_F(Epson, ModeBitChangesBitThreeAlone)
{
    struct Case {
        const char* name;
        int (*run)(BoardHandle*, int);
        int mode;
        // Each start value has bit 3 opposite to the expected result, so a call that changes
        // nothing fails. 0xF7 to 0xFF and 0x8F to 0x87 also show that the neighbouring bits are
        // carried over from the read.
        uint8_t before, after;
    };
    const Case cases[] = {
        {"print mode 1", cpu_usb_set_epson_print_mode, 1, 0xF7, 0xFF},
        {"print mode 2", cpu_usb_set_epson_print_mode, 2, 0xFF, 0xF7},
        {"print mode -3", cpu_usb_set_epson_print_mode, -3, 0x00, 0x08},
        {"print mode 7", cpu_usb_set_epson_print_mode, 7, 0x08, 0x00},
        {"VSD 0", cpu_usb_set_epson_vsd_mode, 0, 0xFF, 0xF7},
        {"VSD 1", cpu_usb_set_epson_vsd_mode, 1, 0x00, 0x08},
        {"VSD -1", cpu_usb_set_epson_vsd_mode, -1, 0x8F, 0x87},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        Preset(0x71, {c.before});
        EXPECT_EQ(1, c.run(&h, c.mode)) << c.name;
        // The register is read, written back with the one bit changed, then read once more. That
        // last read is a real transfer whose failure also fails the call, hence the count of 3 in
        // the table of failing calls.
        EXPECT_EQ((std::vector<std::string>{R(0x71, 1), W(0x71, {c.after}), R(0x71, 1)}), Wire())
            << c.name;
    }
}

TEST_F(Epson, EachExportEndsAtItsFailedTransfer)
{
    // The transfer count must match what a successful call sends: the helper fails transfers 1 to
    // that count in turn, and a count too low would leave the later steps untested.
    const std::vector<FailingCall> calls = {
        {"VSD", 3, Bound(cpu_usb_set_epson_vsd_mode, 1)},
        {"print mode", 3, Bound(cpu_usb_set_epson_print_mode, 1)},
        {"heater set-points", 1,
         [](BoardHandle* p) {
             // The export writes clamped values back through these pointers, so each run gets its
             // own variables.
             int a = 30, b = 30, c = 30;
             return cpu_usb_set_heat_tempreture(p, &a, &b, &c);
         }},
        {"heater readings", 1,
         [](BoardHandle* p) {
             int v[6];
             return cpu_usb_get_heat_tempreture(p, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
         }},
    };
    // These calls need nothing preset on the board, so the prepare step is empty.
    ExpectEachFailureEndsTheCall(calls, [] {});
    ExpectEachFailsWhileClosed(calls);
}

// A block placed so that the first byte past its end is on a page that
// cannot be read: reading past the length crashes the test.
class GuardedBlock {
public:
    // Rounds the size up to whole pages, adds one page as the barrier and puts the block at the
    // end of the readable part. For 21 bytes that is one page plus the barrier, with the data at
    // offset 4096 - 21 = 4075; for 4096 bytes the data starts at the base itself.
    explicit GuardedBlock(size_t size)
    {
        const size_t page = 4096;
        const size_t pages = (size + page - 1) / page;
        base_ = static_cast<uint8_t*>(
            VirtualAlloc(nullptr, (pages + 1) * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        // VirtualProtect fails when it has nowhere to store the previous protection, so the
        // variable is needed although its value is not used.
        DWORD old;
        VirtualProtect(base_ + pages * page, page, PAGE_NOACCESS, &old);
        data_ = base_ + pages * page - size;
        // Neighbouring bytes differ, so a block sent from a shifted position would not match. The
        // tests overwrite bytes 2 and 3 with the length field afterwards.
        for (size_t i = 0; i < size; ++i)
            data_[i] = static_cast<uint8_t>(i * 7);
    }
    // MEM_RELEASE needs the address that VirtualAlloc returned and a size of 0, which is why the
    // base is kept apart from the data pointer.
    ~GuardedBlock() { VirtualFree(base_, 0, MEM_RELEASE); }
    // A copy would release the same pages a second time.
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;

    uint8_t* data() { return data_; }

private:
    uint8_t* base_;
    uint8_t* data_;
};

using Konica = FailingBoard;

// The low byte of the length field comes first, and the field leaves out 5 bytes of the block:
// 0x0010 sends 16 + 5 = 21 bytes and 0 still sends 5. 0x0100 gives 261 only if the high byte is
// used, and 4091 gives 4096, the most that one transfer takes.
TEST_F(Konica, ProgramBlockLengthComesFromBytesTwoAndThree)
{
    struct Case { uint16_t field; int sent; };
    const Case cases[] = {{0x0010, 21}, {0x0000, 5}, {0x0100, 261}, {4091, 4096}};
    for (const Case& c : cases) {
        fx3sim_log_clear();
        // The block is exactly as long as the expected write, so one byte too many crashes and one
        // too few shows in the traffic.
        GuardedBlock block(static_cast<size_t>(c.sent));
        block.data()[2] = static_cast<uint8_t>(c.field);
        block.data()[3] = static_cast<uint8_t>(c.field >> 8);
        EXPECT_EQ(1, cpu_usb_SetKonika_program(&h, block.data())) << c.field;
        const std::vector<uint8_t> sent(block.data(), block.data() + c.sent);
        EXPECT_EQ((std::vector<std::string>{W(0xD0, sent)}), Wire()) << c.field;
    }
}

// 65531 + 5 is 65536, the first total that a 16-bit transfer length cannot hold. Such a block is
// refused with 0 alone: no traffic, no callback, and the handle stays usable.
TEST_F(Konica, ProgramLongerThanOneControlTransferIsRefusedUnsent)
{
    for (uint16_t field : {65531, 65535}) {
        GuardedBlock block(4);   // nothing past the length field may be read
        block.data()[2] = static_cast<uint8_t>(field);
        block.data()[3] = static_cast<uint8_t>(field >> 8);
        EXPECT_EQ(0, cpu_usb_SetKonika_program(&h, block.data())) << field;
    }
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);
    EXPECT_NE(nullptr, h);
    EXPECT_EQ(1, cpu_usb_adjust_device_in(&h)) << "the board stays open";
}

// Unlike the heater and Epson exports, a failure here does not run the error callback. It closes
// the link and nulls the host's handle, even when the board was already closed on entry.
TEST_F(Konica, FailedProgramWriteClosesTheBoardWithoutCallback)
{
    for (bool closedBefore : {false, true}) {
        SCOPED_TRACE(closedBefore ? "board closed before" : "write fails");
        TearDown();
        SetUp();
        if (closedBefore)
            DropLink();
        else
            fx3sim_fail_nth_control(1);
        // The field 0x10 asks for 16 + 5 = 21 bytes, the size of this array.
        uint8_t block[21] = {0, 0, 0x10, 0};
        EXPECT_EQ(0, cpu_usb_SetKonika_program(&h, block));
        EXPECT_EQ(nullptr, h) << "the host's variable is cleared";
        EXPECT_EQ(0, fx3sim_is_open()) << "the link is closed";
        EXPECT_EQ(0, Callbacks().count);
        // An injected failure is still logged as one transfer, while a closed board sends none.
        EXPECT_EQ(closedBefore ? 0 : 1, fx3sim_log_count());
    }
}

// WinUSB takes at most 4 KiB in one control transfer: a longer block is a
// failed write.
TEST_F(Konica, ProgramLongerThanWinUsbTakesClosesTheBoard)
{
    // 65530 + 5 = 65535 just fits a 16-bit length, so the block passes the earlier refusal and
    // fails only at the transfer.
    GuardedBlock block(65535);
    block.data()[2] = static_cast<uint8_t>(65530);
    block.data()[3] = static_cast<uint8_t>(65530 >> 8);
    EXPECT_EQ(0, cpu_usb_SetKonika_program(&h, block.data()));
    EXPECT_EQ(nullptr, h);
    EXPECT_EQ(0, fx3sim_is_open());
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, fx3sim_refused_control()) << "refused before the system";
    EXPECT_EQ(0, Callbacks().count);
}

// These two exports also skip the error path, but unlike the program write they leave the handle
// alone, so the host sees just the 0.
TEST_F(Konica, WaveformAndHeadCountGiveTheTransferResultAndKeepTheBoardOpen)
{
    Preset(0xD7, {0x5C});
    uint8_t wave = 0;
    ASSERT_EQ(1, cpu_usb_Wave_configure(&h, &wave));
    EXPECT_EQ(0x5C, wave);
    ASSERT_EQ(1, cpu_usb_set_head_num(&h, 200));
    EXPECT_EQ((std::vector<std::string>{R(0xD7, 1), W(0xD4, {200})}), Wire());

    fx3sim_fail_nth_control(1);
    // Differs from the preset 0x5C, so a byte stored despite the failure would show.
    wave = 0xA1;
    EXPECT_EQ(0, cpu_usb_Wave_configure(&h, &wave));
    EXPECT_EQ(0xA1, wave) << "untouched";
    fx3sim_fail_nth_control(1);
    EXPECT_EQ(0, cpu_usb_set_head_num(&h, 8));
    EXPECT_EQ(1, cpu_usb_adjust_device_in(&h)) << "still open";

    DropLink();
    fx3sim_log_clear();
    EXPECT_EQ(0, cpu_usb_Wave_configure(&h, &wave));
    EXPECT_EQ(0, cpu_usb_set_head_num(&h, 8));
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);
}

// Each returns 1 with any handle, sends nothing and writes nothing.
TEST_F(OpenBoard, HeadExportsWithoutBoardFunctionTouchNothing)
{
    int values[128];
    // Fills every int with 0xA5A5A5A5, so a table entry written by any of the calls shows in the
    // final comparison.
    std::memset(values, 0xA5, sizeof values);
    const std::vector<int> untouched(values, values + 128);
    int (*const tables[])(BoardHandle*, int*) = {
        cpu_usb_get_printhead_param_48,      cpu_usb_get_printhead_param_64,
        cpu_usb_get_printhead_param_128,     cpu_usb_set_printhead_param_12,
        cpu_usb_get_printhead_param_12,      cpu_usb_get_printhead_pressure_12,
        cpu_usb_get_printhead_tempreture_12, cpu_usb_set_printhead_param_24,
        cpu_usb_get_printhead_param_24,      cpu_usb_get_printhead_pressure_24,
        cpu_usb_get_printhead_tempreture_24, cpu_usb_set_printhead_tempreture,
    };
    int (*const kv8[])(BoardHandle*, uint8_t) = {
        cpu_usb_set_kv8_print_dpi, cpu_usb_set_kv8_print_mode, cpu_usb_set_kv8_machine_type};
    BoardHandle none = nullptr;
    // The open pass has to come first, because DropLink is not undone. Together with the null
    // handle this covers an open, a closed and a missing board.
    for (bool closed : {false, true}) {
        if (closed)
            DropLink();
        for (BoardHandle* p : {&h, &none}) {
            for (auto f : tables)
                EXPECT_EQ(1, f(p, values));
            for (auto f : kv8)
                EXPECT_EQ(1, f(p, 3));
        }
    }
    EXPECT_EQ(untouched, std::vector<int>(values, values + 128));
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);
}

}  // namespace
