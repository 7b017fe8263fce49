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

// Reads the input into first, writes those records with append, reads that
// output back and requires each record to match its original.
template <class Record>
void WriteThenRead(const std::string& input, const std::string& output, std::list<Record*>& first,
                   bool (*read)(const char*, std::list<Record*>&), void (*append)(std::string&, const Record&),
                   bool (*same)(const Record&, const Record&))
{
    Require(read(input.c_str(), first));
    std::string written;
    for (const Record* r : first)
        append(written, *r);
    Store(output, written.data(), written.size());
    std::list<Record*> second;
    Require(read(output.c_str(), second));
    Require(first.size() == second.size());
    for (auto a = first.begin(), b = second.begin(); a != first.end(); ++a, ++b)
        Require(same(**a, **b));
    Free(second);
}

bool SameEntry(const ConfigEntry& a, const ConfigEntry& b)
{
    return a.key == b.key && a.value == b.value;
}

bool SameDef(const OptionDef& a, const OptionDef& b)
{
    // The format cannot hold an empty display name before an option list:
    // the two ';' are skipped together (optedit never writes one).
    const bool representable = !a.displayName.empty() || a.options.empty();
    return a.name == b.name && a.show == b.show &&
           (!representable || (a.displayName == b.displayName && a.options == b.options));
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

const std::string input = ScratchPath("input");
const std::string output = ScratchPath("output");

void RemoveScratchFiles()
{
    std::remove(input.c_str());
    std::remove(output.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::atexit(RemoveScratchFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Store(input, data, size);

    ConfigEntryList entries;
    WriteThenRead(input, output, entries, ReadConfigEntries, AppendConfigLine, SameEntry);
    OptionDefList defs;
    WriteThenRead(input, output, defs, ReadOptionDefs, AppendOptionDefLine, SameDef);
    for (const OptionDef* d : defs)
        OptionListRoundTrip(d->options);
    OptionListRoundTrip(std::string(reinterpret_cast<const char*>(data), size));

    LinkOptionDefs(entries, defs);
    Require(defs.empty());
    FreeEntries(entries);
    return 0;
}
