/*
 * Checks the approval states of payable items, their history and the amounts of payable titles
 * through a logged-in session, not the test database's own connection. SetUp opens that session
 * and hands it to database, on which each TQuery here runs: bloco changes a state and commits,
 * valor and historico read back what was stored. The amounts test writes its charges and payment
 * through tdb's own connection, so it commits them before the session reads them.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/database/SessionRights.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The approval package and the title amounts on the demo rows, called as
// the screens call them, under the application's role: blocks with bound
// keys, functions in SELECT.
class AprovacaoPackage : public ::testing::Test {
protected:
    // The role is set right after the login, so that each test statement runs with its rights. The
    // clock stands still at noon of 17/12/2026, which keeps results from changing with the day the
    // tests run. database gets a plain pointer; sessao keeps the ownership.
    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY ") + applicationRolePassword(tdb.file()));
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.5; };
        database.SetHandle(sessao.get());
    }
    // Detaches the borrowed session while it still exists; the members are destroyed only
    // afterwards.
    void TearDown() override { database.SetHandle(nullptr); }

    // Runs one call and its COMMIT as a single anonymous block. When the call raises, control
    // leaves the block before the COMMIT and ExecSQL throws, which the EXPECT_THROW checks rely
    // on. chamada must bring its own semicolon and one bound name.
    void bloco(const QString& chamada, double chave)
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral(" BEGIN "));
        q.SQL.Add(chamada);
        q.SQL.Add(QStringLiteral(" COMMIT; "));
        q.SQL.Add(QStringLiteral(" END; "));
        // Bound by position because the callers name the key differently: :CHAVE in one test,
        // :SEQUENCIAL_TITULO_PAGAR in another.
        q.Params(0).SetAsFloat(chave);
        q.ExecSQL();
    }

    // Gives the first column of the first row as text. An empty result is not looked for, so the
    // statement must yield a row, as a lookup of one existing key or a SELECT from DUAL does.
    QString valor(const QString& sql)
    {
        TQuery q(database);
        q.SQL.Add(sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    // The item's history rows as "TIPO:USUARIO", in their order.
    QString historico(const QString& coluna, int chave)
    {
        TQuery q(database);
        // A column name cannot be a bound value, so it goes into the text; the key is bound.
        q.SQL.Add(QStringLiteral("SELECT TIPO, USUARIO FROM ZELVA_FIN.TITULO_PAGAR_APROVACAO WHERE %1 = :CHAVE "
                                 "ORDER BY ID_TITULO_PAGAR_APROVACAO").arg(coluna));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas.append(q.Fields(0).AsString() + QLatin1Char(':') + q.Fields(1).AsString());
        return linhas.join(QLatin1Char(','));
    }

    // Declared first and so destroyed last: the session opened from it is gone before it is.
    test::TestDatabase tdb{QString(), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(AprovacaoPackage, EachKindMovesThroughItsStatesWithHistory)
{
    // coluna serves twice, as the key of the item's own table and as the filter on the history
    // table that all four kinds share. sufixo picks the procedure of the kind; titles have none.
    struct Case {
        const char* tabela;
        const char* coluna;
        int chave;
        const char* sufixo;
    } cases[] = {
        {"ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2004, ""},
        {"ZELVA_FIN.MOVIMENTO_BANCARIO", "SEQUENCIAL_MOVIMENTO_BANCARIO", 3002, "_MOVIMENTO"},
        {"ZELVA_FIN.INSTRUCAO_TITULO", "SEQUENCIAL_INSTRUCAO_RECEBER", 5001, "_INSTRUCAO"},
        {"ZELVA_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA", 6001, "_OCORRENCIA"},
    };
    for (const Case& c : cases) {
        const QString coluna = QString::fromLatin1(c.coluna);
        const QString estado = QStringLiteral("SELECT SITUACAO_APROVACAO FROM %1 WHERE %2 = %3")
                                   .arg(QString::fromLatin1(c.tabela), coluna)
                                   .arg(c.chave);
        const QString pacote = QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.");
        const QString sufixo = QString::fromLatin1(c.sufixo);
        bloco(pacote + QStringLiteral("VISTAR") + sufixo + QStringLiteral("(:CHAVE);"), c.chave);
        EXPECT_EQ(valor(estado), QStringLiteral("V")) << c.tabela;
        bloco(pacote + QStringLiteral("APROVAR") + sufixo + QStringLiteral("(:CHAVE,1);"), c.chave);
        EXPECT_EQ(valor(estado), QStringLiteral("A")) << c.tabela << ": company 1 has one level";
        // Both refusals are tried while the item stands at A, before NAO_APROVAR takes it to R.
        EXPECT_THROW(bloco(pacote + QStringLiteral("APROVAR") + sufixo + QStringLiteral("(:CHAVE,1);"), c.chave), EDatabaseError)
            << c.tabela << ": an approved item is not approved twice";
        EXPECT_THROW(bloco(pacote + QStringLiteral("VISTAR") + sufixo + QStringLiteral("(:CHAVE);"), c.chave), EDatabaseError)
            << c.tabela;
        bloco(pacote + QStringLiteral("NAO_APROVAR") + sufixo + QStringLiteral("(:CHAVE);"), c.chave);
        EXPECT_EQ(valor(estado), QStringLiteral("R")) << c.tabela;
        // Exactly three rows: the two refused calls must leave no trace in the history.
        EXPECT_EQ(historico(coluna, c.chave), QStringLiteral("V:DEMO,A:DEMO,R:DEMO")) << c.tabela;
    }
}

// The first approval leaves the state at N and only the second turns it to A, although the same
// user gives both.
TEST_F(AprovacaoPackage, TwoLevelsNeedTwoApprovals)
{
    // Title 2009 is of company 2, which asks for two approvals.
    const QString estado = QStringLiteral("SELECT SITUACAO_APROVACAO FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2009");
    const QString aprovar = QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.APROVAR(:SEQUENCIAL_TITULO_PAGAR,1);");
    bloco(aprovar, 2009);
    EXPECT_EQ(valor(estado), QStringLiteral("N"));
    bloco(aprovar, 2009);
    EXPECT_EQ(valor(estado), QStringLiteral("A"));
    EXPECT_THROW(bloco(aprovar, 999999), EDatabaseError) << "an unknown key is an error, never a silent no-op";
}

TEST_F(AprovacaoPackage, TitleAmountsOnADate)
{
    // Title 2004: 12.500,00 due 30/12/2026; charges put on it for the test.
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_PAGAR SET MULTA = 100, MORA_DIARIA = 2.5, DESPESAS = 10, ABATIMENTO = 20,"
        " DESCONTO = 50, DATA_DESCONTO = TO_DATE('20/12/2026','DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 2004;\n"
        "INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR)"
        " VALUES (90, 2004, TO_DATE('18/12/2026 15:00','DD/MM/YYYY HH24:MI'), 2500);\nCOMMIT;\n"));
    // On 17/12 the sum is 12500 + 10 expenses - 20 abatement - 50 discount = 12440. On 02/01 it is
    // 10000 + 100 fine + 3 x 2.5 interest + 10 - 20 = 10097.5, the discount having lapsed after
    // 20/12.
    struct Case {
        const char* dia;
        const char* liquidado;
        const char* aberto;
        const char* atualizado;
    } cases[] = {
        {"17/12/2026", "0", "12500", "12440"},   // before the discount date: discount off
        {"18/12/2026", "2500", "10000", "9940"},  // the payment counts on its whole day
        {"30/12/2026", "2500", "10000", "9990"},  // due today: no fine yet
        {"02/01/2027", "2500", "10000", "10097.5"},  // 3 days late: fine and interest
    };
    for (const Case& c : cases) {
        const QString dia = QStringLiteral("TO_DATE('%1','DD/MM/YYYY')").arg(QString::fromLatin1(c.dia));
        EXPECT_EQ(valor(QStringLiteral("SELECT ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(2004, %1) FROM DUAL").arg(dia)),
                  QString::fromLatin1(c.liquidado))
            << c.dia;
        EXPECT_EQ(valor(QStringLiteral("SELECT ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(2004, %1) FROM DUAL").arg(dia)),
                  QString::fromLatin1(c.aberto))
            << c.dia;
        EXPECT_EQ(valor(QStringLiteral("SELECT ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(2004, %1) FROM DUAL").arg(dia)),
                  QString::fromLatin1(c.atualizado))
            << c.dia;
    }
    // Paid in full: nothing more to pay, whatever the charges.
    EXPECT_EQ(valor(QStringLiteral("SELECT ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(2007, SYSDATE) FROM DUAL")), QStringLiteral("0"));
}

}  // namespace
}  // namespace zelva
