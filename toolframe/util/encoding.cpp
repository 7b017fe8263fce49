/*
 * Turns text into its percent-encoded form and bytes into hexadecimal digits, and reads such
 * digits back into bytes. The encoders return new strings; the decoder appends to the caller's
 * vector and gets each half byte from HexDigitValue.
 */
#include "util/text_util.h"

#include <cstring>

std::string UrlEncode(const char* text, const char* keep)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Read as unsigned, bytes from 128 up give an index of 8 to 15 below instead of a negative
    // one. A null text counts as empty.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
        const unsigned c = *p;
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Tested before keep, so a blank becomes '+' even if keep contains one.
        if (c == ' ') {
            out += '+';
        } else if (alnum || (keep && std::strchr(keep, static_cast<int>(c)))) {
            out += static_cast<char>(c);
        } else {
            // The byte 0xB8 becomes "%b8".
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string HexEncode(const unsigned char* data, unsigned length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(2 * static_cast<size_t>(length));
    for (unsigned i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

unsigned char HexDigitValue(char c)
{
    // 'A' is 17 places after '0', and taking off 7 gives 10; 'F' gives 15 in the same way.
    const unsigned char v = static_cast<unsigned char>(c - '0');
    return v <= 9 ? v : static_cast<unsigned char>(v - 7);
}

// A lone last character has no partner and is left out.
void HexDecode(const char* text, std::vector<unsigned char>& out)
{
    if (!text)
        return;
    // p[1] is read only when p[0] is not the closing zero, so the loop never passes the end. "1F"
    // gives 16 * 1 + 15 = 31.
    for (const char* p = text; p[0] && p[1]; p += 2)
        out.push_back(static_cast<unsigned char>(16 * HexDigitValue(p[0]) + HexDigitValue(p[1])));
}
