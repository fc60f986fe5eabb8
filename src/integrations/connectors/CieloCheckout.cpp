/*
 * Sends the operations of a Cielo Checkout payment link for a sales order. An order is read with
 * its billing kind, amounts and items into one structure, from which the request body is built.
 * The common run checks the order, lets the operation prepare its request, renews the access token
 * if needed, sends the request and passes the answer to the operation's own reader. Failures
 * inside that run come back as text, with "OK" meaning success, so callers compare the result
 * instead of catching exceptions.
 */
#include "integrations/connectors/CieloCheckout.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "integrations/connectors/CieloCheckoutOperacao.h"
#include "integrations/connectors/MorvenixCheckoutConn.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::integracao {
namespace {

// The amount sent is that of the card transaction with the highest history id, or 0 without
// history. VALOR_TITULOS has no NVL on purpose of the reader below, which treats null as "no
// titles". The join to the billing kind is an inner one: an order without a matching kind gives no
// row and is reported as not found.
constexpr const char* kPedido =
    "SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.SITUACAO, P.CARTAO_SITUACAO,\n"
    "       NVL(E.TIPO_INTEGRACAO_API, 0) TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API, E.PREC_ACRESC_PRE_AUTORIZADO,\n"
    "       E.ID_AUTO_TEXTO_INTEGRACAO,\n"
    "       NVL((SELECT H.VALOR FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
    "             WHERE H.ID_HISTORICO_TRANSACAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO)\n"
    "                                                 FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO H2\n"
    "                                                WHERE H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), 0) "
    "VALOR_ENVIADO,\n"
    "       (SELECT SUM(T.VALOR) FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "         WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "           AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER) VALOR_TITULOS,\n"
    "       NVL(ZELVA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"
    "       (SELECT COUNT(*) FROM ZELVA_VEN.PARCELA_CONDICAO C\n"
    "         WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO) PARCELAS\n"
    "  FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.ESPECIE_COBRANCA E\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA";

// The outer join keeps an item whose product is not found. The average weight is the item's own,
// then the product's net weight, then 0. The order by item key matters because the descriptions
// are cut at a fixed length, so it decides which items remain visible.
constexpr const char* kItensPedido =
    "SELECT PR.DESCRICAO, NVL(I.QUANTIDADE, 0) QUANTIDADE, NVL(I.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,\n"
    "       NVL(I.EXPEDIDO, 0) EXPEDIDO, NVL(I.VALOR_UNITARIO, 0) VALOR_UNITARIO, PR.UNIDADE_MEDIDA, PR.UNIDADE_PESO,\n"
    "       NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) PESO_MEDIO\n"
    "  FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.PRODUTO PR\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

// Kilograms as a whole number of thousandths: 2.5 becomes 2500.
qint64 milesimos(const Decimal& peso) { return peso.rounded(3).times(Decimal::fromInteger(1000), 0).units(); }

// "1.234,500": the kilograms as the link's description shows them.
QString quilosTexto(const Decimal& quilos)
{
    // The value is split into whole kilograms and thousandths. For 1234.5 the units are 1234500,
    // giving 1234 and 500; the whole part borrows the currency format for its thousands separator,
    // and the chop drops the decimal comma and its two digits.
    const Currency inteiro = Currency::fromUnits(quilos.rounded(3).units() / 1000);
    QString texto = inteiro.formatado();
    texto.chop(3);
    const qint64 fracao = std::abs(quilos.rounded(3).units() % 1000);
    // Padding to three digits keeps the place value: 5 thousandths must read ",005", not ",5".
    return texto + u',' + QStringLiteral("%1").arg(fracao, 3, 10, QLatin1Char('0'));
}

// Fills the two product descriptions and the total weight of the order. The key is passed as a
// number, already converted by the caller.
void leItens(TDatabase& database, TCieloCheckout::DadosPedido& pedido, double sequencial)
{
    TQuery q(database);
    q.SQL.Add(QString::fromLatin1(kItensPedido));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencial);
    q.Open();
    Decimal pesoTotal = Decimal::fromInteger(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const Decimal quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
        const Decimal pesado = q.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsDecimal();
        const Decimal medio = q.FieldByName(QStringLiteral("PESO_MEDIO")).AsDecimal();
        const bool expedido = q.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1;
        const bool porUnidade = q.FieldByName(QStringLiteral("UNIDADE_MEDIDA")).AsString() == QLatin1String("U");
        // Weight of the item. A shipped item uses its weighed quantity, or the plain quantity if
        // that is zero. An unshipped one sold by unit is estimated: 10 units averaging 2.5 kg
        // count as 25 kg. Otherwise the quantity is already taken as kilograms.
        const Decimal quilos = expedido     ? (pesado.isZero() ? quantidade : pesado)
                               : porUnidade ? quantidade.times(medio, 3)
                                            : quantidade;
        pesoTotal = pesoTotal + quilos;
        const bool porQuilo =
            porUnidade && q.FieldByName(QStringLiteral("UNIDADE_PESO")).AsString() == QLatin1String("KG");
        // The quantity to be priced can differ from the weight. Take 10 unshipped units averaging
        // 2.5 kg at a unit price of 4.00: if the product's weight unit is KG, the price applies to
        // 25 and gives 100.00; if not, it applies to the 10 pieces and gives 40.00.
        const Decimal quantidadeValor = expedido   ? (pesado.isZero() ? quantidade : pesado)
                                        : porQuilo ? quantidade.times(medio, 3)
                                                   : quantidade;
        const Currency valor =
            q.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal().times(quantidadeValor, 2).toCurrency();
        // Cut or padded to exactly 20 characters, so the names line up in the joined texts.
        const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(20).leftJustified(20);
        pedido.descricaoProdutos += descricao + QStringLiteral(" - ") + quilosTexto(quilos)
                                    + QStringLiteral("(KG) - R$") + valor.formatado() + u'|';
        pedido.descricaoSomenteProduto += descricao;
    }
    // Both texts stop at 512 characters, possibly in the middle of an item. With 20 characters per
    // name, the names-only text holds 25 whole items and 12 characters of the next. The weight is
    // unaffected, since it was summed over all the items.
    pedido.descricaoProdutos.truncate(512);
    pedido.descricaoSomenteProduto.truncate(512);
    pedido.peso = milesimos(pesoTotal);
}

// Turns a key held as text into the number the queries bind: " 123 " gives 123, while "12a" or an
// empty text gives 0, with no error raised.
double chaveNumero(const QString& texto)
{
    bool ok = false;
    const qlonglong chave = texto.trimmed().toLongLong(&ok);
    return ok ? double(chave) : 0;
}

// Accepts only a JSON object at the top level; malformed text or an array throws, which callers
// rely on to stop before reading any field.
QJsonObject objetoResposta(const QString& resposta)
{
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.toUtf8(), &erro);
    if (!documento.isObject())
        throw Exception(QStringLiteral("Retorno da API ilegível: ") + erro.errorString());
    return documento.object();
}

}  // namespace

// Maps a status word, in Portuguese or English, to one number, so "Pago" and "PAID" both give 2.
// An unknown word gives 0. Only the letters a to z are raised to capitals; accented ones must
// arrive as the table has them.
int TraduzStatus(const QString& palavra)
{
    QString maiuscula = palavra;
    for (QChar& c : maiuscula)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    static const std::pair<const char*, int> palavras[] = {
        {"PENDENTE", 1},   {"PENDING", 1},   {"PAGO", 2},           {"PAID", 2},         {"NEGADO", 3},
        {"DENIED", 3},     {"EXPIRADO", 4},  {"EXPIRED", 4},        {"CANCELADO", 5},    {"CANCELED", 5},
        {"ANULADO", 5},    {"VOIDED", 5},    {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7},
        {"AUTHORIZED", 7}, {"CHARGEBACK", 8}};
    for (const auto& [texto, numero] : palavras)
        if (maiuscula == QString::fromUtf8(texto))
            return numero;
    return 0;
}

// Whole cents without a separator: 12.34 becomes "1234".
QString CentavosTexto(Currency valor) { return QString::number(valor.cents()); }

// Body of the payment link request, shared by creating and changing a link; only creation adds
// showDescription. Numbers travel as text in their smallest unit: an amount of 150.00 is "15000"
// and 2.5 kg is "2500".
JsonOrdenado CorpoLink(const TCieloCheckout::DadosPedido& pedido, bool criacao)
{
    JsonOrdenado corpo = JsonOrdenado::objeto();
    corpo.adiciona(QStringLiteral("Type"), QStringLiteral("Asset"));
    corpo.adiciona(QStringLiteral("name"), QStringLiteral("Pedido (") + pedido.numeroPedido + u')');
    corpo.adiciona(QStringLiteral("description"), pedido.descricaoProdutos);
    if (criacao)
        corpo.adiciona(QStringLiteral("showDescription"), QStringLiteral("true"));
    corpo.adiciona(QStringLiteral("price"), QString::number(pedido.valorTotal));
    corpo.adiciona(QStringLiteral("weight"), QString::number(pedido.peso));
    corpo.adiciona(QStringLiteral("shipping"), JsonOrdenado::objeto())
        .adiciona(QStringLiteral("type"), QStringLiteral("Free"));
    corpo.adiciona(QStringLiteral("SoftDescriptor"), QStringLiteral("Pedido") + pedido.numeroPedido);
    return corpo;
}

TCieloCheckout::TCieloCheckout() = default;

// The stored parameters are used for each connection the object opens, including the separate one
// that fetches a token; without them the default connection is built.
TCieloCheckout::TCieloCheckout(const TStrings& parametros) : m_parametros(parametros) {}

// Reads the order on the caller's connection and returns nullopt when there is none. Amounts are
// converted to cents here, so the rest of the code works with integers.
std::optional<TCieloCheckout::DadosPedido> LePedidoCheckout(TDatabase& database, const QString& idPedido)
{
    const double chave = chaveNumero(idPedido);
    TQuery q(database);
    q.SQL.Add(QString::fromLatin1(kPedido));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(chave);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    TCieloCheckout::DadosPedido p;
    p.numeroPedido = q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString();
    p.sequencialPedido = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
    p.idLink = q.FieldByName(QStringLiteral("ID_LINK")).AsString();
    p.orderNumberLink = q.FieldByName(QStringLiteral("ORDER_NUMBER_LINK")).AsString();
    p.situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    p.cartaoSituacao = q.FieldByName(QStringLiteral("CARTAO_SITUACAO")).AsString();
    p.tipoIntegracaoApi = q.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger();
    p.idIntegracaoApi = q.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsString();
    p.valorEnviado = q.FieldByName(QStringLiteral("VALOR_ENVIADO")).AsCurrency().cents();
    const TField& titulos = q.FieldByName(QStringLiteral("VALOR_TITULOS"));
    // A sum over no titles is null, and then the last amount sent stands in. A sum that is really
    // zero stays zero.
    p.valorTotalNota = titulos.IsNull() ? p.valorEnviado : titulos.AsCurrency().cents();
    p.valorTotal = q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency().cents();
    p.parcelas = q.FieldByName(QStringLiteral("PARCELAS")).AsInteger();
    q.Close();
    leItens(database, p, chave);
    return p;
}

// Common course of every operation; the Operacao supplies the steps that differ. The result is
// "OK" or a message to show, and exceptions from any step, the callbacks included, are turned into
// that message.
QString TCieloCheckout::executa(const QString& idPedido, QString& jsonRetorno, const Operacao& operacao)
{
    try {
        TMorvenixCheckoutConn conexao = m_parametros ? TMorvenixCheckoutConn(*m_parametros) : TMorvenixCheckoutConn();
        // Runs before the order is read and on the same connection, so the read sees what this
        // step changed.
        if (operacao.antes)
            operacao.antes(idPedido, conexao.database());
        const std::optional<DadosPedido> pedido = LePedidoCheckout(conexao.database(), idPedido);
        if (!pedido)
            throw Exception(QStringLiteral("Pedido não foi encontrado, Verifique."));
        if (pedido->tipoIntegracaoApi != 1)
            throw Exception(QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));
        // Preparation comes before the token and the request, so an operation that refuses the
        // order by throwing does so with nothing sent.
        const Requisicao requisicao = operacao.prepara(*pedido, conexao.database());
        const QString idApi = pedido->idIntegracaoApi;
        QString resultado = QStringLiteral("OK");
        // With the resource disabled, an operation that requires it returns a message at once. One
        // that does not goes on with "OK", so its reader still runs, on the jsonRetorno the caller
        // passed in.
        if (!conexao.RecursoHabilitado(idApi, operacao.recurso)) {
            if (operacao.exigeRecurso)
                return QStringLiteral("O recurso \"") + operacao.recurso
                       + QStringLiteral("\" não está habilitado para o Checkout Cielo: nada foi enviado nem gravado.");
        } else {
            // Must precede the request below, which authenticates with OAuth2 and needs a current
            // token.
            GravaToken(idPedido, idApi, conexao);
            const QString servico = conexao.RetornaNomeServico(idApi, operacao.recurso);
            int status = 0;
            resultado = conexao.RequestJson(idApi, operacao.letra, servico, operacao.recurso, idPedido,
                                            requisicao.corpo, requisicao.parametro, status, jsonRetorno, operacao.letra,
                                            TAutenticacao::OAUTH2, requisicao.verificaVigencia, requisicao.dataVigente);
        }
        // The operation's reader sees the answer only after success; any other result goes back to
        // the caller without it.
        if (resultado == QLatin1String("OK"))
            operacao.leitor(*pedido, jsonRetorno, conexao.database());
        return resultado;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// Makes sure the API's row holds an unexpired token. A token whose expiry is still ahead is kept;
// a missing or past expiry leads to a new request and an update of the row.
void TCieloCheckout::GravaToken(const QString& idPedido, const QString& idApi, TMorvenixCheckoutConn& conexao)
{
    TQuery api(conexao.database());
    api.SQL.Add(
        QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, TRIM(USUARIO) USUARIO, SENHA, TOKEN, VALIDADE_TOKEN\n"
                       "  FROM ZELVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"));
    api.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(chaveNumero(idApi));
    api.Open();
    const TField& validade = api.FieldByName(QStringLiteral("VALIDADE_TOKEN"));
    if (!api.IsEmpty() && !validade.IsNull() && Now() < validade.AsDateTime())
        return;
    api.Close();
    try {
        QString token;
        qint64 segundos = 0;
        {
            // The token is requested on a second connection, limited to this block: it is closed
            // again before the row is updated through the caller's connection.
            TMorvenixCheckoutConn segunda =
                m_parametros ? TMorvenixCheckoutConn(*m_parametros) : TMorvenixCheckoutConn();
            int status = 0;
            QString resposta;
            QString resultado = QStringLiteral("OK");
            // If the Token resource is disabled no request is made, the result stays "OK" and the
            // status stays 0, so it is the status test below that turns this into a failure.
            if (segunda.RecursoHabilitado(idApi, QStringLiteral("Token")))
                resultado = segunda.RequestJson(idApi, QStringLiteral("I"),
                                                segunda.RetornaNomeServico(idApi, QStringLiteral("Token")), QString(),
                                                idPedido, JsonOrdenado::objeto(), QString(), status, resposta,
                                                QStringLiteral("I"), TAutenticacao::BASIC, false, true);
            if (resultado != QLatin1String("OK") || status < 200 || status > 299)
                throw Exception(QStringLiteral("Falha ao gerar o Token de Autenticação."));
            const QJsonObject objeto = objetoResposta(resposta);
            token = objeto.value(QLatin1String("access_token")).toString();
            const QJsonValue expira = objeto.value(QLatin1String("expires_in"));
            bool ok = expira.isDouble();
            // The lifetime is accepted as a JSON number or as text, 3600 or "3600"; anything else
            // leaves ok false and throws.
            segundos = ok ? qint64(expira.toDouble()) : expira.toString().toLongLong(&ok);
            if (!ok)
                throw Exception(QStringLiteral("\"expires_in\" não é um número inteiro."));
        }
        TQuery grava(conexao.database());
        grava.SQL.Add(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE\n"
                           " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"));
        grava.ParamByName(QStringLiteral("TOKEN")).SetAsString(token);
        // Date values count in days, so the seconds are divided by 86400: a lifetime of 3600 adds
        // 1/24 of a day, one hour from now.
        grava.ParamByName(QStringLiteral("VALIDADE")).SetAsDateTime(Now() + double(segundos) / 86400.0);
        grava.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(chaveNumero(idApi));
        grava.ExecSQL();
    } catch (const std::exception&) {
        // Whatever failed above, the caller gets this one message, which the common run then
        // returns as its result.
        throw Exception(QStringLiteral("Falha ao gerar novo token."));
    }
}

}  // namespace zelva::integracao
