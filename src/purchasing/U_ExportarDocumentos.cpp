/*
 * Asks for a file type and a target folder and passes them to the kit's export routine.
 * pCarregarParametros stores the caller's record count, company and report path in members and
 * shows the form modally; btnExportarClick reads them back, checks the folder and starts the
 * export. The form has no query of its own, so these stored values are all it knows of the
 * caller's records.
 */
#include "purchasing/U_ExportarDocumentos.h"

#include <QDir>
#include <QPushButton>

#include "edoc/kit/ConfiguracaoKit.h"
#include "frame/Recusa.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kExportarDocumentos{
    .name = "F_ExportarDocumentos",
    .caption = "Exportar Documentos",
    .controls = {
        {.name = "rgTipoArquivo", .kind = Kind::RadioGroup, .row = 0, .caption = "Tipo de Arquivo", .items = "XML;PDF",
         .values = "0;1"},
        {.name = "edtCaminho", .row = 1, .caption = "Pasta"},
        {.name = "btnPesquisa", .kind = Kind::Button, .row = 1, .column = 1, .caption = "...", .width = 30},
        {.name = "btnExportar", .kind = Kind::Button, .row = 2, .caption = "&Exportar", .pushRight = true}},
    .handlers = {{.control = "btnPesquisa", .event = Event::Click, .handler = "btnPesquisaClick"},
                 {.control = "btnExportar", .event = Event::Click, .handler = "btnExportarClick"}},
};
// clang-format on

}  // namespace

TF_ExportarDocumentos::TF_ExportarDocumentos(QWidget* parent) : TF_Single_Form5(parent)
{
    forms::FormBuilder(kExportarDocumentos)
        .Build(*this, {ZELVA_MEMBER(rgTipoArquivo), ZELVA_MEMBER(edtCaminho), ZELVA_MEMBER(btnPesquisa),
                       ZELVA_MEMBER(btnExportar), ZELVA_MEMBER(btnPesquisaClick), ZELVA_MEMBER(btnExportarClick)});
    rgTipoArquivo->SetColumns(2);
    // A choice is set from the start, so the user can export without touching the group; button 0
    // is XML.
    rgTipoArquivo->Button(0)->setChecked(true);
    setDesignSize(QSize(420, 170));
}

void TF_ExportarDocumentos::pCarregarParametros(int pQtdRegistros, int pCodigoEmpresa, const QString& pCaminhoRTM)
{
    // Stored before the form is shown, because the export runs while ShowModal is still waiting.
    vQtdRegistros = pQtdRegistros;
    vCodigoEmpresa = pCodigoEmpresa;
    vCaminhoRTM = pCaminhoRTM;
    (void)ShowModal(*this);
}

void TF_ExportarDocumentos::FormShow()
{
    TF_Single_Form5::FormShow();
    // The path gets the focus only when it can take it; the base class has done its own showing
    // first.
    if (edtCaminho->isEnabled() && edtCaminho->isVisible())
        edtCaminho->setFocus();
}

void TF_ExportarDocumentos::btnPesquisaClick()
{
    // The dialog starts at the folder already typed, or at the home folder when the field is
    // empty.
    const auto pasta =
        ChooseFolder(QStringLiteral("Pasta"), edtCaminho->text().isEmpty() ? QDir::homePath() : edtCaminho->text());
    // Cancelling leaves the typed path as it was.
    if (pasta)
        edtCaminho->setText(QDir::toNativeSeparators(*pasta));
}

void TF_ExportarDocumentos::btnExportarClick()
{
    // Trimmed once, so the checks and the export see the same path and a field of blanks counts as
    // empty.
    const QString pasta = edtCaminho->text().trimmed();
    // There is no return after either refusal: the code relies on Recusa leaving the method, or
    // the export would go on with an unusable folder.
    if (pasta.isEmpty())
        Recusa(QStringLiteral("Atenção! Informe a pasta para onde os arquivos serão exportados."), mtWarning,
               edtCaminho);
    // The folder is not created here; it has to exist already.
    if (!QDir(pasta).exists())
        Recusa(QStringLiteral("Atenção! A pasta \"%1\" não existe.").arg(pasta), mtWarning, edtCaminho);
    // Index 1 (PDF) passes 1. Index 0 passes 0, and so would a group with nothing selected.
    edoc::ImprimirDanfeCompactarXml(true, rgTipoArquivo->ItemIndex() == 1 ? 1 : 0, vCodigoEmpresa, vQtdRegistros, pasta,
                                    vCaminhoRTM);
}

}  // namespace zelva

// The factory takes no key, as the form opens no record.
ZELVA_SCREEN(TF_ExportarDocumentos,
             {.caption = "Exportar Documentos",
              .openedBy = "Exportar da consulta de notas de entrada (TF_NotasEntrada)"},
             [] { return std::make_unique<zelva::TF_ExportarDocumentos>(); })
