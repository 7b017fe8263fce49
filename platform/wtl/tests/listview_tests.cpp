// The list-view wrapper over a real report-style list view.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include "wtl_listview.h"

using WTL::CListViewCtrl;

namespace {

// Drives CListViewCtrl against a real system list view and checks it through the wrapper's own
// readers or by raw LVM_ messages. SetUp builds a hidden STATIC parent with a two-column report
// list inside it, the tests add their own rows, and TearDown destroys the parent, which takes its
// child windows with it. Text is the shared reader and also checks the length that GetItemText
// returns.
class ListView : public testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
        // Registers the list-view window class, which must exist before Create can make the
        // control.
        InitCommonControlsEx(&icc);
        m_parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL,
                                   GetModuleHandleA(NULL), NULL);
        ASSERT_NE(nullptr, m_parent);
        const RECT rect = {0, 0, 380, 250};
        ASSERT_NE(nullptr, m_list.Create(m_parent, rect, NULL,
                                         WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL));
        ASSERT_EQ(0, m_list.InsertColumn(0, "保存值"));
        ASSERT_EQ(1, m_list.InsertColumn(1, "显示值"));
    }
    void TearDown() override { DestroyWindow(m_parent); }

    std::string Text(int item, int subItem, int size = 256)
    {
        // The 'x' filling exposes a buffer left untouched: strlen would then give size, not the
        // returned length.
        std::string buffer(size, 'x');
        const int length = m_list.GetItemText(item, subItem, &buffer[0], size);
        buffer.resize(strlen(buffer.c_str()));
        EXPECT_EQ(static_cast<int>(buffer.size()), length);
        return buffer;
    }

    HWND m_parent = NULL;
    CListViewCtrl m_list;
};

TEST_F(ListView, RowsKeepBothColumnsInOrderAsInsertedAndChanged)
{
    EXPECT_EQ(0, m_list.InsertItem(0, "1"));
    EXPECT_TRUE(m_list.SetItemText(0, 1, "是"));
    EXPECT_EQ(1, m_list.InsertItem(1, "0"));
    EXPECT_TRUE(m_list.SetItemText(1, 1, "否"));
    EXPECT_EQ(0, m_list.InsertItem(0, "2"));   // before the others
    EXPECT_EQ(3, m_list.GetItemCount());

    EXPECT_EQ("2", Text(0, 0));
    // The row put in at 0 got no second text; the two older rows moved down to 1 and 2 together
    // with their second column.
    EXPECT_EQ("", Text(0, 1));
    EXPECT_EQ("1", Text(1, 0));
    EXPECT_EQ("是", Text(1, 1));
    EXPECT_EQ("否", Text(2, 1));
    EXPECT_EQ("", Text(7, 0)) << "no such row";

    EXPECT_TRUE(m_list.DeleteItem(1));
    EXPECT_EQ(2, m_list.GetItemCount());
    EXPECT_EQ("0", Text(1, 0));
    EXPECT_FALSE(m_list.DeleteItem(5));
}

TEST_F(ListView, TextIsCutToTheBuffer)
{
    const std::string longText(300, 'a');
    m_list.InsertItem(0, longText.c_str());
    // The size includes the terminator, so 256 leaves room for 255 of the 300 characters and 4
    // leaves room for three.
    EXPECT_EQ(std::string(255, 'a'), Text(0, 0, 256));
    EXPECT_EQ("aaa", Text(0, 0, 4));
}

TEST_F(ListView, NextSelectedRowAndStyles)
{
    for (int i = 0; i < 3; ++i)
        m_list.InsertItem(i, "v");
    // As a start, -1 means search from the first row; as a result, it means nothing was found.
    EXPECT_EQ(-1, m_list.GetNextItem(-1, LVNI_SELECTED));
    LVITEMA state = {};
    state.stateMask = state.state = LVIS_SELECTED;
    SendMessageA(m_list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    EXPECT_EQ(2, m_list.GetNextItem(-1, LVNI_SELECTED));
    // The search begins after the given row, so row 2 does not find itself.
    EXPECT_EQ(-1, m_list.GetNextItem(2, LVNI_SELECTED));

    const DWORD wanted = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;
    m_list.SetExtendedListViewStyle(wanted);
    EXPECT_EQ(wanted, static_cast<DWORD>(SendMessageA(m_list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)));
    EXPECT_TRUE(m_list.SetColumnWidth(0, 200));
    EXPECT_EQ(200, SendMessageA(m_list, LVM_GETCOLUMNWIDTH, 0, 0));
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(m_list, LVM_GETBKCOLOR, 0, 0)), m_list.GetBkColor());
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(m_list, LVM_GETTEXTCOLOR, 0, 0)), m_list.GetTextColor());
}

TEST_F(ListView, CreatedOnTheDefaultRectangle)
{
    CListViewCtrl other;
    // Here right minus left is 0 - CW_USEDEFAULT, which overflows a signed int.
    EXPECT_NE(nullptr, other.Create(m_parent, ATL::CWindow::rcDefault, NULL, WS_CHILD | LVS_REPORT));
    EXPECT_TRUE(other.IsWindow());
}

}  // namespace
