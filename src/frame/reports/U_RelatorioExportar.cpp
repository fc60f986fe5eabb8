/*
 * Offers a path and a format and turns the save button into an export run by the print form this
 * dialog creates. The caller sets Q_Registro and ppRelatorio before the button is used;
 * B_LocalizaClick then reads the two fields and hands either the query or the report to
 * F_Print_Form5. Which of the two pointers is needed depends on the chosen format, so a null one
 * goes unnoticed until that format is exported.
 */
#include "frame/reports/U_RelatorioExportar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

#include "frame/forms/C_Print_Form5.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// Both texts serve as combo box items and as the values B_LocalizaClick compares with, so list and
// comparison stay equal.
const QString kExcel = QStringLiteral("Excel");
const QString kPdf = QStringLiteral("PDF");

}  // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent)
    : TF_Consult_Form5(parent),
      Label1(new QLabel(QStringLiteral("Caminho"), this)),
      caminho(new QLineEdit(this)),
      b_arquivo(new QToolButton(this)),
      Label2(new QLabel(QStringLiteral("Formato"), this)),
      cxComboFormaExportar(new QComboBox(this)),
      F_Print_Form5(new TF_Print_Form5(this))
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QStringLiteral("Exportar"));
    setDesignSize(QSize(460, 150));
    // The inherited search button becomes the save button, so its click arrives in the
    // B_LocalizaClick override.
    B_Localiza->setText(QStringLiteral("S&alvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    mostraBotao(b_detalhe, false);
    mostraBotao(b_imprime, false);
    Label1->setObjectName(QStringLiteral("Label1"));
    caminho->setObjectName(QStringLiteral("caminho"));
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    Label2->setObjectName(QStringLiteral("Label2"));
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({kExcel, kPdf});

    auto* campos = new QGridLayout;
    campos->setContentsMargins(8, 8, 8, 8);
    campos->addWidget(Label1, 0, 0);
    campos->addWidget(caminho, 0, 1);
    campos->addWidget(b_arquivo, 0, 2);
    campos->addWidget(Label2, 1, 0);
    campos->addWidget(cxComboFormaExportar, 1, 1);
    campos->setColumnStretch(1, 1);
    // The cast is not checked at run time: the base form must have installed a QBoxLayout.
    static_cast<QBoxLayout*>(layout())->addLayout(campos);
    static_cast<QBoxLayout*>(layout())->addStretch(1);
    ConnectHandler(b_arquivo, &QToolButton::clicked, this, &TF_RelatorioExportar::b_arquivoClick);
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Every show starts again on Excel, while the path keeps its last text.
    cxComboFormaExportar->setCurrentText(kExcel);
}

void TF_RelatorioExportar::b_arquivoClick()
{
    // Without a chosen file the result is empty and the typed path stays.
    if (const auto file = ChooseFileToSave(QStringLiteral("Exportar"), caminho->text(),
                                           QStringLiteral("Planilha (*.xlsx);;PDF (*.pdf)"), QStringLiteral("xlsx")))
        caminho->setText(*file);
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    // Trimming makes a path of blanks count as none.
    const QString path = caminho->text().trimmed();
    if (path.isEmpty()) {
        MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                   mtInformation, {mbOK});
        caminho->setFocus();
        return;
    }
    const QString formato = cxComboFormaExportar->currentText();
    if (formato == kExcel) {
        // Only the source of the chosen format is required: a null report does not stop an Excel
        // export.
        if (!Q_Registro)
            throw Exception(QStringLiteral("Não há dados para exportar em planilha."));
        F_Print_Form5->exportar_excel2(*Q_Registro, path);
    } else if (formato == kPdf) {
        if (!ppRelatorio)
            throw Exception(QStringLiteral("Não há relatório para exportar em PDF."));
        // A name chosen with its extension keeps it.
        const bool temExtensao = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        // The test ignores case: "vendas.PDF" stays as it is, "vendas" becomes "vendas.pdf" and
        // "vendas.xlsx" becomes "vendas.xlsx.pdf".
        F_Print_Form5->exportar_pdf(*ppRelatorio, temExtensao ? path : path + QStringLiteral(".pdf"));
    }
}

}  // namespace zelva

// The export dialog as a print dialog opens it, with nothing to export yet.
ZELVA_SCREEN(TF_RelatorioExportar, {.caption = "Exportar", .openedBy = "TF_Print_Form5.exportar_relatorio"},
             [] { return std::make_unique<zelva::TF_RelatorioExportar>(); })
