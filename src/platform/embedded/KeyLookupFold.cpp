#include <algorithm>
#include <map>
#include <optional>

#include "platform/embedded/SelectLevel.h"

namespace zelva::embedded::detail {
namespace {

// "(SELECT A.C FROM S.T A WHERE A.K = e AND ...)" as an item of a select
// list: a column of the one row of T whose unique key the conditions name.
struct KeyLookup {
    int open = -1, close = -1;  // the item's parens
    int table = -1, tableEnd = -1;
    int column = -1;  // the token of C
    QString sqliteTable;
    // Each key column (upper case) with the first and last token of its e.
    std::vector<std::pair<QString, Range>> keys;
    // The table and each "K = e" as the tokens spell them: two lookups of
    // one signature read the same row of T.
    QString signature;
};

// Functions that only compute from their arguments: calling one once in
// place of three times changes nothing. A routine of a package, or any
// other name, may read or write as it runs, and keeps its lookups apart.
bool isPureFunction(const QString& up)
{
    return anyOf(up, {u"NVL",     u"NVL2",      u"DECODE",     u"COALESCE", u"NULLIF",  u"TRUNC", u"ROUND", u"TO_CHAR",
                      u"TO_DATE", u"TO_NUMBER", u"SUBSTR",     u"LPAD",     u"RPAD",    u"UPPER", u"LOWER", u"TRIM",
                      u"LTRIM",   u"RTRIM",     u"INSTR",      u"LENGTH",   u"REPLACE", u"ABS",   u"MOD",   u"FLOOR",
                      u"CEIL",    u"SIGN",      u"GREATEST",   u"LEAST",    u"CAST",    u"MIN",   u"MAX",   u"COUNT",
                      u"SUM",     u"AVG",       u"ADD_MONTHS", u"LAST_DAY"});
}

// The key's value e reads only what lies outside the lookup: no column of
// its table by the alias, no bare name that could be one (a name of the
// outer query that T also has would read T's), no ROWNUM, no sequence and
// no call of anything but the functions above.
bool readsOnlyOutside(const Work& w, Range e, const QString& alias)
{
    for (int i = e.first; i <= e.last; ++i) {
        if (!w.isName(i))
            continue;
        const bool afterDot = w.isPunct(i - 1, u'.');
        const bool beforeDot = w.isPunct(i + 1, u'.');
        if (beforeDot && !afterDot && w.nameOf(i) == alias)
            return false;
        if (afterDot && !beforeDot && (w.is(i, u"NEXTVAL") || w.is(i, u"CURRVAL")))
            return false;
        if (w.isPunct(i + 1, u'(')) {
            if (afterDot || w.kind(i) != TokenKind::Identifier || !(isPureFunction(w.up(i)) || isBoundaryWord(w.up(i))))
                return false;
            continue;
        }
        if (afterDot || beforeDot)
            continue;
        if (w.is(i, u"ROWNUM") || w.is(i, u"LEVEL") || w.is(i, u"ROWID"))
            return false;
        // A keyword, a table's alias in a FROM of its own, or a date literal's DATE.
        const bool alias =
            (w.isName(i - 1) && !isBoundaryWord(w.up(i - 1))) || w.isPunct(i - 1, u')') || w.is(i - 1, u"AS");
        if (w.kind(i) == TokenKind::QuotedName
            || !(isBoundaryWord(w.up(i)) || alias || w.is(i, u"NULL") || w.is(i, u"SYSDATE")
                 || (w.is(i, u"DATE") && w.kind(i + 1) == TokenKind::String)))
            return false;
    }
    return true;
}

// The first '=' of the condition at its own depth, or -1.
int equalsAt(const Work& w, Range c)
{
    for (int i = c.first; i <= c.last; ++i) {
        if (w.isPunct(i, u'('))
            i = w.match(i);
        else if (w.isOp(i, u"="))
            return i;
        else if (w.kind(i) == TokenKind::Operator)
            return -1;
    }
    return -1;
}

// The tokens of a range as one text, blanks aside and names upper case.
QString spelled(const Work& w, Range r)
{
    QString out;
    for (int i = r.first; i <= r.last; ++i) {
        out += w.kind(i) == TokenKind::Identifier ? w.up(i) : w.text(i).toString();
        out += u' ';
    }
    return out;
}

bool coversUniqueKey(const Work& w, const KeyLookup& k)
{
    if (!w.catalog.uniqueKeys)
        return false;
    for (const QStringList& key : w.catalog.uniqueKeys(k.sqliteTable)) {
        const bool covered = !key.isEmpty() && std::all_of(key.begin(), key.end(), [&](const QString& column) {
            return std::any_of(k.keys.begin(), k.keys.end(), [&](const auto& named) { return named.first == column; });
        });
        if (covered)
            return true;
    }
    return false;
}

std::optional<KeyLookup> keyLookupAt(const Work& w, int open)
{
    if (!w.isPunct(open, u'(') || !w.is(open + 1, u"SELECT"))
        return std::nullopt;
    KeyLookup k;
    k.open = open;
    k.close = w.match(open);
    const Level l = scanLevel(w, open + 1);
    if (l.from < 0 || l.where < 0 || l.group >= 0 || l.having >= 0 || l.order >= 0 || l.compoundAfter
        || l.end != k.close)
        return std::nullopt;
    // The list is "A.C" alone: any expression around it would give its own
    // value where no row matches, and the join a NULL.
    if (l.from != l.select + 4 || !w.isName(l.select + 1) || !w.isPunct(l.select + 2, u'.') || !w.isName(l.select + 3))
        return std::nullopt;
    k.table = l.from + 1;
    if (!w.isName(k.table))
        return std::nullopt;
    const TableRef ref = tableAt(w, k.table);
    k.tableEnd = ref.end;
    int alias = ref.end + 1;
    if (w.is(alias, u"AS"))
        ++alias;
    if (ref.sqliteName.isEmpty() || alias != l.where - 1 || !w.isName(alias) || isBoundaryWord(w.up(alias)))
        return std::nullopt;
    const QString aliasName = w.nameOf(alias);
    if (w.nameOf(l.select + 1) != aliasName)
        return std::nullopt;
    k.sqliteTable = ref.sqliteName;
    k.column = l.select + 3;
    QStringList parts;
    for (const Range& c : conjuncts(w, l)) {
        const int eq = equalsAt(w, c);
        if (eq < 0)
            return std::nullopt;
        Range key{c.first, eq - 1};
        Range e{eq + 1, c.last};
        const auto isKeyColumn = [&](Range r) {
            return r.last == r.first + 2 && w.isName(r.first) && w.nameOf(r.first) == aliasName
                   && w.isPunct(r.first + 1, u'.') && w.isName(r.last);
        };
        if (!isKeyColumn(key))
            std::swap(key, e);
        if (!isKeyColumn(key) || e.last < e.first || !readsOnlyOutside(w, e, aliasName))
            return std::nullopt;
        const QString column = w.nameOf(key.last);
        k.keys.emplace_back(column, e);
        parts.push_back(column + QStringLiteral(" = ") + spelled(w, e));
    }
    std::sort(parts.begin(), parts.end());
    k.signature = k.sqliteTable + u'|' + parts.join(u'|');
    if (!coversUniqueKey(w, k))
        return std::nullopt;
    return k;
}

// A bare name of the level that the table of a fold also has would become
// ambiguous once the table joins it.
bool sharesBareName(const Work& w, const Level& l, const std::vector<Range>& items,
                    const std::vector<TableColumn>& columns)
{
    std::vector<int> aliases;
    for (const Range& item : items)
        aliases.push_back(itemAlias(w, item));
    for (int i = l.select + 1; i < l.end; ++i) {
        if (!w.isName(i) || w.isPunct(i - 1, u'.') || w.isPunct(i + 1, u'.') || w.isPunct(i + 1, u'(')
            || std::find(aliases.begin(), aliases.end(), i) != aliases.end())
            continue;
        if (columnNamed(columns, w.nameOf(i)))
            return true;
    }
    return false;
}

// The level may take one more LEFT JOIN at the end of its FROM: its rows
// stay the same rows (no ROWNUM picks among them, no aggregate folds them,
// no bare "*" would take the joined table's columns too).
bool takesJoin(const Work& w, const Level& l, const std::vector<Range>& items)
{
    if (l.from < 0 || hasAggregate(w, l))
        return false;
    for (const Range& item : items)
        if (isStar(w, item) && item.first == item.last)
            return false;
    for (int i = l.select; i < l.end; ++i)
        if (w.is(i, u"ROWNUM") || w.is(i, u"OVER") || w.is(i, u"CONNECT"))
            return false;
    return true;
}

// The last token of the FROM that still gives text: a FROM rebuilt for its
// outer joins holds its whole text in its first token.
int fromTail(const Work& w, const Level& l)
{
    for (int i = clauseEnd(l, l.from) - 1; i > l.from; --i)
        if (!w.isBlanked(i))
            return i;
    return -1;
}

void foldLevel(Work& w, const Level& l, int& folds)
{
    const std::vector<Range> items = selectItems(w, l);
    if (!takesJoin(w, l, items))
        return;
    std::map<QString, std::vector<KeyLookup>> bySignature;
    for (const Range& item : items) {
        if (w.match(item.first) != itemExpression(w, item).last)
            continue;
        if (auto k = keyLookupAt(w, item.first))
            bySignature[k->signature].push_back(*k);
    }
    const int tail = fromTail(w, l);
    if (tail < 0)
        return;
    for (const auto& [signature, lookups] : bySignature) {
        if (lookups.size() < 2)
            continue;
        const KeyLookup& first = lookups.front();
        if (!w.catalog.columns || sharesBareName(w, l, items, w.catalog.columns(first.sqliteTable)))
            continue;
        const QString joined = quoteName(QStringLiteral("$fold") + QString::number(++folds));
        QStringList on;
        for (const auto& [column, e] : first.keys)
            on.push_back(joined + u'.' + quoteName(column) + QStringLiteral(" = ") + w.textOf(e.first, e.last));
        const QString join = QStringLiteral(" LEFT JOIN ") + w.textOf(first.table, first.tableEnd) + u' ' + joined
                             + QStringLiteral(" ON ") + on.join(QStringLiteral(" AND "));
        for (const KeyLookup& k : lookups) {
            const QString column = joined + u'.' + w.textOf(k.column, k.column);
            w.blank(k.open + 1, k.close - 1);
            w.replace(k.open, column);
            w.replace(k.close, QString());
        }
        w.append(tail, join);
    }
}

}  // namespace

void foldKeyLookups(Work& w)
{
    if (!w.catalog.uniqueKeys)
        return;
    int folds = 0;
    // Inner SELECTs first, so that a key's text already holds their folds.
    for (int s = w.size() - 1; s >= 0; --s)
        if (w.is(s, u"SELECT"))
            foldLevel(w, scanLevel(w, s), folds);
}

}  // namespace zelva::embedded::detail
