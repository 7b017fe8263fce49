// Texts read from controls whole, however long.
#pragma once
#include <windows.h>
#include <cstring>
#include <string>

namespace ATL {

// Reads through a buffer that grows until the text leaves two bytes of it
// free: a read that fills a short buffer may have been cut, even before the
// trail byte of a double-byte character. read(buffer, size) fills the buffer.
template <class Read>
std::string ReadWholeText(Read read, size_t size)
{
    const size_t kLargest = 1u << 30;   // keeps the size within an int
    std::string text;
    for (size = size < 16 ? 16 : size;; size *= 2) {
        text.assign(size, '\0');
        read(&text[0], static_cast<int>(size));
        text[size - 1] = '\0';
        const size_t length = std::strlen(text.c_str());
        if (length + 2 < size || size >= kLargest) {
            text.resize(length);
            return text;
        }
    }
}

// The whole text of a window or control.
inline std::string WholeWindowText(HWND window)
{
    const size_t length = static_cast<size_t>(::GetWindowTextLengthA(window));
    return ReadWholeText([window](char* buffer, int size) { ::GetWindowTextA(window, buffer, size); },
                         length + 3);
}

}  // namespace ATL
