/*
 * Runs the manifest sender against a fake document server and a test database, through sending,
 * resolving, storing the XML and the checks made before them. As a rule a test queues answers by
 * path, calls the sender, and then compares the recorded requests, the manifest's row, the log and
 * the dialogs. A send asks for the server's mode, posts all manifests at once, then queries each
 * key found in the answer and fetches the XML separately. The situation letters used are D in
 * typing, P in processing, A authorised, G denied and E closed.
 */
#include "edoc/server/EnvioMDFe.h"

#include <gtest/gtest.h>

#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"
#include "support/LogRegistrado.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// The demo's manifests of loading list 75801 on the test's document server,
// all three in typing: 7581 (full), 7582 and 7583.
class EnvioMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handle must be set and the fake server's port stored before the connection is
        // configured, as it is set up for company 1 from then on.
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;"
                "UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'D' WHERE ID_MDFE IN (7581, 7582, 7583);")
                .arg(servidor.porta()));
        conexao.ConfigurarConexaoManager(QVariant(), 1);
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    QString doMDFe(const char* coluna, int mdfe)
    {
        // The column text is put into the SELECT unchanged, so a whole expression works too, such
        // as two columns joined with ||. A NULL comes back as the text "null", not as an empty
        // string.
        return valor(QStringLiteral("SELECT %1 FROM ZELVA_FIS.MDFE WHERE ID_MDFE = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(mdfe));
    }
    TQuery& selecao(const QList<int>& mdfes)
    {
        // Key 1 is cleared before the new ids go in; without that, the manifests of an earlier
        // selection in the same test would be selected again.
        LimpaClausulaIn(1);
        for (int m : mdfes)
            InsereClausulaIn(1, m);
        // The one member query is closed, given its text and opened anew, so a reference from an
        // earlier call shows the new rows.
        sel.Close();
        sel.SQL.SetText(QStringLiteral(
            "SELECT ID_MDFE, NUMERO_MDFE, CHAVE_ACESSO, SITUACAO_MDFE FROM ZELVA_FIS.MDFE"
            " WHERE ID_MDFE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY ID_MDFE"));
        sel.Open();
        return sel;
    }
    // An answer line of the manifest as the page reads it: protocol, key,
    // code, reason, situation, e-mail, addressees, cancellation and
    // authorisation dates, number, series, cancellation protocol, closing
    // date and protocol.
    QByteArray linha(int mdfe, const char* situacao, const char* motivo, const char* codigo = "100")
    {
        // Unlike a CT-e line, this one ends with the closing date and protocol and has no XML
        // field, which is why the XML takes a query of its own.
        return (QStringList{QStringLiteral("935260000000001"), doMDFe("CHAVE_ACESSO", mdfe),
                            QString::fromLatin1(codigo), QString::fromUtf8(motivo), QString::fromLatin1(situacao),
                            QStringLiteral("0"), QString(), QString(), QStringLiteral("22/12/2026 07:15:30"),
                            doMDFe("NUMERO_MDFE", mdfe), QStringLiteral("1"), QString(),
                            QStringLiteral("23/12/2026 18:00:00"), QStringLiteral("935260000000777")}
                    .join(u'|'))
            .toUtf8();
    }
    // The server does not number manifests itself.
    void semNumeracaoAutomatica()
    {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), "NumeroAutomatico=0\r\n");
    }
    [[nodiscard]] QStringList caminhos() const
    {
        // The query string is left out, so the status query and the XML query of a manifest look
        // alike in this list.
        QStringList c;
        for (const auto& p : servidor.pedidos())
            c << QString::fromLatin1(p.metodo) + u' ' + p.caminho;
        return c;
    }
    [[nodiscard]] QStringList enviados() const
    {
        // One entry per post: a lot of several manifests gives a single text.
        QStringList textos;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == u"/ManagerAPIWeb/mdfe/envia")
                textos << p.campos.value(QStringLiteral("arquivo"));
        return textos;
    }
    [[nodiscard]] bool descartou() const
    {
        // Looks through all requests since the test began, so it suits only tests that do not
        // repeat the discard in a loop.
        for (const auto& p : servidor.pedidos())
            if (p.caminho == u"/ManagerAPIWeb/mdfe/descarta")
                return true;
        return false;
    }

    // The sender is built from the connection and the log, and the dialog scope from the
    // responder, so they stand after them; the certificate setting lasts as long as the fixture.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TConexaoManager conexao;
    test::LogRegistrado log;
    TEnvioMDFe envio{conexao, log};
    TQuery sel;
};

// Three manifests go in one lot under one number and one post; each answer
// line's key is asked for and the answer settles its own manifest.
TEST_F(EnvioMDFe, ALotOfThreeManifestsIsOnePostUnderOneLotNumber)
{
    semNumeracaoAutomatica();
    // The key stands second in the first two lines and first in the contingency line; the sender
    // has to find it in both forms.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                      QByteArray("1|") + doMDFe("CHAVE_ACESSO", 7581).toUtf8() + "|100|Autorizado\r\n"
                          + QByteArray("1|") + doMDFe("CHAVE_ACESSO", 7582).toUtf8()
                          + "|110|Denegado\r\n"
                          // A contingency line carries its key first.
                          + doMDFe("CHAVE_ACESSO", 7583).toUtf8() + "|999|Emitido em contingência\r\n");
    // The status answers are queued in the order of the keys in the post's answer, because the
    // server hands them out in turn without looking at the key asked for.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7581, "AUTORIZADA", "Autorizado o uso"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7582, "DENEGADA", "Uso Denegado", "110"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7583, "ENCERRADA", "Encerrado", "132"));
    // The answers carry no XML: each manifest's is asked for by its key.
    for (const char* xml : {"<mdfeProc>781</mdfeProc>", "<mdfeProc>782</mdfeProc>", "<mdfeProc>783</mdfeProc>"})
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), xml);
    const TRetornoManager ultimo = envio.TransmitirMDFe(selecao({7581, 7582, 7583}));

    const QString consulta = QStringLiteral("GET /ManagerAPIWeb/mdfe/consulta");
    // Eight requests: one for the mode, one post, three status queries and three XML queries.
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("GET /ManagerAPIWeb/mdfe/modo"),
                                       QStringLiteral("POST /ManagerAPIWeb/mdfe/envia"), consulta, consulta, consulta,
                                       consulta, consulta, consulta}));
    // Requests 2 to 4 are the status queries, so 5 is the first one for an XML.
    EXPECT_TRUE(servidor.pedidos()[5].consulta.contains(QStringLiteral("Campos=xml&Visao=TspdMDFe")));
    // A denied manifest gets its XML stored as well, and the second answer must land on the second
    // manifest.
    EXPECT_EQ(doMDFe("ARQUIVO_MDFE", 7582), QStringLiteral("<mdfeProc>782</mdfeProc>"));
    const QStringList texto = enviados().value(0).split(QStringLiteral("\r\n"));
    EXPECT_EQ(texto.value(0), QStringLiteral("Formato=tx2"));
    // Each manifest keeps its own lot header, all with number 1, whereas a CT-e lot has one header
    // for all.
    EXPECT_EQ(texto.count(QStringLiteral("incluirenviMDFe")), 3);
    EXPECT_EQ(texto.count(QStringLiteral("idLote=1")), 3);
    // Request 4 is the third status query, made with the key from the contingency line.
    EXPECT_TRUE(
        servidor.pedidos()[4].consulta.endsWith(QStringLiteral("Filtro=chave=") + doMDFe("CHAVE_ACESSO", 7583)));
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("A"));
    EXPECT_EQ(doMDFe("NUMERO_PROTOCOLO", 7581), QStringLiteral("935260000000001"));
    // TO_CHAR fixes the format, so the comparison does not hang on the session's date settings.
    EXPECT_EQ(doMDFe("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')", 7581),
              QStringLiteral("22/12/2026 07:15:30"));
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7582), QStringLiteral("G"));
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7583), QStringLiteral("E"));
    // The checks of notes and CT-e read the same situation.
    EXPECT_EQ(doMDFe("SITUACAO", 7582), QStringLiteral("G"));
    // USER is the database's own expression for the session's user, read here through the same
    // SELECT.
    EXPECT_EQ(doMDFe("USUARIO_TRANSMISSAO", 7581), doMDFe("USER", 7581));
    // The value returned belongs to the last manifest of the lot; the others can be judged only
    // from their rows and the log.
    EXPECT_EQ(ultimo.id_documento, 7583);
    EXPECT_TRUE(log.contem(QStringLiteral("MDFe 781 adicionado ao lote."), CorLog::Preto));
    EXPECT_TRUE(log.contem(QStringLiteral("MDFe: 781 : Resultado: 100  Autorizado o uso"), CorLog::Verde));
    EXPECT_TRUE(log.contem(QStringLiteral("MDFe: 782 : Resultado: 110  Uso Denegado"), CorLog::Vermelho));
    EXPECT_TRUE(log.contem(QStringLiteral("MDFe: 783 : Resultado: 132  Encerrado"), CorLog::Verde));
}

// In contingency the manifest goes with its reason and the server's date;
// registered by the server, it stays in processing and is told in green.
TEST_F(EnvioMDFe, AManifestRegisteredInContingencyStaysInProcessing)
{
    // Replaces the function that gives the emission mode, so that the send runs with form 2 and a
    // reason.
    envio.lerModoMDFe = [] {
        return ModoMDFe{TFormaEmissao{2, QStringLiteral("CONTINGENCIA"), QString()}, QStringLiteral("SEFAZ fora")};
    };
    semNumeracaoAutomatica();
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                      doMDFe("CHAVE_ACESSO", 7581).toUtf8() + "|999|Registrada em CONTINGÊNCIA");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7581, "REGISTRADA", "Registrada", "999"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), "<mdfeProc>781</mdfeProc>");
    (void)envio.TransmitirMDFe(selecao({7581}));

    // Three columns are compared at once: "P" for the situation, "2" for the form, a blank, then
    // the reason.
    EXPECT_EQ(doMDFe("SITUACAO_MDFE || FORMA_EMISSAO || ' ' || CONTINGENCIA_JUSTIFICATIVA", 7581),
              QStringLiteral("P2 SEFAZ fora"));
    // The posted text already has form 2, so the form is set on the manifest before its text is
    // made.
    EXPECT_TRUE(enviados().value(0).contains(QStringLiteral("tpEmis_15=2")));
    // The log shows a fixed contingency text without code 999, and in green although the manifest
    // is still in processing.
    EXPECT_TRUE(log.contem(QStringLiteral("MDFe: 781 : Resultado: MDFe emitido em Contingência"), CorLog::Verde));
}

// The send's answer and each query answer are kept in the answer log, the
// answer cut to its first 1800 characters.
TEST_F(EnvioMDFe, TheAnswerLogKeepsTheFirst1800CharactersOfEachAnswer)
{
    semNumeracaoAutomatica();
    // Well over the limit, and a valid answer line, so the key can still be read from it and the
    // query goes out.
    const QByteArray longa = QByteArray("1|") + doMDFe("CHAVE_ACESSO", 7581).toUtf8() + "|100|" + QByteArray(3000, 'x');
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/envia"), longa);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7581, "AUTORIZADA", "Autorizado o uso"));
    (void)envio.TransmitirMDFe(selecao({7581}));

    const QString retorno = valor(QStringLiteral(
        "SELECT OBSERVACAO FROM ZELVA.LOG_ZELVA WHERE FORM = 'F_eDoc' AND OBSERVACAO LIKE 'Retorno MDFE - 781 - %'"));
    // The 1800 characters count for the answer alone; the prefix with the manifest's number comes
    // on top of them.
    EXPECT_EQ(retorno, QStringLiteral("Retorno MDFE - 781 - ") + QString::fromLatin1(longa.left(1800)));
    const QString consulta = valor(QStringLiteral(
        "SELECT OBSERVACAO FROM ZELVA.LOG_ZELVA WHERE FORM = 'F_eDoc' AND OBSERVACAO LIKE 'Consulta MDFE - 781 - %'"));
    // A shorter answer is kept whole, so nothing is padded or cut here.
    EXPECT_EQ(consulta, QStringLiteral("Consulta MDFE - 781 - ")
                            + QString::fromUtf8(linha(7581, "AUTORIZADA", "Autorizado o uso")));
}

// A key read from the send's answer goes into its query encoded: it cannot
// add conditions of its own.
TEST_F(EnvioMDFe, AKeyFromTheAnswerCannotChangeItsQuery)
{
    semNumeracaoAutomatica();
    // The key field holds "&" and "=", which unencoded would add a second Filtro asking for a
    // whole lot.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/envia"), "1|3526&Filtro=lote=1|100|Autorizado");
    // An empty answer has no line to settle, so no XML is asked for and the requests stop at
    // three: mode, post and query.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), "");
    (void)envio.TransmitirMDFe(selecao({7581}));
    ASSERT_EQ(servidor.pedidos().size(), 3U);
    // Within the key "&" becomes %26 and "=" becomes %3D, while the "=" after chave belongs to the
    // query and stays.
    EXPECT_TRUE(servidor.pedidos()[2].consulta.endsWith(QStringLiteral("&Filtro=chave=3526%26Filtro%3Dlote%3D1")))
        << servidor.pedidos()[2].consulta.toStdString();
}

// The checks of notes and CT-e read a manifest's situation under its older
// name: it follows the manager's, and a manifest made with either has both.
TEST_F(EnvioMDFe, TheSituationsOlderNameFollowsTheManagers)
{
    // Three ways to make a manifest: with the older column only, with the newer one only, and with
    // neither, which must give D in both.
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO) VALUES (75891, 1, 'A');"
                       "INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE) VALUES (75892, 1, 'E');"
                       "INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA) VALUES (75893, 1);"));
    // Joining the columns shows both in one comparison: a column left empty would give a single
    // letter.
    EXPECT_EQ(doMDFe("SITUACAO_MDFE || SITUACAO", 75891), QStringLiteral("AA"));
    EXPECT_EQ(doMDFe("SITUACAO_MDFE || SITUACAO", 75892), QStringLiteral("EE"));
    EXPECT_EQ(doMDFe("SITUACAO_MDFE || SITUACAO", 75893), QStringLiteral("DD"));
    // An update has to keep the two columns equal as well, not just the insert.
    setarSituacaoMDFeDenegado(75891);
    EXPECT_EQ(doMDFe("SITUACAO_MDFE || SITUACAO", 75891), QStringLiteral("GG"));
}

// The mode is asked for first, and a server that numbers by itself ends the send with an
// exception: no text is posted and the manifest stays in typing.
TEST_F(EnvioMDFe, AServerThatNumbersManifestsItselfRefusesTheSend)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), "NumeroAutomatico=1\r\n");
    EXPECT_THROW((void)envio.TransmitirMDFe(selecao({7581})), Exception);
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("D"));
}

// A failed post leaves the manifest in processing for the resolve, and the
// lot's number is spent.
TEST_F(EnvioMDFe, AFailedPostLeavesTheManifestInProcessing)
{
    semNumeracaoAutomatica();
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/envia"), "EXCEPTION|EspdManException|Servidor fora");
    // The call returns normally although the post failed: the failure shows only in red in the
    // log. The manifest does not return to typing, because the server may have received it.
    envio.gerenciaEnvioMDFe(selecao({7581}));
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("P"));
    EXPECT_TRUE(log.contem(QStringLiteral("Servidor fora"), CorLog::Vermelho));
    // Reading NEXTVAL takes a number itself: a 2 shows that the failed lot had used 1, and that
    // number is not given again.
    EXPECT_EQ(valor(QStringLiteral("SELECT ZELVA_FIS.SQ_MDFE_NUMERO_LOTE.NEXTVAL FROM DUAL")), QStringLiteral("2"));
}

// The contingency mode stores the server's date and the reason; normal
// clears both.
TEST_F(EnvioMDFe, TheEmissionFormGoesOnTheManifest)
{
    TMDFe mdfe;
    // Only the id is filled in, as it is what leads to the row; the call updates the object and
    // the table together.
    mdfe.id_mdfe = 7581;
    envio.setarFormaEmissaoMDFe(
        mdfe, ModoMDFe{TFormaEmissao{2, QStringLiteral("CONTINGENCIA"), QString()}, QStringLiteral("Falha na SEFAZ")});
    EXPECT_EQ(mdfe.descricaoFormaEmissao, QStringLiteral("CONTINGENCIA"));
    EXPECT_EQ(doMDFe("FORMA_EMISSAO", 7581), QStringLiteral("2"));
    EXPECT_EQ(doMDFe("CONTINGENCIA_JUSTIFICATIVA", 7581), QStringLiteral("Falha na SEFAZ"));
    // The date comes from the server's clock, so the test can check only that one was stored.
    EXPECT_NE(doMDFe("CONTINGENCIA_DATA", 7581), QStringLiteral("null"));
    // A default ModoMDFe stands for the normal mode, form 1. The reason and date of the
    // contingency must go, or the row would carry them into a normal send.
    envio.setarFormaEmissaoMDFe(mdfe, ModoMDFe{});
    EXPECT_EQ(doMDFe("FORMA_EMISSAO", 7581), QStringLiteral("1"));
    EXPECT_EQ(doMDFe("CONTINGENCIA_JUSTIFICATIVA", 7581), QStringLiteral("null"));
    EXPECT_EQ(doMDFe("CONTINGENCIA_DATA", 7581), QStringLiteral("null"));
}

// A note of the loading list not yet settled holds the send back; one in
// typing under contingency does not.
TEST_F(EnvioMDFe, AnUnsettledNoteOfTheLoadingListHoldsTheSendBack)
{
    // The note is tied to loading list 75801 through its NOTA_SAIDA row, and is in typing under
    // the normal form.
    run(QStringLiteral(
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, FORMA_EMISSAO)"
        " VALUES (75899, 75899, '1', 'D', 1);"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL,"
        " SEQUENCIAL_ROMANEIO) VALUES (75899, 1, 75899, 75899, 75801);"));
    responder.expectMessage(
        QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento 781\rPossui nota(s) em "
                       "que a situação não está Autorizada, Cancelada ou Contingência."));
    envio.gerenciaEnvioMDFe(selecao({7581}));
    // The check comes before the first request, so not even the server's mode is asked for.
    EXPECT_TRUE(servidor.pedidos().empty());

    // The situation stays D and only the form changes, which is enough to let the manifest through
    // without a dialog.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 2 WHERE ID_NOTA_FISCAL = 75899;"));
    EXPECT_TRUE(envio.verificarSelecaoOperacaoMDFe(selecao({7581}), QStringLiteral("E")));
}

TEST_F(EnvioMDFe, TheSelectionCheckWarnsOfEveryFault)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 7582;"));
    envio.lerModoMDFe = [] {
        // Two blanks count as no reason at all.
        return ModoMDFe{TFormaEmissao{2, QStringLiteral("CONTINGENCIA"), QString()}, QStringLiteral("  ")};
    };
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão "
                       "resolver caso tenha MDFe em Processamento."));
    responder.expectMessage(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    // One authorised manifest in the selection is enough for the first warning; the check still
    // goes on to the reason, and the dialogs must come in this order.
    EXPECT_FALSE(envio.verificarSelecaoOperacaoMDFe(selecao({7581, 7582}), QStringLiteral("E")));

    responder.expectMessage(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "));
    EXPECT_FALSE(envio.verificarSelecaoOperacaoMDFe(selecao({}), QStringLiteral("R")));

    // Manifest 7581 is in typing, so it cannot be resolved. The blank reason is still in force,
    // but for "R" only this one warning is expected.
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o "
                       "botão enviar caso tenha MDFe em Digitação."));
    EXPECT_FALSE(envio.verificarSelecaoOperacaoMDFe(selecao({7581}), QStringLiteral("R")));
}

// A manifest the server reports settled is written without the resolve.
TEST_F(EnvioMDFe, AManifestTheServerReportsAuthorisedIsWrittenWithoutTheResolve)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = 7581;"));
    // Only one status answer is queued and none for a resolve, as the first query already settles
    // the manifest.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7581, "AUTORIZADA", "Autorizado o uso"));
    const TRetornoManager r = envio.resolverMDFe(7581, doMDFe("CHAVE_ACESSO", 7581), QStringLiteral("781"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("A"));
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/mdfe/resolve")));
}

TEST_F(EnvioMDFe, AResolvedManifestIsAskedForAgainAndSettled)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = 7581;"));
    // Registered is not a final situation, so the resolve is sent and the status asked for a
    // second time.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7581, "REGISTRADA", "Lote recebido"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7581, "AUTORIZADA", "Autorizado o uso"));
    (void)envio.resolverMDFe(7581, doMDFe("CHAVE_ACESSO", 7581), QStringLiteral("781"));

    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("A"));
    // The resolve is request 1, after the first query, and carries the manifest's key under the
    // field name chaveNota.
    EXPECT_EQ(servidor.pedidos()[1].campos.value(QStringLiteral("chaveNota")), doMDFe("CHAVE_ACESSO", 7581));
    // The count comes as text: any start other than "0" means that the resolve's answer was logged
    // at least once.
    EXPECT_FALSE(
        valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA.LOG_ZELVA WHERE OBSERVACAO = 'Resolve MDFE - 781 - OK'"))
            .startsWith(u'0'));
}

// A failed resolve puts the manifest back in typing; the server's copy is
// discarded unless the server has none, by the name of either kind's
// missing handle.
TEST_F(EnvioMDFe, AFailedResolveGoesBackToTyping)
{
    struct Caso {
        const char* resposta;
        bool descarta;
    };
    // A general failure leaves a copy at the server that has to be discarded; with either
    // missing-handle name there is none, so no discard may be sent.
    for (const Caso c : {Caso{"EXCEPTION|EspdManException|Falha", true},
                         Caso{"EXCEPTION|EspdManMDFeHandleNotFoundException|Sem MDF-e", false},
                         Caso{"EXCEPTION|EspdManCTeHandleNotFoundException|Sem documento", false}}) {
        // Each pass starts in processing and in contingency again, so that the return to D and to
        // form 1 can both be seen.
        run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'P', FORMA_EMISSAO = 2 WHERE ID_MDFE = 7581;"));
        // Requests pile up over the passes, so the search for a discard starts at this count.
        const auto antes = servidor.pedidos().size();
        // With situation and code empty, the status query decides nothing and the resolve follows.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), linha(7581, "", "", ""));
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), c.resposta);
        // The discard's answer is queued just for the passes that should fetch it.
        if (c.descarta)
            servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), "OK");
        (void)envio.resolverMDFe(7581, doMDFe("CHAVE_ACESSO", 7581), QStringLiteral("781"));

        EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("D")) << c.resposta;
        EXPECT_EQ(doMDFe("FORMA_EMISSAO", 7581), QStringLiteral("1")) << c.resposta;
        bool descartouAgora = false;
        const auto pedidos = servidor.pedidos();
        for (auto i = antes; i < pedidos.size(); ++i)
            descartouAgora = descartouAgora || pedidos[i].caminho == u"/ManagerAPIWeb/mdfe/descarta";
        EXPECT_EQ(descartouAgora, c.descarta) << c.resposta;
    }
}

// A rejected manifest found by the resolve goes back to typing and is
// discarded at the server; the same answer of a send discards nothing.
TEST_F(EnvioMDFe, OnlyTheResolveDiscardsARejectedManifest)
{
    // The result is filled by hand as a rejection, situation D, so the handling is tested without
    // a query before it.
    TRetornoManager r;
    r.id_documento = 7581;
    r.chaveAcesso = doMDFe("CHAVE_ACESSO", 7581);
    r.situacao = QStringLiteral("D");
    r.xmlDestinatario = QStringLiteral("<mdfeProc/>");
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = 7581;"));
    // With false, as after a send, the row keeps P although the result says D.
    envio.tratarSituacaoMDFe(r, false);
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("P"));
    EXPECT_FALSE(descartou());

    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), "OK");
    // The same result with true puts the row back in typing and sends the discard.
    envio.tratarSituacaoMDFe(r, true);
    EXPECT_EQ(doMDFe("SITUACAO_MDFE", 7581), QStringLiteral("D"));
    EXPECT_TRUE(descartou());
}

// A failure answer in place of the XML keeps the stored one.
TEST_F(EnvioMDFe, AFailureAnswerInPlaceOfTheXmlKeepsTheStoredOne)
{
    // A stored XML is needed first, since an empty column could not show whether the failure text
    // was held back.
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET ARQUIVO_MDFE = '<mdfeProc>antes</mdfeProc>' WHERE ID_MDFE = 7581;"));
    TRetornoManager r;
    r.id_documento = 7581;
    r.chaveAcesso = doMDFe("CHAVE_ACESSO", 7581);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), "EXCEPTION|EspdManException|Falha ao ler o XML");
    envio.gravarXmlMDFe(r);
    EXPECT_EQ(doMDFe("ARQUIVO_MDFE", 7581), QStringLiteral("<mdfeProc>antes</mdfeProc>"));
    // The manifest's XML comes from the query page with Campos=xml, not from a page of its own as
    // for the CT-e.
    EXPECT_TRUE(servidor.pedidos()[0].consulta.contains(QStringLiteral("Campos=xml&Visao=TspdMDFe")));

    // A proper XML does replace the stored one through the same call.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), "<mdfeProc>novo</mdfeProc>");
    envio.gravarXmlMDFe(r);
    EXPECT_EQ(doMDFe("ARQUIVO_MDFE", 7581), QStringLiteral("<mdfeProc>novo</mdfeProc>"));
}

TEST_F(EnvioMDFe, TheProgressLineByTheAnswersSituation)
{
    // The colour follows the situation, and for P the emission form too: red in normal mode, but
    // green and without the code in contingency. C also leaves the code out, and an unknown letter
    // such as X gives a black line with the code.
    const struct {
        const char* situacao;
        const char* forma;
        const char* linha;
        CorLog cor;
    } casos[] = {
        {"A", "NORMAL", "MDFe: 781 : Resultado: 100  Texto", CorLog::Verde},
        {"E", "NORMAL", "MDFe: 781 : Resultado: 100  Texto", CorLog::Verde},
        {"G", "NORMAL", "MDFe: 781 : Resultado: 100  Texto", CorLog::Vermelho},
        {"P", "NORMAL", "MDFe: 781 : Resultado: 100  Texto", CorLog::Vermelho},
        {"P", "CONTINGENCIA", "MDFe: 781 : Resultado: Texto", CorLog::Verde},
        {"C", "NORMAL", "MDFe: 781 : Resultado: Texto", CorLog::Verde},
        {"X", "NORMAL", "MDFe: 781 : Resultado: 100  Texto", CorLog::Preto},
    };
    for (const auto& c : casos) {
        // Each case must leave exactly one line, so the lines of the case before are removed.
        log.linhas.clear();
        TRetornoManager r;
        r.numero_documento = QStringLiteral("781");
        // The blanks around the code must be trimmed: the expected line has one blank before 100
        // and two after it.
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Texto");
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        envio.exibirRetornoMDFe(r);
        // Fatal on purpose of the index: without a line, reading entry 0 below would go past the
        // end.
        ASSERT_EQ(log.linhas.size(), 1) << c.situacao;
        EXPECT_EQ(log.linhas[0].first, QString::fromLatin1(c.linha)) << c.situacao << c.forma;
        EXPECT_EQ(log.linhas[0].second, c.cor) << c.situacao << c.forma;
    }
}

}  // namespace
}  // namespace zelva::edoc
