// SQLite keeps any number in a column: what Oracle's NUMBER(p,s) keeps of a
// value written there, or cast to the type, is the translator's to see to. Each value an INSERT
// or UPDATE writes to such a column becomes ora_number(value, p, s, owner,
// table, column) (Arithmetic.h), which rounds it to the scale and refuses
// it past the precision before SQLite stores it, so constraints and
// triggers see what Oracle would have stored.

#include <vector>

#include <QStringList>

#include "platform/embedded/TranslatorWork.h"

namespace zelva::embedded::detail {
namespace {

// What follows a value of the column to make its ora_number call.
QString callEnd(const TableRef& t, const TableColumn& c)
{
    return QStringLiteral(", ") + QString::number(c.precision) + QStringLiteral(", ") + QString::number(c.scale)
           + columnNaming(t.owner, t.table, c.name) + u')';
}

void wrap(Work& w, int first, int last, const TableRef& t, const TableColumn& c)
{
    w.prepend(first, QStringLiteral("ora_number("));
    w.append(last, callEnd(t, c));
}

// INSERT INTO t [alias] [(columns)] VALUES (...) | SELECT ... | WITH ...
void boundInsert(Work& w, const Catalog& catalog)
{
    const TableRef t = tableAt(w, 2);
    if (t.sqliteName.isEmpty())
        return;
    const std::vector<TableColumn> columns = catalog.columns(t.sqliteName);
    std::vector<const TableColumn*> written;
    int i = t.end + 1;
    if (w.kind(i) == TokenKind::Identifier && !anyOf(w.up(i), {u"VALUES", u"SELECT", u"WITH"}))
        ++i;  // the alias
    if (w.isPunct(i, u'(') && !w.isSubquery(i)) {
        for (int k = i + 1; k < w.match(i); k += 2)
            written.push_back(columnNamed(columns, w.nameOf(k)));
        i = w.match(i) + 1;
    } else {
        for (const TableColumn& c : columns)
            written.push_back(&c);
    }
    bool any = false;
    for (const TableColumn* c : written)
        any = any || (c && c->bounded);
    if (!any)
        return;
    if (w.is(i, u"VALUES")) {
        for (int open = i + 1; w.isPunct(open, u'('); open = w.match(open) + 2) {
            const auto items = parenItems(w, open);
            for (std::size_t k = 0; k < items.size() && k < written.size(); ++k)
                if (written[k] && written[k]->bounded)
                    wrap(w, items[k].first, items[k].second, t, *written[k]);
            if (!w.isPunct(w.match(open) + 1, u','))
                break;
        }
        return;
    }
    // The rows of a query: named by a CTE whose columns the outer select
    // writes, each through its column's call.
    int first = i, last = lastToken(w);
    if (w.isPunct(first, u'(') && w.match(first) == last) {
        w.blank(first, first);  // SQLite takes no parens around the rows
        w.blank(last, last);
        ++first;
        --last;
    }
    if (first > last)
        return;
    QStringList names, values;
    for (std::size_t k = 0; k < written.size(); ++k) {
        const QString name = QStringLiteral("ora_c") + QString::number(k + 1);
        names << name;
        values << (written[k] && written[k]->bounded ? QStringLiteral("ora_number(") + name + callEnd(t, *written[k])
                                                     : name);
    }
    w.prepend(first, QStringLiteral("WITH ora_linhas(") + names.join(QStringLiteral(", ")) + QStringLiteral(") AS ("));
    w.append(last, QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ora_linhas"));
}

// The end of a select item without its alias: "x AS a" and "x a" give x.
int withoutAlias(const Work& w, int first, int last)
{
    if (last > first && w.kind(last) == TokenKind::Identifier) {
        if (w.is(last - 1, u"AS"))
            return last - 2;
        if (!w.is(last, u"END") && endsOperand(w, last - 1))
            return last - 1;
    }
    return last;
}

// SET (a, b) = (SELECT x, y FROM ...): x is written to a, y to b, each
// through its column's call; the subquery keeps its correlation.
void boundTuple(Work& w, int open, int stop, const std::vector<TableColumn>& columns, const TableRef& t)
{
    std::vector<const TableColumn*> written;
    bool any = false;
    for (int k = open + 1; k < w.match(open); k += 2) {
        written.push_back(columnNamed(columns, w.nameOf(k)));
        any = any || (written.back() && written.back()->bounded);
    }
    const int sub = w.match(open) + 2;
    if (!any || !w.isPunct(sub - 1, u'=') || w.match(sub) >= stop)
        return;
    if (!w.isSubquery(sub) || !w.is(sub + 1, u"SELECT"))
        unsupported(QStringLiteral("UPDATE ... SET (colunas) = (...) sem um SELECT simples, com a coluna NUMBER(p,s)"));
    const int inside = w.depth(sub) + 1, close = w.match(sub);
    int first = sub + 2;
    if (w.is(first, u"DISTINCT") || w.is(first, u"ALL"))
        ++first;
    std::size_t k = 0;
    for (int i = first; i <= close; ++i) {
        if (i < close && w.depth(i) != inside)
            continue;
        if (anyOf(w.up(i), {u"UNION", u"INTERSECT", u"MINUS", u"EXCEPT"}))
            unsupported(QStringLiteral("UPDATE ... SET (colunas) = (SELECT ... ") + w.up(i)
                        + QStringLiteral(" ...) com a coluna NUMBER(p,s)"));
        const bool ends = i == close || w.isPunct(i, u',') || w.is(i, u"FROM");
        if (ends && k < written.size()) {
            if (written[k] && written[k]->bounded && i > first)
                wrap(w, first, withoutAlias(w, first, i - 1), t, *written[k]);
            ++k;
            first = i + 1;
        }
        if (ends && !w.isPunct(i, u','))
            break;
        if (w.isPunct(i, u'(') || (w.is(i, u"CASE") && w.match(i) > i))
            i = w.match(i);
    }
}

// UPDATE t [alias] SET column = value, ... [WHERE ...]
void boundUpdate(Work& w, const Catalog& catalog)
{
    const TableRef t = tableAt(w, 1);
    if (t.sqliteName.isEmpty())
        return;
    int set = t.end + 1;
    while (set < w.size() && !(w.is(set, u"SET") && w.depth(set) == 0))
        ++set;
    const std::vector<TableColumn> columns = catalog.columns(t.sqliteName);
    const int end = lastToken(w);
    int item = set + 1;
    while (item <= end) {
        int stop = item;
        while (stop <= end && !(w.depth(stop) == 0 && (w.isPunct(stop, u',') || w.is(stop, u"WHERE"))))
            stop = w.isPunct(stop, u'(') || (w.is(stop, u"CASE") && w.match(stop) > stop) ? w.match(stop) + 1 : stop + 1;
        if (w.isPunct(item, u'(')) {
            boundTuple(w, item, stop, columns, t);
        } else {
            const int equals = w.chainEnd(item) + 1;
            const TableColumn* c = columnNamed(columns, w.nameOf(equals - 1));
            if (c && c->bounded && w.isPunct(equals, u'=') && equals + 1 < stop)
                wrap(w, equals + 1, stop - 1, t, *c);
        }
        if (!w.isPunct(stop, u','))
            break;
        item = stop + 1;
    }
}

// The AS of CAST(... AS type) whose parens open at open, or -1.
int castAs(const Work& w, int open)
{
    int as = -1;
    for (int i = open + 1; i < w.match(open); ++i) {
        if (w.isPunct(i, u'(') || (w.is(i, u"CASE") && w.match(i) > i))
            i = w.match(i);
        else if (w.is(i, u"AS"))
            as = i;
    }
    return as;
}

}  // namespace

std::optional<NumberBounds> numberTypeAt(const Work& w, int first, int last)
{
    if (first == last && anyOf(w.up(first), {u"INTEGER", u"INT", u"SMALLINT"}))
        return NumberBounds{38, 0};
    if (!anyOf(w.up(first), {u"NUMBER", u"NUMERIC", u"DECIMAL"}) || !w.isPunct(first + 1, u'(')
        || w.match(first + 1) != last)
        return std::nullopt;
    // NUMBER(*,s) is Oracle's full precision.
    int i = first + 2;
    NumberBounds b;
    if (w.isPunct(i, u'*'))
        b.precision = 38;
    else if (w.kind(i) == TokenKind::Number)
        b.precision = w.text(i).toInt();
    else
        return std::nullopt;
    ++i;
    if (w.isPunct(i, u',')) {
        const bool negative = w.isPunct(i + 1, u'-');
        i += negative ? 2 : 1;
        if (w.kind(i) != TokenKind::Number)
            return std::nullopt;
        b.scale = negative ? -w.text(i).toInt() : w.text(i).toInt();
        ++i;
    }
    if (i != last || b.precision < 1 || b.precision > 38)
        return std::nullopt;
    return b;
}

void rewriteNumberCasts(Work& w)
{
    for (int i = 0; i < w.size(); ++i) {
        if (!w.is(i, u"CAST") || !w.isPunct(i + 1, u'('))
            continue;
        const int close = w.match(i + 1);
        const int as = castAs(w, i + 1);
        if (as < 0)
            continue;
        const auto bounds = numberTypeAt(w, as + 1, close - 1);
        if (!bounds)
            continue;
        w.replace(i, QStringLiteral("ora_cast_number"));
        w.blankSpaceBefore(as);
        w.blank(as, close - 1);
        w.prepend(close, QStringLiteral(", ") + QString::number(bounds->precision) + QStringLiteral(", ")
                             + QString::number(bounds->scale));
    }
}

void boundNumberColumns(Work& w)
{
    if (!w.catalog.columns)
        return;
    if (w.is(0, u"INSERT") && w.is(1, u"INTO"))
        boundInsert(w, w.catalog);
    else if (w.is(0, u"UPDATE"))
        boundUpdate(w, w.catalog);
}

}  // namespace zelva::embedded::detail
