// A query closed and opened again in one step (TQuery::Reopen), as the
// screens' shows do with each of their queries: the grid and the edit that
// show it read it once, never see it closed in between, and see it closed
// when the open fails.
#include <functional>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "support/ModelWatch.h"
#include "support/TestDatabase.h"

using namespace zelva;

namespace {

const char* const kContasEmGrupos =
    "CREATE TABLE ZELVA.CONTA_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10), GRUPO NUMBER(5));\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (1, 'Ana', 1);\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (2, 'Bia', 1);\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (3, 'Caio', 2);\n"
    "CREATE TABLE ZELVA.LANCAMENTO_T (CD NUMBER(5), VALOR NUMBER(15,2));\n"
    "INSERT INTO ZELVA.LANCAMENTO_T VALUES (1, 10);\n"
    "INSERT INTO ZELVA.LANCAMENTO_T VALUES (3, 30);\n"
    "INSERT INTO ZELVA.LANCAMENTO_T VALUES (3, 31);\n";

// The answer to the error dialog, and what the controls showed while it was up.
class ErrorWitness : public DialogResponder {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        texts << request.text;
        if (whileShown)
            whileShown();
        return mrOk;
    }
    QStringList texts;
    std::function<void()> whileShown;
};

// The accounts of a group in a grid, the current one's name in an edit.
class ReopenControls : public ::testing::Test {
protected:
    ReopenControls() : db(QString::fromUtf8(kContasEmGrupos))
    {
        database.SetHandle(&db.connection());
        Q_Conta.SQL.Add(QStringLiteral("SELECT CD, NOME FROM ZELVA.CONTA_T WHERE GRUPO = :GRUPO ORDER BY CD"));
        Q_Conta.ParamByName(QStringLiteral("GRUPO")).SetAsInteger(1);
        Q_Conta.Open();
        grid.SetDataSource(&DS_Conta);
        watch.watch(grid.model());
        nome.SetDataSource(&DS_Conta);
        nome.SetDataField(QStringLiteral("NOME"));
    }
    void TearDown() override { EXPECT_TRUE(test::ModelWatch::seen().isEmpty()) << test::ModelWatch::report(); }

    void grupo(int value) { Q_Conta.ParamByName(QStringLiteral("GRUPO")).SetAsInteger(value); }
    [[nodiscard]] int rows() const { return grid.model()->rowCount(); }
    // What the grid shows of its first row; empty without one.
    [[nodiscard]] QString firstRow() const { return grid.model()->index(0, 1).data().toString(); }

    test::TestDatabase db;
    TDatabase database;
    TQuery Q_Conta{database};
    TDataSource DS_Conta{&Q_Conta};
    TDBGrid grid;
    TDBEdit nome;
    test::ModelWatch watch;
};

TEST_F(ReopenControls, GridAndEditReadTheReopenedQueryOnce)
{
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy texts(&nome, &QLineEdit::textChanged);
    int shownInBetween = -1;
    QString nameInBetween;
    Q_Conta.Reopen([&] {
        shownInBetween = rows();
        nameInBetween = nome.text();
        grupo(2);
    });
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), QStringLiteral("Caio"));
    EXPECT_EQ(shownInBetween, 2);
    EXPECT_EQ(nameInBetween, QStringLiteral("Ana"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(firstRow(), QStringLiteral("Caio"));
}

// The screen's own code sees what Close then Open give it.
TEST_F(ReopenControls, HooksCursorAndFieldsAreThoseOfCloseThenOpen)
{
    QStringList hooks;
    const auto log = [&hooks](const char* name) {
        return [&hooks, name](TQuery& q) { hooks << QString::fromLatin1(name) + QString::number(q.RecNo()); };
    };
    Q_Conta.BeforeClose = log("BeforeClose");
    Q_Conta.AfterClose = log("AfterClose");
    Q_Conta.BeforeOpen = log("BeforeOpen");
    Q_Conta.AfterOpen = log("AfterOpen");
    Q_Conta.AfterScroll = log("AfterScroll");
    Q_Conta.Next();
    hooks.clear();
    Q_Conta.Close();
    Q_Conta.Open();
    const QStringList apart = hooks;
    Q_Conta.Next();
    hooks.clear();
    Q_Conta.Reopen();
    EXPECT_EQ(hooks, apart);
    EXPECT_EQ(Q_Conta.RecNo(), 1);
    EXPECT_EQ(Q_Conta.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(nome.text(), QStringLiteral("Ana"));
}

// Wherever the reopen fails, the error dialog finds the controls showing
// the closed query, and so does the code after it.
TEST_F(ReopenControls, AFailedReopenShowsTheClosedQueryWhileItsErrorIsShown)
{
    const auto recusa = [](TQuery&) { throw Exception(QStringLiteral("Recusado.")); };
    const struct {
        const char* where;
        std::function<void(TQuery&)> prepares;
        std::function<void(TQuery&)> between;
    } cases[] = {
        {"between", {}, recusa},
        {"statement", {}, [](TQuery& q) { q.SQL.SetText(QStringLiteral("SELECT CD, NOME FROM ZELVA.SEM_TABELA")); }},
        {"BeforeOpen", [&](TQuery& q) { q.BeforeOpen = recusa; }, {}},
        {"AfterClose", [&](TQuery& q) { q.AfterClose = recusa; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Q_Conta.BeforeOpen = nullptr;
        Q_Conta.AfterClose = nullptr;
        Q_Conta.SQL.SetText(QStringLiteral("SELECT CD, NOME FROM ZELVA.CONTA_T WHERE GRUPO = :GRUPO ORDER BY CD"));
        grupo(1);
        Q_Conta.Open();
        ASSERT_EQ(rows(), 2);
        if (c.prepares)
            c.prepares(Q_Conta);
        ErrorWitness witness;
        const DialogResponderScope scope(witness);
        int shownRows = -1;
        QString shownName = QStringLiteral("?");
        witness.whileShown = [&] {
            shownRows = rows();
            shownName = nome.text();
        };
        RunGuarded([&] {
            Q_Conta.Reopen([&] {
                if (c.between)
                    c.between(Q_Conta);
            });
        });
        ASSERT_EQ(witness.texts.size(), 1);
        EXPECT_FALSE(Q_Conta.Active());
        EXPECT_EQ(shownRows, 0);
        EXPECT_EQ(shownName, QString());
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(firstRow(), QString());
    }
}

// A detail follows its reopened master in one step as well: its grid reads
// it once, and what its cache held goes, as closing with the master drops it.
TEST_F(ReopenControls, ADetailReopensWithItsMasterInOneStep)
{
    TUpdateSQL emMemoria;
    emMemoria.ModifySQL.Add(QStringLiteral("/* em memória */"));
    TQuery Q_Lancamento{database};
    Q_Lancamento.SQL.Add(QStringLiteral("SELECT CD, VALOR FROM ZELVA.LANCAMENTO_T WHERE CD = :CD ORDER BY VALOR"));
    Q_Lancamento.CachedUpdates = true;
    Q_Lancamento.UpdateObject = &emMemoria;
    Q_Lancamento.SetDataSource(&DS_Conta);
    Q_Lancamento.Open();
    TDataSource DS_Lancamento{&Q_Lancamento};
    TDBGrid lancamentos;
    lancamentos.SetDataSource(&DS_Lancamento);
    watch.watch(lancamentos.model());
    Q_Lancamento.Edit();
    Q_Lancamento.FieldByName(QStringLiteral("VALOR")).SetAsInteger(99);
    Q_Lancamento.Post();
    ASSERT_TRUE(Q_Lancamento.UpdatesPending());

    QSignalSpy resets(lancamentos.model(), &QAbstractItemModel::modelReset);
    Q_Conta.Reopen([&] { grupo(2); });
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(Q_Lancamento.UpdatesPending());
    EXPECT_EQ(lancamentos.model()->rowCount(), 2);
    EXPECT_EQ(lancamentos.model()->index(1, 1).data().toString(), QStringLiteral("31,00"));

    // Moving the master reopens the detail once too.
    resets.clear();
    Q_Conta.Reopen([&] { grupo(1); });
    resets.clear();
    Q_Conta.Next();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(lancamentos.model()->rowCount(), 0);
}

}  // namespace
