/*
 * Writes the Unibanco file in one pass over Q_Arquivo: a header, one detail per item and a
 * trailer. The pass also keeps the counts and totals on the password form and the run's state, and
 * EscritorUnibanco joins it to the title and item checks for the payment run.
 */
#include "bankfiles/payment/unibanco/U_GeraPagamentoEletronicoUnibanco.h"

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/records/unibanco/UnibancoRegistros.h"
#include "host/interface/Exports.h"
#include "platform/database/Query.h"

namespace zelva {

namespace unibanco {
namespace {

// The counts the post-write check compares for this layout: R the items, C
// the header and the trailer, D every line, so that R + C = D.
void GravaArquivoUnibanco(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const remessa::CamposQuery parametro(F.Q_Parametro);
    const remessa::CamposQuery item(F.Q_Arquivo);
    // One reading of the server's clock serves the header and the details, so they cannot disagree
    // about the day.
    const Gravacao datas{ctx.DataServidor(),
                         F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime()};

    ctx.GravaLinha(RegistroHeaderUnibanco(parametro, datas.hoje));
    S.QuantidadeRegistrosControle = 1;
    int sequencia = 1;
    std::int64_t total = 0;
    // Starts at 1 for the header, because in this layout it counts all lines and
    // QuantidadeRegistros counts the items. Three items end with 3 items, 2 control lines and 5
    // lines in all.
    ctx.estado.QuantidadeRegistrosDetalhe = 1;
    S.QuantidadeRegistros = 0;
    S.ValorTotalArquivo = {};
    S.ValorTotalPagamento = {};
    TQuery& Q_Arquivo = F.Q_Arquivo;
    QString quantidadePagamentos;
    for (Q_Arquivo.First(); !Q_Arquivo.Eof(); Q_Arquivo.Next()) {
        ++sequencia;
        S.QuantidadeRegistros += 1;
        const ValoresUnibanco v = ValoresItemUnibanco(item, datas.pagamento);
        // Both totals on the form add the same title amount, so here the batch total is summed
        // from the items instead of being read from VALOR_TOTAL.
        S.ValorTotalPagamento += Currency::fromCents(v.titulo());
        ctx.GravaLinha(RegistroDetalheUnibanco(item, parametro, v, datas, sequencia));
        S.ValorTotalArquivo += Currency::fromCents(v.titulo());
        total += v.titulo();
        // Kept from the row while the cursor is on it, since the trailer is built after the loop
        // has passed the end. The last item's value stands, and without items the text stays
        // empty.
        quantidadePagamentos = item.Texto("QTD_PAGAMENTOS");
        ctx.estado.QuantidadeRegistrosDetalhe += 1;
    }
    ++sequencia;
    ctx.estado.QuantidadeRegistrosDetalhe += 1;
    S.QuantidadeRegistrosControle += 1;
    ctx.GravaLinha(RegistroTrailerUnibanco(quantidadePagamentos, total, sequencia));
}

}  // namespace

PaymentWriter EscritorUnibanco()
{
    PaymentWriter w;
    w.tag = QStringLiteral("/*PRG #7968*/");
    w.emptiesLogFirst = true;
    w.emptyBatch = PaymentWriter::NamesOnly;
    w.checkTitleItem = RejeitaCada(VerificaTituloUnibanco);
    w.checkEveryItem = RejeitaCada(VerificaItemUnibanco);
    w.writeRecords = GravaArquivoUnibanco;
    return w;
}

}  // namespace unibanco

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    // Built on the first call and reused afterwards.
    static const PaymentWriter escritor = unibanco::EscritorUnibanco();
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoUnibanco", escritor, F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(unibanco, 409, "", zelva::GeraPagamentoEletronicoUnibanco)
