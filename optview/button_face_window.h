// The windows of optview show the button-face colour between their rows and
// beside the button bar, as dialogs do.
#pragma once
#include <windows.h>
#include "xwindow.h"

template <class T>
class ButtonFaceWindowT : public XWindowT<T> {
public:
    explicit ButtonFaceWindowT(LPCSTR className) : XWindowT<T>(className) {}

    void GetWndClassInfo(WNDCLASSEXA& wc) override
    {
        XWindow::GetWndClassInfo(wc);
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    }
};
