/*
 * Edits a report template as plain text over a DesignedReport that the caller owns and that must
 * outlive the window. Each change in the editor goes straight into Report.Template, and both
 * preview and save read it from there. The preview builds a new report from that text and hands it
 * to TF_Preview. Closing, whether through closeEvent or through reject, asks OnClose first. A
 * designer that holds its own sample is registered as a screen at the end.
 */
#include "platform/report/U_ReportDesigner.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/Errors.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_ReportDesigner::TF_ReportDesigner(DesignedReport& report, QWidget* parent)
    : QDialog(parent),
      Report(report),
      L_Modelo(new QLabel(this)),
      Editor(new QPlainTextEdit(this)),
      B_Visualiza(new QToolButton(this)),
      B_SalvarArquivo(new QToolButton(this)),
      B_Fechar(new QToolButton(this))
{
    setObjectName(QStringLiteral("RB_Designer"));
    L_Modelo->setObjectName(QStringLiteral("L_Modelo"));
    Editor->setObjectName(QStringLiteral("Editor"));
    B_Visualiza->setObjectName(QStringLiteral("B_Visualiza"));
    B_SalvarArquivo->setObjectName(QStringLiteral("B_SalvarArquivo"));
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    L_Modelo->setText(QStringLiteral("Modelo: ") + report.DatabaseName);
    B_Visualiza->setText(QStringLiteral("&Visualiza"));
    B_SalvarArquivo->setText(QStringLiteral("Salvar em &Arquivo"));
    B_Fechar->setText(QStringLiteral("&Fechar"));
    Editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    Editor->setPlainText(QString::fromUtf8(report.Template));
    auto* barra = new QHBoxLayout;
    barra->addWidget(B_Visualiza);
    barra->addWidget(B_SalvarArquivo);
    barra->addWidget(B_Fechar);
    barra->addStretch();
    barra->addWidget(L_Modelo);
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(barra);
    corpo->addWidget(Editor);
    resize(900, 600);
    // Connected after setPlainText, so loading the text neither sets Modified nor rewrites the
    // template's bytes. Connected earlier, a design merely opened would count as changed.
    connect(Editor, &QPlainTextEdit::textChanged, this, [this] {
        Report.Template = Editor->toPlainText().toUtf8();
        Report.Modified = true;
    });
    connect(B_Visualiza, &QToolButton::clicked, this, [this] { B_VisualizaClick(); });
    connect(B_SalvarArquivo, &QToolButton::clicked, this, [this] { B_SalvarArquivoClick(); });
    connect(B_Fechar, &QToolButton::clicked, this, [this] { close(); });
}

void TF_ReportDesigner::B_VisualizaClick()
{
    TQuickRep relatorio;
    try {
        // Calling an empty std::function throws std::bad_function_call, so when the owner set no
        // Pipelines a lambda that answers nullptr takes its place. Only ETemplateError becomes a
        // message here; other exceptions go on to the caller.
        BuildReport(
            ReadReportTemplate(Report.Template), relatorio,
            Report.Pipelines ? Report.Pipelines : [](const QString&) -> TQuery* { return nullptr; });
    } catch (const ETemplateError& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        return;
    }
    relatorio.PrinterName = Report.PrinterName;
    if (relatorio.ReportTitle.isEmpty())
        relatorio.ReportTitle = Report.DatabaseName;
    TF_Preview visualizador(this);
    visualizador.Execute(relatorio);
}

// Writes a copy only: Modified stays as it was, so the closing question still sees the change.
void TF_ReportDesigner::B_SalvarArquivoClick()
{
    const std::optional<QString> arquivo =
        ChooseFileToSave(QStringLiteral("Salvar modelo"), Report.DatabaseName + QStringLiteral(".rtm"),
                         QStringLiteral("Modelo de relatório (*.rtm)"), QStringLiteral("rtm"));
    if (!arquivo)
        return;
    QSaveFile saida(*arquivo);
    // The first step to fail skips the rest. QSaveFile writes to a temporary file and replaces the
    // target at commit, so a short write leaves an existing file untouched.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(Report.Template) != Report.Template.size() || !saida.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + *arquivo + QStringLiteral(": ")
                        + saida.errorString());
}

void TF_ReportDesigner::closeEvent(QCloseEvent* event)
{
    // With no OnClose the window just closes. The event is not passed on to QDialog::closeEvent,
    // which calls reject and would ask the question a second time.
    bool podeFechar = true;
    if (OnClose)
        OnClose(*this, podeFechar);
    if (podeFechar)
        event->accept();
    else
        event->ignore();
}

// Escape closes as the close button does, with the question.
void TF_ReportDesigner::reject()
{
    bool podeFechar = true;
    if (OnClose)
        OnClose(*this, podeFechar);
    if (podeFechar)
        QDialog::reject();
}

}  // namespace zelva

namespace zelva {
namespace {

// The designer on a small template of its own, as a layout opens it.
class DesignerDemonstracao final : private DesignedReport, public TF_ReportDesigner {
public:
    // Bases are built in the order declared, so the sample exists before TF_ReportDesigner binds
    // its reference and reads it, and is destroyed after it. A member would be built too late.
    DesignerDemonstracao() : DesignedReport(modelo()), TF_ReportDesigner(static_cast<DesignedReport&>(*this))
    {
        setWindowTitle(QStringLiteral("Gerador de Relatórios"));
    }

private:
    static DesignedReport modelo()
    {
        DesignedReport r;
        r.DatabaseName = QStringLiteral("FORMULARIO CONTINUO 80 COLUNAS");
        r.Template =
            "modelo-relatorio 1\n"
            "relatorio titulo=\"Nota fiscal\" papel=210x280\n"
            "banda tipo=titulo altura=20\n"
            "texto esquerda=0 topo=0 largura=300 altura=18 fonte=11 negrito texto=\"Nota fiscal\"\n";
        return r;
    }
};

}  // namespace
}  // namespace zelva

ZELVA_SCREEN(TF_ReportDesigner,
             {.caption = "Gerador de Relatórios", .openedBy = "\"Abrir Arquivo\" dos layouts de nota fiscal"},
             [] { return std::make_unique<zelva::DesignerDemonstracao>(); })
