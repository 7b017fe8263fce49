// optview.exe itself, started in a program folder of its own: the rows it
// shows, its boxes, and the bytes it writes on save, cancel and close.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "gui_harness.h"
#include "option_tool_fixture.h"

namespace {

// Speed, Name, Head and Mode are shown; Hidden is not; NoDef has no
// definition; Orphan has no key. Head holds a value none of its items has.
const char kConfig[] = "Speed=2\r\nHidden=7\r\nName = 打印机一号\r\nNoDef=x\r\nHead=5\r\nMode=b\r\n";
const char kDefs[] =
    "Mode:1;模式;a:甲;b:乙一;b:乙二;\r\n"
    "Speed:1;速度;2:中;1:低;3:高;\r\n"
    "Hidden:0;隐藏;\r\n"
    "Name:1;名称;\r\n"
    "Head:1;喷头;1:一;2:二;\r\n"
    "Orphan:1;孤儿;\r\n";
// The definitions as a save writes them: in config.ini order, only those of a key.
const char kSavedDefs[] =
    "Speed:1;速度;2:中;1:低;3:高;\r\n"
    "Hidden:0;隐藏;\r\n"
    "Name:1;名称;\r\n"
    "Head:1;喷头;1:一;2:二;\r\n"
    "Mode:1;模式;a:甲;b:乙一;b:乙二;\r\n";

enum Row { kSpeed, kName, kHead, kMode };

std::string Line(const std::string& key, const std::string& value)
{
    return key + std::string(25 - key.size(), ' ') + " = " + value + "\n";
}

std::string Saved(const std::string& speed, const std::string& name)
{
    return Line("Speed", speed) + Line("Hidden", "7") + Line("Name", name) + Line("NoDef", "x") +
           Line("Head", "5") + Line("Mode", "b");
}

// What a row shows.
struct RowView {
    std::string label;
    bool list = false;
    std::vector<std::string> items;
    int selection = -1;
    std::string text;
    bool operator==(const RowView& o) const
    {
        return label == o.label && list == o.list && items == o.items && selection == o.selection &&
               text == o.text;
    }
};

void PrintTo(const RowView& row, std::ostream* out)
{
    *out << "{" << testing::PrintToString(row.label);
    if (row.list) {
        *out << " list";
        for (const std::string& item : row.items)
            *out << " " << testing::PrintToString(item);
        *out << " selected " << row.selection;
    } else {
        *out << " text " << testing::PrintToString(row.text);
    }
    *out << "}";
}

RowView ListRow(const char* label, std::vector<std::string> items, int selection)
{
    return {label, true, items, selection, ""};
}

RowView TextRow(const char* label, const std::string& text)
{
    return {label, false, {}, -1, text};
}

const std::vector<RowView> kStartRows = {
    ListRow("速度", {"中", "低", "高"}, 0),
    TextRow("名称", "打印机一号"),
    ListRow("喷头", {"一", "二"}, -1),
    ListRow("模式", {"甲", "乙一", "乙二"}, 2),
};

// One optview in a program folder of its own.
class Optview : public gui::OptionToolTest {
protected:
    Optview() : OptionToolTest("optview.exe") {}
    void Start(const char* config = kConfig, const char* defs = kDefs) { StartWith(config, defs); }
    void FindWindows()
    {
        m_main = gui::WaitTopWindow(m_process->Id(), "Option View Window");
        ASSERT_NE(nullptr, m_main);
        m_items = FindWindowExA(m_main, NULL, "Item Containt", NULL);
        m_bar = FindWindowExA(m_main, NULL, "#32770", NULL);
        ASSERT_NE(nullptr, m_items);
        ASSERT_NE(nullptr, m_bar);
    }

    std::vector<HWND> Rows() const { return gui::ChildrenOnScreen(m_items, "#32770"); }
    HWND Value(Row row) const { return GetDlgItem(Rows().at(row), 1002); }
    std::vector<RowView> Shown() const
    {
        std::vector<RowView> shown;
        for (HWND row : Rows()) {
            HWND value = GetDlgItem(row, 1002);
            RowView view;
            view.label = gui::WindowText(GetDlgItem(row, 1001));
            view.list = gui::ClassName(value) == "ComboBox";
            if (view.list) {
                view.items = gui::ComboItems(value);
                view.selection = gui::ComboSelection(value);
            } else {
                view.text = gui::WindowText(value);
            }
            shown.push_back(view);
        }
        return shown;
    }

    // Picks an item as the user would, with the list's notification.
    void Choose(Row row, int index)
    {
        HWND combo = Value(row);
        SendMessageA(combo, CB_SETCURSEL, index, 0);
        SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(1002, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    }
    // Replaces a text field's text by typing.
    void Type(Row row, const std::string& text)
    {
        HWND edit = Value(row);
        SendMessageA(edit, EM_SETSEL, 0, -1);
        gui::PostChars(edit, text);
        ASSERT_TRUE(gui::WaitUntil([&] { return gui::WindowText(edit) == text; }));
    }
    void Edit()
    {
        Choose(kSpeed, 2);
        Type(kName, "abc");
    }


    HWND Button(int id) const { return GetDlgItem(m_bar, id); }

    HWND m_items = NULL;
    HWND m_bar = NULL;
};

TEST_F(Optview, ShowsOneRowPerShownEntryInConfigOrder)
{
    Start();
    FindWindows();
    EXPECT_EQ("Option View", gui::WindowText(m_main));
    EXPECT_EQ(kStartRows, Shown());
    EXPECT_EQ("保存修改(&S)", gui::WindowText(Button(1)));
    EXPECT_EQ("取消修改(&C)", gui::WindowText(Button(2)));
    EXPECT_EQ("ready", gui::WindowText(FindWindowExA(m_main, NULL, STATUSCLASSNAMEA, NULL)));

    // Nothing changed: only the quit question, and both files stay as they were.
    CloseAndEnd();
    EXPECT_EQ(kConfig, m_folder->Read("config.ini"));
    EXPECT_EQ(kDefs, m_folder->Read("vantrel.vantrel"));
    EXPECT_FALSE(m_folder->Exists("config--"));
}

TEST_F(Optview, NoShownOptionStartsEmptyAndCloses)
{
    const char config[] = "Hidden=7\r\n";
    const char defs[] = "Hidden:0;隐藏;\r\n";
    Start(config, defs);
    FindWindows();
    EXPECT_TRUE(Rows().empty());
    CloseAndEnd();
    EXPECT_EQ(config, m_folder->Read("config.ini"));
    EXPECT_EQ(defs, m_folder->Read("vantrel.vantrel"));
}

TEST_F(Optview, StartWithoutAFileShowsWhyAndEnds)
{
    struct Case {
        const char* config;
        const char* defs;
        const char* text;
    };
    const Case cases[] = {
        {nullptr, kDefs, "加载Config.ini失败,检查文件"},
        {kConfig, nullptr, "加载vantrel.vantrel失败,检查文件"},
    };
    for (const Case& c : cases) {
        Start(c.config, c.defs);
        const gui::MessageBoxView box = gui::WaitMessageBox(m_process->Id());
        ASSERT_NE(nullptr, box.window) << c.text;
        EXPECT_EQ("错误", box.caption);
        EXPECT_EQ(c.text, box.text);
        EXPECT_TRUE(gui::TopWindows(m_process->Id(), "Option View Window").empty());
        ASSERT_TRUE(gui::Answer(box, IDOK));
        ExpectEnd();
    }
}

TEST_F(Optview, SaveWritesBothFilesAndTheBackup)
{
    struct Case {
        const char* name;
        bool edit;
        bool enterKey;   // Enter in the button bar instead of a click on its save button
    };
    const Case cases[] = {
        {"unchanged, button", false, false},
        {"changed, button", true, false},
        {"changed, Enter", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        FindWindows();
        if (c.edit)
            Edit();
        if (c.enterKey)
            gui::PostKey(Button(1), VK_RETURN);
        else
            gui::PostClick(Button(1));

        // Head keeps its value although none of its items shows it.
        const std::string expected = c.edit ? Saved("3", "abc") : Saved("2", "打印机一号");
        // The definitions are written last.
        EXPECT_TRUE(gui::WaitFileBytes(m_folder->Path("vantrel.vantrel"), kSavedDefs));
        EXPECT_EQ(expected, m_folder->Read("config.ini"));
        EXPECT_EQ(kConfig, m_folder->Read("config--"));
        EXPECT_EQ(kSavedDefs, m_folder->Read("vantrel.vantrel"));
        // Saved: nothing left to ask about.
        CloseAndEnd();
    }
}

TEST_F(Optview, CancelAsksAndTakesTheFileValuesByKey)
{
    // Meanwhile another program rewrote config.ini in another order.
    const char outside[] = "Mode=a\nName=外部\nSpeed=1\nHead=2\nHidden=7\nNoDef=x\n";
    struct Case {
        const char* name;
        bool escapeKey;   // Escape in the button bar instead of a click on its cancel button
        int answer;
    };
    const Case cases[] = {{"button, no", false, IDNO}, {"Escape, yes", true, IDYES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        FindWindows();
        Edit();
        m_folder->File("config.ini", outside);
        if (c.escapeKey)
            gui::PostKey(Button(1), VK_ESCAPE);
        else
            gui::PostClick(Button(2));
        ExpectQuestion("是否要放弃修改?", c.answer);

        std::vector<RowView> expected = kStartRows;
        if (c.answer == IDYES) {
            expected[kSpeed].selection = 1;
            expected[kName].text = "外部";
            expected[kHead].selection = 1;
            expected[kMode].selection = 0;
        } else {
            expected[kSpeed].selection = 2;
            expected[kName].text = "abc";
        }
        EXPECT_EQ(expected, Shown());

        Close();
        ExpectQuestion("是否要退出程序?", IDYES);
        if (c.answer == IDNO)
            ExpectQuestion("是否保存所做的修改?", IDNO);
        ExpectEnd();
        EXPECT_EQ(outside, m_folder->Read("config.ini"));
    }
}

TEST_F(Optview, ClosingAfterAChangeAsksWhetherToSave)
{
    Start();
    FindWindows();
    Edit();
    // No to quitting keeps the window and the change.
    Close();
    ExpectQuestion("是否要退出程序?", IDNO);
    std::vector<RowView> edited = kStartRows;
    edited[kSpeed].selection = 2;
    edited[kName].text = "abc";
    EXPECT_TRUE(IsWindowVisible(m_main));
    EXPECT_EQ(edited, Shown());

    Close();
    ExpectQuestion("是否要退出程序?", IDYES);
    ExpectQuestion("是否保存所做的修改?", IDYES);
    ExpectEnd();
    EXPECT_EQ(Saved("3", "abc"), m_folder->Read("config.ini"));
    EXPECT_EQ(kConfig, m_folder->Read("config--"));
    EXPECT_EQ(kSavedDefs, m_folder->Read("vantrel.vantrel"));
}

TEST_F(Optview, ClosingWithoutSavingLeavesTheFilesAlone)
{
    Start();
    FindWindows();
    // Changed and changed back by hand still counts as a change.
    Choose(kSpeed, 2);
    Choose(kSpeed, 0);
    Close();
    ExpectQuestion("是否要退出程序?", IDYES);
    ExpectQuestion("是否保存所做的修改?", IDNO);
    ExpectEnd();
    EXPECT_EQ(kConfig, m_folder->Read("config.ini"));
    EXPECT_EQ(kDefs, m_folder->Read("vantrel.vantrel"));
    EXPECT_FALSE(m_folder->Exists("config--"));
}

// A GBK text of that many bytes after one ASCII byte, so that a double-byte
// character starts at the 256th byte.
std::string LongGbk(int characters)
{
    std::string text = "a";
    for (int i = 0; i < characters; ++i)
        text += "中";
    return text;
}

TEST_F(Optview, UntouchedValuesAreSavedAsReadAndTypingStopsAt255Bytes)
{
    const std::string longGbk = LongGbk(150);   // 301 bytes
    const std::string loneLead = "abc\x81";    // a lead byte without its trail byte
    const std::string longAscii(300, 'x');
    const std::string config = "Long=" + longGbk + "\nLone=" + loneLead + "\nEdited=" + longAscii + "\nTyped=1\n";
    Start(config.c_str(), "Long:1;长;\r\nLone:1;单;\r\nEdited:1;改;\r\nTyped:1;打;\r\n");
    FindWindows();
    ASSERT_EQ(4u, Rows().size());
    EXPECT_EQ(longGbk, gui::WindowText(Value(Row(0)))) << "shown whole";

    // One byte off a long value; a short one typed over with more than the field takes.
    HWND edited = Value(Row(2));
    SendMessageA(edited, EM_SETSEL, longAscii.size(), longAscii.size());
    gui::PostChars(edited, "\b");
    ASSERT_TRUE(gui::WaitUntil([&] { return gui::WindowText(edited).size() == 299; }));
    HWND typed = Value(Row(3));
    SendMessageA(typed, EM_SETSEL, 0, -1);
    gui::PostChars(typed, std::string(300, 'y'));
    gui::PostClick(Button(1));

    const std::string expected = Line("Long", longGbk) + Line("Lone", loneLead) +
                                 Line("Edited", std::string(299, 'x')) + Line("Typed", std::string(255, 'y'));
    EXPECT_TRUE(gui::WaitFileBytes(m_folder->Path("config.ini"), expected));
    EXPECT_EQ(expected, m_folder->Read("config.ini"));
    EXPECT_EQ(std::string(255, 'y'), gui::WindowText(typed));
    CloseAndEnd();
}

TEST_F(Optview, FailedSaveIsShownAndKeepsTheChange)
{
    struct Case {
        const char* held;
        const char* text;
        std::string config;   // the files afterwards: the other one is saved all the same
        std::string defs;
    };
    const Case cases[] = {
        {"config.ini", "保存Config.ini失败,检查文件", kConfig, kSavedDefs},
        {"vantrel.vantrel", "保存vantrel.vantrel失败,检查文件", Saved("3", "abc"), kDefs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        Start();
        FindWindows();
        Edit();
        // Held open without sharing, as by another program.
        HANDLE held = CreateFileA(m_folder->Path(c.held).c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, held);
        gui::PostClick(Button(1));
        Expect("错误", c.text, IDOK);
        CloseHandle(held);
        EXPECT_EQ(c.config, m_folder->Read("config.ini"));
        EXPECT_EQ(c.defs, m_folder->Read("vantrel.vantrel"));

        // The change is still there to be saved, or dropped.
        Close();
        ExpectQuestion("是否要退出程序?", IDYES);
        ExpectQuestion("是否保存所做的修改?", IDNO);
        ExpectEnd();
    }
}

TEST_F(Optview, FailedSaveOnCloseKeepsTheWindowOpen)
{
    Start();
    FindWindows();
    Edit();
    HANDLE held = CreateFileA(m_folder->Path("config.ini").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    Close();
    ExpectQuestion("是否要退出程序?", IDYES);
    ExpectQuestion("是否保存所做的修改?", IDYES);
    Expect("错误", "保存Config.ini失败,检查文件", IDOK);
    CloseHandle(held);
    EXPECT_TRUE(IsWindow(m_main)) << "the edits are still on screen";

    // Asked again, the save now goes through.
    Close();
    ExpectQuestion("是否要退出程序?", IDYES);
    ExpectQuestion("是否保存所做的修改?", IDYES);
    ExpectEnd();
    EXPECT_EQ(Saved("3", "abc"), m_folder->Read("config.ini"));
}

}  // namespace
