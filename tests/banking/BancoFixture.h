#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "banking/U_Banco.h"
#include "banking/U_Banco_Detalhe.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The bank list on the demo database, with the shared search dialogs the
// library would have created, and every message answered from a script.
class BancoFixture : public ::testing::Test {
protected:
    BancoFixture()
    {
        database.SetHandle(&tdb.connection());
        F_PesquisaGlobal = &pesquisa;
        F_PesquisaGlobal5 = &pesquisa5;
        lista.Q_Banco.Open();
    }
    ~BancoFixture() override
    {
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal5 = nullptr;
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    TF_Banco_Detalhe& editor() { return *lista.F_Banco_Detalhe; }

    // The bank as its editor has it once shown to be changed: the list on
    // its row, in edit, with its dependent rows read.
    void abreBanco(int codigo)
    {
        ASSERT_TRUE(lista.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {codigo}));
        editor().MainTable = &lista.Q_Banco;
        lista.Q_Banco.Edit();
        editor().FormShow();
    }

    // The first column of the first row of a statement, as the database
    // has it now.
    QVariant valor(const QString& sql)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }
    int quantos(const QString& sql) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toInt(); }

    TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    TF_PesquisaGlobal pesquisa;
    TF_PesquisaGlobal5 pesquisa5;
    TF_Banco lista;
};

}  // namespace zelva::test
