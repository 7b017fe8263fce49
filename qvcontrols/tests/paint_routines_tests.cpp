/*
 * Checks the painting routines by drawing into a small in-memory bitmap and comparing the pixels
 * that come out. Each test makes a white Canvas, hands its context to a routine, then reads rows
 * back as strings of letters, so a failure prints the picture. White left around the painted area
 * shows whether a routine went past its rectangle.
 */
#include <gtest/gtest.h>
#include <string>
#include "paint_routines.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// A 24-bit memory canvas, white at the start.
class Canvas {
public:
    Canvas(int w, int h) : m_w(w), m_h(h)
    {
        HDC screen = GetDC(nullptr);
        m_dc = CreateCompatibleDC(screen);
        // Made from the screen context, because a fresh memory context holds a monochrome bitmap
        // and a bitmap compatible with that would lose the colours.
        m_bitmap = CreateCompatibleBitmap(screen, w, h);
        ReleaseDC(nullptr, screen);
        m_old = SelectObject(m_dc, m_bitmap);
        const RECT all = {0, 0, w, h};
        PaintSolidRect(m_dc, &all, kWhite);
    }
    ~Canvas()
    {
        // GDI does not delete a bitmap that is still selected, so the first one goes back before
        // DeleteObject.
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }
    // One letter per pixel: r, b, w or ? for any other colour.
    std::string Row(int y) const
    {
        std::string out;
        for (int x = 0; x < m_w; ++x) {
            const COLORREF c = At(x, y);
            out += c == kRed ? 'r' : c == kBlue ? 'b' : c == kWhite ? 'w' : '?';
        }
        return out;
    }

private:
    int m_w, m_h;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

TEST(PaintRoutines, SolidBoxTakesNegativeSizesWithCornersSwapped)
{
    Canvas c(6, 3);
    PaintSolidBox(c.dc(), 4, 2, -3, -2, kRed);  // (1, 0) to (4, 2)
    EXPECT_EQ("wrrrww", c.Row(0));
    EXPECT_EQ("wrrrww", c.Row(1));
    EXPECT_EQ("wwwwww", c.Row(2));
    // Read after the red box and compared after a blue one: a routine that left its fill colour
    // behind would give red here and blue later.
    const int saved = GetBkColor(c.dc());
    PaintSolidBox(c.dc(), 0, 0, 1, 1, kBlue);
    EXPECT_EQ(saved, static_cast<int>(GetBkColor(c.dc())));  // the context as it was
}

TEST(PaintRoutines, TwoToneFrameColoursTopLeftAndBottomRight)
{
    Canvas c(5, 4);
    const RECT r = {0, 0, 4, 3};
    // The rectangle excludes its right and bottom edges, so the frame covers columns 0 to 3 and
    // rows 0 to 2. The second colour takes both shared corners, (3, 0) and (0, 2).
    PaintTwoToneFrame(c.dc(), &r, kRed, kBlue);
    EXPECT_EQ("rrrbw", c.Row(0));
    EXPECT_EQ("rwwbw", c.Row(1));
    EXPECT_EQ("bbbbw", c.Row(2));
    EXPECT_EQ("wwwww", c.Row(3));
}

TEST(PaintRoutines, NineSliceKeepsCornersAndStretchesTheRest)
{
    // Source 10 x 8: red corners of 4 x 3, blue elsewhere.
    Canvas src(10, 8);
    const RECT all = {0, 0, 10, 8};
    PaintSolidRect(src.dc(), &all, kBlue);
    // The far corners start at 10 - 4 = 6 and 8 - 3 = 5, which leaves a blue strip 2 pixels wide
    // and 2 high between them.
    for (int x : {0, 6})
        for (int y : {0, 5})
            PaintSolidBox(src.dc(), x, y, 4, 3, kRed);
    HBITMAP bitmap = CreateCompatibleBitmap(src.dc(), 10, 8);
    {
        HDC copy = CreateCompatibleDC(src.dc());
        HGDIOBJ old = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, 10, 8, src.dc(), 0, 0, SRCCOPY);
        // A bitmap can be selected into one context at a time, so it is released here before
        // PaintNineSlice gets it.
        SelectObject(copy, old);
        DeleteDC(copy);
    }

    for (int whiteCentre : {0, 1}) {
        Canvas c(22, 12);
        const RECT r = {1, 1, 21, 11};
        // The target is 20 x 10. With corners kept at 4 x 3, the centre is 20 - 8 = 12 wide and 10
        // - 6 = 4 high, on rows 4 to 7.
        PaintNineSlice(c.dc(), &r, bitmap, whiteCentre);
        // The canvas is already white, so 'w' proves that no blue reached the centre, not that
        // white was painted.
        const char centre = whiteCentre ? 'w' : 'b';
        EXPECT_EQ("wwwwwwwwwwwwwwwwwwwwww", c.Row(0));
        EXPECT_EQ("wrrrrbbbbbbbbbbbbrrrrw", c.Row(1));
        EXPECT_EQ("wrrrrbbbbbbbbbbbbrrrrw", c.Row(3));
        EXPECT_EQ("wbbbb" + std::string(12, centre) + "bbbbw", c.Row(4));
        EXPECT_EQ("wbbbb" + std::string(12, centre) + "bbbbw", c.Row(7));
        EXPECT_EQ("wrrrrbbbbbbbbbbbbrrrrw", c.Row(8));
        EXPECT_EQ("wrrrrbbbbbbbbbbbbrrrrw", c.Row(10));
        EXPECT_EQ("wwwwwwwwwwwwwwwwwwwwww", c.Row(11));
    }
    PaintNineSlice(nullptr, &all, bitmap, 0);  // nothing to paint into: no effect
    PaintNineSlice(src.dc(), &all, nullptr, 0);
    EXPECT_EQ(kRed, src.At(0, 0));
    DeleteObject(bitmap);
}

}  // namespace
