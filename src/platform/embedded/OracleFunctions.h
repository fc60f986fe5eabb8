#pragma once

#include <cstdint>

class QString;
struct sqlite3;
struct sqlite3_context;

namespace zelva::embedded {

struct SessionState;

// Registers Oracle's SQL functions on a connection, with Oracle's rules
// where SQLite's built-ins of the same name differ (ours replace them on
// this connection):
// - '' is NULL: NVL('', 'x') = 'x', LENGTH('') is NULL, and no function
//   returns ''.
// - Text counts characters: SUBSTR('ação', 2, 2) = 'çã'.
// - Numbers round on their decimal value, half away from zero:
//   ROUND(1.005, 2) = 1.01. A REAL counts as the decimal it stands for (see
//   Arithmetic.h, whose + - * /, SUM and AVG come with these); an INTEGER
//   stays one and exact.
// - Dates are day numbers (see TDateTime), so a function cannot tell a date
//   from a number by its value: TRUNC(x) and ROUND(x) treat both alike (the
//   same thing for positive day numbers); a unit argument ('MM', 'YYYY')
//   makes x a date; TO_CHAR(x) alone writes a number, TO_CHAR(x, model) a
//   date or a number as the model is one or the other. Text where a date is
//   due is read with the session's NLS date format.
// - Month and day names are English, as under NLS_DATE_LANGUAGE AMERICAN.
// Session functions for the translator: ora_sysdate() (SYSDATE, in whole
// seconds), ora_user() (USER), ora_uid() (UID), ora_concat(a, b, ...) (||,
// NULL parts as ''), ora_date_to_char(d) (TO_CHAR of a known date),
// ora_remove(s, a, b, ...) (REPLACE(REPLACE(s, a), b)...).
// A value or model a function cannot take fails the statement with
// Oracle's error text naming it ("ORA-01843: não é um mês válido: ...").
// The state must outlive the connection; functions read it at each call.
void registerOracleFunctions(sqlite3* db, SessionState* state);

// A text answer of a function, as every function hands one to SQLite:
// empty is NULL, as Oracle has it, and the rest goes ending in its NUL,
// which spares SQLite a copy of it for the next reader of it as text.
void resultText(sqlite3_context* ctx, const QString& text);

// How many times a TO_CHAR read its model from the model's text: once a
// statement for a model written in it, whatever the number of rows.
[[nodiscard]] std::uint64_t toCharModelsRead();
// How many times a TO_CHAR wrote its answer: once a statement for a value,
// model and NLS all the same on every row, as TO_CHAR(:HOJE, 'DD/MM/YYYY').
[[nodiscard]] std::uint64_t toCharAnswersWritten();

}  // namespace zelva::embedded
