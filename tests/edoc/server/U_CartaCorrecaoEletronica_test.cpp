/*
 * Drives the correction letter forms from opening a note to sending, storing, mailing and printing
 * its letters, once through a fake document server and once through a recording kit. Both fixtures
 * open a list form on note 9301, whose editor holds the company and the text, and judge the result
 * by the database rows, the progress log and the calls received. Replies and dialog answers have
 * to be queued before the action that uses them. Sending first queries the note and goes on to the
 * event only if the note is found authorised. The fixtures differ in where the replies come from
 * and in how the SMTP login is supplied.
 */
#include "edoc/server/U_CartaCorrecaoEletronica.h"
#include "edoc/server/U_CartaCorrecaoEletronicaComponente.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include "edoc/common/CartaCorrecao.h"
#include "edoc/kit/KitGravador.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/Database.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

const QString kChave9301 = QStringLiteral("35261211222333000181550010000045011123456783");
const QString kConsulta = QStringLiteral("/ManagerAPIWeb/nfe/consulta");
const QString kEnvia = QStringLiteral("/ManagerAPIWeb/nfe/envia");
// Expected both when the note's query fails and when the event is refused; the cause itself is
// read from logProgresso.
const QString kFalhaTransmissao = QStringLiteral(
    "Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada em vermelho no campo "
    "\"Progresso da Operação\" !");
const QString kSemEmail = QStringLiteral("Não Existe Emails Cadastrados para o Destinatário.");

TEST(removeCaracteresEnter, KeepsWhatTheAuthorityTakes)
{
    // A CR LF pair turns into two spaces, while a lone LF is dropped and joins the words around
    // it. The cedilla is lost but the tilde stays, so "ção" becomes "cão". Tab, section sign,
    // apostrophe and backslash are removed, whereas the ordinal signs are kept.
    const struct {
        const char* texto;
        const char* limpo;
    } casos[] = {
        {"Peso bruto: 12.400 kg.", "Peso bruto: 12.400 kg."},
        {"Linha um\r\nLinha dois", "Linha um  Linha dois"},
        {"sem retorno\nde carro", "sem retornode carro"},
        {"Correção da inscrição", "Correcão da inscricão"},
        {"AÇÃO", "ACÃO"},
        {"<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`", "<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`"},
        {"tab\there§ºª'\\", "tabhereºª"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(removeCaracteresEnter(QString::fromUtf8(c.texto)), QString::fromUtf8(c.limpo)) << c.texto;
}

// Note 9301 of the demo's company 1 (through the document server), with its
// two letters, on the test's server.
class CartaCorrecao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The forms reach their data through the database named Data_Base, so it gets the test
        // connection before a test opens a note.
        database.SetHandle(&tdb.connection());
        // The server's port is known only at run time, so company 1's parameters are pointed at it
        // here, before a form sends anything.
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
    }
    // The dialogs scripted in a test body are judged here, after the body has ended, with the
    // responder's own account of what went wrong.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Gives notes 9301 and 9302 an addressee with an e-mail address. A test that leaves this out
    // gets the kSemEmail failure when the letter is mailed.
    void comDestinatarioComEmail()
    {
        run(QStringLiteral(
            "UPDATE ZELVA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = (SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE"
            " WHERE CODIGO_ENTIDADE = 1001) WHERE ID_NOTA_FISCAL IN (9301, 9302);"));
    }
    // Queues the answer to the query that comes before an event. The fields are separated by bars,
    // and the key is the second of them.
    void notaAutorizada(const QString& chave = kChave9301)
    {
        servidor.responde(kConsulta, ("135260000045011|" + chave + "|Autorizado o uso da NF-e|AUTORIZADA|1|").toUtf8());
    }
    // Keeps the order in which the server received the requests and returns copies, so a test can
    // count the calls to one path and then look into them.
    std::vector<FakeDocumentServer::Pedido> pedidos(const QString& caminho) const
    {
        std::vector<FakeDocumentServer::Pedido> lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                lista.push_back(p);
        return lista;
    }
    QString cartas(int nota)
    {
        // LISTAGG over no rows yields null, which NVL turns into a dash, so a note without letters
        // reads "-". Note 9301 starts with letters 1 and 2, each shown as sequence, colon and
        // protocol, in sequence order whatever order the rows are stored in.
        return tdb.value(
            QStringLiteral(
                "SELECT NVL(LISTAGG(SEQUENCIAL_EVENTO || ':' || NUMERO_PROTOCOLO, ',') WITHIN GROUP "
                "(ORDER BY SEQUENCIAL_EVENTO), '-') FROM ZELVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = %1")
                .arg(nota));
    }

    // The order of these members matters. They are destroyed in reverse, so the form goes first,
    // while the dialog responder, the server and the database are still there.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_CartaCorrecaoEletronica lista;
};

TEST_F(CartaCorrecao, ARegisteredLetterTakesTheNextSequenceIsMailedAndClosesTheEditor)
{
    comDestinatarioComEmail();
    lista.abrirNota(9301);
    lista.FormShow();
    EXPECT_EQ(lista.MainTable.RecordCount(), 2);
    // Two letters are on file, so the next event of this note is number 3.
    EXPECT_EQ(lista.idEvento, 3);
    notaAutorizada();
    servidor.responde(kEnvia, "AUTORIZADA|135260000045999|Evento registrado e vinculado a NF-e");
    lista.editor->vEmpresa = 1;
    // The line break is there on purpose: it is stored as typed but is sent as two spaces.
    lista.editor->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Peso bruto: 12.600 kg\nVolumes: 40"));
    // The space at the end belongs to the message. When mailing fails, the same text goes on after
    // it with a warning.
    responder.expectMessage(QStringLiteral("Carta de Correção enviada com sucesso! "));
    lista.editor->B_GravaClick();

    // The server's reply has the word AUTORIZADA and a protocol but no separate status field, yet
    // the form reports 135, the same code the kit's reply carries in cStat.
    EXPECT_EQ(lista.getcStat(), QStringLiteral("135"));
    EXPECT_TRUE(lista.getcStatusEmail());
    // The new entry joins the sequence from idEvento with the protocol from the second field of
    // the reply.
    EXPECT_EQ(cartas(9301), QStringLiteral("1:135260000045102,2:135260000045230,3:135260000045999"));
    // NVL2 reduces both dates to a word, so the comparison does not depend on the clock.
    EXPECT_EQ(
        tdb.value(QStringLiteral("SELECT TEXTO_CORRECAO || '/' || NVL2(DATA_ULTIMO_EMAIL, 'mailed', 'never') || '/'"
                                 " || NVL2(DATA_CRIACAO, 'created', 'none') FROM ZELVA_NFE.NOTA_FISCAL_CCE"
                                 " WHERE ID_NOTA_FISCAL = 9301 AND SEQUENCIAL_EVENTO = 3")),
        QStringLiteral("Peso bruto: 12.600 kg\nVolumes: 40/mailed/created"));
    // After the send the list stands on the new letter, not on the one that was current before.
    EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("SEQUENCIAL_EVENTO")).AsInteger(), 3);

    const auto envios = pedidos(kEnvia);
    // Exactly one event may go out. The assertion also guards the index below, since it ends the
    // test when the list is empty.
    ASSERT_EQ(envios.size(), 1U);
    const auto& campos = envios[0].campos;
    EXPECT_EQ(campos.value(QStringLiteral("DOCUMENTO")), QStringLiteral("CCE"));
    EXPECT_EQ(campos.value(QStringLiteral("chavenota")), kChave9301);
    // Equal to the first two digits of the access key.
    EXPECT_EQ(campos.value(QStringLiteral("orgao")), QStringLiteral("35"));
    EXPECT_EQ(campos.value(QStringLiteral("SeqEvento")), QStringLiteral("3"));
    // These two spaces are what removeCaracteresEnter makes of a CR LF pair.
    EXPECT_EQ(campos.value(QStringLiteral("correcao")), QStringLiteral("Peso bruto: 12.600 kg  Volumes: 40"));
    EXPECT_EQ(campos.value(QStringLiteral("lote")), QStringLiteral("0"));
    EXPECT_EQ(campos.value(QStringLiteral("fuso")), QStringLiteral("-03:00"));
    // The time comes from the clock, so only its shape is checked. It carries no offset, which
    // travels apart in fuso.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                    .match(campos.value(QStringLiteral("dhEvento")))
                    .hasMatch());
    const QString arquivo = campos.value(QStringLiteral("arquivo"));
    EXPECT_TRUE(
        arquivo.startsWith(QStringLiteral("DOCUMENTO=CCE\r\nchavenota=") + kChave9301 + QStringLiteral("\r\n")));
    // The start and the end are compared and the middle is left out, because the event's time
    // changes with each run. The text ends without a CR LF.
    EXPECT_TRUE(
        arquivo.endsWith(QStringLiteral("\r\nSeqEvento=3\r\ncorrecao=Peso bruto: 12.600 kg  Volumes: 40\r\nlote=0"
                                        "\r\nfuso=-03:00")))
        << arquivo.toStdString();
    const auto emails = pedidos(QStringLiteral("/ManagerAPIWeb/nfe/email"));
    ASSERT_EQ(emails.size(), 1U);
    // The at sign is expected percent-encoded, as %40, inside this field.
    EXPECT_TRUE(
        emails[0].campos.value(QStringLiteral("arquivo")).contains(QStringLiteral("faturamento%40valeverde.com.br")));
    // The letter's transaction has to be finished by the time the click returns.
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(CartaCorrecao, ANoteWithoutLettersShowsOneEmptyRowAndAnUnknownNoteIsNotSent)
{
    lista.abrirNota(9302);
    lista.FormShow();
    // The note has no letters, so this single record is an empty placeholder row. The numbering
    // still starts at 1, and printing, resending and filtering are disabled because there is no
    // letter to act on.
    EXPECT_EQ(lista.MainTable.RecordCount(), 1);
    EXPECT_EQ(lista.idEvento, 1);
    EXPECT_FALSE(lista.B_Print->isEnabled());
    EXPECT_FALSE(lista.B_Pesquisa_Principal->isEnabled());
    EXPECT_FALSE(lista.B_Filtro->isEnabled());
    EXPECT_EQ(lista.lblCodigoClienteFornecedor->text(), QStringLiteral("Código Cliente"));

    // This answer has no bars and no status, so the send stops at the query and the event path is
    // not called.
    servidor.responde(kConsulta, "Nenhum registro encontrado");
    lista.editor->vEmpresa = 1;
    lista.editor->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Volumes: 40"));
    responder.expectMessage(kFalhaTransmissao);
    lista.editor->B_GravaClick();
    // The log shows the server's answer with a full stop added.
    EXPECT_TRUE(lista.editor->logProgresso->toPlainText().endsWith(QStringLiteral("Nenhum registro encontrado.")));
    EXPECT_TRUE(pedidos(kEnvia).empty());
    EXPECT_EQ(cartas(9302), QStringLiteral("-"));
    // The save button must be usable again after a failure, so that the user can retry from the
    // same editor.
    EXPECT_TRUE(lista.editor->B_Grava->isEnabled());
    EXPECT_TRUE(lista.getcStat().isEmpty());
}

TEST_F(CartaCorrecao, ARefusedEventLeavesNoLetter)
{
    lista.abrirNota(9301);
    lista.FormShow();
    notaAutorizada();
    // A refusal brings the reason before the code, but the log lists them the other way round: 573
    // first, then the reason.
    servidor.responde(kEnvia, "REJEITADA|Rejeicao: Duplicidade de evento|573|detalhe do servidor");
    lista.editor->vEmpresa = 1;
    lista.editor->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Volumes: 40"));
    responder.expectMessage(kFalhaTransmissao);
    lista.editor->B_GravaClick();
    EXPECT_TRUE(lista.editor->logProgresso->toPlainText().contains(
        QStringLiteral("    > 573\n    > Rejeicao: Duplicidade de evento")))
        << lista.editor->logProgresso->toPlainText().toStdString();
    EXPECT_TRUE(
        lista.editor->logProgresso->toPlainText().contains(QStringLiteral("Falha no envio, CCe não registrada.")));
    // Only the two letters from the start remain; the refused event does not take up sequence 3.
    EXPECT_EQ(cartas(9301), QStringLiteral("1:135260000045102,2:135260000045230"));
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(CartaCorrecao, WithoutAnAddresseeEmailTheLetterIsKeptAndTheResendFails)
{
    lista.abrirNota(9301);
    lista.FormShow();
    notaAutorizada();
    servidor.responde(kEnvia, "AUTORIZADA|135260000045999|Evento registrado e vinculado a NF-e");
    lista.editor->vEmpresa = 1;
    lista.editor->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Volumes: 40"));
    // comDestinatarioComEmail is not called here, so the event is registered but the mail fails.
    // The failure only lengthens the success message; the letter is kept, because the authority
    // has already accepted it.
    responder.expectMessage(
        QStringLiteral("Carta de Correção enviada com sucesso! \rATENÇÃO: Ocorreu um erro de envio de "
                       "e-mail do xml ao destinatário. Por favor execute o reenvio de e-mail manualmente "
                       "na tela anterior."));
    lista.editor->B_GravaClick();
    EXPECT_TRUE(lista.editor->logProgresso->toPlainText().contains(kSemEmail));
    EXPECT_EQ(cartas(9301), QStringLiteral("1:135260000045102,2:135260000045230,3:135260000045999"));

    // Answering yes to the question starts the resend, which then fails for the same lack of an
    // address. The two expectations are queued in the order in which the dialogs appear.
    responder.expectMessage(QStringLiteral("Deseja reenviar XML da Carta de Correção Eletrônica ?"), mrYes);
    responder.expectMessage(QStringLiteral("Problemas ao reenviar e-mail!\r") + kSemEmail);
    lista.B_Pesquisa_PrincipalClick();
}

TEST_F(CartaCorrecao, AResendStampsTheLetterAndTellsTheAddress)
{
    comDestinatarioComEmail();
    lista.abrirNota(9301);
    lista.FormShow();
    // The resend acts on the current row, so the list is first moved to letter 2, whose EMAIL is
    // still empty.
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_EVENTO"), {2}));
    EXPECT_TRUE(lista.MainTable.FieldByName(QStringLiteral("EMAIL")).AsString().isEmpty());
    responder.expectMessage(QStringLiteral("Deseja reenviar XML da Carta de Correção Eletrônica ?"), mrYes);
    responder.expectMessage(
        QStringLiteral("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da "
                       "NFe!\rEnviada para: faturamento@valeverde.com.br"));
    lista.B_Pesquisa_PrincipalClick();
    // The list must still stand on the letter that was resent, otherwise the EMAIL check below
    // would read another row.
    EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("SEQUENCIAL_EVENTO")).AsInteger(), 2);
    EXPECT_FALSE(lista.MainTable.FieldByName(QStringLiteral("EMAIL")).AsString().isEmpty());
    // Both letters of the note now have a mail date. No third row is involved, as a resend does
    // not register a new event.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = 9301"
                                       " AND DATA_ULTIMO_EMAIL IS NOT NULL")),
              QStringLiteral("2"));
}

TEST_F(CartaCorrecao, ThePrintDialogOfAKitCompanyHasNoServerPrinting)
{
    lista.abrirNota(9301);
    lista.FormShow();
    TF_CartaCorrecaoEletronicaImpressao impressao;
    // The dialog takes its note from this list, so the pointer is set before FormShow.
    impressao.lista = &lista;
    impressao.vEmpresa = 2;
    impressao.FormShow();
    EXPECT_FALSE(impressao.GroupGerenciador->isEnabled());
    // The same dialog is shown again for the other company, so FormShow has to enable the group
    // again and not just disable it.
    impressao.vEmpresa = 1;
    impressao.FormShow();
    EXPECT_TRUE(impressao.GroupGerenciador->isEnabled());
}

TEST_F(CartaCorrecao, TheBrowsersButtonOpensTheServersListOnAnAuthorisedNote)
{
    // The form is closed with cancel as soon as it appears, so no letter is sent.
    responder.expectForm(QStringLiteral("TF_CartaCorrecaoEletronica"), mrCancel);
    // Starts at 0 so that the 2 expected below, the number of letters on file, can only come from
    // the call.
    short quantidade = 0;
    GerenciarCartaCorrecao(false, 9301, quantidade);
    EXPECT_EQ(quantidade, 2);
}

TEST(ArquivoTemporarioCCe, OnlyAKeyOfDigitsNamesTheFile)
{
    EXPECT_TRUE(ArquivoTemporarioCCe(kChave9301, QStringLiteral(".pdf")).endsWith(kChave9301 + QStringLiteral(".pdf")));
    // The key becomes part of a file name, so text with path separators is refused with an
    // exception instead of leading to another directory.
    EXPECT_THROW((void)ArquivoTemporarioCCe(QStringLiteral("../../etc/passwd"), QStringLiteral(".pdf")), Exception);
}

// The same note through the component kit: the kit's query and event, the
// event's XML kept with the letter, the e-mail with the installation's SMTP
// login over TLS.
class CartaCorrecaoComponente : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The config member already points ZELVA_CONFIG at this path, but the file exists only
        // from here on. It has to be written and closed before the reload, which would otherwise
        // not find the login.
        QFile conf(pasta.filePath(QStringLiteral("zelva.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[smtp]\nusuario=nfe@ipe.com.br\nsenha=segredo-smtp\n");
        conf.close();
        Settings::reload();
        // The SMTP host, port and sender come from the company's parameters, while the user and
        // password come from the configuration file. The second statement gives the note an
        // addressee who can be mailed.
        tdb.connection().runScript(QStringLiteral(
            "UPDATE ZELVA_NFE.PARAMETROS SET SERVIDOR_SMTP = 'smtp.ipe.com.br', PORTA_SMTP = 587,"
            " EMAIL_REMETENTE = 'nfe@ipe.com.br' WHERE CODIGO_EMPRESA = 1;\n"
            "UPDATE ZELVA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = (SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE"
            " WHERE CODIGO_ENTIDADE = 1001) WHERE ID_NOTA_FISCAL = 9301;\n"));
        kit.pastaXmlDestinatario = pasta.path() + u'/';
        // Status 100 marks the note as authorised, which the send needs before it goes on to the
        // event.
        kit.respostasConsulta = {QStringLiteral(
            "<retConsSitNFe><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></retConsSitNFe>")};
    }
    void TearDown() override
    {
        Settings::reload();
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    QTemporaryDir pasta;
    // Built from the path of pasta, so it has to be declared after it.
    test::EnvScope config{"ZELVA_CONFIG", pasta.filePath(QStringLiteral("zelva.conf")).toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    KitGravador kit;
    // Makes the forms use the recording kit. It stands between the kit and the list, so the kit
    // exists before it and the form is gone before the scope ends.
    FabricaComponenteKitScope fabrica{kit.fabrica()};
    TF_CartaCorrecaoEletronicaComponente lista;
};

TEST_F(CartaCorrecaoComponente, TheKitSendsTheLetterKeepsItsXmlAndMailsIt)
{
    lista.abrirNota(9301);
    lista.FormShow();
    // The status and protocol sit in infEvento, several levels down. The protocol differs from the
    // one in the server tests, so a stored value shows which reply it came from.
    kit.respostaCCe = QStringLiteral(
        "<retorno><retEnvEvento><retEvento><infEvento><cStat>135</cStat>"
        "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><nProt>135260000045777</nProt>"
        "</infEvento></retEvento></retEnvEvento></retorno>");
    kit.xmlCCe = QStringLiteral("<procEventoNFe versao=\"1.00\"><evento/></procEventoNFe>");
    lista.editor->vEmpresa = 1;
    lista.editor->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Volumes: 40"));
    // Called directly, because for company 1 the editor's save button throws on this list, as the
    // last test shows. Success needs no scripted dialog here, whereas a refusal shows
    // kFalhaTransmissao.
    lista.enviarCCE(nullptr);

    EXPECT_EQ(lista.getcStat(), QStringLiteral("135"));
    EXPECT_TRUE(lista.getcStatusEmail());
    // The protocol is taken from the reply, while the XML is stored exactly as the kit gave it.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT NUMERO_PROTOCOLO || ' ' || XML FROM ZELVA_NFE.NOTA_FISCAL_CCE"
                                       " WHERE ID_NOTA_FISCAL = 9301 AND SEQUENCIAL_EVENTO = 3")),
              QStringLiteral("135260000045777 <procEventoNFe versao=\"1.00\"><evento/></procEventoNFe>"));
    const QString chamadas = kit.chamadas.join(u'\n');
    EXPECT_TRUE(chamadas.contains(QStringLiteral("NFe.ConsultarNF(") + kChave9301 + u')'));
    // The arguments after the key are the text, the time offset, sequence 3, lot 0, the organ and
    // the event's time. Only the time is matched by a pattern, as it changes with each run.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("NFe\\.EnviarCCe\\(") + kChave9301
                                   + QStringLiteral(", Volumes: 40, -03:00, 3, 0, 35, \\d{4}-\\d\\d-\\d\\dT"))
                    .match(chamadas)
                    .hasMatch())
        << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("NFe.EnviarNotaDestinatarioAnexos(")));
    // The password must not show up in the recorded calls.
    EXPECT_FALSE(chamadas.contains(QStringLiteral("segredo-smtp")));
    ASSERT_EQ(kit.emails.size(), 1);
    EXPECT_EQ(kit.emails[0].servidorSmtp, QStringLiteral("smtp.ipe.com.br"));
    EXPECT_EQ(kit.emails[0].usuario, QStringLiteral("nfe@ipe.com.br"));
    // The recorder gives the password's length instead of its text. The one in the fixture's
    // configuration has 12 characters.
    EXPECT_EQ(kit.emails[0].senha, QStringLiteral("12 caracteres"));
    EXPECT_TRUE(kit.emails[0].tlsObrigatorio);
    EXPECT_EQ(kit.emails[0].destinatario, QStringLiteral("faturamento@valeverde.com.br"));
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(CartaCorrecaoComponente, AnEventTheAuthorityRefusesLeavesNoLetter)
{
    lista.abrirNota(9301);
    lista.FormShow();
    // The reply is well formed but holds status 573 and no protocol, so the refusal has to be read
    // from cStat.
    kit.respostaCCe = QStringLiteral(
        "<retorno><retEnvEvento><retEvento><infEvento><cStat>573</cStat>"
        "<xMotivo>Rejeicao: Duplicidade de Evento</xMotivo></infEvento></retEvento>"
        "</retEnvEvento></retorno>");
    lista.editor->vEmpresa = 1;
    lista.editor->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Volumes: 40"));
    responder.expectMessage(kFalhaTransmissao);
    lista.enviarCCE(nullptr);
    EXPECT_TRUE(
        lista.editor->logProgresso->toPlainText().contains(QStringLiteral("Falha no envio, CCe não registrada.")));
    // The note keeps just the two letters it started with.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = 9301")),
              QStringLiteral("2"));
    EXPECT_TRUE(lista.getcStat().isEmpty());
}

// A company of the kit prints the note's latest letter from its stored XML.
TEST_F(CartaCorrecaoComponente, ThePrintDialogOfAKitCompanyExportsTheLatestLettersXml)
{
    // Row 2 holds the note's latest letter, and the export needs an XML stored with it.
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_NFE.NOTA_FISCAL_CCE SET XML = '<procEventoNFe><evento nSeqEvento=\"2\"/></procEventoNFe>'"
        " WHERE ID_NOTA_FISCAL_CCE = 2;\n"));
    lista.abrirNota(9301);
    TF_CartaCorrecaoEletronicaImpressao impressao;
    impressao.lista = &lista;
    // The note belongs to company 1, but the dialog goes by vEmpresa, so 2 selects the kit's way
    // of printing.
    impressao.vEmpresa = 2;
    impressao.FormShow();
    RecordingFilePrinter impressora;
    // Has to be in place before the click, so that the file goes to the recorder and not to a real
    // printer.
    const FilePrinterScope escopo(impressora);
    responder.expectMessage(QStringLiteral("Documento impresso na impressora padrão!"));
    impressao.B_PrintClick();
    ASSERT_EQ(impressora.printed.size(), 1);
    EXPECT_TRUE(impressora.printed[0].endsWith(kChave9301 + QStringLiteral(".pdf")));
    // Joining the matching calls also proves that there was one export only, since a second would
    // add a line. Its path equals the printed one, so the file exported by the kit is the file
    // sent to the printer.
    EXPECT_EQ(kit.chamadas.filter(QStringLiteral("ExportarCCe")).join(u'\n').toStdString(),
              (QStringLiteral("NFe.ExportarCCe(55, ") + impressora.printed[0] + u')').toStdString());
}

// Company 1 sends through the server: the kit's list does not send for it.
TEST_F(CartaCorrecaoComponente, TheEditorSendsOnlyThroughTheListOfTheCompanysWay)
{
    lista.abrirNota(9301);
    lista.editor->vEmpresa = 1;
    // The exception must come before the kit is asked to send, which the empty list of EnviarCCe
    // calls below confirms.
    EXPECT_THROW(lista.editor->B_GravaClick(), Exception);
    EXPECT_TRUE(kit.chamadas.filter(QStringLiteral("EnviarCCe")).isEmpty());
}

}  // namespace
}  // namespace zelva::edoc
