// One option row: the display name and either a drop-down list of the
// allowed values or a free-text field.
#pragma once
#include <windows.h>
#include <string>
#include "options/option_files.h"
#include "xdialog.h"
#include "xfield_text.h"

class CItemDialog : public XDialogT<CItemDialog> {
public:
    // entry has a definition that is shown; the row does not own it.
    explicit CItemDialog(ConfigEntry* entry);
    // The dialog window must be gone already.
    ~CItemDialog() override;

    bool IsListRow() const { return !m_entry->def->options.empty(); }
    // Shows the display name and the entry's value; for a list row the
    // allowed values are parsed anew.
    BOOL FillRow();
    // What the row shows now: a text field's whole text (the value it was
    // filled from while the text is as filled) or the saved value of the
    // chosen item. A row that shows no allowed value, or has no window, reads
    // as its entry's value, so that saving never blanks it.
    std::string GetValue();
    BOOL StoreValue();

    ConfigEntry* m_entry;
    OptionPairList m_pairs;
    XShownText m_shown;   // a text row's value when filled

private:
    LRESULT OnInitRow(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnValueCommand(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    void FreePairs();
};
