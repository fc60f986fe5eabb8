#include <QDateTime>

#include "platform/core/DateTime.h"
#include "platform/core/Decimal.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// A date argument as the engine hands it: a date-time, or its text.
QDateTime dataDoArgumento(const QVariantList& args, int index)
{
    if (index >= args.size() || args.at(index).isNull())
        return {};
    const QVariant& v = args.at(index);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString texto = v.toString().trimmed();
    for (const char* formato :
         {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(texto, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

// ZELVA_PDV.FORMAT_VALOR_NFCE (value, places): the number as the consumer
// note's layout writes it, with a point and exactly that many places;
// null for null.
QVariant formatValorNFCe(const QVariantList& args)
{
    if (args.isEmpty() || args.at(0).isNull())
        return {};
    const auto valor = Decimal::parse(args.at(0).toString().trimmed());
    if (!valor)
        return {};
    const int casas = args.size() > 1 && !args.at(1).isNull() ? args.at(1).toInt() : 2;
    return valor->rounded(casas).toString();
}

// ZELVA_PDV.FORMAT_DATE_NFCE (date): the date-time with the Brasília offset,
// as the layout's dhEmi ("2026-12-16T10:30:00-03:00").
QVariant formatDateNFCe(const QVariantList& args)
{
    const QDateTime d = dataDoArgumento(args, 0);
    return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-03:00"))
                       : QVariant();
}

// ZELVA_PDV.FORMAT_DATE_PDV (text): the point of sale's date-time text
// ("dd/mm/yyyy hh:nn:ss", as the workstation writes it) as a date of its
// columns; Null for a text that names no date.
QVariant formatDatePDV(const QVariantList& args)
{
    if (!args.isEmpty() && args.at(0).typeId() == QMetaType::Double)
        return args.at(0);
    const QDateTime d = dataDoArgumento(args, 0);
    return d.isValid() ? QVariant(fromQDateTime(d)) : QVariant();
}

void addFormatosNFCe(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_PDV.FORMAT_VALOR_NFCE"), true,
                 [](RoutineContext&, const QVariantList& args) { return formatValorNFCe(args); });
    registry.add(QStringLiteral("ZELVA_PDV.FORMAT_DATE_NFCE"), true,
                 [](RoutineContext&, const QVariantList& args) { return formatDateNFCe(args); });
    registry.add(QStringLiteral("ZELVA_PDV.FORMAT_DATE_PDV"), true,
                 [](RoutineContext&, const QVariantList& args) { return formatDatePDV(args); });
    // ZELVA_PDV.RETORNA_FORMA_PGTO_NFCE (coupon): the layout's payment
    // indicator: 0 paid at once (every receipt in cash, card or cheque of
    // the day), 1 on credit when some receipt is of another kind.
    registry.add(QStringLiteral("ZELVA_PDV.RETORNA_FORMA_PGTO_NFCE"), true,
                 [](RoutineContext& context, const QVariantList& args) -> QVariant {
                     const QVariant prazo = context.value(
                         "SELECT COUNT(*) FROM ZELVA_PDV.CUPOM_RECEBIMENTO R, ZELVA_PDV.FORMA_PAGAMENTO F"
                         " WHERE F.ID_FORMA_PAGAMENTO(+) = R.ID_FORMA_PAGAMENTO AND R.ID_CUPOM = :CUPOM"
                         "   AND NVL(F.CODIGO_SEFAZ, '99') NOT IN ('01', '02', '03', '04', '10', '11', '12', '13')",
                         {{"CUPOM", argInteger(args, 0, QStringLiteral("ZELVA_PDV.RETORNA_FORMA_PGTO_NFCE"))}});
                     return prazo.toLongLong() > 0 ? 1 : 0;
                 });
}

const PackageRegistrar registrar(addFormatosNFCe);

}  // namespace
}  // namespace zelva::embedded
