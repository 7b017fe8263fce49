/*
 * Draws the solid boxes, frames and stretched bitmaps of the controls. The box and frame routines
 * build on PaintSolidRect, while PaintNineSlice puts the bitmap into a temporary context and
 * passes it to PaintNineSliceFrom.
 */
#include "paint_routines.h"
#include <utility>

SIZE QvBitmapSize(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

void PaintSolidRect(HDC dc, const RECT* rect, COLORREF colour)
{
    const int saved = SaveDC(dc);
    SetBkColor(dc, colour);
    // With no characters to draw, ETO_OPAQUE just fills the rectangle with the background colour,
    // so no brush is needed.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    RestoreDC(dc, saved);
}

void PaintSolidBox(HDC dc, int x, int y, int cx, int cy, COLORREF colour)
{
    // x = 10 with cx = -1 covers column 9: the edges 10 and 9 are swapped.
    RECT r = {x, y, x + cx, y + cy};
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    PaintSolidRect(dc, &r, colour);
}

// first takes the top and left edges, second the right and bottom. The top right and bottom left
// corners belong to second, since the first two strips stop a pixel short.
void PaintTwoToneFrame(HDC dc, const RECT* rect, COLORREF first, COLORREF second)
{
    const int x = rect->left, y = rect->top;
    const int cx = rect->right - rect->left, cy = rect->bottom - rect->top;
    PaintSolidBox(dc, x, y, cx - 1, 1, first);
    PaintSolidBox(dc, x, y, 1, cy - 1, first);
    PaintSolidBox(dc, x + cx, y, -1, cy, second);
    PaintSolidBox(dc, x, y + cy, cx, -1, second);
}

// Corners are copied unscaled and the rest is stretched: a 100 x 20 rect leaves a centre of 92 x
// 14.
void PaintNineSliceFrom(HDC dc, const RECT* rect, HDC src, int w, int h, int whiteCentre)
{
    const int L = rect->left, T = rect->top, R = rect->right, B = rect->bottom;
    BitBlt(dc, L, T, 4, 3, src, 0, 0, SRCCOPY);
    BitBlt(dc, R - 4, T, 4, 3, src, w - 4, 0, SRCCOPY);
    BitBlt(dc, L, B - 3, 4, 3, src, 0, h - 3, SRCCOPY);
    BitBlt(dc, R - 4, B - 3, 4, 3, src, w - 4, h - 3, SRCCOPY);
    StretchBlt(dc, L + 4, T, R - L - 8, 3, src, 4, 0, w - 8, 3, SRCCOPY);
    StretchBlt(dc, L + 4, B - 3, R - L - 8, 3, src, 4, h - 3, w - 8, 3, SRCCOPY);
    StretchBlt(dc, L, T + 3, 4, B - T - 6, src, 0, 3, 4, h - 6, SRCCOPY);
    StretchBlt(dc, R - 4, T + 3, 4, B - T - 6, src, w - 4, 3, 4, h - 6, SRCCOPY);
    if (whiteCentre)
        PaintSolidBox(dc, L + 4, T + 3, R - L - 8, B - T - 6, RGB(255, 255, 255));
    else
        StretchBlt(dc, L + 4, T + 3, R - L - 8, B - T - 6, src, 4, 3, w - 8, h - 6, SRCCOPY);
}

void PaintNineSlice(HDC dc, const RECT* rect, HBITMAP bitmap, int whiteCentre)
{
    if (!dc || !rect || !bitmap)
        return;
    const SIZE size = QvBitmapSize(bitmap);
    HDC src = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(src, bitmap);
    PaintNineSliceFrom(dc, rect, src, size.cx, size.cy, whiteCentre);
    // The bitmap must leave the context before that is deleted, and it can be in only one context
    // at a time.
    SelectObject(src, old);
    DeleteDC(src);
}
