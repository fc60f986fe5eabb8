#pragma once

#include <QString>

#include "platform/database/Strings.h"

namespace zelva {

// How a search dialog opens: the list alone, or with the word-search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The markers the search dialogs and the list screens keep in their SQL, so
// that a search or an ordering can find and replace its own part.
inline constexpr const char* kClausulaWhere = "/* Clausula WHERE */";
inline constexpr const char* kClausulaOrderBy = "/* Clausula ORDER BY */";

// The bind a word search puts the typed word in. The word is a value from
// the user: bound, it can never change the statement (an apostrophe in
// O'Brien is only a letter).
inline constexpr const char* kPalavraPesquisa = "PALAVRA_PESQUISA";

// An operator of the search lists ("Contendo", "Iniciado", "Finalizado",
// "=", "<", "<=", ">", ">=", "<>") applied to a value: the text of the
// predicate, which ends with one blank and holds the bind ":PALAVRA_PESQUISA",
// and the value to bind there (trimmed, with the LIKE operators' percent
// signs). Any other operator raises.
struct TPredicado {
    QString Texto;
    QString Valor;
};
[[nodiscard]] TPredicado Predicado(const QString& operador, const QString& valor);

// How the word meets the column: both upper-cased, both lower-cased, or as
// they are.
enum class TCaixaPesquisa { Maiusculas, Minusculas, Identico };

// A result column as the search and the ordering write it: between double
// quotes. A name that would not stay one quoted name (a double quote or a
// control character in it, or empty) raises EDatabaseError.
[[nodiscard]] QString ColunaEntreAspas(const QString& fieldName);

// The line a word search puts after the WHERE marker ("WHERE
// Upper("NOME") LIKE :PALAVRA_PESQUISA "), and the value to bind.
struct TCondicaoPesquisa {
    QString Linha;
    QString Valor;
};
[[nodiscard]] TCondicaoPesquisa CondicaoPesquisa(const QString& coluna, const QString& operador,
                                                 const QString& palavra, TCaixaPesquisa caixa);

// The text a search dialog runs for the caller's SQL: "SELECT * FROM (",
// the SQL, ")", the WHERE and ORDER BY markers, and an ORDER BY line when
// an order field is given.
[[nodiscard]] TStrings SqlPesquisa(const QString& sql, const QString& orderField = QString());

// The text the multi-select search runs: "SELECT T.*  FROM (", the SQL,
// ") T ", and the WHERE and ORDER BY markers.
[[nodiscard]] TStrings SqlPesquisaReport(const QString& sql);

// The line the multi-select search adds after its word condition when the
// result has an active column: only the active rows (" AND "ATIVO" = 1 "),
// only the inactive ones, or an empty line with both ticked. The column is
// a checked identifier.
[[nodiscard]] QString LinhaFiltroAtivo(const QString& colunaAtivo, bool ativos, bool inativos);

// Puts a search's condition line after the last WHERE marker, in place of
// whatever lies between it and the last ORDER BY marker, so that searches in
// a row leave one condition. Raises when the markers are missing or out of
// order. A list whose own conditions stand before the search's names its
// marker (the entity list's "/*CONTINUACAO DA CLAUSULA WHERE*/").
void AplicaCondicao(TStrings& sql, const QString& linhaCondicao,
                    const QString& marcadorWhere = QString::fromUtf8(kClausulaWhere));

// The title-click ordering of the marker kind: everything from the last
// ORDER BY marker on is replaced by the marker and ORDER BY the quoted
// column, always ascending. Raises when the marker is missing.
void OrdenaPorMarcador(TStrings& sql, const QString& fieldName);

// The title-click ordering of the consultation screens: as
// OrdenaPorMarcador, but a query without the ORDER BY marker after its
// first line gets the WHERE marker added at its end first, so that it can
// be searched and ordered from then on.
void OrdenaConsulta(TStrings& sql, const QString& fieldName);

// The toggling ordering of OrdenaGrid as text: the SQL's condition is kept
// and its ORDER BY part replaced, ascending unless the text already orders
// ascending by this column (then descending).
[[nodiscard]] QString TextoOrdenaGrid(const QString& sqlText, const QString& fieldName);

// The single-query dialog's word value for its :WordSearch bind: trimmed,
// upper-cased, with the percent signs of the mode.
enum class TModoPalavra { Conteudo, IniciadoPor, FinalizadoPor };
[[nodiscard]] QString ValorPalavra(const QString& palavra, TModoPalavra modo);

}  // namespace zelva
