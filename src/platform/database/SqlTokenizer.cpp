/*
 * Cuts SQL text into tokens in one pass from left to right. Each turn of the loop looks at the
 * character at i, with up to two more after it, to choose a branch; the branch moves i past the
 * token and sets its kind, and the foot of the loop records the stretch from start to i. The order
 * of the branches carries meaning: longer or more specific forms are tried before the single
 * characters they begin with. Tokens hold positions only, so a caller needs the same text to read
 * them.
 */
#include "platform/database/SqlTokenizer.h"

#include "platform/core/Errors.h"

namespace zelva::db {
namespace {

bool isNameStart(QChar c)
{
    return c == u'_' || (c.unicode() < 128 ? ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) : c.isLetter());
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'$' || c == u'#';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void fail(QStringView sql, qsizetype at, const QString& what)
{
    // The line number is what a reader of a script file looks for.
    int line = 1;
    for (qsizetype i = 0; i < at && i < sql.size(); ++i)
        if (sql[i] == u'\n')
            ++line;
    throw EDatabaseError(what + QStringLiteral(" (linha ") + QString::number(line) + QStringLiteral(")"));
}

}  // namespace

std::vector<Token> tokenize(QStringView sql)
{
    std::vector<Token> tokens;
    tokens.reserve(static_cast<std::size_t>(sql.size() / 3 + 1));
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Past the end this gives the null character, which is no digit, letter or sign, so lookahead
    // needs no bounds check of its own.
    auto at = [&](qsizetype k) { return k < n ? sql[k] : QChar(); };
    while (i < n) {
        const qsizetype start = i;
        const QChar c = sql[i];
        TokenKind kind;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace())
                ++i;
            kind = TokenKind::Space;
        } else if (c == u'-' && at(i + 1) == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            kind = TokenKind::Comment;
        } else if (c == u'/' && at(i + 1) == u'*') {
            i += 2;
            while (i < n && !(sql[i] == u'*' && at(i + 1) == u'/'))
                ++i;
            if (i >= n)
                fail(sql, start, QStringLiteral("Comentário não terminado"));
            i += 2;
            kind = TokenKind::Comment;
        } else if (c == u'\'' || c == u'"') {
            // Oracle doubles the delimiter inside: 'it''s', "a""b".
            ++i;
            for (;;) {
                if (i >= n)
                    fail(sql, start, c == u'\'' ? QStringLiteral("Literal de texto não terminado")
                                                : QStringLiteral("Nome entre aspas não terminado"));
                if (sql[i] == c) {
                    // At the first inner apostrophe of 'it''s' the next character is one too, so
                    // both are passed; a lone one closes the token.
                    if (at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            if (c == u'"' && i - start == 2)
                fail(sql, start, QStringLiteral("Nome entre aspas vazio"));
            kind = c == u'\'' ? TokenKind::String : TokenKind::QuotedName;
        } else if (isNameStart(c)) {
            while (i < n && isNamePart(sql[i]))
                ++i;
            kind = TokenKind::Identifier;
        } else if (isDigit(c) || (c == u'.' && isDigit(at(i + 1)))) {
            while (i < n && isDigit(sql[i]))
                ++i;
            // "1..5" does not occur in SQL; a dot followed by a name is not a
            // fraction either ("t.1" is no column), so only digits continue.
            if (at(i) == u'.' && at(i + 1) != u'.') {
                ++i;
                while (i < n && isDigit(sql[i]))
                    ++i;
            }
            // The exponent is taken only with a digit behind it: 1E-3 is one number, while 1EM
            // gives the number 1 and the identifier EM.
            if ((at(i) == u'e' || at(i) == u'E')
                && (isDigit(at(i + 1)) || ((at(i + 1) == u'+' || at(i + 1) == u'-') && isDigit(at(i + 2))))) {
                i += 2;
                while (i < n && isDigit(sql[i]))
                    ++i;
            }
            kind = TokenKind::Number;
        } else if (c == u':' && (isNameStart(at(i + 1)) || isDigit(at(i + 1)))) {
            // A bind; ":=" (assignment) and "::" are operators, never binds.
            ++i;
            while (i < n && isNamePart(sql[i]))
                ++i;
            kind = TokenKind::Bind;
        } else if (c == u'(' && at(i + 1) == u'+' && at(i + 2) == u')') {
            // Taken whole, the outer join mark yields no parenthesis tokens for code that counts
            // nesting.
            i += 3;
            kind = TokenKind::Operator;
        } else if (c == u'(' || c == u')' || c == u',' || c == u';' || c == u'.') {
            ++i;
            kind = TokenKind::Punct;
        } else {
            const QChar d = at(i + 1);
            static constexpr char16_t twoChar[][2] = {{u'|', u'|'}, {u'<', u'='}, {u'>', u'='}, {u'<', u'>'},
                                                      {u'!', u'='}, {u'^', u'='}, {u':', u'='}, {u'=', u'>'},
                                                      {u':', u':'}, {u'.', u'.'}, {u'*', u'*'}};
            bool two = false;
            for (const auto& op : twoChar)
                if (c == op[0] && d == op[1])
                    two = true;
            if (two) {
                i += 2;
            } else if (QStringView(u"+-*/=<>|!^@%&?:~[]{}").contains(c)) {
                ++i;
            } else {
                fail(sql, start, QStringLiteral("Caractere inesperado '") + c + QStringLiteral("' no comando SQL"));
            }
            kind = TokenKind::Operator;
        }
        // Each branch moved i by at least one, so the loop ends and the tokens follow on without a
        // gap.
        tokens.push_back(Token{kind, start, i - start});
    }
    return tokens;
}

}  // namespace zelva::db
