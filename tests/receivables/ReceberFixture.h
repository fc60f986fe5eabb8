#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The demo's receivable titles (4001, 7001 to 7014; 7001 typed, pending
// approval, of company 1, which requires the approval of typed titles) with
// the list made as DEMO in the application's role, as the host logs in: DEMO
// may see every title but not change others'.
class Receber : public ::testing::Test {
protected:
    explicit Receber(const QString& script = QString())
        : tdb(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n") + script, true)
    {
    }

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->prepare(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        database.SetHandle(sessao.get());
        lista = std::make_unique<TF_Titulo_Receber_Novo>();
    }
    void TearDown() override
    {
        lista.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    // As the owner, beside DEMO's session.
    void run(const QString& script) { tdb.connection().runScript(script); }
    // The first column of the one row of a select, as text ("null" for null).
    QString value(const QString& sql) { return tdb.value(sql); }

    TQuery& titulos() { return lista->Q_Titulo_Receber; }
    TField& campo(const char* nome) { return titulos().FieldByName(QString::fromLatin1(nome)); }
    TF_Titulo_Receber_Novo_Detalhe& editor() { return *lista->F_Titulo_Receber_Novo_Detalhe; }

    // The title alone in the list, as the screens that carry a key open it.
    void abreTitulo(int chave)
    {
        titulos().Close();
        titulos().ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        titulos().ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            titulos().ParamByName(QString::fromLatin1(estado)).SetAsString(QStringLiteral("S"));
        titulos().Open();
        ASSERT_EQ(titulos().RecordCount(), 1) << chave;
    }
    // The editor on the title in edit, shown as "Altera" shows it.
    TF_Titulo_Receber_Novo_Detalhe& altera(int chave)
    {
        abreTitulo(chave);
        editor().MainTable = &titulos();
        titulos().Edit();
        editor().show();
        return editor();
    }

    TestDatabase tdb;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_Titulo_Receber_Novo> lista;
};

}  // namespace zelva::test
