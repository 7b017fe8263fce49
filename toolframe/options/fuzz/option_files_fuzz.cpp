// Both file readers over any bytes: nothing may crash or leak, and what the
// writers make of the records must read back as the same records.
#include "options/option_files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// In memory where the machine has it: the readers are fed through files.
std::string ScratchPath(const char* name)
{
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/option_files_fuzz_" + std::to_string(getpid()) + "_" + name;
}

void Store(const std::string& path, const void* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

template <class Record>
void Free(std::list<Record*>& list)
{
    for (Record* r : list)
        delete r;
    list.clear();
}

void FreeEntries(ConfigEntryList& entries)
{
    for (ConfigEntry* e : entries)
        delete e->def;
    Free(entries);
}

void ConfigRoundTrip(const std::string& input, const std::string& output)
{
    ConfigEntryList first, second;
    Require(ReadConfigEntries(input.c_str(), first));
    std::string written;
    for (const ConfigEntry* e : first)
        AppendConfigLine(written, *e);
    Store(output, written.data(), written.size());
    Require(ReadConfigEntries(output.c_str(), second));
    Require(first.size() == second.size());
    for (auto a = first.begin(), b = second.begin(); a != first.end(); ++a, ++b)
        Require((*a)->key == (*b)->key && (*a)->value == (*b)->value);
    Free(second);

    OptionDefList defs;
    Require(ReadOptionDefs(input.c_str(), defs));
    LinkOptionDefs(first, defs);
    Require(defs.empty());
    FreeEntries(first);
}

// The pairs of an option list, built again and scanned again, stay the same.
void OptionListRoundTrip(const std::string& options)
{
    OptionPairList first, second;
    ParseOptionList(options.c_str(), first);
    std::string built;
    for (const OptionPair* p : first)
        AppendOptionPair(built, p->saveValue, p->displayValue);
    ParseOptionList(built.c_str(), second);
    Require(first.size() == second.size());
    for (auto a = first.begin(), b = second.begin(); a != first.end(); ++a, ++b)
        Require((*a)->saveValue == (*b)->saveValue && (*a)->displayValue == (*b)->displayValue);
    Free(first);
    Free(second);
}

void OptionDefRoundTrip(const std::string& input, const std::string& output)
{
    OptionDefList first, second;
    Require(ReadOptionDefs(input.c_str(), first));
    std::string written;
    for (const OptionDef* d : first)
        AppendOptionDefLine(written, *d);
    Store(output, written.data(), written.size());
    Require(ReadOptionDefs(output.c_str(), second));
    Require(first.size() == second.size());
    for (auto a = first.begin(), b = second.begin(); a != first.end(); ++a, ++b) {
        Require((*a)->name == (*b)->name && (*a)->show == (*b)->show);
        // The format cannot hold an empty display name before an option list:
        // the two ';' are skipped together (optedit never writes one).
        if ((*a)->displayName.empty() && !(*a)->options.empty())
            continue;
        Require((*a)->displayName == (*b)->displayName && (*a)->options == (*b)->options);
        OptionListRoundTrip((*a)->options);
    }
    Free(first);
    Free(second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = ScratchPath("input");
    static const std::string output = ScratchPath("output");
    Store(input, data, size);
    ConfigRoundTrip(input, output);
    OptionDefRoundTrip(input, output);
    OptionListRoundTrip(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
