// Pieces for tests that drive a real program of this project under Wine:
// start it in a program folder of its own, find its windows, answer its
// message boxes and compare the files it wrote. Every wait is bounded, and
// a test ends only the process it started, by its handle.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "scratch.h"

namespace gui {

const DWORD kWaitMs = 10000;

// A temporary program folder: a copy of a program beside the test with the
// files a test gives it; removed with everything in it.
class ProgramFolder : public ScratchFolder {
public:
    // program: the file name of a program beside the running test.
    explicit ProgramFolder(const std::string& program);
    std::string Program() const { return Path(m_program); }
    std::string Read(const std::string& name) const { return ReadBytes(Path(name)); }
    bool Exists(const std::string& name) const;

private:
    std::string m_program;
};

// A program started by the test; terminated, by its handle, if still running at the end.
class Process {
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts program in its own folder and waits until it waits for input.
    bool Start(const std::string& program);
    // The same with a command-line tail, passed as written after the quoted program.
    bool Start(const std::string& program, const std::string& arguments);
    DWORD Id() const { return m_info.dwProcessId; }
    // True when the process ended within ms; its exit code then.
    bool WaitExit(DWORD ms, DWORD* exitCode = nullptr);

private:
    PROCESS_INFORMATION m_info = {};
};

// Repeats check every few milliseconds until it holds; false on timeout.
bool WaitUntil(const std::function<bool()>& check, DWORD ms = kWaitMs);

std::string ClassName(HWND window);
std::string WindowText(HWND window);

// Top-level windows of a process with that class name (any when NULL); only
// the visible ones unless hidden ones are asked for too.
std::vector<HWND> TopWindows(DWORD processId, const char* className = nullptr, bool hiddenToo = false);
// The first visible one, waited for; NULL on timeout.
HWND WaitTopWindow(DWORD processId, const char* className, DWORD ms = kWaitMs);
// Direct children of parent, in the order in which they appear on screen:
// top to bottom, then left to right.
std::vector<HWND> ChildrenOnScreen(HWND parent, const char* className = nullptr);

// A standard message box of a process.
struct MessageBoxView {
    HWND window = NULL;
    std::string caption;
    std::string text;
    std::vector<std::string> buttons;   // their texts, in the order of the button identifiers
};
// Waits for the process's message box; window stays NULL on timeout.
MessageBoxView WaitMessageBox(DWORD processId, DWORD ms = kWaitMs);
// The same for a program whose main window is itself a dialog: any other one.
MessageBoxView WaitMessageBoxOver(DWORD processId, HWND dialog, DWORD ms = kWaitMs);
// Clicks button id (IDOK, IDYES, IDNO ...) by posting, then waits until the box is gone.
bool Answer(const MessageBoxView& box, int id, DWORD ms = kWaitMs);

// Posts a click to a push button; its handler may open a message box.
void PostClick(HWND button);
// Posts a key press (down and up) to a window, as the message loop would fetch it.
void PostKey(HWND window, WPARAM virtualKey);
// Posts characters to a window, as typed on the keyboard.
void PostChars(HWND window, const std::string& text);

// The items of a combo box, in list order, and the chosen index (-1: none).
std::vector<std::string> ComboItems(HWND combo);
int ComboSelection(HWND combo);

// A report list view of another process, through memory in that process.
// The texts of every row, each cell read through 4096 bytes.
std::vector<std::vector<std::string>> ListViewRows(HWND list, int columns);
// Selects a row (and only it), as a click would.
bool ListViewSelect(HWND list, int row);
// Posts a double-click on a row; its handler may open a modal dialog.
bool PostDoubleClick(HWND list, int row);
// The window with the keyboard focus in the thread of window.
HWND FocusOf(HWND window);

// True when the file has these bytes within ms; the test compares again to show a difference.
bool WaitFileBytes(const std::string& path, const std::string& bytes, DWORD ms = kWaitMs);

}  // namespace gui
