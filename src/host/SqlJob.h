#pragma once

#include <vector>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "host/CommandLine.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva::host {

// A column of the printed table: numbers are aligned to the right.
struct TableColumn {
    QString header;
    bool alignRight = false;
};

// Header, a rule of dashes, then one line per row, columns two blanks apart
// and as wide as their widest text; then "(N linha(s))".
[[nodiscard]] QString formatTable(const std::vector<TableColumn>& columns, const std::vector<QStringList>& rows);

// A value as the table shows it: NULL empty, dates "dd/mm/yyyy" with the
// time when it is not midnight, numbers without a locale.
[[nodiscard]] QString cellText(const TField& field);

// True when the statement returns rows (SELECT or WITH), looking past
// blanks, comments and opening parentheses.
[[nodiscard]] bool returnsRows(const QString& statement);

// Runs one statement on the database object and gives the text to print:
// the table of a query, or "N linha(s) afetada(s)". Errors propagate.
[[nodiscard]] QString runSqlStatement(TDatabase& database, const QString& statement);

// sql "STATEMENT"
struct SqlArgs {
    QString statement;
};
[[nodiscard]] SqlArgs parseSql(CommandArguments& arguments);
// Runs the statement on a session of the host's own: no library is loaded.
[[nodiscard]] int runSql(const SqlArgs& sql, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
