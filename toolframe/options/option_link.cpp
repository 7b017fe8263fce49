#include "options/option_files.h"

#include <functional>
#include <string_view>
#include <vector>

namespace {

const size_t kNone = static_cast<size_t>(-1);

// The definitions of one name, chained in list order through nextOfName.
struct Chain {
    std::string_view name;
    size_t hash;
    size_t first;  // first one not yet linked, kNone when all are
    size_t last;
};

// Names to chains, open addressing in one array: linking many keys costs one
// probe each and no allocation per name.
class ChainTable {
public:
    explicit ChainTable(size_t names)
    {
        size_t size = 16;
        while (size < 2 * names)
            size *= 2;
        m_cells.assign(size, kNone);
        m_chains.reserve(names);
    }

    // The cell of name: the index of its chain, or kNone where it would go.
    size_t& Cell(std::string_view name, size_t hash)
    {
        const size_t mask = m_cells.size() - 1;
        size_t at = hash & mask;
        while (m_cells[at] != kNone && !(m_chains[m_cells[at]].hash == hash && m_chains[m_cells[at]].name == name))
            at = (at + 1) & mask;
        return m_cells[at];
    }
    std::vector<Chain>& Chains() { return m_chains; }

private:
    std::vector<size_t> m_cells;
    std::vector<Chain> m_chains;
};

}  // namespace

// Definitions are found by name instead of walking the list for every entry,
// which keeps linking linear; each entry still takes the first one left.
void LinkOptionDefs(ConfigEntryList& entries, OptionDefList& defs)
{
    const std::hash<std::string_view> hasher;
    std::vector<OptionDef*> slots(defs.begin(), defs.end());
    std::vector<size_t> nextOfName(slots.size(), kNone);
    ChainTable table(slots.size());
    std::vector<Chain>& chains = table.Chains();
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string_view name = slots[i]->name;
        const size_t hash = hasher(name);
        size_t& cell = table.Cell(name, hash);
        if (cell == kNone) {
            cell = chains.size();
            chains.push_back(Chain{name, hash, i, i});
        } else {
            nextOfName[chains[cell].last] = i;
            chains[cell].last = i;
        }
    }

    size_t remaining = slots.size();
    for (auto it = entries.begin(); it != entries.end() && remaining > 0; ++it) {
        const std::string_view key = (*it)->key;
        const size_t cell = table.Cell(key, hasher(key));
        if (cell == kNone || chains[cell].first == kNone)
            continue;
        const size_t taken = chains[cell].first;
        (*it)->def = slots[taken];
        slots[taken] = nullptr;
        chains[cell].first = nextOfName[taken];
        --remaining;
    }
    for (OptionDef* left : slots)
        delete left;
    defs.clear();
}
