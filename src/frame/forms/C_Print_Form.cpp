/*
 * Builds the base print dialog, with preview, print and close buttons and a popup menu, and runs
 * the report handlers of a derived dialog one at a time. A click on B_Visualiza or B_Imprime goes
 * through its runner to executaGuardado, which calls the stored event, and that event calls the
 * virtual handler. Both runners share BotaoClicado, so either one blocks the other. The printer
 * and its set-up dialog are made by the first B_ConfiguraClick and kept until the form goes.
 */
#include "frame/forms/C_Print_Form.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Print_Form::TF_Print_Form(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("F_Print_Form"));
    setWindowTitle(QStringLiteral("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setDesignSize(QSize(467, 199));
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    B_Visualiza = criaBotao(ToolBar1, "B_Visualiza", QStringLiteral("&Visualiza"),
                            QStringLiteral("Exibe o relatório no vídeo"), QSize(70, 26));
    B_Imprime = criaBotao(ToolBar1, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprime o relatório"),
                          QSize(70, 26));
    ToolButton7 = ToolBar1->addSeparator();
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"), QSize(70, 26));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Visualiza1 = criaItemMenu(PopupMenu1, this, "Visualiza1", QStringLiteral("&Visualiza"), QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = criaItemMenu(PopupMenu1, this, "Imprime1", QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = criaSeparador(PopupMenu1, "N1");
    Sair1 = criaItemMenu(PopupMenu1, this, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(this, PopupMenu1);
    SetKeyPreview(true);
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // Must come after the buttons are made, because FormCreate connects B_Visualiza and B_Imprime.
    FormCreate();
}

// The set-up dialog goes before the printer it was given.
TF_Print_Form::~TF_Print_Form() { delete PrintDialog1; }

void TF_Print_Form::FormCreate()
{
    QApplication::processEvents();
    // The derived dialog's handlers, reached through the virtual ones so that
    // the handler of the finished object runs.
    EventoVisualizaFilho = [this](QObject* sender) { B_VisualizaClick(sender); };
    EventoImprimeFilho = [this](QObject* sender) { B_ImprimeClick(sender); };
    ConnectHandler(B_Visualiza, &QToolButton::clicked, this, [this] { ExecutaVisualizaFilho(B_Visualiza); });
    ConnectHandler(B_Imprime, &QToolButton::clicked, this, [this] { ExecutaImprimeFilho(B_Imprime); });
    BotaoClicado = false;
}

void TF_Print_Form::executaGuardado(QObject* Sender, const std::function<void(QObject*)>& evento)
{
    SetActiveControl(nullptr);
    // This check stays outside the try block: the abort of a refused call must not reach the catch
    // below, which would clear the flag while the first event is still running.
    if (BotaoClicado)
        Abort();
    BotaoClicado = true;
    try {
        if (evento)
            evento(Sender);
    } catch (...) {
        // Without this reset a report that fails would leave both buttons blocked for as long as
        // the form lives. The exception itself goes on to the caller.
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

void TF_Print_Form::ExecutaVisualizaFilho(QObject* Sender) { executaGuardado(Sender, EventoVisualizaFilho); }

void TF_Print_Form::ExecutaImprimeFilho(QObject* Sender) { executaGuardado(Sender, EventoImprimeFilho); }

void TF_Print_Form::FormShow()
{
    // One right decides both buttons. It is asked for the current objectName, so a derived dialog
    // that renames itself asks under its own name.
    const bool pode = VerificaPermissaoAcao(QStringLiteral("print"), objectName());
    B_Imprime->setEnabled(pode);
    B_Visualiza->setEnabled(pode);
}

void TF_Print_Form::B_ConfiguraClick()
{
    // Later calls reuse the dialog and its printer, so settings kept in m_printer carry over to
    // the next opening.
    if (!PrintDialog1) {
        m_printer = std::make_unique<QPrinter>();
        PrintDialog1 = new QPrintDialog(m_printer.get(), this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
        PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    ShowModal(*PrintDialog1);
}

void TF_Print_Form::B_SairClick() { close(); }

void TF_Print_Form::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptNone); }

}  // namespace zelva

// The print dialog with no report of a derived dialog: its buttons do nothing.
ZELVA_SCREEN(TF_Print_Form, {.caption = "Relatorio"}, [] { return std::make_unique<zelva::TF_Print_Form>(); })
