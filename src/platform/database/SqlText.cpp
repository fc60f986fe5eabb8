/*
 * Checks names and lists that are to be pasted into SQL, writes text literals, and reads
 * statements for their parameters and for whether they only query. The name checks share one small
 * reader: readPart takes a part from a position, readName joins parts at the dots, and a text is
 * accepted only when it has been read to its end. A checked text is returned as it came, not
 * corrected; a bad one raises an EDatabaseError. The statement readers work on the tokenizer's
 * tokens instead.
 */
#include "platform/database/SqlText.h"

#include <vector>

#include <QHash>
#include <QSet>
#include <QStringList>

#include "platform/core/Errors.h"
#include "platform/database/SqlTokenizer.h"

namespace zelva {
namespace {

bool isAsciiLetter(QChar c)
{
    // QChar::isLetter would accept accented letters too, which an unquoted name may not hold here.
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool isNameChar(QChar c)
{
    return isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')
           || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Reads one name part from pos; false when there is none there.
bool readPart(const QString& text, qsizetype& pos)
{
    if (pos >= text.size())
        return false;
    if (text[pos] == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), pos + 1);
        // An unclosed quote or an empty pair is no name. The part ends at the next quote, so a
        // doubled one is not read as an escape.
        if (close < 0 || close == pos + 1)
            return false;
        for (qsizetype i = pos + 1; i < close; ++i)
            if (text[i].category() == QChar::Other_Control)
                return false;
        pos = close + 1;
        return true;
    }
    if (!isAsciiLetter(text[pos]))
        return false;
    while (pos < text.size() && isNameChar(text[pos]))
        ++pos;
    return true;
}

// A whole dotted name from pos.
bool readName(const QString& text, qsizetype& pos)
{
    if (!readPart(text, pos))
        return false;
    while (pos < text.size() && text[pos] == QLatin1Char('.')) {
        ++pos;
        // A dot must be followed by a part: "BANCO." and "BANCO..X" are refused.
        if (!readPart(text, pos))
            return false;
    }
    return true;
}

bool isName(const QString& text)
{
    qsizetype pos = 0;
    // "BANCO X" is read up to position 5 of 7 and so is no name.
    return readName(text, pos) && pos == text.size();
}

[[noreturn]] void refuse(const QString& what, const QString& text)
{
    throw EDatabaseError(what + QStringLiteral(" inválido na instrução SQL: \"") + text + QLatin1Char('"'));
}

}  // namespace

bool IsReadOnlyQuery(const QString& sql)
{
    std::vector<db::Token> tokens;
    try {
        tokens = db::tokenize(sql);
    } catch (const EDatabaseError&) {
        // Text that cannot be split into tokens cannot be judged, so it does not count as
        // read-only.
        return false;
    }
    QStringList palavras;
    for (const db::Token& t : tokens) {
        const QString texto = sql.mid(t.begin, t.length);
        if (t.kind == db::TokenKind::Punct && texto == u";")
            return false;
        // Words alone are collected. Before the first one, only blanks, comments and opening
        // parentheses may stand, as in "(SELECT".
        if (t.kind == db::TokenKind::Identifier)
            palavras << texto.toUpper();
        else if (t.kind == db::TokenKind::Punct && texto == u"(" && palavras.isEmpty())
            continue;
        else if (t.kind != db::TokenKind::Space && t.kind != db::TokenKind::Comment && palavras.isEmpty())
            return false;
    }
    if (palavras.isEmpty() || (palavras.front() != u"SELECT" && palavras.front() != u"WITH"))
        return false;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        // Oracle lets a WITH clause declare functions and procedures, whose bodies can hold more
        // than a query.
        if (palavras[i] == u"FUNCTION" || palavras[i] == u"PROCEDURE")
            return false;
        // FOR UPDATE locks the rows it reads. Blanks and comments were not collected, so the two
        // words are neighbours however they are spaced.
        if (palavras[i] == u"FOR" && i + 1 < palavras.size() && palavras[i + 1] == u"UPDATE")
            return false;
    }
    return true;
}

QString QuotedLiteral(const QString& text)
{
    QString doubled = text;
    // COPO D'AGUA becomes 'COPO D''AGUA'.
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// Returns its own argument, so that the check can stand inside a concatenation. The reference
// lasts only as long as the text passed in.
const QString& CheckedIdentifier(const QString& text)
{
    if (!isName(text))
        refuse(QStringLiteral("Nome"), text);
    return text;
}

const QString& CheckedTableList(const QString& text)
{
    // The commas are split before names are read, so a quoted name that holds a comma is refused,
    // as is an empty item.
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& item : items) {
        const QString trimmed = item.trimmed();
        // A quoted name may hold a blank, so split after reading the name.
        qsizetype pos = 0;
        bool ok = readName(trimmed, pos);
        if (ok && pos < trimmed.size()) {
            ok = trimmed[pos].isSpace();
            while (ok && pos < trimmed.size() && trimmed[pos].isSpace())
                ++pos;
            // One alias may follow the name: "ZELVA_FIN.BANCO B" passes, but "BANCO AS B" does
            // not, as AS is read as the alias and B is left over.
            ok = ok && readPart(trimmed, pos) && pos == trimmed.size();
        }
        if (!ok)
            refuse(QStringLiteral("Lista de tabelas"), text);
    }
    return text;
}

const QString& CheckedColumnList(const QString& text)
{
    // The star is accepted only alone; "B.*" is refused below.
    if (text.trimmed() == QLatin1String("*"))
        return text;
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& item : items)
        if (!isName(item.trimmed()))
            refuse(QStringLiteral("Lista de colunas"), text);
    return text;
}

// The screens and routines read the parameters of the same few texts over
// and over, each in a query made for the moment: the names are kept by text.
QStringList BindNames(const QString& sql)
{
    // One table for each thread, so no lock is needed.
    thread_local QHash<QString, QStringList> known;
    if (const auto at = known.constFind(sql); at != known.cend())
        return *at;
    QStringList names;
    // A list of a thousand keys would compare each name with all before it.
    QSet<QString> seen;
    for (const db::Token& token : db::tokenize(sql)) {
        if (token.kind != db::TokenKind::Bind)
            continue;
        const QString name = sql.mid(token.begin + 1, token.length - 1);
        // Names that differ only in case are one parameter: ":ID" and then ":id" give the single
        // name "ID", in the spelling and at the place of the first.
        if (const QString folded = name.toCaseFolded(); !seen.contains(folded)) {
            seen.insert(folded);
            names.append(name);
        }
    }
    constexpr qsizetype kKept = 1024;
    // Emptied whole at 1024 texts, so statements that differ at each run cannot make it grow
    // without end.
    if (known.size() >= kKept)
        known.clear();
    known.insert(sql, names);
    return names;
}

}  // namespace zelva
