#pragma once

#include <vector>

#include <QString>
#include <QStringView>

namespace zelva::db {

// The tokens of Oracle SQL text. Every character of the input belongs to
// exactly one token, so the input is the concatenation of its tokens and a
// rewrite that touches no token gives back the text unchanged.
enum class TokenKind {
    Space,       // blanks, tabs, line breaks
    Comment,     // "-- ..." up to the line break (not included), "/* ... */"
    String,      // '...' with '' inside for a quote
    QuotedName,  // "..." (Oracle names it case-sensitively)
    Identifier,  // [A-Za-z_][A-Za-z0-9_$#]*: keywords too
    Number,      // 1, 1.5, .5, 1e3, 1.5E-3
    Bind,        // :NAME or :1
    Operator,    // || <= >= <> != ^= := => (+) .. and the one-character ones
    Punct,       // ( ) , ; .
};

struct Token {
    TokenKind kind;
    qsizetype begin;
    qsizetype length;
};

// Splits the text into tokens. An unterminated string, quoted name or
// comment, and a character that starts no token, raise EDatabaseError
// naming the place: a statement cut short is never guessed at.
[[nodiscard]] std::vector<Token> tokenize(QStringView sql);

}  // namespace zelva::db
