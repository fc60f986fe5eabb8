#pragma once

#include <QString>

class QFont;

// The written-out texts of a promissory note: the due date and the amount
// in words, and the two lines each takes on the note, filled with
// asterisks to the edge so that nothing can be written after them.
namespace zelva {

class TExtenso;

// "cinco dia(s) do mês de Março do ano de dois mil e vinte e cinco": the
// day and the year in words by the plain-number component, the month as
// the note's query names it.
[[nodiscard]] QString TextoVencimentoNota(const TExtenso& numeros, int dia, const QString& mes, int ano);

struct LinhasNota {
    QString linha1;
    QString linha2;
};

// The text followed by 300 " *" broken as a word-wrapping text of the font
// and width breaks it; each of the first two lines then gets 80 " *" more,
// so that the line, clipped at the label's edge, ends in asterisks.
[[nodiscard]] LinhasNota LinhasComAsteriscos(const QString& texto, const QFont& font, double largura);

}  // namespace zelva
