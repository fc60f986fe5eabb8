/*
 * Formats date-times as text, parses text into date-times and does calendar arithmetic, following
 * Oracle's format models and ORA- error codes. Formatting and parsing both cut the model into
 * tokens, which each thread keeps for a few recent models, and then walk that list in order.
 * Incoming values go through split, which checks their range and rounds them to whole seconds;
 * results that are dates are rebuilt with join. DateDigitsModel serves plain numeric models: it is
 * read once and then writes value after value without going back to the tokens. Unrecognised
 * models and unreadable text end in an EConvertError.
 */
#include "platform/embedded/OracleDateFormat.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QDate>

#include "platform/core/Errors.h"

namespace zelva::embedded {
namespace {

constexpr qint64 kSecondsPerDay = 86400;

const std::array<const char*, 12> kMonths = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                             "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
// Sunday first: D is 1 on a Sunday, as in the Brazilian and American territories.
const std::array<const char*, 7> kDays = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
// These names hold accented letters in UTF-8, so they must be converted with fromUtf8. The English
// tables are plain ASCII, which is why they can be read as Latin-1.
const std::array<const char*, 12> kMesesPt = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                              "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const std::array<const char*, 7> kDiasPt = {"DOMINGO",     "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                                            "QUINTA-FEIRA", "SEXTA-FEIRA",  "SÁBADO"};
const std::array<const char*, 12> kRoman = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// A date-time split into its day and whole seconds: Oracle's DATE keeps no
// fraction of a second, and the nearest second hides the binary fraction.
struct Moment {
    QDate date;
    int seconds = 0;  // 0 .. 86399
};

// The integer part picks the day and the absolute fraction the time. For -1.25 the day is -1,
// 1899-12-29, and the fraction 0.25 gives 21600 seconds, so 06:00 of that day.
Moment split(TDateTime value)
{
    // Days before the epoch count their fraction forwards, as TDateTime does.
    const double days = std::trunc(checkedDate(value));
    qint64 secs = std::llround(std::fabs(value - days) * kSecondsPerDay);
    QDate date = QDate(1899, 12, 30).addDays(qint64(days));
    // Rounding can reach a full day: a fraction of 0.9999999 is 86399.99 seconds, which rounds to
    // 86400. That is midnight of the next day, and without the carry seconds would leave its
    // range.
    if (secs >= kSecondsPerDay) {
        date = date.addDays(1);
        secs -= kSecondsPerDay;
    }
    return {date, int(secs)};
}

// The inverse of split. Before the epoch the time is subtracted, to push the value away from zero:
// 1899-12-29 at 06:00 is -1 - 0.25 = -1.25. Adding it there would give -0.75, which split reads as
// 18:00.
TDateTime join(const QDate& date, int seconds)
{
    const double days = fromQDate(date);
    return days < 0 ? days - seconds / double(kSecondsPerDay) : days + seconds / double(kSecondsPerDay);
}

// Qt numbers Monday 1 to Sunday 7, so Sunday gives 7 % 7 + 1 = 1 and Monday 1 % 7 + 1 = 2. The
// result indexes kDays and kDiasPt after subtracting 1.
int dayOfWeek(const QDate& d) { return d.dayOfWeek() % 7 + 1; }  // Sunday = 1

// The case a name takes from the element as written: MONTH, Month, month.
QString inCaseOf(const QString& element, const QString& upperName)
{
    // The first two letters decide, and other characters are skipped, so "a.m." is judged by its a
    // and m. "Day" turns SEGUNDA-FEIRA into Segunda-feira: what follows the first character goes
    // to lower case, also after the hyphen.
    QChar first, second;
    for (const QChar c : element) {
        if (!c.isLetter())
            continue;
        if (first.isNull())
            first = c;
        else {
            second = c;
            break;
        }
    }
    if (first.isLower())
        return upperName.toLower();
    if (!second.isNull() && second.isLower())
        return upperName.left(1) + upperName.mid(1).toLower();
    return upperName;
}

// Callers rely on this not returning: some of them have no return value or fallback after the
// call.
[[noreturn]] void fail(const char* code, const char* text, const QString& value)
{
    // The three arguments go to a single arg call, which fills the places in one pass. With
    // chained calls, a %2 inside the quoted value would itself be replaced.
    throw EConvertError(QStringLiteral("%1: %2: \"%3\"").arg(QLatin1String(code), QString::fromUtf8(text), value));
}

enum class El {
    Literal, FM, FX, SYYYY, YYYY, YYY, YY, Y, RRRR, RR, CC, MONTH, MON, MM, RM, DDD, DD, DAY, DY, D,
    HH24, HH12, HH, MI, SSSSS, SS, AM, AMDots, Q, WW, W, IW, J
};

// The text is kept beside the kind because name elements take their letter case from it, and
// because a literal is copied or compared from it.
struct Token {
    El kind;
    QString text;  // as written; the literal for Literal
};

struct Spelling {
    const char* upper;
    El kind;
};

// Longest first where one element starts another.
constexpr Spelling kSpellings[] = {
    {"SYYYY", El::SYYYY}, {"YYYY", El::YYYY}, {"YYY", El::YYY}, {"YY", El::YY},     {"Y", El::Y},
    {"RRRR", El::RRRR},   {"RR", El::RR},     {"SCC", El::CC},  {"CC", El::CC},     {"MONTH", El::MONTH},
    {"MON", El::MON},     {"MM", El::MM},     {"MI", El::MI},   {"RM", El::RM},     {"DDD", El::DDD},
    {"DD", El::DD},       {"DAY", El::DAY},   {"DY", El::DY},   {"D", El::D},       {"HH24", El::HH24},
    {"HH12", El::HH12},   {"HH", El::HH},     {"SSSSS", El::SSSSS}, {"SS", El::SS}, {"A.M.", El::AMDots},
    {"P.M.", El::AMDots}, {"AM", El::AM},     {"PM", El::AM},   {"Q", El::Q},       {"WW", El::WW},
    {"W", El::W},         {"IW", El::IW},     {"J", El::J},     {"FM", El::FM},     {"FX", El::FX},
};

// Cuts the model from left to right into quoted literals, single punctuation characters and format
// elements. A letter or digit that starts no known element makes the whole model fail. An empty
// model gives an empty list.
std::vector<Token> tokenize(const QString& model)
{
    std::vector<Token> tokens;
    // Matching runs on the upper-case copy while the token's text is cut from the model itself, so
    // "Month" is recognised and its case is still there for inCaseOf.
    const QString up = model.toUpper();
    int i = 0;
    while (i < model.size()) {
        const QChar c = model[i];
        if (c == '"') {
            const int close = model.indexOf('"', i + 1);
            if (close < 0)
                fail("ORA-01821", "formato de data não reconhecido", model);
            // The quotes are dropped and what stands between them is not searched for elements, so
            // \"DD\" in quotes is written as the letters DD.
            tokens.push_back({El::Literal, model.mid(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        if (!c.isLetterOrNumber()) {
            tokens.push_back({El::Literal, QString(c)});
            ++i;
            continue;
        }
        bool found = false;
        // The first spelling that fits wins. Were MON tried before MONTH, the model \"MONTH\"
        // would leave TH behind, which no element starts with, and would be refused.
        for (const Spelling& s : kSpellings) {
            const QLatin1String word(s.upper);
            if (QStringView(up).mid(i).startsWith(word)) {
                tokens.push_back({s.kind, model.mid(i, word.size())});
                i += int(word.size());
                found = true;
                break;
            }
        }
        if (!found)
            fail("ORA-01821", "formato de data não reconhecido", model);
    }
    return tokens;
}

// Counts the models cut into tokens over all threads. It guards no other data, so relaxed ordering
// is enough. A model that fails is not counted, because tokenize throws before the increment.
std::atomic<std::uint64_t> modelsRead{0};

// A statement formats the date of every row with one model or a few: each
// is read from its text once while it is among the last ones this thread
// used. A model that fails to read is read again, and fails again, each time.
std::shared_ptr<const std::vector<Token>> tokensOf(const QString& model)
{
    constexpr std::size_t kRecent = 8;
    // Being per thread, the list needs no lock. New models go in front and a hit does not move its
    // entry, so the one dropped at the limit of eight is the one read longest ago. The shared
    // pointer keeps the tokens alive for a caller that still holds them after the entry is gone.
    thread_local std::vector<std::pair<QString, std::shared_ptr<const std::vector<Token>>>> recent;
    for (const auto& [text, tokens] : recent)
        if (text == model)
            return tokens;
    auto tokens = std::make_shared<const std::vector<Token>>(tokenize(model));
    modelsRead.fetch_add(1, std::memory_order_relaxed);
    if (recent.size() == kRecent)
        recent.pop_back();
    recent.insert(recent.begin(), {model, tokens});
    return tokens;
}

// n in `width` digits, zeros on the left, or as few as it takes in fill
// mode (fm); the digits written in place, as a query formats a date on
// every row.
void appendPadded(QString& out, qint64 n, int width, bool fm)
{
    if (n < 0) {
        out += fm ? QString::number(n) : QString::number(n).rightJustified(width, u'0');
        return;
    }
    // A positive qint64 has at most 19 digits, so the buffer holds any of them. Digits come out
    // lowest first and are copied backwards: 7 in width 2 gives 07, or 7 in fill mode. A number
    // longer than the width is written whole.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (!fm)
        for (int k = count; k < width; ++k)
            out += QLatin1Char('0');
    while (count > 0)
        out += QLatin1Char(digits[--count]);
}

}  // namespace

std::uint64_t dateModelsRead() { return modelsRead.load(std::memory_order_relaxed); }

void refuseDateOutOfRange()
{
    throw EConvertError(QStringLiteral("ORA-01841: o ano (completo) deve estar entre -4713 e +9999 e não pode ser 0"));
}

// Hands the value back so that the check can stand inside an expression, as it does in split.
TDateTime checkedDate(TDateTime value)
{
    if (!isInDateRange(value))
        refuseDateOutOfRange();
    return value;
}

// Appends each token's text in turn. Fields come from one split moment, so a carry to the next day
// made by rounding shows in the date and in the time alike.
QString formatDate(TDateTime value, const QString& model, DateLanguage language)
{
    const bool pt = language == DateLanguage::Portuguese;
    const auto mes = [&](int m) {
        return pt ? QString::fromUtf8(kMesesPt[std::size_t(m - 1)]) : QString::fromLatin1(kMonths[std::size_t(m - 1)]);
    };
    const auto dia = [&](int w) {
        return pt ? QString::fromUtf8(kDiasPt[std::size_t(w - 1)]) : QString::fromLatin1(kDays[std::size_t(w - 1)]);
    };
    const int mesLargura = 9;  // SEPTEMBER and FEVEREIRO alike
    // Names are padded to the longest of their language, SEGUNDA-FEIRA with 13 characters or
    // WEDNESDAY with 9, so that columns line up unless fill mode is on.
    const int diaLargura = pt ? 13 : 9;
    const Moment m = split(value);
    const QDate& d = m.date;
    const int hour = m.seconds / 3600, minute = m.seconds / 60 % 60, second = m.seconds % 60;
    // The twelve-hour clock has no hour 0: 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    bool fm = false;
    QString out;
    out.reserve(model.size() + 16);
    const auto tokens = tokensOf(model);
    for (const Token& t : *tokens) {
        switch (t.kind) {
        case El::Literal: out += t.text; break;
        // FM is a switch, not a setting: a second FM in the same model brings the padding back for
        // the elements after it.
        case El::FM: fm = !fm; break;
        case El::FX: break;
        case El::SYYYY:
        case El::YYYY:
        case El::RRRR: appendPadded(out, d.year(), 4, fm); break;
        case El::YYY: appendPadded(out, d.year() % 1000, 3, fm); break;
        case El::YY:
        case El::RR: appendPadded(out, d.year() % 100, 2, fm); break;
        case El::Y: out += QString::number(d.year() % 10); break;
        // Centuries end with the round year: 2000 gives 2099 / 100 = 20 and 2001 gives 2100 / 100
        // = 21.
        case El::CC: appendPadded(out, (d.year() + 99) / 100, 2, fm); break;
        case El::MM: appendPadded(out, d.month(), 2, fm); break;
        case El::MONTH: {
            const QString name = inCaseOf(t.text, mes(d.month()));
            out += fm ? name : name.leftJustified(mesLargura);
            break;
        }
        case El::MON: out += inCaseOf(t.text, mes(d.month()).left(3)); break;
        case El::RM: {
            const QString name = inCaseOf(t.text, QLatin1String(kRoman[std::size_t(d.month() - 1)]));
            // Four is the length of VIII, the longest of the numerals.
            out += fm ? name : name.leftJustified(4);
            break;
        }
        case El::DDD: appendPadded(out, d.dayOfYear(), 3, fm); break;
        case El::DD: appendPadded(out, d.day(), 2, fm); break;
        case El::D: out += QString::number(dayOfWeek(d)); break;
        case El::DAY: {
            const QString name = inCaseOf(t.text, dia(dayOfWeek(d)));
            out += fm ? name : name.leftJustified(diaLargura);
            break;
        }
        case El::DY: out += inCaseOf(t.text, dia(dayOfWeek(d)).left(3)); break;
        case El::HH24: appendPadded(out, hour, 2, fm); break;
        case El::HH12:
        case El::HH: appendPadded(out, hour12, 2, fm); break;
        case El::MI: appendPadded(out, minute, 2, fm); break;
        case El::SS: appendPadded(out, second, 2, fm); break;
        case El::SSSSS: appendPadded(out, m.seconds, 5, fm); break;
        case El::AM: out += inCaseOf(t.text, hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM")); break;
        case El::AMDots: out += inCaseOf(t.text, hour < 12 ? QStringLiteral("A.M.") : QStringLiteral("P.M.")); break;
        case El::Q: out += QString::number((d.month() - 1) / 3 + 1); break;
        // Weeks here are blocks of seven days counted from 1 January, whatever its weekday: day 7
        // is in week 1, day 8 in week 2. W does the same from the first of the month, while IW
        // takes Qt's ISO week number.
        case El::WW: appendPadded(out, (d.dayOfYear() - 1) / 7 + 1, 2, fm); break;
        case El::W: out += QString::number((d.day() - 1) / 7 + 1); break;
        case El::IW: appendPadded(out, d.weekNumber(), 2, fm); break;
        case El::J: appendPadded(out, d.toJulianDay(), 7, fm); break;
        }
    }
    return out;
}

// Accepts fixed-width numeric elements and ASCII literals. Other known elements, FM included, give
// nullopt, so the caller has to be ready to use formatDate instead; a model that cannot be
// tokenized throws.
std::optional<DateDigitsModel> DateDigitsModel::read(const QString& model)
{
    DateDigitsModel read;
    // The list outlives the returned pointer because this thread's cache also holds it. Nothing in
    // the loop may read another model, since that could drop the entry.
    for (const Token& t : *tokensOf(model)) {
        Part part{Digits::Literal, {}};
        switch (t.kind) {
        case El::YYYY:
        case El::RRRR: part.digits = Digits::Year; break;
        case El::MM: part.digits = Digits::Month; break;
        case El::DD: part.digits = Digits::Day; break;
        case El::D: part.digits = Digits::WeekDay; break;
        case El::HH24: part.digits = Digits::Hour; break;
        case El::MI: part.digits = Digits::Minute; break;
        case El::SS: part.digits = Digits::Second; break;
        case El::Literal:
            // Literals are later appended as bytes to a std::string, and ASCII keeps them at one
            // byte for each character.
            if (!std::all_of(t.text.cbegin(), t.text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
                return std::nullopt;
            part.literal = t.text.toStdString();
            break;
        default: return std::nullopt;
        }
        read.m_parts.push_back(std::move(part));
    }
    return read;
}

// Replaces the contents of out, whose memory can then be reused from one row to the next. A value
// outside the accepted date range throws, as in formatDate.
bool DateDigitsModel::write(TDateTime value, std::string& out) const
{
    const Moment m = split(value);
    int year = 0, month = 0, day = 0;
    m.date.getDate(&year, &month, &day);
    // Checked before out is cleared, so a false return leaves its contents alone. The year must
    // fit the four characters that put can write.
    if (year < 1 || year > 9999)
        return false;
    // Fills the digits from the right and puts zeros in front: 7 in width 2 gives 07. The width
    // may not exceed the four characters of the buffer.
    const auto put = [&out](int n, int width) {
        char text[4];
        for (int k = width - 1; k >= 0; --k, n /= 10)
            text[k] = char('0' + n % 10);
        out.append(text, std::size_t(width));
    };
    out.clear();
    for (const Part& part : m_parts) {
        switch (part.digits) {
        case Digits::Year: put(year, 4); break;
        case Digits::Month: put(month, 2); break;
        case Digits::Day: put(day, 2); break;
        case Digits::WeekDay: put(dayOfWeek(m.date), 1); break;
        case Digits::Hour: put(m.seconds / 3600, 2); break;
        case Digits::Minute: put(m.seconds / 60 % 60, 2); break;
        case Digits::Second: put(m.seconds % 60, 2); break;
        case Digits::Literal: out += part.literal; break;
        }
    }
    return true;
}

// Reads the text token by token into optional fields, and builds the date and the time after the
// whole text has been consumed. Range checks wait until then because the limits depend on other
// fields, such as the day on month and year. Fields not given come from now or from fixed
// defaults.
TDateTime parseDate(const QString& text, const QString& model, TDateTime now)
{
    const QDate today = split(now).date;
    std::optional<int> year, month, day, dayOfYear, hour24, hour12, minute, second, secondsOfDay;
    std::optional<qint64> julian;
    std::optional<bool> pm;
    int pos = 0;
    const int n = int(text.size());
    auto skipBlanks = [&] {
        while (pos < n && text[pos].isSpace())
            ++pos;
    };
    // Takes at most maxDigits digits, which lets adjoining elements share a run: 20240315 under
    // YYYYMMDD splits into 2024, 03 and 15. Fewer digits are accepted, none at all is an error.
    auto readNumber = [&](int maxDigits) -> qint64 {
        skipBlanks();
        int count = 0;
        qint64 value = 0;
        while (pos < n && count < maxDigits && text[pos].unicode() >= '0' && text[pos].unicode() <= '9') {
            value = value * 10 + (text[pos].unicode() - '0');
            ++pos;
            ++count;
        }
        if (count == 0)
            fail("ORA-01858", "foi encontrado um caractere não numérico onde era esperado um numérico", text);
        return value;
    };
    // A century-choosing year: two digits go to the century nearest to now.
    auto readRoundYear = [&](int maxDigits) {
        skipBlanks();
        // Marked after the blanks, so that the distance to pos counts digits alone. Three or four
        // digits are taken as the year itself.
        const int start = pos;
        const qint64 y = readNumber(maxDigits);
        if (pos - start > 2)
            return int(y);
        const int current = today.year();
        const int century = current / 100 * 100;
        const bool nowLow = current % 100 < 50;
        // With now in 2024, 30 gives 2030 and 70 gives 1970. With now in 2060, 30 gives 2130 and
        // 70 gives 2070.
        if (y < 50)
            return int(century + y + (nowLow ? 0 : 100));
        return int(century + y - (nowLow ? 100 : 0));
    };
    // Looks for a name at the current position, ignoring case, and returns its index from 0. Full
    // names are tried before the three-letter forms; otherwise MARCH would match as MAR and leave
    // CH unread. The tables passed in must be ASCII, since they are read as Latin-1.
    auto readName = [&](const auto& names, int count, bool allowShort) -> std::optional<int> {
        skipBlanks();
        const QString rest = text.mid(pos).toUpper();
        for (int k = 0; k < count; ++k) {
            const QLatin1String full(names[std::size_t(k)]);
            if (rest.startsWith(full)) {
                pos += int(full.size());
                return k;
            }
        }
        if (allowShort)
            for (int k = 0; k < count; ++k) {
                const QString abbr = QLatin1String(names[std::size_t(k)]).left(3);
                if (rest.startsWith(abbr)) {
                    pos += 3;
                    return k;
                }
            }
        return std::nullopt;
    };

    const auto tokensRead = tokensOf(model);
    const std::vector<Token>& tokens = *tokensRead;
    // These elements can be written but do not fix a date when read. They are refused before any
    // text is looked at, so the error does not depend on how far the text goes.
    for (const Token& t : tokens)
        if (t.kind == El::CC || t.kind == El::Q || t.kind == El::WW || t.kind == El::W || t.kind == El::IW)
            fail("ORA-01820", "código de formato não pode aparecer no formato de entrada de data", model);
    for (const Token& t : tokens) {
        if (t.kind == El::FM || t.kind == El::FX)
            continue;
        if (pos >= n)
            break;  // the text may stop early; the rest takes its defaults
        switch (t.kind) {
        case El::Literal:
            // If the text has a letter or digit at this place, nothing is consumed and reading
            // goes on. So 20240315 is also accepted under YYYY-MM-DD.
            if (t.text.size() == 1 && !t.text[0].isLetterOrNumber()) {
                // Any punctuation or blank of the text stands for the model's.
                skipBlanks();
                if (pos < n && !text[pos].isLetterOrNumber())
                    ++pos;
            } else {
                skipBlanks();
                if (text.mid(pos, t.text.size()).compare(t.text, Qt::CaseInsensitive) != 0)
                    fail("ORA-01861", "literal não corresponde à string de formato", text);
                pos += int(t.text.size());
            }
            break;
        case El::SYYYY:
        case El::YYYY: year = int(readNumber(4)); break;
        // The digits not given come from the current year: with now in 2024, YYY keeps 2000, YY
        // keeps 2000 and Y keeps 2020.
        case El::YYY: year = today.year() / 1000 * 1000 + int(readNumber(3)); break;
        case El::YY: year = today.year() / 100 * 100 + int(readNumber(2)); break;
        case El::Y: year = today.year() / 10 * 10 + int(readNumber(1)); break;
        case El::RRRR:
        case El::RR: year = readRoundYear(4); break;
        case El::MM: month = int(readNumber(2)); break;
        case El::MONTH:
        case El::MON: {
            const auto k = readName(kMonths, 12, true);
            if (!k)
                fail("ORA-01843", "não é um mês válido", text);
            month = *k + 1;
            break;
        }
        case El::RM: {
            skipBlanks();
            const QString rest = text.mid(pos).toUpper();
            int best = -1;
            // The longest match has to win, because VIII also starts with V, VI and VII, and a
            // shorter one would leave letters unread.
            for (int k = 0; k < 12; ++k)
                if (rest.startsWith(QLatin1String(kRoman[std::size_t(k)]))
                    && (best < 0 || qstrlen(kRoman[std::size_t(k)]) > qstrlen(kRoman[std::size_t(best)])))
                    best = k;
            if (best < 0)
                fail("ORA-01843", "não é um mês válido", text);
            pos += int(qstrlen(kRoman[std::size_t(best)]));
            month = best + 1;
            break;
        }
        case El::DD: day = int(readNumber(2)); break;
        case El::DDD: dayOfYear = int(readNumber(3)); break;
        case El::D:
            // The weekday must be a valid one, but its value is not kept and has no part in the
            // date. The same holds for DAY and DY.
            if (const qint64 w = readNumber(1); w < 1 || w > 7)
                fail("ORA-01846", "não é um dia da semana válido", text);
            break;
        case El::DAY:
        case El::DY:
            if (!readName(kDays, 7, true))
                fail("ORA-01846", "não é um dia da semana válido", text);
            break;
        case El::HH24: hour24 = int(readNumber(2)); break;
        case El::HH12:
        case El::HH: hour12 = int(readNumber(2)); break;
        case El::MI: minute = int(readNumber(2)); break;
        case El::SS: second = int(readNumber(2)); break;
        case El::SSSSS: secondsOfDay = int(readNumber(5)); break;
        case El::AM:
        case El::AMDots: {
            skipBlanks();
            const QString rest = text.mid(pos).toUpper();
            if (rest.startsWith(QLatin1String("A.M.")) || rest.startsWith(QLatin1String("P.M."))) {
                pm = rest[0] == 'P';
                pos += 4;
            } else if (rest.startsWith(QLatin1String("AM")) || rest.startsWith(QLatin1String("PM"))) {
                pm = rest[0] == 'P';
                pos += 2;
            } else {
                fail("ORA-01855", "AM/A.M. ou PM/P.M. obrigatório", text);
            }
            break;
        }
        case El::J: julian = readNumber(7); break;
        case El::CC:
        case El::Q:
        case El::WW:
        case El::W:
        case El::IW:
        case El::FM:
        case El::FX: break;
        }
    }
    // Trailing blanks are allowed; anything else left over means that the model was shorter than
    // the text.
    skipBlanks();
    if (pos < n)
        fail("ORA-01830", "a imagem do formato de data termina antes de converter toda a string de entrada", text);

    QDate date;
    // A Julian day fixes the date by itself, so year, month and day fields are then ignored.
    if (julian) {
        date = QDate::fromJulianDay(*julian);
    } else {
        const int y = year.value_or(today.year());
        if (y < 1 || y > 9999)
            fail("ORA-01841", "o ano (completo) deve estar entre -4713 e +9999 e não pode ser 0", text);
        // A day of the year takes precedence over month and day: 60 is 29 February in 2024 and 1
        // March in 2023.
        if (dayOfYear) {
            const int days = QDate::isLeapYear(y) ? 366 : 365;
            if (*dayOfYear < 1 || *dayOfYear > days)
                fail("ORA-01848", "o dia do ano deve estar entre 1 e 365 (366 para anos bissextos)", text);
            date = QDate(y, 1, 1).addDays(*dayOfYear - 1);
        } else {
            // The defaults differ: a missing month is the current one, a missing day is the first.
            // Reading 2024 under YYYY in May gives 1 May 2024, and an empty text gives the first
            // of the current month.
            const int mo = month.value_or(today.month());
            if (mo < 1 || mo > 12)
                fail("ORA-01843", "não é um mês válido", text);
            const int dd = day.value_or(1);
            // The month is already known to be valid here, which daysInMonth needs in order to
            // give a usable limit.
            if (dd < 1 || dd > QDate(y, mo, 1).daysInMonth())
                fail("ORA-01847", "o dia do mês deve estar entre 1 e o último dia do mês", text);
            date = QDate(y, mo, dd);
        }
    }
    int h = 0;
    // The 24-hour field wins over the 12-hour one, and a PM mark then has no effect.
    if (hour24) {
        if (*hour24 > 23)
            fail("ORA-01850", "a hora deve estar entre 0 e 23", text);
        h = *hour24;
    } else if (hour12) {
        if (*hour12 < 1 || *hour12 > 12)
            fail("ORA-01849", "a hora deve estar entre 1 e 12", text);
        // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 7 PM is 19. Without a mark the hour counts as morning.
        h = *hour12 % 12 + (pm.value_or(false) ? 12 : 0);
    } else if (pm && *pm) {
        h = 12;
    }
    if (minute.value_or(0) > 59)
        fail("ORA-01851", "os minutos devem estar entre 0 e 59", text);
    if (second.value_or(0) > 59)
        fail("ORA-01852", "os segundos devem estar entre 0 e 59", text);
    int seconds = h * 3600 + minute.value_or(0) * 60 + second.value_or(0);
    if (secondsOfDay) {
        if (*secondsOfDay > 86399)
            fail("ORA-01853", "os segundos do dia devem estar entre 0 e 86399", text);
        // Seconds of the day replace the time built from hours, minutes and seconds, though those
        // fields have still passed their own checks.
        seconds = *secondsOfDay;
    }
    return join(date, seconds);
}

namespace {

enum class Unit { Century, Year, Quarter, Month, Week, IsoWeek, MonthWeek, Day, WeekDay, Hour, Minute };

// The whole text must equal one of the names, apart from case and outer blanks. This is stricter
// than tokenize, which takes elements one after another, and the names accepted are not the same
// set.
Unit unitOf(const QString& text)
{
    const QString u = text.trimmed().toUpper();
    struct Name {
        const char* name;
        Unit unit;
    };
    static constexpr Name kUnits[] = {
        {"CC", Unit::Century},   {"SCC", Unit::Century}, {"SYYYY", Unit::Year},   {"YYYY", Unit::Year},
        {"YEAR", Unit::Year},    {"SYEAR", Unit::Year},  {"YYY", Unit::Year},     {"YY", Unit::Year},
        {"Y", Unit::Year},       {"Q", Unit::Quarter},   {"MONTH", Unit::Month},  {"MON", Unit::Month},
        {"MM", Unit::Month},     {"RM", Unit::Month},    {"WW", Unit::Week},      {"IW", Unit::IsoWeek},
        {"W", Unit::MonthWeek},  {"DDD", Unit::Day},     {"DD", Unit::Day},       {"J", Unit::Day},
        {"DAY", Unit::WeekDay},  {"DY", Unit::WeekDay},  {"D", Unit::WeekDay},    {"HH", Unit::Hour},
        {"HH12", Unit::Hour},    {"HH24", Unit::Hour},   {"MI", Unit::Minute},
    };
    for (const Name& n : kUnits)
        if (u == QLatin1String(n.name))
            return n.unit;
    fail("ORA-01821", "formato de data não reconhecido", text);
}

// The start of the unit holding the moment, and the start of the next one.
std::pair<TDateTime, TDateTime> period(const Moment& m, Unit unit)
{
    const QDate& d = m.date;
    auto days = [](const QDate& a, const QDate& b) { return std::pair(join(a, 0), join(b, 0)); };
    switch (unit) {
    case Unit::Century: {
        // A century starts in its year 1: 2024 gives 2023 / 100 * 100 + 1 = 2001, while 2000 still
        // belongs to the one that started in 1901.
        const QDate start((d.year() - 1) / 100 * 100 + 1, 1, 1);
        return days(start, start.addYears(100));
    }
    case Unit::Year: return days(QDate(d.year(), 1, 1), QDate(d.year() + 1, 1, 1));
    case Unit::Quarter: {
        const QDate start(d.year(), (d.month() - 1) / 3 * 3 + 1, 1);
        return days(start, start.addMonths(3));
    }
    case Unit::Month: return days(QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), 1).addMonths(1));
    case Unit::Week: {
        // Starts are 1 January plus whole weeks: day 10 of the year gives 9 / 7 * 7 = 7, so 8
        // January.
        const QDate start = QDate(d.year(), 1, 1).addDays((d.dayOfYear() - 1) / 7 * 7);
        return days(start, start.addDays(7));
    }
    case Unit::IsoWeek: {
        // Goes back to Monday by Qt's own numbering: a Wednesday is 3, so two days back. The
        // WeekDay unit below uses dayOfWeek instead and goes back to Sunday.
        const QDate start = d.addDays(1 - d.dayOfWeek());
        return days(start, start.addDays(7));
    }
    case Unit::MonthWeek: {
        // The 17th gives 16 / 7 * 7 = 14, so the block starts on the 15th.
        const QDate start = QDate(d.year(), d.month(), 1).addDays((d.day() - 1) / 7 * 7);
        return days(start, start.addDays(7));
    }
    case Unit::Day: return days(d, d.addDays(1));
    case Unit::WeekDay: {
        const QDate start = d.addDays(1 - dayOfWeek(d));
        return days(start, start.addDays(7));
    }
    case Unit::Hour: return {join(d, m.seconds / 3600 * 3600), join(d, m.seconds / 3600 * 3600) + 1.0 / 24};
    case Unit::Minute: return {join(d, m.seconds / 60 * 60), join(d, m.seconds / 60 * 60) + 1.0 / 1440};
    }
    return {};
}

}  // namespace

TDateTime truncDate(TDateTime value, const QString& unit) { return period(split(value), unitOf(unit)).first; }

// Picks between the two ends that period gives, so the result is a unit boundary.
TDateTime roundDate(TDateTime value, const QString& unit)
{
    const Moment m = split(value);
    const Unit u = unitOf(unit);
    const auto [start, next] = period(m, u);
    const QDate& d = m.date;
    bool up = false;
    switch (u) {
    // Calendar units round up from a fixed day, not from their midpoint.
    case Unit::Century: up = (d.year() - 1) % 100 >= 50; break;
    case Unit::Year: up = d.month() >= 7; break;
    // A quarter turns on the 16th of its second month: 15 May goes back to 1 April, 16 May goes on
    // to 1 July.
    case Unit::Quarter: up = (d.month() - 1) % 3 > 1 || ((d.month() - 1) % 3 == 1 && d.day() >= 16); break;
    case Unit::Month: up = d.day() >= 16; break;
    // The remaining units turn at their midpoint, and an exact half goes up, as noon does for a
    // day. The tolerance absorbs binary error in the sums; it is under a tenth of a millisecond,
    // far less than the whole seconds compared.
    default: up = join(d, m.seconds) >= start + (next - start) / 2 - 1e-9; break;
    }
    return up ? next : start;
}

TDateTime addMonths(TDateTime value, int months)
{
    const Moment m = split(value);
    const QDate& d = m.date;
    // Months are counted from the first, a day that every month has, and the day is chosen
    // afterwards. A negative count goes back.
    const QDate first = QDate(d.year(), d.month(), 1).addMonths(months);
    // The last day of a month stays the last day of the month reached.
    const int day = d.day() == d.daysInMonth() ? first.daysInMonth() : std::min(d.day(), first.daysInMonth());
    return join(QDate(first.year(), first.month(), day), m.seconds);
}

TDateTime lastDay(TDateTime value)
{
    const Moment m = split(value);
    return join(QDate(m.date.year(), m.date.month(), m.date.daysInMonth()), m.seconds);
}

// Negative when the first argument is the earlier one. Equal days of the month, or two last days,
// give a whole number and the time of day is ignored: 31 March against 29 February 2024 is exactly
// 1.
double monthsBetween(TDateTime later, TDateTime earlier)
{
    const Moment a = split(later), b = split(earlier);
    const int whole = (a.date.year() - b.date.year()) * 12 + a.date.month() - b.date.month();
    const bool bothLast = a.date.day() == a.date.daysInMonth() && b.date.day() == b.date.daysInMonth();
    if (a.date.day() == b.date.day() || bothLast)
        return whole;
    // The rest as a fraction of a 31-day month, time of day included.
    const double rest = (a.date.day() - b.date.day()) + (a.seconds - b.seconds) / double(kSecondsPerDay);
    return whole + rest / 31.0;
}

// Finds the first such weekday strictly after the value's own day and keeps the time of day. The
// name must be English, in full or as its first three letters, in any case.
TDateTime nextDay(TDateTime value, const QString& dayName)
{
    const QString name = dayName.trimmed().toUpper();
    int target = -1;
    for (int k = 0; k < 7 && target < 0; ++k) {
        const QLatin1String full(kDays[std::size_t(k)]);
        if (name == full || (name.size() == 3 && full.startsWith(name)))
            target = k + 1;
    }
    if (target < 0)
        fail("ORA-01846", "não é um dia da semana válido", dayName);
    const Moment m = split(value);
    // Adding 7 keeps the remainder from going negative: from a Monday, 2, to a Sunday, 1, it is (1
    // - 2 + 7) % 7 = 6 days. The same weekday gives 0, which has to become a full week.
    int ahead = (target - dayOfWeek(m.date) + 7) % 7;
    if (ahead == 0)
        ahead = 7;
    return join(m.date.addDays(ahead), m.seconds);
}

}  // namespace zelva::embedded
