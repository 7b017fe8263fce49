// The option files in the program folder, written with the platform's calls.
#include "options/option_files.h"

#include "options/option_save.h"
#include "util/path_join.h"

#include <windows.h>

char g_programFolder[MAX_PATH];

namespace {

class FileSave : public SaveTarget {
public:
    FileSave(const char* live, const char* backup) : m_live(live), m_backup(backup) {}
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
        m_file = CreateFileA(m_live, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        return m_file != INVALID_HANDLE_VALUE;
    }
    bool Write(const std::string& line) override
    {
        DWORD written = 0;
        return WriteFile(m_file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
               written == line.size();
    }
    bool Close() override
    {
        const bool ok = CloseHandle(m_file) != 0;
        m_file = INVALID_HANDLE_VALUE;
        return ok;
    }
    void Restore() override { CopyFileA(m_backup, m_live, FALSE); }

private:
    const char* m_live;
    const char* m_backup;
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
    FileSave target(path, nullptr);
    return SaveOptionDefs(target, entries);
}
