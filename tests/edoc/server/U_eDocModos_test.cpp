/*
 * Drives the transmission modes and the server status of TF_eDoc against a fake document server on
 * the local machine. A test scripts the server's reply and the expected dialogs, calls the form's
 * handler directly, then checks both the widgets and the queries the server received. Replies and
 * dialogs must be scripted before the handler runs, because the request is made inside it. Timer
 * handlers are called by hand, so no test waits for an interval to pass.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "edoc/server/U_eDoc.h"
#include "platform/core/Errors.h"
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

const QString kStatusPath = QStringLiteral("/ManagerAPIWeb/nfe/status");

// Builds a status reply as the server words it, with the given mode after MODOATUAL. For example
// status("SVCAN") carries MODOATUAL=SVCAN, which the form turns into item 2 of the mode combo,
// while AMBIENTE and SCAN feed two labels.
QByteArray status(const char* modo)
{
    return QStringLiteral(
               "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=%1\r\nSCAN=Desativado;\r\nNORMAL=Em operação|\r\n"
               "[Estatística]\r\nEnviadas=3")
        .arg(QString::fromLatin1(modo))
        .toUtf8();
}

// Demo note 9001 of company 1 on the test's document server.
class ModosTela : public ::testing::Test {
protected:
    // The order matters: the connection first, then the fake server's port in the company's
    // parameters, then a reply for the mode path, and only then the note. prepararNFe() thus finds
    // the server's address and an answer in place. If it fails, the ASSERT ends SetUp and the test
    // body is not run.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "31/12/2099 23:59:59");
        ASSERT_TRUE(tela.prepararNFe(9001));
        tela.carregarModosNFe();
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Gives the query strings received on one path, one entry per request and repeats included.
    // Its size is therefore the number of times the form asked, and an empty list means it did not
    // ask at all.
    [[nodiscard]] QStringList consultas(const QString& caminho) const
    {
        QStringList lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                lista << p.consulta;
        return lista;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // Names the fake server's certificate file as the CA file for the form's requests. It stands
    // before tela because members are built in order of declaration, so the variable is set by the
    // time the form is constructed.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
};

// A good status reply fills the labels, moves the combo to the server's mode and starts the
// waiting time before the next query.
TEST_F(ModosTela, TheStatusSetsLabelsAndModeThenCoolsDown)
{
    servidor.responde(kStatusPath, status("SVCAN"));
    tela.btnAtualizaStatusClick();
    EXPECT_EQ(tela.lblAmbiente->text(), QStringLiteral("Homologação"));
    EXPECT_EQ(tela.lblScan->text(), QStringLiteral("Desativado"));
    EXPECT_EQ(tela.comboModo->currentIndex(), 2);
    // Item 2 is either SVC-AN or SVC-RS, depending on the company, so the expected code follows
    // the text: 6 for SVC-AN and 7 for the other.
    EXPECT_EQ(tela.lerModoNFe().codigo, tela.comboModo->currentText() == u"SVC-AN" ? 6 : 7);
    EXPECT_TRUE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));
    EXPECT_FALSE(tela.btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(tela.TimerAtualizaStatus->isActive());
    // The interval is in milliseconds: 180000 is three minutes, during which the button stays
    // disabled.
    EXPECT_EQ(tela.TimerAtualizaStatus->interval(), 180000);

    // A second press while cooling down asks nothing.
    tela.btnAtualizaStatusClick();
    EXPECT_EQ(consultas(kStatusPath).size(), 1);
    // The timer's handler ends the waiting time: it enables the button and stops the timer, so it
    // fires once per status query.
    tela.TimerAtualizaStatusTimer();
    EXPECT_TRUE(tela.btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(tela.TimerAtualizaStatus->isActive());
}

// A reply that begins with EXCEPTION is a failure even though the server answered. The panel takes
// the place of the progress box, and no waiting time is started.
TEST_F(ModosTela, AnExpiredCertificateShowsTheFailurePanel)
{
    servidor.responde(kStatusPath, "EXCEPTION|Certificado vencido em 01/12/2026 10:00:00 renove-o ja");
    tela.btnAtualizaStatusClick();
    EXPECT_TRUE(tela.pnlStatusComunicacaoManager->isVisibleTo(&tela));
    // Only the start of the message is compared, up to the date; the rest of the server's sentence
    // is left open.
    EXPECT_TRUE(tela.MemoMensagemFalhaComunicacao->toPlainText().contains(
        QStringLiteral("Atenção! Certificado vencido em 01/12/2026")));
    EXPECT_FALSE(tela.GroupBoxProgresso->isVisibleTo(&tela));
    EXPECT_FALSE(tela.TimerAtualizaStatus->isActive());
}

// The switch runs in three steps: the user confirms, the server is asked, and after its OK the
// user is told to give a reason.
TEST_F(ModosTela, SwitchingToContingencyAsksTheServerAndShowsTheReason)
{
    // Item 3 is EPEC; it reaches the server as Modo=EPEC and the user as "Contingência EPEC".
    tela.comboModo->setCurrentIndex(3);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "OK|Modo alterado");
    responder.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    responder.expectMessage(QStringLiteral(
        "Modo de Emissão alterado com sucesso para Contingência EPEC\nInforme o Motivo da Contingência."));
    tela.comboModoCloseUp();
    EXPECT_TRUE(consultas(QStringLiteral("/ManagerAPIWeb/nfe/modo")).contains(QStringLiteral("Modo=EPEC")));
    EXPECT_TRUE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));
}

// The permission is checked before the confirmation and before the server: the refusal is the only
// dialog scripted, and the combo falls back to Normal.
TEST_F(ModosTela, AUserWhoMayNotChangeDocumentsCannotSwitchTheServer)
{
    tela.comboModo->setCurrentIndex(3);
    // The second session belongs to this test and ends with it, while database and the form live
    // on in the fixture. The first connection must be put back before the end of the test, or
    // database would keep a pointer to a closed session.
    const auto consulta = tdb.login(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    database.SetHandle(consulta.get());
    responder.expectMessage(
        QStringLiteral("Atenção! O usuário CONSULTA não tem permissão para alterar documentos fiscais (falta "
                       "UPDATE em ZELVA_NFE.NOTA_FISCAL)."));
    tela.comboModoCloseUp();
    database.SetHandle(&tdb.connection());
    EXPECT_EQ(tela.comboModo->currentIndex(), 0);
    // Requests that only read the mode, such as getconfig, use the same path. The filter keeps
    // those that carry "Modo=", which are the attempts to switch.
    EXPECT_TRUE(consultas(QStringLiteral("/ManagerAPIWeb/nfe/modo")).filter(QStringLiteral("Modo=")).isEmpty());
}

// A forbidden FS-DA keeps its place in the combo with another label, so the indexes of the items
// after it do not shift. Both ways of choosing it, the change of index and the closing of the
// list, lead back to item 0.
TEST_F(ModosTela, FSDAForbiddenGoesBackToNormalWithoutAsking)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1;"));
    tela.carregarModosNFe();
    EXPECT_EQ(tela.comboModo->itemText(1), QStringLiteral("FS-DA (Desabilitado)"));
    tela.comboModo->setCurrentIndex(1);
    EXPECT_EQ(tela.comboModo->currentIndex(), 0);
    {
        // With signals on, the change of index is undone at once, as just checked. Blocking them
        // leaves item 1 selected, so that comboModoCloseUp() meets it and has to refuse it by its
        // own check.
        const QSignalBlocker bloqueio(tela.comboModo);
        tela.comboModo->setCurrentIndex(1);
    }
    responder.expectMessage(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."));
    tela.comboModoCloseUp();
    EXPECT_EQ(tela.comboModo->currentIndex(), 0);
    EXPECT_TRUE(consultas(QStringLiteral("/ManagerAPIWeb/nfe/modo")).filter(QStringLiteral("Modo=")).isEmpty());
}

// The note is put into situation P with emission form 4, which makes it the one note the alert
// counts.
TEST_F(ModosTela, TheEPECAlertShowsTheNotesLeftInContingency)
{
    run(
        QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5"
                       " WHERE CODIGO_EMPRESA = 1;"
                       "UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4,"
                       " CHAVE_ACESSO = '35261211222333000181550010000190014482137058' WHERE ID_NOTA_FISCAL = 9001;"));
    // The interval comes from the company's parameter in minutes and is set in milliseconds: 5
    // becomes 5 * 60 * 1000 = 300000.
    tela.HabilitarControleContingenciaEPEC(true);
    EXPECT_TRUE(tela.TimerStandBy->isActive());
    EXPECT_EQ(tela.TimerStandBy->interval(), 300000);
    tela.TimerStandByTimer();
    EXPECT_TRUE(tela.pnlAlerta->isVisibleTo(&tela));
    EXPECT_EQ(tela.lblTextoDocumentosPendentes->text(),
              QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)"));
}

// Reads the mode with the getconfig query and not from the status reply, so this answer has lines
// of name=value.
TEST_F(ModosTela, TheServerModeOnOpeningSelectsItsItem)
{
    // The server's word is matched without regard to case: "svcan" selects item 2 just as SVCAN
    // does in the status.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "Ambiente=2\r\nModoOperacao=svcan\r\n");
    tela.carregarModoEmissao();
    EXPECT_TRUE(consultas(QStringLiteral("/ManagerAPIWeb/nfe/modo")).contains(QStringLiteral("getconfig")));
    EXPECT_EQ(tela.comboModo->currentIndex(), 2);
    EXPECT_TRUE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));
    EXPECT_FALSE(tela.pnlStatusComunicacaoManager->isVisibleTo(&tela));
    EXPECT_FALSE(tela.FSemControle);

    // A word the combo does not know leaves it as it stands.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "ModoOperacao=SCAN\r\n");
    tela.carregarModoEmissao();
    EXPECT_EQ(tela.comboModo->currentIndex(), 2);
}

// An HTTP error counts as no contact with the server: FSemControle is set, the panel replaces the
// progress and manager boxes, and sending is disabled.
TEST_F(ModosTela, AnUnreachableServerOnOpeningShowsTheFailureAndStopsSending)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "fora do ar", 503);
    tela.carregarModoEmissao();
    EXPECT_TRUE(tela.FSemControle);
    EXPECT_TRUE(tela.pnlStatusComunicacaoManager->isVisibleTo(&tela));
    const QString texto = tela.MemoMensagemFalhaComunicacao->toPlainText();
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")))
        << texto.toStdString();
    // The cause of the failure stands in brackets at the end. Its wording is not compared, only
    // that the bracket is closed.
    EXPECT_TRUE(texto.endsWith(u']'));
    EXPECT_FALSE(tela.GroupBoxProgresso->isVisibleTo(&tela));
    EXPECT_FALSE(tela.GroupBoxGerenciador->isVisibleTo(&tela));
    EXPECT_FALSE(tela.btnEnvia->isEnabled());

    // The same method with false takes the panel away and brings back the progress box and the
    // send button.
    tela.exibirFalhaComunicacao(false);
    EXPECT_FALSE(tela.pnlStatusComunicacaoManager->isVisibleTo(&tela));
    EXPECT_TRUE(tela.GroupBoxProgresso->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnEnvia->isEnabled());
}

TEST_F(ModosTela, TheEPECListOpensOnlyInNormalMode)
{
    int aberturas = 0;
    // The form opens the list through this replaceable function; here it only counts, so no window
    // appears. The counter is captured by reference and must outlive the clicks.
    tela.abrirContingenciaEPEC = [&aberturas] { ++aberturas; };
    tela.comboModo->setCurrentIndex(0);
    tela.btnContingenciaClick();
    EXPECT_EQ(aberturas, 1);

    {
        // Only the selected item is to change here, without the combo's own reaction to it.
        const QSignalBlocker bloqueio(tela.comboModo);
        tela.comboModo->setCurrentIndex(3);
    }
    responder.expectMessage(QStringLiteral(
        "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
    // The refusal shows its message and then throws EAbort, so a caller's later steps are skipped
    // too. The count stays at 1.
    EXPECT_THROW(tela.btnContingenciaClick(), EAbort);
    EXPECT_EQ(aberturas, 1);
}

// With no function assigned to abrirContingenciaEPEC, the click ends in a message and does not
// throw, unlike the refusal outside Normal mode.
TEST_F(ModosTela, WithoutTheEPECListTheUserHearsItIsNotThereYet)
{
    tela.comboModo->setCurrentIndex(0);
    responder.expectMessage(
        QStringLiteral("Atenção! A lista de notas em contingência EPEC (TF_eDocContingenciaEPEC) "
                       "ainda não está disponível nesta versão."));
    tela.btnContingenciaClick();
}

TEST_F(ModosTela, AnAnsweredNoteShowsItsNewNumberInTheGrid)
{
    // Changes the note behind the grid's back: Q_NFe was opened in SetUp and still holds the
    // earlier number.
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 777, SERIE = 2,"
                       " CHAVE_ACESSO = '35261211222333000181550020000007771482137058' WHERE ID_NOTA_FISCAL = 9001;"));
    TQuery resposta;
    // The answer's row starts with zeros and a NULL key, so the 777 found in it later can only
    // have been read from the table by the note's id. The CAST gives the key column room for its
    // 44 characters.
    resposta.SQL.Add(
        QStringLiteral("SELECT ID_NOTA_FISCAL, 0 NUMERO_DOCUMENTO, 0 SERIE, CAST(NULL AS VARCHAR2(44))"
                       " CHAVE_ACESSO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001"));
    // Cached updates let the method write into this result set without the change going to the
    // table.
    resposta.CachedUpdates = true;
    resposta.Open();
    tela.atualizarNumeroNotaSelecionada(resposta);
    EXPECT_EQ(resposta.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 777);
    EXPECT_EQ(tela.Q_NFe.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(), 777);
    EXPECT_EQ(tela.Q_NFe.FieldByName(QStringLiteral("SERIE")).AsString(), QStringLiteral("2"));
    EXPECT_EQ(tela.Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
              QStringLiteral("35261211222333000181550020000007771482137058"));
}

// The manifests' server mode, asked by the combo's text: its contingency
// asks for the reason; a refusal shows its box and the manifests' status.
TEST_F(ModosTela, TheManifestsModeIsSwitchedByItsName)
{
    const QString modo = QStringLiteral("/ManagerAPIWeb/mdfe/modo");
    servidor.responde(modo, "OK|Modo alterado");
    responder.expectMessage(
        QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."));
    tela.alterarModoMDFe(QStringLiteral("Contingência"));
    // The combo's text is sent as it stands, percent-encoded in UTF-8, so "ê" becomes %C3%AA.
    // Comparing the whole list also shows that one request was made. No confirmation is scripted,
    // because that question belongs to comboModoCloseUp(), which is not called here.
    EXPECT_EQ(consultas(modo), QStringList{QStringLiteral("Modo=Conting%C3%AAncia")});
    EXPECT_TRUE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));

    servidor.responde(modo, "OK|Modo alterado");
    responder.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    tela.alterarModoMDFe(QStringLiteral("Normal"));
    EXPECT_FALSE(tela.GroupBoxMotivoContingencia->isVisibleTo(&tela));

    // After EXCEPTION come two fields, and the message joins them with a blank. The status path
    // needs its reply as well, since a refusal makes the form ask for the status once.
    servidor.responde(modo, "EXCEPTION|EspdManMDFeException|Modo inexistente");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/status"), status("Normal"));
    responder.expectMessage(
        QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                       "EspdManMDFeException Modo inexistente"));
    tela.alterarModoMDFe(QStringLiteral("Contingência"));
    EXPECT_EQ(consultas(QStringLiteral("/ManagerAPIWeb/mdfe/status")).size(), 1);
}

}  // namespace
}  // namespace zelva::edoc
