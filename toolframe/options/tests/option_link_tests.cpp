#include "options/option_files.h"

#include "option_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Definitions are told apart by their show value: their index in the list.
TEST(LinkOptionDefs, LinkTable)
{
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<std::string> defNames;
        std::vector<int> linked;  // per key: index of its definition, -1 for none
    };
    const Case cases[] = {
        {"one each", {"A", "B"}, {"B", "A"}, {1, 0}},
        {"key twice, one definition", {"A", "A"}, {"A"}, {0, -1}},
        {"key twice, two definitions", {"A", "B", "A"}, {"A", "C", "A"}, {0, -1, 2}},
        {"two definitions, one key: the first", {"A"}, {"A", "A"}, {0}},
        {"case-sensitive", {"a"}, {"A"}, {-1}},
        {"no definitions", {"A"}, {}, {-1}},
        {"definitions nobody takes", {}, {"A", "B"}, {}},
        {"GBK names", {"\xCB\xD9\xB6\xC8"}, {"\xCB\xD9", "\xCB\xD9\xB6\xC8"}, {1}},
    };
    for (const Case& c : cases) {
        OwnedEntries entries;
        for (const std::string& key : c.keys)
            entries.Add(key, "v");
        OptionDefList defs;
        for (size_t i = 0; i < c.defNames.size(); ++i)
            defs.push_back(NewDef(c.defNames[i], static_cast<int>(i), "d", ""));

        LinkOptionDefs(entries.list, defs);

        EXPECT_TRUE(defs.empty()) << c.name;  // what no key took is destroyed (the leak check sees it)
        std::vector<int> linked;
        for (const ConfigEntry* e : entries.list) {
            linked.push_back(e->def ? e->def->show : -1);
            if (e->def) {
                EXPECT_EQ(e->key, e->def->name) << c.name;
            }
        }
        EXPECT_EQ(c.linked, linked) << c.name;
    }
}

}  // namespace
