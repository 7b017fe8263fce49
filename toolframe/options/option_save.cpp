#include "options/option_save.h"

namespace {

using AppendLine = bool (*)(std::string&, const ConfigEntry&);

bool AppendEntryLine(std::string& line, const ConfigEntry& entry)
{
    AppendConfigLine(line, entry);
    return true;
}

bool AppendDefLine(std::string& line, const ConfigEntry& entry)
{
    if (!entry.def)
        return false;
    AppendOptionDefLine(line, *entry.def);
    return true;
}

// Writes one line per entry with a single call each; false at the first
// failing write or a failing close. The file is closed either way.
bool WriteAndClose(SaveTarget& target, const ConfigEntryList& entries, AppendLine append)
{
    std::string line;
    bool ok = true;
    for (auto it = entries.begin(); ok && it != entries.end(); ++it) {
        line.clear();
        if (append(line, **it))
            ok = target.Write(line);
    }
    return target.Close() && ok;
}

}  // namespace

bool SaveConfigEntries(SaveTarget& target, const ConfigEntryList& entries)
{
    const BackupResult backup = target.Backup();
    if (backup == BackupResult::kFailed)
        return false;
    const bool ok = target.Create() && WriteAndClose(target, entries, AppendEntryLine);
    if (!ok && backup == BackupResult::kMade)
        target.Restore();
    return ok;
}

bool SaveOptionDefs(SaveTarget& target, const ConfigEntryList& entries)
{
    return target.Create() && WriteAndClose(target, entries, AppendDefLine);
}
