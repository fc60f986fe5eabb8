// The MDF-e page's operations on its selected manifests: cancellation (with
// the cancellation dialog), closing ("Encerra"), one more driver ("Inserir
// Condutor"), the e-mail resend, the XML export, the DAMDFE preview as one
// merged PDF and the observations.
#include <QDateTime>
#include <QDialog>
#include <QPushButton>

#include "edoc/kit/ConfiguracaoKit.h"
#include "edoc/server/EventosMDFe.h"
#include "edoc/server/GerenciadorCancelamentoTela.h"
#include "edoc/server/ImpressaoEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "edoc/server/U_eDocObservacao.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

// The current manifest of a selection as the page's checks read it.
ManifestoSelecionado manifestoDaLinha(TQuery& selecao)
{
    return {.numero = selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString().trimmed(),
            .situacao = selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString(),
            .formaEmissao = selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger()};
}

QList<ManifestoSelecionado> manifestosSelecionados(TQuery& selecao)
{
    QList<ManifestoSelecionado> lista;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        lista.append(manifestoDaLinha(selecao));
    selecao.First();
    return lista;
}

// A refusal's warning; false when there was one.
bool aceitaSelecaoMDFe(const QString& recusa)
{
    if (recusa.isEmpty())
        return true;
    MessageDlg(recusa, mtWarning, {mbOK});
    return false;
}

// The employees of the driver function, with their entity's CPF.
const char* const kPesquisaCondutor =
    "SELECT /*PRG# 9100*/ F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", F.NOME \"Nome\"\n"
    "  FROM ZELVA_RH.FUNCIONARIO F JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE F.CODIGO_FUNCAO = :CODIGO_FUNCAO\n"
    " ORDER BY F.CODIGO_FUNCIONARIO";

}  // namespace

void TF_eDoc::ligarOperacoesMDFe()
{
    m_operacoesMDFe.consultarMDFePorChave = [this](const QString& chave, double id) {
        return m_envioMDFe.consultarMDFePorChave(chave, id);
    };
    m_operacoesMDFe.setarSituacaoMDFeProcessamento = setarSituacaoMDFeProcessamento;
    m_operacoesMDFe.exibirRetornoMDFe = [this](const TRetornoManager& retorno) {
        m_envioMDFe.exibirRetornoMDFe(retorno);
    };
    m_operacoesMDFe.limparProgresso = [this] { RichProgresso->clear(); };
    // The answers of a send or a resolve that say closed or cancelled.
    m_envioMDFe.situacoes.encerrado = &TOperacoesMDFe::setarSituacaoMDFeEncerrado;
    m_envioMDFe.situacoes.cancelado = [this](double id, const QString& chave) {
        m_operacoesMDFe.setarSituacaoMDFeCancelado(id, chave);
    };
}

// Cancellation.

bool TF_eDoc::verificarSelecaoCancelamentoMDFe(TQuery& selecao)
{
    m_cancelamento.dados.vTipoNotaCancelamento = QStringLiteral("0");
    return aceitaSelecaoMDFe(recusaCancelamentoMDFe(manifestosSelecionados(selecao)));
}

void TF_eDoc::cancelarFacadeMDFe()
{
    TQuery& selecao = selecionarMDFe();
    try {
        if (!verificarSelecaoCancelamentoMDFe(selecao)) {
            habilitarBotoes(true, false);
            return;
        }
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mtConfirmation, {mbYes, mbNo})
            != mrYes) {
            habilitarBotoes(true, false);
            return;
        }
        // The dialog holds the manager's face and its list: the face
        // outlives it.
        TQuery semNotas;
        GerenciadorCancelamentoTela gerenciador(*this, semNotas, false, 1);
        std::unique_ptr<QDialog> dialogo = ScreenRegistry::instance().build(QStringLiteral("TF_eDocCancelamento"));
        auto* face = dynamic_cast<IDialogoCancelamento*>(dialogo.get());
        if (!face)
            throw Exception(QStringLiteral("A tela TF_eDocCancelamento não é o diálogo de cancelamento."));
        if (!Q_ParametrosVendas.Active() && !selecao.IsEmpty())
            abrirParametros(selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        RichProgresso->clear();
        m_cancelamento.dados.vJustificativaCancelamento.clear();
        m_cancelamento.dados.vConfirmaCancelamento = false;
        habilitarBotoes(false, false);
        face->ligarGerenciador(gerenciador);
        gerenciaCancelamentoMDFe(selecao, *face, [&dialogo] { (void)ShowModal(*dialogo); });
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoMDFe(selecao);
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaCancelamentoMDFe(TQuery& selecao, IDialogoCancelamento& dialogo,
                                       const std::function<void()>& mostrar)
{
    dialogo.limparJustificativa();
    dialogo.validaReimpressao(m_cancelamento.dados.vTipoNotaCancelamento);
    mostrar();
    if (!m_cancelamento.dados.vConfirmaCancelamento)
        return;
    consultarStatusServicoMDFe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        m_operacoesMDFe.cancelarMDFe(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat(),
                                     m_cancelamento.dados.vJustificativaCancelamento,
                                     m_cancelamento.dados.vConfirmaCancelamento);
    remarcarSelecaoMDFe(selecao);
}

// Closing.

void TF_eDoc::btnEncerraClick()
{
    // Closing changes the manifest at the authority: the right to change
    // fiscal documents, as sending.
    if (!podeAlterarDocumentos())
        return;
    encerrarFacade();
}

void TF_eDoc::encerrarFacade()
{
    if (!verificarAbaMDFeAtiva())
        return;
    if (MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    TQuery& selecao = selecionarMDFe();
    try {
        RichProgresso->clear();
        habilitarBotoes(false, false);
        gerenciaEncerramentoMDFe(selecao);
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoMDFe(selecao);
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaEncerramentoMDFe(TQuery& selecao)
{
    consultarStatusServicoMDFe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        m_operacoesMDFe.EncerrarManifesto(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    remarcarSelecaoMDFe(selecao);
}

// One more driver.

void TF_eDoc::btnInserirCondutorClick()
{
    if (!podeAlterarDocumentos())
        return;
    IncluirCondutorMDFe(selecionarMDFe());
}

QString TF_eDoc::pesquisarCondutor()
{
    const QVariant codigo = PesquisaGlobal5ComValores(
        QString::fromUtf8(kPesquisaCondutor),
        {{QStringLiteral("CODIGO_FUNCAO"), PegaConfiguracao(QStringLiteral("CODIGO_FUNCAO_MOTORISTA"))}}, 1, 3, 1);
    return codigo.isNull() ? QString() : codigo.toString().trimmed();
}

void TF_eDoc::IncluirCondutorMDFe(TQuery& selecao)
{
    const QString codigo = pesquisarCondutor();
    if (codigo.isEmpty())
        return;
    const std::optional<CondutorMDFe> condutor = TOperacoesMDFe::buscarCondutor(codigo);
    exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), CorLog::Preto);
    if (!condutor) {
        exibirLog(QStringLiteral("Condutor ") + codigo + QStringLiteral("não localizado..."), CorLog::Vermelho);
        return;
    }
    m_operacoesMDFe.IncluirCondutorMDFe(selecao, *condutor);
}

// E-mail and XML.

bool TF_eDoc::verificaSelecaoReenviarEmailMDFe(TQuery& query)
{
    return aceitaSelecaoMDFe(recusaEmailMDFe(manifestosSelecionados(query)));
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(TQuery& query)
{
    for (query.First(); !query.Eof(); query.Next()) {
        try {
            m_operacoesMDFe.enviarEmailMDFe(query.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                                            query.FieldByName(QStringLiteral("ID_MDFE")).AsFloat(),
                                            query.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString());
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The manifest's other addresses wait for the next resend; the
            // next manifest goes on.
            exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
            habilitarBotoes(true, false);
        }
    }
}

void TF_eDoc::reenviarEmailMDFeFacade()
{
    TQuery& selecao = selecionarMDFe();
    if (verificaSelecaoReenviarEmailMDFe(selecao)
        && MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), mtConfirmation, {mbYes, mbNo}) == mrYes) {
        RichProgresso->clear();
        habilitarBotoes(false, false);
        gerenciaReenvioEmailsMDFe(selecao);
    }
    habilitarBotoes(true, false);
}

bool TF_eDoc::verificaSelecaoExportaXMLMDFe(TQuery& query)
{
    return aceitaSelecaoMDFe(recusaExportacaoMDFe(manifestosSelecionados(query)));
}

void TF_eDoc::exportarXmlMDFe(const QString& chave, const QString& pasta)
{
    try {
        m_operacoesMDFe.exportarXmlMDFe(chave, pasta);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        MessageBox(QStringLiteral("Problemas ao exportar XML!\r") + texto, windowTitle(), MB_ICONERROR);
        habilitarBotoes(true, false);
        throw Exception(texto);
    }
}

// Preview.

void TF_eDoc::btnPreviewClick()
{
    if (verificarAbaMDFeAtiva()) {
        previewMDFe();
        return;
    }
    previewFacade();
}

void TF_eDoc::previewMDFe()
{
    habilitarBotoes(false, false);
    try {
        TQuery& selecao = selecionarMDFe();
        if (selecao.IsEmpty()) {
            avisaNenhumDocumentoImpressao();
            habilitarBotoes(true, false);
            return;
        }
        const QString pasta = GetNomeDiretorioTemp();
        QStringList recusados;
        QStringList baixados;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const ManifestoSelecionado manifesto = manifestoDaLinha(selecao);
            if (!imprimivelMDFe(manifesto)) {
                recusados << manifesto.numero;
                continue;
            }
            baixados << m_operacoesMDFe.baixarDamdfe(selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                                                     pasta);
        }
        if (!recusados.isEmpty())
            MessageDlg(avisoPreviewMDFe(recusados, !baixados.isEmpty()), mtWarning, {mbOK});
        // The warning says the others were printed: they are shown.
        if (!baixados.isEmpty())
            AbreArquivo(JuntaPDF(baixados,
                                 QStringLiteral("MDFe")
                                     + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                     + QStringLiteral(".pdf"),
                                 pasta));
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
}

// Observations.

bool TF_eDoc::verificarSelecaoObservacoesMDFe(TQuery& query)
{
    return aceitaSelecaoMDFe(recusaObservacoesMDFe(manifestosSelecionados(query)));
}

void TF_eDoc::btnObservacaoMDFeClick()
{
    TQuery& selecao = selecionarMDFe();
    if (!verificarSelecaoObservacoesMDFe(selecao))
        return;
    selecao.First();
    Q_Observacoes.Close();
    Q_Observacoes.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(QVariant());
    Q_Observacoes.ParamByName(QStringLiteral("ID_CTE")).SetValue(QVariant());
    Q_Observacoes.ParamByName(QStringLiteral("ID_MDFE"))
        .SetAsFloat(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    Q_Observacoes.Open();
    TF_eDocObservacao editor(this);
    editor.prc_set_situacaoDocumento(selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString());
    editor.prc_set_tipoObservacao(
        Q_Observacoes.IsEmpty() ? QString() : Q_Observacoes.FieldByName(QStringLiteral("TIPO")).AsString());
    editor.prc_set_database(Q_Observacoes.Database());
    editor.prc_set_dsObservacoes(DS_Observacoes);
    editor.prc_set_telaEdoc(*this);
    editor.prc_set_selecaoMDFe(selecao);
    (void)ShowModal(editor);
}

}  // namespace zelva::edoc
