// Seconds since 1970-01-01 00:00 UTC, formatted and parsed in local time.
#pragma once

#include <cstdint>
#include <string>

class TimeValue {
public:
    TimeValue();  // the current time
    explicit TimeValue(int64_t seconds) : m_time(seconds) {}

    int64_t Seconds() const { return m_time; }

    // marker followed by 1..8 gives year, month, day, hour, minute, second,
    // weekday (0 = Sunday) and day of the year (0 = 1 January); marker and
    // any other byte gives that byte. Empty for the time 0 or a time that has
    // no local calendar form.
    std::string FormatTime(const char* pattern, char marker, bool zeroPad) const;

private:
    int64_t m_time;  // 0: no time at all
};

// "year<sep>month<sep>day hour:minute:second", each part optional from the
// back; 0 without a usable year, -1 for a date the platform cannot represent.
int64_t ParseDateTime(const char* text, char dateSeparator);
