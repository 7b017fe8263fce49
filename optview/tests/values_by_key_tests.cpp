// Values read afresh go to the entries of the same key, occurrence by occurrence.
#include "values_by_key.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Entries are allocated with new and have a null definition, so FreeEntries can delete both; the
// caller has to pass the list to it.
ConfigEntryList Entries(const Pairs& pairs)
{
    ConfigEntryList list;
    for (const auto& pair : pairs)
        list.push_back(new ConfigEntry{pair.first, pair.second, nullptr});
    return list;
}

// Copies the texts out in list order, so that a comparison covers order and content rather than
// pointers.
Pairs Values(const ConfigEntryList& list)
{
    Pairs pairs;
    for (const ConfigEntry* entry : list)
        pairs.emplace_back(entry->key, entry->value);
    return pairs;
}

TEST(ValuesByKey, EachOccurrenceOfAKeyTakesTheSameOccurrence)
{
    struct Case {
        const char* name;
        Pairs loaded, fresh, expected;
    };
    // In "a key twice" the loaded order A, B, A meets fresh A=x, A=y, B=z: the first A takes x, B
    // takes z and the second A takes y. Loaded entries never move, and the added key N is not
    // inserted.
    const Case cases[] = {
        {"same order", {{"A", "1"}, {"B", "2"}}, {{"A", "7"}, {"B", "8"}}, {{"A", "7"}, {"B", "8"}}},
        {"reordered", {{"A", "1"}, {"B", "2"}, {"C", "3"}}, {{"C", "9"}, {"A", "7"}, {"B", "8"}},
         {{"A", "7"}, {"B", "8"}, {"C", "9"}}},
        {"a key twice", {{"A", "1"}, {"B", "2"}, {"A", "3"}}, {{"A", "x"}, {"A", "y"}, {"B", "z"}},
         {{"A", "x"}, {"B", "z"}, {"A", "y"}}},
        {"fewer occurrences now", {{"A", "1"}, {"A", "2"}}, {{"A", "x"}}, {{"A", "x"}, {"A", "2"}}},
        {"key gone, key added", {{"A", "1"}, {"B", "2"}}, {{"N", "5"}, {"B", "8"}}, {{"A", "1"}, {"B", "8"}}},
        {"file unreadable", {{"A", "1"}}, {}, {{"A", "1"}}},
        {"keys compare byte for byte", {{"a", "1"}, {"A ", "2"}}, {{"A", "9"}}, {{"a", "1"}, {"A ", "2"}}},
    };
    for (const Case& c : cases) {
        ConfigEntryList loaded = Entries(c.loaded);
        ConfigEntryList fresh = Entries(c.fresh);
        TakeValuesByKey(loaded, fresh);
        EXPECT_EQ(c.expected, Values(loaded)) << c.name;
        // The fresh list is only read; its values must be intact afterwards.
        EXPECT_EQ(c.fresh, Values(fresh)) << c.name;
        FreeEntries(loaded);
        FreeEntries(fresh);
        EXPECT_TRUE(loaded.empty());
    }
}

}  // namespace
