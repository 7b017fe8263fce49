// Where the option rows go: whole cells in as many columns as fit, scrolled
// vertically by whole rows. Free of windows.h so that it is also checked natively.
#pragma once

struct ItemLayout {
    int columns = 2;      // cells per line, at least 2
    int visibleRows = 1;  // whole lines that fit, at least 1
    int scrollMax = 0;    // highest first line, at least 0
    int gap = 0;          // pixels between neighbouring cells
    int scrollPos = 0;    // first line shown
};

// rowCount cells of cellWidth x cellHeight in a client of clientWidth x
// clientHeight, keeping scrollPos where the range allows. A cell without size
// (no row made) lays out nothing: the minimum counts, no scrolling.
ItemLayout LayOutRows(int cellWidth, int cellHeight, int clientWidth, int clientHeight, int rowCount,
                      int scrollPos);

struct RowOrigin {
    int x;
    int y;
};

// Top left corner of row index; rows above the top edge get a negative y.
RowOrigin OriginOfRow(int index, const ItemLayout& layout, int cellWidth, int cellHeight);

// The scroll-bar codes of WM_VSCROLL.
enum ScrollCode {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
};

// The first line after a scroll request; a page is five lines plus the line step.
int ScrolledPosition(int code, int thumb, int position, int scrollMax);
