/*
 * Runs the manager's printing, preview and check reports against a local HTTPS document server
 * that hands out the answers queued for a path and keeps the requests. Helpers open the manager on
 * a loading list or on CT-e; a test then calls a click or facade method and compares the messages,
 * requests, opened and printed files and reports that hooks and recorders collected. Server
 * answers and dialog replies have to be queued before the call that needs them, starting with the
 * mode answer before the screen is prepared. The last tests build the check reports directly, from
 * ids stored in the IN clause table.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "edoc/server/ConferenciaCTe.h"
#include "edoc/server/ConferenciaNFSe.h"
#include "edoc/server/ConferenciaNFe.h"
#include "edoc/server/ImpressaoEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/office/PdfMerge.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/DataControls.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

const QString kImpressos = QStringLiteral("Documentos impressos na impressora padrão!");

// A one-page PDF with its text.
QByteArray pdfCom(const QString& texto)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("p.pdf"));
    {
        // The block ends the painter before the writer, and the writer then finishes the file;
        // read before that, the PDF would be incomplete.
        QPdfWriter escritor(caminho);
        QPainter pintor(&escritor);
        QFont fonte = pintor.font();
        fonte.setPointSize(40);
        pintor.setFont(fonte);
        pintor.drawText(QRect(0, 0, escritor.width(), escritor.height() / 4), Qt::AlignCenter, texto);
    }
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The manager on the demo's loading list 9660 (23 authorised notes) with
// the first `n` rows ticked, against the test's document server.
class ImpressaoEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The manager finds its document server in the company's parameters, so these have to name
        // the local server's port before a screen is prepared.
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(servidor.porta()); }

    std::unique_ptr<TF_eDoc> romaneio(int n)
    {
        // The answer to the mode request is queued first, as preparing the screen may already ask
        // for it.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "31/12/2099 23:59:59");
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 9660);
        auto tela = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(tela->prepararRomaneio());
        tela->Q_Romaneio.First();
        // The dataset's cursor moves with the counter, so the ticks fall on the first n rows: n =
        // 2 gives notes 29601 and 29602. n may not exceed the list's rows, and 0 leaves the list
        // unticked.
        for (int i = 0; i < n; ++i, tela->Q_Romaneio.Next()) {
            tela->Q_Romaneio.Edit();
            tela->Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            tela->Q_Romaneio.Post();
        }
        // A report is kept as its name, its captions joined by '|' and ":tela" when it is meant
        // for the screen, for example "Relatorio:Documento|para|Conferência:tela". The hook writes
        // to the fixture, which outlives the screen returned.
        tela->mostrarRelatorioConferencia = [this](const QString& r, const QStringList& legendas, bool naTela) {
            relatorios << r + QStringLiteral(":") + legendas.join(u'|')
                              + (naTela ? QStringLiteral(":tela") : QString());
        };
        return tela;
    }
    // The CT-e page on the CT-e given (key 15), all ticked as typed ones are.
    std::unique_ptr<TF_eDoc> ctes(const QList<int>& lista)
    {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "31/12/2099 23:59:59");
        LimpaClausulaIn(15);
        for (int c : lista)
            InsereClausulaIn(15, c);
        auto tela = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(tela->prepararCTe());
        tela->mostrarRelatorioConferencia = [this](const QString& r, const QStringList&, bool) { relatorios << r; };
        return tela;
    }
    [[nodiscard]] QStringList pedidosImprime() const
    {
        QStringList alvos;
        // The filter looks at the path, but the whole target with its query string is returned, so
        // that tests can compare the parameters. PDF downloads count as well; mode requests do
        // not.
        for (const auto& p : servidor.pedidos())
            if (p.caminho.endsWith(QStringLiteral("/imprime")) || p.caminho.startsWith(QStringLiteral("/pdf/")))
                alvos << QString::fromUtf8(p.alvo);
        return alvos;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // The server speaks https with a test certificate, which the client must be told to accept;
    // the variable is set before any test body sends a request.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    RecordingFileOpener abertos;
    FileOpenerScope escopoAbertos{abertos};
    RecordingFilePrinter impressora;
    FilePrinterScope escopoImpressora{impressora};
    QStringList relatorios;
};

// A row prints when authorised, or in typing or processing issued in a
// contingency mode; the others are named, the empty selection told.
TEST_F(ImpressaoEdoc, OnlyAuthorisedAndContingencyRowsMayBePrinted)
{
    // recusa carries three cases: nullptr for a selection that passes, an empty text for the
    // message on an empty selection, and otherwise the numbers the refusal must name, in row
    // order.
    struct Caso {
        const char* linhas;  // situation, emission form, number
        const char* recusa;
    } casos[] = {
        {"SELECT 'A' SITUACAO, 1 FORMA_EMISSAO, 11 NUMERO_DOCUMENTO FROM DUAL"
         " UNION ALL SELECT 'D', 5, 12 FROM DUAL UNION ALL SELECT 'P', 4, 13 FROM DUAL",
         nullptr},
        {"SELECT 'D' SITUACAO, 1 FORMA_EMISSAO, 21 NUMERO_DOCUMENTO FROM DUAL"
         " UNION ALL SELECT 'A', 1, 22 FROM DUAL UNION ALL SELECT 'C', 1, 23 FROM DUAL"
         " UNION ALL SELECT 'G', 5, 24 FROM DUAL",
         "21,23,24"},
        {"SELECT 'A' SITUACAO, 1 FORMA_EMISSAO, 1 NUMERO_DOCUMENTO FROM DUAL WHERE 1 = 0", ""},
    };
    // In the second case 22 passes by its 'A'. Note 24 is refused although its emission form is 5,
    // like that of the accepted 12: the form counts for 'D' and 'P', not for 'G'.
    for (const Caso& c : casos) {
        TQuery q;
        q.SQL.SetText(QString::fromUtf8(c.linhas));
        q.Open();
        if (c.recusa && *c.recusa)
            responder.expectMessage(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ")
                                    + QString::fromUtf8(c.recusa)
                                    + QStringLiteral(" pois somente é permitido a impressão de Documentos de notas "
                                                     "fiscais Autorizadas ou Emitidas em Contingência! "));
        else if (c.recusa)
            responder.expectMessage(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        if (c.recusa)
            EXPECT_THROW(verificaSelecaoAutorizada(q), EAbort) << c.linhas;
        else
            EXPECT_NO_THROW(verificaSelecaoAutorizada(q)) << c.linhas;
    }
}

// The server's answer to each print is read: a failure is listed and the
// selection is not said to be printed.
TEST_F(ImpressaoEdoc, EachServerPrintIsCheckedAndItsFailureListed)
{
    auto tela = romaneio(2);
    // Answers to one path are handed out in the order queued, so the failure falls on the second
    // row, note 29602.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), "EXCEPTION|EspdManException|Impressora offline");
    responder.expectMessage(
        QStringLiteral("Os Documentos 29602 não foram impressos pelo Manager eDoc!\n"
                       "OS outros Documentos Selecionados foram impressos!"));
    tela->imprimeFacade();
    const QStringList alvos = pedidosImprime();
    ASSERT_EQ(alvos.size(), 2);
    // Printing on the server sends Url=0 and an empty Impressora; the CT-e preview further down
    // sends url=1 and gets an address back.
    EXPECT_EQ(alvos[0],
              QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=35261211222333000181550010000296011000966011"
                             "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"));

    // The same screen prints again and this time reports full success, so the failure of the first
    // run must not be carried over.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), "OK");
    responder.expectMessage(kImpressos);
    tela->imprimeFacade();
}

// A company that prints PDFs gets the server's PDFs merged and printed on
// its side.
TEST_F(ImpressaoEdoc, InPdfModeTheMergedPdfIsPrintedHere)
{
    // Set before the screen is opened. For a note the server then answers with an address instead
    // of OK, and the PDF is fetched from there in a second request.
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 1 WHERE CODIGO_EMPRESA = 1;"));
    auto tela = romaneio(2);
    for (int i = 1; i <= 2; ++i) {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                          QStringLiteral("%1/pdf/%2.pdf").arg(base()).arg(i).toUtf8());
        servidor.responde(QStringLiteral("/pdf/%1.pdf").arg(i), pdfCom(QStringLiteral("DANFE %1").arg(i)));
    }
    responder.expectMessage(kImpressos);
    tela->imprimeFacade();
    // One print job for two notes: the one-page PDFs were merged first, 1 + 1 = 2 pages. The file
    // has to be still there after printing, since its pages are counted here.
    ASSERT_EQ(impressora.printed.size(), 1);
    EXPECT_EQ(PdfPageCount(impressora.printed.front()), 2);
}

TEST_F(ImpressaoEdoc, ANoteInTypingIsNotPrinted)
{
    // 96601 is the list's first row and carries number 29601, the one ticked by romaneio(1). No
    // answer is queued for the print request, as none may go out.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 96601;"));
    auto tela = romaneio(1);
    responder.expectMessage(
        QStringLiteral("Os Documentos 29601 não serão impressos pois não se encontram "
                       "Autorizados, Cancelados ou Denegados!"));
    tela->imprimeFacade();
    EXPECT_TRUE(pedidosImprime().isEmpty());
}

// A cancelled note prints by the conference report with the stripe when
// the company prints it; without it the note is listed and its preview
// refused.
TEST_F(ImpressaoEdoc, ACancelledNotePrintsWithTheStripeOrNotAtAll)
{
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 96601;"
                       "UPDATE ZELVA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 1 WHERE CODIGO_EMPRESA = 1;"));
    auto tela = romaneio(1);
    responder.expectMessage(kImpressos);
    tela->imprimeFacade();
    // Here the middle caption is a single blank, and ":tela" is missing: the report goes to print
    // and not to the screen.
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("Relatorio:Documento| |Cancelado")});

    // The parameter changes while the screen stays open and the next print already follows it, so
    // it must be read for the print and not kept from the opening.
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 0 WHERE CODIGO_EMPRESA = 1;"));
    // Cleared so that the last check covers both the refused print and the refused preview.
    relatorios.clear();
    responder.expectMessage(
        QStringLiteral("Os Documentos 29601 não serão impressos pois não se encontram "
                       "Autorizados, Cancelados ou Denegados!"));
    tela->imprimeFacade();
    responder.expectMessage(
        QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
    tela->previewFacade();
    EXPECT_TRUE(relatorios.isEmpty());
}

// Two notes' PDFs, at the addresses the server answers, merged into one
// "Danfe" file and opened; a note in typing goes to the conference report.
TEST_F(ImpressaoEdoc, ThePreviewMergesTheServersPdfsAndOpensThem)
{
    // 96603 is the third ticked row; the two answers queued below are for the two authorised notes
    // before it.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 96603;"));
    auto tela = romaneio(3);
    for (int i = 1; i <= 2; ++i) {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                          QStringLiteral("%1/pdf/%2.pdf").arg(base()).arg(i).toUtf8());
        servidor.responde(QStringLiteral("/pdf/%1.pdf").arg(i), pdfCom(QStringLiteral("DANFE %1").arg(i)));
    }
    tela->previewFacade();
    ASSERT_EQ(abertos.opened.size(), 1);
    const QString juntado = abertos.opened.front();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/Danfe\\d{14}\\.pdf$")).match(juntado).hasMatch())
        << juntado.toStdString();
    EXPECT_EQ(PdfPageCount(juntado), 2);
    // sDanfes keeps the single PDFs, named after the access key, while only the merged file is
    // opened.
    EXPECT_EQ(tela->sDanfes.size(), 2);
    EXPECT_TRUE(tela->sDanfes.front().endsWith(QStringLiteral("/35261211222333000181550010000296011000966011.pdf")));
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("Relatorio:Documento|para|Conferência:tela")});
}

// The PDF address comes from the server's answer: one at another host is
// not fetched, and nothing is opened.
TEST_F(ImpressaoEdoc, APdfAddressOutsideTheServerIsNotFetched)
{
    auto tela = romaneio(1);
    // Scheme and port match the server's own, so the host is the one difference the refusal can
    // rest on.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                      QStringLiteral("https://127.0.0.2:%1/pdf/1.pdf").arg(servidor.porta()).toUtf8());
    tela->previewFacade();
    EXPECT_TRUE(abertos.opened.isEmpty());
    EXPECT_TRUE(tela->sDanfes.isEmpty());
    EXPECT_EQ(pedidosImprime().size(), 1);
}

// Each selected note opens the certificate screen on its outgoing note.
TEST_F(ImpressaoEdoc, EachSelectedNoteOpensItsCertificateScreen)
{
    auto tela = romaneio(2);
    QStringList telas;
    tela->abrirTela = [&telas](const QString& nome, const QString& registro) { telas << nome + u':' + registro; };
    tela->BtnCertificadosClick();
    EXPECT_EQ(telas, (QStringList{QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao:96601"),
                                  QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao:96602")}));
}

// A CT-e in FS-DA not yet authorised is fetched like an authorised one; one
// typed in normal mode goes to the conference report.
TEST_F(ImpressaoEdoc, ACTeInFsDaIsDownloadedAndATypedOneGoesToTheConferenceReport)
{
    // Both CT-e are in typing and differ in the emission form: 5 takes 7461 to the server, 1 takes
    // 7462 to the report.
    run(
        QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 5 WHERE ID_CTE = 7461;"
                       "UPDATE ZELVA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = 7462;"));
    auto tela = ctes({7461, 7462});
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/imprime"),
                      QStringLiteral("%1/pdf/cte.pdf").arg(base()).toUtf8());
    servidor.responde(QStringLiteral("/pdf/cte.pdf"), pdfCom(QStringLiteral("DACTE")));
    tela->previewFacade();
    const QString chave = tdb.value(QStringLiteral("SELECT CHAVE_ACESSO FROM ZELVA_FIS.CTE WHERE ID_CTE = 7461"));
    EXPECT_EQ(pedidosImprime().front(),
              QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + chave + QStringLiteral("&url=1"));
    ASSERT_EQ(abertos.opened.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/Dactes\\d{14}\\.pdf$")).match(abertos.opened.front()).hasMatch());
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("DacteConferencia")});
    // The report reads its CT-e from key 5, so the fetched 7461 must not be left there: it would
    // appear in the report too.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5")),
              QStringLiteral("7462"));
}

// "Documentos" on the CT-e page opens the document printout on the ticked
// CT-e.
TEST_F(ImpressaoEdoc, TheCTeDocumentsOpenTheirPrintoutScreen)
{
    auto tela = ctes({7461, 7462});
    QStringList telas;
    tela->abrirTela = [&telas](const QString& nome, const QString& registro) { telas << nome + u':' + registro; };
    tela->btnDocumentosClick();
    // Unlike the certificates, the documents open one screen for the whole selection, with the ids
    // joined by a comma.
    EXPECT_EQ(telas, QStringList{QStringLiteral("TF_eDocImpressaoDocumentos:7461,7462")});
}

// The remittance type of the notes' account decides "Documentos": the boleto
// service's types register there, the own slips print the papers, any other
// type does nothing.
TEST_F(ImpressaoEdoc, TheRemittanceTypeDecidesWhatDocumentsDoes)
{
    struct Caso {
        const char* conta;
        QStringList passos;
    };
    // 'PA' goes to the boleto service with no ID_CONTA_PLUGBOLETO, 'SM' with one set, a null type
    // to the own slips, and 'XX' nowhere.
    const Caso casos[] = {
        {"TIPO_REMESSA = 'PA', ID_CONTA_PLUGBOLETO = NULL", {QStringLiteral("registrarBoletosPlugBoleto")}},
        {"TIPO_REMESSA = 'SM', ID_CONTA_PLUGBOLETO = 77", {QStringLiteral("registrarBoletosPlugBoleto")}},
        {"TIPO_REMESSA = NULL, ID_CONTA_PLUGBOLETO = NULL", {QStringLiteral("imprimirDocumentosFinanceiros")}},
        {"TIPO_REMESSA = 'XX', ID_CONTA_PLUGBOLETO = NULL", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conta);
        auto tela = romaneio(1);
        tela->Q_Romaneio.First();
        const QString nota = tela->Q_Romaneio.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
        // The loop runs this script four times with the same title number, so the old rows go
        // first: the link before the title it points to, and on insert the title before the link.
        // The type under test is set on account 9331, which the title names.
        run(QStringLiteral(
                "DELETE FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 40551;"
                "DELETE FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 40551;"
                "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                "  CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE) VALUES (40551, 1, 237, 9331);"
                "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                "  SEQUENCIAL_NOTA_SAIDA) SELECT 40551, SEQUENCIAL_NOTA_SAIDA FROM ZELVA_MAT.NOTA_SAIDA"
                "  WHERE ID_NOTA_FISCAL = %1;"
                "UPDATE ZELVA_FIN.CONTA_CORRENTE SET %2 WHERE SEQUENCIAL_CONTA_CORRENTE = 9331;")
                .arg(nota, QString::fromUtf8(caso.conta)));
        QStringList passos;
        // Both steps are hooked in each round, so a wrong turn shows up too. nome is captured by
        // value because it changes with the loop, passos by reference because it gathers the
        // results.
        for (const char* nome : {"registrarBoletosPlugBoleto", "imprimirDocumentosFinanceiros"})
            tela->ganchosPasso[QString::fromLatin1(nome)] = [&passos, nome](TQuery&) {
                passos << QString::fromLatin1(nome);
            };
        tela->btnDocumentosClick();
        EXPECT_EQ(passos, caso.passos);
    }
}

// A manifest in typing is not printed; the authorised and the closed are,
// on the server's printer.
TEST_F(ImpressaoEdoc, TheManifestsPrintOnTheServerButTheOneInTyping)
{
    LimpaClausulaIn(16);
    for (int id : {7581, 7582, 7583})
        InsereClausulaIn(16, id);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), "31/12/2099 23:59:59");
    TF_eDoc tela;
    ASSERT_TRUE(tela.prepararMDFe());
    // Two answers for three manifests: 7581 is in typing and is left out, named by its number 781,
    // while 7582 and 7583 are sent.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"), "OK");
    responder.expectMessage(
        QStringLiteral("Os Documentos 781 não serão impressos pois não se encontram Autorizados, "
                       "Cancelados ou Denegados!\nOS outros Documentos Selecionados foram "
                       "impressos!"));
    tela.imprimeFacade();
    EXPECT_EQ(
        pedidosImprime(),
        (QStringList{QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=35261211222333000181580010000007821000075820"
                                    "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"),
                     QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=35261211222333000181580010000007831000075839"
                                    "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0")}));
}

// An addressed note of the incoming-note screen: shown from the server's
// PDF, or its stored XML saved where the user chooses.
TEST_F(ImpressaoEdoc, AnAddressedNoteIsShownOrItsXmlSaved)
{
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.MDE_XMLNFE (ID_MDE_XMLNFE, CHAVE_ACESSO, ARQUIVO_XML, ARQUIVO_ZIP_NOME)"
                       " VALUES (1, '35261299888777000166550010000012341000012345', '<nfeProc/>', 'NFe_1234');"));
    // No row of the list is ticked. The identifier set next turns the preview to the row of
    // Q_NotasDestinadas, whose key and kind are supplied by the query's text.
    auto tela = romaneio(0);
    tela->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    tela->Q_NotasDestinadas.SQL.SetText(
        QStringLiteral("SELECT 1 IMPORTADA, 'nfe' ESPECIE, 1234 NOTA_ENTRADA,"
                       " '35261299888777000166550010000012341000012345' CHAVE_ACESSO_NFE FROM DUAL"));
    tela->Q_NotasDestinadas.Open();
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                      QStringLiteral("%1/pdf/d.pdf").arg(base()).toUtf8());
    servidor.responde(QStringLiteral("/pdf/d.pdf"), pdfCom(QStringLiteral("DANFE")));
    tela->previewFacade();
    ASSERT_EQ(abertos.opened.size(), 1);
    EXPECT_EQ(PdfPageCount(abertos.opened.front()), 1);

    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("nota.xml"));
    // The name offered is ARQUIVO_ZIP_NOME with ".xml" added; the file is written to the path the
    // user answers with.
    responder.expectFileDialog(QStringLiteral("NFe_1234.xml"), destino);
    tela->vTipo = QStringLiteral("Exportar");
    tela->gerenciarNotaDestinada();
    QFile salvo(destino);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvo.readAll(), QByteArray("<nfeProc/>"));

    // With no stored XML the export asks for no file name and writes its message to the progress
    // text instead, so no second file dialog is scripted.
    run(QStringLiteral("DELETE FROM ZELVA_FIS.MDE_XMLNFE;"));
    tela->gerenciarNotaDestinada();
    EXPECT_TRUE(tela->RichProgresso->toPlainText().contains(
        QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz...")));
}

// The loading list's resend tells its carrier of the notes, also when the
// user resends neither the notes' nor the boletos' e-mails.
TEST_F(ImpressaoEdoc, TheLoadingListsResendNotifiesItsCarrier)
{
    auto tela = romaneio(1);
    responder.expectMessage(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrNo);
    responder.expectMessage(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrNo);
    tela->btnReenviaClick();
    // The notifications are found by the list's number, 9660, and not by a note's.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 9660")),
              QStringLiteral("6"));
}

// The conference report of a note in typing: its header and items under
// the captions given, saved as PDF.
TEST_F(ImpressaoEdoc, TheConferenceReportOfANoteInTypingIsSavedAsPdf)
{
    // Key 5 is the one this check report reads; a leftover id would add its note to the report.
    LimpaClausulaIn(5);
    InsereClausulaIn(5, 9001);
    TRelatorioConferencia relatorio(
        {QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")});
    relatorio.Q_DanfeConferencia.Open();
    ASSERT_FALSE(relatorio.Q_DanfeConferencia.IsEmpty());
    const PreparedReport preparado = relatorio.Prepare();
    QStringList textos;
    for (const auto& pagina : preparado.pages)
        for (const auto& item : pagina.items)
            textos << item.text;
    // contains compares whole texts, so a caption has to be an item of its own and not part of a
    // longer line.
    for (const char* esperado : {"Documento", "para", "Conferência", "19001", "DESTINATÁRIO"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("conferencia.pdf"));
    relatorio.ExportToPdf(pdf);
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

// The CT-e check report lists the CT-e of its key with the documents they
// carry and numbers its pages on the screen's counter; the manual report
// reads the manual key only.
TEST_F(ImpressaoEdoc, TheCTeCheckReportsReadTheirOwnKey)
{
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    InsereClausulaIn(5, 7462);
    // The report counts its pages in this variable and not in a copy, so it has to outlive both
    // reports; after one page it holds 1.
    int pagina = 0;
    TRelatorioConferenciaCTe relatorio(false, pagina);
    relatorio.Q_DacteConferencia.Open();
    ASSERT_FALSE(relatorio.Q_DacteConferencia.IsEmpty());
    const QString numero = relatorio.Q_DacteConferencia.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    const PreparedReport preparado = relatorio.Prepare();
    QStringList textos;
    for (const auto& folha : preparado.pages)
        for (const auto& item : folha.items)
            textos << item.text;
    for (const QString& esperado :
         {QStringLiteral("DACTE para Conferência"), numero, QStringLiteral("REMETENTE"), QStringLiteral("1/1")})
        EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString();
    EXPECT_EQ(pagina, 1);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("dacte.pdf"));
    relatorio.ExportToPdf(pdf);
    EXPECT_EQ(PdfPageCount(pdf), 1);

    TRelatorioConferenciaCTe manual(true, pagina);
    manual.Q_DacteConferencia.Open();
    // Key 5 still holds 7462 at this point, so an empty result shows that the manual report looks
    // at key 25 instead.
    EXPECT_TRUE(manual.Q_DacteConferencia.IsEmpty());
    InsereClausulaIn(25, 7462);
    // An open query keeps the rows it has read; closing and opening it runs it again with the id
    // just added.
    manual.Q_DacteConferencia.Close();
    manual.Q_DacteConferencia.Open();
    EXPECT_FALSE(manual.Q_DacteConferencia.IsEmpty());
}

// The service notes' check report lists each note of the key with its
// taker and services.
TEST_F(ImpressaoEdoc, TheServiceNotesCheckReportListsTheirServices)
{
    LimpaClausulaIn(5);
    InsereClausulaIn(5, 9761);
    InsereClausulaIn(5, 9762);
    TRelatorioConferenciaNFSe relatorio;
    // The test opens no query here, in contrast to the reports before: Prepare has to get the data
    // by itself.
    const PreparedReport preparado = relatorio.Prepare();
    QStringList textos;
    for (const auto& folha : preparado.pages)
        for (const auto& item : folha.items)
            textos << item.text;
    for (const char* esperado : {"NFS-e para Conferência", "301", "302", "TOMADOR",
                                 "Manutenção preventiva de câmara fria", "Calibração de balança rodoviária"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
    // One heading per note: two ids under key 5 give 2, and a note listed twice or left out gives
    // another count.
    EXPECT_EQ(textos.count(QStringLiteral("TOMADOR")), 2);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("nfse.pdf"));
    relatorio.ExportToPdf(pdf);
    // Both notes fit on one page: a second note does not start a page of its own.
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

}  // namespace
}  // namespace zelva::edoc
