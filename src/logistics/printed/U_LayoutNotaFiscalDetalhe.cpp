/*
 * Edits one invoice layout: the description through the list's dataset, the report template
 * through a designer. The button saves pending edits, then LoadReport prepares a new report with
 * its pipelines and stored template, and DesignReport shows it modally. On closing, DesignerClose
 * checks a changed template and salvaModelo writes it. CurrentReport, Pipelines and ppQ_Reports
 * carry the state between these steps, so loading must come before designing.
 */
#include "logistics/printed/U_LayoutNotaFiscalDetalhe.h"

#include <QGroupBox>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "logistics/printed/PortaGerenciadorEdoc.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/SqlText.h"
#include "platform/forms/FormBuilder.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kLayoutDetalhe{
    .name = "F_LayoutNotaFiscalDetalhe",
    .caption = "Detalhes Layout Nota Fiscal",
    .datasets = {
        {.name = "ppQ_Reports",
         .sql = "SELECT * FROM ZELVA_FIS.LAYOUT_NOTA_FISCAL L\n"
                " WHERE L.DESCRICAO = :NOME",
         .params = "NOME",
         .update = "UPD_Reports",
         .modifySql = "UPDATE ZELVA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT\n"
                      " WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"},
        {.name = "Q_NotaFiscal"},
        {.name = "Q_ItemNota"}},
    .dataSources = {{.name = "pp_Reports", .dataset = "ppQ_Reports"},
                    {.name = "DS_NotaFiscal", .dataset = "Q_NotaFiscal"},
                    {.name = "DS_ItemNota", .dataset = "Q_ItemNota"}},
    .controls = {
        {.name = "DBTextCodigo", .kind = Kind::Text, .row = 0, .dataSource = "DS_MainTable",
         .field = "ID_LAYOUT_NOTA_FISCAL", .caption = "Código", .width = 70},
        {.name = "DBEditDescricao", .row = 1, .dataSource = "DS_MainTable", .field = "DESCRICAO",
         .caption = "Descrição", .width = 320, .charCase = ecUpperCase, .maxLength = 40},
        {.name = "GroupBoxLayout", .kind = Kind::GroupBox, .row = 2, .caption = "Layout"},
        {.name = "B_AbrirArquivo", .kind = Kind::ToolButton, .parent = "GroupBoxLayout", .row = 0,
         .caption = "A&brir Arquivo"}},
    .handlers = {{.control = "B_AbrirArquivo", .event = Event::Click, .handler = "B_AbrirArquivoClick"},
                 {.control = "ppQ_Reports", .event = Event::AfterPost, .handler = "ppQ_ReportsAfterPost"}}};
// clang-format on

// The pipelines a design makes, by their user names; the last names a data
// source no form of the system has.
const char* const kPipelines[] = {"RBpp_NotaFiscal", "RBpp_ItemNota", "RBpp_Imprime_Comprovante_Retencao"};

// Takes over the statement and each parameter's type but no values: every parameter is bound to an
// empty QVariant. The destination is closed first and left closed.
void copia(const ConsultaGerenciador& origem, TQuery& destino)
{
    destino.Close();
    destino.SQL.SetText(origem.sql);
    for (const auto& [nome, tipo] : origem.parametros)
        destino.ParamByName(nome).SetBound({tipo, QVariant()});
}

}  // namespace

// The controls name DS_MainTable, which the declaration does not define, so the list's data source
// is supplied through Outside. MainTable and m_layouts refer to the same dataset, the one the
// caller owns, which must outlive this form.
TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TQuery& layouts, TDataSource& dsLayouts, QWidget* parent)
    : TF_DetailGrid5(parent), m_layouts(layouts)
{
    forms::FormBuilder(kLayoutDetalhe)
        .Outside("DS_MainTable", dsLayouts)
        .Build(*this, {ZELVA_MEMBER(ppQ_Reports), ZELVA_MEMBER(UPD_Reports), ZELVA_MEMBER(Q_NotaFiscal),
                       ZELVA_MEMBER(Q_ItemNota), ZELVA_MEMBER(pp_Reports), ZELVA_MEMBER(DS_NotaFiscal),
                       ZELVA_MEMBER(DS_ItemNota), ZELVA_MEMBER(DBTextCodigo), ZELVA_MEMBER(DBEditDescricao),
                       ZELVA_MEMBER(GroupBoxLayout), ZELVA_MEMBER(B_AbrirArquivo), ZELVA_MEMBER(B_AbrirArquivoClick),
                       ZELVA_MEMBER(ppQ_ReportsAfterPost)});
    FirstTabField = DBEditDescricao;
    MainTable = &layouts;
    setDesignSize(QSize(440, 200));
}

TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe() = default;

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick()
{
    // The design finds its row by the description: a changed one is saved
    // first.
    if (m_layouts.Editing()) {
        // Grava ends the editing, so Edit puts the row back in edit for when the user returns from
        // the designer.
        Grava();
        m_layouts.Edit();
    }
    // LoadReport searches by this text; one of blanks alone counts as empty.
    if (m_layouts.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"), mtError, {mbOK});
        Abort();
    }
    LoadReport();
    DesignReport();
}

// Each opening starts from a new report, so neither the template nor the Modified mark of the
// previous one remains. The lambda holds this, so the report must not be used after the form is
// gone.
void TF_LayoutNotaFiscalDetalhe::NewReport()
{
    CurrentReport = std::make_unique<DesignedReport>();
    CurrentReport->PrinterName = QStringLiteral("Epson LX-300");
    CurrentReport->Pipelines = [this](const QString& nome) { return consultaDoPipeline(nome); };
}

// Takes out just the pipelines named in kPipelines and leaves others alone. Without it, a second
// opening would add the same names again.
void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados()
{
    std::erase_if(Pipelines, [](const Pipeline& p) {
        for (const char* nome : kPipelines)
            if (p.UserName == QLatin1String(nome))
                return true;
        return false;
    });
}

// The manager's statements, so that the design offers the fields the print
// fills. A pipeline whose data source the form lacks is not made: a
// template naming it is refused by name when it is previewed.
void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport()
{
    // With no manager the user is told and the opening stops before the template is read.
    const PortaGerenciadorEdoc* gerenciador = PortaGerenciadorEdoc::current();
    if (!gerenciador) {
        AvisaTelaNaoDisponivel(QStringLiteral("O gerenciador de documentos eletrônicos"));
        Abort();
    }
    copia(gerenciador->Q_NotaFiscal(), Q_NotaFiscal);
    copia(gerenciador->Q_ItemNota(), Q_ItemNota);
    Pipelines.push_back({QString::fromLatin1(kPipelines[0]), &DS_NotaFiscal});
    Pipelines.push_back({QString::fromLatin1(kPipelines[1]), &DS_ItemNota});
}

// The order matters: the old pipelines go before AtualizaQuerysReport adds new ones, and that step
// may abort before the template query is touched.
void TF_LayoutNotaFiscalDetalhe::LoadReport()
{
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    const QString descricao = m_layouts.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    ppQ_Reports.Close();
    ppQ_Reports.ParamByName(QStringLiteral("NOME")).SetAsString(descricao);
    ppQ_Reports.Open();
    // DatabaseName carries the description, the key by which salvaModelo later finds the row to
    // write.
    CurrentReport->DatabaseName = descricao;
    const QByteArray modelo = ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).AsBytes();
    // A layout with no stored template keeps the one the new report started with.
    if (!modelo.isEmpty())
        CurrentReport->Template = modelo;
}

// Answers the report's requests for data by pipeline name. "_Reports" means the form's own
// template query; other names are looked up in Pipelines, and null means none matches. The method
// is const but hands out a modifiable query, hence the cast.
TQuery* TF_LayoutNotaFiscalDetalhe::consultaDoPipeline(const QString& nome) const
{
    if (SameName(nome, u"_Reports"))
        return const_cast<TQuery*>(&ppQ_Reports);
    for (const Pipeline& p : Pipelines)
        if (SameName(p.UserName, nome) && p.DataSource)
            return p.DataSource->DataSet();
    return nullptr;
}

// The template is written when the designer closes, in a transaction of
// its own: none stays open while the user designs.
void TF_LayoutNotaFiscalDetalhe::DesignReport()
{
    TF_ReportDesigner designer(*CurrentReport, this);
    designer.setWindowTitle(QStringLiteral("Gerador de Relatórios"));
    designer.setWindowState(Qt::WindowMaximized);
    designer.OnClose = [this](TF_ReportDesigner&, bool& CanClose) { DesignerClose(CanClose); };
    // RB_Designer points to a local object, so it is valid only during the modal run. Libera
    // clears it on every way out, exceptions included, and before the designer itself is
    // destroyed.
    RB_Designer = &designer;
    struct Libera {
        TF_ReportDesigner*& designer;
        ~Libera() { designer = nullptr; }
    } libera{RB_Designer};
    (void)ShowModal(designer);
}

// Decides whether the designer may close: an unchanged report closes without a question, and
// CanClose is touched only to refuse.
void TF_LayoutNotaFiscalDetalhe::DesignerClose(bool& CanClose)
{
    if (!CurrentReport->Modified)
        return;
    if (CurrentReport->DatabaseName.isEmpty())
        CurrentReport->DatabaseName = m_layouts.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    switch (MessageDlg(QStringLiteral("Deseja salvar as alterações?"), mtConfirmation, {mbYes, mbNo, mbCancel})) {
    // The template is read only to prove that it can be; the result is dropped. If it fails,
    // nothing is written and the designer stays open with the user's work.
    case mrYes: try { (void)ReadReportTemplate(CurrentReport->Template);
        } catch (const ETemplateError& e) {
            MessageDlg(e.Message(), mtError, {mbOK});
            CanClose = false;
            return;
        }
        salvaModelo();
        return;
    case mrNo: return;
    // Cancel, or any answer other than yes or no, keeps the designer open.
    default: CanClose = false;
    }
}

// Writes the template to the row whose description is DatabaseName, reading it again first. A row
// no longer found raises an exception before any transaction starts.
void TF_LayoutNotaFiscalDetalhe::salvaModelo()
{
    ppQ_Reports.Close();
    ppQ_Reports.ParamByName(QStringLiteral("NOME")).SetAsString(CurrentReport->DatabaseName);
    ppQ_Reports.Open();
    if (ppQ_Reports.IsEmpty())
        throw Exception(QStringLiteral("Layout \"") + CurrentReport->DatabaseName
                        + QStringLiteral("\" não encontrado para gravar o modelo."));
    TDatabase& banco = ppQ_Reports.Database();
    banco.StartTransaction();
    try {
        ppQ_Reports.Edit();
        ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).SetValue(CurrentReport->Template);
        // There is no Commit here because Post fires ppQ_ReportsAfterPost, which commits.
        ppQ_Reports.Post();
    } catch (...) {
        // The failure may come when the transaction has already ended, and then there is nothing
        // to roll back.
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
    // Reached only after a successful write: a failed one leaves Modified set, so the next close
    // asks again.
    CurrentReport->Modified = false;
}

// Ends the transaction salvaModelo opened; a Post made outside a transaction passes through
// untouched.
void TF_LayoutNotaFiscalDetalhe::ppQ_ReportsAfterPost(TQuery& DataSet)
{
    if (DataSet.Database().InTransaction())
        DataSet.Database().Commit();
}

}  // namespace zelva
