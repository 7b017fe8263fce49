// The message loop's filters, its run and the module's loop of each thread.
#include <windows.h>
#include <gtest/gtest.h>
#include <functional>
#include <thread>
#include <vector>
#include "gui_wait.h"
#include "wtl_app.h"

using WTL::CAppModule;
using WTL::CMessageFilter;
using WTL::CMessageLoop;

namespace {

// Writes its number into a shared log when asked, then does what the case says.
class Recorder final : public CMessageFilter {
public:
    // The log is held by reference and must outlive the recorder.
    Recorder(int id, std::vector<int>& log) : m_id(id), m_log(log) {}
    BOOL PreTranslateMessage(MSG*) override
    {
        // Logged before the action runs, because the action may delete this recorder; no member
        // may be touched once it returns.
        m_log.push_back(m_id);
        return m_action ? m_action() : FALSE;
    }
    // TRUE takes the message and FALSE passes it on; an empty action passes it on too.
    std::function<BOOL()> m_action;

private:
    int m_id;
    std::vector<int>& m_log;
};

// Registers recorders 1, 2 and 3 with one loop in that order, all writing to m_log, so the log
// after an offer shows who was asked and in which order.
class MessageFilters : public testing::Test {
protected:
    MessageFilters()
    {
        for (int id = 1; id <= 3; ++id) {
            m_filters.push_back(new Recorder(id, m_log));
            m_loop.AddMessageFilter(m_filters.back());
        }
    }
    ~MessageFilters() override
    {
        for (Recorder* filter : m_filters)
            delete filter;
    }
    // Offers one message and returns who was asked, in order.
    std::vector<int> Offer(BOOL* taken = nullptr)
    {
        // Each offer reports only its own calls, not those of earlier offers.
        m_log.clear();
        MSG msg = {};
        const BOOL result = m_loop.PreTranslateMessage(&msg);
        if (taken)
            *taken = result;
        return m_log;
    }
    // Ids start at 1 and the vector at 0, so Filter(3) is m_filters[2]. Not to be used for an
    // entry a case has set to NULL, as it is dereferenced.
    Recorder& Filter(int id) { return *m_filters[id - 1]; }

    CMessageLoop m_loop;
    std::vector<int> m_log;
    std::vector<Recorder*> m_filters;   // deleted at the end unless a case deleted one (then NULL)
};

TEST_F(MessageFilters, LastAddedIsAskedFirstAndTheFirstToTakeEndsTheOffer)
{
    // Starts as TRUE so that the EXPECT_FALSE below proves the offer wrote its result.
    BOOL taken = TRUE;
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Offer(&taken));
    EXPECT_FALSE(taken);

    Filter(2).m_action = [] { return TRUE; };
    EXPECT_EQ((std::vector<int>{3, 2}), Offer(&taken));
    EXPECT_TRUE(taken);
}

TEST_F(MessageFilters, AFilterRemovedAndDeletedDuringItsOwnCallIsNeverAskedAgain)
{
    Filter(3).m_action = [this] {
        // The order matters: the entry is cleared so that the fixture does not delete the filter a
        // second time, and the loop lets go of the pointer before the object dies.
        Recorder* self = m_filters[2];
        m_filters[2] = nullptr;
        m_loop.RemoveMessageFilter(self);
        delete self;   // last: this very function lives inside the filter
        return FALSE;
    };
    // Filters 2 and 1 still get their turn after 3 has vanished in mid-offer; the second offer
    // shows that 3 is gone for good.
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Offer());
    EXPECT_EQ((std::vector<int>{2, 1}), Offer());
}

TEST_F(MessageFilters, RemovalsAndAdditionsDuringAnOfferTakeEffectAtOnceOrNextTime)
{
    // Removed before its turn: not asked. Added during the offer: asked from the next one on.
    Recorder added(4, m_log);
    Filter(3).m_action = [this, &added] {
        m_loop.RemoveMessageFilter(&Filter(2));
        m_loop.AddMessageFilter(&added);
        return FALSE;
    };
    EXPECT_EQ((std::vector<int>{3, 1}), Offer());
    // Otherwise the next offer would run the removal and the addition again.
    Filter(3).m_action = nullptr;
    EXPECT_EQ((std::vector<int>{4, 3, 1}), Offer());
    // The local filter dies before the fixture's loop does, so it is taken out first.
    EXPECT_TRUE(m_loop.RemoveMessageFilter(&added));
}

TEST_F(MessageFilters, RefusesNullDuplicatesAndUnknownFilters)
{
    std::vector<int> log;
    Recorder stranger(9, log);
    EXPECT_FALSE(m_loop.AddMessageFilter(nullptr));
    EXPECT_FALSE(m_loop.AddMessageFilter(&Filter(1)));
    EXPECT_FALSE(m_loop.RemoveMessageFilter(&stranger));
    EXPECT_FALSE(m_loop.RemoveMessageFilter(nullptr));
    EXPECT_TRUE(m_loop.RemoveMessageFilter(&Filter(1)));
    EXPECT_FALSE(m_loop.RemoveMessageFilter(&Filter(1)));
    // The refused calls left the list as it was: only filter 1 is missing, and 3 still comes
    // before 2.
    EXPECT_EQ((std::vector<int>{3, 2}), Offer());
}

// Global because a plain window procedure has no object of the test to write to.
std::vector<UINT> g_dispatched;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Leaves out the system's own messages, such as those sent while the window is created and
    // destroyed.
    if (msg >= WM_USER)
        g_dispatched.push_back(msg);
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST(MessageLoop, RunDispatchesWhatNoFilterTakesUntilQuit)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "LoopTestWindow";
    ASSERT_NE(0, RegisterClassA(&wc));
    HWND hWnd = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL,
                                wc.hInstance, NULL);
    ASSERT_NE(nullptr, hWnd);

    // Added first, so asked after the taker.
    struct Watcher final : CMessageFilter {
        BOOL PreTranslateMessage(MSG* msg) override
        {
            if (msg->message >= WM_USER)
                seen.push_back(msg->message);
            return FALSE;
        }
        std::vector<UINT> seen;
    } watcher;
    struct Taker final : CMessageFilter {
        BOOL PreTranslateMessage(MSG* msg) override { return msg->message == WM_USER + 1; }
    } taker;
    CMessageLoop loop;
    loop.AddMessageFilter(&watcher);
    loop.AddMessageFilter(&taker);

    g_dispatched.clear();
    PostMessageA(hWnd, WM_USER + 1, 0, 0);
    PostMessageA(hWnd, WM_USER + 2, 0, 0);
    // The queue yields WM_QUIT only after the messages already posted, so both are handled before
    // Run ends with 5.
    PostQuitMessage(5);
    // If Run has not ended after ten seconds, this quits it with -7, a code the test can tell from
    // the expected 5.
    Deadline deadline(10000, [] { PostQuitMessage(-7); });
    EXPECT_EQ(5, loop.Run());
    EXPECT_FALSE(deadline.Fired());
    // The taker, added last, is asked first and keeps WM_USER + 1 from both the watcher and the
    // window; WM_USER + 2 passes both filters and is dispatched.
    EXPECT_EQ((std::vector<UINT>{WM_USER + 2}), g_dispatched);
    EXPECT_EQ((std::vector<UINT>{WM_USER + 2}), watcher.seen) << "a taken message reaches no other filter";
    DestroyWindow(hWnd);
}

TEST(AppModule, KeepsOneLoopPerThreadUntilTerm)
{
    CAppModule module;
    EXPECT_EQ(E_INVALIDARG, module.Init(NULL));
    HINSTANCE instance = GetModuleHandleA(NULL);
    EXPECT_EQ(S_OK, module.Init(instance));
    EXPECT_EQ(instance, module.GetModuleInstance());

    CMessageLoop mine, theirs, spare;
    EXPECT_FALSE(module.AddMessageLoop(nullptr));
    EXPECT_TRUE(module.AddMessageLoop(&mine));
    // This thread already has a loop, so a second one is refused and the first stays in place.
    EXPECT_FALSE(module.AddMessageLoop(&spare));
    EXPECT_EQ(&mine, module.GetMessageLoop());

    DWORD otherThread = 0;
    // Starts non-null so that the null found below proves the lookup ran on the new thread and did
    // not return this thread's loop.
    CMessageLoop* seenThere = &spare;
    std::thread([&] {
        seenThere = module.GetMessageLoop();
        module.AddMessageLoop(&theirs);
        otherThread = GetCurrentThreadId();
    }).join();
    EXPECT_EQ(nullptr, seenThere);
    // That thread has already ended, yet its loop is still found by the thread id: entries stay
    // until Term.
    EXPECT_EQ(&theirs, module.GetMessageLoop(otherThread));
    EXPECT_EQ(&mine, module.GetMessageLoop());

    // Term drops the loops of both threads, not just the caller's, and the instance handle as
    // well.
    module.Term();
    EXPECT_EQ(nullptr, module.GetMessageLoop());
    EXPECT_EQ(nullptr, module.GetMessageLoop(otherThread));
    EXPECT_EQ(nullptr, module.GetModuleInstance());
}

}  // namespace
