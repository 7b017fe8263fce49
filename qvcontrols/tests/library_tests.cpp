/*
 * Checks that the control classes can be registered twice under the host's instance, and that they
 * are still found there with the expected style, background and extra bytes after
 * UninitControlsLib.
 */
#include <gtest/gtest.h>
#include "host_window.h"

namespace {

TEST(ControlsLibrary, RegistersTheClassesUnderTheHostInstance)
{
    HINSTANCE host = GetModuleHandleA(nullptr);
    EXPECT_EQ(1, InitControlsLib(host));
    EXPECT_EQ(1, InitControlsLib(host));  // the classes exist already
    UninitControlsLib();
    for (const char* name : {WNDCLASS_QVCOLUMN, WNDCLASS_QVINFOGRID, WNDCLASS_QVPROGRESSBAR}) {
        WNDCLASSEXA wc = {};
        // GetClassInfoExA needs the structure size set beforehand.
        wc.cbSize = sizeof wc;
        ASSERT_TRUE(GetClassInfoExA(host, name, &wc)) << name;
        EXPECT_EQ(static_cast<UINT>(CS_HREDRAW | CS_VREDRAW), wc.style) << name;
        EXPECT_EQ(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), wc.hbrBackground) << name;
        EXPECT_EQ(0, wc.cbWndExtra) << name;
    }
}

}  // namespace
