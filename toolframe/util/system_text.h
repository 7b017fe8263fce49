// System message texts and conversion between 8-bit and wide text.
#pragma once

#include <string>

// The system's text for an error code, with its line end; network codes
// 2100..2999 also from netmsg.dll. Empty when there is none.
std::string GetErrorText(unsigned code);

// localeName: a locale name of the run time ("" for the user's default, "C"
// for the ANSI code page, a language or country with or without a code page:
// "chs", "Chinese_China", "Chinese_China.936", ".936"); a name without a code
// page means that language's default ANSI code page. ".GBK" and ".UTF-8" may
// end a name too (zh_CN.GBK). A name that names nothing throws
// std::runtime_error as a bad locale name does. A text that does not convert
// completely gives an empty result.
std::wstring ToWide(const std::string& text, const char* localeName);
std::string ToNarrow(const std::wstring& text, const char* localeName);
