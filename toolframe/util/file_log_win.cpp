#include "util/file_log.h"

#include "util/path_join.h"
#include "util/time_value.h"

#include <cstdarg>
#include <cstdio>

namespace {

const char kEntryPrefix[] = "[$1-$2-$3 $4:$5:$6] ";
const char kDailyName[] = "$1_$2_$3.log";

// Appends the time prefix when stamp is given, then text: formatted with
// args, or as it is without. The prefix is never read as a format.
int WriteEntry(const char* path, const TimeValue* stamp, const char* text, va_list* args)
{
    FILE* file = std::fopen(path, "a");
    if (!file)
        return 0;
    if (stamp)
        std::fputs(stamp->FormatTime(kEntryPrefix, '$', true).c_str(), file);
    if (text && args)
        std::vfprintf(file, text, *args);
    else if (text)
        std::fputs(text, file);
    return std::fclose(file);
}

bool DailyPath(char* path, const char* folder, const TimeValue& day)
{
    return JoinPath(path, folder, day.FormatTime(kDailyName, '$', true).c_str());
}

}  // namespace

int LogToFile(const char* path, const char* format, ...)
{
    const TimeValue now;
    va_list args;
    va_start(args, format);
    const int result = WriteEntry(path, &now, format, &args);
    va_end(args);
    return result;
}

int AppendToFile(const char* path, const char* text)
{
    return WriteEntry(path, nullptr, text, nullptr);
}

// A folder too long for the day's file name writes nothing and gives 0.
int LogToDailyFile(const char* folder, const char* format, ...)
{
    const TimeValue now;
    char path[kPathLimit];
    if (!DailyPath(path, folder, now))
        return 0;
    va_list args;
    va_start(args, format);
    const int result = WriteEntry(path, &now, format, &args);
    va_end(args);
    return result;
}

int AppendToDailyFile(const char* folder, const char* text)
{
    char path[kPathLimit];
    if (!DailyPath(path, folder, TimeValue()))
        return 0;
    return AppendToFile(path, text);
}
