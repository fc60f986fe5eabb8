#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace zelva {

// Why the complement typed for an instruction is refused, by the
// instruction's TIPO_COMPLEMENTO: "N" a number not below zero, "D" a day
// "dd/mm/aaaa" that exists; any other kind takes whatever was typed.
[[nodiscard]] std::optional<QString> RecusaComplemento(const QString& tipoComplemento, const QString& complemento);

// The value rounded to cents as the instruction list sums them: the cents
// of the fraction, a hundredth more when the next digit is 5 or above.
[[nodiscard]] double Truncar(double Valor);

// How the filter text is compared: upper-cased, lower-cased or as typed.
enum class CaixaFiltro { Maiusculas, Minusculas, Identico };

// The operators of the filter bar, in its order.
[[nodiscard]] const QStringList& OperadoresFiltro();

// The filter line of the title search and the value bound to its
// :filtro parameter (wildcards already around it for the pattern
// operators).
struct FiltroTitulo {
    QString linha;
    QString valor;
};
// Only a column of the title query and an operator of the bar make a
// filter (nullopt otherwise), so nothing typed reaches the statement but
// the bound value.
[[nodiscard]] std::optional<FiltroTitulo> MontaFiltroTitulo(const QStringList& colunas, const QString& coluna,
                                                            const QString& operador, const QString& texto,
                                                            CaixaFiltro caixa);

// The search statement: the inner query wrapped, its filter line between
// the WHERE and ORDER BY markers.
[[nodiscard]] QString TextoPesquisaTitulo(const QString& interna, const QString& linhaFiltro);

// The statement ordered by the field: an ordering added before is
// replaced, so clicking titles never piles them up.
[[nodiscard]] QString OrdenaTextoSql(const QString& sql, const QString& campo);

}  // namespace zelva
