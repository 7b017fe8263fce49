// The print job on the older board: traffic, failure path, gate, FIFO wait.
#include "command_table.h"

using namespace legacytest;

namespace {

// The call takes pointers, so this passes the addresses of its own by-value parameters and lets a
// table row give plain numbers.
int AbcTime(BoardHandle* h, int time, int flag) { return cpu_usb_set_print_abc_time(h, &time, &flag); }

// Reports what out holds after a successful call, -1 when left alone.
template <typename T>
Run Out(int (*f)(BoardHandle*, T*), int expected)
{
    // An out that still holds the marker passes the call's own result on, and a wrong value or a
    // result other than 1 gives -2. The marker 0x7E cannot be used as an expected value.
    return [f, expected](BoardHandle* h) {
        T out = static_cast<T>(0x7E);
        const int r = f(h, &out);
        if (out == static_cast<T>(0x7E))
            return r;
        return r == 1 && static_cast<int>(out) == expected ? 1 : -2;
    };
}

const std::vector<Command>& PrintJob()
{
    // Numbers go out low byte first: 40000 is 0x9C40, sent as 40 9C 00 00. The Seiko pair uses the
    // picture registers the other way round, begin at 0x09 and end at 0x08. The abc time keeps 15
    // bits and puts the flag in the top one, so 1000 with flag 1 is 0x83E8, while a negative flag
    // leaves that bit clear. Epson mode 0x0D turns 0xE3 into 0xF7 and keeps the low two bits,
    // which hold the frequency number.
    static const std::vector<Command> c = {
        {"FIFO reset", {{0x05, {0x06}}}, Bound(cpu_usb_reset_fifo), 1, {R(0x05, 1), W(0x05, {0x07})}},
        {"FIFO ready at once", {{0x0B, {0x80}}}, Bound(cpu_usb_get_fifo_prepare), 1,
         {R(0x0B, 1), W(0x0A, {0x01})}},
        {"picture begin", {}, Bound(cpu_usb_set_pic_begin, 0x01020304), 1,
         {W(0x08, {0x04, 0x03, 0x02, 0x01})}},
        {"picture end", {}, Bound(cpu_usb_set_pic_end, -2), 1, {W(0x09, {0xFE, 0xFF, 0xFF, 0xFF})}},
        {"picture begin, Seiko", {}, Bound(cpu_usb_set_pic_begin_seiko, 7), 1,
         {W(0x09, {0x07, 0x00, 0x00, 0x00})}},
        {"picture end, Seiko", {}, Bound(cpu_usb_set_pic_end_seiko, 8), 1,
         {W(0x08, {0x08, 0x00, 0x00, 0x00})}},
        {"flash frequency", {}, Bound(cpu_usb_set_flash_freq, 40000), 1,
         {W(0x1E, {0x40, 0x9C, 0x00, 0x00})}},
        {"abc time with flag", {}, [](BoardHandle* h) { return AbcTime(h, 1000, 1); }, 1,
         {W(0x11, {0xE8, 0x83})}},
        {"abc time, flag 0, high bits dropped", {},
         [](BoardHandle* h) { return AbcTime(h, 0x1FFFF, 0); }, 1, {W(0x11, {0xFF, 0x7F})}},
        {"abc time, negative flag", {}, [](BoardHandle* h) { return AbcTime(h, 5, -1); }, 1,
         {W(0x11, {0x05, 0x00})}},
        {"kv8 flash on", {{0x05, {0x01}}}, Bound(cpu_usb_set_kv8_flash_begin, 5), 1,
         {R(0x05, 1), W(0x05, {0x09})}},
        {"kv8 flash off", {{0x05, {0x0F}}}, Bound(cpu_usb_set_kv8_flash_begin, 0), 1,
         {R(0x05, 1), W(0x05, {0x07})}},
        {"printer ready", {{0x10, {0xC3}}}, Out(cpu_usb_get_printer_ready, 0xC3), 1, {R(0x10, 1)}},
        {"paper down", {{0x0F, {0xFF}}}, Out(cpu_usb_adjust_paper_down, 1), 1, {R(0x0F, 1)}},
        {"paper not down", {{0x0F, {0xFE}}}, Out(cpu_usb_adjust_paper_down, 0), 1, {R(0x0F, 1)}},
        {"Epson print mode", {{0x0E, {0xE3}}}, Bound(cpu_usb_set_epson_print_mode, 0x0D), 1,
         {R(0x0E, 1), W(0x0E, {0xF7})}},
    };
    return c;
}

const std::vector<Command>& Ungated()
{
    // Bit 0x20 is active low: 0xDF, with only that bit clear, reports 1.
    static const std::vector<Command> c = {
        {"back paper low", {{0x0C, {0xDF}}}, Out(cpu_usb_get_back_paper_signal, 1), 1, {R(0x0C, 1)}},
        {"back paper high", {{0x0C, {0x20}}}, Out(cpu_usb_get_back_paper_signal, 0), 1,
         {R(0x0C, 1)}},
    };
    return c;
}

TEST(PrintJob, Traffic)
{
    ExpectTraffic(PrintJob());
    ExpectTraffic(Ungated());
}

TEST(PrintJob, EachFailedTransferClosesTheBoard)
{
    std::vector<Command> all;
    for (const Command& c : PrintJob())
        if (std::string(c.name) != "FIFO ready at once")   // its reads are retried
            all.push_back(c);
    ExpectEachFailureCloses(all);
    ExpectEachFailureCloses(Ungated());
}

TEST(PrintJob, GateClosedSendsNothing) { ExpectGate(PrintJob(), Ungated()); }

TEST(PrintJob, FifoWaitRetriesZerosAndFailedReads)
{
    BoardHandle h = OpenFresh(1, {{0x0B, {0x01}}});
    // Two reads give 0 before the preset 0x01 shows, hence three reads and then the start written
    // to register 0x0A.
    ezusbsim_zero_reads(0x0B, 2);
    EXPECT_EQ(1, cpu_usb_get_fifo_prepare(&h));
    EXPECT_EQ((std::vector<std::string>{R(0x0B, 1), R(0x0B, 1), R(0x0B, 1), W(0x0A, {0x01})}),
              Wire());

    ezusbsim_log_clear();
    // The count starts from this call, so the next read is the one that fails.
    ezusbsim_fail_nth_request(1);
    EXPECT_EQ(1, cpu_usb_get_fifo_prepare(&h));
    EXPECT_EQ(3, ezusbsim_log_count()) << "a failed read, a good one, the start";
    EXPECT_NE(nullptr, h) << "a failed read does not close the board";

    ezusbsim_log_clear();
    // Fails the start itself and not a read. Unlike a failed read it is not retried, and it closes
    // the board.
    ezusbsim_fail_register(0x0A, 1);
    EXPECT_EQ(0, cpu_usb_get_fifo_prepare(&h));
    EXPECT_EQ(nullptr, h) << "the failed start does";
    EXPECT_EQ(0, cpu_usb_get_fifo_prepare(&h)) << "closed: at once";
    // The two entries are the good read and the failed start, so the call on the closed handle
    // added none.
    EXPECT_EQ(2, ezusbsim_log_count());
}

}  // namespace
