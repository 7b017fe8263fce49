#include "options/option_files.h"

#include "options/option_scan.h"

using namespace option_scan;

std::string EscapeOptionText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsOneOf(c, "\\:; "))
            out += '\\';
        out += c;
    }
    return out;
}

void ParseOptionList(const char* options, OptionPairList& pairs)
{
    ScanOptionList(options, [&pairs](std::string saveValue, std::string displayValue) {
        pairs.push_back(new OptionPair{std::move(saveValue), std::move(displayValue)});
    });
}

// In the display value ':' stays as it is, but for a leading one, which the
// scan would skip as the separator.
void AppendOptionPair(std::string& options, const std::string& saveValue, const std::string& displayValue)
{
    options += EscapeOptionText(saveValue);
    options += ':';
    if (!displayValue.empty() && displayValue[0] == ':')
        options += '\\';
    for (char c : displayValue) {
        if (IsOneOf(c, "\\; "))
            options += '\\';
        options += c;
    }
    options += ';';
}
