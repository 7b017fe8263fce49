// The order of a save, apart from the platform calls that carry it out, so
// that failures at every step can be tried without a failing disk.
#pragma once

#include "options/option_files.h"

#include <string>

enum class BackupResult { kMade, kNoLiveFile, kFailed };

class SaveTarget {
public:
    virtual ~SaveTarget() = default;
    virtual BackupResult Backup() = 0;  // copy the live file aside
    virtual bool Create() = 0;  // open the live file anew, empty
    virtual bool Write(const std::string& line) = 0;  // all of it, or false
    virtual bool Close() = 0;
    virtual void Restore() = 0;  // copy the backup back over the live file
};

// config.ini: backup first; when the file cannot be created or a write or the
// close fails, false, and the backup goes back only if this save made it. A
// live file that cannot be backed up is left alone (false): a write failing
// later could not be undone.
bool SaveConfigEntries(SaveTarget& target, const ConfigEntryList& entries);
// The option-definition file: no backup; false on any failure.
bool SaveOptionDefs(SaveTarget& target, const ConfigEntryList& entries);
