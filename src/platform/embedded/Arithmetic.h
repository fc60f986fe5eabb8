#pragma once

struct sqlite3;

namespace zelva::embedded {

struct SessionState;

// Oracle's NUMBER is decimal; SQLite computes on binary doubles, where
// 0.1 + 0.2 is not 0.3. The engine keeps Oracle's meaning by one rule:
// a REAL stands for the shortest decimal that reads back as it, and one of
// at most 15 significant digits (every amount, rate and literal of the
// system) is that decimal exactly (see ShortDecimal.h). The translator
// writes + - * / as calls of the functions registered here, and SUM and
// AVG replace SQLite's, so that on such decimals:
// - a sum, difference or product is the exact decimal whenever it has
//   15 significant digits or fewer: 0.1 + 0.2 = 0.3, 19.99 * 100 = 1999;
// - a quotient, or a product of longer fractions, is rounded half away
//   from zero to 15 significant digits (Oracle rounds at 38): 1 / 3 =
//   .333333333333333, so TO_CHAR shows 15 digits where Oracle shows 40;
// - a sum or difference past 15 digits (a day number plus a fraction of a
//   day) is SQLite's binary one, as is any operation where an operand
//   stands for no short decimal (a date with its time, SQRT's result);
// - integers stay INTEGER and exact; one that would leave 64 bits is
//   refused (ORA-01426) rather than turned binary; a divisor of 0 is
//   refused (ORA-01476) rather than giving NULL; text is read as TO_NUMBER
//   reads it.
// Comparisons stay SQLite's own, so indexes keep working: the nearest
// doubles of two short decimals compare as the decimals do.
// ora_add(a, b), ora_sub(a, b), ora_mul(a, b), ora_div(a, b); SUM(x), AVG(x)
// as aggregates and window functions. NULL gives NULL.
// ora_number(value, p, s, owner, table, column): what a NUMBER(p,s) column
// keeps of a value written to it, the translator's wrap of each value an
// INSERT or UPDATE writes there: rounded half away from zero to s places,
// refused with ORA-01438 (naming the column) past p digits.
// ora_cast_number(value, p, s): CAST(value AS NUMBER(p,s)), kept the same
// way; its refusal names the type, as there is no column.
void registerArithmetic(sqlite3* db, SessionState* state);

}  // namespace zelva::embedded
