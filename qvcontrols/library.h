// Library-wide state of QvControls: its module and the shared bitmaps.
#pragma once
#include <windows.h>

struct QvLibrary {
    HINSTANCE module;
    HBITMAP header;   // 4 x 44 gradient behind the grid's header
    HBITMAP pencil;   // 24 x 24, on editable grid cells
    HBITMAP busyBar;  // frame and block of the busy bar
};
extern QvLibrary g_qvLibrary;

LRESULT CALLBACK QvColumnProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK QvInfoGridProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK QvProgressBarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
