#pragma once

#include <functional>

#include <QString>

#include "platform/core/Errors.h"
#include "platform/database/Connection.h"

namespace zelva {

class TQuery;

// A column's name made readable where no screen gives it a label:
// "CODIGO_EMPRESA" reads "Codigo empresa".
[[nodiscard]] QString readableName(const QString& column);

// The text of one column's value in the row that was written, as the user
// typed it ("237", "16/12/2026"); empty when unknown.
using RefusedValue = std::function<QString(const QString& column)>;
// A bound value as that text: whole numbers without decimals, others in the
// Brazilian form, dates "dd/mm/yyyy".
[[nodiscard]] QString refusedValueText(const db::BindValue& value);

// A refusal of the database told in the user's words: the fields by the
// labels of the query that wrote them (TField::DisplayLabel; a column the
// query has not by its readable name), the row by the query's RecordName,
// another table by its readable name; never a table's or constraint's own
// name, nor the engine's words. Refusals of no kind it knows (and the
// privilege and length errors, read from the database's text) keep the
// text as it is: the result is then empty.
//   Já existe um banco com Código 237.
//   Campo obrigatório não preenchido: Nome.
//   O banco não pode ser excluído: ainda há registros de conta corrente que se referem a ele.
[[nodiscard]] QString refusalInUserWords(const EDatabaseError& error, TQuery* query, const RefusedValue& value);

// Raises the error again in the user's words when refusalInUserWords has
// some; else raises it as it came.
[[noreturn]] void raiseInUserWords(const EDatabaseError& error, TQuery* query, const RefusedValue& value);

}  // namespace zelva
