#pragma once

// A session that hands every statement to the real one and, while asked to,
// writes down each statement run with the values bound to it: what a screen
// asks of the database, for a floor that runs the same statements alone.
#include <memory>
#include <vector>

#include "platform/database/Connection.h"
#include "platform/database/Query.h"

namespace zelva::bench {

struct RecordedStatement {
    QString sql;
    std::vector<std::pair<QString, db::BindValue>> binds;
    bool query = false;
};

class StatementRecorder : public db::Connection {
public:
    explicit StatementRecorder(db::Connection& real) : m_real(real) {}

    std::vector<RecordedStatement> recorded;
    bool recording = false;

    std::unique_ptr<db::Statement> prepare(const QString& sql) override
    {
        return std::make_unique<Recorded>(*this, sql, m_real.prepare(sql));
    }
    void startTransaction() override { m_real.startTransaction(); }
    void commit() override { m_real.commit(); }
    void rollback() override { m_real.rollback(); }
    bool inTransaction() const override { return m_real.inTransaction(); }
    QString userName() const override { return m_real.userName(); }
    std::optional<bool> holds(const QString& privilege, const QString& object) const override
    {
        return m_real.holds(privilege, object);
    }
    int fetchStep() const override { return m_real.fetchStep(); }

private:
    class Recorded : public db::Statement {
    public:
        Recorded(StatementRecorder& owner, QString sql, std::unique_ptr<db::Statement> real)
            : m_owner(owner), m_sql(std::move(sql)), m_real(std::move(real))
        {}
        const std::vector<QString>& parameterNames() const override { return m_real->parameterNames(); }
        void bind(const QString& name, const db::BindValue& value) override
        {
            m_binds.emplace_back(name, value);
            m_real->bind(name, value);
        }
        void execute() override
        {
            m_real->execute();
            if (m_owner.recording)
                m_owner.recorded.push_back({m_sql, m_binds, m_real->columnCount() > 0});
            m_binds.clear();
        }
        bool next() override { return m_real->next(); }
        int columnCount() const override { return m_real->columnCount(); }
        const db::ColumnInfo& column(int index) const override { return m_real->column(index); }
        QVariant value(int index) const override { return m_real->value(index); }
        bool rawValue(int index, db::RawValue& raw) const override { return m_real->rawValue(index, raw); }
        bool rawValues(db::RawValue* values, int count) const override { return m_real->rawValues(values, count); }
        int rowsAffected() const override { return m_real->rowsAffected(); }

    private:
        StatementRecorder& m_owner;
        QString m_sql;
        std::vector<std::pair<QString, db::BindValue>> m_binds;
        std::unique_ptr<db::Statement> m_real;
    };

    db::Connection& m_real;
};

// The statements recorded, each in a query of its own that keeps its
// prepared statement, as a screen's own queries do.
class RecordedReplay {
public:
    explicit RecordedReplay(const std::vector<RecordedStatement>& statements)
    {
        for (const RecordedStatement& s : statements) {
            auto& q = m_queries.emplace_back(std::make_unique<TQuery>(), &s);
            q.first->SQL.SetText(s.sql);
        }
    }
    // Runs them all, every field of every row read as a grid shows it.
    qsizetype run()
    {
        qsizetype lidos = 0;
        for (auto& [q, s] : m_queries) {
            q->Close();
            for (const auto& [nome, valor] : s->binds)
                q->ParamByName(nome).SetBound(valor);
            if (!s->query) {
                q->ExecSQL();
                continue;
            }
            q->Open();
            for (q->First(); !q->Eof(); q->Next())
                for (int c = 0; c < q->FieldCount(); ++c)
                    lidos += q->Fields(c).DisplayText().size();
        }
        return lidos;
    }
    std::size_t size() const { return m_queries.size(); }

private:
    std::vector<std::pair<std::unique_ptr<TQuery>, const RecordedStatement*>> m_queries;
};

}  // namespace zelva::bench
