#include "frame/U_Login_Confirmacao.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

const QString kNaoCombinam = QStringLiteral("Senha e usuário não combinam !");

// The session of DEMO, as the host hands it over: the shared database object
// knows its server, so the dialog can open a connection of its own there.
class LoginConfirmacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        database.Params.SetValue(QStringLiteral("SERVER NAME"), tdb.file());
        database.Params.SetValue(QStringLiteral("USER NAME"), QStringLiteral("DEMO"));
        database.SetHandle(sessao.get());
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Shows the dialog, types the user (unless empty: the one it proposes)
    // and the password and presses OK, expecting the refusal's message when
    // told; whether the dialog closed.
    bool confirma(TF_Login_Confirmacao& dialogo, const QString& usuario, const QString& senha, bool recusa = false)
    {
        bool fechou = false;
        responder.expectForm(QStringLiteral("F_Login_Confirmacao"), [&](QDialog&) {
            EXPECT_EQ(dialogo.Usuario->text(), QStringLiteral("DEMO")) << "it proposes the session's user";
            if (!usuario.isEmpty())
                dialogo.Usuario->setText(usuario);
            dialogo.Senha->setText(senha);
            if (recusa)
                responder.expectMessage(kNaoCombinam, mrOk, QString::fromUtf8(kCaptionErro));
            dialogo.B_OK->click();
            fechou = !dialogo.isVisible();
            return mrCancel;
        });
        (void)ShowModal(dialogo);
        return fechou;
    }

    test::TestDatabase tdb{QStringLiteral("CREATE USER MISTO IDENTIFIED BY \"Senha123\";\n"), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

TEST_F(LoginConfirmacao, RightPasswordsConfirmOthersAreRefused)
{
    struct Case {
        const char* usuario;  // empty: the one proposed
        const char* senha;
        bool conecta;
        const char* confirmado;
    } cases[] = {
        {"", "demo", true, "DEMO"},
        {"", "errada", false, ""},
        {"", "DEMO", false, ""},         // a password is not a name: its case counts
        {"MISTO", "Senha123", true, "MISTO"},  // capitals typed are kept
        {"MISTO", "senha123", false, ""},
        {"misto", "Senha123", true, "MISTO"},  // a user name is the database's, in capitals
        {"NINGUEM", "demo", false, ""},
    };
    for (const Case& c : cases) {
        TF_Login_Confirmacao dialogo;
        const bool fechou = confirma(dialogo, QString::fromUtf8(c.usuario), QString::fromUtf8(c.senha), !c.conecta);
        EXPECT_EQ(dialogo.conectou, c.conecta) << c.usuario << "/" << c.senha;
        EXPECT_EQ(fechou, c.conecta) << c.usuario << "/" << c.senha << ": a refusal keeps the dialog open";
        EXPECT_EQ(dialogo.current_user, QString::fromUtf8(c.confirmado)) << c.usuario << "/" << c.senha;
        EXPECT_EQ(dialogo.Database_Login.Params.Values(QStringLiteral("PASSWORD")), QString()) << "the password is not kept";
    }
}

// Any valid account confirms; a guarded approval also asks whether it was the session's own user.
TEST_F(LoginConfirmacao, TheCallerCanTellAnotherUsersConfirmation)
{
    TF_Login_Confirmacao proprio;
    ASSERT_TRUE(confirma(proprio, QString(), QStringLiteral("demo")));
    EXPECT_TRUE(proprio.ConfirmouUsuarioDaSessao());

    TF_Login_Confirmacao outro;
    ASSERT_TRUE(confirma(outro, QStringLiteral("MISTO"), QStringLiteral("Senha123")));
    EXPECT_TRUE(outro.conectou);
    EXPECT_FALSE(outro.ConfirmouUsuarioDaSessao());

    TF_Login_Confirmacao recusado;
    EXPECT_FALSE(confirma(recusado, QString(), QStringLiteral("x"), true));
    EXPECT_FALSE(recusado.ConfirmouUsuarioDaSessao());
}

TEST_F(LoginConfirmacao, EscCancelsFromEitherEdit)
{
    for (const char* edit : {"Usuario", "Senha"}) {
        TF_Login_Confirmacao dialogo;
        dialogo.conectou = true;
        responder.expectForm(QStringLiteral("F_Login_Confirmacao"), [&](QDialog&) {
            QTest::keyClick(dialogo.findChild<QLineEdit*>(QString::fromLatin1(edit)), Qt::Key_Escape);
            EXPECT_FALSE(dialogo.isVisible()) << edit;
            return mrCancel;
        });
        (void)ShowModal(dialogo);
        EXPECT_FALSE(dialogo.conectou) << edit;
    }
}

TEST_F(LoginConfirmacao, EnterInThePasswordConfirms)
{
    TF_Login_Confirmacao dialogo;
    responder.expectForm(QStringLiteral("F_Login_Confirmacao"), [&](QDialog&) {
        dialogo.Senha->setText(QStringLiteral("demo"));
        QTest::keyClick(dialogo.Senha, Qt::Key_Return);
        return mrCancel;
    });
    (void)ShowModal(dialogo);
    EXPECT_TRUE(dialogo.conectou);
}

TEST_F(LoginConfirmacao, CustomerReturnsRightOfTheUserShown)
{
    TF_Login_Confirmacao dialogo;
    dialogo.Usuario->setText(QStringLiteral("DEMO"));
    EXPECT_TRUE(dialogo.permiteClienteDevRomaneio());
    dialogo.Usuario->setText(QStringLiteral("CONSULTA"));
    EXPECT_FALSE(dialogo.permiteClienteDevRomaneio());
    dialogo.Usuario->setText(QStringLiteral("MISTO"));
    EXPECT_FALSE(dialogo.permiteClienteDevRomaneio()) << "no employee's row";
}

}  // namespace
}  // namespace zelva
