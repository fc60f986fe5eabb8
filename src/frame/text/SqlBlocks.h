#pragma once

#include <QString>
#include <QStringList>

// Text rewriting of the statements and small text checks: the optional
// blocks a statement carries in comments, replacement without re-scanning,
// joining and splitting lines, and the characters names and addresses may
// hold. Pure: text in, text out.
namespace zelva {

// Every occurrence of search replaced, scanning from the left and going on
// after each replacement, so inserted text is never scanned again ("a" by
// "aa" in "aaa" gives "aaaaaa"). An empty search finds nothing.
[[nodiscard]] QString SubstituiTexto(const QString& texto, const QString& busca, const QString& substituto);

// Switches the named optional blocks of a statement. Inactive, a block M is
// one comment, "/*M(R) ... M(R)*/", with its parameter marks written "::" so
// they do not count as parameters; active, its markers are the comments
// "/*M(I)*/" and "/*M(F)*/" and its marks are ":". Every block of each name
// is switched; a name without its markers leaves the text as it is. The
// closing marker is looked for after the opening one, so a stray closing
// marker ahead of its block never cuts the statement.
[[nodiscard]] QString AtivaBlocoSQLTexto(const QString& sql, const QStringList& blocos, bool ativar);

// Each line trimmed and followed by one blank, all joined, the result trimmed.
[[nodiscard]] QString JuntaLinhas(const QString& texto);

// Line breaks are removed first (the lines run together), then the text is
// split at every character found in delimitadores; empty pieces are kept.
[[nodiscard]] QStringList SeparaTexto(const QString& texto, const QString& delimitadores);

// The text without "!", ":", "<", ">", "?", "Ç" and "ç".
[[nodiscard]] QString RemoveCaracteresEspeciais(const QString& texto);

// Only ASCII letters, digits, "_", "-" and "."; true for an empty text.
[[nodiscard]] bool VerificaCaracteresValidos(const QString& texto);

// An e-mail address as the entity screens accept it; an empty one (no
// address given) is valid. Needs a local part, a domain of 5 characters or
// more whose first dot has at least two characters after it, and nothing
// but the characters of VerificaCaracteresValidos on either side of the "@".
[[nodiscard]] bool ValidaEmail(const QString& email);

}  // namespace zelva
