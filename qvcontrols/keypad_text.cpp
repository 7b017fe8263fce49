/*
 * Edits the keypad's text in place, one button at a time. KeypadEdit picks the change by
 * identifier, and Append adds characters up to the length limit.
 */
#include "keypad_text.h"
#include <cstring>

namespace {

void Append(char* text, char c)
{
    const size_t n = std::strlen(text);
    // At 63 characters further input is dropped, keeping the last byte for the terminator.
    if (n < static_cast<size_t>(kKeypadTextMax)) {
        text[n] = c;
        text[n + 1] = '\0';
    }
}

}  // namespace

bool KeypadEdit(char* text, int button)
{
    if (button >= kKeypadDigit0 && button <= kKeypadDigit9) {
        // Button 13 gives '0' + 3, the character '3'.
        Append(text, static_cast<char>('0' + (button - kKeypadDigit0)));
        return true;
    }
    switch (button) {
    case kKeypadPoint:
        if (!std::strchr(text, '.'))
            Append(text, '.');
        return true;
    case kKeypadClear:
        text[0] = '\0';
        return true;
    case kKeypadBack:
        // The keys are single bytes, so the last character is the last byte.
        if (const size_t n = std::strlen(text))
            text[n - 1] = '\0';
        return true;
    default:
        return false;
    }
}
