// Linked into a test program that drives the simulated FX3 board: the board
// takes the transport's system calls before the first test runs.
#include "fx3sim.h"
#include <gtest/gtest.h>

namespace {

class AttachBoard : public ::testing::Environment {
public:
    void SetUp() override
    {
        HMODULE transport = GetModuleHandleA("Fx3Link-64BIT.dll");
        ASSERT_NE(nullptr, transport);
        ASSERT_EQ(1, fx3sim_attach(transport));
    }
};

::testing::Environment* const g_board = ::testing::AddGlobalTestEnvironment(new AttachBoard);

}  // namespace
