/*
 * Checks a title item for what names its lote and splits its amounts into two additions and two
 * deductions, in cents. The functions share no state: they read the item's row by column name, and
 * the caller supplies the payment date and today's date. The check returns its messages as a list,
 * empty when it finds nothing. The split only fills ValoresTitulo, which derives the face value
 * from the parts.
 */
#include "bankfiles/records/cnab240/Cnab240TituloItem.h"

#include <cmath>

#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"

namespace zelva::cnab240 {

using remessa::FonteCampos;
using remessa::Vazio;

namespace {

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }
std::int64_t centavos(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }

}  // namespace

bool ModalidadeLinhaDigitavel(const QString& modalidade)
{
    return remessa::UmaDe(modalidade, {u"13", u"19", u"28"});
}

QStringList VerificaTituloLote(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    if (m.isEmpty())
        rejeicoes << QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
    if (Vazio(item, "FINALIDADE_DOC"))
        rejeicoes << QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!");
    if (ModalidadeLinhaDigitavel(m) && Vazio(item, "LINHA_DIGITAVEL_BOLETO"))
        rejeicoes << QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
    return rejeicoes;
}

ValoresTitulo ValoresTituloItem(const FonteCampos& item, TDateTime dataPagamento, TDateTime hoje)
{
    ValoresTitulo v;
    v.bruto = centavos(item, "VALOR_BRUTO");
    // A transfer leaves with the gross alone, so its titulo() equals bruto.
    if (texto(item, "TIPO") == QStringLiteral("T"))
        return v;
    // Whole days only: a discount dated on the payment day still counts, whatever the time of day.
    const double pagamento = std::trunc(dataPagamento);
    const double vencimento = std::trunc(item.Data("DATA_VENCIMENTO_ORIGINAL"));
    const bool descontoNoPrazo = std::trunc(item.Data("DATA_DESCONTO1")) >= pagamento;
    const bool vencimentoNoPrazo = vencimento >= pagamento;
    const std::int64_t multa = centavos(item, "MULTA");
    const std::int64_t mora = centavos(item, "VALOR_MORA");

    v.acrescimo1 = centavos(item, "DESPESAS");
    // Charges keep the first slot. Without them the fine and the interest take one slot each; with
    // them the second goes to the fine, or, with no fine, to the interest if MORA_DIARIA is above
    // zero.
    if (item.Numero("DIAS_ATRASO") > 0) {
        if (v.acrescimo1 == 0) {
            v.acrescimo1 = multa;
            v.acrescimo2 = mora;
        } else if (multa > 0) {
            v.acrescimo2 = multa;
        } else if (centavos(item, "MORA_DIARIA") > 0) {
            v.acrescimo2 = mora;
        }
    }
    if (centavos(item, "ABATIMENTO") > 0)
        v.abatimento = centavos(item, "ABATIMENTO");

    const Currency desconto = item.Valor("DESCONTO");
    const std::int64_t descontoDatado = texto(item, "TIPO_DESCONTO") != QStringLiteral("P")
                                            ? desconto.cents()
                                            : remessa::PercentualCentavos(v.bruto, desconto);
    const Currency diario = item.Valor("DESCONTO_DIARIO");
    const std::int64_t descontoDiario = (diario * std::int64_t(vencimento - std::trunc(hoje))).cents();
    if (v.abatimento != 0) {
        if (descontoNoPrazo && desconto > Currency())
            v.desconto = descontoDatado;
        else if (vencimentoNoPrazo && diario > Currency())
            v.desconto = descontoDiario;
    } else {
        // With no rebate its slot is free for the dated discount, so both discounts can count:
        // gross 10000, no additions, 500 dated and 50 a day for 6 days give 500 and 300, and a
        // titulo() of 10800.
        if (descontoNoPrazo)
            v.abatimento = descontoDatado;
        if (vencimentoNoPrazo && diario > Currency() && std::trunc(hoje) < vencimento)
            v.desconto = descontoDiario;
    }
    return v;
}

}  // namespace zelva::cnab240
