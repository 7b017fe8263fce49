#include "util/system_text.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

bool SameLetters(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// The cross compiler's C++ library has no named locales, so a locale name is
// reduced to the code page whose platform conversion gives the same result.
UINT CodePageOf(const char* localeName)
{
    if (localeName && !*localeName)
        return CP_ACP;
    const char* dot = localeName ? std::strrchr(localeName, '.') : nullptr;
    if (dot) {
        const char* charset = dot + 1;
        if (SameLetters(charset, "GBK") || SameLetters(charset, "GB2312"))
            return 936;
        if (SameLetters(charset, "UTF-8") || SameLetters(charset, "UTF8"))
            return CP_UTF8;
        if (*charset && std::strspn(charset, "0123456789") == std::strlen(charset) && std::strlen(charset) <= 5) {
            const UINT page = static_cast<UINT>(std::atoi(charset));
            if (IsValidCodePage(page))
                return page;
        }
    }
    throw std::runtime_error("locale::facet::_S_create_c_locale name not valid");
}

}  // namespace

std::wstring ToWide(const std::string& text, const char* localeName)
{
    const UINT page = CodePageOf(localeName);
    if (text.empty())
        return std::wstring();
    std::vector<wchar_t> buffer(text.size() + 1, L'\0');
    const int length = static_cast<int>(text.size());
    if (!MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, text.data(), length, buffer.data(), length + 1))
        return std::wstring();
    return std::wstring(buffer.data());
}

std::string ToNarrow(const std::wstring& text, const char* localeName)
{
    const UINT page = CodePageOf(localeName);
    if (text.empty())
        return std::string();
    std::vector<char> buffer(4 * text.size() + 1, '\0');
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const bool utf8 = page == CP_UTF8;
    const int written = WideCharToMultiByte(page, utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS, text.data(),
                                            length, buffer.data(), static_cast<int>(buffer.size()), nullptr,
                                            utf8 ? nullptr : &usedDefault);
    if (!written || usedDefault)
        return std::string();
    return std::string(buffer.data());
}
