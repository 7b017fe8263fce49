/*
 * Converts between a level bar's position and its pixels, and decides what a mouse press or move
 * should do. It calls no window functions: ColumnPress and ColumnMove return a ColumnAction for
 * the caller to carry out, and the only state changed here is the dragging flag. Painting and hit
 * testing share the same rectangles, so a click lands on what is drawn.
 */
#include "column_model.h"

namespace {

int TrackHeight(const QvRect& c)
{
    return c.bottom - c.top - 2 * kColumnBand;
}

ColumnAction SetTo(const QvColumnState& s, int pos, ColumnAction a = {})
{
    if (pos != s.position) {
        a.setPos = true;
        a.pos = pos;
    }
    return a;
}

}  // namespace

QvRect ColumnTrack(const QvRect& c)
{
    return {c.left, c.top + kColumnBand, c.right, c.bottom - kColumnBand};
}

int ColumnFillTop(const QvColumnState& s, const QvRect& c)
{
    const int wellTop = c.top + kColumnBand;
    const int wellBottom = c.bottom - kColumnBand;
    if (s.maximum == 0)
        return s.position == 0 ? wellTop : wellBottom;
    // In a client 110 high the track is 100: position 3 of 6 gives 100 * 3 / 6 = 50, so the fill
    // starts 55 below the top.
    const double fill = static_cast<double>(TrackHeight(c)) * (s.maximum - s.position) / s.maximum;
    if (fill <= 0)
        return wellTop;
    if (fill >= wellBottom - wellTop)
        return wellBottom;
    return wellTop + static_cast<int>(fill);
}

QvRect ColumnThumbRect(const QvColumnState& s, const QvRect& c)
{
    const int m = (c.right - c.left - kColumnThumbWidth) / 2;
    // Tested before the maximum, so a bar whose maximum is 0 shows its thumb at the bottom.
    if (s.position <= 0)  // a negative position rests at the bottom like 0
        return {c.left + m, c.bottom - kColumnThumbHeight, c.right - m, c.bottom - 1};
    if (s.position == s.maximum)
        return {c.left + m, c.top + 1, c.right - m, c.top + kColumnThumbHeight};
    const int top = ColumnFillTop(s, c);
    return {c.left + m, top - 7, c.right - m, top + 6};
}

int ColumnPositionFromY(const QvColumnState& s, const QvRect& c, int y)
{
    const int h = TrackHeight(c);
    if (h <= 0)
        return 0;
    // The inverse of ColumnFillTop, rounded to the nearest position: in a client from 0 to 110
    // with maximum 6, y = 40 gives 65 * 6 / 100 + 0.5 = 4.4, so 4.
    return static_cast<int>(static_cast<double>(c.bottom - kColumnBand - y) * s.maximum / h + 0.5);
}

ColumnAction ColumnPress(QvColumnState& s, const QvRect& c, QvPoint p)
{
    ColumnAction a;
    if (!s.interactive)
        return a;
    a.capture = true;
    // The thumb overlaps the bands and the track, so it is tested first: grabbing it starts a drag
    // without moving the level.
    if (s.thumbShown && QvPtInRect(ColumnThumbRect(s, c), p)) {
        s.dragging = 1;
        a.handCursor = true;
        return a;
    }
    if (QvPtInRect({c.left, c.top, c.right, c.top + kColumnBand}, p))
        return SetTo(s, s.maximum, a);
    if (QvPtInRect({c.left, c.bottom - kColumnBand, c.right, c.bottom}, p))
        return SetTo(s, 0, a);
    if (QvPtInRect(ColumnTrack(c), p))
        return SetTo(s, ColumnPositionFromY(s, c, p.y), a);
    return a;
}

ColumnAction ColumnMove(const QvColumnState& s, const QvRect& c, QvPoint p)
{
    ColumnAction a;
    if (!s.interactive)
        return a;
    if (!s.dragging) {
        a.handCursor = s.thumbShown && QvPtInRect(ColumnThumbRect(s, c), p);
        return a;
    }
    a.handCursor = true;
    // Beyond either end only y counts, so a drag that overshoots still reaches the maximum or 0,
    // wherever x is.
    if (p.y < c.top + kColumnBand)
        return SetTo(s, s.maximum, a);
    if (p.y > c.bottom - kColumnBand)
        return SetTo(s, 0, a);
    if (QvPtInRect(ColumnTrack(c), p))
        return SetTo(s, ColumnPositionFromY(s, c, p.y), a);
    return a;
}
