// The framework's tests run inside an initialised application, as the tools do.
#include <windows.h>
#include <gtest/gtest.h>
#include "xapp.h"

namespace {

class AppEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(g_app.Init(GetModuleHandleA(NULL), NULL)); }
    void TearDown() override { g_app.Term(); }
};

testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
