// Appending log files: each call opens, writes and closes its file.
#pragma once

#ifdef __MINGW_PRINTF_FORMAT
#define UTIL_PRINTF_FORMAT(f, a) __attribute__((format(__MINGW_PRINTF_FORMAT, f, a)))
#else
#define UTIL_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#endif

// Each returns 0 when the file cannot be opened, else the result of closing it.
// The Log functions start the entry with "[yyyy-mm-dd hh:mm:ss] "; the daily
// ones write to "yyyy_mm_dd.log" in folder. format is the caller's own text:
// outside text goes through "%s" or the Append functions.
int LogToFile(const char* path, const char* format, ...) UTIL_PRINTF_FORMAT(2, 3);
int AppendToFile(const char* path, const char* text);
int LogToDailyFile(const char* folder, const char* format, ...) UTIL_PRINTF_FORMAT(2, 3);
int AppendToDailyFile(const char* folder, const char* text);
