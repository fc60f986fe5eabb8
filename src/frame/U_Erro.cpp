#include "frame/U_Erro.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/forms/FormRules.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// Where the background picture puts the error icon; the text stands beside it.
constexpr int kMargem = 16;
constexpr int kIcone = 48;

void executaBloco(const QString& bloco)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(bloco);
    q.ExecSQL();
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Memo1(new QPlainTextEdit(this)),
      SpeedButton1(new QToolButton(this)),
      PopupMenu1(new QMenu(this)),
      Copiarinformaestcnicas1(new QAction(QStringLiteral("Copiar informações técnicas"), PopupMenu1)),
      Fechar1(new QAction(QStringLiteral("Fechar"), PopupMenu1))
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    resize(479, 208);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::Base, Qt::white);
    setPalette(branco);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Enter closes the dialog whether the menu is open or not: the item's
    // short cut belongs to the dialog, and the key pad's Enter is Enter too.
    Fechar1->setShortcuts(atalhosEnter());
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1);
    PopupMenu1->addAction(Copiarinformaestcnicas1);
    PopupMenu1->addAction(Fechar1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargem + kIcone + kMargem, kMargem, kMargem, 10);
    layout->addWidget(Memo1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);

    connect(Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
    ConnectHandler(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    ConnectHandler(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
}

void TF_Erro::Translate(QObject* Sender, const std::exception& E)
{
    // Reached directly as well as through the application object, which
    // already keeps the silent abort silent.
    if (dynamic_cast<const EAbort*>(&E))
        return;
    const QString mensagem = QString::fromUtf8(E.what());
    if (mensagem.contains(QStringLiteral("CTB_ONLINE"))) {
        processaInconsistenciaContabil();
        return;
    }
    const auto* falhaBanco = dynamic_cast<const EDatabaseError*>(&E);
    preparaMensagem(mensagem, falhaBanco ? falhaBanco->Statement() : QString());
    centraNoDono(Sender);
    ShowModal(*this);
}

// The dialog lives from load to unload without a parent, so the window
// system would put it at the screen's corner: it stands over the window
// the user was working in (the sender's, else the active one), or in the
// middle of the screen when there is none.
void TF_Erro::centraNoDono(QObject* Sender)
{
    QWidget* dono = nullptr;
    if (auto* w = qobject_cast<QWidget*>(Sender); w && w->window()->isVisible())
        dono = w->window();
    if (!dono)
        dono = QApplication::activeModalWidget();
    if (!dono)
        dono = QApplication::activeWindow();
    if (dono == this)
        dono = nullptr;
    const QScreen* tela = dono ? dono->screen() : screen();
    const QRect area = dono ? dono->frameGeometry() : (tela ? tela->availableGeometry() : QRect());
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

// The user's wording of the error. When the database cannot give one (the
// connection itself is lost, say) the raw text is shown: hiding the error
// behind the failure to translate it would leave the user with nothing.
// The failed statement is only for the technical text.
void TF_Erro::preparaMensagem(const QString& mensagem, const QString& comando)
{
    sMensagemTecnica = comando.isEmpty() ? mensagem : mensagem + QStringLiteral("\nComando: ") + comando;
    QString texto;
    try {
        TQuery q(QStringLiteral("Data_Base"));
        q.Owner = this;
        q.SQL.Add(QStringLiteral("select ZELVA.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        q.ParamByName(QStringLiteral("1")).SetAsString(mensagem);
        q.Open();
        if (!q.IsEmpty())
            texto = q.FieldByName(QStringLiteral("mensagem")).AsString();
    } catch (const std::exception&) {
        texto.clear();
    }
    Memo1->setPlainText(texto.trimmed().isEmpty() ? mensagem : texto);
}

void TF_Erro::processaInconsistenciaContabil()
{
    executaBloco(QStringLiteral("BEGIN") + QStringLiteral("  ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;")
                 + QStringLiteral("END;"));

    // Only the session's own rows are cleared: another user may be looking
    // at a list of his own at this moment.
    const QString limpeza = QStringLiteral("BEGIN")
                            + QStringLiteral("  ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;")
                            + QStringLiteral("  DELETE ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE USUARIO = USER;")
                            + QStringLiteral("END;");

    std::unique_ptr<TApplication> semAplicacao;
    TApplication* app = TApplication::Current();
    if (!app) {
        semAplicacao = std::make_unique<TApplication>();
        app = semAplicacao.get();
    }
    QPointer<TF_ProcessarContabilizacaoInconsistencia> form =
        app->CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
    try {
        form->Q_Inconsistencia.Close();
        form->Q_Inconsistencia.Open();
        if (!form->Q_Inconsistencia.IsEmpty())
            ShowModal(*form);
    } catch (...) {
        delete form.data();
        executaBloco(limpeza);
        throw;
    }
    delete form.data();
    executaBloco(limpeza);
}

void TF_Erro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    // A band in the error's colour on the left, under the icon, and a grey
    // edge all round with a lighter line inside it.
    p.fillRect(QRect(1, 1, kMargem + kIcone + kMargem / 2, r.height() - 2), QColor(0xFB, 0xEC, 0xEC));
    p.fillRect(QRect(1, 1, 4, r.height() - 2), QColor(0xC6, 0x28, 0x28));
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0xD8, 0xD8, 0xD8));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
        .paint(&p, QRect(kMargem, kMargem, kIcone, kIcone));
}

void TF_Erro::SpeedButton1Click() { done(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QGuiApplication::clipboard()->setText(linhas.join(QLatin1Char('\n')));
}

}  // namespace zelva

// A constraint error of the demo database, in the words its error package
// gives for it.
ZELVA_SCREEN(TF_Erro, {.caption = "Mensagem", .openedBy = "toda exceção que nenhuma tela trata"}, [] {
    auto form = std::make_unique<zelva::TF_Erro>();
    form->preparaMensagem(QStringLiteral("ORA-02291: integrity constraint (ZELVA_FIN.FK_TITULO_PAGAR_FORNECEDOR) "
                                         "violated - parent key not found"));
    return form;
})
