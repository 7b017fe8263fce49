#include "command_line.h"

#include "pack/name_chars.h"
#include "pack/scheme_pack.h"

std::wstring QuoteArgument(const std::wstring& argument)
{
    // Plain words go as they are: some programs read switches only unquoted.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote escape it; elsewhere they are plain.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote must not be escaped by a trailing backslash.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring CommandLine(const std::wstring& program, const std::vector<std::wstring>& arguments)
{
    std::wstring line = QuoteArgument(program);
    for (const std::wstring& argument : arguments)
        line += L" " + QuoteArgument(argument);
    return line;
}

bool IsSchemeName(const std::string& name)
{
    std::vector<size_t> separators;
    return pack::IsInsideName(name) && pack::FindSeparators(name, "\\/", &separators) && separators.empty() &&
           name.find_first_not_of(". ") != std::string::npos;
}
