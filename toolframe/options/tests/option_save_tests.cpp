#include "options/option_save.h"

#include "option_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Records the calls of a save and fails the steps it is told to.
class FakeTarget : public SaveTarget {
public:
    BackupResult backup = BackupResult::kMade;
    bool createOk = true;
    int failWrite = -1;  // index of the write that fails
    bool closeOk = true;
    std::string calls;
    std::string written;

    BackupResult Backup() override
    {
        Call(backup == BackupResult::kNoLiveFile ? "backup-none" : "backup", backup != BackupResult::kFailed);
        return backup;
    }
    bool Create() override { return Call("create", createOk); }
    bool Write(const std::string& line) override
    {
        const bool ok = m_writes++ != failWrite;
        if (ok)
            written += line;
        return Call("write", ok);
    }
    bool Close() override { return Call("close", closeOk); }
    void Restore() override { Call("restore", true); }

private:
    bool Call(const char* name, bool ok)
    {
        calls += calls.empty() ? "" : " ";
        calls += name;
        calls += ok ? "" : "!";
        return ok;
    }
    int m_writes = 0;
};

TEST(SaveConfigEntries, FailuresAreReportedAndOnlyThisSavesBackupRestored)
{
    const BackupResult made = BackupResult::kMade, none = BackupResult::kNoLiveFile, failed = BackupResult::kFailed;
    struct Case { const char* name; BackupResult backup; bool create; int failWrite; bool close; bool result; const char* calls; };
    const Case cases[] = {
        {"all good", made, true, -1, true, true, "backup create write write write close"},
        {"no file to back up", none, true, -1, true, true, "backup-none create write write write close"},
        {"the backup fails: the live file is left alone", failed, true, -1, true, false, "backup!"},
        {"create fails", made, false, -1, true, false, "backup create! restore"},
        {"create fails, no file before", none, false, -1, true, false, "backup-none create!"},
        {"a write fails", made, true, 1, true, false, "backup create write write! close restore"},
        {"a write fails, no file before", none, true, 0, true, false, "backup-none create write! close"},
        {"the close fails", made, true, -1, false, false, "backup create write write write close! restore"},
    };
    for (const Case& c : cases) {
        OwnedEntries entries;
        entries.Add("A", "1");
        entries.Add("B", "2");
        entries.Add("C", "3");
        FakeTarget target;
        target.backup = c.backup;
        target.createOk = c.create;
        target.failWrite = c.failWrite;
        target.closeOk = c.close;
        EXPECT_EQ(c.result, SaveConfigEntries(target, entries.list)) << c.name;
        EXPECT_EQ(c.calls, target.calls) << c.name;
    }
}

TEST(SaveOptionDefs, WritesLinkedDefinitionsInEntryOrderWithoutBackup)
{
    OwnedEntries entries;
    entries.Add("B", "1", NewDef("B", 1, "Bee", "1:x;"));
    entries.Add("Free", "x");
    entries.Add("A", "2", NewDef("A", 0, "Ay", ""));
    FakeTarget good;
    EXPECT_TRUE(SaveOptionDefs(good, entries.list));
    EXPECT_EQ("create write write close", good.calls);
    EXPECT_EQ("B:1;Bee;1:x;\r\nA:0;Ay;\r\n", good.written);

    FakeTarget failing;
    failing.failWrite = 0;
    EXPECT_FALSE(SaveOptionDefs(failing, entries.list));
    EXPECT_EQ("create write! close", failing.calls);

    FakeTarget uncreatable;
    uncreatable.createOk = false;
    EXPECT_FALSE(SaveOptionDefs(uncreatable, entries.list));
    EXPECT_EQ("create!", uncreatable.calls);
}

}  // namespace
