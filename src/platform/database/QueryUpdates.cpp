#include "platform/database/QueryUpdates.h"

#include <vector>

#include "platform/core/Errors.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/database/QueryValues.h"
#include "platform/database/SqlText.h"
#include "platform/database/SqlTokenizer.h"

namespace zelva::dataset {
namespace {

using db::Token;
using db::TokenKind;

const char* const kUpdateNames[] = {"alteração", "inclusão", "exclusão"};

bool isWord(QStringView sql, const Token& t, QLatin1StringView word)
{
    return t.kind == TokenKind::Identifier && sql.mid(t.begin, t.length).compare(word, Qt::CaseInsensitive) == 0;
}

// "UPDATE DUAL SET DUMMY = DUMMY" is how a screen posts a row the database
// already holds (the browse forms' row refresh copies the row read back
// into the grid's query): there is nothing to write, and on Oracle DUAL is
// no user's to update. So such a statement writes nothing, on every engine.
bool updatesDual(QStringView sql, const std::vector<Token>& words)
{
    if (words.size() < 2 || !isWord(sql, words[0], QLatin1StringView("UPDATE")))
        return false;
    std::size_t table = 1;
    if (words.size() > 3 && isWord(sql, words[1], QLatin1StringView("SYS")) && sql.mid(words[2].begin, words[2].length) == u".")
        table = 3;
    return isWord(sql, words[table], QLatin1StringView("DUAL"));
}

// Binds the change's values to every parameter of the statement: ":OLD_X"
// takes field X as read, ":X" as it is now.
void bindChange(db::Statement& statement, const UpdateChange& change, const ColumnValue& value, const TStrings& text)
{
    for (const QString& name : statement.parameterNames()) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const auto bound =
            value(old ? change.oldRow : change.newRow, old ? QStringView(name).mid(4) : QStringView(name));
        if (!bound)
            throw EDatabaseError(QStringLiteral("Parâmetro '") + name + QStringLiteral("' do comando de ")
                                 + QString::fromUtf8(kUpdateNames[change.kind])
                                 + QStringLiteral(" não corresponde a nenhum campo da consulta: ")
                                 + statementSummary(text));
        statement.bind(name, *bound);
    }
}

[[nodiscard]] bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Two values as the engine gives them: a number is one whether it came as
// an integer or as a float.
[[nodiscard]] bool sameValue(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    if (isNumber(a) && isNumber(b)) {
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double)
            return a.toLongLong() == b.toLongLong();
        return a.toDouble() == b.toDouble();
    }
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a.toString() == b.toString();
}

}  // namespace

QString rowChangedMessage()
{
    return QStringLiteral("O registro foi alterado por outro usuário. Reabra-o para ver a alteração.");
}

db::Statement& UpdateWriter::Prepared::on(db::Connection& connection, const QString& sql)
{
    if (!statement || session != &connection || text != sql) {
        statement.reset();
        statement = connection.prepare(sql);
        session = &connection;
        text = sql;
    }
    return *statement;
}

UpdateWriter::Statement& UpdateWriter::statementFor(UpdateKind kind, const TStrings& text)
{
    Statement& u = m_statements[kind];
    if (!u.checked || u.lines != text.Lines()) {
        u.prepared = {};
        u.lines = text.Lines();
        const QString sql = text.Text();
        u.runs = u.dml = false;
        std::vector<Token> words;
        for (const Token& t : db::tokenize(sql))
            if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment)
                words.push_back(t);
        if (!words.empty()) {
            u.runs = !updatesDual(sql, words);
            u.dml = isWord(sql, words[0], QLatin1StringView("INSERT")) || isWord(sql, words[0], QLatin1StringView("UPDATE"))
                    || isWord(sql, words[0], QLatin1StringView("DELETE"));
        }
        u.written = kind == ukModify && u.runs ? WrittenColumns(sql) : WrittenColumns();
        u.checked = true;
    }
    return u;
}

void UpdateWriter::drop()
{
    for (Statement& u : m_statements)
        u.prepared = {};
    m_readBack = {};
}

// Only a field that holds the written column itself, as read, tells what
// the row held: one of an expression ("NVL(MULTA, 0) MULTA"), of another
// table or of an engine that does not say is left out, as nothing can be
// told of it. The read costs one statement, and none when no field tells.
void UpdateWriter::refuseChangedRow(Statement& modify, const UpdateChange& change, db::Connection& session,
                                    const ColumnValue& value, const ColumnDescription& describe, const TStrings& text)
{
    const std::vector<WrittenColumns::Item>& items = modify.written.items();
    std::vector<std::size_t> chosen;
    std::vector<const db::ColumnInfo*> fields;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const db::ColumnInfo* field = describe(items[i].field);
        if (field && !field->originColumn.isEmpty() && SameName(field->originColumn, items[i].name)) {
            chosen.push_back(i);
            fields.push_back(field);
        }
    }
    if (chosen.empty())
        return;
    db::Statement& read = m_readBack.on(session, modify.written.readBack(chosen));
    bindChange(read, change, value, text);
    read.execute();
    if (!read.next())
        return;  // the row is gone: the modify statement will say so
    std::vector<QVariant> now;
    for (int c = 0; c < read.columnCount(); ++c)
        now.push_back(read.value(c));
    bool several = false;
    while (read.next())
        several = true;
    if (several)
        return;  // likewise
    // A plain item's value is its field's as bound; another's, the
    // statement's expression read beside the column.
    int at = 0;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        const WrittenColumns::Item& item = items[chosen[k]];
        const int columnAt = at++;
        const int writtenAt = item.plain ? -1 : at++;
        const db::ColumnInfo& column = read.column(columnAt);
        if (!SameName(column.originTable, fields[k]->originTable)
            || !SameName(column.originColumn, fields[k]->originColumn))
            continue;
        const QVariant& current = now[std::size_t(columnAt)];
        const auto asRead = value(change.oldRow, item.field);
        const QVariant written = writtenAt >= 0 ? now[std::size_t(writtenAt)]
                                                : value(change.newRow, item.field).value_or(db::BindValue{}).value;
        if (asRead && !sameValue(current, asRead->value) && !sameValue(current, written))
            throw EDatabaseError(rowChangedMessage());
    }
}

void UpdateWriter::write(TQuery& query, const std::vector<UpdateChange>& changes, const ColumnValue& value,
                         const ColumnDescription& describe)
{
    TUpdateSQL* update = query.UpdateObject;
    if (!update)
        throw EDatabaseError(QStringLiteral("A consulta não tem objeto de atualização para gravar as alterações: ")
                             + statementSummary(query.SQL));
    const TStrings* texts[] = {&update->ModifySQL, &update->InsertSQL, &update->DeleteSQL};
    bool anything = false;
    for (const UpdateChange& change : changes)
        anything = statementFor(change.kind, *texts[change.kind]).runs || anything;
    if (!anything)
        return;  // an in-memory table: the rows live here alone
    TDatabase& database = query.Database();
    db::Connection& session = database.Session();
    const bool own = !session.inTransaction();
    const UpdateChange* failing = nullptr;
    const auto rollBack = [&] {
        if (own && session.inTransaction()) {
            try {
                database.Rollback();
            } catch (...) {
                // The first failure is the one to report.
            }
        }
    };
    try {
        if (own)
            database.StartTransaction();
        for (const UpdateChange& change : changes) {
            const TStrings& text = *texts[change.kind];
            Statement& u = statementFor(change.kind, text);
            if (!u.runs)
                continue;
            if (change.kind == ukModify && change.oldRow >= 0 && query.UpdateMode == upWhereAll
                && !u.written.items().empty())
                refuseChangedRow(u, change, session, value, describe, text);
            if (!u.prepared.statement || u.prepared.session != &session)
                u.prepared.on(session, text.Text());
            db::Statement& statement = *u.prepared.statement;
            bindChange(statement, change, value, text);
            failing = &change;
            statement.execute();
            if (statement.columnCount() > 0)
                while (statement.next()) {
                }
            // One row per change, or the row was not where it was read
            // (changed or deleted by someone else meanwhile).
            if (u.dml && statement.rowsAffected() != 1)
                throw EDatabaseError(QStringLiteral("Falha na atualização: o comando de ")
                                     + QString::fromUtf8(kUpdateNames[change.kind]) + QStringLiteral(" alterou ")
                                     + QString::number(statement.rowsAffected())
                                     + QStringLiteral(" registro(s) em vez de 1: ") + statementSummary(text));
        }
        failing = nullptr;
        if (own)
            database.Commit();
    } catch (const EDatabaseError& e) {
        rollBack();
        const int row = !failing ? -2 : failing->kind == ukDelete ? failing->oldRow : failing->newRow;
        raiseInUserWords(e, &query, [&](const QString& column) {
            const auto bound = row == -2 ? std::nullopt : value(row, column);
            return bound ? refusedValueText(*bound) : QString();
        });
    } catch (...) {
        rollBack();
        throw;
    }
}

}  // namespace zelva::dataset
