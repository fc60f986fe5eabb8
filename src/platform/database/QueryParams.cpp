#include "platform/database/Query.h"

#include <QHash>

#include "platform/core/Errors.h"
#include "platform/database/QueryImpl.h"
#include "platform/database/QueryValues.h"
#include "platform/database/SqlText.h"

namespace zelva {

using db::FieldType;
using dataset::statementSummary;

namespace {

QString bareName(const QString& name) { return name.startsWith(QLatin1Char(':')) ? name.mid(1) : name; }

}  // namespace

// TParam

bool TParam::IsNull() const { return !m_value.value.isValid() || m_value.value.isNull(); }

// Set in place: a parameter given a value of the same type row after row
// reuses its storage. A value the code gives is its own: a master no longer
// sets it.
QVariant& TParam::given(TFieldType type)
{
    m_value.type = type;
    m_followsMaster = false;
    return m_value.value;
}

void TParam::SetAsString(const QString& value) { given(FieldType::String).setValue(value); }
void TParam::SetAsInteger(qint64 value) { given(FieldType::Integer).setValue(value); }
void TParam::SetAsFloat(double value) { given(FieldType::Float).setValue(value); }
void TParam::SetAsCurrency(Currency value) { SetAsFloat(value.toDouble()); }
void TParam::SetAsDecimal(const Decimal& value) { SetAsFloat(value.toDouble()); }
void TParam::SetAsDateTime(TDateTime value) { given(FieldType::DateTime).setValue(value); }
void TParam::SetAsBoolean(bool value) { SetAsInteger(value ? 1 : 0); }

// A null keeps the type it had; untyped, it still counts as given.
void TParam::SetNull() { given(m_value.type == FieldType::Unknown ? FieldType::String : m_value.type) = QVariant(); }

void TParam::SetBound(const db::BindValue& value) { given(value.type) = value.value; }

void TParam::SetValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        SetNull();
        return;
    }
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        SetAsCurrency(value.value<Currency>());
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: SetAsBoolean(value.toBool()); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: SetAsInteger(value.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: SetAsFloat(value.toDouble()); return;
    case QMetaType::QDate: SetAsDateTime(fromQDate(value.toDate())); return;
    case QMetaType::QDateTime: SetAsDateTime(fromQDateTime(value.toDateTime())); return;
    case QMetaType::QByteArray: given(FieldType::Blob) = QVariant(value.toByteArray()); return;
    default: SetAsString(value.toString()); return;
    }
}

// a query's parameters

TParam* TQuery::FindParam(const QString& name)
{
    if (!d->parsed || d->parsedLines != SQL.Lines()) {
        // The old names, as the new ones, differ without regard to case
        // (BindNames): one look-up finds the parameter a name keeps.
        QHash<QString, std::size_t> oldByName;
        for (std::size_t i = 0; i < d->params.size(); ++i)
            oldByName.insert(d->params[i]->Name().toCaseFolded(), i);
        std::vector<std::unique_ptr<TParam>> params;
        for (const QString& bind : BindNames(SQL.Text())) {
            if (const auto old = oldByName.constFind(bind.toCaseFolded()); old != oldByName.cend())
                params.push_back(std::move(d->params[*old]));
            else
                params.push_back(std::unique_ptr<TParam>(new TParam(bind)));
        }
        d->params = std::move(params);
        d->bindNames.clear();
        for (const auto& p : d->params)
            d->bindNames.push_back(p->Name().toUpper());
        d->parsedLines = SQL.Lines();
        d->parsed = true;
    }
    if (name.isEmpty())
        return nullptr;  // only brought the list up to date
    const QStringView wanted = name.startsWith(QLatin1Char(':')) ? QStringView(name).mid(1) : QStringView(name);
    for (const auto& p : d->params)
        if (SameName(p->Name(), wanted))
            return p.get();
    return nullptr;
}

TParam& TQuery::ParamByName(const QString& name)
{
    TParam* param = FindParam(name);
    if (!param)
        throw EDatabaseError(QStringLiteral("Parâmetro '") + bareName(name) + QStringLiteral("' não encontrado na consulta: ")
                             + statementSummary(SQL));
    return *param;
}

int TQuery::ParamCount()
{
    (void)FindParam(QString());
    return int(d->params.size());
}

TParam& TQuery::Params(int index)
{
    (void)FindParam(QString());
    return *d->params.at(std::size_t(index));
}

// Every parameter must have been given a value, if only NULL: a name
// left unset is a mistake the original's engine refused too.
void TQuery::Impl::bindAll(db::Statement& target, const TStrings& sql) const
{
    for (std::size_t i = 0; i < params.size(); ++i) {
        const TParam& p = *params[i];
        if (p.DataType() == FieldType::Unknown)
            throw EDatabaseError(QStringLiteral("Nenhum valor para o parâmetro '") + p.Name()
                                 + QStringLiteral("' na consulta: ") + statementSummary(sql));
        target.bind(bindNames[i], p.Bound());
    }
}

}  // namespace zelva
