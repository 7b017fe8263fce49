// Tables of exports that end at their first failed transfer through the
// common error path.
#pragma once
#include "board_fixture.h"
#include <functional>
#include <string>

namespace boardtest {

// An export with its arguments after the handle fixed, for tables of calls.
template <typename... Params, typename... Args>
std::function<int(BoardHandle*)> Bound(int (*f)(BoardHandle*, Params...), Args... args)
{
    return [f, args...](BoardHandle* p) { return f(p, args...); };
}

struct FailingCall {
    const char* name;
    int transfers;                          // when all go through
    std::function<int(BoardHandle*)> run;
    int resultOnFailure = 0;
};

class FailingBoard : public OpenBoard {
protected:
    // Each call, with each of its transfers failing in turn on a fresh board
    // that prepare has set up: the call ends there, calls back once and
    // gives its failure result; later calls send nothing. check then looks
    // at what the call left behind.
    void ExpectEachFailureEndsTheCall(
        const std::vector<FailingCall>& calls, const std::function<void()>& prepare,
        const std::function<void(const FailingCall&, int k)>& check = nullptr)
    {
        for (const FailingCall& c : calls) {
            for (int k = 1; k <= c.transfers; ++k) {
                SCOPED_TRACE(std::string(c.name) + ", failing transfer " + std::to_string(k));
                TearDown();
                SetUp();
                prepare();
                fx3sim_fail_nth_control(k);
                EXPECT_EQ(c.resultOnFailure, c.run(&h));
                EXPECT_EQ(k, fx3sim_log_count());
                EXPECT_EQ(1, Callbacks().count);
                EXPECT_EQ(&h, Callbacks().last);
                if (check)
                    check(c, k);
                EXPECT_EQ(c.resultOnFailure, c.run(&h)) << "later calls fail";
                EXPECT_EQ(k, fx3sim_log_count()) << "without traffic";
                EXPECT_EQ(2, Callbacks().count) << "and call back again";
            }
        }
    }

    // With the board closed every call fails at once, without traffic.
    void ExpectEachFailsWhileClosed(const std::vector<FailingCall>& calls)
    {
        TearDown();
        SetUp();
        DropLink();
        for (const FailingCall& c : calls) {
            const int before = Callbacks().count;
            EXPECT_EQ(c.resultOnFailure, c.run(&h)) << c.name;
            EXPECT_EQ(before + 1, Callbacks().count) << c.name << ": one callback";
        }
        EXPECT_EQ(0, fx3sim_log_count());
    }
};

}  // namespace boardtest
