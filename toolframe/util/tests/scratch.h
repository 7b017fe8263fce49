// A folder of its own in the temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device random;
        m_folder = std::filesystem::temp_directory_path() / ("toolframe_" + std::to_string(random()));
        std::filesystem::create_directories(m_folder);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Folder() const { return m_folder.string(); }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    // Writes a file of the folder and gives its path.
    std::string File(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Path(name);
        WriteBytes(path, bytes);
        return path;
    }

private:
    std::filesystem::path m_folder;
};
