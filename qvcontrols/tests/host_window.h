// A host window for the controls: creates them as its children (destroyed
// with the host object) and records what they send it. Every wait is bounded in time.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "gui_wait.h"
#include "qvcontrols.h"

struct Notification {
    HWND from;
    UINT_PTR id;
    UINT code;
    WPARAM wParam;
    int row;  // QVGN_TAP only
    int column;
};

struct DrawRequest {
    int row, column, editable, pencil, parentDraws, reserved;
    bool hasText;
    std::string text;
    bool hasDc;
    RECT rect;
};

class TestHost {
public:
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    HWND hwnd() const { return m_hwnd; }
    HWND Create(const char* cls, DWORD style, int x, int y, int w, int h, int id);

    std::vector<Notification> notes;
    std::vector<DrawRequest> draws;
    LRESULT drawResult = 0;       // answer to the draw request
    COLORREF drawFill = CLR_NONE;  // the parent fills requested cells with it

    std::vector<Notification> NotesWithCode(UINT code) const;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static inline TestHost* s_current = nullptr;
    HWND m_hwnd = nullptr;
    std::vector<HWND> m_children;
};

// Dispatches what arrives within ms.
void PumpFor(DWORD ms);
// Posts a press, optional moves and a release, then dispatches them.
void PostPress(HWND hwnd, int x, int y);
void PostMove(HWND hwnd, int x, int y);
void PostRelease(HWND hwnd, int x, int y);
// Paints now and reads a pixel of the window as shown on screen.
COLORREF ShownPixel(HWND hwnd, int x, int y);
