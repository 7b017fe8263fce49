// Operator panel and keys through the real DLLs.
#include "failing_calls.h"
#include "fx3sim_panel.h"
#include <algorithm>
#include <chrono>
#include <cstring>

using namespace boardtest;

namespace {

using Panel = FailingBoard;

// Copies by iterator range, so zero bytes inside the string are kept. A conversion through a C
// string would end at the first one.
std::vector<uint8_t> Bytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Takes a snapshot of the panel lines the simulator holds, oldest index first. The vector gets its
// size from the count, so each element exists before its address is handed over to be filled.
std::vector<Fx3SimPanelLine> PanelLines()
{
    std::vector<Fx3SimPanelLine> lines(static_cast<size_t>(fx3sim_panel_line_count()));
    for (size_t i = 0; i < lines.size(); ++i)
        fx3sim_panel_line_get(static_cast<int>(i), &lines[i]);
    return lines;
}

// The cache lives as long as the process: each test takes texts that no
// other update has sent.
std::string FreshText(const char* what)
{
    // Static and never reset, so two calls in one process get different numbers even with the same
    // word.
    static int serial = 0;
    std::string t(32, '\0');
    const std::string line1 = std::string(what) + " " + std::to_string(++serial);
    t.replace(0, std::min<size_t>(line1.size(), 16), line1.substr(0, 16));
    // Exactly eight bytes replace eight, so the length stays 32. Bytes 24 to 31 remain zero, which
    // the cache test relies on.
    t.replace(16, 8, "\xBE\xCD\xD0\xF7 OK!");   // GBK "就绪", sent as given
    return t;
}

// The wire log expected from a full update of a 32-byte text: bytes 0 to 15 to 0x1001 first, then
// bytes 16 to 31 to 0x1002.
std::vector<std::string> BothLines(const std::string& text)
{
    return {W(0x1001, Bytes(text.substr(0, 16))), W(0x1002, Bytes(text.substr(16, 16)))};
}

TEST_F(Panel, LinesAndSettingsAreOneWriteEach)
{
    // 16 bytes as given: a zero byte does not end the line, byte 16 is not sent.
    char line[17];
    // Copied with memcpy because the second byte is zero. The 'X' behind it would show up in the
    // log if an export sent a seventeenth byte.
    std::memcpy(line, "A\0B\xC7\xEB 16 bytes!!", 16);
    line[16] = 'X';
    const std::vector<uint8_t> sent(line, line + 16);
    struct Case { const char* name; std::function<int(BoardHandle*)> run; std::string wire; };
    // The three numeric settings are sent as their low byte: 0x1FF goes out as 0xFF, 0x380 as 0x80
    // and 0x201 as 0x01.
    const Case cases[] = {
        {"line 1", Bound(cpu_usb_set_screen_display_1, line), W(0x1001, sent)},
        {"line 2", Bound(cpu_usb_set_screen_display_2, line), W(0x1002, sent)},
        {"line 3", Bound(cpu_usb_set_screen_display_3, line), W(0x111B, sent)},
        {"line 4", Bound(cpu_usb_set_screen_display_4, line), W(0x111C, sent)},
        {"brightness", Bound(cpu_usb_set_screen_bright, 0x1FF), W(0x111D, {0xFF})},
        {"dark", Bound(cpu_usb_set_screen_dark, 0x380), W(0x111E, {0x80})},
        {"cursor on", Bound(cpu_usb_set_screen_cursor_display, 0x201), W(0x1006, {0x01})},
        {"cursor off", cpu_usb_set_screen_cursor_no_display, W(0x1007, {0x00})},
        {"key reset", cpu_usb_set_reset_key_state, W(0x1004, {0x00})},
    };
    for (const Case& c : cases) {
        fx3sim_log_clear();
        EXPECT_EQ(1, c.run(&h)) << c.name;
        EXPECT_EQ((std::vector<std::string>{c.wire}), Wire()) << c.name;
    }
    // The four text cases each leave one panel line. The settings leave none, and clearing the log
    // between cases does not remove the lines.
    EXPECT_EQ(4, fx3sim_panel_line_count());
}

TEST_F(Panel, KeyStateReadsTheKeyByteUntilReset)
{
    fx3sim_press_key(0x23);
    uint8_t key = 0;
    ASSERT_EQ(1, cpu_usb_get_key_state(&h, &key));
    EXPECT_EQ(0x23, key);
    ASSERT_EQ(1, cpu_usb_set_reset_key_state(&h));
    ASSERT_EQ(1, cpu_usb_get_key_state(&h, &key));
    EXPECT_EQ(0, key);
    // Key state and reset share register 0x1004: one byte is read from it, and writing zero to it
    // clears the key.
    EXPECT_EQ((std::vector<std::string>{R(0x1004, 1), W(0x1004, {0}), R(0x1004, 1)}), Wire());
}

TEST_F(Panel, EachExportEndsAtItsFailedTransfer)
{
    // The cached update reads 32 bytes, so the array has that size, with zeros after the word. The
    // text must not be the one last sent, or that update would answer 1 without any transfer to
    // fail.
    const char text[32] = "panel";
    const std::vector<FailingCall> calls = {
        {"line 1", 1, Bound(cpu_usb_set_screen_display_1, text)},
        {"line 2", 1, Bound(cpu_usb_set_screen_display_2, text)},
        {"line 3", 1, Bound(cpu_usb_set_screen_display_3, text)},
        {"line 4", 1, Bound(cpu_usb_set_screen_display_4, text)},
        {"brightness", 1, Bound(cpu_usb_set_screen_bright, 3)},
        {"dark", 1, Bound(cpu_usb_set_screen_dark, 3)},
        {"cursor on", 1, Bound(cpu_usb_set_screen_cursor_display, 1)},
        {"cached update", 2, Bound(cpu_usb_set_printer_state_2, text, 0)},
        {"cursor off", 1, cpu_usb_set_screen_cursor_no_display},
        {"key reset", 1, cpu_usb_set_reset_key_state},
        {"key state", 1,
         [](BoardHandle* p) {
             // The marker differs from the pressed key 0x11, so a failed read that still stored a
             // byte would be noticed.
             uint8_t key = 0x5A;
             const int r = cpu_usb_get_key_state(p, &key);
             EXPECT_EQ(0x5A, key) << "untouched";
             return r;
         }},
    };
    ExpectEachFailureEndsTheCall(calls, [] { fx3sim_press_key(0x11); });
    ExpectEachFailsWhileClosed(calls);
}

TEST_F(Panel, CachedUpdateSendsATextOnlyOnceAcrossBothExports)
{
    const std::string text = FreshText("same");
    ASSERT_EQ(1, cpu_usb_set_printer_state_2(&h, text.data(), 0));
    EXPECT_EQ(BothLines(text), Wire());

    // Not sent again, even though line 1 has changed on the panel since.
    const char other[16] = "other";
    ASSERT_EQ(1, cpu_usb_set_screen_display_1(&h, other));
    fx3sim_log_clear();
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, text.data(), 1));
    EXPECT_EQ(1, cpu_usb_set_k260_printer_state(&h, text.data(), 1)) << "one cache for both";
    EXPECT_EQ(0, fx3sim_log_count());

    // Differs from the cached text in its last byte alone. A string comparison would stop at the
    // zero in byte 24 and take the two as equal; all 32 bytes have to count.
    std::string last = text;
    last[31] = '!';   // after zero bytes of line 2
    ASSERT_EQ(1, cpu_usb_set_k260_printer_state(&h, last.data(), 0));
    EXPECT_EQ(BothLines(last), Wire());
    fx3sim_log_clear();
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, last.data(), 0));
    EXPECT_EQ(0, fx3sim_log_count());

    // Opening and closing the board keep the cache.
    close_usb_board(&h);
    h = open_usb_board(nullptr);
    fx3sim_log_clear();
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, last.data(), 0));
    EXPECT_EQ(0, fx3sim_log_count());

    // Closed: the cached text still answers 1; a new one fails at line 1.
    DropLink();
    EXPECT_EQ(1, cpu_usb_set_printer_state_2(&h, last.data(), 0));
    EXPECT_EQ(0, Callbacks().count);
    EXPECT_EQ(0, cpu_usb_set_printer_state_2(&h, FreshText("closed").data(), 0));
    EXPECT_EQ(1, Callbacks().count);
    EXPECT_EQ(0, fx3sim_log_count());
}

TEST_F(Panel, ATextLostToAFailedLineIsSentAfterReopening)
{
    for (int failing : {1, 2}) {
        SCOPED_TRACE("failing line " + std::to_string(failing));
        const std::string text = FreshText("lost");
        // The simulator would otherwise keep the lines of the pass before, and the count below
        // would be wrong for the second pass.
        fx3sim_panel_line_clear();
        fx3sim_fail_nth_control(failing);
        EXPECT_EQ(0, cpu_usb_set_printer_state_2(&h, text.data(), 0));
        EXPECT_EQ(failing, fx3sim_log_count()) << "line 2 is not tried after line 1 failed";
        EXPECT_EQ(failing - 1, fx3sim_panel_line_count());
        EXPECT_EQ(1, Callbacks().count);

        // The failed transfer has closed the board for the library, so it must be reopened before
        // the text can go out.
        close_usb_board(&h);
        h = open_usb_board(nullptr);
        fx3sim_log_clear();
        Callbacks() = {};
        ASSERT_EQ(1, cpu_usb_set_k260_printer_state(&h, text.data(), 0));
        EXPECT_EQ(BothLines(text), Wire());
        EXPECT_EQ(Bytes(text.substr(0, 16)), fx3sim::Peek(0x1001));
        EXPECT_EQ(Bytes(text.substr(16, 16)), fx3sim::Peek(0x1002));
        fx3sim_log_clear();
    }
}

TEST_F(Panel, PacedUpdateLeavesThreeHundredMillisecondsAfterEachLine)
{
    using Clock = std::chrono::steady_clock;
    const std::string text = FreshText("paced");
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(1, cpu_usb_set_printer_state_2(&h, text.data(), 1));
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    EXPECT_EQ(BothLines(text), Wire());
    const std::vector<Fx3SimPanelLine> lines = PanelLines();
    ASSERT_EQ(2u, lines.size());
    // 10 ms below the nominal 300 and 600 to allow for timer tolerance. The gap between the lines
    // shows the first pause; the total shows the second, as one pause alone would end near 300 ms.
    EXPECT_GE(lines[1].ms - lines[0].ms, 290.0);
    EXPECT_GE(took, 590.0);
}

}  // namespace
