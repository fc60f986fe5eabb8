#pragma once

#include <QString>

#include "frame/forms/C_Filter.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace zelva {

// Asks again for a database user and password before a guarded step (an
// approval) and proves them by opening a second connection with them: a
// wrong password is really refused, by the database itself.
//
// The user edit stays editable unless the caller disables it, so any valid
// account can confirm; a caller guarding a step that only the session's own
// user may take checks ConfirmouUsuarioDaSessao(), or disables Usuario.
class TF_Login_Confirmacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Login_Confirmacao(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Usuario;
    // As typed: a password keeps its capitals.
    QLineEdit* Senha;
    QMenu* PopupMenu1;
    QAction* Ok1;
    QAction* Cancel1;
    TQuery Query1;
    // The second connection, on the shared one's server and driver with the
    // typed user and password.
    TDatabase Database_Login;

    // The last confirmation succeeded.
    bool conectou = false;
    // The user that was confirmed, upper-cased as the database names it.
    QString current_user;
    // Free for callers.
    QVariant codigo_user;

    // Whether the last confirmation was made by the session's own user.
    [[nodiscard]] bool ConfirmouUsuarioDaSessao();
    // Whether the user in Usuario may accept customer returns on a loading
    // list (ZELVA_RH.FUNCIONARIO); false without the employee's row.
    [[nodiscard]] bool permiteClienteDevRomaneio();

    void FormActivate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void UsuarioExit();
    void B_OKClick() override;
    void B_CancelaClick() override;
    void BitBtn2Click();
    // Enter moves nowhere here: it confirms only from the password.
    void FormKeyPress(QObject* Sender, QChar& Key) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelva
