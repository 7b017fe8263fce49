/*
 * Carries an option list into the rows of a list view and back, column 0 holding the saved value
 * and column 1 the display value.
 */
#include "options/option_listview.h"

#include "options/option_files.h"
#include "options/option_scan.h"

#include "wtl_listview.h"

void FillOptionList(const char* options, HWND listView)
{
    WTL::CListViewCtrl list(listView);
    int row = 0;
    option_scan::ScanOptionList(options, [&](const std::string& saveValue, const std::string& displayValue) {
        // A sorting list view may place the row elsewhere than asked, so the text goes to the
        // returned index.
        const int inserted = list.InsertItem(row++, saveValue.c_str());
        if (inserted >= 0)
            list.SetItemText(inserted, 1, displayValue.c_str());
    });
}

void BuildOptionList(HWND listView, std::string& options)
{
    WTL::CListViewCtrl list(listView);
    options.clear();
    const int rows = list.GetItemCount();
    for (int row = 0; row < rows; ++row)
        AppendOptionPair(options, list.GetItemText(row, 0), list.GetItemText(row, 1));
}
