#include "util/line_reader.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
const size_t kBlock = LineReader::kBlockSize;

enum class Ending { Lf, CrLf };

// Every line up to Eof, as both file readers loop.
Lines ReadAll(const std::string& path, Ending ending)
{
    LineReader reader;
    EXPECT_TRUE(reader.Open(path.c_str(), "rb"));
    Lines lines;
    while (!reader.Eof() && lines.size() < 100000)
        lines.push_back(ending == Ending::Lf ? reader.ReadLine() : reader.ReadLineCrLf());
    return lines;
}

TEST(LineReader, ReadLineTable)
{
    struct Case { const char* name; std::string bytes; Lines lines; };
    const std::string longLine(3 * kBlock + 17, 'x');
    const std::string exact(kBlock - 1, 'e');
    const Case cases[] = {
        {"lf and crlf", "one\ntwo\r\nthree", {"one", "two", "three"}},
        {"cr inside stays, all trailing cr go", "a\rb\r\r\nc\n", {"a\rb", "c"}},
        {"empty file gives one empty line", "", {""}},
        {"empty lines are lines", "\n\nx\n", {"", "", "x"}},
        {"line over several blocks", longLine + "\nnext", {longLine, "next"}},
        {"lf on the block boundary", exact + "\nafter", {exact, "after"}},
        {"crlf split by the block boundary", exact + "\r\nafter", {exact, "after"}},
        {"size exactly one block, last line unended", "a\n" + std::string(kBlock - 2, 'q'), {"a", std::string(kBlock - 2, 'q')}},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        EXPECT_EQ(c.lines, ReadAll(folder.File("lines.txt", c.bytes), Ending::Lf)) << c.name;
    }
}

TEST(LineReader, ReadLineCrLfTable)
{
    struct Case { const char* name; std::string bytes; Lines lines; };
    const std::string exact(kBlock - 1, 'e');
    const std::string longLine(2 * kBlock + 5, 'y');
    const Case cases[] = {
        {"only cr lf ends a line", "one\r\ntwo\nthree", {"one", "two\nthree"}},
        {"lone cr stays", "a\rb\r\n", {"a\rb"}},
        {"cr lf across the block boundary", exact + "\r\nafter", {exact, "after"}},
        {"line over several blocks", longLine + "\r\nz", {longLine, "z"}},
        {"cr ending the whole file stays", std::string(kBlock - 1, 'c') + "\r", {std::string(kBlock - 1, 'c') + "\r"}},
        {"a zero byte ends its block", std::string("ab\0cd\r\nx", 8), {"ab"}},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        EXPECT_EQ(c.lines, ReadAll(folder.File("lines.txt", c.bytes), Ending::CrLf)) << c.name;
    }
}

TEST(LineReader, ReadLineCrLfReturnsAnEmptyLineAtTheEnd)
{
    ScratchFolder folder;
    LineReader reader;
    ASSERT_TRUE(reader.Open(folder.File("t.txt", "one\r\ntwo\nthree").c_str(), "rb"));
    EXPECT_EQ("one", reader.ReadLineCrLf());
    EXPECT_EQ("two\nthree", reader.ReadLineCrLf());
    EXPECT_EQ("", reader.ReadLineCrLf());
    EXPECT_TRUE(reader.Eof());
}

TEST(LineReader, OpenCloseAndReopen)
{
    ScratchFolder folder;
    LineReader reader;
    EXPECT_TRUE(reader.Eof()) << "a closed reader has nothing to read";
    EXPECT_EQ("", reader.ReadLine());
    EXPECT_FALSE(reader.Open(folder.Path("missing.txt").c_str(), "rb"));

    ASSERT_TRUE(reader.Open(folder.File("a.txt", "a1\na2\n").c_str(), "rb"));
    EXPECT_EQ("a1", reader.ReadLine());
    // A new Open forgets what the last stream left pending.
    ASSERT_TRUE(reader.Open(folder.File("b.txt", "b1\n").c_str(), "rb"));
    EXPECT_EQ("b1", reader.ReadLine());
    reader.Close();
    EXPECT_TRUE(reader.Eof());
}

}  // namespace
