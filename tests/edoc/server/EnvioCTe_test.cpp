/*
 * Runs the CT-e sender against a fake document server on the local host and a test database, and
 * checks the requests made, the stored situation, the log and the dialogs. A test queues the
 * server's answers by path before it calls the sender; answers queued for one path are given out
 * in the order they were queued. The fixture then lists the recorded requests and reads the CT-e
 * rows back. The situation letters tell the outcome: D in typing, P in processing, A authorised
 * and G denied.
 */
#include "edoc/server/EnvioCTe.h"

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

// The demo's CT-e of company 1 on the test's document server, all closed
// and in typing: 7461 ("4.00"), 7462 ("3.00"), 7463 (the old layout).
class EnvioCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the database handle comes first, then the script stores the fake
        // server's port, and only then is the connection configured for company 1, so that it
        // leads to the test's server.
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;"
                "UPDATE ZELVA_FIS.CTE SET SITUACAO = 'D', FECHADO = 1 WHERE ID_CTE IN (7461, 7462, 7463);")
                .arg(servidor.porta()));
        conexao.ConfigurarConexaoManager(QVariant(), 1);
        // Layout "3.00", which sends a lot, is the default of these tests; the test of single
        // requests sets "4.00" itself.
        envio.versaoCteModal = QStringLiteral("3.00");
    }
    // Fails the test when the dialogs shown and the ones scripted do not agree, so tests that
    // expect no dialog are covered too.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    QString daCTe(const char* coluna, int cte)
    {
        // The column name goes into the SQL as it stands, so it must come from the test's own
        // code.
        return valor(
            QStringLiteral("SELECT %1 FROM ZELVA_FIS.CTE WHERE ID_CTE = %2").arg(QString::fromLatin1(coluna)).arg(cte));
    }
    TQuery& selecao(const QList<int>& ctes)
    {
        // The ids go through the CLAUSULA_IN rows of key 1, cleared first so that nothing of an
        // earlier selection stays. An empty list thus gives an open query without rows, which the
        // checks for a missing selection need.
        LimpaClausulaIn(1);
        for (int c : ctes)
            InsereClausulaIn(1, c);
        sel.Close();
        sel.SQL.SetText(
            QStringLiteral("SELECT ID_CTE, NUMERO_DOCUMENTO, CHAVE_ACESSO, SITUACAO FROM ZELVA_FIS.CTE"
                           " WHERE ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY ID_CTE"));
        sel.Open();
        // The same query object is returned each time: a second call replaces the rows seen
        // through an earlier reference.
        return sel;
    }
    // The server does not number CT-e itself and takes the posts given.
    void prepararServidor(int envios = 1)
    {
        // Each expected post needs its own "OK": one for a lot, one for each accepted CT-e in
        // layout "4.00".
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "NumeroAutomatico=0\r\n");
        for (int i = 0; i < envios; ++i)
            servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/envia"), "OK");
    }
    // An answer line for the CT-e, with its processed XML.
    QByteArray linha(int cte, const char* situacaoServidor, const char* motivo, const char* codigo = "100")
    {
        // The fields are placed by position and parted by bars. Key and number come from the
        // CT-e's own row, so the answer can be matched to it; the last field puts nine digits
        // before the XML, which must not be stored.
        return (QStringList{QStringLiteral("135260000000001"), daCTe("CHAVE_ACESSO", cte), QString::fromLatin1(codigo),
                            QString::fromUtf8(motivo), QString::fromLatin1(situacaoServidor), QStringLiteral("0"),
                            QString(), QString(), QStringLiteral("16/12/2026 10:40:00"), daCTe("NUMERO_DOCUMENTO", cte),
                            QStringLiteral("1"), QString(),
                            QStringLiteral("123456789<cteProc><nProt>135260000000001</nProt></cteProc>")}
                    .join(u'|'))
            .toUtf8();
    }
    // A vehicle the authority refuses (its plate's state).
    void recusarTags(int cte)
    {
        // The refusal comes from the check of the tags made before the post, so a CT-e treated
        // this way never reaches the server.
        run(QStringLiteral("UPDATE ZELVA_FIS.CTE_VEICULO SET UF = 'XX' WHERE ID_CTE = %1;").arg(cte));
    }
    [[nodiscard]] QStringList caminhos() const
    {
        // Gives method and path only, such as "GET /ManagerAPIWeb/cte/modo"; the query string is
        // kept apart in consulta.
        QStringList c;
        for (const auto& p : servidor.pedidos())
            c << QString::fromLatin1(p.metodo) + u' ' + p.caminho;
        return c;
    }
    [[nodiscard]] QStringList enviados() const
    {
        // Collects the text sent in the form field "arquivo", one entry per post, so the size of
        // the list is the number of posts.
        QStringList textos;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == u"/ManagerAPIWeb/cte/envia")
                textos << p.campos.value(QStringLiteral("arquivo"));
        return textos;
    }

    // The order of the members counts: the sender is built from the connection and the log, and
    // the dialog scope from the responder, so these must be declared before them. The environment
    // variable names the fake server's certificate for as long as the fixture lives.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TConexaoManager conexao;
    test::LogRegistrado log;
    TEnvioCTe envio{conexao, log};
    TQuery sel;
};

TEST_F(EnvioCTe, ALotCarriesTheAcceptedCteAndEachAnswerSettlesItsOwn)
{
    prepararServidor();
    // One answer carries a line for each CT-e and a third one whose key belongs to neither of
    // them.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"),
                      linha(7462, "AUTORIZADA", "Autorizado o uso do CT-e") + "\r\n"
                          + linha(7463, "DENEGADA", "Uso Denegado", "110") + "\r\n"
                          + "1|35261299999999999999570010000099991000099999|100|x|AUTORIZADA\r\n");
    TRetornoManager retorno;
    envio.TransmitirCTe(selecao({7462, 7463}), retorno);

    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("GET /ManagerAPIWeb/cte/modo"),
                                       QStringLiteral("POST /ManagerAPIWeb/cte/envia"),
                                       QStringLiteral("GET /ManagerAPIWeb/cte/consulta")}));
    const QStringList texto = enviados().value(0).split(QStringLiteral("\r\n"));
    ASSERT_GE(texto.size(), 6);
    // The lot has one header with its number and layout version, closed before the format line and
    // the first CT-e.
    EXPECT_EQ(texto.mid(0, 6), (QStringList{QStringLiteral("incluirenviCTe"), QStringLiteral("idLote=1"),
                                            QStringLiteral("versao=3.00"), QStringLiteral("salvarenviCTe"),
                                            QStringLiteral("Formato=tx2"), QStringLiteral("incluirCTe")}));
    EXPECT_EQ(texto.count(QStringLiteral("incluirCTe")), 2);
    // Request 2 is the query after the mode and the post; it asks for the whole lot by number, not
    // for single keys.
    EXPECT_TRUE(servidor.pedidos()[2].consulta.endsWith(QStringLiteral("Filtro=lote=1")));
    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("A"));
    EXPECT_EQ(daCTe("SITUACAO", 7463), QStringLiteral("G"));
    // The nine digits in front of the XML have been cut off.
    EXPECT_EQ(daCTe("ARQUIVO_CTE", 7462), QStringLiteral("<cteProc><nProt>135260000000001</nProt></cteProc>"));
    EXPECT_TRUE(log.contem(QStringLiteral("CTe 4462 adicionado ao lote."), CorLog::Preto));
    EXPECT_TRUE(log.contem(QStringLiteral("CTe: 4462 : Resultado: 100  Autorizado o uso do CT-e"), CorLog::Verde));
    EXPECT_TRUE(log.contem(QStringLiteral("CTe: 4463 : Resultado: 110  Uso Denegado"), CorLog::Vermelho));
}

// The refused CT-e stays in typing and does not hold back the other one, which is sent and settled
// as usual.
TEST_F(EnvioCTe, OnlyTheCteTheTagCheckAcceptedGoInTheLot)
{
    recusarTags(7463);
    prepararServidor();
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7462, "AUTORIZADA", "Autorizado"));
    TRetornoManager retorno;
    envio.TransmitirCTe(selecao({7462, 7463}), retorno);

    const QString texto = enviados().value(0);
    EXPECT_EQ(texto.count(QStringLiteral("incluirCTe")), 1);
    EXPECT_FALSE(texto.contains(QStringLiteral("nCT_12=4463")));
    EXPECT_EQ(daCTe("SITUACAO", 7463), QStringLiteral("D"));
    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("A"));
}

// The mode is still asked for, since the tags are checked after it; with nothing left to send, the
// queued "OK" is not fetched.
TEST_F(EnvioCTe, NoLotIsPostedWhenEveryCteWasRefused)
{
    recusarTags(7462);
    recusarTags(7463);
    prepararServidor();
    TRetornoManager retorno;
    envio.TransmitirCTe(selecao({7462, 7463}), retorno);

    EXPECT_EQ(caminhos(), QStringList{QStringLiteral("GET /ManagerAPIWeb/cte/modo")});
    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("D"));
    EXPECT_EQ(daCTe("SITUACAO", 7463), QStringLiteral("D"));
    EXPECT_TRUE(log.contem(QStringLiteral("o lote não foi enviado"), CorLog::Vermelho));
}

// Layout "4.00": one request each, no lot lines; a refused CT-e is not
// posted at all, one the server leaves in processing stays so, silently.
TEST_F(EnvioCTe, EachCteGoesAloneInLayout400AndARefusedOneIsNotPosted)
{
    envio.versaoCteModal = QStringLiteral("4.00");
    recusarTags(7462);
    // Two posts are prepared for three CT-e, since 7462 is refused. The query answers are taken in
    // turn, first for 7461, then for 7463.
    prepararServidor(2);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7461, "AUTORIZADA", "Autorizado"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7463, "REGISTRADA", "Lote recebido"));
    TRetornoManager retorno;
    envio.TransmitirCTe(selecao({7461, 7462, 7463}), retorno);

    const QStringList textos = enviados();
    ASSERT_EQ(textos.size(), 2);
    for (const QString& t : textos) {
        EXPECT_TRUE(t.startsWith(QStringLiteral("Formato=tx2\r\nincluirCTe\r\n"))) << t.left(60).toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("incluirenviCTe")));
    }
    EXPECT_EQ(daCTe("SITUACAO", 7461), QStringLiteral("A"));
    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("D"));
    EXPECT_EQ(daCTe("SITUACAO", 7463), QStringLiteral("P"));
    EXPECT_TRUE(log.contem(QStringLiteral("CTe 4461 enviado a SEFAZ."), CorLog::Preto));
    EXPECT_FALSE(log.contem(QStringLiteral("CTe: 4463"), CorLog::Vermelho));
    // The caller's result still holds the authorised answer of 7461, although 7463 was asked for
    // after it and stayed in processing.
    EXPECT_EQ(retorno.situacao, QStringLiteral("A"));
}

// The refusal is an exception raised before anything is posted or the situation changed, so the
// CT-e can be sent later.
TEST_F(EnvioCTe, AServerThatNumbersCteItselfRefusesTheSend)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "NumeroAutomatico=1\r\n");
    TRetornoManager retorno;
    EXPECT_THROW(envio.TransmitirCTe(selecao({7462}), retorno), Exception);
    EXPECT_EQ(enviados().size(), 0);
    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("D"));
}

TEST_F(EnvioCTe, AFailureAnswerInPlaceOfTheXmlKeepsTheStoredOne)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET ARQUIVO_CTE = '<cteProc>antes</cteProc>' WHERE ID_CTE = 7462;"));
    // A failure comes as ordinary answer text starting with "EXCEPTION|"; stored unchecked, it
    // would replace a good XML.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/xml"), "EXCEPTION|EspdManException|Falha ao ler o XML");
    TRetornoManager r;
    r.id_documento = 7462;
    r.chaveAcesso = daCTe("CHAVE_ACESSO", 7462);
    envio.gravarXMLCTe(r);
    EXPECT_EQ(daCTe("ARQUIVO_CTE", 7462), QStringLiteral("<cteProc>antes</cteProc>"));

    // The same call with a real XML does write, so the first half did not pass merely because
    // nothing is ever stored.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/xml"), "<cteProc>novo</cteProc>");
    envio.gravarXMLCTe(r);
    EXPECT_EQ(daCTe("ARQUIVO_CTE", 7462), QStringLiteral("<cteProc>novo</cteProc>"));
}

TEST_F(EnvioCTe, AResolvedCteIsAskedForAgainAndSettled)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 7462;"));
    // The first query still says registered, which leads to the resolve; the query after it brings
    // the final answer.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7462, "REGISTRADA", "Lote recebido"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/resolve"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7462, "AUTORIZADA", "Autorizado"));
    TRetornoManager retorno;
    envio.resolverCTe(7462, daCTe("CHAVE_ACESSO", 7462), retorno);

    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("A"));
    // Request 1 is the resolve, between the two queries; it names the CT-e by its access key.
    EXPECT_EQ(servidor.pedidos()[1].campos.value(QStringLiteral("chaveNota")), daCTe("CHAVE_ACESSO", 7462));
}

// A failed resolve puts the CT-e back in typing; the server's copy is
// discarded unless the server has none.
TEST_F(EnvioCTe, AFailedResolveGoesBackToTyping)
{
    struct Caso {
        const char* resposta;
        bool descarta;
    };
    // The third answer has no "EXCEPTION|" prefix, yet a paused service counts as a failed resolve
    // as well.
    for (const Caso c :
         {Caso{"EXCEPTION|EspdManException|Falha", true},
          Caso{"EXCEPTION|EspdManCTeHandleNotFoundException|Sem CT-e", false}, Caso{"Servico PARALISADO: 108", true}}) {
        // The pass before left the CT-e in typing, so it is put in processing again.
        run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 7462;"));
        // The server keeps the requests of all passes; only those from this index on belong to the
        // present one.
        const auto antes = servidor.pedidos().size();
        // A line with no situation and no code settles nothing, so the sender goes on to the
        // resolve.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7462, "", "", ""));
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/resolve"), c.resposta);
        if (c.descarta)
            servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/descarta"), "OK");
        TRetornoManager retorno;
        envio.resolverCTe(7462, daCTe("CHAVE_ACESSO", 7462), retorno);

        EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("D")) << c.resposta;
        bool descartou = false;
        const auto pedidos = servidor.pedidos();
        for (auto i = antes; i < pedidos.size(); ++i)
            descartou = descartou || pedidos[i].caminho == u"/ManagerAPIWeb/cte/descarta";
        EXPECT_EQ(descartou, c.descarta) << c.resposta;
    }
}

// The two answers differ only in their message: "não foi encontrado" means there is nothing left
// to discard, while another failure must reach the caller.
TEST_F(EnvioCTe, ADiscardOfACteTheServerDoesNotHaveIsNoFailure)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/descarta"),
                      "EXCEPTION|EspdManException|O CT-e não foi encontrado");
    EXPECT_NO_THROW(envio.descartarCTe(QStringLiteral("3526")));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/descarta"), "EXCEPTION|EspdManException|Banco fora");
    // A plain EXPECT_THROW would not show the message, so the exception is caught by hand;
    // ADD_FAILURE reports the case where none is thrown.
    try {
        envio.descartarCTe(QStringLiteral("3526"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!")));
    }
}

TEST_F(EnvioCTe, TheCancellationXmlIsCutAndAFailureGivesNone)
{
    // Only the part from the opening to the closing procEventoCTe tag is kept: the digits before
    // it and "resto" after it are dropped.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), "123456789<procEventoCTe>c</procEventoCTe>resto");
    EXPECT_EQ(envio.obterXMLCancelamentoCTe(QStringLiteral("3526")),
              QStringLiteral("<procEventoCTe>c</procEventoCTe>"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), "EXCEPTION|EspdManException|Falha");
    // A failed query gives an empty text instead of an exception, so a caller has to test for it.
    EXPECT_TRUE(envio.obterXMLCancelamentoCTe(QStringLiteral("3526")).isEmpty());
}

TEST_F(EnvioCTe, TheSendChecksWarnOfEveryFault)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET FECHADO = 0 WHERE ID_CTE = 7463;"));
    // The mode is read through a replaceable function. Here it gives a contingency form whose
    // reason is a single blank, which counts as missing.
    envio.lerModoCTe = [] {
        return ModoCTe{TFormaEmissao{5, QStringLiteral("FS-DA"), QString()}, QStringLiteral(" ")};
    };
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o "
                       "botão resolver caso tenha CTe em Processamento."));
    responder.expectMessage(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    // One call shows both warnings in the scripted order: the open CT-e does not end the check
    // before the reason is looked at.
    EXPECT_FALSE(envio.validarStatusCTe(selecao({7462, 7463}), QStringLiteral("E")));

    responder.expectMessage(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
    EXPECT_FALSE(envio.validarStatusCTe(selecao({}), QStringLiteral("R")));
}

TEST_F(EnvioCTe, OnAnInvoicedListTheCteWhoseNotesAreNotAuthorisedAreListedInOneWarning)
{
    envio.romaneioFaturado = [] { return true; };
    // Both CT-e are joined with a comma in a single dialog instead of one dialog each.
    responder.expectMessage(
        QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram "
                       "Autorizadas!\rVerifique: \rCTe 4462 - NFe ,CTe 4463 - NFe "));
    EXPECT_FALSE(envio.validarStatusCTe(selecao({7462, 7463}), QStringLiteral("E")));

    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE IN (7462, 7463);"));
    // The loading list still counts as invoiced, but for "R" the notes are not looked at and no
    // dialog is shown.
    EXPECT_TRUE(envio.validarStatusCTe(selecao({7462, 7463}), QStringLiteral("R")));
}

// The mode is checked before the server is contacted, so the list of requests stays empty.
TEST_F(EnvioCTe, ResolvingOutsideTheNormalModeSendsNothing)
{
    envio.lerModoCTe = [] { return ModoCTe{TFormaEmissao{5, QStringLiteral("FS-DA"), QString()}, QString()}; };
    responder.expectMessage(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    envio.resolverCTeSelecionados(selecao({7462}));
    EXPECT_TRUE(servidor.pedidos().empty());
}

// After a failed action the grid ticks again exactly the CT-e that were
// selected, those no longer listed skipped.
TEST_F(EnvioCTe, TheSelectionIsTickedAgainInTheGrid)
{
    TQuery grade(QStringLiteral("Data_Base"));
    // SEL is a constant 0 in the SELECT with no table column behind it, so the ticks can live only
    // in the cached rows.
    grade.CachedUpdates = true;
    grade.SQL.SetText(
        QStringLiteral("SELECT ID_CTE, 0 SEL FROM ZELVA_FIS.CTE WHERE ID_CTE IN (7461, 7462) ORDER BY ID_CTE"));
    // 7462 is in both queries; 7463 is selected but not listed, and 7461 is listed but was not
    // selected.
    remarcarSelecaoCTe(selecao({7462, 7463}), grade, log);

    QStringList marcas;
    // The loop starts from the first row because the cursor may have been moved while ticking.
    for (grade.First(); !grade.Eof(); grade.Next())
        marcas << grade.FieldByName(QStringLiteral("ID_CTE")).AsString() + u'='
                      + grade.FieldByName(QStringLiteral("SEL")).AsString();
    EXPECT_EQ(marcas, (QStringList{QStringLiteral("7461=0"), QStringLiteral("7462=1")}));
}

}  // namespace
}  // namespace zelva::edoc
