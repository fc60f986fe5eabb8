/*
 * Extends the print dialog with hidden export and mail buttons and with the operations a derived
 * screen calls to preview a report, export it or open a finished spreadsheet. The direct export
 * methods write to a path they are given, while exportar_relatorio hands the query and the report
 * to a dialog. The demo class at the end shows the whole path: it opens a query, lays it out in a
 * grid view, builds a listing from that view and offers both query and listing for export. Its
 * preview and print handlers are reached through the guard of TF_Print_Form.
 */
#include "frame/forms/C_Print_Form5.h"

#include <QAction>
#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>

#include "frame/reports/U_Listagem5.h"
#include "frame/reports/U_RelatorioExportar.h"
#include "frame/search/C_PesquisaBase.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/office/Spreadsheet.h"
#include "platform/report/Report.h"
#include "platform/report/U_Preview.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The base constructor has already built the tool bar and bound the guarded handlers, so this one
// renames the form, changes hints and adds to the bar.
TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Print_Form(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    B_Visualiza->setToolTip(QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime->setToolTip(QStringLiteral("Imprimir o relatório"));
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    B_Exportar = criaBotao(ToolBar1, "B_Exportar", QStringLiteral("E&xportar"), QStringLiteral("Exportar"), QSize(70, 26),
                           B_Sair);
    B_Envia = criaBotao(ToolBar1, "B_Envia", QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"), QSize(70, 26),
                        B_Sair);
    // Both go before the divider that parts the report's buttons from Sair.
    for (QAction* action : ToolBar1->actions())
        if (ToolBar1->widgetForAction(action) == B_Exportar || ToolBar1->widgetForAction(action) == B_Envia)
            ToolBar1->insertAction(ToolButton7, action);
    // QToolBar ties the visibility of a widget to the action that carries it, so the tool bar is
    // passed along with the button.
    mostraBotao(ToolBar1, B_Exportar, false);
    mostraBotao(ToolBar1, B_Envia, false);
    ToolButton1 = ToolBar1->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
}

void TF_Print_Form5::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo); }

// Asks only when something already stands at caminho. An answer other than Yes counts as a
// refusal, and the callers then return without writing or telling anything.
bool TF_Print_Form5::podeGravar(const QString& caminho)
{
    if (!QFileInfo::exists(caminho))
        return true;
    return MessageDlg(QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
                      mtWarning, {mbYes, mbNo})
           == mrYes;
}

void TF_Print_Form5::Preview(QObject*, TQuickRep& Report)
{
    TF_Preview F_Preview(this);
    F_Preview.Execute(Report);
}

// A failure while reading the query or writing the file leaves this method as an exception, before
// the success message; exportar_excel2 tells it in a message instead.
void TF_Print_Form5::exportar_excel(TQuery& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (!podeGravar(caminho))
        return;
    {
        // The inner block ends ampulheta before the success message opens. In the outer scope it
        // would last until the user had closed that message.
        const Ampulheta ampulheta;
        Sheet sheet = SheetFromDataSet(Q_Registro);
        const std::size_t colunas = NumeroTotalColunas > 0 ? std::size_t(NumeroTotalColunas) : sheet.columns.size();
        // The sheet is only ever cut, never widened. For a query of 5 fields, 3 keeps the first
        // three, while 0, a negative number or 8 keeps all five.
        if (colunas < sheet.columns.size()) {
            sheet.columns.resize(colunas);
            for (auto& row : sheet.rows)
                row.resize(colunas);
        }
        WriteXlsx(sheet, caminho);
    }
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, {mbOK});
}

void TF_Print_Form5::exportar_excel2(TQuery& Q_Registro, const QString& caminho)
{
    try {
        Sheet sheet = SheetFromDataSet(Q_Registro);
        sheet.name = QStringLiteral("Relatório");
        WriteXlsx(sheet, caminho);
    } catch (const EAbort&) {
        // A silent abort passes on untouched instead of being reported as a failed export.
        // Handlers are tried in order, so this clause has to stay above the one for
        // std::exception.
        throw;
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                                  "OpenOffice."),
                   mtInformation, {mbOK});
        return;
    }
    if (MessageBox(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                   QStringLiteral(".:: Processo Concluído ::."), MB_YESNO | MB_ICONQUESTION)
        == mrYes)
        AbrePlanilha(caminho);
}

void TF_Print_Form5::exportar_pdf(TQuickRep& Relatorio, const QString& caminho)
{
    if (!podeGravar(caminho))
        return;
    Relatorio.ExportToPdf(caminho);
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, {mbOK});
}

// The dialog gets plain pointers, either of which may be null. Query and report stay the caller's
// and must live until ShowModal returns.
void TF_Print_Form5::exportar_relatorio(TQuery* Q_Registro, TQuickRep* Relatorio, int NumeroTotalColunas)
{
    TF_RelatorioExportar F_RelatorioExportar(this);
    F_RelatorioExportar.Q_Registro = Q_Registro;
    F_RelatorioExportar.ppRelatorio = Relatorio;
    F_RelatorioExportar.NumeroTotalColunas = NumeroTotalColunas;
    ShowModal(F_RelatorioExportar);
}

// The desktop's own program for spreadsheets stands where the spreadsheet
// program's automation was.
void TF_Print_Form5::AbrePlanilha(const QString& arquivo)
{
    if (OpenWithDesktop(arquivo))
        return;
    MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum "
                              "destes softwares estão instalado!"),
               QString::fromUtf8(kCaptionAdvertencia), MB_OK | MB_ICONWARNING);
}

}  // namespace zelva

namespace zelva {
namespace {

// The print dialog as a derived screen uses it, over the demo's payment
// batches: the listing in the viewer, on the printer, and the export of the
// batches to a spreadsheet or of the listing to PDF.
class ImpressaoLotesDemonstracao : public TF_Print_Form5 {
public:
    // Each step needs the one before: the open query feeds the view, the view's columns lay out
    // the listing, and the finished listing is then offered for preview, print and export.
    ImpressaoLotesDemonstracao()
    {
        setWindowTitle(QStringLiteral("Relatorio - Pagamentos Eletrônicos"));
        m_lotes.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_PAGAMENTO, NOME_BANCO, DATA_PAGAMENTO, SITUACAO, VALOR_TOTAL"));
        m_lotes.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.V_PAGAMENTO_ELETRONICO ORDER BY SEQUENCIAL_PAGAMENTO"));
        m_lotes.Open();
        m_visao.SetDataSet(&m_lotes);
        m_visao.AddColumn(QStringLiteral("SEQUENCIAL_PAGAMENTO"), QStringLiteral("Lote"), 40);
        m_visao.AddColumn(QStringLiteral("NOME_BANCO"), QStringLiteral("Banco"), 185);
        m_visao.AddColumn(QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Pagamento"), 70);
        m_visao.AddColumn(QStringLiteral("SITUACAO"), QStringLiteral("Sit."), 25);
        m_visao.AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 80).DisplayFormat =
            QStringLiteral("#,##0.00");
        m_listagem.ReportTitle = QStringLiteral("Pagamentos Eletrônicos");
        m_listagem.QRLabel1.Caption = m_listagem.ReportTitle;
        m_listagem.CriaRelatorio(m_visao);
        MainTable = &m_lotes;
        ppRelatorio = &m_listagem;
        mostraBotao(ToolBar1, B_Exportar, true);
        // MainTable and ppRelatorio are read at each click, not when the handler is bound. The 0
        // is the value that exportar_excel takes as all columns.
        ConnectHandler(B_Exportar, &QToolButton::clicked, this, [this] { exportar_relatorio(MainTable, ppRelatorio, 0); });
    }

    // Runs inside executaGuardado, so a click on B_Imprime that arrives before Preview returns is
    // refused.
    void B_VisualizaClick(QObject* Sender) override { Preview(Sender, m_listagem); }
    void B_ImprimeClick(QObject*) override { m_listagem.Print(); }

private:
    // Declared first and therefore destroyed last, because the view points to this query and the
    // listing is built from the view.
    TQuery m_lotes;
    TcxGridDBTableView m_visao;
    TF_Listagem5 m_listagem;
};

}  // namespace
}  // namespace zelva

// The screen is registered under the name of the general dialog but makes the demo class, which
// has a report to show.
ZELVA_SCREEN(TF_Print_Form5,
             {.caption = "Relatorio - Pagamentos Eletrônicos",
              .openedBy = "as telas de impressão (boletos, documentos, modelos, comprovantes)"},
             [] { return std::make_unique<zelva::ImpressaoLotesDemonstracao>(); })
