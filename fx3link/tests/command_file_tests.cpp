// Command-file upload and download, and the one-call print set-up.
#include "fx3link.h"
#include "open_device_fixture.h"
#include "fx3sim_blockstore.h"
#include "fx3sim_testing.h"
#include <gtest/gtest.h>
#include <vector>

using fx3sim::Traffic;

namespace {

// Uploads and downloads command files and runs the print set-up against the simulated board,
// judging them by the control transfers it logged. An upload sends a 20-byte header with the file
// size, then writes pieces of up to 512 bytes and reads them back for comparison; a download takes
// the size from that header. Faults and corrupted reads are scripted by ordinal before the call,
// and the number of logged transfers shows where it stopped. The tests build their file data here,
// from a fixed formula that makes neighbouring bytes differ.
std::vector<unsigned char> Pattern(size_t n)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<unsigned char>(i * 7 + 3);
    return v;
}

class CommandFiles : public OpenDevice {};

TEST_F(CommandFiles, UploadSendsHeaderThenEachPieceWrittenAndReadBack)
{
    auto file = Pattern(1300);
    ASSERT_EQ(1, FxSendCmdFile(h, file.data(), 1300));
    auto t = Traffic();
    // One header plus a write and a read for each of three pieces: 1 + 3 * 2 = 7.
    ASSERT_EQ(7u, t.size());
    EXPECT_EQ(0x41, t[0].requestType);
    EXPECT_EQ(0x1100, t[0].value);
    EXPECT_EQ(20, t[0].length);
    std::vector<uint8_t> header(20, 0);
    // 1300 is 0x0514, stored least significant byte first; the rest of the header stays zero.
    header[0] = 0x14;
    header[1] = 0x05;
    EXPECT_EQ(header, t[0].data);
    struct Piece { uint16_t offset, length; };
    const Piece pieces[] = {{0, 512}, {512, 512}, {1024, 276}};
    for (int k = 0; k < 3; ++k) {
        // Writes sit at the odd places and their read-backs right after: piece 2 is t[5] and t[6].
        const auto& w = t[1 + 2 * k];
        const auto& r = t[2 + 2 * k];
        EXPECT_EQ(0x41, w.requestType) << k;
        EXPECT_EQ(0xC0, r.requestType) << k;
        for (const auto* x : {&w, &r}) {
            EXPECT_EQ(0x1101, x->value);
            EXPECT_EQ(pieces[k].offset, x->index);
            EXPECT_EQ(pieces[k].length, x->length);
        }
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + pieces[k].offset,
                                       file.begin() + pieces[k].offset + pieces[k].length), w.data);
    }
}

TEST_F(CommandFiles, SizeLimits)
{
    // One byte over the limit, so the 65537-byte case points at real data and is refused for its
    // size alone.
    auto file = Pattern(65537);
    ASSERT_EQ(1, FxSendCmdFile(h, file.data(), 65536));
    auto t = Traffic();
    // 65536 / 512 = 128 pieces, each written and read back; the last starts at 65536 - 512 =
    // 65024.
    ASSERT_EQ(1u + 2 * 128, t.size());
    EXPECT_EQ(65024, t.back().index);
    EXPECT_EQ(512, t.back().length);

    fx3sim_log_clear();
    struct Case { const char* what; const unsigned char* data; int size; };
    const Case refused[] = {
        {"above 64 KiB", file.data(), 65537},
        {"negative", file.data(), -1},
        {"empty", file.data(), 0},
        {"no data", nullptr, 100},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(0, FxSendCmdFile(h, c.data, c.size)) << c.what;
        EXPECT_EQ(0, fx3sim_log_count()) << c.what << ": no traffic";
    }
    EXPECT_EQ(0, FxSendCmdFile(nullptr, file.data(), 10));
}

TEST_F(CommandFiles, ReadBackMismatchStopsAfterThatPiece)
{
    auto file = Pattern(1300);
    fx3sim_blockstore_corrupt_nth_read(2);
    EXPECT_EQ(0, FxSendCmdFile(h, file.data(), 1300));
    EXPECT_EQ(5, fx3sim_log_count()) << "header, two pieces written and read, then stop";
    unsigned char first[512];
    ASSERT_EQ(512, fx3sim_blockstore_data(0, first, 512));
    EXPECT_EQ(0, memcmp(first, file.data(), 512)) << "pieces before it stay on the board";
}

TEST_F(CommandFiles, FailedTransferEndsTheUpload)
{
    auto file = Pattern(1300);
    // The third transfer is the read-back of the first piece, after the header and its write.
    fx3sim_fail_nth_control(3);
    EXPECT_EQ(0, FxSendCmdFile(h, file.data(), 1300));
    EXPECT_EQ(3, fx3sim_log_count());
}

TEST_F(CommandFiles, DownloadRoundTrip)
{
    auto file = Pattern(1300);
    ASSERT_EQ(1, FxSendCmdFile(h, file.data(), 1300));
    fx3sim_log_clear();
    // The download is given no buffer size, so there must be room for the largest file, 64 KiB.
    // The 0xEE fill exposes a write past byte 1299.
    std::vector<unsigned char> back(65536, 0xEE);
    ASSERT_EQ(1, FxReadCmdFile(h, back.data()));
    EXPECT_TRUE(std::equal(file.begin(), file.end(), back.begin()));
    EXPECT_EQ(0xEE, back[1300]) << "nothing written past the file";
    auto t = Traffic();
    ASSERT_EQ(4u, t.size());
    EXPECT_EQ(0xC0, t[0].requestType);
    EXPECT_EQ(0x1100, t[0].value);
    EXPECT_EQ(20, t[0].length);
    EXPECT_EQ(1024, t[3].index);
    EXPECT_EQ(276, t[3].length);
}

TEST_F(CommandFiles, DownloadRefusesBadHeaderSizes)
{
    std::vector<unsigned char> back(65536);
    // Cut to 16 bits, 70000 would become 4464 and 65537 would become 1, both acceptable sizes, so
    // these cases prove that the header's third byte is read too.
    const unsigned int sizes[] = {0, 70000, 65537};
    for (unsigned int size : sizes) {
        unsigned char header[20] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                                    static_cast<unsigned char>(size >> 16), 0};
        fx3sim_blockstore_set_header(header, 20);
        fx3sim_log_clear();
        EXPECT_EQ(0, FxReadCmdFile(h, back.data())) << size;
        EXPECT_EQ(1, fx3sim_log_count()) << size << ": header only, no data read";
    }
    EXPECT_EQ(0, FxReadCmdFile(h, nullptr));
    EXPECT_EQ(0, FxReadCmdFile(nullptr, back.data()));
}

TEST_F(CommandFiles, PrintSetUpWritesInOrderAndChecksTheStartBit)
{
    ASSERT_EQ(1, FxPrnDevInit(h, 0x01020304, -2, 0x1A5));
    auto t = Traffic();
    ASSERT_EQ(5u, t.size());
    struct Expected { uint8_t type; uint16_t reg; std::vector<uint8_t> data; };
    // -2 goes out as a 32-bit two's complement value, low byte first, and 0x1A5 keeps just its low
    // byte. The last entry reads register 0x72 back to confirm the start bit.
    const Expected expected[] = {
        {0x41, 0x56, {0x04, 0x03, 0x02, 0x01}},
        {0x41, 0x57, {0xFE, 0xFF, 0xFF, 0xFF}},
        {0x41, 0x71, {0xA5}},
        {0x41, 0x72, {0x01}},
        {0xC0, 0x72, {0x01}},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i].type, t[i].requestType) << i;
        EXPECT_EQ(expected[i].reg, t[i].value) << i;
        EXPECT_EQ(expected[i].data, t[i].data) << i;
    }

    // 0x05 has bit 0 set along with another bit, so testing that bit alone would wrongly accept
    // it.
    const unsigned char running[1] = {0x05};
    fx3sim_override_read(0x72, running, 1);
    EXPECT_EQ(0, FxPrnDevInit(h, 0, 0, 0)) << "start bit must read back alone";

    // With the override left in place the call would fail anyway and hide the effect of the failed
    // transfer.
    fx3sim_clear_override(0x72);
    fx3sim_log_clear();
    fx3sim_fail_nth_control(2);
    EXPECT_EQ(0, FxPrnDevInit(h, 0, 0, 0));
    EXPECT_EQ(2, fx3sim_log_count()) << "stops at the first failure";
    EXPECT_EQ(0, FxPrnDevInit(nullptr, 0, 0, 0));
}

}  // namespace
