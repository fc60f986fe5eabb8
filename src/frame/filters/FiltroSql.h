#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/core/Errors.h"
#include "platform/database/Connection.h"
#include "platform/database/Strings.h"

namespace zelva {

class TQuery;

// The SQL text the two filter builders write around a screen's main query.
// A value the user types reaches the text only as a literal: a text through
// the one quoting function (O'Brien cannot end the literal), a date as a
// TO_DATE of the date read back, a number as the number read; a field only
// as one quoted name.

// How a value is written, by the kind of its field.
enum class TTipoValorFiltro { Texto, Data, Numero };
[[nodiscard]] TTipoValorFiltro TipoValorFiltro(db::FieldType tipo);

// A typed value that is not what its field holds.
class EValorFiltro : public Exception {
public:
    enum Motivo { DataInvalida, NumeroInvalido };
    EValorFiltro(Motivo motivo, const QString& valor);
    [[nodiscard]] Motivo Razao() const { return m_motivo; }

private:
    Motivo m_motivo;
};

// The value as a literal of its kind: 'text' (apostrophes doubled);
// TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY') for a date typed d/m/yyyy; a number
// with an optional sign and one decimal separator ('.' or ',', written '.').
// Anything else raises EValorFiltro.
[[nodiscard]] QString LiteralFiltro(const QString& valor, TTipoValorFiltro tipo);

// The fields of the main query as both builders list them: each by the
// label the user knows it by, while the condition and the order are
// written with its name.
struct TCampoFiltro {
    QString Nome;
    QString Rotulo;
};

// The fields with the labels the lists show. A label left empty is the
// field's name made readable; one that two fields share is told apart by
// each field's readable name in parentheses ("Valor (Valor pago)"), the
// field it is the readable name of keeping it alone, so no two entries read
// alike and none shows a column's own name.
[[nodiscard]] std::vector<TCampoFiltro> RotulosFiltro(std::vector<TCampoFiltro> campos);

// The main query's fields in its order, each by the label it shows under
// on the screen (TField::DisplayLabel: a grid column's title, an edit's
// label), told apart as RotulosFiltro tells them.
[[nodiscard]] std::vector<TCampoFiltro> CamposFiltro(TQuery& consulta);

// The label of a field by its name (compared without regard to case) among
// the fields; a name that is none of them is shown as it is.
[[nodiscard]] QString RotuloFiltro(const std::vector<TCampoFiltro>& campos, const QString& nome);

// the expression builder

// The condition of the memo and the caller's extra condition: "(memo) AND
// (extra)", either one alone in parentheses, or empty.
[[nodiscard]] QString CondicaoFiltro(const QString& memo, const QString& extra);

// The memo is the user's own SQL, run on the user's own session: it may be
// any condition, but only a condition, so that it stays inside the
// parentheses of the wrapping select. Raises EDatabaseError for a ';', a
// parenthesis without its pair, a line comment (it would hide what the
// wrapping puts after it) or an unterminated string.
void VerificaCondicaoLivre(const QString& condicao);

// The order list from the chosen entries (a field name, with " desc" after
// it for a descending one): joined by commas, a plain name as it is, any
// other name and every descending one as a quoted name with " desc" after
// the quote: NOME and VALOR desc give NOME,"VALOR" desc.
[[nodiscard]] QString FormataOrderBy(const QStringList& ordem);

// The select around the base SQL: "SELECT * FROM ( base) X", the condition
// on a line " where ..." (with " and 1 = 0" for the test, which reads no
// rows; the test without a condition is " where 1 = 0"), and the order
// line "/* Clausula ORDER BY */ order by ..." when there is an order.
[[nodiscard]] QString SqlFiltro(const QString& base, const QString& condicao, const QString& ordem, bool teste);

// the criteria grid

// One row of the criteria table.
struct TCriterioFiltro {
    QString Conector;  // "E", "OU"; ignored on the first row
    QString Campo;
    QString Operador;  // "IGUAL", "ENTRE", "CONTENDO", ...
    QString Valor1;
    QString Valor2;
};

// The twelve operators, in the order the operator box lists them.
[[nodiscard]] const QStringList& OperadoresCriterio();

// Criteria that cannot be written (an unknown operator or field, a value
// that is not a number): the set is refused as a whole. A date that is not
// one raises EValorFiltro(DataInvalida) instead, which has its own message.
class ECriterioFiltro : public Exception {
public:
    using Exception::Exception;
};

// The kind of a field of the main query, none when it has no such field.
using TTipoCampo = std::function<std::optional<db::FieldType>(const QString& campo)>;

// The main query's SQL split for the criteria: the lines before its last
// WHERE marker (the condition part from the marker on goes) and the lines
// from its last ORDER BY marker on, kept for after the new condition. A
// marker on the first line counts as absent.
struct TSqlCriterios {
    TStrings Corpo;
    TStrings Cauda;
};
[[nodiscard]] TSqlCriterios SeparaSqlCriterios(const TStrings& sql);

// Adds the criteria to the body: the WHERE marker, "WHERE " and one line per
// row (connector, two blanks, the quoted field, the operator and its
// operand). Nothing for no rows.
void AdicionaCriterios(TStrings& corpo, const std::vector<TCriterioFiltro>& criterios, const TTipoCampo& tipoCampo);

// The test of the criteria: the body with "AND 1 = 0" (or "WHERE 1 = 0"
// without criteria), so that it reads no rows.
[[nodiscard]] TStrings SqlTesteCriterios(const TStrings& corpo, bool temCriterios);

}  // namespace zelva
