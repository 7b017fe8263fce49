// Texts of edit fields in the option tools: typing stops at 255 bytes, while
// what the program puts into a field is shown and read whole, however long.
#pragma once
#include <windows.h>
#include <string>
#include "whole_text.h"

// A value shown in a field, kept beside the text the field gives back for it:
// a field holds a copy that may differ from the value (bytes the code page
// cannot show), so a text the user left alone stands for its value byte for byte.
struct XShownText {
    std::string value;
    std::string text;

    // The value while now is still the text shown for it, else now.
    std::string Take(const std::string& now) const { return now == text ? value : now; }
};

// Puts value into a field and notes what the field then shows.
inline XShownText ShowText(HWND field, const std::string& value)
{
    SetWindowTextA(field, value.c_str());
    return XShownText{value, ATL::WholeWindowText(field)};
}

// Lets no more than 255 bytes be typed into a field; text put there by the
// program is not cut.
inline void LimitTyping(HWND field)
{
    SendMessageA(field, EM_LIMITTEXT, 255, 0);
}
