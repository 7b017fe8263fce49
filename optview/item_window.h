// The scrolling window of option rows above the button bar. It owns the
// entries of config.ini and one row dialog per shown entry, and notes whether
// any row's value differs from its entry's.
#pragma once
#include <windows.h>
#include <list>
#include "button_face_window.h"
#include "item_dialog.h"
#include "item_layout.h"
#include "options/option_files.h"

class CItemWindow : public ButtonFaceWindowT<CItemWindow> {
public:
    CItemWindow();
    // Deletes the rows (destroying any still there) and the entries with their definitions.
    ~CItemWindow() override;

    // One row per entry whose definition is shown, in entry order.
    void CreateRows();
    // Columns, visible rows, scroll range and gap for the current client size.
    void Layout();
    // Moves every row to its cell.
    void PlaceRows();
    void StoreRows();
    void RefillRows();
    void DestroyRows();
    // The rows, then the window.
    LRESULT Destroy();

    int m_visibleRows = 1;
    int m_columns = 2;
    int m_scrollMax = 0;
    int m_gap = 0;
    int m_scrollPos = 0;
    RECT m_cell = {};
    std::list<CItemDialog*> m_rows;
    ConfigEntryList m_entries;
    bool m_modified = false;

private:
    LRESULT OnCreate(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT OnValueChanged(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    ItemLayout CurrentLayout() const;
};
