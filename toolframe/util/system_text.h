// System message texts and conversion between 8-bit and wide text.
#pragma once

#include <string>

// The system's text for an error code, with its line end; network codes
// 2100..2999 also from netmsg.dll. Empty when there is none.
std::string GetErrorText(unsigned code);

// localeName: "" for the user's default, or a name ending in ".<code page>",
// ".GBK" or ".UTF-8" (Chinese_China.936, zh_CN.GBK). Another name throws
// std::runtime_error as a bad locale name does. A text that does not convert
// completely gives an empty result.
std::wstring ToWide(const std::string& text, const char* localeName);
std::string ToNarrow(const std::wstring& text, const char* localeName);
