// The main window of optedit inside the test program: the tint of every
// other row, asked of the window as the list asks for it, and the layout.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <cstring>
#include "gui_harness.h"
#include "main_window.h"
#include "optedit_ids.h"
#include "xapp.h"

namespace {

class MainWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(g_app.Init(GetModuleHandleA(NULL), NULL));
        s_folder = new ScratchFolder;
        strcpy(g_programFolder, s_folder->Folder().c_str());
        s_folder->File("config.ini", "A=1\nB=2\nC=3\n");
    }
    static void TearDownTestSuite()
    {
        g_app.Term();
        delete s_folder;
    }
    void SetUp() override
    {
        const RECT rect = {20, 20, 900, 600};
        HMENU menu = LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDM_MAIN));
        ASSERT_NE(nullptr, m_main.Create(NULL, &rect, "Option Edit", WS_OVERLAPPEDWINDOW, 0, menu));
        m_main.Show(SW_SHOW);
    }
    void TearDown() override { m_main.DestroyWindow(); }

    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw)
    {
        draw.nmcd.hdr.hwndFrom = m_main.m_list;
        draw.nmcd.hdr.idFrom = IDC_KEY_LIST;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        return SendMessageA(m_main.m_hWnd, WM_NOTIFY, IDC_KEY_LIST, reinterpret_cast<LPARAM>(&draw));
    }

    static ScratchFolder* s_folder;
    CMainWindow m_main;
};

ScratchFolder* MainWindowTest::s_folder = nullptr;

TEST_F(MainWindowTest, OddRowsAreTintedInEveryColumn)
{
    SendMessageA(m_main.m_list, LVM_SETBKCOLOR, 0, RGB(1, 2, 3));
    SendMessageA(m_main.m_list, LVM_SETTEXTCOLOR, 0, RGB(4, 5, 6));
    struct Case {
        DWORD stage;
        DWORD row;
        LRESULT result;
        COLORREF background;   // CLR_NONE: left as it was
        COLORREF text;
    };
    const DWORD subItem = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    const Case cases[] = {
        {CDDS_PREPAINT, 0, CDRF_NOTIFYITEMDRAW, CLR_NONE, CLR_NONE},
        {CDDS_ITEMPREPAINT, 1, CDRF_NOTIFYSUBITEMDRAW, CLR_NONE, CLR_NONE},
        {subItem, 0, CDRF_DODEFAULT, RGB(1, 2, 3), RGB(4, 5, 6)},
        {subItem, 1, CDRF_DODEFAULT, 0x00FAF0F0, RGB(4, 5, 6)},
        {subItem, 2, CDRF_DODEFAULT, RGB(1, 2, 3), RGB(4, 5, 6)},
        {subItem, 7, CDRF_DODEFAULT, 0x00FAF0F0, RGB(4, 5, 6)},
        {CDDS_POSTPAINT, 1, 0, CLR_NONE, CLR_NONE},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < 5; ++column) {
            NMLVCUSTOMDRAW draw = {};
            draw.nmcd.dwDrawStage = c.stage;
            draw.nmcd.dwItemSpec = c.row;
            draw.iSubItem = column;
            draw.clrTextBk = CLR_NONE;
            draw.clrText = CLR_NONE;
            EXPECT_EQ(c.result, CustomDraw(draw)) << c.stage << " row " << c.row;
            EXPECT_EQ(c.background, draw.clrTextBk) << c.stage << " row " << c.row << " column " << column;
            EXPECT_EQ(c.text, draw.clrText) << c.stage << " row " << c.row;
        }
    }
}

TEST_F(MainWindowTest, FileMenuSavesOrExits)
{
    HMENU menu = GetMenu(m_main.m_hWnd);
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(1, GetMenuItemCount(menu));
    char text[64] = {};
    GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ("文件(&F)", text);
    HMENU file = GetSubMenu(menu, 0);
    ASSERT_EQ(3, GetMenuItemCount(file));
    const struct {
        UINT id;
        const char* text;
    } items[] = {{IDM_SAVE, "保存(&S)"}, {0, ""}, {IDM_EXIT, "退出(&X)"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].id, GetMenuItemID(file, i));
        GetMenuStringA(file, i, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(items[i].text, text);
    }
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
}

TEST_F(MainWindowTest, ListFillsTheWindowAboveTheStatusBar)
{
    ASSERT_EQ(3, m_main.m_list.GetItemCount());
    EXPECT_EQ(m_main.m_statusBar.m_hWnd, GetDlgItem(m_main.m_hWnd, IDC_STATUS_BAR));
    SetWindowPos(m_main.m_hWnd, NULL, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    RECT client = {};
    m_main.GetClientRect(&client);
    const RECT bar = m_main.m_statusBar.GetRect();
    RECT list = {};
    GetWindowRect(m_main.m_list, &list);
    MapWindowPoints(HWND_DESKTOP, m_main.m_hWnd, reinterpret_cast<POINT*>(&list), 2);
    EXPECT_EQ(0, list.left);
    EXPECT_EQ(0, list.top);
    EXPECT_EQ(client.right, list.right);
    EXPECT_EQ(client.bottom - (bar.bottom - bar.top), list.bottom);
}

}  // namespace
