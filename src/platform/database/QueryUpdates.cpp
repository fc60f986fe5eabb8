#include "platform/database/QueryUpdates.h"

#include <vector>

#include "platform/core/Errors.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/database/QueryValues.h"
#include "platform/database/SqlTokenizer.h"

namespace zelva::dataset {
namespace {

using db::Token;
using db::TokenKind;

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

}  // namespace

UpdateWriter::Statement& UpdateWriter::statementFor(UpdateKind kind, const TStrings& text)
{
    Statement& u = m_statements[kind];
    if (!u.checked || u.lines != text.Lines()) {
        u.statement.reset();
        u.session = nullptr;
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
        u.checked = true;
    }
    return u;
}

void UpdateWriter::drop()
{
    for (Statement& u : m_statements) {
        u.statement.reset();
        u.session = nullptr;
    }
}

void UpdateWriter::write(TQuery& query, const std::vector<UpdateChange>& changes, const ColumnValue& value)
{
    static const char* const names[] = {"alteração", "inclusão", "exclusão"};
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
            if (!u.statement || u.session != &session) {
                u.statement = session.prepare(text.Text());
                u.session = &session;
            }
            db::Statement& statement = *u.statement;
            for (const QString& name : statement.parameterNames()) {
                const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
                const auto bound = value(old ? change.oldRow : change.newRow, old ? QStringView(name).mid(4) : QStringView(name));
                if (!bound)
                    throw EDatabaseError(QStringLiteral("Parâmetro '") + name + QStringLiteral("' do comando de ")
                                         + QString::fromUtf8(names[change.kind])
                                         + QStringLiteral(" não corresponde a nenhum campo da consulta: ")
                                         + statementSummary(text));
                statement.bind(name, *bound);
            }
            failing = &change;
            statement.execute();
            if (statement.columnCount() > 0)
                while (statement.next()) {
                }
            // One row per change, or the row was not where it was read
            // (changed or deleted by someone else meanwhile).
            if (u.dml && statement.rowsAffected() != 1)
                throw EDatabaseError(QStringLiteral("Falha na atualização: o comando de ") + QString::fromUtf8(names[change.kind])
                                     + QStringLiteral(" alterou ") + QString::number(statement.rowsAffected())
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
