// Level bar: state and position arithmetic over the client rectangle.
#pragma once
#include <cstdint>
#include "geometry.h"

struct QvColumnState {
    int maximum = 6;
    int position = 3;
    uint32_t fillColour = 0x0000FFFF;  // RGB(255, 255, 0)
    int thumbShown = 1;
    int dragging = 0;
    int interactive = 1;
};

constexpr int kColumnThumbWidth = 30;
constexpr int kColumnThumbHeight = 14;
constexpr int kColumnBand = 5;
constexpr int kColumnTickSpacing = 5;

// Top of the fill inside the well, kept within the well for every state
// (a maximum of 0 or a negative position would otherwise leave it).
int ColumnFillTop(const QvColumnState& s, const QvRect& client);
QvRect ColumnThumbRect(const QvColumnState& s, const QvRect& client);
QvRect ColumnTrack(const QvRect& client);
int ColumnPositionFromY(const QvColumnState& s, const QvRect& client, int y);

// What a press or a move asks of the window: capture, drag, a cursor and a
// new position (setPos) that differs from the current one.
struct ColumnAction {
    bool capture = false;
    bool handCursor = false;
    bool setPos = false;
    int pos = 0;
};

// The press also starts a drag in s when it hits the thumb.
ColumnAction ColumnPress(QvColumnState& s, const QvRect& client, QvPoint p);
ColumnAction ColumnMove(const QvColumnState& s, const QvRect& client, QvPoint p);
