/*
 * Gives the purchase approval tests a common fixture: a logged-in session, a fixed clock, scripted
 * dialog answers and short helpers to move through and read the screen. SetUp ties the session to
 * the database object the screen uses, and TearDown undoes this in reverse. A test calls abre
 * before vaiPara or ordens, because both use the screen it creates, and queues senha before the
 * click that asks for it.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "frame/U_Login_Confirmacao.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Novo.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// DEMO's session on a fresh demo database under the application's role,
// on 17/12/2026, its dialogs answered by the test's script; the approval
// screen made when asked.
class SessaoAprovacaoCompra : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        // The 0.4 is a fraction of a day, 09:36, and matches the workstation clock set in estacao.
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        database.Params.SetValue(QStringLiteral("SERVER NAME"), tdb.file());
        database.Params.SetValue(QStringLiteral("USER NAME"), QStringLiteral("DEMO"));
        database.SetHandle(sessao.get());
    }
    void TearDown() override
    {
        // The screen goes first, while its queries still have a connection, and the handle is
        // dropped before the session is destroyed. Verifying last also catches a scripted answer
        // that was never used.
        tela.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    // The screen as creation and show leave it: the pending list of the
    // session's company.
    TF_Aprovar_Compra_Detalhes_Novo& abre()
    {
        tela = std::make_unique<TF_Aprovar_Compra_Detalhes_Novo>();
        tela->FormShow();
        return *tela;
    }
    // The orders listed, "ano/número" in the list's order, read without
    // moving its cursor.
    QStringList ordens()
    {
        TQuery& q = tela->Q_Ordem_Compra;
        QStringList out;
        // A closed query has no rows to read, so it counts as an empty list.
        if (!q.Active())
            return out;
        const int ano = q.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Index();
        const int numero = q.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Index();
        for (int linha = 0; linha < q.RecordCount(); ++linha)
            out << q.RowText(linha, ano) + u'/' + q.RowText(linha, numero);
        return out;
    }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test, which then goes on with
    // the wrong current order.
    void vaiPara(int numero)
    {
        ASSERT_TRUE(tela->Q_Ordem_Compra.Locate(QStringLiteral("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA"), {2026, numero}))
            << numero;
    }
    // The re-authentication, answered with this password.
    void senha(const QString& texto = QStringLiteral("demo"))
    {
        // The answer runs later, when the form opens, so the password is captured by value. The
        // result follows conectou, so a refused password ends as mrCancel.
        responder.expectForm(QStringLiteral("F_Login_Confirmacao"), [texto](QDialog& d) {
            auto& login = static_cast<TF_Login_Confirmacao&>(d);
            EXPECT_FALSE(login.Usuario->isEnabled()) << "only the session's user signs";
            login.Senha->setText(texto);
            login.B_OK->click();
            return login.conectou ? mrOk : mrCancel;
        });
    }
    // Reads through the test database's own connection, so it sees what the session has committed,
    // not what the screen merely displays.
    QString value(const QString& sql) { return firstValue(tdb.connection(), sql); }
    void run(const QString& script) { tdb.connection().runScript(script); }

    // Members are built in this order and destroyed in reverse: the clock is fixed before the
    // database is created, and the responder outlives the scope that refers to it.
    WorkstationClockScope estacao{EncodeDate(2026, 12, 17) + 0.4};
    TestDatabase tdb{QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo> tela;
};

}  // namespace zelva::test
