/*
 * Checks that a detail query follows the current row of its master, linked through a data source.
 * A detail parameter that the code has not set takes the value of the master's column of the same
 * name, and the detail runs again when that value changes. Tests move, edit, close or suspend the
 * master, then read the detail's rows as one string. An observer counts opens where it matters how
 * often the detail ran and not only what it shows.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

// Compared in full with the error of a refused move, so a change of wording in the platform has to
// be made here too.
const QString kPendente = QStringLiteral("Há alterações não gravadas nos detalhes; grave ou cancele antes de mudar de registro.");

// Counts the opens of a query.
class OpenCounter : public TDataSetObserver {
public:
    // The comparison adds 1 for an open and 0 for any other event.
    void dataSetEvent(TQuery&, const TDataSetEvent& e) override { opens += e.kind == TDataEvent::Opened; }
    void dataSetDestroyed(TQuery&) override {}
    int opens = 0;
};

// The demo's banks and their current accounts: bank 1 has account 4, bank
// 33 account 10, bank 104 none, bank 237 accounts 1 and 2 of company 1 and
// 13 of company 2 (the boleto runs' own accounts, from 7800, are left
// out). The master names a company too, which the detail's own
// parameter outranks.
struct MasterDetailFixture {
    MasterDetailFixture() : db(QString(), true)
    {
        database.SetHandle(&db.connection());
        // The constant 2 is there to be ignored: if the master's company won over the detail's
        // own, bank 237 would show account 13 instead of 1, 2.
        Q_Banco.SQL.Add(QStringLiteral("SELECT CODIGO_BANCO, NOME_BANCO, 2 CODIGO_EMPRESA FROM ZELVA_FIN.BANCO"));
        Q_Banco.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO IN (1, 33, 104, 237) ORDER BY CODIGO_BANCO"));
        DS_Banco.SetDataSet(&Q_Banco);
        Q_Conta.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NOME_CONTA FROM ZELVA_FIN.CONTA_CORRENTE"));
        Q_Conta.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        Q_Conta.SQL.Add(QStringLiteral("   AND SEQUENCIAL_CONTA_CORRENTE < 7800 ORDER BY SEQUENCIAL_CONTA_CORRENTE"));
        // Set before the link is made, so it counts as the code's own value. CODIGO_BANCO is left
        // unset for the master to fill.
        Q_Conta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        Q_Conta.SetDataSource(&DS_Banco);
    }

    // The accounts the detail shows, "1, 2"; "-" when it is closed.
    QString contas()
    {
        if (!Q_Conta.Active())
            return QStringLiteral("-");
        QStringList seen;
        for (int r = 0; r < Q_Conta.RecordCount(); ++r)
            seen << Q_Conta.RowText(r, 0);
        return seen.join(QStringLiteral(", "));
    }

    // The master opens first so that the detail's first run already has a row to take its key
    // from; the other way round it would start on a null key.
    void openBoth()
    {
        Q_Banco.Open();
        Q_Conta.Open();
    }

    // Destruction runs upwards from the last member: the detail goes first, then the data source,
    // then the master it points to.
    TestDatabase db;
    TDatabase database;
    TQuery Q_Banco{database};
    TDataSource DS_Banco;
    TQuery Q_Conta{database};
};

TEST(MasterDetail, TheDetailFollowsTheMastersRow)
{
    MasterDetailFixture f;
    EXPECT_EQ(f.Q_Conta.DataSource(), &f.DS_Banco);
    f.openBoth();
    EXPECT_EQ(f.contas(), QStringLiteral("4"));
    EXPECT_EQ(f.Q_Conta.ParamByName(QStringLiteral("CODIGO_BANCO")).Bound().value.toInt(), 1);
    // Three steps from bank 1 reach banks 33, 104 and 237. Bank 104 has no accounts, so the detail
    // is open but empty there.
    const char* const expected[] = {"10", "", "1, 2"};
    for (const char* accounts : expected) {
        f.Q_Banco.Next();
        EXPECT_EQ(f.contas(), QString::fromLatin1(accounts)) << "bank at " << f.Q_Banco.RecNo();
    }
    EXPECT_EQ(f.Q_Conta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Bound().value.toInt(), 1) << "the code's own value";
    f.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {33});
    EXPECT_EQ(f.contas(), QStringLiteral("10"));
    f.Q_Banco.First();
    EXPECT_EQ(f.contas(), QStringLiteral("4"));

    // The code may take a parameter back from the master, and leave it again.
    f.Q_Conta.SetDataSource(nullptr);
    // The master goes to bank 237 while unlinked, and the detail keeps the rows of bank 1. Linking
    // again must refresh it at once, without waiting for the next move.
    f.Q_Banco.Last();
    EXPECT_EQ(f.contas(), QStringLiteral("4")) << "no master: nothing followed";
    f.Q_Conta.SetDataSource(&f.DS_Banco);
    EXPECT_EQ(f.contas(), QStringLiteral("1, 2")) << "linked again to a master on another row";
}

TEST(MasterDetail, AClosedDetailStaysClosedAndOpensOnTheMastersRow)
{
    MasterDetailFixture f;
    f.Q_Banco.Open();
    f.Q_Banco.Next();
    EXPECT_EQ(f.contas(), QStringLiteral("-"));
    f.Q_Conta.Open();
    EXPECT_EQ(f.contas(), QStringLiteral("10"));
}

TEST(MasterDetail, TheDetailClosesAndReopensWithTheMaster)
{
    MasterDetailFixture f;
    f.openBoth();
    // Moves off the first row before closing, so account 4 after the reopen shows that the key was
    // read afresh.
    f.Q_Banco.Next();
    f.Q_Banco.Close();
    EXPECT_EQ(f.contas(), QStringLiteral("-"));
    f.Q_Banco.Open();
    EXPECT_EQ(f.contas(), QStringLiteral("4"));

    // A detail closed along with its master comes back with it, but one closed by a call of its
    // own does not, so the two kinds of closing have to be told apart.
    f.Q_Conta.Close();  // closed by the code: it stays so
    f.Q_Banco.Close();
    f.Q_Banco.Open();
    EXPECT_EQ(f.contas(), QStringLiteral("-"));
}

TEST(MasterDetail, AMasterOnNoRowGivesNulls)
{
    MasterDetailFixture f;
    // With no master row the key is null, and in SQL a comparison with null matches nothing: the
    // detail opens with no rows instead of failing.
    f.Q_Conta.Open();  // the master closed
    EXPECT_EQ(f.contas(), QString());
    EXPECT_TRUE(f.Q_Conta.ParamByName(QStringLiteral("CODIGO_BANCO")).IsNull());
    f.Q_Conta.Close();

    // The same outcome from an open master whose result is empty, as no bank code is below 0.
    f.Q_Banco.SQL.Clear();
    f.Q_Banco.SQL.Add(QStringLiteral("SELECT CODIGO_BANCO FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO < 0"));
    f.openBoth();
    EXPECT_EQ(f.contas(), QString());
    EXPECT_TRUE(f.Q_Conta.ParamByName(QStringLiteral("CODIGO_BANCO")).IsNull());
}

TEST(MasterDetail, DisabledControlsSuspendTheFollowingUntilTheyComeBack)
{
    MasterDetailFixture f;
    f.openBoth();
    OpenCounter counter;
    f.Q_Conta.AddObserver(&counter);
    f.Q_Banco.DisableControls();
    // Passes all four banks and stops on 237. The detail must not run during the loop, and then
    // runs once for the row where the master ended, not once for each row passed.
    for (f.Q_Banco.First(); !f.Q_Banco.Eof(); f.Q_Banco.Next()) {
    }
    EXPECT_EQ(f.contas(), QStringLiteral("4"));
    EXPECT_EQ(counter.opens, 0);
    f.Q_Banco.EnableControls();
    EXPECT_EQ(f.contas(), QStringLiteral("1, 2"));
    EXPECT_EQ(counter.opens, 1);
    f.Q_Conta.RemoveObserver(&counter);
}

TEST(MasterDetail, PendingDetailChangesKeepTheMasterWhereItIs)
{
    MasterDetailFixture f;
    f.Q_Conta.CachedUpdates = true;
    f.openBoth();
    f.Q_Conta.Edit();
    f.Q_Conta.FieldByName(QStringLiteral("NOME_CONTA")).SetAsString(QStringLiteral("Renomeada"));
    // The refusal comes in two steps: the typed name is posted to the cache, then the cached
    // change blocks the move before the master leaves row 1.
    EXPECT_EQ(errorOf([&] { f.Q_Banco.Next(); }), kPendente);
    EXPECT_EQ(f.Q_Banco.RecNo(), 1);
    EXPECT_EQ(f.Q_Conta.State(), dsBrowse) << "what was typed is posted to the cache";
    EXPECT_TRUE(f.Q_Conta.UpdatesPending());
    f.Q_Banco.DisableControls();
    EXPECT_EQ(errorOf([&] { f.Q_Banco.Last(); }), kPendente) << "even while the master's controls are disabled";
    f.Q_Banco.EnableControls();
    EXPECT_EQ(f.Q_Banco.RecNo(), 1);

    // Once the cached changes are dropped nothing is pending, and the same move goes through.
    f.Q_Conta.CancelUpdates();
    f.Q_Banco.Next();
    EXPECT_EQ(f.contas(), QStringLiteral("10"));

    // Closing drops what the detail holds instead of refusing.
    f.Q_Conta.Edit();
    f.Q_Conta.FieldByName(QStringLiteral("NOME_CONTA")).SetAsString(QStringLiteral("Outra"));
    f.Q_Conta.Post();
    f.Q_Banco.Close();
    EXPECT_EQ(f.contas(), QStringLiteral("-"));
}

TEST(MasterDetail, WhatWasTypedInTheDetailIsPostedBeforeItFollows)
{
    MasterDetailFixture f;
    // Without cached updates a post writes straight through these statements. Nothing stays
    // pending, so the master is free to move, unlike in the cached case.
    TUpdateSQL UPD_Conta;
    UPD_Conta.ModifySQL.Add(QStringLiteral("UPDATE ZELVA_FIN.CONTA_CORRENTE SET NOME_CONTA = :NOME_CONTA"));
    UPD_Conta.ModifySQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :OLD_SEQUENCIAL_CONTA_CORRENTE"));
    f.Q_Conta.UpdateObject = &UPD_Conta;
    f.openBoth();
    f.Q_Conta.Edit();
    f.Q_Conta.FieldByName(QStringLiteral("NOME_CONTA")).SetAsString(QStringLiteral("Renomeada"));
    f.Q_Banco.Next();
    EXPECT_EQ(f.contas(), QStringLiteral("10"));
    // Coming back runs the detail's query again, so the new name is read from the table and not
    // from a kept row.
    f.Q_Banco.Prior();
    EXPECT_EQ(f.Q_Conta.FieldByName(QStringLiteral("NOME_CONTA")).AsString(), QStringLiteral("Renomeada"));
}

TEST(MasterDetail, TheDetailFollowsAPostedOrResetMasterRow)
{
    MasterDetailFixture f;
    f.Q_Banco.CachedUpdates = true;
    f.openBoth();
    OpenCounter counter;
    f.Q_Conta.AddObserver(&counter);
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("NOME_BANCO")).SetAsString(QStringLiteral("Outro nome"));
    // The name feeds no parameter of the detail, so posting it must not run the detail again.
    f.Q_Banco.Post();
    EXPECT_EQ(counter.opens, 0) << "the key did not change";
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(237);
    EXPECT_EQ(f.contas(), QStringLiteral("4")) << "not before the post";
    f.Q_Banco.Post();
    EXPECT_EQ(f.contas(), QStringLiteral("1, 2"));
    // Undoing the cached edit turns the key from 237 back to 1. That is the second open, after the
    // one caused by the post.
    f.Q_Banco.CancelUpdates();
    EXPECT_EQ(f.contas(), QStringLiteral("4"));
    EXPECT_EQ(counter.opens, 2);

    // A new master row has no key yet; dropping it brings the row back.
    f.Q_Banco.Append();
    EXPECT_EQ(f.contas(), QString());
    f.Q_Banco.Cancel();
    EXPECT_EQ(f.contas(), QStringLiteral("1, 2")) << "the last bank is current again";
    // The counter is declared after the fixture and so destroyed before it, which is why it is
    // taken off the query by hand.
    f.Q_Conta.RemoveObserver(&counter);
}

}  // namespace
