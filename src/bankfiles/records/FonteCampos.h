#pragma once

#include <QString>
#include <QVariantMap>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace zelva::remessa {

// The columns of one row as the record builders read them: the current row
// of a query (Q_Parametro, Q_Arquivo, Q_Pagamento, Q_Lote) while a writer
// runs (CamposQuery), or plain values in a test. Names are matched without
// regard to case.
class FonteCampos {
public:
    virtual ~FonteCampos() = default;
    // Null reads as empty text, 0 and the date 0.
    [[nodiscard]] virtual QString Texto(const QString& campo) const = 0;
    // Amounts, and the rates and percentages that make amounts: read to the
    // ten-thousandth, so no binary fraction decides a cent of the file.
    [[nodiscard]] virtual Currency Valor(const QString& campo) const = 0;
    // Counts and flags (days late, the FGTS mark).
    [[nodiscard]] virtual double Numero(const QString& campo) const = 0;
    [[nodiscard]] virtual TDateTime Data(const QString& campo) const = 0;
    [[nodiscard]] virtual bool Nulo(const QString& campo) const = 0;

    // The same by a name written in the code ("VALOR_BRUTO"): a source read
    // for many rows may find the column once and know it by the name's
    // address from then on.
    [[nodiscard]] virtual QString Texto(const char* campo) const { return Texto(QString(campo)); }
    [[nodiscard]] virtual Currency Valor(const char* campo) const { return Valor(QString(campo)); }
    [[nodiscard]] virtual double Numero(const char* campo) const { return Numero(QString(campo)); }
    [[nodiscard]] virtual TDateTime Data(const char* campo) const { return Data(QString(campo)); }
    [[nodiscard]] virtual bool Nulo(const char* campo) const { return Nulo(QString(campo)); }
};

// Plain values by column name; a missing name is null. Dates are a QDate,
// a QDateTime or a day number; an amount given as text is read as decimal
// text ("19.99"), one given as a double as the database's REAL would be.
class CamposMapa : public FonteCampos {
public:
    CamposMapa() = default;
    explicit CamposMapa(QVariantMap valores);
    CamposMapa& Define(const QString& campo, const QVariant& valor);
    using FonteCampos::Data;
    using FonteCampos::Nulo;
    using FonteCampos::Numero;
    using FonteCampos::Texto;
    using FonteCampos::Valor;
    [[nodiscard]] QString Texto(const QString& campo) const override;
    [[nodiscard]] Currency Valor(const QString& campo) const override;
    [[nodiscard]] double Numero(const QString& campo) const override;
    [[nodiscard]] TDateTime Data(const QString& campo) const override;
    [[nodiscard]] bool Nulo(const QString& campo) const override;

private:
    [[nodiscard]] QVariant valor(const QString& campo) const;
    QVariantMap m_valores;  // keys in upper case
};

}  // namespace zelva::remessa
