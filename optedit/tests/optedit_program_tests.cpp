// optedit.exe itself, started in a program folder of its own: the list it
// shows, the option dialog with its checks, and the bytes it writes on save
// and close.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "gui_harness.h"
#include "option_tool_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Speed has a list; Name is free text; Mode is hidden; NoDef has no
// definition; Speed appears twice; Orphan has no key.
const char kConfig[] = "Speed=2\r\nName = 打印机一号\r\nMode=b\r\nNoDef=x\r\nSpeed=3\r\n";
const char kDefs[] =
    "Mode:0;模式;a:甲;b:乙\\ 一;\r\n"
    "Speed:1;速度;2:中;1:低;3:高;\r\n"
    "Orphan:1;孤儿;\r\n"
    "Name:1;名称;\r\n";
// As a save writes them: in config.ini order, only those of a key.
const char kSavedDefs[] =
    "Speed:1;速度;2:中;1:低;3:高;\r\n"
    "Name:1;名称;\r\n"
    "Mode:0;模式;a:甲;b:乙\\ 一;\r\n";

enum Row { kSpeed, kName, kMode, kNoDef, kSpeed2 };

const Rows kStartRows = {
    {"Speed", "2", "显示", "速度", "2:中;1:低;3:高;"},
    {"Name", "打印机一号", "显示", "名称", ""},
    {"Mode", "b", "不显示", "模式", "a:甲;b:乙\\ 一;"},
    {"NoDef", "x", "", "", ""},
    // The first definition of a key goes to its first entry only.
    {"Speed", "3", "", "", ""},
};

std::string Line(const std::string& key, const std::string& value)
{
    return key + std::string(25 - key.size(), ' ') + " = " + value + "\n";
}

std::string SavedConfig(const std::string& speed = "2")
{
    return Line("Speed", speed) + Line("Name", "打印机一号") + Line("Mode", "b") + Line("NoDef", "x") +
           Line("Speed", "3");
}

enum Control {
    kShow = 1001, kDisplayName = 1002, kPairSave = 1003, kPairDisplay = 1004, kStorePair = 1005,
    kPairs = 1006, kUp = 1007, kDown = 1008, kDelete = 1009, kValue = 1010,
};

// What the option dialog shows.
struct DialogView {
    std::string caption;
    std::vector<std::string> showItems;
    int show = -1;
    std::string value;
    std::string displayName;
    std::string pairSave;
    std::string pairDisplay;
    Rows pairs;
    bool operator==(const DialogView& o) const
    {
        return caption == o.caption && showItems == o.showItems && show == o.show && value == o.value &&
               displayName == o.displayName && pairSave == o.pairSave && pairDisplay == o.pairDisplay &&
               pairs == o.pairs;
    }
};

void PrintTo(const DialogView& d, std::ostream* out)
{
    *out << "{" << testing::PrintToString(d.caption) << " show " << d.show << " value "
         << testing::PrintToString(d.value) << " name " << testing::PrintToString(d.displayName) << " pair "
         << testing::PrintToString(d.pairSave) << "/" << testing::PrintToString(d.pairDisplay) << " pairs "
         << testing::PrintToString(d.pairs) << "}";
}

const std::vector<std::string> kShowItems = {"不显示", "显示"};

class Optedit : public gui::OptionToolTest {
protected:
    Optedit() : OptionToolTest("optedit.exe") {}
    void Start(const char* config = kConfig, const char* defs = kDefs) { StartWith(config, defs); }
    void FindWindows()
    {
        m_main = gui::WaitTopWindow(m_process->Id(), "XWindow Template Class");
        ASSERT_NE(nullptr, m_main);
        m_list = FindWindowExA(m_main, NULL, WC_LISTVIEWA, NULL);
        ASSERT_NE(nullptr, m_list);
    }
    Rows Shown() const { return gui::ListViewRows(m_list, 5); }

    // Double-clicks a row and waits for its dialog.
    void Open(Row row)
    {
        ASSERT_TRUE(gui::ListViewSelect(m_list, row));
        ASSERT_TRUE(gui::PostDoubleClick(m_list, row));
        m_dialog = gui::WaitTopWindow(m_process->Id(), "#32770");
        ASSERT_NE(nullptr, m_dialog);
    }
    HWND Item(int id) const { return GetDlgItem(m_dialog, id); }
    DialogView Dialog() const
    {
        DialogView view;
        view.caption = gui::WindowText(m_dialog);
        view.showItems = gui::ComboItems(Item(kShow));
        view.show = gui::ComboSelection(Item(kShow));
        view.value = gui::WindowText(Item(kValue));
        view.displayName = gui::WindowText(Item(kDisplayName));
        view.pairSave = gui::WindowText(Item(kPairSave));
        view.pairDisplay = gui::WindowText(Item(kPairDisplay));
        view.pairs = gui::ListViewRows(Item(kPairs), 2);
        return view;
    }
    void SetText(int id, const std::string& text) { SetWindowTextA(Item(id), text.c_str()); }
    void SetShow(int index) { SendMessageA(Item(kShow), CB_SETCURSEL, index, 0); }
    void SelectPair(int row)
    {
        ASSERT_TRUE(gui::ListViewSelect(Item(kPairs), row));
    }
    // A button whose handler opens no box: sent, so that it is done on return.
    void Click(int id)
    {
        DWORD_PTR result = 0;
        ASSERT_TRUE(SendMessageTimeoutA(Item(id), BM_CLICK, 0, 0, SMTO_NORMAL, gui::kWaitMs, &result));
    }
    void AddPair(const std::string& save, const std::string& display)
    {
        SetText(kPairSave, save);
        SetText(kPairDisplay, display);
        Click(kStorePair);
    }
    void EndDialog(int button)
    {
        gui::PostClick(Item(button));
        ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(m_dialog); }));
    }

    // A refusal of the dialog: its box, then the focus where it belongs (0: anywhere).
    void ExpectRefusal(int button, const char* text, int focusId)
    {
        gui::PostClick(Item(button));
        // The message box is also a dialog: wait for the one that is not ours.
        HWND box = NULL;
        ASSERT_TRUE(gui::WaitUntil([&] {
            for (HWND w : gui::TopWindows(m_process->Id(), "#32770"))
                if (w != m_dialog)
                    box = w;
            return box != NULL;
        })) << text;
        EXPECT_EQ("错误", gui::WindowText(box));
        gui::MessageBoxView view;
        view.window = box;
        EXPECT_NE(nullptr, FindWindowExA(box, NULL, "Static", text)) << text;
        ASSERT_TRUE(gui::Answer(view, IDOK));
        EXPECT_TRUE(IsWindow(m_dialog));
        if (focusId) {
            EXPECT_TRUE(gui::WaitUntil([&] { return gui::FocusOf(m_dialog) == Item(focusId); }, 2000)) << text;
        }
    }
    void Menu(int command) { PostMessageA(m_main, WM_COMMAND, MAKEWPARAM(command, 0), 0); }
    void SaveAndWait(const std::string& config, const std::string& defs)
    {
        Menu(40002);
        // The definitions are written last.
        EXPECT_TRUE(gui::WaitFileBytes(m_folder->Path("vantrel.vantrel"), defs));
        EXPECT_EQ(defs, m_folder->Read("vantrel.vantrel"));
        EXPECT_EQ(config, m_folder->Read("config.ini"));
    }

    HWND m_list = NULL;
    HWND m_dialog = NULL;
};

TEST_F(Optedit, ListsEveryEntryInFileOrderWithItsDefinition)
{
    Start();
    FindWindows();
    EXPECT_EQ("Option Edit", gui::WindowText(m_main));
    EXPECT_TRUE(IsZoomed(m_main));
    EXPECT_EQ(kStartRows, Shown());
    EXPECT_EQ("ready", gui::WindowText(FindWindowExA(m_main, NULL, STATUSCLASSNAMEA, NULL)));

    // Its texts are checked in-process: menus do not cross processes.
    EXPECT_NE(nullptr, GetMenu(m_main));

    // Nothing changed: only the quit question, and both files stay as they were.
    CloseAndEnd();
    EXPECT_EQ(kConfig, m_folder->Read("config.ini"));
    EXPECT_EQ(kDefs, m_folder->Read("vantrel.vantrel"));
    EXPECT_FALSE(m_folder->Exists("config--"));
}

TEST_F(Optedit, WithoutConfigIniShowsWhyAndEnds)
{
    Start(nullptr, kDefs);
    const gui::MessageBoxView box = gui::WaitMessageBox(m_process->Id());
    ASSERT_NE(nullptr, box.window);
    EXPECT_EQ("错误", box.caption);
    EXPECT_EQ("加载Config.ini失败,检查文件", box.text);
    EXPECT_TRUE(gui::TopWindows(m_process->Id(), "XWindow Template Class").empty());
    ASSERT_TRUE(gui::Answer(box, IDOK));
    ExpectEnd();
}

TEST_F(Optedit, WithoutDefinitionsStartsAndTheFirstSaveMakesTheFile)
{
    Start(kConfig, nullptr);
    FindWindows();
    Rows rows = Shown();
    ASSERT_EQ(5u, rows.size());
    for (const auto& row : rows)
        EXPECT_EQ("", row[2] + row[3] + row[4]) << row[0];

    // A new definition: the key offered as display name, no choice, no pairs.
    Open(kName);
    EXPECT_EQ((DialogView{"Name", kShowItems, -1, "打印机一号", "Name", "", "", {}}), Dialog());
    ExpectRefusal(1, "是否显示必选.", kShow);
    SetShow(1);
    EndDialog(1);
    EXPECT_EQ((std::vector<std::string>{"Name", "打印机一号", "显示", "Name", ""}), Shown()[kName]);

    SaveAndWait(SavedConfig(), "Name:1;Name;\r\n");
    EXPECT_EQ(kConfig, m_folder->Read("config--"));
    CloseAndEnd();
}

TEST_F(Optedit, DialogShowsTheEntryAndItsDefinition)
{
    struct Case {
        const char* defs;
        Row row;
        DialogView view;
    };
    const Case cases[] = {
        {kDefs, kMode, {"Mode", kShowItems, 0, "b", "模式", "", "", {{"a", "甲"}, {"b", "乙 一"}}}},
        {kDefs, kSpeed, {"Speed", kShowItems, 1, "2", "速度", "", "", {{"2", "中"}, {"1", "低"}, {"3", "高"}}}},
        // A flag that is neither 0 nor 1 chooses nothing.
        {"Name:2;名称;\r\n", kName, {"Name", kShowItems, -1, "打印机一号", "名称", "", "", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.caption);
        Start(kConfig, c.defs);
        FindWindows();
        Open(c.row);
        EXPECT_EQ(c.view, Dialog());
        EndDialog(2);
        CloseAndEnd();
    }
}

TEST_F(Optedit, DialogRefusesWhatItMustAndKeepsEverything)
{
    Start();
    FindWindows();
    Open(kSpeed);
    const DialogView start = Dialog();

    SetText(kDisplayName, "");
    ExpectRefusal(1, "显示名称不能为空.", kDisplayName);
    SetText(kDisplayName, "速度");

    ExpectRefusal(kStorePair, "保存值不能为空.", kPairSave);
    SetText(kPairSave, "9");
    ExpectRefusal(kStorePair, "显示不能为空.", kPairDisplay);
    // Display values are unique, case and all; saved values may repeat.
    SetText(kPairDisplay, "低");
    ExpectRefusal(kStorePair, "显示名称不能重复.", 0);
    DialogView expected = start;
    expected.pairSave = "9";
    expected.pairDisplay = "低";
    EXPECT_EQ(expected, Dialog());

    // Selecting fills the fields; changing only the saved value is refused.
    SelectPair(1);
    expected.pairSave = "1";
    EXPECT_EQ(expected, Dialog());
    SetText(kPairSave, "5");
    ExpectRefusal(kStorePair, "显示名称不能重复.", 0);

    // Nothing of it reached the entry.
    EndDialog(2);
    EXPECT_EQ(kStartRows, Shown());
    CloseAndEnd();
}

TEST_F(Optedit, PairsAreReplacedAddedMovedAndDeletedAndConfirmedTogether)
{
    Start();
    FindWindows();
    Open(kSpeed);
    SetText(kValue, "7");

    // Replace the selected pair in place; afterwards the button appends.
    SelectPair(1);
    SetText(kPairDisplay, "慢");
    Click(kStorePair);
    AddPair("4", "极高");
    Rows pairs = {{"2", "中"}, {"1", "慢"}, {"3", "高"}, {"4", "极高"}};
    EXPECT_EQ(pairs, Dialog().pairs);
    EXPECT_EQ("", Dialog().pairSave);

    // Moves swap texts; the selection stays on its row number.
    SelectPair(0);
    Click(kUp);
    EXPECT_EQ(pairs, Dialog().pairs);
    Click(kDown);
    std::swap(pairs[0], pairs[1]);
    EXPECT_EQ(pairs, Dialog().pairs);
    SelectPair(3);
    Click(kDown);
    EXPECT_EQ(pairs, Dialog().pairs);
    Click(kUp);
    std::swap(pairs[2], pairs[3]);
    EXPECT_EQ(pairs, Dialog().pairs);
    EXPECT_EQ(3, static_cast<int>(SendMessageA(Item(kPairs), LVM_GETNEXTITEM, -1, LVNI_SELECTED)));

    // Deleting leaves its texts in the fields; the button then appends them.
    SelectPair(0);
    Click(kDelete);
    EXPECT_EQ("1", Dialog().pairSave);
    EXPECT_EQ("慢", Dialog().pairDisplay);
    pairs.erase(pairs.begin());
    // Without a selection the moves do nothing.
    Click(kUp);
    Click(kDown);
    EXPECT_EQ(pairs, Dialog().pairs);
    Click(kStorePair);
    pairs.push_back({"1", "慢"});
    EXPECT_EQ(pairs, Dialog().pairs);

    SetShow(0);
    SetText(kDisplayName, "速度二");
    EndDialog(1);
    const std::string options = "2:中;4:极高;3:高;1:慢;";
    EXPECT_EQ((std::vector<std::string>{"Speed", "7", "不显示", "速度二", options}), Shown()[kSpeed]);
    // The other entry of the same key keeps its own value.
    EXPECT_EQ(kStartRows[kSpeed2], Shown()[kSpeed2]);

    SaveAndWait(SavedConfig("7"),
                "Speed:0;速度二;" + options + "\r\nName:1;名称;\r\nMode:0;模式;a:甲;b:乙\\ 一;\r\n");
    CloseAndEnd();
}

TEST_F(Optedit, EmptyPairListAndEnterConfirmTheWholeDialog)
{
    Start();
    FindWindows();
    Open(kMode);
    for (int pair = 0; pair < 2; ++pair) {
        SelectPair(0);
        Click(kDelete);
    }
    EXPECT_EQ(Rows{}, Dialog().pairs);
    // Enter in a pair field confirms the dialog, not the pair button.
    SetText(kPairDisplay, "新");
    gui::PostKey(Item(kPairDisplay), VK_RETURN);
    ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(m_dialog); }));
    EXPECT_EQ((std::vector<std::string>{"Mode", "b", "不显示", "模式", ""}), Shown()[kMode]);
    Close();
    ExpectQuestion("是否要退出程序?", IDYES);
    ExpectQuestion("是否保存所做的修改?", IDYES);
    ExpectEnd();
    // No pairs: a free-text field in optview.
    EXPECT_EQ("Speed:1;速度;2:中;1:低;3:高;\r\nName:1;名称;\r\nMode:0;模式;\r\n", m_folder->Read("vantrel.vantrel"));
}

TEST_F(Optedit, CancelEscapeAndCloseBoxChangeNothing)
{
    struct Case {
        const char* name;
        int how;   // 2: the cancel button, VK_ESCAPE, or WM_CLOSE
    };
    const Case cases[] = {{"cancel", 2}, {"escape", VK_ESCAPE}, {"close box", WM_CLOSE}};
    Start();
    FindWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kSpeed);
        AddPair("8", "八");
        SelectPair(0);
        Click(kDown);
        SetText(kValue, "1");
        if (c.how == 2)
            gui::PostClick(Item(2));
        else if (c.how == VK_ESCAPE)
            gui::PostKey(Item(kValue), VK_ESCAPE);
        else
            PostMessageA(m_dialog, WM_CLOSE, 0, 0);
        ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(m_dialog); }));
        EXPECT_EQ(kStartRows, Shown());
    }
    // Still nothing to save.
    CloseAndEnd();
    EXPECT_FALSE(m_folder->Exists("config--"));
}

TEST_F(Optedit, SaveWithoutChangesRewritesBothFiles)
{
    Start();
    FindWindows();
    SaveAndWait(SavedConfig(), kSavedDefs);
    EXPECT_EQ(kConfig, m_folder->Read("config--"));
    CloseAndEnd();
}

TEST_F(Optedit, ClosingAsksToQuitThenToSave)
{
    struct Case {
        const char* name;
        int command;   // 0: the close box, else the menu's exit
        int save;      // answer to the save question
    };
    const Case cases[] = {{"close box, save", 0, IDYES}, {"exit, drop", 40004, IDNO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        FindWindows();
        Open(kNoDef);
        SetShow(1);
        SetText(kValue, "y");
        EndDialog(1);
        const auto close = [&] { c.command ? Menu(c.command) : Close(); };
        // No to quitting keeps the window and the change.
        close();
        ExpectQuestion("是否要退出程序?", IDNO);
        EXPECT_TRUE(IsWindowVisible(m_main));
        EXPECT_EQ((std::vector<std::string>{"NoDef", "y", "显示", "NoDef", ""}), Shown()[kNoDef]);

        close();
        ExpectQuestion("是否要退出程序?", IDYES);
        ExpectQuestion("是否保存所做的修改?", c.save);
        ExpectEnd();
        if (c.save == IDYES) {
            EXPECT_EQ(Line("Speed", "2") + Line("Name", "打印机一号") + Line("Mode", "b") + Line("NoDef", "y") +
                          Line("Speed", "3"),
                      m_folder->Read("config.ini"));
            EXPECT_EQ(std::string(kSavedDefs) + "NoDef:1;NoDef;\r\n", m_folder->Read("vantrel.vantrel"));
        } else {
            EXPECT_EQ(kConfig, m_folder->Read("config.ini"));
            EXPECT_EQ(kDefs, m_folder->Read("vantrel.vantrel"));
            EXPECT_FALSE(m_folder->Exists("config--"));
        }
    }
}

// A GBK text of that many characters after one ASCII byte, so that a
// double-byte character starts at the 256th byte.
std::string LongGbk(const char* first, int characters)
{
    std::string text = first;
    for (int i = 0; i < characters; ++i)
        text += "中";
    return text;
}

TEST_F(Optedit, UntouchedTextsAreKeptAsReadWhateverTheirLength)
{
    const std::string value = LongGbk("v", 150);   // 301 bytes
    const std::string name = LongGbk("n", 150) + "\x81";   // ends in a lead byte that a field cannot show
    const std::string saved = LongGbk("s", 150);
    const std::string shown = LongGbk("d", 150);
    const std::string options = saved + ":" + shown + ";t:12:00;";   // a ':' that needs no escape
    const std::string config = "Name=" + value + "\n";
    const std::string defs = "Name:1;" + name + ";" + options + "\r\n";
    Start(config.c_str(), defs.c_str());
    FindWindows();
    Open(Row(0));
    const DialogView view = Dialog();
    EXPECT_EQ(value, view.value);
    ASSERT_EQ(2u, view.pairs.size());
    EXPECT_EQ((std::vector<std::string>{saved, shown}), view.pairs[0]);
    EXPECT_EQ((std::vector<std::string>{"t", "12:00"}), view.pairs[1]);

    // Only the show flag changes: every text stays byte for byte.
    SetShow(0);
    EndDialog(1);
    SaveAndWait(Line("Name", value), "Name:0;" + name + ";" + options + "\r\n");

    // Moved pairs are rebuilt from whole cells, their ':' as they were.
    Open(Row(0));
    SelectPair(0);
    Click(kDown);
    EndDialog(1);
    SaveAndWait(Line("Name", value), "Name:0;" + name + ";t:12:00;" + saved + ":" + shown + ";\r\n");
    CloseAndEnd();
}

TEST_F(Optedit, TypingStopsAt255Bytes)
{
    Start("Name=1\n", nullptr);
    FindWindows();
    Open(Row(0));
    for (int id : {kValue, kDisplayName, kPairSave}) {
        SendMessageA(Item(id), EM_SETSEL, 0, -1);
        gui::PostChars(Item(id), std::string(300, 'x'));
    }
    // Typed last, after all the others.
    gui::PostChars(Item(kPairDisplay), "y");
    ASSERT_TRUE(gui::WaitUntil([&] { return gui::WindowText(Item(kPairDisplay)) == "y"; }));
    Click(kStorePair);
    SetShow(1);
    EndDialog(1);
    const std::string typed(255, 'x');
    SaveAndWait(Line("Name", typed), "Name:1;" + typed + ";" + typed + ":y;\r\n");
    CloseAndEnd();
}

TEST_F(Optedit, FailedSaveIsShownAndKeepsTheChange)
{
    Start();
    FindWindows();
    Open(kNoDef);
    SetShow(0);
    EndDialog(1);
    // Held open without sharing, as by another program.
    HANDLE held = CreateFileA(m_folder->Path("vantrel.vantrel").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0,
                              NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    Close();
    ExpectQuestion("是否要退出程序?", IDYES);
    ExpectQuestion("是否保存所做的修改?", IDYES);
    Expect("错误", "保存vantrel.vantrel失败,检查文件", IDOK);
    CloseHandle(held);
    EXPECT_EQ(kDefs, m_folder->Read("vantrel.vantrel"));
    // The window stays, and the change is still there to be saved.
    EXPECT_TRUE(IsWindowVisible(m_main));
    Close();
    ExpectQuestion("是否要退出程序?", IDYES);
    ExpectQuestion("是否保存所做的修改?", IDYES);
    ExpectEnd();
    EXPECT_EQ(std::string(kSavedDefs) + "NoDef:0;NoDef;\r\n", m_folder->Read("vantrel.vantrel"));
}

}  // namespace
