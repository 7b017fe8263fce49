// Drawing routines of the controls; each leaves the context as it found it.
#pragma once
#include <windows.h>

// The size of a bitmap, 0 x 0 when it is null.
SIZE QvBitmapSize(HBITMAP bitmap);

void PaintSolidRect(HDC dc, const RECT* rect, COLORREF colour);
// Negative cx or cy take the rectangle with its corners swapped.
void PaintSolidBox(HDC dc, int x, int y, int cx, int cy, COLORREF colour);
void PaintTwoToneFrame(HDC dc, const RECT* rect, COLORREF first, COLORREF second);
// Bitmap cut into corners of 4 x 3, edges and centre, fitted to rect; the
// centre is white when whiteCentre is set.
void PaintNineSlice(HDC dc, const RECT* rect, HBITMAP bitmap, int whiteCentre);
// The same from a context that already holds the bitmap (of size w x h).
void PaintNineSliceFrom(HDC dc, const RECT* rect, HDC source, int w, int h, int whiteCentre);
