/*
 * Asks where a job should go and holds the answer in its widgets until Aplica is called. The
 * constructor fills them from the TRDprint it is given; B_OKClick checks the file name and closes
 * with mrOk, while B_Cancela closes with mrCancel. Copying the choice back is a separate step, so
 * confirming alone changes nothing in the component.
 */
#include "platform/dotmatrix/U_RDprint_Setup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/dotmatrix/RDprint.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Keeps a pointer to rdprint, which must outlive the dialog because Aplica writes through it. A
// Destino other than diArquivo or diVisualizacao selects the printer button. The radio buttons
// share one parent, so Qt keeps them exclusive.
TF_RDprint_Setup::TF_RDprint_Setup(TRDprint& rdprint, QWidget* parent)
    : QDialog(parent), rbImpressora(new QRadioButton(QStringLiteral("&Impressora"), this)),
      rbArquivo(new QRadioButton(QStringLiteral("&Arquivo texto"), this)),
      rbVisualizacao(new QRadioButton(QStringLiteral("&Visualizar na tela"), this)), L_Fila(new QLabel(this)),
      edArquivo(new QLineEdit(rdprint.Arquivo, this)), m_rdprint(&rdprint)
{
    setObjectName(QStringLiteral("F_RDprint_Setup"));
    setWindowTitle(QStringLiteral("Configuração da Impressão") +
                   (rdprint.Titulo.isEmpty() ? QString() : QStringLiteral(" - ") + rdprint.Titulo));
    rbImpressora->setObjectName(QStringLiteral("rbImpressora"));
    rbArquivo->setObjectName(QStringLiteral("rbArquivo"));
    rbVisualizacao->setObjectName(QStringLiteral("rbVisualizacao"));
    L_Fila->setObjectName(QStringLiteral("L_Fila"));
    edArquivo->setObjectName(QStringLiteral("edArquivo"));
    // Read once, while the dialog is built: a later change of the setting does not show in the
    // label.
    const QString fila = RawPrintQueueName();
    L_Fila->setText(QStringLiteral("Fila: ") + (fila.isEmpty() ? QStringLiteral("a padrão do sistema") : fila));
    (rdprint.Destino == diArquivo ? rbArquivo : rdprint.Destino == diVisualizacao ? rbVisualizacao : rbImpressora)
        ->setChecked(true);

    auto* botoes = new QDialogButtonBox(this);
    B_OK = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setDefault(true);
    B_Cancela = botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));

    auto* corpo = new QVBoxLayout(this);
    auto* destino = new QFormLayout;
    destino->addRow(rbImpressora, L_Fila);
    destino->addRow(rbArquivo, edArquivo);
    destino->addRow(rbVisualizacao);
    corpo->addLayout(destino);
    corpo->addWidget(botoes);
    setMinimumWidth(420);

    ConnectHandler(B_OK, &QPushButton::clicked, this, &TF_RDprint_Setup::B_OKClick);
    connect(B_Cancela, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Connected after the initial setChecked, so that selection reaches no handler; hence the
    // direct DestinoClick call below. Switching toggles two buttons and runs the handler twice,
    // with the same end result, as it just reads rbArquivo.
    for (QRadioButton* r : {rbImpressora, rbArquivo, rbVisualizacao})
        ConnectHandler(r, &QRadioButton::toggled, this, &TF_RDprint_Setup::DestinoClick);
    DestinoClick();
}

void TF_RDprint_Setup::DestinoClick() { edArquivo->setEnabled(rbArquivo->isChecked()); }

void TF_RDprint_Setup::B_OKClick()
{
    // A name made of blanks counts as missing, since Aplica would trim it to nothing. The other
    // destinations pass with the field empty.
    if (rbArquivo->isChecked() && edArquivo->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Informe o nome do arquivo."), mtError, {mbOK});
        edArquivo->setFocus();
        return;
    }
    done(mrOk);
}

// Reads the widgets, so it has to run while the dialog still exists.
void TF_RDprint_Setup::Aplica()
{
    m_rdprint->Destino = rbArquivo->isChecked() ? diArquivo : rbVisualizacao->isChecked() ? diVisualizacao : diImpressora;
    // Stored whatever the destination, so the name is there again when a dialog is next built on
    // this component.
    m_rdprint->Arquivo = edArquivo->text().trimmed();
}

}  // namespace zelva

ZELVA_SCREEN(TF_RDprint_Setup, {.caption = "Configuração da Impressão", .openedBy = "toda impressão matricial"}, [] {
    // The dialog keeps the component it sets up: one that lives as long as
    // the program, as the host's does.
    static zelva::TRDprint rdprint;
    // Destino and Arquivo carry over from one opening to the next if Aplica stored them; the title
    // is reset.
    rdprint.Titulo.clear();
    return std::make_unique<zelva::TF_RDprint_Setup>(rdprint);
})
