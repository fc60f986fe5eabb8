#include "edoc/server/OperacoesMDFe.h"

#include <QDir>
#include <QList>

#include "edoc/server/EnvioNFe.h"
#include "edoc/server/EventosMDFe.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseEventoMDFe = QStringLiteral("Data_Base");

// The event's time as the authority reads it: the database's clock and
// the issuer's state's time zone, as the manifest's own issue time.
#define ZELVA_MDFE_DATA_HORA_EVENTO \
    "       REPLACE(TO_CHAR(SYSDATE, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || V.FUSO_HORARIO DATA_HORA_EVENTO"

// Q_CancelamentoMDFe.
const char* const kCancelamentoMDFe =
    "SELECT /*PRG# 9100*/ M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE,\n"
    "       M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ, NVL(M.DATA_CANCELAMENTO, SYSDATE) "
    "DATA_CANCELAMENTO_MDFE,\n" ZELVA_MDFE_DATA_HORA_EVENTO
    "\n"
    "  FROM ZELVA_FIS.MDFE M JOIN ZELVA_FIS.V_MDFE V ON V.ID_MDFE = M.ID_MDFE\n"
    " WHERE M.ID_MDFE = :ID_MDFE";

// Q_EncerramentoMDFe.
const char* const kEncerramentoMDFe =
    "SELECT /*PRG# 9100*/ M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ "
    "CNPJ,\n" ZELVA_MDFE_DATA_HORA_EVENTO
    ",\n"
    "       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE, M.NUMERO_PROTOCOLO,\n"
    "       M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO,\n"
    "       (SELECT NVL(MAX(MM.SEQUENCIA_EVENTO), 0) + 1 FROM ZELVA_FIS.MDFE_MOTORISTA MM\n"
    "         WHERE MM.ID_MDFE = M.ID_MDFE) SEQUENCIA_CONDUTOR\n"
    "  FROM ZELVA_FIS.MDFE M JOIN ZELVA_FIS.V_MDFE V ON V.ID_MDFE = M.ID_MDFE\n"
    " WHERE M.ID_MDFE = :ID_MDFE";

#undef ZELVA_MDFE_DATA_HORA_EVENTO

// Q_DadosCondutorMDFe: the employee of that code and the CPF of its entity.
const char* const kDadosCondutorMDFe =
    "SELECT /*PRG# 9100*/ E.ID_ENTIDADE, ZELVA.SO_NUMERO(E.CPF_CNPJ) CPF_CNPJ, F.NOME\n"
    "  FROM ZELVA_RH.FUNCIONARIO F JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE F.CODIGO_FUNCIONARIO = :CODIGO";

// Q_MDFeEmail: the billing addresses of the recipients of the manifest's
// CT-e, of its NF-e, of its other documents, and of its issuer.
const char* const kEmailMDFe =
    "SELECT /*PRG# 9100*/ DISTINCT EE.EMAIL\n"
    "  FROM ZELVA_VEN.ENTIDADE_EMAIL EE\n"
    " WHERE EE.TIPO_MAIL = 'FA'\n"
    "   AND EE.ID_ENTIDADE IN (SELECT C.DESTINATARIO_ID_ENTIDADE FROM ZELVA_FIS.MDFE_DOCUMENTO D\n"
    "                            JOIN ZELVA_FIS.CTE C ON C.ID_CTE = D.ID_CTE WHERE D.ID_MDFE = :ID_MDFE\n"
    "                          UNION\n"
    "                          SELECT N.ID_ENTIDADE_DEST FROM ZELVA_FIS.MDFE_DOCUMENTO D\n"
    "                            JOIN ZELVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
    "                           WHERE D.ID_MDFE = :ID_MDFE\n"
    "                          UNION\n"
    "                          SELECT D.DESTINATARIO_ID_ENTIDADE FROM ZELVA_FIS.MDFE_DOCUMENTO D\n"
    "                           WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL\n"
    "                          UNION\n"
    "                          SELECT M.EMITENTE_ID_ENTIDADE FROM ZELVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)\n"
    " ORDER BY EE.EMAIL";

QString campoEventoMDFe(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }

void abrirManifesto(TQuery& q, const char* sql, double id_mdfe)
{
    q.SQL.Add(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    q.Open();
    if (q.IsEmpty())
        throw Exception(QStringLiteral("O MDFe %1 não existe.").arg(qint64(id_mdfe)));
}

// One state writer's block on the manifest, its failure raised under
// `falha`.
void blocoDoEventoMDFe(const QStringList& corpo, double id_mdfe, const QString& falha,
                       const QList<std::pair<QString, QString>>& textos = {})
{
    try {
        TQuery q(kBaseEventoMDFe);
        q.SQL.Add(QStringLiteral("BEGIN"));
        for (const QString& linha : corpo)
            q.SQL.Add(linha);
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
        for (const auto& [nome, valor] : textos)
            q.ParamByName(nome).SetAsString(valor);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(falha + u'\r' + QString::fromUtf8(e.what()));
    }
}

void iniciarTransacaoMDFe(TDatabase& base)
{
    if (!base.InTransaction())
        base.StartTransaction();
}

void desfazerTransacaoMDFe(TDatabase& base)
{
    if (base.InTransaction())
        base.Rollback();
}

}  // namespace

TOperacoesMDFe::TOperacoesMDFe(TConexaoManager& conexao, TLogManager& log) : m_conexao(conexao), m_log(log) {}

void TOperacoesMDFe::cancelarMDFe(double id_mdfe, const QString& justificativa, bool confirmado)
{
    TQuery Q_CancelamentoMDFe(kBaseEventoMDFe);
    abrirManifesto(Q_CancelamentoMDFe, kCancelamentoMDFe, id_mdfe);
    if (campoEventoMDFe(Q_CancelamentoMDFe, "SITUACAO_MDFE") != u"A") {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"),
                   mtWarning, {mbOK});
        return;
    }
    setarSituacaoMDFeProcessamento(id_mdfe);
    vMensagemCancelamentoMDFe.clear();
    if (!confirmado)
        return;
    TDatabase& base = Q_CancelamentoMDFe.Database();
    try {
        m_log.exibirLog(QStringLiteral("Configurando Cancelamento..."), CorLog::Preto);
        iniciarTransacaoMDFe(base);
        const CamposEvento campos =
            camposCancelamentoMDFe(campoEventoMDFe(Q_CancelamentoMDFe, "CHAVE_ACESSO"), justificativa,
                                   campoEventoMDFe(Q_CancelamentoMDFe, "DATA_HORA_EVENTO"));
        m_log.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), CorLog::Preto);
        m_log.exibirLog(QStringLiteral("Recebendo Retorno..."), CorLog::Preto);
        const QString retorno =
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), campos);
        m_conexao.validaException(retorno);
        (void)validaRetornoCancelamentoMDFe(retorno, id_mdfe, justificativa);
        if (base.InTransaction())
            base.Commit();
    } catch (const EAbort&) {
        desfazerTransacaoMDFe(base);
        throw;
    } catch (const std::exception& e) {
        desfazerTransacaoMDFe(base);
        throw Exception(QString::fromUtf8(e.what()));
    }
}

QString TOperacoesMDFe::validaRetornoCancelamentoMDFe(const QString& retorno, double id_mdfe,
                                                      const QString& justificativa)
{
    const RetornoCancelamentoMDFe lido = lerRetornoCancelamentoMDFe(retorno, m_conexao.delimitador());
    vMensagemCancelamentoMDFe = lido.texto;
    if (!lido.cancelado())
        throw Exception(lido.texto);
    TQuery q(kBaseEventoMDFe);
    q.SQL.Add(QStringLiteral("BEGIN"));
    q.SQL.Add(QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"));
    q.SQL.Add(
        QStringLiteral("         JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = TRIM(USER),"));
    q.SQL.Add(QStringLiteral("         SITUACAO_MDFE = 'C'"));
    q.SQL.Add(QStringLiteral("   WHERE ID_MDFE = :ID_MDFE;"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(lido.protocolo.trimmed());
    q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(justificativa);
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    q.ExecSQL();
    m_log.exibirLog(QString(), CorLog::Verde);
    m_log.exibirLog(lido.texto, CorLog::Verde);
    return lido.codigo.trimmed();
}

QString TOperacoesMDFe::buscarXMLCancelamentoMDFe(const QString& chave)
{
    try {
        const QString resposta = m_conexao.get(
            m_conexao.ServerURL()
            + QStringLiteral(
                "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=")
            + CodificaURL(chave));
        m_conexao.validaException(resposta);
        return recortarXmlCancelamentoMDFe(resposta);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The XML is the server's to give again; the cancellation stands.
        return {};
    }
}

void TOperacoesMDFe::setarSituacaoMDFeCancelado(double id_mdfe, const QString& chave_acesso)
{
    try {
        const TRetornoManager consulta = consultarMDFePorChave(chave_acesso, id_mdfe);
        const QString xml = buscarXMLCancelamentoMDFe(chave_acesso);
        blocoDoEventoMDFe(
            {QStringLiteral("  BEGIN"), QStringLiteral("    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE;"),
             QStringLiteral("    UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = USER,"),
             QStringLiteral("           XML_CANCELAMENTO = :XML,"),
             QStringLiteral("           DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS')"),
             QStringLiteral("     WHERE ID_MDFE = :ID_MDFE;"), QStringLiteral("    COMMIT;"),
             QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"),
             QStringLiteral("  EXCEPTION WHEN OTHERS THEN"),
             QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"), QStringLiteral("    RAISE;"),
             QStringLiteral("  END;")},
            id_mdfe, QStringLiteral("Problemas ao setar a MDFe Cancelado"),
            {{QStringLiteral("XML"), xml}, {QStringLiteral("DATA"), consulta.dataCancelamento}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        throw Exception(texto.startsWith(QStringLiteral("Problemas ao setar a MDFe Cancelado"))
                            ? texto
                            : QStringLiteral("Problemas ao setar a MDFe Cancelado\r") + texto);
    }
}

void TOperacoesMDFe::EncerrarManifesto(double id_mdfe)
{
    TQuery Q_EncerramentoMDFe(kBaseEventoMDFe);
    abrirManifesto(Q_EncerramentoMDFe, kEncerramentoMDFe, id_mdfe);
    if (campoEventoMDFe(Q_EncerramentoMDFe, "SITUACAO_MDFE") != u"A") {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"),
                   mtWarning, {mbOK});
        return;
    }
    TDatabase& base = Q_EncerramentoMDFe.Database();
    const QString chave = campoEventoMDFe(Q_EncerramentoMDFe, "CHAVE_ACESSO");
    try {
        m_log.exibirLog(QStringLiteral("Configurando Encerramento..."), CorLog::Preto);
        iniciarTransacaoMDFe(base);
        const CamposEvento campos =
            camposEncerramentoMDFe({.chave = chave,
                                    .dhEvento = campoEventoMDFe(Q_EncerramentoMDFe, "DATA_HORA_EVENTO"),
                                    .protocolo = campoEventoMDFe(Q_EncerramentoMDFe, "NUMERO_PROTOCOLO"),
                                    .dataEncerramento = campoEventoMDFe(Q_EncerramentoMDFe, "DATA_ENCERRAMENTO_MDFE"),
                                    .ufIbge = campoEventoMDFe(Q_EncerramentoMDFe, "EMITENTE_UF_CODIGO_IBGE"),
                                    .municipio = campoEventoMDFe(Q_EncerramentoMDFe, "EMITENTE_MUNICIPIO_CODIGO")});
        m_log.exibirLog(QStringLiteral("Carregando dados Encerramento..."), CorLog::Preto);
        m_log.exibirLog(QStringLiteral("Recebendo Retorno..."), CorLog::Preto);
        const QString retorno =
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), campos);
        m_conexao.validaException(retorno);
        m_log.exibirLog(retorno, CorLog::Vermelho);
        m_log.exibirLog(QStringLiteral("Processando retorno..."), CorLog::Preto);
        if (base.InTransaction())
            base.Commit();
        const TRetornoManager consulta = consultarMDFePorChave(chave, id_mdfe);
        setarSituacaoMDFeEncerrado(consulta);
        exibirRetornoMDFe(consulta);
    } catch (const EAbort&) {
        desfazerTransacaoMDFe(base);
        throw;
    } catch (const std::exception& e) {
        // Rolled back before the box: nothing stays locked while it is read.
        desfazerTransacaoMDFe(base);
        MessageDlg(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em "
                                  "vermelho no campo \"Progresso\" !"),
                   mtError, {mbOK});
        throw Exception(QString::fromUtf8(e.what()));
    }
}

void TOperacoesMDFe::setarSituacaoMDFeEncerrado(const TRetornoManager& retorno)
{
    if (retorno.situacao != u"E")
        return;
    blocoDoEventoMDFe(
        {QStringLiteral("  UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'E',"),
         QStringLiteral("         DATA_ENCERRAMENTO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'),"),
         QStringLiteral("         NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = USER"),
         QStringLiteral("   WHERE ID_MDFE = :ID_MDFE;"), QStringLiteral("  COMMIT;")},
        retorno.id_documento, QStringLiteral("Problemas ao setar a MDFe para Encerrada"),
        {{QStringLiteral("DATA"), retorno.dataEncerramento},
         {QStringLiteral("PROTOCOLO"), retorno.protocoloEncerramento}});
}

std::optional<CondutorMDFe> TOperacoesMDFe::buscarCondutor(const QString& codigo)
{
    TQuery Q_DadosCondutorMDFe(kBaseEventoMDFe);
    Q_DadosCondutorMDFe.SQL.Add(QString::fromUtf8(kDadosCondutorMDFe));
    bool numero = false;
    const qint64 valor = codigo.trimmed().toLongLong(&numero);
    if (!numero)
        return std::nullopt;
    Q_DadosCondutorMDFe.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(double(valor));
    Q_DadosCondutorMDFe.Open();
    if (Q_DadosCondutorMDFe.IsEmpty())
        return std::nullopt;
    return CondutorMDFe{.idEntidade = Q_DadosCondutorMDFe.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat(),
                        .nome = campoEventoMDFe(Q_DadosCondutorMDFe, "NOME"),
                        .cpf = campoEventoMDFe(Q_DadosCondutorMDFe, "CPF_CNPJ")};
}

void TOperacoesMDFe::IncluirCondutorMDFe(TQuery& selecao, const CondutorMDFe& condutor)
{
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id_mdfe = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat();
        TQuery Q_EncerramentoMDFe(kBaseEventoMDFe);
        abrirManifesto(Q_EncerramentoMDFe, kEncerramentoMDFe, id_mdfe);
        if (campoEventoMDFe(Q_EncerramentoMDFe, "SITUACAO_MDFE") != u"A") {
            MessageDlg(QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação "
                                      "\"Autorizada\"!"),
                       mtWarning, {mbOK});
            limparProgresso();
            return;
        }
        TDatabase& base = Q_EncerramentoMDFe.Database();
        try {
            m_log.exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), CorLog::Preto);
            iniciarTransacaoMDFe(base);
            const int sequencia = Q_EncerramentoMDFe.FieldByName(QStringLiteral("SEQUENCIA_CONDUTOR")).AsInteger();
            const CamposEvento campos =
                camposInclusaoCondutorMDFe({.chave = campoEventoMDFe(Q_EncerramentoMDFe, "CHAVE_ACESSO"),
                                            .dhEvento = campoEventoMDFe(Q_EncerramentoMDFe, "DATA_HORA_EVENTO"),
                                            .protocolo = campoEventoMDFe(Q_EncerramentoMDFe, "NUMERO_PROTOCOLO"),
                                            .sequencia = sequencia,
                                            .nome = condutor.nome,
                                            .cpf = condutor.cpf});
            m_log.exibirLog(QStringLiteral("Carregando dados Condutor..."), CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Recebendo Retorno..."), CorLog::Preto);
            m_conexao.validaException(
                m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), campos));
            gravarCondutorMDFe(condutor, id_mdfe, sequencia);
            if (base.InTransaction())
                base.Commit();
        } catch (const EAbort&) {
            desfazerTransacaoMDFe(base);
            throw;
        } catch (const std::exception& e) {
            desfazerTransacaoMDFe(base);
            throw Exception(QString::fromUtf8(e.what()));
        }
    }
}

void TOperacoesMDFe::gravarCondutorMDFe(const CondutorMDFe& condutor, double id_mdfe, int sequencia)
{
    TQuery q(kBaseEventoMDFe);
    q.SQL.Add(
        QStringLiteral("INSERT INTO ZELVA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF,"));
    q.SQL.Add(QStringLiteral("       SEQUENCIA_EVENTO)"));
    q.SQL.Add(QStringLiteral("VALUES (ZELVA_FIS.SQ_MDFE_MOTORISTA.NEXTVAL, :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF,"));
    q.SQL.Add(QStringLiteral("       :SEQUENCIA_EVENTO)"));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(condutor.idEntidade);
    q.ParamByName(QStringLiteral("NOME")).SetAsString(condutor.nome);
    q.ParamByName(QStringLiteral("CPF")).SetAsString(condutor.cpf);
    q.ParamByName(QStringLiteral("SEQUENCIA_EVENTO")).SetAsInteger(sequencia);
    q.ExecSQL();
}

void TOperacoesMDFe::enviarEmailMDFe(const QString& chave, double id_mdfe, const QString& numero)
{
    m_log.exibirLog(QStringLiteral("Configurando envio de email..."), CorLog::Preto);
    m_log.exibirLog(QStringLiteral("Carregando parâmetros..."), CorLog::Preto);
    TQuery Q_MDFeEmail(kBaseEventoMDFe);
    Q_MDFeEmail.SQL.Add(QString::fromUtf8(kEmailMDFe));
    Q_MDFeEmail.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    Q_MDFeEmail.Open();
    for (Q_MDFeEmail.First(); !Q_MDFeEmail.Eof(); Q_MDFeEmail.Next()) {
        const QString endereco = campoEventoMDFe(Q_MDFeEmail, "EMAIL").trimmed();
        const QString resposta = postarEmailDocumento(m_conexao, m_log, QStringLiteral("/ManagerAPIWeb/mdfe/email"),
                                                      camposEmailMDFe(endereco, chave));
        m_log.exibirLog(resposta + QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") + endereco,
                        CorLog::Verde);
    }
}

void TOperacoesMDFe::exportarXmlMDFe(const QString& chave, const QString& pasta)
{
    m_log.exibirLog(QStringLiteral("Recuperando XML"), CorLog::Preto);
    const QString xml = m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/xml?ChaveNota=")
                                      + CodificaURL(chave));
    m_conexao.validaException(xml);
    gravarArquivoDocumento(QDir(pasta).filePath(chave + QStringLiteral(".xml")), xml.toUtf8());
}

QString TOperacoesMDFe::baixarDamdfe(const QString& chave, const QString& pasta)
{
    const QString endereco =
        m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=")
                      + CodificaURL(chave) + QStringLiteral("&Url=1"));
    m_conexao.validaException(endereco);
    // The PDF's address is the server's own answer: fetched without the
    // account's cookie, which is for the server's API alone.
    net::HttpClient semConta(m_conexao.http().settings());
    const net::HttpResponse pdf = semConta.get(endereco.trimmed());
    if (!pdf.ok())
        throw Exception(
            QStringLiteral("O DAMDFE do MDFe %1 não foi baixado: o servidor respondeu %2.").arg(chave).arg(pdf.status));
    const QString arquivo = pasta + chave + QStringLiteral(".pdf");
    gravarArquivoDocumento(arquivo, pdf.body);
    return arquivo;
}

}  // namespace zelva::edoc
