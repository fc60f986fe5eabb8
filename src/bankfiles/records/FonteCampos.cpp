/*
 * Keeps one row as a map from upper-cased column name to variant and converts a value only when it
 * is read. Storing and reading upper-case the name alike, so both must keep doing it. A missing
 * name gives an invalid variant, which the readers treat like a null.
 */
#include "bankfiles/records/FonteCampos.h"

#include <QDate>
#include <QDateTime>

namespace zelva::remessa {

CamposMapa::CamposMapa(QVariantMap valores)
{
    // Goes through Define so that the keys are upper-cased; of two names that differ only in case,
    // the later in map order stays.
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        Define(i.key(), i.value());
}

CamposMapa& CamposMapa::Define(const QString& campo, const QVariant& valor)
{
    m_valores.insert(campo.toUpper(), valor);
    return *this;
}

QVariant CamposMapa::valor(const QString& campo) const { return m_valores.value(campo.toUpper()); }

QString CamposMapa::Texto(const QString& campo) const
{
    const QVariant v = valor(campo);
    if (!v.isValid() || v.isNull())
        return {};
    return v.toString();
}

Currency CamposMapa::Valor(const QString& campo) const { return Currency::fromValue(valor(campo)); }

double CamposMapa::Numero(const QString& campo) const
{
    const QVariant v = valor(campo);
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

TDateTime CamposMapa::Data(const QString& campo) const
{
    const QVariant v = valor(campo);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QDate)
        return fromQDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return fromQDateTime(v.toDateTime());
    // Text that is no number gives 0 here, the same as a missing date.
    return v.toDouble();
}

bool CamposMapa::Nulo(const QString& campo) const
{
    const QVariant v = valor(campo);
    // Empty text counts as null, but text made of blanks does not.
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

}  // namespace zelva::remessa
