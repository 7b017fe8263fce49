/*
 * Exercises PointerArray with pointers to local ints, covering order, growth, reuse after
 * RemoveAll and index limits. Changing calls are checked by their result, 1 for done and 0 for
 * refused, and then by the contents or size left behind. At has no such result, so its bad indexes
 * are tested as process deaths.
 */
#include <gtest/gtest.h>
#include <vector>
#include "helperfunc.h"

namespace {

// Follows each pointer, so that tests compare plain numbers in array order.
std::vector<int> Values(PointerArray<int*>& a)
{
    std::vector<int> out;
    for (int i = 0; i < a.GetSize(); ++i)
        out.push_back(*a.At(i));
    return out;
}

TEST(PointerArray, InsertsRemovesAndKeepsOrderThroughGrowth)
{
    int v[6] = {0, 1, 2, 3, 4, 5};
    PointerArray<int*> a;
    EXPECT_EQ(0, a.GetSize());
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(1, a.Add(&v[i]));  // grows 1, 2, 4
    EXPECT_EQ(1, a.InsertAt(0, &v[0]));
    EXPECT_EQ(1, a.InsertAt(a.GetSize(), &v[5]));  // at the size: appends
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), Values(a));

    EXPECT_EQ(1, a.RemoveAt(2));
    // The size is 5 by now, so this removes index 4, the value 5.
    EXPECT_EQ(1, a.RemoveAt(a.GetSize() - 1));
    EXPECT_EQ((std::vector<int>{0, 1, 3, 4}), Values(a));
    EXPECT_EQ(1, a.InsertAt(2, &v[2]));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Values(a));

    a.RemoveAll();
    EXPECT_EQ(0, a.GetSize());
    EXPECT_EQ(1, a.Add(&v[3]));  // usable again after the storage was released
    EXPECT_EQ((std::vector<int>{3}), Values(a));
}

TEST(PointerArray, RefusesIndexesOutsideTheArray)
{
    int x = 7;
    PointerArray<int*> a;
    // The array is empty, so index 1 already lies past the append position 0.
    EXPECT_EQ(0, a.InsertAt(1, &x));
    EXPECT_EQ(0, a.InsertAt(-1, &x));
    EXPECT_EQ(0, a.RemoveAt(0));
    ASSERT_EQ(1, a.Add(&x));
    for (int bad : {-1, 1})
        EXPECT_EQ(0, a.RemoveAt(bad)) << bad;
    EXPECT_EQ(1, a.GetSize());
}

TEST(PointerArrayDeathTest, AtOutsideTheArrayNeverReturnsASlot)
{
    int x = 1;
    PointerArray<int*> a;
    a.Add(&x);
    // The statement runs in a child process, whose error output must match the pattern.
    EXPECT_DEATH(a.At(1), "nIndex >= 0 && nIndex < m_nSize");
    EXPECT_DEATH(a.At(-1), "helperfunc");
}

}  // namespace
