// Attaches a simulated board to a loaded library before a test program's
// first test, and fails the program when that cannot be done.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

class AttachBoard : public ::testing::Environment {
public:
    AttachBoard(const char* library, int (*attach)(HMODULE)) : library_(library), attach_(attach) {}

    void SetUp() override
    {
        HMODULE module = GetModuleHandleA(library_);
        ASSERT_NE(nullptr, module) << library_;
        ASSERT_EQ(1, attach_(module)) << library_;
    }

private:
    const char* library_;
    int (*attach_)(HMODULE);
};
