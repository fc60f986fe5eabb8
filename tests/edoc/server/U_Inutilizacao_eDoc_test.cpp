/*
 * Runs the voiding form for NF-e and service notes against a test database, with voidings going
 * either to a fake document server or to a recording kit. The fixture readies the database, server
 * and message responder, while each test builds its own form, so settings such as the messenger
 * can be changed before the form reads them. digita() fills the pending row and
 * B_InutilizarClick() asks, checks, sends and records in one call, so answers and expected
 * messages are set up before it. Tests then compare the requests, the rows of
 * ZELVA_MAT.INUTILIZACAO_NFE and the state of the form's query, where dsInsert means that the
 * typed range is still pending.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "edoc/kit/ComponenteKit.h"
#include "edoc/kit/KitGravador.h"
#include "edoc/server/U_Inutilizacao_eDoc.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

const QString kPerguntaInutilizacaoNFe = QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?");
const QString kMotivoInutilizacaoNFe = QStringLiteral("Numeração pulada por falha na emissão");

// The voiding form of company 1 (the demo's, messenger "M", NFS-e series
// S1) over the test's document server.
class InutilizacaoEdoc : public ::testing::Test {
protected:
    // Each test creates its form after this has run, so a form finds the connection open and
    // company 1 aimed at the fake server's port.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(
            QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
    }
    // Ends the script of expected messages: a test passes only if verify() agrees that it was
    // played as written.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // The form shown for the kind, the range typed into a new row.
    void digita(TF_Inutilizacao_eDoc& tela, const QVariant& serie, const QVariant& inicial, const QVariant& final_,
                const QString& motivo)
    {
        TQuery& q = tela.Q_inutilizacaoEdoc;
        q.Edit();
        q.FieldByName(QStringLiteral("SERIE")).SetValue(serie);
        q.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(inicial);
        q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(final_);
        q.FieldByName(QStringLiteral("MOTIVO")).SetAsString(motivo);
    }
    // Takes the path as a parameter because NF-e and service notes are sent to different ones, and
    // a test may need to show that one was used and the other was not.
    [[nodiscard]] std::vector<FakeDocumentServer::Pedido> pedidos(const QString& caminho) const
    {
        std::vector<FakeDocumentServer::Pedido> lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                lista.push_back(p);
        return lista;
    }
    QString valor(const QString& sql) { return tdb.value(sql); }
    // Counts every row, whatever its company, series or protocol, so it can differ from the number
    // of rows the form lists. The demo data has four.
    QString inutilizacoes() { return valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.INUTILIZACAO_NFE")); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
};

// Each check stops the voiding with its own message before anything is
// sent; the typed values stay for the user to mend.
TEST_F(InutilizacaoEdoc, EachCheckOfTheTypedRangeStopsBeforeSending)
{
    struct Caso {
        QVariant serie, inicial, final_;
        QString motivo;
        const char* mensagem;
    };
    // Each case breaks one rule and keeps the rest valid, so its message can come from that rule
    // alone. For example 120 to 110 is a reversed range with a good reason, and "Catorze letras"
    // has 14 characters, one short of enough.
    const Caso casos[] = {
        {QStringLiteral("1"), QVariant(), 12, kMotivoInutilizacaoNFe, "O Campo faixa inicial deve ser preenchido!"},
        {QStringLiteral("1"), 10, QVariant(), kMotivoInutilizacaoNFe, "O Campo faixa final deve ser preenchido!"},
        {QVariant(), 10, 12, kMotivoInutilizacaoNFe, "O Campo Série deve ser preenchido!"},
        {QStringLiteral("1"), 120, 110, kMotivoInutilizacaoNFe,
         "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        {QStringLiteral("1"), 10, 12, QStringLiteral("Catorze letras"),
         "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
        {QStringLiteral("1"), 10, 12, QString(), "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        // A new form for each case keeps one case's typed values out of the next.
        TF_Inutilizacao_eDoc tela;
        tela.FormShow();
        digita(tela, caso.serie, caso.inicial, caso.final_, caso.motivo);
        responder.expectMessage(kPerguntaInutilizacaoNFe, mrYes);
        // The messages are held as narrow literals with accented letters, so they have to be read
        // as UTF-8 to match what the form shows.
        responder.expectMessage(QString::fromUtf8(caso.mensagem));
        EXPECT_THROW(tela.B_InutilizarClick(), EAbort);
        EXPECT_EQ(tela.Q_inutilizacaoEdoc.State(), dsInsert);
    }
    // Looks at all paths, not just the voiding one: a failed check must come before any contact
    // with the server.
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_EQ(inutilizacoes(), QStringLiteral("4"));
}

TEST_F(InutilizacaoEdoc, NoToTheQuestionSendsNothing)
{
    TF_Inutilizacao_eDoc tela;
    tela.FormShow();
    digita(tela, QStringLiteral("1"), 10, 12, kMotivoInutilizacaoNFe);
    responder.expectMessage(kPerguntaInutilizacaoNFe, mrNo);
    tela.B_InutilizarClick();
    EXPECT_TRUE(servidor.pedidos().empty());
}

// An accepted range is recorded with the answer's protocol and the
// operation chosen when the typing began; the list shows it first and the
// form is ready for the next range. A reason of exactly 15 characters
// passes.
TEST_F(InutilizacaoEdoc, AnAcceptedRangeIsRecordedWithItsProtocol)
{
    TF_Inutilizacao_eDoc tela;
    // The kind is set before FormShow() because the list loaded there depends on it: 0 is for NF-e
    // and 1 for service notes.
    tela.setarTipoInutilizacao(0);
    tela.FormShow();
    const int antes = tela.Q_Inutilizacoes.RecordCount();
    // Index 0 is chosen before digita() starts the row and index 1 after it. The recorded
    // operation is 0, so the value is taken when editing begins and a later change of the combo
    // box does not reach the row.
    tela.cmbOperacao->setCurrentIndex(0);
    digita(tela, QStringLiteral("1"), 4901, 4903, QStringLiteral("Quinze & letras"));
    tela.cmbOperacao->setCurrentIndex(1);
    // The text shown to the user is what follows the comma, while the protocol and the status 102
    // come from the first two parts between bars.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"),
                      "135260004901777|102|,Inutilizacao de numero homologado");
    responder.expectMessage(kPerguntaInutilizacaoNFe, mrYes);
    responder.expectMessage(QStringLiteral("Inutilizacao de numero homologado"));
    tela.B_InutilizarClick();

    const auto enviados = pedidos(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"));
    // Must be an ASSERT, since front() below needs at least one request.
    ASSERT_EQ(enviados.size(), 1U);
    const auto& campos = enviados.front().campos;
    EXPECT_EQ(campos.value(QStringLiteral("Serie")), QStringLiteral("1"));
    EXPECT_EQ(campos.value(QStringLiteral("NFIni")), QStringLiteral("4901"));
    EXPECT_EQ(campos.value(QStringLiteral("NFFin")), QStringLiteral("4903"));
    EXPECT_EQ(campos.value(QStringLiteral("Justificativa")), QStringLiteral("Quinze & letras"));
    EXPECT_EQ(campos.value(QStringLiteral("Ano")).size(), 2);
    // These two values come from the company's data, so the test asks just that they are filled.
    EXPECT_FALSE(campos.value(QStringLiteral("CNPJ")).isEmpty());
    EXPECT_FALSE(campos.value(QStringLiteral("Grupo")).isEmpty());

    // The expected string reads protocol, operation, company, series, then the range:
    // 135260004901777, 0, 1, 1, 4901-4903.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT NUMERO_PROTOCOLO || '/' || INDICADOR_OPERACAO || '/' || CODIGO_EMPRESA || '/'"
                             " || SERIE || '/' || NUMERO_INICIAL || '-' || NUMERO_FINAL"
                             " FROM ZELVA_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 4901")),
        QStringLiteral("135260004901777/0/1/1/4901-4903"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 4901"
                                   " AND USUARIO_CRIACAO IS NOT NULL AND DATA_CRIACAO IS NOT NULL")),
              QStringLiteral("1"));
    EXPECT_EQ(tela.protocolo(), QStringLiteral("135260004901777"));
    EXPECT_EQ(tela.Q_Inutilizacoes.RecordCount(), antes + 1);
    // No First() is called before this read: after a success the form itself leaves the refreshed
    // list on the new range.
    EXPECT_EQ(tela.Q_Inutilizacoes.FieldByName(QStringLiteral("NUMERO_INICIAL")).AsInteger(), 4901);
    // The posted row is gone from the input query, which is back in browse state and empty, so the
    // next Edit() starts a new range and does not change the recorded one.
    EXPECT_EQ(tela.Q_inutilizacaoEdoc.State(), dsBrowse);
    EXPECT_TRUE(tela.Q_inutilizacaoEdoc.IsEmpty());
}

// A refusal, an exception or a status other than 102 shows what the server
// said after its first two fields, and records nothing.
TEST_F(InutilizacaoEdoc, ARefusedRangeRecordsNothing)
{
    struct Caso {
        QByteArray resposta;
        const char* mostrado;
    };
    // With a comma in the answer, the text after the last one is shown, so the first case keeps
    // its leading space. The third has no comma and is shown whole, protocol and status included;
    // its first part looks like a protocol, yet status 563 keeps it from being recorded.
    const Caso casos[] = {
        {"0|241|Rejeicao, Um numero da faixa ja foi utilizado", " Um numero da faixa ja foi utilizado"},
        {"EXCEPTION,Erro,Servidor indisponivel", "Servidor indisponivel"},
        {"135260000000001|563|Faixa ja inutilizada", "135260000000001|563|Faixa ja inutilizada"},
    };
    const QString antes = inutilizacoes();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.resposta.toStdString());
        TF_Inutilizacao_eDoc tela;
        tela.FormShow();
        digita(tela, QStringLiteral("1"), 5001, 5002, kMotivoInutilizacaoNFe);
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"), caso.resposta);
        responder.expectMessage(kPerguntaInutilizacaoNFe, mrYes);
        responder.expectMessage(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r")
                                + QString::fromUtf8(caso.mostrado));
        tela.B_InutilizarClick();
        // The row is still pending after a refusal, so the user can correct it or try again.
        EXPECT_EQ(tela.Q_inutilizacaoEdoc.State(), dsInsert);
    }
    EXPECT_EQ(inutilizacoes(), antes);
}

// Service notes go to the server's NFS-e path whatever the messenger, and
// the list holds only ranges of the company's service-note series.
TEST_F(InutilizacaoEdoc, ServiceNotesGoToTheirPathAndListTheirSeries)
{
    // With messenger K an NF-e voiding would go through the kit. Setting it here, with no kit
    // installed, shows that service notes take the server's path all the same.
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET MENSAGEIRO = 'K' WHERE CODIGO_EMPRESA = 1;"));
    TF_Inutilizacao_eDoc tela;
    tela.setarTipoInutilizacao(1);
    tela.FormShow();
    // An empty list would let the loop below pass without checking a row, so the test stops here
    // first.
    ASSERT_GT(tela.Q_Inutilizacoes.RecordCount(), 0);
    for (tela.Q_Inutilizacoes.First(); !tela.Q_Inutilizacoes.Eof(); tela.Q_Inutilizacoes.Next()) {
        EXPECT_EQ(tela.Q_Inutilizacoes.FieldByName(QStringLiteral("SERIE")).AsString(), QStringLiteral("S1"));
        // The rows read "M" although the company was switched to "K" above.
        EXPECT_EQ(tela.Q_Inutilizacoes.FieldByName(QStringLiteral("MENSAGEIRO")).AsString(), QStringLiteral("M"));
    }
    digita(tela, QStringLiteral("S1"), 310, 311, kMotivoInutilizacaoNFe);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/inutiliza"), "135260000310001|102|,RPS inutilizados");
    responder.expectMessage(kPerguntaInutilizacaoNFe, mrYes);
    responder.expectMessage(QStringLiteral("RPS inutilizados"));
    tela.B_InutilizarClick();
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/nfse/inutiliza")).size(), 1U);
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza")).empty());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM ZELVA_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 310")),
        QStringLiteral("135260000310001"));
}

// The NF-e list leaves out ranges without protocol and those of other
// companies, newest first.
TEST_F(InutilizacaoEdoc, TheNFeListHoldsTheCompanysProtocolledRangesNewestFirst)
{
    // The added row belongs to company 2, has a protocol and carries the current date. If the
    // company filter were lost, it would therefore appear in the list and make the comparison
    // fail.
    tdb.connection().runScript(
        QStringLiteral("INSERT INTO ZELVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, "
                       "NUMERO_FINAL, CODIGO_EMPRESA,"
                       " NUMERO_PROTOCOLO, DATA_CRIACAO) VALUES (1, '1', 1, 2, 2, '999', SYSDATE);"));
    TF_Inutilizacao_eDoc tela;
    tela.FormShow();
    QStringList faixas;
    for (tela.Q_Inutilizacoes.First(); !tela.Q_Inutilizacoes.Eof(); tela.Q_Inutilizacoes.Next())
        faixas << tela.Q_Inutilizacoes.FieldByName(QStringLiteral("NUMERO_INICIAL")).AsString();
    // The order follows age and not number: 290 comes before 4702 and 4410.
    EXPECT_EQ(faixas, (QStringList{QStringLiteral("290"), QStringLiteral("4702"), QStringLiteral("4410")}));
}

// A company whose NF-e go through the kit voids there: the authority's
// code and reason are shown whatever they are, and only 102 records the
// range, with its protocol and the whole answer.
TEST_F(InutilizacaoEdoc, TheKitRoadRecordsOnlyAnAcceptedRangeWithItsAnswer)
{
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET MENSAGEIRO = 'K' WHERE CODIGO_EMPRESA = 1;"));
    KitGravador kit;
    // The factory must be in place before the form is used, so that the form gets the recording
    // kit. The kit is declared first and so outlives the scope that hands it out.
    const FabricaComponenteKitScope fabrica(kit.fabrica());
    // Builds the authority's answer for a given code and reason. The protocol is present in a
    // refusal too, so finding one proves nothing; cStat has to decide whether the range is
    // recorded.
    const auto resposta = [](const char* codigo, const char* motivo) {
        return QStringLiteral(
                   "<retInutNFe versao=\"4.00\"><infInut><tpAmb>2</tpAmb><cStat>%1</cStat>"
                   "<xMotivo>%2</xMotivo><nProt>135260005001999</nProt>"
                   "<dhRecbto>2026-12-29T10:00:00-03:00</dhRecbto></infInut></retInutNFe>")
            .arg(QString::fromLatin1(codigo), QString::fromLatin1(motivo));
    };
    const QString antes = inutilizacoes();
    {
        TF_Inutilizacao_eDoc tela;
        tela.FormShow();
        digita(tela, QStringLiteral("1"), 5001, 5002, kMotivoInutilizacaoNFe);
        kit.respostaInutilizacao = resposta("241", "Rejeicao: Um numero da faixa ja foi utilizado");
        responder.expectMessage(kPerguntaInutilizacaoNFe, mrYes);
        responder.expectMessage(QStringLiteral("241 - Rejeicao: Um numero da faixa ja foi utilizado"));
        tela.B_InutilizarClick();
        EXPECT_EQ(inutilizacoes(), antes);
        // The refused range is still pending, so the second click below sends the same numbers
        // again with no new digita().
        EXPECT_EQ(tela.Q_inutilizacaoEdoc.State(), dsInsert);

        kit.respostaInutilizacao = resposta("102", "Inutilizacao de numero homologado");
        responder.expectMessage(kPerguntaInutilizacaoNFe, mrYes);
        responder.expectMessage(QStringLiteral("102 - Inutilizacao de numero homologado"));
        tela.B_InutilizarClick();
    }
    // The kit replaces the document server completely on this road: not one request reaches it.
    EXPECT_TRUE(servidor.pedidos().empty());
    ASSERT_FALSE(kit.chamadas.filter(QStringLiteral("NFe.InutilizarNF(")).isEmpty());
    // The form called the kit twice, once for each click, and the last call is the accepted one.
    // The ASSERT above is needed because constLast() on an empty list is undefined.
    const QString chamada = kit.chamadas.filter(QStringLiteral("NFe.InutilizarNF(")).constLast();
    // The first argument is empty, hence the comma right after the bracket. The end fixes series
    // 1, the range 5001 to 5002 and the reason; whatever stands between the two is left unchecked.
    EXPECT_TRUE(chamada.startsWith(QStringLiteral("NFe.InutilizarNF(, ")));
    EXPECT_TRUE(chamada.endsWith(QStringLiteral(", 55, 1, 5001, 5002, ") + kMotivoInutilizacaoNFe + u')'))
        << chamada.toStdString();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM ZELVA_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 5001")),
        QStringLiteral("135260005001999"));
    // The answer is stored unchanged, so it equals the string the kit returned.
    EXPECT_EQ(valor(QStringLiteral("SELECT XML FROM ZELVA_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 5001")),
              resposta("102", "Inutilizacao de numero homologado"));
}

TEST_F(InutilizacaoEdoc, TheOperationChangesWithTheMouseOnly)
{
    TF_Inutilizacao_eDoc tela;
    // The start at index 1 matters: Up would move an ordinary combo box to index 0, whereas from
    // index 0 it could not move and the test would prove nothing.
    ASSERT_EQ(tela.cmbOperacao->currentIndex(), 1);
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(tela.cmbOperacao, &tecla);
    EXPECT_EQ(tela.cmbOperacao->currentIndex(), 1);
}

}  // namespace
}  // namespace zelva::edoc
