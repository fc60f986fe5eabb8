#pragma once

#include <vector>

#include <QString>

#include "platform/database/Database.h"

namespace zelva::host {

// What the host tells the library about its session.
struct HandOverFacts {
    QString user;
    QString server;    // the database file
    QString password;  // the login's; never printed, never committed
    int language = 1;
    int company = 1;
};

struct HandOverRow {
    QString name;  // "*BDE*" + parameter name
    int order = 0; // N_VALUE: the library builds its parameter lines in this order
    QString value;
};

[[nodiscard]] std::vector<HandOverRow> handOverRows(const HandOverFacts& facts);

// The hand-over rows in ZELVA.ZELVA_SESSION, written inside a transaction
// that stays open while the library reads and deletes them in DBSync. The
// host commits only after that, so the row holding the password is never
// committed; leaving the scope without Commit rolls all of it back.
class HandOver {
public:
    HandOver(TDatabase& database, const HandOverFacts& facts);
    // Refuses, leaving the rows to the rollback, while any of them is still
    // there: the library did not take them, and committing would store the
    // password.
    void Commit();

private:
    TDatabase& m_database;
    TTransaction m_transaction;
};

}  // namespace zelva::host
