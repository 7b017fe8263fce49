/*
 * Checks the MD5 code through its two ways in: MD5_sign, which hashes a buffer in one call and
 * returns hex text, and the MD5_init, MD5_update, MD5_fini sequence, which takes data in pieces.
 * The first is held against known digests and then serves as the reference for the second. Bad
 * lengths and the length of the text are covered as well.
 */
#include "md5.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Vector { const char* input; const char* digest; };
const Vector kRfcSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, SignGivesTheRfcSuiteInLowercase)
{
    for (const Vector& v : kRfcSuite) {
        const char* text = MD5_sign(v.input, static_cast<int>(strlen(v.input)));
        EXPECT_STREQ(v.digest, text) << '"' << v.input << '"';
    }
}

TEST(Md5, ChunkedUpdatesAcrossBlockBoundariesMatchOneShot)
{
    std::string data;
    // The pattern repeats after 53 bytes, which does not divide the block size of 64, so
    // neighbouring blocks differ and a block hashed twice or out of order changes the digest.
    for (int i = 0; i < 1000; ++i)
        data += static_cast<char>('A' + i % 53);
    const std::string whole = MD5_sign(data.data(), static_cast<int>(data.size()));
    // Sizes on both sides of the 64-byte block and of 56 bytes, where the padding no longer fits
    // the same block.
    const uint32_t chunkSizes[] = {1, 3, 55, 56, 63, 64, 65, 127, 128, 999};
    for (uint32_t chunk : chunkSizes) {
        MD5_CTX ctx;
        EXPECT_EQ(0, MD5_init(&ctx));
        for (size_t at = 0; at < data.size(); at += chunk) {
            uint32_t n = static_cast<uint32_t>(std::min<size_t>(chunk, data.size() - at));
            MD5_update(&ctx, reinterpret_cast<const uint8_t*>(data.data()) + at, n);
        }
        uint8_t digest[16];
        MD5_fini(digest, &ctx);
        // Room for 32 digits and a terminator; each snprintf overwrites the terminator of the one
        // before.
        char hex[33];
        for (int i = 0; i < 16; ++i)
            snprintf(hex + 2 * i, 3, "%02x", digest[i]);
        EXPECT_EQ(whole, std::string(hex)) << "chunk " << chunk;
        const std::vector<uint8_t> zeros(sizeof ctx, 0);
        EXPECT_EQ(0, memcmp(zeros.data(), &ctx, sizeof ctx)) << "context cleared";
    }
}

// A refused call returns an empty text. A null pointer is refused only with a non-zero length;
// with length 0 it hashes as empty input.
TEST(Md5, NegativeLengthsAreRefusedWithoutReadingMemory)
{
    const char byte = 'x';
    EXPECT_STREQ("", MD5_sign(&byte, -1));
    EXPECT_STREQ("", MD5_sign(nullptr, 5));
    EXPECT_STREQ("d41d8cd98f00b204e9800998ecf8427e", MD5_sign(nullptr, 0));

    MD5_CTX ctx;
    MD5_init(&ctx);
    // -8 arrives as 4294967288. The bit counters staying at 0 show that the update was dropped
    // before anything was counted.
    MD5_update(&ctx, reinterpret_cast<const uint8_t*>(&byte), static_cast<uint32_t>(-8));
    EXPECT_EQ(0u, ctx.count[0]);
    EXPECT_EQ(0u, ctx.count[1]);
}

TEST(Md5, SignTextIsAlwaysThirtyTwoCharacters)
{
    const uint8_t data[] = {0, 1, 2};
    for (int n = 0; n <= 3; ++n)
        EXPECT_EQ(32u, strlen(MD5_sign(data, n)));
}

}  // namespace
