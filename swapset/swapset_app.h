// The application object of Swapset: runs the scheme dialog once.
#pragma once
#include "mfc.h"

class CSwapsetApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
