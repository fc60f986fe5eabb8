#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>

#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// "Documentos" on the CT-e page over the demo's subcontracted CT-e 1201
// (its letter 8001 printed once) and 1202 (letter 8002, never printed),
// the documents printout standing in for the screen that prints the
// letters through the manager.
class NotaEntradaCartaFrete : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;"
                "INSERT INTO ZELVA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, TOTAL_SUBCONTRATACAO,"
                "  VALOR_SUBCONTRATACAO) VALUES (8002, 8002, 1500.00, 1500.00); COMMIT;")
                .arg(servidor.porta()));
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "31/12/2099 23:59:59");
        LimpaClausulaIn(15);
        InsereClausulaIn(15, 8001);
        InsereClausulaIn(15, 8002);
        ASSERT_TRUE(tela.prepararCTe());
        for (tela.Q_Cte.First(); !tela.Q_Cte.Eof(); tela.Q_Cte.Next()) {
            tela.Q_Cte.Edit();
            tela.Q_Cte.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            tela.Q_Cte.Post();
        }
        tela.saidaRelatorio = [](TQuickRep&, bool) {};
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString notas(int carta)
    {
        return tdb.value(QStringLiteral("SELECT COUNT(*) || ':' || MAX(VALOR_TOTAL) FROM ZELVA_MAT.NOTA_ENTRADA"
                                        " WHERE SEQUENCIAL_CARTA_FRETE = %1")
                             .arg(carta));
    }
    // The reprint question of a letter printed before, answered as a
    // valid copy.
    void reimpressao()
    {
        responder.expectForm(QStringLiteral("Reimpressao_Carta_Frete"), [](QDialog& dialogo) {
            dialogo.findChild<QCheckBox*>(QStringLiteral("cbxModoRascunho"))->setChecked(false);
            return mrOk;
        });
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
};

// The letters the documents printout printed get their entry notes once:
// printed again, a letter whose note exists gets no second one.
TEST_F(NotaEntradaCartaFrete, TheLettersPrintedFromTheDocumentsGetOneEntryNoteEach)
{
    int aberturas = 0;
    tela.abrirTela = [this, &aberturas](const QString& nome, const QString&) {
        EXPECT_EQ(nome, QStringLiteral("TF_eDocImpressaoDocumentos"));
        ++aberturas;
        tela.imprimeCartaFrete(true);
    };
    reimpressao();
    tela.btnDocumentosClick();
    EXPECT_EQ(notas(8002), QStringLiteral("1:1500"));
    EXPECT_EQ(notas(8001), QStringLiteral("1:1900"));

    reimpressao();
    tela.btnDocumentosClick();
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(notas(8002), QStringLiteral("1:1500"));
    EXPECT_EQ(notas(8001), QStringLiteral("1:1900"));
}

// Without a letter printed on this screen there is nothing to enter.
TEST_F(NotaEntradaCartaFrete, NoLetterPrintedMakesNoEntryNote)
{
    tela.abrirTela = [](const QString&, const QString&) {};
    tela.btnDocumentosClick();
    EXPECT_EQ(notas(8001), QStringLiteral("0:"));
    EXPECT_EQ(notas(8002), QStringLiteral("0:"));
}

}  // namespace
}  // namespace zelva::edoc
