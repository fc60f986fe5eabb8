#pragma once

#include <QString>
#include <QStringList>

// What the title lists decide about a search without a widget or a
// database: the state blocks of "Abertos", "Liquidados" and "Vencidos",
// the search block of a field, the operators offered and what each becomes
// in the statement, and the typed text as it is bound.
namespace zelva {

// A search field of a list: its caption in the field combo, the parameter
// its block binds and how the typed text is converted. A number field that
// takes 0 for a text that is not a number says so.
struct CampoPesquisa {
    const char* caption;
    const char* parametro;
    enum Tipo { Texto, Numero, Data } tipo;
    bool zeroSeInvalido = false;
};

// The state blocks switched on by the three boxes: A "DATA_BAIXA IS NULL",
// B "due today or later", C "due before today", D "settled", F "due today or
// later, or settled"; none with all three or none checked.
[[nodiscard]] QStringList BlocosEstado(bool aberto, bool liquidado, bool vencido);

// "CRITERIO-" + the field's index with two digits.
[[nodiscard]] QString BlocoPesquisa(int campo);

// The operators offered: "Contendo", "Iniciado", "Finalizado" and the six
// comparisons for a text field; the comparisons alone for the others.
[[nodiscard]] QStringList OperadoresPesquisa(CampoPesquisa::Tipo tipo);

// What the operator becomes in the statement: LIKE for the three text
// operators, the comparison itself for the six others. Any other text is
// refused (EConvertError): the operator enters the statement's text, so it
// must be one of those offered.
[[nodiscard]] QString OperadorSql(const QString& operador);

enum class CasoPesquisa { Maiusculas, Minusculas, Identico };
// The typed text in the chosen case, trimmed, with the wildcards of the
// operator ("Contendo" on both sides, "Iniciado" after, "Finalizado" before).
[[nodiscard]] QString TextoPesquisa(const QString& texto, CasoPesquisa caso, const QString& operador);

}  // namespace zelva
