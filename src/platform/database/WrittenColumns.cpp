/*
 * Takes an UPDATE statement apart by its tokens and builds from the pieces a SELECT with the same
 * WHERE. wordsOf drops blanks and comments and notes each token's nesting depth, so the
 * constructor finds SET, WHERE, commas and equals signs at the outer level only. It keeps one item
 * for each assignment made of a single usable bind; readBack then joins chosen items with the
 * table and WHERE text. A statement it cannot use leaves the object empty.
 */
#include "platform/database/WrittenColumns.h"

#include <QStringList>

#include "platform/database/SqlTokenizer.h"

namespace zelva::dataset {
namespace {

using db::Token;
using db::TokenKind;

struct Words {
    QStringView sql;
    std::vector<Token> tokens;  // no blanks, no comments
    // A parenthesis carries the depth outside it: in NVL(:X, 0) the name and both parentheses have
    // 0, the rest 1.
    std::vector<int> depth;     // of parentheses the token stands in

    [[nodiscard]] int size() const { return int(tokens.size()); }
    [[nodiscard]] TokenKind kind(int i) const { return tokens[std::size_t(i)].kind; }
    [[nodiscard]] QStringView text(int i) const
    {
        return sql.mid(tokens[std::size_t(i)].begin, tokens[std::size_t(i)].length);
    }
    [[nodiscard]] bool outside(int i) const { return depth[std::size_t(i)] == 0; }
    [[nodiscard]] bool is(int i, QLatin1StringView word) const
    {
        return i < size() && kind(i) == TokenKind::Identifier && text(i).compare(word, Qt::CaseInsensitive) == 0;
    }
    [[nodiscard]] bool isSign(int i, TokenKind k, char16_t c) const
    {
        return i < size() && kind(i) == k && text(i).size() == 1 && text(i).front() == QChar(c);
    }
    [[nodiscard]] bool isName(int i) const
    {
        return i < size() && (kind(i) == TokenKind::Identifier || kind(i) == TokenKind::QuotedName);
    }
    // The source from token first to token last, comments between them included.
    [[nodiscard]] QString source(int first, int last) const
    {
        // The stretch ends on a real token, so a "--" comment inside it still has its line break
        // and cannot swallow text appended later.
        const qsizetype from = tokens[std::size_t(first)].begin;
        const qsizetype to = tokens[std::size_t(last)].begin + tokens[std::size_t(last)].length;
        return sql.mid(from, to - from).toString();
    }
    // The first token from `from` up to `end` that stands outside parentheses and is so; `end` when none.
    template <class Test>
    [[nodiscard]] int find(int from, int end, Test test) const
    {
        // A start already past end comes back as it is, so a result is tested with >=, not ==.
        while (from < end && !(outside(from) && test(from)))
            ++from;
        return from;
    }
};

Words wordsOf(QStringView sql)
{
    Words w{sql, {}, {}};
    int depth = 0;
    for (const Token& t : db::tokenize(sql)) {
        if (t.kind == TokenKind::Space || t.kind == TokenKind::Comment)
            continue;
        const QStringView text = sql.mid(t.begin, t.length);
        if (t.kind == TokenKind::Punct && text == u")")
            --depth;
        w.tokens.push_back(t);
        w.depth.push_back(depth);
        if (t.kind == TokenKind::Punct && text == u"(")
            ++depth;
    }
    return w;
}

}  // namespace

WrittenColumns::WrittenColumns(const QString& modifySql)
{
    Words w;
    try {
        w = wordsOf(modifySql);
    } catch (...) {
        return;  // not for this reader to refuse: the statement itself will say
    }
    int end = w.size();
    if (end > 0 && w.isSign(end - 1, TokenKind::Punct, u';'))
        --end;
    if (end < 1 || !w.is(0, QLatin1StringView("UPDATE")))
        return;
    const int set = w.find(1, end, [&](int i) { return w.is(i, QLatin1StringView("SET")); });
    const int where = w.find(set + 1, end, [&](int i) { return w.is(i, QLatin1StringView("WHERE")); });
    // Needs a table between UPDATE and SET and at least one token after WHERE. In UPDATE T SET A =
    // :A WHERE K = :OLD_K, set is 2, where is 6 and end is 10.
    if (set == 1 || set >= end || where + 1 >= end)
        return;
    for (int first = set + 1; first < where;) {
        // The comma in NVL(:X, 0) stands at depth 1 and does not end the assignment.
        const int last = w.find(first, where, [&](int i) { return w.isSign(i, TokenKind::Punct, u','); });
        const int equals = w.find(first, last, [&](int i) { return w.isSign(i, TokenKind::Operator, u'='); });
        // Accepts A or T.A before the equals sign; a list such as (A, B) = ... fits neither shape
        // and is passed over.
        const bool column = (equals == first + 1 && w.isName(first))
                            || (equals == first + 3 && w.isName(first) && w.isSign(first + 1, TokenKind::Punct, u'.')
                                && w.isName(first + 2));
        QStringList binds;
        for (int i = equals + 1; i < last; ++i)
            if (w.kind(i) == TokenKind::Bind)
                binds << w.text(i).mid(1).toString();
        // A bind used twice counts as two, so NVL(:X, :X) gives no item.
        if (column && equals + 1 < last && binds.size() == 1
            && !binds.front().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            QString name = w.text(equals - 1).toString();
            if (w.kind(equals - 1) == TokenKind::QuotedName)
                name = name.mid(1, name.size() - 2);
            m_items.push_back(
                {w.source(first, equals - 1), name, binds.front(), w.source(equals + 1, last - 1), equals + 2 == last});
        }
        first = last + 1;
    }
    if (m_items.empty())
        return;
    m_table = w.source(1, set - 1);
    m_where = w.source(where, end - 1);
}

// Expects at least one index, each below items().size(), and does not check them.
QString WrittenColumns::readBack(const std::vector<std::size_t>& chosen) const
{
    QStringList columns;
    for (const std::size_t i : chosen) {
        columns << m_items[i].column;
        if (!m_items[i].plain)
            columns << m_items[i].value;
    }
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + m_table + u' '
           + m_where;
}

}  // namespace zelva::dataset
