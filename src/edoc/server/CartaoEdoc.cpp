/*
 * Runs a checkout call over the selected card-paid notes and judges each one on its own. The two
 * public steps differ just in the checkout operation and in the check that follows it; both hand
 * these to one shared loop, which opens the query, calls the checkout by order number and turns
 * failures into a status change plus a red log line. The payment check goes on to read the order's
 * newest pre-authorisation from the history and compares it with the note. The selection in
 * ZELVA.CLAUSULA_IN has to be filled before either step is called, since the query takes its notes
 * from there.
 */
#include "edoc/server/CartaoEdoc.h"

#include "edoc/server/NotaFiscalEdoc.h"
#include "frame/DatabaseRoutines.h"
#include "integrations/connectors/CieloCheckout.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

const QString kBase = QStringLiteral("Data_Base");

// The joins lead from the note through its outgoing note to the order, because the collection kind
// that decides whether the checkout applies belongs to the order. With no matching row the result
// is empty and the caller's loop does nothing.
void abrirVendasCartao(TQuery& q)
{
    q.SQL.Add(QStringLiteral(
        "SELECT /*PRG# 9100*/ DISTINCT N.ID_NOTA_FISCAL, N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO DOCUMENTO,"));
    q.SQL.Add(QStringLiteral("       NS.SEQUENCIAL_PEDIDO, EC.TIPO_INTEGRACAO_API, N.VALOR_TOTAL"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"));
    q.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    q.SQL.Add(QStringLiteral("   AND N.SITUACAO = 'A' AND EC.TIPO = 'CT' AND EC.TIPO_INTEGRACAO_API = 1"));
    q.SQL.Add(QStringLiteral(" ORDER BY N.ID_NOTA_FISCAL"));
    q.Open();
}

// Sorts the order's history newest first and reads the first row alone; the id breaks the tie
// between two transactions of the same date. No row gives nullopt, which the caller must tell
// apart from a pre-authorisation that was found but refused.
std::optional<PreAutorizacaoCartao> ultimaPreAutorizacao(double pedido)
{
    TQuery q(kBase);
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ H.VIGENCIA_AUTORIZACAO, H.VALOR, H.STATUS"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO H"));
    q.SQL.Add(QStringLiteral(" WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND H.OPERACAO = 'F'"));
    q.SQL.Add(QStringLiteral(" ORDER BY H.DATA_TRANSACAO DESC, H.ID_HISTORICO_TRANSACAO DESC"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    PreAutorizacaoCartao a;
    a.vigencia = q.FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO")).AsDateTime();
    a.valor = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    a.status = q.FieldByName(QStringLiteral("STATUS")).AsInteger();
    a.descricaoStatus = descricaoStatusCartao(a.status);
    return a;
}

using OperacaoCheckout = QString (integracao::TCieloCheckout::*)(const QString&, QString&);

}  // namespace

QString descricaoStatusCartao(int status)
{
    switch (status) {
    case 1: return QStringLiteral("Pendente");
    case 2: return QStringLiteral("Pago");
    case 3: return QStringLiteral("Negado");
    case 4: return QStringLiteral("Expirado");
    case 5: return QStringLiteral("Cancelado");
    case 6: return QStringLiteral("Não Finalizado");
    case 7: return QStringLiteral("Autorizado");
    // Takes 8 as well as 0, negatives and any number added later, so a refusal message always has
    // a status name to show.
    default: return QStringLiteral("Chargeback");
    }
}

// The tests run in a fixed order and the first that fails gives the text, so an expired and also
// denied authorisation is reported as expired. The limits themselves still pass: a validity equal
// to `agora` is accepted, and a note of 150.00 is covered by 150.00 but refused against 149.99.
QString recusaPreAutorizacao(const QString& pedido, const PreAutorizacaoCartao& autorizacao, Currency totalNota,
                             TDateTime agora)
{
    const QString inicio = QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido;
    if (autorizacao.vigencia < agora)
        return inicio + QStringLiteral(" expirou!");
    if (autorizacao.status != 2 && autorizacao.status != 7)
        return inicio + QStringLiteral(" está com status (") + autorizacao.descricaoStatus + u')';
    if (totalNota > autorizacao.valor)
        return QStringLiteral("O Valor da Nota Fiscal (") + FormatNumberMask(totalNota, QStringLiteral("#,##0.00"))
               + QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (")
               + FormatNumberMask(autorizacao.valor, QStringLiteral("#,##0.00")) + u')';
    return {};
}

// The factory is a public member, so a caller can replace it after construction and before a step
// runs.
TCartaoEdoc::TCartaoEdoc(TLogManager& log)
    : criarCheckout([] { return std::make_unique<integracao::TCieloCheckout>(); }), m_log(log)
{}

namespace {

// One checkout call per card-paid note: a result other than "OK", or the
// check after it, fails the note alone.
void porNotaCartao(TLogManager& log, integracao::TCieloCheckout& checkout, const QString& passo,
                   OperacaoCheckout operacao, const std::function<void(TQuery& venda)>& depois)
{
    TQuery vendas(kBase);
    abrirVendasCartao(vendas);
    for (vendas.First(); !vendas.Eof(); vendas.Next()) {
        const double nota = vendas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        // The try sits inside the loop, so an exception ends the work on this note and the next
        // one still gets its turn.
        try {
            log.exibirLog(passo + vendas.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), CorLog::Preto);
            QString json;
            const QString resultado =
                (checkout.*operacao)(vendas.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString(), json);
            // The checkout reports a refusal as text, not by throwing; raising it here sends it
            // down the same path as a refusal from `depois`.
            if (resultado != u"OK")
                throw Exception(resultado);
            // Runs with the query still on the current note, so the callback reads its columns
            // straight from `vendas`.
            depois(vendas);
        } catch (const std::exception& e) {
            // The status is set before the message is logged. This call is outside the try, so an
            // exception from it would leave the loop.
            setarSituacaoNFeProcessamento(nota);
            log.exibirLog(PegaMensagemErro(QString::fromUtf8(e.what())), CorLog::Vermelho);
        }
    }
}

}  // namespace

void TCartaoEdoc::capturarTransacoesCartao()
{
    const auto checkout = criarCheckout();
    porNotaCartao(m_log, *checkout, QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ..."),
                  &integracao::TCieloCheckout::CapturarTransacao, [this](TQuery&) {
                      m_log.exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), CorLog::Verde);
                  });
}

void TCartaoEdoc::consultarPagamentosCartao()
{
    const auto checkout = criarCheckout();
    porNotaCartao(m_log, *checkout, QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ..."),
                  &integracao::TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, [](TQuery& venda) {
                      // The order number is read twice: as a number to bind in the history query,
                      // as text for the messages.
                      const double pedido = venda.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
                      const QString texto = venda.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
                      // Read after the checkout has answered "OK" for this order, never before the
                      // call.
                      const auto autorizacao = ultimaPreAutorizacao(pedido);
                      // A note is never sent on a payment nobody authorised.
                      if (!autorizacao)
                          throw Exception(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + texto
                                          + QStringLiteral(" não foi encontrada!"));
                      const QString recusa = recusaPreAutorizacao(
                          texto, *autorizacao, venda.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency(),
                          PegaDataServidor());
                      if (!recusa.isEmpty())
                          throw Exception(recusa);
                  });
}

}  // namespace zelva::edoc
