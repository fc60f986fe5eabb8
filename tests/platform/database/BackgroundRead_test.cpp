#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

constexpr int kLinhas = 500;

// The rows a test reads are more than a query that reads in the background
// takes at Open.
struct LeituraFixture {
    LeituraFixture()
        : db(QStringLiteral("CREATE TABLE ZELVA.LINHA (NR NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), VENC DATE);"))
    {
        database.SetHandle(&db.connection());
        TTransaction tx(database);
        TQuery insere(database);
        insere.SQL.SetText(QStringLiteral("INSERT INTO ZELVA.LINHA VALUES (:NR, :NOME, TRUNC(SYSDATE))"));
        for (int nr = 1; nr <= kLinhas; ++nr) {
            insere.ParamByName(QStringLiteral("NR")).SetAsInteger(nr);
            insere.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("linha ") + QString::number(nr));
            insere.ExecSQL();
        }
        tx.Commit();
        lista.SQL.SetText(QStringLiteral("SELECT NR, NOME FROM ZELVA.LINHA ORDER BY NR"));
        lista.ReadsInBackground = true;
    }

    // Another session writes and commits, so what the list's statement
    // began reading is no longer the database's last state.
    void outraSessaoGrava(const char* sql)
    {
        auto outra = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
        auto statement = outra->prepare(QString::fromLatin1(sql));
        statement->execute();
    }

    // The event loop's turns until the list has read every row, bounded.
    void esperaLeitura()
    {
        for (int turno = 0; turno < 100000 && lista.CanFetchMore(); ++turno)
            QCoreApplication::processEvents();
    }

    TestDatabase db;
    TDatabase database;
    TQuery lista{database};
};

struct Inseridas : TDataSetObserver {
    int linhas = 0;
    void dataSetEvent(TQuery&, const TDataSetEvent& event) override
    {
        if (event.kind == TDataEvent::RowsInserted)
            linhas += event.count;
    }
    void dataSetDestroyed(TQuery&) override {}
};

QString nomes(TQuery& q)
{
    QString todos;
    for (int r = 0; r < q.FetchedRowCount(); ++r)
        todos += q.RowText(r, 1) + u'|';
    return todos;
}

}  // namespace

TEST(TQueryBackgroundRead, OpenReadsTheFirstRowsAndTheEventLoopTheRest)
{
    LeituraFixture f;
    Inseridas inseridas;
    f.lista.AddObserver(&inseridas);
    f.lista.Open();
    const int primeiras = f.lista.FetchedRowCount();
    EXPECT_GT(primeiras, 0);
    EXPECT_LT(primeiras, kLinhas);
    EXPECT_TRUE(f.lista.CanFetchMore());
    EXPECT_EQ(f.lista.RecNo(), 1);
    f.esperaLeitura();
    EXPECT_FALSE(f.lista.CanFetchMore());
    EXPECT_EQ(f.lista.FetchedRowCount(), kLinhas);
    EXPECT_EQ(inseridas.linhas, kLinhas - primeiras);
    EXPECT_EQ(f.lista.RecNo(), 1) << "the cursor stays where it was";

    TQuery deUmaVez(f.database);
    deUmaVez.SQL.SetText(f.lista.SQL.Text());
    deUmaVez.Open();
    EXPECT_EQ(deUmaVez.FetchedRowCount(), kLinhas);
    EXPECT_EQ(nomes(f.lista), nomes(deUmaVez));
    f.lista.RemoveObserver(&inseridas);
}

// Whatever else runs on the session finds the list's read finished: a
// write then commits even though another session wrote meanwhile, which a
// half-read statement's stale snapshot would refuse.
TEST(TQueryBackgroundRead, AnythingElseOnTheSessionFinishesTheReadFirst)
{
    const struct {
        const char* uso;
        std::function<void(TDatabase&)> corre;
    } usos[] = {
        {"a write",
         [](TDatabase& database) {
             TQuery grava(database);
             grava.SQL.SetText(QStringLiteral("UPDATE ZELVA.LINHA SET NOME = 'nova' WHERE NR = 1"));
             grava.ExecSQL();
         }},
        {"a write in a transaction",
         [](TDatabase& database) {
             TTransaction tx(database);
             TQuery grava(database);
             grava.SQL.SetText(QStringLiteral("UPDATE ZELVA.LINHA SET NOME = 'nova' WHERE NR = 1"));
             grava.ExecSQL();
             tx.Commit();
         }},
        {"another query",
         [](TDatabase& database) {
             TQuery outra(database);
             outra.SQL.SetText(QStringLiteral("SELECT COUNT(*) N FROM ZELVA.LINHA"));
             outra.Open();
         }},
        {"a statement prepared",
         [](TDatabase& database) { (void)database.Session().prepare(QStringLiteral("SELECT 1 FROM DUAL")); }},
        {"a read transaction", [](TDatabase& database) { TReadTransaction leitura(database); }},
    };
    for (const auto& u : usos) {
        LeituraFixture f;
        f.lista.Open();
        ASSERT_TRUE(f.lista.CanFetchMore()) << u.uso;
        f.outraSessaoGrava("INSERT INTO ZELVA.LINHA VALUES (9999, 'de outra', NULL)");
        EXPECT_NO_THROW(u.corre(f.database)) << u.uso;
        EXPECT_FALSE(f.lista.CanFetchMore()) << u.uso;
        EXPECT_EQ(f.lista.FetchedRowCount(), kLinhas) << u.uso << ": the rows as the read began";
    }
}

// Closed, reopened or with its database closed, the list lets go of its
// read at once: a write straight on the session, past the engine, commits,
// and no row comes later.
TEST(TQueryBackgroundRead, CloseReopenAndTheDatabaseClosedDropTheRead)
{
    const struct {
        const char* como;
        std::function<void(LeituraFixture&)> larga;
        int linhasDepois;
    } casos[] = {
        {"Close", [](LeituraFixture& f) { f.lista.Close(); }, 0},
        {"Reopen", [](LeituraFixture& f) { f.lista.Reopen(); }, kLinhas + 1},
        {"the database closed", [](LeituraFixture& f) { f.database.Close(); }, 0},
        // Letting go of the session reads the rest while it is there.
        {"the session let go", [](LeituraFixture& f) { f.database.SetHandle(nullptr); }, kLinhas},
    };
    for (const auto& c : casos) {
        LeituraFixture f;
        Inseridas inseridas;
        f.lista.AddObserver(&inseridas);
        f.lista.Open();
        ASSERT_TRUE(f.lista.CanFetchMore()) << c.como;
        f.outraSessaoGrava("INSERT INTO ZELVA.LINHA VALUES (9999, 'de outra', NULL)");
        c.larga(f);
        char* erro = nullptr;
        EXPECT_EQ(sqlite3_exec(f.db.connection().handle(), "UPDATE \"ZELVA.LINHA\" SET NOME = 'nova' WHERE NR = 2",
                               nullptr, nullptr, &erro),
                  SQLITE_OK)
            << c.como << ": " << (erro ? erro : "");
        sqlite3_free(erro);
        f.esperaLeitura();
        EXPECT_EQ(f.lista.Active() ? f.lista.FetchedRowCount() : 0, c.linhasDepois) << c.como;
        f.lista.RemoveObserver(&inseridas);
    }
}

// What needs every row, or the ones past those read, reads them first.
TEST(TQueryBackgroundRead, CountLastAndLocateReadTheRowsTheyNeed)
{
    const struct {
        const char* pedido;
        std::function<int(TQuery&)> pede;
        int esperado;
    } pedidos[] = {
        {"RecordCount", [](TQuery& q) { return q.RecordCount(); }, kLinhas},
        {"Last",
         [](TQuery& q) {
             q.Last();
             return q.RecNo();
         },
         kLinhas},
        {"Locate", [](TQuery& q) { return q.Locate(QStringLiteral("NR"), {kLinhas - 1}) ? q.RecNo() : 0; },
         kLinhas - 1},
        {"SetRecNo",
         [](TQuery& q) {
             q.SetRecNo(kLinhas);
             return q.RecNo();
         },
         kLinhas},
    };
    for (const auto& p : pedidos) {
        LeituraFixture f;
        f.lista.Open();
        ASSERT_TRUE(f.lista.CanFetchMore()) << p.pedido;
        EXPECT_EQ(p.pede(f.lista), p.esperado) << p.pedido;
        EXPECT_FALSE(f.lista.CanFetchMore()) << p.pedido;
        EXPECT_EQ(f.lista.FetchedRowCount(), kLinhas) << p.pedido;
    }
    // A walk with Next goes past the rows read into the rest.
    LeituraFixture f;
    f.lista.Open();
    int linhas = 0;
    for (f.lista.First(); !f.lista.Eof(); f.lista.Next())
        ++linhas;
    EXPECT_EQ(linhas, kLinhas);
}

// A row that fails the read in the background is not a silent end of the
// rows: the next call that reads rows raises it; the rows before it stay.
TEST(TQueryBackgroundRead, AChunkThatFailsIsRaisedByTheNextRead)
{
    LeituraFixture f;
    ASSERT_EQ(sqlite3_exec(f.db.connection().handle(), "UPDATE \"ZELVA.LINHA\" SET VENC = 1e300 WHERE NR = 400",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    f.lista.SQL.SetText(QStringLiteral("SELECT NR, NOME, VENC FROM ZELVA.LINHA ORDER BY NR"));
    f.lista.Open();
    ASSERT_TRUE(f.lista.CanFetchMore());
    for (int turno = 0; turno < 1000 && f.lista.FetchedRowCount() < 399; ++turno)
        QCoreApplication::processEvents();
    EXPECT_EQ(f.lista.FetchedRowCount(), 399);
    EXPECT_TRUE(f.lista.CanFetchMore()) << "the failure is still to be told";
    EXPECT_FALSE(errorOf([&] { (void)f.lista.RecordCount(); }).isEmpty());
    EXPECT_FALSE(f.lista.CanFetchMore());
    EXPECT_EQ(f.lista.RecordCount(), 399);
}

// A statement whose functions could write waits with a reader's hold
// alone: another session writes meanwhile, and the list reads on.
TEST(TQueryBackgroundRead, FunctionsThatCouldWriteTakeNoWritersLockWhileTheReadWaits)
{
    LeituraFixture f;
    f.lista.SQL.SetText(
        QStringLiteral("SELECT NR, NVL(ZELVA_FIN.VALOR_INDICE(1, VENC), 0) V FROM ZELVA.LINHA ORDER BY NR"));
    f.lista.Open();
    ASSERT_TRUE(f.lista.CanFetchMore());
    EXPECT_NO_THROW(f.outraSessaoGrava("INSERT INTO ZELVA.LINHA VALUES (9999, 'de outra', NULL)"));
    f.esperaLeitura();
    EXPECT_EQ(f.lista.FetchedRowCount(), kLinhas);
}
