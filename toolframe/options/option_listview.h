// Option lists in a report-style list view of two columns: saved value and
// display value.
#pragma once

#include <windows.h>

#include <string>

// Inserts one row per pair of the option list, in order.
void FillOptionList(const char* options, HWND listView);
// Replaces options by the option list of every row, top to bottom; each cell
// is read whole, however long.
void BuildOptionList(HWND listView, std::string& options);
