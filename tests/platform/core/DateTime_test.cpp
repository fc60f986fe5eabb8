#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelva {
namespace {

TEST(DateTime, DayNumbersMatchTheOriginalCalendar)
{
    struct Case { int y, m, d; double expected; } cases[] = {
        {1899, 12, 30, 0.0}, {1900, 1, 1, 2.0}, {2025, 2, 22, 45710.0}, {1899, 12, 29, -1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DateTime, FractionIsTheTimeOfDay)
{
    const TDateTime t = EncodeDate(2025, 2, 22) + EncodeTime(3, 0, 0);
    EXPECT_DOUBLE_EQ(t - EncodeDate(2025, 2, 22), 0.125);
    EXPECT_EQ(toQDateTime(t), QDateTime(QDate(2025, 2, 22), QTime(3, 0)));
    EXPECT_EQ(DateTimeToStr(t), "22/02/2025 03:00:00");
    EXPECT_EQ(DateToStr(t), "22/02/2025");
}

// The day alone is the day of the whole value: negative numbers count their
// fraction forwards, and a fraction that rounds to a whole day is the next.
TEST(DateTime, DayOfAValueIsTheDayOfItsDateAndTime)
{
    const TDateTime day = EncodeDate(2025, 2, 22);
    for (const TDateTime value : {day, day + 0.5, day + 0.9999999999, -1.25, -0.5, -1.9999999999})
        EXPECT_EQ(toQDate(value), toQDateTime(value).date()) << value;
    EXPECT_EQ(toQDate(day + 0.9999999999), QDate(2025, 2, 23));
    EXPECT_EQ(toQDate(-1.25), QDate(1899, 12, 29));
}

// A value shows its day alone when it has no time of day, with its time
// otherwise; days of years below 1000 keep four digits, and a fraction that
// rounds to a whole day shows the next day alone.
TEST(DateTime, TextOfADayAndOfADayWithItsTime)
{
    const TDateTime day = EncodeDate(2025, 2, 22);
    struct Case {
        TDateTime value;
        const char* date;
        const char* dateTime;
    } cases[] = {
        {day, "22/02/2025", "22/02/2025"},
        {day + EncodeTime(23, 59, 59), "22/02/2025", "22/02/2025 23:59:59"},
        {day + 0.9999999999, "23/02/2025", "23/02/2025"},
        {EncodeDate(1000, 1, 1), "01/01/1000", "01/01/1000"},
        {EncodeDate(999, 12, 31), "31/12/0999", "31/12/0999"},
        {EncodeDate(9999, 12, 31), "31/12/9999", "31/12/9999"},
        {0.0, "30/12/1899", "30/12/1899"},
        {-1.25, "29/12/1899", "29/12/1899 06:00:00"},
        {-1.0, "29/12/1899", "29/12/1899"},
        {1e300, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateToStr(c.value), QString::fromLatin1(c.date)) << c.value;
        EXPECT_EQ(DateTimeToStr(c.value), QString::fromLatin1(c.dateTime)) << c.value;
    }
}

// The time of day shows its hours, minutes and seconds, the milliseconds
// left out, whatever the day's sign or year (a negative day number counts
// its fraction forwards from the day).
TEST(DateTime, TextOfATimeOfDay)
{
    const TDateTime day = EncodeDate(2026, 3, 4);
    struct Case {
        TDateTime value;
        const char* text;
    } cases[] = {
        {day + EncodeTime(0, 0, 1), "04/03/2026 00:00:01"},
        {day + EncodeTime(10, 5, 7), "04/03/2026 10:05:07"},
        {day + EncodeTime(12, 34, 56, 789), "04/03/2026 12:34:56"},
        {day + EncodeTime(23, 59, 59, 999), "04/03/2026 23:59:59"},
        {day + EncodeTime(0, 0, 0, 400), "04/03/2026 00:00:00"},
        {EncodeDate(999, 12, 31) - EncodeTime(8, 9, 10), "31/12/0999 08:09:10"},
        {EncodeDate(1000, 1, 1) - EncodeTime(19, 0, 0), "01/01/1000 19:00:00"},
        {-2.75, "28/12/1899 18:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeToStr(c.value), QString::fromLatin1(c.text)) << c.value;
}

// The workstation's clock moved to a moment runs on from it, nested moves
// come back in turn, and the machine's clock is back when the scope ends.
TEST(DateTime, TheWorkstationClockMovesForAScope)
{
    const TDateTime moment = EncodeDate(2026, 12, 17) + EncodeTime(12, 0, 0);
    {
        const WorkstationClockScope demo(moment);
        EXPECT_EQ(Date(), EncodeDate(2026, 12, 17));
        EXPECT_GE(Now(), moment);
        EXPECT_LT(Now(), EncodeDate(2026, 12, 18));
        {
            const WorkstationClockScope later(EncodeDate(2027, 3, 15) + 0.5);
            EXPECT_EQ(Date(), EncodeDate(2027, 3, 15));
        }
        EXPECT_EQ(Date(), EncodeDate(2026, 12, 17));
    }
    EXPECT_NEAR(Now(), fromQDateTime(QDateTime::currentDateTime()), 1.0 / 24);
}

// Oracle's DATE runs from 1 January 4712 BC to 31 December 9999; a day
// number past either end, or no number at all, converts to no date.
TEST(DateTime, DayNumbersOutsideOraclesRangeNameNoDate)
{
    const TDateTime first = fromQDate(QDate(-4712, 1, 1));
    const TDateTime last = EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59);
    struct Case {
        TDateTime value;
        bool inRange;
    } cases[] = {
        {first, true},
        {last, true},
        {first - 1e-9, false},
        {EncodeDate(10000, 1, 1), false},
        {1e300, false},
        {-1e300, false},
        {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isInDateRange(c.value), c.inRange) << c.value;
        EXPECT_EQ(toQDateTime(c.value).isValid(), c.inRange) << c.value;
        EXPECT_EQ(toQDate(c.value).isValid(), c.inRange) << c.value;
    }
    EXPECT_EQ(DateTimeToStr(last), "31/12/9999 23:59:59");
    EXPECT_EQ(DateToStr(1e300), "");
}

}  // namespace
}  // namespace zelva
