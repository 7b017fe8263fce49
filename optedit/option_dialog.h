// The option dialog: one config.ini entry's value and its definition (shown
// or not, display name, allowed values as pairs), changed only on confirm.
#pragma once
#include <windows.h>
#include <string>
#include "options/option_files.h"
#include "wtl_listview.h"
#include "xdialog.h"
#include "xfield_text.h"

class COptionDlg : public XDialogT<COptionDlg> {
public:
    // The dialog does not own entry; on confirm it may give it a new definition.
    explicit COptionDlg(ConfigEntry* entry);
    ~COptionDlg() override;

    ConfigEntry* m_entry;
    int m_selectedRow;
    HWND m_combo;
    WTL::CListViewCtrl m_pairList;
    // The value, display name and option list as shown when the dialog opened.
    XShownText m_shownValue;
    XShownText m_shownName;
    XShownText m_shownOptions;

private:
    LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnOK(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnCancel(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSavePair(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnMoveUp(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnMoveDown(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnDeletePair(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnPairChanged(WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    // Whole texts, however long.
    std::string FieldText(int id) const;
    std::string CellText(int row, int column) const;
    int SelectedPair() const { return m_pairList.GetNextItem(-1, LVNI_SELECTED); }
    void SwapPairs(int row, int other);
    void Refuse(LPCSTR text, int focusId);
};
