// Swapset.exe in a program folder of its own with scheme folders: what it
// shows at start, switching, refreshing, comparing and importing packs.
#include <windows.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "gui_harness.h"
#include "host_folder.h"


namespace {

// BC=0 shows the comparison buttons and Wnd=0 keeps the dialog at full height. It ends inside
// [Param], so a test can append further keys such as BCPath.
const char kAllShown[] = "[Param]\r\nBC=0\r\nWnd=0\r\n";

// Least significant byte first: Length(5000) is 88 13 00 00. Used alone, it lets a test declare a
// length that the bytes behind it do not fulfil.
std::string Length(uint32_t n)
{
    return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
}

// With the name config.ini the data start at byte 4 + 10 + 4 = 18, which is where the tests for
// cut packs take their numbers from.
std::string Entry(const std::string& name, const std::string& data)
{
    return Length(uint32_t(name.size())) + name + Length(uint32_t(data.size())) + data;
}

// A missing file, a missing key and an empty value all give "". The path must be a full one, since
// the profile functions look for a bare name in the Windows folder.
std::string Curpath(const std::string& settingsFile)
{
    char value[200] = "";
    GetPrivateProfileStringA("Param", "Curpath", "", value, sizeof value, settingsFile.c_str());
    return value;
}

// Takes another process's free address space but for holes of at most
// 512 KiB: too small for a 1 MiB buffer, room enough for what a message box
// needs. All is given back when the object goes.
class AddressSpaceHog {
public:
    // When the process cannot be opened, m_process is null, the loop takes nothing and Holds
    // returns false.
    explicit AddressSpaceHog(DWORD processId)
        : m_process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_QUERY_INFORMATION, FALSE, processId))
    {
        // A map, because the pass below must meet the ranges in address order to see which of them
        // touch.
        std::map<char*, SIZE_T> ranges;
        // From 1 GiB down by halves to 64 KiB, the step at which Windows places reservations; each
        // size is taken until no free range holds it. The ranges are reserved, not committed, so
        // they use up addresses and not memory.
        for (SIZE_T size = SIZE_T(1) << 30; m_process && size >= 64 * 1024; size /= 2)
            while (void* range = VirtualAllocEx(m_process, NULL, size, MEM_RESERVE, PAGE_NOACCESS))
                ranges[static_cast<char*>(range)] = size;
        // Holes never side by side, so none grows past kHole.
        const SIZE_T kHole = 512 * 1024;
        // End and total size of the hole being made. A null end means that the range before was
        // kept, so the next one cannot join a hole.
        char* holeEnd = nullptr;
        SIZE_T holeSize = 0;
        for (const auto& range : ranges) {
            const bool joins = range.first == holeEnd;
            // With neighbours of 256, 256 and 128 KiB, the first two are freed as one hole of 512.
            // The third would make it 640, so it is kept and parts that hole from the next. Ranges
            // above 512 KiB are kept in any case.
            if (range.second <= kHole && (joins ? holeSize : 0) + range.second <= kHole) {
                // Size 0 with MEM_RELEASE gives back the whole reservation; a part of one cannot
                // be released, so holes are made of whole ranges.
                VirtualFreeEx(m_process, range.first, 0, MEM_RELEASE);
                holeSize = (joins ? holeSize : 0) + range.second;
                holeEnd = range.first + range.second;
            } else {
                m_ranges.push_back(range.first);
                holeEnd = nullptr;
            }
        }
    }
    ~AddressSpaceHog()
    {
        // The ranges go before the handle is closed, as releasing them needs it.
        for (void* range : m_ranges)
            VirtualFreeEx(m_process, range, 0, MEM_RELEASE);
        if (m_process)
            CloseHandle(m_process);
    }
    // A copy would release the same ranges and close the same handle a second time.
    AddressSpaceHog(const AddressSpaceHog&) = delete;
    AddressSpaceHog& operator=(const AddressSpaceHog&) = delete;
    // To be asserted before a test relies on the shortage: without it the import would simply
    // succeed.
    bool Holds() const { return !m_ranges.empty(); }

private:
    HANDLE m_process;
    std::vector<void*> m_ranges;
};

// Gives each test a program folder of its own. A test writes its files and settings, calls Start,
// then posts clicks and answers the boxes; it may call Start again once the program has ended.
// Files are compared after a box or the program's end has shown that the work is done.
class Swapset : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<gui::ProgramFolder>("Swapset.exe");
        CreateDirectoryA(Path("Config").c_str(), NULL);
    }
    std::string Path(const std::string& name) const { return m_folder->Folder() + "\\" + name; }
    // What the comparison program wrote, once it can be read: the name
    // appears while the program's rename still holds the file.
    std::string ComparedArguments() const
    {
        // A timeout is not reported here: Read then returns "" and the caller's comparison fails.
        gui::WaitUntil([&] { return !Read("compare-args.txt").empty(); });
        return Read("compare-args.txt");
    }
    // Through the 8-bit file functions, as the program names its files (code page 936).
    std::string Read(const std::string& name) const
    {
        // Sharing for reading alone makes this fail while another process has the file open for
        // writing. A missing, a locked and an empty file all read as "", so absence is tested with
        // Exists.
        HANDLE file = CreateFileA(Path(name).c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        if (file == INVALID_HANDLE_VALUE)
            return "";
        std::string bytes(GetFileSize(file, NULL), '\0');
        DWORD read = 0;
        ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, NULL);
        CloseHandle(file);
        return bytes.substr(0, read);
    }
    // The same way, with the folders on the way, found character by character.
    void Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = Path(name);
        // Starts behind the drive, as in C:\, and steps by characters, so that a second byte 0x5C
        // is not taken for a separator. A folder that exists already makes CreateDirectoryA fail,
        // which is ignored.
        for (const char* at = path.c_str() + 3; *at; at = CharNextA(at))
            if (*at == '\\')
                CreateDirectoryA(path.substr(0, static_cast<size_t>(at - path.c_str())).c_str(), NULL);
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        // Ends just this method when it fails, not the test that called it.
        ASSERT_NE(INVALID_HANDLE_VALUE, file) << name;
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
        CloseHandle(file);
    }
    // The names below a folder at any depth, sorted: what an import left there.
    // Through the 8-bit search as well.
    std::vector<std::string> Names(const std::string& folder) const
    {
        std::vector<std::string> names;
        AddNames(Path(folder), &names);
        std::sort(names.begin(), names.end());
        return names;
    }
    // A folder that cannot be searched adds nothing, so a missing one looks like an empty one.
    static void AddNames(const std::string& path, std::vector<std::string>* names)
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
        for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
            const std::string name = found.cFileName;
            // Following these two would search the same folder, or the one above it, over and
            // over.
            if (name == "." || name == "..")
                continue;
            names->push_back(name);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                AddNames(path + "\\" + name, names);
        }
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
    }
    // Replaces the whole file, so keys of an earlier call are gone.
    void Settings(const std::string& text) { Write("Config\\Swapset.ini", text); }
    std::string SettingsFile() const { return Path("config\\Swapset.ini"); }

    // The new process object takes the place of the former one, and m_dialog is looked up afresh,
    // because window handles of an ended program mean nothing. A failed assertion leaves just this
    // method, so the test goes on.
    void Start(const std::string& arguments = "")
    {
        m_process = std::make_unique<gui::Process>();
        ASSERT_TRUE(m_process->Start(m_folder->Program(), arguments));
        // #32770 is the window class Windows gives to dialogs; file choosers have it as well.
        m_dialog = gui::WaitTopWindow(m_process->Id(), "#32770");
        ASSERT_NE(nullptr, m_dialog);
        ASSERT_EQ("Select config file", gui::WindowText(m_dialog));
    }
    // Controls by number: 1 switches, 1000 lists the schemes, 1002 refreshes, 1003 shows the
    // recorded scheme, 1004 compares config.ini and 1005 the folders, 1006 browses, 1007 holds the
    // pack path, 1008 the name to import under, and 1009 imports.
    HWND Item(int id) const { return GetDlgItem(m_dialog, id); }
    // CB_SETCURSEL sends the dialog no CBN_SELCHANGE, unlike a choice by hand. The final check
    // also catches a scheme that is not in the list.
    void Select(const std::string& scheme)
    {
        const std::vector<std::string> items = gui::ComboItems(Item(1000));
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == scheme)
                SendMessageA(Item(1000), CB_SETCURSEL, i, 0);
        ASSERT_EQ(scheme, gui::WindowText(Item(1000)));
    }
    void SetText(int id, const std::string& text)
    {
        // Windows carries the text of WM_SETTEXT into the other process. The call returns once the
        // text is set, so a click posted next finds it there.
        SendMessageA(Item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // Answers the box that a posted command opens, after checking its text.
    void ExpectBox(const std::string& text)
    {
        // The command before this must be posted, not sent: SendMessage would come back only after
        // the box had closed, and the test could not get here to answer it.
        const gui::MessageBoxView box = gui::WaitMessageBoxOver(m_process->Id(), m_dialog);
        ASSERT_NE(nullptr, box.window) << "no box, expected " << text;
        EXPECT_EQ(text, box.text);
        EXPECT_EQ("Swapset", box.caption);
        ASSERT_TRUE(gui::Answer(box, IDOK));
    }
    void ExpectNoBox()
    {
        // Waits 700 ms for a box, so one that opens later goes unnoticed.
        EXPECT_EQ(nullptr, gui::WaitMessageBoxOver(m_process->Id(), m_dialog, 700).window);
    }
    void ExpectEnd() { EXPECT_TRUE(m_process->WaitExit(gui::kWaitMs)); }
    // Looks at this moment without waiting, so it belongs after a step that is known to have
    // finished.
    void ExpectOpen() { EXPECT_FALSE(m_process->WaitExit(0)); }

    std::unique_ptr<gui::ProgramFolder> m_folder;
    std::unique_ptr<gui::Process> m_process;
    HWND m_dialog = NULL;
};

// The current scheme is shown as the settings have it, even when its folder is gone. It is
// selected in the list only on an exact match: "b c" does not select "B C", and the first listed
// stays selected.
TEST_F(Swapset, StartShowsSchemesAndTheRecordedOne)
{
    Write("Config\\A\\config.ini", "a");
    Write("Config\\B C\\config.ini", "b");
    struct Case {
        const char* settings;   // NULL: no settings file
        const char* current;
        const char* selected;   // NULL: the first listed
        bool comparesShown;
        bool shortened;
    } cases[] = {
        {nullptr, "", nullptr, false, true},
        {"[Param]\r\nCurpath=B C\r\nBC=0\r\nWnd=0\r\n", "B C", "B C", true, false},
        {"[Param]\r\nCurpath=b c\r\nBC=0\r\n", "b c", nullptr, true, true},
        {"[Param]\r\nCurpath=Gone\r\nWnd=0\r\n", "Gone", nullptr, false, false},
    };
    int fullHeight = 0, shortHeight = 0;
    for (const Case& c : cases) {
        // The first case needs a start without any settings file.
        DeleteFileA(SettingsFile().c_str());
        if (c.settings)
            Settings(c.settings);
        Start();
        EXPECT_EQ(c.current, gui::WindowText(Item(1003))) << c.current;
        // The list keeps the order the folder search yields, which the file system decides.
        std::vector<std::string> items = gui::ComboItems(Item(1000));
        ASSERT_EQ(2u, items.size());
        EXPECT_EQ(c.selected ? c.selected : items[0], gui::WindowText(Item(1000))) << c.current;
        std::sort(items.begin(), items.end());
        EXPECT_EQ((std::vector<std::string>{"A", "B C"}), items);
        // Both buttons depend on BC=0: the first and the last case lack it and expect them hidden.
        EXPECT_EQ(c.comparesShown, IsWindowVisible(Item(1004)) != FALSE) << c.current;
        EXPECT_EQ(c.comparesShown, IsWindowVisible(Item(1005)) != FALSE) << c.current;
        EXPECT_FALSE(IsWindowVisible(Item(1002)));
        RECT rect;
        GetWindowRect(m_dialog, &rect);
        (c.shortened ? shortHeight : fullHeight) = rect.bottom - rect.top;
        PostMessageA(m_dialog, WM_COMMAND, IDCANCEL, 0);
        ExpectEnd();
    }
    // Cases with Wnd=0 set fullHeight, those without it shortHeight. The fixed difference shows
    // that the same strip is cut off.
    EXPECT_EQ(150, fullHeight - shortHeight);
}

TEST_F(Swapset, SwitchCopiesTheSchemeOverTheProgramFolder)
{
    Write("config.ini", "live");
    Write("keep.ini", "kept");
    Write("sub\\deep.ini", "old deep");
    Write("Config\\A\\config.ini", "scheme a");
    Write("Config\\B C\\config.ini", "scheme b");
    Write("Config\\B C\\sub\\deep.ini", "new deep");
    Write("Config\\B C\\new\\added.ini", "added");
    Settings(kAllShown);
    Start();
    // Needed because the list order is not fixed, so A could be the one selected at the start.
    Select("B C");
    gui::PostClick(Item(1));
    ExpectBox("配置文件切换成功！");
    // After a successful switch the program ends by itself, so the files read next are final.
    ExpectEnd();
    EXPECT_EQ("scheme b", Read("config.ini"));
    EXPECT_EQ("new deep", Read("sub\\deep.ini"));
    EXPECT_EQ("added", Read("new\\added.ini"));
    // A switch lays the scheme over the folder: files the scheme lacks are not removed.
    EXPECT_EQ("kept", Read("keep.ini"));
    EXPECT_EQ("B C", Curpath(SettingsFile()));
}

TEST_F(Swapset, WithoutSchemesSwitchAndComparesDoNothing)
{
    Settings(std::string(kAllShown) + "BCPath=" + Path("record_args.exe") + "\r\n");
    // A working comparison program is in place and named in the settings, so a comparison started
    // by mistake would leave compare-args.txt.
    m_folder->File("record_args.exe", ReadBytes(hostfolder::Folder() + "record_args.exe"));
    Start();
    EXPECT_TRUE(gui::ComboItems(Item(1000)).empty());
    // The box check also gives a wrongly started action time to show before the next click.
    for (int id : {1004, 1005, 1}) {
        gui::PostClick(Item(id));
        ExpectNoBox();
        ExpectOpen();
    }
    EXPECT_FALSE(m_folder->Exists("compare-args.txt"));
    EXPECT_EQ("", Curpath(SettingsFile()));
}

TEST_F(Swapset, SixthDoubleClickRevealsRefreshOfTheRecordedScheme)
{
    Write("config.ini", "live");
    Write("sub\\x.ini", "live x");
    Write("Config\\A\\config.ini", "old");
    Write("Config\\A\\sub\\x.ini", "old x");
    Write("Config\\A\\only.ini", "only in scheme");
    Settings("[Param]\r\nCurpath=A\r\n");
    Start();
    for (int i = 1; i <= 6; ++i) {
        // Checked before each of the six double clicks, so the button must still be hidden after
        // five. The notification is sent, not posted, and has been handled when the next check
        // runs.
        EXPECT_FALSE(IsWindowVisible(Item(1002))) << i;
        SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(1003, STN_DBLCLK), reinterpret_cast<LPARAM>(Item(1003)));
    }
    EXPECT_TRUE(IsWindowVisible(Item(1002)));
    // Files of the scheme take the content of their live namesakes; only.ini has none in the
    // program folder and stays as it was.
    gui::PostClick(Item(1002));
    ExpectBox("更新备份成功！");
    // A refresh leaves the dialog open, while a switch ends the program.
    ExpectOpen();
    EXPECT_EQ("live", Read("Config\\A\\config.ini"));
    EXPECT_EQ("live x", Read("Config\\A\\sub\\x.ini"));
    EXPECT_EQ("only in scheme", Read("Config\\A\\only.ini"));
    EXPECT_FALSE(m_folder->Exists("Config\\A\\keep.ini"));
}

// Curpath is edited by hand: a value that is empty or leaves config\ refreshes
// nothing; one that leaves it is refused with a word why.
TEST_F(Swapset, RefreshRefusesCurpathOutsideTheSchemes)
{
    Write("config.ini", "live");
    Write("Config\\A\\config.ini", "old");
    Write("outside\\config.ini", "outside");
    // Seen from Config, the second and third values both lead to the folder "outside" beside it,
    // the third by way of A. NUL stays inside but names a device, and is refused with the same
    // words.
    for (const char* curpath : {"", "..\\outside", "A\\..\\..\\outside", "NUL"}) {
        Settings(std::string("[Param]\r\nCurpath=") + curpath + "\r\n");
        Start();
        // The refresh button appears only after six double clicks.
        for (int i = 0; i < 6; ++i)
            SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(1003, STN_DBLCLK), reinterpret_cast<LPARAM>(Item(1003)));
        gui::PostClick(Item(1002));
        if (*curpath)
            ExpectBox("当前方案名称无效，未更新备份！");
        else
            ExpectNoBox();
        EXPECT_EQ("outside", Read("outside\\config.ini")) << curpath;
        EXPECT_EQ("old", Read("Config\\A\\config.ini")) << curpath;
        PostMessageA(m_dialog, WM_COMMAND, IDCANCEL, 0);
        ExpectEnd();
    }
}

TEST_F(Swapset, CompareStartsTheProgramWithTwoPathsAndWaits)
{
    Write("Config\\A\\config.ini", "a");
    Write("Config\\B C\\config.ini", "b");
    m_folder->File("record_args.exe", ReadBytes(hostfolder::Folder() + "record_args.exe"));
    Settings(std::string(kAllShown) + "BCPath=" + Path("record_args.exe") + "\r\n");
    Start();
    Select("B C");
    // The program folder is passed with its closing backslash, the scheme folder without one.
    const std::string program = m_folder->Folder() + "\\";
    struct Case {
        int button;
        std::string first, second;
    } cases[] = {
        {1004, program + "config.ini", program + "Config\\B C\\config.ini"},
        {1005, program, program + "Config\\B C"},
    };
    for (const Case& c : cases) {
        // Both files may be left from the case before: the release would let the comparison
        // program end at once, and the old arguments could pass for new ones.
        DeleteFileA(Path("compare-release").c_str());
        DeleteFileA(Path("compare-args.txt").c_str());
        gui::PostClick(Item(c.button));
        EXPECT_EQ(c.first + "\n" + c.second + "\n", ComparedArguments()) << c.button;
        // While the comparison runs, the dialog takes no input.
        DWORD_PTR ignored = 0;
        // SendMessageTimeoutA returns 0 when no answer comes within 300 ms, so the dialog's thread
        // is busy waiting. The comparison program holds for at most 10 s, so this must come soon
        // after its start.
        EXPECT_EQ(0, SendMessageTimeoutA(m_dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &ignored));
        m_folder->File("compare-release", "");
        // The comparison program looks for the release every 50 ms, so the dialog answers again
        // only a little later.
        EXPECT_TRUE(gui::WaitUntil([&] {
            return SendMessageTimeoutA(m_dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &ignored) != 0;
        }));
        ExpectNoBox();
    }
}

// 淺 and 嘰 end in the byte 0x5C in code page 936: at the end of an argument
// it must not be read as a backslash before the closing quote, nor refuse the
// scheme's refresh.
TEST_F(Swapset, SchemesEndingInABackslashTrailByteAreComparedSwitchedAndRefreshed)
{
    Write("config.ini", "live");
    Write("Config\\B 淺\\config.ini", "scheme");
    Write("Config\\B 淺\\sub 嘰\\x.ini", "scheme x");
    m_folder->File("record_args.exe", ReadBytes(hostfolder::Folder() + "record_args.exe"));
    Settings(std::string(kAllShown) + "BCPath=" + Path("record_args.exe") + "\r\n");
    Start();
    Select("B 淺");
    const std::string program = m_folder->Folder() + "\\";
    // Created beforehand, as this test is about the arguments and not the waiting: the comparison
    // program finds it at once and ends.
    m_folder->File("compare-release", "");
    struct Case {
        int button;
        std::string first, second;
    } cases[] = {
        {1004, program + "config.ini", program + "Config\\B 淺\\config.ini"},
        {1005, program, program + "Config\\B 淺"},
    };
    for (const Case& c : cases) {
        DeleteFileA(Path("compare-args.txt").c_str());
        gui::PostClick(Item(c.button));
        EXPECT_EQ(c.first + "\n" + c.second + "\n", ComparedArguments()) << c.button;
    }
    // Neither comparison may have left a box, which would stand in the way of the switch.
    ExpectNoBox();
    gui::PostClick(Item(1));
    ExpectBox("配置文件切换成功！");
    ExpectEnd();
    EXPECT_EQ("scheme", Read("config.ini"));
    EXPECT_EQ("scheme x", Read("sub 嘰\\x.ini"));
    EXPECT_EQ("B 淺", Curpath(SettingsFile()));

    // The switch recorded this scheme as the current one, so the second run refreshes it without
    // new settings.
    Write("config.ini", "changed live");
    Start();
    for (int i = 0; i < 6; ++i)
        SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(1003, STN_DBLCLK), reinterpret_cast<LPARAM>(Item(1003)));
    gui::PostClick(Item(1002));
    ExpectBox("更新备份成功！");
    EXPECT_EQ("changed live", Read("Config\\B 淺\\config.ini"));
}

// The first and the last character are taken off whatever they are: "abcd" shows "bc". A command
// line shorter than two characters shows nothing.
TEST_F(Swapset, CommandLineFillsThePackPath)
{
    struct Case {
        const char* arguments;
        const char* shown;
    } cases[] = {
        {"\"C:\\packs\\a b.pak\"", "C:\\packs\\a b.pak"},
        {"abcd", "bc"},
        {"x", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        Start(c.arguments);
        EXPECT_EQ(c.shown, gui::WindowText(Item(1007))) << c.arguments;
        PostMessageA(m_dialog, WM_COMMAND, IDCANCEL, 0);
        ExpectEnd();
    }
}

// Into a scheme that exists: its files of the pack's names are replaced, the
// others stay, and no temporary file is left behind.
TEST_F(Swapset, ImportExtractsThePackAndSwitchesToIt)
{
    Write("config.ini", "live");
    Write("Config\\新方案\\config.ini", "earlier");
    Write("Config\\新方案\\kept.ini", "kept");
    // The two escaping entries would land in Config and in the program folder, which the checks
    // below look at. They are skipped without a word, and the entry behind them still comes in.
    const std::string packBytes = Entry("config.ini", "from pack") + Entry("sub\\deeper\\p.ini", "deep") +
                                  Entry("..\\escape.ini", "bad") + Entry("..\\..\\escape.ini", "bad") +
                                  Entry("\\top.ini", "top");
    const std::string pack = m_folder->File("scheme.pak", packBytes);
    Settings(kAllShown);
    Start("\"" + pack + "\"");
    EXPECT_EQ(pack, gui::WindowText(Item(1007)));
    SetText(1008, "新方案");
    gui::PostClick(Item(1009));
    ExpectBox("配置文件切换成功！");
    ExpectEnd();
    EXPECT_EQ("from pack", Read("Config\\新方案\\config.ini"));
    EXPECT_EQ("deep", Read("Config\\新方案\\sub\\deeper\\p.ini"));
    EXPECT_EQ("top", Read("Config\\新方案\\top.ini"));
    // The full list of names, folders included, so that a temporary file left behind would show up
    // here.
    EXPECT_EQ((std::vector<std::string>{"config.ini", "deeper", "kept.ini", "p.ini", "sub", "top.ini"}),
              Names("Config\\新方案"));
    EXPECT_FALSE(m_folder->Exists("Config\\escape.ini"));
    EXPECT_FALSE(m_folder->Exists("escape.ini"));
    // The import ends with a switch, which brings the new files into the program folder too.
    EXPECT_EQ("from pack", Read("config.ini"));
    EXPECT_EQ("deep", Read("sub\\deeper\\p.ini"));
    EXPECT_EQ("新方案", Curpath(SettingsFile()));
}

// Without a name the scheme is called temp. Its folder is made although there is no pack to fill
// it, so the switch that follows has nothing to copy and the live file stays.
TEST_F(Swapset, ImportWithoutNameOrPackStillSwitchesToTemp)
{
    Write("config.ini", "live");
    Settings(kAllShown);
    Start("\"" + Path("missing.pak") + "\"");
    gui::PostClick(Item(1009));
    ExpectBox("配置文件切换成功！");
    ExpectEnd();
    EXPECT_TRUE(m_folder->Exists("Config\\temp"));
    EXPECT_EQ("live", Read("config.ini"));
    EXPECT_EQ("temp", Curpath(SettingsFile()));
}

TEST_F(Swapset, FileErrorInAPackStopsTheImport)
{
    Write("config.ini", "live");
    // The second entry names a folder, which cannot be created as a file.
    const std::string pack =
        m_folder->File("bad.pak", Entry("first.ini", "1") + Entry("dir\\", "x") + Entry("config.ini", "never"));
    // Records another scheme, so the last check can tell that a failed import did not change it.
    Settings("[Param]\r\nCurpath=A\r\n");
    Start("\"" + pack + "\"");
    SetText(1008, "P");
    gui::PostClick(Item(1009));
    const gui::MessageBoxView box = gui::WaitMessageBoxOver(m_process->Id(), m_dialog);
    ASSERT_NE(nullptr, box.window);
    // Just the path is looked for, so the wording around it may differ.
    EXPECT_NE(std::string::npos, box.text.find("dir\\")) << box.text;
    ASSERT_TRUE(gui::Answer(box, IDOK));
    ExpectOpen();
    EXPECT_EQ("1", Read("Config\\P\\first.ini"));
    EXPECT_FALSE(m_folder->Exists("Config\\P\\config.ini"));
    // The folder "dir" was made on the way to the file that failed and stays; the entry after the
    // failure was not reached.
    EXPECT_EQ((std::vector<std::string>{"dir", "first.ini"}), Names("Config\\P"));
    EXPECT_EQ("live", Read("config.ini"));
    EXPECT_EQ("A", Curpath(SettingsFile()));
}

// The copy buffer cannot be had: the import stops with the file-error box of
// the pack instead of ending the program.
TEST_F(Swapset, FailedAllocationInAnImportIsReported)
{
    Write("config.ini", "live");
    const std::string pack = m_folder->File("scheme.pak", Entry("config.ini", "from pack"));
    Settings("[Param]\r\nCurpath=A\r\n");
    Start("\"" + pack + "\"");
    SetText(1008, "M");
    {
        // Taken once the dialog is up and the name is set, so that the shortage meets the import
        // alone. The block ends after the box is answered, and the space is given back then.
        AddressSpaceHog hog(m_process->Id());
        ASSERT_TRUE(hog.Holds());
        gui::PostClick(Item(1009));
        const gui::MessageBoxView box = gui::WaitMessageBoxOver(m_process->Id(), m_dialog);
        ASSERT_NE(nullptr, box.window);
        // Position 0: the text begins with the pack's path on a line of its own.
        EXPECT_EQ(0u, box.text.find(pack + "\n")) << box.text;
        ASSERT_TRUE(gui::Answer(box, IDOK));
    }
    ExpectOpen();
    EXPECT_FALSE(m_folder->Exists("Config\\M\\config.ini"));
    EXPECT_EQ("live", Read("config.ini"));
    EXPECT_EQ("A", Curpath(SettingsFile()));
}

// Windows opens these names as devices, in any folder and with any extension:
// they are skipped like names that leave the scheme, and the rest comes in.
TEST_F(Swapset, ImportSkipsDeviceNames)
{
    Write("config.ini", "live");
    // Ordinary entries stand before and behind the devices, to show that skipping loses neither
    // the place in the pack nor the rest of it.
    std::string bytes = Entry("first.ini", "1");
    for (const char* device : {"CON", "NUL", "aux.ini", "sub\\aux.ini", "Prn.txt", "COM1", "com9.log", "LPT1.x",
                               "lpt9", "sub\\con"})
        bytes += Entry(device, "device");
    bytes += Entry("config.ini", "from pack") + Entry("sub\\last.ini", "last");
    const std::string pack = m_folder->File("devices.pak", bytes);
    Settings(kAllShown);
    Start("\"" + pack + "\"");
    SetText(1008, "D");
    gui::PostClick(Item(1009));
    ExpectBox("配置文件切换成功！");
    ExpectEnd();
    EXPECT_EQ("1", Read("Config\\D\\first.ini"));
    EXPECT_EQ("from pack", Read("Config\\D\\config.ini"));
    EXPECT_EQ("last", Read("Config\\D\\sub\\last.ini"));
    // "sub" is there because of last.ini. A device name that had become a file would be listed as
    // well.
    EXPECT_EQ((std::vector<std::string>{"config.ini", "first.ini", "last.ini", "sub"}), Names("Config\\D"));
    EXPECT_EQ("from pack", Read("config.ini"));
    EXPECT_EQ("D", Curpath(SettingsFile()));
}

// A pack cut inside an entry, or declaring more data than it holds: the cut
// entry is not written, so a file of its name that the scheme held keeps its
// bytes; the entries before it stay in the scheme, no temporary file is left,
// the live files are not touched, and the damage is shown instead of a switch.
TEST_F(Swapset, DamagedPackIsReportedAndNotSwitchedTo)
{
    // Two complete entries, one in a folder, stand before the damaged tail in each case and must
    // survive it.
    const std::string whole = Entry("first.ini", "1") + Entry("sub\\second.ini", "2");
    struct Case {
        const char* what;
        std::string tail;
        const char* earlier;   // the scheme's config.ini before the import, or none
    } cases[] = {
        {"cut inside the data", Entry("config.ini", "from a cut pack").substr(0, 20), nullptr},
        {"length beyond the end", Length(10) + "config.ini" + Length(0x7FFFFFFFu) + "part", nullptr},
        {"cut inside the name", Length(10) + "conf", nullptr},
        {"name length out of range", Length(5000) + "config.ini", nullptr},
        {"cut inside the data of a file the scheme holds", Entry("config.ini", "from a cut pack").substr(0, 20),
         "earlier"},
        {"length beyond the end of a file the scheme holds",
         Length(10) + "config.ini" + Length(0x7FFFFFFFu) + std::string(3 * 1024 * 1024, 'p'), "earlier"},
    };
    // The cut at 20 bytes leaves two of the data, after 18 for the lengths and the name. The last
    // case carries 3 MiB, so several buffers have been copied before the end is met, and the
    // earlier file must still be untouched.
    for (const Case& c : cases) {
        Write("config.ini", "live");
        // Clears what the case before imported, so that an earlier config.ini exists just where
        // the case asks for one.
        std::filesystem::remove_all(Path("Config\\P"));
        std::vector<std::string> names = {"first.ini", "second.ini", "sub"};
        if (c.earlier) {
            Write("Config\\P\\config.ini", c.earlier);
            // Put in front because Names returns a sorted list, and config.ini comes before
            // first.ini.
            names.insert(names.begin(), "config.ini");
        }
        const std::string pack = m_folder->File("cut.pak", whole + c.tail);
        Settings("[Param]\r\nCurpath=A\r\n");
        Start("\"" + pack + "\"");
        SetText(1008, "P");
        gui::PostClick(Item(1009));
        ExpectBox("方案包已损坏，未切换配置文件！");
        ExpectOpen();
        EXPECT_EQ("1", Read("Config\\P\\first.ini")) << c.what;
        EXPECT_EQ("2", Read("Config\\P\\sub\\second.ini")) << c.what;
        if (c.earlier)
            EXPECT_EQ(c.earlier, Read("Config\\P\\config.ini")) << c.what;
        else
            EXPECT_FALSE(m_folder->Exists("Config\\P\\config.ini")) << c.what;
        EXPECT_EQ(names, Names("Config\\P")) << c.what;
        EXPECT_EQ("live", Read("config.ini")) << c.what;
        // The complete entries reached the scheme but not the program folder, so no switch took
        // place.
        EXPECT_FALSE(m_folder->Exists("first.ini")) << c.what;
        EXPECT_EQ("A", Curpath(SettingsFile())) << c.what;
        PostMessageA(m_dialog, WM_COMMAND, IDCANCEL, 0);
        ExpectEnd();
    }
}

TEST_F(Swapset, ImportRefusesNamesOutsideTheSchemesFolder)
{
    const std::string pack = m_folder->File("scheme.pak", Entry("config.ini", "from pack"));
    // The name must be a single folder name: sub\x would stay below Config and is refused all the
    // same.
    for (const char* name : {"..\\..", "..\\escaped", "sub\\x", "C:\\x"}) {
        Settings("[Param]\r\nCurpath=A\r\n");
        Start("\"" + pack + "\"");
        SetText(1008, name);
        gui::PostClick(Item(1009));
        ExpectBox("方案名称无效！");
        ExpectOpen();
        // The refusal must come before any folder is made, inside Config or beside it.
        EXPECT_FALSE(m_folder->Exists("escaped")) << name;
        EXPECT_FALSE(m_folder->Exists("Config\\sub")) << name;
        EXPECT_EQ("A", Curpath(SettingsFile())) << name;
        PostMessageA(m_dialog, WM_COMMAND, IDCANCEL, 0);
        ExpectEnd();
    }
    // This test writes no live config.ini, so one found here would have come from the pack.
    EXPECT_FALSE(m_folder->Exists("config.ini"));
}

// Enter in a dialog presses its default button, here the switch, even while the name field has the
// focus. The list's one scheme, A, is switched to; the pack and the name X are left alone.
TEST_F(Swapset, EnterInTheNameFieldSwitchesAndDoesNotImport)
{
    Write("Config\\A\\config.ini", "scheme a");
    const std::string pack = m_folder->File("scheme.pak", Entry("config.ini", "from pack"));
    Settings(kAllShown);
    Start("\"" + pack + "\"");
    SetText(1008, "X");
    gui::PostKey(Item(1008), VK_RETURN);
    ExpectBox("配置文件切换成功！");
    ExpectEnd();
    EXPECT_EQ("scheme a", Read("config.ini"));
    EXPECT_EQ("A", Curpath(SettingsFile()));
    EXPECT_FALSE(m_folder->Exists("Config\\X"));
}

TEST_F(Swapset, BrowseCancelledEmptiesThePackPath)
{
    Settings(kAllShown);
    Start("\"C:\\packs\\a.pak\"");
    ASSERT_EQ("C:\\packs\\a.pak", gui::WindowText(Item(1007)));
    gui::PostClick(Item(1006));
    HWND chooser = NULL;
    ASSERT_TRUE(gui::WaitUntil([&] {
        // The file chooser has the same window class as the main dialog, so it is recognised by
        // being the other one.
        for (HWND window : gui::TopWindows(m_process->Id(), "#32770"))
            if (window != m_dialog)
                chooser = window;
        return chooser != NULL;
    }));
    PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(chooser); }));
    // The field is emptied after the chooser has gone, in the program's own time, so the text is
    // waited for and not read once.
    EXPECT_TRUE(gui::WaitUntil([&] { return gui::WindowText(Item(1007)).empty(); }));
    ExpectOpen();
}

}  // namespace
