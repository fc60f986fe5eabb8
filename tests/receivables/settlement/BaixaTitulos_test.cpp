/*
 * Checks the settlement of titles beneath the screens. Rows are first put into a WorkRecebimento,
 * then one of the GravaRecebimento functions turns them into receipts through an invoice, a bank
 * movement or cheques, and the tests read the tables back with SQL. The functions take no
 * connection: they work on "Data_Base", so the fixture must attach its handle before any call.
 * Several results are joined into one string, so a single comparison covers several columns.
 */
#include <gtest/gtest.h>

#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "receivables/settlement/BaixaTitulos.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The demo database, its settlement kinds, accounts and open titles, as
// "Data_Base".
class BaixaTitulos : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { database.SetHandle(nullptr); }

    QString value(const QString& sql) { return tdb.value(sql); }
    QString count(const QString& from) { return value(QStringLiteral("SELECT COUNT(*) FROM ") + from); }

    // The day is fixed at 17/12/2026, so tests can compare stored dates with a constant. Account
    // fields and surcharges stay unset unless a test fills them in.
    LinhaTrabalho linha(double titulo, int tipo, double bruto, double liquido)
    {
        LinhaTrabalho l;
        l.titulo = titulo;
        l.tipoBaixa = tipo;
        l.data = EncodeDate(2026, 12, 17);
        l.valores.valorBruto = Currency::fromDouble(bruto);
        l.valores.valorLiquido = Currency::fromDouble(liquido);
        return l;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(BaixaTitulos, AccountNumbersBecomeCodesOfTheCompanyOrItsHeadOffice)
{
    EXPECT_EQ(CodigoContaContabil(QStringLiteral("3.3.01"), 1).toInt(), 3301);
    // Company 1 lists 2 as its branch: 2 books to 1's accounts.
    EXPECT_EQ(CodigoContaContabil(QStringLiteral("3.3.01"), 2).toInt(), 3301);
    // Null, empty text and zero, as text or as number, all mean no account and give null, not an
    // error.
    for (const QVariant& vazia : {QVariant(), QVariant(QStringLiteral("")), QVariant(QStringLiteral("0")), QVariant(0)})
        EXPECT_TRUE(CodigoContaContabil(vazia, 1).isNull()) << vazia.toString().toStdString();
    // The same number gives null for company 3: an account is found only through the company
    // itself or its head office.
    EXPECT_TRUE(CodigoContaContabil(QStringLiteral("3.3.01"), 3).isNull());
}

TEST_F(BaixaTitulos, TheDemoCompanyParametersGiveAccountNumbers)
{
    const std::optional<ParametrosRecebimento> p = LeParametrosRecebimento(1);
    ASSERT_TRUE(p);
    // The parameters hold the account number as it is written; CodigoContaContabil turns it into
    // the code 3301. An unknown company, 99, gives an empty optional.
    EXPECT_EQ(p->contaAcrescimo1.toString(), "3.3.01");
    EXPECT_TRUE(p->acrescimo1Multa);
    EXPECT_FALSE(p->acrescimo1Mora);
    EXPECT_TRUE(p->acrescimo2Mora);
    EXPECT_FALSE(LeParametrosRecebimento(99));
}

// Each screen keeps its own rows: a second screen neither sees nor wipes
// the first one's, and a screen's rows go with it.
TEST_F(BaixaTitulos, EachScreenKeepsItsOwnWorkRows)
{
    // Held by pointer so that the test can end its life with reset and look at the table
    // afterwards.
    auto primeira = std::make_unique<WorkRecebimento>();
    primeira->Insere(linha(7001, 1, 4850, 4863.34), 1);
    {
        WorkRecebimento segunda;
        // Clearing the second set must leave the first one's row in place, although both are
        // stored in the same table.
        segunda.Limpa();
        segunda.Insere(linha(7002, 1, 12300, 12300), 1);
        EXPECT_EQ(segunda.Quantidade(), 1);
        EXPECT_EQ(primeira->Quantidade(), 1);
        EXPECT_EQ(primeira->TotalLiquido(), Currency::fromCents(486334));
    }
    // The second set went out of scope and took its row along, which leaves 1; the reset then
    // leaves 0.
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.WORK_RECEBIMENTO")), "1");
    primeira.reset();
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.WORK_RECEBIMENTO")), "0");
}

TEST_F(BaixaTitulos, AnAccountIsKeptOnlyBesideAnAmount)
{
    WorkRecebimento work;
    LinhaTrabalho l = linha(7001, 1, 4850, 4863.34);
    l.valores.acrescimo1 = Currency::fromCents(1334);
    l.valores.contaCA1 = QStringLiteral("3.3.01");
    // This account has no second surcharge beside it, so it is not stored, while the first one is
    // kept because of its 13.34. NVL reads a null as 0, so the expected "3301/0" accepts either.
    l.valores.contaCA2 = QStringLiteral("3.3.02");
    work.Insere(l, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT CONTA_ACRESCIMO1 || '/' || NVL(CONTA_ACRESCIMO2, 0) FROM ZELVA_FIN.WORK_RECEBIMENTO")),
              "3301/0");
}

TEST_F(BaixaTitulos, TheSpeciesCheckNamesEveryForbiddenTitle)
{
    // Kind 3 (cash) may not settle titles collected by Itaú (species 2).
    LimpaClausulaIn(1);
    // The check takes no titles as argument: it reads them from list 1, which is why that list is
    // emptied and then filled first. Of the three, 7008 is allowed for kind 3 and is not named.
    for (const int titulo : {7001, 7008, 7002})
        InsereClausulaIn(1, titulo);
    EXPECT_EQ(TitulosComEspecieProibida(3).join(QStringLiteral(", ")), "10234-1, 10235-1");
    // The same list with kind 1 names nothing, so the refusal depends on the kind as well as on
    // the title.
    EXPECT_TRUE(TitulosComEspecieProibida(1).isEmpty());
}

TEST_F(BaixaTitulos, ACashSettlementWritesOneRowAndTheTitleLeavesTheList)
{
    WorkRecebimento work;
    work.Insere(linha(7009, 3, 740, 740), 1);
    GravaRecebimentoFatura(work, 7009);
    // Count, account, net value and kind in one string: "1 0 740 3". The 0 shows that a missing
    // account is stored as zero here, since a null would leave a gap.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || ' ' || MIN(CONTA_ACRESCIMO1) || ' ' || MIN(VALOR_LIQUIDO) || ' ' "
                                   "|| MIN(CODIGO_TIPO_BAIXA) FROM ZELVA_FIN.RECEBIMENTO_FATURA "
                                   "WHERE SEQUENCIAL_TITULO_RECEBER = 7009")),
              "1 0 740 3");
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.V_TITULO_RECEBER_ABERTO WHERE SEQUENCIAL_TITULO_RECEBER = 7009")), "0");
    // The title is dated with the day of the work row, not with the current one.
    EXPECT_EQ(value(QStringLiteral("SELECT TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY') || ' ' || USUARIO_BAIXA "
                                   "FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7009")),
              "17/12/2026 ZELVA");
}

TEST_F(BaixaTitulos, ABankSettlementIsOneMovementAndARowPerTitle)
{
    WorkRecebimento work;
    work.Insere(linha(7008, 1, 1980.5, 1980.5), 1);
    work.Insere(linha(7010, 1, 615.9, 615.9), 1);
    MovimentoRecebimento m;
    m.contaCorrente = 2;
    // One day later than the work rows, to show that the movement takes its own date.
    m.data = EncodeDate(2026, 12, 18);
    m.historico = 62;
    m.especie = QStringLiteral("DEP");
    m.documento = QStringLiteral("DIVERSOS");
    m.empresa = 1;
    // The result is the key of the new movement, which the receipts carry too. Its value is the
    // sum of the rows: 1980.5 + 615.9 = 2596.4.
    const double movimento = GravaRecebimentoBanco(work, m);
    EXPECT_EQ(value(QStringLiteral("SELECT ORIGEM || ' ' || VALOR || ' ' || TO_CHAR(DATA, 'DD/MM/YYYY') "
                                   "FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = %1")
                          .arg(movimento)),
              "R 2596.4 18/12/2026");
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = %1").arg(movimento)),
              "2");
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.V_TITULO_RECEBER_ABERTO WHERE SEQUENCIAL_TITULO_RECEBER IN (7008, 7010)")),
              "0");
}

TEST_F(BaixaTitulos, NoWorkRowNoMovement)
{
    WorkRecebimento work;
    // The count from before is kept because the table may already hold movements; an empty work
    // set must throw and add none.
    const QString antes = count(QStringLiteral("ZELVA_FIN.MOVIMENTO_BANCARIO"));
    EXPECT_THROW(GravaRecebimentoBanco(work, MovimentoRecebimento{0, 2, EncodeDate(2026, 12, 18), 62, "DEP", "X", 1}),
                 Exception);
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.MOVIMENTO_BANCARIO")), antes);
}

// Inside a transaction of someone else's (the goods return's), the
// settlement joins it and leaves it open for its owner.
TEST_F(BaixaTitulos, AnOpenTransactionIsLeftToItsOwner)
{
    WorkRecebimento work;
    work.Insere(linha(7008, 1, 1980.5, 1980.5), 1);
    // Opened before the settlement, which must then neither commit nor roll it back.
    database.StartTransaction();
    GravaRecebimentoBanco(work, MovimentoRecebimento{0, 2, EncodeDate(2026, 12, 18), 62, "DEP", "X", 1});
    EXPECT_TRUE(database.InTransaction());
    // The rollback also takes the receipt away, which proves that the settlement had not committed
    // it.
    database.Rollback();
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 7008")), "0");
}

TEST_F(BaixaTitulos, EveryReceiptIsLinkedToEveryCheque)
{
    // The three cheques add up to the 100 of the work row: 30 + 30 + 40.
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR) VALUES (501, 30);"
        "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR) VALUES (502, 30);"
        "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR) VALUES (503, 40);"));
    WorkRecebimento work;
    work.Insere(linha(7010, 2, 100, 100), 1);
    GravaRecebimentoCheque(work, {501, 502, 503});
    // Three links but one distinct receipt, hence "3 1": the receipt is written once and not
    // repeated for each cheque.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || ' ' || COUNT(DISTINCT L.ID_RECEBIMENTO_TITULO_CHEQUE) "
                                   "FROM ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L, ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE R "
                                   "WHERE R.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE "
                                   "AND R.SEQUENCIAL_TITULO_RECEBER = 7010")),
              "3 1");
    // Only the cheques named are deleted, although they are linked to a receipt; 503 remains.
    ExcluiCheques({501, 502});
    EXPECT_EQ(count(QStringLiteral("ZELVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE > 500")), "1");
}

}  // namespace
}  // namespace zelva
