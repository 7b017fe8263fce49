#include "option_dialog.h"

#include "optedit_ids.h"
#include "options/option_listview.h"

COptionDlg::COptionDlg(ConfigEntry* entry) : m_entry(entry), m_selectedRow(-1), m_combo(NULL)
{
    m_msgTable.Add(WM_INITDIALOG, &COptionDlg::OnInitDialog);
    m_cmdTable.Add(IDOK, &COptionDlg::OnOK);
    m_cmdTable.Add(IDCANCEL, &COptionDlg::OnCancel);
    m_cmdTable.Add(IDC_STORE_PAIR, &COptionDlg::OnSavePair);
    m_cmdTable.Add(IDC_PAIR_UP, &COptionDlg::OnMoveUp);
    m_cmdTable.Add(IDC_PAIR_DOWN, &COptionDlg::OnMoveDown);
    m_cmdTable.Add(IDC_PAIR_DELETE, &COptionDlg::OnDeletePair);
    m_notifyTable.Add(IDC_PAIRS, LVN_ITEMCHANGED, &COptionDlg::OnPairChanged);
}

COptionDlg::~COptionDlg() = default;

std::string COptionDlg::FieldText(int id) const
{
    return ATL::WholeWindowText(GetDlgItem(id));
}

std::string COptionDlg::CellText(int row, int column) const
{
    return m_pairList.GetItemText(row, column);
}

void COptionDlg::Refuse(LPCSTR text, int focusId)
{
    MessageBoxA(m_hWnd, text, "错误", MB_ICONERROR);
    if (focusId)
        ::SetFocus(GetDlgItem(focusId));
}

LRESULT COptionDlg::OnInitDialog(WPARAM, LPARAM, BOOL&)
{
    SetWindowTextA(m_hWnd, m_entry->key.c_str());
    m_combo = GetDlgItem(IDC_SHOW);
    // Sorted by the box: index 0 is "不显示", index 1 "显示", the show flag.
    SendDlgItemMessageA(m_hWnd, IDC_SHOW, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("显示"));
    SendDlgItemMessageA(m_hWnd, IDC_SHOW, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("不显示"));

    m_pairList = GetDlgItem(IDC_PAIRS);
    m_pairList.InsertColumn(0, "保存值");
    m_pairList.InsertColumn(1, "显示值");
    m_pairList.SetColumnWidth(0, 200);
    m_pairList.SetColumnWidth(1, 200);
    m_pairList.SetExtendedListViewStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

    for (int id : {IDC_VALUE, IDC_DISPLAY_NAME, IDC_PAIR_SAVE, IDC_PAIR_DISPLAY})
        LimitTyping(GetDlgItem(id));
    m_shownValue = ShowText(GetDlgItem(IDC_VALUE), m_entry->value);
    if (const OptionDef* def = m_entry->def) {
        // A flag other than 0 and 1 selects nothing.
        ::SendMessageA(m_combo, CB_SETCURSEL, static_cast<WPARAM>(def->show), 0);
        m_shownName = ShowText(GetDlgItem(IDC_DISPLAY_NAME), def->displayName);
        FillOptionList(def->options.c_str(), m_pairList);
        m_shownOptions.value = def->options;
    } else {
        m_shownName = ShowText(GetDlgItem(IDC_DISPLAY_NAME), m_entry->key);
    }
    BuildOptionList(m_pairList, m_shownOptions.text);
    return 0;
}

LRESULT COptionDlg::OnOK(WPARAM, LPARAM, BOOL&)
{
    // What the user left alone is stored as it was read.
    const std::string displayName = m_shownName.Take(FieldText(IDC_DISPLAY_NAME));
    if (displayName.empty()) {
        Refuse("显示名称不能为空.", IDC_DISPLAY_NAME);
        return 0;
    }
    const int flag = static_cast<int>(::SendMessageA(m_combo, CB_GETCURSEL, 0, 0));
    if (flag < 0) {
        Refuse("是否显示必选.", IDC_SHOW);
        return 0;
    }
    std::string built;
    BuildOptionList(m_pairList, built);
    const std::string options = m_shownOptions.Take(built);
    m_entry->value = m_shownValue.Take(FieldText(IDC_VALUE));
    if (!m_entry->def)
        m_entry->def = new OptionDef;
    OptionDef& def = *m_entry->def;
    def.name = m_entry->key;
    def.show = flag;
    def.options = options;
    def.displayName = displayName;
    EndDialog(IDOK);
    return 0;
}

LRESULT COptionDlg::OnCancel(WPARAM, LPARAM, BOOL&)
{
    EndDialog(IDCANCEL);
    return 0;
}

LRESULT COptionDlg::OnSavePair(WPARAM, LPARAM, BOOL&)
{
    const std::string saveValue = FieldText(IDC_PAIR_SAVE);
    if (saveValue.empty()) {
        Refuse("保存值不能为空.", IDC_PAIR_SAVE);
        return 0;
    }
    const std::string displayValue = FieldText(IDC_PAIR_DISPLAY);
    if (displayValue.empty()) {
        Refuse("显示不能为空.", IDC_PAIR_DISPLAY);
        return 0;
    }
    // Every row counts, the one being replaced too; saved values may repeat.
    const int rows = m_pairList.GetItemCount();
    for (int row = 0; row < rows; ++row) {
        if (CellText(row, 1) == displayValue) {
            Refuse("显示名称不能重复.", 0);
            return 0;
        }
    }
    SetDlgItemTextA(m_hWnd, IDC_PAIR_SAVE, "");
    SetDlgItemTextA(m_hWnd, IDC_PAIR_DISPLAY, "");
    if (m_selectedRow >= 0) {
        const int row = m_selectedRow;
        m_pairList.SetItemText(row, 0, saveValue.c_str());
        m_pairList.SetItemText(row, 1, displayValue.c_str());
        m_selectedRow = -1;
    } else {
        const int row = m_pairList.InsertItem(rows, saveValue.c_str());
        if (row >= 0)
            m_pairList.SetItemText(row, 1, displayValue.c_str());
    }
    return 0;
}

void COptionDlg::SwapPairs(int row, int other)
{
    for (int column = 0; column < 2; ++column) {
        const std::string a = CellText(row, column);
        const std::string b = CellText(other, column);
        m_pairList.SetItemText(row, column, b.c_str());
        m_pairList.SetItemText(other, column, a.c_str());
    }
}

LRESULT COptionDlg::OnMoveUp(WPARAM, LPARAM, BOOL&)
{
    const int row = SelectedPair();
    if (row > 0)
        SwapPairs(row, row - 1);
    return 0;
}

LRESULT COptionDlg::OnMoveDown(WPARAM, LPARAM, BOOL&)
{
    const int row = SelectedPair();
    if (row >= 0 && row + 1 < m_pairList.GetItemCount())
        SwapPairs(row, row + 1);
    return 0;
}

LRESULT COptionDlg::OnDeletePair(WPARAM, LPARAM, BOOL&)
{
    const int row = SelectedPair();
    if (row >= 0) {
        m_pairList.DeleteItem(row);
        m_selectedRow = -1;
    }
    return 0;
}

LRESULT COptionDlg::OnPairChanged(WPARAM, LPARAM, BOOL&)
{
    const int row = SelectedPair();
    if (row < 0)
        return 0;
    SetDlgItemTextA(m_hWnd, IDC_PAIR_SAVE, CellText(row, 0).c_str());
    SetDlgItemTextA(m_hWnd, IDC_PAIR_DISPLAY, CellText(row, 1).c_str());
    m_selectedRow = row;
    return 0;
}
