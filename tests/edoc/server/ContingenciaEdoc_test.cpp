/*
 * Tests the helpers behind the contingency modes of the edoc server. The decision about the EPEC
 * timer works on plain values and is checked as a table without a database. The pending count, the
 * indicator built on it, the FSDA permission and the log of answers go through a fixture that
 * binds the database object to the test connection. Those tests write their own rows and then call
 * the helper, which takes no connection.
 */
#include "edoc/server/ContingenciaEdoc.h"

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

TEST(ControleEPEC, TheTimerFollowsTheCompanysControl)
{
    // The interval is given in minutes and comes back in milliseconds: 5 x 60 x 1000 = 300000.
    // Switching off by the first flag keeps the computed interval, while an inactive company gives
    // 0. A zero interval is reported as missing only when the control is otherwise on, as the last
    // two rows show.
    const struct {
        bool habilitar;
        int ativa;
        int intervalo;
        bool ativo;
        int ms;
        bool semIntervalo;
    } casos[] = {
        {true, 1, 5, true, 300000, false}, {false, 1, 5, false, 300000, false}, {true, 0, 5, false, 0, false},
        {true, 1, 0, false, 0, true},      {true, 0, 0, false, 0, false},
    };
    for (const auto& caso : casos) {
        const ControleEPEC controle = HabilitarControleContingenciaEPEC(caso.habilitar, caso.ativa, caso.intervalo);
        EXPECT_EQ(controle.ativo, caso.ativo) << caso.ativa << ' ' << caso.intervalo;
        EXPECT_EQ(controle.intervaloMs, caso.ms) << caso.ativa << ' ' << caso.intervalo;
        EXPECT_EQ(controle.semIntervalo, caso.semIntervalo) << caso.ativa << ' ' << caso.intervalo;
    }
}

class ContingenciaEdoc : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void run(const QString& script) { tdb.connection().runScript(script); }

    // Must outlive the database object declared after it, which points to its connection.
    test::TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(ContingenciaEdoc, CountsOnlyTheCompanysEPECNotesInProcessing)
{
    // Key positions 21-22 hold the model: 55 NF-e, 65 NFC-e.
    run(QStringLiteral(
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SITUACAO, FORMA_EMISSAO)"
        " VALUES (1, 1, '35261211222333000181550010000190014482137058', 'P', 4);"
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SITUACAO, FORMA_EMISSAO)"
        " VALUES (2, 1, '35261211222333000181550010000190024482137051', 'P', 4);"
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SITUACAO, FORMA_EMISSAO)"
        " VALUES (3, 1, '35261211222333000181650010000190034482137050', 'P', 4);"
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SITUACAO, FORMA_EMISSAO)"
        " VALUES (4, 1, '35261211222333000181550010000190044482137059', 'A', 4);"
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SITUACAO, FORMA_EMISSAO)"
        " VALUES (5, 1, '35261211222333000181550010000190051482137050', 'P', 1);"
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SITUACAO, FORMA_EMISSAO)"
        " VALUES (6, 2, '35261211222333000181550010000190064482137057', 'P', 4);"
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO)"
        " VALUES (7, 1, 'P', 4);"));
    // Notes 1 and 2 count. The others each miss one condition: 3 has model 65, 4 is no longer in
    // processing, 5 has emission form 1, 6 belongs to company 2 and 7 has no key to read a model
    // from.
    EXPECT_EQ(contarPendentesEPEC(1), 2);
    EXPECT_EQ(contarPendentesEPEC(3), 0);

    const TFormaEmissao normal{1, QStringLiteral("Normal"), QString()};
    const TFormaEmissao epec{4, QStringLiteral("EPEC"), QString()};
    // The second argument is the company's control and the third its code. In normal mode with the
    // control on, the result is the pending count found above.
    EXPECT_EQ(TrataIndicadoresContingencia(normal, 1, 1), 2);
    // Another mode, or the control off, keeps the indicator as it was.
    EXPECT_EQ(TrataIndicadoresContingencia(epec, 1, 1), -1);
    // A result of -1 differs from a count of 0, which means that no note is pending.
    EXPECT_EQ(TrataIndicadoresContingencia(normal, 0, 1), -1);
}

TEST_F(ContingenciaEdoc, FSDAIsAllowedUnlessTheSalesParametersSayOtherwise)
{
    // Company 1 has a row that leaves the permission out, company 2 refuses it with 0 and company
    // 3 grants it with 1.
    run(
        QStringLiteral("INSERT INTO ZELVA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1);"
                       "INSERT INTO ZELVA_VEN.PARAMETROS (CODIGO_EMPRESA, PERMITE_CONTIGENCIA_FSDA) VALUES (2, 0);"
                       "INSERT INTO ZELVA_VEN.PARAMETROS (CODIGO_EMPRESA, PERMITE_CONTIGENCIA_FSDA) VALUES (3, 1);"));
    // A parameter that was not filled in counts as permission, so just the explicit 0 refuses.
    EXPECT_TRUE(verificarPermiteContingenciaFSDA(1));
    EXPECT_FALSE(verificarPermiteContingenciaFSDA(2));
    EXPECT_TRUE(verificarPermiteContingenciaFSDA(3));
}

TEST_F(ContingenciaEdoc, EachLoggedAnswerIsOneRowAsWritten)
{
    // The apostrophe, quotes, semicolon and accented letter would break or alter the text if it
    // were pasted into a statement or script, so it must come back character for character.
    const QString resposta = QStringLiteral("EXCEPTION|O'Brien disse \"não\"; fim");
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"), resposta);
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"), QStringLiteral("OK"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.LOG_ZELVA WHERE FORM = 'F_eDoc'")), u"2");
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT OBSERVACAO FROM ZELVA.LOG_ZELVA WHERE ACTION = 'insert'"
                                       " AND OBSERVACAO <> 'OK'")),
              resposta);
    // The calls pass no user, yet the row must name one.
    EXPECT_FALSE(tdb.value(QStringLiteral("SELECT USUARIO FROM ZELVA.LOG_ZELVA WHERE OBSERVACAO = 'OK'")).isEmpty());
}

}  // namespace
}  // namespace zelva::edoc
