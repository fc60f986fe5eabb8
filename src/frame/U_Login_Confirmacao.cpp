/*
 * Confirms a user by opening Database_Login with the typed name and password and looking only at
 * whether it connected. Query1 serves to reach the shared connection, whose driver and parameters
 * are taken over before the typed pair replaces the user and password. The outcome lives in
 * conectou and current_user, which callers read after the dialog closes, since closing also ends
 * the second connection. A refused pair keeps the dialog open for another try.
 */
#include "frame/U_Login_Confirmacao.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Login_Confirmacao::TF_Login_Confirmacao(QWidget* parent)
    : TFilter(parent),
      Image1(new QLabel(this)),
      Label1(new QLabel(QStringLiteral("Digite o nome do usuário e a senha"), this)),
      Label2(new QLabel(QStringLiteral("Usuário"), this)),
      Label3(new QLabel(QStringLiteral("Senha"), this)),
      Usuario(new QLineEdit(this)),
      Senha(new QLineEdit(this)),
      PopupMenu1(new QMenu(this)),
      Query1(QStringLiteral("Data_Base")),
      Database_Login(QStringLiteral("Database_Senha"))
{
    setObjectName(QStringLiteral("F_Login_Confirmacao"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    // The user name is the database's, in capitals as it is typed.
    connect(Usuario, &QLineEdit::textEdited, Usuario, [this](const QString& text) {
        // setText puts the cursor at the end, so its position is kept and restored to allow typing
        // in the middle of a name. textEdited fires on the user's typing alone, so this setText
        // doesn't call the handler again.
        const int at = Usuario->cursorPosition();
        Usuario->setText(text.toUpper());
        Usuario->setCursorPosition(at);
    });
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);

    auto* campos = new QGridLayout;
    campos->setContentsMargins(10, 8, 10, 8);
    campos->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    campos->addWidget(Label1, 0, 1, 1, 2);
    campos->addWidget(Label2, 1, 1);
    campos->addWidget(Usuario, 1, 2);
    campos->addWidget(Label3, 2, 1);
    campos->addWidget(Senha, 2, 2);
    // The cast is unchecked: it relies on TFilter having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ok1 = criaItemMenu(PopupMenu1, nullptr, "Ok1", QStringLiteral("Ok"), atalhosEnter());
    Cancel1 = criaItemMenu(PopupMenu1, this, "Cancel1", QStringLiteral("Cancel"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(this, PopupMenu1);
    ConnectHandler(Cancel1, &QAction::triggered, this, &TF_Login_Confirmacao::BitBtn2Click);

    // One row of DUAL is enough: B_OKClick needs the query only for its connection.
    Query1.SQL.Add(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));
    Database_Login.LoginPrompt = false;
}

// Takes Escape from both edits and Enter from the password alone, answering true so that the key
// goes no further. Enter in Usuario falls through to TFilter. Leaving Usuario upper-cases the
// name, and that event still reaches the base.
bool TF_Login_Confirmacao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == Usuario)
        RunGuarded([this] { UsuarioExit(); });
    if (event->type() != QEvent::KeyPress)
        return TFilter::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        B_Cancela->click();
        return true;
    }
    if (watched == Senha && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        B_OK->click();
        return true;
    }
    return TFilter::eventFilter(watched, event);
}

// Puts the session's user back on each activation, replacing a name typed before.
void TF_Login_Confirmacao::FormActivate() { Usuario->setText(PegaUsuario()); }

void TF_Login_Confirmacao::FormShow()
{
    Query1.Close();
    Query1.Open();
}

void TF_Login_Confirmacao::FormClose(TCloseAction&) { Database_Login.Close(); }

// Needed beside the textEdited handler, which doesn't run for a name set by code or by the caller.
void TF_Login_Confirmacao::UsuarioExit() { Usuario->setText(Usuario->text().toUpper()); }

void TF_Login_Confirmacao::FormKeyPress(QObject*, QChar&) {}

void TF_Login_Confirmacao::B_OKClick()
{
    UsuarioExit();
    try {
        Query1.Close();
        Query1.Open();
        // Closed before the new parameters go in, so a connection left from an earlier try can't
        // pass for this one.
        Database_Login.Close();
        const TDatabase& compartilhado = Query1.Database();
        Database_Login.DriverName = compartilhado.DriverName;
        Database_Login.Params = compartilhado.Params;
        Database_Login.Params.SetValue(QStringLiteral("SERVER NAME"), compartilhado.Params.Values(QStringLiteral("SERVER NAME")));
        Database_Login.Params.SetValue(QStringLiteral("USER NAME"), Usuario->text());
        Database_Login.Params.SetValue(QStringLiteral("PASSWORD"), Senha->text());
        Database_Login.Open();
    } catch (const std::exception&) {
        // A wrong password, an unknown or locked user and a failing server
        // all end alike below.
    }
    // The password served the connection alone.
    Database_Login.Params.SetValue(QStringLiteral("PASSWORD"), QString());
    // Every failure above was swallowed, so the connection's state is the sole verdict. The
    // results are set before close(), because FormClose drops the connection.
    if (Database_Login.Connected()) {
        current_user = Usuario->text();
        conectou = true;
        close();
        return;
    }
    // current_user keeps the name of an earlier success here, so it means something only while
    // conectou is true.
    conectou = false;
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, {mbOK});
    Senha->setFocus();
}

void TF_Login_Confirmacao::B_CancelaClick()
{
    TFilter::B_CancelaClick();
    conectou = false;
    close();
}

// Serves the menu's Cancel and skips the base's cancel handler; Escape in the edits goes through
// B_Cancela instead.
void TF_Login_Confirmacao::BitBtn2Click()
{
    conectou = false;
    close();
}

bool TF_Login_Confirmacao::ConfirmouUsuarioDaSessao()
{
    // Case is ignored because current_user is in capitals while the session's name may not be:
    // CAIXA1 matches caixa1.
    return conectou && current_user.compare(PegaUsuario(), Qt::CaseInsensitive) == 0;
}

// Asks about the name now in Usuario, not about current_user. Any value but 1 gives false, and the
// row's existence is tested before its field is read.
bool TF_Login_Confirmacao::permiteClienteDevRomaneio()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_RH.FUNCIONARIO"));
    q.SQL.Add(QStringLiteral(" WHERE USERNAME = :USUARIO"));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario->text());
    q.Open();
    return !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
}

}  // namespace zelva

// The confirmation as the approval screens ask for it, on the session's user.
ZELVA_SCREEN(TF_Login_Confirmacao, {.caption = "Login", .openedBy = "a aprovação de títulos a pagar e de pedidos de compra"},
             [] { return std::make_unique<zelva::TF_Login_Confirmacao>(); })
