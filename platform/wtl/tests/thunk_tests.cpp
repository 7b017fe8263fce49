// The window-procedure thunk and its pool of executable memory.
#include <windows.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <thread>
#include <vector>
#include "atl_thunk.h"

using ATL::CStdCallThunk;

namespace {

// Checks that a thunk enters its procedure with the object as first argument, and that the pool
// gives a slot to one holder at a time. CallThunk calls a thunk like a window procedure; Target
// receives the call, notes the arguments in t_last and returns the object's id, so the result
// tells which object was reached. A thunk has to be allocated and initialised before it is called,
// and must not be called once freed.
struct Probe {
    int id;
};

struct Call {
    const Probe* object;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};
// One record per thread, so that the concurrent test's threads do not write over each other's.
thread_local Call t_last;

// Shaped like the framework's window procedure: the object where the window handle was.
LRESULT CALLBACK Target(const Probe* object, UINT msg, WPARAM wParam, LPARAM lParam)
{
    t_last = {object, msg, wParam, lParam};
    return object->id;
}

LRESULT CallThunk(CStdCallThunk* thunk, UINT msg = WM_USER, WPARAM wParam = 0, LPARAM lParam = 0)
{
    // The handle is a made-up number that Target never sees: the thunk overwrites it on the stack
    // with the object pointer.
    return thunk->GetWndProc()(reinterpret_cast<HWND>(0x1234), msg, wParam, lParam);
}

TEST(StdCallThunk, EntersTheTargetWithTheObjectInPlaceOfTheWindowHandle)
{
    Probe first{11}, second{22};
    CStdCallThunk* thunk = CStdCallThunk::Allocate();
    ASSERT_NE(nullptr, thunk);

    thunk->Init(reinterpret_cast<const void*>(&Target), &first);
    // A value with its top bit set and a negative one show that the remaining arguments pass
    // through unchanged.
    EXPECT_EQ(11, CallThunk(thunk, WM_SIZE, 0xAABBCCDD, -5));
    EXPECT_EQ(&first, t_last.object);
    EXPECT_EQ(static_cast<UINT>(WM_SIZE), t_last.msg);
    EXPECT_EQ(0xAABBCCDDu, t_last.wParam);
    EXPECT_EQ(-5, t_last.lParam);

    // Initialising again retargets the same slot.
    thunk->Init(reinterpret_cast<const void*>(&Target), &second);
    EXPECT_EQ(22, CallThunk(thunk));
    EXPECT_EQ(&second, t_last.object);
    CStdCallThunk::Free(thunk);
}

TEST(StdCallThunk, LivesInExecutableMemoryThatIsNotWritable)
{
    CStdCallThunk* thunk = CStdCallThunk::Allocate();
    ASSERT_NE(nullptr, thunk);
    Probe probe{1};
    thunk->Init(reinterpret_cast<const void*>(&Target), &probe);

    // Queried after Init, because writing the code makes the page writable for a moment and must
    // then restore its protection.
    MEMORY_BASIC_INFORMATION info = {};
    ASSERT_NE(0u, VirtualQuery(thunk, &info, sizeof info));
    EXPECT_EQ(static_cast<DWORD>(MEM_COMMIT), info.State);
    EXPECT_EQ(static_cast<DWORD>(PAGE_EXECUTE_READ), info.Protect);
    CStdCallThunk::Free(thunk);
}

TEST(StdCallThunk, FreeIgnoresWhatThePoolDoesNotHold)
{
    CStdCallThunk* a = CStdCallThunk::Allocate();
    ASSERT_NE(nullptr, a);
    CStdCallThunk::Free(a);
    CStdCallThunk::Free(a);   // a second free must not put the slot on the free list twice
    CStdCallThunk::Free(nullptr);
    // A local variable's address lies in none of the pool's chunks, so Free finds no slot for it.
    int onHeap = 0;
    CStdCallThunk::Free(reinterpret_cast<CStdCallThunk*>(&onHeap));

    CStdCallThunk* b = CStdCallThunk::Allocate();
    CStdCallThunk* c = CStdCallThunk::Allocate();
    ASSERT_NE(nullptr, b);
    ASSERT_NE(nullptr, c);
    EXPECT_NE(b, c);
    // One byte past the start of b's slot: inside a chunk, but the offset leaves remainder 1 when
    // divided by 16, so b stays allocated.
    CStdCallThunk::Free(reinterpret_cast<CStdCallThunk*>(reinterpret_cast<BYTE*>(b) + 1));
    // The free list hands out the slot returned last, so a wrongly freed b would come back here at
    // once.
    CStdCallThunk* d = CStdCallThunk::Allocate();
    EXPECT_NE(b, d);
    EXPECT_NE(c, d);
    for (CStdCallThunk* t : {b, c, d})
        CStdCallThunk::Free(t);
}

TEST(StdCallThunk, ThreadsAllocateAndCallTheirOwnThunksAtTheSameTime)
{
    // Each thread keeps the thunks of rounds 0, 10, ... 2990, which makes 300, or 2400 for all
    // eight.
    constexpr int kThreads = 8, kRounds = 3000, kKeepEvery = 10;
    // Sized before any thread starts, so the outer vectors never move and each thread can use its
    // own element without a lock.
    std::vector<std::vector<CStdCallThunk*>> kept(kThreads);
    std::vector<Probe> probes(kThreads);
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        probes[t].id = 100 + t;
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                CStdCallThunk* thunk = CStdCallThunk::Allocate();
                if (!thunk) {
                    ++wrong[t];
                    continue;
                }
                thunk->Init(reinterpret_cast<const void*>(&Target), &probes[t]);
                // Other threads may be changing the protection of this same page now; it stays
                // executable throughout, so the call can go on.
                if (CallThunk(thunk) != probes[t].id)
                    ++wrong[t];
                if (round % kKeepEvery == 0)
                    kept[t].push_back(thunk);
                else
                    CStdCallThunk::Free(thunk);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::set<CStdCallThunk*> distinct;
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(0, wrong[t]) << "thread " << t;
        for (CStdCallThunk* thunk : kept[t]) {
            EXPECT_TRUE(distinct.insert(thunk).second) << "slot handed out twice";
            // A kept thunk must still reach its own thread's probe, whatever was written to
            // neighbouring slots meanwhile.
            EXPECT_EQ(probes[t].id, CallThunk(thunk));
            CStdCallThunk::Free(thunk);
        }
    }
    EXPECT_EQ(static_cast<size_t>(kThreads * (kRounds / kKeepEvery)), distinct.size());
}

}  // namespace
