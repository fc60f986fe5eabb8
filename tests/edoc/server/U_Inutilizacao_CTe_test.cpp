/*
 * Drives the CT-e voiding dialog by calling its handlers against a test database and a fake
 * document server, then checks the messages shown, the requests sent and the rows recorded. The
 * fixture owns the form and points company 1 at the fake server; abrir() shows the form with a
 * carrier chosen, faixa() writes a range into its query row, and B_InutilizarClick() runs the
 * whole voiding. Expected messages and the server's answer must be set before that click, because
 * the dialogs and the request both happen inside it. Results are read back from the recorded
 * requests, from ZELVA_FIS.CTE_INUTILIZACAO and from the form's own queries.
 */
#include "edoc/server/U_Inutilizacao_CTe.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScopeGuard>

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

const QString kCaminhoInutilizacaoCTe = QStringLiteral("/ManagerAPIWeb/cte/inutiliza");
const QString kPerguntaInutilizacaoCTe = QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?");
// The carriage return is part of the message. The form puts the server's text or the exception's
// text straight after it, so the tests append theirs with no separator of their own.
const QString kProblemasInutilizacaoCTe = QStringLiteral("Problemas ao inutilizar faixa de numeração!\r");

// The dialog on the demo's company 1 (document server, on the test's fake
// server) with its carrier 7401 chosen and a range typed that passes
// every check.
class InutilizacaoCTe : public ::testing::Test {
protected:
    // The form is a member, so it is already built when this runs. The connection and the server's
    // port must be in place before a test calls FormShow(), which is the first step that reads
    // data.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
    }
    // Messages and forms a test expects are judged here, not in the test body. A test that ends
    // with verify() false fails and prints what problems() has gathered.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }

    // The handlers are called directly because no focus moves in a test: setText() puts the code
    // in the box, and edtEmitenteExit() does what leaving the box would do. The range goes in
    // last, into the row the shown form has ready, and a test may overwrite it with another
    // faixa() call.
    void abrir()
    {
        tela.FormShow();
        tela.edtEmitente->setText(QStringLiteral("7401"));
        tela.edtEmitenteExit();
        faixa(QStringLiteral("1"), QStringLiteral("4471"), QStringLiteral("4473"),
              QStringLiteral("Números saltados na emissão"));
    }
    // Writes the four typed fields of the pending row, numbers as text too. A null QString clears
    // its field, so QString() for inicial leaves NUMERO_INICIAL null, which is how the tests below
    // leave a field unfilled.
    void faixa(const QString& serie, const QString& inicial, const QString& final_, const QString& motivo)
    {
        TQuery& q = tela.Q_inutilizacaoCTe;
        const std::pair<const char*, const QString*> campos[] = {
            {"SERIE", &serie}, {"NUMERO_INICIAL", &inicial}, {"NUMERO_FINAL", &final_}, {"MOTIVO", &motivo}};
        for (const auto& [campo, texto] : campos) {
            TField& f = q.FieldByName(QString::fromLatin1(campo));
            // isNull() and not isEmpty() decides: an empty but non-null string would be written as
            // text instead of clearing the field.
            if (texto->isNull())
                f.Clear();
            else
                f.SetAsString(*texto);
        }
    }
    // Copies the requests sent to the CT-e voiding path at the moment of the call. Requests to
    // other paths are left out, so a count of one means one voiding, whatever else the form asked
    // of the server.
    [[nodiscard]] std::vector<FakeDocumentServer::Pedido> envios() const
    {
        std::vector<FakeDocumentServer::Pedido> lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == kCaminhoInutilizacaoCTe)
                lista.push_back(p);
        return lista;
    }
    // Counts the whole table, for all emitters, as text. The demo data holds three rows, so "3"
    // after a test means that nothing was added.
    [[nodiscard]] QString voidings()
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CTE_INUTILIZACAO"));
    }

    // Members are destroyed in reverse order, so the form goes first, while the responder, the
    // server and the database it works with still exist. Keep tela last when adding members.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_Inutilizacao_CTe tela;
};

TEST_F(InutilizacaoCTe, TheDemoCarriersEarlierVoidingsAreListedNewestFirst)
{
    abrir();
    EXPECT_EQ(tela.lblEmitente->text(),
              valor(QStringLiteral("SELECT NOME FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 7401")));
    EXPECT_FALSE(tela.lblEmitente->text().isEmpty());
    EXPECT_EQ(tela.empresaEscolhida(), 1);
    // Zero stands for a company that is no carrier itself; the last test of this fixture shows the
    // other case, where the value is the carrier's number.
    EXPECT_EQ(tela.emitenteDefault(), 0.0);
    TQuery& lista = tela.Q_Inutilizacoes;
    ASSERT_EQ(lista.RecordCount(), 3);
    lista.First();
    EXPECT_EQ(lista.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString(), QStringLiteral("135260000036015"));
}

TEST_F(InutilizacaoCTe, TheSearchListsOnlyTheCarriersThatIssueCTeAndItsChoiceBecomesTheEmitter)
{
    // The library's shared search, as the host creates it at load.
    TF_PesquisaGlobal5 compartilhada;
    // The form reaches the search through this global pointer, which here aims at a local object.
    // The guard is declared after that object and so runs before its destruction, even when the
    // test leaves early, and no later test finds a dangling pointer.
    F_PesquisaGlobal5 = &compartilhada;
    const auto fim = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    // FormShow() is called alone because abrir() would already set 7401 and hide whether the
    // search set it.
    tela.FormShow();
    QStringList listados;
    // Plays the user while the search form is open. All rows are read before the word is typed, so
    // the absence of 7402 comes from the list itself and not from searching for "ROTA".
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(d);
        for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
            listados << pesquisa.Query.FieldByName(QStringLiteral("Emitente")).AsString();
        pesquisa.Word_Search->setText(QStringLiteral("ROTA"));
        pesquisa.B_LocalizaClick();
        return TModalResult(pesquisa.result());
    });
    tela.sbEmitenteClick();
    EXPECT_TRUE(listados.contains(QStringLiteral("7401")));
    // Expresso Vale do Sol carries but issues no CT-e.
    EXPECT_FALSE(listados.contains(QStringLiteral("7402")));
    EXPECT_EQ(tela.edtEmitente->text(), QStringLiteral("7401"));
    // The row keeps the entity's ID_ENTIDADE, not the code shown in the edit box, so the expected
    // value is looked up from code 7401.
    EXPECT_EQ(tela.Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).AsString(),
              valor(QStringLiteral("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 7401")));
    EXPECT_EQ(tela.Q_Inutilizacoes.RecordCount(), 3);
}

// The question comes first, then the check's message, then EAbort leaves the click handler. One
// form serves all the cases, so each case must overwrite the whole range and undo what it did to
// the emitter.
TEST_F(InutilizacaoCTe, EachCheckOfTheTypedRangeStopsWithItsMessageAndSendsNothing)
{
    const QString motivo = QStringLiteral("Numeração saltada");
    const struct {
        const char* caso;
        QString serie, inicial, final_, motivo;
        bool semEmitente;
        QString mensagem;
    } casos[] = {
        {"no initial number", QStringLiteral("1"), QString(), QStringLiteral("10"), motivo, false,
         QStringLiteral("O Campo faixa inicial deve ser preenchido!")},
        {"no final number", QStringLiteral("1"), QStringLiteral("10"), QString(), motivo, false,
         QStringLiteral("O Campo faixa final deve ser preenchido!")},
        {"no series", QString(), QStringLiteral("10"), QStringLiteral("12"), motivo, false,
         QStringLiteral("O Campo Série deve ser preenchido!")},
        {"no emitter", QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), motivo, true,
         QStringLiteral("O Emitente deve ser preenchido!")},
        {"initial above final", QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("10"), motivo, false,
         QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!")},
        // Numbers compare as numbers: as text "9" would come after "10".
        {"9 to 10 is a range", QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("10"),
         QStringLiteral("Numeração salt"), false,
         QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!")},
        {"no reason", QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QString(), false,
         QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!")},
    };
    abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Code 0 leaves the form without an emitter once the exit handler has run. The matching
        // block at the end of the loop puts 7401 back, or later cases would meet a missing emitter
        // as well.
        if (c.semEmitente) {
            tela.edtEmitente->setText(QStringLiteral("0"));
            tela.edtEmitenteExit();
        }
        faixa(c.serie, c.inicial, c.final_, c.motivo);
        responder.expectMessage(kPerguntaInutilizacaoCTe, mrYes).expectMessage(c.mensagem);
        EXPECT_THROW(tela.B_InutilizarClick(), EAbort);
        // The typed values stay for the user to mend.
        EXPECT_EQ(tela.Q_inutilizacaoCTe.FieldByName(QStringLiteral("MOTIVO")).AsString(), c.motivo);
        if (c.semEmitente) {
            tela.edtEmitente->setText(QStringLiteral("7401"));
            tela.edtEmitenteExit();
        }
    }
    EXPECT_TRUE(envios().empty());
    EXPECT_EQ(voidings(), QStringLiteral("3"));
}

TEST_F(InutilizacaoCTe, NoToTheQuestionSendsNothing)
{
    abrir();
    responder.expectMessage(kPerguntaInutilizacaoCTe, mrNo);
    // Answering No returns normally, with no EAbort, unlike a failed check.
    tela.B_InutilizarClick();
    EXPECT_TRUE(envios().empty());
}

TEST_F(InutilizacaoCTe, AnAcceptedRangeIsRecordedWithItsProtocolAndTheServersTextIsShown)
{
    abrir();
    // Fifteen characters are enough.
    faixa(QStringLiteral("1"), QStringLiteral("4471"), QStringLiteral("4473"), QStringLiteral("Falha & emissor"));
    // The answer has three parts split by bars: the protocol, the status and the text. With status
    // 102 the first part is stored as the protocol and the third is shown to the user.
    servidor.responde(kCaminhoInutilizacaoCTe, "135260000099001|102|Inutilizacao de numero homologado");
    responder.expectMessage(kPerguntaInutilizacaoCTe, mrYes)
        .expectMessage(QStringLiteral("Inutilizacao de numero homologado"));
    tela.B_InutilizarClick();

    EXPECT_EQ(tela.protocolo(), QStringLiteral("135260000099001"));
    // Folds the row into one string to compare it at once. NVL turns a null company into "-",
    // which would otherwise vanish in the concatenation, and NVL2 gives "D" for any creation date,
    // so the test does not depend on the clock.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT SERIE || ';' || NUMERO_INICIAL || ';' || NUMERO_FINAL || ';' || MOTIVO || ';' || "
                             "NVL(TO_CHAR(CODIGO_EMPRESA), '-') || ';' || USUARIO_CRIACAO || ';' || "
                             "NVL2(DATA_CRIACAO, 'D', '-') FROM ZELVA_FIS.CTE_INUTILIZACAO "
                             "WHERE NUMERO_PROTOCOLO = '135260000099001' AND ID_ENTIDADE_EMIT = "
                             "(SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 7401)")),
        // The company is no carrier itself: the range is the carrier's alone.
        QString(QStringLiteral("1;4471;4473;Falha & emissor;-;") + valor(QStringLiteral("SELECT USER FROM DUAL"))
                + QStringLiteral(";D")));

    const auto pedidos = envios();
    // ASSERT stops the test here if the count is wrong, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(pedidos.size(), 1U);
    const auto& campos = pedidos.front().campos;
    // Just the length of the year is checked, so the test holds in any year.
    EXPECT_EQ(campos.value(QStringLiteral("Ano")).size(), 2);
    EXPECT_EQ(campos.value(QStringLiteral("cnpj")), QStringLiteral("31222444000109"));
    EXPECT_EQ(campos.value(QStringLiteral("Serie")), QStringLiteral("1"));
    EXPECT_EQ(campos.value(QStringLiteral("CTIni")), QStringLiteral("4471"));
    EXPECT_EQ(campos.value(QStringLiteral("CTFin")), QStringLiteral("4473"));
    EXPECT_EQ(campos.value(QStringLiteral("Justificativa")), QStringLiteral("Falha & emissor"));
    // arquivo repeats the separate fields as Name=value lines in this order, joined by CR LF with
    // none after the last. The "&" in the reason has to arrive whole both here and in
    // Justificativa.
    EXPECT_EQ(campos.value(QStringLiteral("arquivo")),
              QStringLiteral("Ano=") + campos.value(QStringLiteral("Ano"))
                  + QStringLiteral("\r\ncnpj=31222444000109\r\nSerie=1\r\nCTIni=4471\r\nCTFin=4473\r\n"
                                   "Justificativa=Falha & emissor"));
    EXPECT_FALSE(pedidos.front().cookie.isEmpty());

    // The list shows the new range first; the next range starts empty, for
    // the same emitter.
    tela.Q_Inutilizacoes.First();
    EXPECT_EQ(tela.Q_Inutilizacoes.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString(),
              QStringLiteral("135260000099001"));
    EXPECT_TRUE(tela.Q_inutilizacaoCTe.FieldByName(QStringLiteral("SERIE")).IsNull());
    EXPECT_EQ(tela.Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).AsString(),
              valor(QStringLiteral("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 7401")));
}

// Failures after the checks are caught in the click handler and shown after the common prefix, so
// the click returns normally. The same form is clicked four times without retyping, since a failed
// voiding keeps the range.
TEST_F(InutilizacaoCTe, ARefusedOrFailedRangeRecordsNothing)
{
    const struct {
        const char* caso;
        QByteArray resposta;
        int status;
        QString texto;
    } casos[] = {
        {"the server's exception", "Exception,EInutilizacao,Rejeicao: Ja existe pedido de inutilizacao", 200,
         QStringLiteral("Rejeicao: Ja existe pedido de inutilizacao")},
        {"a rejection with code 102 inside", "135|102|REJEICAO: faixa, numero utilizado", 200,
         QStringLiteral(" numero utilizado")},
        {"an answer without 102", "0|241|Um numero da faixa ja foi utilizado", 200,
         QStringLiteral("0|241|Um numero da faixa ja foi utilizado")},
        {"a server error", "falha interna", 500,
         QStringLiteral("O servidor de documentos respondeu 500 a POST /ManagerAPIWeb/cte/inutiliza: falha interna")},
    };
    abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        servidor.responde(kCaminhoInutilizacaoCTe, c.resposta, c.status);
        responder.expectMessage(kPerguntaInutilizacaoCTe, mrYes).expectMessage(kProblemasInutilizacaoCTe + c.texto);
        tela.B_InutilizarClick();
    }
    EXPECT_EQ(envios().size(), 4U);
    EXPECT_EQ(voidings(), QStringLiteral("3"));
    EXPECT_EQ(tela.Q_inutilizacaoCTe.FieldByName(QStringLiteral("NUMERO_FINAL")).AsString(), QStringLiteral("4473"));
}

// The notice about the service ends in an abort, which the click handler catches and reports as
// "Operation aborted". That makes three messages in a fixed order and no exception for the caller.
TEST_F(InutilizacaoCTe, ACompanyWhoseTransportIsNotTheServerIsToldTheServiceIsGone)
{
    abrir();
    tela.escolherEmpresa(2);
    // The change handler is called by hand after the company is chosen, as the combo box would do
    // for a user. The emitter and the range are then entered for the new company.
    tela.DBLookupComboBox1Change();
    tela.edtEmitente->setText(QStringLiteral("7401"));
    tela.edtEmitenteExit();
    faixa(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Numeração saltada"));
    responder.expectMessage(kPerguntaInutilizacaoCTe, mrYes)
        .expectMessage(QStringLiteral(
            "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o serviço de "
            "Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001"))
        .expectMessage(kProblemasInutilizacaoCTe + QStringLiteral("Operation aborted"));
    tela.B_InutilizarClick();
    EXPECT_TRUE(envios().empty());
    EXPECT_EQ(voidings(), QStringLiteral("3"));
}

TEST_F(InutilizacaoCTe, ACompanyWithoutDocumentSettingsIsToldSoAndSendsNothing)
{
    // Just company 2 loses its settings, so the form still opens normally on company 1 before the
    // switch.
    run(QStringLiteral("DELETE FROM ZELVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 2;"));
    abrir();
    tela.escolherEmpresa(2);
    tela.DBLookupComboBox1Change();
    faixa(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Numeração saltada"));
    responder.expectMessage(kPerguntaInutilizacaoCTe, mrYes)
        .expectMessage(QStringLiteral("Parâmetros não cadastrados para empresa 2! Por Favor verifique!"))
        .expectMessage(kProblemasInutilizacaoCTe + QStringLiteral("Operation aborted"));
    tela.B_InutilizarClick();
    EXPECT_TRUE(envios().empty());
}

TEST_F(InutilizacaoCTe, ACompanyThatIsItsOwnCarrierTakesItAsEmitterAndKeepsItsCode)
{
    // The rows must exist before FormShow(), which then fills in the emitter without any typing.
    // ID and code are the same number here, so 88001 below does not tell which of the two a value
    // holds.
    run(
        QStringLiteral("INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CNPJ_CPF)"
                       " VALUES (88001, 88001, 'Ipê Amarelo Transportes', 'J', '11.222.333/0001-81');"
                       "INSERT INTO ZELVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL,"
                       " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (88001, 88001, 'Ipê Amarelo Transportes', 1);"));
    tela.FormShow();
    EXPECT_EQ(tela.edtEmitente->text(), QStringLiteral("88001"));
    EXPECT_EQ(tela.lblEmitente->text(), QStringLiteral("Ipê Amarelo Transportes"));
    EXPECT_EQ(tela.emitenteDefault(), 88001.0);
    // A range of one number is valid: initial and final may be equal.
    faixa(QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("Numeração saltada"));
    servidor.responde(kCaminhoInutilizacaoCTe, "135260000099002|102|Inutilizacao homologada");
    responder.expectMessage(kPerguntaInutilizacaoCTe, mrYes).expectMessage(QStringLiteral("Inutilizacao homologada"));
    tela.B_InutilizarClick();
    // The company's code is recorded here because the emitter is the company's own carrier; for
    // carrier 7401 the same column stays null.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_FIS.CTE_INUTILIZACAO WHERE ID_ENTIDADE_EMIT = 88001")),
        QStringLiteral("1"));
    ASSERT_EQ(envios().size(), 1U);
    // The stored 11.222.333/0001-81 is sent as digits alone.
    EXPECT_EQ(envios().front().campos.value(QStringLiteral("cnpj")), QStringLiteral("11222333000181"));
}

}  // namespace
}  // namespace zelva::edoc
