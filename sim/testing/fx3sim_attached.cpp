// Linked into a test program that drives the simulated FX3 board: the board
// takes the transport's system calls before the first test runs.
#include "attach_environment.h"
#include "fx3sim.h"

namespace {

::testing::Environment* const g_board =
    ::testing::AddGlobalTestEnvironment(new AttachBoard("Fx3Link-64BIT.dll", fx3sim_attach));

}  // namespace
