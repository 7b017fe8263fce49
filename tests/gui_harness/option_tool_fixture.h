// Fixture of the tests that drive optview or optedit: one program in a folder
// of its own with config.ini and the option-definition file, its boxes and
// its end.
#pragma once
#include "gui_harness.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace gui {

class OptionToolTest : public testing::Test {
protected:
    explicit OptionToolTest(const char* program) : m_program(program) {}

    // A new program in a new folder with the files given (NULL: no such file);
    // one started before is ended first.
    void StartWith(const char* config, const char* defs)
    {
        m_process.reset();
        m_folder = std::make_unique<ProgramFolder>(m_program);
        if (config)
            m_folder->File("config.ini", config);
        if (defs)
            m_folder->File("vantrel.vantrel", defs);
        m_process = std::make_unique<Process>();
        ASSERT_TRUE(m_process->Start(m_folder->Program()));
    }

    // The next box must be this question or error; answers it.
    void Expect(const char* caption, const char* text, int answer)
    {
        const MessageBoxView box = WaitMessageBox(m_process->Id());
        ASSERT_NE(nullptr, box.window) << "no box for " << text;
        EXPECT_EQ(caption, box.caption);
        EXPECT_EQ(text, box.text);
        ASSERT_TRUE(Answer(box, answer));
    }
    void ExpectQuestion(const char* text, int answer) { Expect("提示", text, answer); }
    void ExpectEnd()
    {
        DWORD code = 1;
        ASSERT_TRUE(m_process->WaitExit(kWaitMs, &code)) << "still running (a box left open?)";
        EXPECT_EQ(0u, code);
    }
    void Close() { PostMessageA(m_main, WM_CLOSE, 0, 0); }
    // Closing when nothing is left to save: one question, then the end.
    void CloseAndEnd()
    {
        Close();
        ExpectQuestion("是否要退出程序?", IDYES);
        ExpectEnd();
    }

    std::string m_program;
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<Process> m_process;   // ended before its folder goes
    HWND m_main = NULL;
};

}  // namespace gui
