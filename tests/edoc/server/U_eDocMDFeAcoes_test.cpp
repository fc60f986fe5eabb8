/*
 * Drives the MDF-e page's button handlers against a demo database and a local document server,
 * then checks the rows left behind, the requests sent and the progress text. Each test ticks
 * manifests, registers the dialogs and server answers it expects, and then calls the handler.
 * Expectations come before the click because the handler runs its dialogs and requests before it
 * returns. The fixture ties page, database, server and scripted dialogs together, and its teardown
 * checks the dialogs, so the tests hold no assertions on the messages themselves.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>

#include "edoc/server/U_eDoc.h"
#include "edoc/server/U_eDocCancelamento.h"
#include "edoc/server/U_eDocObservacao.h"
#include "frame/SqlRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/office/PdfMerge.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// These must equal the keys stored for 7582 and 7583 in the demo data: the preview test expects
// them in the request's query and the export test in the file name.
const QString kChaveAutorizado = QStringLiteral("35261211222333000181580010000007821000075820");
const QString kChaveEncerrado = QStringLiteral("35261211222333000181580010000007831000075839");

// A PDF of `paginas` pages, as the server hands a DAMDFE.
QByteArray pdfDePaginas(int paginas)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and then the writer before bytes is returned. The
        // end of the PDF is written when painting ends, so returning earlier would give a
        // truncated document.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        // Starting to paint already opens the first page, so the loop adds paginas - 1 more: 1
        // makes no call to newPage and 2 makes one. A value of 0 would still give one page.
        for (int i = 1; i < paginas; ++i)
            writer.newPage();
    }
    return bytes;
}

// The MDF-e page on the demo's loading list 75801 of company 1, its
// manifests handed over by a caller: 7581 in typing, 7582 authorised, 7583
// closed, on the test's document server.
class AcoesMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The page's database object works on the connection that run and doMDFe use, so both
        // sides see the same data.
        database.SetHandle(&tdb.connection());
        // The server's port is known only at run time, so it is written into the company's
        // parameters before the page is prepared.
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        // List 16 is how the caller hands over its manifests. It is emptied first so that ids put
        // in by another test, such as 7584, cannot add to these three.
        LimpaClausulaIn(16);
        for (int id : {7581, 7582, 7583})
            InsereClausulaIn(16, id);
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), "31/12/2099 23:59:59");
        // A failed assertion here makes GoogleTest skip the test body, so no test runs on a page
        // that was not prepared. TearDown still runs.
        ASSERT_TRUE(tela.prepararMDFe());
    }
    // This runs while the fixture's members still exist, and it is the one place where a scripted
    // dialog that went wrong fails the test.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString doMDFe(const char* coluna, int id)
    {
        // The column goes into the SELECT as plain text, so an expression works too: the closing
        // test passes a TO_CHAR call to compare a date to the second. It must not contain a %1 or
        // %2 of its own, or the second arg would replace that as well.
        return tdb.value(QStringLiteral("SELECT %1 FROM ZELVA_FIS.MDFE WHERE ID_MDFE = %2")
                             .arg(QString::fromLatin1(coluna))
                             .arg(id));
    }
    // Only these manifests ticked on the page.
    void marcar(const QList<int>& ids)
    {
        TQuery& q = tela.Q_MDFe;
        // Every row is written, with 1 or 0, so earlier ticks never survive: with the three demo
        // rows, marcar({7582}) leaves 0, 1, 0 and marcar({}) clears them all. The query is left at
        // its end, and the handlers are called from there.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName(QStringLiteral("SEL"))
                .SetAsInteger(ids.contains(q.FieldByName(QStringLiteral("ID_MDFE")).AsInteger()));
            q.Post();
        }
    }
    [[nodiscard]] std::vector<FakeDocumentServer::Pedido> pedidos(const QString& caminho) const
    {
        // The list holds copies in the order the server keeps them. It does not grow with later
        // requests, so call this again after another click. The path is matched whole; the query
        // string is kept apart, in consulta.
        std::vector<FakeDocumentServer::Pedido> lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                lista.push_back(p);
        return lista;
    }
    // The server's line of a manifest queried by key.
    static QByteArray linhaConsulta(const QString& chave, const char* situacao, const char* encerramento = "",
                                    const char* protocoloEncerramento = "")
    {
        // The line has 14 fields separated by bars, and their position matters, so the empty ones
        // must stay. The situation is the 5th field, the closing date the 13th and the closing
        // protocol the 14th; with the defaults the last two are empty.
        return (QStringList{QStringLiteral("935260000782110"), chave, QStringLiteral("135"),
                            QStringLiteral("Evento registrado"), QString::fromLatin1(situacao), QStringLiteral("0"),
                            QString(), QStringLiteral("29/12/2026 09:41:07"), QStringLiteral("20/12/2026 07:12:41"),
                            QStringLiteral("782"), QStringLiteral("1"), QString(), QString::fromLatin1(encerramento),
                            QString::fromLatin1(protocoloEncerramento)}
                    .join(u'|'))
            .toUtf8();
    }

    // Members are built in this order and destroyed in reverse. The page comes last, so it is
    // destroyed while the database, server, certificate setting and dialog responder still exist.
    // The responder must also come before the scope that refers to it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // The server hands out https addresses on this machine, so its own certificate is named as the
    // CA file for as long as the fixture lives.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
};

TEST_F(AcoesMDFe, ThePageShowsItsManifestsAndTheDriverButton)
{
    EXPECT_EQ(tela.Q_MDFe.RecordCount(), 3);
    // isVisibleTo tells whether the button would appear once the page is shown, so the test does
    // not need the page on screen.
    EXPECT_TRUE(tela.btnInserirCondutor->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnEncerra->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnObservacaoMDFe->isVisibleTo(&tela));
}

TEST_F(AcoesMDFe, CancelAsksForTheJustificationAndCancelsTheAuthorisedOne)
{
    // A closed manifest passes the selection's check and is refused by its
    // own cancellation.
    marcar({7582, 7583});
    responder.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mrYes);
    responder.expectForm(QStringLiteral("TF_eDocCancelamento"), [](QDialog& d) {
        // The cast is unchecked and relies on the form name given above: another dialog class
        // under that name would be undefined behaviour.
        auto& dialogo = static_cast<TF_eDocCancelamento&>(d);
        dialogo.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Viagem cancelada pelo cliente"));
        dialogo.B_Sair->click();
        return mrOk;
    });
    // One answer is enough for two ticked manifests, because 7583 is stopped by the message below
    // without a request. The first field, 123, is the protocol that ends up in 7582's row, and the
    // last is the text shown in the progress box.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), "123|135|Evento registrado e vinculado a MDF-e");
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"));
    tela.btnCancelaClick();

    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("C"));
    EXPECT_EQ(doMDFe("NUMERO_PROTOCOLO_CANCELAMENTO", 7582), QStringLiteral("123"));
    EXPECT_EQ(doMDFe("JUSTIFICATIVA_CANCELAMENTO", 7582), QStringLiteral("Viagem cancelada pelo cliente"));
    // The refusal of 7583 neither changes its own row nor undoes the cancellation of 7582 in the
    // same run.
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7583), QStringLiteral("E"));
    const auto postados = pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"));
    ASSERT_EQ(postados.size(), 1U);
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("Justificativa")),
              QStringLiteral("Viagem cancelada pelo cliente"));
    EXPECT_TRUE(tela.RichProgresso->toPlainText().contains(QStringLiteral("Evento registrado e vinculado a MDF-e")));
    EXPECT_TRUE(tela.btnCancela->isEnabled());
}

TEST_F(AcoesMDFe, CancelRefusesAManifestInTypingAndNothingIsAsked)
{
    // One manifest in typing blocks the whole selection: 7582 could be cancelled alone, yet it
    // stays authorised and no request goes out. The message names the manifest by its number, 781,
    // not by its id, 7581.
    marcar({7581, 7582});
    responder.expectMessage(
        QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 781 pois somente é permitido o "
                       "cancelamento de MDFe Autorizadas! "));
    tela.btnCancelaClick();
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/cancela")).empty());
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("A"));
}

TEST_F(AcoesMDFe, ARefusedCancellationIsLoggedAndLeavesTheManifestInProcessing)
{
    marcar({7582});
    responder.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mrYes);
    responder.expectForm(QStringLiteral("TF_eDocCancelamento"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_eDocCancelamento&>(d);
        dialogo.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Viagem cancelada pelo cliente"));
        dialogo.B_Sair->click();
        return mrOk;
    });
    // The protocol field before the first bar is empty: the server answered, but registered no
    // event.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), "|573|Rejeição: Duplicidade de evento");
    tela.btnCancelaClick();
    // The manifest started as A and is not put back: after a refusal the row stays in P.
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("P"));
    EXPECT_TRUE(tela.RichProgresso->toPlainText().endsWith(QStringLiteral("Rejeição: Duplicidade de evento")));
    // The change to P must not leave a transaction open, or later work on the same connection
    // would become part of it.
    EXPECT_FALSE(database.InTransaction());
    EXPECT_TRUE(tela.btnCancela->isEnabled());
}

TEST_F(AcoesMDFe, EncerraClosesTheManifestWhenTheServerSaysItIsClosed)
{
    marcar({7582});
    responder.expectMessage(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mrYes);
    // This answer carries a protocol but no closing date. The date checked in the row below can
    // come only from the query's answer that follows, so closing takes both requests.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), "935260000782551|135|Evento registrado");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"),
                      linhaConsulta(kChaveAutorizado, "ENCERRADA", "29/12/2026 18:05:00", "935260000782551"));
    tela.btnEncerraClick();

    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("E"));
    EXPECT_EQ(doMDFe("NUMERO_PROTOCOLO_ENCERRAMENTO", 7582), QStringLiteral("935260000782551"));
    EXPECT_EQ(doMDFe("TO_CHAR(DATA_ENCERRAMENTO, 'DD/MM/YYYY HH24:MI:SS')", 7582),
              QStringLiteral("29/12/2026 18:05:00"));
    const auto postados = pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"));
    ASSERT_EQ(postados.size(), 1U);
    // The closing place is the issuer's state and city.
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("CodUfEncerramento")), QStringLiteral("35"));
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("CodMunicipioEncerramento")), QStringLiteral("3550308"));
    EXPECT_TRUE(tela.btnEncerra->isEnabled());

    // No closing without the answer Yes.
    responder.expectMessage(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mrNo);
    tela.btnEncerraClick();
    // The count covers both clicks, so a size still at 1 means the second click sent nothing.
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/encerra")).size(), 1U);
}

TEST_F(AcoesMDFe, TheDriverIsChosenAmongTheDriversAndGoesToTheManifest)
{
    marcar({7582});
    QStringList listados;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(d);
        // The rows are read before the search text is set, so the list holds everyone the form
        // offers at the start, not the result of the search.
        for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
            listados << pesquisa.Query.FieldByName(QStringLiteral("Nome")).AsString();
        pesquisa.Word_Search->setText(QStringLiteral("Jorge"));
        pesquisa.B_LocalizaClick();
        // The form's own result is returned instead of a fixed mrOk, so the choice counts only if
        // the search itself accepted it.
        return TModalResult(pesquisa.result());
    });
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), "OK");
    tela.btnInserirCondutorClick();

    EXPECT_EQ(listados, QStringList{QStringLiteral("Jorge Luiz Pereira")});
    const auto postados = pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"));
    ASSERT_EQ(postados.size(), 1U);
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("NomeCondutor")), QStringLiteral("Jorge Luiz Pereira"));
    EXPECT_EQ(postados[0].campos.value(QStringLiteral("CPFCondutor")), QStringLiteral("39053344705"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT NOME FROM ZELVA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 7582 AND "
                                       "SEQUENCIA_EVENTO = 1")),
              QStringLiteral("Jorge Luiz Pereira"));
}

TEST_F(AcoesMDFe, ADriverGoneWhileTheSearchWasOpenIsNotFound)
{
    marcar({7582});
    const QString codigo = tdb.value(
        QStringLiteral("SELECT CODIGO_FUNCIONARIO FROM ZELVA_RH.FUNCIONARIO WHERE NOME = 'Jorge Luiz Pereira'"));
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(d);
        pesquisa.Word_Search->setText(QStringLiteral("Jorge"));
        pesquisa.B_LocalizaClick();
        // The link is removed after the search has run and before the form returns, so the page
        // receives a code whose driver it can no longer find.
        run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET ID_ENTIDADE = NULL WHERE CODIGO_FUNCIONARIO = ") + codigo
            + u';');
        return TModalResult(pesquisa.result());
    });
    tela.btnInserirCondutorClick();
    EXPECT_TRUE(tela.RichProgresso->toPlainText().endsWith(QStringLiteral("Condutor ") + codigo
                                                           + QStringLiteral("não localizado...")));
    // The lookup fails before anything is sent, so the server hears nothing of the driver.
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/inccond")).empty());
}

TEST_F(AcoesMDFe, ThePreviewMergesTheDownloadsAndTellsWhichWereRefused)
{
    // The recorder keeps the paths the page asks to open, which lets the test find the merged file
    // and count its pages.
    RecordingFileOpener abertos;
    FileOpenerScope escopo(abertos);
    marcar({7581, 7582, 7583});
    for (const char* numero : {"782", "783"}) {
        const QString pdf = QStringLiteral("/pdf/%1.pdf").arg(QString::fromLatin1(numero));
        // The print request is answered with an address, not with the PDF, and the page then
        // downloads from there. Each of the two manifests needs both answers; 7581 gets none
        // because it is in typing.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"),
                          QStringLiteral("https://127.0.0.1:%1%2").arg(servidor.porta()).arg(pdf).toUtf8());
        servidor.responde(pdf, pdfDePaginas(1));
    }
    responder.expectMessage(
        QStringLiteral("Os Documentos 781 não serão impressos pois não se encontram Autorizados, "
                       "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram "
                       "impressos!"));
    tela.btnPreviewClick();

    const auto impressos = pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"));
    ASSERT_EQ(impressos.size(), 2U);
    EXPECT_EQ(impressos[0].consulta, QStringLiteral("ChaveNota=") + kChaveAutorizado + QStringLiteral("&Url=1"));
    EXPECT_EQ(impressos[1].consulta, QStringLiteral("ChaveNota=") + kChaveEncerrado + QStringLiteral("&Url=1"));
    ASSERT_EQ(abertos.opened.size(), 1);
    EXPECT_TRUE(QFileInfo(abertos.opened[0]).fileName().startsWith(QStringLiteral("MDFe")));
    // Two downloads of one page each give a single opened file of 1 + 1 = 2 pages.
    EXPECT_EQ(PdfPageCount(abertos.opened[0]), 2);
    EXPECT_TRUE(tela.btnPreview->isEnabled());

    marcar({});
    responder.expectMessage(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    tela.btnPreviewClick();
}

TEST_F(AcoesMDFe, AManifestInContingencyIsPreviewedBeforeItsAuthorisation)
{
    RecordingFileOpener abertos;
    FileOpenerScope escopo(abertos);
    // The preview test refuses 7581 while it is in typing. With these two values the same manifest
    // is printed, and no message is expected.
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'P', FORMA_EMISSAO = 2 WHERE ID_MDFE = 7581;"));
    // The row was changed directly in the table, so the query is reopened to read it, and the tick
    // is set afterwards on the fresh rows.
    tela.Q_MDFe.Close();
    tela.Q_MDFe.Open();
    marcar({7581});
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"),
                      QStringLiteral("https://127.0.0.1:%1/pdf/781.pdf").arg(servidor.porta()).toUtf8());
    servidor.responde(QStringLiteral("/pdf/781.pdf"), pdfDePaginas(2));
    tela.btnPreviewClick();
    ASSERT_EQ(abertos.opened.size(), 1);
    // Both pages come from the single download, so here the count shows that a document of several
    // pages is kept whole.
    EXPECT_EQ(PdfPageCount(abertos.opened[0]), 2);
}

TEST_F(AcoesMDFe, EmailAndExportTakeAuthorisedAndCancelledManifestsOnly)
{
    marcar({7581, 7582});
    responder.expectMessage(
        QStringLiteral("Para a(s) mdfe(s) 781 selecionada(s) não é permitido envio de email! "
                       "Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "));
    tela.btnReenviaClick();
    responder.expectMessage(
        QStringLiteral("O(s) MDFe(s) 781 selecionado(s) não podem ser exportados! Somente é "
                       "permitido exportar XML de MDFes Autorizados ou Cancelados! "));
    tela.btnExportaClick();
    // As with cancelling, one manifest in typing stops the whole action: nothing is sent for 7582
    // either, although it could go alone.
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/xml")).empty());
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/email")).empty());

    // The issuer's address and that of the recipient of the manifest's
    // CT-e of another carrier, one request each.
    run(QStringLiteral(
        "UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'C', EMITENTE_ID_ENTIDADE = 1 WHERE ID_MDFE = 7582;"
        "UPDATE ZELVA_FIS.MDFE_DOCUMENTO SET DESTINATARIO_ID_ENTIDADE = 2 WHERE ID_MDFE_DOCUMENTO = 75821;"
        "DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE IN (1, 2) AND TIPO_MAIL = 'FA';"
        "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (97591, 1, "
        "'fiscal@emitente.invalid', 'FA');"
        "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (97592, 2, "
        "'recebimento@destinatario.invalid', 'FA');"));
    marcar({7582});
    responder.expectMessage(QStringLiteral("Deseja reenviar o email da MDFe?"), mrYes);
    // One answer for each address: a single click sends two requests for the one ticked manifest.
    for (int i = 0; i < 2; ++i)
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/email"), "OK,");
    tela.btnReenviaClick();
    QStringList enderecos;
    for (const auto& p : pedidos(QStringLiteral("/ManagerAPIWeb/mdfe/email")))
        enderecos << p.campos.value(QStringLiteral("EmailDestinatario"));
    // The script deleted the FA addresses of both entities before inserting one for each, so demo
    // data cannot add to this list. The order counts too: issuer first, then recipient.
    EXPECT_EQ(enderecos, (QStringList{QStringLiteral("fiscal@emitente.invalid"),
                                      QStringLiteral("recebimento@destinatario.invalid")}));

    // The folder and the exported file in it are removed when the test ends.
    QTemporaryDir pasta;
    responder.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    responder.expectFileDialog(QDir::homePath(), pasta.path());
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/xml"), "<procCancMDFe/>");
    tela.btnExportaClick();
    // The file is named after the manifest's key and lies in the folder given as the dialog's
    // answer, not in the home folder.
    EXPECT_TRUE(QFile::exists(QDir(pasta.path()).filePath(kChaveAutorizado + QStringLiteral(".xml"))));
    EXPECT_TRUE(tela.RichProgresso->toPlainText().endsWith(QStringLiteral("Xml gerado com Sucesso no caminho: ")
                                                           + pasta.path()));
}

TEST_F(AcoesMDFe, TheObservationGoesToBothSelectedManifestsInTyping)
{
    // The demo has a single manifest in typing, so a second one is added to make a selection of
    // two that may be edited.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, NUMERO_MDFE, SITUACAO_FECHAMENTO, "
        "SEQUENCIAL_ROMANEIO) VALUES (7584, 1, 'D', 784, 'F', 75801);"));
    // The row alone is not enough: the page works from the ids in list 16, so 7584 must be there
    // before the query is reopened.
    InsereClausulaIn(16, 7584);
    tela.Q_MDFe.Close();
    tela.Q_MDFe.Open();
    // A mixed selection is refused as a whole, and the editor does not open even for 7581.
    marcar({7581, 7582});
    responder.expectMessage(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"));
    tela.btnObservacaoMDFeClick();
    marcar({});
    responder.expectMessage(QStringLiteral("Selecione um mdfe para prosseguir!"));
    tela.btnObservacaoMDFeClick();

    marcar({7581, 7584});
    responder.expectForm(QStringLiteral("TF_eDocObservacao"), [](QDialog& d) {
        // A cast to a reference throws if the dialog is of another class, so a wrong form cannot
        // be used by mistake.
        auto& editor = dynamic_cast<TF_eDocObservacao&>(d);
        // This text is that of 7581, since 7584 was inserted without an observation.
        EXPECT_EQ(editor.DBMemo1->toPlainText(), QStringLiteral("Carga refrigerada: manter a 0 grau"));
        editor.DBMemo1->setPlainText(QStringLiteral("Carga refrigerada: manter a 0 grau\nLacre conferido"));
        editor.B_GravaClick();
        return mrOk;
    });
    // The question comes up because two manifests are ticked, and Yes is needed before the text is
    // applied to both.
    responder.expectMessage(QStringLiteral("Atenção! Existe mais de uma MDFe selecionada. Esta observação será "
                                           "aplicada em todas MDFe´s selecionadas.\rCofirma a operação?"),
                            mrYes, QStringLiteral("Atenção"));
    tela.btnObservacaoMDFeClick();
    EXPECT_EQ(doMDFe("INFORMACAO_COMPLEMENTAR", 7581),
              QStringLiteral("Carga refrigerada: manter a 0 grau\nLacre conferido"));
    // The editor's whole text is stored, not just the added line, so 7584 also receives the first
    // line, which came from 7581.
    EXPECT_EQ(doMDFe("INFORMACAO_COMPLEMENTAR", 7584),
              QStringLiteral("Carga refrigerada: manter a 0 grau\nLacre conferido"));
}

}  // namespace
}  // namespace zelva::edoc
