// LISTAGG on SQLite: the translator's rewrite of Oracle's syntax into a
// call of ora_listagg, and the aggregate that call runs.

#include <algorithm>
#include <vector>

#include <QSet>
#include <QString>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/embedded/Listagg.h"
#include "platform/embedded/OracleNumber.h"
#include "platform/embedded/SessionState.h"
#include "platform/embedded/TranslatorWork.h"

namespace zelva::embedded::detail {

// LISTAGG([DISTINCT|ALL] expr[, sep]) [WITHIN GROUP (ORDER BY k [ASC|DESC]
// [NULLS FIRST|LAST], ...)] -> ora_listagg('<how>', expr, sep, k, ...).
// <how> is 'D' (distinct) or 'A', then per key its direction (A/D) and
// where its nulls go (F/L, Oracle's default being last ascending and first
// descending). The arguments and keys keep their place and their edits.
void rewriteListagg(Work& w)
{
    for (int i = 0; i + 1 < w.size(); ++i) {
        // A LISTAGG after a '.' is left alone, since there it is a part of a qualified name. The
        // scan goes on from the next token after each rewrite, so a LISTAGG in a subquery among
        // the arguments gets its own turn.
        if (!w.is(i, u"LISTAGG") || !w.isPunct(i + 1, u'(') || w.isPunct(i - 1, u'.'))
            continue;
        const int open = i + 1, close = w.match(open);
        if (close < 0)
            incomplete(QStringLiteral("o ')' de LISTAGG"));
        // Collects the '<how>' literal while the clauses are read; it is written out only at the
        // end, when each key has added its two letters.
        QString how = QStringLiteral("A");
        int first = open + 1;
        if (w.is(first, u"DISTINCT") || w.is(first, u"ALL")) {
            if (w.is(first, u"DISTINCT"))
                how = QStringLiteral("D");
            w.blank(first, first);
            w.blankSpaceBefore(first + 1);
            ++first;
        }
        if (first >= close)
            incomplete(QStringLiteral("a expressão de LISTAGG"));
        int comma = -1;
        // Jumps over parens and CASE ... END, so that only commas of the call's own level count:
        // in LISTAGG(NVL(A, 'x'), ';') the comma inside NVL is passed over and the one before ';'
        // is found.
        for (int k = first; k < close; ++k) {
            if (w.isPunct(k, u'(') || (w.is(k, u"CASE") && w.match(k) >= 0))
                k = w.match(k);
            else if (w.isPunct(k, u',')) {
                if (comma >= 0)
                    unsupported(QStringLiteral("LISTAGG com mais de dois argumentos"));
                comma = k;
            } else if (w.is(k, u"ON") && w.is(k + 1, u"OVERFLOW"))
                unsupported(QStringLiteral("LISTAGG ... ON OVERFLOW"));
        }
        int after = close + 1;
        if (w.is(after, u"WITHIN")) {
            if (!w.is(after + 1, u"GROUP") || !w.isPunct(after + 2, u'(') || !w.is(after + 3, u"ORDER")
                || !w.is(after + 4, u"BY"))
                incomplete(QStringLiteral("GROUP (ORDER BY ...) depois de WITHIN"));
            const int gopen = after + 2, gclose = w.match(gopen);
            if (gclose < 0 || gclose <= after + 5)
                incomplete(QStringLiteral("a chave de ordem de LISTAGG"));
            // Each key ends at a ',' of its level or at the ')'.
            int start = after + 5;
            // Runs up to and including the closing paren, which ends the last key just as a ','
            // ends the others.
            for (int k = start; k <= gclose; ++k) {
                if (k < gclose && (w.isPunct(k, u'(') || (w.is(k, u"CASE") && w.match(k) >= 0))) {
                    k = w.match(k);
                    continue;
                }
                if (k < gclose && !w.isPunct(k, u','))
                    continue;
                // The modifiers are peeled off from the key's end backwards: NULLS FIRST|LAST is
                // written last and so goes first, then ASC or DESC. What remains from start to
                // last is the key's expression, left where it stands.
                int last = k - 1;
                bool descending = false;
                QChar nulls;
                if (w.is(last - 1, u"NULLS") && (w.is(last, u"FIRST") || w.is(last, u"LAST"))) {
                    nulls = w.is(last, u"FIRST") ? u'F' : u'L';
                    w.blankSpaceBefore(last - 1);
                    w.blank(last - 1, last);
                    last -= 2;
                }
                if (w.is(last, u"ASC") || w.is(last, u"DESC")) {
                    descending = w.is(last, u"DESC");
                    w.blankSpaceBefore(last);
                    w.blank(last, last);
                    --last;
                }
                // Nothing is left once the modifiers are gone, as in "ORDER BY DESC" or between
                // two commas.
                if (last < start)
                    incomplete(QStringLiteral("a chave de ordem de LISTAGG"));
                if (nulls.isNull())
                    nulls = descending ? u'F' : u'L';
                // Two letters per key, in key order: "ORDER BY A DESC, B NULLS FIRST" adds "DF"
                // and then "AF", so a call without DISTINCT ends with 'ADFAF'.
                how += descending ? u'D' : u'A';
                how += nulls;
                start = k + 1;
            }
            // ") WITHIN GROUP (ORDER BY" gives way to ", ": the keys follow
            // the separator inside the one call.
            w.blank(close, after + 4);
            w.blankSpaceBefore(after + 5);
            // The call's own ')' was blanked with the words between, so the paren that closed the
            // ORDER BY now closes ora_listagg.
            w.prepend(after + 5, QStringLiteral(", "));
            after = gclose + 1;
        }
        if (w.is(after, u"OVER"))
            unsupported(QStringLiteral("LISTAGG ... OVER"));
        w.replace(i, QStringLiteral("ora_listagg"));
        // Goes right after the '(' and so ahead of the expression. With the NULL that fills in for
        // a missing separator, the keys start at the fourth argument in every call:
        // LISTAGG(DISTINCT A) WITHIN GROUP (ORDER BY B DESC) becomes ora_listagg('DDF', A, NULL,
        // B).
        w.append(open, QStringLiteral("'") + how + QStringLiteral("', "));
        // No separator: the items are joined with nothing between.
        if (comma < 0)
            w.append(close - 1, QStringLiteral(", NULL"));
    }
}

}  // namespace zelva::embedded::detail

namespace zelva::embedded {
namespace {

// One row's contribution: its value already as text, and its keys as SQLite values, so that they
// can still be compared by type.
struct Item {
    QString text;
    // Copies made by sqlite3_value_dup and owned here; release() frees them, as the vector would
    // drop only the pointers.
    std::vector<sqlite3_value*> keys;
};

// The state of one group, allocated by its first step and freed by final. The items stay in order
// of arrival until final sorts them.
struct Listagg {
    QString how, separator;
    std::vector<Item> items;
};

// SQLite's aggregate context holds a pointer to the state.
Listagg*& slot(sqlite3_context* ctx, bool create)
{
    static Listagg* none = nullptr;
    // SQLite zero-fills the context on its first allocation, which is how step recognises a
    // group's first row. Asked with size 0, it gives null when no step has run, and the caller
    // then gets the null pointer of none.
    auto** p = static_cast<Listagg**>(sqlite3_aggregate_context(ctx, create ? int(sizeof(Listagg*)) : 0));
    return p ? *p : none;
}

// Empty text counts as NULL, as in Oracle. The type is read first and numbers never reach
// sqlite3_value_bytes, which would convert them to text.
bool isNull(sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    return type == SQLITE_NULL || (type != SQLITE_INTEGER && type != SQLITE_FLOAT && sqlite3_value_bytes(v) == 0);
}

QString textOf(sqlite3_context* ctx, sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        QString text = numberText(OracleNumber::fromDouble(sqlite3_value_double(v)));
        const auto* state = static_cast<SessionState*>(sqlite3_user_data(ctx));
        // The first of the session's numeric characters is the decimal point: with ",." a value of
        // 1.5 is joined as 1,5.
        const QChar point = state && !state->nlsNumericCharacters.isEmpty() ? state->nlsNumericCharacters[0] : u'.';
        return point == u'.' ? text : text.replace(u'.', point);
    }
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

// Numbers before text; numbers by value, text by its bytes (Oracle's
// binary order). Nulls are placed by the caller.
int compareValues(sqlite3_value* a, sqlite3_value* b)
{
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    const bool na = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT, nb = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
    if (na != nb)
        return na ? -1 : 1;
    if (na) {
        // Two integers are compared as integers, because a double cannot tell neighbours apart
        // past 2^53: 9007199254740993 would equal 9007199254740992.
        if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) {
            const auto x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int la = sqlite3_value_bytes(a), lb = sqlite3_value_bytes(b);
    const auto* pa = sqlite3_value_text(a);
    const auto* pb = sqlite3_value_text(b);
    // Only the common length is compared, byte by byte; on a tie the shorter text comes first, so
    // 'AB' precedes 'ABC', and 'B' precedes 'a'.
    const int c = std::char_traits<char>::compare(reinterpret_cast<const char*>(pa), reinterpret_cast<const char*>(pb),
                                                  std::size_t(std::min(la, lb)));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return la < lb ? -1 : (la > lb ? 1 : 0);
}

void release(Listagg* state)
{
    if (!state)
        return;
    for (Item& item : state->items)
        for (sqlite3_value* v : item.keys)
            sqlite3_value_free(v);
    delete state;
}

void step(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // An exception must not unwind through SQLite's C frames, so it becomes the statement's error
    // here.
    try {
        Listagg*& state = slot(ctx, true);
        if (!state) {
            // The state is made even when this row's value is null, so '<how>' and the separator
            // come from the group's first row; a separator that differs in later rows has no
            // effect.
            state = new Listagg;
            state->how = textOf(ctx, argv[0]);
            if (!isNull(argv[2]))
                state->separator = textOf(ctx, argv[2]);
        }
        if (isNull(argv[1]))
            return;
        Item item{textOf(ctx, argv[1]), {}};
        for (int k = 3; k < argc; ++k) {
            // The argv values are valid only during this call, while the sort waits for final.
            sqlite3_value* copy = sqlite3_value_dup(argv[k]);
            // The item is not in the state yet, so release() would not reach the keys copied so
            // far.
            if (!copy) {
                for (sqlite3_value* v : item.keys)
                    sqlite3_value_free(v);
                return sqlite3_result_error_nomem(ctx);
            }
            item.keys.push_back(copy);
        }
        state->items.push_back(std::move(item));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void final(sqlite3_context* ctx)
{
    Listagg* state = slot(ctx, false);
    try {
        // No state means that the group had no rows; no items, that all its values were null. Both
        // give NULL.
        if (!state || state->items.empty()) {
            release(state);
            return sqlite3_result_null(ctx);
        }
        const QString& how = state->how;
        // Being stable, the sort leaves rows with equal keys, or with no keys at all, in the order
        // in which they arrived.
        std::stable_sort(state->items.begin(), state->items.end(), [&](const Item& a, const Item& b) {
            for (std::size_t k = 0; k < a.keys.size() && k < b.keys.size(); ++k) {
                // Key k has its letters at 1 + 2k and 2 + 2k: in 'ADFAF' key 0 reads D and F, key
                // 1 reads A and F. Absent letters mean ascending with nulls last.
                const bool descending = how.size() > qsizetype(1 + 2 * k) && how[qsizetype(1 + 2 * k)] == u'D';
                const bool nullsFirst = how.size() > qsizetype(2 + 2 * k) && how[qsizetype(2 + 2 * k)] == u'F';
                const bool xa = isNull(a.keys[k]), xb = isNull(b.keys[k]);
                if (xa || xb) {
                    if (xa == xb)
                        continue;
                    // Exactly one side is null here: a goes first if it is the null and nulls
                    // lead, or if b is the null and nulls trail. The direction plays no part.
                    return xa == nullsFirst;
                }
                const int c = compareValues(a.keys[k], b.keys[k]);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
        // Duplicates are dropped after the sort and by their text, so the first in key order
        // stays: B, A, B joined with ';' gives "B;A", and the number 1 equals the text '1'.
        const bool distinct = how.startsWith(u'D');
        QSet<QString> seen;
        QString out;
        bool any = false;
        for (const Item& item : state->items) {
            if (distinct) {
                if (seen.contains(item.text))
                    continue;
                seen.insert(item.text);
            }
            if (any)
                out += state->separator;
            out += item.text;
            any = true;
        }
        release(state);
        const QByteArray utf8 = out.toUtf8();
        // SQLITE_TRANSIENT has SQLite take its own copy, as utf8 dies with this block.
        sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    } catch (const std::exception& e) {
        release(state);
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

}  // namespace

void registerListagg(sqlite3* db, SessionState* state)
{
    // The -1 accepts any number of arguments, since each sort key adds one. SQLite hands state
    // back through sqlite3_user_data without owning it, so it must outlive the function's
    // registration on db.
    const int rc = sqlite3_create_function_v2(db, "ora_listagg", -1, SQLITE_UTF8, state, nullptr, step, final, nullptr);
    if (rc != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Função ora_listagg não registrada: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

}  // namespace zelva::embedded
