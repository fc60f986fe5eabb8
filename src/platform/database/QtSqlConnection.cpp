/*
 * Runs statements over a named Qt SQL connection and translates values both ways between the
 * driver's types and those of the dataset layer. A session holds just the connection's name:
 * opening registers it, statements and transaction calls look it up again, and the destructor
 * removes it. A statement is prepared as it is constructed; bind, execute and next follow in that
 * order, and the column descriptions exist from execute on. Driver errors leave as EDatabaseError.
 */
#include "platform/database/QtSqlConnection.h"

#include <atomic>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/ConnectionFactory.h"
#include "platform/database/SqlText.h"

namespace zelva::db {
namespace {

// Callers with no statement to show, such as opening and the transaction calls, pass an empty sql
// and get the driver's text alone.
[[noreturn]] void fail(const QSqlError& error, const QString& sql)
{
    const QString text = error.text().trimmed();
    // The role's password travels in the statement text: never echo it.
    if (sql.isEmpty() || sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
        throw EDatabaseError(text);
    throw EDatabaseError(text, sql.trimmed());
}

FieldType typeOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return FieldType::Float;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    // Types not named above are treated as text, a boolean among them.
    default: return FieldType::String;
    }
}

// Dates cross the dataset layer as day numbers; the driver wants its own type.
QVariant toDriver(const BindValue& bound)
{
    // A null goes over as a null of the value's own type; an invalid value has no type to give.
    if (!bound.value.isValid() || bound.value.isNull())
        return QVariant(bound.value.metaType());
    // The conversion needs both the declared type and a double: 2.5 declared DateTime becomes a
    // date and time, 2.5 declared Float stays a number.
    if (bound.type == FieldType::DateTime && bound.value.typeId() == QMetaType::Double)
        return toQDateTime(bound.value.toDouble());
    if (bound.value.typeId() == QMetaType::QString && bound.value.toString().isEmpty())
        return QVariant(QMetaType::fromType<QString>());  // Oracle keeps no empty text
    return bound.value;
}

QVariant fromDriver(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: return fromQDateTime(value.toDateTime());
    case QMetaType::QDate: return fromQDate(value.toDate());
    // Smaller integers widen to 64 bits, so that readers meet one signed type; ULongLong passes
    // through as it is.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: return value.toLongLong();
    default: return value;
    }
}

class QtSqlStatement final : public Statement {
public:
    QtSqlStatement(const QString& connectionName, const QString& sql)
        : m_sql(sql), m_query(QSqlDatabase::database(connectionName, false))
    {
        // The two lists keep step by index: a text with :Cod gives COD in m_names and :Cod in
        // m_written.
        for (const QString& name : BindNames(sql)) {
            m_names.push_back(name.toUpper());
            m_written.push_back(QLatin1Char(':') + name);
        }
        // Must be set before the statement is prepared and run. The driver may then skip caching
        // rows, which is enough because next() is the one way through them.
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            fail(m_query.lastError(), sql);
    }

    const std::vector<QString>& parameterNames() const override { return m_names; }

    // The loop goes on after a match, so a name listed in two spellings is bound in both. A name
    // the text does not have is passed over without an error.
    void bind(const QString& name, const BindValue& value) override
    {
        // The driver matches a placeholder as it is written in the text.
        for (std::size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
                m_query.bindValue(m_written[i], toDriver(value));
    }

    void execute() override
    {
        if (!m_query.exec())
            fail(m_query.lastError(), m_sql);
        // Described anew at each run. A command without a result gives an empty record, which
        // leaves columnCount() at 0.
        m_columns.clear();
        const QSqlRecord record = m_query.record();
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            const FieldType type = typeOf(field.metaType());
            // A driver that knows a number's declared decimals gives them as
            // the precision (Oracle's scale) and its digits as the length;
            // the others give -1.
            const bool number = type == FieldType::Integer || type == FieldType::Float;
            // A number of length 10 and precision 2 ends its entry with 0, 2, 10; a text of length
            // 40 with 40, -1, 0.
            m_columns.push_back(ColumnInfo{record.fieldName(i).toUpper(), type,
                                           type == FieldType::String ? qMax(0, field.length()) : 0,
                                           number && field.precision() >= 0 ? field.precision() : -1,
                                           number && field.length() > 0 ? field.length() : 0});
        }
    }

    bool next() override { return m_query.next(); }
    int columnCount() const override { return int(m_columns.size()); }
    const ColumnInfo& column(int index) const override { return m_columns.at(std::size_t(index)); }
    QVariant value(int index) const override { return fromDriver(m_query.value(index)); }
    int rowsAffected() const override { return m_query.numRowsAffected(); }

private:
    QString m_sql;
    QSqlQuery m_query;
    std::vector<QString> m_names;    // upper case, as the datasets ask
    std::vector<QString> m_written;  // ":name" as the text has it
    std::vector<ColumnInfo> m_columns;
};

const EngineRegistrar registrar("oracle", [](const QString& server, const QString& user,
                                              const QString& password) -> std::unique_ptr<Connection> {
    return QtSqlConnection::open(QStringLiteral("QOCI"), server, user, password);
});

}  // namespace

QtSqlConnection::QtSqlConnection(QString connectionName, QString user)
    : m_connectionName(std::move(connectionName)), m_user(std::move(user))
{
}

std::unique_ptr<QtSqlConnection> QtSqlConnection::open(const QString& qtDriver, const QString& server,
                                                       const QString& user, const QString& password)
{
    // Qt replaces a connection when its name is added again, so names must differ across the
    // process; the atomic counter keeps that true for sessions opened on several threads.
    static std::atomic<int> opened{0};
    const QString name = QStringLiteral("zelva-qtsql-") + QString::number(++opened);
    if (!QSqlDatabase::isDriverAvailable(qtDriver))
        throw EDatabaseError(QStringLiteral("O driver de banco de dados ") + qtDriver
                             + QStringLiteral(" não está instalado nesta máquina."));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(qtDriver, name);
        db.setDatabaseName(server);
        db.setUserName(user);
        db.setPassword(password);
        if (!db.open()) {
            const QSqlError error = db.lastError();
            // removeDatabase wants no handle left on the connection, so the local one is emptied
            // first, and the error is copied out before that.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            fail(error, QString());
        }
    }
    return std::unique_ptr<QtSqlConnection>(new QtSqlConnection(name, user.toUpper()));
}

QtSqlConnection::~QtSqlConnection()
{
    {
        // The inner block ends the handle before removeDatabase runs; the session's statements
        // must be gone by then too. The false argument keeps the look-up from opening a closed
        // connection again.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (m_inTransaction)
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<Statement> QtSqlConnection::prepare(const QString& sql)
{
    return std::make_unique<QtSqlStatement>(m_connectionName, sql);
}

void QtSqlConnection::startTransaction()
{
    if (m_inTransaction)
        throw EDatabaseError(QStringLiteral("Já existe uma transação em andamento nesta sessão"));
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.transaction())
        fail(db.lastError(), QString());
    // Set after the driver agreed, so a refused start leaves the session free to try again.
    m_inTransaction = true;
}

void QtSqlConnection::commit()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Without an open transaction this does nothing. A refused commit leaves m_inTransaction set,
    // so that a rollback can follow.
    if (m_inTransaction && !db.commit())
        fail(db.lastError(), QString());
    m_inTransaction = false;
}

void QtSqlConnection::rollback()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (m_inTransaction && !db.rollback())
        fail(db.lastError(), QString());
    m_inTransaction = false;
}

}  // namespace zelva::db
