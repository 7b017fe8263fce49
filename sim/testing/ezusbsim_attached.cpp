// Linked into a test program that drives the simulated older board: the
// board takes the library's driver calls before the first test runs.
#include "attach_environment.h"
#include "ezusbsim.h"

namespace {

::testing::Environment* const g_board =
    ::testing::AddGlobalTestEnvironment(new AttachBoard("Boardio3-G-64BIT.dll", ezusbsim_attach));

}  // namespace
