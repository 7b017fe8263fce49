#include "options/option_listview.h"

#include "options/option_files.h"
#include "options/option_scan.h"

#include <commctrl.h>

namespace {

std::string CellText(HWND listView, int row, int column)
{
    char text[256] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(listView, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    // A text cut to the buffer is not always terminated by the control.
    text[sizeof text - 1] = '\0';
    return text;
}

}  // namespace

void FillOptionList(const char* options, HWND listView)
{
    int row = 0;
    option_scan::ScanOptionList(options, [&](const std::string& saveValue, const std::string& displayValue) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>(saveValue.c_str());
        const int inserted = static_cast<int>(
            SendMessageA(listView, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        ++row;
        if (inserted < 0)
            return;
        item.iItem = inserted;
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(displayValue.c_str());
        SendMessageA(listView, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    });
}

void BuildOptionList(HWND listView, std::string& options)
{
    options.clear();
    const int rows = static_cast<int>(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
        AppendOptionPair(options, CellText(listView, row, 0), CellText(listView, row, 1));
}
