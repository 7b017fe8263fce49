#include "util/system_text.h"

#include <windows.h>

#include <cctype>
#include <locale.h>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

bool SameLetters(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// A code page the platform's locale names do not spell this way: GBK, GB2312,
// UTF-8 or a number; 0 for any other.
UINT OwnCharset(const char* charset)
{
    if (SameLetters(charset, "GBK") || SameLetters(charset, "GB2312"))
        return 936;
    if (SameLetters(charset, "UTF-8") || SameLetters(charset, "UTF8"))
        return CP_UTF8;
    if (*charset && std::strspn(charset, "0123456789") == std::strlen(charset) && std::strlen(charset) <= 5) {
        const UINT page = static_cast<UINT>(std::atoi(charset));
        if (IsValidCodePage(page))
            return page;
    }
    return 0;
}

// The ANSI code page of a locale name as the run time reads it ("C", "chs",
// "Chinese_China", ".936", "" for the user's default); false when it names nothing.
bool PlatformCodePage(const char* name, UINT& page)
{
    _locale_t locale = _create_locale(LC_ALL, name);
    if (!locale)
        return false;
    // The C locale has no code page of its own: bytes are taken as ANSI.
    page = locale->locinfo->lc_codepage ? locale->locinfo->lc_codepage : CP_ACP;
    _free_locale(locale);
    return true;
}

// The cross compiler's C++ library has no named locales, so a locale name is
// reduced to the code page whose platform conversion gives the same result.
UINT CodePageOf(const char* localeName)
{
    UINT page = 0;
    if (localeName) {
        const char* dot = std::strrchr(localeName, '.');
        const UINT own = dot ? OwnCharset(dot + 1) : 0;
        if (own) {
            const std::string language(localeName, dot);
            if (language.empty() || PlatformCodePage(language.c_str(), page))
                return own;
        } else if (PlatformCodePage(localeName, page)) {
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
