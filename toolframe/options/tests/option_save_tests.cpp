/*
 * Checks the order of steps in both saves without touching a disk. FakeTarget stands in for the
 * files: it writes down each call, fails the steps it is told to and collects the written text.
 * The config save backs up, writes the live file and restores the backup after a failure. The
 * definition save writes a new file and replaces the old one only when the close has succeeded,
 * else it discards the new one.
 */
#include "options/option_save.h"

#include "option_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Records the calls of a save and fails the steps it is told to.
class FakeTarget : public SaveTarget {
public:
    // As set here every step succeeds; a case switches off just the steps it wants to fail.
    BackupResult backup = BackupResult::kMade;
    bool createOk = true;
    bool writeOk = true;
    bool closeOk = true;
    bool replaceOk = true;
    std::string calls;
    std::string written;

    BackupResult Backup() override
    {
        // Having no live file is no failure, so it gets a name of its own in place of the '!'
        // mark.
        Call(backup == BackupResult::kNoLiveFile ? "backup-none" : "backup", backup != BackupResult::kFailed);
        return backup;
    }
    bool Create() override { return Call("create", createOk); }
    bool Write(const std::string& text) override
    {
        // A failed write leaves nothing in written.
        if (writeOk)
            written += text;
        return Call("write", writeOk);
    }
    bool Close() override { return Call("close", closeOk); }
    // Restore has no result to report, so it is logged as done; the same goes for Discard.
    void Restore() override { Call("restore", true); }
    bool Replace() override { return Call("replace", replaceOk); }
    void Discard() override { Call("discard", true); }

private:
    // Adds one word to the log, with '!' when the step fails, and hands ok back as the step's
    // result. A good backup and a failed create read "backup create!".
    bool Call(const char* name, bool ok)
    {
        calls += calls.empty() ? "" : " ";
        calls += name;
        calls += ok ? "" : "!";
        return ok;
    }
};

TEST(SaveConfigEntries, OneWriteFailuresAreReportedAndOnlyThisSavesBackupRestored)
{
    const BackupResult made = BackupResult::kMade, none = BackupResult::kNoLiveFile, failed = BackupResult::kFailed;
    struct Case { const char* name; BackupResult backup; bool create; bool write; bool close; bool result; const char* calls; };
    // A failed write is still followed by close, so the file is not left open before the restore.
    // Restore appears only with kMade: after kNoLiveFile there is no copy from this save, and
    // after kFailed the live file was never touched.
    const Case cases[] = {
        {"all good", made, true, true, true, true, "backup create write close"},
        {"no file to back up", none, true, true, true, true, "backup-none create write close"},
        {"the backup fails: the live file is left alone", failed, true, true, true, false, "backup!"},
        {"create fails", made, false, true, true, false, "backup create! restore"},
        {"create fails, no file before", none, false, true, true, false, "backup-none create!"},
        {"the write fails", made, true, false, true, false, "backup create write! close restore"},
        {"the write fails, no file before", none, true, false, true, false, "backup-none create write! close"},
        {"the close fails", made, true, true, false, false, "backup create write close! restore"},
    };
    for (const Case& c : cases) {
        OwnedEntries entries;
        // Three entries but a single "write" in the expected calls: the text is put together first
        // and written in one piece.
        entries.Add("A", "1");
        entries.Add("B", "2");
        entries.Add("C", "3");
        FakeTarget target;
        target.backup = c.backup;
        target.createOk = c.create;
        target.writeOk = c.write;
        target.closeOk = c.close;
        EXPECT_EQ(c.result, SaveConfigEntries(target, entries.list)) << c.name;
        EXPECT_EQ(c.calls, target.calls) << c.name;
        // A key of one byte needs 24 blanks to reach the 25 of the key column.
        const std::string pad(24, ' ');
        if (c.result) {
            EXPECT_EQ("A" + pad + " = 1\nB" + pad + " = 2\nC" + pad + " = 3\n", target.written) << c.name;
        }
    }
}

TEST(SaveOptionDefs, WrittenWholeBesideTheFileAndPutInPlaceOnlyThen)
{
    OwnedEntries entries;
    entries.Add("B", "1", NewDef("B", 1, "Bee", "1:x;"));
    // An entry without a definition must give no line and must not stop the save.
    entries.Add("Free", "x");
    entries.Add("A", "2", NewDef("A", 0, "Ay", ""));
    struct Case { const char* name; bool create; bool write; bool close; bool replace; bool result; const char* calls; };
    // Discard follows only where a new file was created, so a failed create ends the save at once.
    // A failed close counts like a failed write, because the text may not be complete on disk, and
    // replace is not tried.
    const Case cases[] = {
        {"all good", true, true, true, true, true, "create write close replace"},
        {"create fails", false, true, true, true, false, "create!"},
        {"the write fails", true, false, true, true, false, "create write! close discard"},
        {"the close fails", true, true, false, true, false, "create write close! discard"},
        {"the replace fails", true, true, true, false, false, "create write close replace! discard"},
    };
    for (const Case& c : cases) {
        FakeTarget target;
        target.createOk = c.create;
        target.writeOk = c.write;
        target.closeOk = c.close;
        target.replaceOk = c.replace;
        EXPECT_EQ(c.result, SaveOptionDefs(target, entries.list)) << c.name;
        EXPECT_EQ(c.calls, target.calls) << c.name;
        if (c.result) {
            EXPECT_EQ("B:1;Bee;1:x;\r\nA:0;Ay;\r\n", target.written) << c.name;
        }
    }
}

}  // namespace
