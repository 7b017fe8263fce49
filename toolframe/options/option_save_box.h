// The save of both option tools: config.ini and the option-definition file,
// each failure told in its own error box.
#pragma once
#include <windows.h>
#include "option_files.h"

// True when both files were written.
bool SaveOptionFilesWithBoxes(HWND owner, const char* defPath, const ConfigEntryList& entries);
