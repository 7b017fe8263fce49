#include "pack_files.h"

#include <memory>
#include <vector>
#include "mfc.h"
#include "pack/name_chars.h"
#include "pack/scheme_pack.h"

namespace {

class PackFile : public pack::Source {
public:
    explicit PackFile(CFile& file) : m_file(file) {}
    size_t Read(void* buffer, size_t size) override { return m_file.Read(buffer, static_cast<UINT>(size)); }

private:
    CFile& m_file;
};

// The folder a path names its file in: up to its last separator, found
// character by character as the file system reads the name.
std::string FolderOf(const std::string& path)
{
    std::vector<size_t> separators;
    pack::FindSeparators(path, "\\/", &separators);
    return separators.empty() ? std::string(".") : path.substr(0, separators.back() + 1);
}

// Each entry goes to a temporary file beside its own and is moved over it
// only when it came whole, so a cut pack costs no file of the scheme.
class FolderTarget : public pack::Target {
public:
    void CreateFolder(const std::string& path) override { CreateDirectoryA(path.c_str(), NULL); }
    void BeginFile(const std::string& path) override
    {
        m_path = path;
        char temp[MAX_PATH];
        if (!GetTempFileNameA(FolderOf(path).c_str(), "swp", 0, temp))
            throw CFileException(GetLastError(), path);
        m_temp = temp;
        AsEntryFile([&] { m_file = std::make_unique<CFile>(m_temp, CFile::modeCreate | CFile::modeWrite); });
    }
    void Write(const void* data, size_t size) override
    {
        AsEntryFile([&] { m_file->Write(data, static_cast<UINT>(size)); });
    }
    void CommitFile() override
    {
        m_file.reset();
        if (!MoveFileExA(m_temp.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING))
            throw CFileException(GetLastError(), m_path);
        m_temp.clear();
    }
    void DiscardFile() override
    {
        m_file.reset();
        if (!m_temp.empty())
            DeleteFileA(m_temp.c_str());
        m_temp.clear();
    }

private:
    // The file-error box names the entry's file, not the temporary one.
    template <typename Step>
    void AsEntryFile(Step step)
    {
        try {
            step();
        } catch (CFileException& error) {
            error.m_strFileName = m_path;
            throw;
        }
    }

    std::string m_path;
    std::string m_temp;
    std::unique_ptr<CFile> m_file;
};

}  // namespace

pack::Outcome ExtractPack(const std::string& packPath, const std::string& targetFolder)
{
    CFile file;
    if (!file.Open(packPath, CFile::modeRead | CFile::shareDenyWrite))
        return {};
    PackFile source(file);
    FolderTarget target;
    return pack::Extract(source, target, targetFolder);
}
