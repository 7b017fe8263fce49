#include "options/option_save.h"

namespace {

// Writes the whole text with one call; false when the write or the close
// fails. The file is closed either way.
bool WriteAndClose(SaveTarget& target, const std::string& text)
{
    const bool written = target.Write(text);
    return target.Close() && written;
}

}  // namespace

bool SaveConfigEntries(SaveTarget& target, const ConfigEntryList& entries)
{
    const BackupResult backup = target.Backup();
    if (backup == BackupResult::kFailed)
        return false;
    std::string text;
    for (const ConfigEntry* entry : entries)
        AppendConfigLine(text, *entry);
    const bool ok = target.Create() && WriteAndClose(target, text);
    if (!ok && backup == BackupResult::kMade)
        target.Restore();
    return ok;
}

bool SaveOptionDefs(SaveTarget& target, const ConfigEntryList& entries)
{
    std::string text;
    for (const ConfigEntry* entry : entries)
        if (entry->def)
            AppendOptionDefLine(text, *entry->def);
    if (!target.Create())
        return false;
    if (WriteAndClose(target, text) && target.Replace())
        return true;
    target.Discard();
    return false;
}
