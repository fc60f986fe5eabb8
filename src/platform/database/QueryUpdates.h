#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

#include "platform/database/Connection.h"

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

// Writes a query's changed rows through its update object. The statements
// stay prepared while their text and the session do.
class UpdateWriter {
public:
    // Runs each change's statement with the row's values bound (":COL" the
    // new value, ":OLD_COL" the one read), in one transaction of the query's
    // database: one started here is ended here. An update object whose
    // statements hold only comments writes nothing (the rows live in the
    // query alone). A statement of INSERT, UPDATE or DELETE must touch one row.
    void write(TQuery& query, const std::vector<UpdateChange>& changes, const ColumnValue& value);
    // The session goes: statements are prepared again on the next.
    void drop();

private:
    struct Statement {
        std::unique_ptr<db::Statement> statement;
        db::Connection* session = nullptr;
        QStringList lines;
        bool checked = false;
        bool runs = false;  // holds more than comments
        bool dml = false;   // INSERT, UPDATE or DELETE: must touch one row
    };
    Statement& statementFor(UpdateKind kind, const TStrings& text);
    Statement m_statements[3];
};

}  // namespace zelva::dataset
