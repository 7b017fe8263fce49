// A host may send a command before it ever opened the board in this process,
// or keep its handle while the library is unloaded and loaded again: the lock
// must be ready then, and the command fail at once on the stale handle. The
// library is loaded by name here, alone in its folder, with nothing attached.
#include <windows.h>
#include <gtest/gtest.h>

namespace {

using Command = int (*)(void**);

struct Call {
    Command command;
    void* handle;
    int result = -1;
};

DWORD WINAPI RunCall(void* p)
{
    auto* c = static_cast<Call*>(p);
    c->result = c->command(&c->handle);
    return 0;
}

// The command's result, or -2 when it did not return within five seconds.
int CallWithin5s(Command command, void*& handle)
{
    Call call{command, handle};
    HANDLE thread = CreateThread(nullptr, 0, RunCall, &call, 0, nullptr);
    if (!thread)
        return -3;
    const bool done = WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0;
    if (!done) {
        // It hangs in the lock for good; the process ends with the test.
        return -2;
    }
    CloseHandle(thread);
    handle = call.handle;
    return call.result;
}

TEST(FirstCommand, BeforeAnyOpenAndAfterAReloadFailsAtOnce)
{
    for (const char* when : {"before any open", "after unload and load"}) {
        HMODULE library = LoadLibraryA("Boardio3-G-64BIT.dll");
        ASSERT_NE(nullptr, library) << when;
        auto command = reinterpret_cast<Command>(
            reinterpret_cast<void*>(GetProcAddress(library, "cpu_usb_adjust_device_in")));
        ASSERT_NE(nullptr, command) << when;
        void* kept = reinterpret_cast<void*>(static_cast<uintptr_t>(0x7E5A0000));
        ASSERT_EQ(0, CallWithin5s(command, kept)) << when;
        EXPECT_EQ(nullptr, kept) << when << ": the failure path clears the host's handle";
        ASSERT_TRUE(FreeLibrary(library)) << when;
        ASSERT_EQ(nullptr, GetModuleHandleA("Boardio3-G-64BIT.dll")) << when << ": really unloaded";
    }
}

}  // namespace
