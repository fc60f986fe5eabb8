/*
 * Works out, in whole cents, what a title item adds to and takes from its amount, reading the
 * columns of its row. Additions come from expenses, fine and interest; deductions from rebate,
 * dated discount and daily discount. Each side has two slots that are summed at the end, and the
 * order of the tests decides which amounts take them.
 */
#include "bankfiles/records/AcrescimosDescontos.h"

#include <cmath>

#include "bankfiles/records/PaymentText.h"

namespace zelva::remessa {

AcrescimosDescontos CalculaAcrescimosDescontos(const FonteCampos& item, TDateTime dataPagamento)
{
    AcrescimosDescontos v;
    if (item.Texto("TIPO") != QStringLiteral("D"))
        return v;
    const auto valor = [&](const char* campo) { return item.Valor(campo).cents(); };
    std::int64_t e = 0, m = 0, a = 0, d = 0;
    const std::int64_t despesas = valor("DESPESAS");
    const std::int64_t multa = valor("MULTA");
    if (despesas != 0)
        e = despesas;
    if (item.Numero("DIAS_ATRASO") > 0) {
        // Without expenses the fine takes the first slot and the interest the second. With
        // expenses one slot is left, and the fine goes before the interest: expenses 500, fine 200
        // and interest 30 give 700, not 730.
        if (e == 0) {
            e = multa;
            m = valor("VALOR_MORA");
        } else if (multa > 0) {
            m = multa;
        } else if (item.Valor("MORA_DIARIA") > Currency()) {
            m = valor("VALOR_MORA");
        }
    }
    const std::int64_t abatimento = valor("ABATIMENTO");
    if (abatimento > 0)
        a = abatimento;

    // Times of day are cut off here and below, so a payment at any hour of the due date still
    // counts as on time.
    const double pagamento = std::trunc(dataPagamento);
    // An amount, or a percentage of the gross amount when TIPO_DESCONTO is "P".
    const Currency percentual = item.Valor("DESCONTO");
    const std::int64_t desconto = item.Texto("TIPO_DESCONTO") == QStringLiteral("P")
                                      ? PercentualCentavos(valor("VALOR_BRUTO"), percentual)
                                      : percentual.cents();
    const double vencimento = std::trunc(item.Data("DATA_VENCIMENTO_ORIGINAL"));
    const Currency diario = item.Valor("DESCONTO_DIARIO");
    const bool aplicaDiario = vencimento >= pagamento && diario > Currency();
    const std::int64_t descontoDiario = aplicaDiario ? (diario * std::int64_t(vencimento - pagamento)).cents() : 0;
    const bool noPrazo = std::trunc(item.Data("DATA_DESCONTO1")) >= pagamento;
    // Without a rebate the dated and daily discounts add up. With one, a dated discount still in
    // time displaces the daily one: rebate 100, dated 50 and daily 20 give 150.
    if (a == 0) {
        if (noPrazo)
            a = desconto;
        d = descontoDiario;
    } else if (noPrazo && percentual > Currency()) {
        d = desconto;
    } else {
        d = descontoDiario;
    }
    v.acrescimos = e + m;
    v.descontos = a + d;
    return v;
}

}  // namespace zelva::remessa
