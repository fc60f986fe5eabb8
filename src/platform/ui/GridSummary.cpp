#include "platform/ui/GridSummary.h"

#include "platform/core/Currency.h"
#include "platform/core/DisplayFormat.h"
#include "platform/database/Query.h"
#include "platform/ui/QueryModel.h"

namespace zelva {

namespace {

// A row's amount as the field would read it: numbers kept as floating
// point come back as the nearest ten-thousandth.
Currency rowAmount(const TQuery& query, int row, int field) { return Currency::fromValue(query.RowValue(row, field)); }

// The pack's summary formats put text around a number mask ("Total:,0",
// "R$ ,0.00"): the mask runs from its first grouping comma, zero or hash
// to its last zero or hash, and the rest is written as it stands.
QString formatted(Currency value, const QString& format)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        const bool digit = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (first < 0 && (digit || c == QLatin1Char(',')))
            first = i;
        if (digit)
            last = i;
    }
    if (first < 0 || last < first)
        return format + FormatNumberMask(value, QStringLiteral("#,##0.##"));
    return format.left(first) + FormatNumberMask(value, format.mid(first, last - first + 1)) + format.mid(last + 1);
}

}  // namespace

QString footerSummary(TQuery* query, const QString& fieldName, TcxSummaryKind kind, const QString& format)
{
    if (kind == skNone || !query || !query->Active())
        return {};
    const int field = fieldIndexOf(*query, fieldName);
    if (field < 0)
        return {};
    if (kind == skCount) {
        const Currency count = Currency::fromRaw(qint64(query->FetchedRowCount()) * 10000);
        return formatted(count, format.isEmpty() ? QStringLiteral(",0") : format);
    }
    Currency total;
    for (int row = 0; row < query->FetchedRowCount(); ++row)
        total += rowAmount(*query, row, field);
    return format.isEmpty() ? total.formatado() : formatted(total, format);
}

}  // namespace zelva
