// The print-job family: print control bits, value registers, data checks,
// signals, the FIFO and the raster hand-over.
#include "board_fixture.h"
#include "fx3sim_bulk.h"
#include <cstring>
#include <functional>

using namespace boardtest;

namespace {

using PrintJob = OpenBoard;
using Command = std::function<int(BoardHandle*)>;

// Computes in size_t, so the results can be used as buffer sizes and pointer offsets without a
// cast.
constexpr size_t MiB(size_t n) { return n * 1024 * 1024; }

Fx3SimBulkCounts Counts()
{
    Fx3SimBulkCounts c;
    fx3sim_bulk_counts(&c);
    return c;
}

// Turns an export taking a handle and a number into a command taking the handle alone, so that one
// table can hold exports of different shapes. The number is captured by value and outlives the row
// that made it.
template <typename F>
Command WithFlag(F f, int flag)
{
    return [f, flag](BoardHandle* h) { return f(h, flag); };
}

// As WithFlag, for exports that take the number by pointer. The variable is made anew in each
// call, so it is valid while the export runs, and a change to it would not reach the next run.
template <typename F>
Command WithFlagPointer(F f, int flag)
{
    return [f, flag](BoardHandle* h) {
        int v = flag;
        return f(h, &v);
    };
}

// Each command reads a control byte, changes its own bits and writes it back. The rows start from
// values that would betray a change to a neighbouring bit.
TEST_F(PrintJob, PrintControlChangesOnlyItsBits)
{
    struct Case { const char* what; Command run; uint16_t reg; uint8_t before, after; };
    // "On" rows mostly start at 0x00 and "off" rows at 0xFF, so a stray set or clear shows. Start
    // print works on two bits at once: from 0x5E it clears 0x04, giving 0x5A, and sets 0x01,
    // giving 0x5B. DMA begin sets that 0x04 and DMA end clears the 0x01, so each undoes a
    // different half. A flag is on for any non-zero value, as the rows with -3 and 5 show.
    const Case cases[] = {
        {"DMA begin", cpu_usb_board_dma_begin, 0x72, 0x00, 0x04},
        {"DMA begin keeps the rest", cpu_usb_board_dma_begin, 0x72, 0xFB, 0xFF},
        {"start print after DMA begin", cpu_usb_set_start_print, 0x72, 0x04, 0x01},
        {"start print", cpu_usb_set_start_print, 0x72, 0x5E, 0x5B},
        {"DMA end after start print", cpu_usb_board_dma_end, 0x72, 0x01, 0x00},
        {"DMA end keeps the DMA bit", cpu_usb_board_dma_end, 0x72, 0x05, 0x04},
        {"kv8 flash on", WithFlag(cpu_usb_set_kv8_flash_begin, 1), 0x72, 0x00, 0x08},
        {"kv8 flash, any non-zero", WithFlag(cpu_usb_set_kv8_flash_begin, -3), 0x72, 0x00, 0x08},
        {"kv8 flash off", WithFlag(cpu_usb_set_kv8_flash_begin, 0), 0x72, 0xFF, 0xF7},
        {"auto paper on", WithFlag(cpu_usb_set_auto_adjust_paper_singal, 1), 0x72, 0x00, 0x10},
        {"auto paper off", WithFlag(cpu_usb_set_auto_adjust_paper_singal, 0), 0x72, 0xFF, 0xEF},
        {"sort 2 on", WithFlagPointer(cpu_usb_set_board_sort_data_high2low_2, 1), 0x72, 0x00, 0x40},
        {"sort 2 off", WithFlagPointer(cpu_usb_set_board_sort_data_high2low_2, 0), 0x72, 0xFF, 0xBF},
        {"k260 stop on", WithFlagPointer(cpu_usb_set_k260_auto_stop, 5), 0x72, 0x00, 0x02},
        {"k260 stop off", WithFlagPointer(cpu_usb_set_k260_auto_stop, 0), 0x72, 0xFF, 0xFD},
        {"sort on", WithFlagPointer(cpu_usb_set_board_sort_data_high2low, 1), 0x71, 0x07, 0x87},
        {"sort off", WithFlagPointer(cpu_usb_set_board_sort_data_high2low, 0), 0x71, 0xFF, 0x7F},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        Preset(c.reg, {c.before});
        EXPECT_EQ(1, c.run(&h)) << c.what;
        // One read, then one write of the same register. A write without the read would lose the
        // bits set by other commands.
        const std::vector<std::string> wire = {R(c.reg, 1), W(c.reg, {c.after})};
        EXPECT_EQ(wire, Wire()) << c.what;
    }
}

TEST_F(PrintJob, ValueWritesGoToTheirRegister)
{
    // Two layers: the outer call fixes time and flag, the inner one makes local copies, because
    // the export takes both by pointer.
    auto abc = [](int time, int flag) {
        return [time, flag](BoardHandle* h) {
            int t = time, f = flag;
            return cpu_usb_set_print_abc_time(h, &t, &f);
        };
    };
    struct Case { const char* what; Command run; std::string wire; };
    // Multi-byte values go out low byte first: 1200 is 0x04B0 and is sent as B0 04 00 00. In the
    // abc word the low 15 bits hold the time and bit 15 the flag, set by a positive flag but not
    // by 0 or a negative one. So 1000 with flag 1 is 0x03E8 + 0x8000 = 0x83E8. 74565 is 0x12345;
    // cut to 15 bits it is 0x2345, and with the flag 0xA345.
    const Case cases[] = {
        {"picture begin", WithFlag(cpu_usb_set_pic_begin, 1200), W(0x56, {0xB0, 0x04, 0, 0})},
        {"picture end", WithFlag(cpu_usb_set_pic_end, -2), W(0x57, {0xFE, 0xFF, 0xFF, 0xFF})},
        {"Seiko begin uses the end register", WithFlag(cpu_usb_set_pic_begin_seiko, 1200),
         W(0x57, {0xB0, 0x04, 0, 0})},
        {"Seiko end uses the begin register", WithFlag(cpu_usb_set_pic_end_seiko, 0x01020304),
         W(0x56, {0x04, 0x03, 0x02, 0x01})},
        {"flash frequency", WithFlag(cpu_usb_set_flash_freq, 40000), W(0x78, {0x40, 0x9C, 0, 0})},
        {"online", cpu_usb_set_printer_online, W(0x7F, {0x01})},
        {"printer state, low byte", WithFlag(cpu_usb_set_printer_state, 257), W(0x1005, {0x01})},
        {"printer state end", WithFlag(cpu_usb_set_printer_state, 0), W(0x1005, {0x00})},
        {"abc time with flag", abc(1000, 1), W(0xA0, {0xE8, 0x83, 0, 0})},
        {"abc time, flag 0", abc(1000, 0), W(0xA0, {0xE8, 0x03, 0, 0})},
        {"abc time, negative flag", abc(1000, -1), W(0xA0, {0xE8, 0x03, 0, 0})},
        {"abc time cut to 15 bits", abc(74565, 2), W(0xA0, {0x45, 0xA3, 0, 0})},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        EXPECT_EQ(1, c.run(&h)) << c.what;
        EXPECT_EQ(std::vector<std::string>{c.wire}, Wire()) << c.what;
    }
}

// The number after the handle picks the direction: 0 writes the caller's bytes to the board, while
// the non-zero values used here, 7 and 1, read into them.
TEST_F(PrintJob, DataChecksReadOrWriteTheCallersBytes)
{
    struct Case { const char* what; int (*check)(BoardHandle*, int, void*); uint16_t reg; };
    const Case cases[] = {{"DMA data check", cpu_usb_dma_data_check, 0x1200},
                          {"USB 3 data error", cpu_usb3_data_error, 0x1203}};
    for (const Case& c : cases) {
        fx3sim_log_clear();
        Preset(c.reg, {0x11, 0x22, 0x33, 0x44});
        uint8_t word[4] = {};
        EXPECT_EQ(1, c.check(&h, 7, word)) << c.what;
        EXPECT_EQ((std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}), std::vector<uint8_t>(word, word + 4));
        uint8_t out[4] = {0x0A, 0x0B, 0x0C, 0x0D};
        EXPECT_EQ(1, c.check(&h, 0, out)) << c.what;
        // The log was cleared before both calls, so it holds the read and the write in that order,
        // four bytes each.
        EXPECT_EQ((std::vector<std::string>{R(c.reg, 4), W(c.reg, {0x0A, 0x0B, 0x0C, 0x0D})}), Wire())
            << c.what;
    }

    fx3sim_log_clear();
    // Larger than a byte on purpose: 0x34 goes out, and the caller's int is reduced to that as
    // well.
    int value = 0x1234;
    EXPECT_EQ(1, cpu_usb3_data_check(&h, 0, &value));
    EXPECT_EQ(0x34, value) << "only the byte sent stays";
    Preset(0x1202, {0xA7});
    // Set back to 0x1234 so that the read has upper bits to clear. A read storing one byte alone
    // would leave 0x12A7 and not 0xA7.
    value = 0x1234;
    EXPECT_EQ(1, cpu_usb3_data_check(&h, 1, &value));
    EXPECT_EQ(0xA7, value);
    EXPECT_EQ((std::vector<std::string>{W(0x1202, {0x34}), R(0x1202, 1)}), Wire());
}

TEST_F(PrintJob, AutoEdgesAndSignalsReadTheBoard)
{
    // The registers hold the low byte first, so 78 56 34 12 reads as 0x12345678. The second value
    // has its top bit set and must come through as unsigned.
    Preset(0x1207, {0x78, 0x56, 0x34, 0x12});
    Preset(0x1208, {0x01, 0x00, 0x00, 0x80});
    uint32_t begin = 0, end = 0;
    EXPECT_EQ(1, cpu_usb_auto_edge_begin(&h, &begin));
    EXPECT_EQ(1, cpu_usb_auto_edge_end(&h, &end));
    EXPECT_EQ(0x12345678u, begin);
    EXPECT_EQ(0x80000001u, end);
    EXPECT_EQ((std::vector<std::string>{R(0x1207, 4), R(0x1208, 4)}), Wire());

    // The bytes field is the length of the expected read, which is part of the protocol checked
    // here: some signals read one byte of 0x70, others the whole word.
    struct Case { const char* what; int (*read)(BoardHandle*, int*); int bytes; uint32_t status; int out; };
    // Each "clear" word has every bit set but the one tested, so an export looking at a wrong bit
    // answers 1 there. Paper down is the reverse of the others: it looks at 0x04 like k260 paper
    // Y, yet reports 1 when the bit is clear. The k260 paper bit, 0x400, lies in the second byte,
    // so a read of one byte could not see it.
    const Case cases[] = {
        {"paper down, word 0", cpu_usb_adjust_paper_down, 4, 0x00000000, 1},
        {"paper down, word 4", cpu_usb_adjust_paper_down, 4, 0x00000004, 0},
        {"k260 paper Y set", cpu_usb_get_k260_paper_singal_Y, 1, 0x00000004, 1},
        {"k260 paper Y clear", cpu_usb_get_k260_paper_singal_Y, 1, 0xFFFFFFFB, 0},
        {"back paper set", cpu_usb_get_back_paper_signal, 1, 0x00000008, 1},
        {"back paper clear", cpu_usb_get_back_paper_signal, 1, 0xFFFFFFF7, 0},
        {"roll machine set", cpu_usb_get_juanbanji_signal, 4, 0x00000010, 1},
        {"roll machine clear", cpu_usb_get_juanbanji_signal, 4, 0xFFFFFFEF, 0},
        {"k260 paper set", cpu_usb_get_k260_paper_singal, 4, 0x00000400, 1},
        {"k260 paper clear", cpu_usb_get_k260_paper_singal, 4, 0xFFFFFBFF, 0},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        // Splits the word low byte first, as the library puts it together: 0x400 becomes 00 04 00
        // 00.
        Preset(0x70, {uint8_t(c.status), uint8_t(c.status >> 8), uint8_t(c.status >> 16),
                      uint8_t(c.status >> 24)});
        // Neither 0 nor 1, so an export that returned success without storing a result would fail
        // the next check.
        int out = -1;
        EXPECT_EQ(1, c.read(&h, &out)) << c.what;
        EXPECT_EQ(c.out, out) << c.what;
        EXPECT_EQ(std::vector<std::string>{R(0x70, c.bytes)}, Wire()) << c.what;
    }
}

// With the link down, these still answer 1 without a transfer or a callback. They differ in their
// output: paper signal stores 0, while printer ready leaves the host's value as it was. The cut
// command accepts even a null handle.
TEST_F(PrintJob, ExportsWithoutEffectNeedNoBoard)
{
    DropLink();
    int out = 7;
    EXPECT_EQ(1, cpu_usb_get_paper_singal(&h, &out));
    EXPECT_EQ(0, out);
    int ready = 7;
    EXPECT_EQ(1, cpu_usb_get_printer_ready(&h, &ready));
    EXPECT_EQ(7, ready);
    EXPECT_EQ(1, cpu_usb_set_cut_down(nullptr, 3));
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);
}

TEST_F(PrintJob, FailedTransferTakesTheErrorPath)
{
    // The transfers field is how many control transfers one full run makes, and so how many places
    // there are to fail. FIFO reset has four, one read and three writes; commands changing bits
    // have two; plain writes and data checks have one.
    struct Case { const char* what; int transfers; Command run; };
    // Captured by reference in the last rows, so these have to outlive the table.
    uint8_t word[4] = {};
    int value = 0;
    const Case cases[] = {
        {"FIFO reset", 4, cpu_usb_reset_fifo},
        {"DMA begin", 2, cpu_usb_board_dma_begin},
        {"start print", 2, cpu_usb_set_start_print},
        {"DMA end", 2, cpu_usb_board_dma_end},
        {"kv8 flash", 2, WithFlag(cpu_usb_set_kv8_flash_begin, 1)},
        {"auto paper", 2, WithFlag(cpu_usb_set_auto_adjust_paper_singal, 1)},
        {"sort 2", 2, WithFlagPointer(cpu_usb_set_board_sort_data_high2low_2, 1)},
        {"k260 stop", 2, WithFlagPointer(cpu_usb_set_k260_auto_stop, 1)},
        {"sort", 2, WithFlagPointer(cpu_usb_set_board_sort_data_high2low, 1)},
        {"picture begin", 1, WithFlag(cpu_usb_set_pic_begin, 1)},
        {"picture end", 1, WithFlag(cpu_usb_set_pic_end, 1)},
        {"Seiko begin", 1, WithFlag(cpu_usb_set_pic_begin_seiko, 1)},
        {"Seiko end", 1, WithFlag(cpu_usb_set_pic_end_seiko, 1)},
        {"flash frequency", 1, WithFlag(cpu_usb_set_flash_freq, 1)},
        {"online", 1, cpu_usb_set_printer_online},
        {"printer state", 1, WithFlag(cpu_usb_set_printer_state, 1)},
        {"abc time", 1, [](BoardHandle* h) { int t = 1, f = 1; return cpu_usb_set_print_abc_time(h, &t, &f); }},
        {"DMA data check", 1, [&](BoardHandle* h) { return cpu_usb_dma_data_check(h, 0, word); }},
        {"USB 3 data error", 1, [&](BoardHandle* h) { return cpu_usb3_data_error(h, 0, word); }},
        {"USB 3 data check", 1, [&](BoardHandle* h) { return cpu_usb3_data_check(h, 0, &value); }},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= c.transfers; ++k) {
            SCOPED_TRACE(std::string(c.what) + ", failing transfer " + std::to_string(k));
            // The failure before has closed the board, so each pass starts with a fresh one. The
            // pair is called in this order because the framework has already run SetUp and will
            // run TearDown after the body, which keeps the two balanced.
            TearDown();
            SetUp();
            // Armed after SetUp, so that k counts the transfers of the command and not those of
            // opening the board.
            fx3sim_fail_nth_control(k);
            EXPECT_EQ(0, c.run(&h));
            EXPECT_EQ(k, fx3sim_log_count()) << "nothing after the failed transfer";
            // Checked before the second run, as a command on a closed board calls the host back
            // too and would raise the count.
            EXPECT_EQ(1, Callbacks().count);
            EXPECT_EQ(0, c.run(&h)) << "the board is closed now";
            // Still k: the second run is refused before it tries a transfer.
            EXPECT_EQ(k, fx3sim_log_count());
        }
    }
}

TEST_F(PrintJob, FailedReadsLeaveTheCallersValueAlone)
{
    // These three adapters give the exports one signature with an untyped output, so one loop can
    // check the same buffer. The 1 passed here selects the reading direction.
    auto word = [](int (*f)(BoardHandle*, int, void*)) {
        return [f](BoardHandle* h, void* out) { return f(h, 1, out); };
    };
    auto sig = [](int (*f)(BoardHandle*, int*)) {
        return [f](BoardHandle* h, void* out) { return f(h, static_cast<int*>(out)); };
    };
    auto edge = [](int (*f)(BoardHandle*, uint32_t*)) {
        return [f](BoardHandle* h, void* out) { return f(h, static_cast<uint32_t*>(out)); };
    };
    struct Case { const char* what; std::function<int(BoardHandle*, void*)> read; };
    const Case cases[] = {
        {"DMA data check", word(cpu_usb_dma_data_check)},
        {"USB 3 data error", word(cpu_usb3_data_error)},
        {"USB 3 data check", [](BoardHandle* h, void* out) { return cpu_usb3_data_check(h, 1, static_cast<int*>(out)); }},
        {"auto edge begin", edge(cpu_usb_auto_edge_begin)},
        {"auto edge end", edge(cpu_usb_auto_edge_end)},
        {"paper down", sig(cpu_usb_adjust_paper_down)},
        {"k260 paper Y", sig(cpu_usb_get_k260_paper_singal_Y)},
        {"back paper", sig(cpu_usb_get_back_paper_signal)},
        {"roll machine", sig(cpu_usb_get_juanbanji_signal)},
        {"k260 paper", sig(cpu_usb_get_k260_paper_singal)},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The registers hold 0xFF and the buffer 0x5A, so bytes handed over in spite of the
        // failure would be visible.
        for (uint16_t reg : {0x70, 0x1200, 0x1202, 0x1203, 0x1207, 0x1208})
            Preset(reg, {0xFF, 0xFF, 0xFF, 0xFF});
        fx3sim_fail_nth_control(1);
        // Twice the size of the largest value read, so a write past the caller's four bytes is
        // caught as well.
        uint8_t out[8];
        std::memset(out, 0x5A, sizeof out);
        EXPECT_EQ(0, c.read(&h, out)) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(8, 0x5A), std::vector<uint8_t>(out, out + 8)) << c.what;
        EXPECT_EQ(1, Callbacks().count) << c.what;
    }
}

TEST_F(PrintJob, FifoResetPulsesBitEightAndRestartsTheDmaCount)
{
    // Moves the DMA position away from zero first; without this the check at the end would hold
    // even if the reset did nothing.
    std::vector<uint8_t> data(MiB(1), 0x3C);
    ASSERT_EQ(1, cpu_usb_copy_buf_to_board(&h, data.data(), static_cast<int>(data.size())));
    EXPECT_EQ(data.size(), fx3sim_dma_position());
    // As a word this is 0x0391, with bit 8 already set. The reset must therefore clear it before
    // setting it: 0x0291, 0x0391, 0x0291. The other bits keep their values, and the register is
    // read once, not before each write.
    Preset(0x40, {0x91, 0x03});
    EXPECT_EQ(1, cpu_usb_reset_fifo(&h));
    const std::vector<std::string> wire = {R(0x40, 2), W(0x40, {0x91, 0x02}), W(0x40, {0x91, 0x03}),
                                           W(0x40, {0x91, 0x02})};
    EXPECT_EQ(wire, Wire());
    EXPECT_EQ(0u, fx3sim_dma_position());
}

TEST_F(PrintJob, FifoWaitEndsAtTheReadThatSeesReady)
{
    const uint8_t ready[1] = {0x01};
    for (int n : {1, 2, 7}) {
        fx3sim_log_clear();
        // Every bit but the lowest is set, so a wait on a wrong bit would end at the first read
        // and fail for n = 2 and 7.
        Preset(0x70, {0xFE, 0xFF, 0xFF, 0xFF});
        // The register changes after n - 1 reads, so read number n is the first to see it ready.
        // For n = 7 that is six reads of 0xFFFFFFFE and one more. The log must then hold exactly n
        // reads: none is missing and none follows.
        fx3sim_change_after_reads(0x70, n - 1, ready, 1);
        EXPECT_EQ(1, cpu_usb_check_fifo(&h)) << n;
        EXPECT_EQ(std::vector<std::string>(static_cast<size_t>(n), R(0x70, 4)), Wire()) << n;
    }

    // A failed read is a FIFO not ready yet, not a lost board.
    fx3sim_log_clear();
    // The ready bit is still set from the last pass, so the wait ends at the second read, right
    // after the one that failed.
    fx3sim_fail_nth_control(1);
    EXPECT_EQ(1, cpu_usb_check_fifo(&h));
    EXPECT_EQ(2, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);

    fx3sim_log_clear();
    // Not ready for one read, then ready: two reads are expected. After them comes the same change
    // as in start print, 0x5E to 0x5B in 0x72, so printing must not start while the FIFO is still
    // busy.
    Preset(0x70, {0x00});
    fx3sim_change_after_reads(0x70, 1, ready, 1);
    Preset(0x72, {0x5E});
    EXPECT_EQ(1, cpu_usb_get_fifo_prepare(&h));
    const std::vector<std::string> wire = {R(0x70, 4), R(0x70, 4), R(0x72, 1), W(0x72, {0x5B})};
    EXPECT_EQ(wire, Wire());
}

TEST_F(PrintJob, RasterGoesStraightToTheBulkPipe)
{
    // Large enough to need two transfers: the second one starts 5 MiB into the buffer and carries
    // the last 1 MiB.
    std::vector<uint8_t> data(MiB(6));
    // i * 7 alone would repeat every 256 bytes. Adding i >> 12 shifts the pattern every 4 KiB, so
    // neighbouring blocks differ and bytes put in the wrong block are noticed.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7 + (i >> 12));
    EXPECT_EQ(1, cpu_usb_copy_buf_to_board(&h, data.data(), static_cast<int>(data.size())));
    // Has to stop the test on failure, since the entry with index 1 is read next.
    ASSERT_EQ(2, fx3sim_bulk_log_count());
    Fx3SimBulkTransfer t;
    fx3sim_bulk_log_get(1, &t);
    EXPECT_EQ(data.data() + MiB(5), t.data) << "the host's buffer, not a copy";
    uint64_t size = 0;
    const uint8_t* image = fx3sim_bulk_image(&size);
    ASSERT_EQ(data.size(), size);
    EXPECT_EQ(0, std::memcmp(image, data.data(), data.size()));
    EXPECT_EQ(0, fx3sim_log_count()) << "no register traffic";

    // A null handle and a null pointer to the handle are both refused with 0.
    BoardHandle none = nullptr;
    EXPECT_EQ(0, cpu_usb_copy_buf_to_board(&none, data.data(), 100));
    EXPECT_EQ(0, cpu_usb_copy_buf_to_board(nullptr, data.data(), 100));
}

TEST_F(PrintJob, RasterNeedsNoOpenFlagAndNeverCallsBack)
{
    std::vector<uint8_t> data(MiB(2), 0xA5);
    // Register commands fail from here on, but the handle itself stays set, and the raster path
    // works from that.
    DropLink();
    Fx3SimBulkFault fail = {};
    fail.result = 1;
    fx3sim_bulk_fault(1, &fail);
    // The first transfer fails, the port is reset once and the data goes through, so the host sees
    // plain success.
    EXPECT_EQ(1, cpu_usb_copy_buf_to_board(&h, data.data(), static_cast<int>(data.size())))
        << "recovered, with the library's open flag clear";
    EXPECT_EQ(1, Counts().portResets);

    for (int i = 1; i <= 2; ++i)
        fx3sim_bulk_fault(i, &fail);
    // The third fault also makes the reopening fail, so the recovery comes to an end and the call
    // returns 0.
    fail.failReopen = 1;
    fx3sim_bulk_fault(3, &fail);
    EXPECT_EQ(0, cpu_usb_copy_buf_to_board(&h, data.data(), static_cast<int>(data.size())));
    // Unlike a failed register command, a lost raster is reported by the return value alone, so
    // the host must check it.
    EXPECT_EQ(0, Callbacks().count);
    EXPECT_NE(nullptr, h) << "the host's variable is left alone";
}

}  // namespace
