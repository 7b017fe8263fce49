// Grid: columns, rows and cells, the layout of a paint, hit test, taps and
// the scroll arithmetic, over the grid's own state.
#pragma once
#include <cstdint>
#include "geometry.h"
#include "helperfunc.h"

constexpr int kGridTextMax = 126;  // characters kept of a title or cell text

struct GridColumn {
    int width = 10;
    int shown = 1;
    char title[128] = {};
};

struct GridCell {
    int parentDraws = 0;
    int editable = 0;
    int pencil = 1;
    char text[128] = {};
};

using GridRow = PointerArray<GridCell*>;

struct QvInfoGridState {
    uint32_t borderColour = 0x00B99D7F;      // RGB(127, 157, 185)
    uint32_t gridLineColour = 0x00D8E9EC;    // RGB(236, 233, 216)
    uint32_t headerLineColour = 0x006C7476;  // RGB(118, 116, 108)
    int headerShown = 1;
    int gridLinesShown = 1;
    int scrollBarOn = 0;
    int ownerData = 0;
    int ownerRowCount = 0;
    int headerHeight = 20;
    int rowHeight = 20;
    int selectedRow = -1;
    int selectedColumn = -1;
    PointerArray<GridColumn*> columns;
    PointerArray<GridRow*> rows;

    QvInfoGridState() = default;
    ~QvInfoGridState();
    QvInfoGridState(const QvInfoGridState&) = delete;
    QvInfoGridState& operator=(const QvInfoGridState&) = delete;
};

// Copies at most kGridTextMax characters and a terminator; null gives "".
void GridCopyText(char* dst, const char* src);

int GridRowCount(const QvInfoGridState& g);
int GridColumnCount(const QvInfoGridState& g);
GridColumn* GridColumnAt(QvInfoGridState& g, unsigned index);  // null for a bad index
GridCell* GridCellAt(QvInfoGridState& g, int row, int column);  // stored mode only

// 1, or 0 when memory runs out (nothing changed then).
int GridInsertColumn(QvInfoGridState& g, unsigned position, const char* title);
// Index of the new row; -1 in owner-data mode or when memory runs out.
int GridInsertRow(QvInfoGridState& g, unsigned position, const char* text);
int GridDeleteRow(QvInfoGridState& g, int index);
int GridDeleteAllRows(QvInfoGridState& g);

// Scroll range for n rows in a client height: page and total in pixels.
struct GridScrollRange {
    int page;
    int total;
};
GridScrollRange GridScrollRangeFor(const QvInfoGridState& g, int rows, int clientHeight);
// Distance of a page step; see the header-shown rule.
int GridPageStep(const QvInfoGridState& g, unsigned page);

enum class GridHitKind { Nothing, Header, Cell };
struct GridHit {
    GridHitKind kind;
    int row;
    int column;
};
GridHit GridHitTest(const QvInfoGridState& g, const QvRect& client, int scrollPos, QvPoint p);

// What a tap does: the selection is updated in g.
struct GridTapResult {
    bool repaint;
    bool notify;
};
GridTapResult GridTap(QvInfoGridState& g, const GridHit& hit);

// The client rectangle inset by 2, below the header when it is shown: the
// top of the first painted row.
QvRect GridBodyRect(const QvInfoGridState& g, const QvRect& client);
