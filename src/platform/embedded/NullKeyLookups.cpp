#include <algorithm>

#include "platform/embedded/SelectLevel.h"

namespace zelva::embedded::detail {
namespace {

// A table of a FROM by what qualifies its columns; no table for a subquery.
struct Named {
    QString key, table;
};

// "A.C" of a table of an enclosing SELECT that the catalog knows to have
// C: a column of the outer row, the same through the whole run of the
// subquery.
bool isOuterColumn(const Work& w, Range r, const std::vector<Named>& own, const std::vector<Named>& enclosing)
{
    if (r.last != r.first + 2 || !w.isName(r.first) || !w.isPunct(r.first + 1, u'.') || !w.isName(r.last))
        return false;
    for (int i = r.first; i <= r.last; ++i)
        if (w.isReplaced(i) || w.isBlanked(i))
            return false;
    const QString key = w.nameOf(r.first);
    const auto named = [&](const Named& n) { return n.key == key; };
    if (std::any_of(own.begin(), own.end(), named))
        return false;
    const auto outer = std::find_if(enclosing.rbegin(), enclosing.rend(), named);
    return outer != enclosing.rend() && !outer->table.isEmpty()
           && columnNamed(w.catalog.columns(outer->table), w.nameOf(r.last)) != nullptr;
}

// The column of the outer row that the conjunct "e = A.C" compares, or an
// empty range.
Range outerKey(const Work& w, Range c, const std::vector<Named>& own, const std::vector<Named>& enclosing)
{
    int eq = -1;
    for (int i = c.first; i <= c.last; ++i) {
        if (w.isBlanked(i) || (w.isPunct(i, u'(') && w.isPunct(i + 1, u'+')))
            return {0, -1};
        if (w.isPunct(i, u'('))
            i = w.match(i);
        else if (w.isOp(i, u"=") && eq < 0)
            eq = i;
        else if (w.kind(i) == TokenKind::Operator)
            return {0, -1};
    }
    if (eq <= c.first || eq >= c.last)
        return {0, -1};
    for (const Range side : {Range{eq + 1, c.last}, Range{c.first, eq - 1}})
        if (isOuterColumn(w, side, own, enclosing))
            return side;
    return {0, -1};
}

std::vector<Named> namedIn(const Work& w, const Level& l)
{
    std::vector<Named> named;
    for (const FromItem& item : fromItems(w, l))
        if (!item.key.isEmpty())
            named.push_back(
                {item.key, w.isPunct(item.r.first, u'(') ? QString() : tableAt(w, item.r.first).sqliteName});
    return named;
}

}  // namespace

void skipNullKeyLookups(Work& w)
{
    if (!w.catalog.columns)
        return;
    std::vector<Level> levels;
    for (int s = 0; s < w.size(); ++s)
        if (w.is(s, u"SELECT"))
            levels.push_back(scanLevel(w, s));
    std::vector<std::vector<Named>> named;
    for (const Level& l : levels)
        named.push_back(namedIn(w, l));
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Level& l = levels[k];
        if (l.where < 0 || !w.isPunct(l.select - 1, u'('))
            continue;
        bool hierarchical = false;
        for (int i = l.select; i < l.end; ++i)
            hierarchical = hierarchical || w.is(i, u"CONNECT");
        if (hierarchical)
            continue;
        // Outermost first, so that the nearest that names the table is found last.
        std::vector<Named> enclosing;
        for (std::size_t o = 0; o < k; ++o)
            if (levels[o].end >= l.end)
                enclosing.insert(enclosing.end(), named[o].begin(), named[o].end());
        for (const Range& c : conjuncts(w, l)) {
            const Range key = outerKey(w, c, named[k], enclosing);
            if (key.last < key.first)
                continue;
            w.prepend(c.first, w.textOf(key.first, key.last) + QStringLiteral(" IS NOT NULL AND "));
        }
    }
}

}  // namespace zelva::embedded::detail
