// Resource and control numbers of optedit.
#pragma once

#define IDD_OPTION 101        // the option dialog
#define IDI_OPTEDIT 102
#define IDM_MAIN 103          // the File menu
#define IDC_STATUS_BAR 104
#define IDC_KEY_LIST 0        // the main window's report list

#define IDM_SAVE 40002
#define IDM_EXIT 40004

#define IDC_SHOW 1001         // show choice
#define IDC_DISPLAY_NAME 1002
#define IDC_PAIR_SAVE 1003    // saved value of a pair
#define IDC_PAIR_DISPLAY 1004 // display value of a pair
#define IDC_STORE_PAIR 1005   // add or replace a pair
#define IDC_PAIRS 1006
#define IDC_PAIR_UP 1007
#define IDC_PAIR_DOWN 1008
#define IDC_PAIR_DELETE 1009
#define IDC_VALUE 1010
