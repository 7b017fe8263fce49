#include "pack_files.h"

#include <memory>
#include "mfc.h"
#include "pack/scheme_pack.h"

namespace {

class PackFile : public pack::Source {
public:
    explicit PackFile(CFile& file) : m_file(file) {}
    size_t Read(void* buffer, size_t size) override { return m_file.Read(buffer, static_cast<UINT>(size)); }

private:
    CFile& m_file;
};

class FolderTarget : public pack::Target {
public:
    void CreateFolder(const std::string& path) override { CreateDirectoryA(path.c_str(), NULL); }
    void BeginFile(const std::string& path) override
    {
        m_file = std::make_unique<CFile>(path, CFile::modeCreate | CFile::modeWrite);
    }
    void Write(const void* data, size_t size) override { m_file->Write(data, static_cast<UINT>(size)); }
    void EndFile() override { m_file.reset(); }
    void RemoveFile(const std::string& path) override { DeleteFileA(path.c_str()); }

private:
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
