// The application object from start to stop, as the entry point of a tool uses it.
#include <windows.h>
#include <gtest/gtest.h>
#include "gui_wait.h"
#include "xapp.h"
#include "xwindow.h"

namespace {

class MainWindow : public XWindowT<MainWindow> {
public:
    MainWindow() : XWindowT<MainWindow>("Framework App Window") { m_cmdTable.Add(40001, &MainWindow::OnQuit); }
    bool m_quitCommand = false;

private:
    LRESULT OnQuit(WPARAM, LPARAM, BOOL&)
    {
        m_quitCommand = true;
        // The 3 travels in WM_QUIT as the loop's result. The test expects Run to give 0 all the
        // same.
        PostQuitMessage(3);
        return 0;
    }
};

// Sees what the loop fetches.
class Watcher final : public WTL::CMessageFilter {
public:
    BOOL PreTranslateMessage(MSG* msg) override
    {
        m_sawCommand |= msg->message == WM_COMMAND;
        // FALSE lets the loop go on to dispatch the message; TRUE would swallow the command before
        // it reached OnQuit.
        return FALSE;
    }
    bool m_sawCommand = false;
};

TEST(XApp, InitRunTerm)
{
    EXPECT_STREQ("X Windows Applaction", g_app.GetAppName());
    EXPECT_EQ(0, g_app.Run()) << "no loop before Init";

    HINSTANCE instance = GetModuleHandleA(NULL);
    ASSERT_TRUE(g_app.Init(instance, NULL));
    EXPECT_EQ(instance, g_app.GetInstance());
    EXPECT_STREQ("X Windows Applaction", g_app.GetAppName());
    WTL::CMessageLoop* loop = g_app.GetMessageLoop();
    ASSERT_NE(nullptr, loop);
    EXPECT_EQ(loop, g_app.m_module.GetMessageLoop());

    MainWindow main;
    ASSERT_NE(nullptr, main.Create(NULL, NULL, "Option View", WS_OVERLAPPEDWINDOW));
    main.Show(SW_SHOW);
    Watcher watcher;
    loop->AddMessageFilter(&watcher);
    // Posted before Run starts, so it waits in the thread's queue. A sent message would go
    // straight to the window procedure and pass by the filter.
    main.PostMessage(WM_COMMAND, 40001, 0);
    {
        // Without the quit command the loop would never end; the deadline then posts a quit of its
        // own, and Fired tells the two apart.
        Deadline deadline(10000, [] { PostQuitMessage(-1); });
        EXPECT_EQ(0, g_app.Run()) << "whatever the loop returned";
        EXPECT_FALSE(deadline.Fired());
    }
    EXPECT_TRUE(main.m_quitCommand);
    EXPECT_TRUE(watcher.m_sawCommand);
    // The loop outlives this test body, so the local filter has to be taken out before it goes out
    // of scope.
    loop->RemoveMessageFilter(&watcher);
    main.DestroyWindow();

    EXPECT_TRUE(g_app.Term());
    EXPECT_EQ(nullptr, g_app.m_module.GetMessageLoop());

    // The module refuses a missing instance, and Init says so; a given name is kept.
    EXPECT_FALSE(g_app.Init(NULL, "optview"));
    EXPECT_STREQ("optview", g_app.GetAppName());
    EXPECT_EQ(loop, g_app.GetMessageLoop()) << "one loop for the application's life";
    EXPECT_TRUE(g_app.Term());
}

}  // namespace
