/*
 * Runs the CT-e checks on rows written out as literals, so a case is little more than the text of
 * its SELECT. The fixture gives the "Data_Base" database its test connection, the tests fill the
 * vehicle and tag queries through one helper, and the validation's findings are read back from a
 * log that keeps its lines in memory. A verdict is therefore compared twice, as the returned bool
 * and as the exact list of logged lines. The last test works on a form instead, where the kinds of
 * the ticked documents decide which buttons are enabled.
 */
#include "edoc/server/ChecagensCTe.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The log's lines with their colour's initial: "V ..." red, "G ..." green,
// "P ..." black.
class LogCTe : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override
    {
        // Any colour other than red or green falls through to "P ".
        const char* letra = cor == CorLog::Vermelho ? "V " : cor == CorLog::Verde ? "G " : "P ";
        linhas << QLatin1StringView(letra) + texto;
    }
    QStringList linhas;
};

class ChecagensCTe : public ::testing::Test {
protected:
    // The queries are already constructed when this runs and name their database only by text, so
    // the connection has to be in place before a test first opens one.
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    // A query of literal rows; ID_CTE is bound, as the CT-e's own queries are.
    static void linhas(TQuery& q, const QString& select)
    {
        // A test that loops over cases reuses the same query; without the Clear, the second SELECT
        // would be appended to the first.
        q.SQL.Clear();
        q.SQL.Add(select);
    }

    // Declared first and so destroyed last: the database and the queries are gone before the
    // connection they work on.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery veiculos{QStringLiteral("Data_Base")};
    TQuery tags{QStringLiteral("Data_Base")};
    LogCTe log;
};

// With cst_609, cst_613 and cst_619 all NULL no tax group counts as set, so the tags add nothing
// to the log and the vehicle tests see vehicle lines alone.
const char* const kSemIcms =
    "SELECT NULL \"cst_609\", NULL \"vBC_610\", NULL \"pICMS_611\", NULL \"vICMS_612\", NULL \"cst_613\","
    " NULL \"pRedBC_614\", NULL \"vBC_615\", NULL \"pICMS_616\", NULL \"vICMS_617\", NULL \"cst_619\","
    " NULL \"vBCSTRet_620\", NULL \"vICMSSTRet_621\", NULL \"pICMSSTRet_622\" FROM DUAL WHERE :ID_CTE > 0";

TEST_F(ChecagensCTe, TheStatesAreTheListsPairsInAnyCase)
{
    // The empty text passes as well, so a state left out is no fault; the next test has a vehicle
    // whose owner's state is NULL, and it is not reported.
    for (const char* uf : {"", "sp", "SP", "RO", "df", "SC"})
        EXPECT_TRUE(validarUF(QString::fromLatin1(uf))) << uf;
    // "SS" and "PM" are letters of two neighbouring states; "S" half of one.
    for (const char* uf : {"PX", "SS", "PM", "S", "SPX", " SP"})
        EXPECT_FALSE(validarUF(QString::fromLatin1(uf))) << uf;
}

TEST_F(ChecagensCTe, EachVehicleFaultIsLoggedInRedAfterOneEmptyRedLine)
{
    // The first vehicle sits on the accepted edge: exactly 6 characters of capacity, a lower-case
    // state and no owner's state. The second breaks all three rules, with 7 characters, PX and SS.
    // The WHERE belongs to the first SELECT of the union only.
    linhas(veiculos,
           "SELECT 'ABC1D23' \"placa_334\", '123456' \"capKG_336\", 'sp' \"uf_342\", NULL \"UF_349\" FROM DUAL"
           " WHERE :ID_CTE > 0 UNION ALL"
           " SELECT 'XYZ9A87', '1234567', 'PX', 'SS' FROM DUAL");
    linhas(tags, kSemIcms);
    EXPECT_FALSE(validarTagsCTe(QStringLiteral("4711"), 9201, veiculos, tags, log));
    EXPECT_EQ(
        log.linhas,
        QStringList({"V ", "V ERRO TAG CTe 4711.O campo Capacidade (KG) do Veículo XYZ9A87 ultrapassou 6 caracteres.",
                     "V ERRO TAG CTe 4711.O campo UF Placa do Veículo XYZ9A87 está incorreto.",
                     "V ERRO TAG CTe 4711.O campo UF do Proprietário do Veículo XYZ9A87 está incorreto."}));
}

TEST_F(ChecagensCTe, ACTeWithoutAVehicleIsToldButPasses)
{
    // ID_CTE is bound to 9201, which is not below 0, so the query has its columns but returns no
    // row.
    linhas(veiculos,
           "SELECT 'A' \"placa_334\", '1' \"capKG_336\", 'SP' \"uf_342\", 'SP' \"UF_349\" FROM DUAL"
           " WHERE :ID_CTE < 0");
    linhas(tags, kSemIcms);
    // A missing vehicle is a notice, not a fault: one black line, no empty red line before it, and
    // the result stays true.
    EXPECT_TRUE(validarTagsCTe(QStringLiteral("12"), 9201, veiculos, tags, log));
    EXPECT_EQ(log.linhas, QStringList({"P ERRO CTE: 12. É necessário informar um veículo."}));
}

TEST_F(ChecagensCTe, AnIcmsGroupThatIsSetNeedsItsBaseRateAndValue)
{
    // A vehicle without faults, so that the log holds only what the tags cause.
    linhas(veiculos,
           "SELECT 'ABC1D23' \"placa_334\", '30000' \"capKG_336\", 'MT' \"uf_342\", 'MS' \"UF_349\""
           " FROM DUAL WHERE :ID_CTE > 0");
    // faltas lists the missing fields in the order they are logged, and an empty list means the
    // check passes. A lone space counts as missing just as NULL does. In the reduction case
    // cst_613 is '20', which asks for four fields: 90.00 and 12.00 are there, 0.00 counts as no
    // reduction and vICMS_617 is NULL, which leaves two messages. The retained group names its
    // value before its rate, the other groups the rate first.
    const struct {
        const char* caso;
        const char* select;
        QStringList faltas;
    } casos[] = {
        {"full groups",
         "SELECT '00' \"cst_609\", '100.00' \"vBC_610\", '12.00' \"pICMS_611\", '12.00' \"vICMS_612\","
         " '20' \"cst_613\", '10.00' \"pRedBC_614\", '90.00' \"vBC_615\", '12.00' \"pICMS_616\", '10.80' \"vICMS_617\","
         " '60' \"cst_619\", '100.00' \"vBCSTRet_620\", '12.00' \"vICMSSTRet_621\", '12.00' \"pICMSSTRet_622\""
         " FROM DUAL WHERE :ID_CTE > 0",
         {}},
        {"a group not set asks nothing", kSemIcms, {}},
        {"the first group empty",
         "SELECT '00' \"cst_609\", NULL \"vBC_610\", ' ' \"pICMS_611\", NULL \"vICMS_612\", NULL \"cst_613\","
         " NULL \"pRedBC_614\", NULL \"vBC_615\", NULL \"pICMS_616\", NULL \"vICMS_617\", NULL \"cst_619\","
         " NULL \"vBCSTRet_620\", NULL \"vICMSSTRet_621\", NULL \"pICMSSTRet_622\" FROM DUAL WHERE :ID_CTE > 0",
         {"Base de Cálculo ICMS", "Alíquota ICMS", "Valor Imposto ICMS"}},
        {"a reduction of 0.00",
         "SELECT NULL \"cst_609\", NULL \"vBC_610\", NULL \"pICMS_611\", NULL \"vICMS_612\", '20' \"cst_613\","
         " '0.00' \"pRedBC_614\", '90.00' \"vBC_615\", '12.00' \"pICMS_616\", NULL \"vICMS_617\", NULL \"cst_619\","
         " NULL \"vBCSTRet_620\", NULL \"vICMSSTRet_621\", NULL \"pICMSSTRet_622\" FROM DUAL WHERE :ID_CTE > 0",
         {"Alíquota Redução ICMS", "Valor Imposto ICMS"}},
        {"the retained group: base, value, rate",
         "SELECT NULL \"cst_609\", NULL \"vBC_610\", NULL \"pICMS_611\", NULL \"vICMS_612\", NULL \"cst_613\","
         " NULL \"pRedBC_614\", NULL \"vBC_615\", NULL \"pICMS_616\", NULL \"vICMS_617\", '60' \"cst_619\","
         " NULL \"vBCSTRet_620\", NULL \"vICMSSTRet_621\", NULL \"pICMSSTRet_622\" FROM DUAL WHERE :ID_CTE > 0",
         {"Base de Cálculo ICMS", "Valor Imposto ICMS", "Alíquota ICMS"}},
    };
    for (const auto& c : casos) {
        // The log is shared by the cases, so lines of an earlier one would otherwise show up in
        // the next comparison.
        log.linhas.clear();
        linhas(tags, QString::fromUtf8(c.select));
        EXPECT_EQ(validarTagsCTe(QStringLiteral("7"), 9201, veiculos, tags, log), c.faltas.isEmpty()) << c.caso;
        QStringList esperado;
        // The empty red line comes once, ahead of the first fault; a case that passes must leave
        // the log wholly empty.
        if (!c.faltas.isEmpty())
            esperado << QStringLiteral("V ");
        for (const QString& campo : c.faltas)
            esperado << QStringLiteral("V ERRO TAG CTe 7.O campo ") + campo + QStringLiteral(" deverá ser preenchido.");
        EXPECT_EQ(log.linhas, esperado) << c.caso;
    }
}

TEST_F(ChecagensCTe, AStoppedServiceIsTheCodeWithTheWord)
{
    // Code and word are both needed: 108 with "Lote recebido" lacks the word, and 107 has the word
    // but not a stop code. The code picks the message, 108 for a momentary stop and 109 for one
    // without forecast. The two negative answers log nothing, hence two lines for four calls.
    EXPECT_TRUE(verificarServicoParalisado(QStringLiteral("108|Servico Paralisado Momentaneamente"), log));
    EXPECT_TRUE(verificarServicoParalisado(QStringLiteral("cStat=109 Servico paralisado sem previsao"), log));
    EXPECT_FALSE(verificarServicoParalisado(QStringLiteral("108|Lote recebido"), log));
    EXPECT_FALSE(verificarServicoParalisado(QStringLiteral("107|Servico em Operacao, nao paralisado"), log));
    EXPECT_EQ(log.linhas,
              QStringList({"V SEFAZ: Serviço paralizado Momentaneamente", "V SEFAZ: Serviço paralizado sem Previsão"}));
}

TEST_F(ChecagensCTe, TheEventXmlIsCutAfterItsClosingTag)
{
    // What stands before the first "<" is dropped, here the "135|ok|" and its line break, and so
    // is the "fim" after the closing tag. Without that closing tag the text runs on to its end,
    // and without any "<" the result is empty.
    EXPECT_EQ(buscarXMLEventoCTe(QStringLiteral("135|ok|\r\n<procEventoCTe><a/></procEventoCTe>\r\nfim")),
              QStringLiteral("<procEventoCTe><a/></procEventoCTe>"));
    EXPECT_EQ(buscarXMLEventoCTe(QStringLiteral("EXCEPTION<x/>")), QStringLiteral("<x/>"));
    EXPECT_EQ(buscarXMLEventoCTe(QStringLiteral("curta")), QString());
}

TEST_F(ChecagensCTe, TheTickedCTeSetsTheActions)
{
    TF_eDoc tela;
    TQuery selecao(QStringLiteral("Data_Base"));
    int marcacoes = 0;
    // Stands in for the caller's marking of the ticked rows: it counts its calls and writes
    // document 9201 under key 1.
    const auto marcar = [&marcacoes] {
        ++marcacoes;
        InsereClausulaIn(1, 9201);
    };
    // envia is compared with both btnEnvia and btnResolve, imprime with both btnImprime and
    // btnPreview. The second case mixes kinds: a single 'CT' row among the ticked ones is enough
    // to take sending and cancelling away from the whole selection.
    const struct {
        const char* caso;
        const char* select;
        bool envia, imprime, cancela, termoVisivel;
    } casos[] = {
        {"an electronic CT-e", "SELECT 'CTe' \"especie\", 0 \"documento_emitido_fora_sistema\" FROM DUAL", true, true,
         true, true},
        {"a paper CT",
         "SELECT 'CTe' \"especie\", 0 \"documento_emitido_fora_sistema\" FROM DUAL UNION ALL"
         " SELECT 'CT', 0 FROM DUAL",
         false, true, false, false},
        {"a paper CT issued outside the system",
         "SELECT 'CT' \"especie\", 1 \"documento_emitido_fora_sistema\" FROM DUAL", false, true, true, false},
        {"nothing ticked", "SELECT 'CTe' \"especie\", 0 \"documento_emitido_fora_sistema\" FROM DUAL WHERE 1 = 0",
         false, false, false, true},
    };
    for (const auto& c : casos) {
        // Shown again before each case, so a button hidden by a paper CT cannot decide the result
        // of the case after it.
        tela.btnTermoCompromisso->setVisible(true);
        linhas(selecao, QString::fromUtf8(c.select));
        selecaoCTeAlterada(tela, selecao, marcar);
        EXPECT_EQ(tela.btnEnvia->isEnabled(), c.envia) << c.caso;
        EXPECT_EQ(tela.btnResolve->isEnabled(), c.envia) << c.caso;
        EXPECT_EQ(tela.btnImprime->isEnabled(), c.imprime) << c.caso;
        EXPECT_EQ(tela.btnPreview->isEnabled(), c.imprime) << c.caso;
        EXPECT_EQ(tela.btnCancela->isEnabled(), c.cancela) << c.caso;
        // The form is never shown, so isVisible() would be false for all its buttons; isHidden()
        // tells whether this one was hidden itself.
        EXPECT_EQ(!tela.btnTermoCompromisso->isHidden(), c.termoVisivel) << c.caso;
    }
    // One call for each of the four cases, the one with nothing ticked included.
    EXPECT_EQ(marcacoes, 4);
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1")), QStringLiteral("1"))
        << "key 1 holds the last ticking alone";
}

}  // namespace
}  // namespace zelva::edoc
