/*
 * Stores the traceability documents of a loading list and sends them to the service, order by
 * order. EnviarRomaneioSafeTrace reads the company's settings, then for each order builds the
 * document, stores it if asked, sends it through the installed sender when the customer is active,
 * and updates the list's status. The first failure ends the run: the status changes, a notice is
 * queued on a separate session, and the error goes on to the caller. GravaXMLRemessaSafeTrace can
 * also be called alone, to store without sending.
 */
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include <optional>

#include "integrations/connectors/ConexaoPropria.h"
#include "integrations/ravexsoap/U_IntegracaoMonitoramento.h"
#include "integrations/safetrace/EnvioSafeTrace.h"
#include "integrations/safetrace/MontaRomaneioSafeTrace.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::safetrace {
namespace {

// One company's settings, as leAjustes reads them. exigeAjustes insists on the four texts;
// autoTexto goes unchecked, as it only picks the template of the failure notice.
struct AjustesSafeTrace {
    QString url;
    QString usuario;
    QString senha;
    QString destinatario;
    double autoTexto = 0;
};

std::optional<AjustesSafeTrace> leAjustes(double codigoEmpresa)
{
    TQuery q;
    q.SQL.Add(
        QStringLiteral("SELECT INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, HOST_SAFE_TRACE, USUARIO_SAFE_TRACE,\n"
                       "       SENHA_SAFE_TRACE, DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE\n"
                       "  FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    // A company without a row and one that does not integrate are the same case: no settings,
    // which makes EnviarRomaneioSafeTrace return quietly.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() != 1)
        return std::nullopt;
    // The values follow the order of the struct's fields, so the two must change together. User
    // and password are trimmed, so one made only of blanks counts as missing in exigeAjustes;
    // address and recipient are kept as stored.
    return AjustesSafeTrace{q.FieldByName(QStringLiteral("URL_SAFE_TRACE")).AsString(),
                            q.FieldByName(QStringLiteral("USUARIO_SAFE_TRACE")).AsString().trimmed(),
                            q.FieldByName(QStringLiteral("SENHA_SAFE_TRACE")).AsString().trimmed(),
                            q.FieldByName(QStringLiteral("DESTINATARIO_SAFE_TRACE")).AsString(),
                            q.FieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).AsFloat()};
}

void exigeAjustes(const AjustesSafeTrace& a)
{
    if (a.url.isEmpty())
        throw Exception(QStringLiteral("URL do webservice não está parametrizado!"));
    if (a.usuario.isEmpty())
        throw Exception(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (a.senha.isEmpty())
        throw Exception(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (a.destinatario.isEmpty())
        throw Exception(
            QStringLiteral("O email do destinatário de Notificação em caso de falha de envio/estrutura não "
                           "está parametrizado!"));
}

// Writes a document into the row of its key, inserting the row if there is none, so a later
// document replaces the earlier one. Table, key column and sequence are pasted into the text and
// must be names fixed in the code, as in both calls below; the key's value and the document are
// bound. lista only chooses the ID column's name for the insert.
void gravaDocumento(const char* tabela, const char* chave, const char* sequencia, double valor, const QString& xml,
                    bool lista)
{
    const QString t = QString::fromLatin1(tabela);
    const QString c = QString::fromLatin1(chave);
    TQuery existe;
    existe.SQL.Add(QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") + c + QStringLiteral(" = :CHAVE"));
    // Going through qint64 gives plain digits; formatted as a double, 1234567 would read
    // 1.23457e+06.
    existe.ParamByName(QStringLiteral("CHAVE")).SetAsString(QString::number(qint64(valor)));
    existe.Open();
    TQuery grava;
    if (!existe.IsEmpty()) {
        // Only the document, generation date and user change; SITUACAO and ENVIADO_MANUAL keep
        // what the row had, while a new row starts with 'E' and 0.
        grava.SQL.Add(QStringLiteral("UPDATE ") + t
                      + QStringLiteral(" SET XML_REMESSA = :XML, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER WHERE ")
                      + c + QStringLiteral(" = :CHAVE"));
    } else {
        grava.SQL.Add(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (")
                      + (lista ? "ID_SAFETRACE" : "ID_SAFETRACE_PEDIDO") + QStringLiteral(", ") + c
                      + QStringLiteral(", XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)\n"
                                       "VALUES (")
                      + QString::fromLatin1(sequencia)
                      + QStringLiteral(".NEXTVAL, :CHAVE, :XML, SYSDATE, USER, 'E', 0)"));
    }
    // Both statements use the same two parameter names, so one binding serves either.
    grava.ParamByName(QStringLiteral("CHAVE")).SetAsString(QString::number(qint64(valor)));
    grava.ParamByName(QStringLiteral("XML")).SetAsString(xml);
    grava.ExecSQL();
}

// The order's stored document, when its customer itself is active and the
// order belongs to the list; none otherwise.
std::optional<QString> documentoGuardado(double pedido, double romaneio)
{
    TQuery q;
    q.SQL.Add(
        QStringLiteral("SELECT S.XML_REMESSA\n"
                       "  FROM ZELVA_VEN.SAFETRACE_PEDIDO S, ZELVA_VEN.PEDIDO P, ZELVA_FIN.CLIENTE C\n"
                       " WHERE S.SEQUENCIAL_PEDIDO = :PEDIDO\n"
                       "   AND P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO\n"
                       "   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                       "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                       "   AND C.ATIVO_SAFE_TRACE = 1\n"
                       "   AND S.XML_REMESSA IS NOT NULL"));
    q.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
    q.Open();
    // A row whose XML_REMESSA is null was filtered out by the statement, so it counts as no
    // document too.
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("XML_REMESSA")).AsString();
}

bool clienteAtivo(double pedido)
{
    // Stricter than the selection in MontaRomaneioSafeTrace, which accepts an order when some
    // customer of the group is active. An order can therefore be built and stored and still not be
    // sent, when only another customer of its group is active.
    TQuery q;
    q.SQL.Add(
        QStringLiteral("SELECT 1 FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.CLIENTE C\n"
                       " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                       "   AND C.ATIVO_SAFE_TRACE = 1"));
    q.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    q.Open();
    return !q.IsEmpty();
}

QString chamaEnvio(const AjustesSafeTrace& a, const QString& documento)
{
    EnvioSafeTrace* envio = EnvioSafeTraceInstalado();
    if (!envio)
        throw Exception(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    // The missing sender is reported outside this try, so its message does not get the
    // communication prefix. The answer is handed back unjudged; looking for a refusal in it is the
    // caller's part.
    try {
        return envio->envioXML(a.url, documento, a.usuario, a.senha);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha na comunicação com o WebService Safe Trace ")
                        + QString::fromUtf8(e.what()));
    }
}

void situacaoLista(double romaneio, bool enviado)
{
    TQuery q;
    // Only the sent case stamps date and user; the other changes SITUACAO alone, so an earlier
    // DATA_ENVIO stays. A list without a SAFETRACE row does not gain one, since this only updates.
    q.SQL.Add(enviado ? QStringLiteral("UPDATE ZELVA_VEN.SAFETRACE SET SITUACAO = 'E', DATA_ENVIO = SYSDATE, "
                                       "USUARIO_ENVIO = USER WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO")
                      : QStringLiteral(
                          "UPDATE ZELVA_VEN.SAFETRACE SET SITUACAO = 'P' WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
    q.ExecSQL();
}

// The failure's notice, queued on the module's own session so that no open
// work of the caller's is committed with it; a notice that cannot be queued
// is told to the user and the send's own failure goes on.
void NotificaFalhaSafeTrace(const TStrings& parametros, const AjustesSafeTrace& a, const QString& resposta,
                            double codigoEmpresa, double romaneio)
{
    try {
        // Each query below must be given conexao.database(); one built without it, like those in
        // the other functions, would not run on this session.
        integracao::ConexaoPropria conexao(parametros);
        TQuery modelo(conexao.database());
        modelo.SQL.Add(
            QStringLiteral("SELECT A.ID_PROCESSO_NOTIFICACAO, P.REMETENTE_DEFAULT, A.ASSUNTO, A.MENSAGEM\n"
                           "  FROM ZELVA.AUTO_TEXTO A, ZELVA.PROCESSO_NOTIFICACAO P\n"
                           " WHERE A.ID_AUTO_TEXTO = :ID_AUTO_TEXTO\n"
                           "   AND P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO"));
        modelo.ParamByName(QStringLiteral("ID_AUTO_TEXTO")).SetAsFloat(a.autoTexto);
        modelo.Open();
        const double processo =
            modelo.IsEmpty() ? 0 : modelo.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsFloat();
        const QString remetente = modelo.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString();
        QString assunto = modelo.FieldByName(QStringLiteral("ASSUNTO")).AsString();
        QString mensagem = modelo.FieldByName(QStringLiteral("MENSAGEM")).AsString();
        modelo.Close();

        TQuery chave(conexao.database());
        chave.SQL.Add(
            QStringLiteral("SELECT ID_SAFETRACE FROM ZELVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
        chave.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
        chave.Open();
        const QString idSafeTrace = chave.FieldByName(QStringLiteral("ID_SAFETRACE")).AsString();
        chave.Close();

        if (mensagem.isEmpty())
            mensagem = QStringLiteral(
                "Falha ao enviar o XML de Integração Safe Trace para o romanenio "
                "<SEQUENCIAL_ROMANEIO>.");
        // The answer is added before the replacement, so a placeholder is filled whether it stands
        // in the template, the default text or the answer. Case is ignored, so a template may
        // write it in lower case.
        mensagem += resposta;
        mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(qint64(romaneio)),
                         Qt::CaseInsensitive);
        if (assunto.isEmpty())
            assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");

        TQuery insere(conexao.database());
        insere.SQL.Add(QStringLiteral(
            "INSERT INTO ZELVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, "
            "TIPO,\n"
            "       REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
            "VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE,\n"
            "        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ZELVA_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA)"));
        insere.ParamByName(QStringLiteral("ID_NOTIFICACAO"))
            .SetAsFloat(conexao.Sequencia(QStringLiteral("ZELVA.SQ_NOTIFICACAO")));
        insere.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetAsFloat(processo);
        insere.ParamByName(QStringLiteral("REMETENTE")).SetAsString(remetente);
        insere.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(a.destinatario);
        insere.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
        insere.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
        insere.ParamByName(QStringLiteral("CHAVE")).SetAsString(idSafeTrace);
        insere.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
        insere.ExecSQL();
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(e.what()), mtError, {mbOK});
    }
}

}  // namespace

void GravaXMLRemessaSafeTrace(const romaneio& documento, double sequencialRomaneio)
{
    QString lista;
    // The list is serialized before either table is touched, so a failure at this stage leaves the
    // stored documents as they were. The two try blocks give the two stages different messages.
    try {
        lista = SerializaRomaneioSafeTrace(documento);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ")
                        + QString::fromUtf8(e.what()));
    }
    try {
        gravaDocumento("ZELVA_VEN.SAFETRACE", "SEQUENCIAL_ROMANEIO", "ZELVA_VEN.SQ_SAFETRACE", sequencialRomaneio,
                       lista, true);
        // One row per order, under the order's own number; these single-order documents are what
        // documentoGuardado reads later. They are serialized inside this try, so a failure there
        // carries the storing message and not the serialization one.
        if (documento.pedidos)
            for (const pedido& p : *documento.pedidos)
                gravaDocumento("ZELVA_VEN.SAFETRACE_PEDIDO", "SEQUENCIAL_PEDIDO", "ZELVA_VEN.SQ_SAFETRACE_PEDIDO",
                               p.numeroPedido.toDouble(), SerializaRomaneioSafeTrace(p), false);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ")
                        + QString::fromUtf8(e.what()));
    }
}

void EnviarRomaneioSafeTrace(double sequencialRomaneio, double codigoEmpresa, bool gravaXML, QString& retorno)
{
    // Only a failure's notice needs the module's own session: without the
    // host's parameters that notice, and not the send, is what fails.
    TStrings parametros;
    try {
        parametros = integracao::ConexaoPropria::ParametrosHost();
    } catch (const Exception&) {
    }
    EnviarRomaneioSafeTrace(sequencialRomaneio, codigoEmpresa, gravaXML, retorno, parametros);
}

void EnviarRomaneioSafeTrace(double sequencialRomaneio, double codigoEmpresa, bool gravaXML, QString& retorno,
                             const TStrings& parametros)
{
    retorno.clear();
    const std::optional<AjustesSafeTrace> ajustes = leAjustes(codigoEmpresa);
    // A company that does not integrate ends here, without an error or any change to the list.
    if (!ajustes)
        return;
    // This stands before the try, so a missing setting raises its own message without changing the
    // list's status or queueing a notice.
    exigeAjustes(*ajustes);

    QString resposta;
    try {
        TQuery pedidos;
        pedidos.SQL.Add(
            QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                           " ORDER BY SEQUENCIAL_PEDIDO"));
        pedidos.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(sequencialRomaneio);
        pedidos.Open();
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
            const double numero = pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            // Built for this one order, so the document holds at most one and front() below is it.
            // An order that does not qualify gives an empty list and is not sent. The building is
            // needed even when gravaXML is false, since it decides whether the order qualifies.
            const romaneio documento = GeraDadosSafeTrace(numero, sequencialRomaneio);
            if (gravaXML)
                GravaXMLRemessaSafeTrace(documento, sequencialRomaneio);
            // The document just built is the one sent; without storing, the one
            // stored before, which the order must have. Only an order whose
            // customer is active itself goes.
            if (documento.pedidos && !documento.pedidos->empty() && clienteAtivo(numero)) {
                // The order is serialized alone, the same form GravaXMLRemessaSafeTrace puts in
                // SAFETRACE_PEDIDO, so the service gets a single-order document either way.
                const std::optional<QString> enviar = gravaXML ? SerializaRomaneioSafeTrace(documento.pedidos->front())
                                                               : documentoGuardado(numero, sequencialRomaneio);
                if (!enviar)
                    throw Exception(QStringLiteral("O pedido %1 não tem documento de rastreabilidade gravado para "
                                                   "enviar.")
                                        .arg(qint64(numero)));
                resposta = chamaEnvio(*ajustes, *enviar);
                // The test works on an upper-case copy, so the message keeps the answer as
                // received: "Falha na estrutura" for order 123 raises "Falha na estrutura Pedido:
                // 123". The throw also ends the loop, so later orders are not sent, while earlier
                // ones may already have been.
                if (resposta.toUpper().contains(QLatin1String("FALHA")))
                    throw Exception(resposta + QStringLiteral(" Pedido: ") + QString::number(qint64(numero)));
            }
            situacaoLista(sequencialRomaneio, true);
        }
    } catch (const std::exception& e) {
        // The status changes first, then the notice is queued, and only then does the error go on.
        // NotificaFalhaSafeTrace reports its own std::exception failures in a dialog, so they do
        // not hide this one. Prefixes stack: a communication error reads "Falha no envio do XML.
        // Erro: ", then the text chamaEnvio put before the cause.
        situacaoLista(sequencialRomaneio, false);
        NotificaFalhaSafeTrace(parametros, *ajustes, resposta, codigoEmpresa, sequencialRomaneio);
        throw Exception(QStringLiteral("Falha no envio do XML. Erro: ") + QString::fromUtf8(e.what()));
    }
}

void ExibirLogSafeTrace(QTextEdit* log, const QString& linha, const QColor& cor)
{
    // Lines go to the log writer in the ravex namespace, passed on unchanged.
    ravex::ExibirLogRavex(log, linha, cor);
}

}  // namespace zelva::safetrace
