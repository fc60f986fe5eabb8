/*
 * Checks how a freight letter is worded, when it may be printed or reprinted, and which parts of
 * its heading are shown. The wording and print rules are plain functions tested with values alone.
 * The reprint permission, the print record and the heading depend on stored parameters, so they
 * run on a test database holding one letter, 8002. The heading tests build a small report and read
 * back which of its elements are enabled.
 */
#include "edoc/server/CartaFrete.h"

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// With a contract number, all three copies must carry the same lines, number included, and the
// title changes from that of a freight letter to that of a transport contract.
TEST(CartaFreteTextos, AContractPrintsTheSameWarningOnEveryCopyAndNoFreightLetterTitle)
{
    const TextosCartaFrete textos = textosCartaFrete(QStringLiteral("123456789012"));
    const QStringList esperado{QStringLiteral("A T E N Ç Ã O"),
                               QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                               QStringLiteral("REGISTRO NO CIOT: 123456789012")};
    EXPECT_EQ(textos.memo1, esperado);
    EXPECT_EQ(textos.memo2, esperado);
    EXPECT_EQ(textos.memo3, esperado);
    EXPECT_EQ(textos.titulo, QStringLiteral("CONTRATO DE TRANSPORTES"));
    EXPECT_EQ(textos.subtitulo, QStringLiteral("RODOVIÁRIO DE BENS"));
}

// Without a number the copies differ, so each memo is checked on its own. QStringList::value
// returns an empty string for a missing index, so a memo that is too short fails the comparison
// instead of stopping the run.
TEST(CartaFreteTextos, WithoutContractEachCopyWarnsOfItsOwnUse)
{
    const TextosCartaFrete textos = textosCartaFrete(QString());
    EXPECT_EQ(textos.titulo, QStringLiteral("CARTA FRETE"));
    EXPECT_TRUE(textos.subtitulo.isEmpty());
    EXPECT_EQ(textos.memo1.value(1), QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"));
    EXPECT_EQ(textos.memo2,
              (QStringList{QStringLiteral("A T E N Ç Ã O"), QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")}));
    EXPECT_EQ(textos.memo3.value(2), QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO"));
}

// Under form 1 only status A gives a destination: R and C give none, even for a letter already
// printed. Forms 5 and 4 print with D and P. Where printing is allowed, the printed flag alone
// decides between first print and reprint.
TEST(CartaFreteDestino, NormalEmissionNeedsAuthorisationContingencyDoesNot)
{
    struct Caso {
        const char* situacao;
        int forma;
        bool impressa;
        DestinoCartaFrete destino;
    };
    // Each element names its type because a range-for over a bare braced list must deduce one
    // common type from its elements.
    for (const Caso& caso :
         {Caso{"A", 1, false, DestinoCartaFrete::PrimeiraImpressao}, Caso{"A", 1, true, DestinoCartaFrete::Reimpressao},
          Caso{"R", 1, false, DestinoCartaFrete::Nenhum}, Caso{"C", 1, true, DestinoCartaFrete::Nenhum},
          Caso{"D", 5, false, DestinoCartaFrete::PrimeiraImpressao},
          Caso{"P", 4, true, DestinoCartaFrete::Reimpressao}})
        EXPECT_EQ(destinoCartaFrete(QString::fromLatin1(caso.situacao), caso.forma, caso.impressa), caso.destino)
            << caso.situacao << ' ' << caso.forma;
    EXPECT_EQ(avisoCTeNaoAutorizado(QStringLiteral("1201")),
              QStringLiteral("O CT-e 1201 Não esta com situação Autorizada! Por favor Verifique."));
}

// The numbers are joined with a comma and a space inside the brackets, so letters 1 and 12 read as
// [1, 12] in a single question.
TEST(CartaFreteDestino, TheReprintQuestionListsTheLetters)
{
    EXPECT_EQ(perguntaReimpressaoCartaFrete({QStringLiteral("1"), QStringLiteral("12")}),
              QStringLiteral("Carta Frete  Nº [1, 12] já impressa.\rDeseja reimprimir?"));
}

// Adds letter 8002 to the test data, so the functions that read or record by letter have a row to
// refer to.
class CartaFreteBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(
            QStringLiteral("INSERT INTO ZELVA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, "
                           "TOTAL_SUBCONTRATACAO, VALOR_SUBCONTRATACAO,"
                           " QUANTIDADE_ENTREGUE, PERCENTUAL_TOLERANCIA, TIPO_TOLERANCIA, OUTROS_DESCONTOS)"
                           " VALUES (8002, 8002, 1500.00, 1500.00, 21000, 0.5, 'P', 0); COMMIT;"));
    }
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

// The table is emptied first to show that an unlisted user is refused. The insert then takes the
// name from the session itself, so the test does not depend on which user it connects as.
TEST_F(CartaFreteBanco, OnlyListedUsersMayReprint)
{
    tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA_FIS.PARAMETROS_USUARIO_2VIA;"));
    EXPECT_FALSE(permiteSegundaViaCartaFrete());
    tdb.connection().runScript(
        QStringLiteral("INSERT INTO ZELVA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) SELECT TRIM(USER) FROM DUAL;"));
    EXPECT_TRUE(permiteSegundaViaCartaFrete());
}

// Printing the same letter twice must give two distinct record ids: the second print neither
// replaces the first record nor is dropped as a duplicate. User and date must be filled in without
// the caller passing them.
TEST_F(CartaFreteBanco, EachPrintLeavesItsOwnRecordByTheUser)
{
    registrarImpressaoCartaFrete(8002);
    registrarImpressaoCartaFrete(8002);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(
        QStringLiteral("SELECT COUNT(DISTINCT ID_CTE_CARTA_FRETE_EMISSAO) N, MAX(USUARIO) U, MIN(DATA) D"
                       "  FROM ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = 8002"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 2);
    EXPECT_FALSE(q.FieldByName(QStringLiteral("U")).AsString().isEmpty());
    EXPECT_FALSE(q.FieldByName(QStringLiteral("D")).IsNull());
}

// A letter with the issuer block of its copies and an unrelated text.
struct CartaComCabecalho {
    TQuickRep relatorio;
    CartaComCabecalho()
    {
        TQRBand& banda = relatorio.AddBand(rbDetail, 100, QStringLiteral("ppDetailBand7"));
        (void)banda.Add<TQRImage>(QStringLiteral("ppLogoEmpresa1"));
        (void)banda.Add<TQRLabel>(QStringLiteral("ppEmitenteNome2"));
        // This label belongs to the block that is hidden and shown, whereas ppLabel13 below is the
        // unrelated text that must stay visible in every case.
        banda.Add<TQRLabel>(QStringLiteral("ppLabel12")).Caption = QStringLiteral("MOTORISTA");
        (void)banda.Add<TQRLabel>(QStringLiteral("pplblcontrato3"));
        banda.Add<TQRLabel>(QStringLiteral("ppLabel13")).Caption = QStringLiteral("VALOR DO FRETE");
    }
    // The element found is dereferenced at once, so pass only names added in the constructor.
    bool visivel(const char* nome) const { return relatorio.Bands(0).FindElement(QString::fromLatin1(nome))->Enabled; }
};

// The parameters name carrier 4401. Issuer 4402 does not match, so everything is shown. Issuer
// 4401 with a CIOT of two spaces counts as having none and hides both the block and the contract
// label; with a number the block returns but the contract label stays hidden.
TEST_F(CartaFreteBanco, TheIssuerBlockFollowsTheCarriersParameterAndTheCiot)
{
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 4401, RETIRAR_CABECALHO_CARTA_FRETE = 1"
        " WHERE CODIGO_EMPRESA = 1; COMMIT;"));
    struct Caso {
        const char* nome;
        double emitente;
        const char* ciot;
        bool bloco;
        bool contrato;
    };
    const Caso casos[] = {
        {"outro emitente", 4402, "", true, true},
        {"sem CIOT", 4401, "  ", false, false},
        {"com CIOT", 4401, "123456789012", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new report for each case, so that no element keeps the state the previous case gave
        // it.
        CartaComCabecalho carta;
        verificarCabecalhoCartaFrete(carta.relatorio, c.emitente, QString::fromLatin1(c.ciot));
        for (const char* nome : {"ppLogoEmpresa1", "ppEmitenteNome2", "ppLabel12"})
            EXPECT_EQ(carta.visivel(nome), c.bloco) << nome;
        EXPECT_EQ(carta.visivel("pplblcontrato3"), c.contrato);
        EXPECT_TRUE(carta.visivel("ppLabel13"));
    }
}

// Both calls work on the same report. The first hides the block for carrier 4401, so the second,
// for 4402, passes only if the function also switches elements back on and does not merely switch
// them off.
TEST_F(CartaFreteBanco, ALetterOfAnotherCarrierShowsTheBlockTheLetterBeforeItHid)
{
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 4401, RETIRAR_CABECALHO_CARTA_FRETE = 1"
        " WHERE CODIGO_EMPRESA = 1; COMMIT;"));
    CartaComCabecalho carta;
    verificarCabecalhoCartaFrete(carta.relatorio, 4401, QString());
    verificarCabecalhoCartaFrete(carta.relatorio, 4402, QString());
    EXPECT_TRUE(carta.visivel("ppEmitenteNome2"));
    EXPECT_TRUE(carta.visivel("pplblcontrato3"));
}

}  // namespace
}  // namespace zelva::edoc
