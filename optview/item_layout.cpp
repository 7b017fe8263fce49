/*
 * Pure arithmetic for the row grid: LayOutRows derives columns, range and gap, OriginOfRow turns
 * an index into pixels, and ScrolledPosition computes the next first line.
 */
#include "item_layout.h"

#include <algorithm>

namespace {

const int kPageStep = 6;

}  // namespace

ItemLayout LayOutRows(int cellWidth, int cellHeight, int clientWidth, int clientHeight, int rowCount,
                      int scrollPos)
{
    ItemLayout layout;
    if (cellWidth <= 0 || cellHeight <= 0)
        return layout;
    layout.columns = std::max(clientWidth / cellWidth, 2);
    layout.visibleRows = std::max(clientHeight / cellHeight, 1);
    // Rounded up so that a partly filled line counts: 30 rows in 2 columns give 15 lines, and with
    // 10 visible scrollMax is 5.
    const int totalRows = (rowCount + layout.columns - 1) / layout.columns;
    layout.scrollMax = std::max(totalRows - layout.visibleRows, 0);
    layout.scrollPos = std::min(scrollPos, layout.scrollMax);
    // At least two columns keep the divisor above zero. A client of 800 with cells of 385 leaves
    // 30 pixels for one gap.
    layout.gap = clientWidth % cellWidth / (layout.columns - 1);
    return layout;
}

RowOrigin OriginOfRow(int index, const ItemLayout& layout, int cellWidth, int cellHeight)
{
    const int column = index % layout.columns;
    const int line = index / layout.columns;
    return {column * (cellWidth + layout.gap), (line - layout.scrollPos) * cellHeight};
}

int ScrolledPosition(int code, int thumb, int position, int scrollMax)
{
    switch (code) {
    case kLineUp:
        return std::max(position - 1, 0);
    case kLineDown:
        return std::min(position + 1, scrollMax);
    case kPageUp:
        return std::max(position - kPageStep, 0);
    case kPageDown:
        return std::min(position + kPageStep, scrollMax);
    case kThumbPosition:
    case kThumbTrack:
        return thumb;
    case kTop:
        return 0;
    case kBottom:
        return scrollMax;
    default:
        return position;
    }
}
