// Reads, links and writes generated option files of growing size and prints
// the times; the time should grow in step with the number of keys.
#include "options/option_files.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Six digits, so that every size has the same bytes per key.
std::string Number(int n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", n);
    return digits;
}

// keys entries with a definition each, in an order that is not sorted; every
// tenth key occurs twice, as hand-edited files have it.
void Generate(const std::string& folder, int keys)
{
    std::ofstream config(folder + "\\config.ini", std::ios::binary);
    std::ofstream defs(folder + "\\vantrel.vantrel", std::ios::binary);
    for (int i = 0; i < keys; ++i) {
        const std::string key = "Key" + Number(i * 7919 % keys);
        config << key << " = " << Number(i) << "\n";
        if (i % 10 == 0)
            config << key << "=again\n";
        defs << key << ":1;显示\\ " << Number(i) << ";0:关;1:开;2:自动\\ 模式;\r\n";
    }
}

void FreeEntries(ConfigEntryList& entries)
{
    for (ConfigEntry* e : entries) {
        delete e->def;
        delete e;
    }
    entries.clear();
}

struct Times {
    double read, link, write, total;
    bool ok;
};

Times RunOnce(const std::string& folder)
{
    const std::string defPath = folder + "\\vantrel.vantrel";
    ConfigEntryList entries;
    OptionDefList defs;

    const Clock::time_point start = Clock::now();
    const bool read = ReadConfigIni(folder.c_str(), entries) && ReadOptionDefs(defPath.c_str(), defs);
    const double readMs = Milliseconds(start);
    Clock::time_point step = Clock::now();
    LinkOptionDefs(entries, defs);
    const double linkMs = Milliseconds(step);
    step = Clock::now();
    const bool written = WriteConfigIni(folder.c_str(), entries) && WriteOptionDefs(defPath.c_str(), entries);
    const double writeMs = Milliseconds(step);
    const double totalMs = Milliseconds(start);
    FreeEntries(entries);
    return Times{readMs, linkMs, writeMs, totalMs, read && written};
}

// The best of a few runs, so that one slow moment of the machine does not count.
double Run(const std::string& folder, int keys)
{
    Times best = {0, 0, 0, 0, true};
    for (int run = 0; run < 5; ++run) {
        Generate(folder, keys);
        const Times t = RunOnce(folder);
        if (run == 0 || t.total < best.total)
            best = t;
        if (!t.ok)
            best.ok = false;
    }
    std::printf("%7d keys: read %8.1f ms, link %7.1f ms, write %8.1f ms, total %8.1f ms%s\n", keys, best.read,
                best.link, best.write, best.total, best.ok ? "" : "  (FAILED)");
    return best.total;
}

}  // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "option_files_bench";
    std::filesystem::create_directories(folder);
    Run(folder.string(), 1000);
    const double ten = Run(folder.string(), 10000);
    const double hundred = Run(folder.string(), 100000);
    std::printf("100000 keys take %.1f times as long as 10000 (must stay under 10)\n", hundred / ten);
    std::filesystem::remove_all(folder);
    return 0;
}
