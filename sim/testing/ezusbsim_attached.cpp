// Linked into a test program that drives the simulated older board: the
// board takes the library's driver calls before the first test runs.
#include "ezusbsim.h"
#include <gtest/gtest.h>

namespace {

class AttachBoard : public ::testing::Environment {
public:
    void SetUp() override
    {
        HMODULE library = GetModuleHandleA("Boardio3-G-64BIT.dll");
        ASSERT_NE(nullptr, library);
        ASSERT_EQ(1, ezusbsim_attach(library));
    }
};

::testing::Environment* const g_board = ::testing::AddGlobalTestEnvironment(new AttachBoard);

}  // namespace
