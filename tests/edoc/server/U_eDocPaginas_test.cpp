/*
 * Checks how TF_eDoc moves between the pages of a loading list, its CT-e trip and its manifests.
 * Opening a loading list, or scrolling to a row of another one, looks for a trip and shows its
 * page if there is one. Turning to a page then changes the buttons, labels and modes, and asks the
 * status of that page's own kind of document. The tests insert their own lists, script the fake
 * server's replies before the step that makes the request, and count the requests it received.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

const QString kStatusCTe = QStringLiteral("/ManagerAPIWeb/cte/status");
const QString kStatusMDFe = QStringLiteral("/ManagerAPIWeb/mdfe/status");
const QString kModoMDFe = QStringLiteral("/ManagerAPIWeb/mdfe/modo");

// Loading list 9710 of company 1, its two notes on one CT-e trip whose
// CT-e is in processing (with two insurance rows, the first endorsed); list
// 9711 with a note and no trip.
const char* const kViagem = R"(
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (9710, 1);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (9711, 1);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL,
       SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (9710, 29710, '1', 'A', 1, 100, 9710, 9710);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL,
       SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (9711, 29711, '1', 'A', 1, 200, 9710, 9711);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL,
       SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (9712, 29712, '1', 'D', 1, 300, 9711, 9712);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL)
    VALUES (9710, 1, 29710, 9710, 9710);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL)
    VALUES (9711, 1, 29711, 9710, 9711);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL)
    VALUES (9712, 1, 29712, 9711, 9712);
INSERT INTO ZELVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES (9710, 'Normal', 0);
INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, SITUACAO, VALOR_TOTAL_CARGA,
       VALOR_PRESTACAO_SERVICO_TOTAL, FORMA_EMISSAO, ID_CATEGORIA_CTE) VALUES (9710, 1, 3971, '1', 'P', 24018.95, NULL, 1, 9710);
INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (9710, 9710);
INSERT INTO ZELVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (9710, 97101, 9710);
INSERT INTO ZELVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (9710, 97102, 9711);
INSERT INTO ZELVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, NUMERO_AVERBACAO, SITUACAO_AVERBACAO) VALUES (9711, 9710, 'AV-2', 'P');
INSERT INTO ZELVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, NUMERO_AVERBACAO, SITUACAO_AVERBACAO) VALUES (9710, 9710, 'AV-1', 'A');
)";

// Builds the CT-e server's status reply with the given mode after MODOATUAL; "SVCRS" selects item
// 2 of the CT-e mode combo.
QByteArray statusCTe(const char* modo)
{
    return QStringLiteral(
               "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=%1\r\nSCAN=Desativado;\r\nNORMAL=Em operação|\r\n"
               "[Estatística]\r\nEnviadas=3")
        .arg(QString::fromLatin1(modo))
        .toUtf8();
}

// Shared set-up: the demo database with the trip rows added, a fake document server, scripted
// dialogs and a form that does not query the server on opening.
class PaginasTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The fake server's port is known only at run time, so it is written to the company's
        // parameters before the form reads them.
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        run(QString::fromUtf8(kViagem));
        // With the query on opening switched off, the requests counted in a test are those its own
        // steps caused.
        tela.consultaServidorAoAbrir = false;
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Gives the query strings received on one path, one per request, so the size of the list
    // counts the requests.
    [[nodiscard]] QStringList consultas(const QString& caminho) const
    {
        QStringList lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                lista << p.consulta;
        return lista;
    }
    [[nodiscard]] bool abaVisivel(QWidget* pagina) const
    {
        return tela.PageControl1->isTabVisible(tela.PageControl1->indexOf(pagina));
    }
    // Opens the form on the given loading lists through IN clause 14, emptied first so that no
    // earlier list remains. The ASSERT leaves only this helper: after a failure here the calling
    // test goes on to its next line.
    void abrirRomaneios(std::initializer_list<int> romaneios)
    {
        LimpaClausulaIn(14);
        for (int r : romaneios)
            InsereClausulaIn(14, r);
        // Counts how often the search for a CT-e trip is opened. The hook is set before
        // prepararRomaneio(), because opening the lists already runs the first search.
        tela.Q_VerificaFat_NFe_CTe.AfterOpen = [this](TQuery&) { ++verificacoes; };
        ASSERT_TRUE(tela.prepararRomaneio());
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // Names the fake server's certificate file as the CA file, and is set before the form is
    // built.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
    // Number of times Q_VerificaFat_NFe_CTe was opened since the form was prepared.
    int verificacoes = 0;
};

TEST_F(PaginasTela, ALoadingListInvoicedWithCTeShowsItsTripPage)
{
    abrirRomaneios({9710});
    EXPECT_TRUE(abaVisivel(tela.TabSheetViagem));
    // The trip's page becomes visible but is not turned to; the user stays on the loading list.
    EXPECT_EQ(tela.PageControl1->currentWidget(), tela.TabSheetRomaneio);
    EXPECT_EQ(tela.v_id_viagem_romaneio, 9710);
    EXPECT_EQ(tela.v_sequencial_romaneio_viagem, 9710);

    // One row per CT-e however many of the list's orders it carries; the
    // insurance is the first row's.
    TQuery& viagem = tela.Q_Viagem;
    // Two orders point to trip 9710, so a plain join would give two rows for its one CT-e.
    ASSERT_EQ(viagem.RecordCount(), 1);
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("Processamento"));
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("CATEGORIA")).AsString(), QStringLiteral("Normal"));
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("CNPJ")).AsString(), QStringLiteral("11222333000181"));
    // AV-1 has the lower ID_CTE_SEGURO, 9710, although AV-2 was inserted before it: "first" goes
    // by the id and not by the order of insertion. Its situation A is shown as "Aut".
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("NUMERO_AVERBACAO")).AsString(), QStringLiteral("AV-1"));
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("SITUACAO_AVERBACAO")).AsString(), QStringLiteral("Aut"));
    // Amounts are displayed with a point for thousands and a comma for decimals: 24018.95 reads
    // 24.018,95. The service value is NULL in the table and is displayed as 0,00.
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("VALOR_TOTAL_CARGA")).DisplayText(), QStringLiteral("24.018,95"));
    EXPECT_EQ(viagem.FieldByName(QStringLiteral("VALOR_PRESTACAO_SERVICO_TOTAL")).DisplayText(),
              QStringLiteral("0,00"));
}

// List 9711 has a note but no row in the CT-e trip tables, so both trip fields keep their 0.
TEST_F(PaginasTela, ALoadingListWithoutCTeLeavesTheTripPageHidden)
{
    abrirRomaneios({9711});
    EXPECT_FALSE(abaVisivel(tela.TabSheetViagem));
    EXPECT_EQ(tela.v_sequencial_romaneio_viagem, 0);
    EXPECT_EQ(tela.v_id_viagem_romaneio, 0);
}

// The grid has one row per note: two of list 9710, then one of 9711. The search for a trip is tied
// to a change of list, not of row.
TEST_F(PaginasTela, ScrollingWithinTheSameLoadingListDoesNotQueryTheTripAgain)
{
    abrirRomaneios({9710, 9711});
    EXPECT_EQ(verificacoes, 1);
    TQuery& romaneio = tela.Q_Romaneio;
    // The second row is another note of the same list 9710, so the count stays at 1.
    romaneio.Next();
    ASSERT_EQ(romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger(), 9710);
    EXPECT_EQ(verificacoes, 1);

    // The third row belongs to 9711, and the change of list brings the second search.
    romaneio.Next();
    ASSERT_EQ(romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger(), 9711);
    EXPECT_EQ(verificacoes, 2);
    // The trip found stays the one of the list invoiced with CT-e.
    EXPECT_EQ(tela.v_sequencial_romaneio_viagem, 9710);
}

TEST_F(PaginasTela, TurningToTheTripPageSetsItsButtonsAndAsksTheCTeServer)
{
    abrirRomaneios({9710});
    EXPECT_EQ(tela.LblDanfeDacte->text(), QStringLiteral("DANFE"));
    // The reply must be in place before the page is turned, because setting the current page sends
    // the status request by itself.
    servidor.responde(kStatusCTe, statusCTe("SVCRS"));
    tela.PageControl1->setCurrentWidget(tela.TabSheetViagem);

    EXPECT_EQ(tela.LblDanfeDacte->text(), QStringLiteral("DACTE"));
    EXPECT_FALSE(tela.btnComprovantes->isVisibleTo(&tela));
    EXPECT_FALSE(tela.btnTermoCompromisso->isVisibleTo(&tela));
    EXPECT_FALSE(tela.btnEncerra->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnInutiliza->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnPreview->isVisibleTo(&tela));
    // The CT-e page has its own list of modes, and an index means something else than on the note
    // page: here item 3 is SVC-SP, there it is EPEC.
    EXPECT_EQ(tela.comboModo->Items(), QStringList({"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
    EXPECT_EQ(consultas(kStatusCTe).size(), 1);
    EXPECT_EQ(tela.comboModo->currentIndex(), 2);
    EXPECT_TRUE(tela.verificarAbaCTeAtiva());

    // SVC-RS of a CT-e asks no reason; the same mode of an NF-e does.
    tela.TimerAtualizaStatusTimer();
    // The combo still stands on SVC-RS from the status reply, so closing it asks the CT-e server
    // for that mode. A status reply is scripted as well, and the timer handler called just before
    // has ended the waiting time of the first query.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "OK|Modo alterado");
    servidor.responde(kStatusCTe, statusCTe("SVCRS"));
    responder.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    responder.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para SVC-RS"));
    tela.comboModoCloseUp();
    EXPECT_TRUE(consultas(QStringLiteral("/ManagerAPIWeb/cte/modo")).contains(QStringLiteral("Modo=SVCRS")));
    EXPECT_FALSE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));

    // Going back to the loading list restores the note's label, buttons and modes, the last of
    // which is EPEC again.
    tela.PageControl1->setCurrentWidget(tela.TabSheetRomaneio);
    EXPECT_EQ(tela.LblDanfeDacte->text(), QStringLiteral("DANFE"));
    EXPECT_TRUE(tela.btnComprovantes->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnTermoCompromisso->isVisibleTo(&tela));
    EXPECT_EQ(tela.comboModo->Items().last(), QStringLiteral("EPEC"));
    EXPECT_FALSE(tela.verificarAbaCTeAtiva());
}

// The undoing of an invoicing reads the retained ICMS-ST of the note the
// loading list's grid is on.
TEST_F(PaginasTela, TheRetainedTaxControlIsThatOfTheCurrentNote)
{
    // The control row belongs to note 9711, the second row of the list, while the grid opens on
    // note 9710.
    run(QStringLiteral(
        "INSERT INTO ZELVA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS) VALUES (9711, 9711, 1, 1, 4);"));
    abrirRomaneios({9710});
    tela.Q_VerificaControle.Open();
    EXPECT_TRUE(tela.Q_VerificaControle.IsEmpty());
    // The query takes the note from the grid's current row when it is opened, so it is closed
    // before the grid moves and opened again afterwards. The result goes from no row for note 9710
    // to one row for 9711.
    tela.Q_VerificaControle.Close();
    ASSERT_TRUE(tela.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), {9711}));
    tela.Q_VerificaControle.Open();
    EXPECT_EQ(tela.Q_VerificaControle.RecordCount(), 1);
}

// The counterpart of the CT-e case: the same mode asks for a reason here, and the message calls it
// "Contingência SVC-RS".
TEST_F(PaginasTela, AnNFeSwitchedToSVCRSAsksTheReason)
{
    // With state BA the third mode is SVC-RS. The change has to come before carregarModosNFe(),
    // which fills the combo; the ASSERT below makes sure that item 2 is the mode meant.
    run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET UF = 'BA' WHERE CODIGO_EMPRESA = 1;"));
    abrirRomaneios({9711});
    tela.conexao().ConfigurarConexaoManager(QVariant(), 1);
    tela.carregarModosNFe();
    ASSERT_EQ(tela.comboModo->Items().at(2), QStringLiteral("SVC-RS"));
    tela.comboModo->setCurrentIndex(2);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "OK|Modo alterado");
    responder.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    responder.expectMessage(QStringLiteral(
        "Modo de Emissão alterado com sucesso para Contingência SVC-RS\nInforme o Motivo da Contingência."));
    tela.comboModoCloseUp();
    EXPECT_TRUE(consultas(QStringLiteral("/ManagerAPIWeb/nfe/modo")).contains(QStringLiteral("Modo=SVCRS")));
    EXPECT_TRUE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));
}

// For this country code the click does nothing: no request goes out, and the button stays enabled
// because no waiting time was started.
TEST_F(PaginasTela, ACompanyOfCountry5860AsksNoStatus)
{
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 5860;"));
    abrirRomaneios({9711});
    tela.btnAtualizaStatusClick();
    EXPECT_TRUE(consultas(QStringLiteral("/ManagerAPIWeb/nfe/status")).isEmpty());
    EXPECT_TRUE(tela.btnAtualizaStatus->isEnabled());
}

// The manifests' page as the loading list's MDF-e check shows it.
TEST_F(PaginasTela, TheManifestPageListsItsModesAndSwitchesTheServer)
{
    // A company that forbids FS-DA still switches its manifests to contingency.
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO) VALUES (9710, 1, 'D');"
                       "UPDATE ZELVA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1;"));
    abrirRomaneios({9711});
    // The page's query is replaced by one that returns just manifest 9710 with a fixed issuer
    // number. This comes before the page is turned to, so that turning finds this manifest.
    tela.Q_MDFe.SQL.SetText(
        QStringLiteral("SELECT M.ID_MDFE, M.CODIGO_EMPRESA, '11222333000181' EMITENTE_CNPJ FROM ZELVA_FIS.MDFE M"
                       " WHERE M.ID_MDFE = 9710"));
    tela.PageControl1->setTabVisible(tela.PageControl1->indexOf(tela.TabSheetMDFe), true);
    // Two values here need more than a plain comparison. "Contingência SVC" is not an item of the
    // combo, yet it selects "Contingência", item 1. And "0000 Em operação" is shown without its
    // leading number.
    servidor.responde(kStatusMDFe,
                      "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=Contingência SVC\r\nNORMAL=0000 Em operação|\r\n"
                      "[Estatística]");
    tela.PageControl1->setCurrentWidget(tela.TabSheetMDFe);

    EXPECT_TRUE(tela.verificarAbaMDFeAtiva());
    EXPECT_EQ(tela.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
    EXPECT_TRUE(tela.btnEncerra->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnExporta->isVisibleTo(&tela));
    EXPECT_FALSE(tela.btnPreview->isVisibleTo(&tela));
    EXPECT_FALSE(tela.btnDocumentos->isVisibleTo(&tela));
    EXPECT_EQ(tela.comboModo->Items(), QStringList({"Normal", "Contingência"}));
    EXPECT_EQ(tela.comboMotivoContingencia->Items(),
              QStringList({"Falha de comunicação com a SEFAZ", "SEFAZ fora do ar"}));
    EXPECT_EQ(tela.comboModo->currentIndex(), 1);
    EXPECT_EQ(tela.lblSefaz->text(), QStringLiteral("Em operação"));
    EXPECT_TRUE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));
    // Item 1 of the manifest modes gives code 2, so the code is not the combo's index.
    EXPECT_EQ(tela.lerModoMDFe().codigo, 2);

    // Back to Normal: the server receives Modo=Normal, the message asks for no reason, and the box
    // for it disappears.
    tela.comboModo->setCurrentIndex(0);
    servidor.responde(kModoMDFe, "OK|Modo alterado");
    responder.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    responder.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    tela.comboModoCloseUp();
    EXPECT_TRUE(consultas(kModoMDFe).contains(QStringLiteral("Modo=Normal")));
    EXPECT_FALSE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));

    // A refused switch tells so and shows the server's mode again.
    tela.TimerAtualizaStatusTimer();
    // Item 1 is FS-DA on the other pages but "Contingência" here, so the company's ban on FS-DA
    // must not catch it. The question to the user, which comes after that check, shows that it
    // does not.
    tela.comboModo->setCurrentIndex(1);
    servidor.responde(kModoMDFe, "EXCEPTION|EModo|Modo não permitido");
    // Read after the refusal: the status says Normal, which moves the combo from the refused item
    // 1 back to 0.
    servidor.responde(kStatusMDFe, "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=Normal\r\nNORMAL=0000 Ok|\r\n");
    responder.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    responder.expectMessage(
        QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\rEModo Modo "
                       "não permitido"));
    tela.comboModoCloseUp();
    EXPECT_EQ(tela.comboModo->currentIndex(), 0);
}

}  // namespace
}  // namespace zelva::edoc
