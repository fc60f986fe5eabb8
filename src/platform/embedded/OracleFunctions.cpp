#include "platform/embedded/OracleFunctions.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QRegularExpression>
#include <QString>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/embedded/Arithmetic.h"
#include "platform/embedded/GuardedFunctions.h"
#include "platform/embedded/Listagg.h"
#include "platform/embedded/OracleDateFormat.h"
#include "platform/embedded/OracleNumber.h"
#include "platform/embedded/SessionState.h"

namespace zelva::embedded {
namespace {

// Reading arguments and writing results with Oracle's conventions: '' is
// NULL both ways, integers stay INTEGER, text counts characters.

using Value = sqlite3_value*;

SessionState& stateOf(sqlite3_context* ctx) { return *static_cast<SessionState*>(sqlite3_user_data(ctx)); }

bool isNull(Value v)
{
    const int type = sqlite3_value_type(v);
    return type == SQLITE_NULL || (type != SQLITE_INTEGER && type != SQLITE_FLOAT && sqlite3_value_bytes(v) == 0);
}

bool isNumeric(Value v)
{
    const int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

QString rawText(Value v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

char decimalCharOf(const SessionState& s)
{
    return s.nlsNumericCharacters.isEmpty() ? '.' : s.nlsNumericCharacters[0].toLatin1();
}

// Any value as text, numbers written as TO_CHAR writes them, with the
// session's decimal character.
QString textOf(sqlite3_context* ctx, Value v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        QString text = numberText(OracleNumber::fromDouble(sqlite3_value_double(v)));
        const char point = decimalCharOf(stateOf(ctx));
        return point == '.' ? text : text.replace('.', QChar(point));
    }
    default: return rawText(v);
    }
}

std::optional<QString> textArg(sqlite3_context* ctx, Value v)
{
    if (isNull(v))
        return std::nullopt;
    return textOf(ctx, v);
}

// Text as characters (code points), so that SUBSTR and LENGTH count what a
// reader sees, whatever the bytes.
std::u32string chars(const QString& s) { return s.toStdU32String(); }
QString fromChars(const std::u32string& s) { return QString::fromStdU32String(s); }

// The same count on the UTF-8 text SQLite holds, read in place, so that a
// value of a hundred megabytes is counted without a copy: as SQLite counts,
// every byte that does not continue a character begins one. A number is
// written as TO_CHAR writes it, into held. Either way a NUL follows the
// text's bytes.
std::optional<std::string_view> utf8Arg(sqlite3_context* ctx, Value v, QByteArray& held)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        held = textOf(ctx, v).toUtf8();
        return std::string_view(held.constData(), std::size_t(held.size()));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int size = sqlite3_value_bytes(v);
        if (size == 0)
            return std::nullopt;
        return std::string_view(text, std::size_t(size));
    }
    }
}

bool beginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

qint64 characterCount(std::string_view text)
{
    qint64 n = 0;
    for (const char byte : text)
        n += beginsCharacter(byte);
    return n;
}

// Where the character n characters after the one at byte from begins; the
// end of the text when there are fewer.
std::size_t characterAt(std::string_view text, qint64 n, std::size_t from = 0)
{
    std::size_t at = from;
    while (at < text.size() && n > 0) {
        ++at;
        while (at < text.size() && !beginsCharacter(text[at]))
            ++at;
        --n;
    }
    return at;
}

// A number argument; text converts with the session's decimal character.
std::optional<OracleNumber> numberArg(sqlite3_context* ctx, Value v)
{
    if (isNull(v))
        return std::nullopt;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return OracleNumber::fromInt(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return OracleNumber::fromDouble(sqlite3_value_double(v));
    default: return parseNumber(rawText(v), stateOf(ctx).nlsNumericCharacters);
    }
}

// An integer argument (positions, lengths, counts): Oracle truncates.
std::optional<qint64> integerArg(sqlite3_context* ctx, Value v)
{
    // The usual argument, a literal position or length, needs no decimal.
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return sqlite3_value_int64(v);
    const auto d = numberArg(ctx, v);
    if (!d)
        return std::nullopt;
    const OracleNumber t = d->truncated(0);
    if (const auto i = t.toInt64())
        return *i;
    return t.negative ? INT64_MIN : INT64_MAX;
}

// Whether a number argument holds an integer, so a result from it stays one.
bool integerKind(Value v)
{
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return true;
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return false;
    const auto d = OracleNumber::parse(rawText(v).toStdString());
    return d && d->isInteger() && d->toInt64();
}

// A date argument: a day number of Oracle's range, or text read with the
// session's format.
std::optional<TDateTime> dateArg(sqlite3_context* ctx, Value v)
{
    if (isNull(v))
        return std::nullopt;
    if (isNumeric(v))
        return checkedDate(sqlite3_value_double(v));
    SessionState& s = stateOf(ctx);
    return parseDate(rawText(v), s.nlsDateFormat, s.clock());
}

void resultDate(sqlite3_context* ctx, TDateTime value) { sqlite3_result_double(ctx, checkedDate(value)); }

// Text results go to SQLite as NUL-terminated text for it to copy: it
// copies them into the result's own buffer, which it keeps from row to row,
// and knows them terminated. A text handed with its length alone is kept
// without the NUL, so the next reader of it as text (the function it is an
// argument of, the row's reader) has SQLite allocate again to add one; one
// handed over with a destructor is freed and allocated anew on every row.
// text[size] must be NUL, as it is after the bytes of a std::string, a
// QByteArray or sqlite3_value_text. Empty is NULL, as Oracle has it.
void resultTerminated(sqlite3_context* ctx, const char* text, std::size_t size)
{
    if (size == 0)
        return sqlite3_result_null(ctx);
    // SQLite measures the text itself, and would stop at a NUL inside it.
    if (std::memchr(text, 0, size))
        return sqlite3_result_text64(ctx, text, size, SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_result_text(ctx, text, -1, SQLITE_TRANSIENT);
}

// A text result being made: on the stack while it is short, as nearly
// every one is, so that making it allocates nothing; on the heap when longer.
class ResultText {
public:
    explicit ResultText(std::size_t size) : m_size(size)
    {
        if (size >= sizeof m_short)
            m_long.resize(size);
    }
    ResultText(const ResultText&) = delete;
    ResultText& operator=(const ResultText&) = delete;

    [[nodiscard]] char* data() { return m_long.empty() ? m_short : m_long.data(); }
    void shrink(std::size_t size) { m_size = size; }
    void hand(sqlite3_context* ctx)
    {
        data()[m_size] = 0;
        resultTerminated(ctx, data(), m_size);
    }

private:
    char m_short[256];
    std::string m_long;
    std::size_t m_size;
};

// A text result of `size` UTF-8 bytes, which `write` puts in place.
template <typename Write>
void resultWritten(sqlite3_context* ctx, std::size_t size, Write write)
{
    ResultText result(size);
    write(result.data());
    result.hand(ctx);
}

// Bytes of UTF-8 that need not end the text they lie in.
void resultUtf8(sqlite3_context* ctx, std::string_view utf8)
{
    resultWritten(ctx, utf8.size(), [&](char* out) { std::copy(utf8.begin(), utf8.end(), out); });
}

// Bytes `from` to `to` of an argument's text: a tail ends at the argument's
// NUL and is handed over as it lies, anything shorter is copied to gain one.
void resultPart(sqlite3_context* ctx, std::string_view text, std::size_t from, std::size_t to)
{
    if (to == text.size())
        return resultTerminated(ctx, text.data() + from, to - from);
    resultUtf8(ctx, text.substr(from, to - from));
}

}  // namespace

void resultText(sqlite3_context* ctx, const QString& text)
{
    if (text.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    // ASCII, as nearly every result is, narrows straight into the buffer;
    // anything else goes through UTF-8 made apart.
    const qsizetype size = text.size();
    const QChar* in = text.constData();
    if (std::all_of(in, in + size, [](QChar c) { return c.unicode() < 0x80; })) {
        resultWritten(ctx, std::size_t(size), [&](char* out) {
            std::transform(in, in + size, out, [](QChar c) { return char(c.unicode()); });
        });
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    resultTerminated(ctx, utf8.constData(), std::size_t(utf8.size()));
}

namespace {

// An argument as the result: a text is copied as any text result is.
void resultValue(sqlite3_context* ctx, Value v)
{
    if (isNull(v))
        sqlite3_result_null(ctx);
    else if (sqlite3_value_type(v) == SQLITE_TEXT)
        resultTerminated(ctx, reinterpret_cast<const char*>(sqlite3_value_text(v)),
                         std::size_t(sqlite3_value_bytes(v)));
    else
        sqlite3_result_value(ctx, v);
}

void resultNumber(sqlite3_context* ctx, const OracleNumber& d, bool asInteger)
{
    if (asInteger && d.isInteger())
        if (const auto i = d.toInt64()) {
            sqlite3_result_int64(ctx, *i);
            return;
        }
    sqlite3_result_double(ctx, d.toDouble());
}

void resultDouble(sqlite3_context* ctx, double value)
{
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("ORA-01426: estouro numérico"));
    sqlite3_result_double(ctx, value);
}

[[noreturn]] void outOfRange(const QString& argument)
{
    throw EConvertError(QStringLiteral("ORA-01428: argumento '%1' está fora do intervalo").arg(argument));
}

// Compares two values as numbers (text converted with the session's
// decimal character) or as text, the kind Oracle takes from one argument
// of the call.
int compareAs(sqlite3_context* ctx, bool asNumbers, Value a, Value b)
{
    if (asNumbers) {
        if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER) {
            const sqlite3_int64 x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        return numberArg(ctx, a)->compare(*numberArg(ctx, b));
    }
    const QString x = textOf(ctx, a), y = textOf(ctx, b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Whether two values not NULL are equal compared as compareAs compares them:
// two texts are equal when their bytes are, with no text made of them.
bool sameAs(sqlite3_context* ctx, bool asNumbers, Value a, Value b)
{
    if (!asNumbers && sqlite3_value_type(a) == SQLITE_TEXT && sqlite3_value_type(b) == SQLITE_TEXT) {
        const auto* x = sqlite3_value_text(a);
        const auto* y = sqlite3_value_text(b);
        const int size = sqlite3_value_bytes(a);
        return size == sqlite3_value_bytes(b) && std::memcmp(x, y, std::size_t(size)) == 0;
    }
    return compareAs(ctx, asNumbers, a, b) == 0;
}

// The NLS parameters argument of TO_CHAR / TO_NUMBER / TO_DATE:
// "NLS_NUMERIC_CHARACTERS = ',.'" and "NLS_DATE_LANGUAGE = AMERICAN" (or
// PORTUGUESE, for the names TO_CHAR writes).
struct NlsArgument {
    QString numericCharacters;
    DateLanguage language = DateLanguage::English;
};

// What an NLS argument's text sets; the session gives the rest.
struct NlsSettings {
    std::optional<QString> numericCharacters;
    DateLanguage language = DateLanguage::English;
};

NlsSettings readNlsArgument(const QString& text)
{
    NlsSettings nls;
    static const QRegularExpression item(
        QStringLiteral(R"(^\s*(NLS_[A-Z_]+)\s*=\s*(?:'((?:[^']|'')*)'|([A-Za-z_]+))\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString rest = text;
    while (!rest.trimmed().isEmpty()) {
        const auto m = item.match(rest);
        if (!m.hasMatch())
            throw EConvertError(QStringLiteral("ORA-12702: parâmetro NLS inválido: \"%1\"").arg(text));
        const QString name = m.captured(1).toUpper();
        const QString value = m.captured(2).isNull() ? m.captured(3) : m.captured(2).replace("''", "'");
        const auto is = [&value](const char* v) { return value.compare(QLatin1String(v), Qt::CaseInsensitive) == 0; };
        if (name == "NLS_NUMERIC_CHARACTERS" && value.size() == 2)
            nls.numericCharacters = value;
        else if (name == "NLS_DATE_LANGUAGE" && (is("AMERICAN") || is("ENGLISH")))
            nls.language = DateLanguage::English;
        else if (name == "NLS_DATE_LANGUAGE" && (is("PORTUGUESE") || is("BRAZILIAN PORTUGUESE")))
            nls.language = DateLanguage::Portuguese;
        else
            throw EConvertError(QStringLiteral("ORA-12702: parâmetro NLS não suportado: \"%1\"").arg(text));
        rest = rest.mid(m.capturedLength());
        if (rest.trimmed().startsWith(','))
            rest = rest.trimmed().mid(1);
    }
    return nls;
}

// What `read` makes of argument `index`. A constant argument, as a model
// or an NLS text written in the statement, is the same on every row:
// SQLite keeps what is read of it until the statement ends, so it is read
// once, not once a row. An argument that changes by row is read anew. The
// kept object itself is given, for a reader that adds to it as rows come.
template <class T, class Read>
T& keptForStatement(sqlite3_context* ctx, int index, Read read)
{
    if (auto* known = static_cast<T*>(sqlite3_get_auxdata(ctx, index)))
        return *known;
    sqlite3_set_auxdata(ctx, index, new T(read()), [](void* p) { delete static_cast<T*>(p); });
    // SQLite deletes what it could not keep at once, out of memory.
    auto* kept = static_cast<T*>(sqlite3_get_auxdata(ctx, index));
    if (!kept)
        throw std::bad_alloc();
    return *kept;
}

NlsArgument nlsArgument(sqlite3_context* ctx, int argc, Value* argv, int index)
{
    NlsArgument nls{stateOf(ctx).nlsNumericCharacters};
    if (argc <= index || isNull(argv[index]))
        return nls;
    const NlsSettings& known =
        keptForStatement<NlsSettings>(ctx, index, [&] { return readNlsArgument(textOf(ctx, argv[index])); });
    if (known.numericCharacters)
        nls.numericCharacters = *known.numericCharacters;
    nls.language = known.language;
    return nls;
}

QString numericCharacters(sqlite3_context* ctx, int argc, Value* argv, int index)
{
    return nlsArgument(ctx, argc, argv, index).numericCharacters;
}

// NULL handling and the session

void nvlFunc(sqlite3_context* ctx, int, Value* argv) { resultValue(ctx, isNull(argv[0]) ? argv[1] : argv[0]); }

void nvl2Func(sqlite3_context* ctx, int, Value* argv) { resultValue(ctx, isNull(argv[0]) ? argv[2] : argv[1]); }

// DECODE's match: the place (1 on) of the first of n searches that matches
// expr, 0 for none. Unlike "=", a NULL search matches a NULL expression.
// Values compare as the first search's kind: DECODE('01', 1, ...) matches,
// DECODE(1, '1.0', ...) does not.
template <class Search>
int decodeMatch(sqlite3_context* ctx, Value expr, int n, Search search)
{
    const bool exprNull = isNull(expr);
    const bool asNumbers = isNull(search(0)) ? isNumeric(expr) : isNumeric(search(0));
    for (int k = 0; k < n; ++k) {
        const bool searchNull = isNull(search(k));
        if (exprNull ? searchNull : (!searchNull && sameAs(ctx, asNumbers, expr, search(k))))
            return k + 1;
    }
    return 0;
}

[[noreturn]] void decodeTooFewArguments()
{
    throw EDatabaseError(QStringLiteral("ORA-00938: argumentos insuficientes para a função DECODE"));
}

// DECODE(expr, search1, result1, ..., [default]): the result of the first
// search that matches, else the default, else NULL.
void decodeFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (argc < 3)
        decodeTooFewArguments();
    const int searches = (argc - 1) / 2;
    const int k = decodeMatch(ctx, argv[0], searches, [argv](int i) { return argv[1 + 2 * i]; });
    if (k > 0)
        resultValue(ctx, argv[2 * k]);
    else if (argc % 2 == 0)
        resultValue(ctx, argv[argc - 1]);
    else
        sqlite3_result_null(ctx);
}

// ora_decode(expr, search1, search2, ...): which search of a DECODE matches,
// as decodeMatch gives it, for the translator's CASE that works out only
// the result chosen.
void decodeIndexFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (argc < 2)
        decodeTooFewArguments();
    sqlite3_result_int(ctx, decodeMatch(ctx, argv[0], argc - 1, [argv](int i) { return argv[1 + i]; }));
}

void nullifFunc(sqlite3_context* ctx, int, Value* argv)
{
    if (!isNull(argv[0]) && !isNull(argv[1]) && sameAs(ctx, isNumeric(argv[0]), argv[0], argv[1]))
        sqlite3_result_null(ctx);
    else
        resultValue(ctx, argv[0]);
}

void sysdateFunc(sqlite3_context* ctx, int, Value*)
{
    // Oracle's DATE keeps whole seconds.
    sqlite3_result_double(ctx, std::round(stateOf(ctx).clock() * 86400.0) / 86400.0);
}

void userFunc(sqlite3_context* ctx, int, Value*) { resultText(ctx, stateOf(ctx).user); }

void uidFunc(sqlite3_context* ctx, int, Value*) { sqlite3_result_int64(ctx, stateOf(ctx).uid); }

// a || b || ...: a NULL part counts as ''. Text joins as the bytes it is,
// into the one buffer SQLite keeps, so a long value is never copied twice.
void concatFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    // The text of each number or blob part, made only when there is one:
    // the usual parts are texts and NULLs.
    std::vector<QByteArray> written;
    sqlite3_uint64 total = 0;
    for (int i = 0; i < argc; ++i) {
        const int type = sqlite3_value_type(argv[i]);
        if (type == SQLITE_NULL)
            continue;
        if (type == SQLITE_TEXT) {
            total += sqlite3_value_text(argv[i]) ? sqlite3_uint64(sqlite3_value_bytes(argv[i])) : 0;
            continue;
        }
        if (written.empty())
            written.resize(std::size_t(argc));
        total += sqlite3_uint64((written[std::size_t(i)] = textOf(ctx, argv[i]).toUtf8()).size());
    }
    if (total == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    resultWritten(ctx, total, [&](char* at) {
        for (int i = 0; i < argc; ++i) {
            const int type = sqlite3_value_type(argv[i]);
            if (type == SQLITE_NULL)
                continue;
            const bool text = type == SQLITE_TEXT;
            const char* bytes =
                text ? reinterpret_cast<const char*>(sqlite3_value_text(argv[i])) : written[std::size_t(i)].constData();
            const std::size_t size =
                text ? std::size_t(sqlite3_value_bytes(argv[i])) : std::size_t(written[std::size_t(i)].size());
            if (size > 0)
                std::memcpy(at, bytes, size);
            at += size;
        }
    });
}

// Numbers, and TRUNC/ROUND of numbers and dates

// A second argument that is not a number is a date unit ('MM', 'YYYY').
bool isDateUnit(Value v)
{
    if (isNumeric(v))
        return false;
    return !OracleNumber::parse(rawText(v).toStdString());
}

// Text that is no number but a date in the session's format, as a date
// bound as text arrives at TRUNC(:data).
bool isDateText(sqlite3_context* ctx, Value v)
{
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return false;
    SessionState& s = stateOf(ctx);
    if (OracleNumber::parse(rawText(v).toStdString(), decimalCharOf(s)))
        return false;
    try {
        (void)parseDate(rawText(v), s.nlsDateFormat, s.clock());
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

int placesArg(sqlite3_context* ctx, Value v)
{
    const qint64 places = *integerArg(ctx, v);
    return int(std::clamp<qint64>(places, -400, 400));
}

// TRUNC(x) of a number and of a date agree: dates are positive day numbers,
// so cutting the fraction is the date at midnight. Only a unit argument
// ('MM', 'YYYY'), or text that reads as a date, makes the value a date.
void truncFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1])))
        return sqlite3_result_null(ctx);
    if (argc > 1 && isDateUnit(argv[1])) {
        resultDate(ctx, truncDate(*dateArg(ctx, argv[0]), rawText(argv[1])));
        return;
    }
    if (argc == 1 && isDateText(ctx, argv[0])) {
        resultDate(ctx, std::trunc(*dateArg(ctx, argv[0])));
        return;
    }
    const int places = argc > 1 ? placesArg(ctx, argv[1]) : 0;
    resultNumber(ctx, numberArg(ctx, argv[0])->truncated(places), integerKind(argv[0]));
}

// Half away from zero on the decimal value: ROUND(2.5) = 3, ROUND(-2.5) = -3,
// ROUND(1.005, 2) = 1.01.
void roundFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1])))
        return sqlite3_result_null(ctx);
    if (argc > 1 && isDateUnit(argv[1])) {
        resultDate(ctx, roundDate(*dateArg(ctx, argv[0]), rawText(argv[1])));
        return;
    }
    if (argc == 1 && isDateText(ctx, argv[0])) {
        resultDate(ctx, roundDate(*dateArg(ctx, argv[0]), QStringLiteral("DD")));
        return;
    }
    const int places = argc > 1 ? placesArg(ctx, argv[1]) : 0;
    resultNumber(ctx, numberArg(ctx, argv[0])->rounded(places), integerKind(argv[0]));
}

void floorFunc(sqlite3_context* ctx, int, Value* argv)
{
    if (const auto d = numberArg(ctx, argv[0]))
        resultNumber(ctx, d->floor(), integerKind(argv[0]));
    else
        sqlite3_result_null(ctx);
}

void ceilFunc(sqlite3_context* ctx, int, Value* argv)
{
    if (const auto d = numberArg(ctx, argv[0]))
        resultNumber(ctx, d->ceil(), integerKind(argv[0]));
    else
        sqlite3_result_null(ctx);
}

void absFunc(sqlite3_context* ctx, int, Value* argv)
{
    auto d = numberArg(ctx, argv[0]);
    if (!d)
        return sqlite3_result_null(ctx);
    d->negative = false;
    resultNumber(ctx, *d, integerKind(argv[0]));
}

void signFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto d = numberArg(ctx, argv[0]);
    if (!d)
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, d->isZero() ? 0 : (d->negative ? -1 : 1));
}

// An exact scaled integer, when the digits fit.
std::optional<__int128> scaledInteger(const OracleNumber& d, int scale)
{
    const std::string digits = d.digits + std::string(std::size_t(scale - d.scale), '0');
    if (digits.size() > 36)
        return std::nullopt;
    __int128 value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return d.negative ? -value : value;
}

OracleNumber fromScaled(__int128 value, int scale)
{
    OracleNumber d;
    d.negative = value < 0;
    unsigned __int128 magnitude = d.negative ? -static_cast<unsigned __int128>(value) : value;
    std::string digits;
    while (magnitude > 0) {
        digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    }
    const auto parsed = OracleNumber::parse((d.negative ? "-" : "") + (digits.empty() ? std::string("0") : digits)
                                            + "e-" + std::to_string(scale));
    return *parsed;
}

// MOD(m, n): the sign of m, and m itself when n is 0 (Oracle's rule, not
// the division error of other engines).
void modFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto m = numberArg(ctx, argv[0]);
    const auto n = numberArg(ctx, argv[1]);
    if (!m || !n)
        return sqlite3_result_null(ctx);
    const bool asInteger = integerKind(argv[0]) && integerKind(argv[1]);
    if (n->isZero())
        return resultNumber(ctx, *m, asInteger);
    const int scale = std::max(m->scale, n->scale);
    const auto a = scaledInteger(*m, scale);
    const auto b = scaledInteger(*n, scale);
    if (a && b)
        return resultNumber(ctx, fromScaled(*a % *b, scale), asInteger);
    resultDouble(ctx, std::fmod(m->toDouble(), n->toDouble()));
}

void powerFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto m = numberArg(ctx, argv[0]);
    const auto n = numberArg(ctx, argv[1]);
    if (!m || !n)
        return sqlite3_result_null(ctx);
    if (integerKind(argv[0]) && integerKind(argv[1]) && !n->negative) {
        // Integers stay exact while they fit.
        const qint64 base = *m->toInt64();
        qint64 exponent = *n->toInt64();
        if (base == 0 || base == 1)
            return sqlite3_result_int64(ctx, exponent == 0 ? 1 : base);
        if (base == -1)
            return sqlite3_result_int64(ctx, exponent % 2 == 0 ? 1 : -1);
        // Any other base leaves 64 bits within 63 steps.
        __int128 result = 1;
        bool fits = true;
        while (exponent-- > 0 && fits) {
            result *= base;
            fits = result <= INT64_MAX && result >= INT64_MIN;
        }
        if (fits)
            return sqlite3_result_int64(ctx, qint64(result));
    }
    if (m->negative && !n->isInteger())
        outOfRange(numberText(*m));
    resultDouble(ctx, std::pow(m->toDouble(), n->toDouble()));
}

void sqrtFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto d = numberArg(ctx, argv[0]);
    if (!d)
        return sqlite3_result_null(ctx);
    if (d->negative)
        outOfRange(numberText(*d));
    resultDouble(ctx, std::sqrt(d->toDouble()));
}

// GREATEST/LEAST: NULL when any argument is; the others compare as the
// first one's kind.
void extremeFunc(sqlite3_context* ctx, int argc, Value* argv, int wanted)
{
    if (argc < 1)
        throw EDatabaseError(QStringLiteral("ORA-00938: argumentos insuficientes para a função"));
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return sqlite3_result_null(ctx);
    int best = 0;
    for (int i = 1; i < argc; ++i)
        if (compareAs(ctx, isNumeric(argv[0]), argv[i], argv[best]) * wanted > 0)
            best = i;
    if (isNumeric(argv[0])) {
        if (isNumeric(argv[best]))
            return sqlite3_result_value(ctx, argv[best]);
        return resultNumber(ctx, *numberArg(ctx, argv[best]), integerKind(argv[best]));
    }
    resultText(ctx, textOf(ctx, argv[best]));
}

void greatestFunc(sqlite3_context* ctx, int argc, Value* argv) { extremeFunc(ctx, argc, argv, 1); }
void leastFunc(sqlite3_context* ctx, int argc, Value* argv) { extremeFunc(ctx, argc, argv, -1); }

// Conversions

// A TO_CHAR's model as each row uses it: its text, whether it writes a
// number or a date, a number model read into its parts with the NLS it was
// read for, whether an answer was kept on the value (see ToCharAnswer) and
// whether it went since, as one on a value that changes by row goes, and
// the model of digits a date model is, if it is one.
struct ToCharModel {
    QString text;
    bool number = false;
    std::shared_ptr<const NumberModel> numberModel;
    QString numberModelNls;
    bool answerKept = false;
    bool valueVaries = false;
    std::optional<DateDigitsModel> dateDigits;
};

// What a TO_CHAR wrote for a value (UTF-8, empty for NULL) with the model
// and NLS it was written with. A value the same on every row, as a bind
// (TO_CHAR(:HOJE, 'DD/MM/YYYY')), keeps it until the statement ends, so the
// answer is written once, not once a row.
struct ToCharAnswer {
    QString model;
    QString numericCharacters;
    DateLanguage language = DateLanguage::English;
    std::string text;

    [[nodiscard]] bool answers(const QString& m, const NlsArgument& nls) const
    {
        return model == m && numericCharacters == nls.numericCharacters && language == nls.language;
    }
};

std::atomic<std::uint64_t> toCharModelsReadCount{0};
std::atomic<std::uint64_t> toCharAnswersWrittenCount{0};

std::string toCharText(sqlite3_context* ctx, Value value, ToCharModel& model, const NlsArgument& nls)
{
    toCharAnswersWrittenCount.fetch_add(1, std::memory_order_relaxed);
    if (model.number) {
        const OracleNumber number = *numberArg(ctx, value);
        if (!model.numberModel || model.numberModelNls != nls.numericCharacters) {
            model.numberModel = readNumberModel(model.text, nls.numericCharacters);
            model.numberModelNls = nls.numericCharacters;
        }
        return formatNumber(number, *model.numberModel, nls.numericCharacters).toStdString();
    }
    const TDateTime date = *dateArg(ctx, value);
    std::string digits;
    if (model.dateDigits && model.dateDigits->write(date, digits))
        return digits;
    return formatDate(date, model.text, nls.language).toStdString();
}

void toCharFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1])))
        return sqlite3_result_null(ctx);
    if (argc == 1)
        return resultText(ctx, textOf(ctx, argv[0]));
    ToCharModel& model = keptForStatement<ToCharModel>(ctx, 1, [&] {
        toCharModelsReadCount.fetch_add(1, std::memory_order_relaxed);
        const QString text = textOf(ctx, argv[1]);
        const bool number = isNumberModel(text);
        return ToCharModel{
            text, number, nullptr, QString(), false, false, number ? std::nullopt : DateDigitsModel::read(text)};
    });
    const NlsArgument nls = nlsArgument(ctx, argc, argv, 2);
    if (!model.valueVaries) {
        if (const auto* known = static_cast<const ToCharAnswer*>(sqlite3_get_auxdata(ctx, 0));
            known && known->answers(model.text, nls))
            return resultTerminated(ctx, known->text.c_str(), known->text.size());
        // An answer kept before and gone now was on a value that changes by
        // row: the rows' own answers are not kept, nor looked for again.
        model.valueVaries = model.answerKept;
    }
    if (model.valueVaries) {
        const std::string text = toCharText(ctx, argv[0], model, nls);
        return resultTerminated(ctx, text.c_str(), text.size());
    }
    auto* answer =
        new ToCharAnswer{model.text, nls.numericCharacters, nls.language, toCharText(ctx, argv[0], model, nls)};
    resultTerminated(ctx, answer->text.c_str(), answer->text.size());
    model.answerKept = true;
    sqlite3_set_auxdata(ctx, 0, answer, [](void* p) { delete static_cast<ToCharAnswer*>(p); });
}

// TO_CHAR(date) with the session's format, for the translator to call
// where it knows the argument is a date (TO_CHAR(SYSDATE)): TO_CHAR(x) alone
// cannot tell a day number from a number.
void dateToCharFunc(sqlite3_context* ctx, int, Value* argv)
{
    if (const auto d = dateArg(ctx, argv[0]))
        resultText(ctx, formatDate(*d, stateOf(ctx).nlsDateFormat));
    else
        sqlite3_result_null(ctx);
}

void toDateFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1])))
        return sqlite3_result_null(ctx);
    numericCharacters(ctx, argc, argv, 2);  // refuses what it does not know
    if (isNumeric(argv[0]))
        return resultDate(ctx, sqlite3_value_double(argv[0]));  // already a date
    SessionState& s = stateOf(ctx);
    const QString model = argc > 1 ? textOf(ctx, argv[1]) : s.nlsDateFormat;
    resultDate(ctx, parseDate(rawText(argv[0]), model, s.clock()));
}

void toNumberFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1])))
        return sqlite3_result_null(ctx);
    const QString nls = numericCharacters(ctx, argc, argv, 2);
    if (isNumeric(argv[0]) && argc == 1)
        return sqlite3_result_value(ctx, argv[0]);
    const OracleNumber d = argc > 1 ? parseNumber(textOf(ctx, argv[0]), textOf(ctx, argv[1]), nls)
                                    : parseNumber(textOf(ctx, argv[0]), nls);
    resultNumber(ctx, d, true);
}

// Dates

void addMonthsFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto d = dateArg(ctx, argv[0]);
    const auto n = integerArg(ctx, argv[1]);
    if (!d || !n)
        return sqlite3_result_null(ctx);
    if (*n > 120000 || *n < -120000)
        refuseDateOutOfRange();
    resultDate(ctx, addMonths(*d, int(*n)));
}

void lastDayFunc(sqlite3_context* ctx, int, Value* argv)
{
    if (const auto d = dateArg(ctx, argv[0]))
        resultDate(ctx, lastDay(*d));
    else
        sqlite3_result_null(ctx);
}

void monthsBetweenFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto a = dateArg(ctx, argv[0]);
    const auto b = dateArg(ctx, argv[1]);
    if (!a || !b)
        return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, monthsBetween(*a, *b));
}

void nextDayFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto d = dateArg(ctx, argv[0]);
    const auto name = textArg(ctx, argv[1]);
    if (!d || !name)
        return sqlite3_result_null(ctx);
    resultDate(ctx, nextDay(*d, *name));
}

// Text

// SUBSTR(s, pos[, len]): position 0 is 1, a negative one counts from the
// end; a length below 1 gives NULL.
void substrFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    QByteArray held;
    const auto s = utf8Arg(ctx, argv[0], held);
    const auto pos = integerArg(ctx, argv[1]);
    const auto len = argc > 2 ? integerArg(ctx, argv[2]) : std::optional<qint64>(INT64_MAX);
    if (!s || !pos || !len || *len < 1)
        return sqlite3_result_null(ctx);
    qint64 start = *pos > 0 ? *pos - 1 : 0;
    if (*pos < 0)
        start = characterCount(*s) + *pos;
    if (start < 0)
        return sqlite3_result_null(ctx);
    const std::size_t from = characterAt(*s, start);
    if (from >= s->size())
        return sqlite3_result_null(ctx);
    resultPart(ctx, *s, from, characterAt(*s, *len, from));
}

// INSTR(s, sub[, pos[, occurrence]]): 1-based, 0 when not found; a negative
// position searches backwards from that place from the end. A valid UTF-8
// sub begins with a byte that begins a character, so its byte matches are
// its character matches.
void instrFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    QByteArray heldText, heldSub;
    const auto s = utf8Arg(ctx, argv[0], heldText);
    const auto sub = utf8Arg(ctx, argv[1], heldSub);
    const auto pos = argc > 2 ? integerArg(ctx, argv[2]) : std::optional<qint64>(1);
    const auto occurrence = argc > 3 ? integerArg(ctx, argv[3]) : std::optional<qint64>(1);
    if (!s || !sub || !pos || !occurrence)
        return sqlite3_result_null(ctx);
    if (*occurrence < 1)
        outOfRange(QString::number(*occurrence));
    if (*pos == 0)
        return sqlite3_result_int(ctx, 0);
    qint64 found = 0;
    if (*pos > 0) {
        qint64 index = *pos - 1;
        std::size_t from = characterAt(*s, index);
        for (std::size_t hit; (hit = s->find(*sub, from)) != std::string_view::npos; from = characterAt(*s, 1, hit), ++index) {
            index += characterCount(s->substr(from, hit - from));
            if (++found == *occurrence)
                return sqlite3_result_int64(ctx, index + 1);
        }
        return sqlite3_result_int(ctx, 0);
    }
    const qint64 size = characterCount(*s);
    qint64 index = std::min(size + *pos, size - characterCount(*sub));
    if (index < 0)
        return sqlite3_result_int(ctx, 0);
    std::size_t at = characterAt(*s, index);
    for (std::size_t hit = s->rfind(*sub, at); hit != std::string_view::npos; hit = hit == 0 ? std::string_view::npos : s->rfind(*sub, hit - 1)) {
        index -= characterCount(s->substr(hit, at - hit));
        at = hit;
        if (++found == *occurrence)
            return sqlite3_result_int64(ctx, index + 1);
    }
    sqlite3_result_int(ctx, 0);
}

void lengthFunc(sqlite3_context* ctx, int, Value* argv)
{
    QByteArray held;
    if (const auto s = utf8Arg(ctx, argv[0], held))
        sqlite3_result_int64(ctx, characterCount(*s));
    else
        sqlite3_result_null(ctx);
}

// ora_width(value, maximum, owner, table, column): the check the translator
// gives each CHAR and VARCHAR2 column, as SQLite keeps text of any width.
// Characters are counted, as in the system's single-byte character set.
void widthFunc(sqlite3_context* ctx, int, Value* argv)
{
    QByteArray held;
    const auto text = utf8Arg(ctx, argv[0], held);
    const qint64 maximum = sqlite3_value_int64(argv[1]);
    const qint64 actual = text ? characterCount(*text) : 0;
    if (actual <= maximum)
        return sqlite3_result_int(ctx, 1);
    // A table the DDL named without its schema is the session user's.
    const QString owner = isNull(argv[2]) ? stateOf(ctx).user : rawText(argv[2]);
    throw EDatabaseError(QStringLiteral("ORA-12899: value too large for column \"%1\".\"%2\".\"%3\" (actual: %4, maximum: %5)")
                             .arg(owner, rawText(argv[3]), rawText(argv[4]), QString::number(actual),
                                  QString::number(maximum)));
}

// LPAD/RPAD(s, n[, pad]): exactly n characters, cutting s when longer,
// on the UTF-8 bytes as SUBSTR counts them; a pad with no character in it
// fills nothing, as an empty one. An s already n characters long is the
// answer as it is.
void padFunc(sqlite3_context* ctx, int argc, Value* argv, bool left)
{
    QByteArray heldText, heldPad;
    const auto s = utf8Arg(ctx, argv[0], heldText);
    const auto n = integerArg(ctx, argv[1]);
    const auto pad = argc > 2 ? utf8Arg(ctx, argv[2], heldPad) : std::optional<std::string_view>(" ");
    if (!s || !n || !pad || *n < 1)
        return sqlite3_result_null(ctx);
    if (*n > 32767)
        throw EConvertError(QStringLiteral("ORA-01489: o resultado da concatenação de strings é muito longo"));
    const qint64 have = characterCount(*s);
    if (have >= *n)
        return resultPart(ctx, *s, 0, characterAt(*s, *n));
    const qint64 padCharacters = characterCount(*pad);
    if (padCharacters == 0)
        return sqlite3_result_null(ctx);
    const qint64 missing = *n - have;
    const std::size_t wholePads = std::size_t(missing / padCharacters);
    const std::string_view lastPad = pad->substr(0, characterAt(*pad, missing % padCharacters));
    resultWritten(ctx, s->size() + wholePads * pad->size() + lastPad.size(), [&](char* out) {
        if (!left)
            out = std::copy(s->begin(), s->end(), out);
        for (std::size_t k = 0; k < wholePads; ++k)
            out = std::copy(pad->begin(), pad->end(), out);
        out = std::copy(lastPad.begin(), lastPad.end(), out);
        if (left)
            std::copy(s->begin(), s->end(), out);
    });
}

void lpadFunc(sqlite3_context* ctx, int argc, Value* argv) { padFunc(ctx, argc, argv, true); }
void rpadFunc(sqlite3_context* ctx, int argc, Value* argv) { padFunc(ctx, argc, argv, false); }

void trimSet(sqlite3_context* ctx, int argc, Value* argv, bool leading, bool trailing)
{
    const auto s = textArg(ctx, argv[0]);
    const auto set = argc > 1 ? textArg(ctx, argv[1]) : std::optional<QString>(QStringLiteral(" "));
    if (!s || !set)
        return sqlite3_result_null(ctx);
    const std::u32string c = chars(*s), drop = chars(*set);
    std::size_t from = 0, to = c.size();
    if (leading)
        while (from < to && drop.find(c[from]) != std::u32string::npos)
            ++from;
    if (trailing)
        while (to > from && drop.find(c[to - 1]) != std::u32string::npos)
            --to;
    resultText(ctx, fromChars(c.substr(from, to - from)));
}

// TRIM(s) takes blanks off both ends; TRIM(s, set) is how a translated
// "TRIM(BOTH c FROM s)" arrives.
void trimFunc(sqlite3_context* ctx, int argc, Value* argv) { trimSet(ctx, argc, argv, true, true); }
void ltrimFunc(sqlite3_context* ctx, int argc, Value* argv) { trimSet(ctx, argc, argv, true, false); }
void rtrimFunc(sqlite3_context* ctx, int argc, Value* argv) { trimSet(ctx, argc, argv, false, true); }

// HEXTORAW(text): the bytes the hexadecimal digits spell, two to a byte;
// an odd count takes a leading zero, as Oracle reads it.
void hextorawFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto s = textArg(ctx, argv[0]);
    if (!s || s->isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    QByteArray digitos = s->toLatin1();
    for (const char c : digitos)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw EConvertError(QStringLiteral("ORA-01465: número hexadecimal inválido"));
    if (digitos.size() % 2 != 0)
        digitos.prepend('0');
    const QByteArray bytes = QByteArray::fromHex(digitos);
    sqlite3_result_blob(ctx, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void upperFunc(sqlite3_context* ctx, int, Value* argv)
{
    if (const auto s = textArg(ctx, argv[0]))
        resultText(ctx, s->toUpper());
    else
        sqlite3_result_null(ctx);
}

void lowerFunc(sqlite3_context* ctx, int, Value* argv)
{
    if (const auto s = textArg(ctx, argv[0]))
        resultText(ctx, s->toLower());
    else
        sqlite3_result_null(ctx);
}

// INITCAP: each word's first letter up, the rest down; words are runs of
// letters and digits.
void initcapFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto s = textArg(ctx, argv[0]);
    if (!s)
        return sqlite3_result_null(ctx);
    QString out = s->toLower();
    bool inWord = false;
    for (QChar& c : out) {
        if (!inWord && c.isLetter())
            c = c.toUpper();
        inWord = c.isLetterOrNumber();
    }
    resultText(ctx, out);
}

std::string_view utf8Of(Value v)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return {text, std::size_t(sqlite3_value_bytes(v))};
}

// REPLACE of text (or NULL) arguments, on their UTF-8 bytes: there a match
// of bytes is a match of characters, and the call copies nothing into
// UTF-16 and back. The result is built once, in the buffer SQLite keeps;
// a text without a match is handed back as it is. False when an argument is
// a number, which converts with the session's decimal character.
bool replaceUtf8(sqlite3_context* ctx, int argc, Value* argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) != SQLITE_TEXT && sqlite3_value_type(argv[i]) != SQLITE_NULL)
            return false;
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return true;
    }
    const std::string_view s = utf8Of(argv[0]);
    if (isNull(argv[1])) {
        resultTerminated(ctx, s.data(), s.size());
        return true;
    }
    const std::string_view from = utf8Of(argv[1]);
    const std::size_t first = from.empty() ? std::string_view::npos : s.find(from);
    if (first == std::string_view::npos) {
        resultTerminated(ctx, s.data(), s.size());
        return true;
    }
    const std::string_view to = argc > 2 && !isNull(argv[2]) ? utf8Of(argv[2]) : std::string_view();
    std::size_t hits = 0;
    for (std::size_t hit = first; hit != std::string_view::npos; hit = s.find(from, hit + from.size()))
        ++hits;
    const std::size_t size = s.size() - hits * from.size() + hits * to.size();
    if (size == 0) {
        sqlite3_result_null(ctx);
        return true;
    }
    resultWritten(ctx, size, [&](char* at) {
        std::size_t done = 0;
        for (std::size_t hit = first; hit != std::string_view::npos; hit = s.find(from, done)) {
            at = std::copy(s.data() + done, s.data() + hit, at);
            at = std::copy(to.begin(), to.end(), at);
            done = hit + from.size();
        }
        std::copy(s.data() + done, s.data() + s.size(), at);
    });
    return true;
}

// REPLACE(s, from[, to]): without to (or with NULL) the matches go away; a
// NULL from leaves s as it is.
void replaceFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    if (replaceUtf8(ctx, argc, argv))
        return;
    const auto s = textArg(ctx, argv[0]);
    if (!s)
        return sqlite3_result_null(ctx);
    const auto from = textArg(ctx, argv[1]);
    if (!from)
        return resultText(ctx, *s);
    const auto to = argc > 2 ? textArg(ctx, argv[2]) : std::nullopt;
    resultText(ctx, QString(*s).replace(*from, to.value_or(QString())));
}

// ora_remove(s, from1, from2, ...): REPLACE(REPLACE(s, from1), from2)...,
// the matches of each text taken out in turn, on the UTF-8 bytes, into one
// buffer: the translator's form of a chain of removals. A NULL from takes
// nothing out; a number converts as REPLACE converts it.
void removeFunc(sqlite3_context* ctx, int argc, Value* argv)
{
    QByteArray heldText, heldFrom;
    const auto s = utf8Arg(ctx, argv[0], heldText);
    if (!s)
        return sqlite3_result_null(ctx);
    ResultText out(s->size());
    char* const at = out.data();
    std::copy(s->begin(), s->end(), at);
    std::size_t size = s->size();
    for (int k = 1; k < argc; ++k) {
        const auto from = utf8Arg(ctx, argv[k], heldFrom);
        if (!from)
            continue;
        const std::string_view text(at, size);
        // The usual removal, of one character, is a search for one byte.
        const auto next = [&](std::size_t after) {
            return from->size() == 1 ? text.find(from->front(), after) : text.find(*from, after);
        };
        std::size_t hit = next(0);
        if (hit == std::string_view::npos)
            continue;
        // What is kept moves left over what goes; what is still to be read
        // lies past what has been written.
        std::size_t kept = hit;
        for (;;) {
            const std::size_t after = hit + from->size();
            hit = next(after);
            const std::size_t end = hit == std::string_view::npos ? size : hit;
            std::memmove(at + kept, at + after, end - after);
            kept += end - after;
            if (hit == std::string_view::npos)
                break;
        }
        size = kept;
    }
    out.shrink(size);
    out.hand(ctx);
}

// TRANSLATE(s, from, to): each character of from becomes the one at its
// place in to, or goes away when to is shorter.
void translateFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto s = textArg(ctx, argv[0]);
    const auto from = textArg(ctx, argv[1]);
    const auto to = textArg(ctx, argv[2]);
    if (!s || !from || !to)
        return sqlite3_result_null(ctx);
    const std::u32string c = chars(*s), f = chars(*from), t = chars(*to);
    std::u32string out;
    for (const char32_t ch : c) {
        const auto at = f.find(ch);
        if (at == std::u32string::npos)
            out += ch;
        else if (at < t.size())
            out += t[at];
    }
    resultText(ctx, fromChars(out));
}

// CHR(n) and ASCII(s) use the character's code (ISO-8859-1 below 256).
void chrFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto n = integerArg(ctx, argv[0]);
    if (!n)
        return sqlite3_result_null(ctx);
    if (*n < 0 || *n > 0x10FFFF)
        outOfRange(QString::number(*n));
    const char32_t c = char32_t(*n);
    const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
    resultTerminated(ctx, utf8.constData(), std::size_t(utf8.size()));
}

void asciiFunc(sqlite3_context* ctx, int, Value* argv)
{
    const auto s = textArg(ctx, argv[0]);
    if (!s)
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, qint64(chars(*s).front()));
}

// Registration

using detail::Func;
using detail::guarded;

struct FunctionDef {
    const char* name;
    int nArg;            // -1: any number
    bool deterministic;  // false for what reads the session or the clock
    Func func;
};

constexpr bool kSession = false;
constexpr bool kPure = true;

// One row per name and arity.
constexpr FunctionDef kFunctions[] = {
    {"NVL", 2, kPure, guarded<nvlFunc>},
    {"NVL2", 3, kPure, guarded<nvl2Func>},
    {"HEXTORAW", 1, kPure, guarded<hextorawFunc>},
    {"DECODE", -1, kPure, guarded<decodeFunc>},
    {"ora_decode", -1, kPure, guarded<decodeIndexFunc>},
    {"NULLIF", 2, kPure, guarded<nullifFunc>},
    {"ora_sysdate", 0, kSession, guarded<sysdateFunc>},
    {"ora_user", 0, kSession, guarded<userFunc>},
    {"ora_uid", 0, kSession, guarded<uidFunc>},
    {"ora_concat", -1, kPure, guarded<concatFunc>},
    {"CONCAT", 2, kPure, guarded<concatFunc>},

    {"TRUNC", 1, kPure, guarded<truncFunc>},
    {"TRUNC", 2, kPure, guarded<truncFunc>},
    {"ROUND", 1, kPure, guarded<roundFunc>},
    {"ROUND", 2, kPure, guarded<roundFunc>},
    {"FLOOR", 1, kPure, guarded<floorFunc>},
    {"CEIL", 1, kPure, guarded<ceilFunc>},
    {"ABS", 1, kPure, guarded<absFunc>},
    {"SIGN", 1, kPure, guarded<signFunc>},
    {"MOD", 2, kPure, guarded<modFunc>},
    {"POWER", 2, kPure, guarded<powerFunc>},
    {"SQRT", 1, kPure, guarded<sqrtFunc>},
    {"GREATEST", -1, kPure, guarded<greatestFunc>},
    {"LEAST", -1, kPure, guarded<leastFunc>},

    // The conversions read the session's NLS settings (and TO_DATE today's
    // date for the parts a text leaves out).
    {"TO_CHAR", 1, kSession, guarded<toCharFunc>},
    {"TO_CHAR", 2, kSession, guarded<toCharFunc>},
    {"TO_CHAR", 3, kSession, guarded<toCharFunc>},
    {"ora_date_to_char", 1, kSession, guarded<dateToCharFunc>},
    {"TO_DATE", 1, kSession, guarded<toDateFunc>},
    {"TO_DATE", 2, kSession, guarded<toDateFunc>},
    {"TO_DATE", 3, kSession, guarded<toDateFunc>},
    {"TO_NUMBER", 1, kSession, guarded<toNumberFunc>},
    {"TO_NUMBER", 2, kSession, guarded<toNumberFunc>},
    {"TO_NUMBER", 3, kSession, guarded<toNumberFunc>},

    {"ADD_MONTHS", 2, kPure, guarded<addMonthsFunc>},
    {"LAST_DAY", 1, kPure, guarded<lastDayFunc>},
    {"MONTHS_BETWEEN", 2, kPure, guarded<monthsBetweenFunc>},
    {"NEXT_DAY", 2, kPure, guarded<nextDayFunc>},

    {"SUBSTR", 2, kPure, guarded<substrFunc>},
    {"SUBSTR", 3, kPure, guarded<substrFunc>},
    {"INSTR", 2, kPure, guarded<instrFunc>},
    {"INSTR", 3, kPure, guarded<instrFunc>},
    {"INSTR", 4, kPure, guarded<instrFunc>},
    {"LENGTH", 1, kPure, guarded<lengthFunc>},
    {"ora_width", 5, kPure, guarded<widthFunc>},
    {"LPAD", 2, kPure, guarded<lpadFunc>},
    {"LPAD", 3, kPure, guarded<lpadFunc>},
    {"RPAD", 2, kPure, guarded<rpadFunc>},
    {"RPAD", 3, kPure, guarded<rpadFunc>},
    {"TRIM", 1, kPure, guarded<trimFunc>},
    {"TRIM", 2, kPure, guarded<trimFunc>},
    {"LTRIM", 1, kPure, guarded<ltrimFunc>},
    {"LTRIM", 2, kPure, guarded<ltrimFunc>},
    {"RTRIM", 1, kPure, guarded<rtrimFunc>},
    {"RTRIM", 2, kPure, guarded<rtrimFunc>},
    {"UPPER", 1, kPure, guarded<upperFunc>},
    {"LOWER", 1, kPure, guarded<lowerFunc>},
    {"INITCAP", 1, kPure, guarded<initcapFunc>},
    {"REPLACE", 2, kPure, guarded<replaceFunc>},
    {"REPLACE", 3, kPure, guarded<replaceFunc>},
    {"ora_remove", -1, kPure, guarded<removeFunc>},
    {"TRANSLATE", 3, kPure, guarded<translateFunc>},
    {"CHR", 1, kPure, guarded<chrFunc>},
    {"ASCII", 1, kPure, guarded<asciiFunc>},
};

}  // namespace

std::uint64_t toCharModelsRead() { return toCharModelsReadCount.load(std::memory_order_relaxed); }
std::uint64_t toCharAnswersWritten() { return toCharAnswersWrittenCount.load(std::memory_order_relaxed); }

void registerOracleFunctions(sqlite3* db, SessionState* state)
{
    for (const FunctionDef& f : kFunctions) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, f.name, f.nArg, flags, state, f.func, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw EDatabaseError(QStringLiteral("Função %1 não registrada: %2")
                                     .arg(QLatin1String(f.name), QString::fromUtf8(sqlite3_errstr(rc))));
    }
    registerListagg(db, state);
    registerArithmetic(db, state);
}

}  // namespace zelva::embedded
