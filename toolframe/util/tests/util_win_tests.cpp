#include "util/file_log.h"
#include "util/system_text.h"
#include "util/time_value.h"

#include "scratch.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

namespace {

const char kStamp[] = "\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] ";

TEST(FileLog, EntriesAreAppendedInTextModeWithTheTimePrefix)
{
    ScratchFolder folder;
    const std::string path = folder.Path("run.log");
    EXPECT_EQ(0, LogToFile(path.c_str(), "speed %d%s\n", 5, " ok"));
    EXPECT_EQ(0, LogToFile(path.c_str(), "%s", "100% done %s\n"));  // outside text through %s
    EXPECT_EQ(0, AppendToFile(path.c_str(), "raw 100% %s %n\n"));   // never read as a format
    EXPECT_EQ(0, AppendToFile(path.c_str(), ""));
    const std::string expected = std::string(kStamp) + "speed 5 ok\r\n" + kStamp + "100% done %s\r\nraw 100% %s %n\r\n";
    EXPECT_TRUE(std::regex_match(ReadBytes(path), std::regex(expected))) << ReadBytes(path);
}

TEST(FileLog, DailyFileIsNamedAfterTheDayOfItsEntries)
{
    ScratchFolder folder;
    EXPECT_EQ(0, LogToDailyFile(folder.Folder().c_str(), "%s\n", "\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(0, AppendToDailyFile(folder.Folder().c_str(), "tail"));
    const std::string day = TimeValue().FormatTime("$1_$2_$3.log", '$', true);
    const std::string text = ReadBytes(folder.Path(day));
    ASSERT_FALSE(text.empty()) << day;
    const std::string stampDay = TimeValue().FormatTime("[$1-$2-$3 ", '$', true);
    EXPECT_EQ(stampDay, text.substr(0, stampDay.size()));
    EXPECT_EQ("\xD6\xD0\xCE\xC4\r\ntail", text.substr(22));
}

TEST(FileLog, UnopenableFilesAndTooLongFoldersWriteNothing)
{
    ScratchFolder folder;
    const std::string missing = folder.Path("no such folder\\x.log");
    EXPECT_EQ(0, LogToFile(missing.c_str(), "x"));
    EXPECT_EQ(0, AppendToFile(missing.c_str(), "x"));
    const std::string longFolder = folder.Folder() + "\\" + std::string(250, 'f');
    EXPECT_EQ(0, LogToDailyFile(longFolder.c_str(), "x"));
    EXPECT_EQ(0, AppendToDailyFile(longFolder.c_str(), "x"));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(ErrorText, SystemTextsAndUnknownCodes)
{
    const std::string notFound = GetErrorText(ERROR_FILE_NOT_FOUND);
    ASSERT_GE(notFound.size(), 2u);
    EXPECT_EQ("\r\n", notFound.substr(notFound.size() - 2)) << "the system's line end is kept";
    EXPECT_EQ("", GetErrorText(0x2FFFFFFF));
    // A network code: the text of the message module, or none without it.
    const std::string network = GetErrorText(2250);
    EXPECT_TRUE(network.empty() || network.back() == '\n') << network;
}

TEST(WideText, LocaleNamesOfTheRunTimeAndTheirCodePages)
{
    const std::string gbk = "\xD6\xD0\xCE\xC4 abc";  // 中文 abc
    const std::wstring wide = L"\u4E2D\u6587 abc";
    // The test runs with code page 936 as the ANSI code page.
    const char* chinese[] = {"Chinese_China.936", "zh_CN.GBK", ".936", "", "C", "chs", "Chinese_China",
                             "Chinese", "chinese-simplified", ".ACP", "chs.GBK"};
    for (const char* name : chinese) {
        EXPECT_EQ(wide, ToWide(gbk, name)) << name;
        EXPECT_EQ(gbk, ToNarrow(wide, name)) << name;
    }
    // A name without a code page takes its language's own.
    struct Case { const char* name; std::string narrow; std::wstring wide; };
    const Case others[] = {
        {"English", "caf\xE9", L"caf\u00E9"},
        {"Russian", "\xC4\xE0", L"\u0414\u0430"},
        {"cht", "\xA4\xA4", L"\u4E2D"},
        {"Chinese_China.1252", "\xE9", L"\u00E9"},
        {"en_US.UTF-8", "\xE4\xB8\xAD", L"\u4E2D"},
        {".65001", "\xE4\xB8\xAD", L"\u4E2D"},
    };
    for (const Case& c : others) {
        EXPECT_EQ(c.wide, ToWide(c.narrow, c.name)) << c.name;
        EXPECT_EQ(c.narrow, ToNarrow(c.wide, c.name)) << c.name;
    }
    EXPECT_EQ(L"", ToWide("", ".936"));
}

TEST(WideText, IncompleteConversionsGiveEmptyResultsAndNamesOfNothingThrow)
{
    EXPECT_EQ(L"", ToWide("ab\xD6", ".936")) << "a lead byte without its trail byte";
    EXPECT_EQ("", ToNarrow(L"a\u0E01", ".936")) << "a character that code page 936 lacks";
    EXPECT_EQ(L"", ToWide("\xFF\xFE", "en_US.UTF-8"));
    const char* nothing[] = {"Klingon", ".99999", "Klingon.936", "Klingon.UTF-8", "Chinese_China.99999", "POSIX."};
    for (const char* name : nothing) {
        EXPECT_THROW(ToWide("a", name), std::runtime_error) << name;
        EXPECT_THROW(ToNarrow(L"a", name), std::runtime_error) << name;
    }
    EXPECT_THROW(ToWide("a", nullptr), std::runtime_error);
}

}  // namespace
