// The manager's MDF-e page: the entry by the manifests a caller hands over
// (key 16 of ZELVA.CLAUSULA_IN), the manifests of the loading list or trip
// in view, their selection, and the send and resolve of the ticked ones.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

void TF_eDoc::ligarMDFe()
{
    m_envioMDFe.lerModoMDFe = [this] {
        ModoMDFe modo;
        modo.forma = lerModoMDFe();
        modo.motivoContingencia = lerMotivoContingencia();
        return modo;
    };
    m_envioMDFe.consultarStatusServicoMDFe = [this] { consultarStatusServicoMDFe(); };
    m_envioMDFe.limparProgresso = [this] { RichProgresso->clear(); };
    m_envioMDFe.remarcarSelecaoMDFe = [this](TQuery& selecao) { remarcarSelecaoMDFe(selecao); };
    ganchosPasso[QStringLiteral("verificarMDFeRomaneioViagem")] = [this](TQuery&) {
        verificarMDFeRomaneioViagem(v_sequencial_romaneio_selecionado, v_id_viagem_romaneio);
    };
    // A driver is added to authorised manifests only: the button lives on
    // the MDF-e page.
    btnInserirCondutor->setVisible(false);
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { btnInserirCondutor->setVisible(PageControl1->currentWidget() == TabSheetMDFe); });
}

bool TF_eDoc::prepararMDFe()
{
    mostrarSomente(TabSheetMDFe);
    PageControl1->setCurrentWidget(TabSheetMDFe);
    btnExportaRomaneioExcel->setVisible(false);
    Panel4->setVisible(true);
    Panel1->setVisible(true);
    Pnl_Impressao->setVisible(false);
    for (QPushButton* botao : {btnEncerra, btnPreview, btnExporta, btnInserirCondutor})
        botao->setVisible(true);
    for (QPushButton* botao : {btnComprovantes, btnInutiliza, btnDocumentos, btnTermoCompromisso, btnCertificados})
        botao->setVisible(false);
    LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
    Q_MDFe.Close();
    Q_MDFe.Open();
    if (Q_MDFe.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, {mbOK});
        return false;
    }
    if (!consultaServidorAoAbrir)
        return true;
    const double empresa = Q_MDFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    m_conexao.ConfigurarConexaoManager(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value(), empresa);
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    carregarMotivosContingencia(empresa);
    carregarModosMDFe();
    return true;
}

void TF_eDoc::gerenciarMDFe()
{
    if (prepararMDFe())
        (void)ShowModal(*this);
}

void TF_eDoc::verificarMDFeRomaneioViagem(int sequencial_romaneio, int id_cte_viagem)
{
    ReabreQuery(Q_VerificaFatVia_MDFe, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencial_romaneio},
                                        {QStringLiteral("ID_CTE_VIAGEM"), id_cte_viagem}});
    if (Q_VerificaFatVia_MDFe.IsEmpty())
        return;
    habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem)
{
    Q_MDFe.Close();
    Q_MDFe.SQL.SetText(Q_MDFeRomaneioViagem.SQL.Text());
    Q_MDFe.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsInteger(sequencial_romaneio);
    Q_MDFe.ParamByName(QStringLiteral("ID_CTE_VIAGEM")).SetAsInteger(id_cte_viagem);
    Q_MDFe.Open();
    if (!Q_MDFe.IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetMDFe), true);
}

void TF_eDoc::Q_ViagemAfterScroll(TQuery& DataSet)
{
    if (paginaVisivel(TabSheetRomaneio) || !DataSet.Active() || DataSet.IsEmpty())
        return;
    const int viagem = DataSet.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger();
    if (viagem == v_sequencial_viagem_selecionada)
        return;
    v_sequencial_viagem_selecionada = viagem;
    verificarMDFeRomaneioViagem(0, viagem);
}

TQuery& TF_eDoc::selecionarMDFe()
{
    LimpaClausulaIn(1);
    if (Q_MDFe.Active()) {
        for (Q_MDFe.First(); !Q_MDFe.Eof(); Q_MDFe.Next())
            if (Q_MDFe.FieldByName(QStringLiteral("SEL")).AsString() == u"1")
                InsereClausulaIn(1, Q_MDFe.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
        Q_MDFe.First();
    }
    Q_MDFeSelecionado.Close();
    Q_MDFeSelecionado.Open();
    return Q_MDFeSelecionado;
}

void TF_eDoc::marcarSelecaoMDFe(int valor)
{
    if (Q_MDFe.Active())
        marcarLinhas(Q_MDFe, valor);
}

void TF_eDoc::inverterSelecaoMDFe()
{
    if (Q_MDFe.Active())
        marcarLinhas(Q_MDFe, -1);
}

void TF_eDoc::remarcarSelecaoMDFe(TQuery& processados)
{
    try {
        QSet<qint64> ids;
        if (processados.Active())
            for (processados.First(); !processados.Eof(); processados.Next())
                ids.insert(processados.FieldByName(QStringLiteral("ID_MDFE")).AsInteger());
        TDatabase& base = BaseDeDados();
        if (base.InTransaction())
            base.Rollback();
        Q_MDFe.Close();
        Q_MDFe.Open();
        for (Q_MDFe.First(); !Q_MDFe.Eof(); Q_MDFe.Next()) {
            if (!ids.contains(Q_MDFe.FieldByName(QStringLiteral("ID_MDFE")).AsInteger()))
                continue;
            Q_MDFe.Edit();
            Q_MDFe.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            Q_MDFe.Post();
        }
        Q_MDFe.First();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), CorLog::Preto);
    }
}

void TF_eDoc::Q_MDFeAfterOpen(TQuery& DataSet)
{
    DataSet.SetDisplayFormat(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"), QStringLiteral("#,0.00"));
    DataSet.SetDisplayFormat(QStringLiteral("TOTAL_QUANTIDADE_DOC"), QStringLiteral("#,0"));
}

void TF_eDoc::enviarMDFeFacade()
{
    habilitarBotoes(false, false);
    try {
        m_envioMDFe.gerenciaEnvioMDFe(selecionarMDFe());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::resolverMDFeFacade()
{
    habilitarBotoes(false, false);
    try {
        m_envioMDFe.gerenciaResolucaoMDFe(selecionarMDFe());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

}  // namespace zelva::edoc
