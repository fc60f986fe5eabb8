/*
 * Drives the printing of freight letters against a test database, with scripted dialogs in place
 * of a user. The fixture opens two letters as the dataset and swaps the report for a callback that
 * stores what it receives, so a test can compare the return value, the recorded print and the rows
 * of the print register. The last test needs no dialog: it builds a small report in memory and
 * checks which elements remain enabled.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>

#include "edoc/server/ImpressaoCartasFrete.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Two letters of a trip and, as the letter's own schema has it, the print
// register they are recorded in.
const char* const kCartas = R"(
CREATE TABLE ZELVA_FIS.TESTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE NUMBER(10), NUMERO_CARTA_FRETE NUMBER(10));
INSERT INTO ZELVA_FIS.TESTE_CARTA_FRETE VALUES (501, 1207);
INSERT INTO ZELVA_FIS.TESTE_CARTA_FRETE VALUES (502, 1208);
)";
const char* const kRegistro = R"(
CREATE TABLE ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO (
    ID_CTE_CARTA_FRETE_EMISSAO NUMBER(10) NOT NULL PRIMARY KEY, ID_CTE_CARTA_FRETE NUMBER(10),
    USUARIO VARCHAR2(30), DATA DATE);
CREATE SEQUENCE ZELVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO START WITH 1 INCREMENT BY 1;
)";

class CartasFrete : public ::testing::Test {
protected:
    // The connection must be handed to the database before a query that names "Data_Base" opens,
    // and the letters must exist before cartas selects them.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(QString::fromUtf8(kCartas));
        // Until the letter's own schema has it.
        try {
            (void)tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO"));
        } catch (const std::exception&) {
            // The count above throws when the table is missing. The script runs just then, because
            // creating a table that exists would fail.
            tdb.connection().runScript(QString::fromUtf8(kRegistro));
        }
        // The order is fixed so that the numbers in the reprint question come out as 1207, 1208.
        cartas.SQL.SetText(QStringLiteral("SELECT * FROM ZELVA_FIS.TESTE_CARTA_FRETE ORDER BY SEQUENCIAL_CARTA_FRETE"));
        cartas.Open();
        // Stands in for the real report: nothing is printed, and the tests look at the stored
        // requests.
        run.imprimirCartaFreteRelatorio = [this](const ImpressaoCartaFrete& i) { impressoes.push_back(i); };
    }
    // Fails the test with the responder's own list of problems when the dialogs did not go as
    // scripted.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    // Gives the connected user the right to a second copy. Without this row the run prints drafts
    // and asks nothing.
    void segundaVia()
    {
        tdb.connection().runScript(
            QStringLiteral("INSERT INTO ZELVA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) SELECT TRIM(USER) FROM DUAL;"));
    }
    // Condenses the register into one string. With both letters recorded it is "501:ok,502:ok"; a
    // row with another user or no date would lose its "ok". LISTAGG over no rows is null, which
    // NVL turns into "-".
    QString registros()
    {
        return tdb.value(
            QStringLiteral("SELECT NVL(LISTAGG(ID_CTE_CARTA_FRETE || ':' || CASE WHEN USUARIO = TRIM(USER)"
                           " AND DATA IS NOT NULL THEN 'ok' END, ',') WITHIN GROUP (ORDER BY"
                           " ID_CTE_CARTA_FRETE), '-') FROM ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO"));
    }
    // The reprint question answered, its draft box set as given.
    void responde(TModalResult resposta, bool rascunho)
    {
        // The answer and the box state are captured by value because the handler runs later, when
        // the form opens, after this method has returned.
        responder.expectForm(QStringLiteral("F_ReimpressaoCartaFrete"), [this, resposta, rascunho](QDialog& d) {
            perguntas << d.findChild<QLabel*>(QStringLiteral("Mensagem"))->text();
            auto* caixa = d.findChild<QCheckBox*>(QStringLiteral("chkRascunho"));
            // Must be read before the next line overwrites the state that the form opened with.
            marcadaAoAbrir = caixa->isChecked();
            caixa->setChecked(rascunho);
            return resposta;
        });
    }

    // Declaration order matters: members are destroyed in reverse, so the connection outlives the
    // objects that use it, and the responder outlives the scope that refers to it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TQuery cartas{QStringLiteral("Data_Base")};
    TImpressaoCartasFrete run;
    std::vector<ImpressaoCartaFrete> impressoes;
    QStringList perguntas;
    bool marcadaAoAbrir = false;
};

TEST_F(CartasFrete, AUserWithoutTheSecondCopyRightPrintsDraftsAndLeavesNoRecord)
{
    // Both letters go out in a single request. The second argument comes back as imprimir, and
    // semValor is set without a question.
    EXPECT_TRUE(run.imprimirCartasFrete(cartas, true));
    ASSERT_EQ(impressoes.size(), 1U);
    EXPECT_TRUE(impressoes[0].imprimir);
    EXPECT_TRUE(impressoes[0].semValor);
    EXPECT_EQ(registros(), QStringLiteral("-"));
}

TEST_F(CartasFrete, TheReprintQuestionNamesTheLettersAndItsDraftBoxDecides)
{
    segundaVia();
    struct Caso {
        const char* nome;
        TModalResult resposta;
        bool rascunho;
        bool imprime;
        QString registros;
    };
    // The cases share one database, so their order counts. The one that writes to the register
    // comes last; placed earlier, its rows would break the "-" expected by the others.
    const std::vector<Caso> casos{
        {"não", mrNo, false, false, QStringLiteral("-")},
        {"rascunho", mrYes, true, true, QStringLiteral("-")},
        {"sem rascunho", mrYes, false, true, QStringLiteral("501:ok,502:ok")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        impressoes.clear();
        responde(c.resposta, c.rascunho);
        EXPECT_EQ(run.imprimirCartasFrete(cartas, false), c.imprime);
        // The box opens ticked, so a draft is what the user gets unless they clear it.
        EXPECT_TRUE(marcadaAoAbrir);
        ASSERT_EQ(impressoes.size(), c.imprime ? 1U : 0U);
        if (c.imprime) {
            EXPECT_FALSE(impressoes[0].imprimir);
            EXPECT_EQ(impressoes[0].semValor, c.rascunho);
        }
        EXPECT_EQ(registros(), c.registros);
    }
    // The question shows the letter numbers, 1207 and 1208, while the register stores the
    // sequentials 501 and 502. value(0) yields an empty string if no question was asked, which
    // fails the comparison.
    EXPECT_EQ(perguntas.value(0), QStringLiteral("Carta Frete  Nº [1207, 1208] já impressa.\rDeseja reimprimir?"));
}

// A letter with the issuer block of its copies and an unrelated text.
struct CartaComCabecalho {
    TQuickRep relatorio;
    CartaComCabecalho()
    {
        TQRBand& banda = relatorio.AddBand(rbDetail, 100, QStringLiteral("ppDetailBand7"));
        (void)banda.Add<TQRImage>(QStringLiteral("ppLogoEmpresa1"));
        (void)banda.Add<TQRLabel>(QStringLiteral("ppEmitenteNome2"));
        banda.Add<TQRLabel>(QStringLiteral("ppLabel12")).Caption = QStringLiteral("MOTORISTA");
        (void)banda.Add<TQRLabel>(QStringLiteral("pplblcontrato"));
        banda.Add<TQRLabel>(QStringLiteral("ppLabel13")).Caption = QStringLiteral("VALOR DO FRETE");
    }
    // The name must be one that the constructor added, since the found element is used directly.
    bool visivel(const char* nome) const { return relatorio.Bands(0).FindElement(QString::fromLatin1(nome))->Enabled; }
};

TEST_F(CartasFrete, TheIssuerBlockFollowsTheCarriersParameterAndTheCiot)
{
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 4401, RETIRAR_CABECALHO_CARTA_FRETE = 1"
        " WHERE CODIGO_EMPRESA = 1;"));
    struct Caso {
        const char* nome;
        double emitente;
        const char* ciot;
        bool bloco;
        bool contrato;
    };
    // With 4401 as the configured carrier, issuer 4402 keeps everything visible. For 4401 the
    // block is hidden without a CIOT and shown with one, but the contract label is hidden either
    // way. Two spaces count as no CIOT.
    const Caso casos[] = {
        {"outro emitente", 4402, "", true, true},
        {"sem CIOT", 4401, "  ", false, false},
        {"com CIOT", 4401, "123456789012", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new letter for each case, because the check switches elements off in the report it is
        // given and the next case must start with them enabled.
        CartaComCabecalho carta;
        verificarCabecalhoCartaFrete(carta.relatorio, c.emitente, QString::fromLatin1(c.ciot));
        for (const char* nome : {"ppLogoEmpresa1", "ppEmitenteNome2", "ppLabel12"})
            EXPECT_EQ(carta.visivel(nome), c.bloco) << nome;
        EXPECT_EQ(carta.visivel("pplblcontrato"), c.contrato);
        EXPECT_TRUE(carta.visivel("ppLabel13"));
    }
}

}  // namespace
}  // namespace zelva::edoc
