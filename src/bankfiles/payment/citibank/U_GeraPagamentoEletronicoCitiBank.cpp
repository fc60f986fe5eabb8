/*
 * Writes the Citibank payment file: a PAY record for each item of the batch, then one TRL record
 * with the payment count and the sum. The exported function passes ExecutaPagamentoEletronico a
 * writer that holds the title check and GravaArquivoCitibank, both working on the run's context.
 * The counters and totals left on S and in the state are those ValidaArquivoRemessa later
 * compares.
 */
#include "bankfiles/payment/citibank/U_GeraPagamentoEletronicoCitiBank.h"

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/records/citibank/CitibankRegistros.h"
#include "host/interface/Exports.h"
#include "platform/database/Query.h"

namespace zelva {

namespace citibank {
namespace {

// R counts the PAY records, D those and the TRL record, C the TRL record.
void GravaArquivoCitibank(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const remessa::CamposQuery parametro(F.Q_Parametro);
    const remessa::CamposQuery item(F.Q_Arquivo);
    const TDateTime dataPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime();

    // The run writes nothing for a batch without items.
    TQuery& Q_Arquivo = F.Q_Arquivo;
    Q_Arquivo.First();
    S.ValorTotalArquivo = {};
    ctx.estado.QuantidadeRegistrosDetalhe = 0;
    S.QuantidadeRegistros = 0;
    S.QuantidadeRegistrosControle = 0;
    // Batch total and payment count are taken from the first row, before the loop moves the cursor
    // past the last one.
    S.ValorTotalPagamento = item.Valor("VALOR_TOTAL");
    const QString quantidadePagamentos = item.Texto("QTD_PAGAMENTOS");
    int sequencia = 1;
    std::int64_t total = 0;
    for (; !Q_Arquivo.Eof(); Q_Arquivo.Next()) {
        // Raised before use, so the first PAY record carries number 2.
        ++sequencia;
        S.QuantidadeRegistros += 1;
        const std::int64_t valor = ValorPagamentoCitibank(item, dataPagamento);
        S.ValorTotalArquivo += item.Valor("VALOR_BRUTO");
        total += item.Valor("VALOR_BRUTO").cents();
        ctx.GravaLinha(RegistroPagamentoCitibank(item, parametro, dataPagamento, valor, sequencia));
        ctx.estado.QuantidadeRegistrosDetalhe += 1;
    }
    // The detail count includes the trailer here: three items leave R = 3, C = 1 and D = 4.
    ctx.estado.QuantidadeRegistrosDetalhe += 1;
    S.QuantidadeRegistrosControle += 1;
    ctx.GravaLinha(RegistroTrailerCitibank(quantidadePagamentos, total));
}

}  // namespace

PaymentWriter EscritorCitibank()
{
    PaymentWriter w;
    w.tag = QStringLiteral("/*PRG #7977*/");
    w.emptyBatch = PaymentWriter::NamesOnly;
    w.checkTitleItem = [](PaymentRunContext& ctx) {
        // An empty result accepts the title; otherwise its content becomes the rejection.
        if (const auto rejeicao = VerificaTituloCitibank(ctx.item))
            ctx.Rejeita(*rejeicao);
    };
    w.writeRecords = GravaArquivoCitibank;
    return w;
}

}  // namespace citibank

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    static const PaymentWriter escritor = citibank::EscritorCitibank();
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoCitiBank", escritor, F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(citibank, 745, "", zelva::GeraPagamentoEletronicoCitiBank)
