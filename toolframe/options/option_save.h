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
    virtual bool Create() = 0;  // open the file to write anew, empty
    virtual bool Write(const std::string& text) = 0;  // all of it in one call, or false
    virtual bool Close() = 0;
    virtual void Restore() = 0;  // copy the backup back over the live file
    virtual bool Replace() = 0;  // put the file written beside the live one in its place
    virtual void Discard() = 0;  // remove the file written beside the live one
};

// config.ini: backup first, then the whole text written over the live file in
// one call; when the file cannot be created or the write or the close fails,
// false, and the backup goes back only if this save made it. A live file that
// cannot be backed up is left alone (false): a write failing later could not
// be undone.
bool SaveConfigEntries(SaveTarget& target, const ConfigEntryList& entries);
// The option-definition file, which has no backup: the whole text is written
// beside it and replaces it only when written whole; false on any failure,
// the live file then as it was.
bool SaveOptionDefs(SaveTarget& target, const ConfigEntryList& entries);
