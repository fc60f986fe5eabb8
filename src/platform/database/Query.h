#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/core/DateTime.h"
#include "platform/database/Connection.h"
#include "platform/database/Strings.h"

namespace zelva {

class TDatabase;
class TQuery;

using TFieldType = db::FieldType;

// A column of an open query, read at the query's current row.
class TField {
public:
    [[nodiscard]] const QString& FieldName() const;
    [[nodiscard]] TFieldType DataType() const;
    [[nodiscard]] bool IsNull() const;
    // Null reads as empty text, 0 or 0.0. Dates as text are "dd/mm/yyyy"
    // (with the time when it is not midnight); numbers without a locale.
    [[nodiscard]] QString AsString() const;
    [[nodiscard]] int AsInteger() const;
    [[nodiscard]] qint64 AsLargeInt() const;
    [[nodiscard]] double AsFloat() const;
    [[nodiscard]] TDateTime AsDateTime() const;
    [[nodiscard]] bool AsBoolean() const;
    [[nodiscard]] QByteArray AsBytes() const;
    // The raw value: an invalid QVariant when null.
    [[nodiscard]] QVariant Value() const;

private:
    friend class TQuery;
    TField(const TQuery* query, int index) : m_query(query), m_index(index) {}
    const TQuery* m_query;
    int m_index;
};

// A parameter of a query, bound by name (":name" in the text).
class TParam {
public:
    [[nodiscard]] const QString& Name() const { return m_name; }
    [[nodiscard]] TFieldType DataType() const { return m_value.type; }
    [[nodiscard]] bool IsNull() const;
    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsDateTime(TDateTime value);
    void SetAsBoolean(bool value);  // bound as 1 or 0
    void SetNull();
    // Takes the variant's own type (text, integer, float; QDate/QDateTime as dates).
    void SetValue(const QVariant& value);
    [[nodiscard]] const db::BindValue& Bound() const { return m_value; }

private:
    friend class TQuery;
    explicit TParam(QString name) : m_name(std::move(name)) {}
    QString m_name;
    db::BindValue m_value;
};

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };

// The query of the original's database engine: SQL as lines in the system's
// Oracle dialect, named parameters, and a bidirectional cursor over the rows.
class TQuery {
public:
    explicit TQuery(TDatabase& database);
    // Resolves the alias when the query runs ("Data_Base" by default).
    explicit TQuery(const QString& databaseName = QStringLiteral("Data_Base"));
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    TStrings SQL;

    // Parameters come from the text as it stands: a change to SQL is seen
    // here, keeping the values of the names that remain.
    [[nodiscard]] TParam& ParamByName(const QString& name);
    [[nodiscard]] TParam* FindParam(const QString& name);
    [[nodiscard]] int ParamCount();
    [[nodiscard]] TParam& Params(int index);

    void Open();
    void ExecSQL();
    void Close();
    [[nodiscard]] bool Active() const { return m_active; }
    [[nodiscard]] int RowsAffected() const { return m_rowsAffected; }

    void First();
    void Next();
    void Prior();
    void Last();
    [[nodiscard]] bool Eof() const;
    [[nodiscard]] bool Bof() const;
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] int RecordCount() const;
    // 1-based number of the current row; 0 when there is none.
    [[nodiscard]] int RecNo() const;
    void SetRecNo(int recNo);

    [[nodiscard]] int FieldCount() const;
    [[nodiscard]] TField& Fields(int index);
    [[nodiscard]] TField& FieldByName(const QString& name);
    [[nodiscard]] TField* FindField(const QString& name);

    // Fields are ';'-separated; values one per field. Moves to the first row
    // that matches and returns true, or stays and returns false.
    bool Locate(const QString& fields, const QVariantList& values, int options = 0);

    [[nodiscard]] TDatabase& Database() const;

    // The form a query belongs to, so that closing every query of a form
    // (FechaQueries) can find them.
    QObject* Owner = nullptr;
    [[nodiscard]] static std::vector<TQuery*> OwnedBy(const QObject* owner);

private:
    friend class TField;
    friend class TDatabase;
    // For the database object: it is going away, or its session changes.
    void databaseGone(TDatabase* database);
    void dropStatement();
    struct Impl;
    std::unique_ptr<Impl> d;
    bool m_active = false;
    int m_rowsAffected = 0;
};

}  // namespace zelva
