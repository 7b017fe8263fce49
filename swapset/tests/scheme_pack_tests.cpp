// Reading scheme packs from memory into a recording target: the layout,
// chunked copies, names that try to leave the folder, and damaged packs.
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>
#include "pack/scheme_pack.h"

namespace {

std::string Length(uint32_t n)
{
    return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
}

std::string Entry(const std::string& name, const std::string& data)
{
    return Length(uint32_t(name.size())) + name + Length(uint32_t(data.size())) + data;
}

class MemorySource : public pack::Source {
public:
    explicit MemorySource(std::string bytes, size_t failAt = std::string::npos)
        : m_bytes(std::move(bytes)), m_failAt(failAt) {}
    size_t Read(void* buffer, size_t size) override
    {
        if (m_at + size > m_failAt)
            throw std::runtime_error("read error");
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

// Records what would happen on disk, in order.
class RecordingTarget : public pack::Target {
public:
    void CreateFolder(const std::string& path) override { log.push_back("folder " + path); }
    void BeginFile(const std::string& path) override
    {
        if (path == failOn)
            throw std::runtime_error("cannot create");
        log.push_back("file " + path);
        m_open = path;
        files[path].clear();
    }
    void Write(const void* data, size_t size) override
    {
        files[m_open].append(static_cast<const char*>(data), size);
        writes.push_back(size);
    }
    void EndFile() override { m_open.clear(); }

    std::vector<std::string> log;
    std::map<std::string, std::string> files;
    std::vector<size_t> writes;
    std::string failOn;

private:
    std::string m_open;
};

struct Extracted {
    RecordingTarget target;
    int skipped = 0;
};

Extracted ExtractBytes(const std::string& packBytes)
{
    Extracted out;
    MemorySource source(packBytes);
    out.skipped = pack::Extract(source, out.target, "T\\");
    return out;
}

TEST(SchemePack, EntriesBecomeFilesInOrderWithTheirFolders)
{
    const Extracted got = ExtractBytes(Entry("config.ini", "a=1\n") + Entry("sub\\deeper\\file.ini", "x") +
                              Entry("\\top.ini", "") + Entry("config.ini", "second"));
    const std::vector<std::string> log = {
        "file T\\config.ini",        "folder T\\sub", "folder T\\sub\\deeper",
        "file T\\sub\\deeper\\file.ini", "file T\\\\top.ini", "file T\\config.ini"};
    EXPECT_EQ(log, got.target.log);
    EXPECT_EQ("second", got.target.files.at("T\\config.ini"));
    EXPECT_EQ("x", got.target.files.at("T\\sub\\deeper\\file.ini"));
    EXPECT_EQ("", got.target.files.at("T\\\\top.ini"));
    EXPECT_EQ(0, got.skipped);
}

TEST(SchemePack, TooShortForAnEntryIsAnEmptyPack)
{
    for (const std::string& bytes : {std::string(), std::string("\x01"), std::string("\x01\x00\x00", 3)}) {
        const Extracted got = ExtractBytes(bytes);
        EXPECT_TRUE(got.target.log.empty()) << bytes.size();
    }
}

TEST(SchemePack, LargeDataIsCopiedInChunksOfOneMebibyte)
{
    std::string data(2 * pack::kCopyBufferSize + pack::kCopyBufferSize / 2, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    const Extracted got = ExtractBytes(Entry("big.bin", data));
    EXPECT_EQ((std::vector<size_t>{pack::kCopyBufferSize, pack::kCopyBufferSize, pack::kCopyBufferSize / 2}),
              got.target.writes);
    EXPECT_TRUE(got.target.files.at("T\\big.bin") == data);
}

TEST(SchemePack, NamesThatLeaveTheFolderAreSkippedAndTheRestExtracted)
{
    const char* outside[] = {"..\\evil.ini", "sub\\..\\..\\evil.ini", "sub/../evil.ini", "..",
                             "C:\\Windows\\evil.ini", "c:evil.ini", "file.ini:stream",
                             "sub\\... \\evil.ini", ". .\\evil.ini"};
    for (const char* name : outside) {
        const Extracted got = ExtractBytes(Entry(name, "bad") + Entry("good.ini", "ok"));
        EXPECT_EQ((std::vector<std::string>{"file T\\good.ini"}), got.target.log) << name;
        EXPECT_EQ("ok", got.target.files.at("T\\good.ini")) << name;
        EXPECT_EQ(1, got.skipped) << name;
    }
}

TEST(SchemePack, InsideNames)
{
    for (const char* name : {"a.ini", "\\a.ini", "sub\\a.ini", "a..b.ini", "..a", ".hidden", "方案\\参数.ini"})
        EXPECT_TRUE(pack::IsInsideName(name)) << name;
}

// A damaged pack stops where it is damaged; nothing not read from it is written.
TEST(SchemePack, DamagedPacksStopAtTheDamage)
{
    const std::string good = Entry("a.ini", "one");
    struct Case {
        const char* what;
        std::string bytes;
        std::map<std::string, std::string> files;
    } cases[] = {
        {"ends inside a name", good + Length(10) + "abc", {{"T\\a.ini", "one"}}},
        {"ends inside a data length", good + Length(5) + "b.ini" + "\x02\x00", {{"T\\a.ini", "one"}}},
        {"ends inside the data", good + Length(5) + "b.ini" + Length(100) + "part",
         {{"T\\a.ini", "one"}, {"T\\b.ini", "part"}}},
        {"name too long", good + Length(260) + std::string(260, 'n') + Length(0) + good, {{"T\\a.ini", "one"}}},
        {"name length zero", good + Length(0) + Length(0) + good, {{"T\\a.ini", "one"}}},
        {"huge data length", good + Length(5) + "b.ini" + Length(0xFFFFFFFFu) + "xy",
         {{"T\\a.ini", "one"}, {"T\\b.ini", "xy"}}},
        {"skipped entry ends early", good + Entry("..\\x", "") .substr(0, 8), {{"T\\a.ini", "one"}}},
        {"name with a zero byte", Entry(std::string("c.ini\0..\\x", 10), "z"), {{"T\\c.ini", "z"}}},
    };
    for (const Case& c : cases) {
        const Extracted got = ExtractBytes(c.bytes);
        EXPECT_EQ(c.files, got.target.files) << c.what;
    }
}

TEST(SchemePack, ErrorsReachTheCallerAfterWhatWasWritten)
{
    RecordingTarget target;
    target.failOn = "T\\b.ini";
    MemorySource source(Entry("a.ini", "one") + Entry("b.ini", "two") + Entry("c.ini", "three"));
    EXPECT_THROW(pack::Extract(source, target, "T\\"), std::runtime_error);
    EXPECT_EQ((std::map<std::string, std::string>{{"T\\a.ini", "one"}}), target.files);

    RecordingTarget readTarget;
    const std::string bytes = Entry("a.ini", "one") + Entry("b.ini", "two");
    MemorySource failing(bytes, bytes.size() - 1);
    EXPECT_THROW(pack::Extract(failing, readTarget, "T\\"), std::runtime_error);
    EXPECT_EQ("one", readTarget.files.at("T\\a.ini"));
}

}  // namespace
