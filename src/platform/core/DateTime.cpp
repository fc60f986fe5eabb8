#include "platform/core/DateTime.h"

#include <atomic>
#include <cmath>
#include <utility>

#include <QFileInfo>

namespace zelva {
namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsecPerDay = 86400000.0;
// Milliseconds the workstation's clock runs ahead of the machine's (0 but in
// a WorkstationClockScope).
std::atomic<qint64> workstationOffset{0};

// Without TZ the C library looks at the zone file again at every local time
// it works out (each date a list shows, each SYSDATE of each row); named,
// the machine's zone is read once.
const bool zoneNamed = [] {
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
    return true;
}();
}

TDateTime fromQDate(const QDate& value) { return double(kEpoch.daysTo(value)); }

TDateTime fromQDateTime(const QDateTime& value)
{
    const QTime t = value.time();
    return fromQDate(value.date()) + t.msecsSinceStartOfDay() / kMsecPerDay;
}

bool isInDateRange(TDateTime value)
{
    static const TDateTime first = fromQDate(QDate(-4712, 1, 1));
    static const TDateTime afterLast = fromQDate(QDate(10000, 1, 1));
    // A NaN fails both comparisons.
    return value >= first && value < afterLast;
}

namespace {

// The day and the milliseconds into it of an in-range value. Negative day
// numbers count their fraction forwards from the day, as in the original:
// -1.25 is 1899-12-29 06:00. A fraction that rounds to a whole day is the
// next day's midnight.
std::pair<QDate, qint64> dayAndMsec(TDateTime value)
{
    const double days = std::trunc(value);
    const double fraction = std::fabs(value - days);
    auto msec = qint64(std::llround(fraction * kMsecPerDay));
    QDate date = kEpoch.addDays(qint64(days));
    if (msec >= qint64(kMsecPerDay)) {
        date = date.addDays(1);
        msec -= qint64(kMsecPerDay);
    }
    return {date, msec};
}

}  // namespace

QDateTime toQDateTime(TDateTime value)
{
    if (!isInDateRange(value))
        return {};
    const auto [date, msec] = dayAndMsec(value);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msec)));
}

// Without a QDateTime, whose local time zone look-up costs more than the
// rest: a file's records write several dates each.
QDate toQDate(TDateTime value) { return isInDateRange(value) ? dayAndMsec(value).first : QDate(); }

namespace {
// The moment worked out into local time once: adding the offset to a local
// time would work it out back and forth again, at every SYSDATE of a row.
QDateTime workstationNow()
{
    return QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() + workstationOffset.load());
}
}

TDateTime Now() { return fromQDateTime(workstationNow()); }
TDateTime Date() { return fromQDate(workstationNow().date()); }

WorkstationClockScope::WorkstationClockScope(TDateTime moment)
    : m_previousOffset(workstationOffset.exchange(QDateTime::currentDateTime().msecsTo(toQDateTime(moment))))
{
}

WorkstationClockScope::~WorkstationClockScope() { workstationOffset = m_previousOffset; }

TDateTime EncodeDate(int year, int month, int day) { return fromQDate(QDate(year, month, day)); }
TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    return ((hour * 60 + minute) * 60 + second) / 86400.0 + msec / kMsecPerDay;
}

namespace {

// A part of a date or time in its digits, from `at` on.
void putDigits(QString& text, qsizetype at, int part, int digits)
{
    for (int i = digits - 1; i >= 0; --i, part /= 10)
        text[at + i] = QChar(u'0' + part % 10);
}

// "dd/mm/yyyy" of a day of a four-digit year, with `extra` more characters
// for the caller to write.
QString dayText(const QDate& date, qsizetype extra)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    QString text(10 + extra, u'/');
    putDigits(text, 0, day, 2);
    putDigits(text, 3, month, 2);
    putDigits(text, 6, year, 4);
    return text;
}

}  // namespace

// A list shows a date in every row: the digits of a four-digit year are
// written as they are, without reading the format again.
QString DateToStr(TDateTime value)
{
    const QDate date = toQDate(value);
    if (date.year() < 1000)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    return dayText(date, 0);
}

// And the time of day digit by digit too: a QDateTime would look the local
// zone up for each value shown.
QString DateTimeToStr(TDateTime value)
{
    if (!isInDateRange(value))
        return {};
    const auto [date, msec] = dayAndMsec(value);
    if (msec == 0)
        return DateToStr(value);
    if (date.year() < 1000)
        return toQDateTime(value).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    QString text = dayText(date, 9);
    const auto seconds = int(msec / 1000);
    text[10] = u' ';
    text[13] = text[16] = u':';
    putDigits(text, 11, seconds / 3600, 2);
    putDigits(text, 14, seconds / 60 % 60, 2);
    putDigits(text, 17, seconds % 60, 2);
    return text;
}

}  // namespace zelva
