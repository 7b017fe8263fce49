// The windows of optview inside the test program: the main window's layout,
// the item window's columns and scrolling read through the object query, and
// the start without its files.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include "gui_harness.h"
#include "main_window.h"
#include "optview_ids.h"
#include "xapp.h"
#include "xobject_query.h"

namespace {

// The program folder of these tests; GetOptionDefPath keeps the first one it sees.
ScratchFolder* g_folder = nullptr;

// Google Test runs SetUp once before the first test and TearDown once after the last, so g_app and
// the folder serve the whole program while each test makes its own windows.
class OptviewEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // A failed ASSERT_TRUE returns from SetUp at once, which leaves g_folder null; the delete
        // in TearDown accepts that.
        ASSERT_TRUE(g_app.Init(GetModuleHandleA(NULL), NULL));
        g_folder = new ScratchFolder;
        strcpy(g_programFolder, g_folder->Folder().c_str());
    }
    void TearDown() override
    {
        g_app.Term();
        delete g_folder;
    }
};

// Registered during static initialisation, before the tests run. Google Test owns the environment
// and deletes it.
testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new OptviewEnvironment);

// Asks the window for its C++ object. The answer is taken as an XWindow address first and then
// cast down, so T must be the window's real class; nothing checks it. An answer of 0 becomes null.
template <class T>
T* ObjectOf(HWND window)
{
    const LRESULT object = SendMessageA(window, kObjectQueryMessage, kObjectQueryKey,
                                        static_cast<LPARAM>(GetCurrentProcessId()));
    return static_cast<T*>(reinterpret_cast<XWindow*>(object));
}

// GetWindowRect gives screen coordinates; mapping the rectangle as two points moves both corners
// into the parent's client area.
RECT RectIn(HWND window, HWND parent)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Text lets EXPECT_EQ compare whole rectangles and print them readably: {0, 0, 385, 46} becomes
// "0,0 385x46".
std::string Rect(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
           "x" + std::to_string(r.bottom - r.top);
}

// Sizes a window so that its client area gets this size, whatever its scroll bar does meanwhile.
void SizeClient(HWND window, int width, int height)
{
    // Each pass adds the present frame, outer size minus client size, to the size wanted: outer
    // 816 and client 800 make 716 for a client of 700. A scroll bar that comes or goes changes the
    // frame, hence the repeats. After four passes it gives up silently.
    for (int attempt = 0; attempt < 4; ++attempt) {
        RECT outer = {};
        RECT client = {};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        if (client.right == width && client.bottom == height)
            return;
        SetWindowPos(window, NULL, 0, 0, width + (outer.right - outer.left) - client.right,
                     height + (outer.bottom - outer.top) - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
    }
}

// config.ini and definitions of that many shown text options.
std::pair<std::string, std::string> TextOptions(int rows)
{
    std::pair<std::string, std::string> files;
    for (int i = 0; i < rows; ++i) {
        files.first += "Key" + std::to_string(i) + " = " + std::to_string(i) + "\n";
        // The 1 after the colon makes the option a shown one; a definition with 0 there gets no
        // row.
        files.second += "Key" + std::to_string(i) + ":1;选项" + std::to_string(i) + ";\r\n";
    }
    return files;
}

// A main window over the files given, in the test's program folder.
class MainWindowTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (m_main.m_hWnd)
            m_main.DestroyWindow();
    }

    // Both files must be written before Create, which loads them and gives no window when one is
    // missing. The result is null then, so tests assert on it first.
    HWND Start(const std::string& config, const std::string& defs)
    {
        g_folder->File("config.ini", config);
        g_folder->File("vantrel.vantrel", defs);
        const RECT rect = {20, 20, 900, 600};
        m_main.Create(NULL, &rect, "Option View", WS_OVERLAPPEDWINDOW);
        if (m_main.m_hWnd)
            m_main.Show(SW_SHOW);
        return m_main.m_hWnd;
    }
    HWND Start(int rows)
    {
        const auto files = TextOptions(rows);
        return Start(files.first, files.second);
    }
    // Searches direct children only, and both class and caption have to match; null when there is
    // no such child.
    HWND ItemWindow() const { return FindWindowExA(m_main.m_hWnd, NULL, "Item Containt", "CItem Window"); }

    CMainWindow m_main;
};

TEST_F(MainWindowTest, ItemWindowFillsTheMainWindowAboveTheBarAndTheStatusBar)
{
    ASSERT_NE(nullptr, Start(3));
    HWND itemWindow = ItemWindow();
    ASSERT_NE(nullptr, itemWindow);
    // The query has to return the very member of the main window, not just some object of that
    // class.
    EXPECT_EQ(&m_main.m_itemWindow, ObjectOf<CItemWindow>(itemWindow));
    ASSERT_NE(nullptr, m_main.m_cmdDialog);
    EXPECT_EQ(GetParent(m_main.m_cmdDialog->m_hWnd), m_main.m_hWnd);
    EXPECT_GT(m_main.m_cmdDialog->m_width, 0);
    EXPECT_GT(m_main.m_cmdDialog->m_height, 0);
    EXPECT_EQ(m_main.m_statusBar.m_hWnd, GetDlgItem(m_main.m_hWnd, IDC_STATUS_BAR));

    // Two sizes, so that the layout is checked after resizing and not only as created.
    for (const SIZE& size : {SIZE{700, 400}, SIZE{1000, 650}}) {
        SizeClient(m_main.m_hWnd, size.cx, size.cy);
        const RECT status = m_main.m_statusBar.GetRect();
        const int barWidth = m_main.m_cmdDialog->m_width;
        const int barHeight = m_main.m_cmdDialog->m_height;
        // The height left for the items is also the top of the bar. With a client height of 400, a
        // status bar of 20 and a bar of 50, strip is 330 and the bar spans 330 to 380.
        const int strip = size.cy - (status.bottom - status.top) - barHeight;
        const RECT bar = {size.cx - barWidth, strip, size.cx, strip + barHeight};
        const RECT items = {0, 0, size.cx, strip};
        EXPECT_EQ(Rect(bar), Rect(RectIn(m_main.m_cmdDialog->m_hWnd, m_main.m_hWnd))) << size.cx;
        EXPECT_EQ(Rect(items), Rect(RectIn(itemWindow, m_main.m_hWnd))) << size.cx;
    }
}

TEST_F(MainWindowTest, DraggingNeverGoesBelowTheBarsSize)
{
    ASSERT_NE(nullptr, Start(1));
    const int minWidth = m_main.m_cmdDialog->m_width + 40;
    const int minHeight = 3 * m_main.m_cmdDialog->m_height + 100;
    struct Case {
        WPARAM edge;
        RECT dragged;
        RECT expected;
    };
    // The first case is 10 wide and only its width grows; the second is wide enough and only its
    // height grows. The last is exactly the minimum and must stay as it is.
    const Case cases[] = {
        // Whichever edge is dragged, the right and bottom edges give way.
        {WMSZ_LEFT, {300, 200, 310, 900}, {300, 200, 300 + minWidth, 900}},
        {WMSZ_TOP, {100, 400, 150 + minWidth, 410}, {100, 400, 150 + minWidth, 400 + minHeight}},
        {WMSZ_BOTTOMRIGHT, {0, 0, 5, 5}, {0, 0, minWidth, minHeight}},
        {WMSZ_RIGHT, {0, 0, minWidth, minHeight}, {0, 0, minWidth, minHeight}},
    };
    for (const Case& c : cases) {
        RECT rect = c.dragged;
        // WM_SIZING hands over the rectangle by address and the window corrects it in place; the
        // send is synchronous, so the local variable is ready to compare.
        m_main.SendMessage(WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&rect));
        EXPECT_EQ(Rect(c.expected), Rect(rect)) << "edge " << c.edge;
    }
}

TEST_F(MainWindowTest, ColumnsAndScrollingOfTheItemWindow)
{
    ASSERT_NE(nullptr, Start(30));
    HWND itemWindow = ItemWindow();
    CItemWindow* items = ObjectOf<CItemWindow>(itemWindow);
    ASSERT_NE(nullptr, items);
    ASSERT_EQ(30u, items->m_rows.size());
    RECT rowClient = {};
    GetClientRect(items->m_rows.back()->m_hWnd, &rowClient);
    EXPECT_EQ(Rect(rowClient), Rect(items->m_cell));
    EXPECT_GT(items->m_cell.right, 0);

    // Cells of 385 x 46 in a client of 800 x 500, scrolled to line 3.
    items->m_cell = {0, 0, 385, 46};
    // The resize recomputes columns, gap and scroll range from m_cell, so the cell has to be
    // replaced before it.
    SizeClient(itemWindow, 800, 500);
    SendMessageA(itemWindow, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
    // 800 / 385 gives 2 columns and 500 / 46 gives 10 whole lines. 30 rows in 2 columns make 15
    // lines, so the furthest position is 15 - 10 = 5. The spare width, 800 - 770 = 30, is the gap.
    EXPECT_EQ(2, items->m_columns);
    EXPECT_EQ(10, items->m_visibleRows);
    EXPECT_EQ(5, items->m_scrollMax);
    EXPECT_EQ(30, items->m_gap);
    EXPECT_EQ(3, items->m_scrollPos);
    EXPECT_EQ(3, GetScrollPos(itemWindow, SB_VERT));
    int k = 0;
    for (CItemDialog* row : items->m_rows) {
        const RECT expected = {(k % 2) * 415, (k / 2 - 3) * 46, (k % 2) * 415 + 385, (k / 2 - 3) * 46 + 46};
        EXPECT_EQ(Rect(expected), Rect(RectIn(row->m_hWnd, itemWindow))) << "row " << k;
        ++k;
    }

    // The scroll bar's requests, one after the other, within 0 to 5.
    struct Step {
        WORD code;
        WORD thumb;
        int position;
    };
    // Each step starts where the one before ended, so their order matters. A page of 10 lines
    // overshoots both ways and stops at 5 or 0; SB_ENDSCROLL leaves the position alone.
    const Step steps[] = {
        {SB_TOP, 0, 0},      {SB_PAGEDOWN, 0, 5}, {SB_LINEDOWN, 0, 5},     {SB_LINEUP, 0, 4},
        {SB_PAGEUP, 0, 0},   {SB_LINEUP, 0, 0},   {SB_THUMBTRACK, 2, 2},   {SB_ENDSCROLL, 0, 2},
        {SB_BOTTOM, 0, 5},
    };
    for (const Step& step : steps) {
        SendMessageA(itemWindow, WM_VSCROLL, MAKEWPARAM(step.code, step.thumb), 0);
        EXPECT_EQ(step.position, items->m_scrollPos) << "code " << step.code;
        EXPECT_EQ(step.position, GetScrollPos(itemWindow, SB_VERT)) << "code " << step.code;
        EXPECT_EQ(-step.position * 46, RectIn(items->m_rows.front()->m_hWnd, itemWindow).top);
    }

    // Wider: three columns, ten lines that all fit, so the position comes back to 0 and the bar goes.
    SizeClient(itemWindow, 1250, 500);
    // 1250 / 385 gives 3 columns, and the spare 1250 - 1155 = 95 is shared by two gaps, 47 each
    // after rounding down. Columns therefore start 385 + 47 = 432 apart.
    EXPECT_EQ(3, items->m_columns);
    EXPECT_EQ(47, items->m_gap);
    EXPECT_EQ(0, items->m_scrollMax);
    EXPECT_EQ(0, items->m_scrollPos);
    EXPECT_FALSE(GetWindowLongA(itemWindow, GWL_STYLE) & WS_VSCROLL);
    std::vector<int> lefts;
    for (CItemDialog* row : items->m_rows)
        if (lefts.size() < 3)
            lefts.push_back(RectIn(row->m_hWnd, itemWindow).left);
    EXPECT_EQ((std::vector<int>{0, 432, 864}), lefts);
}

TEST_F(MainWindowTest, NoShownOptionStartsWithAnEmptyItemWindow)
{
    // A is defined with 0 and B has no definition, so neither gets a row.
    ASSERT_NE(nullptr, Start("A = 1\nB = 2\n", "A:0;甲;\r\n"));
    HWND itemWindow = ItemWindow();
    CItemWindow* items = ObjectOf<CItemWindow>(itemWindow);
    ASSERT_NE(nullptr, items);
    EXPECT_TRUE(items->m_rows.empty());
    EXPECT_EQ("0,0 0x0", Rect(items->m_cell));
    SendMessageA(itemWindow, WM_VSCROLL, SB_PAGEDOWN, 0);
    // With no rows the cell stays 0 x 0 and cannot serve as a divisor; the window must still hold
    // 2 columns and 1 visible line, and paging down must not move it.
    EXPECT_EQ(2, items->m_columns);
    EXPECT_EQ(1, items->m_visibleRows);
    EXPECT_EQ(0, items->m_scrollMax);
    EXPECT_EQ(0, items->m_gap);
    EXPECT_EQ(0, items->m_scrollPos);
    EXPECT_FALSE(GetWindowLongA(itemWindow, GWL_STYLE) & WS_VSCROLL);
    EXPECT_FALSE(items->m_modified);
}

TEST_F(MainWindowTest, StartWithoutAFileShowsWhyAndLeavesNoWindow)
{
    struct Case {
        const char* missing;
        const char* text;
    };
    const Case cases[] = {
        {"config.ini", "加载Config.ini失败,检查文件"},
        {"vantrel.vantrel", "加载vantrel.vantrel失败,检查文件"},
    };
    for (const Case& c : cases) {
        // Both files are written again in each pass, because the pass before deleted one of them.
        g_folder->File("config.ini", "A = 1\n");
        g_folder->File("vantrel.vantrel", "A:1;甲;\r\n");
        DeleteFileA(g_folder->Path(c.missing).c_str());

        gui::MessageBoxView box;
        // Create blocks in the message box until it is answered, so the answering thread has to be
        // running before Create is called.
        std::thread answer([&] {
            box = gui::WaitMessageBox(GetCurrentProcessId());
            if (box.window)
                gui::Answer(box, IDOK);
        });
        CMainWindow main;
        const RECT rect = {20, 20, 600, 400};
        EXPECT_EQ(nullptr, main.Create(NULL, &rect, "Option View", WS_OVERLAPPEDWINDOW)) << c.missing;
        // The join comes before box is read, since the other thread writes it.
        answer.join();
        EXPECT_EQ("错误", box.caption);
        EXPECT_EQ(c.text, box.text);
        EXPECT_TRUE(gui::TopWindows(GetCurrentProcessId(), "Option View Window", true).empty());
        EXPECT_EQ(nullptr, main.m_cmdDialog);
        MSG quit;
        // Taking WM_QUIT out of this thread's queue also keeps it from reaching the next case or a
        // later test.
        EXPECT_TRUE(PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the loop is told to end";
    }
}

}  // namespace
