// Double-buffered paint of a grid window, first row from the scroll position.
#pragma once
#include <windows.h>
#include "grid_model.h"

void GridPaint(HWND hwnd, QvInfoGridState& g, int scrollPos);
