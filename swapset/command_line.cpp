#include "command_line.h"

#include "pack/scheme_pack.h"

std::string QuoteArgument(const std::string& argument)
{
    // Plain words go as they are: some programs read switches only unquoted.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote escape it; elsewhere they are plain.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote must not be escaped by a trailing backslash.
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

std::string CommandLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line = QuoteArgument(program);
    for (const std::string& argument : arguments)
        line += " " + QuoteArgument(argument);
    return line;
}

bool IsSchemeName(const std::string& name)
{
    // Any separator byte, also a trail byte of a double-byte character, is refused:
    // Windows might not split there, but a name without one cannot go astray.
    return pack::IsInsideName(name) && name.find_first_of("\\/") == std::string::npos &&
           name.find_first_not_of(". ") != std::string::npos;
}
