#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zelva
