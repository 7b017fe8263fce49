/*
 * Runs the reading and saving of both option files against the real Windows file system, byte for
 * byte. Saving config.ini first copies the old file to "config--"; saving definitions writes a
 * ".tmp" file beside the old one and then moves it into place. To make single steps fail, the
 * tests hold a file open with limited sharing, or name folders that are missing or too long. Each
 * failure must leave the old file as it was. The last test covers the definition path, which is
 * kept for the whole process once built.
 */
#include "options/option_files.h"

#include "option_lists.h"
#include "scratch.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills a key up to the 25 bytes the writer uses. The size is tested first because 25 - key.size()
// is unsigned and would wrap for longer keys.
std::string Pad(const std::string& key) { return key + std::string(key.size() < 25 ? 25 - key.size() : 0, ' '); }

TEST(ConfigIniFile, SaveBacksUpAndWritesLfLines)
{
    ScratchFolder folder;
    const std::string old = "Speed=100\r\n\xCB\xD9\xB6\xC8 \xB8\xDF\xCB\xD9 \r\n[Head]\r\n";  // CR LF and GBK
    folder.File("config.ini", old);
    OwnedEntries entries;
    ASSERT_TRUE(ReadConfigIni(folder.Folder().c_str(), entries.list));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Speed", "100"}, {"\xCB\xD9\xB6\xC8", "\xB8\xDF\xCB\xD9 "}, {"[Head]", ""}};
    ASSERT_EQ(expected, entries.KeysAndValues());

    entries.list.front()->value = std::string(300, '9');  // far longer than a 128-byte line
    ASSERT_TRUE(WriteConfigIni(folder.Folder().c_str(), entries.list));

    // The backup is a byte copy, with the CR LF and the single blanks of the old text, not a
    // rewritten form of the entries.
    EXPECT_EQ(old, ReadBytes(folder.Path("config--")));
    EXPECT_EQ(Pad("Speed") + " = " + std::string(300, '9') + "\n" + Pad("\xCB\xD9\xB6\xC8") + " = \xB8\xDF\xCB\xD9 \n" +
                  Pad("[Head]") + " = \n",
              ReadBytes(folder.Path("config.ini")));

    // Reading the saved file back must give the same pairs, so filling up the keys and the long
    // value change nothing for the reader.
    OwnedEntries again;
    ASSERT_TRUE(ReadConfigIni(folder.Folder().c_str(), again.list));
    EXPECT_EQ(entries.KeysAndValues(), again.KeysAndValues());
}

TEST(ConfigIniFile, SaveWhileAnotherProgramHoldsTheFileFailsAndLeavesItAlone)
{
    ScratchFolder folder;
    const std::string old = "Speed = 100\n";
    const std::string path = folder.File("config.ini", old);
    // The stale text tells whether this save made its backup: if it did, the old content of
    // config.ini replaces it.
    folder.File("config--", "stale = 1\n");
    OwnedEntries entries;
    entries.Add("Speed", "200");

    // Held open for reading, sharing reads only: the backup works, the create does not.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_FALSE(WriteConfigIni(folder.Folder().c_str(), entries.list));
    CloseHandle(held);
    EXPECT_EQ(old, ReadBytes(path));
    // The backup was made before the create failed, so it now holds the content of config.ini.
    EXPECT_EQ(old, ReadBytes(folder.Path("config--")));

    // Held without any sharing: neither the backup nor the create works.
    folder.File("config--", "stale = 1\n");
    // With a share mode of 0 no other open of the file succeeds, not even the read that the backup
    // needs.
    held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_FALSE(WriteConfigIni(folder.Folder().c_str(), entries.list));
    CloseHandle(held);
    EXPECT_EQ(old, ReadBytes(path));
}

TEST(ConfigIniFile, SaveThatCannotBackUpLeavesTheFileAlone)
{
    ScratchFolder folder;
    const std::string old = "Speed = 100\n";
    const std::string path = folder.File("config.ini", old);
    const std::string backup = folder.File("config--", "stale = 1\n");
    OwnedEntries entries;
    entries.Add("Speed", "200");

    // This time the backup file is the one held, so the copy onto it fails while config.ini itself
    // could be written. The save must stop there, or the old content would be lost without a copy.
    HANDLE held = CreateFileA(backup.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_FALSE(WriteConfigIni(folder.Folder().c_str(), entries.list));
    CloseHandle(held);
    EXPECT_EQ(old, ReadBytes(path));
    EXPECT_EQ("stale = 1\n", ReadBytes(backup));

    // The same call succeeds once the handle is closed, which shows that the held backup was the
    // only obstacle.
    EXPECT_TRUE(WriteConfigIni(folder.Folder().c_str(), entries.list)) << "once the backup can be made";
    EXPECT_EQ(old, ReadBytes(backup));
}

TEST(ConfigIniFile, MissingFilesAndTooLongFolders)
{
    ScratchFolder folder;
    OwnedEntries entries;
    EXPECT_FALSE(ReadConfigIni(folder.Folder().c_str(), entries.list));
    // 250 letters and "\config.ini" make 261 characters, more than MAX_PATH (260) even before the
    // scratch folder is counted.
    const std::string longFolder = folder.Folder() + "\\" + std::string(250, 'f');
    EXPECT_FALSE(ReadConfigIni(longFolder.c_str(), entries.list));
    entries.Add("A", "1");
    EXPECT_FALSE(WriteConfigIni(longFolder.c_str(), entries.list));
    // A folder that does not exist is not created by the save.
    EXPECT_FALSE(WriteConfigIni((folder.Folder() + "\\missing").c_str(), entries.list));
    // No config.ini yet: no backup, a new file.
    EXPECT_TRUE(WriteConfigIni(folder.Folder().c_str(), entries.list));
    EXPECT_EQ(Pad("A") + " = 1\n", ReadBytes(folder.Path("config.ini")));
    // With no file to copy, no backup may appear.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("config--")));
}

TEST(OptionDefFile, LinkedDefinitionsAreWrittenInConfigOrderWithCrLf)
{
    ScratchFolder folder;
    folder.File("config.ini", "B = 1\nFree = x\nA = 2\n");
    const std::string defPath = folder.File("vantrel.vantrel",
        "A:1;\xB4\xF2\xD3\xA1\\ A;0:\xB9\xD8;1:\xBF\xAA;\nGone:1;Nobody;\nB:0;Bee\\:\\;\\\\;\r\n");
    OwnedEntries entries;
    ASSERT_TRUE(ReadConfigIni(folder.Folder().c_str(), entries.list));
    // A plain list is enough here: linking hands each definition to an entry or destroys it and
    // leaves defs empty, and the entries then free what they took.
    OptionDefList defs;
    ASSERT_TRUE(ReadOptionDefs(defPath.c_str(), defs));
    LinkOptionDefs(entries.list, defs);

    ASSERT_TRUE(WriteOptionDefs(defPath.c_str(), entries.list));
    // The order follows the entries, so B comes before A although the old file had them the other
    // way round. "Free" has no definition and gives no line; "Gone" matched no key and is dropped.
    EXPECT_EQ("B:0;Bee\\:\\;\\\\;\r\nA:1;\xB4\xF2\xD3\xA1\\ A;0:\xB9\xD8;1:\xBF\xAA;\r\n", ReadBytes(defPath));
    EXPECT_FALSE(WriteOptionDefs(folder.Path("missing\\vantrel.vantrel").c_str(), entries.list));
}

TEST(OptionDefFile, TheNewFileReplacesTheOldOnlyOnceWrittenWhole)
{
    ScratchFolder folder;
    const std::string old = "A:1;Old;\r\n";
    const std::string defPath = folder.File("vantrel.vantrel", old);
    const std::string fresh = defPath + ".tmp";
    OwnedEntries entries;
    entries.Add("A", "1", NewDef("A", 0, "New", "0:\xB9\xD8;"));

    // Held by another program: the old file stays whole, nothing new is left beside it.
    struct Held { const char* name; DWORD share; };
    // With the definition file held, the new file cannot be moved over it; with the ".tmp" file
    // held, the new text cannot even be written.
    const Held helds[] = {{"vantrel.vantrel", FILE_SHARE_READ}, {"vantrel.vantrel", 0}, {"vantrel.vantrel.tmp", 0}};
    for (const Held& h : helds) {
        // Comparing with a std::string compares the text; two char pointers would only compare
        // addresses.
        const bool besideHeld = h.name != std::string("vantrel.vantrel");
        if (besideHeld)
            folder.File(h.name, "stale");
        HANDLE held = CreateFileA(folder.Path(h.name).c_str(), GENERIC_READ, h.share, nullptr, OPEN_EXISTING, 0,
                                  nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, held) << h.name;
        EXPECT_FALSE(WriteOptionDefs(defPath.c_str(), entries.list)) << h.name;
        CloseHandle(held);
        EXPECT_EQ(old, ReadBytes(defPath)) << h.name;
        // A ".tmp" file made by the failed save must be gone again, but the one held by another
        // program is still there.
        EXPECT_EQ(besideHeld, std::filesystem::exists(fresh)) << h.name;
    }

    // The stale ".tmp" file of the last round still lies beside the old file, so this save also
    // has to overwrite it.
    ASSERT_TRUE(WriteOptionDefs(defPath.c_str(), entries.list));
    EXPECT_EQ("A:0;New;0:\xB9\xD8;\r\n", ReadBytes(defPath));
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "a stale file beside it is overwritten and moved";
}

TEST(ProgramFolder, OptionDefPathIsBuiltOnceAndNeverOverflows)
{
    const std::string longFolder = "C:\\" + std::string(250, 'p');
    // The folder has 253 characters and fits into MAX_PATH, but "\vantrel.vantrel" adds 16 and
    // makes 269.
    lstrcpynA(g_programFolder, longFolder.c_str(), MAX_PATH);
    // This must come before the successful call: a path once built is kept, while the empty result
    // is not, so the next call tries again. For the same reason no earlier code in this process
    // may have built the path.
    EXPECT_STREQ("", GetOptionDefPath()) << "no room for the file name";

    lstrcpynA(g_programFolder, "C:\\printer", MAX_PATH);
    const char* path = GetOptionDefPath();
    EXPECT_STREQ("C:\\printer\\vantrel.vantrel", path);
    lstrcpynA(g_programFolder, "D:\\other", MAX_PATH);
    // The same pointer and the same text come back although the folder has changed since.
    EXPECT_EQ(path, GetOptionDefPath());
    EXPECT_STREQ("C:\\printer\\vantrel.vantrel", GetOptionDefPath());
}

}  // namespace
