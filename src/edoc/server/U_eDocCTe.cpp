// The manager's entries for transport documents: the CT-e a caller hands
// over (key 15 of ZELVA.CLAUSULA_IN) on the CTe page, or the CT-e of the
// trips it hands over (key 14) on the Viagem page. Each sets the screen up
// for CT-e, connects to the server by the first CT-e's emitter and shows the
// screen modally; with nothing to manage it warns and shows nothing.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "edoc/server/U_eDoc.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

void TF_eDoc::arranjarTelaCTe(QWidget* pagina)
{
    {
        const QSignalBlocker semTroca(PageControl1);
        for (QWidget* aba : {TabSheetMDFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe,
                             TabSheetViagem, TabSheetCTe, TabSheetDFe})
            PageControl1->setTabVisible(PageControl1->indexOf(aba), aba == pagina);
        if (pagina == TabSheetCTe)
            PageControl1->setCurrentWidget(TabSheetCTe);
    }
    btnExportaRomaneioExcel->setVisible(false);
    Panel4->setVisible(true);
    Panel1->setVisible(true);
    // CT-e are printed as DACTE by the server, never on a pre-printed form.
    Pnl_Impressao->setVisible(false);
    btnDocumentos->setVisible(true);
    btnCertificados->setVisible(false);
    btnTermoCompromisso->setVisible(false);
    btnComprovantes->setVisible(false);
    LblDanfeDacte->setText(QStringLiteral("DACTE"));
}

void TF_eDoc::conectarCTe(TQuery& ctes)
{
    if (!consultaServidorAoAbrir)
        return;
    const double empresa = ctes.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    m_conexao.ConfigurarConexaoManager(ctes.FieldByName(QStringLiteral("CNPJ")).Value(), empresa);
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(empresa);
    carregarModosCTe();
}

bool TF_eDoc::prepararCTe()
{
    arranjarTelaCTe(TabSheetCTe);
    Q_Cte.Close();
    Q_Cte.Open();
    if (Q_Cte.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, {mbOK});
        return false;
    }
    conectarCTe(Q_Cte);
    return true;
}

bool TF_eDoc::prepararViagem()
{
    arranjarTelaCTe(TabSheetViagem);
    Q_Viagem.Close();
    Q_Viagem.Open();
    if (Q_Viagem.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), mtWarning, {mbOK});
        return false;
    }
    conectarCTe(Q_Viagem);
    v_id_viagem_romaneio = Q_Viagem.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger();
    gancho("verificarMDFeRomaneioViagem");
    return true;
}

void TF_eDoc::gerenciarCTe()
{
    if (prepararCTe())
        (void)ShowModal(*this);
}

void TF_eDoc::gerenciarViagem()
{
    if (prepararViagem())
        (void)ShowModal(*this);
}

}  // namespace zelva::edoc
