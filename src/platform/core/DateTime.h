#pragma once

#include <QDate>
#include <QDateTime>

namespace zelva {

// A date-time as the system counts it: whole days since 1899-12-30, the time
// of day as the fraction. Arithmetic such as "server - 0.125" keeps its
// meaning, which is why the embedded database stores dates the same way.
using TDateTime = double;

// The workstation's date and time (Date: midnight of that day).
[[nodiscard]] TDateTime Now();
[[nodiscard]] TDateTime Date();
[[nodiscard]] TDateTime EncodeDate(int year, int month, int day);
[[nodiscard]] TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
[[nodiscard]] TDateTime fromQDateTime(const QDateTime& value);
[[nodiscard]] TDateTime fromQDate(const QDate& value);
// Invalid for a value that names no date (isInDateRange).
[[nodiscard]] QDateTime toQDateTime(TDateTime value);
[[nodiscard]] QDate toQDate(TDateTime value);

// The dates the system keeps are those of Oracle's DATE: from 1 January
// 4712 BC to the end of 31 December 9999. Any other day number (1e300,
// infinity, NaN) names no date.
[[nodiscard]] bool isInDateRange(TDateTime value);

// "dd/mm/yyyy", the short date format the library sets for itself at load.
[[nodiscard]] QString DateToStr(TDateTime value);
// "dd/mm/yyyy hh:nn:ss", or the date alone when the time is midnight.
[[nodiscard]] QString DateTimeToStr(TDateTime value);

// Moves the workstation's clock to another moment for the life of the
// scope, running on from there (tests work on their data's day, whatever day
// they run), then back to where it was.
class WorkstationClockScope {
public:
    explicit WorkstationClockScope(TDateTime moment);
    ~WorkstationClockScope();
    WorkstationClockScope(const WorkstationClockScope&) = delete;
    WorkstationClockScope& operator=(const WorkstationClockScope&) = delete;

private:
    qint64 m_previousOffset;
};

}  // namespace zelva
