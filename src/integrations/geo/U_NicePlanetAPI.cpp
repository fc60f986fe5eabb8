/*
 * Exchanges JSON over HTTP with a geo-monitoring service for cattle purchase orders: it logs in,
 * looks up ranchers and properties, opens or polls monitoring requests, and creates or edits
 * records. CarregaRecurso resolves a resource name to an address and a log id, ExecutaRequisicao
 * or EnviaArquivo builds the request, troca sends it and GravaLogIntegracao stores the outcome
 * through a database procedure. The address and log id are shared members that hold the resource
 * loaded last, and a login replaces them too. So each operation has to load its resource after the
 * login, and log before anything else is loaded. The insert and edit methods share one path,
 * cadastro, driven by a small record per operation.
 */
#include "integrations/geo/U_NicePlanetAPI.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QUuid>

#include "integrations/geo/NicePlanetRegras.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/Database.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

using geo::TextoJson;

namespace {

const QString kSucesso = QStringLiteral("Operação realizada com sucesso!");
// These three go into the log's p_situacao as they stand. kFalhaExecucao marks a login or lookup
// that ended without its result, kFalha a failure caught as an exception in obterMonitoramento or
// cadastro.
const QString kExecutada = QStringLiteral("Executada");
const QString kFalhaExecucao = QStringLiteral("Falha na Execução");
const QString kFalha = QStringLiteral("Falha");

QByteArray nomeMetodo(tMetodo metodo)
{
    switch (metodo) {
    case tMetodo::POST: return "POST";
    case tMetodo::GET: return "GET";
    case tMetodo::PUT: return "PUT";
    }
    // Reached just by a value outside the enumerators, which then goes out as a GET.
    return "GET";
}

// A text as a JSON string, quotes included.
QString textoJson(const QString& texto)
{
    // The text travels in a one-element array so that Qt does the escaping, and the first and last
    // characters, the brackets, are then cut off: a"b becomes ["a\"b"] and then "a\"b".
    const QByteArray lista = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(lista.mid(1, lista.size() - 2));
}

// The object of the keys in the order given, values as strings: the
// service reads its requests' fields in that order.
QString objetoOrdenado(std::initializer_list<std::pair<const char*, QString>> pares)
{
    // Joined by hand because QJsonObject keeps its keys sorted and would lose the given order.
    // Values are always quoted, so an id 12 goes out as "12".
    QStringList campos;
    for (const auto& [nome, valor] : pares)
        campos << textoJson(QString::fromLatin1(nome)) + QLatin1Char(':') + textoJson(valor);
    return QLatin1Char('{') + campos.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Gives a failed exchange the shape of a service answer, so that falhou, lista and the readers of
// "message" handle both alike.
QString erroTransporte(const QString& mensagem)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("status"), QStringLiteral("error")},
                                                       {QStringLiteral("message"), mensagem}})
                                 .toJson(QJsonDocument::Compact));
}

// Whether an answer object reports a failure, in either of its forms:
// the service's "error" true or the transport's "status" "error".
bool falhou(const QJsonObject& objeto, QString& mensagem)
{
    // Going through TextoJson lets true, "TRUE", 1 and "1" all count as a failure. mensagem is
    // written only when the result is true, and is empty when the answer has no "message".
    const QString erro = TextoJson(objeto.value(QStringLiteral("error"))).toLower();
    if (erro == u"true" || erro == u"1" || objeto.value(QStringLiteral("status")).toString() == u"error") {
        mensagem = TextoJson(objeto.value(QStringLiteral("message")));
        return true;
    }
    return false;
}

// Keeps the excerpt of an answer quoted in an error message to 200 characters.
QString resumo(const QString& resposta) { return resposta.trimmed().left(200); }

// Raises for an array, an empty text or broken JSON. An object that reports an error is returned
// like any other, so the caller still has to ask falhou.
QJsonObject objeto(const QString& resposta)
{
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.toUtf8());
    if (!documento.isObject())
        throw Exception(QStringLiteral("Resposta inesperada do serviço de monitoramento: ") + resumo(resposta));
    return documento.object();
}

// A list answer; an error object is the failure it reports.
QJsonArray lista(const QString& resposta)
{
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.toUtf8());
    if (documento.isArray())
        return documento.array();
    QString mensagem;
    if (documento.isObject() && falhou(documento.object(), mensagem))
        throw Exception(mensagem);
    // Reached by broken or empty text and by an object that reports no failure. An empty list does
    // not end here: it is returned, and the callers decide what it means.
    throw Exception(QStringLiteral("Resposta inesperada do serviço de monitoramento: ") + resumo(resposta));
}

// Works on text already decoded from JSON, so it drops backslashes that are part of the value
// itself: a\/b becomes a/b.
QString semBarras(QString texto) { return texto.remove(QLatin1Char('\\')); }

// Reads the column as a 64-bit integer, which keeps a long id free of fractions and exponents.
// Null becomes an empty text, which the callers take as "no id".
QString textoNumero(TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? QString() : QString::number(f.AsLargeInt());
}

// Blank or non-numeric text gives 0, so a query bound with it looks for id 0 instead of failing.
double numero(const QString& texto) { return texto.trimmed().toDouble(); }

// The program's own exceptions carry a QString message; what() of the others is read as UTF-8.
QString mensagemDe(const std::exception& e)
{
    if (const auto* z = dynamic_cast<const Exception*>(&e))
        return z->Message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// Builds the log statement once; GravaLogIntegracao then binds and runs it for each row. The
// parameter names here and there have to stay the same, as they are matched by name.
TDMMorvenixAPI::TDMMorvenixAPI(TDatabase& database) : Q_InsereLog(database)
{
    Q_InsereLog.SQL.Add(QStringLiteral("BEGIN"));
    Q_InsereLog.SQL.Add(QStringLiteral(
        "  ZELVA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(:p_id_integracao_recurso, :p_identificador, :p_chave,"));
    Q_InsereLog.SQL.Add(QStringLiteral("      :p_situacao, :p_jsonenvio, :p_jsonretorno, :p_mensagemretorno,"));
    Q_InsereLog.SQL.Add(QStringLiteral("      :p_resolve_pendencia, :p_id_morvenixapi_contingencia);"));
    Q_InsereLog.SQL.Add(QStringLiteral("END;"));
}

tNicePlanetAPI::tNicePlanetAPI(TDatabase& dataBase, Transporte transporte)
    : FDataBase(dataBase),
      m_transporte(std::move(transporte)),
      m_dm(std::make_unique<TDMMorvenixAPI>(dataBase)),
      QBuscaRecurso(dataBase)
{
    // An empty transport gets the default, which makes a new client with the "smgeo" settings for
    // each request. A transport given by the caller replaces that network access entirely, since
    // troca sends through nothing else.
    if (!m_transporte)
        m_transporte = [](const net::HttpRequest& pedido) {
            net::HttpClient cliente(net::ClientSettings::fromSettings(QStringLiteral("smgeo")));
            return cliente.send(pedido);
        };
    // Id 0 selects the row by its name. This first load supplies the user, domain and password
    // before any resource has been looked up; CarregaRecurso later reloads them by id.
    CarregaDadosApi(0);
    // A is the API chosen in the purchase order parameters and AP its principal, or A itself when
    // it has none. With A = 7 and principal 3, the resources of API 3 are searched; without a
    // principal, those of 7. The name is compared without regard to case or outer blanks.
    QBuscaRecurso.SQL.Add(QStringLiteral(
        "SELECT R.ID_INTEGRACAO_RECURSO, R.STORED_PROCEDURE, AP.ID_INTEGRACAO_API\n"
        "  FROM ZELVA_MAT.INTEGRACAO_RECURSO R, ZELVA_MAT.INTEGRACAO_API A, ZELVA_MAT.INTEGRACAO_API AP\n"
        " WHERE A.ID_INTEGRACAO_API = (SELECT MIN(P.NICEPLANET_ID_API) FROM ZELVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P)\n"
        "   AND AP.ID_INTEGRACAO_API = NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API)\n"
        "   AND R.ID_INTEGRACAO_API = AP.ID_INTEGRACAO_API\n"
        "   AND TRIM(UPPER(R.NOME_RECURSO)) = TRIM(UPPER(:NOME_RECURSO))"));
}

tNicePlanetAPI::~tNicePlanetAPI() = default;

void tNicePlanetAPI::CarregaDadosApi(double id)
{
    TQuery q(FDataBase);
    q.SQL.Add(QStringLiteral("SELECT URL HOST, USUARIO, DOMINIO FROM ZELVA_MAT.INTEGRACAO_API"));
    if (id != 0) {
        q.SQL.Add(QStringLiteral(" WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"));
        q.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(id);
    } else {
        q.SQL.Add(QStringLiteral(" WHERE NOME = 'SMGEO'"));
    }
    q.Open();
    // Without a row the values of the previous load stay in force. A call from CarregaRecurso
    // passes an id that its own query has just joined from this same table.
    if (q.IsEmpty())
        return;
    FHost = q.FieldByName(QStringLiteral("HOST")).AsString();
    FUsuario = q.FieldByName(QStringLiteral("USUARIO")).AsString();
    FDominio = q.FieldByName(QStringLiteral("DOMINIO")).AsString();
    // The password is the installation's setting, not a column anyone
    // who reads the settings table could copy.
    FSenha = Settings::value(QStringLiteral("smgeo"), QStringLiteral("senha"));
    // Registered as soon as it is read, so that error texts and log rows passed through m_segredos
    // can mask it from the first exchange on.
    m_segredos.addSecret(FSenha);
}

// Selects the resource for what follows: FServicoHost is where the next request goes and
// FServicoIdRecurso is what the next log row is filed under. Both stay until another resource is
// loaded, so calling this between a request and its log would file the row under the wrong
// resource.
void tNicePlanetAPI::CarregaRecurso(const QString& nome)
{
    // The query object is reused, so it is closed before the new name is bound and it is opened
    // again.
    QBuscaRecurso.Close();
    QBuscaRecurso.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nome);
    QBuscaRecurso.Open();
    // Without its resource a request would go to the address loaded last:
    // it is refused whether or not the service's API row is there.
    if (QBuscaRecurso.IsEmpty())
        throw Exception(QStringLiteral("Recurso ") + nome
                        + QStringLiteral(" não parametrizado na MorvenixAPI! Por farvor verifique"));
    // Has to come before FServicoHost is put together, because it refreshes FHost. The two columns
    // are joined with nothing between them, so any slash between host and path has to be in the
    // stored values.
    CarregaDadosApi(QBuscaRecurso.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsFloat());
    FServicoIdRecurso = QBuscaRecurso.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
    FServicoHost = FHost + QBuscaRecurso.FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString();
}

// The single way out to the network. An answer that is ok returns its body; any other answer, and
// any std::exception from the transport, returns an erroTransporte object. Callers therefore
// detect a failed exchange by reading the text, not by catching.
QString tNicePlanetAPI::troca(const net::HttpRequest& pedido)
{
    try {
        const net::HttpResponse resposta = m_transporte(pedido);
        if (resposta.ok())
            return QString::fromUtf8(resposta.body);
        // The service's own message is preferred. Without one, a 502 with the body "Bad gateway"
        // becomes "HTTP 502: Bad gateway".
        const QJsonDocument documento = QJsonDocument::fromJson(resposta.body);
        const QString mensagem =
            documento.isObject() ? TextoJson(documento.object().value(QStringLiteral("message"))) : QString();
        return erroTransporte(mensagem.isEmpty() ? QStringLiteral("HTTP ") + QString::number(resposta.status)
                                                       + QStringLiteral(": ") + resumo(QString::fromUtf8(resposta.body))
                                                 : mensagem);
    } catch (const std::exception& e) {
        // Masked here because this text goes on into statuses and exceptions that reach the
        // caller, not just into the log.
        return erroTransporte(m_segredos.text(mensagemDe(e)));
    }
}

QString tNicePlanetAPI::ExecutaRequisicao(const QString& endereco, const QString& json, tMetodo metodo,
                                          const QString& token)
{
    net::HttpRequest pedido;
    pedido.method = nomeMetodo(metodo);
    pedido.url = endereco;
    pedido.headers.append(net::HttpHeader("Content-Type", "application/json"));
    // The login is the call that passes an empty token. For the others the token is listed as a
    // secret of the request, besides its header being named as secret below.
    if (!token.isEmpty()) {
        pedido.headers.append(net::HttpHeader("X-Token", token.toUtf8()));
        pedido.secrets << token;
    }
    pedido.secretHeaders << "X-Token";
    if (!FSenha.isEmpty())
        pedido.secrets << FSenha;
    // A GET ignores the json argument; its callers put the id into the address instead.
    if (metodo != tMetodo::GET)
        pedido.body = json.toUtf8();
    return troca(pedido);
}

// Turns a flat JSON object into a multipart form: each key becomes a form field, except "file",
// whose value is a local path and is replaced by that file's content. Blank or malformed JSON
// raises before anything is sent, and cadastro catches it.
QString tNicePlanetAPI::EnviaArquivo(const QString& endereco, const QString& json, tMetodo metodo, const QString& token)
{
    if (json.trimmed().isEmpty())
        throw Exception(QStringLiteral("JSON de Envio está vazio."));
    const QJsonObject campos = objeto(json);
    // The 32 random hex digits make it practically impossible for the boundary to occur inside the
    // file's content, which would split the part there.
    const QByteArray fronteira = "----zelva" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray corpo;
    const auto parte = [&](const QByteArray& cabecalho, const QByteArray& conteudo) {
        // The line breaks are part of the multipart format: a blank line ends the headers of a
        // part, and the break after the content belongs to the next delimiter, not to the data.
        corpo += "--" + fronteira + "\r\n" + cabecalho + "\r\n\r\n" + conteudo + "\r\n";
    };
    QString arquivo;
    // QJsonObject iterates in key order, so the fields go out sorted and not in the order of the
    // caller's text.
    for (auto it = campos.begin(); it != campos.end(); ++it) {
        // "file", "File" and "FILE" all match. The path is held back until after the loop, so the
        // file is the last part and its local directory is never sent.
        if (it.key().toUpper() == u"FILE") {
            arquivo = TextoJson(it.value());
            continue;
        }
        parte("Content-Disposition: form-data; name=\"" + it.key().toUtf8() + '"', TextoJson(it.value()).toUtf8());
    }
    QFile dados(arquivo);
    if (!arquivo.isEmpty() && dados.open(QIODevice::ReadOnly)) {
        // The type is judged by the extension alone, without reading the content; an unknown
        // extension gives application/octet-stream.
        const QString tipo = QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchExtension).name();
        parte("Content-Disposition: form-data; name=\"file\"; filename=\"" + QFileInfo(arquivo).fileName().toUtf8()
                  + "\"\r\nContent-Type: " + tipo.toUtf8(),
              dados.readAll());
    }
    // The two trailing dashes mark the end of the form; without them a receiver would still expect
    // another part.
    corpo += "--" + fronteira + "--\r\n";

    net::HttpRequest pedido;
    pedido.method = nomeMetodo(metodo);
    pedido.url = endereco;
    pedido.headers.append(net::HttpHeader("Content-Type", "multipart/form-data; boundary=" + fronteira));
    if (!token.isEmpty()) {
        pedido.headers.append(net::HttpHeader("X-Token", token.toUtf8()));
        pedido.secrets << token;
    }
    pedido.secretHeaders << "X-Token";
    pedido.body = corpo;
    return troca(pedido);
}

// Files the row under FServicoIdRecurso, so it has to run before the next CarregaRecurso. The sent
// text, the answer and the message are masked here, which lets callers hand them over raw; chave
// and identificador are stored as given. An error of the procedure reaches the caller.
void tNicePlanetAPI::GravaLogIntegracao(const QString& chave, const QString& identificador, const TResultado& resultado)
{
    TQuery& q = m_dm->Q_InsereLog;
    q.ParamByName(QStringLiteral("p_id_integracao_recurso")).SetAsFloat(FServicoIdRecurso);
    q.ParamByName(QStringLiteral("p_identificador")).SetAsString(identificador);
    q.ParamByName(QStringLiteral("p_chave")).SetAsString(chave);
    q.ParamByName(QStringLiteral("p_situacao")).SetAsString(resultado.situacaoIntegracao);
    q.ParamByName(QStringLiteral("p_jsonenvio")).SetAsString(m_segredos.text(resultado.jsonEnvio));
    q.ParamByName(QStringLiteral("p_jsonretorno")).SetAsString(m_segredos.text(resultado.jsonRetorno));
    q.ParamByName(QStringLiteral("p_mensagemretorno")).SetAsString(m_segredos.text(resultado.mensagemRetorno));
    q.ParamByName(QStringLiteral("p_resolve_pendencia")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("p_id_morvenixapi_contingencia")).SetAsInteger(0);
    q.ExecSQL();
}

// Logs in and records the attempt. A refusal comes back as an empty token with the reason in
// smessage, while an unknown resource or a failed log write raises. It leaves the "autenticacao"
// resource loaded, so the caller has to load its own before sending.
TAutenticacao tNicePlanetAPI::autenticacao(const QString& chave, const QString& prefixo)
{
    CarregaRecurso(QStringLiteral("autenticacao"));
    // Built twice from the same fields: with the real password for the request, and with the mask
    // for the copy that is kept.
    const auto pedido = [&](const QString& senha) {
        return objetoOrdenado({{"email", FUsuario}, {"senha", senha}, {"dominio", FDominio}});
    };
    const QString resposta = ExecutaRequisicao(FServicoHost, pedido(FSenha), tMetodo::POST, QString());
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.toUtf8());
    // An answer that is no JSON object yields an empty object here, hence no token, and ends in
    // the refusal branch.
    const QJsonObject o = documento.object();

    TAutenticacao login;
    TResultado r;
    const QString token = TextoJson(o.value(QStringLiteral("X-Token")));
    if (!token.isEmpty()) {
        // Has to happen before the log call below: the answer logged there contains the token, and
        // it is masked only once m_segredos knows it.
        m_segredos.addSecret(token);
        login.status = QStringLiteral("Autenticado");
        login.token = token;
        r.situacaoIntegracao = kExecutada;
        r.mensagemRetorno = kSucesso;
    } else {
        login.smessage = TextoJson(o.value(QStringLiteral("message")));
        if (login.smessage.isEmpty())
            login.smessage = QStringLiteral("Autenticação recusada pelo serviço de monitoramento: ") + resumo(resposta);
        r.situacaoIntegracao = kFalhaExecucao;
        r.mensagemRetorno = login.smessage;
    }
    // This masked copy is what the log and the callers get as the request; obterMonitoramento and
    // cadastro log it again when the login was refused.
    login.jsonEnviado = pedido(QString::fromLatin1(net::Masking::kMask));
    login.jsonRetorno = resposta;
    r.jsonEnvio = login.jsonEnviado;
    r.jsonRetorno = resposta;
    GravaLogIntegracao(prefixo + QLatin1Char(' ') + chave, prefixo + QStringLiteral(" - ") + chave, r);
    return login;
}

// Finds the rancher's id in the service by CPF, after a login of its own. Blank input, a refused
// login and an error answer are reported in status with an empty id, without raising.
TPecuarista tNicePlanetAPI::listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado)
{
    TPecuarista p;
    if (cpf.trimmed().isEmpty()) {
        p.status = QStringLiteral("CPF não Informado");
        return p;
    }
    const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (login.token.isEmpty()) {
        p.status = login.smessage;
        return p;
    }
    CarregaRecurso(QStringLiteral("pecuarista"));
    TResultado r;
    r.jsonEnvio = objetoOrdenado({{"cpf", cpf}});
    r.jsonRetorno = ExecutaRequisicao(FServicoHost, r.jsonEnvio, tMetodo::POST, login.token);
    const QJsonDocument documento = QJsonDocument::fromJson(r.jsonRetorno.toUtf8());
    // An unknown CPF is answered with a bare false, which is neither a list nor an object, so it
    // is recognised from the text. The caller sees an empty idPecuarista; the explanation goes to
    // the log.
    if (r.jsonRetorno.trimmed().toUpper() == u"FALSE") {
        r.situacaoIntegracao = kFalhaExecucao;
        r.mensagemRetorno = QStringLiteral("Pecuarista não localizado!");
    } else if (documento.isArray() && !documento.array().isEmpty()) {
        // Only the first match is used, whatever the length of the list.
        const QJsonObject primeiro = documento.array().first().toObject();
        p.idPecuarista = TextoJson(primeiro.value(QStringLiteral("id")));
        p.status = TextoJson(primeiro.value(QStringLiteral("status")));
        r.situacaoIntegracao = kExecutada;
        r.mensagemRetorno = kSucesso;
    } else {
        // Covers an error object and also an empty list, for which the message part stays blank.
        p.status = QStringLiteral("Listar Pecuarista - ")
                   + TextoJson(documento.object().value(QStringLiteral("message"))) + QStringLiteral(" - CPF: ") + cpf;
        r.situacaoIntegracao = kFalhaExecucao;
        r.mensagemRetorno = p.status;
    }
    GravaLogIntegracao(QStringLiteral("OC ") + id_ordem_compra_gado,
                       QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, r);
    return p;
}

// Finds the property by its CAR, then its rancher in two steps: by the owner's document, and
// failing that through the links the service holds for the property. A property that is not found
// raises, unlike a rancher that is not found, which leaves pecuarista.idPecuarista empty.
TPropriedade tNicePlanetAPI::listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                               const QString& tokenMonitoramento)
{
    TPropriedade p;
    QString token = tokenMonitoramento;
    // A caller that already holds a token saves this login; the token is then used for the
    // property and for the links.
    if (token.isEmpty()) {
        const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (login.token.isEmpty()) {
            p.status = login.smessage;
            return p;
        }
        token = login.token;
    }
    const QString chave = QStringLiteral("OC ") + id_ordem_compra_gado;
    const QString identificador = QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado;
    CarregaRecurso(QStringLiteral("propriedade"));
    TResultado r;
    r.jsonEnvio = objetoOrdenado({{"car", car}});
    r.jsonRetorno = ExecutaRequisicao(FServicoHost, r.jsonEnvio, tMetodo::POST, token);
    if (r.jsonRetorno.trimmed().toUpper() == u"FALSE") {
        p.jsonEnvio = r.jsonEnvio;
        p.jsonRetorno = r.jsonRetorno;
        throw Exception(QStringLiteral("Propriedade não encontrada para o car ") + car
                        + QStringLiteral("! Por forvor verifique"));
    }
    // Raises with the service's or the transport's message when the answer is an error object
    // instead of a list.
    const QJsonArray propriedades = lista(r.jsonRetorno);
    if (propriedades.isEmpty())
        throw Exception(QStringLiteral("Propriedade não encontrada para o car ") + car
                        + QStringLiteral("! Por forvor verifique"));
    p.idPropriedade = TextoJson(propriedades.first().toObject().value(QStringLiteral("id")));
    p.status = TextoJson(propriedades.first().toObject().value(QStringLiteral("status")));
    r.situacaoIntegracao = kExecutada;
    r.mensagemRetorno = kSucesso;
    // Written before the owner is looked up, because listarPecuarista loads other resources and
    // would change the id this row is filed under.
    GravaLogIntegracao(chave, identificador, r);

    TQuery dono(FDataBase);
    // Takes the owner named in the purchase order, provided that owner has a rural property with
    // this CAR. The number in PECUARISTA wins over the one in ENTIDADE.
    dono.SQL.Add(QStringLiteral(
        "SELECT CASE WHEN LENGTH(NVL(PE.CPF_CNPJ, E.CNPJ_CPF)) > 14\n"
        "            THEN ZELVA.FORMATA_CNPJ(ZELVA.SO_NUMERO(NVL(PE.CPF_CNPJ, E.CNPJ_CPF)))\n"
        "            ELSE ZELVA.FORMATA_CPF(ZELVA.SO_NUMERO(NVL(PE.CPF_CNPJ, E.CNPJ_CPF))) END DOCUMENTO\n"
        "  FROM ZELVA_PEC.ORDEM_COMPRA_GADO O, ZELVA_VEN.ENTIDADE E, ZELVA_PEC.PROPRIEDADE_RURAL P,\n"
        "       ZELVA_PEC.PECUARISTA PE\n"
        " WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
        "   AND E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
        "   AND P.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "   AND P.NUMERO_CAR = :NUMERO_CAR\n"
        "   AND PE.ID_ENTIDADE = P.ID_ENTIDADE"));
    dono.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(numero(id_ordem_compra_gado));
    dono.ParamByName(QStringLiteral("NUMERO_CAR")).SetAsString(car);
    dono.Open();
    // With no such owner the empty document makes listarPecuarista return at once, without a login
    // or a request, and the search goes on with the links.
    p.pecuarista = listarPecuarista(
        dono.IsEmpty() ? QString() : dono.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), id_ordem_compra_gado);
    if (!p.pecuarista.idPecuarista.isEmpty())
        return p;

    // The resource is loaded anew because listarPecuarista may have moved the shared address.
    CarregaRecurso(QStringLiteral("vinculos"));
    TResultado v;
    // The GET has no body, so the log keeps the path that was appended: property 123 gives "/123".
    v.jsonEnvio = QLatin1Char('/') + p.idPropriedade;
    v.jsonRetorno = ExecutaRequisicao(FServicoHost + v.jsonEnvio, QString(), tMetodo::GET, token);
    v.situacaoIntegracao = kFalhaExecucao;
    // A blank answer stands for no links: the row is logged as a failed execution and the
    // rancher's id stays empty.
    if (!v.jsonRetorno.trimmed().isEmpty()) {
        for (const QJsonValue& vinculo : lista(v.jsonRetorno)) {
            const QJsonObject o = vinculo.toObject();
            // Both sides are compared as text, so an id sent as the number 12 equals "12". The
            // first link of the property decides.
            if (TextoJson(o.value(QStringLiteral("propriedade"))) == p.idPropriedade) {
                p.pecuarista.idPecuarista = TextoJson(o.value(QStringLiteral("pecuarista")));
                break;
            }
        }
        // Describes the call, not the search: a list without a matching link is logged as executed
        // as well.
        v.situacaoIntegracao = kExecutada;
        v.mensagemRetorno = kSucesso;
    }
    GravaLogIntegracao(chave, identificador, v);
    return p;
}

// Takes the id from the local tables without contacting the service: from the rancher who owns the
// order, or from the one who owns the rural property. A blank argument binds 0 in its half of the
// union, so either id may be enough.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString& id_ordem_compra_gado,
                                                    const QString& id_propriedade_rural)
{
    TQuery q(FDataBase);
    q.SQL.Add(
        QStringLiteral("SELECT PE.ID_INTEGRACAO\n"
                       "  FROM ZELVA_PEC.ORDEM_COMPRA_GADO O, ZELVA_PEC.PECUARISTA PE\n"
                       " WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
                       "   AND PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
                       "   AND PE.ID_INTEGRACAO IS NOT NULL\n"
                       "UNION ALL\n"
                       "SELECT PE.ID_INTEGRACAO\n"
                       "  FROM ZELVA_PEC.PROPRIEDADE_RURAL P, ZELVA_PEC.PECUARISTA PE\n"
                       " WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                       "   AND PE.ID_ENTIDADE = P.ID_ENTIDADE\n"
                       "   AND PE.ID_INTEGRACAO IS NOT NULL"));
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(numero(id_ordem_compra_gado));
    q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(numero(id_propriedade_rural));
    q.Open();
    TPecuarista p;
    if (q.IsEmpty())
        p.status = QStringLiteral("Pecuarista não encontrado para este domínio!");
    else
        p.idPecuarista = textoNumero(q, "ID_INTEGRACAO");
    return p;
}

// The local counterpart of listarPropriedade: the service's property id comes from the order's
// property or from the one given, and rows without that id are left out. Nothing is requested and
// nothing is logged.
TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString& id_ordem_compra_gado,
                                                      const QString& id_propriedade_rural)
{
    TQuery q(FDataBase);
    q.SQL.Add(
        QStringLiteral("SELECT P.CODIGO_FAZENDA_INTEGRACAO, P.ID_INTEGRACAO_VINCULO\n"
                       "  FROM ZELVA_PEC.ORDEM_COMPRA_GADO O, ZELVA_PEC.PROPRIEDADE_RURAL P\n"
                       " WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
                       "   AND P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
                       "   AND P.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL\n"
                       "UNION ALL\n"
                       "SELECT P.CODIGO_FAZENDA_INTEGRACAO, P.ID_INTEGRACAO_VINCULO\n"
                       "  FROM ZELVA_PEC.PROPRIEDADE_RURAL P\n"
                       " WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                       "   AND P.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL"));
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(numero(id_ordem_compra_gado));
    q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(numero(id_propriedade_rural));
    q.Open();
    TPropriedade p;
    if (q.IsEmpty()) {
        p.status = QStringLiteral("Propriedade Rural não encontrado para este domínio!");
    } else {
        p.idPropriedade = textoNumero(q, "CODIGO_FAZENDA_INTEGRACAO");
        // May be empty even when the property was found, since the query demands only the
        // property's id.
        p.idVinculo = textoNumero(q, "ID_INTEGRACAO_VINCULO");
    }
    // Runs even when no property was found, so status and pecuarista have to be judged separately.
    p.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return p;
}

// With an empty idSolicitacao it opens a new request; otherwise it reads the state of that request
// and then its monitoring result. Failures inside the try block do not reach the caller: they come
// back in smessage and status_servico, and on screen when exibirMensagem is set. Only the log
// write at the end can still raise.
TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString& car, const QString& unidade_origem,
                                                  const QString& id_ordem_compra_gado, const QString& idSolicitacao,
                                                  bool exibirMensagem, const QString& prioridade,
                                                  const QString& observacao, const QString& id_propriedade_rural)
{
    TMonitoramento m;
    TResultado r;
    const bool nova = idSolicitacao.isEmpty();
    bool antesDoPedido = true;
    try {
        if (car.trimmed().isEmpty())
            throw Exception(QStringLiteral("Monitoramento Propriedade Rural - CAR não Informado"));
        const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (login.token.isEmpty()) {
            // Puts the login's exchange into the final log row, as the operation itself has sent
            // nothing yet.
            r.jsonEnvio = login.jsonEnviado;
            r.jsonRetorno = login.jsonRetorno;
            throw Exception(login.smessage);
        }
        if (nova) {
            // The ids come from the local tables, so a property or rancher without a stored
            // service id stops here before any request is opened.
            const TPropriedade p = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
            if (p.idPropriedade.isEmpty())
                throw Exception(p.status);
            if (p.pecuarista.idPecuarista.isEmpty())
                throw Exception(QStringLiteral("Vínculo não localizado para a propriedade CAR ") + car);
            antesDoPedido = false;
            CarregaRecurso(QStringLiteral("solicitacao"));
            r.jsonEnvio = objetoOrdenado({{"pecuarista", p.pecuarista.idPecuarista},
                                          {"propriedade", p.idPropriedade},
                                          {"unidade_origem", unidade_origem},
                                          {"prioridade", prioridade},
                                          {"observacoes", observacao}});
            r.jsonRetorno = ExecutaRequisicao(FServicoHost, r.jsonEnvio, tMetodo::POST, login.token);
            // A transport failure arrives here as an object too, and falhou below recognises it by
            // its "status".
            const QJsonObject o = objeto(r.jsonRetorno);
            QString mensagem;
            if (falhou(o, mensagem)) {
                m.smessage = mensagem;
                throw Exception(mensagem);
            }
            m.status_solicitacao = TextoJson(o.value(QStringLiteral("status_solicitacao")));
            // An accepted request whose answer names no id is kept as "0", which differs from the
            // empty id that means no request.
            m.idSolicitacao = o.contains(QStringLiteral("insert_id")) ? TextoJson(o.value(QStringLiteral("insert_id")))
                                                                      : QStringLiteral("0");
            m.data_solicitacao = geo::DataDoServico(TextoJson(o.value(QStringLiteral("data_solicitacao"))));
            m.data_conclusao = geo::DataDoServico(TextoJson(o.value(QStringLiteral("data_conclusao"))));
            m.status_servico = TextoJson(o.value(QStringLiteral("status")));
        } else {
            antesDoPedido = false;
            CarregaRecurso(QStringLiteral("solicitacao_consulta"));
            const QString estado = ExecutaRequisicao(FServicoHost + QLatin1Char('/') + idSolicitacao, QString(),
                                                     tMetodo::GET, login.token);
            // Stored before the answer is parsed, so that the row written after a parsing failure
            // still shows what was received.
            r.jsonRetorno = estado;
            const QJsonArray estados = lista(estado);
            if (estados.isEmpty())
                throw Exception(QStringLiteral("Solicitação ") + idSolicitacao
                                + QStringLiteral(" não localizada no serviço de monitoramento!"));
            const QJsonObject e = estados.first().toObject();
            m.status_servico = TextoJson(e.value(QStringLiteral("status")));
            m.status_solicitacao = TextoJson(e.value(QStringLiteral("status_solicitacao")));
            m.parecer = TextoJson(e.value(QStringLiteral("parecer")));
            m.data_conclusao = geo::DataDoServico(TextoJson(e.value(QStringLiteral("data_conclusao"))));
            m.idSolicitacao = idSolicitacao;
            const QString chaveSolicitacao = QStringLiteral("idSolicitacao: ") + idSolicitacao;
            // The state query gets its own row now, because r is reused for the monitoring query
            // and the next load changes the resource id.
            if (FServicoIdRecurso != 0) {
                TResultado consulta;
                consulta.jsonEnvio = chaveSolicitacao;
                consulta.jsonRetorno = estado;
                consulta.mensagemRetorno = kSucesso;
                consulta.situacaoIntegracao = kExecutada;
                GravaLogIntegracao(chaveSolicitacao, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado,
                                   consulta);
            }
            r.jsonEnvio = chaveSolicitacao;
            CarregaRecurso(QStringLiteral("monitoramento"));
            r.jsonRetorno = ExecutaRequisicao(FServicoHost + QLatin1Char('/') + idSolicitacao, QString(), tMetodo::GET,
                                              login.token);
            const QJsonArray resultados = lista(r.jsonRetorno);
            // The request exists but has no result yet. In state "3", "Dados Insuficientes", the
            // opinion read with the state explains why and becomes the message; the other states
            // get the general text.
            if (resultados.isEmpty()) {
                m.status_monitoramento = QStringLiteral("0");
                if (m.status_solicitacao == u"3" && !m.parecer.isEmpty())
                    throw Exception(m.parecer);
                throw Exception(QStringLiteral("Monitoramento não localizado!"));
            }
            const QJsonObject x = resultados.first().toObject();
            // A key absent from the answer gives an empty text, and data turns that into 0, so a
            // partial answer does not raise.
            const auto texto = [&](const char* chave) { return TextoJson(x.value(QLatin1String(chave))); };
            const auto data = [&](const char* chave) { return geo::DataDoServico(texto(chave)); };
            // Replaces the opinion taken from the request's state with the one of the monitoring
            // itself.
            m.parecer = texto("parecer");
            m.status_monitoramento = texto("situacao");
            m.monitoramento = texto("id");
            m.bioma = texto("biomas");
            m.latitude = texto("latitude");
            m.longitude = texto("longitude");
            m.coordenadas_alteradas = texto("coordenadas_alteradas");
            m.tipo_monitoramento = texto("tipo_monitoramento");
            m.data_monitoramento = data("data_monitoramento");
            m.analista = texto("analista");
            m.anotacoes = texto("anotacoes");
            m.status = texto("status");
            m.latitudeDecimal = texto("latitudeDecimal");
            m.longitudeDecimal = texto("longitudeDecimal");
            m.id_smba = texto("id_smba");
            m.nao_teve_comercializacao = texto("nao_teve_comercializacao");
            m.data_cadastro_partida = data("data_cadastro_partida");
            m.user_alteracao_partida = texto("user_alteracao_partida");
            m.blockChainHash = texto("blockChainHash");
            m.analise_cartografica_complemento = texto("analise_cartografica_complemento");
            m.analise_cartografica_parecer = texto("analise_cartografica_parecer");
            m.pdf = semBarras(texto("PDF"));
            m.status_monitoramento_descricao = geo::DescricaoMonitoramento(m.status_monitoramento);
        }
        // A missing state is treated as "0", so its description becomes "Em Aberto" instead of
        // empty.
        if (m.status_solicitacao.isEmpty())
            m.status_solicitacao = QStringLiteral("0");
        m.status_solicitacao_descricao = geo::DescricaoSolicitacao(m.status_solicitacao);
        r.mensagemRetorno = kSucesso;
        r.situacaoIntegracao = kExecutada;
        if (exibirMensagem)
            MessageDlg(kSucesso, mtInformation, {mbOK});
    } catch (const std::exception& e) {
        const QString texto = m_segredos.text(mensagemDe(e));
        m.status_servico = texto;
        m.smessage = texto;
        // A failed new request is reported in state "3". For an existing request the state already
        // read is kept, so the caller can still see it although the result could not be fetched.
        m.status_monitoramento = QStringLiteral("0");
        if (nova)
            m.status_solicitacao = QStringLiteral("3");
        if (antesDoPedido)
            m.idSolicitacao.clear();
        r.situacaoIntegracao = kFalha;
        r.mensagemRetorno = texto;
        if (exibirMensagem)
            MessageDlg(texto, mtWarning, {mbOK});
    }
    // The id is 0 until a resource has been loaded, for example when a blank CAR stops the first
    // call on a new object, and then there is nothing to file the row under. A failure between the
    // login and the next load is filed under the login's resource.
    if (FServicoIdRecurso != 0)
        GravaLogIntegracao(m.idSolicitacao.isEmpty() ? QStringLiteral("OC ") + id_ordem_compra_gado
                                                     : QStringLiteral("idSolicitacao: ") + m.idSolicitacao,
                           QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, r);
    return m;
}

// Tells cadastro where an answer carries its id, status and url. AlteracaoCortada reads like
// Alteracao but cuts the answer first, as Documento does.
enum class LeituraCadastro {
    Dados,      // the new id in "insert_id", or id and status in the first of "dados"
    Documento,  // the answer cut after its last brace; the id in "insert_id"
    Arquivo,    // id and url in the object or in its "dados"
    Alteracao,  // the id is the key; only a failure is read
    AlteracaoCortada,
};

// What distinguishes one registration from another. prefixo opens the log key, recurso names the
// address, multipart chooses EnviaArquivo and rotulo labels messages and log rows. prefixo and
// recurso are read as Latin-1 and rotulo as UTF-8, so accents belong only in rotulo.
struct tNicePlanetAPI::OperacaoCadastro {
    const char* prefixo;
    const char* recurso;
    tMetodo metodo;
    bool multipart;
    const char* rotulo;
    LeituraCadastro leitura;
};

// The common path of all inserts and edits: log in, load the resource, send, read the answer as
// op.leitura says, and log. A failure in these steps is returned as an empty id with its text in
// status, and jsonRetorno is filled either way; an error while writing the log still raises.
tNicePlanetAPI::TCadastro tNicePlanetAPI::cadastro(const OperacaoCadastro& op, const QString& chave,
                                                   const QString& jsonEnvio, QString& jsonRetorno)
{
    TCadastro c;
    TResultado r;
    QString resposta;
    // Tells whether resposta holds something received. A transport failure counts as received,
    // because troca has already made it an answer; a failure before that gets an "Erro" object
    // below.
    bool respondida = false;
    const QString prefixo = QString::fromLatin1(op.prefixo);
    try {
        if (jsonEnvio.trimmed().isEmpty())
            throw Exception(QStringLiteral("JSON de Envio está vazio."));
        const TAutenticacao login = autenticacao(chave, prefixo);
        if (login.token.isEmpty()) {
            // Setting jsonEnvio here keeps the later default from replacing it, so the row shows
            // the login that failed and not the unsent data.
            r.jsonEnvio = login.jsonEnviado;
            resposta = login.jsonRetorno;
            respondida = true;
            throw Exception(login.smessage);
        }
        // Without the caller's key the service's answer could not be tied
        // to its row: nothing is sent.
        if (chave.trimmed().isEmpty())
            throw Exception(QString::fromUtf8(op.rotulo) + QStringLiteral(" - chave não informada; nada foi enviado."));
        CarregaRecurso(QString::fromLatin1(op.recurso));
        resposta = op.multipart ? EnviaArquivo(FServicoHost, jsonEnvio, op.metodo, login.token)
                                : ExecutaRequisicao(FServicoHost, jsonEnvio, op.metodo, login.token);
        respondida = true;
        const bool corta = op.leitura == LeituraCadastro::Documento || op.leitura == LeituraCadastro::AlteracaoCortada;
        // Text after the closing brace would make the JSON parser reject the whole answer. The cut
        // affects only the parsing: jsonRetorno and the log keep the answer in full.
        const QJsonObject o = objeto(corta ? geo::CortaTextoAteUltimaChave(resposta) : resposta);
        QString mensagem;
        const bool erro = falhou(o, mensagem);
        // An absent or empty "dados" list leaves id and status empty without raising.
        const auto primeiroDados = [&] {
            const QJsonObject d = o.value(QStringLiteral("dados")).toArray().first().toObject();
            c.id = TextoJson(d.value(QStringLiteral("id")));
            c.status = TextoJson(d.value(QStringLiteral("status")));
        };
        switch (op.leitura) {
        // "dados" is looked at before the error flag: when it is present its first record decides,
        // and the caller learns the outcome from that record's status.
        case LeituraCadastro::Dados:
            if (o.contains(QStringLiteral("dados")))
                primeiroDados();
            else if (erro)
                throw Exception(mensagem);
            else
                c.id = TextoJson(o.value(QStringLiteral("insert_id")));
            break;
        case LeituraCadastro::Documento:
            if (erro)
                throw Exception(mensagem);
            c.id = TextoJson(o.value(QStringLiteral("insert_id")));
            break;
        case LeituraCadastro::Arquivo: {
            if (erro)
                throw Exception(mensagem);
            // Here "dados" is a single object, not a list as in the Dados case, and the id is
            // under "insert_id" in either place.
            const QJsonObject d = o.contains(QStringLiteral("dados")) ? o.value(QStringLiteral("dados")).toObject() : o;
            c.id = TextoJson(d.value(QStringLiteral("insert_id")));
            c.url = semBarras(TextoJson(d.value(QStringLiteral("url"))));
            break;
        }
        case LeituraCadastro::Alteracao:
        case LeituraCadastro::AlteracaoCortada:
            // The answer to an edit is not searched for an id. If the edit failed, the exception
            // below discards this one again.
            c.id = chave;
            if (erro)
                throw Exception(mensagem);
            break;
        }
        r.mensagemRetorno = kSucesso;
        r.situacaoIntegracao = kExecutada;
    } catch (const std::exception& e) {
        const QString texto = m_segredos.text(mensagemDe(e));
        // Replaces the whole result, so that no half-read id or url is returned next to an error
        // text.
        c = {.id = QString(), .url = QString(), .status = texto};
        r.situacaoIntegracao = kFalha;
        r.mensagemRetorno = texto;
        if (!respondida)
            resposta = geo::MontaJsonErro(texto);
    }
    // The caller gets the answer as received; the copy for the log is masked in
    // GravaLogIntegracao.
    jsonRetorno = resposta;
    if (r.jsonEnvio.isEmpty())
        r.jsonEnvio = jsonEnvio;
    r.jsonRetorno = resposta;
    // Same rule as in obterMonitoramento: no row without a loaded resource. For prefix "PEC" and
    // key 15 the log key is "PEC 15" and the identifier "Pecuarista - 15".
    if (FServicoIdRecurso != 0)
        GravaLogIntegracao(prefixo + QLatin1Char(' ') + chave,
                           QString::fromUtf8(op.rotulo) + QStringLiteral(" - ") + chave, r);
    return c;
}

namespace {

using L = LeituraCadastro;
using Op = tNicePlanetAPI::OperacaoCadastro;

// Fills only id and status; the link and the rancher of the returned property stay empty.
TPropriedade propriedadeCadastrada(const tNicePlanetAPI::TCadastro& c)
{
    TPropriedade p;
    p.idPropriedade = c.id;
    p.status = c.status;
    return p;
}

}  // namespace

// The argument is the caller's own key, used for the log, while the returned id is the one the
// service assigned.
TPecuarista tNicePlanetAPI::inserirPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                              QString& jsonRetorno)
{
    static const Op op{"PEC", "pecuarista_novo", tMetodo::POST, false, "Pecuarista", L::Dados};
    const TCadastro c = cadastro(op, idPecuarista, jsonEnvio, jsonRetorno);
    // Filled by position, so the order of the members in the result type matters here and in the
    // methods below.
    return {c.id, c.status};
}

TPecuarista tNicePlanetAPI::alterarPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                              QString& jsonRetorno)
{
    // With Alteracao a successful edit returns the key it was given and an empty status; a text in
    // status comes from a failure.
    static const Op op{"PEC", "pecuarista_editar", tMetodo::PUT, false, "Pecuarista", L::Alteracao};
    const TCadastro c = cadastro(op, idPecuarista, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

// Sent as a form: the "file" entry of jsonEnvio has to be a path readable on this machine, and the
// other entries become form fields.
TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                                  QString& jsonRetorno)
{
    static const Op op{"APC", "pecuarista_files_novo", tMetodo::POST, true, "Arquivo Pecuarista", L::Arquivo};
    const TCadastro c = cadastro(op, idArquivo, jsonEnvio, jsonRetorno);
    return {c.id, c.url, c.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                                  QString& jsonRetorno)
{
    // An edit goes out as plain JSON, so a "file" entry would be sent as text and not as content,
    // and the returned url is empty.
    static const Op op{"APC", "pecuarista_files_editar", tMetodo::PUT, false, "Arquivo Pecuarista", L::Alteracao};
    const TCadastro c = cadastro(op, idArquivo, jsonEnvio, jsonRetorno);
    return {c.id, c.url, c.status};
}

TPropriedade tNicePlanetAPI::inserirPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                                QString& jsonRetorno)
{
    // The answer is read as for a new rancher, so a status given in the first "dados" record is
    // passed on.
    static const Op op{"PRO", "propriedade_nova", tMetodo::POST, false, "Propriedade", L::Dados};
    return propriedadeCadastrada(cadastro(op, idPropriedade, jsonEnvio, jsonRetorno));
}

TPropriedade tNicePlanetAPI::alterarPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                                QString& jsonRetorno)
{
    static const Op op{"PRO", "propriedade_editar", tMetodo::PUT, false, "Propriedade", L::Alteracao};
    return propriedadeCadastrada(cadastro(op, idPropriedade, jsonEnvio, jsonRetorno));
}

TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                                   QString& jsonRetorno)
{
    // Uses the same form and answer layout as the rancher's files; only the address and the log
    // labels differ.
    static const Op op{"APR", "propriedade_files_novo", tMetodo::POST, true, "Arquivo Propriedade", L::Arquivo};
    const TCadastro c = cadastro(op, idArquivo, jsonEnvio, jsonRetorno);
    return {c.id, c.url, c.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                                   QString& jsonRetorno)
{
    static const Op op{"APR", "propriedade_files_editar", tMetodo::PUT, false, "Arquivo Proprietario", L::Alteracao};
    const TCadastro c = cadastro(op, idArquivo, jsonEnvio, jsonRetorno);
    return {c.id, c.url, c.status};
}

TVinculo tNicePlanetAPI::inserirVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno)
{
    // idVinculo serves as log key only; the rancher and property to be linked have to be in
    // jsonEnvio already.
    static const Op op{"VCL", "vinculo_novo", tMetodo::POST, false, "Vinculo", L::Dados};
    const TCadastro c = cadastro(op, idVinculo, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TVinculo tNicePlanetAPI::alterarVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno)
{
    static const Op op{"VCL", "vinculo_editar", tMetodo::PUT, false, "Vinculo", L::Alteracao};
    const TCadastro c = cadastro(op, idVinculo, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TNFe tNicePlanetAPI::inserirNFe(const QString& idNFe, const QString& jsonEnvio, QString& jsonRetorno)
{
    // Documento cuts trailing text from the answer and takes only "insert_id", so status is filled
    // by a failure alone.
    static const Op op{"NFe", "nfe_nova", tMetodo::POST, false, "NFe", L::Documento};
    const TCadastro c = cadastro(op, idNFe, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TNFe tNicePlanetAPI::alterarNFe(const QString& idNFE, const QString& jsonEnvio, QString& jsonRetorno)
{
    // The cut applies to the edit as well, whose answer would otherwise fail to parse if text
    // followed the object.
    static const Op op{"NFe", "nfe_editar", tMetodo::PUT, false, "NFe", L::AlteracaoCortada};
    const TCadastro c = cadastro(op, idNFE, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TGTA tNicePlanetAPI::inserirGTA(const QString& idGTA, const QString& jsonEnvio, QString& jsonRetorno)
{
    // Read exactly like a new NFe; a blank idGTA is refused in cadastro before the document is
    // sent.
    static const Op op{"GTA", "gta_nova", tMetodo::POST, false, "GTA", L::Documento};
    const TCadastro c = cadastro(op, idGTA, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

}  // namespace zelva
