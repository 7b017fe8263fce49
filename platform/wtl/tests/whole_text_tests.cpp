// Whole texts from real controls, at every length around the read buffer's
// sizes and with double-byte characters across its ends.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "whole_text.h"
#include "wtl_listview.h"

namespace {

// ASCII and GBK texts whose double-byte characters fall on both sides of
// the sizes the reads go through (256 and its doubles).
std::vector<std::string> Texts()
{
    std::vector<std::string> texts = {"", "a", "\xD6\xD0", std::string(20000, 'z')};
    for (int length = 250; length <= 1030; ++length) {
        if (length > 262 && (length < 506 || length > 518) && length < 1018)
            continue;
        texts.push_back(std::string(length, 'a'));
        std::string gbk(length % 2, 'a');
        while (gbk.size() < static_cast<size_t>(length))
            gbk += "\xD6\xD0";   // 中
        texts.push_back(gbk);
    }
    return texts;
}

TEST(WholeText, ListViewCellsAndEditTextsComeBackUncut)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL,
                                  GetModuleHandleA(NULL), NULL);
    ASSERT_NE(nullptr, parent);
    WTL::CListViewCtrl list;
    ASSERT_NE(nullptr, list.Create(parent, RECT{0, 0, 380, 200}, NULL, WS_CHILD | LVS_REPORT));
    list.InsertColumn(0, "a");
    list.InsertColumn(1, "b");
    ASSERT_EQ(0, list.InsertItem(0, ""));
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 210, 380, 20, parent, NULL,
                                GetModuleHandleA(NULL), NULL);
    ASSERT_NE(nullptr, edit);
    SendMessageA(edit, EM_LIMITTEXT, 0, 0);

    for (const std::string& text : Texts()) {
        list.SetItemText(0, 1, text.c_str());
        EXPECT_EQ(text, list.GetItemText(0, 1)) << text.size();
        SetWindowTextA(edit, text.c_str());
        EXPECT_EQ(text, ATL::WholeWindowText(edit)) << text.size();
    }
    EXPECT_EQ("", list.GetItemText(5, 0)) << "no such row";
    DestroyWindow(parent);
}

}  // namespace
