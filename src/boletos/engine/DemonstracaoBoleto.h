#pragma once

#include <QString>
#include <QStringList>

#include "boletos/engine/Currency.h"
#include "platform/core/DateTime.h"

// The bar code and digitable line of one boleto from the few values a
// person reads off a bank's boleto, so the two can be compared digit by digit.
namespace zelva::boletos {

struct DadosDemonstracao {
    QString banco;        // "001"
    TDateTime vencimento = 0;
    Currency valor;
    QString nossoNumero;
    QString agencia;
    QString conta;
    QString carteira;
    QString codigoCedente;   // left empty: the account number
    QString convenio;
};

// "Banco: 001-9 <name>", "Nosso número: <n>-<dv>", "Código de barras: <44>",
// "Linha digitável: <line>". The bank's own refusals pass on.
[[nodiscard]] QStringList DemonstracaoBoleto(const DadosDemonstracao& dados);

}  // namespace zelva::boletos
