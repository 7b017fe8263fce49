// MD5 message digest (RFC 1321), exported to hosts under these names.
#pragma once
#include <stdint.h>
#include "boardio_api.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MD5_CTX {
    uint32_t state[4];
    uint32_t count[2];   // bits processed, low word first
    uint8_t buffer[64];
} MD5_CTX;

BOARDIO_API int MD5_init(MD5_CTX* ctx);
// Lengths above INT32_MAX (a negative length from the host) are refused.
BOARDIO_API void MD5_update(MD5_CTX* ctx, const uint8_t* data, uint32_t length);
// Writes the digest and clears all 88 bytes of the context.
BOARDIO_API void MD5_fini(uint8_t digest[16], MD5_CTX* ctx);
// Digest as 32 lowercase hex digits in one process-wide buffer; "" when refused.
BOARDIO_API const char* MD5_sign(const void* data, int length);

#ifdef __cplusplus
}

namespace boardio {
// The digest text into the caller's buffer, so the library's own checks never
// share MD5_sign's buffer with a host thread; "" when refused.
void Md5Text(const void* data, int length, char text[33]);
}  // namespace boardio
#endif
