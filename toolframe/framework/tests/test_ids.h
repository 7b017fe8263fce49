// Resource and control numbers of the framework's test program.
#pragma once
#define IDD_MODAL 201
#define IDD_ROW 202
#define IDD_MISSING 299
#define IDC_FIRST 1001
#define IDC_SECOND 1002
