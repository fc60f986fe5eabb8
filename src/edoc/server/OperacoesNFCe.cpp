/*
 * Carries out the operations on an issued coupon (consult, resolve, resend, cancel, discard, void
 * a number range, print, e-mail, fetch the XML) by calling the Manager eDoc HTTP API and bringing
 * the outcome back to the ZELVA_PDV.CUPOM row. Sending itself is left to TEnvioNFCe, which calls
 * back into this class through two hooks set in the constructor. The tape of the running operation
 * sits in m_fita, so those hooks write where the caller is reading. setarParametrosEDocNFCe comes
 * first: it chooses the database, defines the server account and loads the parameters that
 * cancelling, voiding and NFCe printing need.
 */
#include "edoc/server/OperacoesNFCe.h"

#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include "edoc/common/PastaTemporariaEdoc.h"
#include "edoc/server/CancelamentoCupom.h"
#include "edoc/server/ModosEmissao.h"
#include "edoc/server/ModosPDV.h"
#include "edoc/server/TextoSAT.h"
#include "edoc/server/Tx2NFCe.h"
#include "frame/EdocParametros.h"
#include "frame/FileRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kLinhaOperacaoNFCe = QStringLiteral("----------------------------------------");

// The bytes of what() are read as UTF-8; a message in another encoding would reach the tape and
// the dialogs with its accented letters replaced.
QString textoErroNFCe(const std::exception& e) { return QString::fromUtf8(e.what()); }

QString especieCupom(TTipoEnvioNFCe tipo) { return tipo == teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }
// The path segment of the server's address: teNFCE gives /ManagerAPIWeb/nfce/cancela, and any
// other type falls to the nfe branch, just as it does for the name shown on the tape.
QString caminhoEspecie(TTipoEnvioNFCe tipo) { return tipo == teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe"); }

// The key names a file of the temporary folder: letters and digits only,
// so a key given by the caller can never point anywhere else.
QString arquivoDaChave(const QString& chave, const QString& extensao)
{
    // The + refuses an empty key. The $ would still accept one final newline, which is why the key
    // is trimmed before the match and the trimmed text, not the caller's, becomes the file name.
    static const QRegularExpression valida(QStringLiteral("^[A-Za-z0-9]+$"));
    const QString limpa = chave.trimmed();
    if (!valida.match(limpa).hasMatch())
        throw Exception(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(chave));
    // The folder and the key are joined with nothing in between, so GetNomeDiretorioTemp has to
    // end in a separator.
    return GetNomeDiretorioTemp() + limpa + extensao;
}

// QSaveFile writes to a temporary file and puts it under the final name only at commit, so a
// failed write leaves an earlier file of that name as it was, and no reader finds half a document.
void gravarArquivoNFCe(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile arquivo(caminho);
    // A short write counts as a failure too. Leaving without commit drops the temporary file when
    // arquivo is destroyed.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
}

// The tape the operation writes to, handed back when it ends.
class FitaDaOperacao {
public:
    // m_anterior takes the old pointer in the initializer list, before the body overwrites it.
    // Guards can therefore nest: ReenviarNFCe sets the tape, ResolverNFCe sets it again inside,
    // and each puts back what it found.
    FitaDaOperacao(TFitaNFCe*& atual, TFitaNFCe* fita) : m_atual(atual), m_anterior(atual) { atual = fita; }
    // Runs on exceptions as well, so m_fita does not keep pointing to a tape whose operation has
    // ended.
    ~FitaDaOperacao() { m_atual = m_anterior; }
    // A copy would restore the pointer a second time, possibly while another operation is using
    // its own tape.
    FitaDaOperacao(const FitaDaOperacao&) = delete;
    FitaDaOperacao& operator=(const FitaDaOperacao&) = delete;

private:
    // A reference to the owner's pointer, not a copy of it: the guard has to end before the object
    // that holds the pointer does.
    TFitaNFCe*& m_atual;
    TFitaNFCe* m_anterior;
};

}  // namespace

// Reads the parameters from one of two sources: the company's ERP parameters for tcBDE, the
// point-of-sale tables for other connection types. An empty result means that no parameters exist
// for the company; it is not raised as an error here.
std::optional<ParametrosNFCe> LerParametrosNFCe(double empresa, double sequencialPDV, TTipoConexao tipoConexao)
{
    if (tipoConexao == tcBDE) {
        const auto erp = LerParametrosEdocEmpresa(empresa);
        if (!erp)
            return std::nullopt;
        // This source has no printer, print form, note series or contingency form, type or reason,
        // so those fields keep the defaults of the struct. Printing by formaImpressao depends on
        // that.
        ParametrosNFCe p;
        p.cnpj = erp->cnpj;
        p.host = erp->host;
        p.porta = erp->porta;
        p.grupo = erp->grupo;
        p.usuario = erp->usuario;
        p.senha = erp->senha;
        p.delimitador = erp->delimitador;
        p.serieScan = erp->serieScan;
        p.motivosContingencia = erp->motivosContingencia;
        p.impressorasEdoc = erp->impressorasEdoc;
        return p;
    }
    TQuery q(BaseCupom(tcDBE));
    // The PDV condition stands in the join and not in the WHERE, so a company without a matching
    // point of sale still gives its row, only with null printer and series fields. With
    // SEQUENCIAL_PDV = 0 every PDV of the company joins, and the ordering makes the lowest
    // sequence the row that is read. An emission type that is null or 0 becomes 9, while a stored
    // 4 stays 4.
    q.SQL.Add(
        QStringLiteral("SELECT PP.EDOC_USUARIO, PP.EDOC_HOST, PP.EDOC_PORTA, PP.EDOC_GRUPO, PP.EDOC_SENHA,"
                       "       PP.EDOC_SERIE_SCAN, PP.EDOC_MOTIVOS_CONTINGENCIA, PP.EDOC_DELIMITADOR,"
                       "       ZELVA.SO_NUMERO(E.CGC) CNPJ, PP.IMPRESSORAS_EDOC, V.NFCE_IMPRESSORA, V.FORMA_IMPRESSAO,"
                       "       V.SERIE_NOTA, V.SERIE_NFE, PP.CONTINGENCIA_FORMA,"
                       "       DECODE(NVL(PP.TIPO_EMISSAO_CONTINGENCIA, 0), 0, 9, PP.TIPO_EMISSAO_CONTINGENCIA)"
                       "         TIPO_EMISSAO_CONTINGENCIA,"
                       "       NVL(PP.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo"
                       " sistema') CONTINGENCIA_MOTIVO"
                       "  FROM ZELVA_PDV.PARAMETROS PP"
                       "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = PP.CODIGO_EMPRESA"
                       "  LEFT JOIN ZELVA_PDV.PDV V ON V.CODIGO_EMPRESA = PP.CODIGO_EMPRESA"
                       "       AND (:SEQUENCIAL_PDV = 0 OR V.SEQUENCIAL_PDV = :SEQUENCIAL_PDV)"
                       " WHERE PP.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                       " ORDER BY V.SEQUENCIAL_PDV"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PDV")).SetAsFloat(sequencialPDV);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Reads from the current row of q, which stays the first one because the code never moves on.
    const auto texto = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString().trimmed(); };
    ParametrosNFCe p;
    p.cnpj = texto("CNPJ");
    p.host = texto("EDOC_HOST");
    p.porta = texto("EDOC_PORTA");
    p.grupo = texto("EDOC_GRUPO");
    p.usuario = texto("EDOC_USUARIO");
    // The password and the delimiter are taken without trimming: blanks can be part of either, and
    // a delimiter made of a blank would vanish.
    p.senha = q.FieldByName(QStringLiteral("EDOC_SENHA")).AsString();
    p.delimitador = q.FieldByName(QStringLiteral("EDOC_DELIMITADOR")).AsString();
    p.serieScan = texto("EDOC_SERIE_SCAN");
    p.motivosContingencia = texto("EDOC_MOTIVOS_CONTINGENCIA");
    p.impressorasEdoc = texto("IMPRESSORAS_EDOC");
    p.nfceImpressora = texto("NFCE_IMPRESSORA");
    p.formaImpressao = texto("FORMA_IMPRESSAO");
    p.serieNota = texto("SERIE_NOTA");
    p.serieNFe = texto("SERIE_NFE");
    p.contingenciaForma = texto("CONTINGENCIA_FORMA");
    p.tipoEmissaoContingencia = q.FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA")).AsInteger();
    p.contingenciaMotivo = texto("CONTINGENCIA_MOTIVO");
    return p;
}

// The hooks capture this, so the object must stay alive and at the same address for as long as
// envio may call them. abrirArquivo and imprimirArquivo start with the real routines and are what
// the printing and XML methods call.
TOperacoesNFCe::TOperacoesNFCe(TConexaoManager& conexao, TEnvioNFCe& envio, TModosPDV& modos)
    : abrirArquivo(AbreArquivo), imprimirArquivo(ImprimeArquivo), m_conexao(conexao), m_envio(envio), m_modos(modos)
{
    // m_fita is read when the hook runs, not when it is set, so the discard is told on the tape of
    // the operation then under way.
    m_envio.descartarNFCe = [this](double idCupom, const QString& chave, TTipoEnvioNFCe tipo) {
        DescartarNFCe(idCupom, chave, m_fita, tipo);
    };
    // A printer's failure is told on the tape; it never turns the send's
    // answer into a failure.
    m_envio.imprimirPrimeiraVia = [this](double idCupom, TTipoEnvioNFCe tipo) {
        TQuery q(base());
        q.SQL.Add(QStringLiteral("SELECT CHAVE_ACESSO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.Open();
        // With "I", an NFCe is printed from here only when the print form is L. Forms E and P act
        // only on "R" and give back an empty text.
        try {
            (void)ImprimirNFe_NFCeManagerEdoc(QString::number(qint64(idCupom)),
                                              q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), tipo,
                                              QStringLiteral("I"));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The tape can be null, either because no operation is running or because the caller
            // passed none; the failure is then dropped.
            if (m_fita)
                m_fita->exibirLog(QStringLiteral("   ") + textoErroNFCe(e), CorLog::Vermelho);
        }
    };
}

// Every message goes through the sender's log, which receives the tape and the coupon together.
// Callers pass 0 as idCupom when the message belongs to no particular coupon, as the service
// status does.
void TOperacoesNFCe::log(const QString& texto, TFitaNFCe* fita, double idCupom, CorLog cor)
{
    m_envio.RegistrarLogNFCe(texto, fita, idCupom, cor);
}

// Follows the connection type last given to setarParametrosEDocNFCe, so the coupon queries of this
// class move together to the other database.
QString TOperacoesNFCe::base() const { return BaseCupom(FtipoConexao); }

// Turns missing parameters into an error with a readable message. The reference points into
// m_parametros, so it must not be kept across another call to setarParametrosEDocNFCe, which
// replaces or clears them.
const ParametrosNFCe& TOperacoesNFCe::parametros()
{
    if (!m_parametros)
        throw Exception(
            QStringLiteral("Atenção! Os parâmetros do Manager eDoc do ponto de venda não foram carregados!"));
    return *m_parametros;
}

TRetornoManager TOperacoesNFCe::consultar(const QString& chave, TTipoEnvioNFCe tipo, double idCupom)
{
    return m_envio.consultarDocumentoPorChave(chave, tipo, idCupom);
}

void TOperacoesNFCe::setarParametrosEDocNFCe(double empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                             TOrigemEnvio_Log Origem_Envio_log)
{
    FtipoConexao = tipoConexao;
    auto lidos = LerParametrosNFCe(empresa, Sequencial_PDV, tipoConexao);
    if (!lidos)
        return;
    // The account is defined before the parameters are stored, so the two change together: if the
    // connection refuses the account, both are cleared and the error goes on to the caller.
    try {
        m_conexao.definirConta(lidos->cnpj, lidos->host, lidos->porta, lidos->grupo, lidos->usuario, lidos->senha,
                               lidos->delimitador);
    } catch (...) {
        // Nothing of another company's account goes on.
        m_conexao.esquecerConta();
        m_parametros.reset();
        throw;
    }
    m_parametros = std::move(lidos);
    // The company's environment, until a screen's label says otherwise: a
    // coupon re-sent from here never goes to production by default.
    if (const auto empresaEdoc = LerParametrosEdocEmpresa(empresa))
        m_envio.ambiente =
            empresaEdoc->identificacaoAmbiente == 1 ? QStringLiteral("Produção") : QStringLiteral("Homologação");
    // Company and point of sale are remembered so that motivosContingencia can read the parameters
    // later without being given them again.
    m_empresa = empresa;
    m_pdv = Sequencial_PDV;
    m_envio.fOrigemEnvioNota = Origem_Envio_log;
}

// Loads the parameters on demand when none are held, but does not define the server account; that
// remains the work of setarParametrosEDocNFCe. If nothing is found the list is empty, and the next
// call tries again.
QStringList TOperacoesNFCe::motivosContingencia()
{
    if (!m_parametros)
        m_parametros = LerParametrosNFCe(m_empresa, m_pdv, FtipoConexao);
    return m_parametros ? carregarMotivosContingencia(m_parametros->motivosContingencia) : QStringList();
}

void TOperacoesNFCe::CarregarMotivosContingenciaNFCe(QComboBox& Combo)
{
    Combo.clear();
    Combo.addItems(motivosContingencia());
    // Filling an empty combo box makes Qt select its first item. Going back to -1 leaves no reason
    // chosen until the user picks one.
    Combo.setCurrentIndex(-1);
}

// Active means that the mode request was answered and the answer holds no error text. Network
// failures become false, but an EAbort still reaches the caller, since it stands for an
// interruption and not for the state of the server.
bool TOperacoesNFCe::verificarManagerAtivoNFCe()
{
    try {
        return !TConexaoManager::validaExceptionSemRetornarExcecao(
            m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfce/modo")));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // A server that does not answer is no active one.
        return false;
    }
}

bool TOperacoesNFCe::EnviarNFCe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                TTipoEnvioNFCe TipoEnvio)
{
    // The sender gets the tape as an argument, but its hooks do not: they find it in m_fita, which
    // has to be set before the send starts.
    const FitaDaOperacao fita(m_fita, mmFita);
    return m_envio.EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

TStatusNFCe TOperacoesNFCe::ConsultarStatusNFCe(TFitaNFCe* mmFita)
{
    try {
        log(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString resposta = m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfce/status"));
        // Interpreted before it is written to the tape, so if the interpretation throws, the
        // caller gets the exception and the raw answer is not logged.
        const TStatusNFCe status = ValidarStatusNFCe(resposta);
        log(QStringLiteral("   ") + resposta, mmFita, 0);
        return status;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Whatever standard exception came up leaves as the platform's Exception with the same
        // text, so callers have a single type to catch besides EAbort.
        throw Exception(textoErroNFCe(e));
    }
}

// Consults and tells the result on the tape without applying the situation to the coupon;
// ReenviarNFCe and ResolverNFCe do that. An error from the server passes straight through, and the
// closing lines are then not written.
TRetornoManager TOperacoesNFCe::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TFitaNFCe* mmFita,
                                              TTipoEnvioNFCe TipoEnvio)
{
    const FitaDaOperacao fita(m_fita, mmFita);
    log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
    log(QStringLiteral("Consultando NFCe..."), mmFita, id_Cupom);
    log(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, id_Cupom);
    const TRetornoManager retorno = consultar(chave_Acesso, TipoEnvio, id_Cupom);
    log(QStringLiteral("   ") + retorno.descricaoRetorno, mmFita, id_Cupom);
    log(QStringLiteral("Término da Consulta."), mmFita, id_Cupom);
    log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
    return retorno;
}

// Asks the server to settle a coupon that is stuck half way, then applies the new situation to the
// database. It returns the server's answer to the resolve request, or an empty text when the
// situation did not allow one or the request failed. Server errors are told on the tape and not
// thrown, so a caller has to consult again to learn how the coupon ended.
QString TOperacoesNFCe::ResolverNFCe(double id_cupom, const QString& chave_Acesso, TFitaNFCe* mmFita,
                                     TTipoEnvioNFCe TipoEnvio)
{
    const FitaDaOperacao fita(m_fita, mmFita);
    QString resultado;
    log(kLinhaOperacaoNFCe, mmFita, id_cupom);
    log(QStringLiteral("Consultando a ") + especieCupom(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    try {
        TRetornoManager retorno = consultar(chave_Acesso, TipoEnvio, id_cupom);
        const QString situacao = retorno.situacao.trimmed().toUpper();
        // Compared after trimming and upper-casing, so " Registrada " passes. An authorized or
        // cancelled coupon stops here with a message and is left unchanged.
        if (situacao != u"P" && situacao != u"REGISTRADA" && situacao != u"ENVIADA" && situacao != u"RECEBIDA"
            && situacao != u"REJEITADA") {
            log(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido "
                               "podem ser resolvidos!"),
                mmFita, id_cupom);
        } else {
            log(QStringLiteral("Resolvendo..."), mmFita, id_cupom);
            const QString resposta = m_conexao.postForm(
                m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/%1/resolve").arg(caminhoEspecie(TipoEnvio)),
                {{QStringLiteral("chaveNota"), CodificaURL(chave_Acesso)}});
            // Kept before validaException runs, so that even an error answer is returned:
            // ReenviarNFCe hands it to TratarRejeicaoManagerNFCe, which looks for the error names
            // in it.
            resultado = ReplaceCaracteres(resposta);
            m_conexao.validaException(resposta);
            // The first consultation is out of date once the server has resolved the coupon, so
            // the database must be updated from a second one.
            retorno = consultar(chave_Acesso, TipoEnvio, id_cupom);
            m_envio.aplicarSituacaoCupom(retorno, mmFita, TipoEnvio);
            log(retorno.descricaoRetorno, mmFita, id_cupom);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString mensagem = textoErroNFCe(e);
        log(QStringLiteral("   ") + mensagem, mmFita, id_cupom, CorLog::Vermelho);
        // Assigned on every failure, not only set: a different error clears a stand-by mark left
        // by an earlier coupon.
        m_envio.exceptionStandBy = mensagem.toUpper().contains(u"ESPDMANNFCESTANDBYEXCEPTION");
        // The server keeps a coupon it cannot find, or holds in contingency
        // or stand-by, for later: only the others are discarded there.
        const bool guardado = mensagem.contains(u"EspdManNFCeHandleNotFoundException", Qt::CaseInsensitive)
                              || mensagem.contains(u"O ManagerEdoc está em modo de contingência", Qt::CaseInsensitive)
                              || mensagem.contains(u"EspdManNFCeStandByException", Qt::CaseInsensitive);
        if (!guardado) {
            // A failed discard is only told on the tape. It must not hide the first error or keep
            // the coupon from being reset below.
            try {
                DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& descarte) {
                log(QStringLiteral("   ") + textoErroNFCe(descarte), mmFita, id_cupom, CorLog::Vermelho);
            }
        }
        // Reached whether the discard worked, failed or was skipped, and also when the very first
        // consultation failed.
        m_envio.setarCupomDigitacao(id_cupom);
    }
    log(kLinhaOperacaoNFCe, mmFita, id_cupom);
    return resultado;
}

// Lets the server's situation decide what to do with the coupon, and sends it again only when the
// server reports none. The result tells whether the coupon counts as issued: an already authorized
// one gives true without a new send, a cancelled one gives false.
bool TOperacoesNFCe::ReenviarNFCe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                  const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    const FitaDaOperacao fita(m_fita, mmFita);
    TQuery cupom(base());
    cupom.SQL.Add(
        QStringLiteral("SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE,"
                       "       SITUACAO_CUPOM_IGNORADO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"));
    cupom.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom);
    cupom.Open();
    if (cupom.IsEmpty())
        throw Exception(QStringLiteral("O cupom %1 não existe.").arg(qint64(idCupom)));
    const QString chave = cupom.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    const QString noSistema = cupom.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
    const QString ignorado = cupom.FieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO")).AsString().trimmed();
    // The values are copied out first, so that no cursor stays open during the server calls that
    // follow.
    cupom.Close();
    if (chave.isEmpty())
        return false;

    TRetornoManager retorno = consultar(chave, TipoEnvio, idCupom);
    const QString situacao = retorno.situacao.trimmed().toUpper();
    // The server's word wins over the local one. If the table says P and the server says A, the
    // row is brought to authorized and nothing is transmitted twice.
    if (situacao == u"A") {
        if (noSistema != u"A") {
            log(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da "
                               "situação no sistema."),
                mmFita, idCupom);
            m_envio.setarCupomAutorizado(retorno);
            log(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            log(retorno.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    }
    if (situacao == u"C") {
        log(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação "
                           "no sistema."),
            mmFita, idCupom);
        if (noSistema != u"C") {
            TDatabase* banco = TDatabase::FindDatabase(base());
            TTransaction transacao(*banco);
            // The cancellation date comes from the server's answer and not from the clock, since
            // the coupon was cancelled earlier.
            setarCupomCancelado(base(), idCupom, retorno.dataCancelamento.trimmed(),
                                QStringLiteral("Cancelamento da NFCe"), UserName);
            transacao.Commit();
            log(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            log(retorno.descricaoRetorno, mmFita, idCupom);
        }
        return false;
    }
    if (situacao == u"RECEBIDA" || situacao == u"ENVIADA" || situacao == u"REGISTRADA" || situacao == u"P") {
        // ResolverNFCe does not throw on a server error, so the outcome is read afresh by the
        // consultation below, and only an A counts as success.
        const QString resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        // Only for a pending document may the answer take the coupon off the offline contingency
        // list.
        if (docPendente == 1)
            TratarRejeicaoManagerNFCe(resposta, idCupom);
        retorno = consultar(chave, TipoEnvio, idCupom);
        m_envio.aplicarSituacaoCupom(retorno, mmFita, TipoEnvio);
        return retorno.situacao.trimmed().toUpper() == u"A";
    }
    // Other situations the server knows, REJEITADA among them, are not sent again. The result is
    // then whether the description of the return is free of error text.
    if (!situacao.isEmpty()) {
        retorno = consultar(chave, TipoEnvio, idCupom);
        log(retorno.descricaoRetorno, mmFita, idCupom);
        return !TConexaoManager::validaExceptionSemRetornarExcecao(retorno.descricaoRetorno);
    }
    // The server never saw the coupon.
    if (noSistema == u"P")
        m_envio.setarCupomDigitacao(idCupom);
    if (ignorado == u"N" && noSistema == u"I") {
        setarSituacaoNFCeNaoTransmitida(idCupom);
        log(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"), mmFita, idCupom);
        return false;
    }
    return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// Clears the offline contingency mark when the answer speaks of a late emission time or of
// stand-by, and does nothing for other texts. The comparison is made in upper case and the first
// phrase is written without accents, as it is searched for.
void TOperacoesNFCe::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    const QString maiusculo = retorno.toUpper();
    if (!maiusculo.contains(u"DATA-HORA DE EMISSAO ATRASADA") && !maiusculo.contains(u"ESPDMANNFCESTANDBYEXCEPTION"))
        return;
    TQuery q(base());
    // Restricted to rows still marked 1, so a second call for the same coupon changes nothing.
    q.SQL.Add(
        QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0"
                       " WHERE RESOLVER_CONTINGENCIA_OFFLINE = 1 AND ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.ExecSQL();
}

// Makes no commit of its own: CancelarNFCe calls it inside a transaction, and the protocol must be
// kept or undone together with the cancelled situation.
void TOperacoesNFCe::gravarProtocoloCancelamentoCupom(double idCupom, const QString& protocolo)
{
    try {
        TQuery q(base());
        q.SQL.Add(QStringLiteral(
            "UPDATE ZELVA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: ")
                        + textoErroNFCe(e));
    }
}

// Puts the coupon in situation B and commits at once, from inside the block sent to the database.
// It should not be called with other work pending on the same session, because that COMMIT would
// make it permanent too.
void TOperacoesNFCe::setarSituacaoNFCeNaoTransmitida(double idCupom)
{
    try {
        TQuery q(base());
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(QStringLiteral("  UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = :ID_CUPOM;"));
        q.SQL.Add(QStringLiteral("  COMMIT;"));
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r")
                        + textoErroNFCe(e));
    }
}

// Marks the coupon cancelled in the database, asks the server to cancel it, and keeps the local
// change only if a new consultation answers C. A refusal by the server undoes the change and
// returns normally with the reason on the tape, while an error undoes it, tells the user and ends
// in Abort.
void TOperacoesNFCe::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                                  TFitaNFCe* mmFita, const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    (void)chave_Acesso;  // the coupon's own stored key goes to the server
    const FitaDaOperacao fita(m_fita, mmFita);
    const QString doc = especieCupom(TipoEnvio);
    log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
    log(QStringLiteral("Cancelando ") + doc + QStringLiteral("..."), mmFita, id_Cupom);
    TQuery cupom(base());
    cupom.SQL.Add(
        QStringLiteral("SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,"
                       "       CHAVE_ACESSO, ID_CUPOM FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    cupom.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(id_Cupom);
    cupom.Open();
    if (cupom.IsEmpty() || cupom.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() != u"A") {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
                                  "situação \"Autorizada\"!"),
                   mtWarning, {mbOK});
        log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
        return;
    }
    const QString chave = cupom.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    cupom.Close();

    TDatabase& banco = *TDatabase::FindDatabase(base());
    // If the caller already has a transaction open, this method works inside it and neither
    // commits nor rolls back; both are left to whoever started it.
    const bool transacaoPropria = !banco.InTransaction();
    if (transacaoPropria)
        banco.StartTransaction();
    // Does nothing for a caller's transaction. The InTransaction test also keeps it from rolling
    // back one that has already ended.
    const auto desfazer = [&] {
        if (transacaoPropria && banco.InTransaction())
            banco.Rollback();
    };
    try {
        // Checked before anything is changed, locally or on the server: a coupon of a closed cash
        // register is not cancelled.
        if (fechamentoCaixaRealizado(base(), id_Cupom))
            throw Exception(QStringLiteral("Fechamento de caixa já realizado."));
        // The local change comes first because it can be rolled back and the server's cannot. If
        // the update fails, no request has gone out yet.
        setarCupomCancelado(base(), id_Cupom,
                            toQDateTime(m_modos.fDataServidor()).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                            Justificativa, UserName);
        const ParametrosNFCe& p = parametros();
        // Each value encoded: a "&" or "=" typed in the justification stays
        // in it instead of starting a field of its own.
        const QString resposta = m_conexao.postForm(
            m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/%1/cancela").arg(caminhoEspecie(TipoEnvio)),
            {{QStringLiteral("ChaveNota"), CodificaURL(chave)},
             {QStringLiteral("Justificativa"), CodificaURL(Justificativa)},
             {QStringLiteral("CNPJ"), CodificaURL(p.cnpj)},
             {QStringLiteral("Grupo"), CodificaURL(p.grupo)}});
        m_conexao.validaException(resposta);
        // With "|" as delimiter, "123|7|Evento|aceito" gives protocol "123" and description
        // "Evento|aceito": the second section call has no end, so delimiters inside the
        // description survive.
        const QString& d = m_conexao.delimitador();
        const QString protocolo = resposta.section(d, 0, 0).trimmed();
        const QString descricao = resposta.section(d, 2).trimmed();
        TRetornoManager retorno;
        // The consultation decides, not the wording of the cancel answer. For a type other than
        // these two, retorno stays as constructed and is not taken as a confirmed cancellation.
        if (TipoEnvio == teNFCE || TipoEnvio == TeNFE)
            retorno = consultar(chave, TipoEnvio, id_Cupom);
        if (retorno.situacao.trimmed().toUpper() != u"C") {
            log(QStringLiteral("   ") + descricao, mmFita, id_Cupom, CorLog::Vermelho);
            desfazer();
        } else {
            gravarProtocoloCancelamentoCupom(id_Cupom, protocolo);
            log(QStringLiteral("   Evento Registrado e Vinculado a ") + doc + u'!', mmFita, id_Cupom, CorLog::Verde);
            if (transacaoPropria && banco.InTransaction())
                banco.Commit();
        }
    } catch (const EAbort&) {
        desfazer();
        throw;
    } catch (const std::exception& e) {
        const QString mensagem = textoErroNFCe(e);
        // Undone before the dialog opens, so that no row stays locked while the message waits for
        // the user.
        desfazer();
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + mensagem, mtError, {mbOK});
        log(mensagem, mmFita, id_Cupom, CorLog::Vermelho);
        log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
        // The user has already been told, so the method leaves by the silent exception. Being
        // thrown from a handler, it is not caught by the EAbort clause above.
        Abort();
    }
    log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
}

// Removes the document from the Manager and throws if it refuses. It takes the tape as a parameter
// and does not touch m_fita, because it also runs from the sender's hook in the middle of another
// operation.
void TOperacoesNFCe::DescartarNFCe(double id_cupom, const QString& chave_Acesso, TFitaNFCe* mmFita,
                                   TTipoEnvioNFCe TipoEnvio)
{
    const QString doc = especieCupom(TipoEnvio);
    log(kLinhaOperacaoNFCe, mmFita, id_cupom);
    log(QStringLiteral("   Descartando ") + doc + QStringLiteral("..."), mmFita, id_cupom);
    QString resposta;
    try {
        resposta = m_conexao.postForm(
            m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/%1/descarta").arg(caminhoEspecie(TipoEnvio)),
            {{QStringLiteral("chaveNota"), CodificaURL(chave_Acesso)}});
        // Checked inside the try, so that an error answer gets the same prefix as a failed
        // connection.
        m_conexao.validaException(resposta);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + textoErroNFCe(e));
    }
    log(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    m_conexao.validaException(resposta);
    log(kLinhaOperacaoNFCe, mmFita, id_cupom);
}

// Voids the numbers from NotaIni to NotaFin of a series. No coupon row is touched here; the caller
// gets the split answer and decides what to record.
TRetornoManager TOperacoesNFCe::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                               const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    // The year has two digits and comes from the server's date, not from this machine: 2031 is
    // sent as 31.
    const QString ano = toQDateTime(m_modos.fDataServidor()).toString(QStringLiteral("yy"));
    // Each value encoded, the justification above all: what the user typed
    // never starts a field of its own.
    const QString resposta = m_conexao.postForm(
        m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/%1/inutiliza").arg(caminhoEspecie(TipoEnvio)),
        {{QStringLiteral("Ano"), ano},
         {QStringLiteral("Serie"), CodificaURL(Serie)},
         {QStringLiteral("NFIni"), CodificaURL(NotaIni)},
         {QStringLiteral("NFFin"), CodificaURL(NotaFin)},
         {QStringLiteral("CNPJ"), CodificaURL(parametros().cnpj)},
         {QStringLiteral("Justificativa"), CodificaURL(motivo)}});
    const QString& d = m_conexao.delimitador();
    // Filled before the error test below, so a caller that passes MostrarExcecao as false still
    // receives the protocol, code, description and full text and can judge them itself.
    TRetornoManager retorno;
    retorno.retorno_completo = resposta;
    retorno.protocolo = resposta.section(d, 0, 0);
    retorno.codigoRetorno = resposta.section(d, 1, 1);
    retorno.descricaoRetorno = resposta.section(d, 2);
    // Upper-casing covers any mix of case, but not accents, so the word for rejection is searched
    // for in both spellings.
    const QString maiusculo = resposta.toUpper();
    if (MostrarExcecao
        && (maiusculo.contains(u"EXCEPTION") || maiusculo.contains(u"REJEICAO") || maiusculo.contains(u"REJEIÇÃO")
            || resposta.contains(u"|102|")))
        throw Exception(retorno.descricaoRetorno);
    return retorno;
}

QString TOperacoesNFCe::baixarPdf(const QString& link, const QString& chave)
{
    // The key is checked before the download, so an invalid one costs no request. The same key
    // gives the same file, and a new download replaces the earlier one.
    const QString arquivo = arquivoDaChave(chave, QStringLiteral(".pdf"));
    // The document's own address, asked without the account's cookie: the
    // link may name another host.
    net::HttpClient cliente(net::ClientSettings::fromSettings(QStringLiteral("edoc")));
    const net::HttpResponse resposta = cliente.get(link.trimmed());
    // Without this test the body of an error page would be saved as a PDF and handed to the viewer
    // or the printer.
    if (!resposta.ok())
        throw Exception(QStringLiteral("O PDF não pôde ser baixado de %1: o servidor respondeu %2.")
                            .arg(link.trimmed())
                            .arg(resposta.status));
    gravarArquivoNFCe(arquivo, resposta.body);
    return arquivo;
}

// Returns the document's link when a PDF was fetched, the server's answer when the printing was
// left to the server, and an empty text when the key is empty or the print form has nothing to do
// for this copy.
QString TOperacoesNFCe::ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso,
                                                    TTipoEnvioNFCe TipoEnvio, const QString& TipoImpressao)
{
    (void)ID_CUPOM;
    const QString chave = chave_acesso.trimmed();
    if (chave.isEmpty())
        return QString();
    try {
        const QString url = m_conexao.ServerURL();
        const QString chaveUrl = CodificaURL(chave);
        // This path always opens the PDF and reads no point-of-sale parameters, so it works even
        // before they are loaded. PreviewNFCe relies on that.
        if (TipoEnvio != teNFCE) {
            const QString link = m_conexao.get(url + QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + chaveUrl
                                               + QStringLiteral("&url=1&ModoImpressao=PDF"));
            // The answer is about to be used as an address, so an error text has to be stopped
            // here.
            m_conexao.validaException(link);
            abrirArquivo(baixarPdf(link, chave));
            return link;
        }
        const ParametrosNFCe& p = parametros();
        const QString& forma = p.formaImpressao;
        // The server prints by itself and no file comes to this machine. When no printer is
        // registered, the parameter is left out and not sent empty.
        if (forma == u"E" && TipoImpressao == u"R")
            return m_conexao.get(url + QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveUrl
                                 + QStringLiteral("&Url=0&ModoImpressao=impressora")
                                 + (p.nfceImpressora.isEmpty()
                                        ? QString()
                                        : QStringLiteral("&Impressora=") + CodificaURL(p.nfceImpressora))
                                 + QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
        // The only NFCe form that handles both copies: the PDF is downloaded and printed from this
        // machine, and "R" adds the second-copy text to it.
        if (forma == u"L") {
            const QString link = m_conexao.get(
                url + QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chaveUrl + QStringLiteral("&url=1")
                + (TipoImpressao == u"R" ? QStringLiteral("&TextoLivre=SEGUNDA%20VIA") : QString()));
            m_conexao.validaException(link);
            imprimirArquivo(baixarPdf(link, chave));
            return link;
        }
        // Hands the job to the server's print manager. As with form E, only a reprint gets here.
        if (forma == u"P" && TipoImpressao == u"R")
            return m_conexao.postForm(url + QStringLiteral("/ManagerAPIWeb/printmanager"),
                                      {{QStringLiteral("chave"), chaveUrl},
                                       {QStringLiteral("Visao"), QStringLiteral("TspdNFCe")},
                                       {QStringLiteral("sincronizadopm"), QStringLiteral("0")},
                                       {QStringLiteral("cnpj"), CodificaURL(p.cnpj)},
                                       {QStringLiteral("grupo"), CodificaURL(p.grupo)}});
        // Form E or P with a first copy, or an unknown or empty form: nothing is printed, and this
        // is not an error.
        return QString();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(textoErroNFCe(e));
    }
}

// Always asks for the second copy ("R"), so what happens depends on the print form of the point of
// sale.
void TOperacoesNFCe::ImprimirNFCe(const QString& chave_acesso, TFitaNFCe* mmFita)
{
    const FitaDaOperacao fita(m_fita, mmFita);
    (void)ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, teNFCE, QStringLiteral("R"));
}

void TOperacoesNFCe::PreviewNFCe(const QString& chave_acesso, TFitaNFCe* mmFita)
{
    const FitaDaOperacao fita(m_fita, mmFita);
    log(kLinhaOperacaoNFCe, mmFita, 0);
    log(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // Through the NF-e path, which fetches the PDF and opens it.
    (void)ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TeNFE, QStringLiteral("I"));
    log(kLinhaOperacaoNFCe, mmFita, 0);
}

void TOperacoesNFCe::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso,
                                     TFitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    // Without recipients there is neither a request nor a line on the tape.
    if (Emails.isEmpty())
        return;
    const FitaDaOperacao fita(m_fita, mmFita);
    log(kLinhaOperacaoNFCe, mmFita, idCupom);
    log(QStringLiteral("Enviando e-mail..."), mmFita, idCupom);
    QString resposta;
    // Holds resposta by reference, so it logs the text the request puts there later and not the
    // empty one of this moment.
    const auto concluir = [&] {
        log(QStringLiteral("   ") + resposta, mmFita, idCupom);
        log(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, idCupom);
        log(kLinhaOperacaoNFCe, mmFita, idCupom);
    };
    try {
        resposta = m_conexao.postForm(
            m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/%1/email").arg(caminhoEspecie(TipoEnvio)),
            {{QStringLiteral("EmailDestinatario"), CodificaURL(Emails)},
             {QStringLiteral("ChaveNota"), CodificaURL(Chave_Acesso)}});
        m_conexao.validaException(resposta);
    } catch (...) {
        concluir();
        throw;
    }
    concluir();
}

// Fetches the XML of the authorized document, saves it in the temporary folder under its key and
// offers to open it. An answer without XML is told on the tape and does not throw.
void TOperacoesNFCe::RecuperarXMLNFCe(const QString& chave_acesso, TFitaNFCe* mmFita, double id_Cupom,
                                      TTipoEnvioNFCe TipoEnvio)
{
    const QString chave = chave_acesso.trimmed();
    if (chave.isEmpty())
        return;
    const FitaDaOperacao fita(m_fita, mmFita);
    // Built before the first log line and the request: an invalid key throws with nothing written
    // and nothing asked.
    const QString arquivo = arquivoDaChave(chave, QStringLiteral(".xml"));
    log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
    log(QStringLiteral("Recuperando o xml..."), mmFita, id_Cupom);
    const bool nfce = TipoEnvio == teNFCE;
    // The two types differ in path and in Visao. The filter takes only authorized records of the
    // key, highest handle first; the + signs stand for spaces in the query text, so they must stay
    // outside CodificaURL.
    const QString resposta = m_conexao.get(
        m_conexao.ServerURL()
        + (nfce ? QStringLiteral("/ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=")
                : QStringLiteral("/ManagerAPIWeb/nfe/consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave="))
        + CodificaURL(chave) + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
    m_conexao.validaException(resposta);
    const QString xml = limparCDATA(resposta);
    if (!xml.trimmed().isEmpty()) {
        // Written before the question to the user, so the file is there even if the answer is no.
        gravarArquivoNFCe(arquivo, xml.toUtf8());
        log(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, id_Cupom);
        if (MessageDlg(
                QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº %1?").arg(qint64(id_Cupom)),
                mtConfirmation, {mbYes, mbNo})
            == mrYes)
            abrirArquivo(arquivo);
    } else {
        log(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, id_Cupom);
    }
    log(kLinhaOperacaoNFCe, mmFita, id_Cupom);
}

}  // namespace zelva::edoc
