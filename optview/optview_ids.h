// Resource and control numbers of optview.
#pragma once

#define IDD_ROW_LIST 101      // a row with a drop-down list of allowed values
#define IDD_ROW_TEXT 102      // a row with a free-text field
#define IDD_CMD_BAR 103       // the save/cancel button bar
#define IDC_STATUS_BAR 104
#define IDI_OPTVIEW 105

#define IDC_SAVE 1            // the bar's buttons: the dialog keys Enter and Escape
#define IDC_DISCARD 2         // give the same commands
#define IDC_LABEL 1001
#define IDC_VALUE 1002
