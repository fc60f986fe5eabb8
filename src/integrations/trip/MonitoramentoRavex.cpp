/*
 * Sends an invoiced trip, its deliveries, notes and note items to Ravex and cancels the trip
 * again, storing each returned id beside the row it belongs to. enviaViagemRavex walks the list
 * from the top; each step fills a ChamadaRavex with its request, texts and reactions, chamaRavex
 * carries it out and falhaRavex is its failure exit. A stored id marks a row as sent, so a
 * repeated run takes up only what is missing. Row keys travel in vSequencialPedido,
 * vSequencialNota and vSequencialItemNota, which must be set before the matching send.
 */
#include <QJsonObject>

#include "frame/DatabaseRoutines.h"
#include "frame/text/UrlText.h"
#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/MonitoramentoRavex.h"
#include "integrations/trip/RavexRegras.h"
#include "integrations/trip/RestRegras.h"
#include "integrations/trip/TrafegusRegras.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip/ValidacaoRegras.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/database/SessionRights.h"

namespace zelva {

namespace ravex {

// Trimmed, so a column holding only blanks passes the emptiness tests made on it as empty.
QString campo(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); }

// Numeric columns are formatted by TextoRegional and other types give their trimmed text. The type
// test matters for codes kept as text: "007" keeps its zeros.
QString regional(TQuery& q, const char* nome)
{
    const TField& f = q.FieldByName(QLatin1String(nome));
    if (f.IsNull())
        return QString();
    if (f.DataType() == TFieldType::Integer || f.DataType() == TFieldType::Float)
        return integracao::TextoRegional(f.AsDecimal());
    return f.AsString().trimmed();
}

// Puts ComPonto on top of the regional text. The weights and money values sent to Ravex go through
// here, ids and descriptions through regional.
QString ponto(TQuery& q, const char* nome) { return integracao::ComPonto(regional(q, nome)); }

// An id of "0" counts as missing just like an empty one, so a row holding zero is sent again.
bool semId(TQuery& q, const char* nome)
{
    const QString id = campo(q, nome);
    return id.isEmpty() || id == QLatin1String("0");
}

// A null date stays empty text and never reaches the UTC conversion.
QString dataUtc(TQuery& q, const char* nome)
{
    const TField& f = q.FieldByName(QLatin1String(nome));
    return f.IsNull() ? QString() : integracao::DataUtcIso8601(toQDateTime(f.AsDateTime()));
}

}  // namespace ravex

using ravex::campo;
using ravex::ponto;
using ravex::regional;
using ravex::semId;
using integracao::OperacaoLog;

// Only the operation's name is fixed here; each caller sets the fields in which its call differs
// from the defaults.
TF_IntegracaoMonitoramentoViagens::ChamadaRavex::ChamadaRavex(const char* nome) : operacao(nome) {}

// Enters these operations in the table that finds a method by its name. An operation left out here
// cannot be started through these entries, even though its method exists.
void TF_IntegracaoMonitoramentoViagens::registraOperacoesPathfindRavex()
{
    using T = TF_IntegracaoMonitoramentoViagens;
    // Wraps a member function in a lambda that holds this, so the stored entries are usable only
    // while the screen lives. The common signature lets one table hold them all.
    const auto liga = [this](const char* nome, bool (T::*metodo)(const QString&, double)) {
        m_operacoes[QLatin1String(nome)] = [this, metodo](const QString& r, double api) {
            return (this->*metodo)(r, api);
        };
    };
    liga("ConfirmarCarregamento", &T::ConfirmarCarregamento);
    liga("LiberarViagem", &T::LiberarViagem);
    liga("ConsultarLiberacaoViagem", &T::ConsultarLiberacaoViagem);
    liga("ReverterLiberacaoViagem", &T::ReverterLiberacaoViagem);
    liga("CancelarViagem", &T::CancelarViagem);
    liga("cancelarViagemFaturada", &T::cancelarViagemFaturada);
    liga("obterRotas", &T::obterRotas);
    liga("cancelarRota", &T::cancelarRota);
}

// Names the table rights each button's work needs; a button not listed asks for nothing here. A
// new statement in a step belongs in its button's list too, or a missing right shows only when the
// statement runs, which for the stored ids is after Ravex has already taken the record.
void TF_IntegracaoMonitoramentoViagens::exigeDireitosRavex(const QString& base) const
{
    // Each button's call log and token are checked by the caller.
    if (actionButton == QLatin1String("Envia") || actionButton == QLatin1String("Cancela"))
        requireRights(
            base,
            {{"UPDATE", "ZELVA_VEN.PEDIDO"}, {"UPDATE", "ZELVA_NFE.NOTA_FISCAL"}, {"UPDATE", "ZELVA_NFE.ITEM_NOTA"}});
    else if (actionButton == QLatin1String("Envia Pedido"))
        requireRights(base, {{"UPDATE", "ZELVA_FIN.TIPO_CLIENTE"},
                             {"UPDATE", "ZELVA_FIN.CLIENTE"},
                             {"UPDATE", "ZELVA_FIN.LOCAL_ENTREGA"},
                             {"UPDATE", "ZELVA_VEN.PRODUTO"},
                             {"UPDATE", "ZELVA_VEN.PEDIDO"},
                             {"UPDATE", "ZELVA_VEN.ITEM_PEDIDO"},
                             {"INSERT", "ZELVA_VEN.PEDIDO_INTEGRACAO"},
                             {"UPDATE", "ZELVA_VEN.PEDIDO_INTEGRACAO"},
                             {"SELECT", "ZELVA_VEN.SQ_PEDIDO_INTEGRACAO"}});
    else if (actionButton == QLatin1String("Envia Carga"))
        requireRights(base, {{"UPDATE", "ZELVA_FRO.TIPO_FROTA"},
                             {"UPDATE", "ZELVA_FRO.PROPRIETARIO"},
                             {"UPDATE", "ZELVA_FRO.EQUIPAMENTO"}});
    else if (actionButton == QLatin1String("Processa Retorno"))
        requireRights(base, {{"INSERT", "ZELVA_VEN.ROMANEIO"},
                             {"SELECT", "ZELVA_VEN.SQ_ROMANEIO"},
                             {"UPDATE", "ZELVA_VEN.PEDIDO"},
                             {"INSERT", "ZELVA_VEN.RETORNO_ROTEIRIZADOR"},
                             {"SELECT", "ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR"},
                             {"INSERT", "ZELVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"},
                             {"SELECT", "ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"},
                             {"INSERT", "ZELVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"},
                             {"SELECT", "ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"}});
}

// Fills the markers in the open settings row's RECURSO. Each value is encoded by itself before it
// goes in, which leaves the template's own separators as they are; encoding the finished address
// would change those too.
QString TF_IntegracaoMonitoramentoViagens::enderecoRecurso(const std::vector<std::pair<QString, QString>>& valores)
{
    std::vector<std::pair<QString, QString>> codificados;
    codificados.reserve(valores.size());
    for (const auto& [nome, valor] : valores)
        codificados.emplace_back(nome, CodificaURL(valor));
    return integracao::TrocaMarcadores(campo(Q_ParametrosIntegracao, "RECURSO"), codificados);
}

// Opens the settings row only if it is not the open one, then makes both checks, so a missing
// login and a missing resource are told in one run. When both are missing, the fields keep the
// second, "Recurso Pendente".
bool TF_IntegracaoMonitoramentoViagens::parametrosCompletos(const QString& operacao, const QString& recurso,
                                                            double idApi)
{
    if (!recursoAberto(recurso, idApi))
        abreRecurso(recurso, idApi);
    bool completos = true;
    // No call was made, so there is no HTTP status to give and 999 is stored, with the request
    // text emptied. vErro is set as well because enviaViagemRavex tests it.
    const auto para = [&](const QString& identificador, const QString& linha) {
        vStatusCode = 999;
        vRecurso = operacao;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(linha, kVermelho);
        vErro = true;
        completos = false;
    };
    if (campo(Q_ParametrosIntegracao, "USUARIO").isEmpty() || campo(Q_ParametrosIntegracao, "SENHA").isEmpty())
        para(QStringLiteral("Autenticação Pendente"),
             QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    // The row's name is compared with the resource in capitals, so "enviarEntregas" has to be
    // stored as "ENVIARENTREGAS". The API's id is printed with up to 15 significant digits, so
    // 12.0 reads "12".
    if (campo(Q_ParametrosIntegracao, "NOME_RECURSO") != recurso.toUpper())
        para(QStringLiteral("Recurso Pendente"),
             QStringLiteral("Atenção, recurso ") + recurso + QStringLiteral(" não parametrizado na API ")
                 + QString::number(idApi, 'g', 15) + QStringLiteral(", verifique no console de Integração."));
    return completos;
}

// A refusal answered with 200 is stored as 999, while one answered with 409 stays 409.
void TF_IntegracaoMonitoramentoViagens::gravaRecusa(const QString& recurso, const QString& identificador,
                                                    const QString& retorno, const QString& jsonEnvio,
                                                    const QString& chave, int status)
{
    // A refusal answered with a success status is told by its reply only:
    // the row says pending all the same.
    gravaLog(recurso, OperacaoLog::Inclusao, identificador, retorno, jsonEnvio, chave,
             status >= 200 && status <= 299 ? 999 : status);
}

// Carries out one described call: settings, address, request, classification of the reply,
// storing. Success returns true after the commit, an error goes to falhaRavex, and a reply that is
// neither goes to the switch on c.outra. Several of that switch's cases return true too, so a true
// result alone does not prove that the record was taken.
bool TF_IntegracaoMonitoramentoViagens::chamaRavex(const ChamadaRavex& c, const QString& recurso, double idApi)
{
    if (!c.progresso.isEmpty() && !c.progressoAposParadas)
        exibirLog(c.progresso);
    // An incomplete settings row is a failure already: nothing goes to an
    // address it does not make whole.
    if (c.paradaSegue) {
        // With paradaSegue the gaps are told and the caller gets false; in the other branch the
        // stop is left to abreParametros, whose result is not looked at.
        if (!parametrosCompletos(QLatin1String(c.operacao), recurso, idApi))
            return false;
    } else {
        abreParametros(QLatin1String(c.operacao), recurso, idApi);
    }
    // Printed after the settings check when asked for, so that a call stopped there shows no
    // progress line.
    if (!c.progresso.isEmpty() && c.progressoAposParadas)
        exibirLog(c.progresso);
    // The suffix is encoded apart and put at the very end. The trip's search uses it for its
    // identifier and passes no markers.
    const QString endereco = enderecoRecurso(c.marcadores) + (c.sufixo.isEmpty() ? QString() : CodificaURL(c.sufixo));
    // The text kept for the log and the failure fields. A call without a body is recorded as "{}",
    // although envia is given the empty body.
    const QString enviado = c.corpo.isEmpty() ? QStringLiteral("{}") : c.corpo;
    integracao::RespostaRavex tipo = integracao::RespostaRavex::Outra;
    // Filled only when storing failed after a good reply. It tells the outer handler to show the
    // database's message and not the reply.
    QString falha;
    try {
        // The result is ignored because the reply is read from m_ultima from here on, by
        // falhaRavex as well.
        envia(c.metodo, endereco, c.corpo.toUtf8(), "application/json");
        tipo = integracao::ClassificaRespostaRavex(m_ultima.status, m_ultima.texto);
        if (tipo == integracao::RespostaRavex::Erro)
            throw Exception(QStringLiteral("A resposta de Ravex (HTTP %1) não é um objeto JSON: %2")
                                .arg(m_ultima.status)
                                .arg(m_ultima.texto.simplified().left(200)));
        if (tipo == integracao::RespostaRavex::Sucesso) {
            vStatusCode = m_ultima.status;
            const QString id = integracao::getCamposJsonString(m_ultima.texto, c.campoId);
            // Runs before the transaction opens, so what it does is not part of the unit committed
            // below.
            if (c.antesGravar)
                c.antesGravar();
            // The id and the call's row land together.
            try {
                // A raise from grava or gravaLog skips Commit(), so a row cannot hold an id whose
                // call has no log entry.
                TOwnTransaction transacao(*TDatabase::FindDatabase(QStringLiteral("Data_Base")));
                if (c.grava)
                    c.grava(id);
                // The two flags put the returned id in place of the fixed identifier or key, for
                // calls that know neither before the reply.
                gravaLog(recurso, OperacaoLog::Inclusao, c.identificadorDoId ? id : c.identificador, m_ultima.texto,
                         enviado, c.chaveDoId ? id : c.chave, m_ultima.status);
                transacao.Commit();
            } catch (const Exception& e) {
                falha = e.Message();
                throw;
            }
            // Comes after the commit, so the success line means that the id is stored.
            if (!c.linhaSucesso.isEmpty())
                exibirLog(c.linhaSucesso, c.corSucesso);
            return true;
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Three cases meet here: a reply classed as an error shows its own text, a failed UPDATE
        // shows the database's message from falha, and a call without any reply text shows the
        // exception's message.
        return falhaRavex(c, enviado, falha.isEmpty() && !m_ultima.texto.isEmpty() ? m_ultima.texto : e.Message());
    }
    // Reached only by a reply that is neither success nor error. Each operation has chosen its
    // weight: Destaque and Resposta show a line, RespostaComErro also sets vErro so that the walk
    // stops, Falha takes the failure exit and Falso returns without a line.
    switch (c.outra) {
    case ChamadaRavex::Outra::Destaque: exibirLog(c.linhaOutra, corDestaque()); break;
    case ChamadaRavex::Outra::Resposta: exibirLog(m_ultima.texto, kVermelho); break;
    case ChamadaRavex::Outra::RespostaComErro:
        exibirLog(m_ultima.texto, kVermelho);
        vErro = true;
        break;
    case ChamadaRavex::Outra::Falha: return falhaRavex(c, enviado, m_ultima.texto);
    case ChamadaRavex::Outra::Falso: return false;
    case ChamadaRavex::Outra::Nada: break;
    }
    // Runs only for the cases that break out of the switch; Falha and Falso have returned by then.
    if (c.aoOutra)
        c.aoOutra();
    return true;
}

// Describes the failed call in the fields, shows one red line built from linhaErro, the reason and
// fimLinhaErro, and then ends as c.erro says: false with vErro set, plain false, or Abort(). It
// writes no row to the call log.
bool TF_IntegracaoMonitoramentoViagens::falhaRavex(const ChamadaRavex& c, const QString& enviado,
                                                   const QString& resposta)
{
    vStatusCode = m_ultima.status;
    vRecurso = QLatin1String(c.operacao);
    vJsonEnvio = enviado;
    vIdentificador = c.pendente;
    exibirLog(c.linhaErro + resposta + c.fimLinhaErro, kVermelho);
    switch (c.erro) {
    case ChamadaRavex::Erro::FalsoComErro: vErro = true; return false;
    case ChamadaRavex::Erro::Falso: return false;
    case ChamadaRavex::Erro::Aborta: break;
    }
    // Only Aborta gets here. Abort() leaves by exception, so no result is returned.
    Abort();
}

// The caller's statement must contain both :ID, bound as text, and :CHAVE, bound as a number. No
// transaction is opened here: the UPDATE belongs to the one chamaRavex holds open while it calls
// grava.
void TF_IntegracaoMonitoramentoViagens::gravaIdRavex(const char* sql, const QString& id, double chave)
{
    TQuery q;
    q.SQL.Add(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("ID")).SetAsString(id);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    q.ExecSQL();
}

// Does nothing unless the layout is "X" and the purpose is one of the two names below.
// "MonitoramentoRavex" opens trip, deliveries and notes again, which is how ids stored during a
// run become visible to the steps that follow.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString& finalidade)
{
    if (m_layout != QLatin1String("X"))
        return;
    if (finalidade == QLatin1String("EnviaPedidoRavex")) {
        for (TQuery* q : {&Q_Pedido}) {
            q->Close();
            q->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(vSequencialPedido);
            q->ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(vCodigoEmpresa);
            q->Open();
        }
        // Must come after Q_Pedido is open, because that row's CODIGO_CLIENTE is the parameter
        // here. The client's row then fills vCodigoCliente and vSequencialTipoCliente.
        Q_ValidaClienteRavex.Close();
        Q_ValidaClienteRavex.ParamByName(QStringLiteral("codigo_cliente"))
            .SetAsFloat(Q_Pedido.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
        Q_ValidaClienteRavex.Open();
        vCodigoCliente = Q_ValidaClienteRavex.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
        vSequencialTipoCliente = Q_ValidaClienteRavex.FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).AsFloat();
    } else if (finalidade == QLatin1String("MonitoramentoRavex")) {
        for (TQuery* q : {&Q_ViagemFaturada, &Q_Entregas, &Q_NotasFiscais})
            abreDoRomaneio(*q);
    }
}

// Needs vSequencialNota set first, since it picks the note. The query is closed before the
// parameter changes, and abreDoRomaneio does the opening.
void TF_IntegracaoMonitoramentoViagens::abreItensNota()
{
    Q_ItensNotasFiscais.Close();
    Q_ItensNotasFiscais.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(vSequencialNota);
    abreDoRomaneio(Q_ItensNotasFiscais);
}

// Sends the trip, then its deliveries, then its notes with their items, because a child's address
// needs the ids of its parents. It stops at the first step that fails; what was sent keeps its id
// and is skipped next time, so running it again goes on from there.
void TF_IntegracaoMonitoramentoViagens::enviaViagemRavex(double idApi)
{
    // A step has passed only if it returned true and vErro is unset. RespostaComErro returns true
    // with vErro set, and testing the result alone would go on to the children of a record Ravex
    // did not take. vErro must also be clear on entry, or the walk ends after its first step.
    const auto segue = [this](bool resultado) { return resultado && !vErro; };
    abreDoRomaneio(Q_ViagemFaturada);
    if (Q_ViagemFaturada.IsEmpty()) {
        // Without its trip the list would go under an empty identifier, and
        // its deliveries and notes under no trip: nothing is sent.
        const QString linha = QStringLiteral("Atenção, romaneio ") + romaneio()
                              + QStringLiteral(
                                  " sem viagem faturada a enviar (romaneio de transbordo ou com nota "
                                  "devolvida): nada foi enviado ao Ravex.");
        // The fields name the step that would have come first, with 999 because no call was made.
        // The log row is written here as well, since chamaRavex never runs on this path.
        vStatusCode = 999;
        vRecurso = QStringLiteral("localizarViagemFaturadaIdentificador");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Localiza Viagem Faturada Pendente");
        exibirLog(linha, kVermelho);
        vErro = true;
        gravaLog(vRecurso, OperacaoLog::Inclusao, vIdentificador, linha, QStringLiteral("{}"), romaneio(), 999);
        return;
    }
    // The search only informs. A trip that is not found still returns true, and the id stored in
    // the row, not this reply, decides below whether the trip is sent.
    if (!segue(localizarViagemFaturadaIdentificador(QStringLiteral("localizarViagemFaturadaIdentificador"), idApi)))
        return;
    if (semId(Q_ViagemFaturada, "ID_MONITORAMENTO")) {
        if (!segue(enviarViagemFaturada(QStringLiteral("enviarViagemFaturada"), idApi)))
            return;
    } else {
        exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), corDestaque());
    }

    // Opened again after the trip's send, because the deliveries' addresses read the new trip id
    // from Q_ViagemFaturada.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next()) {
        // Set for each row before the calls, because enviarEntrega stores the returned id and logs
        // the call under this key.
        vSequencialPedido = Q_Entregas.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
        const QString pedido = integracao::NumeroRomaneio(vSequencialPedido);
        exibirLog(QStringLiteral("Localizando Entrega: ") + pedido);
        if (!segue(localizarEntrega(QStringLiteral("localizarEntrega"), idApi)))
            return;
        exibirLog(QStringLiteral("Enviando Entrega"));
        // A delivery that has its id is passed over and the loop goes on: if a run stopped at the
        // third of five, the next one skips two and sends three.
        if (!semId(Q_Entregas, "ID_ENTREGA_MONITORAMENTO")) {
            exibirLog(vSequencialPedido == 0 ? QStringLiteral("Entrega já está integrado com Ravex")
                                             : QStringLiteral("Entrega do pedido: ") + pedido
                                                   + QStringLiteral(" já está integrado com Ravex"),
                      corDestaque());
            continue;
        }
        exibirLog(QStringLiteral("Entrega do pedido: ") + pedido);
        // The resource is "enviarEntregas", in the plural, unlike the method and the operation's
        // name in its ChamadaRavex. This name is the one compared with the settings row.
        if (!segue(enviarEntrega(QStringLiteral("enviarEntregas"), idApi)))
            return;
    }

    // The loop above has stored ids in PEDIDO, so the queries are read afresh before the notes,
    // whose rows supply the trip id for their own addresses.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    exibirLog(QStringLiteral("Enviando Notas Fiscais"));
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
        const QString nota = QStringLiteral("Nota Fiscal Documento: ") + campo(Q_NotasFiscais, "NUMERO")
                             + QStringLiteral(" Série: ") + campo(Q_NotasFiscais, "SERIE");
        // Set ahead of both branches: enviarNotasFiscais stores the note's id under this key, and
        // abreItensNota selects the items by it.
        vSequencialNota = Q_NotasFiscais.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        // A note without an id goes together with its items inside enviarNotasFiscais. A note that
        // has one still gets its items checked, because an earlier run may have stopped among
        // them: with one of three items stored, only the other two go now.
        if (semId(Q_NotasFiscais, "ID_MONITORAMENTO_NOTA")) {
            exibirLog(nota);
            if (!segue(enviarNotasFiscais(QStringLiteral("enviarNotasFiscais"), idApi)))
                return;
            continue;
        }
        exibirLog(nota + QStringLiteral(" já está integrado com Ravex"), corDestaque());
        abreItensNota();
        exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"));
        for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
            const QString item = campo(Q_ItensNotasFiscais, "ID_ITEM_NOTA");
            if (!semId(Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO")) {
                exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"),
                          corDestaque());
                continue;
            }
            // The key under which enviarItensNotasFiscais stores the item's id, so it must follow
            // the cursor before each send.
            vSequencialItemNota = Q_ItensNotasFiscais.FieldByName(QStringLiteral("ID_ITEM_NOTA")).AsFloat();
            exibirLog(QStringLiteral("Item Nota Fiscal: ") + item);
            if (!segue(enviarItensNotasFiscais(QStringLiteral("enviarItensNotasFiscais"), idApi)))
                return;
        }
    }
    exibirLog(QStringLiteral("Notas Fiscal Concluída"), kVerde);
}

// Looks the trip up by its identifier and stores no id, since grava is left unset; success only
// writes the log row. Not finding it lets the walk go on, whereas a failed call sets vErro and
// ends it.
bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(const QString& recurso, double idApi)
{
    ChamadaRavex c("localizarViagemFaturadaIdentificador");
    c.progresso = QStringLiteral("Localizando Viagem Faturada");
    c.paradaSegue = true;
    c.metodo = "GET";
    c.sufixo = campo(Q_ViagemFaturada, "IDENTIFICADOR");
    c.linhaSucesso = QStringLiteral("Viagem Faturada encontrada");
    c.identificador = QStringLiteral("Localiza Viagem Faturada");
    c.chave = c.sufixo;
    c.outra = ChamadaRavex::Outra::Destaque;
    c.linhaOutra = QStringLiteral("Viagem Faturada não encontrada");
    c.erro = ChamadaRavex::Erro::FalsoComErro;
    c.linhaErro = QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Localiza Viagem Faturada Pendente");
    return chamaRavex(c, recurso, idApi);
}

// Builds the trip from the current row of Q_ViagemFaturada and stores the returned id in the
// list's row. It does not look for an existing id itself; the semId test in enviaViagemRavex keeps
// a trip from being sent twice.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(const QString& recurso, double idApi)
{
    TQuery& v = Q_ViagemFaturada;
    // The database server's clock is read once and used for both ends, so they stay exactly one
    // day apart: 08:00 today gives 08:00 tomorrow, whatever the workstation's clock says.
    const QDateTime servidor = toQDateTime(PegaDataServidor());
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("identificador"), regional(v, "IDENTIFICADOR"));
    json.valor(QStringLiteral("estimativaInicio"), integracao::DataUtcIso8601(servidor));
    json.valor(QStringLiteral("estimativaFim"), integracao::DataUtcIso8601(servidor.addDays(1)));
    json.valor(QStringLiteral("temperaturaMinima"), regional(v, "TEMPERATURAMINIMA"));
    json.valor(QStringLiteral("temperaturaMaxima"), regional(v, "TEMPERATURAMAXIMA"));
    json.valor(QStringLiteral("produto"), QString());
    json.valor(QStringLiteral("observacoes"), QString());
    json.valor(QStringLiteral("tipo"), regional(v, "TIPO"));
    json.valor(QStringLiteral("pesoBrutoTotal"), ponto(v, "PESOBRUTOTOTAL"));
    json.valor(QStringLiteral("pesoLiquidoTotal"), ponto(v, "PESOLIQUIDOTOTAL"));
    json.valor(QStringLiteral("valor"), ponto(v, "VALOR"));
    json.valor(QStringLiteral("numeroOrdemCarregamento"), QString());
    json.valor(QStringLiteral("kmEstimado"), regional(v, "KMESTIMADO"));
    json.valor(QStringLiteral("quantidadeCaixas"), regional(v, "QUANTIDADECAIXAS"));
    // Fixed JSON words and numbers are written with literal, column values with valor.
    json.literal(QStringLiteral("possuiOrdemEspecial"), QStringLiteral("false"));
    json.valor(QStringLiteral("divisaoEmpresarial"), regional(v, "DIVISAOEMPRESARIAL"));
    json.literal(QStringLiteral("computarIndicador"), QStringLiteral("true"));
    json.valor(QStringLiteral("origemId"), regional(v, "ORIGEMID"));
    json.valor(QStringLiteral("destinoId"), regional(v, "DESTINOID"));
    json.valor(QStringLiteral("tabelaFreteId"), regional(v, "TABELAFRETEID"));
    json.valor(QStringLiteral("motoristaId"), regional(v, "MOTORISTAID"));
    json.valor(QStringLiteral("embarcadorId"), regional(v, "ID_EMBARCADOR_RAVEX"));
    json.valor(QStringLiteral("unidadeId"), regional(v, "UNIDADEID"));
    json.valor(QStringLiteral("cooperativaId"), regional(v, "COOPERATIVAID"));
    json.valor(QStringLiteral("transportadoraId"), regional(v, "TRANSPORTADORAID"));
    json.valor(QStringLiteral("veiculoId"), regional(v, "VEICULOID"));
    json.valor(QStringLiteral("viagemPlanejadaId"), regional(v, "VIAGEMPLANEJADAID"));
    json.valor(QStringLiteral("projetoId"), regional(v, "PROJETOID"));
    json.fechaObjeto();

    ChamadaRavex c("enviarViagemFaturada");
    c.progresso = QStringLiteral("Enviando Viagem Faturada");
    c.paradaSegue = true;
    c.corpo = json.texto();
    // chamaRavex calls this only for a success reply and inside its transaction, so the id and the
    // log row stand or fall together.
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :ID WHERE SEQUENCIAL_ROMANEIO = :CHAVE",
                     id, vSequencialRomaneio);
    };
    c.linhaSucesso = QStringLiteral("Viagem Faturada enviada com sucesso");
    c.identificador = QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído");
    // A refused trip has to stop the walk, since its deliveries would have no trip id for their
    // address. RespostaComErro does that through vErro.
    c.outra = ChamadaRavex::Outra::RespostaComErro;
    c.erro = ChamadaRavex::Erro::FalsoComErro;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ");
    c.fimLinhaErro = QStringLiteral(", verique no console de integração");
    c.pendente = QStringLiteral("Envio de Viagem Faturada Pendente");
    return chamaRavex(c, recurso, idApi);
}

// Needs the trip's id in Q_ViagemFaturada, so it works only after that query has been opened
// again. The caller prints the progress line with the order's number, and none is set here. A
// delivery that is not found is only highlighted, and its stored id decides whether it is sent.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(const QString& recurso, double idApi)
{
    ChamadaRavex c("localizarEntrega");
    c.paradaSegue = true;
    c.metodo = "GET";
    c.marcadores = {{QStringLiteral("id_viagem_monitoramento"), regional(Q_ViagemFaturada, "ID_MONITORAMENTO")},
                    {QStringLiteral("id_integracao_ravex_pedido"), regional(Q_Entregas, "PONTOREFERENCIAID")}};
    c.linhaSucesso = QStringLiteral("Entrega encontrada");
    c.identificador = QStringLiteral("Localiza Entrega");
    // The search is logged under the trip's identifier, while enviarEntrega logs under the order's
    // number.
    c.chave = regional(Q_ViagemFaturada, "IDENTIFICADOR");
    c.outra = ChamadaRavex::Outra::Destaque;
    c.linhaOutra = QStringLiteral("Entrega não encontrada");
    c.erro = ChamadaRavex::Erro::FalsoComErro;
    c.linhaErro = QStringLiteral("Atenção! Falha no Localiza Entrega - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Localiza Entrega Pendente");
    return chamaRavex(c, recurso, idApi);
}

// Sends the current row of Q_Entregas under the trip already registered. Like the trip, a refused
// delivery sets vErro and ends the walk.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(const QString& recurso, double idApi)
{
    TQuery& e = Q_Entregas;
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("sequencia"), regional(e, "SEQUENCIA"));
    json.valor(QStringLiteral("quantidadeEstimadaNotasFiscais"), regional(e, "QUANTIDADEESTIMADANOTASFISCAIS"));
    json.valor(QStringLiteral("latitude"), regional(e, "LATITUDE"));
    json.valor(QStringLiteral("longitude"), regional(e, "LONGITUDE"));
    json.literal(QStringLiteral("dataEstimadaInicioEntrega"), QStringLiteral("null"));
    json.literal(QStringLiteral("dataEstimadaFimEntrega"), QStringLiteral("null"));
    json.valor(QStringLiteral("pesoBruto"), ponto(e, "PESO_BRUTO"));
    json.valor(QStringLiteral("pesoLiquido"), ponto(e, "PESO_LIQUIDO"));
    json.literal(QStringLiteral("cubagem"), QStringLiteral("0"));
    json.valor(QStringLiteral("tipoCliente"), regional(e, "TIPOCLIENTE"));
    json.valor(QStringLiteral("cidade"), regional(e, "CIDADE"));
    json.valor(QStringLiteral("bairro"), regional(e, "BAIRRO"));
    json.valor(QStringLiteral("pontoReferenciaId"), regional(e, "PONTOREFERENCIAID"));
    json.literal(QStringLiteral("agendamentoDataHora"), QStringLiteral("null"));
    json.fechaObjeto();

    ChamadaRavex c("enviarEntrega");
    c.paradaSegue = true;
    c.marcadores = {{QStringLiteral("id_viagem_monitoramento"), regional(Q_ViagemFaturada, "ID_MONITORAMENTO")}};
    c.corpo = json.texto();
    // The key is read when the lambda runs. chamaRavex runs it before returning, so it is still
    // the order the caller's loop has set.
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :ID WHERE SEQUENCIAL_PEDIDO = :CHAVE", id,
                     vSequencialPedido);
    };
    c.linhaSucesso = QStringLiteral("Entrega enviada com sucesso");
    c.identificador = QStringLiteral("Confirmação de Envio de Entrega Concluído");
    c.chave = integracao::NumeroRomaneio(vSequencialPedido);
    c.outra = ChamadaRavex::Outra::RespostaComErro;
    c.erro = ChamadaRavex::Erro::FalsoComErro;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio de Entrega - ");
    c.fimLinhaErro = QStringLiteral(", verique no console de integração");
    c.pendente = QStringLiteral("Envio de Entrega Pendente");
    return chamaRavex(c, recurso, idApi);
}

// Sends the note and then its items that have no id yet, and returns false as soon as one of these
// calls does. The caller must have set vSequencialNota and left Q_NotasFiscais on the note's row,
// since the items' addresses read that row too.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(const QString& recurso, double idApi)
{
    TQuery& n = Q_NotasFiscais;
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("sequencia"), regional(n, "SEQUENCIA"));
    json.valor(QStringLiteral("numero"), regional(n, "NUMERO"));
    json.valor(QStringLiteral("serie"), regional(n, "SERIE"));
    json.valor(QStringLiteral("tipoOperacao"), regional(n, "TIPOOCORRENCIA"));
    json.literal(QStringLiteral("estimativaInicio"), QStringLiteral("null"));
    json.literal(QStringLiteral("estimativaFim"), QStringLiteral("null"));
    json.valor(QStringLiteral("pesoBruto"), ponto(n, "PESOBRUTO"));
    json.valor(QStringLiteral("pesoLiquido"), ponto(n, "PESOLIQUIDO"));
    json.literal(QStringLiteral("cubagem"), QStringLiteral("0"));
    json.valor(QStringLiteral("valor"), ponto(n, "VALOR"));
    json.valor(QStringLiteral("quantidadeCaixas"), ponto(n, "QUANTIDADECAIXAS"));
    json.literal(QStringLiteral("observacoes"), QStringLiteral("null"));
    json.literal(QStringLiteral("numeroOrdem"), QStringLiteral("null"));
    json.literal(QStringLiteral("ordemEspecial"), QStringLiteral("false"));
    // The three Cte fields go together or not at all, and NUMEROCTE alone decides. A filled number
    // with a null date still sends all three, with empty text handed on for the date.
    if (!campo(n, "NUMEROCTE").isEmpty()) {
        json.valor(QStringLiteral("numeroCte"), regional(n, "NUMEROCTE"));
        json.valor(QStringLiteral("dataEmissaoCte"), ravex::dataUtc(n, "DATAEMISSAOCTE"));
        json.valor(QStringLiteral("valorCte"), ponto(n, "VALORCTE"));
    }
    json.valor(QStringLiteral("remetenteId"), regional(n, "REMETENDEID"));
    json.valor(QStringLiteral("quantidadeEstimadaItens"), ponto(n, "QUANTIDADEESTIMADAITENS"));
    json.literal(QStringLiteral("gerenteId"), QStringLiteral("0"));
    json.literal(QStringLiteral("supervisorId"), QStringLiteral("0"));
    json.literal(QStringLiteral("vendedorId"), QStringLiteral("0"));
    json.valor(QStringLiteral("numeroPedido"), regional(n, "NUMEROPEDIDO"));
    json.fechaObjeto();

    ChamadaRavex c("enviarNotasFiscais");
    c.marcadores = {{QStringLiteral("id_viagem_monitoramento"), regional(n, "ID_VIAGEM_MONITORAMENTO")},
                    {QStringLiteral("id_entrega_monitoramento"), regional(n, "NUMEROPEDIDO")}};
    c.corpo = json.texto();
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :ID WHERE ID_NOTA_FISCAL = :CHAVE",
                     id, vSequencialNota);
    };
    c.linhaSucesso = QStringLiteral("Nota Fiscal enviada com sucesso");
    c.identificador = QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído");
    c.chave = integracao::NumeroRomaneio(vSequencialNota);
    // Any reply but a success counts as a failure here. Falso leaves vErro alone, and the false
    // result is what stops the caller.
    c.outra = ChamadaRavex::Outra::Falha;
    c.erro = ChamadaRavex::Erro::Falso;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ");
    c.fimLinhaErro = QStringLiteral(", verique no console de integração");
    c.pendente = QStringLiteral("Envio de Notas Fiscais Pendente");
    if (!chamaRavex(c, recurso, idApi))
        return false;

    // The note's items go at once, under the note's id just stored; a note
    // whose items did not all go is no note sent.
    abreItensNota();
    exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"));
    for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
        const QString item = campo(Q_ItensNotasFiscais, "ID_ITEM_NOTA");
        // The items are tested one by one even for a note sent a moment ago, so an item that
        // already holds an id is not sent twice.
        if (!semId(Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO")) {
            exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"),
                      corDestaque());
            continue;
        }
        // Has to be set before the call, which stores the returned id under it.
        vSequencialItemNota = Q_ItensNotasFiscais.FieldByName(QStringLiteral("ID_ITEM_NOTA")).AsFloat();
        exibirLog(QStringLiteral("Item Nota Fiscal: ") + item);
        if (!enviarItensNotasFiscais(QStringLiteral("enviarItensNotasFiscais"), idApi))
            return false;
    }
    return true;
}

// Serves both a note just sent and the pending items of an earlier one. It reads the item from
// Q_ItensNotasFiscais, the trip and delivery from Q_NotasFiscais and the key from
// vSequencialItemNota, so both cursors and the field must point to the same item and its note.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(const QString& recurso, double idApi)
{
    TQuery& i = Q_ItensNotasFiscais;
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("sequencia"), regional(i, "SEQUENCIA"));
    json.valor(QStringLiteral("referenciaItem"), regional(i, "REFERENCIAITEM"));
    json.valor(QStringLiteral("descricaoItem"), regional(i, "DESCRICAOITEM"));
    json.valor(QStringLiteral("unidade"), regional(i, "UNIDADE"));
    json.valor(QStringLiteral("valorUnitario"), ponto(i, "VALORUNITARIO"));
    json.valor(QStringLiteral("quantidade"), ponto(i, "QUANTIDADE"));
    json.valor(QStringLiteral("pesoBruto"), ponto(i, "PESOBRUTO"));
    json.valor(QStringLiteral("pesoLiquido"), ponto(i, "PESOLIQUIDO"));
    json.valor(QStringLiteral("prioridade"), regional(i, "PRIORIDADE"));
    json.literal(QStringLiteral("validoAte"), QStringLiteral("null"));
    json.literal(QStringLiteral("dataFabricacao"), QStringLiteral("null"));
    json.valor(QStringLiteral("produtoId"), regional(i, "PRODUTOID"));
    json.fechaObjeto();

    ChamadaRavex c("enviarItensNotasFiscais");
    c.marcadores = {{QStringLiteral("id_viagem_monitoramento"), regional(Q_NotasFiscais, "ID_VIAGEM_MONITORAMENTO")},
                    {QStringLiteral("id_entrega_monitoramento"), regional(Q_NotasFiscais, "NUMEROPEDIDO")},
                    {QStringLiteral("id_integracao_monitoramento_nota"), regional(i, "ID_MONITORAMENTO_NOTA")}};
    c.corpo = json.texto();
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :ID WHERE ID_ITEM_NOTA = :CHAVE", id,
                     vSequencialItemNota);
    };
    c.linhaSucesso = QStringLiteral("Itens da Nota Fiscal enviado com sucesso...");
    c.identificador = QStringLiteral("Envio Itens da Nota Fiscal Concluído");
    c.chave = integracao::NumeroRomaneio(vSequencialItemNota);
    // A reply that is neither success nor error is shown in red and the loop goes on to the next
    // item. The refused item keeps no id, so the next run finds it pending and tries it again.
    c.outra = ChamadaRavex::Outra::Resposta;
    c.erro = ChamadaRavex::Erro::Falso;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ");
    c.fimLinhaErro = QStringLiteral(", verique no console de integração");
    c.pendente = QStringLiteral("Envio de Itens da Nota Fiscal Pendente");
    return chamaRavex(c, recurso, idApi);
}

// Takes the ids off the trip, its deliveries, its notes and their items, so that semId finds each
// of them unsent and a later run sends the whole list again. An id left behind would make that run
// skip its row.
void TF_IntegracaoMonitoramentoViagens::limpaIdsRavex()
{
    // Each statement given here must have :CHAVE as its one parameter; the NULL is part of the
    // statement's text.
    const auto limpa = [](const char* sql, double chave) {
        TQuery q;
        q.SQL.Add(QString::fromUtf8(sql));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
        q.ExecSQL();
    };
    limpa("UPDATE ZELVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = :CHAVE",
          vSequencialRomaneio);
    // The loops below walk whatever these queries hold, and openQuerys fills them only under the
    // "X" layout.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next())
        limpa("UPDATE ZELVA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL WHERE SEQUENCIAL_PEDIDO = :CHAVE",
              Q_Entregas.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
        // Needed beyond the UPDATE that follows, since abreItensNota selects the note's items by
        // this field.
        vSequencialNota = Q_NotasFiscais.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        limpa("UPDATE ZELVA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_NOTA_FISCAL = :CHAVE",
              vSequencialNota);
        abreItensNota();
        for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next())
            limpa("UPDATE ZELVA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_ITEM_NOTA = :CHAVE",
                  Q_ItensNotasFiscais.FieldByName(QStringLiteral("ID_ITEM_NOTA")).AsFloat());
    }
}

// Sends its request without chamaRavex and has its own endings. A success, a refusal and a list
// with nothing to cancel all return true; only a failed call returns false.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Cancelando Viagem Faturada"));
    abreDoRomaneio(Q_ViagemFaturada);
    abreParametros(QStringLiteral("cancelarViagemFaturada"), recurso, idApi);
    if (Q_ViagemFaturada.IsEmpty() || semId(Q_ViagemFaturada, "ID_MONITORAMENTO")) {
        // No trip id to address: Ravex has nothing of the list to cancel.
        exibirLog(QStringLiteral("Atenção, romaneio ") + romaneio()
                      + QStringLiteral(" sem viagem faturada integrada com Ravex: nada a cancelar."),
                  corDestaque());
        return true;
    }
    const QString endereco =
        enderecoRecurso({{QStringLiteral("id_viagem_monitoramento"), regional(Q_ViagemFaturada, "ID_MONITORAMENTO")}});
    // The reason's id is the same for each cancellation.
    const QString corpo = QStringLiteral("{\"motivoId\":20020}");
    try {
        envia("PUT", endereco, corpo.toUtf8(), "application/json");
        const auto tipo = integracao::ClassificaRespostaRavex(m_ultima.status, m_ultima.texto);
        // An error reply is raised so that it shares the handler below with a failed call.
        if (tipo == integracao::RespostaRavex::Erro)
            throw Exception(m_ultima.texto);
        if (tipo == integracao::RespostaRavex::Sucesso) {
            vStatusCode = m_ultima.status;
            // The ids go only after Ravex has confirmed. Cleared earlier, a refused cancellation
            // would leave the trip standing there with no id here to address it by.
            limpaIdsRavex();
            exibirLog(QStringLiteral("Viagem Faturada cancelada com sucesso"), kVerde);
            gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Cancelamento Viagem Faturada Concluído"),
                     m_ultima.texto, corpo, QString(), m_ultima.status);
            return true;
        }
        // Refused: every id stays, and the console shows the refusal.
        exibirLog(m_ultima.texto, kVermelho);
        gravaRecusa(recurso, QStringLiteral("Cancelamento Viagem Faturada Pendente"), m_ultima.texto, corpo, romaneio(),
                    m_ultima.status);
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Only the status is kept for the caller. With false and no Abort(), the caller goes on
        // and decides for itself what follows.
        vStatusCode = m_ultima.status;
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ")
                      + (m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto)
                      + QStringLiteral(", verique no console de integração"),
                  kVermelho);
        return false;
    }
}

}  // namespace zelva
