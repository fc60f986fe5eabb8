/*
 * Drives the document manager's screen inside the test process, over a test database and a local
 * document server that records each request. Helpers register the certificate's date, open the
 * screen on loading list 9098 and count marked rows; most tests then call the button handlers
 * directly and check the database, the log and the requests. Dialogs are answered by a scripted
 * responder, so an expected message or form is registered before the call that raises it. A screen
 * reads the certificate's date while it is being prepared, which is why vencimentoEm() comes
 * before that step. Rows changed behind an open screen are seen only after its query is read
 * again.
 */
#include "edoc/server/U_eDoc.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/server/ServicosAposEmissao.h"
#include "edoc/server/U_eDocObservacao.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// Compared with the screen's text as it stands, so the accent used as an apostrophe and the space
// before the question mark matter.
const QString kSelecionar50 = QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?");

class TelaEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    // The certificate's expiry as the server answers it, days from today.
    void vencimentoEm(int dias)
    {
        // The time is the last second of the day, so a certificate that expires today is still
        // valid whenever the test runs.
        servidor.responde(
            QStringLiteral("/ManagerAPIWeb/nfe/modo"),
            (QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59:59"))
                .toUtf8());
    }
    // Opens the screen on the loading list with its sixty notes and hands it to the caller without
    // showing it. Two hundred days is far enough away to raise no warning.
    std::unique_ptr<TF_eDoc> romaneio()
    {
        vencimentoEm(200);
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 9098);
        auto tela = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(tela->prepararRomaneio());
        return tela;
    }
    // Counts the marked rows and, if asked, the length of the unbroken run of them from the top.
    // Marks of 1, 1, 0, 1 give 3 marked and a run of 2. It walks the caller's own query and leaves
    // it past the last row, so move the cursor again before using the current row.
    [[nodiscard]] static int marcadas(TQuery& q, int* primeiras = nullptr)
    {
        int n = 0;
        int seguidas = 0;
        bool quebrou = false;
        for (q.First(); !q.Eof(); q.Next()) {
            const bool marcada = q.FieldByName(QStringLiteral("SEL")).AsInteger() == 1;
            n += marcada ? 1 : 0;
            // Once an unmarked row is met this stays true, so later marks add to the total but no
            // longer to the run.
            quebrou = quebrou || !marcada;
            seguidas += marcada && !quebrou ? 1 : 0;
        }
        if (primeiras)
            *primeiras = seguidas;
        return n;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    // Refers to the responder, so it must be declared after it: it is then built later and
    // destroyed earlier.
    DialogResponderScope respostas{responder};
};

TEST_F(TelaEdoc, TheFactoryGivesThisScreenForTheServersCompany)
{
    // The factory hands back a general manager, so the cast is what tells whether company 1 got
    // this screen.
    const auto gerenciador = CriarGerenciadorEdoc(1);
    EXPECT_NE(dynamic_cast<TF_eDoc*>(gerenciador.get()), nullptr);
}

TEST_F(TelaEdoc, TheNoteOpensOnItsPageWithItsSituation)
{
    vencimentoEm(200);
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararNFe(9001));
    EXPECT_EQ(tela.PageControl1->currentWidget(), tela.TabSheetNFe);
    for (QWidget* outra : {tela.TabSheetCTe, tela.TabSheetRomaneio, tela.TabSheetOrdemCompra, tela.TabSheetDFe})
        EXPECT_FALSE(tela.PageControl1->isTabVisible(tela.PageControl1->indexOf(outra)));
    EXPECT_EQ(tela.DBTextSituacao->text(), QStringLiteral("Digitação"));
    EXPECT_EQ(tela.DBTextNumero->text(), QStringLiteral("19001"));
    // The screen is never shown here, so isVisible() would be false for everything. isVisibleTo()
    // tells instead whether the widget would appear if the screen did.
    EXPECT_FALSE(tela.Panel4->isVisibleTo(&tela));
    EXPECT_FALSE(tela.GroupBoxCancelamento->isVisibleTo(&tela));
    EXPECT_TRUE(tela.Panel1->isVisibleTo(&tela));
    const auto pedido = servidor.pedidos().front();
    EXPECT_EQ(pedido.alvo,
              QByteArray("/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=matriz&CNPJ=11222333000181"));
    // A note opened on its own needs no marks: the selection is this one query, compared by
    // address, with its single row.
    EXPECT_EQ(&tela.selecionarNFe(), &tela.Q_NFeSelecionada);
    EXPECT_EQ(tela.Q_NFeSelecionada.RecordCount(), 1);
}

TEST_F(TelaEdoc, NothingToManageIsToldAndTheScreenNotShown)
{
    TF_eDoc tela;
    // gerenciarNFe() is the whole call, unlike prepararNFe(), which only gets the screen ready.
    // With nothing to manage it shows this message and returns a note whose id is 0.
    responder.expectMessage(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    const TNFe nfe = tela.gerenciarNFe(99999);
    EXPECT_EQ(nfe.id_nota, 0);
}

// The warning from the day before the company's notice (50 days) to the
// expiry, in red; without a date the label says so.
TEST_F(TelaEdoc, TheCertificatesExpiryIsWarnedInRed)
{
    struct Caso {
        int dias;
        const char* aviso;
    } casos[] = {
        {50, ""},
        {49, "Faltam 49 Dia(s) para vencer o Certificado Digital!"},
        {10, "Faltam 10 Dia(s) para vencer o Certificado Digital!"},
        {0, "O Certificado Digital Vence Hoje!"},
        {-3, "O Certificado Digital expirou!"},
    };
    // Each case needs a new screen, because the date is asked for when the screen is prepared. The
    // cases 50 and 49 stand on either side of the limit: the first gives no text, the second the
    // first warning.
    for (const Caso& c : casos) {
        vencimentoEm(c.dias);
        TF_eDoc tela;
        ASSERT_TRUE(tela.prepararNFe(9001));
        EXPECT_EQ(tela.lblInfoCertificado->text(), QString::fromUtf8(c.aviso)) << c.dias;
        const bool vermelho = tela.lblInfoDataCertificado->palette().color(QPalette::WindowText) == QColor(Qt::red);
        // The first character of an empty text is the terminating zero, so red is expected exactly
        // when a warning is.
        EXPECT_EQ(vermelho, *c.aviso != 0) << c.dias;
        EXPECT_TRUE(tela.lblInfoDataCertificado->text().endsWith(QStringLiteral("23:59:59"))) << c.dias;
    }
    // An empty answer carries no date; the screen must still open and say so.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "");
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararNFe(9001));
    EXPECT_EQ(tela.lblInfoCertificado->text(), QStringLiteral("Data de Validade do Certificado não encontrada!"));
}

TEST_F(TelaEdoc, SelectingAllOfSixtyAsksForTheFirstFifty)
{
    auto tela = romaneio();
    EXPECT_EQ(tela->Q_Romaneio.RecordCount(), 60);
    int primeiras = 0;
    // Yes marks the first fifty rows and No marks all sixty, so the same button is pressed once
    // with each answer.
    responder.expectMessage(kSelecionar50, mrYes);
    tela->b_SelecionarTodosClick();
    EXPECT_EQ(marcadas(tela->Q_Romaneio, &primeiras), 50);
    EXPECT_EQ(primeiras, 50) << "the first fifty of the grid's order";
    responder.expectMessage(kSelecionar50, mrNo);
    tela->b_SelecionarTodosClick();
    EXPECT_EQ(marcadas(tela->Q_Romaneio), 60);
    // Inverting sixty marks leaves none. The second inversion marks all sixty again, so that the
    // clearing button after it has something to clear.
    tela->b_InverterSelecaoClick();
    EXPECT_EQ(marcadas(tela->Q_Romaneio), 0);
    tela->b_InverterSelecaoClick();
    tela->b_DesmarcarTodosClick();
    EXPECT_EQ(marcadas(tela->Q_Romaneio), 0);
    // Only the marked rows make the selection.
    tela->Q_Romaneio.First();
    // marcadas() left the cursor at the end, hence the move to the first row above. A field can be
    // changed only between Edit and Post.
    tela->Q_Romaneio.Edit();
    tela->Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
    tela->Q_Romaneio.Post();
    EXPECT_EQ(tela->selecionarNFe().RecordCount(), 1);
}

// Fifty notes of the loading list go in one lot and are authorised; the
// steps after the lot run in their order.
TEST_F(TelaEdoc, TheLoadingListsLotIsAuthorisedAndItsStepsRunInOrder)
{
    auto tela = romaneio();
    tela->utilizaSistemaMonitoramento = true;
    tela->utilizaIntegracaoSafeTrace = true;
    run(
        QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'"
                       " WHERE CODIGO_EMPRESA = 1;"));
    // The sales settings were changed after the screen had read them, so the query is opened again
    // to pick up the new values.
    tela->Q_ParametrosVendas.Close();
    tela->Q_ParametrosVendas.Open();
    QStringList vistos;
    // The hook records how many notes this step is given; the count is compared after the send.
    tela->ganchosPasso[QStringLiteral("processarBoletosAposAutorizacao")] = [&](TQuery& selecao) {
        vistos << QString::number(selecao.RecordCount());
    };
    responder.expectMessage(kSelecionar50, mrYes);
    tela->b_SelecionarTodosClick();
    tela->btnEnviaClick();
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_ROMANEIO = 9098 AND SITUACAO = 'A'"
                  " AND NUMERO_PROTOCOLO IS NOT NULL AND DATA_AUTORIZACAO IS NOT NULL AND ARQUIVO_NFE IS NOT NULL")),
              QStringLiteral("50"));
    // Sixty less the fifty sent: the unmarked notes must stay in typing.
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_ROMANEIO = 9098 AND SITUACAO = 'D'")),
              QStringLiteral("10"));
    // The lists are compared whole, so a step added, dropped or moved fails the test. The first
    // entry belongs before the lot is built, as the order of the log in the next test shows.
    EXPECT_EQ(
        tela->passosExecutados,
        (QStringList{QStringLiteral("revalidarPreAutorizacoesSupplierPay"), QStringLiteral("consultarPagamentosCartao"),
                     QStringLiteral("enviarFaturamentoSupplierPay"), QStringLiteral("solicitarBoletosSupplierPay"),
                     QStringLiteral("capturarTransacoesCartao"), QStringLiteral("processarBoletosAposAutorizacao"),
                     QStringLiteral("ValePallet"), QStringLiteral("enviarViagemMonitoramento"),
                     QStringLiteral("enviarRomaneiosSafeTrace"), QStringLiteral("enviarIntegracaoMonitoramentoViagem"),
                     QStringLiteral("EnviarEmailTransportadora"), QStringLiteral("enviarArquivosExpedicao")}));
    EXPECT_EQ(vistos, QStringList{QStringLiteral("50")});
    // The list is shown again with the same notes marked, and the buttons
    // are back.
    EXPECT_EQ(marcadas(tela->Q_Romaneio), 50);
    EXPECT_TRUE(tela->btnEnvia->isEnabled());
    EXPECT_TRUE(tela->RichProgresso->toPlainText().contains(QStringLiteral("Montando lote de envio NFe...")));
}

// The outside services of the list's lot, each a recording double: the
// credit programme around the lot, then the SOAP trip, the traceability and
// the monitoring form, each once for the list.
TEST_F(TelaEdoc, TheOutsideServicesOfTheLotAreCalledInTheirOrder)
{
    // Builds the chain the services look along: carrier, customer, order, outgoing notes and
    // fiscal notes. Each outgoing note takes its fiscal note's id as its own number, so the later
    // UPDATE can link back just by copying the id. The script runs before the screen is opened, so
    // no query has to be opened again here.
    run(QStringLiteral(
        "INSERT INTO ZELVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, UTILIZA_SISTEMA_MONITORAMENTO)"
        " VALUES (9097, 'Transportes Monitorados Ltda', 1);"
        "UPDATE ZELVA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 9097 WHERE SEQUENCIAL_ROMANEIO = 9098;"
        "INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, FORMA_ANALISE_CREDITO, ATIVO_SAFE_TRACE)"
        " VALUES (9097, 'Cliente Supplier', 2, 1);"
        "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SUPPLIER_CODIGO_TRANSACAO)"
        " VALUES (9097, 1, 9097, 'TX-9097');"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO,"
        " ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SITUACAO)"
        " SELECT ID_NOTA_FISCAL, 1, NUMERO_DOCUMENTO, 9098, ID_NOTA_FISCAL, 9097, 9097, 'I'"
        "   FROM ZELVA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_ROMANEIO = 9098;"
        "UPDATE ZELVA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA_SAIDA = ID_NOTA_FISCAL WHERE SEQUENCIAL_ROMANEIO = 9098;"
        "UPDATE ZELVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'"
        " WHERE CODIGO_EMPRESA = 1;"));
    auto tela = romaneio();
    tela->utilizaSistemaMonitoramento = true;
    tela->utilizaIntegracaoSafeTrace = true;
    QStringList chamadas;
    // A reference into the screen's own set of clients, so the functions assigned below are the
    // ones the send calls. Each notes the loading list it receives instead of reaching an outside
    // system.
    auto& c = tela->servicosAposEmissao().clientes;
    c.enviarViagemRavex = [&](double romaneio, double, bool) {
        chamadas << QStringLiteral("EnviarViagemRavex %1").arg(romaneio);
        ravex::RetornoEnvioRavex r;
        r.IdRetorno = 5;
        r.Mensagem = QStringLiteral("5 - ok");
        return r;
    };
    c.enviarRomaneioSafeTrace = [&](double romaneio, double, bool, QString&) {
        chamadas << QStringLiteral("EnviarRomaneioSafeTrace %1").arg(romaneio);
    };
    c.monitorarViagem = [&](int, double romaneio) {
        chamadas << QStringLiteral("TF_IntegracaoMonitoramentoViagens %1").arg(romaneio);
        return ResultadoMonitoramentoViagem{1, QStringLiteral("ok")};
    };
    responder.expectMessage(kSelecionar50, mrYes);
    tela->b_SelecionarTodosClick();
    tela->btnEnviaClick();
    EXPECT_EQ(chamadas,
              (QStringList{QStringLiteral("EnviarViagemRavex 9098"), QStringLiteral("EnviarRomaneioSafeTrace 9098"),
                           QStringLiteral("TF_IntegracaoMonitoramentoViagens 9098")}));
    // The groups are sorted by their earliest row, so the value compared is that of the operation
    // written first: fifty revalidations, one for each note of the lot.
    EXPECT_EQ(valor(QStringLiteral("SELECT OPERACAO || ' ' || COUNT(*) FROM ZELVA_VEN.SUPPLIER_PAY_HISTORICO"
                                   " GROUP BY OPERACAO ORDER BY MIN(ROWID)")),
              QStringLiteral("REVALIDARPREAUTORIZACAO 50"));
    // Two operations for each of the fifty notes give 100 rows.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.SUPPLIER_PAY_HISTORICO"
                                   " WHERE OPERACAO IN ('ENVIARFATURAMENTO', 'SOLICITARBOLETOS')")),
              QStringLiteral("100"));
    const QString log = tela->RichProgresso->toPlainText();
    const QStringList ordem{QStringLiteral("Supplier Pay - Validando Pré-Autorizações..."),
                            QStringLiteral("Montando lote de envio NFe..."),
                            QStringLiteral("Supplier Pay - Enviando Faturamento ..."),
                            QStringLiteral("Supplier Pay - Solicitando Boletos ..."),
                            QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 9098"),
                            QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 9098"),
                            QStringLiteral("Iniciando Integração")};
    // Starting at -1 lets the first line stand at position 0. A line not found also gives -1,
    // which is never greater than the previous position, so an absent line fails just as one out
    // of order does.
    qsizetype anterior = -1;
    for (const QString& linha : ordem) {
        const qsizetype aqui = log.indexOf(linha);
        EXPECT_GT(aqui, anterior) << linha.toStdString();
        anterior = aqui;
    }
}

TEST_F(TelaEdoc, FiftyOneNotesAreRefusedBeforeAnyIsTouched)
{
    auto tela = romaneio();
    // Answering No leaves all sixty notes marked, which is over the limit of fifty.
    responder.expectMessage(kSelecionar50, mrNo);
    tela->b_SelecionarTodosClick();
    responder.expectMessage(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
    tela->btnEnviaClick();
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_ROMANEIO = 9098 AND SITUACAO = 'D'")),
              QStringLiteral("60"));
    // The loading list's carrier e-mails and expedition files follow the
    // send whatever it did; nothing of the lot ran.
    EXPECT_EQ(tela->passosExecutados,
              (QStringList{QStringLiteral("EnviarEmailTransportadora"), QStringLiteral("enviarArquivosExpedicao")}));
    // Opening the screen already made requests, so the paths are checked and not the number of
    // requests.
    for (const auto& p : servidor.pedidos())
        EXPECT_NE(p.caminho, QStringLiteral("/ManagerAPIWeb/nfe/envia"));
}

// The caller's invoicing date is checked on every normal-emission note of
// the list before a send: a closed date refuses it silently after its box.
TEST_F(TelaEdoc, TheInvoicingDateOfTheListIsCheckedBeforeASend)
{
    auto tela = romaneio();
    // The first argument turns the control on, and the call further down turns it off with 0. No
    // note is marked in either case, so getting the date's message here shows that the date is
    // checked before the selection.
    tela->parametroControleDataFaturamento(1, QStringLiteral("15/12/2026"), 1);
    responder.expectMessage(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    // The handler is called directly, so the exception that ends the send reaches the test instead
    // of an event loop.
    EXPECT_THROW(tela->btnEnviaClick(), EAbort);
    tela->parametroControleDataFaturamento(0, QString(), 1);
    // Without the control the send goes on to its own checks.
    responder.expectMessage(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    tela->btnEnviaClick();
}

TEST_F(TelaEdoc, ResolveRunsOnlyInTheNormalModes)
{
    vencimentoEm(200);
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararNFe(9172));
    // Replaces the reading of the server's mode, so the screen sees EPEC without the server having
    // to answer so.
    tela.envio().lerModoNFe = [] {
        ModoNFe m;
        m.forma = {4, QStringLiteral("EPEC"), QString()};
        return m;
    };
    responder.expectMessage(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    tela.btnResolveClick();
    // The note stays in the situation it had, so nothing was resolved.
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9172")),
              QStringLiteral("P"));
}

// Where errors pop up as well (country 5860), only the failures do.
TEST_F(TelaEdoc, OnlyFailureLinesPopUpWhereErrorsAreShownInABox)
{
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 5860;"));
    TF_eDoc tela;
    tela.exibirLog(QStringLiteral("Montando lote de envio NFe..."), CorLog::Preto);
    tela.exibirLog(QStringLiteral("NFe 19001: Autorizada"), CorLog::Verde);
    // An empty red line goes to the log but raises no box; none is scripted until the next one.
    tela.exibirLog(QString(), CorLog::Vermelho);
    responder.expectMessage(QStringLiteral(
        "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rRejeição 539"));
    tela.exibirLog(QStringLiteral("Rejeição 539"), CorLog::Vermelho);
    // The empty line is kept too, which is why two line breaks stand together.
    EXPECT_EQ(tela.RichProgresso->toPlainText(),
              QStringLiteral("Montando lote de envio NFe...\nNFe 19001: Autorizada\n\nRejeição 539"));
}

// The cattle order's entry and return notes: the observation goes to both
// only when the user confirms.
TEST_F(TelaEdoc, TheObservationOfSeveralNotesIsWrittenOnlyWhenConfirmed)
{
    vencimentoEm(200);
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararOrdemCompra(9080));
    tela.b_SelecionarTodosClick();
    const QString pergunta = QStringLiteral(
        "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas "
        "NFe´s selecionadas.\rCofirma a operação?");
    // No comes first on purpose: it must leave the text as it was, and the second round's editor
    // expects to find that original text again. With Yes first, the next round would open on the
    // changed one.
    for (const TModalResult resposta : {mrNo, mrYes}) {
        // The function runs when the screen opens the form and plays the user: it checks the text,
        // changes it and saves. The question about several notes is scripted after the form
        // because it comes once the editor has been accepted.
        responder.expectForm(QStringLiteral("TF_eDocObservacao"), [&](QDialog& form) {
            auto& editor = dynamic_cast<TF_eDocObservacao&>(form);
            EXPECT_FALSE(editor.DBMemo1->isReadOnly());
            EXPECT_EQ(editor.DBMemo1->toPlainText(), QStringLiteral("Gado recebido na fazenda Boa Vista."));
            editor.DBMemo1->setPlainText(QStringLiteral("Gado recebido na fazenda Boa Vista.\nGTA 123456."));
            editor.B_GravaClick();
            return mrOk;
        });
        responder.expectMessage(pergunta, resposta, QStringLiteral("Atenção"));
        tela.btnObservacoesCompraGadoClick();
        EXPECT_EQ(valor(QStringLiteral(
                      "SELECT OBSERVACOES_ADICIONAIS FROM ZELVA_MAT.NOTA_ENTRADA WHERE ID_NOTA_FISCAL = 9170")),
                  resposta == mrYes ? QStringLiteral("Gado recebido na fazenda Boa Vista.\nGTA 123456.")
                                    : QStringLiteral("Gado recebido na fazenda Boa Vista."));
    }
}

TEST_F(TelaEdoc, TheObservationsOfANoteNotInTypingAreRefusedUnlessOneIsCancelled)
{
    vencimentoEm(200);
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararOrdemCompra(9080));
    // One of the two marked notes out of typing is enough to refuse the editor for both. The query
    // is opened again so that the screen sees the new situation.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 9171;"));
    tela.Q_OrdemCompra.Close();
    tela.Q_OrdemCompra.Open();
    tela.b_SelecionarTodosClick();
    responder.expectMessage(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"));
    tela.btnObservacoesCompraGadoClick();

    // A cancelled note first: the editor opens read-only.
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CRIACAO = DATA_CRIACAO - 1 WHERE "
                       "ID_NOTA_FISCAL = 9170;"));
    // Note 9171 is still authorised at this point, so the cancelled one is what makes the editor
    // open instead of the refusal.
    tela.b_SelecionarTodosClick();
    // The form is cancelled, so no question about several notes follows and none is scripted.
    responder.expectForm(QStringLiteral("TF_eDocObservacao"), [&](QDialog& form) {
        EXPECT_TRUE(dynamic_cast<TF_eDocObservacao&>(form).DBMemo1->isReadOnly());
        return mrCancel;
    });
    tela.btnObservacoesCompraGadoClick();

    tela.b_DesmarcarTodosClick();
    responder.expectMessage(QStringLiteral("Selecione uma nota para prosseguir!"));
    tela.btnObservacoesCompraGadoClick();
}

// The letters being printed get their entry notes; of those printed
// before, only a letter without one.
TEST_F(TelaEdoc, AFreightLetterPrintedBeforeKeepsItsEntryNote)
{
    // Letter 7001 is about to be printed, while 7002 and 7003 were printed before. Only 7002
    // already has an entry note, CF-502.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, SEQUENCIAL_CARTA_FRETE)"
        " VALUES (98001, 1, 501, 'A', 7001);"
        "INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, SEQUENCIAL_CARTA_FRETE)"
        " VALUES (98002, 1, 502, 'A', 7002);"
        "INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, SEQUENCIAL_CARTA_FRETE)"
        " VALUES (98003, 1, 503, 'A', 7003);"
        "INSERT INTO ZELVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
        "SEQUENCIAL_CARTA_FRETE)"
        " VALUES (98002, 1, 'CF-502', 7002);"));
    TQuery imprimindo;
    imprimindo.SQL.SetText(
        QStringLiteral("SELECT ID_CTE, SEQUENCIAL_CARTA_FRETE FROM ZELVA_FIS.CTE WHERE ID_CTE = 98001"));
    imprimindo.Open();
    TQuery impressas;
    impressas.SQL.SetText(
        QStringLiteral("SELECT ID_CTE, SEQUENCIAL_CARTA_FRETE FROM ZELVA_FIS.CTE WHERE ID_CTE IN (98002, 98003)"));
    impressas.Open();
    TF_eDoc tela;
    // The first query holds the letters being printed and the second those printed earlier.
    tela.geraNotaEntradaCartaFrete(imprimindo, impressas);
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT COUNT(*) FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE IN (7001, 7003)")),
              QStringLiteral("2"));
    // The one row is the note inserted above; a count of 2 would mean that the letter had been
    // given another.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 7002")),
              QStringLiteral("1"));
}

// Sending, resolving and discarding change the documents: a user who may
// not change them is refused before anything goes to the server.
TEST_F(TelaEdoc, AUserWhoMayNotChangeDocumentsIsRefusedBeforeTheServer)
{
    vencimentoEm(200);
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararNFe(9001));
    // Counted after the screen is prepared, because opening it makes requests of its own.
    const size_t pedidos = servidor.pedidos().size();
    const auto consulta = tdb.login(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    // The user is changed only now, so the note is opened with full rights and just the two
    // buttons meet the restricted login.
    database.SetHandle(consulta.get());
    const QString recusa = QStringLiteral(
        "Atenção! O usuário CONSULTA não tem permissão para alterar documentos fiscais (falta "
        "UPDATE em ZELVA_NFE.NOTA_FISCAL).");
    responder.expectMessage(recusa);
    tela.btnEnviaClick();
    responder.expectMessage(recusa);
    tela.btnResolveClick();
    // The full connection is put back before the restricted one goes out of scope; the database
    // object would otherwise keep a pointer to a connection that no longer exists.
    database.SetHandle(&tdb.connection());
    EXPECT_EQ(servidor.pedidos().size(), pedidos);
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001")),
              QStringLiteral("D"));
}

TEST_F(TelaEdoc, TheKeyIsCopiedToTheClipboard)
{
    vencimentoEm(200);
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararNFe(9001));
    tela.CopiarChaveAcesso1Click();
    // The key has 44 digits and carries the issuer's number 11222333000181 and the note's number
    // 19001, both of which the test of the opened note also sees.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("35261211222333000181550010000190011482137057"));
}

}  // namespace
}  // namespace zelva::edoc
