#pragma once

#include <vector>

#include "platform/embedded/TranslatorWork.h"

// The clauses of one SELECT of a statement, as the translator's rewrites of
// queries read them. Not part of the engine's interface.

namespace zelva::embedded::detail {

// One SELECT of the statement: its clauses at its own paren depth.
struct Level {
    int select = -1;
    int end = 0;  // one past its last token
    int from = -1, where = -1, group = -1, having = -1, order = -1;
    bool compoundBefore = false, compoundAfter = false;
    int depth = 0;
};

struct Range {
    int first, last;
};

// One table or subquery of a FROM, as its columns are qualified.
struct FromItem {
    Range r;
    QString key;       // what qualifies its columns: the alias, else the table
    QString aliasOut;  // what the SQLite text calls it
    bool join = false;
};

[[nodiscard]] Level scanLevel(const Work& w, int s);
// Where the clause starting at 'at' ends: the next clause of the level.
[[nodiscard]] int clauseEnd(const Level& l, int at);
// The items of the level's FROM, in their order.
[[nodiscard]] std::vector<FromItem> fromItems(const Work& w, const Level& l);
// The WHERE's top-level conjuncts. With an OR at the top the WHERE is one
// whole: AND binds tighter, so no part of it stands alone.
[[nodiscard]] std::vector<Range> conjuncts(const Work& w, const Level& l);
// GROUP BY, HAVING, DISTINCT or an aggregate function in the select list.
[[nodiscard]] bool hasAggregate(const Work& w, const Level& l);
// The items of a SELECT's list, with DISTINCT and INTO left out.
[[nodiscard]] std::vector<Range> selectItems(const Work& w, const Level& l);
// The alias of a select-list item ("expr alias", "expr AS alias"), or -1.
[[nodiscard]] int itemAlias(const Work& w, const Range& item);
// The expression of a select-list item, without its alias.
[[nodiscard]] Range itemExpression(const Work& w, const Range& item);
// r without the parens that enclose all of it: "((a + b))" is "a + b".
[[nodiscard]] Range withoutOuterParens(const Work& w, Range r);
// "*" and "t.*": the columns behind them are the table's.
[[nodiscard]] bool isStar(const Work& w, const Range& item);

}  // namespace zelva::embedded::detail
