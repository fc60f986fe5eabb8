#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "integrations/connectors/JsonOrdenado.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/database/Strings.h"

namespace zelva::integracao {

class TMorvenixCheckoutConn;

// The card checkout of sales orders (the Cielo checkout): a payment link
// sent to the customer, the customer's payment pre-authorised, and at
// invoicing the invoiced amount captured or the payment voided.
//
// Every operation takes the order's key (ZELVA_VEN.PEDIDO.SEQUENCIAL_PEDIDO
// as text) and a variable that receives the checkout's raw answer, and
// returns "OK" or the text of what went wrong: it never raises. Each runs on
// a checkout connector of its own (TMorvenixCheckoutConn), whose database
// session writes the order's card state (CARTAO_SITUACAO, the link, the
// checkout's order number), the card history
// (ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO), the API row's token and the call
// log, each committed at once: a caller's transaction on the host session
// neither covers nor undoes them. The order's collection kind must have
// TIPO_INTEGRACAO_API 1; its ID_INTEGRACAO_API names the API row, whose
// resources name the operations ("CriarLinkPagamento", "CapturarTransacao",
// ..., "Token" for the OAuth2 client token). An operation whose resource is
// missing sends nothing.
//
// The managers call CapturarTransacao and ConsultarPagamentoCheckoutOrderNumber
// around invoicing; tests/support/FakeCieloCheckout.h is a checkout of the
// tests' own for them.
class TCieloCheckout {
public:
    // The connectors take the host session's parameters.
    TCieloCheckout();
    explicit TCieloCheckout(const TStrings& parametros);

    QString CriarLinkPagamento(const QString& idPedido, QString& jsonRetorno);
    QString AtualizarLinkPagamento(const QString& idPedido, QString& jsonRetorno);
    QString ConsultarLinkPagamento(const QString& idPedido, QString& jsonRetorno);
    QString ExcluirLinkPagamento(const QString& idPedido, QString& jsonRetorno);

    // Captures the invoiced amount (the order's receivable titles) of an
    // authorised payment, never more than the latest card event's amount.
    QString CapturarTransacao(const QString& idPedido, QString& jsonRetorno);
    QString CancelarTransacao(const QString& idPedido, QString& jsonRetorno);
    // The payment of the checkout's order number: an authorised or paid one
    // records an event "F" whose validity the managers check before emission.
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& idPedido, QString& jsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& idPedido, QString& jsonRetorno);

    // What the order's query reads, amounts as cents and the weight as
    // thousandths of a kilogram.
    struct DadosPedido {
        QString numeroPedido;
        QString sequencialPedido;
        QString idLink;
        QString orderNumberLink;
        QString situacao;
        QString cartaoSituacao;
        int tipoIntegracaoApi = 0;
        QString idIntegracaoApi;
        qint64 valorEnviado = 0;
        qint64 valorTotalNota = 0;
        qint64 valorTotal = 0;
        qint64 peso = 0;
        int parcelas = 0;
        QString descricaoProdutos;
        QString descricaoSomenteProduto;
    };

    // One operation of the frame (CieloCheckoutOperacao.h).
    struct Operacao;

private:
    QString executa(const QString& idPedido, QString& jsonRetorno, const Operacao& operacao);
    void GravaToken(const QString& idPedido, const QString& idApi, TMorvenixCheckoutConn& conexao);

    std::optional<TStrings> m_parametros;
};

// The card service's status number of a word (upper-cased in the letters a
// to z only, then compared exactly): 1 "PENDENTE"/"PENDING" ... 8
// "CHARGEBACK"; 0 for any other word.
[[nodiscard]] int TraduzStatus(const QString& palavra);

// An amount as the checkout takes it: whole cents as digits (1.234,56 is
// "123456").
[[nodiscard]] QString CentavosTexto(Currency valor);

// The body of a link's creation (with "showDescription") or update.
[[nodiscard]] JsonOrdenado CorpoLink(const TCieloCheckout::DadosPedido& pedido, bool criacao);

}  // namespace zelva::integracao
