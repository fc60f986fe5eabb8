/*
 * Writes the Safra file in one pass over Q_Arquivo: a header, one detail per item and a trailer
 * with the totals gathered on the way. EscritorSafra hands that pass to the payment run, and the
 * exported function starts the run.
 */
#include "bankfiles/payment/safra/U_GeraPagamentoEletronicoSafra.h"

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/records/safra/SafraRegistros.h"
#include "host/interface/Exports.h"
#include "platform/database/Query.h"

namespace zelva {

namespace safra {
namespace {

void GravaArquivoSafra(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const remessa::CamposQuery parametro(F.Q_Parametro);
    const remessa::CamposQuery item(F.Q_Arquivo);
    const TDateTime dataPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime();

    ctx.GravaLinha(RegistroHeaderSafra(
        parametro, F.Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString(), ctx.DataServidor()));
    int sequencia = 1;
    S.ValorTotalArquivo = {};
    ctx.estado.QuantidadeRegistrosDetalhe = 0;
    TQuery& Q_Arquivo = F.Q_Arquivo;
    Q_Arquivo.First();
    // Read from the first row, before the loop moves the cursor; an empty batch gives zero.
    S.ValorTotalPagamento = Q_Arquivo.IsEmpty() ? Currency() : item.Valor("VALOR_TOTAL");
    std::int64_t total = 0, acrescimos = 0, descontos = 0;
    for (; !Q_Arquivo.Eof(); Q_Arquivo.Next()) {
        ++sequencia;
        const ValoresSafra v = ValoresItemSafra(item, dataPagamento);
        // Additions and discounts reach the trailer for items of the Cobranca group alone, while
        // the gross total below takes in all items.
        if (GrupoDaModalidade(item.Texto("MODALIDADE_PAGAMENTO")) == Grupo::Cobranca) {
            acrescimos += v.acrescimos;
            descontos += v.descontos;
        }
        S.ValorTotalArquivo += item.Valor("VALOR_BRUTO");
        total += v.bruto;
        ctx.GravaLinha(RegistroDetalheSafra(item, parametro, v, sequencia));
        ctx.estado.QuantidadeRegistrosDetalhe += 1;
    }
    ++sequencia;
    ctx.GravaLinha(RegistroTrailerSafra(total, acrescimos, descontos, sequencia));
}

}  // namespace

PaymentWriter EscritorSafra()
{
    PaymentWriter w;
    w.tag = QStringLiteral("/*PRG #7326*/");
    // No item check is set on this writer, unlike the Pagfor one, which otherwise has the same
    // settings.
    w.advancesOnlyBatchAccount = true;
    w.emptyBatch = PaymentWriter::NothingAtAll;
    w.writeRecords = GravaArquivoSafra;
    return w;
}

}  // namespace safra

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                  TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    // Initialised once, on the first call, and shared by later runs.
    static const PaymentWriter escritor = safra::EscritorSafra();
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoSafra", escritor, F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(safra, 422, "", zelva::GeraPagamentoEletronicoSafra)
