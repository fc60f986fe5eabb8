#include <algorithm>
#include <cmath>
#include <limits>
#include <initializer_list>
#include <optional>
#include <set>

#include "platform/core/Errors.h"
#include "platform/embedded/SelectLevel.h"

namespace zelva::embedded::detail {
namespace {

// First token of the left operand of the '||' at k. '||' has the rank of
// '+' and '-' and groups to the left, so "a + b || c" is "(a + b) || c":
// everything back to a lower-ranked boundary belongs to it.
int concatLeftStart(const Work& w, int k)
{
    int start = k;
    int i = k - 1;
    bool needOperand = true;
    while (i >= 0) {
        if (needOperand) {
            if (w.isOp(i, u"(+)")) {
                --i;
                continue;
            }
            if (w.isPunct(i, u')')) {
                start = w.match(i);
                i = start - 1;
                if (i >= 0 && (w.kind(i) == TokenKind::QuotedName
                               || (w.kind(i) == TokenKind::Identifier && !isBoundaryWord(w.up(i))))) {
                    start = i;
                    --i;
                }
            } else if (w.is(i, u"END") && w.match(i) >= 0) {
                start = w.match(i);
                i = start - 1;
            } else if (w.kind(i) == TokenKind::String && w.is(i - 1, u"DATE")) {
                start = i - 1;
                i -= 2;
            } else if (isOperandToken(w, i)) {
                start = i;
                --i;
            } else {
                break;
            }
            needOperand = false;
            continue;
        }
        if (w.isPunct(i, u'.')) {
            --i;
            needOperand = true;
            continue;
        }
        if (isSign(w, i) && !endsOperand(w, i - 1)) {  // unary sign: part of this operand
            start = i;
            --i;
            continue;
        }
        if (isSign(w, i) || w.isPunct(i, u'*') || w.isPunct(i, u'/') || w.isOp(i, u"||")) {
            --i;
            needOperand = true;
            continue;
        }
        break;
    }
    return start;
}

// Last token of the term after the '||' at k: a signed primary, with what
// '*' and '/' bind to it; a following '+', '-' or '||' starts the next.
int concatRightEnd(const Work& w, int k)
{
    const int n = w.size();
    int end = k;
    int i = k + 1;
    bool needOperand = true;
    while (i < n) {
        if (needOperand) {
            if (isSign(w, i)) {
                ++i;
                continue;
            }
            if (w.isPunct(i, u'(')) {
                end = w.match(i);
            } else if (w.is(i, u"CASE") && w.match(i) >= 0) {
                end = w.match(i);
            } else if (w.is(i, u"DATE") && i + 1 < n && w.kind(i + 1) == TokenKind::String) {
                end = i + 1;
            } else if (isOperandToken(w, i)) {
                end = i;
            } else {
                break;
            }
            i = end + 1;
            needOperand = false;
            continue;
        }
        if (w.isPunct(i, u'.') && w.isName(i + 1)) {
            end = i + 1;
            i += 2;
        } else if (w.isPunct(i, u'(') && (w.kind(i - 1) == TokenKind::Identifier || w.kind(i - 1) == TokenKind::QuotedName)) {
            end = w.match(i);
            i = end + 1;
        } else if (w.isOp(i, u"(+)")) {
            end = i++;
        } else if (w.isPunct(i, u'*') || w.isPunct(i, u'/')) {
            ++i;
            needOperand = true;
        } else {
            break;
        }
    }
    return end;
}

bool isSetOperator(const Work& w, int i)
{
    return w.is(i, u"UNION") || w.is(i, u"INTERSECT") || w.is(i, u"MINUS") || w.is(i, u"EXCEPT");
}

}  // namespace

Level scanLevel(const Work& w, int s)
{
    Level l;
    l.select = s;
    l.depth = w.depth(s);
    int i = s + 1;
    const int n = w.size();
    while (i < n) {
        if (w.depth(i) < l.depth || w.isPunct(i, u';'))
            break;
        if (w.isPunct(i, u'(')) {
            i = w.match(i) + 1;
            continue;
        }
        if (isSetOperator(w, i)) {
            l.compoundAfter = true;
            break;
        }
        const QString& u = w.up(i);
        if (u == u"FROM" && l.from < 0)
            l.from = i;
        else if (u == u"WHERE" && l.where < 0)
            l.where = i;
        else if (u == u"GROUP" && w.is(i + 1, u"BY") && l.group < 0)
            l.group = i;
        else if (u == u"HAVING" && l.having < 0)
            l.having = i;
        else if (u == u"ORDER" && w.is(i + 1, u"BY") && l.order < 0)
            l.order = i;
        else if (u == u"FOR" && w.is(i + 1, u"UPDATE"))
            break;
        ++i;
    }
    l.end = i;
    l.compoundBefore = isSetOperator(w, s - 1) || (w.is(s - 1, u"ALL") && w.is(s - 2, u"UNION"));
    return l;
}

int clauseEnd(const Level& l, int at)
{
    int end = l.end;
    for (const int c : {l.from, l.where, l.group, l.having, l.order})
        if (c > at && c < end)
            end = c;
    return end;
}

std::vector<FromItem> fromItems(const Work& w, const Level& l)
{
    std::vector<FromItem> items;
    if (l.from < 0)
        return items;
    const int end = clauseEnd(l, l.from);
    int a = l.from + 1;
    while (a < end) {
        int b = a;
        FromItem it;
        while (b < end && !(w.isPunct(b, u',') && w.depth(b) == l.depth)) {
            if (w.depth(b) == l.depth && anyOf(w.up(b), {u"JOIN", u"ON", u"USING"}))
                it.join = true;
            if (w.isPunct(b, u'('))
                b = w.match(b);
            ++b;
        }
        it.r = {a, b - 1};
        int nameEnd;
        if (w.isPunct(a, u'(')) {
            nameEnd = w.match(a);
        } else {
            nameEnd = a;
            while (w.isPunct(nameEnd + 1, u'.') && w.isName(nameEnd + 2))
                nameEnd += 2;
            it.key = w.kind(nameEnd) == TokenKind::QuotedName ? w.text(nameEnd).mid(1, w.text(nameEnd).size() - 2).toString()
                                                               : w.up(nameEnd);
            it.aliasOut = nameEnd > a ? (it.key.contains(u'$') || it.key.contains(u'#') ? u'"' + it.key + u'"' : it.key)
                                      : w.text(nameEnd).toString();
        }
        if (nameEnd + 1 <= it.r.last && w.isName(nameEnd + 1) && !it.join) {
            const int alias = nameEnd + 1;
            it.key = w.kind(alias) == TokenKind::QuotedName ? w.text(alias).mid(1, w.text(alias).size() - 2).toString()
                                                            : w.up(alias);
            it.aliasOut = w.text(alias).toString();
        }
        items.push_back(it);
        a = b + 1;
    }
    return items;
}

std::vector<Range> conjuncts(const Work& w, const Level& l)
{
    std::vector<Range> out;
    if (l.where < 0)
        return out;
    const int end = clauseEnd(l, l.where);
    if (end <= l.where + 1)
        incomplete(QStringLiteral("a condição depois de WHERE"));
    int a = l.where + 1;
    bool between = false;
    for (int i = a; i < end; ++i) {
        if (w.isPunct(i, u'(')) {
            i = w.match(i);
            continue;
        }
        if (w.depth(i) != l.depth)
            continue;
        if (w.is(i, u"OR"))
            return {{l.where + 1, end - 1}};
        if (w.is(i, u"BETWEEN"))
            between = true;
        if (w.is(i, u"AND")) {
            if (between) {
                between = false;
                continue;
            }
            if (i == a)
                incomplete(QStringLiteral("a condição antes de AND"));
            out.push_back({a, i - 1});
            a = i + 1;
        }
    }
    if (a >= end)
        incomplete(QStringLiteral("a condição depois de AND"));
    out.push_back({a, end - 1});
    return out;
}

namespace {

QString qualifierAt(const Work& w, int i)
{
    return w.nameOf(i);
}

int findItem(const std::vector<FromItem>& items, const QString& key)
{
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].key == key)
            return int(k);
    return -1;
}

[[noreturn]] void outerJoinError(const QString& why)
{
    unsupported(QStringLiteral("(+) ") + why);
}

// Oracle's "a.x = b.y(+)" keeps the rows of a without a match in b: b is
// LEFT JOINed, and every condition that marks b's columns with (+) goes to
// its ON. Tables not outer-joined keep their order as a comma list first;
// SQLite lets an ON refer to any table on its left.
// Returns the conjuncts moved to an ON.
std::set<int> rewriteOuterJoins(Work& w, const std::vector<FromItem>& items, const std::vector<Range>& conj, bool& rebuilt)
{
    std::set<int> moved;
    std::vector<std::vector<int>> onOf(items.size());
    std::vector<std::set<int>> deps(items.size());
    std::vector<bool> outer(items.size(), false);
    bool any = false;
    for (std::size_t c = 0; c < conj.size(); ++c) {
        int target = -1;
        std::vector<int> marks;
        std::set<int> refs;
        bool hasOr = false;
        for (int i = conj[c].first; i <= conj[c].last; ++i) {
            if (w.isSubquery(i)) {
                i = w.match(i);
                continue;
            }
            if (w.is(i, u"OR"))
                hasOr = true;
            if (w.isOp(i, u"(+)")) {
                if (!(w.isPunct(i - 2, u'.') && w.isName(i - 3)))
                    outerJoinError(QStringLiteral("em coluna sem o nome ou apelido da tabela"));
                const int item = findItem(items, qualifierAt(w, i - 3));
                if (item < 0)
                    outerJoinError(QStringLiteral("em coluna de tabela fora deste FROM: ") + w.text(i - 3).toString());
                if (target >= 0 && target != item)
                    outerJoinError(QStringLiteral("em duas tabelas na mesma condição"));
                target = item;
                marks.push_back(i);
            } else if (w.isName(i) && w.isPunct(i + 1, u'.') && w.isName(i + 2) && !w.isPunct(i - 1, u'.')) {
                int q = i;
                if (w.isPunct(i + 3, u'.') && w.isName(i + 4))  // schema.table.column
                    q = i + 2;
                const int item = findItem(items, qualifierAt(w, q));
                if (item >= 0)
                    refs.insert(item);
            }
        }
        if (target < 0)
            continue;
        if (hasOr)
            outerJoinError(QStringLiteral("dentro de OR"));
        any = true;
        outer[std::size_t(target)] = true;
        onOf[std::size_t(target)].push_back(int(c));
        refs.erase(target);
        deps[std::size_t(target)].insert(refs.begin(), refs.end());
        for (const int m : marks) {
            w.blankSpaceBefore(m);
            w.blank(m, m);
        }
        moved.insert(int(c));
    }
    if (!any)
        return moved;
    for (const auto& it : items)
        if (it.join)
            outerJoinError(QStringLiteral("junto com JOIN no mesmo FROM"));
    QStringList base;
    for (std::size_t k = 0; k < items.size(); ++k)
        if (!outer[k])
            base.push_back(w.textOf(items[k].r.first, items[k].r.last));
    if (base.isEmpty())
        outerJoinError(QStringLiteral("em todas as tabelas do FROM"));
    QString text = base.join(QStringLiteral(", "));
    std::vector<bool> placed(items.size(), false);
    for (std::size_t k = 0; k < items.size(); ++k)
        placed[k] = !outer[k];
    for (;;) {
        bool progress = false, pending = false;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (placed[k])
                continue;
            pending = true;
            bool ready = true;
            for (const int d : deps[k])
                ready = ready && placed[std::size_t(d)];
            if (!ready)
                continue;
            QStringList on;
            for (const int c : onOf[k])
                on.push_back(w.textOf(conj[std::size_t(c)].first, conj[std::size_t(c)].last));
            text += QStringLiteral(" LEFT JOIN ") + w.textOf(items[k].r.first, items[k].r.last) + QStringLiteral(" ON ")
                    + on.join(QStringLiteral(" AND "));
            placed[k] = true;
            progress = true;
        }
        if (!pending)
            break;
        if (!progress)
            outerJoinError(QStringLiteral("em círculo entre tabelas"));
    }
    w.blank(items.front().r.first, items.back().r.last);
    w.replace(items.front().r.first, text);
    rebuilt = true;
    return moved;
}

// Takes the conjuncts out of the WHERE, with their ANDs; the WHERE goes too
// when nothing stays. Comments stay where they were.
void removeConjuncts(Work& w, const Level& l, const std::vector<Range>& conj, const std::set<int>& gone)
{
    if (gone.empty())
        return;
    int keptFirst = -1;
    for (std::size_t c = 0; c < conj.size(); ++c)
        if (!gone.count(int(c))) {
            keptFirst = int(c);
            break;
        }
    if (keptFirst < 0) {
        w.blankSpaceBefore(l.where);
        w.blank(l.where, conj.back().last, true);
        return;
    }
    for (std::size_t c = 0; c < conj.size(); ++c) {
        if (!gone.count(int(c)))
            continue;
        if (int(c) < keptFirst) {
            w.blank(conj[c].first, conj[c + 1].first - 1, true);
            w.blankSpaceBefore(conj[c + 1].first);
        } else {
            w.blankSpaceBefore(conj[c - 1].last + 1);
            w.blank(conj[c - 1].last + 1, conj[c].last, true);
        }
    }
}

// An aggregate function in the select list (not in a subquery of it).
bool hasAggregateCall(const Work& w, const Level& l)
{
    const int end = l.from >= 0 ? l.from : l.end;
    for (int i = l.select + 1; i < end; ++i) {
        if (w.isSubquery(i)) {
            i = w.match(i);
            continue;
        }
        if (w.isPunct(i + 1, u'(') && !w.isPunct(i - 1, u'.')
            && anyOf(w.up(i), {u"COUNT", u"SUM", u"MIN", u"MAX", u"AVG", u"LISTAGG", u"STDDEV", u"VARIANCE", u"MEDIAN"}))
            return true;
    }
    return false;
}

}  // namespace

bool hasAggregate(const Work& w, const Level& l)
{
    return l.group >= 0 || l.having >= 0 || w.is(l.select + 1, u"DISTINCT") || w.is(l.select + 1, u"UNIQUE")
           || hasAggregateCall(w, l);
}

namespace {

// The LIMIT that a "ROWNUM <op> n" conjunct means, or nothing.
std::optional<QString> rownumLimit(const Work& w, const Range& c)
{
    if (c.last != c.first + 2)
        return std::nullopt;
    const auto isRownum = [&](int i) { return w.is(i, u"ROWNUM") && w.kind(i) == TokenKind::Identifier; };
    int value;
    QString op = w.text(c.first + 1).toString();
    if (isRownum(c.first)) {
        value = c.last;
    } else if (isRownum(c.last)) {
        value = c.first;
        if (op == u">=")
            op = QStringLiteral("<=");
        else if (op == u">")
            op = QStringLiteral("<");
        else if (op != u"=")
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (op != u"<=" && op != u"<" && op != u"=")
        return std::nullopt;
    if (w.kind(value) == TokenKind::Number) {
        bool ok = false;
        const double v = w.text(value).toString().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        // ROWNUM counts 1, 2, ...: "= n" holds only for n = 1, and never once
        // the first row failed.
        double limit = op == u"<=" ? std::floor(v) : op == u"<" ? std::ceil(v) - 1 : (v == 1 ? 1 : 0);
        if (limit < 0)
            limit = 0;
        // More rows than any table holds: every row, as far as LIMIT counts.
        constexpr qint64 kEveryRow = std::numeric_limits<qint64>::max();
        if (limit >= double(kEveryRow))
            return QString::number(kEveryRow);
        return QString::number(qint64(limit));
    }
    if (w.kind(value) == TokenKind::Bind) {
        const QString b = u':' + w.text(value).mid(1).toString().toUpper();
        // A negative LIMIT is no limit in SQLite; no row at all in Oracle.
        if (op == u"<=")
            return QStringLiteral("max(0, ") + b + u')';
        if (op == u"<")
            return QStringLiteral("max(0, ") + b + QStringLiteral(" - 1)");
        return QStringLiteral("(CASE WHEN ") + b + QStringLiteral(" = 1 THEN 1 ELSE 0 END)");
    }
    return std::nullopt;
}

[[noreturn]] void rownumError(const QString& why)
{
    unsupported(QStringLiteral("ROWNUM ") + why);
}

bool isRownumToken(const Work& w, int i)
{
    return w.kind(i) == TokenKind::Identifier && w.up(i) == u"ROWNUM" && !w.isPunct(i - 1, u'.');
}

bool hasGrouping(const Work& w, const Level& l)
{
    return l.group >= 0 || l.having >= 0 || hasAggregateCall(w, l);
}

// A ROWNUM item alone, perhaps with an alias.
bool isBareRownum(const Work& w, const Range& item)
{
    if (!isRownumToken(w, item.first))
        return false;
    if (item.last == item.first)
        return true;
    return itemAlias(w, item) == item.last && (item.last == item.first + 1 || w.is(item.first + 1, u"AS"));
}

// The rows of the statement's own SELECT come out in the order ROWNUM
// counts them unless its ORDER BY sorts them, DISTINCT or a compound merges
// them, or an analytic function gathers them first.
bool handsOutInRownumOrder(const Work& w, const Level& l)
{
    if (l.depth != 0 || l.select != 0 || l.order >= 0 || l.compoundBefore || l.compoundAfter
        || w.is(l.select + 1, u"DISTINCT") || w.is(l.select + 1, u"UNIQUE"))
        return false;
    const int end = l.from >= 0 ? l.from : l.end;
    for (int i = l.select + 1; i < end; ++i) {
        if (w.isSubquery(i))
            i = w.match(i);
        else if (w.is(i, u"OVER"))
            return false;
    }
    return true;
}

// ROWNUM in the select list is the row's ordinal as the WHERE lets it
// through, before ORDER BY sorts: a window with neither partition nor
// order numbers the rows as they come, and SQLite sorts after its windows
// as Oracle sorts after ROWNUM. Oracle refuses ROWNUM beside an aggregate
// unless it is grouped by, and a window cannot stand inside one here, so a
// grouped list is refused.
// Where the rows come out in ROWNUM's order, a ROWNUM item of a statement
// the session reads row by row is each row's ordinal as the engine hands it
// out: SQLite gives NULL in its place and its position goes in handedOut.
// The window's buffer, set up at each run, would cost a one-row look-up
// more than the look-up itself. After a "*" the position is the table's to
// tell, and the window stays.
void numberSelectListRows(Work& w, const Level& l, std::vector<int>* handedOut)
{
    std::set<int> numbered;
    if (handedOut && handsOutInRownumOrder(w, l)) {
        int position = 0;
        for (const Range& item : selectItems(w, l)) {
            if (isStar(w, item))
                break;
            if (isBareRownum(w, item)) {
                w.replace(item.first, QStringLiteral("NULL"));
                numbered.insert(item.first);
                handedOut->push_back(position);
            }
            ++position;
        }
    }
    bool any = !numbered.empty();
    const int end = l.from >= 0 ? l.from : l.end;
    for (int i = l.select + 1; i < end; ++i) {
        if (w.isSubquery(i)) {
            i = w.match(i);
            continue;
        }
        if (isRownumToken(w, i) && !numbered.count(i)) {
            w.replace(i, QStringLiteral("row_number() OVER ()"));
            any = true;
        }
    }
    if (any && hasGrouping(w, l))
        rownumError(QStringLiteral("na lista de um SELECT com agrupamento"));
}

// Oracle sorts NULL as the greatest value, SQLite as the least: without
// this, NULLs would come first in an ascending list instead of last.
void orderNullsAsOracle(Work& w, const Level& l)
{
    if (l.order < 0)
        return;
    const int end = clauseEnd(l, l.order);
    int a = l.order + 2;
    for (int i = a; i <= end; ++i) {
        if (i < end && w.isPunct(i, u'(')) {
            i = w.match(i);
            continue;
        }
        if (i < end && !(w.isPunct(i, u',') && w.depth(i) == l.depth))
            continue;
        const int last = i - 1;
        if (last >= a && !w.is(last, u"FIRST") && !w.is(last, u"LAST"))
            w.append(last, w.is(last, u"DESC") ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST"));
        a = i + 1;
    }
}

void rewriteLevel(Work& w, const Level& l, std::vector<int>* handedOut)
{
    orderNullsAsOracle(w, l);
    numberSelectListRows(w, l, handedOut);
    if (l.where < 0)
        return;
    const auto items = fromItems(w, l);
    const auto conj = conjuncts(w, l);
    bool rebuilt = false;
    std::set<int> gone = rewriteOuterJoins(w, items, conj, rebuilt);

    int rownum = -1;
    std::optional<QString> limit;
    for (std::size_t c = 0; c < conj.size() && rownum < 0; ++c)
        if (!gone.count(int(c)) && (limit = rownumLimit(w, conj[c])))
            rownum = int(c);
    if (rownum < 0) {
        removeConjuncts(w, l, conj, gone);
        return;
    }
    // The order and the grouping of the SELECT apply after ROWNUM has picked
    // its rows; so does the ORDER BY of a compound for its last part.
    const bool ownOrder = l.order >= 0 && !l.compoundBefore;
    const int armEnd = l.order >= 0 && l.compoundBefore ? l.order : l.end;
    const bool compound = l.compoundBefore || l.compoundAfter;
    const bool aggregate = hasAggregate(w, l);
    const bool single = items.size() == 1 && !items.front().join && !rebuilt;
    if (aggregate && !single)
        rownumError(QStringLiteral("com agrupamento sobre várias tabelas"));
    const QString lim = QStringLiteral(" LIMIT ") + *limit;
    // OFFSET keeps SQLite from merging the limited subquery into the outer
    // SELECT, where the LIMIT would apply after the ORDER BY.
    const QString innerLim = lim + QStringLiteral(" OFFSET 0");
    gone.insert(rownum);
    w.blank(conj[std::size_t(rownum)].first, conj[std::size_t(rownum)].last);
    removeConjuncts(w, l, conj, gone);
    if (!aggregate && !ownOrder) {
        if (compound) {
            w.prepend(l.select, QStringLiteral("SELECT * FROM ("));
            w.append(armEnd - 1, lim + u')');
        } else {
            w.append(armEnd - 1, lim);
        }
    } else if (single) {
        const int innerEnd = clauseEnd(l, l.where);
        w.append(l.from, QStringLiteral(" (SELECT * FROM"));
        const QString& alias = items.front().aliasOut;
        w.append(innerEnd - 1, innerLim + u')' + (alias.isEmpty() ? QString() : u' ' + alias));
    } else {
        // Several tables: the outer SELECT sees the inner's columns by name only.
        w.prepend(l.select, QStringLiteral("SELECT * FROM ("));
        w.append(l.order - 1, innerLim + u')');
        for (int i = l.order; i < l.end; ++i)
            if (w.isName(i) && w.isPunct(i + 1, u'.') && w.isName(i + 2) && !w.isPunct(i - 1, u'.') && !w.isBlanked(i))
                w.blank(i, i + 1);
    }
}

enum class Type { Date, Other };

// The tables of one SELECT's FROM, each by what qualifies its columns, so
// that a column of a date table keeps its type through TRUNC(T.D), T.D + 1
// and the like. Their columns are read from the catalog the first time an
// item asks.
class Scope {
public:
    Scope(const Work& w, const Level& l) : m_w(w)
    {
        for (const FromItem& item : fromItems(w, l)) {
            add(item.r.first);
            if (item.join)
                for (int i = item.r.first; i < item.r.last; ++i) {
                    if (w.isPunct(i, u'('))
                        i = w.match(i);
                    else if (w.is(i, u"JOIN"))
                        add(i + 1);
                }
        }
    }

    // The name chain a..b ("D", "T.D", "ZELVA.T.D") names a column declared a date.
    [[nodiscard]] bool isDateColumn(int a, int b) const
    {
        const TableColumn* c = columnAt(a, b);
        return c && c->date;
    }

    // The column the name chain a..b names, the first table's that has it;
    // nullptr when none does.
    [[nodiscard]] const TableColumn* columnAt(int a, int b) const
    {
        const QString column = m_w.nameOf(b);
        const QString qualifier = b > a ? m_w.nameOf(b - 2) : QString();
        for (const Table& t : m_tables) {
            if (b > a && t.key != qualifier)
                continue;
            if (!t.columns)
                t.columns = m_w.catalog.columns ? m_w.catalog.columns(t.sqliteName) : std::vector<TableColumn>{};
            if (const TableColumn* c = columnNamed(*t.columns, column))
                return c;
        }
        return nullptr;
    }

private:
    struct Table {
        QString key, sqliteName;
        mutable std::optional<std::vector<TableColumn>> columns;
    };

    // The table named at i, and its alias ("T A", "T AS A") if it has one.
    void add(int i)
    {
        if (!m_w.isName(i))
            return;
        const TableRef ref = tableAt(m_w, i);
        if (ref.sqliteName.isEmpty())
            return;
        int alias = ref.end + 1;
        if (m_w.is(alias, u"AS"))
            ++alias;
        const bool aliased = m_w.kind(alias) == TokenKind::QuotedName
                             || (m_w.kind(alias) == TokenKind::Identifier && !isBoundaryWord(m_w.up(alias)));
        m_tables.push_back({aliased ? m_w.nameOf(alias) : m_w.nameOf(ref.end), ref.sqliteName, std::nullopt});
    }

    const Work& m_w;
    std::vector<Table> m_tables;
};

// Strict: "date - x" is a date only when x is plainly a number; else x
// may be a date column and the difference a number of days. Without a
// scope no column is known to be a date.
Type exprType(const Work& w, int a, int b, bool strict = false, const Scope* scope = nullptr);

std::vector<Range> splitArgs(const Work& w, int a, int b)
{
    std::vector<Range> out;
    int s = a;
    for (int i = a; i <= b; ++i) {
        if (w.isPunct(i, u'(')) {
            i = w.match(i);
            continue;
        }
        if (w.isPunct(i, u',')) {
            out.push_back({s, i - 1});
            s = i + 1;
        }
    }
    if (s <= b)
        out.push_back({s, b});
    return out;
}

Type termType(const Work& w, int a, int b, bool strict, const Scope* scope)
{
    if (a > b)
        return Type::Other;
    while (isSign(w, a) && a < b)
        ++a;
    if (w.isName(a) && w.chainEnd(a) == b) {
        const bool date =
            (a == b && (w.is(a, u"SYSDATE") || w.is(a, u"CURRENT_DATE"))) || (scope && scope->isDateColumn(a, b));
        return date ? Type::Date : Type::Other;
    }
    if (a == b)
        return Type::Other;
    if (w.isPunct(a, u'(') && w.match(a) == b)
        return exprType(w, a + 1, b - 1, strict, scope);
    if (w.is(a, u"DATE") && b == a + 1 && w.kind(b) == TokenKind::String)
        return Type::Date;
    // Oracle gives every result of a CASE one type: one date result tells.
    if (w.is(a, u"CASE") && w.match(a) == b) {
        for (int i = a + 1; i < b; ++i) {
            if (w.isPunct(i, u'(') || w.is(i, u"CASE")) {
                i = w.match(i);
                continue;
            }
            if (w.is(i, u"THEN") || w.is(i, u"ELSE")) {
                int e = i + 1;
                while (e < b && !(w.is(e, u"WHEN") || w.is(e, u"ELSE"))) {
                    if (w.isPunct(e, u'(') || w.is(e, u"CASE"))
                        e = w.match(e);
                    ++e;
                }
                if (exprType(w, i + 1, e - 1, strict, scope) == Type::Date)
                    return Type::Date;
                i = e - 1;
            }
        }
        return Type::Other;
    }
    if (w.kind(a) == TokenKind::Identifier && w.isPunct(a + 1, u'(') && w.match(a + 1) == b && !w.isPunct(a - 1, u'.')) {
        const QString& f = w.up(a);
        const auto args = splitArgs(w, a + 2, b - 1);
        if (anyOf(f, {u"TO_DATE", u"ADD_MONTHS", u"LAST_DAY", u"NEXT_DAY"}))
            return Type::Date;
        const auto argType = [&](std::size_t k) {
            return k < args.size() ? exprType(w, args[k].first, args[k].last, strict, scope) : Type::Other;
        };
        if (f == u"TRUNC" || f == u"ROUND")
            return argType(0);
        // These return one of their arguments, all of one type; DECODE
        // instead takes the type of its first result, even a NULL one.
        if (anyOf(f, {u"NVL", u"NVL2", u"COALESCE", u"GREATEST", u"LEAST"})) {
            for (std::size_t k = f == u"NVL2" ? 1 : 0; k < args.size(); ++k)
                if (argType(k) == Type::Date)
                    return Type::Date;
            return Type::Other;
        }
        if (f == u"DECODE")
            return argType(2);
    }
    return Type::Other;
}

// Numbers written out, with signs, * / and parentheses: "1 / 24".
bool isNumberTerm(const Work& w, int a, int b)
{
    for (int i = a; i <= b; ++i)
        if (!(w.kind(i) == TokenKind::Number || isSign(w, i) || w.isPunct(i, u'*') || w.isPunct(i, u'/')
              || w.isPunct(i, u'(') || w.isPunct(i, u')')))
            return false;
    return a <= b;
}

// date + number and date - number are dates; date - date is a number.
Type exprType(const Work& w, int a, int b, bool strict, const Scope* scope)
{
    Type acc = Type::Other;
    bool first = true;
    bool minus = false;
    int s = a;
    for (int i = a; i <= b + 1; ++i) {
        const bool atEnd = i > b;
        if (!atEnd && (w.isPunct(i, u'(') || (w.is(i, u"CASE") && w.match(i) >= 0))) {
            i = w.match(i);
            continue;
        }
        if (!atEnd && !(isSign(w, i) && i > s && endsOperand(w, i - 1)))
            continue;
        const Type t = termType(w, s, i - 1, strict, scope);
        if (first)
            acc = t;
        else if (minus)
            acc = acc == Type::Date && t != Type::Date && (!strict || isNumberTerm(w, s, i - 1)) ? Type::Date : Type::Other;
        else
            acc = acc == Type::Date || t == Type::Date ? Type::Date : Type::Other;
        first = false;
        if (!atEnd)
            minus = w.isPunct(i, u'-');
        s = i + 1;
    }
    return acc;
}

}  // namespace

int itemAlias(const Work& w, const Range& item)
{
    const int first = item.first, last = item.last;
    if (last <= first || !w.isName(last))
        return -1;
    if (w.is(last - 1, u"AS"))
        return last;
    if (!w.isPunct(last - 1, u'.') && !(w.is(last, u"END") && w.match(last) >= 0) && endsOperand(w, last - 1))
        return last;
    return -1;
}

Range itemExpression(const Work& w, const Range& item)
{
    int last = item.last;
    if (const int alias = itemAlias(w, item); alias >= 0)
        last = w.is(alias - 1, u"AS") ? alias - 2 : alias - 1;
    return {item.first, last};
}

Range withoutOuterParens(const Work& w, Range r)
{
    while (w.isPunct(r.first, u'(') && w.match(r.first) == r.last) {
        ++r.first;
        --r.last;
    }
    return r;
}

std::vector<Range> selectItems(const Work& w, const Level& l)
{
    int a = l.select + 1;
    if (w.is(a, u"DISTINCT") || w.is(a, u"UNIQUE") || w.is(a, u"ALL"))
        ++a;
    int end = l.from >= 0 ? l.from : l.end;
    for (int i = a; i < end; ++i) {
        if (w.isPunct(i, u'(')) {
            i = w.match(i);
        } else if (w.is(i, u"INTO")) {
            end = i;
            break;
        }
    }
    return splitArgs(w, a, end - 1);
}

namespace {

bool isCallChain(const Work& w, const QStringList& parts)
{
    const auto& cat = w.catalog;
    const QString owner = parts.size() >= 2 ? parts[0] + u'.' + parts[1] : QString();
    return (parts.size() == 3 && cat.isPackage && cat.isPackage(owner))
           || (parts.size() == 2 && cat.isProcedure && cat.isProcedure(owner));
}

// The name Oracle gives an item without alias, from the text as written: a
// column its name (b.nome -> NOME, b."Nome" -> Nome), anything else its
// text in upper case with the blanks taken out (SYSDATE-0.125).
QString oracleItemName(const Work& w, const Range& item)
{
    if (w.isName(item.first) && w.chainEnd(item.first) == item.last) {
        QStringList parts;
        for (int p = item.first; p <= item.last; p += 2)
            parts.push_back(w.nameOf(p));
        if (!isCallChain(w, parts))
            return parts.back();
    }
    QString name;
    for (int i = item.first; i <= item.last; ++i)
        for (const QChar c : w.text(i))
            if (!c.isSpace())
                name += c;
    return name.toUpper();
}

}  // namespace

bool isStar(const Work& w, const Range& item)
{
    return w.isPunct(item.last, u'*') && (item.first == item.last || w.isPunct(item.last - 1, u'.'));
}

namespace {

void nameItems(Work& w, const Level& l)
{
    for (const Range& item : selectItems(w, l)) {
        if (isStar(w, item))
            continue;  // they bring the columns' own names
        const int alias = itemAlias(w, item);
        if (alias >= 0) {
            w.replace(alias, quoteName(w.nameOf(alias)));
            if (!w.is(alias - 1, u"AS"))
                w.prepend(alias, QStringLiteral("AS "));
        } else {
            w.append(item.last, QStringLiteral(" AS ") + quoteName(oracleItemName(w, item)));
        }
    }
}

// The next arm of a compound after the one that ends before k.
int nextArm(const Work& w, int k)
{
    while (w.isPunct(k, u')'))
        ++k;
    if (!isSetOperator(w, k))
        return -1;
    ++k;
    if (w.is(k, u"ALL"))
        ++k;
    while (w.isPunct(k, u'('))
        ++k;
    return w.is(k, u"SELECT") ? k : -1;
}

// A SELECT in parentheses that open the statement or a WITH's query.
bool opensStatement(const Work& w, int s)
{
    int p = s - 1;
    if (!w.isPunct(p, u'('))
        return false;
    while (w.isPunct(p, u'('))
        --p;
    return p < 0 || w.is(p, u"AS");
}

// The SELECT whose list gives the statement's columns: the one opening it,
// perhaps in parentheses, or else the first outside any (after WITH's
// queries, or in INSERT ... SELECT), or -1.
int statementSelect(const Work& w)
{
    int s = 0;
    while (w.isPunct(s, u'('))
        ++s;
    if (w.is(s, u"SELECT"))
        return s;
    for (s = 0; s < w.size(); ++s)
        if (w.is(s, u"SELECT") && w.depth(s) == 0)
            return s;
    return -1;
}

// The n of "( n" at i, or 0.
int widthAt(const Work& w, int i)
{
    return w.isPunct(i, u'(') && w.kind(i + 1) == TokenKind::Number ? w.text(i + 1).toInt() : 0;
}

// The expression a..b of one item, its alias left out.
ColumnHint hintOf(const Work& w, int a, int b, const Scope& scope)
{
    using db::FieldType;
    // A plain column's declared type reaches the dataset as it stands.
    const bool plainColumn = w.isName(a) && w.chainEnd(a) == b;
    if (exprType(w, a, b, false, plainColumn ? nullptr : &scope) == Type::Date)
        return {FieldType::DateTime, 0};
    if (a == b && w.kind(a) == TokenKind::String) {
        QString text = w.text(a).mid(1, w.text(a).size() - 2).toString();
        return {FieldType::String, int(text.replace(QStringLiteral("''"), QStringLiteral("'")).size())};
    }
    // Oracle describes a numeric literal as NUMBER, which holds fractions.
    if (w.kind(b) == TokenKind::Number && (a == b || (a + 1 == b && isSign(w, a))))
        return {FieldType::Float, 0};
    if (w.kind(a) != TokenKind::Identifier || !w.isPunct(a + 1, u'(') || w.match(a + 1) != b)
        return {};
    const QString& f = w.up(a);
    if (f == u"RPAD" || f == u"LPAD") {
        const auto args = splitArgs(w, a + 2, b - 1);
        if (args.size() >= 2 && args[1].first == args[1].last && w.kind(args[1].first) == TokenKind::Number)
            return {FieldType::String, w.text(args[1].first).toInt()};
        return {};
    }
    // ROUND(x, 2) keeps two places, ROUND(x, -2) none.
    if (f == u"ROUND" || f == u"TRUNC") {
        const auto args = splitArgs(w, a + 2, b - 1);
        if (args.size() != 2)
            return {};
        const Range& n = args[1];
        const bool negative = n.first + 1 == n.last && w.isPunct(n.first, u'-');
        if ((n.first != n.last && !negative) || w.kind(n.last) != TokenKind::Number || w.text(n.last).contains(u'.'))
            return {};
        ColumnHint hint;
        hint.scale = negative ? 0 : w.text(n.last).toInt();
        return hint;
    }
    if (f != u"CAST")
        return {};
    int as = -1;
    for (int i = a + 2; i < b; ++i) {
        if (w.isPunct(i, u'(') || (w.is(i, u"CASE") && w.match(i) >= 0))
            i = w.match(i);
        else if (w.is(i, u"AS"))
            as = i;
    }
    if (as < 0)
        return {};
    if (anyOf(w.up(as + 1), {u"VARCHAR2", u"VARCHAR", u"CHAR", u"NVARCHAR2", u"NCHAR"}))
        return {FieldType::String, widthAt(w, as + 2)};
    if (const auto bounds = numberTypeAt(w, as + 1, b - 1)) {
        ColumnHint hint{bounds->scale > 0 ? FieldType::Float : FieldType::Integer, 0};
        hint.precision = bounds->precision;
        hint.scale = std::max(0, bounds->scale);
        return hint;
    }
    if (w.is(as + 1, u"NUMBER"))
        return {FieldType::Float, 0};
    if (w.is(as + 1, u"DATE"))
        return {FieldType::DateTime, 0};
    return {};
}

}  // namespace

// A chain's operands are left as they are while it is rewritten: the scan
// goes on from the chain's first operator, so a chain inside an operand
// ("'a' || ('b' || NULL)", "'a' || f(b || c)") is found and rewritten too,
// and the operators the chain itself took, already replaced, are passed by.
void rewriteConcat(Work& w)
{
    for (int k = 0; k < w.size(); ++k) {
        if (!w.isOp(k, u"||") || w.isReplaced(k))
            continue;
        const int start = concatLeftStart(w, k);
        if (start == k)
            throw EDatabaseError(QStringLiteral("Operando esperado antes de ||"));
        w.prepend(start, QStringLiteral("ora_concat("));
        int j = k;
        for (;;) {
            const int end = concatRightEnd(w, j);
            if (end == j)
                throw EDatabaseError(QStringLiteral("Operando esperado após ||"));
            w.blankSpaceBefore(j);
            w.replace(j, w.spaceAfter(j) ? QStringLiteral(",") : QStringLiteral(", "));
            if (!w.isOp(end + 1, u"||")) {
                w.append(end, QStringLiteral(")"));
                break;
            }
            j = end + 1;
        }
    }
}

// An analytic function in the list of the SELECT at s (not in a subquery).
bool hasAnalyticCall(const Work& w, int s)
{
    const Level l = scanLevel(w, s);
    const int end = l.from >= 0 ? l.from : l.end;
    for (int i = s + 1; i < end; ++i)
        if (w.depth(i) == l.depth && w.is(i, u"OVER") && w.isPunct(i + 1, u'('))
            return true;
    return false;
}

// "SELECT V.* FROM (inner) V" and nothing more is inner itself. SQLite
// merges such a wrapper into most inner queries, but not into one with
// analytic functions: it runs it as a subquery of its own, which copies
// every column of every row once more.
void unwrapPlainSelect(Work& w)
{
    if (!w.is(0, u"SELECT"))
        return;
    const Level l = scanLevel(w, 0);
    if (l.from < 0 || l.where >= 0 || l.group >= 0 || l.having >= 0 || l.order >= 0 || l.compoundAfter
        || l.end != w.size())
        return;
    const std::vector<Range> items = selectItems(w, l);
    if (items.size() != 1 || !isStar(w, items.front()) || items.front().first != l.select + 1
        || (items.front().last != items.front().first && items.front().last != items.front().first + 2))
        return;
    const std::vector<FromItem> from = fromItems(w, l);
    const int open = l.from + 1;
    if (from.size() != 1 || from.front().join || !w.is(open + 1, u"SELECT") || !hasAnalyticCall(w, open + 1))
        return;
    const int close = w.match(open);
    const bool aliased = close + 1 < l.end;
    if (close + (aliased ? 1 : 0) != l.end - 1)
        return;
    // "V.*" must name the subquery, as Oracle requires.
    if (items.front().last != items.front().first && (!aliased || w.nameOf(items.front().first) != from.front().key))
        return;
    w.blank(l.select, open, true);
    w.blank(close, l.end - 1);
}

namespace {

// COUNT(*) OVER () or SUM(column) OVER () as an item of the list: the row
// count or the column's total over every row of the query in FROM. The
// call's range runs from the function's name to the OVER's ')'; column is
// the token of the column SUM adds, -1 for COUNT(*).
struct WholeTotal {
    Range call;
    int column = -1;
};

std::optional<WholeTotal> wholeTotal(const Work& w, const Range& item, const FromItem& from)
{
    const int last = itemExpression(w, item).last;
    const int a = item.first;
    if (!(w.is(a, u"COUNT") || w.is(a, u"SUM")) || !w.isPunct(a + 1, u'('))
        return std::nullopt;
    const int close = w.match(a + 1);
    if (!w.is(close + 1, u"OVER") || !w.isPunct(close + 2, u'(') || w.match(close + 2) != close + 3
        || close + 3 != last)
        return std::nullopt;
    if (w.is(a, u"COUNT"))
        return close == a + 3 && w.isPunct(a + 2, u'*') ? std::optional(WholeTotal{{a, last}, -1}) : std::nullopt;
    const int column = close - 1;
    if (!w.isName(a + 2) || w.chainEnd(a + 2) != column)
        return std::nullopt;
    if (column != a + 2 && (column != a + 4 || w.nameOf(a + 2) != from.key))
        return std::nullopt;
    return WholeTotal{{a, last}, column};
}

bool hasOver(const Work& w, const Range& r)
{
    for (int i = r.first; i <= r.last; ++i)
        if (w.is(i, u"OVER"))
            return true;
    return false;
}

// The statement's top SELECT where it reads one subquery alone and neither
// groups nor folds its rows: "SELECT ... FROM (SELECT ...) u".
struct SelectOverSubquery {
    int select;
    Level level;
    std::vector<FromItem> from;
    int open, close;  // the subquery's parens
};

// The arms of the compound between open and close, each with its select
// list: SELECTs of a FROM each, joined by UNION ALL alone, with no ORDER BY,
// of one number of items and no star among them.
struct UnionAllArms {
    std::vector<Level> levels;
    std::vector<std::vector<Range>> items;
};

std::optional<UnionAllArms> unionAllArms(const Work& w, int open, int close)
{
    UnionAllArms arms;
    for (int a = open + 1;;) {
        const Level arm = scanLevel(w, a);
        if (arm.from < 0 || arm.order >= 0)
            return std::nullopt;
        arms.levels.push_back(arm);
        arms.items.push_back(selectItems(w, arm));
        if (arms.items.back().size() != arms.items.front().size())
            return std::nullopt;
        for (const Range& item : arms.items.back())
            if (isStar(w, item))
                return std::nullopt;
        if (arm.end == close)
            return arms;
        if (!w.is(arm.end, u"UNION") || !w.is(arm.end + 1, u"ALL") || !w.is(arm.end + 2, u"SELECT"))
            return std::nullopt;
        a = arm.end + 2;
    }
}

std::optional<SelectOverSubquery> topSelectOverSubquery(const Work& w)
{
    int s = 0;
    while (w.has(s) && w.isBlanked(s))
        ++s;
    if (!w.is(s, u"SELECT"))
        return std::nullopt;
    const Level l = scanLevel(w, s);
    if (l.from < 0 || l.group >= 0 || l.having >= 0 || l.compoundAfter || l.compoundBefore || w.is(s + 1, u"DISTINCT")
        || w.is(s + 1, u"UNIQUE"))
        return std::nullopt;
    std::vector<FromItem> from = fromItems(w, l);
    const int open = l.from + 1;
    if (from.size() != 1 || from.front().join || !w.isPunct(open, u'(') || !w.is(open + 1, u"SELECT"))
        return std::nullopt;
    return SelectOverSubquery{s, l, std::move(from), open, w.match(open)};
}

// "SELECT u.*, COUNT(*) OVER () n, SUM(u.v) OVER () t FROM (a UNION ALL b) u":
// SQLite gathers every row of u, each of its columns, before it hands out the
// first, and copies each once more on the way out. Where the rows are wide,
// a pass of its own over the same tables, taking only what is counted and
// added, costs less: the totals go into a table of one row, worked out in
// one pass over u's arms reduced to the columns added, which runs once for
// the statement, with the same rows; each call reads its total there.
void totalsInTheirOwnPass(Work& w)
{
    const auto top = topSelectOverSubquery(w);
    if (!top || top->level.where >= 0)
        return;
    const auto& [s, l, from, open, close] = *top;
    for (int i = open; i < close; ++i)
        if (w.is(i, u"ROWNUM") || w.is(i, u"LIMIT"))
            return;
    // Arms of UNION ALL alone, each giving one row per row of its tables.
    const auto compound = unionAllArms(w, open, close);
    if (!compound)
        return;
    const std::vector<Level>& arms = compound->levels;
    const std::vector<std::vector<Range>>& armItems = compound->items;
    std::size_t tables = 0;
    for (const Level& arm : arms) {
        if (hasAggregate(w, arm) || hasAnalyticCall(w, arm.select))
            return;
        tables = std::max(tables, fromItems(w, arm).size());
    }
    // A few columns are cheaper gathered than read from their tables again.
    if (armItems.front().size() <= 4 * tables)
        return;

    std::vector<WholeTotal> totals;
    for (const Range& item : selectItems(w, l)) {
        if (const auto total = wholeTotal(w, item, from.front()))
            totals.push_back(*total);
        else if (hasOver(w, item))
            return;  // another analytic function gathers the rows anyway
    }
    if (totals.empty())
        return;
    // Each total's column by its place in the compound, the first arm
    // naming it; a count needs none.
    std::vector<std::optional<std::size_t>> places;
    std::vector<std::size_t> read;
    for (const WholeTotal& total : totals) {
        if (total.column < 0) {
            places.emplace_back();
            continue;
        }
        const QString name = w.nameOf(total.column);
        const std::vector<Range>& first = armItems.front();
        std::size_t place = 0;
        while (place < first.size()) {
            const int a = itemAlias(w, first[place]);
            if ((a >= 0 ? w.nameOf(a) : oracleItemName(w, first[place])) == name)
                break;
            ++place;
        }
        if (place == first.size())
            return;
        places.emplace_back(place);
        if (std::find(read.begin(), read.end(), place) == read.end())
            read.push_back(place);
    }
    // One pass gives every total: the arms reduced to the columns added.
    QString reduced;
    for (std::size_t k = 0; k < arms.size(); ++k) {
        QString columns;
        for (const std::size_t place : read) {
            const Range& item = armItems[k][place];
            columns += (columns.isEmpty() ? QString() : QStringLiteral(", ")) + w.textOf(item.first, item.last);
        }
        reduced += (k ? QStringLiteral("UNION ALL SELECT ") : QStringLiteral("SELECT "))
                   + (columns.isEmpty() ? QStringLiteral("0") : columns) + u' '
                   + w.textOf(arms[k].from, arms[k].end - 1) + u'\n';
    }
    const QString alias = from.front().aliasOut.isEmpty() ? QString() : u' ' + from.front().aliasOut;
    QString once;
    for (std::size_t t = 0; t < totals.size(); ++t) {
        const WholeTotal& total = totals[t];
        const QString column = QStringLiteral("T") + QString::number(t);
        const QString call =
            places[t] ? w.textOf(total.call.first, w.match(total.call.first + 1)) : QStringLiteral("COUNT(*)");
        once += (t ? QStringLiteral(", ") : QString()) + call + QStringLiteral(" AS ") + column;
        w.replace(total.call.first, QStringLiteral("(SELECT ") + column + QStringLiteral(" FROM ora_totais)"));
        w.blank(total.call.first + 1, total.call.last);
    }
    w.prepend(s, QStringLiteral("WITH ora_totais AS MATERIALIZED (SELECT ") + once + QStringLiteral(" FROM (") + reduced
                     + u')' + alias + QStringLiteral(") "));
}

using Affinity = TableColumn::Affinity;

// The column a..b names in the scope, when it is one the statement left as
// written; nullptr otherwise.
const TableColumn* plainColumn(const Work& w, Range r, const Scope& scope)
{
    r = withoutOuterParens(w, r);
    if (!w.isName(r.first) || w.chainEnd(r.first) != r.last)
        return nullptr;
    for (int i = r.first; i <= r.last; ++i)
        if (w.isReplaced(i))
            return nullptr;
    return scope.columnAt(r.first, r.last);
}

// Every value a..b gives is NULL or of the kind CAST(.. AS affinity) leaves
// as it is: text for Text, a number for Numeric. A Text or Numeric column
// holds such values, as the engine writes text to a VARCHAR2 and numbers
// to a NUMBER (an Integer one may hold 1.5, which the cast would cut); NVL,
// DECODE and CASE hand one of their operands out unchanged; SUBSTR and ||
// always give text.
bool keepsUnderCast(const Work& w, Range r, Affinity affinity, const Scope& scope, int nesting = 0)
{
    if (nesting > kMaxNesting)
        return false;
    r = withoutOuterParens(w, r);
    if (r.first > r.last)
        return false;
    const auto inner = [&](Range part) { return keepsUnderCast(w, part, affinity, scope, nesting + 1); };
    if (r.first == r.last) {
        if (w.is(r.first, u"NULL"))
            return true;
        if (w.kind(r.first) == TokenKind::String)
            return affinity == Affinity::Text;
        if (w.kind(r.first) == TokenKind::Number) {
            const QStringView n = w.text(r.first);
            const bool integral = !n.contains(u'.') && !n.contains(u'e', Qt::CaseInsensitive);
            return affinity == Affinity::Numeric || affinity == (integral ? Affinity::Integer : Affinity::Real);
        }
    }
    if (const TableColumn* c = plainColumn(w, r, scope))
        return c->affinity == affinity && (affinity == Affinity::Text || affinity == Affinity::Numeric);
    // Operands joined by || alone.
    bool joined = false;
    for (int i = r.first; i <= r.last; ++i) {
        if (w.isPunct(i, u'(') || (w.is(i, u"CASE") && w.match(i) > i)) {
            i = w.match(i);
            continue;
        }
        if (w.isOp(i, u"||"))
            joined = true;
        else if (w.kind(i) == TokenKind::Operator || (w.kind(i) == TokenKind::Punct && !w.isPunct(i, u'.')))
            return false;
    }
    if (joined)
        return affinity == Affinity::Text;
    if (w.is(r.first, u"CASE") && w.match(r.first) == r.last) {
        // Each THEN and the ELSE give the value.
        int start = -1;
        for (int i = r.first + 1; i < r.last; ++i) {
            const bool ends = w.is(i, u"WHEN") || w.is(i, u"ELSE");
            if (start >= 0 && ends) {
                if (!inner({start, i - 1}))
                    return false;
                start = -1;
            }
            if (w.is(i, u"THEN") || w.is(i, u"ELSE"))
                start = i + 1;
            if (w.isPunct(i, u'(') || (w.is(i, u"CASE") && w.match(i) > i))
                i = w.match(i);
        }
        return start < 0 || inner({start, r.last - 1});
    }
    if (!w.isName(r.first) || !w.isPunct(r.first + 1, u'(') || w.match(r.first + 1) != r.last)
        return false;
    const QString& f = w.up(r.first);
    const auto args = splitArgs(w, r.first + 2, r.last - 1);
    if (f == u"SUBSTR")
        return affinity == Affinity::Text;
    if (f == u"NVL" || f == u"COALESCE")
        return std::all_of(args.begin(), args.end(), inner);
    if (f == u"NVL2" && args.size() == 3)
        return inner(args[1]) && inner(args[2]);
    if (f == u"DECODE" && args.size() >= 3) {
        for (std::size_t k = 2; k < args.size(); k += 2)
            if (!inner(args[k]))
                return false;
        return args.size() % 2 == 1 || inner(args.back());
    }
    return false;
}

QString affinityName(Affinity affinity)
{
    switch (affinity) {
    case Affinity::Text: return QStringLiteral("TEXT");
    case Affinity::Numeric: return QStringLiteral("NUMERIC");
    case Affinity::Integer: return QStringLiteral("INTEGER");
    case Affinity::Real: return QStringLiteral("REAL");
    default: return QStringLiteral("BLOB");
    }
}

// "SELECT u.*, ... FROM (a UNION ALL b) u": SQLite merges the compound into
// the SELECT around it, and so hands each value out once instead of copying
// it out of a subquery first, only where each column has one affinity in
// every arm. A table's column in one arm beside a NULL, a literal or an
// expression in another ("M.PLACA" beside "NULL") keeps it apart. Such an
// item becomes a CAST to the column's affinity, where that leaves each value
// as it is, and only for columns the SELECT around hands out through its
// star and names nowhere else, so that no comparison meets another
// affinity. The declared types stay: SQLite declares none for an
// expression, cast or not, and no column is cast. Merged, every arm reads
// the totals of totalsInTheirOwnPass from their table of one row.
void armsOfOneAffinity(Work& w)
{
    const auto top = topSelectOverSubquery(w);
    if (!top || top->level.order >= 0)
        return;
    const auto& [s, l, from, open, close] = *top;
    // The statement itself, perhaps once wrapped: nothing around it sees
    // the compound's columns.
    for (int i = l.end; i < w.size(); ++i)
        if (!w.isBlanked(i))
            return;
    const std::vector<Range> outer = selectItems(w, l);
    if (std::none_of(outer.begin(), outer.end(), [&](const Range& item) { return isStar(w, item); }))
        return;
    std::set<QString> named;
    for (int i = s; i < l.end; ++i) {
        if (i == open)
            i = close;
        else if (w.isName(i) && !w.isBlanked(i))
            named.insert(w.nameOf(i));
    }

    const auto compound = unionAllArms(w, open, close);
    if (!compound || compound->levels.size() < 2)
        return;
    const std::vector<Level>& arms = compound->levels;
    const std::vector<std::vector<Range>>& items = compound->items;
    std::vector<Scope> scopes;
    for (const Level& arm : arms)
        scopes.emplace_back(w, arm);

    std::vector<std::pair<Range, Affinity>> casts;
    for (std::size_t place = 0; place < items.front().size(); ++place) {
        // The affinity of the arms' columns here, which must be one.
        std::optional<Affinity> column;
        bool allColumns = true;
        for (std::size_t k = 0; k < arms.size(); ++k) {
            const TableColumn* c = plainColumn(w, itemExpression(w, items[k][place]), scopes[k]);
            if (!c) {
                allColumns = false;
                continue;
            }
            if (c->affinity == Affinity::Unknown || (column && *column != c->affinity))
                return;
            column = c->affinity;
        }
        if (!column || allColumns)
            continue;
        const int alias = itemAlias(w, items.front()[place]);
        if (alias < 0 || named.count(w.nameOf(alias)))
            return;
        for (std::size_t k = 0; k < arms.size(); ++k) {
            const Range e = itemExpression(w, items[k][place]);
            if (plainColumn(w, e, scopes[k]))
                continue;
            // The name the translator gives an item without alias follows
            // its last token, where the cast would close.
            if (itemAlias(w, items[k][place]) < 0 || !keepsUnderCast(w, e, *column, scopes[k]))
                return;
            casts.emplace_back(e, *column);
        }
    }
    if (casts.empty())
        return;
    for (const auto& [e, affinity] : casts) {
        w.prepend(e.first, QStringLiteral("CAST("));
        w.append(e.last, QStringLiteral(" AS ") + affinityName(affinity) + u')');
    }
}

}  // namespace

void rewriteSelects(Work& w, std::vector<int>* handedOut)
{
    // The ORDER BY of an analytic function sorts NULLs as the SELECT's does.
    for (int i = 0; i + 1 < w.size(); ++i) {
        if (!w.is(i, u"OVER") || !w.isPunct(i + 1, u'('))
            continue;
        Level window;
        window.depth = w.depth(i) + 1;
        window.end = w.match(i + 1);
        for (int j = i + 2; j < window.end; ++j) {
            if (w.depth(j) != window.depth)
                continue;
            if (w.is(j, u"ORDER") && w.is(j + 1, u"BY"))
                window.order = j;
            else if (window.order >= 0 && (w.is(j, u"ROWS") || w.is(j, u"RANGE") || w.is(j, u"GROUPS")))
                window.end = j;
        }
        orderNullsAsOracle(w, window);
    }
    // Inner SELECTs first: an outer rewrite moves their text as it stands.
    for (int s = w.size() - 1; s >= 0; --s)
        if (w.is(s, u"SELECT"))
            rewriteLevel(w, scanLevel(w, s), handedOut);
    unwrapPlainSelect(w);
    totalsInTheirOwnPass(w);
    armsOfOneAffinity(w);
}

namespace {

// The hints of the items of the SELECT at s. "SELECT * FROM (inner)" has the
// columns of inner: a query wrapped to be filtered keeps what its items'
// forms tell, found by name.
std::vector<ColumnHint> describeLevel(const Work& w, int s)
{
    const Level level = scanLevel(w, s);
    const std::vector<Range> items = selectItems(w, level);
    if (items.size() == 1 && items.front().first == items.front().last && isStar(w, items.front()) && level.from >= 0
        && w.isPunct(level.from + 1, u'(') && w.is(level.from + 2, u"SELECT")) {
        std::vector<ColumnHint> inner = describeLevel(w, level.from + 2);
        for (ColumnHint& hint : inner)
            hint.byName = true;
        return inner;
    }
    const Scope scope(w, level);
    std::vector<ColumnHint> out;
    bool afterStar = false;
    for (const Range& item : items) {
        if (isStar(w, item)) {
            afterStar = true;
            continue;
        }
        const int alias = itemAlias(w, item);
        ColumnHint hint = hintOf(w, item.first, itemExpression(w, item).last, scope);
        hint.name = alias >= 0 ? w.nameOf(alias) : oracleItemName(w, item);
        hint.byName = afterStar;
        out.push_back(hint);
    }
    return out;
}

}  // namespace

std::vector<ColumnHint> describeColumns(const Work& w)
{
    const int s = statementSelect(w);
    return s < 0 ? std::vector<ColumnHint>{} : describeLevel(w, s);
}

void nameColumns(Work& w)
{
    // Marks run forward: a FROM subquery and a compound's next arm come
    // after the SELECT that finds them.
    std::vector<char> named(std::size_t(w.size()), 0);
    for (int s = 0; s < w.size(); ++s) {
        if (!w.is(s, u"SELECT") || !(w.depth(s) == 0 || named[std::size_t(s)] || opensStatement(w, s)))
            continue;
        const Level l = scanLevel(w, s);
        nameItems(w, l);
        if (l.from >= 0) {
            const int end = clauseEnd(l, l.from);
            for (int i = l.from + 1; i < end; ++i) {
                if (!w.isPunct(i, u'('))
                    continue;
                if (w.isSubquery(i) && (w.is(i - 1, u"FROM") || w.is(i - 1, u"JOIN") || w.isPunct(i - 1, u',')))
                    named[std::size_t(i + 1)] = 1;
                i = w.match(i);
            }
        }
        if (const int arm = nextArm(w, l.end); arm >= 0)
            named[std::size_t(arm)] = 1;
    }
}

void rewriteRemovals(Work& w)
{
    // REPLACE(s, 'x') as a whole: the s it removes from and the literal.
    const auto removal = [&w](int i, Range& from, int& literal) {
        if (!w.is(i, u"REPLACE") || !w.isPunct(i + 1, u'(') || w.isPunct(i - 1, u'.'))
            return false;
        const auto args = splitArgs(w, i + 2, w.match(i + 1) - 1);
        if (args.size() != 2 || args[1].first != args[1].last || w.kind(args[1].first) != TokenKind::String)
            return false;
        from = args[0];
        literal = args[1].first;
        return true;
    };
    for (int i = 0; i + 1 < w.size(); ++i) {
        Range s{};
        int outer = -1;
        if (!removal(i, s, outer))
            continue;
        QString inner;
        Range next{};
        int literal = -1;
        while (w.match(s.first + 1) == s.last && removal(s.first, next, literal)) {
            // Each removal runs before the one around it.
            inner.prepend(w.text(literal).toString() + QStringLiteral(", "));
            w.blank(s.first, s.first + 1);
            w.blank(next.last + 1, s.last);
            s = next;
        }
        if (inner.isEmpty())
            continue;
        w.replace(i, QStringLiteral("ora_remove"));
        w.prepend(outer, inner);
        i = s.first - 1;
    }
}

void rewriteDateToChar(Work& w)
{
    for (int i = 0; i + 1 < w.size(); ++i) {
        if (!w.is(i, u"TO_CHAR") || !w.isPunct(i + 1, u'(') || w.isPunct(i - 1, u'.'))
            continue;
        const auto args = splitArgs(w, i + 2, w.match(i + 1) - 1);
        // With a format TO_CHAR reads its argument's type itself; alone it
        // must know a date to give it in the session's date format.
        if (args.size() == 1 && exprType(w, args[0].first, args[0].last, true) == Type::Date)
            w.replace(i, QStringLiteral("ora_date_to_char"));
    }
}

// TRIM([LEADING | TRAILING | BOTH] [c] FROM s) -> LTRIM(s, c), RTRIM(s, c),
// TRIM(s, c); without c the blanks go, as the one-argument forms do.
void rewriteTrim(Work& w)
{
    for (int i = 0; i + 1 < w.size(); ++i) {
        if (!w.is(i, u"TRIM") || !w.isPunct(i + 1, u'(') || w.isPunct(i - 1, u'.'))
            continue;
        const int open = i + 1, close = w.match(open);
        int from = -1;
        for (int k = open + 1; k < close && from < 0; ++k) {
            if (w.isPunct(k, u'(') || (w.is(k, u"CASE") && w.match(k) >= 0))
                k = w.match(k);
            else if (w.is(k, u"FROM"))
                from = k;
        }
        if (from < 0)
            continue;
        if (from + 1 >= close)
            throw EDatabaseError(QStringLiteral("Texto esperado após FROM em TRIM"));
        int c = open + 1;
        QString fn;
        if (w.is(c, u"LEADING"))
            fn = QStringLiteral("LTRIM");
        else if (w.is(c, u"TRAILING"))
            fn = QStringLiteral("RTRIM");
        if (!fn.isEmpty() || w.is(c, u"BOTH"))
            ++c;
        QString set;
        if (c < from) {
            if (c + 1 == from && w.kind(c) == TokenKind::String) {
                // Oracle refuses a longer set here (ORA-30001); LTRIM(s, set) would take it.
                const QString chars = w.text(c).mid(1, w.text(c).size() - 2).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
                if (chars.size() > 1)
                    throw EDatabaseError(QStringLiteral("TRIM aceita um só caractere a cortar: ") + w.text(c).toString());
            }
            set = w.textOf(c, from - 1);
        }
        w.blank(open + 1, from);
        w.blankSpaceBefore(from + 1);
        if (!fn.isEmpty())
            w.replace(i, fn);
        if (!set.isEmpty())
            w.prepend(close, QStringLiteral(", ") + set);
    }
}

}  // namespace zelva::embedded::detail
