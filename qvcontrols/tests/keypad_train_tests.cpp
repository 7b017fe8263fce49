/*
 * Tests two pieces of logic that need no window: the text editing behind the keypad's buttons and
 * the movement of the busy bar's train. Keypad tests feed button identifiers to KeypadEdit one
 * after another and compare the text that results. Train tests advance a state by ticks and check
 * position and direction.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "busy_train.h"
#include "keypad_text.h"

namespace {

std::string Type(const std::vector<int>& buttons)
{
    char text[kKeypadTextMax + 1] = {};
    // True means that the button is an editing one, not that the text changed: a second point or a
    // back on empty text must return it too.
    for (int b : buttons)
        EXPECT_TRUE(KeypadEdit(text, b)) << b;
    return text;
}

TEST(KeypadText, EditsByButton)
{
    const int one = kKeypadDigit0 + 1, five = kKeypadDigit0 + 5;
    EXPECT_EQ("1.5", Type({one, kKeypadPoint, five, kKeypadPoint}));
    EXPECT_EQ(".0", Type({kKeypadPoint, kKeypadDigit0}));
    EXPECT_EQ("9.", Type({one, kKeypadPoint, kKeypadClear, kKeypadDigit9, kKeypadPoint}));
    EXPECT_EQ("1", Type({one, five, kKeypadBack}));
    EXPECT_EQ("", Type({kKeypadBack}));
    EXPECT_EQ("007", Type({kKeypadDigit0, kKeypadDigit0, kKeypadDigit0 + 7}));
}

TEST(KeypadText, HoldsAtMost63Characters)
{
    std::vector<int> presses(64, kKeypadDigit0 + 8);
    EXPECT_EQ(std::string(63, '8'), Type(presses));
    // With 63 digits in place, a point has to be dropped just like a further digit.
    presses.resize(63);
    presses.push_back(kKeypadPoint);
    EXPECT_EQ(std::string(63, '8'), Type(presses));
}

TEST(KeypadText, OtherIdentifiersAreNoEditingButtons)
{
    char text[kKeypadTextMax + 1] = "12";
    // 9, 20 and 22 lie right beside the digit, back and clear identifiers that
    // number_pad_tests.cpp clicks.
    for (int id : {int(kKeypadOk), int(kKeypadCancel), 9, 20, 22, 1000})
        EXPECT_FALSE(KeypadEdit(text, id)) << id;
    EXPECT_STREQ("12", text);
}

TEST(BusyTrain, BouncesBetweenTheLimits)
{
    QvProgressBarState s;  // x 4, step 3, moving right
    std::vector<int> xs;
    for (int i = 0; i < 19; ++i) {
        TrainTick(s, 0, 100);
        xs.push_back(s.x);
    }
    // After 16 ticks x is 4 + 16 * 3 = 52. The next step would reach 55, so it stops at 54 and
    // turns round.
    EXPECT_EQ(52, xs[15]);
    EXPECT_EQ(54, xs[16]);  // right limit 100 - 4 - 42
    EXPECT_EQ(1, s.movingLeft);
    EXPECT_EQ(51, xs[17]);
    s.x = 6;
    TrainTick(s, 0, 100);
    EXPECT_EQ(4, s.x);  // left limit
    EXPECT_EQ(0, s.movingLeft);
}

TEST(BusyTrain, RunParameters)
{
    EXPECT_EQ(3, TrainStepOf(0, 3));
    EXPECT_EQ(100u, TrainPeriodOf(0));
    // The low word holds the step and the high word the period; a zero word selects the default.
    EXPECT_EQ(5, TrainStepOf((50u << 16) | 5, 3));
    EXPECT_EQ(50u, TrainPeriodOf((50u << 16) | 5));
    EXPECT_EQ(7, TrainStepOf(7, 3));
}

}  // namespace
