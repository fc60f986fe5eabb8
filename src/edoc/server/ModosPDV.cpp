/*
 * Turns a point of sale's requests about emission modes into calls to the document server and
 * statements on the point-of-sale database. Server calls go through pedir, and the status calls
 * look for the expired-certificate notice before validaException judges the answer. Each database
 * call builds its own TQuery on the BaseCupom connection, and the two writes commit inside their
 * own block. The class holds only references to the connection and the progress log, so calls
 * share no results. A failed mode change ends in a dialog, while other failures reach the caller
 * as exceptions.
 */
#include "edoc/server/ModosPDV.h"

#include "edoc/server/ModosEmissao.h"
#include "edoc/server/Tx2NFCe.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

namespace {

// Ends in a carriage return so that the exception's text, appended to it, starts on its own line
// of the dialog.
const QString kErroModo = QStringLiteral("Problemas ao alterar Modo!\r");

QString mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A code the point of sale keeps as a number, as its text.
QString textoCodigo(double codigo) { return QString::number(codigo, 'g', 15); }

}  // namespace

QString modoServidorNFCe(const QString& tipoEmissao)
{
    // Blanks around the code are dropped before the comparison, so " 5 " also gives "FSDA".
    const QString codigo = tipoEmissao.trimmed();
    if (codigo == u"1")
        return QStringLiteral("1");
    if (codigo == u"5")
        return QStringLiteral("FSDA");
    if (codigo == u"9")
        return QStringLiteral("10");
    return QString();
}

QString modoServidorNFe(const QString& modo) { return modo == u"FS-DA" ? QStringLiteral("FSDA") : modo; }

// Both arguments are kept as references, so the connection and the log must outlive this object.
TModosPDV::TModosPDV(TConexaoManager& conexao, TLogManager& progresso) : m_conexao(conexao), m_progresso(progresso) {}

// The path must start with "/" and have its parameter values already encoded, since it is appended
// to the server's address as it stands. The address is asked for on each request, not stored here.
QString TModosPDV::pedir(const QString& caminho) { return m_conexao.get(m_conexao.ServerURL() + caminho); }

QString TModosPDV::ConsultaFormaEmissaoNFCE() { return pedir(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1")); }

QString TModosPDV::ConsultaFormaEmissaoNFE() { return pedir(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")); }

void TModosPDV::SetarModoManagerNFCe(const QString& modo)
{
    try {
        (void)pedir(QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + CodificaURL(modoServidorNFCe(modo)));
    } catch (const EAbort&) {
        // An abort is passed on without a dialog; this handler has to stand before the general
        // one, which would otherwise be the one to take it if the abort is a std::exception too.
        throw;
    } catch (const std::exception& e) {
        MessageDlg(kErroModo + mensagem(e), mtError, {mbOK});
    }
}

void TModosPDV::AlterarModoNFeParametros(const QString& modo)
{
    // With no mode to ask for, neither a request nor a message is made.
    if (modo.isEmpty())
        return;
    try {
        // The answer is kept because a request that went through can still carry a refusal in its
        // text; validaException raises on it and the handler below shows the error.
        const QString resposta =
            pedir(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + CodificaURL(modoServidorNFe(modo)));
        // A server that refused the mode must not be reported as switched.
        m_conexao.validaException(resposta);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(kErroModo + mensagem(e), mtError, {mbOK});
        // Leaves before the success message, which stands outside the try and would otherwise
        // follow the error box.
        return;
    }
    // The comparison ignores case: "Normal" gives "com sucesso para Normal", while "FS-DA" gives
    // "com sucesso para Contingência FS-DA". The name shown is the caller's, not the word sent to
    // the server.
    MessageDlg(modo.toUpper() != u"NORMAL"
                   ? QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\r'
                   : QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo,
               mtInformation, {mbOK});
}

void TModosPDV::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                         const QString& Motivo_Contingencia, TDateTime Data_Contingencia)
{
    TQuery q(BaseCupom(TipoConexao));
    // The update and its COMMIT travel as one anonymous block. An error in the update leaves the
    // block before the COMMIT is reached.
    q.SQL.Add(QStringLiteral("BEGIN"));
    q.SQL.Add(
        QStringLiteral("  UPDATE ZELVA_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,"
                       "         CONTINGENCIA_DATA = ZELVA_PDV.FORMAT_DATE_PDV(:CONTINGENCIA_DATA),"
                       "         CONTINGENCIA_MOTIVO = :CONTINGENCIA_MOTIVO"
                       "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1;"));
    q.SQL.Add(QStringLiteral("  COMMIT;"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("TIPO_EMISSAO")).SetAsString(TipoEmissao);
    // The start goes as text to FORMAT_DATE_PDV in the statement; a date of 0 binds a null,
    // meaning no contingency start.
    if (Data_Contingencia > 0)
        q.ParamByName(QStringLiteral("CONTINGENCIA_DATA")).SetAsString(DateTimeToStr(Data_Contingencia));
    else
        q.ParamByName(QStringLiteral("CONTINGENCIA_DATA")).SetNull();
    q.ParamByName(QStringLiteral("CONTINGENCIA_MOTIVO")).SetAsString(Motivo_Contingencia);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Codigo_Empresa);
    q.ExecSQL();
}

void TModosPDV::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                      const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                      TTipoConexao TipoConexao)
{
    TQuery q(BaseCupom(TipoConexao));
    q.SQL.Add(QStringLiteral("BEGIN"));
    // One INSERT with SELECT writes a row per matching point of sale. The row of the one that made
    // the change keeps the plain reason; the others get a prefix naming it, cut to 256 characters.
    // DATA comes from each PDV row's CONTINGENCIA_DATA, so AtualizarTipoEmissaoPDVs has to run
    // first if the rows are to carry the start it writes.
    q.SQL.Add(QStringLiteral(
        "  INSERT INTO ZELVA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,"
        "         TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)"
        "  SELECT ZELVA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, SYSDATE),"
        "         CASE WHEN P.SEQUENCIAL_PDV = :SEQUENCIAL_PDV THEN :MOTIVO"
        "              ELSE SUBSTR('Tipo Emissão Alterado pelo PDV: ' || :PDV || ' Motivo: ' || :MOTIVO, 1, 256) END,"
        "         :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA"
        "    FROM ZELVA_PDV.PDV P"
        "   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ATIVO = 1 AND P.MODO_INTEGRACAO = 'ONLINE';"));
    q.SQL.Add(QStringLiteral("  COMMIT;"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PDV")).SetAsFloat(SequencialPDV);
    // The same code is bound a second time as text for the prefix. Its 15 significant digits keep
    // 1234567 whole, where the default of 6 would print 1.23457e+06.
    q.ParamByName(QStringLiteral("PDV")).SetAsString(textoCodigo(SequencialPDV));
    q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(Motivo);
    q.ParamByName(QStringLiteral("TIPO_EMISSAO")).SetAsFloat(TipoEmissao);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("ID_USUARIO")).SetAsFloat(IdUsuario);
    q.ParamByName(QStringLiteral("CONTINGENCIA_FORMA")).SetAsString(ContingenciaForma);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    q.ExecSQL();
}

std::optional<QString> TModosPDV::pedirStatusNFe()
{
    const QString resposta = pedir(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    // An answer with the notice is told in red and never reaches validaException, so an expired
    // certificate gives an empty result instead of an exception.
    if (const auto aviso = avisoCertificadoVencido(resposta)) {
        m_progresso.exibirLog(*aviso, CorLog::Vermelho);
        return std::nullopt;
    }
    m_conexao.validaException(resposta);
    return resposta;
}

TStatusNFCe TModosPDV::ConsultarStatusNFe(TLogManager* mmFita)
{
    try {
        // Stays default-constructed when pedirStatusNFe gives nothing; the tape then gets a line
        // of three blanks only.
        TStatusNFCe status;
        QString resposta;
        if (const auto lida = pedirStatusNFe()) {
            resposta = *lida;
            status = ValidarStatusNFeParametros(resposta);
        }
        // The tape is optional: a null pointer skips the line and the status is still returned.
        if (mmFita)
            mmFita->exibirLog(QStringLiteral("   ") + resposta, CorLog::Preto);
        return status;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Other errors are raised again as Exception with the same text, so the caller has one
        // type to catch.
        throw Exception(mensagem(e));
    }
}

QString TModosPDV::ConsultarStatusNFeParametros()
{
    const QString resposta = pedir(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    if (const auto aviso = avisoCertificadoVencido(resposta)) {
        m_progresso.exibirLog(*aviso, CorLog::Vermelho);
        // Unlike pedirStatusNFe, the raw answer is returned even with the notice in it, so a
        // non-empty result does not by itself mean a status was read.
        return resposta;
    }
    m_conexao.validaException(resposta);
    return resposta;
}

TDateTime TModosPDV::ServerDate()
{
    TQuery q(BaseCupom());
    // The quotes keep the column's name in mixed case, as the database would otherwise fold it to
    // "DATA". DUAL has a single row, so the result needs no test for emptiness.
    q.SQL.Add(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

TDateTime TModosPDV::fDataServidor()
{
    try {
        return ServerDate();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The database's own text is dropped here; a caller that needs it uses ServerDate.
        throw Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

}  // namespace zelva::edoc
