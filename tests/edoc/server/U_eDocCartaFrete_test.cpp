#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>

#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The CT-e page on the demo's subcontracted CT-e 1201 (its letter printed
// once) and 1202 (given a letter never printed); every report is kept
// prepared.
class CartaFreteEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        run(
            QStringLiteral("INSERT INTO ZELVA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, "
                           "TOTAL_SUBCONTRATACAO, VALOR_SUBCONTRATACAO,"
                           " QUANTIDADE_ENTREGUE, PERCENTUAL_TOLERANCIA, TIPO_TOLERANCIA, OUTROS_DESCONTOS)"
                           " VALUES (8002, 8002, 1500.00, 1500.00, 21000, 0.5, 'P', 0); COMMIT;"));
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }

    std::unique_ptr<TF_eDoc> ctes(const QList<int>& lista)
    {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "31/12/2099 23:59:59");
        LimpaClausulaIn(15);
        for (int c : lista)
            InsereClausulaIn(15, c);
        auto tela = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(tela->prepararCTe());
        for (tela->Q_Cte.First(); !tela->Q_Cte.Eof(); tela->Q_Cte.Next()) {
            tela->Q_Cte.Edit();
            tela->Q_Cte.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            tela->Q_Cte.Post();
        }
        tela->saidaRelatorio = [this](TQuickRep& relatorio, bool naTela) {
            relatorios.push_back(relatorio.Prepare());
            naTelas.push_back(naTela);
        };
        return tela;
    }
    int impressoes(int carta)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(
            QStringLiteral("SELECT COUNT(*) N FROM ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = %1")
                .arg(carta));
        q.Open();
        return q.FieldByName(QStringLiteral("N")).AsInteger();
    }
    static bool semValor(const PreparedReport& r) { return r.pages.front().Find(QStringLiteral("pplblSemValor1")); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    std::vector<PreparedReport> relatorios;
    std::vector<bool> naTelas;
};

TEST_F(CartaFreteEdoc, ANewLetterIsRegisteredAndAPrintedOneAsksForItsSecondCopy)
{
    auto tela = ctes({8001, 8002});
    QString pergunta;
    responder.expectForm(QStringLiteral("Reimpressao_Carta_Frete"), [&](QDialog& dialogo) {
        pergunta = dialogo.windowTitle();
        dialogo.findChild<QCheckBox*>(QStringLiteral("cbxModoRascunho"))->setChecked(false);
        return mrOk;
    });
    tela->imprimeCartaFrete(true);
    EXPECT_EQ(pergunta, QStringLiteral("Reimpressão de Carta frete"));
    ASSERT_EQ(relatorios.size(), 2u);
    EXPECT_FALSE(naTelas[0]);
    EXPECT_EQ(relatorios[0].pages.front().TextOf(QStringLiteral("NUMERO_DOCUMENTO_1")), QStringLiteral("1202"));
    EXPECT_FALSE(semValor(relatorios[0]));
    EXPECT_EQ(relatorios[1].pages.front().TextOf(QStringLiteral("NUMERO_DOCUMENTO_1")), QStringLiteral("1201"));
    EXPECT_FALSE(semValor(relatorios[1]));
    EXPECT_EQ(impressoes(8002), 1);
    EXPECT_EQ(impressoes(8001), 2);
}

TEST_F(CartaFreteEdoc, ADraftReprintIsMarkedAndLeavesNoRecord)
{
    auto tela = ctes({8001});
    responder.expectForm(QStringLiteral("Reimpressao_Carta_Frete"), mrOk);
    tela->imprimeCartaFrete(false);
    ASSERT_EQ(relatorios.size(), 1u);
    EXPECT_TRUE(naTelas[0]);
    EXPECT_TRUE(semValor(relatorios[0]));
    EXPECT_EQ(impressoes(8001), 1);
}

TEST_F(CartaFreteEdoc, AUserWithoutTheSecondCopyRightGetsMarkedLettersAndNoQuestion)
{
    run(QStringLiteral("DELETE FROM ZELVA_FIS.PARAMETROS_USUARIO_2VIA; COMMIT;"));
    auto tela = ctes({8001});
    tela->imprimeCartaFrete(true);
    ASSERT_EQ(relatorios.size(), 1u);
    EXPECT_TRUE(semValor(relatorios[0]));
    EXPECT_EQ(impressoes(8001), 1);
}

TEST_F(CartaFreteEdoc, ALetterInTheCiotIsATransportContractOnEveryCopy)
{
    run(QStringLiteral(
        "UPDATE ZELVA_FIS.CTE_CARTA_FRETE SET REGISTRO_CIOT = '990011223344' WHERE ID_CTE = 8002; COMMIT;"));
    auto tela = ctes({8002});
    tela->imprimeCartaFrete(true);
    ASSERT_EQ(relatorios.size(), 1u);
    const ReportPage& pagina = relatorios[0].pages.front();
    for (int via = 1; via <= 3; ++via) {
        EXPECT_TRUE(pagina.TextOf(QStringLiteral("ppMemo%1").arg(via))
                        .contains(QStringLiteral("REGISTRO NO CIOT: 990011223344")))
            << via;
        EXPECT_EQ(pagina.TextOf(QStringLiteral("pplblcontrato%1").arg(via)), QStringLiteral("CONTRATO DE TRANSPORTES"));
    }
}

TEST_F(CartaFreteEdoc, ANormalCTeNotAuthorisedGetsAWarningAndNoLetter)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'R' WHERE ID_CTE = 8002; COMMIT;"));
    auto tela = ctes({8002});
    responder.expectMessage(QStringLiteral("O CT-e 1202 Não esta com situação Autorizada! Por favor Verifique."));
    tela->imprimeCartaFrete(true);
    EXPECT_TRUE(relatorios.empty());
    EXPECT_EQ(impressoes(8002), 0);
}

TEST_F(CartaFreteEdoc, TheCompanysOwnFleetNeverGetsALetter)
{
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.ENTIDADE SET CNPJ_CPF = (SELECT CNPJ FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)"
        " WHERE ID_ENTIDADE = (SELECT SUBCONTRATADO_ID_ENTIDADE FROM ZELVA_FIS.CTE WHERE ID_CTE = 8002);"
        " COMMIT;"));
    auto tela = ctes({8002});
    tela->imprimeCartaFrete(true);
    EXPECT_TRUE(relatorios.empty());
}

}  // namespace
}  // namespace zelva::edoc
