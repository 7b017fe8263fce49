// Plain rectangle and point of the controls' arithmetic (same layout and
// meaning as the window system's: right and bottom exclusive).
#pragma once

struct QvRect {
    int left, top, right, bottom;
};

struct QvPoint {
    int x, y;
};

inline bool QvPtInRect(const QvRect& r, QvPoint p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

inline QvRect QvInflate(QvRect r, int d)
{
    return {r.left - d, r.top - d, r.right + d, r.bottom + d};
}
