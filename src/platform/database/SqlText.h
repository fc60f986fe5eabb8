#pragma once

#include <QString>
#include <QStringList>

namespace zelva {

// Text the system's SQL must carry. Values are bound, always; these are for
// what cannot be bound.

// A literal for the statement text: the text between apostrophes, each
// apostrophe in it doubled (O'Brien -> 'O''Brien').
[[nodiscard]] QString QuotedLiteral(const QString& text);

// A table, column or sequence name given as text: one name or a dotted
// qualified name (ZELVA_FIN.BANCO), each part either letters, digits, _ $ #
// beginning with a letter, or a "quoted" name. Returns the text unchanged;
// anything else raises EDatabaseError naming it.
[[nodiscard]] const QString& CheckedIdentifier(const QString& text);

// A table list, "A.B X, C.D Y": checked names, each with an optional alias.
[[nodiscard]] const QString& CheckedTableList(const QString& text);

// A select list of names, "A, B.C", or "*".
[[nodiscard]] const QString& CheckedColumnList(const QString& text);

// Whether the text is one statement that only reads: a SELECT (a WITH
// before it, parentheses around it, set operators between selects), with
// no ";" that would end it and start another, no FOR UPDATE that would
// lock what it reads and no function or procedure declared in its WITH.
// SQL a user wrote runs only so; a text that does not tokenize is none.
[[nodiscard]] bool IsReadOnlyQuery(const QString& sql);

// The bind names (":NAME") of a statement, without the colon, once each in
// order of first appearance (compared without regard to case). Strings,
// quoted names and comments are skipped; ":=" and "::" are no binds.
[[nodiscard]] QStringList BindNames(const QString& sql);

// Whether two names of columns, parameters or databases are one, without
// regard to case (as QString::compare tells). No character's folded case is
// of another length in UTF-16, so names of other lengths differ at once, and
// a name written as it was found is not folded to be compared.
[[nodiscard]] inline bool SameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

}  // namespace zelva
