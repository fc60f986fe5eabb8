/*
 * Clicks the buttons of the manager's CT-e and trip pages against a fake document server and a
 * test database, then checks the requests sent, the CT-e rows left behind and the endorsements
 * asked for. A typical test puts the rows into the state it needs, opens the page with pagina(),
 * queues the server's answers and the expected dialogs, and calls the click handler last. The
 * order matters because a handler runs its whole exchange before it returns, so an answer or
 * dialog prepared later would come too late. Database, server, responder and endorsement recorder
 * belong to the fixture and are built anew for every test.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include "edoc/server/AverbacaoSeguro.h"
#include "edoc/server/U_eDoc.h"
#include "edoc/server/U_eDocCancelamento.h"
#include "edoc/server/U_eDocObservacao.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// The insurer's service as the page calls it: each call kept, no insurer.
class AverbadorDaPagina : public TClienteAverbacao {
public:
    // The flag picks the word and the id follows it, so AverbarCTe(true, r, 7461) is kept as
    // "cancela 7461" and the same call with false as "averba 7461".
    void AverbarCTe(bool cancelamento, TXMLAverbacao& retorno, double idCte) override
    {
        // The id comes as a double, and QString::number gives a double six significant digits:
        // 7461 reads "7461", while an id of seven digits would turn into exponent form. Keep the
        // test ids within six digits.
        chamadas << (cancelamento ? QStringLiteral("cancela ") : QStringLiteral("averba ")) + QString::number(idCte);
        // A default result overwrites whatever the caller passed in, so nothing of an earlier
        // endorsement can be read from it.
        retorno = TXMLAverbacao();
    }
    // Calls stay in the order they came, so comparing the whole list checks order and number as
    // well as content.
    QStringList chamadas;
};

// The demo's CT-e of company 1 (7461 "4.00", 7462 "3.00", 7463 the old
// layout), closed and in typing, on the manager's CTe page over the test's
// document server, whose company sends in lots ("3.00").
class PaginaCTe : public ::testing::Test {
protected:
    // Sets the common starting point. A test that needs another situation or layout overwrites it
    // with run() before it opens the page.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The port comes from the running fake server, so this text can only be built once
        // servidor exists; as a member it is constructed before SetUp.
        run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1,"
                           " VERSAO_CTE_MODAL = '3.00' WHERE CODIGO_EMPRESA = 1;"
                           "UPDATE ZELVA_FIS.CTE SET SITUACAO = 'D', FECHADO = 1 WHERE ID_CTE IN (7461, 7462, 7463);")
                .arg(servidor.porta()));
    }
    // Checked after every test body, so a problem with the dialogs fails the test even when its
    // own expectations all held.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Reads one value of the CT-e's row as text. The column text goes into the SELECT as it
    // stands, so several columns are joined into one expression: "SITUACAO || FECHADO" gives "D0"
    // for a CT-e in typing that is open.
    QString daCTe(const char* colunas, int cte)
    {
        return tdb.value(QStringLiteral("SELECT %1 FROM ZELVA_FIS.CTE WHERE ID_CTE = %2")
                             .arg(QString::fromLatin1(colunas))
                             .arg(cte));
    }
    // The page opened on the CT-e as a caller hands them (key 15), or on
    // their trips (key 14); the certificate's date answered.
    std::unique_ptr<TF_eDoc> pagina(const QList<int>& ctes, bool viagem = false)
    {
        // Queued ahead of the preparation below, because opening the page already asks for it. A
        // test whose button asks cte/modo again queues a second answer itself.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "31/12/2099 23:59:59");
        const int chave = viagem ? 14 : 15;
        // Empties the list kept under this key, so that the page gets the CT-e of this call and
        // none left from before.
        LimpaClausulaIn(chave);
        // A trip's id is its CT-e's id plus 90000, so 7462 is asked for as trip 97462. The trip
        // tests insert CTE_VIAGEM rows with these very ids, and must do so before they call this.
        for (int c : ctes)
            InsereClausulaIn(chave, viagem ? 90000 + c : c);
        auto t = std::make_unique<TF_eDoc>();
        // The page reports to the fixture's recorder, so the page must not outlive the fixture;
        // the tests hold it in a local variable, which goes first.
        t->usarClienteAverbacao(averbador);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(viagem ? t->prepararViagem() : t->prepararCTe());
        return t;
    }
    // Sets the SEL mark of one CT-e by editing and posting the row, which is also what makes the
    // page react to a tick. The cursor stays on that row afterwards. A failed ASSERT leaves this
    // helper alone, and the calling test goes on.
    void marcar(TF_eDoc& t, int cte, int sel)
    {
        ASSERT_TRUE(t.Q_Cte.Locate(QStringLiteral("ID_CTE"), {cte}));
        t.Q_Cte.Edit();
        t.Q_Cte.FieldByName(QStringLiteral("SEL")).SetAsInteger(sel);
        t.Q_Cte.Post();
    }
    // The server's line of a CT-e, in the fields the CT-e queries ask.
    QByteArray linha(int cte, const char* situacaoServidor, const char* codigo = "100", const char* cancelamento = "")
    {
        // Thirteen fields parted by "|", told apart by position, so the empty ones must stay. The
        // fifth is the server's situation and the eighth the cancellation date, empty unless
        // given. Key and document number are read from the CT-e's own row, so the line matches it.
        return (QStringList{QStringLiteral("135260000000001"), daCTe("CHAVE_ACESSO", cte), QString::fromLatin1(codigo),
                            QStringLiteral("Resposta da SEFAZ"), QString::fromLatin1(situacaoServidor),
                            QStringLiteral("0"), QString(), QString::fromLatin1(cancelamento),
                            QStringLiteral("16/12/2026 10:40:00"), daCTe("NUMERO_DOCUMENTO", cte), QStringLiteral("1"),
                            QString(), QStringLiteral("123456789<cteProc><nProt>135260000000001</nProt></cteProc>")}
                    .join(u'|'))
            .toUtf8();
    }
    // Lists every request since the fixture was built as method and path, such as "GET
    // /ManagerAPIWeb/cte/modo". Requests made while the page opened are included, the query text
    // is not.
    [[nodiscard]] QStringList caminhos() const
    {
        QStringList c;
        for (const auto& p : servidor.pedidos())
            c << QString::fromLatin1(p.metodo) + u' ' + p.caminho;
        return c;
    }
    // Picks requests by path alone whatever their method, so it serves for the GET queries too.
    // The order of arrival is kept.
    [[nodiscard]] std::vector<FakeDocumentServer::Pedido> postados(const char* caminho) const
    {
        std::vector<FakeDocumentServer::Pedido> p;
        for (const auto& pedido : servidor.pedidos())
            if (pedido.caminho == QLatin1StringView(caminho))
                p.push_back(pedido);
        return p;
    }

    // Members are destroyed in reverse order, so the connection declared first outlives the
    // database object that uses it, and responder outlives the scope that refers to it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // In place before a test body runs, hence before any page of this fixture makes its first
    // request.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    AverbadorDaPagina averbador;
};

// "Envia" on the CTe page runs the CT-e road over the ticked CT-e: one
// lot, each answer written by the CT-e's situation writers (the protocol
// and date of an authorised one), then the endorsement of each.
TEST_F(PaginaCTe, EnviaSendsTheTickedCteInOneLotAndWritesEachSituation)
{
    // No marcar() is needed here: the page opens with the CT-e in typing already ticked.
    auto t = pagina({7462, 7463});
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "NumeroAutomatico=0\r\n");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/envia"), "OK");
    // One answer carries both lines, since a lot is settled by a single query. 7462 comes back
    // authorised with code 100 and must end as "A"; 7463 comes back denied with code 110 and must
    // end as "G".
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"),
                      linha(7462, "AUTORIZADA") + "\r\n" + linha(7463, "DENEGADA", "110") + "\r\n");
    t->btnEnviaClick();

    // The first GET belongs to opening the page, the rest to the click. Comparing the full list
    // proves one post and one query for the two CT-e.
    EXPECT_EQ(caminhos(),
              (QStringList{QStringLiteral("GET /ManagerAPIWeb/cte/modo"), QStringLiteral("GET /ManagerAPIWeb/cte/modo"),
                           QStringLiteral("POST /ManagerAPIWeb/cte/envia"),
                           QStringLiteral("GET /ManagerAPIWeb/cte/consulta")}));
    // Both CT-e sit in the one posted file, so the marker that starts a CT-e is found twice.
    EXPECT_EQ(postados("/ManagerAPIWeb/cte/envia").front().campos.value(QStringLiteral("arquivo")).count(u"incluirCTe"),
              2);
    // The expected text takes the user from the row itself, since the name depends on the session.
    // This comparison would therefore hold for an empty user too, which the next check rules out.
    EXPECT_EQ(daCTe("SITUACAO || ' ' || NUMERO_PROTOCOLO || ' ' || TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI')"
                    " || ' ' || USUARIO_TRANSMISSAO",
                    7462),
              QStringLiteral("A 135260000000001 16/12/2026 10:40 ") + daCTe("USUARIO_TRANSMISSAO", 7462));
    EXPECT_FALSE(daCTe("USUARIO_TRANSMISSAO", 7462).isEmpty());
    EXPECT_EQ(daCTe("SITUACAO", 7463), QStringLiteral("G"));
    // The denied CT-e is handed to the endorsement as well, in the order of the page.
    EXPECT_EQ(averbador.chamadas, (QStringList{QStringLiteral("averba 7462"), QStringLiteral("averba 7463")}));
    EXPECT_TRUE(t->btnEnvia->isEnabled());
    // Read from the page's own dataset and not through daCTe(), so it fails if the rows were
    // written but the page still held the old ones.
    EXPECT_EQ(t->Q_Cte.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("A"))
        << "the grid shows the new situations";
}

// A company on layout "4.00" sends each CT-e alone, without the lot's
// head, and settles it from its query by key.
TEST_F(PaginaCTe, OnLayout400EachCteGoesAloneAndIsQueriedByKey)
{
    // Replaces the "3.00" that SetUp wrote, and has to run before the page is opened and the CT-e
    // sent.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '4.00' WHERE CODIGO_EMPRESA = 1;"));
    auto t = pagina({7461});
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "NumeroAutomatico=0\r\n");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/envia"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7461, "AUTORIZADA"));
    t->btnEnviaClick();

    const auto envios = postados("/ManagerAPIWeb/cte/envia");
    // Fatal on purpose: the next line reads the first element, which does not exist in an empty
    // list.
    ASSERT_EQ(envios.size(), 1U);
    // The CT-e starts right behind the format line, which leaves no room for a lot's head between
    // them.
    EXPECT_TRUE(envios[0].campos.value(QStringLiteral("arquivo")).startsWith(u"Formato=tx2\r\nincluirCTe"));
    // The access key is looked for in the query part of the request, since a single CT-e is asked
    // for by its key.
    EXPECT_TRUE(postados("/ManagerAPIWeb/cte/consulta").front().consulta.contains(daCTe("CHAVE_ACESSO", 7461)));
    EXPECT_EQ(daCTe("SITUACAO", 7461), QStringLiteral("A"));
}

// "Averbar Seguro" endorses the ticked CT-e; without invoicing-date control
// it refuses.
TEST_F(PaginaCTe, AverbarSeguroEndorsesTheTickedCte)
{
    auto t = pagina({7462, 7463});
    // Both CT-e open ticked, so clearing 7463 leaves 7462 as the one to endorse.
    marcar(*t, 7463, 0);
    t->btnAverbarSeguroClick();
    EXPECT_EQ(averbador.chamadas, QStringList{QStringLiteral("averba 7462")});
    EXPECT_TRUE(t->RichProgresso->toPlainText().contains(u"Iniciando processo de Averbação Seguro CTe..."));

    // Set directly on the page. The recorder still holds one call after the second click, so the
    // refusal comes before the endorsement client is reached.
    t->FSemControle = true;
    responder.expectMessage(
        QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
    t->btnAverbarSeguroClick();
    EXPECT_EQ(averbador.chamadas.size(), 1);
}

// "Resolve" settles a CT-e left in processing through the server's resolve.
TEST_F(PaginaCTe, ResolveSettlesACteLeftInProcessing)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 7462;"));
    auto t = pagina({7462});
    // Answers for one path are given in the order queued. The first query finds the CT-e merely
    // sent, which leads to the resolve; the second, after it, finds it authorised. Swapped, there
    // would be nothing to resolve.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7462, "ENVIADA"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/resolve"), "OK");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"), linha(7462, "AUTORIZADA"));
    t->btnResolveClick();

    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("A"));
    EXPECT_EQ(postados("/ManagerAPIWeb/cte/resolve").size(), 1U);
    EXPECT_EQ(averbador.chamadas, QStringList{QStringLiteral("averba 7462")});
}

// "Cancela" on the CTe page: each authorised CT-e posted with its key, the
// justification and the state's time zone, each value encoded; an answer
// 135 cancels like 101; a CT-e whose receivable title took money is told
// and skipped, the next goes on; the endorsements follow.
TEST_F(PaginaCTe, CancelaCancelsEachAuthorisedCteAndSkipsOneWithAReceivedTitle)
{
    // The "&" and "=" are the point of this text. Posted without encoding, it would end at
    // "duplicidade" and "refeito" would arrive as a field of its own.
    const QString justificativa = QStringLiteral("Frete cobrado em duplicidade & refeito=outro CTe");
    // Takes a title of the demo data that has received money. The check below is fatal because an
    // empty number would spoil the INSERT that links it to 7463.
    const QString titulo = tdb.value(
        QStringLiteral("SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM ZELVA_FIN.TITULO_RECEBER"
                       " WHERE ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(SEQUENCIAL_TITULO_RECEBER) > 0"));
    ASSERT_FALSE(titulo.isEmpty());
    run(QStringLiteral(
            "UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE IN (7461, 7462, 7463);"
            "INSERT INTO ZELVA_FIS.CTE_TITULO_RECEBER (ID_CTE, SEQUENCIAL_TITULO_RECEBER) VALUES (7463, %1);")
            .arg(titulo));
    auto t = pagina({7461, 7462, 7463});
    // Leaves the cursor on 7463, the one that cannot be cancelled, so the click has to reach the
    // other two by itself.
    for (int cte : {7461, 7462, 7463})
        marcar(*t, cte, 1);
    for (const auto& [cte, codigo] : {std::pair{7461, "101"}, std::pair{7462, "135"}}) {
        // The reply is protocol, code and text. The protocol ends in the CT-e's id: "13526000007"
        // and 7461 make 135260000077461, the number expected in the row later on.
        servidor.responde(
            QStringLiteral("/ManagerAPIWeb/cte/cancela"),
            QByteArray("13526000007") + QByteArray::number(cte) + "|" + codigo + "|Cancelamento homologado");
        // Two queries follow each cancellation, the first for the situation and date, the second
        // for the event's XML. All four answers share one path, so their order has to match the
        // page's: both for 7461, then both for 7462.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"),
                          linha(cte, "CANCELADA", codigo, "18/12/2026 09:30:00"));
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/consulta"),
                          "123456789<procEventoCTe><nProt>" + QByteArray::number(cte) + "</nProt></procEventoCTe>\r\n");
    }
    responder.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mrYes);
    // Runs while the dialog is open inside btnCancelaClick(). It fills in the justification and
    // presses the confirming button as a user would; the returned mrOk is the modal result given
    // to the caller.
    responder.expectForm(QStringLiteral("TF_eDocCancelamento"), [justificativa](QDialog& d) {
        auto& dialogo = static_cast<TF_eDocCancelamento&>(d);
        dialogo.MemoJustificativaCancelamento->setPlainText(justificativa);
        dialogo.B_Sair->click();
        return mrOk;
    });
    responder.expectMessage(QStringLiteral(
        "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a "
        "baixa do Titulo se quiser continuar o Cancelamento!\""));
    t->btnCancelaClick();

    for (const auto& [cte, protocolo] : {std::pair{7461, "135260000077461"}, std::pair{7462, "135260000077462"}}) {
        SCOPED_TRACE(cte);
        EXPECT_EQ(
            daCTe("SITUACAO || ' ' || NUMERO_PROTOCOLO_CANCELAMENTO || ' '"
                  " || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI') || ' ' || JUSTIFICATIVA_CANCELAMENTO",
                  cte),
            QStringLiteral("C ") + QLatin1StringView(protocolo) + QStringLiteral(" 18/12/2026 09:30 ") + justificativa);
        // The stored text begins at the tag: the nine digits in front of it and the line break at
        // the end of the answer are not kept.
        EXPECT_EQ(daCTe("XML_CANCELAMENTO", cte),
                  QStringLiteral("<procEventoCTe><nProt>%1</nProt></procEventoCTe>").arg(cte));
        EXPECT_FALSE(daCTe("USUARIO_CANCELAMENTO", cte).isEmpty());
    }
    EXPECT_EQ(daCTe("SITUACAO", 7463), QStringLiteral("A"));
    const auto posts = postados("/ManagerAPIWeb/cte/cancela");
    // Two posts for three ticked CT-e: the one with the received title is stopped before anything
    // is sent.
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_EQ(posts[0].campos.value(QStringLiteral("ChaveNota")), daCTe("CHAVE_ACESSO", 7461));
    // The fake server hands back the field decoded, so equality shows that the text survived the
    // encoding unchanged.
    EXPECT_EQ(posts[0].campos.value(QStringLiteral("Justificativa")), justificativa);
    EXPECT_EQ(posts[0].campos.value(QStringLiteral("fuso")), QStringLiteral("-03:00"));
    EXPECT_EQ(posts[0].campos.value(QStringLiteral("CNPJ")), QStringLiteral("11222333000181"));
    EXPECT_FALSE(posts[0].campos.contains(QStringLiteral("refeito"))) << "the \"&\" typed adds no field";
    // The call follows the situation each CT-e ended in: the two cancelled ones are reported as
    // cancelled, while 7463, still authorised, goes as an ordinary endorsement.
    EXPECT_EQ(averbador.chamadas, (QStringList{QStringLiteral("cancela 7461"), QStringLiteral("cancela 7462"),
                                               QStringLiteral("averba 7463")}));
    EXPECT_FALSE(database.InTransaction());
}

// A refused code leaves the CT-e in processing, its database cancellation
// undone, and shows the server's text.
TEST_F(PaginaCTe, ARefusedCancellationLeavesTheCteInProcessing)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 7462;"));
    auto t = pagina({7462});
    marcar(*t, 7462, 1);
    // The protocol is empty, the code is 220 and the text gives the reason. No query answer is
    // queued.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/cancela"), "|220|Prazo de cancelamento superior ao previsto");
    responder.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mrYes);
    responder.expectForm(QStringLiteral("TF_eDocCancelamento"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_eDocCancelamento&>(d);
        dialogo.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Carga devolvida ao remetente"));
        dialogo.B_Sair->click();
        return mrOk;
    });
    responder.expectMessage(
        QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem "
                       "destacada em vermelho no campo \"Progresso\" !"));
    t->btnCancelaClick();

    // NVL makes a missing justification visible as "-". So "P -" shows both halves: the situation
    // is processing, and the justification typed in the dialog was undone with the rest.
    EXPECT_EQ(daCTe("SITUACAO || ' ' || NVL(JUSTIFICATIVA_CANCELAMENTO, '-')", 7462), QStringLiteral("P -"));
    EXPECT_TRUE(t->RichProgresso->toPlainText().contains(u"Prazo de cancelamento superior ao previsto"));
    EXPECT_FALSE(database.InTransaction());
}

// A CT-e issued outside the system is cancelled by the database alone:
// nothing goes to the server.
TEST_F(PaginaCTe, ACteIssuedOutsideTheSystemIsCancelledWithoutTheServer)
{
    // The category's last column marks the documents issued outside the system. Linking the CT-e
    // to it is the one thing that sets this case apart from an ordinary cancellation.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA)"
        " VALUES (97460, 'Emitido fora', 1);"
        "UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A', ID_CATEGORIA_CTE = 97460 WHERE ID_CTE = 7462;"));
    auto t = pagina({7462});
    marcar(*t, 7462, 1);
    responder.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mrYes);
    responder.expectForm(QStringLiteral("TF_eDocCancelamento"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_eDocCancelamento&>(d);
        dialogo.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Emitido em duplicidade no parceiro"));
        dialogo.B_Sair->click();
        return mrOk;
    });
    t->btnCancelaClick();

    EXPECT_EQ(daCTe("SITUACAO", 7462), QStringLiteral("C"));
    // No answer for this path was queued either; the situation "C" above comes from the database
    // alone.
    EXPECT_TRUE(postados("/ManagerAPIWeb/cte/cancela").empty());
    EXPECT_FALSE(database.InTransaction());
}

// A tick in the CT-e grid sets the actions by the last ticked CT-e: an
// electronic one all of them, a paper CT printing alone, one issued
// outside the system cancelling too, nothing ticked none.
TEST_F(PaginaCTe, ATickSetsTheActionsByTheTickedCte)
{
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA)"
        " VALUES (97460, 'Emitido fora', 1);"));
    auto t = pagina({7462, 7463});
    // Leaves 7462 as the ticked CT-e, so the buttons follow that one from here on.
    marcar(*t, 7463, 0);
    EXPECT_TRUE(t->btnEnvia->isEnabled());
    EXPECT_TRUE(t->btnCancela->isEnabled());

    // Changed behind the open page. The next marcar() posts a tick that is already set, and the
    // buttons change, so a tick looks at the CT-e as it now stands in the database.
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET ESPECIE = 'CT' WHERE ID_CTE = 7462;"));
    marcar(*t, 7462, 1);
    EXPECT_FALSE(t->btnEnvia->isEnabled());
    EXPECT_FALSE(t->btnCancela->isEnabled());
    EXPECT_TRUE(t->btnImprime->isEnabled());

    // The CT-e is still a paper "CT" here, so sending stays off and the category adds the
    // cancelling alone.
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET ID_CATEGORIA_CTE = 97460 WHERE ID_CTE = 7462;"));
    marcar(*t, 7462, 1);
    EXPECT_FALSE(t->btnEnvia->isEnabled());
    EXPECT_TRUE(t->btnCancela->isEnabled());

    marcar(*t, 7462, 0);
    EXPECT_FALSE(t->btnImprime->isEnabled());
    EXPECT_FALSE(t->btnCancela->isEnabled());
}

// The trip page's "Observações" writes the text to every ticked CT-e, line
// breaks kept, after the question for several; a CT-e no longer in typing
// refuses the editor.
TEST_F(PaginaCTe, TheTripObservationsAreWrittenToEveryTickedCte)
{
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (97462, 7462);"
                       "INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (97463, 7463);"));
    auto t = pagina({7462, 7463}, true);
    const QString texto = QStringLiteral("Carga paletizada.\nEntregar pela manhã.");
    // The reference dynamic_cast throws if another form was opened under this name. The text is
    // captured by reference, which holds because the form is shown within this test.
    responder.expectForm(QStringLiteral("TF_eDocObservacao"), [&texto](QDialog& form) {
        auto& editor = dynamic_cast<TF_eDocObservacao&>(form);
        EXPECT_FALSE(editor.DBMemo1->isReadOnly());
        editor.DBMemo1->setPlainText(texto);
        editor.B_GravaClick();
        return mrOk;
    });
    responder.expectMessage(QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada "
                                           "em todas CTe´s selecionadas.\rCofirma a operação?"),
                            mrYes, QStringLiteral("Atenção"));
    t->btnObservacoesViagemClick();
    EXPECT_EQ(daCTe("OBSERVACOES_GERAIS", 7462), texto);
    EXPECT_EQ(daCTe("OBSERVACOES_GERAIS", 7463), texto);

    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 7463;"));
    // Reopened so that the page reads the new situation of 7463; the loop then ticks both rows
    // again.
    t->Q_Viagem.Close();
    t->Q_Viagem.Open();
    for (t->Q_Viagem.First(); !t->Q_Viagem.Eof(); t->Q_Viagem.Next()) {
        t->Q_Viagem.Edit();
        t->Q_Viagem.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        t->Q_Viagem.Post();
    }
    responder.expectMessage(
        QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
    // The message is shown first, then EAbort ends the handler. No editor is scripted for this
    // click, as the refusal comes before it.
    EXPECT_THROW(t->btnObservacoesViagemClick(), EAbort);
}

// The trip page's "Desfazer Manifestação" undoes the invoicing of each
// ticked CT-e in typing (open again, its titles let go), after the
// question; one no longer in typing refuses the whole selection first.
TEST_F(PaginaCTe, TheTripPageUndoesTheInvoicingOfItsTickedCte)
{
    // The user needs a FUNCIONARIO row with the right to invoice. The INSERT adds one if the name
    // has none, and the UPDATE grants the right to a row that was already there. The title linked
    // to 7462 is there to be let go.
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (97462, 7462);"
                       "INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (97463, 7463);"
                       "INSERT INTO ZELVA_FIS.CTE_TITULO_RECEBER (ID_CTE, SEQUENCIAL_TITULO_RECEBER) VALUES (7462, 1);"
                       "INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CTE_PERMITIR_FATURAR)"
                       " SELECT 97460, 'Faturista', TRIM(USER), 1 FROM DUAL"
                       "  WHERE NOT EXISTS (SELECT 1 FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER));"
                       "UPDATE ZELVA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 1 WHERE USERNAME = TRIM(USER);"
                       "UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 7463;"));
    auto t = pagina({7462, 7463}, true);
    for (t->Q_Viagem.First(); !t->Q_Viagem.Eof(); t->Q_Viagem.Next()) {
        t->Q_Viagem.Edit();
        t->Q_Viagem.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        t->Q_Viagem.Post();
    }
    responder.expectMessage(QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"));
    EXPECT_THROW(t->btnDesfazerFaturamentoCTeClick(), EAbort);
    // 7462 alone could have been undone, yet it is still closed: the whole selection is checked
    // before the first row is changed.
    EXPECT_EQ(daCTe("FECHADO", 7462), QStringLiteral("1"));

    // The page is not reopened after this, and the second click is accepted, so the check does not
    // rest on the situation read when the page opened.
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = 7463;"));
    responder.expectMessage(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes)
        .expectMessage(QStringLiteral("Processamento Concluído!"));
    t->btnDesfazerFaturamentoCTeClick();

    // "D0" is situation "D" with FECHADO 0, that is, in typing and open again.
    EXPECT_EQ(daCTe("SITUACAO || FECHADO", 7462), QStringLiteral("D0"));
    EXPECT_EQ(daCTe("SITUACAO || FECHADO", 7463), QStringLiteral("D0"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CTE_TITULO_RECEBER WHERE ID_CTE = 7462")),
              QStringLiteral("0"));
    EXPECT_FALSE(database.InTransaction());
}

}  // namespace
}  // namespace zelva::edoc
