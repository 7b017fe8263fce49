// Touch-screen controls for host applications: window classes, their
// private messages and records, and the library's exports.
#pragma once
#include <windows.h>
#include <commctrl.h>

#ifdef QVCONTROLS_BUILD
#define QVCONTROLS_API extern "C"  // named by the .def, undecorated
#else
#define QVCONTROLS_API extern "C" __declspec(dllimport)
#endif

#define WNDCLASS_QVCOLUMN "WndClass_QvColumn"
#define WNDCLASS_QVINFOGRID "WndClass_QvInfoGrid"
#define WNDCLASS_QVPROGRESSBAR "WndClass_QvProgressBar"

// Level bar.
#define QVCM_GETPOS 0x8001
#define QVCM_SETPOS 0x8002
#define QVCM_GETMAX 0x8003
#define QVCM_SETMAX 0x8004
#define QVCM_GETCOLOR 0x8005
#define QVCM_SETCOLOR 0x8006
#define QVCM_SHOWTHUMB 0x8007
#define QVCN_POSCHANGED 0x8008
#define QVCM_SETINTERACTIVE 0x8009

// Grid.
#define QVGS_OWNERDATA 0x1000
#define QVGM_GETHEADERHEIGHT 0x802C
#define QVGM_SETHEADERHEIGHT 0x802D
#define QVGM_GETCOLUMNWIDTH 0x802E
#define QVGM_SETCOLUMNWIDTH 0x802F
#define QVGM_GETROWHEIGHT 0x8030
#define QVGM_SETROWHEIGHT 0x8031
#define QVGM_GETCOLUMNTITLE 0x8032
#define QVGM_SETCOLUMNTITLE 0x8033
#define QVGM_INSERTCOLUMN 0x8034
#define QVGM_SHOWCOLUMN 0x8035
#define QVGM_SHOWHEADER 0x8036
#define QVGM_INSERTROW 0x8037
#define QVGM_DELETEROW 0x8038
#define QVGM_GETCELL 0x8039
#define QVGM_SETCELL 0x803A
#define QVGN_DRAWCELL 0x803D
#define QVGN_TAP 0x803E
#define QVGM_SHOWSCROLLBAR 0x803F
#define QVGM_GETROWCOUNT 0x8040
#define QVGM_GETCOLUMNCOUNT 0x8041
#define QVGM_SETOWNERROWCOUNT 0x8042
#define QVGM_DELETEALLROWS 0x8043

// Busy bar.
#define QVPM_RUN 0x8051

// Exchanged by get-cell, set-cell and the draw request.
struct GridCellInfo {
    INT32 row;
    INT32 column;
    INT32 editable;
    INT32 pencil;
    INT32 parentDraws;
    INT32 reserved;
    char* text;  // at least 127 bytes, or null
    HDC hdc;
    RECT rect;
};

struct GridTapNotify {
    NMHDR hdr;
    INT32 row;     // -1 for the header
    INT32 column;  // -1 where no column lies under the point
};

#ifndef _WIN64
static_assert(sizeof(GridCellInfo) == 48, "GridCellInfo crosses the interface");
static_assert(sizeof(GridTapNotify) == 20, "GridTapNotify crosses the interface");
#endif

QVCONTROLS_API int WINAPI InitControlsLib(HINSTANCE host);
QVCONTROLS_API void UninitControlsLib(void);
// Shows the numeric keypad; on OK copies its text into buffer (64 bytes).
QVCONTROLS_API BOOL WINAPI GetInputNumberString(HWND owner, char* buffer, int unused);
