/*
 * Turns lines of the form name:show;displayName;options into OptionDef records and back;
 * ReadOptionDefs passes the line parser to ReadRecords, which drops the lines it refuses.
 */
#include "options/option_files.h"

#include "options/option_scan.h"

#include <climits>
#include <cstdlib>

using namespace option_scan;

namespace {

// The flag as atoi reads it, kept to the range of int.
int LeadingInt(const std::string& text, size_t pos)
{
    // With no number at pos strtol gives 0, so "A:;x" reads as show 0.
    const long v = std::strtol(text.c_str() + pos, nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

}  // namespace

bool ParseOptionDefLine(const std::string& line, OptionDef& def)
{
    size_t pos = 0;
    def.name = PlainField(line, pos, " :");
    SkipAny(line, pos, " :");
    if (pos == line.size())
        return false;
    def.show = LeadingInt(line, pos);
    pos = line.find(';', pos);
    if (pos == std::string::npos)
        return false;
    SkipAny(line, pos, " ;");
    def.displayName = EscapedField(line, pos, " ;");
    SkipAny(line, pos, " ;");
    def.options = line.substr(pos);
    return !def.name.empty();
}

void AppendOptionDefLine(std::string& out, const OptionDef& def)
{
    out += def.name;
    out += ':';
    out += std::to_string(def.show);
    out += ';';
    out += EscapeOptionText(def.displayName);
    out += ';';
    // Goes out as stored, still escaped; escaping it again would double its backslashes and turn
    // its separators into text.
    out += def.options;
    out += "\r\n";
}

bool ReadOptionDefs(const char* path, OptionDefList& list)
{
    return ReadRecords(path, list, ParseOptionDefLine);
}
