// What programs include of the MFC stand-in.
#pragma once
#include "afx_app.h"
#include "afx_dialog.h"
#include "afx_files.h"
