/*
 * Groups the fresh entries by key in list order, then walks the loaded entries once and gives each
 * the next unused value of its key.
 */
#include "values_by_key.h"

#include <string_view>
#include <unordered_map>
#include <vector>

void TakeValuesByKey(ConfigEntryList& entries, const ConfigEntryList& fresh)
{
    struct Occurrences {
        std::vector<const ConfigEntry*> fresh;
        size_t taken = 0;
    };
    // The views point into the keys of fresh, which must outlive the map.
    std::unordered_map<std::string_view, Occurrences> byKey;
    for (const ConfigEntry* entry : fresh)
        byKey[entry->key].fresh.push_back(entry);
    for (ConfigEntry* entry : entries) {
        auto found = byKey.find(entry->key);
        if (found == byKey.end())
            continue;
        Occurrences& occurrences = found->second;
        // Once a key's fresh values are used up, further entries keep theirs.
        if (occurrences.taken < occurrences.fresh.size())
            entry->value = occurrences.fresh[occurrences.taken++]->value;
    }
}

void FreeEntries(ConfigEntryList& entries)
{
    for (ConfigEntry* entry : entries) {
        delete entry->def;
        delete entry;
    }
    entries.clear();
}
