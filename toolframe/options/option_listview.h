// Option lists in a report-style list view of two columns: saved value and
// display value.
#pragma once

#include <windows.h>

#include <string>

// Inserts one row per pair of the option list, in order.
void FillOptionList(const char* options, HWND listView);
// Replaces options by the option list of every row, top to bottom; each cell
// is read through 256 bytes, so a text is cut to 255 bytes.
void BuildOptionList(HWND listView, std::string& options);
