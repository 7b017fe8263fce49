// Framework windows: binding, the order a message takes, the object query and lifetimes.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "xapp.h"
#include "xobject_query.h"
#include "xwindow.h"

namespace {

constexpr UINT kAnswered = WM_USER + 5;   // has a message handler in every probe
// In none of the probes' tables, so it shows the way to the super procedure.
constexpr UINT kUnhandled = WM_USER + 9;

// Shared by the tests, and filled by creation and destruction too, so each test clears it just
// before what it measures.
std::vector<UINT> g_super;   // messages that reached the super window procedure

// Hands every message on to DefWindowProcA, so a window behaves as usual while it is spied on.
LRESULT CALLBACK SpySuper(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    g_super.push_back(msg);
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

bool ReachedSuper(UINT msg)
{
    return std::find(g_super.begin(), g_super.end(), msg) != g_super.end();
}

// The query carries the asker's process id in lParam; the tests add 4 to get an id that must be
// refused.
LPARAM OwnProcess()
{
    return static_cast<LPARAM>(GetCurrentProcessId());
}

// Logs which of its handlers and defaults a message reached.
class Probe : public XWindowT<Probe> {
public:
    // With extraMessage the probe also answers that message from its message table, which lets a
    // test set this handler against the command and notification tables. 0 adds none.
    explicit Probe(UINT extraMessage = 0) : XWindowT<Probe>("Framework Probe")
    {
        m_msgTable.Add(kAnswered, &Probe::OnMessage);
        if (extraMessage)
            m_msgTable.Add(extraMessage, &Probe::OnMessage);
        // Must never run: 0x00030064 has the low word 0x64, which is 100, so the next line takes
        // over the entry. A "replaced" in the log would show that it did not.
        m_cmdTable.Add(100, &Probe::Replaced);
        m_cmdTable.Add(0x00030064, &Probe::OnLoudCommand);   // also key 100: replaces
        m_cmdTable.Add(200, &Probe::OnQuietCommand);
        // The same code from two controls, so only the control number can tell the handlers apart.
        m_notifyTable.Add(0, NM_DBLCLK, &Probe::OnNotify0);
        m_notifyTable.Add(1, NM_DBLCLK, &Probe::OnNotify1);
    }

    HWND CreateTopLevel()
    {
        const RECT rect = {50, 50, 350, 250};
        return Create(NULL, &rect, "探针", WS_OVERLAPPEDWINDOW);
    }

    void OnPaint(HDC hdc, WPARAM, LPARAM) override
    {
        m_log.push_back("paint");
        m_paintHadDc = hdc != NULL;
        // BeginPaint validates the update region. If it ran before this call, GetUpdateRect finds
        // nothing and returns zero.
        m_paintValidated = !GetUpdateRect(m_hWnd, NULL, FALSE);
    }

    std::vector<std::string> m_log;
    bool m_paintHadDc = false;
    bool m_paintValidated = false;

private:
    LRESULT OnMessage(WPARAM, LPARAM, BOOL&) { return Log("message", 0x51); }
    LRESULT Replaced(WPARAM, LPARAM, BOOL&) { return Log("replaced", 1); }
    LRESULT OnLoudCommand(WPARAM, LPARAM, BOOL&) { return Log("command", 7); }
    // Its 0 is the point: for a command the test expects such a result to count as unhandled, so
    // the message goes on to the super procedure.
    LRESULT OnQuietCommand(WPARAM, LPARAM, BOOL&) { return Log("quiet", 0); }
    LRESULT OnNotify0(WPARAM, LPARAM, BOOL&) { return Log("notify0", 0x60); }
    LRESULT OnNotify1(WPARAM, LPARAM, BOOL&) { return Log("notify1", 0x61); }
    // Records the name and gives back the result, so a test can compare both what ran and what the
    // sender received.
    LRESULT Log(const char* what, LRESULT result)
    {
        m_log.push_back(what);
        return result;
    }
};

using Log = std::vector<std::string>;

// What one message does to a probe window.
struct Delivery {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;      // for WM_NOTIFY: the notification code
    LRESULT result;     // kObject: the probe's address
    Log log;
    bool super;
};
// The probe does not exist yet when a table is written in general terms, so Check puts its address
// in place of this value. No case expects it as a real result.
constexpr LRESULT kObject = -12345;

LRESULT Deliver(Probe& probe, const Delivery& d)
{
    // WM_NOTIFY needs a pointer to a header. A local one is enough, because SendMessageA returns
    // only after the message has been handled.
    NMHDR header = {};
    LPARAM lParam = d.lParam;
    if (d.msg == WM_NOTIFY) {
        header.hwndFrom = probe.m_hWnd;
        header.idFrom = d.wParam;
        header.code = static_cast<UINT>(d.lParam);
        lParam = reinterpret_cast<LPARAM>(&header);
    }
    return SendMessageA(probe.m_hWnd, d.msg, d.wParam, lParam);
}

class WindowMessages : public testing::Test {
protected:
    void Check(Probe& probe, const Delivery& d)
    {
        // Creation and the cases before have left entries in both logs.
        probe.m_log.clear();
        g_super.clear();
        const LRESULT result = Deliver(probe, d);
        EXPECT_EQ(d.result == kObject ? reinterpret_cast<LRESULT>(&probe) : d.result, result)
            << d.name;
        EXPECT_EQ(d.log, probe.m_log) << d.name;
        // Looks for this one message, so others that the system sends along the way do not disturb
        // the check.
        EXPECT_EQ(d.super, ReachedSuper(d.msg)) << d.name;
    }
};

TEST_F(WindowMessages, WithoutMessageHandlerTheTablesAndTheQueryComeBeforeTheSuperProcedure)
{
    Probe probe;
    ASSERT_NE(nullptr, probe.CreateTopLevel());
    // Set after creation, so the window was made with its normal super procedure and only later
    // messages meet the spy.
    probe.m_pfnSuperWindowProc = SpySuper;
    // The flag at the end tells whether the super procedure was reached. Command 200 runs its
    // handler and still gets there, while command 100 stops at its 7. Notifications need control
    // and code together: (2, -3) and (0, -2) each match only one half of an entry and fall
    // through.
    const Delivery cases[] = {
        {"handled message", kAnswered, 0, 0, 0x51, {"message"}, false},
        {"unhandled message", kUnhandled, 0, 0, 0, {}, true},
        {"command", WM_COMMAND, MAKEWPARAM(100, 0), 0, 7, {"command"}, false},
        {"command, other code", WM_COMMAND, MAKEWPARAM(100, EN_CHANGE), 0, 7, {"command"}, false},
        {"command returning 0", WM_COMMAND, MAKEWPARAM(200, BN_CLICKED), 0, 0, {"quiet"}, true},
        {"unknown command", WM_COMMAND, MAKEWPARAM(101, 0), 0, 0, {}, true},
        {"notify (0, -3)", WM_NOTIFY, 0, static_cast<LPARAM>(NM_DBLCLK), 0x60, {"notify0"}, false},
        {"notify (1, -3)", WM_NOTIFY, 1, static_cast<LPARAM>(NM_DBLCLK), 0x61, {"notify1"}, false},
        {"notify (2, -3)", WM_NOTIFY, 2, static_cast<LPARAM>(NM_DBLCLK), 0, {}, true},
        {"notify (0, -2)", WM_NOTIFY, 0, static_cast<LPARAM>(NM_CLICK), 0, {}, true},
        {"query", kObjectQueryMessage, kObjectQueryKey, OwnProcess(), kObject, {}, false},
        {"query, wrong key", kObjectQueryMessage, kObjectQueryKey + 1, OwnProcess(), 0, {}, true},
        {"query, other process", kObjectQueryMessage, kObjectQueryKey, OwnProcess() + 4, 0, {}, true},
    };
    for (const Delivery& d : cases)
        Check(probe, d);
    probe.DestroyWindow();
}

TEST_F(WindowMessages, AMessageHandlerOverridesDefaultsTablesAndQuery)
{
    // The tables have entries for command 100 and notification (0, -3), and the query carries the
    // right key, yet each must give 0x51 from the message handler.
    const Delivery cases[] = {
        {"command", WM_COMMAND, MAKEWPARAM(100, 0), 0, 0x51, {"message"}, false},
        {"notify", WM_NOTIFY, 0, static_cast<LPARAM>(NM_DBLCLK), 0x51, {"message"}, false},
        {"query", kObjectQueryMessage, kObjectQueryKey, OwnProcess(), 0x51, {"message"}, false},
        {"paint", WM_PAINT, 0, 0, 0x51, {"message"}, false},
    };
    for (const Delivery& d : cases) {
        // A new probe for each case, because the handler for the message is added in the
        // constructor.
        Probe probe(d.msg);
        ASSERT_NE(nullptr, probe.CreateTopLevel());
        probe.m_pfnSuperWindowProc = SpySuper;
        Check(probe, d);
        probe.DestroyWindow();
    }
}

TEST(WindowPaint, WithoutHandlerPaintsThroughOnPaintAndNeverReachesTheSuperProcedure)
{
    Probe probe;
    ASSERT_NE(nullptr, probe.CreateTopLevel());
    // UpdateWindow sends WM_PAINT only to a visible window. Showing it may paint as well, so the
    // logs are cleared afterwards.
    probe.Show(SW_SHOW);
    probe.m_pfnSuperWindowProc = SpySuper;
    probe.m_log.clear();
    g_super.clear();

    InvalidateRect(probe.m_hWnd, NULL, TRUE);
    // Sends WM_PAINT straight to the window procedure, so exactly one paint is logged without a
    // message loop.
    UpdateWindow(probe.m_hWnd);
    EXPECT_EQ(Log{"paint"}, probe.m_log);
    EXPECT_TRUE(probe.m_paintHadDc);
    EXPECT_TRUE(probe.m_paintValidated) << "OnPaint must run after BeginPaint";
    EXPECT_FALSE(ReachedSuper(WM_PAINT));
    RECT left = {};
    EXPECT_FALSE(GetUpdateRect(probe.m_hWnd, &left, FALSE)) << "EndPaint left nothing to paint";
    probe.DestroyWindow();
}

// Logs which messages reach the object during creation, passing each on.
class CreationProbe : public XWindowT<CreationProbe> {
public:
    // createResult is the answer to WM_CREATE: 0 goes on, -1 makes the system give the window up.
    explicit CreationProbe(LRESULT createResult = 0)
        : XWindowT<CreationProbe>("Framework Creation Probe"), m_createResult(createResult)
    {
        // An overlapped window gets this message before WM_NCCREATE, when no object is bound yet,
        // so the test expects not to see it first.
        m_msgTable.Add(WM_GETMINMAXINFO, &CreationProbe::Seen<WM_GETMINMAXINFO>);
        m_msgTable.Add(WM_NCCREATE, &CreationProbe::Seen<WM_NCCREATE>);
        m_msgTable.Add(WM_CREATE, &CreationProbe::OnCreate);
        m_msgTable.Add(WM_NCDESTROY, &CreationProbe::Seen<WM_NCDESTROY>);
    }

    std::vector<UINT> m_seen;
    HWND m_boundAtNcCreate = NULL;

private:
    // Handlers are not told the message number, so each message gets its own instance of this
    // template.
    template <UINT msg>
    LRESULT Seen(WPARAM, LPARAM, BOOL& bHandled)
    {
        // Shows that the handle is already in the object while WM_NCCREATE is being handled, not
        // only after Create returns.
        if (msg == WM_NCCREATE)
            m_boundAtNcCreate = m_hWnd;
        m_seen.push_back(msg);
        // Passes the message on. If the 0 counted as the answer to WM_NCCREATE, the system would
        // stop the creation.
        bHandled = FALSE;
        return 0;
    }
    // Leaves bHandled alone, unlike Seen, so that m_createResult itself reaches the system.
    LRESULT OnCreate(WPARAM, LPARAM, BOOL&)
    {
        m_seen.push_back(WM_CREATE);
        return m_createResult;
    }

    LRESULT m_createResult;
};

TEST(WindowBinding, BindsAtNcCreateThroughAnExecutableThunk)
{
    CreationProbe probe;
    HWND hWnd = probe.Create(NULL, &ATL::CWindow::rcDefault, "binding", WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(hWnd, probe.m_hWnd);
    EXPECT_EQ(hWnd, probe.m_boundAtNcCreate);
    // What came before WM_NCCREATE (WM_GETMINMAXINFO) went by the object.
    ASSERT_FALSE(probe.m_seen.empty());
    EXPECT_EQ(static_cast<UINT>(WM_NCCREATE), probe.m_seen.front());
    EXPECT_NE(probe.m_seen.end(), std::find(probe.m_seen.begin(), probe.m_seen.end(), WM_CREATE));

    ASSERT_NE(nullptr, probe.m_pThunk);
    // The system calls the thunk directly: the address in the window is the thunk's code and not a
    // shared window procedure.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(probe.m_pThunk->GetWndProc()),
              GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    MEMORY_BASIC_INFORMATION info = {};
    // Under data execution prevention a thunk in ordinary heap memory would fault at its first
    // message, so the page itself is asked for an execute right.
    ASSERT_NE(0u, VirtualQuery(probe.m_pThunk, &info, sizeof info));
    EXPECT_NE(0u, info.Protect & (PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE));

    // The default rectangle leaves the size to the system.
    RECT rect;
    GetWindowRect(hWnd, &rect);
    EXPECT_GT(rect.right - rect.left, 0);
    EXPECT_GT(rect.bottom - rect.top, 0);
    EXPECT_TRUE(probe.DestroyWindow());
    EXPECT_EQ(nullptr, probe.m_hWnd);
}

TEST(WindowBinding, AFailingCreateGivesNullAndASafeObject)
{
    // The -1 from WM_CREATE makes the system destroy the half-made window, and the creation
    // returns null.
    auto* probe = new CreationProbe(-1);
    EXPECT_EQ(nullptr, probe->Create(NULL, NULL, "fails", WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(nullptr, probe->m_hWnd);
    // The object was still bound for the window's last message, which is where it can let go of
    // the handle.
    EXPECT_EQ(static_cast<UINT>(WM_NCDESTROY), probe->m_seen.back());
    delete probe;
}

TEST(WindowBinding, AWindowDestroyedBehindTheWrapperIsLetGo)
{
    CreationProbe probe;
    HWND hWnd = probe.Create(NULL, NULL, "let go", WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, hWnd);
    // The global function goes past the wrapper's own DestroyWindow, so the object can learn of
    // the end only from the window's messages.
    ASSERT_TRUE(::DestroyWindow(hWnd));
    EXPECT_EQ(nullptr, probe.m_hWnd) << "a stale handle could name another window later";
}

TEST(WindowBinding, AWindowOutlivingItsObjectFallsBackOnItsSuperProcedure)
{
    auto* probe = new Probe;
    HWND hWnd = probe->CreateTopLevel();
    ASSERT_NE(nullptr, hWnd);
    probe->m_pfnSuperWindowProc = SpySuper;
    // The thunk goes with the object while the window lives on. The window must have its super
    // procedure back by then, or the next message would run freed code.
    delete probe;

    g_super.clear();
    // While the probe lived this gave 0x51. Now 0 and the entry in the spy's log show that the
    // message took the other way.
    EXPECT_EQ(0, SendMessageA(hWnd, kAnswered, 0, 0));
    EXPECT_TRUE(ReachedSuper(kAnswered));
    // Painting calls a virtual method of a bound object, so a window still tied to the deleted
    // probe would fail here.
    InvalidateRect(hWnd, NULL, TRUE);
    UpdateWindow(hWnd);
    EXPECT_TRUE(::DestroyWindow(hWnd));
    EXPECT_TRUE(ReachedSuper(WM_NCDESTROY));
}

TEST(WindowBinding, WithoutObjectTheWindowLivesUnbound)
{
    Probe registrar;   // registers the class
    ASSERT_NE(nullptr, registrar.CreateTopLevel());
    // Made with the plain system call and no creation parameter, so there is no object for the
    // window to find. The query and kAnswered must both fall through to the default 0.
    HWND loose = CreateWindowExA(0, "Framework Probe", "loose", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 NULL, NULL, g_app.GetInstance(), NULL);
    ASSERT_NE(nullptr, loose);
    EXPECT_EQ(0, SendMessageA(loose, kObjectQueryMessage, kObjectQueryKey, OwnProcess()));
    EXPECT_EQ(0, SendMessageA(loose, kAnswered, 0, 0));
    DestroyWindow(loose);
    registrar.DestroyWindow();
}

// Probes of one class name, each with its own idea of the background.
template <int brush>
class Painted : public XWindowT<Painted<brush>> {
public:
    Painted() : XWindowT<Painted<brush>>("Framework Shared Class") {}
    void GetWndClassInfo(WNDCLASSEXA& wc) override
    {
        // The base class fills in the whole structure; the brush is changed after it, or it would
        // be overwritten.
        XWindow::GetWndClassInfo(wc);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(brush));
    }
};

TEST(WindowClass, TheFirstRegistrationOfANameHoldsAndSystemClassesStayTheirOwn)
{
    Painted<GRAY_BRUSH> first;
    Painted<BLACK_BRUSH> second;
    ASSERT_NE(nullptr, first.Create(NULL, NULL, "first", WS_OVERLAPPEDWINDOW));
    ASSERT_NE(nullptr, second.Create(NULL, NULL, "second", WS_OVERLAPPEDWINDOW));
    const LONG_PTR gray = reinterpret_cast<LONG_PTR>(GetStockObject(GRAY_BRUSH));
    // Both objects use one class name. The second asked for black, but the class was registered
    // with gray by the first and stays so.
    EXPECT_EQ(gray, GetClassLongPtrA(second.m_hWnd, GCLP_HBRBACKGROUND));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(g_app.GetInstance()),
              GetClassLongPtrA(first.m_hWnd, GCLP_HMODULE));
    // The name is registered already, and that counts as success.
    EXPECT_EQ(1, first.RegisterWndClass());
    first.DestroyWindow();
    second.DestroyWindow();

    class EditProbe : public XWindowT<EditProbe> {
    public:
        EditProbe() : XWindowT<EditProbe>("Edit") {}
    } edit;
    ASSERT_NE(nullptr, edit.Create(NULL, NULL, "edit", WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(nullptr, edit.m_pThunk) << "a system class is never bound";
    char name[32] = {};
    GetClassNameA(edit.m_hWnd, name, sizeof name);
    EXPECT_STRCASEEQ("Edit", name);
    // No object is bound to the system's class, so the edit control itself answers the query, with
    // 0.
    EXPECT_EQ(0, SendMessageA(edit.m_hWnd, kObjectQueryMessage, kObjectQueryKey, OwnProcess()));
    edit.DestroyWindow();
}

TEST(WindowCopy, CopiesShareTheWindowButNeverTheThunk)
{
    XWindow original;
    ASSERT_TRUE(original.Create("original", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, 0));
    ASSERT_NE(nullptr, original.m_hWnd);
    {
        // The inner block ends both copies before the query below. If either had freed the thunk
        // or unbound the window on its way out, the query would crash or give 0.
        XWindow copied(original);
        XWindow assigned;
        assigned = original;
        EXPECT_EQ(original.m_hWnd, copied.m_hWnd);
        EXPECT_EQ(original.m_hWnd, assigned.m_hWnd);
        EXPECT_EQ(nullptr, copied.m_pThunk);
        EXPECT_EQ(nullptr, assigned.m_pThunk);
    }
    // Both copies are gone; the window still reaches its object through a live thunk.
    EXPECT_EQ(reinterpret_cast<LRESULT>(&original),
              SendMessageA(original.m_hWnd, kObjectQueryMessage, kObjectQueryKey, OwnProcess()));
    EXPECT_TRUE(original.DestroyWindow());
}

TEST(WindowCopy, AssigningOverABoundObjectLetsGoOfItsOwnWindow)
{
    XWindow first, second;
    ASSERT_TRUE(first.Create("first", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, 0));
    ASSERT_TRUE(second.Create("second", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, 0));
    // Kept apart because the assignment overwrites first.m_hWnd while the window itself lives on.
    HWND firstWindow = first.m_hWnd;
    ASSERT_NE(nullptr, firstWindow);

    // Afterwards first only names the second window. The binding stays with second, whose thunk
    // alone leads to an object.
    first = second;
    EXPECT_EQ(second.m_hWnd, first.m_hWnd);
    EXPECT_EQ(nullptr, first.m_pThunk);
    // The window was made by Create, so the procedure it gets back in place of the thunk is
    // DefWindowProcA.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(DefWindowProcA), GetWindowLongPtrA(firstWindow, GWLP_WNDPROC));
    EXPECT_EQ(0, SendMessageA(firstWindow, kObjectQueryMessage, kObjectQueryKey, OwnProcess()))
        << "the old window no longer reaches an object";
    EXPECT_EQ(reinterpret_cast<LRESULT>(&second),
              SendMessageA(second.m_hWnd, kObjectQueryMessage, kObjectQueryKey, OwnProcess()));
    EXPECT_TRUE(::DestroyWindow(firstWindow));
    EXPECT_TRUE(second.DestroyWindow());
}

// A window of a plain class whose procedure is the spy.
HWND SpyWindow(const char* title)
{
    // Kept between calls, because registering the same name a second time would fail and give 0.
    static ATOM spyClass = 0;
    if (!spyClass) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = SpySuper;
        wc.hInstance = g_app.GetInstance();
        wc.lpszClassName = "Framework Spy Class";
        spyClass = RegisterClassA(&wc);
    }
    return CreateWindowExA(0, "Framework Spy Class", title, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL,
                           g_app.GetInstance(), NULL);
}

// Gives the address of the object bound to the window, or 0 when none answers.
LRESULT Query(HWND hWnd)
{
    return SendMessageA(hWnd, kObjectQueryMessage, kObjectQueryKey, OwnProcess());
}

TEST(WindowSubclass, AnExistingWindowIsBoundAndGivenBack)
{
    HWND hWnd = SpyWindow("spy");
    ASSERT_NE(nullptr, hWnd);

    Probe probe;
    EXPECT_EQ(nullptr, probe.SubclassWindow(NULL));
    // The result is the procedure the window had before; null, as in the line above, means that
    // nothing was bound.
    EXPECT_EQ(SpySuper, probe.SubclassWindow(hWnd));
    EXPECT_EQ(hWnd, probe.m_hWnd);
    g_super.clear();
    EXPECT_EQ(0x51, SendMessageA(hWnd, kAnswered, 0, 0));
    EXPECT_EQ(0, SendMessageA(hWnd, kUnhandled, 0, 0));
    // Compares the whole log: kAnswered stopped at the probe, and only the unhandled message went
    // through.
    EXPECT_EQ(std::vector<UINT>{kUnhandled}, g_super);

    // The result is the procedure taken off the window, which is the thunk's.
    EXPECT_EQ(probe.m_pThunk->GetWndProc(), probe.UnsubclassWindow());
    g_super.clear();
    probe.m_log.clear();
    SendMessageA(hWnd, kAnswered, 0, 0);
    EXPECT_TRUE(probe.m_log.empty());
    // The message the probe answered before now goes straight to the window's own procedure.
    EXPECT_EQ(std::vector<UINT>{kAnswered}, g_super);
    DestroyWindow(hWnd);
}

// Binding a bound object again: the window it had gets its own procedure
// back, so that it never calls into the object, nor into freed memory once
// the object is gone.
TEST(WindowRebinding, TheWindowBoundBeforeGetsItsOwnProcedureBack)
{
    enum How { kCreate, kSubclass };
    // firstProc is what the first window must have once the object has moved on: DefWindowProcA
    // for one made by Create, SpySuper for one that was subclassed.
    struct Case { const char* name; How first; How second; LONG_PTR firstProc; };
    const LONG_PTR spy = reinterpret_cast<LONG_PTR>(SpySuper);
    const LONG_PTR def = reinterpret_cast<LONG_PTR>(DefWindowProcA);
    const Case cases[] = {
        {"create, create", kCreate, kCreate, def},
        {"create, subclass", kCreate, kSubclass, def},
        {"subclass, create", kSubclass, kCreate, spy},
        {"subclass, subclass", kSubclass, kSubclass, spy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* probe = new Probe;
        // Brings both ways to one result. SubclassWindow returns the old procedure, so success is
        // turned into the window's handle and failure into NULL.
        const auto bind = [&](How how) -> HWND {
            if (how == kCreate)
                return probe->CreateTopLevel();
            HWND hWnd = SpyWindow("spy");
            return probe->SubclassWindow(hWnd) ? hWnd : NULL;
        };
        HWND first = bind(c.first);
        ASSERT_NE(nullptr, first);
        HWND second = bind(c.second);
        ASSERT_NE(nullptr, second);
        EXPECT_EQ(second, probe->m_hWnd);

        EXPECT_EQ(c.firstProc, GetWindowLongPtrA(first, GWLP_WNDPROC));
        probe->m_log.clear();
        // The object is still alive here, so a wrong link would show as 0x51 and a log entry
        // instead of a crash.
        EXPECT_EQ(0, SendMessageA(first, kAnswered, 0, 0));
        EXPECT_EQ(0, Query(first));
        EXPECT_TRUE(probe->m_log.empty()) << "the first window still reaches the object";
        EXPECT_EQ(reinterpret_cast<LRESULT>(probe), Query(second));
        EXPECT_EQ(0x51, SendMessageA(second, kAnswered, 0, 0));
        // Unhandled messages of the second window go to its own super procedure.
        g_super.clear();
        SendMessageA(second, kUnhandled, 0, 0);
        // Only a subclassed window has the spy beneath it. A created one goes to DefWindowProcA,
        // which logs nothing, so the super procedure of the first binding must not have stayed.
        EXPECT_EQ(c.second == kSubclass, ReachedSuper(kUnhandled));

        // Deleted while both windows exist: the second must get its own procedure back as well, or
        // destroying it below would run the freed thunk.
        delete probe;
        EXPECT_EQ(0, SendMessageA(first, kAnswered, 0, 0));
        EXPECT_TRUE(::DestroyWindow(first));
        EXPECT_TRUE(::DestroyWindow(second));
    }
}

TEST(WindowRebinding, SubclassingOneWindowTwiceKeepsItsOwnSuperProcedure)
{
    HWND hWnd = SpyWindow("twice");
    ASSERT_NE(nullptr, hWnd);
    Probe probe;
    ASSERT_EQ(SpySuper, probe.SubclassWindow(hWnd));
    EXPECT_EQ(SpySuper, probe.SubclassWindow(hWnd)) << "not the thunk itself";
    EXPECT_EQ(SpySuper, probe.m_pfnSuperWindowProc);

    // An unhandled message reaches the window's own procedure once, instead of
    // going round the thunk for ever.
    g_super.clear();
    EXPECT_EQ(0, SendMessageA(hWnd, kUnhandled, 0, 0));
    // The log must hold exactly one entry, so the second subclassing has added no further step.
    EXPECT_EQ(std::vector<UINT>{kUnhandled}, g_super);
    EXPECT_EQ(0x51, SendMessageA(hWnd, kAnswered, 0, 0));

    probe.UnsubclassWindow();
    // One UnsubclassWindow is enough for two subclassings, because the second did not save the
    // thunk as the procedure to restore.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(SpySuper), GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    EXPECT_TRUE(::DestroyWindow(hWnd));
}

}  // namespace
