// Chinese text on the screen of the real programs, under the prefix's font
// settings: menus, list headers and cells, dialog labels. A font without
// the glyphs draws every character as the same box (or as nothing), so a
// strip of N different characters must show N different glyph images.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "gui_harness.h"

namespace {

// The pixels of a rectangle of the screen, as a user sees them.
class Screenshot {
public:
    explicit Screenshot(const RECT& rect) : m_width(rect.right - rect.left), m_height(rect.bottom - rect.top)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = m_width;
        info.bmiHeader.biHeight = -m_height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        HDC screen = GetDC(NULL);
        HDC memory = CreateCompatibleDC(screen);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, NULL, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, m_width, m_height, screen, rect.left, rect.top, SRCCOPY);
        GdiFlush();
        const DWORD* pixels = static_cast<const DWORD*>(bits);
        m_pixels.assign(pixels, pixels + m_width * m_height);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(NULL, screen);
    }

    // Glyph images: runs of columns holding ink (pixels far from the most
    // common colour, the background), each with its ink pattern.
    std::vector<std::vector<bool>> Glyphs() const
    {
        const DWORD background = MostCommon();
        std::vector<std::vector<bool>> glyphs;
        std::vector<bool> glyph;
        for (int x = 0; x < m_width; ++x) {
            std::vector<bool> column(m_height);
            bool inked = false;
            for (int y = 0; y < m_height; ++y)
                inked |= column[y] = Distance(m_pixels[y * m_width + x], background) > 180;
            if (inked) {
                glyph.insert(glyph.end(), column.begin(), column.end());
            } else if (!glyph.empty()) {
                glyphs.push_back(glyph);
                glyph.clear();
            }
        }
        if (!glyph.empty())
            glyphs.push_back(glyph);
        return glyphs;
    }

private:
    DWORD MostCommon() const
    {
        std::map<DWORD, int> counts;
        for (DWORD pixel : m_pixels)
            ++counts[pixel];
        DWORD best = 0;
        int most = -1;
        for (const auto& count : counts)
            if (count.second > most) {
                best = count.first;
                most = count.second;
            }
        return best;
    }
    static int Distance(DWORD a, DWORD b)
    {
        int sum = 0;
        for (int shift = 0; shift < 24; shift += 8)
            sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        return sum;
    }

    int m_width, m_height;
    std::vector<DWORD> m_pixels;
};

// Checks one strip of text on the screen: at least as many different glyph
// images as the text has different characters.
void ExpectReadable(const RECT& rect, const std::wstring& text, const std::string& where)
{
    ASSERT_GT(rect.right - rect.left, 4) << where;
    ASSERT_GT(rect.bottom - rect.top, 4) << where;
    const std::vector<std::vector<bool>> glyphs = Screenshot(rect).Glyphs();
    const std::set<std::vector<bool>> different(glyphs.begin(), glyphs.end());
    const std::set<wchar_t> characters(text.begin(), text.end());
    EXPECT_GE(different.size(), characters.size())
        << where << ": " << glyphs.size() << " glyphs, " << different.size() << " different";
}

RECT Inset(RECT rect, int dx, int dy)
{
    InflateRect(&rect, -dx, -dy);
    return rect;
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

const char kConfig[] = "[PrintConfig]\r\nPrinterType=1\r\nMachineName=一号机\r\n";
const char kDefs[] = "PrinterType:1;机型;1:平板机;2:纺织机;\r\nMachineName:1;机器名称;\r\n";

class ChineseText : public testing::Test {
protected:
    std::unique_ptr<gui::ProgramFolder> Folder(const char* program)
    {
        auto folder = std::make_unique<gui::ProgramFolder>(program);
        folder->File("config.ini", kConfig);
        folder->File("vantrel.vantrel", kDefs);
        return folder;
    }
    void Start(const gui::ProgramFolder& folder)
    {
        m_process = std::make_unique<gui::Process>();
        ASSERT_TRUE(m_process->Start(folder.Program()));
    }
    std::unique_ptr<gui::Process> m_process;
};

TEST_F(ChineseText, OptionEditorMenuHeaderAndCells)
{
    const auto folder = Folder("optedit.exe");
    Start(*folder);
    HWND main = gui::WaitTopWindow(m_process->Id(), "XWindow Template Class");
    ASSERT_NE(nullptr, main);
    HWND list = FindWindowExA(main, NULL, WC_LISTVIEWA, NULL);
    ASSERT_NE(nullptr, list);
    HWND header = FindWindowExA(list, NULL, WC_HEADERA, NULL);
    ASSERT_NE(nullptr, header);
    ASSERT_TRUE(gui::WaitUntil([&] { return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == 3; }));
    Sleep(300);

    // The menu bar, with its one menu, lies just above the client area.
    RECT client = {};
    GetClientRect(main, &client);
    MapWindowPoints(main, NULL, reinterpret_cast<POINT*>(&client), 2);
    const RECT menu = {client.left, client.top - GetSystemMetrics(SM_CYMENU), client.right, client.top};
    ExpectReadable(Inset(menu, 2, 2), L"文件(F)", "menu");

    // Columns: key, value, shown, display name, allowed values.
    int left[6] = {0};
    for (int column = 0; column < 5; ++column)
        left[column + 1] = left[column] + static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0));
    const RECT headerRect = WindowRect(header);
    const RECT firstTitle = {headerRect.left + 4, headerRect.top + 2, headerRect.left + left[1] - 4,
                             headerRect.bottom - 2};
    ExpectReadable(firstTitle, L"字段名称", "header");

    // Rows below the header, of the height that one more row adds to the view.
    const int rowHeight = HIWORD(SendMessageA(list, LVM_APPROXIMATEVIEWRECT, 2, MAKELPARAM(-1, -1))) -
                          HIWORD(SendMessageA(list, LVM_APPROXIMATEVIEWRECT, 1, MAKELPARAM(-1, -1)));
    ASSERT_GT(rowHeight, 8);
    // Row 1 is PrinterType: its display name and its allowed values.
    const int top = headerRect.bottom + rowHeight;
    ExpectReadable({headerRect.left + left[3] + 4, top + 1, headerRect.left + left[4] - 4, top + rowHeight - 1},
                   L"机型", "display name cell");
    ExpectReadable({headerRect.left + left[4] + 4, top + 1, headerRect.left + left[5] - 4, top + rowHeight - 1},
                   L"1:平板机;2:纺织机;", "allowed values cell");
}

TEST_F(ChineseText, OptionViewerRows)
{
    const auto folder = Folder("optview.exe");
    Start(*folder);
    HWND main = gui::WaitTopWindow(m_process->Id(), "Option View Window");
    ASSERT_NE(nullptr, main);
    HWND items = FindWindowExA(main, NULL, "Item Containt", NULL);
    ASSERT_NE(nullptr, items);
    std::vector<HWND> rows;
    ASSERT_TRUE(gui::WaitUntil([&] { return (rows = gui::ChildrenOnScreen(items, "#32770")).size() == 2; }));
    Sleep(300);
    ExpectReadable(WindowRect(GetDlgItem(rows[0], 1001)), L"机型", "first label");
    ExpectReadable(WindowRect(GetDlgItem(rows[1], 1001)), L"机器名称", "second label");
    ExpectReadable(Inset(WindowRect(GetDlgItem(rows[0], 1002)), 3, 3), L"平板机", "list value");
}

TEST_F(ChineseText, SwapsetLabels)
{
    gui::ProgramFolder folder("Swapset.exe");
    Start(folder);
    HWND dialog = gui::WaitTopWindow(m_process->Id(), "#32770");
    ASSERT_NE(nullptr, dialog);
    Sleep(300);
    int checked = 0;
    for (HWND label : gui::ChildrenOnScreen(dialog, "Static")) {
        const std::string text = gui::WindowText(label);
        if (text == "当前方案" || text == "可选方案") {
            ExpectReadable(WindowRect(label), text == "当前方案" ? L"当前方案" : L"可选方案", text);
            ++checked;
        }
    }
    EXPECT_EQ(2, checked);
}

}  // namespace
