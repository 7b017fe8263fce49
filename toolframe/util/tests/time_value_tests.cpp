#include "util/time_value.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// China's time, which has no daylight saving: local times are fixed numbers.
class LocalTime : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        _putenv("TZ=CST-8");
        _tzset();
#else
        setenv("TZ", "CST-8", 1);
        tzset();
#endif
    }
};

const int64_t k2024_01_05_080309 = 1704412989;  // a Friday, day 4 of the year

TEST_F(LocalTime, FormatTimePlaceholders)
{
    const TimeValue t(k2024_01_05_080309);
    struct Case { const char* pattern; char marker; bool pad; const char* expected; };
    const Case cases[] = {
        {"[$1-$2-$3 $4:$5:$6] ", '$', true, "[2024-01-05 08:03:09] "},
        {"$1_$2_$3.log", '$', true, "2024_01_05.log"},
        {"$1-$2-$3 $4:$5:$6", '$', false, "2024-1-5 8:3:9"},
        {"w$7 d$8", '$', true, "w05 d04"},
        {"$$x$9$", '$', true, "$x9"},
        {"%1/%2", '%', false, "2024/1"},
        {"", '$', true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, t.FormatTime(c.pattern, c.marker, c.pad)) << c.pattern;

    EXPECT_EQ("", TimeValue(0).FormatTime("$1", '$', true));
    EXPECT_EQ("", t.FormatTime(nullptr, '$', true));
    EXPECT_EQ("", TimeValue(-1).FormatTime("$1", '$', true));
}

TEST_F(LocalTime, ParseDateTimeTable)
{
    struct Case { const char* text; char separator; int64_t expected; };
    const Case cases[] = {
        {"24-1-5 8:3:9", '-', k2024_01_05_080309},
        {"2024/01/05 08:03:09", '/', k2024_01_05_080309},
        {"99-12-31", '-', 946569600},         // 1999-12-31 00:00:00
        {"2024", '-', 1703952000},            // day 0: 2023-12-31 00:00:00
        {"2024-13-01", '-', 1703952000},      // the month ends the parse
        {"2024-1-5 25:00", '-', 1704384000},  // the hour ends it: 2024-01-05 00:00:00
        {"0-0-0 0:0:0", '-', 0},
        {"", '-', 0},
        {"abc", '-', 0},
        {"-5-1-1", '-', 0},
        {"1969-12-31", '-', -1},              // before 1970
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ParseDateTime(c.text, c.separator)) << c.text;
    EXPECT_EQ(0, ParseDateTime(nullptr, '-'));
}

TEST_F(LocalTime, ParsedTimeFormatsBack)
{
    const TimeValue t(ParseDateTime("2031-2-28 23:59:58", '-'));
    EXPECT_EQ("2031-02-28 23:59:58", t.FormatTime("$1-$2-$3 $4:$5:$6", '$', true));
    EXPECT_NE(0, TimeValue().Seconds()) << "a new TimeValue holds the current time";
}

}  // namespace
