#pragma once

#include <QString>
#include <QStringList>

#include "boletos/engine/zbTitulo.h"
#include "platform/core/Currency.h"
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
    int cobrancaRegistrada = 1;
    bool comprovanteEntrega = false;  // print the delivery receipt
    bool fichaRegistro = false;       // print the registration part
};

// The boleto of those values, with the demo company (Comercial Ipê Amarelo
// Ltda) as beneficiary, a demo customer as payer and a guarantor, the
// standard instruction lines and two of its own.
[[nodiscard]] TzbTitulo TituloDemonstracao(const DadosDemonstracao& dados);

// "Banco: 001-9 <name>", "Nosso número: <n>-<dv>", "Código de barras: <44>",
// "Linha digitável: <line>". The bank's own refusals pass on.
[[nodiscard]] QStringList DemonstracaoBoleto(const DadosDemonstracao& dados);

// The values as a person types them: bank, due date "dd/mm/aaaa", amount
// "1234,56" (or "1234.56"), nosso número, then agency, account, portfolio
// and agreement, which may be left out or empty. A date or amount that does
// not read is refused with a message naming it.
[[nodiscard]] DadosDemonstracao LerDadosDemonstracao(const QStringList& campos);

}  // namespace zelva::boletos
