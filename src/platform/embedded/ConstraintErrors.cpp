/*
 * Turns a failed SQLite statement into the error text Oracle would give, together with a
 * DatabaseRefusal holding the kind, constraint, table and columns as data. stepFailure reads the
 * connection's last error, cuts the detail out of its message and picks a function by the extended
 * error code; codes it has no case for go to connectionFailure. SQLite's report often lacks the
 * constraint's name, so the table's CREATE TABLE text is read back from sqlite_master, split by
 * Tokens and readItem, and searched through TableConstraints. A foreign key failure carries no
 * detail, so the statement is run once more inside a savepoint to learn which key broke.
 */
#include "platform/embedded/ConstraintErrors.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

#include <sqlite3.h>

#include "platform/database/SqlTokenizer.h"

namespace zelva::embedded {
namespace {

using db::TokenKind;

// the constraints a table's DDL declares

struct Declared {
    // The kind decides which fields below are filled: columns for the two keys and ForeignKey,
    // parent for ForeignKey alone, condition for Check alone.
    enum class Kind { PrimaryKey, Unique, ForeignKey, Check };
    Kind kind;
    QString name;         // upper case as Oracle keeps it; empty when the DDL gives none
    QStringList columns;  // upper case
    QString parent;       // ForeignKey: the referenced table, as SQLite names it
    QString condition;    // Check: the condition's text, as SQLite reports it
};

// The significant tokens of a statement, with their parens matched.
class Tokens {
public:
    // Keeps its own copy of the SQL, because the tokens hold only positions and text() returns
    // views into that copy; a view must not outlive the Tokens object.
    explicit Tokens(const QString& sql) : m_sql(sql)
    {
        for (const db::Token& t : db::tokenize(m_sql))
            if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment)
                m_tokens.push_back(t);
        // -1 marks a token without a partner: anything that is not a paren, a "(" left open, or a
        // ")" with nothing to close.
        m_match.assign(m_tokens.size(), -1);
        std::vector<int> open;
        for (int i = 0; i < size(); ++i) {
            if (isPunct(i, u'('))
                open.push_back(i);
            else if (isPunct(i, u')') && !open.empty()) {
                // Partners point at each other, so match() leads from either paren to the other;
                // the reading loops use it to jump over a group in one step.
                m_match[std::size_t(i)] = open.back();
                m_match[std::size_t(open.back())] = i;
                open.pop_back();
            }
        }
    }

    [[nodiscard]] int size() const { return int(m_tokens.size()); }
    [[nodiscard]] QStringView text(int i) const
    {
        const db::Token& t = m_tokens[std::size_t(i)];
        return QStringView(m_sql).mid(t.begin, t.length);
    }
    // Any index may be asked about, even one past the end, so callers look ahead with i + 1
    // unchecked. String tokens are excluded so that a literal's text does not pass for
    // punctuation.
    [[nodiscard]] bool isPunct(int i, QChar c) const
    {
        return i >= 0 && i < size() && m_tokens[std::size_t(i)].kind != TokenKind::String && text(i) == QString(c);
    }
    // Only a bare identifier counts as a keyword; a quoted name spelled like one does not.
    [[nodiscard]] bool is(int i, QStringView word) const
    {
        return i >= 0 && i < size() && m_tokens[std::size_t(i)].kind == TokenKind::Identifier
               && text(i).compare(word, Qt::CaseInsensitive) == 0;
    }
    // A name as Oracle keeps it: upper case unless quoted.
    [[nodiscard]] QString nameOf(int i) const
    {
        if (i < 0 || i >= size())
            return {};
        // Drops the outer quotes and turns each doubled quote into one: "A""b" becomes A"b, its
        // case kept.
        if (m_tokens[std::size_t(i)].kind == TokenKind::QuotedName)
            return text(i).mid(1, text(i).size() - 2).toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return text(i).toString().toUpper();
    }
    // Unlike isPunct and is, this does not check the index: i must be a token's position, and the
    // answer may be -1.
    [[nodiscard]] int match(int i) const { return m_match[std::size_t(i)]; }
    // The source text from token i to token j, inclusive.
    [[nodiscard]] QString source(int i, int j) const
    {
        const db::Token& first = m_tokens[std::size_t(i)];
        const db::Token& last = m_tokens[std::size_t(j)];
        return m_sql.mid(first.begin, last.begin + last.length - first.begin);
    }
    // The names listed in the parens that open at i.
    [[nodiscard]] QStringList names(int open) const
    {
        QStringList out;
        // When the paren has no partner, match gives -1, the loop does not run and the list is
        // empty.
        for (int k = open + 1; k < match(open); ++k)
            if (!isPunct(k, u','))
                out << nameOf(k);
        return out;
    }

private:
    QString m_sql;
    std::vector<db::Token> m_tokens;
    std::vector<int> m_match;
};

// One item of the table's parens: a column with its constraints, or a
// table constraint; tokens first..last.
void readItem(const Tokens& t, int first, int last, std::vector<Declared>& out)
{
    // An item that starts with none of these words is a column definition, and its first token is
    // the column's name. For example, BANCO_ID INTEGER CONSTRAINT FK1 REFERENCES BANCO (ID) yields
    // a ForeignKey named FK1 on BANCO_ID with parent BANCO.
    const bool tableConstraint = t.is(first, u"CONSTRAINT") || t.is(first, u"PRIMARY") || t.is(first, u"UNIQUE")
                                 || t.is(first, u"FOREIGN") || t.is(first, u"CHECK");
    const QString column = tableConstraint ? QString() : t.nameOf(first);
    QString name;
    QStringList keyColumns;
    // The columns of a key: those listed in the parens after token i, or else the column being
    // defined. It moves i onto the closing paren, so the main loop goes on after the list.
    const auto listedOr = [&](int& i) {
        if (t.isPunct(i + 1, u'(')) {
            const QStringList listed = t.names(i + 1);
            i = t.match(i + 1);
            return listed;
        }
        return QStringList{column};
    };
    for (int i = tableConstraint ? first : first + 1; i <= last; ++i) {
        if (t.is(i, u"CONSTRAINT")) {
            name = t.nameOf(++i);
        } else if ((t.is(i, u"PRIMARY") && t.is(i + 1, u"KEY")) || t.is(i, u"UNIQUE")) {
            const auto kind = t.is(i, u"UNIQUE") ? Declared::Kind::Unique : Declared::Kind::PrimaryKey;
            // PRIMARY KEY is two tokens; stepping onto KEY lets listedOr look for the paren right
            // behind it, as it does behind UNIQUE.
            if (kind == Declared::Kind::PrimaryKey)
                ++i;
            out.push_back({kind, name, listedOr(i), {}, {}});
            // A name belongs to one constraint only. Left in place, it would also be given to an
            // unnamed constraint later in the same column definition.
            name.clear();
        } else if (t.is(i, u"FOREIGN") && t.is(i + 1, u"KEY") && t.isPunct(i + 2, u'(')) {
            // A table-level foreign key lists its columns before REFERENCES, so they wait here
            // until the parent is read. A column's own REFERENCES finds the list empty and uses
            // the column itself.
            keyColumns = t.names(i + 2);
            i = t.match(i + 2);
        } else if (t.is(i, u"REFERENCES")) {
            const QString parent = t.nameOf(++i);
            // The parent's column list is passed over: a foreign key is later recognised by its
            // parent and its own columns.
            if (t.isPunct(i + 1, u'('))
                i = t.match(i + 1);
            out.push_back({Declared::Kind::ForeignKey, name, keyColumns.isEmpty() ? QStringList{column} : keyColumns,
                           parent, {}});
            name.clear();
            keyColumns.clear();
        } else if (t.is(i, u"CHECK") && t.isPunct(i + 1, u'(')) {
            const int close = t.match(i + 1);
            // The width check the translator adds reports itself.
            if (!t.is(i + 2, u"ora_width"))
                out.push_back({Declared::Kind::Check, name, {}, {}, t.source(i + 2, close - 1)});
            // Cleared even when the check was not recorded, so the skipped check's name does not
            // pass to the next constraint.
            name.clear();
            i = close;
        } else if (t.isPunct(i, u'(')) {
            // Other parens, such as those of NUMBER(15,2) or a default expression, are jumped so
            // that words inside them are not read as constraints.
            i = t.match(i);
        }
    }
}

// Splits the outer parens of a CREATE TABLE at their top-level commas and reads each item. In T (A
// NUMBER(5,2), B TEXT UNIQUE) the comma inside NUMBER(5,2) is jumped, leaving two items. The
// result keeps the order of the DDL, which qualifiedName's numbering relies on. Text without a
// matched paren gives an empty list.
std::vector<Declared> declaredConstraints(const QString& createTable)
{
    std::vector<Declared> out;
    const Tokens t(createTable);
    int open = 0;
    while (open < t.size() && !t.isPunct(open, u'('))
        ++open;
    if (open == t.size() || t.match(open) < 0)
        return out;
    const int close = t.match(open);
    int first = open + 1;
    for (int i = first; i <= close; ++i) {
        if (t.isPunct(i, u'(') && i < close) {
            // Lands on the group's closing paren; the loop's own ++i then moves past it.
            i = t.match(i);
        } else if (t.isPunct(i, u',') || i == close) {
            if (i > first)
                readItem(t, first, i - 1, out);
            first = i + 1;
        }
    }
    return out;
}

// the database's catalogue

std::vector<QStringList> rows(sqlite3* db, const char* sql, const QString& bind)
{
    // Each row comes back as text, a NULL as an empty string. A query that cannot be prepared
    // gives no rows, which the callers treat as nothing found, so a failed lookup leads to a less
    // exact error rather than to a second one.
    std::vector<QStringList> out;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return out;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    const QByteArray utf8 = bind.toUtf8();
    // SQLITE_STATIC makes SQLite use the bytes in place without copying them, so utf8 has to stay
    // alive until the last step.
    sqlite3_bind_text(raw, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(raw); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, c)));
        out.push_back(row);
    }
    return out;
}

// A table of SQLite ("ZELVA_FIN.BANCO") as Oracle names it: owner and name.
struct OracleTable {
    QString owner, name;
};

// Splits at the first dot: "ZELVA_FIN.BANCO" gives ZELVA_FIN and BANCO. A name without a dot
// belongs to the owner passed in, which is used as given.
OracleTable oracleTable(const QString& sqliteName, const QString& owner)
{
    const qsizetype dot = sqliteName.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {owner, sqliteName.toUpper()};
    return {sqliteName.left(dot).toUpper(), sqliteName.mid(dot + 1).toUpper()};
}

// Compares two column lists without regard to case or order, so (A, B) equals (b, a). It takes
// copies because it changes and sorts them.
bool sameColumns(QStringList a, QStringList b)
{
    for (QString& c : a)
        c = c.toUpper();
    for (QString& c : b)
        c = c.toUpper();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// What the table declares, with the name each constraint goes by.
class TableConstraints {
public:
    TableConstraints(sqlite3* db, const QString& table, const QString& owner) : m_table(oracleTable(table, owner))
    {
        const auto found =
            rows(db, "SELECT sql, rowid FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", table);
        // A table that is not found leaves no constraints and number 0; table() still answers,
        // since the names come from the argument.
        if (found.empty())
            return;
        m_declared = declaredConstraints(found.front().value(0));
        m_tableNumber = found.front().value(1).toLongLong();
    }

    [[nodiscard]] const std::vector<Declared>& declared() const { return m_declared; }
    [[nodiscard]] const OracleTable& table() const { return m_table; }

    // OWNER.NAME. Oracle names an unnamed constraint SYS_Cn with a number of
    // its own; the table's place in the schema and the constraint's in the
    // table stand for it, so the name holds for the life of the table.
    [[nodiscard]] QString qualifiedName(const Declared& d) const
    {
        QString name = d.name;
        if (name.isEmpty()) {
            // The position is found by pointer arithmetic, so d must be an element of m_declared,
            // as find() returns, and not a copy of one.
            const auto at = std::size_t(&d - m_declared.data());
            // For a table with rowid 7, its third constraint gets 7 * 100 + 2 + 1 = 703, hence
            // SYS_C000703. Named constraints count in the position too. Numbers of different
            // tables stay apart while a table has at most 100 constraints.
            name = QStringLiteral("SYS_C") + QString::number(m_tableNumber * 100 + qint64(at) + 1).rightJustified(6, u'0');
        }
        return m_table.owner + QLatin1Char('.') + name;
    }

    // Gives the first match in DDL order, or null. The pointer refers into this object and is
    // valid only while it lives.
    [[nodiscard]] const Declared* find(const std::function<bool(const Declared&)>& wanted) const
    {
        const auto it = std::find_if(m_declared.begin(), m_declared.end(), wanted);
        return it == m_declared.end() ? nullptr : &*it;
    }

private:
    OracleTable m_table;
    std::vector<Declared> m_declared;
    qint64 m_tableNumber = 0;
};

// "T.A, T.B" of SQLite's report: the table and the columns.
struct Reported {
    QString table;
    QStringList columns;
};

Reported reportedColumns(const QString& list)
{
    Reported out;
    for (const QString& item : list.split(QStringLiteral(", "))) {
        // The last dot is the one before the column, because the table's name may contain a dot
        // itself: ZELVA_FIN.BANCO.CODIGO gives table ZELVA_FIN.BANCO and column CODIGO.
        const qsizetype dot = item.lastIndexOf(QLatin1Char('.'));
        out.table = item.left(dot);
        out.columns << item.mid(dot + 1);
    }
    return out;
}

QString quotedColumn(const OracleTable& table, const QString& column)
{
    return QLatin1Char('"') + table.owner + QStringLiteral("\".\"") + table.name + QStringLiteral("\".\"")
           + column.toUpper() + QLatin1Char('"');
}

// each kind of failure

QString qualified(const OracleTable& table) { return table.owner + QLatin1Char('.') + table.name; }

QStringList upper(QStringList names)
{
    for (QString& n : names)
        n = n.toUpper();
    return names;
}

// Looks for the name in three places, from the most direct to the least: the message itself, the
// keys the table declares, then the indexes created separately.
StepFailure uniqueViolated(sqlite3* db, const QString& detail, const QString& owner)
{
    const auto failure = [](const QString& name, const QString& table, const QStringList& columns) {
        return StepFailure{QStringLiteral("ORA-00001: unique constraint (") + name + QStringLiteral(") violated"),
                           {DatabaseRefusal::Unique, name, table, upper(columns), {}, 0}};
    };
    // A unique index on expressions is named by SQLite itself.
    if (detail.startsWith(QLatin1String("index '"))) {
        // From index 'ZELVA_FIN.IX1', mid(7) drops the word, the space and the opening quote, and
        // chopped(1) the closing quote. This report gives neither table nor columns, so both stay
        // empty in the refusal.
        const OracleTable index = oracleTable(detail.mid(7).chopped(1), owner);
        return failure(qualified(index), {}, {});
    }
    const Reported reported = reportedColumns(detail);
    const TableConstraints table(db, reported.table, owner);
    const QString written = qualified(table.table());
    // SQLite reports the columns and not the constraint, so the key is recognised by its set of
    // columns.
    if (const Declared* d = table.find([&](const Declared& c) {
            return (c.kind == Declared::Kind::PrimaryKey || c.kind == Declared::Kind::Unique)
                   && sameColumns(c.columns, reported.columns);
        }))
        return failure(table.qualifiedName(*d), written, reported.columns);
    // A unique index of its own: Oracle names the index.
    for (const QStringList& index :
         rows(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1 AND origin = 'c'", reported.table)) {
        QStringList columns;
        for (const QStringList& column : rows(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno", index.value(0)))
            columns << column.value(0);
        if (sameColumns(columns, reported.columns))
            return failure(qualified(oracleTable(index.value(0), owner)), written, reported.columns);
    }
    // With no key or index matched, the table's name stands where the constraint's would.
    return failure(written, written, reported.columns);
}

// Needs no catalogue lookup: the report already gives table and column, and Oracle's message names
// those instead of a constraint, so the refusal's constraint stays empty.
StepFailure notNullViolated(const QString& detail, bool update, const QString& owner)
{
    const Reported reported = reportedColumns(detail);
    const OracleTable table = oracleTable(reported.table, owner);
    const QString column = quotedColumn(table, reported.columns.value(0));
    const DatabaseRefusal refusal{DatabaseRefusal::NotNull, {}, qualified(table), upper(reported.columns), {}, 0};
    if (update)
        return {QStringLiteral("ORA-01407: cannot update (") + column + QStringLiteral(") to NULL"), refusal};
    return {QStringLiteral("ORA-01400: cannot insert NULL into (") + column + QLatin1Char(')'), refusal};
}

// The table an INSERT or UPDATE writes, as SQLite names it.
QString writtenTable(sqlite3_stmt* failed)
{
    // Without SQL text the statement is read as empty and the result is an empty name. A plain
    // DELETE gives an empty name too, having neither INTO nor UPDATE.
    const char* sql = sqlite3_sql(failed);
    const Tokens statement(QString::fromUtf8(sql ? sql : ""));
    for (int i = 0; i + 1 < statement.size(); ++i)
        if (statement.is(i, u"INTO") || statement.is(i, u"UPDATE"))
            return statement.nameOf(i + 1);
    return {};
}

// The table's columns that a rule's condition names.
QStringList columnsRead(sqlite3* db, const QString& table, const QString& condition)
{
    QStringList known;
    for (const QStringList& row : rows(db, "SELECT name FROM pragma_table_info(?1)", table))
        known << row.value(0).toUpper();
    // Columns come in the order the condition first mentions them, each once; functions, operators
    // and other words drop out because the table has no column of that name.
    QStringList read;
    const Tokens t(condition);
    for (int i = 0; i < t.size(); ++i) {
        const QString name = t.nameOf(i);
        if (known.contains(name) && !read.contains(name))
            read << name;
    }
    return read;
}

StepFailure checkViolated(sqlite3* db, sqlite3_stmt* failed, const QString& detail, const QString& owner)
{
    const QString written = writtenTable(failed);
    const TableConstraints table(db, written, owner);
    const auto failure = [&](const QString& name, const QString& condition) {
        return StepFailure{QStringLiteral("ORA-02290: check constraint (") + name + QStringLiteral(") violated"),
                           {DatabaseRefusal::Check, name, qualified(table.table()), columnsRead(db, written, condition), {}, 0}};
    };
    // SQLite names the constraint, or gives the condition of an unnamed one.
    if (const Declared* d = table.find([&](const Declared& c) {
            // The name is compared in upper case, as Declared keeps it, but the condition
            // character for character; this is why Tokens::source cuts it from the DDL with its
            // spacing intact.
            return c.kind == Declared::Kind::Check && (c.name == detail.toUpper() || c.condition == detail);
        }))
        return failure(table.qualifiedName(*d), d->condition);
    // When no declared check matches, SQLite's own detail serves as the name and is also searched
    // for column names.
    return failure(table.table().owner + QLatin1Char('.') + detail.toUpper(), detail);
}

struct Violation {
    QString child, parent;
    qint64 foreignKey = 0;
};

// Runs the failed statement again with foreign keys checked at the end of
// the transaction, reads the first pending violation and undoes the run.
std::optional<Violation> pendingViolation(sqlite3* db, sqlite3_stmt* failed)
{
    // The savepoint lets the second run be undone without touching earlier work in the caller's
    // transaction. If it cannot be opened, nothing is run and the caller falls back to the
    // statement's text.
    if (sqlite3_exec(db, "SAVEPOINT ora_foreign_key", nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::nullopt;
    // With checks deferred, the statement can complete and leave its broken rows in place, where
    // foreign_key_check can find them; checked at once, it would just fail again.
    sqlite3_exec(db, "PRAGMA defer_foreign_keys = ON", nullptr, nullptr, nullptr);
    // A reset keeps the bound values, so the second run writes the same data as the first.
    sqlite3_reset(failed);
    while (sqlite3_step(failed) == SQLITE_ROW) {
    }
    sqlite3_reset(failed);
    std::optional<Violation> found;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA foreign_key_check", -1, &raw, nullptr) == SQLITE_OK) {
        if (sqlite3_step(raw) == SQLITE_ROW)
            found = Violation{QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0))),
                              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 2))),
                              sqlite3_column_int64(raw, 3)};
        sqlite3_finalize(raw);
    }
    // Both statements are finished by now, as SQLite refuses to release a savepoint while a write
    // is in progress. ROLLBACK TO undoes the rows but keeps the savepoint open, so RELEASE has to
    // follow.
    sqlite3_exec(db, "ROLLBACK TO ora_foreign_key; RELEASE ora_foreign_key", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA defer_foreign_keys = OFF", nullptr, nullptr, nullptr);
    return found;
}

StepFailure foreignKeyFailure(bool childFound, const QString& name, DatabaseRefusal refusal)
{
    // Kind and constraint are set here from the arguments, so callers may leave them as None and
    // empty; the table, columns and other table must already be filled in.
    refusal.kind = childFound ? DatabaseRefusal::ChildFound : DatabaseRefusal::ParentMissing;
    refusal.constraint = name;
    return {QStringLiteral("ORA-") + (childFound ? QStringLiteral("02292") : QStringLiteral("02291"))
                + QStringLiteral(": integrity constraint (") + name + QStringLiteral(") violated - ")
                + (childFound ? QStringLiteral("child record found") : QStringLiteral("parent key not found")),
            refusal};
}

StepFailure foreignKeyViolated(sqlite3* db, sqlite3_stmt* failed, const QString& owner)
{
    // Empty for a plain DELETE. It then differs from whatever child table the check reports, so a
    // delete is classed as child record found.
    const QString written = writtenTable(failed);
    const std::optional<Violation> violation = pendingViolation(db, failed);
    if (!violation) {
        // Unread, the violation is still one of the two: a delete leaves
        // children behind, a write of the table's own row misses a parent.
        const char* sql = sqlite3_sql(failed);
        // Only the statement's first word is left to tell the two cases apart: DELETE means
        // ORA-02292, anything else ORA-02291. The table's name takes the place of the
        // constraint's, and no columns are given.
        const bool deletes = sql && Tokens(QString::fromUtf8(sql)).is(0, u"DELETE");
        QString table = written;
        if (deletes) {
            const Tokens statement(QString::fromUtf8(sql));
            for (int i = 0; i + 1 < statement.size(); ++i)
                if (statement.is(i, u"FROM")) {
                    table = statement.nameOf(i + 1);
                    break;
                }
        }
        const QString name = qualified(oracleTable(table, owner));
        return foreignKeyFailure(deletes, name, {DatabaseRefusal::None, {}, name, {}, {}, 0});
    }
    // A row that still has children is one deleted, or a key changed under
    // them; a row written without its parent is the statement's own.
    const bool childFound = written.compare(violation->child, Qt::CaseInsensitive) != 0;
    QStringList columns;
    // A key over several columns has one row per column, all with the same id, so the loop gathers
    // the whole key.
    for (const QStringList& row : rows(db, "SELECT \"from\", id FROM pragma_foreign_key_list(?1)", violation->child))
        if (row.value(1).toLongLong() == violation->foreignKey)
            columns << row.value(0);
    const TableConstraints table(db, violation->child, owner);
    const Declared* d = table.find([&](const Declared& c) {
        return c.kind == Declared::Kind::ForeignKey && c.parent.compare(violation->parent, Qt::CaseInsensitive) == 0
               && sameColumns(c.columns, columns);
    });
    const QString name = d ? table.qualifiedName(*d) : qualified(table.table());
    const QString child = qualified(table.table());
    const QString parent = qualified(oracleTable(violation->parent, owner));
    // The refusal's table is the one the statement acted on, and the last table named is the
    // opposite end. If AGENCIA refers to BANCO, an INSERT into AGENCIA without its parent gives
    // AGENCIA, then BANCO, with ORA-02291; deleting a BANCO still in use gives BANCO, then
    // AGENCIA, with ORA-02292. The columns are the child's in both cases.
    return foreignKeyFailure(childFound, name,
                             {DatabaseRefusal::None, {}, childFound ? parent : child, upper(columns),
                              childFound ? child : parent, 0});
}

}  // namespace

QString insufficientPrivileges() { return QStringLiteral("ORA-01031: insufficient privileges"); }

QString sqliteError(sqlite3* db) { return connectionFailure(db).message; }

StepFailure connectionFailure(sqlite3* db)
{
    // The low byte is the primary code, so extended variants share a case: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_AUTH: return {insufficientPrivileges(), {}};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {QStringLiteral("ORA-00054: recurso ocupado: outra sessão está gravando no banco de dados e não terminou em ")
                    + QString::number(kLockTimeoutSeconds) + QStringLiteral(" segundos; nada foi gravado"),
                {DatabaseRefusal::Busy, {}, {}, {}, {}, kLockTimeoutSeconds}};
    // Anything else keeps SQLite's own wording, with the refusal left at its defaults.
    default: return {QString::fromUtf8(sqlite3_errmsg(db)), {}};
    }
}

// Does the full work of stepFailure, including the second run for a foreign key, and keeps only
// the text.
QString stepError(sqlite3* db, sqlite3_stmt* failed, const QString& owner) { return stepFailure(db, failed, owner).message; }

StepFailure stepFailure(sqlite3* db, sqlite3_stmt* failed, const QString& owner)
{
    // Code and message are taken first and the message copied, because the catalogue queries that
    // follow use the same connection and replace its last error. For the same reason, call this
    // before anything else is run on db.
    const int code = sqlite3_extended_errcode(db);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const qsizetype colon = message.indexOf(QStringLiteral(" constraint failed: "));
    // The searched text is 20 characters long, so UNIQUE constraint failed: BANCO.CODIGO leaves
    // BANCO.CODIGO. A foreign key's message has no such part and gives an empty detail.
    const QString detail = colon < 0 ? QString() : message.mid(colon + 20);
    switch (code) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: return uniqueViolated(db, detail, owner);
    case SQLITE_CONSTRAINT_NOTNULL: {
        const char* sql = sqlite3_sql(failed);
        // Oracle has separate errors for the two cases; a statement that does not begin with
        // UPDATE is reported as an insert.
        return notNullViolated(detail, sql && Tokens(QString::fromUtf8(sql)).is(0, u"UPDATE"), owner);
    }
    case SQLITE_CONSTRAINT_CHECK: return checkViolated(db, failed, detail, owner);
    case SQLITE_CONSTRAINT_FOREIGNKEY: return foreignKeyViolated(db, failed, owner);
    default: return connectionFailure(db);
    }
}

}  // namespace zelva::embedded
