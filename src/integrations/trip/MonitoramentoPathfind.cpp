/*
 * Takes a trip through its stages at Pathfind: load confirmed, release requested, release done and
 * release reverted, stored in STATUS_MONITORAMENTO as 1, 2, 3 and 0. Each operation opens its
 * settings row, builds the address from RECURSO, sends through envia and, on the answer it
 * expects, stores the stage and a log row. A failure in the first three fills the call fields for
 * the caller and leaves through Abort(), while the revert returns false. The failure paths read
 * the last reply from m_ultima.
 */
#include <vector>

#include <QJsonObject>

#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/MonitoramentoRavex.h"
#include "integrations/trip/RavexRegras.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva {

using integracao::OperacaoLog;
using ravex::campo;

// Changes the status alone and leaves a stored SMP identity as it is. The Apisul steps write the
// same column with values of their own.
void TF_IntegracaoMonitoramentoViagens::gravaStatusMonitoramento(int status)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
    q.ParamByName(QStringLiteral("STATUS")).SetAsInteger(status);
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(vSequencialRomaneio);
    q.ExecSQL();
}

// Gives the reply's status as text whatever its JSON type; a null value gives empty text, which
// matches no expected word. A reply without the key raises with the HTTP status and the first 200
// characters of the body, its line breaks folded into spaces.
QString TF_IntegracaoMonitoramentoViagens::statusPathfind(const Resposta& resposta) const
{
    const QJsonObject objeto = respostaJson(resposta);
    if (!objeto.contains(QStringLiteral("status")))
        throw Exception(QStringLiteral("A resposta de PathFind (HTTP %1) não traz o status: %2")
                            .arg(resposta.status)
                            .arg(resposta.texto.simplified().left(200)));
    return objeto.value(QStringLiteral("status")).toVariant().toString();
}

// Succeeds on HTTP 200 alone; another code, even 201, falls through to the failure part at the
// end.
bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Enviando Carregamento dos Pedidos"));
    abreParametros(QStringLiteral("confirmarCarregamento"), recurso, idApi);
    // The points as the list's check read them; each route goes in an
    // object of its own with its own points.
    std::vector<integracao::PontoRota> pontos;
    TQuery& poi = Q_ValidaRotaMonitoramentoPOI;
    // A query that is already open is only rewound, not read again, so the points sent are the
    // ones the check saw.
    if (!poi.Active())
        abreDoRomaneio(poi);
    for (poi.First(); !poi.Eof(); poi.Next())
        pontos.push_back({campo(poi, "ROTA_MONITORAMENTO_ID"), campo(poi, "ROTA_MONITORAMENTO_POI")});
    // Built outside the try because the failure part stores it in vJsonEnvio as the request.
    const QString corpo = integracao::CorpoConfirmacaoCarregamento(pontos);
    const QString endereco = campo(Q_ParametrosIntegracao, "RECURSO");
    QString motivo;
    try {
        const Resposta r = envia("POST", endereco, corpo.toUtf8(), "application/json");
        // Kept before the body is parsed, so a refused status below can still show the reply. The
        // parsed object itself is not used.
        motivo = r.texto;
        (void)respostaJson(r);
        if (r.status == 200) {
            vStatusCode = r.status;
            gravaStatusMonitoramento(1);
            gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Confirmação de Careregamento Concluído"), r.texto,
                     corpo, romaneio(), r.status);
            exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), kVerde);
            return true;
        }
    } catch (const EAbort&) {
        // An abort is no failure of the call, so it leaves untouched ahead of the general handler.
        throw;
    } catch (const Exception& e) {
        // The service's own words are preferred; the exception's message stands in when no reply
        // text was recorded.
        motivo = m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto;
    }
    // A refused status and a caught exception both arrive here. The four fields describe the
    // failed call to whoever handles the abort; no log row is written at this point.
    vStatusCode = m_ultima.status;
    vRecurso = QStringLiteral("confirmarCarregamento");
    vJsonEnvio = corpo;
    vIdentificador = QStringLiteral("Confirmação de Careregamento Pendente");
    exibirLog(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + motivo
                  + QStringLiteral(", verique no console de integração"),
              kVermelho);
    Abort();
}

// HTTP 202 means the request was accepted and not yet carried out, so the list goes to 2 and
// ConsultarLiberacaoViagem later moves it to 3. A 200 counts as a failure here.
bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Enviando Liberação de Viagem"));
    abreParametros(QStringLiteral("LiberarViagem"), recurso, idApi);
    // The route id is taken from the first row, wherever the cursor was left.
    Q_Romaneio.First();
    const QString endereco = enderecoRecurso({{QStringLiteral("idRoute"), campo(Q_Romaneio, "ROTA_MONITORAMENTO_ID")}});
    QString motivo;
    try {
        // The address alone names the trip and the body is an empty object, which is why the log
        // row and vJsonEnvio carry the address instead.
        const Resposta r = envia("POST", endereco, "{}", "application/json");
        motivo = r.texto;
        (void)respostaJson(r);
        if (r.status == 202) {
            vStatusCode = r.status;
            gravaStatusMonitoramento(2);
            exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem "
                                     "foi Liberada pelo sistema de monitoramento"),
                      corDestaque());
            gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Liberação de Viagem Concluído"), r.texto, endereco,
                     romaneio(), 202);
            return true;
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        motivo = m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto;
    }
    vStatusCode = m_ultima.status;
    vRecurso = recurso;
    vJsonEnvio = QStringLiteral("Apenas url: ") + endereco;
    vIdentificador = QStringLiteral("Liberação de Viagem Pendente");
    exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + motivo, kVermelho);
    Abort();
}

// May be run repeatedly: while the reply has a status other than "DONE" it shows a pending line,
// stores nothing and still returns true. A reply without a status raises in statusPathfind and
// takes the failure path.
bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Consultando Liberação de Viagem"));
    abreParametros(QStringLiteral("ConsultarLiberacaoViagem"), recurso, idApi);
    Q_Romaneio.First();
    const QString endereco = enderecoRecurso({{QStringLiteral("idRoute"), campo(Q_Romaneio, "ROTA_MONITORAMENTO_ID")}});
    QString motivo;
    try {
        const Resposta r = envia("GET", endereco, {}, {});
        // Only the reply's word decides, whatever the HTTP status.
        if (statusPathfind(r) == QLatin1String("DONE")) {
            vStatusCode = r.status;
            gravaStatusMonitoramento(3);
            exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), kVerde);
            gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Processo de Liberação de Viagem Concluído"),
                     r.texto, endereco, romaneio(), r.status);
        } else {
            exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), corDestaque());
        }
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        motivo = m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto;
    }
    vStatusCode = m_ultima.status;
    vRecurso = recurso;
    vJsonEnvio = QStringLiteral("Apenas url: ") + endereco;
    vIdentificador = QStringLiteral("Processo de Liberação de Viagem Pendente");
    exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + motivo, kVermelho);
    Abort();
}

// Returns true for a refusal as well, so true means that the service answered; the stage in the
// list's row tells whether the release was reverted. A failure gives false and no Abort().
bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Cancelando Liberação de Viagem"));
    abreParametros(QStringLiteral("ReverterLiberacaoViagem"), recurso, idApi);
    Q_Romaneio.First();
    const QString endereco = enderecoRecurso({{QStringLiteral("idRoute"), campo(Q_Romaneio, "ROTA_MONITORAMENTO_ID")}});
    try {
        const Resposta r = envia("POST", endereco, "{}", "application/json");
        // As in the consultation, the word in the reply decides and not the HTTP code.
        const QString status = statusPathfind(r);
        if (status == QLatin1String("REVERTED")) {
            vStatusCode = r.status;
            gravaStatusMonitoramento(0);
            exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), kVerde);
            gravaLog(recurso, OperacaoLog::Inclusao,
                     QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"), r.texto, endereco,
                     romaneio(), r.status);
            return true;
        }
        // Refused: the list stays released, and the console shows the refusal.
        exibirLog(QStringLiteral("statuscode: ") + QString::number(r.status) + QStringLiteral(" error: ") + r.texto,
                  kVermelho);
        // gravaRecusa is used because a refusal may arrive with HTTP 200, which gravaLog would
        // store as a success code.
        gravaRecusa(recurso, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"), r.texto,
                    endereco, romaneio(), r.status);
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        vStatusCode = m_ultima.status;
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ")
                      + (m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto),
                  kVermelho);
        return false;
    }
}

}  // namespace zelva
