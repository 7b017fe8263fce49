/*
 * Checks the way between an option list string and a two-column list view, in both directions. The
 * fixture creates a real list view for each test; filling it from a string and building a string
 * from its rows are then compared through its cells. Everything goes through SendMessageA, so the
 * tests need no message loop.
 */
#include "options/option_listview.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class OptionListView : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = {sizeof init, ICC_LISTVIEW_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&init));
        // A top-level window without WS_VISIBLE: it is never shown, yet it stores rows and answers
        // messages.
        m_list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_OVERLAPPEDWINDOW | LVS_REPORT, 0, 0, 400, 300, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_list);
        for (int column = 0; column < 2; ++column) {
            LVCOLUMNA c = {};
            c.mask = LVCF_WIDTH | LVCF_TEXT;
            c.cx = 200;
            // LVCOLUMNA has a non-const text pointer because the same struct also serves for
            // reading; inserting a column does not write to it.
            c.pszText = const_cast<char*>(column ? "display" : "saved");
            SendMessageA(m_list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&c));
        }
    }
    void TearDown() override { DestroyWindow(m_list); }

    // Returns up to 511 bytes of a cell, since the buffer also holds the closing zero. The row
    // travels as the message's first parameter, the column in iSubItem.
    std::string Cell(int row, int column)
    {
        char text[512] = {};
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(m_list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    int Rows() { return static_cast<int>(SendMessageA(m_list, LVM_GETITEMCOUNT, 0, 0)); }
    void Clear() { SendMessageA(m_list, LVM_DELETEALLITEMS, 0, 0); }

    HWND m_list = nullptr;
};

TEST_F(OptionListView, FillShowsOneRowPerPair)
{
    // Four pairs: the unescaped blank cuts "two words" to "two", the third pair is an escaped ':'
    // and an escaped ';', and "5" has no display value.
    FillOptionList("0:\xB9\xD8;1\\ x:two words;\\::\\;;5", m_list);
    ASSERT_EQ(4, Rows());
    EXPECT_EQ("0", Cell(0, 0));
    EXPECT_EQ("\xB9\xD8", Cell(0, 1));
    EXPECT_EQ("1 x", Cell(1, 0));
    EXPECT_EQ("two", Cell(1, 1));
    EXPECT_EQ(":", Cell(2, 0));
    EXPECT_EQ(";", Cell(2, 1));
    EXPECT_EQ("5", Cell(3, 0));
    EXPECT_EQ("", Cell(3, 1));
}

TEST_F(OptionListView, BuildFillBuildIsAFixedPoint)
{
    // The text left in the string must be gone afterwards: the build replaces it and does not
    // append.
    std::string options = "left over";
    BuildOptionList(m_list, options);
    EXPECT_EQ("", options) << "an empty list view gives an empty list";

    const std::string longest = std::string(254, '\xB8') + "x";  // 127 GBK characters and one byte
    FillOptionList(("a\\ b:\\:colon\\ first;" + longest + ":" + longest + ";z:\\\\;").c_str(), m_list);
    BuildOptionList(m_list, options);
    EXPECT_EQ("a\\ b:\\:colon\\ first;" + longest + ":" + longest + ";z:\\\\;", options);

    // Empties the view so that the second build sees only the rows of the second fill.
    Clear();
    FillOptionList(options.c_str(), m_list);
    std::string again;
    BuildOptionList(m_list, again);
    EXPECT_EQ(options, again);
}

TEST_F(OptionListView, CellsAreReadWhole)
{
    // 300 bytes; a double-byte character starts at the 256th.
    const std::string saved = "s" + std::string(298, '\xB8') + "x";
    FillOptionList((saved + ":d;").c_str(), m_list);
    // Makes sure the view itself holds all 300 bytes, so that a cut in the string below could only
    // come from the build.
    ASSERT_EQ(saved, Cell(0, 0));
    std::string options;
    BuildOptionList(m_list, options);
    EXPECT_EQ(saved + ":d;", options);
}

}  // namespace
