#include "edoc/server/OperacoesCFe.h"

#include <memory>

#include "edoc/server/CancelamentoCupom.h"
#include "edoc/server/CfeSat.h"
#include "edoc/server/Tx2NFCe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kTracosCFe = QStringLiteral("----------------------------------------");

QString erroCFe(const std::exception& e) { return QString::fromUtf8(e.what()); }

bool deixadoNoSat(const QString& situacao) { return situacao == u"R" || situacao == u"A" || situacao == u"C"; }

QString situacaoCupomCFe(const QString& base, double idCupom)
{
    TQuery q(base);
    q.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"));
    q.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    if (q.IsEmpty())
        throw Exception(QStringLiteral("O cupom %1 não existe.").arg(qint64(idCupom)));
    return q.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
}

}  // namespace

TOperacoesCFe::TOperacoesCFe(TEnvioNFCe& envio, TModosPDV& modos) : m_envio(envio), m_modos(modos) {}

bool TOperacoesCFe::existeCST900(double idCupom) const
{
    TQuery q(BaseCupom(tipoConexao));
    q.SQL.Add(
        QStringLiteral("SELECT MAX(I.ID_CUPOM) EXISTE FROM ZELVA_PDV.CUPOM_ITEM I"
                       " WHERE I.ID_CUPOM = :P_ID_CUPOM AND I.ICMS_CST = '900'"));
    q.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    return !q.IsEmpty() && !q.FieldByName(QStringLiteral("EXISTE")).IsNull();
}

TRetornoManager TOperacoesCFe::EnviarCFeSAT(double id_Cupom, TFitaNFCe* mmFita,
                                            const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio)
{
    TRetornoManager retorno;
    retorno.id_documento = id_Cupom;
    const auto registrar = [&](const QString& texto, CorLog cor = CorLog::Preto) {
        m_envio.RegistrarLogNFCe(texto, mmFita, id_Cupom, cor);
    };
    std::unique_ptr<TSAT> sat;
    try {
        sat = std::make_unique<TSAT>(tipoConexao, id_Cupom);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A point of sale without its SAT's parameters: the message, and
        // nothing sent.
        retorno.descricaoRetorno = erroCFe(e);
        try {
            registrar(retorno.descricaoRetorno, CorLog::Vermelho);
        } catch (const std::exception&) {
            // The tape has the line; the missing parameters are what is told.
        }
        return retorno;
    }
    // The closing lines are written whatever happened; a failure of the
    // coupon's log there leaves the outcome as it is (the tape has them).
    const auto fechar = [&] {
        for (const QString& linha : {QStringLiteral(" "), QStringLiteral("Término do Envio da CFe ao SAT"), kTracosCFe})
            try {
                registrar(linha);
            } catch (const std::exception&) {
                // Only the coupon's log missed the line.
            }
    };
    try {
        registrar(QString());
        registrar(kTracosCFe);
        registrar(QStringLiteral("Início do Envio da CFe ao SAT"));
        registrar(QStringLiteral(" "));
        m_envio.setarCupomProcessamento(id_Cupom);
        const bool cst900 = existeCST900(id_Cupom);
        registrar(QStringLiteral("   Enviando arquivo..."));
        TRetornoManager enviado;
        enviado.id_documento = id_Cupom;
        sat->enviarCFESat(cst900, TipoEnvio, enviado);
        retorno = enviado;
        registrar(QStringLiteral("   Aguardando retorno do SAT..."));
        registrar(QStringLiteral("   Processando retorno do SAT..."));
        if (retorno.situacao == u"A")
            registrar(QStringLiteral("Autorizado o uso da CFe"), CorLog::Verde);
        else if (FormaEmissaoSelecionada.codigo == 1 || !deixadoNoSat(retorno.situacao))
            registrar(retorno.descricaoRetorno, CorLog::Vermelho);
        else
            registrar(retorno.descricaoRetorno, CorLog::Verde);
    } catch (const EAbort&) {
        fechar();
        throw;
    } catch (const std::exception& e) {
        retorno.descricaoRetorno = erroCFe(e);
        try {
            registrar(retorno.descricaoRetorno, CorLog::Vermelho);
        } catch (const std::exception&) {
            // The send's own failure is the one told; the tape has the line.
        }
    }
    fechar();
    return retorno;
}

bool TOperacoesCFe::ReenviarCFe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                const QString&, TTipoEnvioNFCe)
{
    const QString base = BaseCupom(tipoConexao);
    const QString situacao = situacaoCupomCFe(base, idCupom);
    TSAT sat(tipoConexao, idCupom);
    TRetornoManager noSat;
    bool encontrado = true;
    try {
        sat.ConsultarCFeSAT(noSat);
    } catch (const TRegistroNaoEncontrado&) {
        encontrado = false;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(erroCFe(e));
    }
    // The SAT's record wins: the query has already brought the coupon in
    // line with it.
    if (encontrado && (noSat.situacao == u"A" || noSat.situacao == u"C")) {
        m_envio.RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        m_envio.RegistrarLogNFCe(noSat.descricaoRetorno, mmFita, idCupom);
        return true;
    }
    if (situacao == u"P")
        m_envio.setarCupomDigitacao(idCupom);
    return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TeCFE).situacao == u"A";
}

void TOperacoesCFe::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                                TFitaNFCe* mmFita, const QString& UserName, TTipoEnvioNFCe)
{
    const QString base = BaseCupom(tipoConexao);
    TSAT sat(tipoConexao, id_Cupom);
    const QString documento = QStringLiteral("CFe");
    const auto registrar = [&](const QString& texto, CorLog cor = CorLog::Preto) {
        m_envio.RegistrarLogNFCe(texto, mmFita, id_Cupom, cor);
    };
    registrar(kTracosCFe);
    registrar(QStringLiteral("Cancelando ") + documento + QStringLiteral("..."));
    TQuery cancelamento(base);
    cancelamento.SQL.Add(
        QStringLiteral("SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,"
                       "       CHAVE_ACESSO, ID_CUPOM FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM"));
    cancelamento.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_Cupom);
    cancelamento.Open();
    if (cancelamento.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() != u"A") {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"),
                   mtWarning, {mbOK});
        registrar(kTracosCFe);
        return;
    }
    // The SAT cancels the CF-e the coupon holds; the caller's key serves a
    // coupon that has none.
    const QString guardada = cancelamento.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    const QString chave = guardada.isEmpty() ? chave_Acesso.trimmed() : guardada;
    cancelamento.Close();
    TDatabase* conexao = TDatabase::FindDatabase(base);
    if (!conexao)
        throw Exception(QStringLiteral("A conexão \"%1\" do ponto de venda não está aberta.").arg(base));
    bool cancelado = false;
    QString recusa;
    try {
        if (!conexao->InTransaction())
            conexao->StartTransaction();
        if (fechamentoCaixaRealizado(base, id_Cupom))
            throw Exception(QStringLiteral("Fechamento de caixa já realizado."));
        setarCupomCancelado(base, id_Cupom,
                            toQDateTime(m_modos.fDataServidor()).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                            Justificativa, UserName);
        TRetornoManager retorno;
        sat.CancelarCFESAT(chave, retorno);
        cancelado = retorno.situacao == u"C";
        if (cancelado) {
            conexao->Commit();
        } else {
            recusa = retorno.descricaoRetorno;
            conexao->Rollback();
        }
    } catch (const EAbort&) {
        if (conexao->InTransaction())
            conexao->Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString mensagem = erroCFe(e);
        // Nothing stays written, and nothing is held while the box waits.
        if (conexao->InTransaction())
            conexao->Rollback();
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + mensagem, mtError, {mbOK});
        registrar(mensagem, CorLog::Vermelho);
        registrar(kTracosCFe);
        Abort();
    }
    // Told after the commit or the rollback, so the coupon's log keeps the
    // line either way.
    if (cancelado)
        registrar(QStringLiteral("Evento Registrado e Vinculado a ") + documento + u'!', CorLog::Verde);
    else
        registrar(recusa, CorLog::Vermelho);
    registrar(kTracosCFe);
}

}  // namespace zelva::edoc
