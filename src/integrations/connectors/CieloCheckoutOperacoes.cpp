/*
 * Builds each checkout operation as an Operacao, a resource name with callbacks, and passes it to
 * executa. A prepara callback refuses the order by raising or builds the request, and a leitor
 * callback reads the answer. The readers parse and check the whole answer before they open a
 * transaction, so an unusable answer leaves the order untouched. Inside that transaction the
 * order's card state and a new history row are written together. The history is also read back:
 * its "A" events, written by the link operations, decide whether a link's authorisation is still
 * in time when its payments are queried.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "integrations/connectors/CieloCheckout.h"
#include "integrations/connectors/CieloCheckoutOperacao.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::integracao {
namespace {

// Despite the name this is a number of days, because it is added to TDateTime values, where 1 is a
// day: 360 / 24 = 15 days.
constexpr double kHorasVigencia = 360.0 / 24.0;

const QString& retornoVazio()
{
    static const QString texto = QStringLiteral("Retorno da API vazio. Por favor verifique.");
    return texto;
}

// Raises for an empty answer, for text that is not JSON and for JSON whose top level is not an
// object, such as an array. The readers that call it do so before writing anything.
QJsonObject objetoCheckout(const QString& resposta)
{
    if (resposta.isEmpty())
        throw Exception(retornoVazio());
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.toUtf8(), &erro);
    if (!documento.isObject())
        throw Exception(QStringLiteral("Retorno da API ilegível: ") + erro.errorString());
    return documento.object();
}

// Accepts a whole number sent either as a JSON number or as text: 1500 and " 1500 " both give
// 1500. A fraction such as 10.5 fails the first test and then the text conversion, so it raises
// instead of being rounded. A missing or null value becomes empty text and raises too, so an
// amount is never silently taken as zero here.
qint64 inteiro(const QJsonValue& valor)
{
    if (valor.isDouble() && valor.toDouble() == double(qint64(valor.toDouble())))
        return qint64(valor.toDouble());
    const QString texto = valor.isString() ? valor.toString() : valor.toVariant().toString();
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um valor inteiro válido"));
    return numero;
}

// A field sent as a number comes back as its digits, and a missing or null one as empty text.
// Unlike inteiro this does not raise, so callers that need a value must check for themselves.
QString textoCheckout(const QJsonValue& valor)
{
    return valor.isString() ? valor.toString() : valor.toVariant().toString();
}

// A moment of the checkout (ISO 8601, universal time unless it says
// otherwise) on the workstation's clock.
TDateTime momento(const QString& iso)
{
    QDateTime lido = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!lido.isValid())
        throw EConvertError(QStringLiteral("'") + iso + QStringLiteral("' não é uma data e hora válida"));
    // Text without a zone is parsed as local time. Setting the zone keeps the clock reading and
    // only declares it universal: 12:00 without a zone means 12:00 UTC, which is 09:00 on a
    // workstation three hours behind. Text with its own offset skips this step and is only
    // converted.
    if (lido.timeSpec() == Qt::LocalTime)
        lido.setTimeZone(QTimeZone::utc());
    return fromQDateTime(lido.toLocalTime());
}

// One row of the card history. An unset vigencia or valor is stored as NULL, which differs from a
// zero amount. The operacao letters written here are "A" for a link, "V" for a capture, "C" for a
// cancellation or refusal, and "F" or "P" for an authorised or paid payment found by order number
// or by link.
struct EventoCartao {
    QString operacao = {};
    TDateTime dataEvento = 0;
    std::optional<TDateTime> vigencia = {};
    std::optional<Currency> valor = {};
    int status = 0;
    QString bandeira = {};
    QString codigoAutorizacao = {};
    QString link = {};
};

// Adds the row without committing, so the caller must hold the transaction that also changes the
// order. Otherwise the card state and its history could part ways.
void insereHistorico(TDatabase& database, const QString& pedido, const EventoCartao& evento)
{
    TQuery q(database);
    q.SQL.Add(QStringLiteral(
        "INSERT INTO ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO, SEQUENCIAL_PEDIDO, DATA_TRANSACAO,\n"
        "       OPERACAO, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO,\n"
        "       LINK_PREAUTORIZACAO)\n"
        "VALUES (ZELVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :DATA, :OPERACAO, :DATA_EVENTO,\n"
        "        :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO, :LINK_PREAUTORIZACAO)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido.toDouble());
    // The moment of recording, on the workstation's clock; dataEvento is the moment of the event
    // itself and can be earlier, as with a payment's createdDate.
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(Now());
    q.ParamByName(QStringLiteral("OPERACAO")).SetAsString(evento.operacao);
    q.ParamByName(QStringLiteral("DATA_EVENTO")).SetAsDateTime(evento.dataEvento);
    if (evento.vigencia)
        q.ParamByName(QStringLiteral("VIGENCIA_AUTORIZACAO")).SetAsDateTime(*evento.vigencia);
    else
        q.ParamByName(QStringLiteral("VIGENCIA_AUTORIZACAO")).SetNull();
    if (evento.valor)
        q.ParamByName(QStringLiteral("VALOR")).SetAsCurrency(*evento.valor);
    else
        q.ParamByName(QStringLiteral("VALOR")).SetNull();
    q.ParamByName(QStringLiteral("STATUS")).SetAsInteger(evento.status);
    q.ParamByName(QStringLiteral("BANDEIRA")).SetAsString(evento.bandeira);
    q.ParamByName(QStringLiteral("CODIGO_AUTORIZACAO")).SetAsString(evento.codigoAutorizacao);
    q.ParamByName(QStringLiteral("LINK_PREAUTORIZACAO")).SetAsString(evento.link);
    q.ExecSQL();
}

// Runs one statement with its values bound by name as text, so nothing from the checkout's answer
// is ever joined into the SQL. Like insereHistorico it leaves the commit to the caller.
void executaSql(TDatabase& database, const QString& sql, const std::vector<std::pair<QString, QString>>& textos)
{
    TQuery q(database);
    q.SQL.Add(sql);
    for (const auto& [nome, valor] : textos)
        q.ParamByName(nome).SetAsString(valor);
    q.ExecSQL();
}

// An identifier of blanks alone counts as no link.
bool linkVazio(const QString& idLink) { return idLink.trimmed().isEmpty(); }

void exigeLink(const TCieloCheckout::DadosPedido& pedido)
{
    if (linkVazio(pedido.idLink))
        throw Exception(QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."));
}

// The link's answer: the order's link and card state "P" (after a deletion
// the link emptied and "C") and its history row, in one transaction.
void LeRetornoLink(const TCieloCheckout::DadosPedido& pedido, const QString& resposta, TDatabase& database,
                   const QString& letra)
{
    // A deletion does not look at the answer at all, so an empty one is no error. The event starts
    // as a cancellation with status 5 and no amount or expiry, and the branch below overwrites it
    // for the other letters.
    const bool exclusao = letra == QLatin1String("D");
    QString id, url;
    EventoCartao evento{.operacao = QStringLiteral("C"), .dataEvento = Now(), .status = 5};
    if (!exclusao) {
        const QJsonObject objeto = objetoCheckout(resposta);
        id = textoCheckout(objeto.value(QLatin1String("id")));
        url = textoCheckout(objeto.value(QLatin1String("shortUrl")));
        evento.operacao = QStringLiteral("A");
        evento.status = 1;
        // The price arrives in cents: 123456 is stored as 1.234,56.
        evento.valor = Currency::fromCents(inteiro(objeto.value(QLatin1String("price"))));
        // An answer without expirationDate gets 15 days from now. This expiry matters later,
        // because RetornaVigenciaAutorizacao takes the latest one among the order's "A" events.
        evento.vigencia = objeto.contains(QLatin1String("expirationDate"))
                              ? momento(textoCheckout(objeto.value(QLatin1String("expirationDate"))))
                              : Now() + kHorasVigencia;
        evento.link = url;
    }
    // Opened only after the answer has been read, since objetoCheckout, inteiro and momento can
    // all raise.
    TTransaction bloco(database);
    if (exclusao)
        executaSql(database,
                   QStringLiteral("UPDATE ZELVA_VEN.PEDIDO SET ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C'\n"
                                  " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                   {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.sequencialPedido}});
    else
        executaSql(
            database,
            QStringLiteral("UPDATE ZELVA_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = 'E',\n"
                           "       CARTAO_SITUACAO = 'P'\n"
                           " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
            {{QStringLiteral("ID_LINK"), id},
             {QStringLiteral("URL_LINK"), url},
             {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.sequencialPedido}});
    insereHistorico(database, pedido.sequencialPedido, evento);
    // The notification runs inside the same transaction, before the commit, so it belongs to the
    // same unit as the link and its history row. A deletion sends none.
    if (!exclusao)
        executaSql(database,
                   QStringLiteral("BEGIN ZELVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:SEQUENCIAL_PEDIDO); END;"),
                   {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.sequencialPedido}});
    bloco.Commit();
}

// The capture's or the void's answer.
void TrataStatusTransacao(const TCieloCheckout::DadosPedido& pedido, const QString& resposta, TDatabase& database,
                          qint64 centavos, const QString& letra)
{
    // The status is a number here, while the payment queries receive a word and go through
    // TraduzStatus.
    const int status = int(inteiro(objetoCheckout(resposta).value(QLatin1String("status"))));
    // This letter tells a void from a capture and is not the letter of the Operacao, which is "U"
    // for both.
    const bool cancelamento = letra == QLatin1String("D");
    if (!cancelamento) {
        QString recusa;
        // Only 2 and 7 let a capture through. Numbers outside 1 to 8 also pass the switch, but the
        // range check after it stops them before anything is written.
        switch (status) {
        case 1:
        case 6: recusa = QStringLiteral("Transação em processamento"); break;
        case 3: recusa = QStringLiteral("Transação não autorizada"); break;
        case 4: recusa = QStringLiteral("Transação expirada"); break;
        case 5: recusa = QStringLiteral("Transação cancelada pelo logista"); break;
        case 8: recusa = QStringLiteral("Transação cancelada pelo cliente"); break;
        default: break;
        }
        if (!recusa.isEmpty())
            throw Exception(QStringLiteral("Erro ao capturar a transação: ") + recusa);
    }
    if (status < 1 || status > 8)
        throw Exception(
            QStringLiteral("O Checkout Cielo respondeu com o status %1, que não é conhecido: nada foi gravado.")
                .arg(status));
    TTransaction bloco(database);
    executaSql(database,
               QStringLiteral("UPDATE ZELVA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
                              " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
               {{QStringLiteral("CARTAO_SITUACAO"), cancelamento ? QStringLiteral("C") : QStringLiteral("A")},
                {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.sequencialPedido}});
    // The amount recorded is the one the caller asked for, not one read from the answer.
    insereHistorico(database, pedido.sequencialPedido,
                    {.operacao = cancelamento ? QStringLiteral("C") : QStringLiteral("V"),
                     .dataEvento = Now(),
                     .valor = Currency::fromCents(centavos),
                     .status = status});
    bloco.Commit();
}

// The letters a payment status stands for: the order's SITUACAO, its CARTAO_SITUACAO and the
// history's OPERACAO. Only LeRetornoPagamento writes the first; LeRetornoPagamentoCheckout leaves
// SITUACAO alone.
struct Letras {
    QString situacao;
    QString cartao;
    QString operacao;
};

// Statuses 0, 1 and 6 yield nothing, which tells the readers to record no event. The porLink flag
// changes only the event of statuses 2 and 7: status 2 gives "P" for a query by link and "F" for
// one by order number, while the card state is "A" in both cases.
std::optional<Letras> letrasDoStatus(int status, bool porLink)
{
    switch (status) {
    case 2:
    case 7:
        return Letras{QStringLiteral("A"), QStringLiteral("A"), porLink ? QStringLiteral("P") : QStringLiteral("F")};
    case 3: return Letras{QStringLiteral("C"), QStringLiteral("R"), QStringLiteral("C")};
    case 4:
    case 5:
    case 8: return Letras{QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C")};
    default: return std::nullopt;
    }
}

void LeRetornoPagamentoCheckout(const TCieloCheckout::DadosPedido& pedido, const QString& resposta, TDatabase& database)
{
    const QJsonObject objeto = objetoCheckout(resposta);
    const QJsonArray itens = objeto.value(QLatin1String("cart")).toObject().value(QLatin1String("items")).toArray();
    // The amount comes from the first cart item alone. An item without unitPrice counts as "0",
    // whereas an empty cart leaves the text empty and inteiro raises on it further down.
    QString precoUnitario;
    if (!itens.isEmpty()) {
        const QJsonValue preco = itens.at(0).toObject().value(QLatin1String("unitPrice"));
        precoUnitario = preco.isUndefined() ? QStringLiteral("0") : textoCheckout(preco);
    }
    const QJsonObject pagamento = objeto.value(QLatin1String("payment")).toObject();
    const int status = TraduzStatus(textoCheckout(pagamento.value(QLatin1String("status"))));
    const std::optional<Letras> letras = letrasDoStatus(status, false);
    // Leaves before the amount and the dates are converted, so a payment still undecided is no
    // error even when those fields are missing.
    if (!letras)
        return;
    const qint64 centavos = inteiro(QJsonValue(precoUnitario));
    // Validity runs 15 days from finishedDate, not from the moment of the query. Both dates must
    // be readable, or momento raises and nothing is recorded.
    const EventoCartao evento{
        .operacao = letras->operacao,
        .dataEvento = momento(textoCheckout(pagamento.value(QLatin1String("createdDate")))),
        .vigencia = momento(textoCheckout(pagamento.value(QLatin1String("finishedDate")))) + kHorasVigencia,
        .valor = Currency::fromCents(centavos),
        .status = status,
        .bandeira = textoCheckout(pagamento.value(QLatin1String("brand"))),
        .codigoAutorizacao = textoCheckout(pagamento.value(QLatin1String("authorizationCode")))};
    TTransaction bloco(database);
    // The last condition skips the update when the state is already the same, with '-' standing in
    // for NULL so that an order without a state still gets one. The history row is added either
    // way, so each query that finds a decided payment adds another.
    executaSql(database,
               QStringLiteral("UPDATE ZELVA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
                              " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                              "   AND NVL(CARTAO_SITUACAO, '-') <> :CARTAO_SITUACAO"),
               {{QStringLiteral("CARTAO_SITUACAO"), letras->cartao},
                {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.sequencialPedido}});
    insereHistorico(database, pedido.sequencialPedido, evento);
    bloco.Commit();
}

void LeRetornoPagamento(const TCieloCheckout::DadosPedido& pedido, const QString& resposta, TDatabase& database)
{
    const QJsonObject objeto = objetoCheckout(resposta);
    const QJsonArray pedidos = objeto.value(QLatin1String("orders")).toArray();
    // A link nobody has paid yet has no orders, which is a normal answer and changes nothing.
    if (pedidos.isEmpty())
        return;
    // Only the first order of the link is read; further ones are ignored.
    const QJsonObject primeiro = pedidos.at(0).toObject();
    const QJsonObject pagamento = primeiro.value(QLatin1String("payment")).toObject();
    const int status = TraduzStatus(textoCheckout(pagamento.value(QLatin1String("status"))));
    const std::optional<Letras> letras = letrasDoStatus(status, true);
    if (!letras)
        return;
    // Here validity counts from the moment of the query, unlike the query by order number, and the
    // amount is the payment's own price in cents.
    const EventoCartao evento{.operacao = letras->operacao,
                              .dataEvento = momento(textoCheckout(pagamento.value(QLatin1String("createdDate")))),
                              .vigencia = Now() + kHorasVigencia,
                              .valor = Currency::fromCents(inteiro(pagamento.value(QLatin1String("price")))),
                              .status = status};
    TTransaction bloco(database);
    // Replication mode stays on around both the order's update and the history row, and is turned
    // off before the commit.
    executaSql(database, QStringLiteral("BEGIN ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE; END;"), {});
    // NVL keeps the order number already stored when the answer brings none. Captures, voids and
    // the query by order number build their requests from this number, and no other reader here
    // writes it.
    executaSql(
        database,
        QStringLiteral("UPDATE ZELVA_VEN.PEDIDO\n"
                       "   SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK), SITUACAO = :SITUACAO,\n"
                       "       CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = SYSDATE\n"
                       " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        {{QStringLiteral("ORDER_NUMBER_LINK"), textoCheckout(primeiro.value(QLatin1String("orderNumber")))},
         {QStringLiteral("SITUACAO"), letras->situacao},
         {QStringLiteral("CARTAO_SITUACAO"), letras->cartao},
         {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.sequencialPedido}});
    insereHistorico(database, pedido.sequencialPedido, evento);
    executaSql(database, QStringLiteral("BEGIN ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"), {});
    bloco.Commit();
}

// Whether a link event of the order still holds now.
bool RetornaVigenciaAutorizacao(const TCieloCheckout::DadosPedido& pedido, TDatabase& database)
{
    // The sort puts the latest expiry first and NULL expiries last, so the first row has a NULL
    // expiry only if all "A" events do. Then the delivery date is the limit. No event, or no limit
    // at all, means not valid.
    TQuery q(database);
    q.SQL.Add(
        QStringLiteral("SELECT H.VIGENCIA_AUTORIZACAO, P.DATA_ENTREGA, SYSDATE AGORA\n"
                       "  FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO H, ZELVA_VEN.PEDIDO P\n"
                       " WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                       "   AND H.OPERACAO = 'A'\n"
                       "   AND P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO\n"
                       " ORDER BY H.VIGENCIA_AUTORIZACAO DESC NULLS LAST"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido.sequencialPedido.toDouble());
    q.Open();
    if (q.IsEmpty())
        return false;
    const TField& vigencia = q.FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    const TField& limite = vigencia.IsNull() ? q.FieldByName(QStringLiteral("DATA_ENTREGA")) : vigencia;
    // The comparison uses the database's clock, read in the same query, and a limit equal to now
    // still holds.
    return !limite.IsNull() && limite.AsDateTime() >= q.FieldByName(QStringLiteral("AGORA")).AsDateTime();
}

// Refuses an invoice total above the amount sent to the card; an equal or smaller one passes.
void exigeValorEnviado(const TCieloCheckout::DadosPedido& pedido)
{
    if (pedido.valorTotalNota > pedido.valorEnviado)
        throw Exception(
            QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão "
                           "de Crédito, Verifique."));
}

// Builds the path after the resource, in cents. With 50000 sent and 42350 invoiced a capture ends
// in "/capture?amount=42350"; when both are 50000 it ends in "/capture" with no amount. It does
// not check the limit itself, so its callers run exigeValorEnviado first.
QString parametroValor(const TCieloCheckout::DadosPedido& pedido, const QString& acao)
{
    const QString base = pedido.orderNumberLink + u'/' + acao;
    return pedido.valorTotalNota == pedido.valorEnviado
               ? base
               : base + QStringLiteral("?amount=") + QString::number(pedido.valorTotalNota);
}

// Describes the four link operations, told apart by letter: "I" needs no existing link, the others
// do, and only "I" and "U" carry a body. The lambdas capture by value because they run after this
// function has returned.
TCieloCheckout::Operacao operacaoLink(const QString& recurso, const QString& letra)
{
    const bool criacao = letra == QLatin1String("I");
    TCieloCheckout::Operacao o;
    o.recurso = recurso;
    o.letra = letra;
    // The reader records a deletion without looking at the answer, so without this flag a deletion
    // that was never sent would still be written as done.
    o.exigeRecurso = letra == QLatin1String("D");
    o.prepara = [criacao, letra](const TCieloCheckout::DadosPedido& pedido, TDatabase&) {
        Requisicao r;
        if (!criacao) {
            exigeLink(pedido);
            r.parametro = pedido.idLink;
        }
        if (letra == QLatin1String("I") || letra == QLatin1String("U"))
            r.corpo = CorpoLink(pedido, criacao);
        return r;
    };
    o.leitor = [letra](const TCieloCheckout::DadosPedido& pedido, const QString& resposta, TDatabase& database) {
        LeRetornoLink(pedido, resposta, database, letra);
    };
    return o;
}

}  // namespace

QString TCieloCheckout::CriarLinkPagamento(const QString& idPedido, QString& jsonRetorno)
{
    Operacao o = operacaoLink(QStringLiteral("CriarLinkPagamento"), QStringLiteral("I"));
    // Runs before the order is read and commits on its own, so its effect stays even if the link
    // is refused afterwards.
    o.antes = [](const QString& id, TDatabase& database) {
        if (id.isEmpty() || id == QLatin1String("0"))
            return;
        bool numero = false;
        const double chave = id.trimmed().toDouble(&numero);
        TTransaction bloco(database);
        TQuery q(database);
        q.SQL.Add(
            QStringLiteral("BEGIN ZELVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(:p_sequencial_pedido); END;"));
        // A key that is not a number is bound as 0 rather than raising here.
        q.ParamByName(QStringLiteral("p_sequencial_pedido")).SetAsFloat(numero ? chave : 0);
        q.ExecSQL();
        bloco.Commit();
    };
    return executa(idPedido, jsonRetorno, o);
}

QString TCieloCheckout::AtualizarLinkPagamento(const QString& idPedido, QString& jsonRetorno)
{
    return executa(idPedido, jsonRetorno, operacaoLink(QStringLiteral("AtualizarLinkPagamento"), QStringLiteral("U")));
}

QString TCieloCheckout::ConsultarLinkPagamento(const QString& idPedido, QString& jsonRetorno)
{
    return executa(idPedido, jsonRetorno, operacaoLink(QStringLiteral("ConsultarLinkPagamento"), QStringLiteral("G")));
}

QString TCieloCheckout::ExcluirLinkPagamento(const QString& idPedido, QString& jsonRetorno)
{
    return executa(idPedido, jsonRetorno, operacaoLink(QStringLiteral("ExcluirLinkPagamento"), QStringLiteral("D")));
}

QString TCieloCheckout::CapturarTransacao(const QString& idPedido, QString& jsonRetorno)
{
    Operacao o{.recurso = QStringLiteral("CapturarTransacao"), .letra = QStringLiteral("U")};
    o.prepara = [](const DadosPedido& pedido, TDatabase&) {
        // Checked while the request is being prepared, so a refused capture never reaches the
        // checkout.
        exigeValorEnviado(pedido);
        return Requisicao{.parametro = parametroValor(pedido, QStringLiteral("capture"))};
    };
    o.leitor = [](const DadosPedido& pedido, const QString& resposta, TDatabase& database) {
        TrataStatusTransacao(pedido, resposta, database, pedido.valorTotalNota, QStringLiteral("U"));
    };
    return executa(idPedido, jsonRetorno, o);
}

QString TCieloCheckout::CancelarTransacao(const QString& idPedido, QString& jsonRetorno)
{
    Operacao o{.recurso = QStringLiteral("CancelarTransacao"), .letra = QStringLiteral("U")};
    o.prepara = [](const DadosPedido& pedido, TDatabase&) {
        // A card state of "C" also results from a deleted link or an expired or cancelled payment,
        // and a void is refused after those as well.
        if (pedido.cartaoSituacao == QLatin1String("C"))
            throw Exception(QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique."));
        exigeValorEnviado(pedido);
        return Requisicao{.parametro = parametroValor(pedido, QStringLiteral("void"))};
    };
    o.leitor = [](const DadosPedido& pedido, const QString& resposta, TDatabase& database) {
        // "D" makes the shared reader treat the answer as a void; the request itself goes out
        // under the letter "U".
        TrataStatusTransacao(pedido, resposta, database, pedido.valorTotalNota, QStringLiteral("D"));
    };
    return executa(idPedido, jsonRetorno, o);
}

QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& idPedido, QString& jsonRetorno)
{
    Operacao o{.recurso = QStringLiteral("ConsultarPagamentoCheckoutOrderNumber"), .letra = QStringLiteral("G")};
    o.prepara = [](const DadosPedido& pedido, TDatabase&) {
        if (pedido.orderNumberLink.isEmpty())
            throw Exception(QStringLiteral("Order Number Link não gerado para o pedido, Verifique."));
        return Requisicao{.parametro = pedido.orderNumberLink};
    };
    o.leitor = LeRetornoPagamentoCheckout;
    return executa(idPedido, jsonRetorno, o);
}

QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& idPedido, QString& jsonRetorno)
{
    Operacao o{.recurso = QStringLiteral("ConsultarPagamentoIDLink"), .letra = QStringLiteral("G")};
    // Besides the path, the request carries whether the link's authorisation is still valid,
    // worked out on the connector's own session before the query is sent.
    o.prepara = [](const DadosPedido& pedido, TDatabase& database) {
        exigeLink(pedido);
        return Requisicao{.parametro = pedido.idLink + QStringLiteral("/payments"),
                          .verificaVigencia = true,
                          .dataVigente = RetornaVigenciaAutorizacao(pedido, database)};
    };
    o.leitor = LeRetornoPagamento;
    return executa(idPedido, jsonRetorno, o);
}

}  // namespace zelva::integracao
