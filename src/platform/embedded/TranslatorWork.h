#pragma once

#include <initializer_list>

// The working state shared by the translator's units: the tokens of one
// statement and the edits made on them. Not part of the engine's interface.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/database/SqlTokenizer.h"
#include "platform/embedded/Translator.h"

namespace zelva::embedded::detail {

using db::Token;
using db::TokenKind;

[[noreturn]] void unsupported(const QString& construct);
// The statement ends before what it must still hold, named by missing
// ("a condição depois de AND").
[[noreturn]] void incomplete(const QString& missing);
// How deep parentheses, CASE and PL/SQL blocks may nest. The translator reads
// them recursively, so a statement nested without end would exhaust the
// stack; SQLite's own parser takes a little more than this.
constexpr int kMaxNesting = 64;
[[noreturn]] void nestedTooDeep();
// A name written for SQLite in double quotes, inner quotes doubled.
[[nodiscard]] QString quoteName(const QString& name);
// Whether an (upper-case) word is one of the list.
[[nodiscard]] bool anyOf(QStringView word, std::initializer_list<QStringView> list);

class Work;

// Words that end an operand (SELECT, AND, THEN, ...): an expression never
// runs across them.
[[nodiscard]] bool isBoundaryWord(QStringView upperWord);
// The token is, or starts, an operand: a number, text, bind, name.
[[nodiscard]] bool isOperandToken(const Work& w, int i);
// The token closes an operand, so a following sign is binary.
[[nodiscard]] bool endsOperand(const Work& w, int i);
[[nodiscard]] bool isSign(const Work& w, int i);
// A statement ends at its last token; a ';' or "/" after it is the script's.
[[nodiscard]] int lastToken(const Work& w);
// The items between the parens that open at open, split at their commas
// outside inner parens: first and last token each.
[[nodiscard]] std::vector<std::pair<int, int>> parenItems(const Work& w, int open);
// ", 'OWNER', 'TABLE', 'COLUMN'" (NULL for no owner, quotes doubled): the
// last arguments of the engine's column checks, which name the column in
// the error they raise.
[[nodiscard]] QString columnNaming(const QString& owner, const QString& table, const QString& column);

// A table named in a statement, as SQLite names it, and as Oracle does:
// owner (empty when the statement names none) and name.
struct TableRef {
    QString sqliteName, owner, table;
    int end = -1;  // its last token
};
// The table whose name starts at token i.
[[nodiscard]] TableRef tableAt(const Work& w, int i);
// The column of the name, whatever its case; nullptr when none.
[[nodiscard]] const TableColumn* columnNamed(const std::vector<TableColumn>& columns, const QString& name);

// Tokens are addressed by their index among the significant ones (no space,
// no comment); edits are kept per token so that a rewrite never disturbs the
// text around it, and the output is the tokens' texts with the edits applied.
// Reading past either end is safe and finds nothing there: no kind a
// statement's token has, no text, no depth, no match. A rewrite that would
// edit past the end means the statement ended early, and it is refused.
class Work {
public:
    Work(QStringView text, const Catalog& catalog);

    [[nodiscard]] int size() const { return static_cast<int>(m_sig.size()); }
    [[nodiscard]] bool has(int i) const { return i >= 0 && i < size(); }
    // Space for an index past either end: no significant token is of it.
    [[nodiscard]] TokenKind kind(int i) const
    {
        return has(i) ? m_all[std::size_t(m_sig[std::size_t(i)])].kind : TokenKind::Space;
    }
    [[nodiscard]] QStringView text(int i) const;
    // Upper case text of an identifier, empty for every other kind.
    [[nodiscard]] const QString& up(int i) const { return has(i) ? m_up[std::size_t(i)] : m_none; }
    [[nodiscard]] bool is(int i, QStringView keyword) const { return has(i) && m_up[std::size_t(i)] == keyword; }
    [[nodiscard]] bool isPunct(int i, QChar c) const;
    [[nodiscard]] bool isOp(int i, QStringView op) const;
    [[nodiscard]] bool isName(int i) const
    {
        return has(i) && (kind(i) == TokenKind::Identifier || kind(i) == TokenKind::QuotedName);
    }
    // A name as Oracle resolves it: upper case unless quoted, and then
    // exactly as written without its quotes.
    [[nodiscard]] QString nameOf(int i) const;
    // The database link written right after the name ending at token i
    // ("TABELA@MASTER", "SEQ.NEXTVAL@MASTER", "PKG.PROC@MASTER(...)"), upper
    // case; empty when there is none. The '@' and the link are no tokens of
    // their own: every rewrite sees the name alone, and the rewrite of the
    // name itself takes its link from here.
    [[nodiscard]] const QString& linkOf(int i) const
    {
        const auto it = m_links.find(i);
        return it == m_links.end() ? m_none : it->second;
    }
    // The link a name ending at token i reaches: its own, else the one the
    // whole statement runs over (a routine's statement run over a link).
    [[nodiscard]] const QString& linkFor(int i) const
    {
        const QString& own = linkOf(i);
        return own.isEmpty() ? catalog.link : own;
    }
    // Every link the statement reaches, each once.
    [[nodiscard]] QStringList linksUsed() const;
    // The last significant token of the dotted name starting at i.
    [[nodiscard]] int chainEnd(int i) const
    {
        int j = i;
        while (isPunct(j + 1, u'.') && isName(j + 2))
            j += 2;
        return j;
    }
    // Paren depth outside the token ('(' and ')' count as outside), -1 past
    // either end; the matching paren, or CASE/END, or -1.
    [[nodiscard]] int depth(int i) const { return has(i) ? m_depth[std::size_t(i)] : -1; }
    [[nodiscard]] int match(int i) const { return has(i) ? m_match[std::size_t(i)] : -1; }
    // The '(' starts a subquery.
    [[nodiscard]] bool isSubquery(int i) const { return isPunct(i, u'(') && (is(i + 1, u"SELECT") || is(i + 1, u"WITH")); }

    void replace(int i, const QString& text);
    // Every token from significant i to j inclusive (spaces and comments
    // between them too) gives no text; comments stay when asked.
    void blank(int i, int j, bool keepComments = false);
    // Blanks the space tokens right before significant i.
    void blankSpaceBefore(int i);
    void prepend(int i, const QString& text);
    void append(int i, const QString& text);
    [[nodiscard]] bool isBlanked(int i) const;
    // A rewrite gave the token a text of its own (or none).
    [[nodiscard]] bool isReplaced(int i) const { return has(i) && m_edit[std::size_t(m_sig[std::size_t(i)])].replaced; }
    [[nodiscard]] bool spaceAfter(int i) const
    {
        if (!has(i))
            return false;
        const auto k = std::size_t(m_sig[std::size_t(i)]) + 1;
        return k < m_all.size() && m_all[k].kind == TokenKind::Space;
    }
    // The current output of significant tokens i..j with what lies between.
    [[nodiscard]] QString textOf(int i, int j) const;
    [[nodiscard]] QString output() const;
    // Source position of significant token i, and past its end; the end of
    // the text past the last token.
    [[nodiscard]] qsizetype begin(int i) const { return has(i) ? m_all[std::size_t(m_sig[std::size_t(i)])].begin : m_src.size(); }
    // A name's end is its link's, so a statement cut out of the text
    // keeps the link of its last name.
    [[nodiscard]] qsizetype end(int i) const
    {
        if (!has(i))
            return m_src.size();
        const auto link = m_linkEnds.find(i);
        const auto& t = m_all[link == m_linkEnds.end() ? std::size_t(m_sig[std::size_t(i)]) : link->second];
        return t.begin + t.length;
    }
    [[nodiscard]] QStringView source() const { return m_src; }

    const Catalog& catalog;

private:
    struct Edit {
        QString text, pre, post;
        bool replaced = false;
    };
    void appendToken(QString& out, std::size_t k) const;
    // The token's index among all tokens; an edit past the end refuses the statement.
    [[nodiscard]] std::size_t editable(int i) const;

    QStringView m_src;
    std::vector<Token> m_all;
    std::vector<int> m_sig;
    std::vector<QString> m_up;
    std::vector<int> m_depth;
    std::vector<int> m_match;
    std::vector<Edit> m_edit;
    std::map<int, QString> m_links;         // significant token -> the link after it
    std::map<int, std::size_t> m_linkEnds;  // significant token -> the link's token
    const QString m_none;
};

}  // namespace zelva::embedded::detail

namespace zelva::embedded::detail {

// a + b, a - b, a * b, a / b -> ora_add(a, b), ... with Oracle's grouping,
// and decimal literals written so that SQLite reads them exactly; a literal
// of more than 15 significant digits is refused (see Arithmetic.h).
void rewriteArithmetic(Work& w);
// Each value an INSERT or UPDATE writes to a NUMBER(p,s) column (as the
// catalog tells) goes through ora_number, so it rounds to the column's
// scale and is refused past its precision, as Oracle keeps NUMBER.
void boundNumberColumns(Work& w);
// CAST(x AS NUMBER(p,s)) -> ora_cast_number(x, p, s): x rounded to s places
// and refused past p digits, as a column of the type keeps it.
void rewriteNumberCasts(Work& w);
// The digits and places of the bounded number type written at tokens
// first..last: NUMBER(p,s), NUMBER(p) (and NUMERIC, DECIMAL), INTEGER, INT
// and SMALLINT (NUMBER(38)); nothing for NUMBER alone and other types.
struct NumberBounds {
    int precision = 0;
    int scale = 0;
};
[[nodiscard]] std::optional<NumberBounds> numberTypeAt(const Work& w, int first, int last);
// "a || b || c" -> "ora_concat(a, b, c)": Oracle reads NULL as '' there.
void rewriteConcat(Work& w);
// Per SELECT, innermost first: Oracle's (+) outer joins become LEFT JOINs,
// a ROWNUM limit in the WHERE becomes LIMIT, ROWNUM in the select list a
// row number. With handedOut, the statement is one the session reads row by
// row, and the positions of the list's ROWNUM items the engine numbers as it
// hands the rows out go there (see Translation::rowNumbers).
void rewriteSelects(Work& w, std::vector<int>* handedOut);
// Scalar subqueries of one select list that read one column of the same
// row of a table, found by equality on each column of a unique key with the
// same values, become one LEFT JOIN of the table that each item reads its
// column from: one look-up a row where there were several. The key holds
// one row or none, so the join neither adds a row nor takes one away, and
// gives NULL where the subquery found no row; the column keeps its table's
// declaration. Needs the catalog's unique keys.
void foldKeyLookups(Work& w);
// A subquery that finds its rows by equality with a column of the outer
// row ("WHERE CT.K = T.K") finds none when that column is NULL: the
// condition "T.K IS NOT NULL" it implies goes before it, which SQLite
// checks before opening the subquery's tables, so a row without the key
// reads nothing. Each row's result stays the same.
void skipNullKeyLookups(Work& w);
// REPLACE(REPLACE(s, 'a'), 'b'), each a removal of a literal, as one call
// ora_remove(s, 'a', 'b'): the text a document's punctuation leaves is made
// once, not once a step. Before the rewrites that wrap operands: the calls
// it takes apart hold none of their edits yet.
void rewriteRemovals(Work& w);
// DECODE(e, s1, r1, ..., d) -> CASE ora_decode(e, s1, ...) WHEN 1 THEN r1
// ... ELSE d END: ora_decode finds the search that matches by DECODE's
// rules, and only the result chosen is worked out, where the function
// works out every one. The value handed out is the same.
void rewriteDecode(Work& w);
// Functions whose Oracle form SQLite has not: TO_CHAR of a date, TRIM(... FROM s).
void rewriteDateToChar(Work& w);
void rewriteTrim(Work& w);
// LISTAGG(...) WITHIN GROUP (ORDER BY ...) as one call of ora_listagg (Listagg.h).
void rewriteListagg(Work& w);
// Gives each item of the select lists whose names reach the caller (the
// statement's, a FROM subquery's, a compound's arms) the name Oracle gives it.
void nameColumns(Work& w);
// The hints of the items of the statement's own select list (see ColumnHint).
[[nodiscard]] std::vector<ColumnHint> describeColumns(const Work& w);

}  // namespace zelva::embedded::detail
