#pragma once

struct sqlite3;

namespace zelva::embedded {

struct SessionState;

// ora_listagg('<how>', value, separator, key, ...): the aggregate the
// translator writes for Oracle's LISTAGG. Null values are left out; the
// rest, as text (numbers as TO_CHAR writes them), are joined in the keys'
// order with the separator between; nothing left gives NULL. <how> starts
// with 'D' to keep one of each value, then gives each key its direction
// (A/D) and where its nulls go (F/L).
void registerListagg(sqlite3* db, SessionState* state);

}  // namespace zelva::embedded
