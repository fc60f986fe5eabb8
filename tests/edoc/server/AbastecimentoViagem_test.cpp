#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "edoc/server/AbastecimentoViagem.h"
#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

class AbastecimentoViagem : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
};

TEST_F(AbastecimentoViagem, TheIssuerLineJoinsTheFormattedCnpjAndTheStateRegistration)
{
    EXPECT_EQ(CnpjInscricaoEmitente(QStringLiteral("12345678000190"), QStringLiteral(" 9012345678 ")),
              QStringLiteral("CNPJ: 12.345.678/0001-90 Insc. Estadual: 9012345678"));
}

// The demo CT-e's trip with a second order: by code, the line under the
// first only, and the report written as a PDF that renders.
TEST_F(AbastecimentoViagem, TheOrdersPrintByCodeWithALineUnderEveryOther)
{
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM,"
        " CODIGO_ORDEM_ABASTECIMENTO, QUANTIDADE, COMPLETAR_TANQUE) VALUES (8002, 8001, 499, 120.5, 1);"));
    std::unique_ptr<TQuery> ordens = AbrirAbastecimentoViagem({8001});
    ASSERT_EQ(ordens->RecordCount(), 2);
    EXPECT_EQ(ordens->FieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).AsInteger(), 499);
    EXPECT_EQ(ordens->FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsInteger(), 1);

    TQuickRep relatorio;
    MontarRelatorioAbastecimento(relatorio, *ordens);
    const PreparedReport pronto = relatorio.Prepare();
    ASSERT_EQ(pronto.PageCount(), 1);
    EXPECT_EQ(pronto.pages[0].FindAll(QStringLiteral("ppLinhaDivisoria")).size(), 1U);
    const QStringList ordem = [&] {
        QStringList r;
        for (const ReportItem* i : pronto.pages[0].FindAll(QStringLiteral("dbCODIGO_ORDEM_ABASTECIMENTO")))
            r << i->text;
        return r;
    }();
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("499"), QStringLiteral("501")}));
    const ReportPage& pagina = pronto.pages[0];
    const std::pair<const char*, const char*> esperados[] = {
        {"dbPOSTO", "EXPRESSO VALE DO SOL LTDA"},
        {"dbLOCAL_POSTO", "Jataí - GO"},
        {"dbPLACA", "GOA 8E21"},
        {"dbCOMBUSTIVEL", "ÓLEO DIESEL S10"},
        {"dbMOTORISTA_NOME", "JOSÉ RIBAMAR OLIVEIRA"},
        {"dbMOTORISTA", "Motorista: JOSÉ RIBAMAR OLIVEIRA"},
        {"dbCPF_MOTORISTA", "CPF: 418.236.597-64"},
        {"dbGESTOR", "Carlos Alberto da Silva"},
        {"dbENDERECO_EMITENTE", "Rua das Palmeiras, 120, Centro, São Paulo - SP."},
    };
    for (const auto& [campo, texto] : esperados)
        EXPECT_EQ(pagina.FindAll(QString::fromLatin1(campo)).back()->text, QString::fromUtf8(texto)) << campo;
    EXPECT_EQ(pagina.FindAll(QStringLiteral("dbQUANTIDADE_TEXTO")).front()->text, QStringLiteral("COMPLETAR O TANQUE"));
    EXPECT_EQ(pagina.FindAll(QStringLiteral("dbQUANTIDADE_TEXTO")).back()->text, QStringLiteral("300,00 LITROS"));
    EXPECT_TRUE(pronto.pages[0].TextOf(QStringLiteral("P_CNPJ_INSCRICAO_EMITENTE")).startsWith(u"CNPJ: "));
    // The company's logo, read for the report's first print.
    EXPECT_NE(pronto.pages[0].Find(QStringLiteral("ppImage1")), nullptr);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("abastecimento.pdf"));
    relatorio.ExportToPdf(pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                                pasta.filePath(QStringLiteral("p"))});
    if (!pdftoppm.waitForStarted())
        GTEST_SKIP() << "pdftoppm not installed";
    ASSERT_TRUE(pdftoppm.waitForFinished());
    EXPECT_EQ(pdftoppm.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("p-1.png"))));
}

// Two selected CT-e of one trip list its orders once.
TEST_F(AbastecimentoViagem, ATripOfTwoSelectedCTeListsItsOrdersOnce)
{
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIS.CTE_VIAGEM_PEDIDO SET ID_CTE_VIAGEM = 8001 WHERE ID_CTE_VIAGEM_PEDIDO = 80021;"));
    EXPECT_EQ(AbrirAbastecimentoViagem({8001, 8002})->RecordCount(), 1);
}

// Orders cancelled, already on an incoming note, or of a manual CT-e's
// trip are not printed.
TEST_F(AbastecimentoViagem, OnlyOpenOrdersOfIssuedCTePrint)
{
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* desfaz;
    };
    const Caso casos[] = {
        {"cancelada",
         "UPDATE ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = 'ZELVA'"
         " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 8001;",
         "UPDATE ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET DATA_CANCELAMENTO = NULL, USUARIO_CANCELAMENTO = NULL"
         " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 8001;"},
        {"com nota de entrada",
         "UPDATE ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = 1 WHERE ID_CTE_VIAGEM_ABASTECIMENTO "
         "= 8001;",
         "UPDATE ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL"
         " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 8001;"},
        {"CT-e manual",
         "UPDATE ZELVA_FIS.CTE SET ID_CATEGORIA_CTE = (SELECT MIN(ID_CATEGORIA_CTE) FROM ZELVA_FIS.CATEGORIA_CTE"
         " WHERE DOCUMENTO_MANUAL = 1) WHERE ID_CTE = 8001;",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(AbrirAbastecimentoViagem({8001})->RecordCount(), 1);
        tdb.connection().runScript(QString::fromUtf8(c.ajuste));
        EXPECT_TRUE(AbrirAbastecimentoViagem({8001})->IsEmpty());
        if (c.desfaz)
            tdb.connection().runScript(QString::fromUtf8(c.desfaz));
    }
}

TEST_F(AbastecimentoViagem, NoOrdersForTheSelectionWarns)
{
    TF_eDoc tela;
    responder.expectMessage(QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
    tela.previewAbastecimentoViagem(false);
}

// The loading-list grid goes to a spreadsheet only when it lists something.
TEST_F(AbastecimentoViagem, TheLoadingListGridExportsOnlyWithRows)
{
    TF_eDoc tela;
    tela.btnExportaRomaneioExcelClick();

    LimpaClausulaIn(14);
    InsereClausulaIn(14, 9660);
    tela.Q_Romaneio.Open();
    ASSERT_FALSE(tela.Q_Romaneio.IsEmpty());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("romaneios.xlsx"));
    responder.expectFileDialog(QString(), arquivo).expectMessage(QStringLiteral("Exportação do grid concluída."));
    tela.btnExportaRomaneioExcelClick();
    EXPECT_TRUE(QFile::exists(arquivo));
}

}  // namespace
}  // namespace zelva::edoc
