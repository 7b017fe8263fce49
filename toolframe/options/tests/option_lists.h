// Owning wrappers of the model's pointer lists for tests.
#pragma once

#include "options/option_files.h"

#include <string>
#include <utility>
#include <vector>

// Frees the entries together with the definitions linked to them. Code under test fills the public
// list directly.
struct OwnedEntries {
    ConfigEntryList list;
    OwnedEntries() = default;
    // A copy would delete the same pointers a second time.
    OwnedEntries(const OwnedEntries&) = delete;
    ~OwnedEntries()
    {
        for (ConfigEntry* e : list) {
            delete e->def;
            delete e;
        }
    }
    // Takes over def, which must be allocated with new and belong to no other owner. The reference
    // stays good as long as the entry lives.
    ConfigEntry& Add(const std::string& key, const std::string& value, OptionDef* def = nullptr)
    {
        list.push_back(new ConfigEntry{key, value, def});
        return *list.back();
    }
    std::vector<std::pair<std::string, std::string>> KeysAndValues() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const ConfigEntry* e : list)
            out.emplace_back(e->key, e->value);
        return out;
    }
};

// For records that own nothing further, so deleting the record itself is enough.
template <class Record>
struct Owned {
    std::list<Record*> list;
    Owned() = default;
    Owned(const Owned&) = delete;
    ~Owned()
    {
        for (Record* r : list)
            delete r;
    }
};
using OwnedDefs = Owned<OptionDef>;
using OwnedPairs = Owned<OptionPair>;

// The caller owns the result until it goes into an entry or an owning list.
inline OptionDef* NewDef(const std::string& name, int show, const std::string& displayName, const std::string& options)
{
    return new OptionDef{name, show, displayName, options};
}
