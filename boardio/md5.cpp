/*
 * Computes MD5 over data given in pieces. The order is MD5_init, any number of MD5_update calls,
 * then MD5_fini, which wipes the context, so it needs a new MD5_init before it is used again. The
 * context carries the chaining state, the bit count and the bytes of an unfinished block between
 * calls. Md5Text runs the sequence on a local context, and MD5_sign stores its result in a shared
 * buffer.
 */
#include "md5.h"
#include <string.h>

// 16 bytes of state, 8 of count and 64 of buffer.
static_assert(sizeof(MD5_CTX) == 88, "hosts allocate the context as 88 bytes");

namespace {

constexpr uint32_t kMaxLength = 0x7FFFFFFFu;

const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

const uint8_t kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

// n must be 1 to 31, since a shift by 32 is undefined; kShift holds 4 to 23.
uint32_t Rotate(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

void Transform(uint32_t state[4], const uint8_t block[64])
{
    uint32_t m[16];
    // Words are assembled low byte first by shifts, so the digest does not depend on the host's
    // byte order or on the block's alignment.
    for (int i = 0; i < 16; ++i)
        m[i] = block[4 * i] | (block[4 * i + 1] << 8) | (block[4 * i + 2] << 16) |
               (static_cast<uint32_t>(block[4 * i + 3]) << 24);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        // Four rounds of 16 steps, each with its own mixing function and its own order of the
        // message words. Step 17, for example, takes word (5 * 17 + 1) % 16 = 6.
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The old d must be saved before the variables move along. f was worked out from the old
        // values, and b is changed last because c takes its old value.
        uint32_t next = d;
        d = c;
        c = b;
        b = b + Rotate(a + f + kSine[i] + m[g], kShift[i]);
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

// Every MD5_sign call overwrites this, so a host must copy the text before the next call.
char g_signText[33];

}  // namespace

int MD5_init(MD5_CTX* ctx)
{
    memset(ctx, 0, sizeof *ctx);
    ctx->state[0] = 0x67452301;
    ctx->state[1] = 0xefcdab89;
    ctx->state[2] = 0x98badcfe;
    ctx->state[3] = 0x10325476;
    return 0;
}

void MD5_update(MD5_CTX* ctx, const uint8_t* data, uint32_t length)
{
    // A refused call leaves the context as it was. Null data is accepted with length 0.
    if (!ctx || length > kMaxLength || (!data && length))
        return;
    uint32_t used = (ctx->count[0] >> 3) & 0x3F;
    uint32_t bitsLow = ctx->count[0] + (length << 3);
    // An unsigned sum smaller than before means the low word wrapped, so one is carried.
    if (bitsLow < ctx->count[0])
        ++ctx->count[1];
    ctx->count[0] = bitsLow;
    // The three bits that length << 3 pushed out belong in the high word: 0x20000000 bytes add 0
    // to the low word and 1 here.
    ctx->count[1] += length >> 29;

    uint32_t i = 0;
    uint32_t room = 64 - used;
    // Fills the pending block first, then hashes whole blocks straight from the data. With 10
    // bytes pending and 150 new, 54 complete the block, 64 go directly and 32 remain for the
    // buffer.
    if (length >= room) {
        memcpy(ctx->buffer + used, data, room);
        Transform(ctx->state, ctx->buffer);
        for (i = room; i + 63 < length; i += 64)
            Transform(ctx->state, data + i);
        used = 0;
    }
    if (length > i)
        memcpy(ctx->buffer + used, data + i, length - i);
}

void MD5_fini(uint8_t digest[16], MD5_CTX* ctx)
{
    uint8_t bits[8];
    // The count is saved before padding, because MD5_update adds the padding to it as well.
    for (int i = 0; i < 8; ++i)
        bits[i] = static_cast<uint8_t>(ctx->count[i / 4] >> (8 * (i % 4)));
    static const uint8_t kPadding[64] = {0x80};
    uint32_t used = (ctx->count[0] >> 3) & 0x3F;
    // Pads to byte 56 of a block, always by at least one byte, leaving 8 for the count. With 55
    // used it adds 1, with 56 it adds 64, the full size of kPadding.
    uint32_t pad = used < 56 ? 56 - used : 120 - used;
    MD5_update(ctx, kPadding, pad);
    MD5_update(ctx, bits, 8);
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<uint8_t>(ctx->state[i / 4] >> (8 * (i % 4)));
    memset(ctx, 0, sizeof *ctx);
}

namespace boardio {

void Md5Text(const void* data, int length, char text[33])
{
    // Emptied first, so a refused call returns "".
    text[0] = 0;
    if (length < 0 || (!data && length))
        return;
    MD5_CTX ctx;
    MD5_init(&ctx);
    MD5_update(&ctx, static_cast<const uint8_t*>(data), static_cast<uint32_t>(length));
    uint8_t digest[16];
    MD5_fini(digest, &ctx);
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        text[2 * i] = kHex[digest[i] >> 4];
        text[2 * i + 1] = kHex[digest[i] & 15];
    }
    text[32] = 0;
}

}  // namespace boardio

const char* MD5_sign(const void* data, int length)
{
    boardio::Md5Text(data, length, g_signText);
    return g_signText;
}
