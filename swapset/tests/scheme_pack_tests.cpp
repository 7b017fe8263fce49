// Reading scheme packs from memory into a recording target: the layout,
// chunked copies, names that try to leave the folder, and damaged packs.
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>
#include "pack/scheme_pack.h"

namespace {

// Writes the four bytes least significant first: Length(260) gives 04 01 00 00. The braces build
// the string from single characters, so zero bytes are kept, which a C string would lose.
std::string Length(uint32_t n)
{
    return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
}

// An entry is name length, name, data length, data, with nothing between or after: Entry("a.ini",
// "one") is 4 + 5 + 4 + 3 = 16 bytes. Tests that cut an entry with substr count on these offsets.
std::string Entry(const std::string& name, const std::string& data)
{
    return Length(uint32_t(name.size())) + name + Length(uint32_t(data.size())) + data;
}

// Plays a pack file: a read near the end returns fewer bytes than asked for, and a read reaching
// past failAt throws instead.
class MemorySource : public pack::Source {
public:
    // With the default npos the comparison in Read does not become true for any position in a test
    // pack, so such a source does not fail.
    explicit MemorySource(std::string bytes, size_t failAt = std::string::npos)
        : m_bytes(std::move(bytes)), m_failAt(failAt) {}
    size_t Read(void* buffer, size_t size) override
    {
        // Judges the bytes asked for, not those left. A read that ends exactly at failAt still
        // succeeds, and a failing one leaves m_at where it was.
        if (m_at + size > m_failAt)
            throw std::runtime_error("read error");
        // At the end of the bytes this is 0, a short read and not an error.
        const size_t n = std::min(size, m_bytes.size() - m_at);
        m_bytes.copy(static_cast<char*>(buffer), n, m_at);
        m_at += n;
        return n;
    }

private:
    std::string m_bytes;
    size_t m_failAt;
    size_t m_at = 0;
};

// Records what would happen on disk, in order: a file's data reach files only
// when it is committed.
class RecordingTarget : public pack::Target {
public:
    void CreateFolder(const std::string& path) override { log.push_back("folder " + path); }
    void BeginFile(const std::string& path) override
    {
        // Set before Fail, which compares it with failPath, and kept for DiscardFile, which must
        // name the file even when its begin failed. The log line comes after Fail, so a failed
        // begin leaves no "file" line.
        m_open = path;
        m_data.clear();
        Fail("begin");
        log.push_back("file " + path);
    }
    void Write(const void* data, size_t size) override
    {
        Fail("write");
        // Data gather here and not in files, so a file cut off half way leaves the earlier content
        // in files as it was.
        m_data.append(static_cast<const char*>(data), size);
        writes.push_back(size);
    }
    void CommitFile() override
    {
        // Fails before files is touched: a failed commit keeps the earlier content, a successful
        // one replaces it whole.
        Fail("commit");
        files[m_open] = m_data;
    }
    void DiscardFile() override { log.push_back("discard " + m_open); }

    std::vector<std::string> log;
    std::map<std::string, std::string> files;
    // Sizes of the successful writes of all files together, in order, by which a test sees how the
    // data were chunked.
    std::vector<size_t> writes;
    // Throws at this step of the file failPath.
    std::string failStep;
    // The full path with the folder in front, such as T\b.ini, since it is compared with what
    // BeginFile was given.
    std::string failPath;

private:
    void Fail(const std::string& step) const
    {
        // With failStep left empty no step matches, so a target fails only where a test asks for
        // it.
        if (step == failStep && m_open == failPath)
            throw std::runtime_error(step + " failed");
    }

    std::string m_open;
    std::string m_data;
};

struct Extracted {
    RecordingTarget target;
    int skipped = 0;
    bool damaged = false;
};

// files: what the folder holds before.
Extracted ExtractBytes(const std::string& packBytes, const std::map<std::string, std::string>& files = {})
{
    Extracted out;
    out.target.files = files;
    MemorySource source(packBytes);
    // The folder is put before the name as it stands, without a separator being added or merged:
    // the name \top.ini becomes T\\top.ini.
    const pack::Outcome outcome = pack::Extract(source, out.target, "T\\");
    out.skipped = outcome.skipped;
    out.damaged = outcome.damaged;
    return out;
}

TEST(SchemePack, EntriesBecomeFilesInOrderWithTheirFolders)
{
    const Extracted got = ExtractBytes(Entry("config.ini", "a=1\n") + Entry("sub\\deeper\\file.ini", "x") +
                              Entry("\\top.ini", "") + Entry("config.ini", "second"));
    // The log fixes the order too: sub comes before sub\deeper, and both before the file in them.
    // The second config.ini is written again, so the later entry wins.
    const std::vector<std::string> log = {
        "file T\\config.ini",        "folder T\\sub", "folder T\\sub\\deeper",
        "file T\\sub\\deeper\\file.ini", "file T\\\\top.ini", "file T\\config.ini"};
    EXPECT_EQ(log, got.target.log);
    EXPECT_EQ("second", got.target.files.at("T\\config.ini"));
    EXPECT_EQ("x", got.target.files.at("T\\sub\\deeper\\file.ini"));
    EXPECT_EQ("", got.target.files.at("T\\\\top.ini"));
    EXPECT_EQ(0, got.skipped);
    EXPECT_FALSE(got.damaged);
}

TEST(SchemePack, TooShortForAnEntryIsAnEmptyPack)
{
    // 0, 1 and 3 bytes cannot hold the four of a name length. The last string needs its explicit
    // size, because a C string would end at its first zero byte.
    for (const std::string& bytes : {std::string(), std::string("\x01"), std::string("\x01\x00\x00", 3)}) {
        const Extracted got = ExtractBytes(bytes);
        EXPECT_TRUE(got.target.log.empty()) << bytes.size();
        EXPECT_FALSE(got.damaged) << bytes.size();
    }
}

// Names as packs carry them, in code page 936 (this test is compiled natively, with UTF-8 literals).
const std::string kQian = "\x9C\x5C";   // 淺: its second byte is a backslash
// A two-byte character without a backslash byte, to set beside kQian.
const std::string kBiao = "\xB1\xED";   // 表

TEST(SchemePack, FoldersAreMadeAtBackslashCharactersOnly)
{
    // Holds five bytes 0x5C but just two backslash characters, so two folders are expected;
    // splitting by bytes would cut characters in half. The slash in a/b.ini makes no folder.
    const std::string name = kQian + "\\" + kBiao + kQian + "\\" + kQian + ".ini";
    const Extracted got = ExtractBytes(Entry(name, "x") + Entry("a/b.ini", "y"));
    const std::vector<std::string> log = {"folder T\\" + kQian, "folder T\\" + kQian + "\\" + kBiao + kQian,
                                          "file T\\" + name, "file T\\a/b.ini"};
    EXPECT_EQ(log, got.target.log);
    EXPECT_EQ("x", got.target.files.at("T\\" + name));
}

TEST(SchemePack, LargeDataIsCopiedInChunksOfOneMebibyte)
{
    // Two and a half buffers, so the last write must be half a buffer long, not a full one with
    // stale bytes at its end.
    std::string data(2 * pack::kCopyBufferSize + pack::kCopyBufferSize / 2, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    const Extracted got = ExtractBytes(Entry("big.bin", data));
    EXPECT_EQ((std::vector<size_t>{pack::kCopyBufferSize, pack::kCopyBufferSize, pack::kCopyBufferSize / 2}),
              got.target.writes);
    // Compared inside EXPECT_TRUE, so that a failure does not print megabytes of data.
    EXPECT_TRUE(got.target.files.at("T\\big.bin") == data);
}

TEST(SchemePack, NamesThatLeaveTheFolderAreSkippedAndTheRestExtracted)
{
    // A part of dots and spaces is refused wherever it stands, even in sub/../evil.ini, which
    // would end inside the folder: the parts decide, not the place they lead to.
    const std::string outside[] = {"..\\evil.ini", "sub\\..\\..\\evil.ini", "sub/../evil.ini", "..",
                             "C:\\Windows\\evil.ini", "c:evil.ini", "file.ini:stream",
                             "sub\\... \\evil.ini", ". .\\evil.ini",
                             // Devices, whatever the case, extension or folder.
                             "NUL", "con", "Aux.ini", "sub\\aux.ini", "prn.txt.bak", "COM1", "com9.log", "LPT1",
                             "lpt9", "nul .ini", "a/CON", "CON\\x.ini",
                             // A lead byte without its trail byte: the file system's reading is unknown.
                             "bad\xB1", "bad\xB1\x7F.ini", "\xB1/x.ini", kQian + "\\..\\..\\x.ini"};
    for (const std::string& name : outside) {
        // The three data bytes of the refused entry must still be read past, or good.ini would be
        // looked for at the wrong offset.
        const Extracted got = ExtractBytes(Entry(name, "bad") + Entry("good.ini", "ok"));
        // No "folder" line either: a refused name such as sub\aux.ini must not leave its folder
        // behind.
        EXPECT_EQ((std::vector<std::string>{"file T\\good.ini"}), got.target.log) << name;
        EXPECT_EQ("ok", got.target.files.at("T\\good.ini")) << name;
        EXPECT_EQ(1, got.skipped) << name;
    }
}

// Near misses of the refused names: dots beside other characters, numbers outside 1 to 9, device
// names that are just the start of a longer word.
TEST(SchemePack, InsideNames)
{
    for (const std::string& name : {std::string("a.ini"), std::string("\\a.ini"), std::string("sub\\a.ini"),
                                    std::string("a..b.ini"), std::string("..a"), std::string(".hidden"),
                                    std::string("COM0"), std::string("COM10"), std::string("LPT"),
                                    std::string("console.ini"), std::string("nul_x.ini"), std::string("auxiliary"),
                                    kQian + "..", kQian + "\\..x", kBiao + "\\" + kQian})
        EXPECT_TRUE(pack::IsInsideName(name)) << name;
}

// A damaged pack stops where it is damaged and says so; nothing not read from
// it is written, and a cut entry is discarded: the folder's earlier b.ini stays.
TEST(SchemePack, DamagedPacksStopAtTheDamage)
{
    // Stands before the damage in each case, to show that entries already complete are kept.
    const std::string good = Entry("a.ini", "one");
    const std::map<std::string, std::string> earlier = {{"T\\b.ini", "earlier"}};
    const std::map<std::string, std::string> files = {{"T\\a.ini", "one"}, {"T\\b.ini", "earlier"}};
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"ends inside a name", good + Length(10) + "abc"},
        {"ends inside a data length", good + Length(5) + "b.ini" + "\x02\x00"},
        {"ends inside the data", good + Length(5) + "b.ini" + Length(100) + "part"},
        {"name too long", good + Length(260) + std::string(260, 'n') + Length(0) + good},
        {"name length zero", good + Length(0) + Length(0) + good},
        {"huge data length", good + Length(5) + "b.ini" + Length(0xFFFFFFFFu) + "xy"},
        {"skipped entry ends early", good + Entry("..\\x", "") .substr(0, 8)},
    };
    for (const Case& c : cases) {
        const Extracted got = ExtractBytes(c.bytes, earlier);
        EXPECT_EQ(files, got.target.files) << c.what;
        EXPECT_TRUE(got.damaged) << c.what;
    }
    // 4 + 5 + 4 = 13 bytes come before the data, so 16 leave "who" of "whole data": the file is
    // begun, then discarded, and not committed.
    const Extracted cut = ExtractBytes(good + Entry("b.ini", "whole data").substr(0, 16), earlier);
    EXPECT_EQ((std::vector<std::string>{"file T\\a.ini", "file T\\b.ini", "discard T\\b.ini"}), cut.target.log);
    EXPECT_EQ(files, cut.target.files);
}

TEST(SchemePack, ANameCutAtAZeroByteIsNoDamage)
{
    // The size 10 counts the zero byte and the four characters behind it. The pack's length covers
    // all ten, so the data are still found, while the name used ends at the zero.
    const Extracted got = ExtractBytes(Entry(std::string("c.ini\0..\\x", 10), "z"));
    EXPECT_EQ((std::map<std::string, std::string>{{"T\\c.ini", "z"}}), got.target.files);
    EXPECT_FALSE(got.damaged);
}

// An error at any step of an entry leaves as it came, after the entry is
// discarded: the earlier b.ini stays, the entry before it too.
TEST(SchemePack, ErrorsReachTheCallerAfterTheEntryIsDiscarded)
{
    const std::string bytes = Entry("a.ini", "one") + Entry("b.ini", "two") + Entry("c.ini", "three");
    // The entries take 16, 16 and 18 bytes, so b.ini's data end at 32. With failAt 31, its data
    // length, ending at 29, can be read, but a read of its three data bytes throws.
    const size_t bDataEnd = bytes.size() - Entry("c.ini", "three").size();
    struct Case {
        const char* step;
        size_t readFailsAt;
    } cases[] = {
        {"begin", std::string::npos},
        {"write", std::string::npos},
        {"commit", std::string::npos},
        {"read", bDataEnd - 1},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        target.files = {{"T\\b.ini", "earlier"}};
        target.failStep = c.step;
        target.failPath = "T\\b.ini";
        MemorySource source(bytes, c.readFailsAt);
        EXPECT_THROW(pack::Extract(source, target, "T\\"), std::runtime_error) << c.step;
        EXPECT_EQ((std::map<std::string, std::string>{{"T\\a.ini", "one"}, {"T\\b.ini", "earlier"}}), target.files)
            << c.step;
        // Being last in the log, the discard also shows that c.ini was not begun. It is expected
        // even when the begin itself failed.
        EXPECT_EQ("discard T\\b.ini", target.log.back()) << c.step;
    }
}

}  // namespace
