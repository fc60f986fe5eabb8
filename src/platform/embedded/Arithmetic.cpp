#include "platform/embedded/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include <sqlite3.h>

#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/core/ShortDecimal.h"
#include "platform/core/WideTens.h"
#include "platform/embedded/GuardedFunctions.h"
#include "platform/embedded/OracleNumber.h"
#include "platform/embedded/SessionState.h"

namespace zelva::embedded {
namespace {

using Value = sqlite3_value*;
using wide::magnitude;
using wide::ten;
using wide::Wide;

// units x 10^-scale, up to 38 digits; a negative scale multiplies.
struct Exact {
    Wide units = 0;
    int scale = 0;
};

constexpr int kWideDigits = wide::kDigits;
constexpr Wide kExactDoubleLimit = Wide(1) << 53;

int digitsOf(Wide v)
{
    const Wide m = magnitude(v);
    int d = 1;
    while (d < kWideDigits && m >= ten(d))
        ++d;
    return d;
}

Exact stripped(Exact e)
{
    if (e.units == 0)
        return {};
    while (e.units % 10 == 0) {
        e.units /= 10;
        --e.scale;
    }
    return e;
}

// Half away from zero to the given significant digits. Digits already cut
// below the last of units cannot turn a tie: a tie rounds up as well.
Exact roundedToDigits(Exact e, int digits)
{
    const int have = digitsOf(e.units);
    if (have <= digits)
        return stripped(e);
    const int drop = have - digits;
    const Wide cut = ten(drop);
    Wide kept = magnitude(e.units) / cut;
    if (2 * (magnitude(e.units) % cut) >= cut)
        ++kept;
    return stripped({e.units < 0 ? -kept : kept, e.scale - drop});
}

// Half away from zero to the given decimal places.
Exact roundedToPlaces(Exact e, int places)
{
    if (e.scale <= places)
        return e;
    const int drop = e.scale - places;
    if (drop > kWideDigits)
        return {0, places};
    const Wide cut = ten(drop);
    const bool negative = e.units < 0;
    Wide kept = magnitude(e.units) / cut;
    if (2 * (magnitude(e.units) % cut) >= cut)
        ++kept;
    return {negative ? -kept : kept, places};
}

std::string digitsText(Wide v)
{
    std::string out;
    Wide m = magnitude(v);
    do {
        out.insert(out.begin(), char('0' + int(m % 10)));
        m /= 10;
    } while (m != 0);
    return v < 0 ? "-" + out : out;
}

// The nearest double: in one rounding where the parts are exact, through
// the text otherwise.
double toDouble(Exact e)
{
    if (magnitude(e.units) < kExactDoubleLimit) {
        if (e.scale >= 0 && e.scale <= 22)
            return nearestDouble(std::int64_t(e.units), e.scale);
        if (e.scale < 0 && e.scale >= -22)
            return double(std::int64_t(e.units)) * powerOfTen(-e.scale);
    }
    const std::string text = digitsText(e.units) + "e" + std::to_string(-e.scale);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

[[noreturn]] void overflow() { throw EConvertError(QStringLiteral("ORA-01426: estouro numérico")); }

[[noreturn]] void divisionByZero() { throw EConvertError(QStringLiteral("ORA-01476: o divisor é igual a zero")); }

void resultReal(sqlite3_context* ctx, double value)
{
    if (!std::isfinite(value))
        overflow();
    sqlite3_result_double(ctx, value);
}

// An operand as the arithmetic takes it: an integer or a short decimal as
// units x 10^-scale (integers at scale 0), anything else as its double.
struct Operand {
    enum class Kind { Null, Integer, Short, Binary } kind = Kind::Null;
    std::int64_t units = 0;
    int scale = 0;
    double real = 0;

    [[nodiscard]] Exact exact() const { return {units, scale}; }
};

Operand fromDouble(double value)
{
    Operand o;
    o.real = value;
    if (const auto d = shortDecimal(value)) {
        o.kind = Operand::Kind::Short;
        o.units = d->units();
        o.scale = d->scale();
    } else {
        o.kind = Operand::Kind::Binary;
    }
    return o;
}

Operand fromInteger(std::int64_t value)
{
    Operand o;
    o.kind = Operand::Kind::Integer;
    o.units = value;
    o.real = double(value);
    return o;
}

SessionState& stateOf(sqlite3_context* ctx) { return *static_cast<SessionState*>(sqlite3_user_data(ctx)); }

// Text converts as Oracle's implicit TO_NUMBER does, with the session's
// decimal character; '' is NULL.
Operand operandOf(sqlite3_context* ctx, Value v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return fromInteger(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return fromDouble(sqlite3_value_double(v));
    default: break;
    }
    const int bytes = sqlite3_value_bytes(v);
    if (bytes == 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), bytes);
    const OracleNumber d = parseNumber(text, stateOf(ctx).nlsNumericCharacters);
    if (d.isInteger())
        if (const auto i = d.toInt64())
            return fromInteger(*i);
    return fromDouble(d.toDouble());
}

// a and b at the larger of their scales, or nothing when that leaves 128 bits.
bool aligned(Exact& a, Exact& b)
{
    if (a.scale == b.scale)
        return true;
    Exact& low = a.scale < b.scale ? a : b;
    const int shift = std::max(a.scale, b.scale) - low.scale;
    if (shift > kWideDigits || magnitude(low.units) >= ten(kWideDigits - shift))
        return false;
    low.units *= ten(shift);
    low.scale += shift;
    return true;
}

std::optional<Exact> sumOf(Exact a, Exact b, bool subtract)
{
    if (!aligned(a, b))
        return std::nullopt;
    Exact r{0, a.scale};
    if (subtract ? __builtin_sub_overflow(a.units, b.units, &r.units) : __builtin_add_overflow(a.units, b.units, &r.units))
        return std::nullopt;
    return r;
}

// a / b, exact when it ends within 15 significant digits, else rounded to
// them. b is not zero.
Exact quotientOf(Exact a, Exact b)
{
    if (a.units == 0)
        return {};
    const bool negative = (a.units < 0) != (b.units < 0);
    Wide n = magnitude(a.units);
    const Wide m = magnitude(b.units);
    // Enough digits of the dividend for 16 of the quotient, the last to round on.
    const int extra = std::max(0, kShortDecimalDigits + 1 + digitsOf(m) - digitsOf(n));
    n *= ten(extra);
    const Exact q = roundedToDigits({n / m, a.scale - b.scale + extra}, kShortDecimalDigits);
    return {negative ? -q.units : q.units, q.scale};
}

// The double the decimal result stands for: exact while it has 15
// significant digits or fewer, else rounded to them.
double shortResult(Exact r)
{
    if (magnitude(r.units) < kExactDoubleLimit && r.scale >= 0 && r.scale <= 22)
        return nearestDouble(std::int64_t(r.units), r.scale);
    return toDouble(roundedToDigits(r, kShortDecimalDigits));
}

enum class Op { Add, Sub, Mul, Div };

bool isZero(const Operand& o) { return o.kind == Operand::Kind::Binary ? o.real == 0 : o.units == 0; }

// The sum or difference of two short decimals (or small integers) in 64
// bits, when their scales are close enough for that, as those of amounts
// and rates are: the nearest double when it has 15 digits or fewer, or
// nothing to take the longer way.
std::optional<double> quickSum(const Operand& a, const Operand& b, bool subtract)
{
    constexpr std::int64_t kShort = 1'000'000'000'000'000;
    const int scale = std::max(a.scale, b.scale);
    if (scale - std::min(a.scale, b.scale) > 3 || a.units >= kShort || a.units <= -kShort || b.units >= kShort
        || b.units <= -kShort)
        return std::nullopt;
    const std::int64_t x = a.units * std::int64_t(powerOfTen(scale - a.scale));
    const std::int64_t y = b.units * std::int64_t(powerOfTen(scale - b.scale));
    const std::int64_t r = subtract ? x - y : x + y;
    if (r >= kShort || r <= -kShort)
        return std::nullopt;
    return nearestDouble(r, scale);
}

template <Op op>
void arithmeticFunc(sqlite3_context* ctx, int, Value* argv)
{
    const Operand a = operandOf(ctx, argv[0]);
    const Operand b = operandOf(ctx, argv[1]);
    if (a.kind == Operand::Kind::Null || b.kind == Operand::Kind::Null)
        return sqlite3_result_null(ctx);
    if (op == Op::Div && isZero(b))
        divisionByZero();
    if (a.kind == Operand::Kind::Integer && b.kind == Operand::Kind::Integer && op != Op::Div) {
        std::int64_t r = 0;
        const bool overflowed = op == Op::Add   ? __builtin_add_overflow(a.units, b.units, &r)
                                : op == Op::Sub ? __builtin_sub_overflow(a.units, b.units, &r)
                                                : __builtin_mul_overflow(a.units, b.units, &r);
        if (overflowed)
            overflow();
        return sqlite3_result_int64(ctx, r);
    }
    if (a.kind != Operand::Kind::Binary && b.kind != Operand::Kind::Binary) {
        switch (op) {
        case Op::Add:
        case Op::Sub:
            if (const auto r = quickSum(a, b, op == Op::Sub))
                return resultReal(ctx, *r);
            // Past 15 digits the binary sum is as near as a double gets.
            if (const auto r = sumOf(a.exact(), b.exact(), op == Op::Sub)) {
                if (magnitude(r->units) < ten(kShortDecimalDigits))
                    return resultReal(ctx, shortResult(*r));
                const Exact s = stripped(*r);
                if (magnitude(s.units) < ten(kShortDecimalDigits))
                    return resultReal(ctx, shortResult(s));
            }
            break;
        case Op::Mul: return resultReal(ctx, shortResult(stripped({Wide(a.units) * b.units, a.scale + b.scale})));
        case Op::Div: return resultReal(ctx, toDouble(quotientOf(a.exact(), b.exact())));
        }
    }
    switch (op) {
    case Op::Add: return resultReal(ctx, a.real + b.real);
    case Op::Sub: return resultReal(ctx, a.real - b.real);
    case Op::Mul: return resultReal(ctx, a.real * b.real);
    case Op::Div: return resultReal(ctx, a.real / b.real);
    }
}

// SUM and AVG: the short decimals and integers add exactly; what stands for
// no short decimal adds in binary beside them.
struct Total {
    Exact exact;
    double binary = 0;
    std::int64_t count = 0;  // values that were not NULL
    bool real = false;       // some value was no integer: the sum is REAL
};

void accumulate(Total& t, const Operand& o, bool remove)
{
    if (o.kind == Operand::Kind::Null)
        return;
    t.count += remove ? -1 : 1;
    if (o.kind != Operand::Kind::Integer)
        t.real = true;
    if (o.kind != Operand::Kind::Binary) {
        if (const auto r = sumOf(t.exact, o.exact(), remove)) {
            t.exact = *r;
            return;
        }
    }
    t.binary += remove ? -o.real : o.real;
}

// SQLite keeps an aggregate's state 8-byte aligned, and the 128-bit
// integers want 16: the state sits at the first such place of its block.
Total* totalOf(sqlite3_context* ctx, bool create)
{
    constexpr std::size_t kAlign = alignof(Total);
    void* block = sqlite3_aggregate_context(ctx, create ? int(sizeof(Total) + kAlign) : 0);
    if (!block)
        return nullptr;
    const auto at = (reinterpret_cast<std::uintptr_t>(block) + kAlign - 1) & ~(kAlign - 1);
    return reinterpret_cast<Total*>(at);
}

void totalStep(sqlite3_context* ctx, int, Value* argv)
{
    const Operand o = operandOf(ctx, argv[0]);
    if (o.kind == Operand::Kind::Null && !totalOf(ctx, false))
        return;
    if (Total* t = totalOf(ctx, true))
        accumulate(*t, o, false);
    else
        sqlite3_result_error_nomem(ctx);
}

void totalInverse(sqlite3_context* ctx, int, Value* argv)
{
    if (Total* t = totalOf(ctx, true))
        accumulate(*t, operandOf(ctx, argv[0]), true);
    else
        sqlite3_result_error_nomem(ctx);
}

void sumResult(sqlite3_context* ctx)
{
    const Total* t = totalOf(ctx, false);
    if (!t || t->count == 0)
        return sqlite3_result_null(ctx);
    const Exact s = stripped(t->exact);
    if (!t->real) {
        const Wide whole = s.scale < 0 ? s.units * ten(std::min(-s.scale, kWideDigits)) : s.units;
        if (whole > INT64_MAX || whole < INT64_MIN)
            overflow();
        return sqlite3_result_int64(ctx, std::int64_t(whole));
    }
    resultReal(ctx, toDouble(s) + t->binary);
}

void avgResult(sqlite3_context* ctx)
{
    const Total* t = totalOf(ctx, false);
    if (!t || t->count == 0)
        return sqlite3_result_null(ctx);
    const Exact count{t->count, 0};
    resultReal(ctx, toDouble(quotientOf(t->exact, count)) + t->binary / double(t->count));
}

// A decimal of at most 38 digits, as the exact type holds it.
Exact exactOf(const OracleNumber& d)
{
    Wide units = 0;
    for (const char c : d.digits)
        units = units * 10 + (c - '0');
    return {d.negative ? -units : units, d.scale};
}

QString argText(Value v) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v))); }

[[noreturn]] void precisionExceeded(sqlite3_context* ctx, Value* argv, int precision, int scale)
{
    const QString owner = sqlite3_value_type(argv[3]) == SQLITE_NULL ? stateOf(ctx).user : argText(argv[3]);
    throw EDatabaseError(QStringLiteral("ORA-01438: value larger than specified precision allowed for this column "
                                        "(\"%1\".\"%2\".\"%3\", NUMBER(%4,%5))")
                             .arg(owner, argText(argv[4]), argText(argv[5]), QString::number(precision),
                                  QString::number(scale)));
}

// A CAST names no column: the refusal names the type it was cast to.
[[noreturn]] void castExceeded(sqlite3_context*, Value*, int precision, int scale)
{
    const QString type = QStringLiteral("NUMBER(%1,%2)").arg(precision).arg(scale);
    throw EDatabaseError(QStringLiteral("ORA-01438: ") + valueTooLarge(type, precision - scale));
}

using Refusal = void (*)(sqlite3_context*, Value*, int, int);

// What a NUMBER(p,s) keeps of the value argv[0], p and s in argv[1] and
// argv[2]: rounded to s places, half away from zero; past p digits refused.
// Text is read as a number, with a point or with the session's decimal
// character.
template <Refusal refuse>
void keptNumber(sqlite3_context* ctx, int, Value* argv)
{
    const int type = sqlite3_value_type(argv[0]);
    const bool text = type == SQLITE_TEXT || type == SQLITE_BLOB;
    if (type == SQLITE_NULL || (text && sqlite3_value_bytes(argv[0]) == 0))
        return sqlite3_result_null(ctx);
    const int precision = sqlite3_value_int(argv[1]);
    const int scale = sqlite3_value_int(argv[2]);
    // The common writes, a whole number or an amount of no more places than
    // the column keeps and within its digits, go in as they came.
    const int whole = precision - scale;
    if (scale >= 0 && whole <= 22 && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) {
        const double v = sqlite3_value_double(argv[0]);
        if (std::fabs(v) < powerOfTen(whole)) {
            if (type == SQLITE_INTEGER)
                return sqlite3_result_value(ctx, argv[0]);
            if (const auto d = shortDecimal(v); d && d->scale() <= scale)
                return sqlite3_result_value(ctx, argv[0]);
        }
    }
    Operand o;
    if (text) {
        const QString written = argText(argv[0]);
        const auto plain = OracleNumber::parse(written.toStdString());
        const OracleNumber d = plain ? *plain : parseNumber(written, stateOf(ctx).nlsNumericCharacters);
        o = d.isInteger() && d.toInt64() ? fromInteger(*d.toInt64()) : fromDouble(d.toDouble());
    } else {
        o = operandOf(ctx, argv[0]);
    }
    Exact kept;
    if (o.kind == Operand::Kind::Binary) {
        // Every digit of the decimal the double reads as.
        const OracleNumber d = OracleNumber::fromDouble(o.real).rounded(scale);
        if (!d.isZero() && int(d.digits.size()) - d.scale > precision - scale)
            refuse(ctx, argv, precision, scale);
        kept = exactOf(d);
    } else {
        kept = roundedToPlaces(o.exact(), scale);
        if (kept.units != 0 && digitsOf(kept.units) - kept.scale > precision - scale)
            refuse(ctx, argv, precision, scale);
        // What needs no rounding goes in as it came.
        if (!text && kept.scale == o.scale)
            return sqlite3_result_value(ctx, argv[0]);
    }
    kept = stripped(kept);
    if (kept.scale <= 0 && digitsOf(kept.units) - kept.scale <= 18)
        return sqlite3_result_int64(ctx, std::int64_t(kept.units * ten(-kept.scale)));
    resultReal(ctx, toDouble(kept));
}

using detail::Func;
using detail::guarded;
using detail::guardedFinal;

void check(sqlite3* db, int rc, const char* name)
{
    if (rc != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Função %1 não registrada: %2")
                                 .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(db))));
}

}  // namespace

void registerArithmetic(sqlite3* db, SessionState* state)
{
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const struct {
        const char* name;
        Func func;
    } scalars[] = {
        {"ora_add", guarded<arithmeticFunc<Op::Add>>},
        {"ora_sub", guarded<arithmeticFunc<Op::Sub>>},
        {"ora_mul", guarded<arithmeticFunc<Op::Mul>>},
        {"ora_div", guarded<arithmeticFunc<Op::Div>>},
    };
    for (const auto& f : scalars)
        check(db, sqlite3_create_function_v2(db, f.name, 2, kFlags, state, f.func, nullptr, nullptr, nullptr), f.name);
    check(db,
          sqlite3_create_function_v2(db, "ora_number", 6, kFlags, state, guarded<keptNumber<precisionExceeded>>,
                                     nullptr, nullptr, nullptr),
          "ora_number");
    check(db,
          sqlite3_create_function_v2(db, "ora_cast_number", 3, kFlags, state, guarded<keptNumber<castExceeded>>,
                                     nullptr, nullptr, nullptr),
          "ora_cast_number");
    check(db,
          sqlite3_create_window_function(db, "SUM", 1, kFlags, state, guarded<totalStep>, guardedFinal<sumResult>,
                                         guardedFinal<sumResult>, guarded<totalInverse>, nullptr),
          "SUM");
    check(db,
          sqlite3_create_window_function(db, "AVG", 1, kFlags, state, guarded<totalStep>, guardedFinal<avgResult>,
                                         guardedFinal<avgResult>, guarded<totalInverse>, nullptr),
          "AVG");
}

}  // namespace zelva::embedded
