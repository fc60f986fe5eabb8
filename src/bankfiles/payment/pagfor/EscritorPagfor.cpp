/*
 * Writes the Pagfor file in one pass over Q_Arquivo: a header, one transaction per item, a
 * trailer. EscritorPagfor wraps that pass in a PaymentWriter, with the choice of payee fixed by
 * its caller.
 */
#include "bankfiles/payment/pagfor/EscritorPagfor.h"

#include "bankfiles/payment/CamposQuery.h"
#include "platform/database/Query.h"

namespace zelva::pagfor {

void GravaArquivoPagfor(PaymentRunContext& ctx, PessoaPaga pessoa)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const remessa::CamposQuery parametro(F.Q_Parametro);
    const remessa::CamposQuery item(F.Q_Arquivo);
    const TDateTime dataPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime();
    const QString dataPagamentoArquivo = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO_ARQUIVO")).AsString();

    // Numbers the lines, the header being 1. Three items take 2 to 4 and the trailer 5, which
    // equals the detail count plus 2 passed below.
    int contador = 1;
    ctx.GravaLinha(RegistroHeaderPagfor(
        parametro, F.Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString(), ctx.DataServidor()));

    TQuery& Q_Arquivo = F.Q_Arquivo;
    Q_Arquivo.First();
    S.ValorTotalPagamento = Q_Arquivo.IsEmpty() ? Currency() : item.Valor("VALOR_TOTAL");
    S.ValorTotalArquivo = {};
    ctx.estado.QuantidadeRegistrosDetalhe = 0;
    std::int64_t totalCentavos = 0;
    for (; !Q_Arquivo.Eof(); Q_Arquivo.Next()) {
        const ValoresPagfor v = ValoresItemPagfor(item, dataPagamento);
        ++contador;
        ctx.GravaLinha(RegistroTransacaoPagfor(item, parametro, dataPagamentoArquivo, v, contador, pessoa));
        // The run's total adds VALOR_BRUTO as currency; the trailer's adds the computed amount in
        // whole cents.
        S.ValorTotalArquivo += item.Valor("VALOR_BRUTO");
        totalCentavos += v.bruto;
        ctx.estado.QuantidadeRegistrosDetalhe += 1;
    }
    ++contador;
    ctx.GravaLinha(RegistroTrailerPagfor(contador, totalCentavos, ctx.estado.QuantidadeRegistrosDetalhe + 2));
}

PaymentWriter EscritorPagfor(PessoaPaga pessoa)
{
    PaymentWriter w;
    w.tag = QStringLiteral("/*PRG #7326*/");
    w.advancesOnlyBatchAccount = true;
    w.emptyBatch = PaymentWriter::NothingAtAll;
    w.checkEveryItem = RejeitaCada(VerificaItemPagfor);
    // Captured by value, because the writer outlives this call.
    w.writeRecords = [pessoa](PaymentRunContext& ctx) { GravaArquivoPagfor(ctx, pessoa); };
    return w;
}

}  // namespace zelva::pagfor
