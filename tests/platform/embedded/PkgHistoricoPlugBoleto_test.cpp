/*
 * Calls two routines as the demo session and checks what they leave or return: a log procedure run
 * through a bound block, whose rows are then read back, and a function that spells an amount in
 * Portuguese, evaluated as an expression. The fixture adds no data of its own but fixes the clock,
 * so the logged time can be compared exactly.
 */
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "SessaoRotinas.h"
#include "support/QtPrinters.h"

namespace zelva {
namespace {

// The stand-ins the boleto registration and the standard duplicata call,
// from a session of the demo user with the application's role.
class BoletoRoutines : public test::SessaoRotinas {
protected:
    // The fraction 0.75 of a day is 18:00, the time the log test expects in DATA.
    BoletoRoutines()
        : SessaoRotinas(QString(),
                        EncodeDate(2026, 12, 16) + 0.75)
    {
    }
};

// One row per call, under the session's user and the server's clock; the
// screens' role reads the history and writes it only through the package.
TEST_F(BoletoRoutines, TheLogWritesOneRowPerCall)
{
    TQuery bloco(database);
    bloco.SQL.Add(QStringLiteral("BEGIN ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(:T, :J, :R, :RES, :M); END;"));
    bloco.ParamByName(QStringLiteral("T")).SetAsInteger(7702);
    bloco.ParamByName(QStringLiteral("J")).SetAsString(QStringLiteral("[{\"TituloValor\":\"1.530,75\"}]"));
    bloco.ParamByName(QStringLiteral("R")).SetAsString(QStringLiteral("{\"_status\":\"sucesso\"}"));
    bloco.ParamByName(QStringLiteral("RES")).SetAsString(QStringLiteral("Sucesso"));
    bloco.ParamByName(QStringLiteral("M")).SetAsString(QStringLiteral("Boleto incluído"));
    bloco.ExecSQL();
    // The second run reuses the block and changes only two parameters. T still holds 7702, so both
    // rows are found by the same title.
    bloco.ParamByName(QStringLiteral("RES")).SetAsString(QStringLiteral("Erro"));
    bloco.ParamByName(QStringLiteral("M")).SetNull();
    bloco.ExecSQL();

    // Ordering by the key puts the rows in the order of the calls: Sucesso first, then Erro.
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT JSON, JSON_RETORNO, RESULTADO, MENSAGEM, USUARIO, TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI')"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 7702"));
    q.SQL.Add(QStringLiteral(" ORDER BY ID_HISTORICO_PLUGBOLETO"));
    q.Open();
    // An ASSERT, since the checks below read both rows and mean nothing if one is absent.
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("[{\"TituloValor\":\"1.530,75\"}]"));
    EXPECT_EQ(q.Fields(2).AsString(), QStringLiteral("Sucesso"));
    EXPECT_EQ(q.Fields(3).AsString(), QStringLiteral("Boleto incluído"));
    // Neither the user nor the date was passed to the block; both come from the session.
    EXPECT_EQ(q.Fields(4).AsString(), QStringLiteral("DEMO"));
    EXPECT_EQ(q.Fields(5).AsString(), QStringLiteral("16/12/2026 18:00"));
    q.Next();
    EXPECT_EQ(q.Fields(2).AsString(), QStringLiteral("Erro"));
    // The NULL bound to M must come back as NULL.
    EXPECT_TRUE(q.Fields(3).IsNull());

    // The same session that has just written two rows through the package is refused when it
    // touches the table itself.
    TQuery direto(database);
    direto.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.HISTORICO_PLUGBOLETO"));
    EXPECT_THROW(direto.ExecSQL(), Exception) << "the history is the package's to write";
}

TEST_F(BoletoRoutines, TheAmountInWords)
{
    // The cases cover a plural amount, reais joined to centavos, a singular centavo with no reais
    // part, and NULL, which valor returns as the text <null>.
    const struct {
        const char* chamada;
        const char* esperado;
    } casos[] = {
        {"ZELVA.EXTENSO(3150)", "três mil cento e cinquenta reais"},
        {"ZELVA.EXTENSO(1530.75)", "mil quinhentos e trinta reais e setenta e cinco centavos"},
        {"ZELVA.EXTENSO(0.01)", "um centavo"},
        {"ZELVA.EXTENSO(NULL)", "<null>"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(valor(QString::fromLatin1(caso.chamada)), QString::fromUtf8(caso.esperado)) << caso.chamada;
    // A negative amount and a text that is no number must both end in the same Oracle error.
    for (const char* invalida : {"ZELVA.EXTENSO(-1)", "ZELVA.EXTENSO('doze')"}) {
        try {
            (void)valor(QString::fromLatin1(invalida));
            // ADD_FAILURE lets the loop go on to the next expression, where FAIL would leave the
            // test.
            ADD_FAILURE() << invalida;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String("ORA-06502"))) << e.Message().toStdString();
        }
    }
}

}  // namespace
}  // namespace zelva
