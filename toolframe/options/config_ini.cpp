#include "options/option_files.h"

#include "options/option_scan.h"

using namespace option_scan;

namespace {

const size_t kKeyWidth = 25;

}  // namespace

bool ParseConfigLine(const std::string& line, ConfigEntry& entry)
{
    size_t pos = 0;
    entry.key = PlainField(line, pos, " =");
    SkipAny(line, pos, " =");
    entry.value = line.substr(pos);
    entry.def = nullptr;
    return !entry.key.empty();
}

// The line is composed at its full length: values of any size are kept whole.
void AppendConfigLine(std::string& out, const ConfigEntry& entry)
{
    out += entry.key;
    if (entry.key.size() < kKeyWidth)
        out.append(kKeyWidth - entry.key.size(), ' ');
    out += " = ";
    out += entry.value;
    out += '\n';
}

bool ReadConfigEntries(const char* path, ConfigEntryList& list)
{
    return ReadRecords(path, list, ParseConfigLine);
}
