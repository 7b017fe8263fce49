/*
 * Walks a name one code page 936 character at a time, so that a trail byte is never compared with
 * the separators.
 */
#include "name_chars.h"

#include <cstring>

namespace pack {

namespace {

bool IsLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

bool IsTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

}  // namespace

// On false, offsets keeps what was found before the broken character.
bool FindSeparators(const std::string& name, const char* separators, std::vector<size_t>* offsets)
{
    offsets->clear();
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (IsLeadByte(c)) {
            if (i + 1 == name.size() || !IsTrailByte(static_cast<unsigned char>(name[i + 1])))
                return false;
            // Skips the trail byte: 0x81 0x5C 0x5C yields only offset 2, not 1.
            ++i;
        } else if (c != '\0' && std::strchr(separators, c)) {
            offsets->push_back(i);
        }
    }
    return true;
}

}  // namespace pack
