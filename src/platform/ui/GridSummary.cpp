#include "platform/ui/GridSummary.h"

#include "platform/core/Currency.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva {

namespace {

// A row's amount as the field would read it: numbers kept as floating
// point come back as the nearest ten-thousandth.
Currency rowAmount(const TQuery& query, int row, int field)
{
    const QVariant value = query.RowValue(row, field);
    switch (value.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return Currency::fromRaw(value.toLongLong() * 10000);
    case QMetaType::Double:
    case QMetaType::Float: return Currency::fromDouble(value.toDouble());
    default: return Currency::fromString(value.toString());
    }
}

// "1.234.567"
QString countText(qint64 count)
{
    return Currency::fromRaw(count * 10000).formatado().chopped(3);
}

}  // namespace

QString footerSummary(TQuery* query, const QString& fieldName, TcxSummaryKind kind, const QString& /*format*/)
{
    if (kind == skNone || !query || !query->Active())
        return {};
    int field = -1;
    for (int i = 0; i < query->FieldCount() && field < 0; ++i)
        if (query->Fields(i).FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            field = i;
    if (field < 0)
        return {};
    if (kind == skCount)
        return countText(query->RecordCount());
    Currency total;
    for (int row = 0; row < query->RecordCount(); ++row)
        total += rowAmount(*query, row, field);
    return total.formatado();
}

}  // namespace zelva
