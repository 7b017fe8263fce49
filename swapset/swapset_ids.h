// Resource and control identifiers of Swapset.
#pragma once

#define IDD_SWAPSET 102
#define IDR_MAINFRAME 129

// The message map and the dialog's calls find controls by these numbers, so each must stay
// distinct.
#define IDC_SCHEMES 1000
#define IDC_UPDATE 1002
#define IDC_CURRENT 1003
#define IDC_COMPARE_INI 1004
#define IDC_COMPARE_FOLDERS 1005
#define IDC_BROWSE 1006
#define IDC_PACK_PATH 1007
#define IDC_NEW_NAME 1008
#define IDC_IMPORT 1009
