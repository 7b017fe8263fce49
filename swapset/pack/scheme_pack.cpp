#include "scheme_pack.h"

#include <algorithm>
#include <vector>

namespace pack {

namespace {

// True for a component that Windows resolves to the parent folder: it drops
// trailing dots and blanks, so ". ." or "..." style spellings count too.
bool IsParentComponent(const std::string& part)
{
    int dots = 0;
    for (char c : part) {
        if (c == '.')
            ++dots;
        else if (c != ' ')
            return false;
    }
    return dots >= 2;
}

bool ReadLength(Source& source, uint32_t* value)
{
    unsigned char bytes[4];
    if (source.Read(bytes, 4) < 4)
        return false;
    *value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    return true;
}

// Moves size bytes from the pack to out (or nowhere); false at a short read.
bool Pass(Source& source, std::vector<char>& buffer, uint32_t size, Target* out)
{
    uint32_t done = 0;
    while (done < size) {
        const size_t chunk = std::min<size_t>(size - done, buffer.size());
        const size_t got = source.Read(buffer.data(), chunk);
        if (out && got)
            out->Write(buffer.data(), got);
        if (got < chunk)
            return false;
        done += static_cast<uint32_t>(got);
    }
    return true;
}

}  // namespace

bool IsInsideName(const std::string& name)
{
    if (name.empty() || name.find(':') != std::string::npos)
        return false;
    // Splitting at every backslash byte, also a trail byte of a double-byte
    // character, finds every component the file system sees, and a few more.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = name.size();
        if (IsParentComponent(name.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

void CreatePathFolders(Target& target, const std::string& folder, const std::string& name)
{
    for (size_t i = name.find('\\', 1); i != std::string::npos; i = name.find('\\', i + 1))
        target.CreateFolder(folder + name.substr(0, i));
}

int Extract(Source& source, Target& target, const std::string& folder)
{
    std::vector<char> buffer(kCopyBufferSize);
    int skipped = 0;
    uint32_t nameLength = 0;
    while (ReadLength(source, &nameLength)) {
        // A longer name fits no path: the pack is damaged, and nothing behind it can be trusted.
        if (nameLength == 0 || nameLength > kMaxNameLength)
            break;
        std::string name(nameLength, '\0');
        if (source.Read(&name[0], nameLength) < nameLength)
            break;
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        uint32_t dataLength = 0;
        if (!ReadLength(source, &dataLength))
            break;
        if (!IsInsideName(name)) {
            ++skipped;
            if (!Pass(source, buffer, dataLength, nullptr))
                break;
            continue;
        }
        CreatePathFolders(target, folder, name);
        target.BeginFile(folder + name);
        const bool whole = Pass(source, buffer, dataLength, &target);
        target.EndFile();
        if (!whole)
            break;
    }
    return skipped;
}

}  // namespace pack
