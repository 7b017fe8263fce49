/*
 * Finds, reads and operates the windows of another process from inside a test. Most functions take
 * a window handle, which the search functions obtain from a process id by polling through
 * WaitUntil. Queries are sent and wait for the answer, while clicks and keys are posted, so the
 * test keeps running when a handler opens a modal box. List view messages carry pointers, so their
 * structures are first placed in the other process through RemoteMemory. A typical run copies the
 * program into a folder, starts it, waits for a window, drives it and then checks its exit or its
 * files.
 */
#include "gui_harness.h"

#include <commctrl.h>
#include <algorithm>
#include <filesystem>
#include <utility>
#include "host_folder.h"

namespace gui {

namespace {

// EnumWindows passes its callback a single LPARAM, so the criteria and the results travel together
// here. A NULL className matches every class.
struct Search {
    DWORD processId;
    const char* className;
    bool hiddenToo;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTopWindow(HWND window, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId && (search.hiddenToo || IsWindowVisible(window)) &&
        (!search.className || ClassName(window) == search.className))
        search.found.push_back(window);
    // Returning FALSE would end the enumeration at this window and lose the ones behind it.
    return TRUE;
}

// UTF-16 to the program's 8-bit code page.
std::string Narrow(const std::wstring& text)
{
    // The first call, with no output buffer, only returns the number of bytes needed. The length
    // is passed explicitly, so no terminator is counted, and an empty text gives size 0 and an
    // empty result.
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), NULL, 0, NULL, NULL);
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &narrow[0], size, NULL, NULL);
    return narrow;
}

// A piece of memory in the process of a window, freed with the object.
class RemoteMemory {
public:
    // On failure m_address stays NULL, so check Ok() before using the block.
    RemoteMemory(HWND window, size_t size)
    {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
        if (m_process)
            m_address = VirtualAllocEx(m_process, NULL, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteMemory()
    {
        // The block is released through the process handle, so the handle must be closed last.
        // MEM_RELEASE requires a size of 0.
        if (m_address)
            VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
        if (m_process)
            CloseHandle(m_process);
    }
    // A copy would free the same block and close the same handle a second time.
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    bool Ok() const { return m_address != NULL; }
    // The address is valid only in the other process: pass it in messages or to Read and Write,
    // and do not dereference it here.
    char* At(size_t offset) const { return static_cast<char*>(m_address) + offset; }
    LPARAM Param(size_t offset = 0) const { return reinterpret_cast<LPARAM>(At(offset)); }
    bool Write(size_t offset, const void* data, size_t size) const
    {
        return WriteProcessMemory(m_process, At(offset), data, size, NULL) != 0;
    }
    bool Read(size_t offset, void* data, size_t size) const
    {
        return ReadProcessMemory(m_process, At(offset), data, size, NULL) != 0;
    }

private:
    HANDLE m_process = NULL;
    void* m_address = NULL;
};

// Long enough for the longest cell a test shows.
const size_t kCellBytes = 4096;

}  // namespace

// The base folder exists before this body runs, so Path already works. copy_file throws when the
// program is missing, which stops the test before any start.
ProgramFolder::ProgramFolder(const std::string& program) : m_program(program)
{
    std::filesystem::copy_file(hostfolder::Folder() + program, Path(program));
}

bool ProgramFolder::Exists(const std::string& name) const
{
    return std::filesystem::exists(Path(name));
}

Process::~Process()
{
    if (!m_info.hProcess)
        return;
    // A wait of 0 only asks whether the process still runs. Termination completes asynchronously,
    // hence the second wait: the running program would otherwise keep its file in use while the
    // folder around it is removed.
    if (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_info.hProcess, 1);
        WaitForSingleObject(m_info.hProcess, kWaitMs);
    }
    CloseHandle(m_info.hThread);
    CloseHandle(m_info.hProcess);
}

bool Process::Start(const std::string& program)
{
    return Start(program, "");
}

bool Process::Start(const std::string& program, const std::string& arguments)
{
    // The quotes keep a path with spaces in one piece: program "C:\a b\x.exe" with arguments "-t"
    // becomes "C:\a b\x.exe" -t, with the quotes around the path only.
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    const std::string folder = std::filesystem::path(program).parent_path().string();
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(program.c_str(), &commandLine[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(),
                        &startup, &m_info))
        return false;
    // A program that fails at once never waits for input; the test sees its box or its exit.
    WaitForInputIdle(m_info.hProcess, kWaitMs);
    return true;
}

bool Process::WaitExit(DWORD ms, DWORD* exitCode)
{
    // False before a successful Start as well as on timeout; exitCode is then left untouched.
    if (!m_info.hProcess || WaitForSingleObject(m_info.hProcess, ms) != WAIT_OBJECT_0)
        return false;
    if (exitCode)
        GetExitCodeProcess(m_info.hProcess, exitCode);
    return true;
}

bool WaitUntil(const std::function<bool()>& check, DWORD ms)
{
    // The unsigned difference survives the wrap of the tick counter: from 0xFFFFFFF0 to 0x10 gives
    // 32 ms. The check comes before the time test, so it runs at least once even with ms 0, and
    // once more after the last sleep.
    const DWORD start = GetTickCount();
    for (;;) {
        if (check())
            return true;
        if (GetTickCount() - start > ms)
            return false;
        Sleep(10);
    }
}

std::string ClassName(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Sends the messages itself because GetWindowText does not fetch the text of a control in another
// process. The reported length may exceed the real one, so the text is cut to the count actually
// copied, which excludes the terminator.
std::string WindowText(HWND window)
{
    const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
    return text;
}

std::vector<HWND> TopWindows(DWORD processId, const char* className, bool hiddenToo)
{
    Search search = {processId, className, hiddenToo, {}};
    EnumWindows(CollectTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitTopWindow(DWORD processId, const char* className, DWORD ms)
{
    HWND found = NULL;
    WaitUntil(
        [&] {
            const std::vector<HWND> windows = TopWindows(processId, className);
            // Overwritten on each poll, so after a timeout it holds NULL and not a window from an
            // earlier try.
            found = windows.empty() ? NULL : windows.front();
            return found != NULL;
        },
        ms);
    return found;
}

std::vector<HWND> ChildrenOnScreen(HWND parent, const char* className)
{
    std::vector<std::pair<RECT, HWND>> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (className && ClassName(child) != className)
            continue;
        RECT rect = {};
        GetWindowRect(child, &rect);
        children.emplace_back(rect, child);
    }
    // Compares exact screen pixels: corners (left, top) of (10,50), (80,20), (10,20) come out as
    // (10,20), (80,20), (10,50). Tops that differ by one pixel count as different rows. Children
    // at the same position keep their sibling order.
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
        return a.first.top != b.first.top ? a.first.top < b.first.top : a.first.left < b.first.left;
    });
    std::vector<HWND> ordered;
    for (const auto& child : children)
        ordered.push_back(child.second);
    return ordered;
}

namespace {

// Accepts NULL and returns an empty view, so a timeout in the callers shows up as a NULL window.
MessageBoxView ReadMessageBox(HWND window)
{
    MessageBoxView box;
    box.window = window;
    if (!box.window)
        return box;
    box.caption = WindowText(box.window);
    std::vector<std::pair<int, std::string>> buttons;
    for (HWND child = GetWindow(box.window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string name = ClassName(child);
        if (name == "Button")
            buttons.emplace_back(GetDlgCtrlID(child), WindowText(child));
        // The text is the one static that is not the icon.
        else if (name == "Static" && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON && box.text.empty())
            box.text = WindowText(child);
    }
    // Pairs sort by identifier first, so a Yes/No box lists IDYES (6) before IDNO (7) whatever the
    // order of its child windows.
    std::sort(buttons.begin(), buttons.end());
    for (const auto& button : buttons)
        box.buttons.push_back(button.second);
    return box;
}

}  // namespace

MessageBoxView WaitMessageBox(DWORD processId, DWORD ms)
{
    return ReadMessageBox(WaitTopWindow(processId, "#32770", ms));
}

MessageBoxView WaitMessageBoxOver(DWORD processId, HWND dialog, DWORD ms)
{
    HWND found = NULL;
    WaitUntil([&] {
        // With several candidates, the last one listed wins.
        for (HWND window : TopWindows(processId, "#32770"))
            if (window != dialog)
                found = window;
        return found != NULL;
    }, ms);
    return ReadMessageBox(found);
}

bool Answer(const MessageBoxView& box, int id, DWORD ms)
{
    // Imitates the notification a clicked button sends to its parent. box.window must be a real
    // box, as IsWindow(NULL) is false and an empty view would count as closed; the fixture's
    // Expect asserts this first.
    PostMessageA(box.window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box.window, id)));
    return WaitUntil([&] { return !IsWindow(box.window); }, ms);
}

void PostClick(HWND button)
{
    // Sending BM_CLICK would not return until the handler does, and a modal box opened there would
    // wait for an answer the blocked test could not give.
    PostMessageA(button, BM_CLICK, 0, 0);
}

void PostKey(HWND window, WPARAM virtualKey)
{
    // Bits 0-15 of lParam hold the repeat count, 16-23 the scan code; bits 30 and 31 mark a key
    // that was down and is being released. Enter, scan code 0x1C, gives 0x001C0001 down and
    // 0xC01C0001 up.
    const UINT scan = MapVirtualKeyA(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC);
    PostMessageA(window, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    PostMessageA(window, WM_KEYUP, virtualKey, 1 | (scan << 16) | (3u << 30));
}

void PostChars(HWND window, const std::string& text)
{
    // Unsigned, so a byte such as 0xCC is posted as 0xCC and not sign-extended. A double-byte
    // character goes out as two messages, lead byte first.
    for (unsigned char c : text)
        PostMessageA(window, WM_CHAR, c, 1);
}

std::vector<std::string> ComboItems(HWND combo)
{
    // Asked in UTF-16: Wine does not convert an item read across processes back to 8 bits.
    std::vector<std::string> items;
    // CB_ERR is -1, so a failed count skips the loop and gives an empty list.
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
        std::wstring item(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
        const LRESULT copied = SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&item[0]));
        // A failed read becomes an empty string instead of being skipped, which keeps positions
        // equal to the combo box indexes.
        item.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
        items.push_back(Narrow(item));
    }
    return items;
}

int ComboSelection(HWND combo)
{
    return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

std::vector<std::vector<std::string>> ListViewRows(HWND list, int columns)
{
    std::vector<std::vector<std::string>> rows;
    // One block serves all cells: the LVITEMA at offset 0, the text buffer right behind it. The
    // structure has the layout of the test's own build, so both processes need the same pointer
    // size.
    RemoteMemory memory(list, sizeof(LVITEMA) + kCellBytes);
    if (!memory.Ok())
        return rows;
    const LRESULT count = SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
            LVITEMA item = {};
            item.iSubItem = column;
            item.pszText = memory.At(sizeof item);
            item.cchTextMax = kCellBytes;
            char text[kCellBytes] = {};
            // Both parts are rewritten for each cell: the control may change the structure, and
            // the zeroed buffer keeps the previous cell's text from showing up in this one.
            memory.Write(0, &item, sizeof item);
            memory.Write(sizeof item, text, sizeof text);
            SendMessageA(list, LVM_GETITEMTEXTA, row, memory.Param());
            memory.Read(sizeof item, text, sizeof text);
            text[kCellBytes - 1] = '\0';
            cells.push_back(text);
        }
        rows.push_back(cells);
    }
    return rows;
}

bool ListViewSelect(HWND list, int row)
{
    RemoteMemory memory(list, sizeof(LVITEMA));
    LVITEMA item = {};
    // stateMask names the bits to change; the row's other state bits stay as they are.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    return memory.Ok() && memory.Write(0, &item, sizeof item) &&
           SendMessageA(list, LVM_SETITEMSTATE, row, memory.Param()) != 0;
}

bool PostDoubleClick(HWND list, int row)
{
    RemoteMemory memory(list, sizeof(RECT));
    RECT rect = {};
    // LVM_GETITEMRECT takes the wanted part of the item in rect.left and overwrites it with the
    // result, so the structure must be written before the message and read back after it.
    rect.left = LVIR_LABEL;
    if (!memory.Ok() || !memory.Write(0, &rect, sizeof rect) ||
        !SendMessageA(list, LVM_GETITEMRECT, row, memory.Param()) || !memory.Read(0, &rect, sizeof rect))
        return false;
    // A point in client coordinates just inside the label, at half height: top 20 and bottom 37
    // give y 28.
    const LPARAM point = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
    // The four messages follow the order Windows delivers for a real double-click, where the
    // second press arrives as WM_LBUTTONDBLCLK. True means they were posted, not yet handled.
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(list, WM_LBUTTONUP, 0, point);
    PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    PostMessageA(list, WM_LBUTTONUP, 0, point);
    return true;
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    // GetFocus would see only the calling thread's own queue. NULL stands for a failed query as
    // well as for no focus.
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, NULL), &info) ? info.hwndFocus : NULL;
}

bool WaitFileBytes(const std::string& path, const std::string& bytes, DWORD ms)
{
    // The programs write without sharing: opening the file while they are
    // about to write it would make their save fail. Look at its size first,
    // which opens nothing, and read only once it has the size expected.
    auto sized = [&] {
        WIN32_FILE_ATTRIBUTE_DATA data;
        return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
               data.nFileSizeHigh == 0 && data.nFileSizeLow == bytes.size();
    };
    // The second wait covers a file that has the right size before its content is right. Each wait
    // gets the full ms, so a false result can take about twice that.
    return WaitUntil(sized, ms) && WaitUntil([&] { return ReadBytes(path) == bytes; }, ms);
}

}  // namespace gui
