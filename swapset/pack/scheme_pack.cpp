#include "scheme_pack.h"

#include <algorithm>
#include <vector>
#include "name_chars.h"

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

// True for a component that Windows opens as a device (NUL, CON, COM1 ...),
// with any extension and blanks before it.
bool IsDeviceComponent(const std::string& part)
{
    std::string base = part.substr(0, part.find('.'));
    base.erase(base.find_last_not_of(' ') + 1);
    for (char& c : base)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL")
        return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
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

// A name of 1 to kMaxNameLength bytes, cut at a zero byte; false when the
// length is out of range (nothing behind it can be trusted) or the pack ends.
bool ReadName(Source& source, uint32_t length, std::string* name)
{
    if (length == 0 || length > kMaxNameLength)
        return false;
    name->assign(length, '\0');
    if (source.Read(&(*name)[0], length) < length)
        return false;
    name->resize(std::min(name->find('\0'), name->size()));
    return true;
}

// One entry's data into its file, put in place only when all of it came, so
// a cut entry or an error leaves the file it would have replaced. False when
// the pack ends early.
bool CopyEntry(Source& source, Target& target, std::vector<char>& buffer, const std::string& path, uint32_t size)
{
    bool whole = false;
    try {
        target.BeginFile(path);
        whole = Pass(source, buffer, size, &target);
        if (whole)
            target.CommitFile();
    } catch (...) {
        target.DiscardFile();
        throw;
    }
    if (!whole)
        target.DiscardFile();
    return whole;
}

}  // namespace

bool IsInsideName(const std::string& name)
{
    std::vector<size_t> separators;
    if (name.empty() || name.find(':') != std::string::npos || !FindSeparators(name, "\\/", &separators))
        return false;
    separators.push_back(name.size());
    size_t start = 0;
    for (size_t end : separators) {
        const std::string part = name.substr(start, end - start);
        if (IsParentComponent(part) || IsDeviceComponent(part))
            return false;
        start = end + 1;
    }
    return true;
}

void CreatePathFolders(Target& target, const std::string& folder, const std::string& name)
{
    std::vector<size_t> separators;
    FindSeparators(name, "\\", &separators);
    for (size_t i : separators)
        if (i > 0)
            target.CreateFolder(folder + name.substr(0, i));
}

Outcome Extract(Source& source, Target& target, const std::string& folder)
{
    std::vector<char> buffer(kCopyBufferSize);
    Outcome outcome;
    uint32_t nameLength = 0;
    while (ReadLength(source, &nameLength)) {
        std::string name;
        uint32_t dataLength = 0;
        if (!ReadName(source, nameLength, &name) || !ReadLength(source, &dataLength)) {
            outcome.damaged = true;
            break;
        }
        if (!IsInsideName(name)) {
            ++outcome.skipped;
            if (!Pass(source, buffer, dataLength, nullptr)) {
                outcome.damaged = true;
                break;
            }
            continue;
        }
        CreatePathFolders(target, folder, name);
        if (!CopyEntry(source, target, buffer, folder + name, dataLength)) {
            outcome.damaged = true;
            break;
        }
    }
    return outcome;
}

}  // namespace pack
