// Resources of QvControls.dll.
#pragma once
#define IDD_NUMBERPAD 101
#define IDB_HEADER 102
#define IDB_PENCIL 103
#define IDB_BUSYBAR 104
// Holds the keypad's text between one button and the next.
#define IDC_NUMBERPAD_TEXT 1000
