/*
 * Imports planned delivery routes from the Ravex service into the company's loading lists, and
 * cancels a routing there. obterRotas asks for the routes of a time window and hands each to
 * importaRota, which finds the vehicle and draws the list number. obterItensRota then fetches the
 * route's orders and links them to that list. The steps share form fields: vIdRota,
 * vSequencialRomaneio and m_rota must be set before the orders are fetched, and the vStatusCode,
 * vRecurso, vJsonEnvio and vIdentificador group describes a failure before Abort ends the work.
 * The window is moved on after the routes have been gone through.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "frame/DatabaseRoutines.h"
#include "frame/text/UrlText.h"
#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/MonitoramentoRavex.h"
#include "integrations/trip/RavexRegras.h"
#include "integrations/trip/RestRegras.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip/ValidacaoRegras.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva {

using integracao::OperacaoLog;
using ravex::campo;

namespace {

// A member of the reply by its name, whatever its case.
QJsonValue membro(const QJsonObject& objeto, const QString& nome)
{
    // The scan ignores case, so a request for "Placa" also finds "placa". Should two keys differ
    // just by case, the first in the object's key order is taken.
    for (auto it = objeto.begin(); it != objeto.end(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            return it.value();
    // A missing member comes back as a null value, whose toObject() is an empty object. That lets
    // callers nest lookups, as for the plate inside the vehicle, without testing each level.
    return {};
}

// A value of the reply as text: numbers without exponent or trailing zeros.
QString texto(const QJsonValue& valor)
{
    // Fifteen significant digits keep an id such as 1234567 as "1234567"; the default precision of
    // six would turn it into "1.23457e+06".
    if (valor.isDouble())
        return QString::number(valor.toDouble(), 'g', 15);
    // A null or missing member ends up here too and gives an empty text.
    return valor.toVariant().toString().trimmed();
}

// The "data" array of a reply the caller found to be a success.
QJsonArray dados(const QString& resposta)
{
    const QJsonValue data = membro(QJsonDocument::fromJson(resposta.toUtf8()).object(), QStringLiteral("data"));
    // A null or absent "data" counts as an empty list, so the caller sees no routes or no orders.
    // Another type, such as an object or a text, is an error, reported with the first 200
    // characters of the reply.
    if (!data.isArray() && !data.isNull() && !data.isUndefined())
        throw Exception(QStringLiteral("A resposta de Ravex não traz a lista \"data\": ") + resposta.left(200));
    return data.toArray();
}

// Tells whether a query returns at least one row. The statement must name both :PEDIDO and
// :EMPRESA, since both are set whatever the text.
bool existe(const QString& sql, double pedido, int empresa)
{
    TQuery q;
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

// Returns true when the window was gone through and also when it stopped at a route with refused
// orders; failures leave through Abort. The window's pointer moves in the first case alone, so a
// stopped import is asked for again.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Localizando Rotas"));
    abreParametros(QStringLiteral("obterRotas"), recurso, idApi);
    // The window since the last whole import, to the end of today, as the
    // UTC instants the service reads.
    const auto momento = [this](const char* nome) {
        // A null date gives an empty text, so the parameter is still in the address but without a
        // value.
        const TField& f = Q_ParametrosIntegracao.FieldByName(QLatin1String(nome));
        return f.IsNull() ? QString() : integracao::DataUtcIso8601(toQDateTime(f.AsDateTime()));
    };
    const QString endereco = campo(Q_ParametrosIntegracao, "RECURSO") + QStringLiteral("pDataInicial=")
                             + CodificaURL(momento("DATAINICIAL")) + QStringLiteral("&pDataFinal=")
                             + CodificaURL(momento("DATAFINAL"));
    // Read before any route is imported, because importing opens the parameters again for the
    // orders' own resource.
    const double idRecurso = Q_ParametrosIntegracao.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
    const QString enviado = QStringLiteral("{}");
    // What ends the import on the way (no reply, a server's error, a route
    // that cannot be imported, a statement refused) undoes what is not yet
    // committed and says so.
    const auto falha = [this, &enviado] {
        // m_ultima holds the last exchange with the service, even when envia threw and returned
        // nothing, so the status reported is the one of that call.
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("obterRotas");
        vJsonEnvio = enviado;
        vIdentificador = QStringLiteral("Atualização de Rotas Pendente");
        exibirLog(QStringLiteral("Atenção! Falha na Atualização de Rotas"), kVermelho);
        Abort();
    };
    Resposta r;
    try {
        r = envia("GET", endereco, {}, {});
    } catch (const Exception&) {
        falha();
    }
    // Taken before the reply is classified, because both the refusal's log row and the final one
    // carry it.
    const QString chave = integracao::getCamposJsonString(r.texto, QStringLiteral("id"));
    if (integracao::ClassificaRespostaRavex(r.status, r.texto) != integracao::RespostaRavex::Sucesso) {
        // The window stays where it was, to be asked again.
        vStatusCode = r.status;
        vRecurso = QStringLiteral("obterRotas");
        vJsonEnvio = enviado;
        vIdentificador = QStringLiteral("Rotas Pendente");
        gravaLog(recurso, OperacaoLog::Inclusao, vIdentificador, r.texto, enviado, chave, r.status);
        Abort();
    }
    try {
        vStatusCode = r.status;
        const QJsonArray rotas = dados(r.texto);
        if (rotas.isEmpty()) {
            exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), corDestaque());
        } else {
            exibirLog(QStringLiteral("Rotas Localizadas"));
            // importaRota returns false when the route had a refused order. The loop then ends,
            // the routes after it are not imported, and the window stays, so the next call fetches
            // the same routes and skips those that already have a list.
            for (const QJsonValue& rota : rotas)
                if (!importaRota(rota.toObject(), idApi))
                    return true;
        }
        const QString resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
        // The pointer and the log row of the whole import are written under one transaction.
        // Moving the pointer earlier would drop routes from the next window if a later one failed.
        TOwnTransaction transacao(*TDatabase::FindDatabase(QStringLiteral("Data_Base")));
        integracao::MovePonteiroRecurso(idRecurso, Now());
        gravaLog(recurso, OperacaoLog::Inclusao, resumo, r.texto, enviado, chave, vStatusCode);
        transacao.Commit();
        return true;
    } catch (const Exception&) {
        // An Abort raised inside importaRota arrives here as well, so the failure fields finally
        // name obterRotas whichever step broke off.
        falha();
    }
    return false;
}

// Imports one route: draws the numbers, resolves the vehicle, then leaves the rows to
// obterItensRota. Returns true for a route imported or already present, and false when at least
// one order was refused.
bool TF_IntegracaoMonitoramentoViagens::importaRota(const QJsonObject& rota, double idApi)
{
    const QString id = texto(membro(rota, QStringLiteral("id")));
    // A route fetched again (a window asked anew after an import that ended
    // early) already has its list: it is not imported twice.
    if (const QString lista = romaneioDaRota(id); !lista.isEmpty()) {
        exibirLog(QStringLiteral("Roteirização id: ") + id + QStringLiteral(" já importada no romaneio ") + lista,
                  corDestaque());
        return true;
    }
    exibirLog(QStringLiteral("Iniciando Roteirização"));
    // The number is drawn before the vehicle is looked up, because an unknown plate is recorded
    // against it. If the import stops there, the number has no list row.
    vSequencialRomaneio = integracao::Sequence(QStringLiteral("ZELVA_VEN.SQ_ROMANEIO"));
    const QString placa = texto(membro(membro(rota, QStringLiteral("veiculo")).toObject(), QStringLiteral("Placa")));
    const QString distancia = texto(membro(rota, QStringLiteral("distanciaAjustadaemMetros")));
    // The service gives the distance in metres while the list stores kilometres. A text that is no
    // number yields no value and stops the import, so no list is written with a made-up distance.
    const std::optional<Decimal> km = integracao::QuilometrosDeMetros(distancia);
    if (!km)
        throw Exception(QStringLiteral("A distância da rota ") + id + QStringLiteral(" não é um número: ") + distancia);
    const double equipamento = GravaInconsistenciaRoteirizador(placa, vCodigoEmpresa, vSequencialRomaneio);
    // Set once the vehicle is known. obterItensRota puts it in the address and insereRomaneioRota
    // stores it in the list, so it must be in place before the call below.
    vIdRota = id;
    const double retorno = integracao::Sequence(QStringLiteral("ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    // Carries the vehicle and the kilometres to insereRomaneioRota, which reads them without a
    // check. obterItensRota clears it on each way out.
    m_rota = RotaImportada{equipamento, *km};
    if (!obterItensRota(QStringLiteral("obterItensRota"), placa, retorno, idApi))
        return false;
    exibirLog(QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída..."), kVerde);
    return true;
}

// Gives the list number already stored for a route, or an empty text. It searches the column
// insereRomaneioRota fills with vIdRota, which is what makes a second import of the same route
// detectable.
QString TF_IntegracaoMonitoramentoViagens::romaneioDaRota(const QString& rota)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM ZELVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = :ROTA"));
    q.ParamByName(QStringLiteral("ROTA")).SetAsString(rota);
    q.Open();
    return q.IsEmpty() ? QString() : campo(q, "SEQUENCIAL_ROMANEIO");
}

// Returns the code of the active vehicle with this plate. When there is none it records an
// inconsistency and ends through Abort, so a caller that gets a value back has a registered
// vehicle.
double TF_IntegracaoMonitoramentoViagens::GravaInconsistenciaRoteirizador(const QString& placa, int empresa,
                                                                          double romaneio)
{
    TQuery veiculo;
    veiculo.SQL.Add(QStringLiteral("SELECT CODIGO_EQUIPAMENTO FROM ZELVA_FRO.EQUIPAMENTO"));
    veiculo.SQL.Add(QStringLiteral(" WHERE ATIVO_INATIVO = 'A'"));
    veiculo.SQL.Add(QStringLiteral("   AND REPLACE(REPLACE(NUMERO_PLACA, '-', ''), ' ', '') = :PLACA"));
    veiculo.SQL.Add(QStringLiteral(" ORDER BY CODIGO_EQUIPAMENTO"));
    // Hyphens and blanks are taken out of the column in the statement, so a stored "ABC-1234" is
    // compared as "ABC1234". The parameter goes through PlacaSemSeparadores to match. With several
    // active vehicles of one plate, the lowest code wins.
    veiculo.ParamByName(QStringLiteral("PLACA")).SetAsString(integracao::PlacaSemSeparadores(placa));
    veiculo.Open();
    if (!veiculo.IsEmpty())
        return veiculo.FieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).AsFloat();

    TQuery inconsistencia;
    inconsistencia.SQL.Add(
        QStringLiteral("INSERT INTO ZELVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO,"));
    inconsistencia.SQL.Add(
        QStringLiteral("       DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)"));
    inconsistencia.SQL.Add(
        QStringLiteral("VALUES (:ID, :ROMANEIO, 'Veículo não cadastrado.', :EMPRESA, :DATA, 0, :PLACA)"));
    inconsistencia.ParamByName(QStringLiteral("ID"))
        .SetAsFloat(integracao::Sequence(QStringLiteral("ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON")));
    inconsistencia.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
    inconsistencia.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    inconsistencia.ParamByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
    // The plate is stored as the service sent it, not in the stripped form used for the search.
    inconsistencia.ParamByName(QStringLiteral("PLACA")).SetAsString(placa);
    // Committed before the Abort below, so the inconsistency stays on record although the import
    // is broken off.
    TOwnTransaction transacao(inconsistencia.Database());
    inconsistencia.ExecSQL();
    transacao.Commit();
    exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), kVermelho);
    Abort();
}

// True means an obstacle: the order does not exist under this company. The three checks share that
// sense and signature, so obterItensRota can read each true as a reason not to link.
bool TF_IntegracaoMonitoramentoViagens::ValidaPedidoEmpresa(const QString&, int empresa, double pedido, double)
{
    return !existe(QStringLiteral("SELECT 1 FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
                                  " AND CODIGO_EMPRESA = :EMPRESA"),
                   pedido, empresa);
}

// True when the order points at a list that exists. The join makes an order whose list number has
// no row in ROMANEIO count as free. An order sent twice in one route is caught too, because the
// first one is already linked when the second is checked.
bool TF_IntegracaoMonitoramentoViagens::ValidaPedidoRomaneio(const QString&, int empresa, double pedido, double)
{
    return existe(QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO FROM ZELVA_VEN.PEDIDO P"
                                 "  JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                                 " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA"),
                  pedido, empresa);
}

// True when the order's SITUACAO is 'C' or 'R'. An order not found gives false, which is why the
// company check has to come before this one.
bool TF_IntegracaoMonitoramentoViagens::ValidaPedidoCancelado(const QString&, int empresa, double pedido, double)
{
    return existe(QStringLiteral("SELECT 1 FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
                                 " AND CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN ('C', 'R')"),
                  pedido, empresa);
}

// Writes the return header and then the list that refers to it by id. It opens no transaction of
// its own: obterItensRota calls it inside the one for the first order. m_rota must hold a value.
void TF_IntegracaoMonitoramentoViagens::insereRomaneioRota(double retorno)
{
    // One server time serves the header's import date and the list's date and departure, so the
    // three agree.
    const TDateTime agora = PegaDataServidor();
    TQuery cabecalho;
    cabecalho.SQL.Add(
        QStringLiteral("INSERT INTO ZELVA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA,"));
    cabecalho.SQL.Add(QStringLiteral("       DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)"));
    cabecalho.SQL.Add(QStringLiteral("VALUES (:ID, :EMPRESA, :DATA, 'Retorno Integração RAVEX', 'F')"));
    cabecalho.ParamByName(QStringLiteral("ID")).SetAsFloat(retorno);
    cabecalho.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(vCodigoEmpresa);
    cabecalho.ParamByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    cabecalho.ExecSQL();

    TQuery frete;
    frete.SQL.Add(QStringLiteral("SELECT FRETE_PADRAO FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    frete.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(vCodigoEmpresa);
    frete.Open();
    QString modalidade = frete.IsEmpty() ? QString() : campo(frete, "FRETE_PADRAO");
    // A company without a parameters row and one with an empty setting both fall back to "0".
    if (modalidade.isEmpty())
        modalidade = QStringLiteral("0");

    // The values follow the column list by position, so a column added to one must be added at the
    // same place in the other. :DATA and :KM each appear twice but are set once; the initial
    // kilometre is 0, so the final one equals the route's distance.
    TQuery lista;
    lista.SQL.Add(QStringLiteral(
        "INSERT INTO ZELVA_VEN.ROMANEIO (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_ROMANEIO,\n"
        "       CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE, EXPEDIDO, LIBERADO, VALOR_FRETE, LOCAL_EXPEDICAO,\n"
        "       POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE, DATA, DATA_SAIDA, KM_FINAL, KM_INICIAL,\n"
        "       VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE,\n"
        "       PAGAR_DESCARGA, PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, USUARIO_VISTO, "
        "CODIGO_VEICULO,\n"
        "       VALOR_PEDAGIO, KM_TOTAL_VIAGEM_ROTEIRIZACAO)\n"
        "VALUES (:ROTA, :RETORNO, :ROMANEIO, :EMPRESA, 0, 'PR', 0, 1, 0, 'L', 0, :MODALIDADE, 'E', :DATA, :DATA, :KM,\n"
        "        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :USUARIO, :VEICULO, 0, :KM)"));
    lista.ParamByName(QStringLiteral("ROTA")).SetAsString(vIdRota);
    lista.ParamByName(QStringLiteral("RETORNO")).SetAsFloat(retorno);
    lista.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(vSequencialRomaneio);
    lista.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(vCodigoEmpresa);
    lista.ParamByName(QStringLiteral("MODALIDADE")).SetAsString(modalidade);
    lista.ParamByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    lista.ParamByName(QStringLiteral("KM")).SetAsDecimal(m_rota->km);
    lista.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    lista.ParamByName(QStringLiteral("VEICULO")).SetAsFloat(m_rota->equipamento);
    lista.ExecSQL();
}

// Fetches the route's orders and links each to the list under vSequencialRomaneio. Returns false
// if an order was refused, while the others are still linked; a cancelled order is skipped without
// changing the result.
bool TF_IntegracaoMonitoramentoViagens::obterItensRota(const QString& recurso, const QString& placa, double idRetorno,
                                                       double idApi)
{
    exibirLog(QStringLiteral("Localizando Ítens Rotas..."));
    abreParametros(QStringLiteral("obterItensRotas"), recurso, idApi);
    const QString endereco = enderecoRecurso({{QStringLiteral("id_rota"), vIdRota}});
    const QString enviado = QStringLiteral("{}");
    bool resultado = true;
    try {
        const Resposta r = envia("GET", endereco, {}, {});
        // Thrown with the service's own text, to be reported by the handler at the end of this
        // method.
        if (integracao::ClassificaRespostaRavex(r.status, r.texto) != integracao::RespostaRavex::Sucesso)
            throw Exception(r.texto);
        const QJsonArray itens = dados(r.texto);
        const QString chave = integracao::getCamposJsonString(r.texto, QStringLiteral("id"));
        const QString usuario = PegaUsuario();
        TQuery base;
        TDatabase& banco = base.Database();
        // The route's list and header go with its first order (or alone,
        // when the route has none); each order handled is committed with its
        // call-log row, so a later failure undoes nothing before it.
        bool lista = false;
        // Wraps the work on one order in its own transaction and writes the header and list the
        // first time. If the work throws, t is left without a commit, and the error ends the loop,
        // so the flag is not consulted again.
        const auto transacao = [&](const std::function<void()>& trabalho) {
            TOwnTransaction t(banco);
            if (!lista) {
                insereRomaneioRota(idRetorno);
                lista = true;
            }
            trabalho();
            t.Commit();
        };
        // A route without orders still gets its list, which also marks it as imported for
        // romaneioDaRota.
        if (itens.isEmpty())
            transacao([] {});
        for (const QJsonValue& valor : itens) {
            const QJsonObject pedido = membro(valor.toObject(), QStringLiteral("pedido")).toObject();
            const QString numero = texto(membro(pedido, QStringLiteral("numero")));
            const QJsonValue ordem = membro(pedido, QStringLiteral("ordemCarregamento"));
            // A number that cannot be read becomes 0 and goes through the same company check as
            // the others.
            const double sequencial = numero.toDouble();
            transacao([&] {
                const QString numeroLista = integracao::NumeroRomaneio(vSequencialRomaneio);
                QString recusa;
                // The order matters: the company check comes first because the other two find
                // nothing for an order of another company, and would let it pass.
                if (ValidaPedidoEmpresa(placa, vCodigoEmpresa, sequencial, vSequencialRomaneio))
                    recusa = QStringLiteral("Pedido não é da empresa corrente");
                else if (ValidaPedidoRomaneio(placa, vCodigoEmpresa, sequencial, vSequencialRomaneio))
                    recusa = QStringLiteral("Pedido já está vinculado a um romaneio");
                if (!recusa.isEmpty()) {
                    exibirLog(recusa, kVermelho);
                    // The refusal is remembered rather than thrown. This return leaves the lambda
                    // alone, so the transaction still commits the log row, and for the first order
                    // the list with it, and the loop goes on.
                    resultado = false;
                    gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Atualização de Ítens Rotas Pendente"),
                             r.texto, enviado, chave, vStatusCode);
                    return;
                }
                if (ValidaPedidoCancelado(placa, vCodigoEmpresa, sequencial, vSequencialRomaneio)) {
                    const QString linha = QStringLiteral("O Pedido ") + numero
                                          + QStringLiteral(" está cancelado e não será vinculado ao Romaneio ")
                                          + numeroLista;
                    // resultado is left as it was: a cancelled order is expected, and does not
                    // stop obterRotas from going on to the next route.
                    exibirLog(linha, kVermelho);
                    gravaLog(recurso, OperacaoLog::Inclusao, linha, r.texto, enviado, chave, vStatusCode);
                    return;
                }
                TQuery vinculo;
                vinculo.SQL.Add(QStringLiteral(
                    "INSERT INTO ZELVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO,\n"
                    "       ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)\n"
                    "VALUES (:ID, :RETORNO, :EMPRESA, :PLACA, :ORDEM, :PEDIDO)"));
                vinculo.ParamByName(QStringLiteral("ID"))
                    .SetAsFloat(integracao::Sequence(QStringLiteral("ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO")));
                vinculo.ParamByName(QStringLiteral("RETORNO")).SetAsFloat(idRetorno);
                vinculo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(vCodigoEmpresa);
                vinculo.ParamByName(QStringLiteral("PLACA")).SetAsString(placa);
                vinculo.ParamByName(QStringLiteral("ORDEM")).SetAsString(texto(ordem));
                vinculo.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(sequencial);
                vinculo.ExecSQL();
                // This update is what ties the order to the list; the row inserted above records
                // its loading position in the return. Both are in one transaction, so neither
                // stays without the other.
                TQuery pedidoLista;
                pedidoLista.SQL.Add(
                    QStringLiteral("UPDATE ZELVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, "
                                   "USUARIO_INCLUSAO_ROMANEIO = :USUARIO,\n"
                                   "       DATA_INCLUSAO_ROMANEIO = :DATA\n"
                                   " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND CODIGO_EMPRESA = :EMPRESA"));
                pedidoLista.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(vSequencialRomaneio);
                pedidoLista.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
                pedidoLista.ParamByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
                pedidoLista.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(sequencial);
                pedidoLista.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(vCodigoEmpresa);
                pedidoLista.ExecSQL();
                gravaLog(recurso, OperacaoLog::Inclusao, QStringLiteral("Atualização de Ítens Rotas Concluído"),
                         r.texto, enviado, chave, vStatusCode);
            });
        }
        m_rota.reset();
        return resultado;
    } catch (const EAbort&) {
        // An Abort was already reported where it was raised. Catching it before the general
        // handler avoids a second message, and the route data is still cleared.
        m_rota.reset();
        throw;
    } catch (const Exception& e) {
        m_rota.reset();
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("obterRotas");
        vJsonEnvio = enviado;
        vIdentificador = QStringLiteral("Atualização de Ítens Rotas Pendente");
        // The reply's text is preferred; the exception's message stands in when the last exchange
        // brought no text.
        exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ")
                      + (m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto)
                      + QStringLiteral(", verifique no console de integração"),
                  kVermelho);
        Abort();
    }
}

// Cancels the routing in two calls: the route here, then its orders through cancelarPedido.
// Returns false when no return is chosen, before anything is sent; a failed call ends in Abort.
bool TF_IntegracaoMonitoramentoViagens::cancelarRota(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Cancelando Rota..."));
    abreParametros(QStringLiteral("cancelarRota"), recurso, idApi);
    if (vidRetornoRoteirizador == 0) {
        // No return chosen: nothing is cancelled under the id 0.
        vStatusCode = 999;
        vRecurso = QStringLiteral("cancelarRota");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        exibirLog(QStringLiteral("Atenção, nenhum retorno do roteirizador escolhido para cancelar."), kVermelho);
        vErro = true;
        return false;
    }
    const QString enviado = QStringLiteral("{}");
    const QString endereco = enderecoRecurso(
        {{QStringLiteral("roteiro_integracao_ravex"), integracao::NumeroRomaneio(vidRetornoRoteirizador)}});
    try {
        const Resposta r = envia("PUT", endereco, enviado.toUtf8(), "application/json");
        if (integracao::ClassificaRespostaRavex(r.status, r.texto) != integracao::RespostaRavex::Sucesso)
            throw Exception(r.texto);
        vStatusCode = r.status;
        const QString resposta = r.texto;
        // The orders are cancelled before the route's own log row is written, so that row exists
        // only if both calls went through.
        if (cancelarPedido(QStringLiteral("cancelarPedido"), idApi))
            gravaLog(recurso, OperacaoLog::Inclusao, integracao::getCamposJsonString(resposta, QStringLiteral("data")),
                     resposta, enviado, chaveCancelamentoRota(), vStatusCode);
        return true;
    } catch (const Exception& e) {
        // A failure inside cancelarPedido passes through here too, and the fields then name
        // cancelarRota instead of the inner call.
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("cancelarRota");
        vJsonEnvio = enviado;
        vIdentificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ")
                      + (m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto)
                      + QStringLiteral(", verifique no console de integração"),
                  kVermelho);
        Abort();
    }
}

// Second half of cancelarRota, working on the same vidRetornoRoteirizador but with its own
// resource address. It does not test that id for 0, as its caller has done so.
bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(const QString& recurso, double idApi)
{
    exibirLog(QStringLiteral("Cancelando Pedidos..."));
    abreParametros(QStringLiteral("cancelarPedido"), recurso, idApi);
    const QString enviado = QStringLiteral("{}");
    const QString endereco = enderecoRecurso(
        {{QStringLiteral("roteiro_integracao_ravex"), integracao::NumeroRomaneio(vidRetornoRoteirizador)}});
    try {
        const Resposta r = envia("PUT", endereco, enviado.toUtf8(), "application/json");
        if (integracao::ClassificaRespostaRavex(r.status, r.texto) != integracao::RespostaRavex::Sucesso)
            throw Exception(r.texto);
        vStatusCode = r.status;
        exibirLog(QStringLiteral("Roteirização Cancelada com sucesso..."), kVerde);
        gravaLog(recurso, OperacaoLog::Inclusao, integracao::getCamposJsonString(r.texto, QStringLiteral("data")),
                 r.texto, enviado, chaveCancelamentoRota(), vStatusCode);
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        vStatusCode = m_ultima.status;
        vRecurso = QStringLiteral("cancelarPedido");
        vJsonEnvio = enviado;
        vIdentificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        exibirLog(QStringLiteral("Atenção! Falha na Atualização do Veículo - ")
                      + (m_ultima.texto.isEmpty() ? e.Message() : m_ultima.texto)
                      + QStringLiteral(", verifique no console de integração"),
                  kVermelho);
        Abort();
    }
}

// Gives the key under which both cancellation log rows are filed. A vehicle code of 0 means none
// was chosen and yields an empty key.
QString TF_IntegracaoMonitoramentoViagens::chaveCancelamentoRota()
{
    // The vehicle "Envia Carga" read, else the one the caller chose.
    if (Q_Veiculo.Active() && !Q_Veiculo.IsEmpty())
        return campo(Q_Veiculo, "CODIGO_EQUIPAMENTO");
    return vCodigoEquipamento == 0 ? QString() : integracao::NumeroRomaneio(vCodigoEquipamento);
}

}  // namespace zelva
