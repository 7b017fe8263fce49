/*
 * Fills one option row from its entry and reads the shown value back. Creating the dialog runs
 * FillRow; later notifications are passed to the parent only while GetValue differs from the
 * entry, and the entry itself changes only in StoreValue. In a list row the combo box items and
 * m_pairs keep the same order, so a combo index is also a position in m_pairs.
 */
#include "item_dialog.h"

#include <iterator>
#include "optview_ids.h"
#include "whole_text.h"

CItemDialog::CItemDialog(ConfigEntry* entry) : m_entry(entry)
{
    m_msgTable.Add(WM_INITDIALOG, &CItemDialog::OnInitRow);
    m_cmdTable.Add(IDC_VALUE, &CItemDialog::OnValueCommand);
}

CItemDialog::~CItemDialog()
{
    FreePairs();
}

void CItemDialog::FreePairs()
{
    for (OptionPair* pair : m_pairs)
        delete pair;
    m_pairs.clear();
}

LRESULT CItemDialog::OnInitRow(WPARAM, LPARAM, BOOL&)
{
    if (!IsListRow())
        LimitTyping(GetDlgItem(IDC_VALUE));
    FillRow();
    return 0;
}

BOOL CItemDialog::FillRow()
{
    const OptionDef& def = *m_entry->def;
    SetDlgItemTextA(m_hWnd, IDC_LABEL, def.displayName.c_str());
    if (!IsListRow()) {
        m_shown = ShowText(GetDlgItem(IDC_VALUE), m_entry->value);
        return TRUE;
    }
    // A cancel fills the row again, so the old pairs and items are dropped together to keep their
    // indexes matched.
    FreePairs();
    SendDlgItemMessageA(m_hWnd, IDC_VALUE, CB_RESETCONTENT, 0, 0);
    ParseOptionList(def.options.c_str(), m_pairs);
    // By position: the list's sort style must not reorder the allowed values.
    int index = 0;
    int selected = -1;
    for (const OptionPair* pair : m_pairs) {
        SendDlgItemMessageA(m_hWnd, IDC_VALUE, CB_INSERTSTRING, index,
                            reinterpret_cast<LPARAM>(pair->displayValue.c_str()));
        // With duplicate saved values the last match wins: value b among a, b, b selects index 2.
        if (pair->saveValue == m_entry->value)
            selected = index;
        ++index;
    }
    if (selected >= 0)
        SendDlgItemMessageA(m_hWnd, IDC_VALUE, CB_SETCURSEL, selected, 0);
    return TRUE;
}

std::string CItemDialog::GetValue()
{
    if (!m_hWnd)
        return m_entry->value;
    if (!IsListRow()) {
        return m_shown.Take(ATL::WholeWindowText(GetDlgItem(IDC_VALUE)));
    }
    const LRESULT index = SendDlgItemMessageA(m_hWnd, IDC_VALUE, CB_GETCURSEL, 0, 0);
    // CB_ERR is -1, so the sign is tested before the cast, which would make it a huge number.
    if (index < 0 || static_cast<size_t>(index) >= m_pairs.size())
        return m_entry->value;
    return (*std::next(m_pairs.begin(), index))->saveValue;
}

BOOL CItemDialog::StoreValue()
{
    // From now on OnValueCommand compares with this stored value.
    m_entry->value = GetValue();
    return TRUE;
}

LRESULT CItemDialog::OnValueCommand(WPARAM wParam, LPARAM lParam, BOOL&)
{
    // Every notification of the value control (change, focus, drop-down) is a
    // chance to notice a change; only a real difference reaches the item window.
    if (GetValue() != m_entry->value)
        ::SendMessageA(GetParent(), WM_COMMAND, wParam, lParam);
    return 0;
}
