/*
 * Shows a prepared report in a dialog with a toolbar, a viewer, a status line and a context menu.
 * The viewer holds the pages and the current position; the page edit and status line only mirror
 * it, through two callbacks and direct refreshes. Pages are set before the dialog is shown, and
 * showing it sets the zoom and moves to the first page. The page edit normally keeps the focus,
 * and an event filter on it turns its keys into scrolling and paging. At the end a sample form is
 * registered with a small bank report.
 */
#include "platform/report/U_Preview.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// The toolbar is the parent and owns the button. An ampersand in the text makes the next letter
// its Alt shortcut.
QToolButton* button(QToolBar* bar, const char* name, const QString& text, const QString& hint, QSize size)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(size);
    bar->addWidget(b);
    return b;
}

QAction* item(QMenu* menu, QWidget* form, const char* name, const QString& caption, const QKeySequence& key)
{
    auto* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // A shortcut on an action that sits only in a popup menu does not work while the menu is
    // closed. Adding the action to the form as well makes it work anywhere in the window; the menu
    // still owns it.
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        form->addAction(action);
    }
    return action;
}

// Named like the other entries so that it can be found by object name.
QAction* separator(QMenu* menu, const char* name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The zoom list, in its order: the two fitted settings, then the sizes.
struct ZoomEntry {
    // The position in kZooms is also the index in the combo box. FormShow selects entries 0 and 1
    // by number, so page width and whole page must stay first.
    const char* caption;
    TZoomSetting setting;
    // Read only for zsPercentage; the fitted settings leave it at 0.
    int percent;
};
constexpr ZoomEntry kZooms[] = {
    {"Largura da Página", zsPageWidth, 0}, {"Página Inteira", zsWholePage, 0}, {"Tamanho Normal", zsPercentage, 100},
    {"10%", zsPercentage, 10},   {"25%", zsPercentage, 25},   {"50%", zsPercentage, 50},
    {"75%", zsPercentage, 75},   {"100%", zsPercentage, 100}, {"150%", zsPercentage, 150},
};

// Scrolling steps of Page Up and Page Down: ten increments of the bar.
constexpr int kPageIncrements = 10;

}  // namespace

TF_Preview::TF_Preview(QWidget* parent)
    : QDialog(parent),
      ppViewer1(new TReportViewer(this)),
      Panel1(new QFrame(this)),
      L_Status(new QLabel(QStringLiteral("..."), Panel1)),
      ToolBar1(new QToolBar(this))
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    // The size the window takes when it is restored from its maximized state.
    resize(1000, 760);

    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    const QSize big(87, 50);
    B_Sair = button(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), big);
    B_Imprime = button(ToolBar1, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"), big);
    B_SalvaPdf = button(ToolBar1, "B_SalvaPdf", QStringLiteral("Salvar &PDF"),
                        QStringLiteral("Salvar o relatório em PDF"), big);
    ToolBar1->addSeparator();
    const QSize small(32, 32);
    SpeedButton3 = button(ToolBar1, "SpeedButton3", QStringLiteral("|<"), QStringLiteral("Primeira página"), small);
    SpeedButton4 = button(ToolBar1, "SpeedButton4", QStringLiteral("<"), QStringLiteral("Página anterior"), small);
    SpeedButton5 = button(ToolBar1, "SpeedButton5", QStringLiteral(">"), QStringLiteral("Próxima página"), small);
    SpeedButton6 = button(ToolBar1, "SpeedButton6", QStringLiteral(">|"), QStringLiteral("Última página"), small);
    ToolBar1->addWidget(new QLabel(QStringLiteral(" Paginação "), ToolBar1));
    NumEdit1 = new QLineEdit(ToolBar1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setAlignment(Qt::AlignCenter);
    // Limits typing to digits up to 999999. It knows nothing of the number of pages; NumEdit1Exit
    // hands the number to the viewer and shows the page the viewer then reports.
    NumEdit1->setValidator(new QIntValidator(0, 999999, NumEdit1));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setFixedWidth(60);
    ToolBar1->addWidget(NumEdit1);
    ToolBar1->addWidget(new QLabel(QStringLiteral("  Zoom "), ToolBar1));
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    for (const ZoomEntry& zoom : kZooms)
        AdrockComboBox1->addItem(QString::fromUtf8(zoom.caption));
    ToolBar1->addWidget(AdrockComboBox1);

    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    L_Status->setObjectName(QStringLiteral("L_Status"));
    auto* status = new QHBoxLayout(Panel1);
    status->setContentsMargins(6, 2, 6, 2);
    status->addWidget(L_Status, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = item(PopupMenu1, this, "Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = separator(PopupMenu1, "N1");
    Irparapgina1 = item(PopupMenu1, this, "Irparapgina1", QStringLiteral("Ir para página ..."),
                        QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item(PopupMenu1, this, "Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    N3 = separator(PopupMenu1, "N3");
    Sair1 = item(PopupMenu1, this, "Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    // With this policy a right click raises the signal connected below instead of an event. The
    // position comes in the form's coordinates, and popup needs it in those of the screen.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(Panel1);

    // The page edit takes the focus first, so the pages show at once.
    setTabOrder(NumEdit1, AdrockComboBox1);
    // The edit's focus and key events pass through eventFilter before the edit itself gets them.
    NumEdit1->installEventFilter(this);
    ppViewer1->OnPageChange = [this] { ppViewer1PageChange(); };
    ppViewer1->OnStatusChange = [this] { ppViewer1StatusChange(); };
    ConnectHandler(B_Sair, &QToolButton::clicked, this, &TF_Preview::B_SairClick);
    ConnectHandler(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    ConnectHandler(B_SalvaPdf, &QToolButton::clicked, this, &TF_Preview::B_SalvaPdfClick);
    ConnectHandler(SpeedButton3, &QToolButton::clicked, this, &TF_Preview::SpeedButton3Click);
    ConnectHandler(SpeedButton4, &QToolButton::clicked, this, &TF_Preview::SpeedButton4Click);
    ConnectHandler(SpeedButton5, &QToolButton::clicked, this, &TF_Preview::SpeedButton5Click);
    ConnectHandler(SpeedButton6, &QToolButton::clicked, this, &TF_Preview::SpeedButton6Click);
    ConnectHandler(Imprime1, &QAction::triggered, this, &TF_Preview::Imprime1Click);
    ConnectHandler(Irparapgina1, &QAction::triggered, this, &TF_Preview::Irparapgina1Click);
    ConnectHandler(Zoom1, &QAction::triggered, this, &TF_Preview::Zoom1Click);
    ConnectHandler(Sair1, &QAction::triggered, this, &TF_Preview::Sair1Click);
    // The activated signal comes only from a choice made by the user, so setting the index in
    // FormShow does not run this handler.
    ConnectHandler(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    // Raised when the focus leaves the edit. Return and Enter are taken by the event filter, which
    // calls the same method itself, so one key press does not run it twice.
    ConnectHandler(NumEdit1, &QLineEdit::editingFinished, this, &TF_Preview::NumEdit1Exit);
}

// The other constructor runs to its end first, so the widgets SetPages fills already exist.
TF_Preview::TF_Preview(PreparedReport pages, QWidget* parent) : TF_Preview(parent) { SetPages(std::move(pages)); }

void TF_Preview::SetPages(PreparedReport pages)
{
    // The title is read before the pages are moved into the viewer; afterwards this object no
    // longer has a dependable one.
    setWindowTitle(pages.title.isEmpty() ? QStringLiteral("Visualização") : QStringLiteral("Visualização - ") + pages.title);
    ppViewer1->SetPages(std::move(pages));
    // Called directly, so the edit and status line fit the new pages whether or not the viewer
    // raises its callbacks.
    ppViewer1PageChange();
    ppViewer1StatusChange();
}

// Prepares the report first and then goes the same way as pages prepared elsewhere.
void TF_Preview::Execute(TQuickRep& Report) { Execute(Report.Prepare()); }

void TF_Preview::Execute(PreparedReport pages)
{
    SetPages(std::move(pages));
    ShowModal(*this);
}

void TF_Preview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored.
    // Skipping them keeps the reader's page and zoom.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TF_Preview::FormShow()
{
    // Cleared before the focus is set, because the focus event may already run NumEdit1Enter.
    Executed = false;
    // A whole-page setting selects entry 1; another value of InitialZoom, a percentage included,
    // opens at page width. The viewer is told separately, as changing the index in code raises no
    // activated signal.
    AdrockComboBox1->setCurrentIndex(InitialZoom == zsWholePage ? 1 : 0);
    ppViewer1->SetZoomSetting(InitialZoom == zsWholePage ? zsWholePage : zsPageWidth);
    NumEdit1->setFocus();
    // No focus event comes if the edit has the focus already or the window is not yet active, so
    // the call is made here too. Executed turns the second of two calls into nothing.
    NumEdit1Enter();
}

// The first focus of the page edit after the show puts the report in the
// viewer, from its first page.
void TF_Preview::NumEdit1Enter()
{
    if (Executed)
        return;
    ppViewer1->FirstPage();
    // Set only after the viewer has moved. If FirstPage throws, the next focus tries again.
    Executed = true;
}

void TF_Preview::NumEdit1Exit()
{
    bool ok = false;
    const int page = NumEdit1->text().toInt(&ok);
    // Text that is no number, an empty edit included, makes no jump. The refresh below then puts
    // the current page back in its place.
    if (ok)
        ppViewer1->GotoPage(page);
    ppViewer1PageChange();
}

// Setting the text in code does not raise editingFinished, so this cannot lead back into
// NumEdit1Exit.
void TF_Preview::ppViewer1PageChange() { NumEdit1->setText(QString::number(ppViewer1->AbsolutePageNo())); }

void TF_Preview::ppViewer1StatusChange() { L_Status->setText(ppViewer1->Status()); }

void TF_Preview::B_ImprimeClick() { ppViewer1->Print(); }

// Closes with mrOk as the dialog's result, so leaving by this button does not count as a
// rejection.
void TF_Preview::B_SairClick() { done(mrOk); }

void TF_Preview::B_SalvaPdfClick()
{
    const QString& title = Pages().title;
    // The report Bancos is offered as Bancos.pdf, and one without a title as relatorio.pdf.
    // Nothing is written when no path is chosen.
    const QString proposed = (title.isEmpty() ? QStringLiteral("relatorio") : title) + QStringLiteral(".pdf");
    if (const auto path = ChooseFileToSave(QStringLiteral("Salvar PDF"), proposed, QStringLiteral("PDF (*.pdf)"),
                                           QStringLiteral("pdf")))
        SalvaPdf(*path);
}

// Kept apart from the file dialog, so a caller that has a path can save without asking.
void TF_Preview::SalvaPdf(const QString& path) { WriteReportPdf(Pages(), path); }

// Goes to the page edit and leaves the jump to NumEdit1Exit, once a number has been typed.
void TF_Preview::Irparapgina1Click() { NumEdit1->setFocus(); }

void TF_Preview::Zoom1Click() { AdrockComboBox1->setFocus(); }

void TF_Preview::AdrockComboBox1Change()
{
    const int index = AdrockComboBox1->currentIndex();
    // Guards the table: the index is -1 when nothing is selected.
    if (index >= 0 && index < int(std::size(kZooms))) {
        const ZoomEntry& zoom = kZooms[index];
        if (zoom.setting == zsPercentage)
            ppViewer1->SetZoomPercentage(zoom.percent);
        else
            ppViewer1->SetZoomSetting(zoom.setting);
    }
    // The focus returns to the page edit because the scrolling keys are handled only there.
    NumEdit1->setFocus();
}

// The page edit also scrolls the view: the pages read on from one to the
// next with Page Up and Page Down, Ctrl+Home and Ctrl+End go to the ends of
// the report, and the arrows move the view by one increment.
void TF_Preview::NumEdit1KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    QScrollBar* horizontal = ppViewer1->horizontalScrollBar();
    // Keys of the numeric keypad carry a modifier of their own, which is masked out so that Ctrl
    // with its Home or End counts too. Ctrl+Shift+Home does not count and stays within the page.
    const bool ctrlAlone = (Shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: NumEdit1Exit(); break;
    case Qt::Key_PageUp:
        if (vertical->value() != vertical->minimum()) {
            // The scroll bar keeps values inside its range, so a step past the end stops there.
            // With a single step of 20 this moves by 200.
            vertical->setValue(vertical->value() - kPageIncrements * vertical->singleStep());
        } else {
            ppViewer1->PriorPage();
            // Read after the page has changed, so it is the new page's range that counts. Reading
            // backwards goes on from the bottom.
            vertical->setValue(vertical->maximum());
        }
        break;
    case Qt::Key_PageDown:
        if (vertical->value() != vertical->maximum()) {
            vertical->setValue(vertical->value() + kPageIncrements * vertical->singleStep());
        } else if (ppViewer1->AbsolutePageNo() < ppViewer1->PageCount()) {
            ppViewer1->NextPage();
            vertical->setValue(vertical->minimum());
        }
        break;
    case Qt::Key_End:
        if (ctrlAlone)
            ppViewer1->LastPage();
        else
            vertical->setValue(vertical->maximum());
        break;
    case Qt::Key_Home:
        if (ctrlAlone)
            ppViewer1->FirstPage();
        else
            vertical->setValue(vertical->minimum());
        break;
    case Qt::Key_Left: horizontal->setValue(horizontal->value() - horizontal->singleStep()); break;
    case Qt::Key_Right: horizontal->setValue(horizontal->value() + horizontal->singleStep()); break;
    case Qt::Key_Up: vertical->setValue(vertical->value() - vertical->singleStep()); break;
    case Qt::Key_Down: vertical->setValue(vertical->value() + vertical->singleStep()); break;
    // Leaves Key as it was, so digits, Backspace and other editing keys reach the edit.
    default: return;
    }
    // Tells eventFilter that the key was used. This takes the arrows, Home and End away from the
    // edit's cursor.
    Key = 0;
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1) {
        // The focus event is only watched, not held back; the edit still needs it for its cursor.
        if (event->type() == QEvent::FocusIn)
            RunGuarded([this] { NumEdit1Enter(); });
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A copy, since the handler reports back by changing it to 0.
            int code = key->key();
            RunGuarded([&] { NumEdit1KeyDown(code, key->modifiers()); });
            // Returning true ends the event here, before the edit or the dialog can act on the
            // key.
            if (code == 0)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zelva

// The demo's banks as a plain report of the layer: a title, the column
// titles and one line per bank.
ZELVA_SCREEN(TF_Preview, {.caption = "Visualização - Bancos", .openedBy = "toda impressão com visualização"}, [] {
    // The query and the report are local and end with this function; only the result of Prepare
    // goes to the form.
    zelva::TQuery bancos;
    bancos.SQL.Add(QStringLiteral("SELECT CODIGO_BANCO, NOME_BANCO FROM ZELVA_FIN.BANCO ORDER BY CODIGO_BANCO"));
    bancos.Open();
    zelva::TQuickRep report;
    report.ReportTitle = QStringLiteral("Bancos");
    report.DataSet = &bancos;
    auto& titulo = report.AddBand(zelva::rbTitle, 40, QStringLiteral("Titulo")).Add<zelva::TQRLabel>(QStringLiteral("QRLabel1"));
    titulo.Caption = QStringLiteral("Bancos");
    titulo.Font = zelva::ReportFont(14, true);
    zelva::TQRBand& colunas = report.AddBand(zelva::rbColumnHeader, 20, QStringLiteral("ColumnHeaderBand1"));
    zelva::TQRBand& detalhe = report.AddBand(zelva::rbDetail, 16, QStringLiteral("DetailBand1"));
    // One table feeds both bands, so a column's title and its values share the same left edge, 0
    // or 80. A further column takes one more row here and its field in the query.
    const struct {
        const char* field;
        const char* caption;
        int left;
    } columns[] = {{"CODIGO_BANCO", "Código", 0}, {"NOME_BANCO", "Banco", 80}};
    for (const auto& c : columns) {
        // The prefix keeps the title's name apart from that of the field's text, which is the bare
        // field name.
        auto& label = colunas.Add<zelva::TQRLabel>(QStringLiteral("L_") + QString::fromLatin1(c.field));
        label.Caption = QString::fromUtf8(c.caption);
        label.Left = c.left;
        label.Font = zelva::ReportFont(8, true);
        auto& text = detalhe.Add<zelva::TQRDBText>(QString::fromLatin1(c.field));
        text.DataSet = &bancos;
        text.DataField = QString::fromLatin1(c.field);
        text.Left = c.left;
    }
    return std::make_unique<zelva::TF_Preview>(report.Prepare());
})
