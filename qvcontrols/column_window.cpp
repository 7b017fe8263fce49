/*
 * Runs the level bar's window: it paints the bar, answers the QVCM_ messages and feeds mouse input
 * to the column model. A press or move becomes a ColumnAction, which Perform carries out; a
 * changed position goes through SetPos, which stores it, repaints and notifies the parent. State
 * is created on WM_CREATE and destroyed on WM_DESTROY. The parent's handlers run in the middle of
 * this, so state must be fetched again after a notification.
 */
#include <new>
#include "column_model.h"
#include "library.h"
#include "paint_routines.h"
#include "qvcontrols.h"
#include "window_state.h"

namespace {

const COLORREF kBevelDark = RGB(172, 168, 153);
const COLORREF kWhite = RGB(255, 255, 255);

LRESULT SetPos(HWND hwnd, int pos)
{
    QvColumnState* s = StateOf<QvColumnState>(hwnd);
    if (!s || pos > s->maximum)
        return 0;
    // An unchanged position succeeds without a notification, so a parent that sets the same value
    // from its handler does not start a loop.
    if (pos == s->position)
        return 1;
    // Stored before the parent is told, so a handler that asks for QVCM_GETPOS gets the new value.
    s->position = pos;
    Repaint(hwnd);
    NMHDR hdr;
    NotifyParent(hwnd, &hdr, QVCN_POSCHANGED);
    return 1;
}

void Perform(HWND hwnd, const ColumnAction& a)
{
    if (a.capture)
        SetCapture(hwnd);
    if (a.handCursor)
        SetCursor(LoadCursorA(nullptr, IDC_HAND));
    // Kept last, since it may notify the parent, whose handler may destroy the bar.
    if (a.setPos)
        SetPos(hwnd, a.pos);
}

QvPoint PointOf(LPARAM lp)
{
    // A captured mouse can leave the client, so the words must be read as signed: y = -3 arrives
    // as 65533 and would otherwise count as below the bar, giving 0 instead of the maximum.
    return {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

void PaintThumb(HDC dc, RECT t)
{
    const int saved = SaveDC(dc);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, t.left, t.top, t.right, t.bottom);
    InflateRect(&t, -1, -1);
    PaintTwoToneFrame(dc, &t, kWhite, RGB(128, 128, 128));
    InflateRect(&t, -1, -1);
    PaintSolidRect(dc, &t, RGB(192, 192, 192));
    InflateRect(&t, -2, -2);
    PaintTwoToneFrame(dc, &t, kWhite, RGB(128, 128, 128));
    InflateRect(&t, -1, -1);
    // The insets add up to 5 a side, which leaves a black core of 20 by 3 in a thumb of 30 by 13.
    PaintSolidRect(dc, &t, RGB(0, 0, 0));
    RestoreDC(dc, saved);
}

void Paint(HWND hwnd, const QvColumnState& s)
{
    BufferedPaint paint(hwnd);
    HDC dc = paint.dc();
    RECT r = paint.client();
    const QvRect client = ClientRect(hwnd);
    {
        ScopedPen outer(dc, PS_SOLID, RGB(236, 233, 216));
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    InflateRect(&r, -1, -1);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    InflateRect(&r, -1, -1);
    PaintTwoToneFrame(dc, &r, kWhite, kBevelDark);
    InflateRect(&r, -1, -1);
    PaintTwoToneFrame(dc, &r, kBevelDark, kWhite);
    InflateRect(&r, -1, -1);
    PaintTwoToneFrame(dc, &r, kBevelDark, kWhite);
    InflateRect(&r, -1, -1);
    // Five insets of one pixel equal kColumnBand, so this well matches the one ColumnFillTop
    // computes. Changing the number of frames means changing the constant too.
    const RECT well = r;
    PaintSolidRect(dc, &well, RGB(65, 65, 65));
    // Needed when the maximum is 0 as well: ColumnFillTop then returns the top of the well, and
    // the fill would cover all of it.
    if (s.position != 0) {
        const RECT fill = {well.left, ColumnFillTop(s, client), well.right, well.bottom};
        PaintSolidRect(dc, &fill, s.fillColour);
    }
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, well.left, well.top, well.right, well.bottom);
    for (int y = well.bottom - kColumnTickSpacing; y > well.top; y -= kColumnTickSpacing)
        Line(dc, well.left, y, well.right, y);
    if (s.thumbShown)
        PaintThumb(dc, ToRect(ColumnThumbRect(s, client)));
}

}  // namespace

LRESULT CALLBACK QvColumnProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CREATE)
        return CreateState<QvColumnState>(hwnd);
    QvColumnState* s = StateOf<QvColumnState>(hwnd);
    // Messages that arrive before WM_CREATE or after WM_DESTROY find no state and get the default
    // handling.
    if (!s)
        return DefWindowProcA(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_DESTROY:
        DestroyState<QvColumnState>(hwnd);
        return 0;
    case WM_ERASEBKGND:
        // Paint covers the whole client, so erasing first would only add flicker.
        return 1;
    case WM_PAINT:
        Paint(hwnd, *s);
        return 0;
    case WM_LBUTTONDOWN: {
        NMHDR hdr;
        NotifyParent(hwnd, &hdr, NM_CLICK);
        // The parent may have destroyed the bar in its handler.
        if ((s = StateOf<QvColumnState>(hwnd)))
            Perform(hwnd, ColumnPress(*s, ClientRect(hwnd), PointOf(lp)));
        return 0;
    }
    case WM_MOUSEMOVE:
        Perform(hwnd, ColumnMove(*s, ClientRect(hwnd), PointOf(lp)));
        return 0;
    case WM_LBUTTONUP:
        if (s->interactive) {
            s->dragging = 0;
            ReleaseCapture();
        }
        return 0;
    case QVCM_GETPOS:
        return s->position;
    case QVCM_SETPOS:
        return SetPos(hwnd, static_cast<int>(lp));
    case QVCM_GETMAX:
        return s->maximum;
    case QVCM_SETMAX:
        // Refusing a maximum below the position, as SetPos refuses a position above the maximum,
        // keeps position <= maximum.
        if (static_cast<int>(lp) < s->position)
            return 0;
        if (s->maximum != static_cast<int>(lp)) {
            s->maximum = static_cast<int>(lp);
            Repaint(hwnd);
        }
        return 1;
    case QVCM_GETCOLOR:
        return s->fillColour;
    case QVCM_SETCOLOR:
        if (s->fillColour != static_cast<COLORREF>(lp)) {
            s->fillColour = static_cast<COLORREF>(lp);
            Repaint(hwnd);
        }
        return 1;
    case QVCM_SHOWTHUMB:
        // Compares truth values: going from 1 to 2 is no change and needs no repaint.
        if (!s->thumbShown != !lp) {
            s->thumbShown = static_cast<int>(lp);
            Repaint(hwnd);
        }
        return 0;
    case QVCM_SETINTERACTIVE:
        s->interactive = static_cast<int>(wp);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}
