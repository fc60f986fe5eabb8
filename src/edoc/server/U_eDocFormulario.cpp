// The manager's print panel of a company without electronic notes: the
// selected notes in typing printed on numbered pre-printed forms of 18 by
// 18 cm, each with the stored layout of its category, after the user
// confirms the number of the first form in the printer; a printed note is
// set to 'A'. The panel also cancels notes, whole or only the paper form,
// and, for a company of country 5860, takes back the buttons of "Documentos".
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>

#include "edoc/server/GerenciadorCancelamentoTela.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "logistics/printed/FormularioPapel.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

const QString kBaseFormulario = QStringLiteral("Data_Base");
// The pipelines the stored layouts read, by these names.
const QString kPipelineNota = QStringLiteral("RBpp_NotaFiscal");
const QString kPipelineItens = QStringLiteral("RBpp_ItemNota");
// The paper form of the pre-printed notes, in whole centimetres.
const QString kFormularioNota = QStringLiteral("Custom");
constexpr int kLadoFormularioCm = 18;
// The ceiling of one print run: 50 notes pass, 51 are refused. The warning in
// verificarSelecaoFormulario spells the number out in its text, so a change here needs one there
// too.
constexpr int kMaximoNotasFormulario = 50;

// The note as its layout prints it, with the layout of its category.
const char* const kSqlNotaFiscal =
    "SELECT /*PRG# 9100*/ N.*, NVL(C.ID_LAYOUT_NOTA_FISCAL, 0) ID_LAYOUT_NOTA_FISCAL,\n"
    "       C.DESCRICAO DESC_CATEGORIA, E.RAZAO_SOCIAL NOME_EMPRESA\n"
    "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
    "  LEFT JOIN ZELVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
    "  LEFT JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL";
const char* const kSqlItemNota =
    "SELECT /*PRG# 9100*/ I.* FROM ZELVA_NFE.ITEM_NOTA I\n"
    " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY I.NUMERO_ITEM";

// The print check: a message and false when the selection cannot print.
bool verificarSelecaoFormulario(TQuery& selecao)
{
    if (!selecao.Active() || selecao.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, {mbOK});
        return false;
    }
    if (selecao.RecordCount() > kMaximoNotasFormulario) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), mtWarning, {mbOK});
        return false;
    }
    // One note out of 'D' refuses the whole selection: of 'D', 'A', 'D' none is printed. The
    // cursor goes back to the first row whether the loop refuses or accepts, as the caller reads
    // the first note's number right after.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() != u"D") {
            selecao.First();
            MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), mtWarning, {mbOK});
            return false;
        }
    selecao.First();
    return true;
}

}  // namespace

void TF_eDoc::btnImprimeNotaClick() { imprimirNotasFormulario(selecionarNFe()); }

void TF_eDoc::AtribuiPropriedadesImpressora() { SetCustomForm(kFormularioNota, kLadoFormularioCm, kLadoFormularioCm); }

// Prints the notes one at a time and marks each through setarNotaImpressa once its Print has
// returned. As each mark is committed by itself, an error while printing the third note leaves the
// first two at 'A' and the rest as they were. After the selection check, a cancelled dialog, an
// error and the normal end all call reselecionarDocumentos.
void TF_eDoc::imprimirNotasFormulario(TQuery& query)
{
    if (!verificarSelecaoFormulario(query))
        return;
    try {
        AtribuiPropriedadesImpressora();
        std::unique_ptr<QDialog> validacao =
            ScreenRegistry::instance().build(QStringLiteral("TF_eDocValidaNumeroNota"));
        // The check left the cursor on the first note, so that note's number goes to the dialog.
        // The screen is built by name and known here as a plain QDialog, hence a property instead
        // of a method; it has to be set before ShowModal.
        validacao->setProperty("v_numero_nota", query.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat());
        if (ShowModal(*validacao) != mrOk) {
            reselecionarDocumentos(query);
            return;
        }
        validacao.reset();
        QString impressora;
        if (Q_UsuarioPreferencias.Active() && !Q_UsuarioPreferencias.IsEmpty())
            impressora = Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString().trimmed();
        std::unique_ptr<TQuickRep> CurrentReport;
        for (query.First(); !query.Eof(); query.Next()) {
            const double id = query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            // Each note with a report of its own: a layout keeps nothing of
            // the note before it.
            TQuery notaFiscal(kBaseFormulario);
            notaFiscal.SQL.SetText(QString::fromUtf8(kSqlNotaFiscal));
            notaFiscal.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id);
            notaFiscal.Open();
            TQuery itens(kBaseFormulario);
            itens.SQL.SetText(QString::fromUtf8(kSqlItemNota));
            itens.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id);
            itens.Open();
            const int layout = notaFiscal.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsInteger();
            // The NVL in the query turns a category without a layout into 0, and so too a note
            // whose category the left join does not find. The run stops here, before anything of
            // this note is printed.
            if (layout <= 0)
                throw Exception(QStringLiteral("Layout não cadastrado na Categoria ")
                                + notaFiscal.FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString()
                                + QStringLiteral("! Por favor, verifique!"));
            TQuery reports(kBaseFormulario);
            reports.SQL.SetText(
                QStringLiteral("SELECT /*PRG# 9100*/ DESCRICAO, LAYOUT FROM ZELVA_FIS.LAYOUT_NOTA_FISCAL"
                               " WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL"));
            reports.ParamByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).SetAsInteger(layout);
            reports.Open();
            const QByteArray modelo = reports.FieldByName(QStringLiteral("LAYOUT")).AsBytes();
            if (reports.IsEmpty() || modelo.trimmed().isEmpty())
                throw Exception(QStringLiteral("Layout não cadastrado na Categoria ")
                                + notaFiscal.FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString()
                                + QStringLiteral("! Por favor, verifique!"));
            CurrentReport = std::make_unique<TQuickRep>();
            // The layout asks for its pipelines by name and gets the open query, whatever the
            // letter case: "rbpp_notafiscal" also finds notaFiscal. Any other name gets nullptr.
            // The pointers are to queries that live for one pass of the loop.
            BuildReport(ReadReportTemplate(modelo), *CurrentReport, [&](const QString& nome) -> TQuery* {
                if (nome.compare(kPipelineNota, Qt::CaseInsensitive) == 0)
                    return &notaFiscal;
                if (nome.compare(kPipelineItens, Qt::CaseInsensitive) == 0)
                    return &itens;
                return nullptr;
            });
            // The form in the printer is the page, whatever the layout says.
            CurrentReport->Page.PaperWidth = kLadoFormularioCm * 10;
            // 18 cm times 10 gives 180 for either side, the same measure in millimetres. The page
            // is set after BuildReport, so that a size brought by the template does not stand.
            CurrentReport->Page.PaperLength = kLadoFormularioCm * 10;
            CurrentReport->Page.Orientation = poPortrait;
            CurrentReport->ReportTitle = reports.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            if (!impressora.isEmpty())
                CurrentReport->PrinterName = impressora;
            CurrentReport->Print();
            // Frees the report while notaFiscal and itens, whose addresses were handed out for it,
            // still exist; both go at the end of this pass.
            CurrentReport.reset();
            setarNotaImpressa(id);
        }
    } catch (const EAbort&) {
        reselecionarDocumentos(query);
        throw;
    } catch (const std::exception& e) {
        reselecionarDocumentos(query);
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
        return;
    }
    reselecionarDocumentos(query);
}

// Runs the update and its COMMIT as one PL/SQL block, so the mark stands even if a later note
// fails. A database error is thrown again with a text that names the step; it ends the loop in
// imprimirNotasFormulario, which shows it.
void TF_eDoc::setarNotaImpressa(double id)
{
    try {
        TQuery q(kBaseFormulario);
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(QStringLiteral(
            "  UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;"));
        q.SQL.Add(QStringLiteral("  COMMIT;"));
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r")
                        + QString::fromUtf8(e.what()));
    }
}

void TF_eDoc::BtnCancelaIntegralClick() { cancelarImpressao(0); }

void TF_eDoc::BtnCancelaFormularioClick() { cancelarImpressao(1); }

// pImprime reaches the dialog through setarImprime: 0 for the whole note, 1 for its paper form
// alone. Nothing is disabled until the user has answered yes, so the early return after a refused
// selection has no controls to give back.
void TF_eDoc::cancelarImpressao(int pImprime)
{
    TQuery& selecao = selecionarNFe();
    try {
        if (!m_cancelamento.verificaSelecaoCancelamento(selecao,
                                                        {.apuracaoAbateFechada = V_ValidaSigSifApuracaoFechamentoAbate,
                                                         .existeGuiaRecolhimento = V_ExistGuiaRecolhimento}))
            return;
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mtConfirmation, {mbYes, mbNo})
            == mrYes) {
            std::unique_ptr<QDialog> dialogo = ScreenRegistry::instance().build(QStringLiteral("TF_eDocCancelamento"));
            // The registry gives a plain QDialog; face is the same object seen through its
            // interface and stays owned by dialogo. A screen of another type under that name ends
            // in the log, by way of the catch below.
            auto* face = dynamic_cast<IDialogoCancelamento*>(dialogo.get());
            if (!face)
                throw Exception(QStringLiteral("A tela TF_eDocCancelamento não é o diálogo de cancelamento."));
            face->setarImprime(pImprime);
            // Cleared before the dialog runs because the value outlives this call: a yes from an
            // earlier cancellation would otherwise show GroupBoxCancelamento after the user gave
            // up this one.
            m_cancelamento.dados.vConfirmaCancelamento = false;
            habilitaControlesImpressao(false, false);
            const int utilizaNfe = Q_ParametrosVendas.Active()
                                       ? Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger()
                                       : 0;
            GerenciadorCancelamentoTela gerenciador(*this, Q_NFeSelecionada, paginaVisivel(TabSheetRomaneio),
                                                    utilizaNfe);
            face->ligarGerenciador(gerenciador);
            m_cancelamento.gerenciaCancelamento(
                selecao, *face, [&dialogo] { (void)ShowModal(*dialogo); }, utilizaNfe);
            // Destroyed by hand because the dialog was linked to gerenciador, a local declared
            // after it, which scope order would destroy first.
            dialogo.reset();
            reselecionarDocumentos(selecao);
            if (m_cancelamento.dados.vConfirmaCancelamento && paginaVisivel(TabSheetNFe)) {
                GroupBoxCancelamento->setVisible(true);
                GroupBoxCancelamento->setMaximumHeight(50);
            }
        }
    } catch (const EAbort&) {
        habilitaControlesImpressao(true, false);
        throw;
    } catch (const std::exception& e) {
        reselecionarDocumentos(selecao);
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
    habilitaControlesImpressao(true, false);
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    BtnCancelaIntegral->setEnabled(habilitar);
    btnDocumentosPy->setEnabled(habilitar);
    btnComprovantePy->setEnabled(habilitar);
    // Only a loading list's notes give back their paper form alone.
    BtnCancelaFormulario->setEnabled(habilitar && paginaVisivel(TabSheetRomaneio)
                                     && PageControl1->currentWidget() == TabSheetRomaneio);
    // Comes last and so wins for these two buttons: with false and true, both cancel buttons stay
    // off and these two are on.
    if (habilitarCasoException) {
        btnComprovantePy->setEnabled(true);
        btnDocumentosPy->setEnabled(true);
    }
}

void TF_eDoc::habilitarBotoesDocumentos(bool habilitar)
{
    // A setting that is blank or not a number converts to 0 and takes the common branch.
    // btnDocumentosClick switches off and on through this same choice, so the buttons it gives
    // back are those it disabled.
    if (PegaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
        habilitaControlesImpressao(habilitar, false);
    else
        habilitarBotoes(habilitar, false);
}

}  // namespace zelva::edoc
