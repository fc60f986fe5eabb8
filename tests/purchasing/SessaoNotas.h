#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScriptedResponder.h"
#include "purchasing/U_NotasEntrada.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// DEMO's session on a fresh demo database (with the test's own script),
// under the application's role, on 17/12/2026, its dialogs answered by the
// test's script; the note browser on December 2026 when asked.
class SessaoNotas : public ::testing::Test {
protected:
    explicit SessaoNotas(const QString& script = QString())
        : tdb{QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n") + script, true}
    {}

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        database.SetHandle(sessao.get());
    }
    void TearDown() override
    {
        notas.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    // The browser shown, then its list run on the company (0 every one)
    // and the period of December 2026.
    TF_NotasEntrada& lista(int empresa = 0)
    {
        notas = std::make_unique<TF_NotasEntrada>();
        notas->FormShow();
        notas->EscolheEmpresa(empresa);
        notas->edtDataInicial->SetValue(EncodeDate(2026, 12, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 12, 31));
        notas->b_executaClick();
        return *notas;
    }
    // The notes of the grid, in its order, by their keys.
    QStringList chaves()
    {
        QStringList lidas;
        TQuery& grade = notas->qryGrid;
        const int coluna = grade.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Index();
        for (int i = 0; i < grade.RecordCount(); ++i)
            lidas << grade.RowText(i, coluna);
        return lidas;
    }
    // The header on the note of that key, through the grid.
    void vaiPara(double sequencial)
    {
        ASSERT_TRUE(notas->qryGrid.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {sequencial})) << sequencial;
        ASSERT_EQ(notas->Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), sequencial);
    }
    TField& campo(const char* nome) { return notas->Q_Nota_Entrada.FieldByName(QString::fromLatin1(nome)); }
    QString value(const QString& sql) { return firstValue(tdb.connection(), sql); }
    void run(const QString& script) { tdb.connection().runScript(script); }

    WorkstationClockScope estacao{EncodeDate(2026, 12, 17) + 0.4};
    TestDatabase tdb;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_NotasEntrada> notas;
};

}  // namespace zelva::test
