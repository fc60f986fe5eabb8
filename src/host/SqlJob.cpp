/*
 * Runs one SQL statement typed on the command line and prints its outcome as text. parseSql checks
 * the argument, runSql opens the session and hands its database to runSqlStatement, and the
 * statement's first word decides between a query, whose cells go through cellText into
 * formatTable, and a command that reports its affected rows. The text is complete before it
 * reaches the stream, so a statement that throws leaves no partial table behind.
 */
#include "host/SqlJob.h"

#include <algorithm>

#include "host/HostSession.h"
#include "host/LoadedHost.h"

namespace zelva::host {
namespace {

// Skips blanks, opening parentheses and both comment styles, then gives the run of letters, digits
// and underscores in upper case: "-- x", a line break and "(select 1" give "SELECT". Empty when
// the text ends first or another sign comes first, such as ';'.
QString firstWord(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace() || c == QLatin1Char('(')) {
            ++i;
        } else if (text.mid(i, 2) == QLatin1String("--")) {
            while (i < n && text[i] != QLatin1Char('\n'))
                ++i;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed comment takes the rest of the text, which ends the loop with no word
            // found.
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && (text[j].isLetterOrNumber() || text[j] == QLatin1Char('_')))
        ++j;
    return text.mid(i, j - i).toUpper();
}

// One ';' ending a plain statement is what people type after years of
// SQL*Plus; a PL/SQL block keeps its own.
QString withoutFinalSemicolon(const QString& statement)
{
    QString text = statement.trimmed();
    const QString word = firstWord(text);
    if (word == QLatin1String("BEGIN") || word == QLatin1String("DECLARE"))
        return text;
    // Only one is taken off, so "X;;" keeps its first; the trim above lets a ';' followed by
    // blanks be found too.
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text;
}

bool isNumber(TFieldType type)
{
    return type == TFieldType::Integer || type == TFieldType::Float;
}

}  // namespace

QString formatTable(const std::vector<TableColumn>& columns, const std::vector<QStringList>& rows)
{
    std::vector<qsizetype> widths;
    for (const TableColumn& column : columns)
        widths.push_back(column.header.size());
    // Cells beyond the declared columns are ignored, and a short row leaves the other widths as
    // they are.
    for (const QStringList& row : rows)
        for (std::size_t c = 0; c < columns.size() && c < std::size_t(row.size()); ++c)
            widths[c] = std::max(widths[c], row[qsizetype(c)].size());

    // Header, rule and rows share this layout by passing a function from column index to text; the
    // widths must be final before the first call.
    auto line = [&](auto textOf) {
        QString out;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QString text = textOf(c);
            const bool last = c + 1 == columns.size();
            if (c > 0)
                out += QStringLiteral("  ");
            // Right alignment pads in front, so the last column needs it as well; a left-aligned
            // last cell gets no padding.
            if (columns[c].alignRight)
                out += text.rightJustified(widths[c]);
            else
                out += last ? text : text.leftJustified(widths[c]);
        }
        // An empty last cell would leave the padding of the cells before it.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        return out + QLatin1Char('\n');
    };

    QString out = line([&](std::size_t c) { return columns[c].header; });
    // A header "ID" over the value "1234" gets four dashes, the width of the column.
    out += line([&](std::size_t c) { return QString(widths[c], QLatin1Char('-')); });
    for (const QStringList& row : rows)
        out += line([&](std::size_t c) { return c < std::size_t(row.size()) ? row[qsizetype(c)] : QString(); });
    out += QStringLiteral("(") + QString::number(rows.size()) + QStringLiteral(" linha(s))\n");
    return out;
}

// The dataset's own text (dates dd/mm/yyyy, numbers without a locale), but
// a binary value is only described.
QString cellText(const TField& field)
{
    // The null test keeps a null BLOB from being described as one of 0 bytes.
    if (field.DataType() == TFieldType::Blob && !field.IsNull())
        return QStringLiteral("(BLOB, ") + QString::number(field.AsBytes().size()) + QStringLiteral(" bytes)");
    return field.AsString();
}

bool returnsRows(const QString& statement)
{
    const QString word = firstWord(statement);
    return word == QLatin1String("SELECT") || word == QLatin1String("WITH");
}

QString runSqlStatement(TDatabase& database, const QString& statement)
{
    TQuery query(database);
    query.SQL.SetText(withoutFinalSemicolon(statement));
    if (!returnsRows(statement)) {
        query.ExecSQL();
        return QString::number(query.RowsAffected()) + QStringLiteral(" linha(s) afetada(s)\n");
    }
    query.Open();
    // Columns come from the opened query, not from its rows, so an empty result still prints
    // header, rule and "(0 linha(s))".
    std::vector<TableColumn> columns;
    for (int c = 0; c < query.FieldCount(); ++c)
        columns.push_back({query.Fields(c).FieldName(), isNumber(query.Fields(c).DataType())});
    std::vector<QStringList> rows;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList row;
        for (int c = 0; c < query.FieldCount(); ++c)
            row.append(cellText(query.Fields(c)));
        rows.push_back(std::move(row));
    }
    return formatTable(columns, rows);
}

SqlArgs parseSql(CommandArguments& arguments)
{
    if (arguments.positional.size() != 1)
        throw UsageError(QStringLiteral("sql: dê um único comando SQL entre aspas"));
    SqlArgs sql{arguments.positional.takeFirst()};
    if (sql.statement.trimmed().isEmpty())
        throw UsageError(QStringLiteral("sql: o comando SQL está vazio"));
    return sql;
}

int runSql(const SqlArgs& sql, const CommonOptions& common, QTextStream& out)
{
    // The settings come first because the password is read for the user they name.
    const SessionSettings settings = resolveSessionSettings(common);
    // A statement typed by hand runs with the user's own grants, never with
    // the application's role.
    HostSession session(settings, readLoginPassword(settings.user), HostSession::Rights::Own);
    reportCreation(session, out);
    out << runSqlStatement(session.database(), sql.statement);
    return 0;
}

}  // namespace zelva::host
