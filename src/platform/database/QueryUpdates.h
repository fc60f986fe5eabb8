#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

#include "platform/database/Connection.h"
#include "platform/database/WrittenColumns.h"

namespace zelva {
class TQuery;
class TStrings;
}

namespace zelva::dataset {

enum UpdateKind { ukModify, ukInsert, ukDelete };

struct UpdateChange {
    UpdateKind kind;
    int newRow;  // buffer row of the new values; -1: none
    int oldRow;  // buffer row of the values as read
};

// A column's value on a buffer row (-1: null), as a statement binds it;
// nullopt when the query has no column of that name.
using ColumnValue = std::function<std::optional<db::BindValue>(int row, QStringView column)>;
// The query's column of that name as its statement described it; nullptr
// when it has none.
using ColumnDescription = std::function<const db::ColumnInfo*(QStringView column)>;

// The refusal of a save whose row another session changed since it was read.
[[nodiscard]] QString rowChangedMessage();

// Writes a query's changed rows through its update object. The statements
// stay prepared while their text and the session do.
class UpdateWriter {
public:
    // Runs each change's statement with the row's values bound (":COL" the
    // new value, ":OLD_COL" the one read), in one transaction of the query's
    // database: one started here is ended here. An update object whose
    // statements hold only comments writes nothing (the rows live in the
    // query alone). A statement of INSERT, UPDATE or DELETE must touch one row.
    //
    // Unless the query's UpdateMode says otherwise, a changed row is first
    // read back, in the same transaction: every column the modify statement
    // writes from a field that holds that very column as read must still
    // hold the value read, or already the one written; else another session
    // changed it meanwhile, and the save is refused (rowChangedMessage),
    // nothing written.
    void write(TQuery& query, const std::vector<UpdateChange>& changes, const ColumnValue& value,
               const ColumnDescription& describe);
    // The session goes: statements are prepared again on the next.
    void drop();

private:
    struct Prepared {
        std::unique_ptr<db::Statement> statement;
        db::Connection* session = nullptr;
        QString text;
        db::Statement& on(db::Connection& session, const QString& text);
    };
    struct Statement {
        Prepared prepared;
        QStringList lines;
        bool checked = false;
        bool runs = false;  // holds more than comments
        bool dml = false;   // INSERT, UPDATE or DELETE: must touch one row
        WrittenColumns written;  // a modify statement's
    };
    Statement& statementFor(UpdateKind kind, const TStrings& text);
    void refuseChangedRow(Statement& modify, const UpdateChange& change, db::Connection& session,
                          const ColumnValue& value, const ColumnDescription& describe, const TStrings& text);
    Statement m_statements[3];
    Prepared m_readBack;
};

}  // namespace zelva::dataset
