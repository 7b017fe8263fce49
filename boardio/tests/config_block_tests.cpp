// The configuration block stored on the board, through the real DLLs.
#include "board_fixture.h"
#include "fx3sim_blockstore.h"
#include <ctime>

using namespace boardtest;

namespace {

// Byte i holds the low 8 bits of 13 * i + 1. As 13 is odd, the values repeat only after 256 bytes,
// so neighbouring bytes differ and a shift by a few bytes shows.
std::vector<char> Pattern(size_t n)
{
    std::vector<char> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<char>(i * 13 + 1);
    return v;
}

class ConfigBlock : public OpenBoard {};

// Stores blocks of several lengths and checks the traffic of each: one header to 0x1100, then the
// data in order to 0x1101.
TEST_F(ConfigBlock, StoreSendsTheHeaderThenPiecesOfAtMost512)
{
    struct Case { int length; std::vector<int> pieces; };
    // The lengths sit on the edges of the split: 512 must not be followed by an empty piece, and
    // 1025 must leave a last piece of one byte.
    const Case cases[] = {{1000, {512, 488}}, {512, {512}}, {1, {1}}, {1025, {512, 512, 1}}};
    for (const Case& c : cases) {
        fx3sim_log_clear();
        auto data = Pattern(static_cast<size_t>(c.length));
        ASSERT_EQ(1, cpu_usb_send_config_bytes(&h, data.data(), c.length)) << c.length;
        auto t = fx3sim::Traffic();
        ASSERT_EQ(1 + c.pieces.size(), t.size()) << c.length;
        EXPECT_EQ(0x41, t[0].requestType);
        EXPECT_EQ(0x1100, t[0].value);
        // The 44 bytes are 4 of length, 8 of save time and 32 of digest text.
        EXPECT_EQ(44, t[0].length);
        for (size_t k = 0; k < c.pieces.size(); ++k) {
            EXPECT_EQ(0x1101, t[1 + k].value);
            EXPECT_EQ(0, t[1 + k].index) << "the board keeps the position";
            EXPECT_EQ(c.pieces[k], t[1 + k].length);
        }
    }
}

// The digest the DLL itself computes, against known values, so a wrong MD5
// in the library cannot hide behind tests that take it as the expectation.
TEST_F(ConfigBlock, DigestOfTheDllIsMd5)
{
    ASSERT_EQ(1, cpu_usb_send_config_bytes(&h, "abc", 3));
    uint8_t header[44];
    ASSERT_EQ(44, fx3sim_blockstore_header(header, 44));
    // The digest sits in the header as 32 hex characters from byte 12, without a terminator, hence
    // the explicit length.
    EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", std::string(reinterpret_cast<char*>(header + 12), 32));

    EXPECT_STREQ("f96b697d7cb7938d525a2f31aaf161d0", MD5_sign("message digest", 14));
    MD5_CTX ctx;
    MD5_init(&ctx);
    // Feeding "a" and "bc" separately must give the digest of "abc", which checks that the context
    // carries its state from one update to the next.
    MD5_update(&ctx, reinterpret_cast<const uint8_t*>("a"), 1);
    MD5_update(&ctx, reinterpret_cast<const uint8_t*>("bc"), 2);
    uint8_t digest[16];
    MD5_fini(digest, &ctx);
    const uint8_t expected[16] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                  0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(0, memcmp(expected, digest, 16));
}

TEST_F(ConfigBlock, HeaderCarriesLengthLocalTimeAndDigest)
{
    auto data = Pattern(1000);
    // The clock is read on both sides of the store because a second may pass during it; the header
    // may then match any second from before to after.
    time_t before = time(nullptr);
    ASSERT_EQ(1, cpu_usb_send_config_bytes(&h, data.data(), 1000));
    time_t after = time(nullptr);
    uint8_t header[44];
    ASSERT_EQ(44, fx3sim_blockstore_header(header, 44));
    // 1000 is 0x03E8, stored low byte first.
    EXPECT_EQ(0xE8, header[0]);
    EXPECT_EQ(0x03, header[1]);
    EXPECT_EQ(std::string(MD5_sign(data.data(), 1000)), std::string(reinterpret_cast<char*>(header + 12), 32));

    bool matched = false;
    for (time_t s = before; s <= after && !matched; ++s) {
        struct tm l;
        localtime_s(&l, &s);
        // tm_mon counts from 0 and tm_year from 1900, so March 2024 (2 and 124) is expected as 3
        // and 24.
        const uint8_t expected[8] = {uint8_t(l.tm_sec), uint8_t(l.tm_min), uint8_t(l.tm_hour), uint8_t(l.tm_wday),
                                     uint8_t(l.tm_mday), uint8_t(l.tm_mon + 1), uint8_t((l.tm_year + 1900) % 100), 0};
        matched = memcmp(expected, header + 4, 8) == 0;
    }
    EXPECT_TRUE(matched) << "save time is the host's local time";

    int length = 0;
    uint8_t time8[8] = {};
    // The size call must hand back the length and the same eight time bytes that the header holds.
    ASSERT_EQ(1, cpu_usb_get_config_size(&h, &length, time8));
    EXPECT_EQ(1000, length);
    EXPECT_EQ(0, memcmp(header + 4, time8, 8));
    int year = -1, month = -1, day = -1;
    ASSERT_EQ(1, cpu_usb_get_config_save_time(&h, &year, &month, &day));
    // Year, month and day come from header bytes 10, 9 and 8, so the year is the two-digit one.
    EXPECT_EQ(header[10], year);
    EXPECT_EQ(header[9], month);
    EXPECT_EQ(header[8], day);
}

TEST_F(ConfigBlock, RoundTripAndItsAliases)
{
    auto data = Pattern(1300);
    // 1300 bytes split into 512, 512 and 276, which are the lengths of the reads expected below.
    ASSERT_EQ(1, cpu_usb_set_config_param(&h, 77, 1300, data.data()));
    std::vector<char> back(1300, 0);
    fx3sim_log_clear();
    ASSERT_EQ(1, cpu_usb_get_config_param(&h, 77, 1300, back.data()));
    EXPECT_EQ(data, back);
    EXPECT_EQ((std::vector<std::string>{R(0x1101, 512), R(0x1101, 512), R(0x1101, 276), R(0x1100, 44)}), Wire())
        << "data first, then the header";
}

TEST_F(ConfigBlock, DigestMismatchLeavesTheCallersBufferAndTheBoardOpen)
{
    auto data = Pattern(1000);
    ASSERT_EQ(1, cpu_usb_send_config_bytes(&h, data.data(), 1000));
    // The 'Z' filling makes a partial copy into the caller's buffer visible.
    std::vector<char> back(1000, 'Z');
    EXPECT_EQ(0, cpu_usb_get_config_bytes(&h, back.data(), 999)) << "another length, another digest";
    // The pattern puts 0x8D at byte 700 (13 * 700 + 1 = 9101), so writing 0x55 really changes the
    // block.
    fx3sim_blockstore_poke(700, 0x55);
    EXPECT_EQ(0, cpu_usb_get_config_bytes(&h, back.data(), 1000)) << "a corrupted byte";
    EXPECT_EQ(std::vector<char>(1000, 'Z'), back);
    // A digest mismatch returns 0 but is no transport failure: the callback stays silent and the
    // link stays open.
    EXPECT_EQ(0, Callbacks().count);
    uint8_t t8[8];
    EXPECT_EQ(1, cpu_usb_get_config_size(&h, nullptr, t8)) << "still open";
}

TEST_F(ConfigBlock, BadArgumentsSendNothing)
{
    auto data = Pattern(10);
    EXPECT_EQ(0, cpu_usb_send_config_bytes(&h, data.data(), 0));
    EXPECT_EQ(0, cpu_usb_send_config_bytes(&h, nullptr, 10));
    EXPECT_EQ(0, cpu_usb_send_config_bytes(&h, data.data(), -4));
    EXPECT_EQ(0, cpu_usb_get_config_bytes(&h, nullptr, 10));
    EXPECT_EQ(0, cpu_usb_get_config_bytes(&h, data.data(), 0));
    int n = 0;
    // The time pointer is required here, while other tests pass a null length pointer and expect
    // success.
    EXPECT_EQ(0, cpu_usb_get_config_size(&h, &n, nullptr));
    // SetUp cleared the log, so zero entries mean that the arguments were refused before any
    // transfer.
    EXPECT_EQ(0, fx3sim_log_count());
    EXPECT_EQ(0, Callbacks().count);
}

TEST_F(ConfigBlock, TransportFailureTakesTheErrorPath)
{
    auto data = Pattern(1000);
    struct Case { const char* what; int failAt; int transfers; bool store; };
    // With 1000 bytes each operation takes three transfers. A store sends the header first and the
    // pieces as 2 and 3; a read fetches the pieces as 1 and 2 and the header last.
    const Case cases[] = {
        {"store: header", 1, 1, true},
        {"store: second piece", 3, 3, true},
        {"read: first piece", 1, 1, false},
        {"read: header", 3, 3, false},
    };
    for (const Case& c : cases) {
        fx3sim_reset();
        Callbacks() = {};
        h = open_usb_board(nullptr);
        ASSERT_NE(nullptr, h);
        if (!c.store) {
            // A read needs a stored block, and it must be stored before the failure is armed.
            ASSERT_EQ(1, cpu_usb_send_config_bytes(&h, data.data(), 1000));
        }
        fx3sim_log_clear();
        fx3sim_fail_nth_control(c.failAt);
        std::vector<char> back(1000, 'Z');
        int r = c.store ? cpu_usb_send_config_bytes(&h, data.data(), 1000)
                        : cpu_usb_get_config_bytes(&h, back.data(), 1000);
        EXPECT_EQ(0, r) << c.what;
        EXPECT_EQ(c.transfers, fx3sim_log_count()) << c.what;
        EXPECT_EQ(1, Callbacks().count) << c.what;
        // In the read cases this shows that the data stays out of the caller's buffer until the
        // header has arrived too, even when both pieces were read.
        EXPECT_EQ(std::vector<char>(1000, 'Z'), back) << c.what;
        fx3sim_log_clear();
        uint8_t t8[8];
        // A failed call without traffic is how the test sees that the error path has closed the
        // board.
        EXPECT_EQ(0, cpu_usb_get_config_size(&h, nullptr, t8)) << c.what;
        EXPECT_EQ(0, fx3sim_log_count()) << c.what << ": closed after the error path";
        close_usb_board(&h);
    }
}

}  // namespace
