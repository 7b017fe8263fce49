// Names as the file system reads them: characters of code page 936, so the
// second byte of a double-byte character (0x5C in 淺) is never taken for a
// backslash.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace pack {

// Offsets of the characters of name that are one of separators (single-byte
// characters). False when name is no text of code page 936: a lead byte
// without its trail byte.
bool FindSeparators(const std::string& name, const char* separators, std::vector<size_t>* offsets);

}  // namespace pack
