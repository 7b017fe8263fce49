// The option files in the program folder, written with the platform's calls.
#include "options/option_files.h"

#include "options/option_save.h"
#include "util/path_join.h"

#include <windows.h>

#include <string>

char g_programFolder[MAX_PATH];

namespace {

// Writes either the live file itself (with a backup beside it) or, when
// given a path for it, a new file beside the live one that replaces it.
class FileSave : public SaveTarget {
public:
    FileSave(const char* live, const char* backup, const std::string& fresh = std::string())
        : m_live(live), m_backup(backup), m_fresh(fresh)
    {
    }
    ~FileSave() override
    {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
    }

    BackupResult Backup() override
    {
        if (CopyFileA(m_live, m_backup, FALSE))
            return BackupResult::kMade;
        return GetFileAttributesA(m_live) == INVALID_FILE_ATTRIBUTES ? BackupResult::kNoLiveFile
                                                                      : BackupResult::kFailed;
    }
    bool Create() override
    {
        m_file = CreateFileA(Written(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        return m_file != INVALID_HANDLE_VALUE;
    }
    bool Write(const std::string& text) override
    {
        DWORD written = 0;
        return WriteFile(m_file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
               written == text.size();
    }
    bool Close() override
    {
        const bool ok = CloseHandle(m_file) != 0;
        m_file = INVALID_HANDLE_VALUE;
        return ok;
    }
    void Restore() override { CopyFileA(m_backup, m_live, FALSE); }
    // One step that either replaces the live file or leaves it as it was.
    bool Replace() override
    {
        return MoveFileExA(m_fresh.c_str(), m_live, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    void Discard() override { DeleteFileA(m_fresh.c_str()); }

private:
    const char* Written() const { return m_fresh.empty() ? m_live : m_fresh.c_str(); }

    const char* m_live;
    const char* m_backup;
    std::string m_fresh;
    HANDLE m_file = INVALID_HANDLE_VALUE;
};

}  // namespace

const char* GetOptionDefPath()
{
    static char path[MAX_PATH];
    if (!path[0])
        JoinPath(path, g_programFolder, "vantrel.vantrel");
    return path;
}

bool ReadConfigIni(const char* folder, ConfigEntryList& list)
{
    char path[MAX_PATH];
    return JoinPath(path, folder, "config.ini") && ReadConfigEntries(path, list);
}

bool WriteConfigIni(const char* folder, const ConfigEntryList& list)
{
    char live[MAX_PATH];
    char backup[MAX_PATH];
    if (!JoinPath(live, folder, "config.ini") || !JoinPath(backup, folder, "config--"))
        return false;
    FileSave target(live, backup);
    return SaveConfigEntries(target, list);
}

bool WriteOptionDefs(const char* path, const ConfigEntryList& entries)
{
    FileSave target(path, nullptr, std::string(path) + ".tmp");
    return SaveOptionDefs(target, entries);
}
