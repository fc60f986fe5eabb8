/*
 * Holds numbers as decimal digits with a sign and a scale, and writes and reads them under Oracle
 * number models. The scale says how many of the digits are decimals, so 1.005 is "1005" at scale 3
 * and no binary rounding gets in. Integers, doubles and text all become such a value through
 * normalize, whose canonical form the rounding and splitting rely on. A model is parsed into its
 * parts, which then drive both formatting and reading; models given as text are kept per thread.
 * Bad input raises EConvertError, except that parse and toInt64 answer with an empty optional.
 */
#include "platform/embedded/OracleNumber.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include <QHash>
#include <QVarLengthArray>

#include "platform/core/Errors.h"

namespace zelva::embedded {

// A number model read into its parts.
struct NumberModel {
    // Drops the fill blanks, and the closing zeros of the decimals that stand under a 9.
    bool fm = false;
    bool blankWhenZero = false;  // B
    // Default keeps one leading place for a minus, Minus is a trailing MI and Brackets is PR,
    // which writes a negative as <5>.
    enum class Sign { Default, LeadingS, TrailingS, Minus, Brackets } sign = Sign::Default;
    // Settled from the NLS characters when the model is read, whereas D and G are resolved when a
    // number is formatted. A model must therefore be used with the same NLS characters it was read
    // with.
    QString currency;            // $ or L, shown before the digits
    std::vector<QChar> integer;  // '9', '0', ',' (comma), 'G' (group of the session)
    bool hasPoint = false;
    QChar point;                  // '.' or 'D'
    std::vector<QChar> fraction;  // '9', '0'
    // Also the length of the row of # written when the integer part does not fit.
    int width = 0;                // characters the unpadded model takes

    // Counts the digit slots alone: "9,990" has four, though integer holds five characters.
    [[nodiscard]] int integerDigits() const
    {
        return int(std::count_if(integer.begin(), integer.end(), [](QChar c) { return c == '9' || c == '0'; }));
    }
};

namespace {

// Brings a value to its one canonical form: no leading zeros, no closing zeros among the decimals,
// and zero as empty digits with scale 0 and no minus. "00120" at scale 1 becomes "12" at scale 0,
// while the zeros of an integer such as 1200 stay. Other methods count on this: a scale above 0
// means there is a real fraction, and empty digits mean zero.
void normalize(OracleNumber& d)
{
    // Stops at scale 0, since a zero further left belongs to the integer part and carries value.
    while (d.scale > 0 && !d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        --d.scale;
    }
    const auto first = d.digits.find_first_not_of('0');
    d.digits.erase(0, first == std::string::npos ? d.digits.size() : first);
    if (d.digits.empty()) {
        d.negative = false;
        d.scale = 0;
    }
}

// Adds one unit in the last place of a magnitude written as digits.
std::string incremented(std::string digits)
{
    // Carries leftwards over nines: "199" gives "200", "99" grows to "100", and empty digits (a
    // zero) give "1".
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// Same magnitude, digits padded to the given scale.
std::string atScale(const OracleNumber& d, int scale)
{
    // The scale asked for must not be below d.scale, as the difference becomes an unsigned count
    // of zeros.
    return d.digits + std::string(std::size_t(scale - d.scale), '0');
}

int compareMagnitude(const OracleNumber& a, const OracleNumber& b)
{
    const int scale = std::max(a.scale, b.scale);
    const std::string x = atScale(a, scale);
    const std::string y = atScale(b, scale);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

[[noreturn]] void invalidNumber() { throw EConvertError(QStringLiteral("ORA-01722: número inválido")); }

[[noreturn]] void invalidModel(const QString& model)
{
    throw EConvertError(QStringLiteral("ORA-01481: modelo de formato de número inválido: \"%1\"").arg(model));
}

QString currencyFor(const QString& nls)
{
    // L shows the session's currency; a session with the Brazilian ",." is
    // taken for one in reais, the others keep the dollar.
    return nls.startsWith(',') ? QStringLiteral("R$") : QStringLiteral("$");
}

NumberModel parseModel(const QString& model, const QString& nls)
{
    NumberModel m;
    const QString up = model.toUpper();
    int i = 0;
    const int n = int(up.size());
    bool inBody = false;
    bool afterBody = false;
    while (i < n) {
        const QChar c = up[i];
        // Matches against the upper-case copy, so models may be written in either case.
        auto starts = [&](const char* word) { return up.mid(i).startsWith(QLatin1String(word)); };
        // FM, B and a leading S count only before the first digit, comma or point. Met later, FM
        // and B fall through to the error at the end of the chain.
        if (!inBody && !afterBody && starts("FM")) {
            m.fm = true;
            i += 2;
        } else if (!inBody && !afterBody && c == 'B') {
            m.blankWhenZero = true;
            ++i;
        } else if (c == '$' && !afterBody) {
            m.currency = QStringLiteral("$");
            ++m.width;
            ++i;
        } else if (c == 'L' && !afterBody) {
            m.currency = currencyFor(nls);
            m.width += int(m.currency.size());
            ++i;
        } else if (c == 'S' && !inBody && !afterBody && m.sign == NumberModel::Sign::Default) {
            m.sign = NumberModel::Sign::LeadingS;
            ++m.width;
            ++i;
        } else if (c == '9' || c == '0' || c == ',' || c == 'G' || c == '.' || c == 'D') {
            if (afterBody)
                invalidModel(model);
            inBody = true;
            if (c == '.' || c == 'D') {
                // One point at most, and no group separator after it: "9.9.9" and "9.9,9" are both
                // refused.
                if (m.hasPoint)
                    invalidModel(model);
                m.hasPoint = true;
                m.point = c;
            } else if (m.hasPoint) {
                if (c == ',' || c == 'G')
                    invalidModel(model);
                m.fraction.push_back(c);
            } else {
                m.integer.push_back(c);
            }
            ++m.width;
            // A trailing sign needs a body before it and no leading S, and it closes the model:
            // "S99MI" and "99MI9" are errors.
            ++i;
        } else if (inBody && m.sign == NumberModel::Sign::Default && (c == 'S' || starts("MI") || starts("PR"))) {
            afterBody = true;
            if (c == 'S') {
                m.sign = NumberModel::Sign::TrailingS;
                ++m.width;
                ++i;
            } else if (starts("MI")) {
                m.sign = NumberModel::Sign::Minus;
                ++m.width;
                i += 2;
            } else {
                m.sign = NumberModel::Sign::Brackets;
                m.width += 2;
                i += 2;
            }
        } else {
            invalidModel(model);
        }
    }
    // A model needs at least one digit slot; a lone "." or "$" is refused.
    if (m.integer.empty() && m.fraction.empty())
        invalidModel(model);
    // So "999" is 4 wide and "S999" is 4 too, its place having been counted at the S.
    if (m.sign == NumberModel::Sign::Default)
        ++m.width;  // the place of the minus
    return m;
}

// Shared by the threads, unlike the models themselves. It orders no other memory, so relaxed
// access is enough.
std::atomic<std::uint64_t> numberModelsLookedUpCount{0};

// A statement formats row after row with the same few models: each is read
// once per thread and kept (a bounded number of them).
const NumberModel& readModel(const QString& model, const QString& nls)
{
    // Counts each call, whether or not the model is found in the cache.
    numberModelsLookedUpCount.fetch_add(1, std::memory_order_relaxed);
    thread_local QHash<std::pair<QString, QString>, NumberModel> models;
    // The NLS characters are part of the key because they decide the currency that L stands for.
    const std::pair<QString, QString> key{model, nls};
    const auto it = models.constFind(key);
    if (it != models.cend())
        return *it;
    // A bad model throws here, before anything is stored, so it is parsed again and fails again at
    // each use.
    NumberModel m = parseModel(model, nls);
    // The reference handed out lives in the hash, and a later call on this thread may clear or
    // rehash it. Callers must finish with one model before they look up another.
    if (models.size() >= 256)
        models.clear();
    return *models.insert(key, std::move(m));
}

// The NLS text holds the decimal character first and the group character second; one that is
// missing falls back to the point or the comma.
QChar decimalChar(const QString& nls) { return nls.size() >= 1 ? nls[0] : QChar('.'); }
QChar groupChar(const QString& nls) { return nls.size() >= 2 ? nls[1] : QChar(','); }

}  // namespace

OracleNumber OracleNumber::fromInt(std::int64_t value)
{
    OracleNumber d;
    d.negative = value < 0;
    // Through the unsigned magnitude, so INT64_MIN has one too.
    const std::uint64_t magnitude = d.negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
    d.digits = std::to_string(magnitude);
    normalize(d);
    return d;
}

OracleNumber OracleNumber::fromDouble(double value)
{
    // Infinity and NaN have no decimal digits; parse would return nothing for their text and the
    // dereference below would have no value to read.
    if (!std::isfinite(value))
        invalidNumber();
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    // 1.005 thus arrives as 1.005 and not as the slightly smaller binary value, which makes it
    // round to 1.01 at two places.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return *parse(std::string_view(buf, std::size_t(res.ptr - buf)));
}

// Accepts blanks around the number, one sign, digits on at least one side of the decimal character
// and an exponent. "5." and ".5" are numbers; ".", "- 5" and "12x" give an empty optional.
std::optional<OracleNumber> OracleNumber::parse(std::string_view text, char decimalChar)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    OracleNumber d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        d.negative = text[i++] == '-';
    std::string intPart, fracPart;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        intPart += text[i++];
    if (i < text.size() && text[i] == decimalChar) {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            fracPart += text[i++];
    }
    if (intPart.empty() && fracPart.empty())
        return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const char* begin = text.data() + i;
        // from_chars takes no plus sign, so it is stepped over by hand.
        if (i < text.size() && text[i] == '+')
            ++begin;
        const auto res = std::from_chars(begin, text.data() + text.size(), exponent);
        // The bound on the exponent also bounds the zeros appended below, so a short text cannot
        // ask for a huge string.
        if (res.ec != std::errc{} || res.ptr == begin || exponent > 1000 || exponent < -1000)
            return std::nullopt;
        i = std::size_t(res.ptr - text.data());
    }
    if (i != text.size())
        return std::nullopt;
    d.digits = intPart + fracPart;
    // "1.5e3" gives digits "15" and scale 1 - 3 = -2; a scale is never kept negative, so two zeros
    // are appended and it becomes "1500" at scale 0. "12e-3" stays "12" at scale 3.
    d.scale = int(fracPart.size()) - exponent;
    if (d.scale < 0) {
        d.digits.append(std::size_t(-d.scale), '0');
        d.scale = 0;
    }
    normalize(d);
    return d;
}

std::optional<std::int64_t> OracleNumber::toInt64() const
{
    // The value is normalized, so 12.0 has scale 0 and passes, and a scale above 0 is a true
    // fraction.
    if (scale != 0)
        return std::nullopt;
    if (digits.empty())
        return 0;
    std::uint64_t magnitude = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (res.ec != std::errc{})
        return std::nullopt;
    if (negative) {
        // The negative side reaches one further, to 2^63. The unsigned subtraction then wraps to
        // the bits of INT64_MIN, with no signed overflow on the way.
        if (magnitude > std::uint64_t(1) << 63)
            return std::nullopt;
        return std::int64_t(0 - magnitude);
    }
    if (magnitude > std::uint64_t(INT64_MAX))
        return std::nullopt;
    return std::int64_t(magnitude);
}

double OracleNumber::toDouble() const
{
    if (digits.empty())
        return 0.0;
    // The scale travels as an exponent, -1.005 as "-1005e-3", so there is no division by a power
    // of ten to round a second time.
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(-scale);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string OracleNumber::integerDigits() const
{
    // With no more digits than decimals there is no integer part: 0.05 is "5" at scale 2 and gives
    // empty text, not "0".
    if (std::size_t(scale) >= digits.size())
        return {};
    return digits.substr(0, digits.size() - std::size_t(scale));
}

std::string OracleNumber::fractionDigits() const
{
    // Puts back the zeros between the point and the first digit: "5" at scale 2 gives "05".
    if (std::size_t(scale) >= digits.size())
        return std::string(std::size_t(scale) - digits.size(), '0') + digits;
    return digits.substr(digits.size() - std::size_t(scale));
}

namespace {

// The number cut to the given decimal places (negative: to tens, hundreds),
// one unit of the last place added when rounding up.
OracleNumber cutTo(const OracleNumber& n, int places, bool roundUp)
{
    // Needs places below n.scale, so that at least one digit position is cut. Rounding 1250 to -2
    // places cuts two digits, leaves "12", steps it to "13" and then refills two zeros for 1300.
    OracleNumber d = n;
    const std::size_t cut = std::size_t(n.scale - places);
    d.digits = cut < n.digits.size() ? n.digits.substr(0, n.digits.size() - cut) : std::string();
    if (roundUp)
        d.digits = incremented(d.digits);
    d.scale = places;
    if (d.scale < 0) {
        if (!d.digits.empty())
            d.digits.append(std::size_t(-d.scale), '0');
        d.scale = 0;
    }
    normalize(d);
    return d;
}

}  // namespace

OracleNumber OracleNumber::rounded(int places) const
{
    if (places >= scale)
        return *this;
    // The first digit dropped decides, whatever the sign, so halves go away from zero: -2.5
    // becomes -3. When the cut reaches past the first digit, that dropped digit is an implied zero
    // and nothing is added: 0.005 at one place is 0.
    const std::size_t cut = std::size_t(scale - places);
    return cutTo(*this, places, cut <= digits.size() && digits[digits.size() - cut] >= '5');
}

OracleNumber OracleNumber::truncated(int places) const
{
    if (places >= scale)
        return *this;
    return cutTo(*this, places, false);
}

OracleNumber OracleNumber::floor() const
{
    OracleNumber d = truncated(0);
    // A negative with a fraction moves one further from zero: -2.5 is cut to -2 and becomes -3.
    // The sign is set again because cutting -0.5 leaves a zero, which has lost its minus.
    if (negative && scale > 0) {
        d.negative = true;
        d.digits = incremented(d.digits);
        normalize(d);
    }
    return d;
}

OracleNumber OracleNumber::ceil() const
{
    OracleNumber d = truncated(0);
    // The mirror of floor: 2.1 is cut to 2 and becomes 3, while for a negative the cut itself
    // already moves up.
    if (!negative && scale > 0) {
        d.digits = incremented(d.digits);
        normalize(d);
    }
    return d;
}

int OracleNumber::compare(const OracleNumber& other) const
{
    // Zero never carries a minus, so differing signs settle the order without a look at the
    // digits.
    if (negative != other.negative)
        return negative ? -1 : 1;
    const int m = compareMagnitude(*this, other);
    return negative ? -m : m;
}

QString numberText(const OracleNumber& value)
{
    if (value.isZero())
        return QStringLiteral("0");
    const std::string intPart = value.integerDigits();
    const std::string fracPart = value.fractionDigits();
    // A pure fraction has no zero before its point: 0.5 is written ".5".
    std::string out = intPart + (fracPart.empty() ? std::string() : "." + fracPart);
    // The minus is added later and does not count towards the 40. A 1 at scale 45 would take 46
    // characters, so it becomes 1E-45.
    if (out.size() > 40) {
        // Past 40 characters Oracle writes the number in scientific notation.
        const int exponent = int(value.digits.size()) - value.scale - 1;
        std::string mantissa = value.digits.substr(0, 1);
        if (value.digits.size() > 1)
            mantissa += "." + value.digits.substr(1, 36);
        const int magnitude = std::abs(exponent);
        out = mantissa + "E" + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    }
    if (value.negative)
        out.insert(0, "-");
    return QString::fromStdString(out);
}

std::shared_ptr<const NumberModel> readNumberModel(const QString& model, const QString& nlsNumericCharacters)
{
    // Parses afresh, outside the thread's cache and its count. The caller shares ownership, so the
    // model stays valid when the cache is cleared.
    return std::make_shared<const NumberModel>(parseModel(model, nlsNumericCharacters));
}

std::uint64_t numberModelsLookedUp() { return numberModelsLookedUpCount.load(std::memory_order_relaxed); }

QString formatNumber(const OracleNumber& value, const QString& modelText, const QString& nls)
{
    return formatNumber(value, readModel(modelText, nls), nls);
}

QString formatNumber(const OracleNumber& value, const NumberModel& m, const QString& nls)
{
    // Rounding comes first because a carry can add an integer digit: 999.95 under "999.9" becomes
    // 1000, too long for three slots, and is written as six #.
    const OracleNumber v = value.rounded(int(m.fraction.size()));
    const std::string intDigits = v.integerDigits();
    std::string fracDigits = v.fractionDigits();
    // The rounded value has no more decimals than the model, so the subtraction cannot wrap.
    fracDigits.append(m.fraction.size() - fracDigits.size(), '0');

    const int digitSlots = m.integerDigits();
    if (int(intDigits.size()) > digitSlots)
        return QString(m.width, '#');
    // Tests the rounded value, so 0.001 under "B9.99" is blank too.
    if (m.blankWhenZero && v.isZero())
        return m.fm ? QString() : QString(m.width, ' ');

    // Integer part right to left: the value's digits, then zeros from the
    // first 0 of the model on, then blanks. A group separator shows only
    // with a digit at its left.
    int firstZero = digitSlots;
    for (int k = 0, p = 0; k < int(m.integer.size()); ++k) {
        const QChar t = m.integer[std::size_t(k)];
        if (t == '9' || t == '0') {
            if (t == '0' && firstZero == digitSlots)
                firstZero = p;
            ++p;
        }
    }
    // A zero under nines alone still shows one digit: 0 under "999" ends in "0". With decimals in
    // the model it does not, and 0.5 under "99.9" shows ".5".
    const bool lonelyZero = intDigits.empty() && firstZero == digitSlots && m.fraction.empty() && digitSlots > 0;
    QVarLengthArray<bool, 64> shown(digitSlots, false);
    QVarLengthArray<QChar, 64> intText(qsizetype(m.integer.size()), QChar(' '));
    // k walks the model with its separators and p the digit slots alone. 1234 under "999G990"
    // fills the last four slots and leaves the first two blank.
    for (int k = int(m.integer.size()) - 1, p = digitSlots - 1; k >= 0; --k) {
        const QChar t = m.integer[std::size_t(k)];
        if (t != '9' && t != '0')
            continue;
        const int fromRight = digitSlots - 1 - p;
        QChar digit = ' ';
        if (fromRight < int(intDigits.size()))
            digit = QChar(intDigits[intDigits.size() - 1 - std::size_t(fromRight)]);
        else if (p >= firstZero || (lonelyZero && fromRight == 0))
            digit = '0';
        intText[k] = digit;
        shown[std::size_t(p)] = digit != ' ';
        --p;
    }
    // Needs a second pass, since the slot at the left of a separator was not yet filled when the
    // first one went by. 12 under "9,990" leaves the comma's place blank.
    for (int k = 0, p = 0; k < int(m.integer.size()); ++k) {
        const QChar t = m.integer[std::size_t(k)];
        if (t == '9' || t == '0') {
            ++p;
            continue;
        }
        if (p > 0 && shown[std::size_t(p - 1)])
            intText[k] = t == 'G' ? groupChar(nls) : QChar(',');
    }

    // Taken from the rounded value: -0.001 under "9.99" shows no minus.
    const bool negative = v.negative && !v.isZero();
    QLatin1StringView before, after;
    switch (m.sign) {
    case NumberModel::Sign::Default: before = QLatin1StringView(negative ? "-" : " "); break;
    case NumberModel::Sign::LeadingS: before = QLatin1StringView(negative ? "-" : "+"); break;
    case NumberModel::Sign::TrailingS: after = QLatin1StringView(negative ? "-" : "+"); break;
    case NumberModel::Sign::Minus: after = QLatin1StringView(negative ? "-" : " "); break;
    case NumberModel::Sign::Brackets:
        before = QLatin1StringView(negative ? "<" : " ");
        after = QLatin1StringView(negative ? ">" : " ");
        break;
    }
    // Sign and currency go right before the first digit shown. FM drops the
    // blanks around: those before the digits and a sign's blank place.
    int blanks = 0;
    while (blanks < intText.size() && intText[blanks] == ' ')
        ++blanks;
    QString out;
    out.reserve(m.width + m.currency.size() + 2);
    // The blanks go out first, then sign, currency and digits, so -1234 under "$999,990" is "
    // -$1,234", exactly the model's width of 9.
    if (!m.fm)
        out.append(QString(blanks, ' '));
    if (!m.fm || before != QLatin1StringView(" "))
        out.append(before);
    out.append(m.currency);
    out.append(QStringView(intText.data(), intText.size()).mid(blanks));
    if (m.hasPoint) {
        std::size_t keep = fracDigits.size();
        // Only zeros under a 9 go, and the first 0 slot stops it: 1.5 under "FM990.09" is "1.5".
        // The point itself stays, so 2 under "FM990.99" is "2.".
        if (m.fm)
            while (keep > 0 && m.fraction[keep - 1] == '9' && fracDigits[keep - 1] == '0')
                --keep;
        out.append(m.point == 'D' ? decimalChar(nls) : QChar('.'));
        out.append(QLatin1StringView(fracDigits.data(), qsizetype(keep)));
    }
    if (!m.fm || after != QLatin1StringView(" "))
        out.append(after);
    return m.fm ? std::move(out).trimmed() : out;
}

OracleNumber parseNumber(const QString& text, const QString& nls)
{
    // No model means no group separators: with ",." the text "1,5" is read and "1.234,5" is
    // refused.
    const auto d = OracleNumber::parse(text.toStdString(), decimalChar(nls).toLatin1());
    if (!d)
        invalidNumber();
    return *d;
}

OracleNumber parseNumber(const QString& text, const QString& modelText, const QString& nls)
{
    const NumberModel& m = readModel(modelText, nls);
    QString t = text.trimmed();
    bool negative = false;
    switch (m.sign) {
    case NumberModel::Sign::Default:
    case NumberModel::Sign::LeadingS:
        if (t.startsWith('-') || t.startsWith('+')) {
            negative = t.startsWith('-');
            t.remove(0, 1);
        }
        break;
    case NumberModel::Sign::TrailingS:
    case NumberModel::Sign::Minus:
        // A closing plus is taken only under S; under MI it reaches the loop below and is refused.
        if (t.endsWith('-') || (m.sign == NumberModel::Sign::TrailingS && t.endsWith('+'))) {
            negative = t.endsWith('-');
            t.chop(1);
        }
        break;
    case NumberModel::Sign::Brackets:
        if (t.startsWith('<') && t.endsWith('>')) {
            negative = true;
            t = t.mid(1, t.size() - 2);
        }
        break;
    }
    // The currency is optional in the text, and is looked for once the sign is off, as in "-$5".
    if (!m.currency.isEmpty() && t.startsWith(m.currency))
        t.remove(0, m.currency.size());
    t = t.trimmed();
    const QChar point = m.point == 'D' ? decimalChar(nls) : QChar('.');
    QString plain;
    int intCount = 0, fracCount = 0;
    bool inFraction = false;
    for (const QChar c : t) {
        // isDigit also accepts the digits of other scripts, which parse does not read.
        if (c.isDigit() && c.unicode() < 128) {
            plain += c;
            ++(inFraction ? fracCount : intCount);
        } else if (m.hasPoint && c == point && !inFraction) {
            // Whatever the session's decimal character, plain gets a point, so "1.234,5" under
            // "9G999D9" with ",." becomes "1234.5".
            plain += '.';
            inFraction = true;
        } else if (!inFraction && ((c == ',' && std::count(m.integer.begin(), m.integer.end(), QChar(',')) > 0)
                                   || (c == groupChar(nls) && std::count(m.integer.begin(), m.integer.end(), QChar('G')) > 0))) {
            continue;
        } else {
            invalidNumber();
        }
    }
    // Fewer digits than slots are fine, more are not, and leading zeros count: "0012" does not fit
    // "999".
    if (intCount + fracCount == 0 || intCount > m.integerDigits() || fracCount > int(m.fraction.size()))
        invalidNumber();
    auto d = OracleNumber::parse(plain.toStdString());
    if (!d)
        invalidNumber();
    // The sign was taken off before parsing and is put back here, except on a zero, which must
    // stay without one.
    d->negative = negative && !d->isZero();
    return *d;
}

namespace {

bool readsAsNumberModel(const QString& model)
{
    QString up = model.toUpper();
    // F is not in the list of characters below, so FM has to go before the check.
    up.remove(QStringLiteral("FM"));
    if (!up.contains('9') && !up.contains('0'))
        return false;
    // Looser than parseModel: "999EEEE" passes as a number model here, and parseModel then refuses
    // it with an error naming it. "DD/MM/YYYY" has neither 9 nor 0 and is turned away above.
    for (const QChar c : up)
        if (!QStringLiteral("90.,DGSMIPRLB$EVX").contains(c))
            return false;
    return true;
}

}  // namespace

bool isNumberModel(const QString& model)
{
    thread_local QHash<QString, bool> known;
    const auto it = known.constFind(model);
    if (it != known.cend())
        return *it;
    // The answer is returned by value, so clearing the cache leaves nothing dangling.
    if (known.size() >= 256)
        known.clear();
    return *known.insert(model, readsAsNumberModel(model));
}

}  // namespace zelva::embedded
