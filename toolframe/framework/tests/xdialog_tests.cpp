// Framework dialogs: results through the dialog manager, modal ends, modeless
// dialogs with their keyboard filter and both ways they are destroyed.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <cstring>
#include <memory>
#include <new>
#include <vector>
#include "gui_wait.h"
#include "test_ids.h"
#include "xapp.h"
#include "xdialog.h"
#include "xobject_query.h"
#include "xwindow.h"

// Counts deletions of one watched block, and poisons every freed block, so
// that a filter deleted twice, or asked after its deletion, fails the test.
namespace {
// Only compared, never read through. Null switches the counting off, since operator delete returns
// early for null.
const void* g_watched = nullptr;
int g_watchedDeletes = 0;
}  // namespace

// Both ends of the heap in this program are malloc and free.
void* operator new(size_t size)
{
    // malloc(0) may return null, which would pass for exhausted memory; one byte gives an empty
    // request an address too.
    if (void* block = malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept
{
    if (!block)
        return;
    if (block == g_watched)
        ++g_watchedDeletes;
    // _msize works here because operator new takes its blocks from the same malloc, and it must be
    // asked before free. An object used after deletion then tends to show 0xDDDDDDDD as its
    // virtual table pointer, and the call faults.
    memset(block, 0xDD, _msize(block));
    free(block);
}

// Compilers may call this sized form when they know the type. Forwarding keeps the count at one
// for each deletion, whichever form is used.
void operator delete(void* block, size_t) noexcept
{
    operator delete(block);
}

namespace {

constexpr UINT kAnswered = WM_APP + 7;   // clear of the dialog manager's DM_* messages

LPARAM OwnProcess()
{
    return static_cast<LPARAM>(GetCurrentProcessId());
}

// The parent of the dialogs under test; destroying it takes them along, which the kWithParent case
// relies on.
class Host : public XWindowT<Host> {
public:
    Host() : XWindowT<Host>("Framework Dialog Host") {}
    HWND CreateTopLevel()
    {
        const RECT rect = {40, 40, 560, 240};
        return Create(NULL, &rect, "宿主", WS_OVERLAPPEDWINDOW);
    }
};

// A row dialog like the tools' modeless ones.
class Row : public XDialogT<Row> {
public:
    Row()
    {
        // One handler in each table, with results that differ, so that the value the sender gets
        // tells which table answered.
        m_msgTable.Add(kAnswered, &Row::OnAnswer);
        m_notifyTable.Add(IDC_FIRST, NM_DBLCLK, &Row::OnDblClk);
        m_cmdTable.Add(IDC_SECOND, &Row::OnSecond);
    }
    int m_commands = 0;

private:
    LRESULT OnAnswer(WPARAM, LPARAM, BOOL&) { return 55; }
    LRESULT OnDblClk(WPARAM, LPARAM, BOOL&) { return 0x1234; }
    LRESULT OnSecond(WPARAM, LPARAM, BOOL&)
    {
        ++m_commands;
        return 0;
    }
};

// A dialog template in memory: no controls, UTF-16 caption.
std::vector<WORD> MemoryTemplate(DWORD style)
{
    // The header takes 18 bytes, so 9 words. The zeros already say no extended style, no controls
    // and position (0, 0), and the block from malloc has the DWORD alignment a template needs.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    // Points into the vector, so it must not be used after the first push_back below, which may
    // move the storage.
    DLGTEMPLATE* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = style;
    header->cx = 120;
    header->cy = 40;
    words.push_back(0);   // no menu
    words.push_back(0);   // the standard dialog class
    // Widens each character to one word, which is right for ASCII only. The terminator is pushed
    // before the loop is left.
    for (const char* c = "memory"; ; ++c) {
        words.push_back(static_cast<WORD>(*c));
        if (!*c)
            break;
    }
    return words;
}

// The result points into words, so the vector must live until the dialog has been created.
LPCDLGTEMPLATEA AsTemplate(const std::vector<WORD>& words)
{
    return reinterpret_cast<LPCDLGTEMPLATEA>(words.data());
}

class ModelessDialog : public testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so the tests can use m_host and
    // m_loop unchecked.
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_host.CreateTopLevel());
        m_loop = g_app.GetMessageLoop();
        ASSERT_NE(nullptr, m_loop);
    }
    void TearDown() override
    {
        // A test may have destroyed the host itself; the wrapper then holds null.
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        // A failed ASSERT can leave a test with the watch still set, and a later block at the same
        // address would be counted.
        g_watched = nullptr;
    }

    Host m_host;
    WTL::CMessageLoop* m_loop = nullptr;
};

TEST_F(ModelessDialog, HandledResultsReachTheSenderAndTheRestGivesZero)
{
    Row row;
    ASSERT_NE(nullptr, row.Create(IDD_ROW, m_host.m_hWnd));
    EXPECT_EQ(nullptr, row.m_hInstance) << "Create leaves the module as it is";
    HWND dlg = row.m_hWnd;

    NMHDR onFirst = {GetDlgItem(dlg, IDC_FIRST), IDC_FIRST, static_cast<UINT>(NM_DBLCLK)};
    NMHDR onSecond = {GetDlgItem(dlg, IDC_SECOND), IDC_SECOND, static_cast<UINT>(NM_DBLCLK)};
    // Both notifications carry NM_DBLCLK, but only IDC_FIRST has an entry for it. The 0 for
    // IDC_SECOND shows that the code alone does not find a handler.
    struct Case {
        const char* name;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
    } const cases[] = {
        {"message handler", kAnswered, 0, 0, 55},
        {"notification handler", WM_NOTIFY, IDC_FIRST, reinterpret_cast<LPARAM>(&onFirst), 0x1234},
        {"notification without handler", WM_NOTIFY, IDC_SECOND, reinterpret_cast<LPARAM>(&onSecond), 0},
        {"no handler", WM_USER + 9, 0, 0, 0},
        {"query", kObjectQueryMessage, kObjectQueryKey, OwnProcess(), reinterpret_cast<LRESULT>(&row)},
        {"query, wrong key", kObjectQueryMessage, 0, OwnProcess(), 0},
        {"query, other process", kObjectQueryMessage, kObjectQueryKey, OwnProcess() + 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, SendMessageA(dlg, c.msg, c.wParam, c.lParam)) << c.name;

    // Sent once more because the queries in the loop came in between. A dialog procedure's own
    // return value mainly says whether the message was handled; the result for the sender is kept
    // in DWLP_MSGRESULT.
    SendMessageA(dlg, WM_NOTIFY, IDC_FIRST, reinterpret_cast<LPARAM>(&onFirst));
    EXPECT_EQ(0x1234, GetWindowLongPtrA(dlg, DWLP_MSGRESULT));
    // The handler was added for IDC_SECOND alone and must be found although the high word carries
    // EN_CHANGE.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_SECOND, EN_CHANGE), 0);
    EXPECT_EQ(1, row.m_commands);
    row.DestroyModeless();
}

TEST_F(ModelessDialog, TabMovesTheFocusThroughTheFilter)
{
    Row row;
    ASSERT_NE(nullptr, row.Create(IDD_ROW, m_host.m_hWnd));
    ASSERT_NE(nullptr, row.m_pFilter);
    EXPECT_EQ(row.m_hWnd, row.m_pFilter->m_hDlg);
    m_host.ShowWindow(SW_SHOW);
    row.ShowWindow(SW_SHOW);
    HWND first = row.GetDlgItem(IDC_FIRST), second = row.GetDlgItem(IDC_SECOND);
    SetForegroundWindow(m_host.m_hWnd);
    SetFocus(first);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == first; }, m_loop));

    // Posted, not sent: only messages the loop fetches pass its filters, and the filter is what
    // turns Tab into a change of focus.
    PostMessageA(first, WM_KEYDOWN, VK_TAB, 0x000F0001);
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == second; }, m_loop));
    row.DestroyModeless();
}

TEST_F(ModelessDialog, TheFilterIsDeletedExactlyOnceOnEitherWayOut)
{
    enum Way { kDestroyModeless, kWithParent };
    for (Way way : {kDestroyModeless, kWithParent}) {
        SCOPED_TRACE(way == kDestroyModeless ? "DestroyModeless" : "with its parent");
        if (!m_host.m_hWnd) {
            ASSERT_NE(nullptr, m_host.CreateTopLevel());
        }
        Row row;
        HWND dlg = row.Create(IDD_ROW, m_host.m_hWnd);
        ASSERT_NE(nullptr, dlg);
        // Taken while the dialog lives, because m_pFilter is null afterwards. Counting from here
        // leaves out whatever Create itself freed.
        g_watched = row.m_pFilter;
        g_watchedDeletes = 0;

        if (way == kDestroyModeless)
            EXPECT_TRUE(row.DestroyModeless());
        else
            m_host.DestroyWindow();
        EXPECT_EQ(1, g_watchedDeletes);
        EXPECT_EQ(nullptr, row.m_pFilter);
        EXPECT_EQ(nullptr, row.m_hWnd);
        EXPECT_FALSE(IsWindow(dlg));
        // Ends the count before a new allocation can be given the freed address.
        g_watched = nullptr;

        // The loop must not ask the deleted filter again.
        PostMessageA(NULL, WM_NULL, 0, 0);
        // The posted WM_NULL gives the loop something to show its filters. Had the deleted one
        // stayed in the list, the call would go through poisoned memory.
        PumpPending(m_loop);
        EXPECT_TRUE(row.DestroyModeless()) << "again, with nothing left";
    }
}

TEST_F(ModelessDialog, AFailedCreateLeavesNoFilter)
{
    Row row;
    // A filter without a dialog would stay in the loop for nothing, so both members must be null
    // after the failure.
    EXPECT_EQ(nullptr, row.Create(IDD_MISSING, m_host.m_hWnd));
    EXPECT_EQ(nullptr, row.m_hWnd);
    EXPECT_EQ(nullptr, row.m_pFilter);
}

TEST_F(ModelessDialog, FromATemplateInMemory)
{
    const std::vector<WORD> words = MemoryTemplate(WS_CHILD | WS_VISIBLE);
    Row row;
    ASSERT_NE(nullptr, row.CreateIndirect(AsTemplate(words), m_host.m_hWnd));
    EXPECT_NE(nullptr, row.m_pFilter);
    // The 55 comes from Row's own table, so a dialog from memory is bound to its object like one
    // from a resource.
    EXPECT_EQ(55, SendMessageA(row.m_hWnd, kAnswered, 0, 0));
    row.DestroyModeless();
}

TEST_F(ModelessDialog, ADialogOutlivingItsObjectGetsTheDialogDefaults)
{
    auto* row = new Row;
    HWND dlg = row->Create(IDD_ROW, m_host.m_hWnd);
    ASSERT_NE(nullptr, dlg);
    // The row is about to go while its dialog lives on, so the test takes over the filter. It must
    // leave the loop first, or the loop would keep a pointer to it after orphan has deleted it.
    std::unique_ptr<XModelessDlgFilter> orphan(row->m_pFilter);
    m_loop->RemoveMessageFilter(orphan.get());
    delete row;

    // 0 instead of 55: the message no longer reaches the deleted row.
    EXPECT_EQ(0, SendMessageA(dlg, kAnswered, 0, 0));
    EXPECT_EQ(0, SendMessageA(dlg, kObjectQueryMessage, kObjectQueryKey, OwnProcess()));
    EXPECT_TRUE(DestroyWindow(dlg));
}

// Ends itself from its first message on, the way the case asks.
class Modal : public XDialogT<Modal> {
public:
    // kCloseWith7 expects the 7 in the wParam of WM_CLOSE as the dialog's result, kCommandOk the
    // 42 that OnOK gives to EndDialog.
    enum End { kCloseWith7, kCommandOk };
    explicit Modal(End end) : m_end(end)
    {
        m_msgTable.Add(WM_INITDIALOG, &Modal::OnInit);
        m_cmdTable.Add(IDOK, &Modal::OnOK);
    }
    LRESULT m_queryAnswer = 0;

private:
    LRESULT OnInit(WPARAM, LPARAM, BOOL&)
    {
        // Asked during WM_INITDIALOG, which shows that the object is already bound then. The
        // answer is kept because the window is gone when DoModal returns.
        m_queryAnswer = SendMessage(kObjectQueryMessage, kObjectQueryKey, OwnProcess());
        // Posted, so that the dialog ends from its modal loop, after the initialisation is over.
        if (m_end == kCloseWith7)
            PostMessage(WM_CLOSE, 7, 0);
        else
            PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return 0;
    }
    LRESULT OnOK(WPARAM, LPARAM, BOOL&)
    {
        EndDialog(42);
        return 0;
    }
    End m_end;
};

TEST(ModalDialog, CloseEndsWithItsWParamAndTheModuleBecomesTheApplications)
{
    Modal dialog(Modal::kCloseWith7);
    EXPECT_EQ(nullptr, dialog.m_hInstance);
    // DoModal would block for ever if the dialog did not end itself. The -99 is none of the
    // expected results, so a forced end cannot pass for a good one.
    Deadline deadline(10000, [&dialog] { ::EndDialog(dialog.m_hWnd, -99); });
    EXPECT_EQ(7, dialog.DoModal(IDD_MODAL, NULL));
    EXPECT_FALSE(deadline.Fired());
    EXPECT_EQ(g_app.GetInstance(), dialog.m_hInstance);
    EXPECT_EQ(reinterpret_cast<LRESULT>(&dialog), dialog.m_queryAnswer);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(ModalDialog, FromATemplateInMemoryACommandHandlerEndsIt)
{
    const std::vector<WORD> words = MemoryTemplate(WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    Modal dialog(Modal::kCommandOk);
    Deadline deadline(10000, [&dialog] { ::EndDialog(dialog.m_hWnd, -99); });
    EXPECT_EQ(42, dialog.DoModalIndirect(AsTemplate(words), NULL));
    EXPECT_FALSE(deadline.Fired());
}

TEST(ModalDialog, AMissingTemplateGivesTheFailureValue)
{
    Modal dialog(Modal::kCloseWith7);
    EXPECT_EQ(-1, dialog.DoModal(IDD_MISSING, NULL));
    // The same call finds IDD_MODAL in the same module, so the null is due to the number and not
    // to the instance.
    EXPECT_EQ(nullptr, XDialog::LoadTemplate(g_app.GetInstance(), IDD_MISSING));
    EXPECT_NE(nullptr, XDialog::LoadTemplate(g_app.GetInstance(), IDD_MODAL));
}

}  // namespace
