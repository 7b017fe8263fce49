#include "util/time_value.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

bool ToLocalTime(int64_t seconds, std::tm& out)
{
    // The platform's conversion cannot take times before 1970 everywhere.
    if (seconds < 0)
        return false;
#ifdef _WIN32
    const __time64_t t = seconds;
    return _localtime64_s(&out, &t) == 0;
#else
    const time_t t = static_cast<time_t>(seconds);
    return localtime_r(&t, &out) != nullptr;
#endif
}

int64_t FromLocalTime(std::tm& record)
{
#ifdef _WIN32
    const int64_t t = _mktime64(&record);
#else
    const int64_t t = mktime(&record);
#endif
    return t < 0 ? -1 : t;
}

// The leading decimal integer as atoi reads it, kept to the range of int.
int LeadingInt(const char* text)
{
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// Finds stop from `from` on and reads the integer behind it into value;
// false when stop is missing or the value is outside [low, high].
bool NextPart(const char*& from, char stop, int low, int high, int& value)
{
    const char* at = std::strchr(from, stop);
    if (!at)
        return false;
    from = at + 1;
    const int v = LeadingInt(from);
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

}  // namespace

TimeValue::TimeValue() : m_time(static_cast<int64_t>(std::time(nullptr))) {}

std::string TimeValue::FormatTime(const char* pattern, char marker, bool zeroPad) const
{
    std::string out;
    std::tm local = {};
    if (m_time == 0 || !pattern || !ToLocalTime(m_time, local))
        return out;
    const int parts[] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min,         local.tm_sec,     local.tm_wday, local.tm_yday};
    for (const char* p = pattern; *p; ++p) {
        if (*p != marker) {
            out += *p;
            continue;
        }
        const char next = *++p;
        if (next == '\0')
            break;
        if (next < '1' || next > '8') {
            out += next;
            continue;
        }
        const int index = next - '1';
        char digits[16];
        std::snprintf(digits, sizeof digits, zeroPad && index > 0 ? "%02d" : "%d", parts[index]);
        out += digits;
    }
    return out;
}

int64_t ParseDateTime(const char* text, char dateSeparator)
{
    if (!text || !*text)
        return 0;
    const char zeros[] = {'0', dateSeparator, '0', dateSeparator, '0'};
    if (std::strncmp(text, zeros, sizeof zeros) == 0)
        return 0;

    int year = LeadingInt(text);
    if (year <= 0 && text[0] != '0')
        return 0;
    if (year < 39)
        year += 2000;
    else if (year <= 99)
        year += 1900;

    std::tm record = {};
    record.tm_year = year - 1900;
    const char* p = text;
    int month = 0;
    if (NextPart(p, dateSeparator, 1, 12, month)) {
        record.tm_mon = month - 1;
        if (NextPart(p, dateSeparator, 1, 31, record.tm_mday) && NextPart(p, ' ', 0, 23, record.tm_hour) &&
            NextPart(p, ':', 0, 59, record.tm_min))
            NextPart(p, ':', 0, 59, record.tm_sec);
    }
    record.tm_isdst = 0;
    return FromLocalTime(record);
}
