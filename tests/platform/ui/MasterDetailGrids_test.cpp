/*
 * Drives a master/detail dialog through its grids and checks that the detail rows follow the
 * master's current row. Selecting a row in the bank grid moves the bank query through their shared
 * data source; the account query hangs on the same data source and brings the accounts of the new
 * bank, which the test reads back from the detail grid's model. Both models are watched from
 * before the queries open until the master has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"
#include "support/ModelWatch.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// A screen of the demo's banks over their accounts, as the system's
// master/detail screens are built: the accounts query follows the banks'
// data source, and nothing in the form refreshes anything.
class TF_BancoContas : public QDialog {
public:
    // The data sources take the address of the query declared just before them, so the member
    // order matters. The grids belong to the dialog through their parent.
    explicit TF_BancoContas(TDatabase& db)
        : Q_Banco(db), DS_Banco(&Q_Banco), Q_Conta(db), DS_Conta(&Q_Conta),
          G_Banco(new TDBGrid(this)), G_Conta(new TcxGridDBTableView(this))
    {
        Q_Banco.SQL.Add(QStringLiteral("SELECT CODIGO_BANCO, NOME_BANCO FROM ZELVA_FIN.BANCO ORDER BY CODIGO_BANCO"));
        Q_Conta.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME_CONTA"));
        Q_Conta.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE"));
        // The boleto runs' own charging accounts (from 7800) are left out.
        Q_Conta.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND SEQUENCIAL_CONTA_CORRENTE < 7800"));
        Q_Conta.SQL.Add(QStringLiteral(" ORDER BY SEQUENCIAL_CONTA_CORRENTE"));
        // Nothing here sets :CODIGO_BANCO by hand. Its value comes from the field of that name in
        // the current bank row, so the bank query has to select it.
        Q_Conta.SetDataSource(&DS_Banco);
        G_Banco->SetDataSource(&DS_Banco);
        G_Conta->AddColumn(QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta"), 90);
        G_Conta->AddColumn(QStringLiteral("NOME_CONTA"), QStringLiteral("Nome"), 160);
        G_Conta->SetDataSource(&DS_Conta);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(G_Banco);
        layout->addWidget(G_Conta);
    }

    void FormShow()
    {
        // The master opens first, so that the detail finds a current bank to take its parameter
        // from.
        Q_Banco.Open();
        Q_Conta.Open();
    }

    TQuery Q_Banco;
    TDataSource DS_Banco;
    TQuery Q_Conta;
    TDataSource DS_Conta;
    TDBGrid* G_Banco;
    TcxGridDBTableView* G_Conta;
};

// Column 1 is NOME_CONTA, the second column added to the detail grid. A grid without rows gives an
// empty list.
QStringList contas(const TcxGridDBTableView& grid)
{
    QStringList names;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        names << grid.model()->index(r, 1).data().toString();
    return names;
}

// Compares the text of column 0, CODIGO_BANCO. Returns -1 when the bank is not listed, which the
// caller must rule out before making an index of it.
int linhaDoBanco(const TDBGrid& grid, const QString& codigo)
{
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        if (grid.model()->index(r, 0).data().toString() == codigo)
            return r;
    return -1;
}

TEST(MasterDetailGrids, TheDetailGridShowsTheAccountsOfTheBankTheUserPicks)
{
    test::TestDatabase tdb(QString(), true);
    TDatabase database;
    database.SetHandle(&tdb.connection());
    test::ModelWatch watch;
    TF_BancoContas form(database);
    watch.watch(form.G_Banco->model());
    watch.watch(form.G_Conta->model());
    form.show();
    // Focus, and with it the key press further down, needs an active window.
    QApplication::setActiveWindow(&form);
    form.FormShow();
    EXPECT_EQ(contas(*form.G_Conta), QStringList({"BB 000012345"})) << "the first bank's";

    struct Pick {
        const char* banco;
        QStringList contas;
    } const picks[] = {
        {"237", {"Bradesco 0012345", "Bradesco 0054321", "Bradesco 0099887"}},
        {"341", {"Itaú 45678"}},
        {"1", {"BB 000012345"}},
    };
    // The picks end on bank 1, where the dialog started, so the detail has to fill again with rows
    // it showed before, and the key press below has a known starting row.
    for (const Pick& p : picks) {
        const int row = linhaDoBanco(*form.G_Banco, QString::fromLatin1(p.banco));
        ASSERT_GE(row, 0) << p.banco;
        form.G_Banco->setCurrentIndex(form.G_Banco->model()->index(row, 1));
        EXPECT_EQ(form.Q_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString(), QString::fromLatin1(p.banco));
        EXPECT_EQ(contas(*form.G_Conta), p.contas) << p.banco;
    }

    // The keys move the master too, and the detail with it.
    form.G_Banco->setFocus();
    // From bank 1 one row down is bank 33, the next by CODIGO_BANCO.
    QTest::keyClick(form.G_Banco, Qt::Key_Down);
    EXPECT_EQ(form.Q_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 33);
    EXPECT_EQ(contas(*form.G_Conta), QStringList({"Santander 13000456"}));

    // Only the master is closed; no call is made on the detail query, yet its grid must empty.
    form.Q_Banco.Close();
    EXPECT_EQ(form.G_Conta->model()->rowCount(), 0) << "the detail closes with its master";
    EXPECT_TRUE(test::ModelWatch::seen().isEmpty()) << test::ModelWatch::report();
}

}  // namespace
}  // namespace zelva
