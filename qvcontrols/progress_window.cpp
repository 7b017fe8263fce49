/*
 * Runs the busy bar, a frame in which a train of blocks moves while a timer is on. QVPM_RUN starts
 * or stops the timer and sets the speed; each tick advances the state through TrainTick and
 * repaints. A timerId of 0 means stopped, and then only the frame is drawn.
 */
#include "busy_train.h"
#include "library.h"
#include "paint_routines.h"
#include "qvcontrols.h"
#include "window_state.h"

namespace {

const UINT_PTR kTrainTimer = 1;

void Paint(HWND hwnd, const QvProgressBarState& s)
{
    if (!g_qvLibrary.busyBar) {
        PAINTSTRUCT ps;
        // Even with nothing to draw, BeginPaint must validate the window, or WM_PAINT would keep
        // coming.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return;
    }
    BufferedPaint paint(hwnd, 1);
    const RECT& c = paint.client();
    const SIZE size = QvBitmapSize(g_qvLibrary.busyBar);
    HDC src = CreateCompatibleDC(paint.dc());
    HGDIOBJ old = SelectObject(src, g_qvLibrary.busyBar);
    PaintNineSliceFrom(paint.dc(), &c, src, size.cx, size.cy, 1);
    // The blocks are cut from the bitmap's centre, inside its 4 x 3 border, and stretched to the
    // inner height of the bar.
    if (s.timerId)
        for (int i = 0; i < kTrainBlocks; ++i)
            StretchBlt(paint.dc(), s.x + kTrainBlockPitch * i, c.top + 3, kTrainBlockWidth, c.bottom - c.top - 6,
                       src, 4, 3, kTrainBlockWidth, size.cy - 6, SRCCOPY);
    SelectObject(src, old);
    DeleteDC(src);
}

LRESULT Run(HWND hwnd, QvProgressBarState& s, WPARAM wp, LPARAM lp)
{
    // The old timer goes first, so running again only changes the speed and a zero wParam just
    // stops.
    if (s.timerId)
        KillTimer(hwnd, s.timerId);
    s.timerId = 0;
    if (wp)
        s.timerId = static_cast<unsigned>(SetTimer(hwnd, kTrainTimer, TrainPeriodOf(static_cast<unsigned>(lp)), nullptr));
    s.step = TrainStepOf(static_cast<unsigned>(lp), s.step);
    return 0;
}

}  // namespace

LRESULT CALLBACK QvProgressBarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CREATE)
        return CreateState<QvProgressBarState>(hwnd);
    QvProgressBarState* s = StateOf<QvProgressBarState>(hwnd);
    if (!s)
        return msg == QVPM_RUN ? -1 : DefWindowProcA(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_DESTROY:
        if (s->timerId)
            KillTimer(hwnd, s->timerId);
        DestroyState<QvProgressBarState>(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(hwnd, *s);
        return 0;
    case WM_TIMER:
        // A tick already queued when the timer was killed can still arrive; it is ignored.
        if (s->timerId && wp == s->timerId) {
            const QvRect c = ClientRect(hwnd);
            TrainTick(*s, c.left, c.right);
            Repaint(hwnd);
        }
        return 0;
    case QVPM_RUN:
        return Run(hwnd, *s, wp, lp);
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}
