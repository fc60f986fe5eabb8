/*
 * Prints freight letters through TF_eDoc::imprimeCartaFrete and checks the prepared pages, the
 * dialogs raised and the emission rows written. CartaFreteEdoc joins a test database, a local
 * document server and a scripted dialog responder; its ctes builds a form whose saidaRelatorio
 * callback captures the reports. CartaFreteConteudo builds on it with the second-copy right
 * removed, so a letter can be printed repeatedly without a dialog while its contents are compared.
 * Each test changes the database first, then builds the form, then prints, and TearDown settles
 * whether the dialogs went as scripted.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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
    // The handle is attached first, so that code reaching the database by the name Data_Base, such
    // as the query in impressoes, uses the same connection as run. The first script has no COMMIT
    // of its own; the second follows on the same connection and ends with one.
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
    // The responder is checked after every test, derived fixture included. Tests that say a letter
    // raises no question register no expectation and have no assertion for it in their bodies:
    // they depend on this check.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }

    // Builds a form loaded with the given CT-e ids, with every loaded row selected. The callback
    // it installs captures the fixture, so the form must not outlive the test. Data changes belong
    // before this call, as prepararCTe runs inside it.
    std::unique_ptr<TF_eDoc> ctes(const QList<int>& lista)
    {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "31/12/2099 23:59:59");
        // Emptied before filling because one test may come here several times with the same id, as
        // the loops over imprime do; without this the id would be inserted again on top of the
        // previous run.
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
        // The report arrives by reference, so what is kept is the result of Prepare, which stays
        // readable after the form is destroyed. Both vectors grow together: in tests that call
        // ctes directly, index i in each describes the same letter.
        tela->saidaRelatorio = [this](TQuickRep& relatorio, bool naTela) {
            relatorios.push_back(relatorio.Prepare());
            naTelas.push_back(naTela);
        };
        return tela;
    }
    // Counts the emission rows of one letter, which is how the tests tell a registered print from
    // a draft. The filter is the letter's id, not the CT-e's; for the row added in SetUp both are
    // 8002, so tests pass the same number to ctes and here.
    int impressoes(int carta)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(
            QStringLiteral("SELECT COUNT(*) N FROM ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = %1")
                .arg(carta));
        q.Open();
        return q.FieldByName(QStringLiteral("N")).AsInteger();
    }
    // True when the first copy on the first page carries the no-value mark. It looks for the
    // element, not its text, and needs a report with at least one page.
    static bool semValor(const PreparedReport& r) { return r.pages.front().Find(QStringLiteral("pplblSemValor1")); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeDocumentServer servidor;
    // Points the client at the fake server's certificate for as long as the fixture lives.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    // Declared after responder because it is built from it; members are destroyed in reverse, so
    // the scope ends while the responder still exists.
    DialogResponderScope respostas{responder};
    std::vector<PreparedReport> relatorios;
    std::vector<bool> naTelas;
};

// The ids go in as 8001, 8002 but the letters come out as 1202, then 1201: the new letter is
// printed before the reprint. Clearing the draft box makes the reprint a real second copy, so 8001
// goes from one emission to two, while 8002 goes from none to one.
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
    // The argument true sends the letter out with naTela false; the draft test passes false and
    // gets true.
    EXPECT_FALSE(naTelas[0]);
    EXPECT_EQ(relatorios[0].pages.front().TextOf(QStringLiteral("NUMERO_DOCUMENTO_1")), QStringLiteral("1202"));
    EXPECT_FALSE(semValor(relatorios[0]));
    EXPECT_EQ(relatorios[1].pages.front().TextOf(QStringLiteral("NUMERO_DOCUMENTO_1")), QStringLiteral("1201"));
    EXPECT_FALSE(semValor(relatorios[1]));
    EXPECT_EQ(impressoes(8002), 1);
    EXPECT_EQ(impressoes(8001), 2);
}

// The dialog is accepted with its draft box untouched. That box starts ticked, as the refusal test
// confirms, so the letter is marked and the count stays at the one emission the demo already has.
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

TEST_F(CartaFreteEdoc, AReprintAnsweredNoPrintsNothingAndRecordsNothing)
{
    auto tela = ctes({8001});
    bool rascunhoAoAbrir = false;
    responder.expectForm(QStringLiteral("Reimpressao_Carta_Frete"), [&](QDialog& dialogo) {
        rascunhoAoAbrir = dialogo.findChild<QCheckBox*>(QStringLiteral("cbxModoRascunho"))->isChecked();
        // The draft box is cleared before cancelling, so the test shows that the refusal wins even
        // when a real second copy was chosen.
        dialogo.findChild<QCheckBox*>(QStringLiteral("cbxModoRascunho"))->setChecked(false);
        return mrCancel;
    });
    tela->imprimeCartaFrete(true);
    EXPECT_TRUE(rascunhoAoAbrir);
    EXPECT_TRUE(relatorios.empty());
    EXPECT_EQ(impressoes(8001), 1);
    // The print button must be usable again after a refusal, so that the user can retry.
    EXPECT_TRUE(tela->btnImprime->isEnabled());
}

TEST_F(CartaFreteEdoc, AUserWithoutTheSecondCopyRightGetsMarkedLettersAndNoQuestion)
{
    // Removes the right for all users, and does so before the form is built.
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
    // The three copies share one page, told apart by the number ending each element name.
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
    // The message names the CT-e by its number, 1202, not by the id 8002 used to select it.
    responder.expectMessage(QStringLiteral("O CT-e 1202 Não esta com situação Autorizada! Por favor Verifique."));
    tela->imprimeCartaFrete(true);
    EXPECT_TRUE(relatorios.empty());
    EXPECT_EQ(impressoes(8002), 0);
}

TEST_F(CartaFreteEdoc, TheCompanysOwnFleetNeverGetsALetter)
{
    // A subcontracted carrier counts as the company's own fleet when its CNPJ equals the
    // company's, so the test copies that CNPJ onto the carrier of CT-e 8002.
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.ENTIDADE SET CNPJ_CPF = (SELECT CNPJ FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)"
        " WHERE ID_ENTIDADE = (SELECT SUBCONTRATADO_ID_ENTIDADE FROM ZELVA_FIS.CTE WHERE ID_CTE = 8002);"
        " COMMIT;"));
    auto tela = ctes({8002});
    tela->imprimeCartaFrete(true);
    EXPECT_TRUE(relatorios.empty());
}

// The demo's letter of CT-e 1201 printed by a user without the second-copy
// right: no question, every copy marked.
class CartaFreteConteudo : public CartaFreteEdoc {
protected:
    void SetUp() override
    {
        CartaFreteEdoc::SetUp();
        run(QStringLiteral("DELETE FROM ZELVA_FIS.PARAMETROS_USUARIO_2VIA; COMMIT;"));
    }
    // Prints one letter and returns its first page. The reference points into relatorios, which
    // the next call clears, so finish all checks on one page before asking for another.
    const ReportPage& imprime(int cte)
    {
        relatorios.clear();
        auto tela = ctes({cte});
        tela->imprimeCartaFrete(true);
        EXPECT_EQ(relatorios.size(), 1u);
        // EXPECT_EQ only records the failure and ASSERT cannot be used in a function that returns
        // a value. The exception ends the test before back() is called on an empty vector.
        if (relatorios.empty())
            throw std::runtime_error("no letter");
        return relatorios.back().pages.front();
    }
};

TEST_F(CartaFreteConteudo, EveryCopyShowsTheDriverVehiclesCargoNotesAndWhatIsLeftToReceive)
{
    const ReportPage& pagina = imprime(8001);
    // Names are given without the copy number, which the loop below appends: MOTORISTA_NOME is
    // checked as MOTORISTA_NOME_1, _2 and _3. For the balance, 1.900,00 less the 600,00 advance
    // and 86,40 toll is 1.213,60; the other deductions must total 69,50 to reach 1.144,10.
    const std::pair<const char*, const char*> esperados[] = {
        {"MOTORISTA_NOME", "JOSÉ RIBAMAR OLIVEIRA"},
        {"MOTORISTA_CPF", "418.236.597-64"},
        {"MOTORISTA_IDENTIDADE", "GO-4.512.338"},
        {"MOTORISTA_FONE", "(62) 3224-5510"},
        {"MOTORISTA_CIDADE", "Goiânia"},
        {"MOTORISTA_CNH", "04512887321"},
        {"MOTORISTA_VALIDADE_CNH", "30/06/2028"},
        {"MOTORISTA_PIS", "120.45678.90-1"},
        {"VEICULO1_CODIGO", "8021"},
        {"VEICULO1_DESCRICAO", "SCANIA R 450"},
        {"VEICULO2_DESCRICAO", "Semirreboque frigorífico três"},
        {"VEICULO2_PLACA", "GOB8F22"},
        {"VEICULO2_CIDADE", "Anápolis"},
        {"VEICULO2_UF", "GO"},
        {"VEICULO3_PLACA", ""},
        {"SUBCONTRATADO_NOME", "TRANSPORTES ROTA CERTA LTDA"},
        {"SUBCONTRATADO_INSCRICAO", "10.777.888-2"},
        {"TOMADOR_RAZAO_SOCIAL", "AGROPECUÁRIA BOA VISTA LTDA"},
        {"EXPEDIDOR", "FRIGORÍFICO SERRA AZUL LTDA - Rodovia GO-174"},
        {"PRODUTO_PREDOMINANTE", "CARNE BOVINA RESFRIADA"},
        {"VALOR_TOTAL_CARGA", "184.500,00"},
        {"QUANTIDADE", "27.850,50 PESO BRUTO"},
        {"NOTA_FISCAL", "000019201,000019202,3307"},
        {"VALOR_PEDAGIO", "86,40"},
        {"SUBCONTRATADO_ADIANTAMENTO", "600,00"},
        // 1.900,00 less INSS, SEST/SENAT, advance, toll, IRRF and insurance.
        {"SALDO_RECEBER", "1.144,10"},
        {"NUMERO_CARTA_FRETE", "0000000011201"},
        {"ppEmitenteEMITENTE_LOGRADOURO_COMPLETO", "Rua das Palmeiras - 120"},
        {"ppEmitenteEMITENTE_CEP_COMPLETO", "01010-000 - São Paulo - 120"},
    };
    for (int via = 1; via <= 3; ++via)
        for (const auto& [campo, texto] : esperados)
            EXPECT_EQ(pagina.TextOf(QStringLiteral("%1_%2").arg(QString::fromLatin1(campo)).arg(via)),
                      QString::fromUtf8(texto))
                << campo << " via " << via;
}

TEST_F(CartaFreteConteudo, TheFreightPayerIsThePartyItsRoleNames)
{
    run(
        QStringLiteral("UPDATE ZELVA_FIS.CTE SET DESTINATARIO_ID_ENTIDADE = 24, TOMADOR_ID_ENTIDADE = 1005"
                       " WHERE ID_CTE = 8001; COMMIT;"));
    // All five names differ, so reading the wrong party for a role cannot pass unnoticed. Role 1,
    // for example, gives the same company that the contents test expects as EXPEDIDOR.
    const std::pair<int, const char*> papeis[] = {
        {0, "AGROPECUÁRIA BOA VISTA LTDA"},      {1, "FRIGORÍFICO SERRA AZUL LTDA"},
        {2, "SUPERMERCADOS SERRA MINEIRA S.A."}, {3, "COOPERATIVA AGROLEITE DO SUL"},
        {4, "LATICÍNIOS RIO CLARO LTDA"},
    };
    for (const auto& [papel, tomador] : papeis) {
        run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET TOMADOR_PAPEL = %1 WHERE ID_CTE = 8001; COMMIT;").arg(papel));
        EXPECT_EQ(imprime(8001).TextOf(QStringLiteral("TOMADOR_RAZAO_SOCIAL_1")), QString::fromUtf8(tomador)) << papel;
    }
}

TEST_F(CartaFreteConteudo, EachCopyCarriesTheWarningsOfItsKindOfLetter)
{
    // One kind of letter: the registration to store, the warning lines for copies 1 to 3, and the
    // headings common to all copies. A contract repeats one warning on every copy, while a plain
    // letter has a different one for each.
    struct Caso {
        const char* ciot;
        QStringList memos[3];
        const char* titulo;
        const char* subtitulo;
    };
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    const QStringList contrato{atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                               QStringLiteral("REGISTRO NO CIOT: 550011223344")};
    const Caso casos[] = {
        {"550011223344", {contrato, contrato, contrato}, "CONTRATO DE TRANSPORTES", "RODOVIÁRIO DE BENS"},
        {"",
         {{atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
           QStringLiteral("PLACA E DADOS DO MOTORISTA")},
          {atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")},
          {atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
           QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")}},
         "CARTA FRETE",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ciot);
        // A registration is written as a quoted literal, '550011223344'; a case without one is
        // written as a bare NULL, which also undoes the value stored by the previous case.
        run(QStringLiteral("UPDATE ZELVA_FIS.CTE_CARTA_FRETE SET REGISTRO_CIOT = %1 WHERE ID_CTE = 8001; COMMIT;")
                .arg(*c.ciot ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.ciot)) : QStringLiteral("NULL")));
        const ReportPage& pagina = imprime(8001);
        for (int via = 1; via <= 3; ++via) {
            EXPECT_EQ(pagina.TextOf(QStringLiteral("ppMemo%1").arg(via)), c.memos[via - 1].join(u'\n')) << via;
            EXPECT_EQ(pagina.TextOf(QStringLiteral("pplblcontrato%1").arg(via)), QString::fromUtf8(c.titulo));
            EXPECT_EQ(pagina.TextOf(QStringLiteral("ppLabel278_%1").arg(via)), QString::fromUtf8(c.subtitulo));
        }
        // Searches the whole page, since the loop above looks only at the named headings and would
        // miss the other title left elsewhere.
        if (*c.ciot) {
            EXPECT_FALSE(pagina.Texts().contains(QStringLiteral("CARTA FRETE")));
        }
    }
}

TEST_F(CartaFreteConteudo, ACarrierThatTakesOffTheIssuerBlockShowsItOnlyOnContracts)
{
    // The company as the carrier entity that issues its CT-e.
    run(QStringLiteral(
        "INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF)"
        " SELECT 8091, 8091, RAZAO_SOCIAL, 'J', CNPJ FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1;"
        "UPDATE ZELVA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 8091, RETIRAR_CABECALHO_CARTA_FRETE = 1"
        " WHERE CODIGO_EMPRESA = 1; COMMIT;"));
    // The elements must be absent, not merely blank, hence Find against nullptr. The
    // subcontractor's name is then checked to show that the rest of the letter is still printed.
    const ReportPage& semCiot = imprime(8001);
    for (const char* nome : {"ppLogoEmpresa1", "ppEmitenteEMITENTE_RAZAO_SOCIAL_2", "ppEmitenteEMITENTE_CNPJ_3",
                             "ppLabelMotorista1", "ppLabelAdiantamento2", "ppLabelRodoviario3", "pplblcontrato1"})
        EXPECT_EQ(semCiot.Find(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(semCiot.TextOf(QStringLiteral("SUBCONTRATADO_NOME_1")), QStringLiteral("TRANSPORTES ROTA CERTA LTDA"));

    run(
        QStringLiteral("UPDATE ZELVA_FIS.CTE_CARTA_FRETE SET REGISTRO_CIOT = '550011223344' WHERE ID_CTE = 8001;"
                       " COMMIT;"));
    // This call invalidates semCiot. With a registration the logo and issuer return, but the
    // pplblcontrato1 title stays off the page.
    const ReportPage& comCiot = imprime(8001);
    EXPECT_NE(comCiot.Find(QStringLiteral("ppLogoEmpresa1")), nullptr);
    EXPECT_EQ(comCiot.TextOf(QStringLiteral("ppEmitenteEMITENTE_RAZAO_SOCIAL_2")),
              QStringLiteral("Comercial Ipê Amarelo Ltda"));
    EXPECT_EQ(comCiot.Find(QStringLiteral("pplblcontrato1")), nullptr);
}

TEST_F(CartaFreteConteudo, TheLetterWritesAPdfThatRenders)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("carta.pdf"));
    auto tela = ctes({8001});
    // Replaces the capturing callback from ctes, so relatorios stays empty here; this is why the
    // test calls ctes directly instead of imprime, which requires one captured report.
    tela->saidaRelatorio = [&](TQuickRep& relatorio, bool) { relatorio.ExportToPdf(pdf); };
    tela->imprimeCartaFrete(true);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf, pasta.filePath("carta")});
    // Only the rendering step is skipped where the tool cannot start; the existence of the PDF has
    // already been asserted.
    if (!pdftoppm.waitForStarted())
        GTEST_SKIP() << "pdftoppm not installed";
    ASSERT_TRUE(pdftoppm.waitForFinished());
    EXPECT_EQ(pdftoppm.exitCode(), 0);
    // The tool adds a page number to the given prefix, as in carta-1.png, so the files are matched
    // by pattern.
    EXPECT_FALSE(QDir(pasta.path()).entryList({QStringLiteral("carta*.png")}).isEmpty());
}

}  // namespace
}  // namespace zelva::edoc
