/*
 * Registers vehicles, people and carriers with the Trafegus service and sends, confirms and
 * cancels the trips of a loading list. Each Buscar method fills a Busca and runs it through
 * buscaCadastro, which calls the matching Enviar method when the service knows no code; those fill
 * an Inclusao for incluiCadastro. BuscarTransportador also opens the trip query that InserirViagem
 * writes out as JSON, so it has to run first. Outcomes travel through shared fields as well as
 * return values: vMsgRetorno and vErro may tell of a failure while the method returns true.
 */
#include <map>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/RestRegras.h"
#include "integrations/trip/TrafegusRegras.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva {

namespace {

using integracao::OperacaoLog;

// A column's text without the blanks around it, as the service takes it.
QString campoAparado(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); }

// An amount as the column's text in the regional format ("1500", "1234,5").
QString valorRegional(TQuery& q, const char* nome)
{
    // A null amount gives an empty text and not a zero, so the service can tell a missing value
    // from a nil one.
    const TField& f = q.FieldByName(QLatin1String(nome));
    return f.IsNull() ? QString() : f.AsCurrency().exactText().replace(QLatin1Char('.'), QLatin1Char(','));
}

// A member that must be an array when it is there, as JSON text.
QString listaComoTexto(const QJsonObject& objeto, const QString& nome)
{
    // A missing member gives an empty text, which callers take as "no message". One that is
    // present but not a list, null included, is an error.
    if (!objeto.contains(nome))
        return QString();
    const QJsonValue valor = objeto.value(nome);
    if (!valor.isArray())
        throw Exception(QStringLiteral("Resposta inválida: ") + nome);
    return QString::fromUtf8(QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact));
}

}  // namespace

// Returns the reply as a JSON object, or throws. A list at the top level is refused like broken
// JSON, because the callers look for named members.
QJsonObject TF_IntegracaoMonitoramentoViagens::respostaJson(const Resposta& resposta) const
{
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(resposta.texto.toUtf8(), &erro);
    if (erro.error == QJsonParseError::NoError && documento.isObject())
        return documento.object();
    // A page or a cut-off text is told by its start, on one line.
    QString inicio = resposta.texto.simplified();
    // simplified() has already folded line breaks and runs of blanks, so a long error page shows
    // as one line of 200 characters and "...".
    if (inicio.size() > 200)
        inicio = inicio.left(200) + QStringLiteral("...");
    // An empty reply with status 502 reads "(HTTP 502) não é o JSON esperado: veio vazia."; one
    // with text shows that text after the colon.
    throw Exception(QStringLiteral("A resposta de %1 (HTTP %2) não é o JSON esperado%3")
                        .arg(nomeServico())
                        .arg(resposta.status)
                        .arg(inicio.isEmpty() ? QStringLiteral(": veio vazia.") : QStringLiteral(": ") + inicio));
}

// Describes one search for a registration, so that buscaCadastro can serve vehicle, driver,
// assistant and carrier. The flags hold the points where the four differ in messages, logging and
// error handling; the defaults suit a plain search.
struct TF_IntegracaoMonitoramentoViagens::Busca {
    // Names the resource to abreParametros and is also stored in vRecurso on failure.
    const char* operacao = "";
    QString progresso;
    // Appended directly to the resource address, with no separator or escaping added.
    QString documento;
    bool recursoComoErro = false;
    // Clears vMsgRetorno before the call. limpaDepoisStatus does it after a reply was accepted, so
    // an earlier message survives until then.
    bool limpaAntes = false;
    bool limpaDepoisStatus = false;
    // Logs the reply whether or not a code was found. Without it just a found registration is
    // logged here, and the insertion logs its own call.
    bool logSempre = false;
    QString identificador;
    QString chave;
    QString linhaAchado;
    QColor corAchado;
    bool sucessoAchado = true;
    // Stores the code found. It may be left empty, as for the carrier, whose code is not kept.
    std::function<void(const QString&)> gravaAchado;
    QString linhaNaoAchado;
    QColor corNaoAchado;
    // Must be set: buscaCadastro calls it without a test when no code comes back.
    std::function<bool()> insere;
    // Passes on what insere returned. Otherwise the search returns true whatever the insertion
    // answered.
    bool resultadoDaInclusao = false;
    // Chooses the status reported on failure: that of the last exchange, which may be the
    // insertion's, or that of the search itself.
    bool statusDaUltima = false;
    QString jsonEnvioErro;
    bool falhaNoErro = true;
    QString linhaErro;
};

// Describes one insertion for incluiCadastro, in the same manner as Busca does for a search.
// campoId decides the outcome: the reply must carry that member with a value to count as a
// success.
struct TF_IntegracaoMonitoramentoViagens::Inclusao {
    const char* operacao = "";
    QString progresso;
    QString lista;
    // A vector of pairs rather than a map, so the fields keep the order in which they are given.
    std::vector<std::pair<QString, QString>> campos;
    bool limpaAntes = false;
    bool limpaDepoisResposta = false;
    QString campoId;
    // Stores the new id; left empty when nothing is to be kept.
    std::function<void(const QString&)> grava;
    QString linhaSucesso;
    bool sucessoMuda = true;
    bool logSempre = false;
    QString identificador;
    QString chave;
    // When set, "error" is read as a list, and a reply where it has another type is an error. When
    // not, its value is taken as plain text.
    bool falhaDoMembroError = true;
    // These two decide whether a reply without an id raises vErro and turns vMsgRetorno to
    // "Falha". An exception sets "Falha" regardless.
    bool naoAchadoErro = true;
    bool naoAchadoMuda = true;
    QString linhaErro;
};

// Searches by document and either stores the code found or starts the insertion. Exceptions are
// reported and rethrown with their type kept, so an Abort from the insertion remains one for the
// caller.
bool TF_IntegracaoMonitoramentoViagens::buscaCadastro(const Busca& b, const QString& recurso, double idApi)
{
    exibirLog(b.progresso);
    abreParametros(QLatin1String(b.operacao), recurso, idApi, b.recursoComoErro);
    const QString endereco = campoAparado(Q_ParametrosIntegracao, "RECURSO") + b.documento;
    if (b.limpaAntes)
        vMsgRetorno.clear();
    Resposta busca;
    bool resultado = true;
    try {
        // The inner handler copies the last exchange into busca before the error goes on. Without
        // it the outer handler would report an empty reply and no status.
        try {
            busca = envia("GET", endereco, {}, {});
        } catch (const Exception&) {
            busca = m_ultima;
            throw;
        }
        // This call and the next are made for what they reject, as no result is used. A page that
        // is not JSON has no "codigo" and would otherwise pass for "not found", starting an
        // insertion of something that may exist.
        integracao::TrataErroComunicacao(busca.status);
        (void)respostaJson(busca);
        if (b.limpaDepoisStatus)
            vMsgRetorno.clear();
        if (b.logSempre)
            gravaLog(recurso, OperacaoLog::Consulta, b.identificador, busca.texto, endereco, b.chave, busca.status);
        // An empty code is the sign of an unknown registration; the status takes no part in that
        // choice.
        const QString codigo = integracao::getCamposJsonString(busca.texto, QStringLiteral("codigo"));
        if (!codigo.isEmpty()) {
            exibirLog(b.linhaAchado, b.corAchado);
            if (b.sucessoAchado)
                vMsgRetorno = QStringLiteral("Sucesso");
            if (!b.logSempre)
                gravaLog(recurso, OperacaoLog::Consulta, b.identificador, busca.texto, endereco, b.chave, busca.status);
            if (b.gravaAchado)
                b.gravaAchado(codigo);
        } else {
            exibirLog(b.linhaNaoAchado, b.corNaoAchado);
            // The insertion runs inside this try, so its failure also passes through the handler
            // below, which then sets the fields for the search.
            const bool incluiu = b.insere();
            if (b.resultadoDaInclusao)
                resultado = incluiu;
        }
    } catch (const Exception&) {
        vStatusCode = b.statusDaUltima ? m_ultima.status : busca.status;
        vRecurso = QLatin1String(b.operacao);
        vJsonEnvio = b.jsonEnvioErro;
        vIdentificador = b.identificador;
        if (b.falhaNoErro)
            vMsgRetorno = QStringLiteral("Falha");
        // The text shown is the search's reply, even when it was the insertion that failed.
        exibirLog(b.linhaErro + busca.texto, kVermelho);
        throw;
    }
    return resultado;
}

// Posts one registration and stores the id returned. A reply without an id also returns true: the
// caller learns of it from vErro and vMsgRetorno, where the description asks for them. Exceptions
// are reported and turned into Abort.
bool TF_IntegracaoMonitoramentoViagens::incluiCadastro(const Inclusao& inc, const QString& recurso, double idApi)
{
    exibirLog(inc.progresso);
    abreParametros(QLatin1String(inc.operacao), recurso, idApi);
    const QString endereco = campoAparado(Q_ParametrosIntegracao, "RECURSO");
    const QString corpo = integracao::CorpoCadastro(inc.lista, inc.campos);
    if (inc.limpaAntes)
        vMsgRetorno.clear();
    // Declared outside the try so the handler can show the service's message if a later step
    // throws, such as the update that stores the id.
    QString falha;
    try {
        const Resposta r = envia("POST", endereco, corpo.toUtf8(), "application/json");
        if (inc.limpaDepoisResposta)
            vMsgRetorno.clear();
        const QJsonObject objeto = respostaJson(r);
        falha = inc.falhaDoMembroError ? listaComoTexto(objeto, QStringLiteral("error"))
                                       : integracao::getCamposJsonString(r.texto, QStringLiteral("error"));
        // Written before the id is looked at, so the reply is on record even if storing the id
        // fails.
        if (inc.logSempre)
            gravaLog(recurso, OperacaoLog::Inclusao, inc.identificador, r.texto, corpo, inc.chave, r.status);
        const QString id = integracao::getCamposJsonString(r.texto, inc.campoId);
        if (!id.isEmpty()) {
            if (inc.grava)
                inc.grava(id);
            exibirLog(inc.linhaSucesso, kVerde);
            if (inc.sucessoMuda)
                vMsgRetorno = QStringLiteral("Sucesso");
            if (!inc.logSempre)
                gravaLog(recurso, OperacaoLog::Inclusao, inc.identificador, r.texto, corpo, inc.chave, r.status);
        } else {
            exibirLog(QStringLiteral("Falha! ") + falha, kVermelho);
            if (inc.naoAchadoErro)
                vErro = true;
            if (inc.naoAchadoMuda)
                vMsgRetorno = QStringLiteral("Falha");
            // The row carries 999 instead of the HTTP status, which may well be a success code
            // although no id came. With logSempre this is a second row: the first holds the real
            // status.
            gravaLog(recurso, OperacaoLog::Inclusao, inc.identificador, r.texto, corpo, inc.chave, 999);
        }
        return true;
    } catch (const EAbort&) {
        // Already reported where it was raised, so it passes without another message.
        throw;
    } catch (const Exception& e) {
        vStatusCode = m_ultima.status;
        vRecurso = QLatin1String(inc.operacao);
        vJsonEnvio = corpo;
        vIdentificador = inc.identificador;
        vMsgRetorno = QStringLiteral("Falha");
        // The service's own words when it gave some, else what went wrong.
        exibirLog(inc.linhaErro + (falha.isEmpty() ? e.Message() : falha), kVermelho);
        Abort();
    }
}

// Used by both the search and the insertion, so the vehicle holds the service's code either way.
// The vehicle is taken from the current row of Q_Romaneio, which must be open.
void TF_IntegracaoMonitoramentoViagens::gravaIdVeiculo(const QString& codigo)
{
    TQuery q;
    q.SQL.Add(QStringLiteral(
        "UPDATE ZELVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :ID WHERE CODIGO_EQUIPAMENTO = :CODIGO"));
    q.ParamByName(QStringLiteral("ID")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(campoAparado(Q_Romaneio, "CODIGO_VEICULO"));
    q.ExecSQL();
}

// Serves driver and assistant alike: both are employees, found by their entity, and share the
// column ID_MOTORISTA_TRAFEGUS.
void TF_IntegracaoMonitoramentoViagens::gravaIdFuncionario(const QString& entidade, const QString& codigo)
{
    TQuery q;
    q.SQL.Add(
        QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :ID WHERE ID_ENTIDADE = :ENTIDADE"));
    q.ParamByName(QStringLiteral("ID")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("ENTIDADE")).SetAsString(entidade);
    q.ExecSQL();
}

// Picks the assistant to register, as document, name and entity. With first entity empty and
// second "57", the second is returned; with both filled, the first. With neither entity, the first
// one's columns are returned as they are. BuscarAjudante and EnviarAjudante both call it, so they
// work on the same person.
TF_IntegracaoMonitoramentoViagens::Ajudante TF_IntegracaoMonitoramentoViagens::ajudante()
{
    TQuery& q = Q_BuscaAjudanteRomaneio;
    // A list whose only assistant is the second one is searched by that one.
    if (campoAparado(q, "ID_ENTIDADE_ENTREGADOR").isEmpty() && !campoAparado(q, "ID_ENTIDADE_ENTREGADOR2").isEmpty())
        return {campoAparado(q, "CPF_CNPJ_ENTREGADOR2"), campoAparado(q, "ENTREGADOR2_NOME"),
                campoAparado(q, "ID_ENTIDADE_ENTREGADOR2")};
    return {campoAparado(q, "CPF_CNPJ_ENTREGADOR"), campoAparado(q, "ENTREGADOR_NOME"),
            campoAparado(q, "ID_ENTIDADE_ENTREGADOR")};
}

// Looks the vehicle up by plate and stores its code, or has it inserted. It is the one search that
// hands back the insertion's result and reports the status of the last exchange.
bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(const QString& recurso, double idApi)
{
    const QString placa = campoAparado(Q_Romaneio, "PLACA_VEICULO");
    Busca b;
    b.operacao = "BuscarVeiculo";
    b.progresso = QStringLiteral("Buscando veículo");
    b.documento = placa;
    b.limpaDepoisStatus = true;
    b.identificador = QStringLiteral("BuscarVeiculo Placa: ") + placa;
    b.chave = romaneio();
    b.linhaAchado = QStringLiteral("Veículo encontrado, iniciando atualização do veículo");
    b.corAchado = kVerde;
    b.gravaAchado = [this](const QString& codigo) { gravaIdVeiculo(codigo); };
    b.linhaNaoAchado = QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo");
    b.corNaoAchado = Qt::black;
    // The lambda is run inside buscaCadastro, before this method returns. A failed insertion is
    // reported by EnviarVeiculoTrafegus first and then by the search.
    b.insere = [this, idApi] { return EnviarVeiculoTrafegus(QStringLiteral("EnviarVeiculo"), idApi); };
    b.resultadoDaInclusao = true;
    b.statusDaUltima = true;
    b.linhaErro = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
    return buscaCadastro(b, recurso, idApi);
}

// Inserts the vehicle of the current list with its plate and wheel type. vMsgRetorno is cleared
// once a reply has come, so a call that brings none goes straight to "Falha".
bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(const QString& recurso, double idApi)
{
    const QString placa = campoAparado(Q_Romaneio, "PLACA_VEICULO");
    Inclusao inc;
    inc.operacao = "EnviarVeiculo";
    inc.progresso = QStringLiteral("Enviando veículo");
    inc.lista = QStringLiteral("veiculo");
    inc.campos = {{QStringLiteral("placa"), placa},
                  {QStringLiteral("tipo_veiculo"), campoAparado(Q_Romaneio, "TIPO_RODADO")}};
    inc.limpaDepoisResposta = true;
    inc.campoId = QStringLiteral("codigo_veiculo");
    inc.grava = [this](const QString& id) { gravaIdVeiculo(id); };
    inc.linhaSucesso = QStringLiteral("Veículo enviado com sucesso!");
    inc.identificador = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    inc.chave = romaneio();
    inc.linhaErro = QStringLiteral("Atenção! Falha no Envio de Veículo - ");
    return incluiCadastro(inc, recurso, idApi);
}

// Looks the driver up by document. The result is true unless an exception leaves, since the
// insertion's answer is not passed on; vErro tells of a driver the service did not accept.
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(const QString& recurso, double idApi)
{
    const QString entidade = campoAparado(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    Busca b;
    b.operacao = "BuscarMotorista";
    b.progresso = QStringLiteral("Buscando motorista");
    b.documento = campoAparado(Q_Romaneio, "CPF_CNPJ_MOTORISTA");
    b.recursoComoErro = true;
    b.limpaAntes = true;
    b.identificador = QStringLiteral("BuscarMotorista Romaneio: ") + romaneio();
    b.chave = entidade;
    b.linhaAchado = QStringLiteral("Motorista encontrado, iniciando atualização do motorista");
    b.corAchado = kVerde;
    // The entity is copied into the lambda, so the code goes to the driver read at the start,
    // whatever row the query stands on later.
    b.gravaAchado = [this, entidade](const QString& codigo) { gravaIdFuncionario(entidade, codigo); };
    b.linhaNaoAchado = QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista");
    b.corNaoAchado = Qt::black;
    b.insere = [this, idApi] { return EnviarMotorista(QStringLiteral("EnviarMotorista"), idApi); };
    b.linhaErro = QStringLiteral("Atenção! Falha na Busca de Motorista - ");
    return buscaCadastro(b, recurso, idApi);
}

// Inserts the driver with document and name. Its log rows are filed under the entity, like those
// of the search, while the identifier names the list.
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(const QString& recurso, double idApi)
{
    const QString entidade = campoAparado(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    Inclusao inc;
    inc.operacao = "EnviarMotorista";
    inc.progresso = QStringLiteral("Enviando Motorista");
    inc.lista = QStringLiteral("motorista");
    inc.campos = {{QStringLiteral("cpf_motorista"), campoAparado(Q_Romaneio, "CPF_CNPJ_MOTORISTA")},
                  {QStringLiteral("nome"), campoAparado(Q_Romaneio, "NOME")}};
    inc.limpaAntes = true;
    inc.campoId = QStringLiteral("codigo_motorista");
    inc.grava = [this, entidade](const QString& id) { gravaIdFuncionario(entidade, id); };
    inc.linhaSucesso = QStringLiteral("Motorista enviado com sucesso!");
    inc.identificador = QStringLiteral("EnviarMotorista Romaneio: ") + romaneio();
    inc.chave = entidade;
    inc.linhaErro = QStringLiteral("Atenção! Falha no Envio do Motorista - ");
    return incluiCadastro(inc, recurso, idApi);
}

// Looks up the assistant chosen by ajudante(). Neither finding one nor failing to search changes
// vMsgRetorno here, so the message left by an earlier step stays; each accepted reply is logged.
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(const QString& recurso, double idApi)
{
    const Ajudante a = ajudante();
    Busca b;
    b.operacao = "BuscarAjudante";
    b.progresso = QStringLiteral("Buscando Ajudante");
    b.documento = a.documento;
    b.logSempre = true;
    b.identificador = QStringLiteral("BuscarAjudante Romaneio:") + romaneio();
    b.chave = a.entidade;
    b.linhaAchado = QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante");
    b.corAchado = Qt::black;
    b.sucessoAchado = false;
    b.gravaAchado = [this, a](const QString& codigo) { gravaIdFuncionario(a.entidade, codigo); };
    b.linhaNaoAchado = QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante");
    b.corNaoAchado = kVerde;
    b.insere = [this, idApi] { return EnviarAjudante(QStringLiteral("EnviarAjudante"), idApi); };
    b.jsonEnvioErro = QStringLiteral("{}");
    b.falhaNoErro = false;
    b.linhaErro = QStringLiteral("Atenção! Falha na Busca do Ajudante - ");
    return buscaCadastro(b, recurso, idApi);
}

// Inserts the assistant. A reply without an id shows a message but sets neither vErro nor
// vMsgRetorno, so the list can go on without a registered assistant; an exception still ends in
// Abort.
bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(const QString& recurso, double idApi)
{
    const Ajudante a = ajudante();
    Inclusao inc;
    inc.operacao = "EnviarAjudante";
    inc.progresso = QStringLiteral("Enviando ajudante");
    inc.lista = QStringLiteral("ajudante");
    inc.campos = {{QStringLiteral("cpf_ajudante"), a.documento}, {QStringLiteral("nome"), a.nome}};
    // The new code is read from "codigo_embarcador", unlike the driver's, whose member bears the
    // driver's name.
    inc.campoId = QStringLiteral("codigo_embarcador");
    inc.grava = [this, a](const QString& id) { gravaIdFuncionario(a.entidade, id); };
    inc.linhaSucesso = QStringLiteral("Ajudante enviado com sucesso!");
    inc.sucessoMuda = false;
    inc.logSempre = true;
    inc.identificador = QStringLiteral("EnviarAjudante Romaneio: ") + romaneio();
    inc.chave = a.entidade;
    inc.falhaDoMembroError = false;
    inc.naoAchadoErro = false;
    inc.naoAchadoMuda = false;
    inc.linhaErro = QStringLiteral("Atenção! Falha no Envio do Ajudante - ");
    return incluiCadastro(inc, recurso, idApi);
}

// Opens the seven queries that supply the details of the trip for the current list.
// Q_InserirViagemTrafegus is left out, so BuscarTransportador must have opened it for the same
// list.
void TF_IntegracaoMonitoramentoViagens::abreViagem()
{
    // The trip query stands as the carrier's search left it.
    for (TQuery* q : {&Q_VeiculoTrafegus, &Q_MotoristaTrafegus, &Q_OrigemEmpresaTrafegus, &Q_LocalEntregaTrafegus,
                      &Q_ConhecimentoUltimaEntregaTrafegus, &Q_ConhecimentosTrafegus, &Q_NFeConhecimentosTrafegus})
        abreDoRomaneio(*q);
}

// Looks the carrier up by document and has it inserted if unknown. No code is stored in either
// case, because the trip names the carrier by document.
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(const QString& recurso, double idApi)
{
    // Opened here and not in abreViagem: the document comes from this query, and both
    // EnviarTransportador and textoViagem go on reading it.
    abreDoRomaneio(Q_InserirViagemTrafegus);
    const QString documento = campoAparado(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    Busca b;
    b.operacao = "BuscarTransportador";
    b.progresso = QStringLiteral("Buscando Transportador");
    b.documento = documento;
    b.identificador = QStringLiteral("BuscarTransportador Romaneio: ") + romaneio();
    b.chave = documento;
    b.linhaAchado = QStringLiteral("Transportador encontrado");
    b.corAchado = kVerde;
    b.linhaNaoAchado = QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador");
    b.corNaoAchado = kVerde;
    b.insere = [this, idApi] { return EnviarTransportador(QStringLiteral("EnviarTransportador"), idApi); };
    b.jsonEnvioErro = QStringLiteral("{}");
    b.linhaErro = QStringLiteral("Atenção! Falha na Busca do Transportador - ");
    return buscaCadastro(b, recurso, idApi);
}

// Inserts the carrier as a legal entity ("pjur"), with the company name sent as both name and
// registered name. It reads the query opened by BuscarTransportador.
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(const QString& recurso, double idApi)
{
    const QString documento = campoAparado(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    const QString razao = campoAparado(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
    Inclusao inc;
    inc.operacao = "EnviarTransportador";
    inc.progresso = QStringLiteral("Enviando Transportador");
    inc.lista = QStringLiteral("transportador");
    inc.campos = {{QStringLiteral("documento_transportador"), documento},
                  {QStringLiteral("tipo_pessoa"), QStringLiteral("pjur")},
                  {QStringLiteral("nome"), razao},
                  {QStringLiteral("razao_social"), razao}};
    inc.campoId = QStringLiteral("codigo_transportador");
    inc.linhaSucesso = QStringLiteral("Transportador enviado com sucesso!");
    inc.identificador = QStringLiteral("EnviarTransportador Romaneio: ") + romaneio();
    inc.chave = documento;
    inc.falhaDoMembroError = false;
    inc.linhaErro = QStringLiteral("Atenção! Falha no Envio do Transportador - ");
    return incluiCadastro(inc, recurso, idApi);
}

// Collects the transport documents by client, plus the one for the destination. abreViagem must
// have opened the three queries first.
TF_IntegracaoMonitoramentoViagens::Conhecimentos TF_IntegracaoMonitoramentoViagens::leConhecimentos()
{
    // The list's CT-e and their notes are read once, whatever the number of
    // places, and handed to each place by its client.
    Conhecimentos c;
    // Filled before the documents are read, because each one picks up its notes from this map by
    // ID_CTE.
    std::map<QString, std::vector<Conhecimento::Nota>> notas;
    for (Q_NFeConhecimentosTrafegus.First(); !Q_NFeConhecimentosTrafegus.Eof(); Q_NFeConhecimentosTrafegus.Next())
        notas[campoAparado(Q_NFeConhecimentosTrafegus, "ID_CTE")].push_back(
            {campoAparado(Q_NFeConhecimentosTrafegus, "VNFI_NUMERO"),
             campoAparado(Q_NFeConhecimentosTrafegus, "VNFI_PEDIDO"),
             valorRegional(Q_NFeConhecimentosTrafegus, "VNFI_VALOR")});
    // A document without notes gets an empty list, as the lookup creates the entry. The notes are
    // copied, so one document can stand both under its client and at the destination.
    const auto le = [&notas](TQuery& q) {
        const QString id = campoAparado(q, "ID_CTE");
        return Conhecimento{campoAparado(q, "NUMERO_DOCUMENTO"), valorRegional(q, "VALOR_PRESTACAO_SERVICO_TOTAL"),
                            notas[id]};
    };
    for (Q_ConhecimentosTrafegus.First(); !Q_ConhecimentosTrafegus.Eof(); Q_ConhecimentosTrafegus.Next())
        c.porCliente[campoAparado(Q_ConhecimentosTrafegus, "CODIGO_CLIENTE")].push_back(le(Q_ConhecimentosTrafegus));
    // The destination takes at most one document, the first row of this query.
    Q_ConhecimentoUltimaEntregaTrafegus.First();
    if (!Q_ConhecimentoUltimaEntregaTrafegus.Eof())
        c.destino.push_back(le(Q_ConhecimentoUltimaEntregaTrafegus));
    return c;
}

// Writes the "conhecimentos" member into the object the caller has open. Without documents the
// member is left out altogether, while a document without notes still gets an empty
// "notas_fiscais".
void TF_IntegracaoMonitoramentoViagens::escreveConhecimentos(integracao::EscritorJson& json,
                                                             const std::vector<Conhecimento>& conhecimentos)
{
    if (conhecimentos.empty())
        return;
    json.abreLista(QStringLiteral("conhecimentos"));
    for (const Conhecimento& c : conhecimentos) {
        json.abreObjeto();
        json.valor(QStringLiteral("vlco_numero"), c.numero);
        json.valor(QStringLiteral("vlco_valor"), c.valor);
        json.abreLista(QStringLiteral("notas_fiscais"));
        for (const Conhecimento::Nota& n : c.notas) {
            json.abreObjeto();
            json.valor(QStringLiteral("vnfi_numero"), n.numero);
            json.valor(QStringLiteral("vnfi_pedido"), n.pedido);
            json.valor(QStringLiteral("vnfi_valor"), n.valor);
            json.fechaObjeto();
        }
        json.fechaLista();
        json.fechaObjeto();
    }
    json.fechaLista();
}

// Writes the members of one place into an object the caller opens and closes. It serves the
// delivery places and the destination, which read the same query and differ in the street line.
void TF_IntegracaoMonitoramentoViagens::escreveLocal(integracao::EscritorJson& json, TQuery& local,
                                                     bool enderecoCompleto)
{
    json.valor(QStringLiteral("vloc_descricao"), campoAparado(local, "NOME_FANTASIA"));
    // A delivery place gets street and number joined by EnderecoLocal; the destination gets the
    // street alone. The number is sent as its own member in both cases.
    json.valor(QStringLiteral("logradouro"), enderecoCompleto ? integracao::EnderecoLocal(
                                                 campoAparado(local, "ENDERECO"), campoAparado(local, "NUMERO"))
                                                              : campoAparado(local, "ENDERECO"));
    json.valor(QStringLiteral("complemento"), QString());
    json.valor(QStringLiteral("cep"), campoAparado(local, "CEP"));
    json.valor(QStringLiteral("numero"), campoAparado(local, "NUMERO"));
    json.valor(QStringLiteral("bairro"), campoAparado(local, "BAIRRO"));
    json.valor(QStringLiteral("cida_descricao_ibge"), campoAparado(local, "CODIGO_MUNICIPIO_IBGE"));
    json.valor(QStringLiteral("sigla_estado"), campoAparado(local, "ESTADO"));
    json.valor(QStringLiteral("pais"), QString());
    json.valor(QStringLiteral("refe_latitude"), campoAparado(local, "LATITUDE"));
    json.valor(QStringLiteral("refe_longitude"), campoAparado(local, "LONGITUDE"));
}

// Builds the whole body of the trip as JSON from the queries of the current list. Opening calls
// and closing calls must pair up, since the nesting of the text rests on them alone.
QString TF_IntegracaoMonitoramentoViagens::textoViagem()
{
    // Comes before leConhecimentos, which walks the queries opened here.
    abreViagem();
    // Not const, because looking up a client with [] below may add an empty entry.
    Conhecimentos conhecimentos = leConhecimentos();
    integracao::EscritorJson json(true);
    json.abreObjeto();
    json.abreLista(QStringLiteral("viagem"));
    json.abreObjeto();
    TQuery& v = Q_InserirViagemTrafegus;
    // The trip's object is opened outside the loop, so the query is taken to give a single row per
    // list. With no row the object stays empty, a case InserirViagem tests before sending.
    for (v.First(); !v.Eof(); v.Next()) {
        json.valor(QStringLiteral("viag_codigo_externo"), campoAparado(v, "VIAG_CODIGO_EXTERNO"));
        json.valor(QStringLiteral("viag_ttra_codigo"), campoAparado(v, "VIAG_TTRA_CODIGO"));
        json.valor(QStringLiteral("viag_pgpg_codigo"), campoAparado(v, "VIAG_PGPG_CODIGO"));
        json.valor(QStringLiteral("documento_transportador"), campoAparado(v, "DOCUMENTO_TRANSPORTADOR"));
        // The thousands points have to go before the decimal comma becomes a point: "1.234,50"
        // turns into "1234,50" and then "1234.50". The other way round, two points would be left.
        json.valor(
            QStringLiteral("viag_valor_carga"),
            integracao::ComPonto(
                v.FieldByName(QStringLiteral("VIAG_VALOR_CARGA")).AsCurrency().formatado().remove(QLatin1Char('.'))));
        json.abreLista(QStringLiteral("veiculos"));
        for (Q_VeiculoTrafegus.First(); !Q_VeiculoTrafegus.Eof(); Q_VeiculoTrafegus.Next()) {
            json.abreObjeto();
            json.valor(QStringLiteral("placa"), campoAparado(Q_VeiculoTrafegus, "PLACA"));
            json.fechaObjeto();
        }
        json.fechaLista();
        json.abreLista(QStringLiteral("motoristas"));
        for (Q_MotoristaTrafegus.First(); !Q_MotoristaTrafegus.Eof(); Q_MotoristaTrafegus.Next()) {
            json.abreObjeto();
            json.valor(QStringLiteral("cpf_moto"), campoAparado(Q_MotoristaTrafegus, "CPF_MOTO"));
            json.fechaObjeto();
        }
        json.fechaLista();
        // Read once, so start and end are counted from the same instant: at 08:00 the trip is
        // foreseen from 08:10 until 08:00 the next day.
        const QDateTime agora = toQDateTime(Now());
        json.valor(QStringLiteral("viag_previsao_inicio"), integracao::DataIso8601(agora.addSecs(600)));
        json.valor(QStringLiteral("viag_previsao_fim"), integracao::DataIso8601(agora.addSecs(24 * 3600)));
        json.valor(QStringLiteral("coordenadas"), campoAparado(Q_Romaneio, "POLYLINE_ROTEIRIZADOR"));
        // The origin is written out here because its query names the columns differently, such as
        // CIDADE, UF and REFE_LATITUDE, and escreveLocal would not find its own.
        TQuery& o = Q_OrigemEmpresaTrafegus;
        json.abreObjeto(QStringLiteral("origem"));
        json.valor(QStringLiteral("vloc_descricao"), campoAparado(o, "NOME_FANTASIA"));
        json.valor(QStringLiteral("logradouro"), campoAparado(o, "ENDERECO"));
        json.valor(QStringLiteral("complemento"), QString());
        json.valor(QStringLiteral("cep"), campoAparado(o, "CEP"));
        json.valor(QStringLiteral("numero"), campoAparado(o, "NUMERO"));
        json.valor(QStringLiteral("bairro"), campoAparado(o, "BAIRRO"));
        json.valor(QStringLiteral("cida_descricao_ibge"), campoAparado(o, "CIDADE"));
        json.valor(QStringLiteral("sigla_estado"), campoAparado(o, "UF"));
        json.valor(QStringLiteral("pais"), QString());
        json.valor(QStringLiteral("refe_latitude"), campoAparado(o, "REFE_LATITUDE"));
        json.valor(QStringLiteral("refe_longitude"), campoAparado(o, "REFE_LONGITUDE"));
        json.fechaObjeto();
        json.abreLista(QStringLiteral("locais"));
        for (Q_LocalEntregaTrafegus.First(); !Q_LocalEntregaTrafegus.Eof(); Q_LocalEntregaTrafegus.Next()) {
            json.abreObjeto();
            escreveLocal(json, Q_LocalEntregaTrafegus, true);
            // A client without documents yields an empty list, and the member is then not written
            // for that place.
            escreveConhecimentos(json,
                                 conhecimentos.porCliente[campoAparado(Q_LocalEntregaTrafegus, "CODIGO_CLIENTE")]);
            json.fechaObjeto();
        }
        json.fechaLista();
        json.abreObjeto(QStringLiteral("destino"));
        // The destination is the place loaded first, the first of the places.
        Q_LocalEntregaTrafegus.First();
        if (!Q_LocalEntregaTrafegus.Eof())
            escreveLocal(json, Q_LocalEntregaTrafegus, false);
        // These come from the query for the last delivery and not from the place's client. They
        // are written even if the list has no place at all.
        escreveConhecimentos(json, conhecimentos.destino);
        json.fechaObjeto();
    }
    json.fechaObjeto();
    json.fechaLista();
    json.fechaObjeto();
    return json.texto();
}

// Sends the trip and stores its code in the list. It returns true also when the trip was not sent
// or got no code, with vErro set and vMsgRetorno "Falha"; exceptions are reported and rethrown.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Enviando Viagem"));
    abreParametros(QStringLiteral("InserirViagem"), recurso, idApi);
    const QString endereco = campoAparado(Q_ParametrosIntegracao, "RECURSO");
    // Built before the test for an empty trip, since the log row of a trip not sent shows this
    // body too.
    const QString corpo = textoViagem();
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + romaneio();
    if (Q_InserirViagemTrafegus.IsEmpty()) {
        // A list without outgoing notes has no trip: Trafegus would refuse
        // the empty one, so it is not sent.
        exibirLog(QStringLiteral("Atenção, romaneio ") + romaneio()
                      + QStringLiteral(" sem notas fiscais de saída, viagem não enviada"),
                  kVermelho);
        vErro = true;
        vMsgRetorno = QStringLiteral("Falha");
        gravaLog(recurso, OperacaoLog::Inclusao, identificador, QString(), corpo, romaneio(), 999);
        return true;
    }
    vMsgRetorno.clear();
    // Kept outside the try so the handler can prefer the service's message to that of the
    // exception.
    QString falha;
    try {
        const Resposta r = envia("POST", endereco, corpo.toUtf8(), "application/json");
        integracao::TrataErroComunicacao(r.status);
        const QJsonObject objeto = respostaJson(r);
        // "mensagem" is preferred to "error"; either must be a list if present, otherwise the
        // reply is treated as invalid.
        falha = objeto.contains(QStringLiteral("mensagem")) ? listaComoTexto(objeto, QStringLiteral("mensagem"))
                                                            : listaComoTexto(objeto, QStringLiteral("error"));
        const QString codigo = integracao::getCamposJsonString(r.texto, QStringLiteral("cod_viagem"));
        if (!codigo.isEmpty()) {
            vStatusCode = r.status;
            // The code and status 1 are stored together. AtualizarViagem reads the code back from
            // this row, so the update has to come before the confirmation.
            TQuery q;
            q.SQL.Add(
                QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 1, ID_VIAGEM_TRAFEGUS = :ID\n"
                               " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
            q.ParamByName(QStringLiteral("ID")).SetAsString(codigo);
            q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(vSequencialRomaneio);
            q.ExecSQL();
            exibirLog(QStringLiteral("Viagem enviado com sucesso!"), kVerde);
            vMsgRetorno = QStringLiteral("Sucesso");
            vViagemFaturada = 1;
            gravaLog(recurso, OperacaoLog::Inclusao, identificador, r.texto, corpo, romaneio(), r.status);
        } else {
            // Without a message from the service, its whole reply is shown on one line.
            exibirLog(falha.isEmpty() ? QStringLiteral("Atenção! %1 não devolveu o código da viagem: %2")
                                            .arg(nomeServico(), r.texto.simplified())
                                      : falha,
                      kVermelho);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            gravaLog(recurso, OperacaoLog::Inclusao, identificador, r.texto, corpo, romaneio(), 999);
        }
        return true;
    } catch (const Exception& e) {
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("InserirViagem");
        vJsonEnvio = corpo;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + (falha.isEmpty() ? e.Message() : falha),
                  kVermelho);
        // Rethrown as it came, not replaced by an Abort, so the caller still receives the original
        // exception.
        throw;
    }
}

// Confirms a trip already inserted and moves the list from status 1 to 2. Returns false on a
// refusal, and ends in Abort when the exchange fails or the reply is not a JSON object.
bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Efetivando Viagem"));
    // The list's own row tells the trip, as the insert just stored it or as
    // "Resolve" finds it.
    abreDoRomaneio(Q_ValidaStatusRomaneio);
    abreParametros(QStringLiteral("AtualizarViagem"), recurso, idApi);
    QString viagem = campoAparado(Q_ValidaStatusRomaneio, "ID_VIAGEM_TRAFEGUS");
    // A list without a trip code asks for trip "0", so the marker in the address is not replaced
    // by nothing.
    if (viagem.isEmpty())
        viagem = QStringLiteral("0");
    const QString endereco = integracao::TrocaMarcadores(campoAparado(Q_ParametrosIntegracao, "RECURSO"),
                                                         {{QStringLiteral("id_viagem"), viagem}});
    const QString enviado = QStringLiteral("{}");
    vMsgRetorno.clear();
    try {
        const Resposta r = envia("PUT", endereco, " {\"status_viagem\": {\"id_novo_status\": 1}}", "application/json");
        (void)respostaJson(r);
        // Status 201 alone counts as confirmed; another success code such as 200 is handled as a
        // refusal.
        if (r.status == 201) {
            vStatusCode = 201;
            // The list's status changes after the service has accepted, so a refused or failed
            // call leaves it as it was.
            TQuery q;
            q.SQL.Add(QStringLiteral(
                "UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 2 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
            q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(vSequencialRomaneio);
            q.ExecSQL();
            exibirLog(QStringLiteral("Viagem Efetivada com sucesso!"), kVerde);
            vMsgRetorno = QStringLiteral("Sucesso");
            gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Efetivando viagem"), r.texto, enviado, romaneio(),
                     201);
            return true;
        }
        // A refused confirmation leaves the list scheduled for "Resolve" and
        // stops the send as a failure, not as a success.
        exibirLog(r.texto, kVermelho);
        vMsgRetorno = QStringLiteral("Falha");
        vErro = true;
        gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Efetivando viagem"), r.texto, enviado, romaneio(),
                 r.status);
        return false;
    } catch (const Exception&) {
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("AtualizarViagem");
        vJsonEnvio = enviado;
        vIdentificador = QStringLiteral("Efetivando viagem Pendente");
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na efetivação da viagem - ") + m_ultima.texto, kVermelho);
        Abort();
    }
}

// Asks the service to cancel the trip and sets the list to status 3. A refusal returns true with
// vMsgRetorno "Falha", whereas an exception in the exchange returns false instead of ending in
// Abort, so the caller has to look at both.
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("CancelarViagem"));
    // Read afresh so the trip code is the one now stored for this list, not that of a row opened
    // earlier.
    abreDoRomaneio(Q_Romaneio);
    abreParametros(QStringLiteral("CancelarViagem"), recurso, idApi);
    QString viagem = campoAparado(Q_Romaneio, "ID_VIAGEM_TRAFEGUS");
    if (viagem.isEmpty())
        viagem = QStringLiteral("0");
    const QString endereco = integracao::TrocaMarcadores(campoAparado(Q_ParametrosIntegracao, "RECURSO"),
                                                         {{QStringLiteral("id_viagem"), viagem}});
    // The same resource form as the confirmation, told apart by id_novo_status: 1 there, 2 here.
    const QString corpo = QStringLiteral(" {\"status_viagem\": {\"id_novo_status\": 2}}");
    vMsgRetorno.clear();
    try {
        const Resposta r = envia("PUT", endereco, corpo.toUtf8(), "application/json");
        // The reply is not parsed: the status decides, and the text serves the message and the
        // log.
        if (r.status == 201) {
            vStatusCode = 201;
            TQuery q;
            q.SQL.Add(QStringLiteral(
                "UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 3 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
            q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(vSequencialRomaneio);
            q.ExecSQL();
            exibirLog(QStringLiteral("Viagem Cancelada com sucesso!"), kVerde);
            vMsgRetorno = QStringLiteral("Sucesso");
            gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Cancelamento viagem"), r.texto, corpo, romaneio(),
                     201);
            return true;
        }
        // Refused: the trip stays, and the console shows the refusal.
        exibirLog(r.texto, kVermelho);
        vMsgRetorno = QStringLiteral("Falha");
        gravaRecusa(recurso, QStringLiteral("Cancelamento viagem Pendente"), r.texto, corpo, romaneio(), r.status);
        return true;
    } catch (const EAbort&) {
        // Passed on untouched, so an Abort is not turned into the plain false that other errors
        // give.
        throw;
    } catch (const Exception& e) {
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("CancelarViagem");
        vJsonEnvio = corpo;
        vIdentificador = QStringLiteral("Cancelamento viagem Pendente");
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no cancelamento da viagem - ")
                      + (m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto)
                      + QStringLiteral(", verique no console de integração"),
                  kVermelho);
        return false;
    }
}

}  // namespace zelva
