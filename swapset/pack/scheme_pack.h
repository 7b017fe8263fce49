// Reading a scheme pack: entries of (name length, name, data length, data),
// lengths unsigned 32-bit little-endian, from the first byte to the end of
// the file. Packs come from outside, so every name is checked before a file
// is made of it. The file system is reached through the two interfaces below,
// which keeps the parsing free of the Windows API.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pack {

const size_t kCopyBufferSize = 1024 * 1024;
const uint32_t kMaxNameLength = 259;   // with the appended zero, one 260-byte path

// The pack being read. Read gives the number of bytes read, fewer only at
// the end of the pack; a read error is thrown by the implementation.
class Source {
public:
    virtual ~Source() = default;
    virtual size_t Read(void* buffer, size_t size) = 0;
};

// Where the entries go. Errors (a file that cannot be created or written)
// are thrown by the implementation; folder creation reports nothing.
class Target {
public:
    virtual ~Target() = default;
    virtual void CreateFolder(const std::string& path) = 0;
    // Starts the file at path for the writes that follow; a file already
    // there stays as it is until CommitFile.
    virtual void BeginFile(const std::string& path) = 0;
    virtual void Write(const void* data, size_t size) = 0;
    // All of the entry's data came: the file takes the place of one there.
    virtual void CommitFile() = 0;
    // The entry was cut short, or BeginFile, Write or CommitFile threw: what
    // was written goes and a file already at path is left untouched. Throws
    // nothing.
    virtual void DiscardFile() = 0;
};

struct Outcome {
    int skipped = 0;        // entries whose names would leave the folder
    bool damaged = false;   // the pack ends inside an entry or gives an impossible name length
};

// True for a name that stays inside the folder it is joined to: no drive or
// stream (no colon), no component that the file system takes for the parent
// folder or for a device (NUL, CON, AUX, PRN, COM1-9, LPT1-9, also with an
// extension). Backslash and slash both separate components, found character
// by character in code page 936; a broken double-byte character fails the
// name. A leading backslash is allowed.
bool IsInsideName(const std::string& name);

// Creates below folder (ending with a backslash) every folder that name passes
// through at a backslash (a slash makes none); a leading backslash makes no
// folder of its own.
void CreatePathFolders(Target& target, const std::string& folder, const std::string& name);

// Writes every entry of source as a file under folder (ending with a
// backslash). Entries whose names would leave the folder are passed over. A
// damaged pack ends the extraction: the entries before the damage stay, the
// entry cut short is discarded, so a file of its name keeps what it held. So
// is the entry being written when an error leaves as an exception.
Outcome Extract(Source& source, Target& target, const std::string& folder);

}  // namespace pack
