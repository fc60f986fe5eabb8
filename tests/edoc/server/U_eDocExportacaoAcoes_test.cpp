/*
 * Exercises the manager's export, resend and voiding buttons for notes and CT-e against a test
 * database and a fake document server. The fixture's helpers open a screen on a chosen page, with
 * the rows ticked where the page is a list, and a test then scripts the questions, the folder
 * choice and the server's answers before it clicks. Results are read from the requests the server
 * recorded, the files written and the text of the progress log. Situations are set in the database
 * before the screen opens, since they decide whether a selection goes ahead or is refused.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "edoc/common/Inutilizacao.h"
#include "edoc/server/ExportacaoEmailEdoc.h"
#include "edoc/server/NotaFiscalEdoc.h"
#include "edoc/server/U_Inutilizacao_CTe.h"
#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// The voiding forms as the manager opens them: what it was told and that
// it was shown.
struct RegistroInutilizacao {
    // Filled when a form is built, so its order is the order in which the manager created them.
    QStringList telas;
    // Filled only by setarTipoInutilizacao(), so it can be shorter than telas when a form is
    // opened without being told a type.
    QList<int> tipos;
};

// Is a dialog, so that it can be shown as a screen, and also implements the interface through
// which the manager passes the voiding type. It holds a reference to the record, which must
// outlive it.
class InutilizacaoGravada : public QDialog, public FormularioInutilizacao {
public:
    InutilizacaoGravada(RegistroInutilizacao& registro, const QString& nome) : m_registro(registro)
    {
        // The object name is the same one the tests give to expectForm().
        setObjectName(nome);
        m_registro.telas << nome;
    }
    void setarTipoInutilizacao(int tipo) override { m_registro.tipos << tipo; }

private:
    RegistroInutilizacao& m_registro;
};

// The manager on the demo's notes and CT-e of company 1, over the test's
// document server.
class ExportacaoReenvio : public ::testing::Test {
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
    // Opens the manager on a single note by its row id; nothing has to be ticked on this road.
    std::unique_ptr<TF_eDoc> nota(int id)
    {
        // The answer must be registered before the page is prepared, which may ask for it.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "31/12/2099 23:59:59");
        auto t = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(t->prepararNFe(id));
        return t;
    }
    // The demo's loading list 9098, its notes ticked.
    std::unique_ptr<TF_eDoc> romaneio()
    {
        // Loading lists are selected through in-clause 14, and CT-e through 15. The clause is
        // cleared first so that ids from an earlier screen do not widen the selection.
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 9098);
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "31/12/2099 23:59:59");
        auto t = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(t->prepararRomaneio());
        marcarTodas(t->Q_Romaneio);
        return t;
    }
    // The CT-e page on these CT-e, all ticked.
    std::unique_ptr<TF_eDoc> ctes(const QList<int>& ids)
    {
        LimpaClausulaIn(15);
        for (int c : ids)
            InsereClausulaIn(15, c);
        // The CT-e page has its own path on the server, apart from the one used for notes.
        servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/modo"), "31/12/2099 23:59:59");
        auto t = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(t->prepararCTe());
        marcarTodas(t->Q_Cte);
        return t;
    }
    // Ticks every row the query returns, posting each before moving on. The cursor is left past
    // the last row.
    static void marcarTodas(TQuery& q)
    {
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            q.Post();
        }
    }
    // Picks out the requests for exactly this path, in the order the server lists them. The filter
    // is needed because opening a page may leave requests of its own in the same record.
    [[nodiscard]] std::vector<FakeDocumentServer::Pedido> pedidos(const QString& caminho) const
    {
        std::vector<FakeDocumentServer::Pedido> lista;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                lista.push_back(p);
        return lista;
    }

    // Order matters on the way out as well: the responder's scope is released before the
    // responder, and the named database before the connection it was handed.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
};

TEST_F(ExportacaoReenvio, AMixOfAuthorisedAndTypedNotesIsRefusedNamingOnlyTheTypedOnes)
{
    // The two lowest ids of the list are picked so that the order of the numbers in the messages
    // can be foretold: primeira first, then segunda.
    const QString primeira =
        valor(QStringLiteral("SELECT MIN(ID_NOTA_FISCAL) FROM ZELVA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_ROMANEIO = 9098"));
    const QString segunda = valor(QStringLiteral("SELECT MIN(ID_NOTA_FISCAL) FROM ZELVA_NFE.NOTA_FISCAL"
                                                 " WHERE SEQUENCIAL_ROMANEIO = 9098 AND ID_NOTA_FISCAL > %1")
                                      .arg(primeira));
    // One in typing, one in processing, the others authorised or cancelled.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = CASE WHEN ID_NOTA_FISCAL = %1 THEN 'D'"
                       " WHEN ID_NOTA_FISCAL = %2 THEN 'P' WHEN MOD(ID_NOTA_FISCAL, 2) = 0 THEN 'A' ELSE 'C' END"
                       " WHERE SEQUENCIAL_ROMANEIO = 9098;")
            .arg(primeira, segunda));
    const auto numero = [this](const QString& id) {
        return valor(QStringLiteral("SELECT NUMERO_DOCUMENTO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = ") + id);
    };
    // The messages name notes by document number, not by row id, joined with a comma and no space.
    const QString numeros = numero(primeira) + u',' + numero(segunda);
    // Opened after the update, so the screen's rows carry the new situations.
    auto tela = romaneio();
    responder.expectMessage(QStringLiteral("A(s) nota(s) ") + numeros
                            + QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                                             "XML de notas fiscais Autorizadas ou Canceladas! "));
    // Only the refusal is scripted, with no confirmation question: one note that does not qualify
    // stops the whole selection, the authorised ones included.
    tela->btnExportaClick();
    responder.expectMessage(QStringLiteral("Para a(s) nota(s) ") + numeros
                            + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido "
                                             "enviar e-mail de notas fiscais Autorizadas ou Canceladas! "));
    tela->btnReenviaClick();
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/xml")).empty());
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/email")).empty());
    // A refused click must leave the button usable.
    EXPECT_TRUE(tela->btnExporta->isEnabled());
}

// Only the first letter of the situation counts, and a row without one is
// refused as well.
TEST_F(ExportacaoReenvio, TheSituationsFirstLetterDecides)
{
    TQuery selecao(QStringLiteral("Data_Base"));
    // Rows 11 ('A') and 12 ('CANCELADA') pass; 13 (null), 14 ('G') and 15 ('D') are refused,
    // giving "13,14,15". A denied note can have its receipt printed but not its XML exported. The
    // ORDER BY fixes the order of the numbers in the message.
    selecao.SQL.Add(QStringLiteral(
        "SELECT '11' NUMERO_DOCUMENTO, 'A' SITUACAO FROM DUAL UNION ALL SELECT '12', 'CANCELADA' FROM DUAL"
        " UNION ALL SELECT '13', CAST(NULL AS VARCHAR2(1)) FROM DUAL UNION ALL SELECT '14', 'G' FROM DUAL"
        " UNION ALL SELECT '15', 'D' FROM DUAL ORDER BY 1"));
    selecao.Open();
    EXPECT_EQ(recusaExportacaoXml(selecao, DocumentoExportado::CTe),
              QStringLiteral("A(s) CTe(s) 13,14,15 selecionada(s) não podem ser exportadas! Somente é permitido "
                             "exportar XML de CTes Autorizadas ou Canceladas! "));
    TQuery vazia(QStringLiteral("Data_Base"));
    // The false condition gives a query with the right columns and no rows. That is answered by a
    // request to select something, worded for the kind of document, and not by an empty list of
    // numbers.
    vazia.SQL.Add(QStringLiteral("SELECT '1' NUMERO_DOCUMENTO, 'A' SITUACAO FROM DUAL WHERE 1 = 0"));
    vazia.Open();
    EXPECT_EQ(recusaReenvioEmail(vazia, DocumentoExportado::NFe),
              QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    EXPECT_EQ(recusaExportacaoXml(vazia, DocumentoExportado::CTe),
              QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

TEST_F(ExportacaoReenvio, NoFolderChosenExportsNothingAndAFolderGetsTheNotesXml)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 9001;"));
    const QString chave =
        valor(QStringLiteral("SELECT CHAVE_ACESSO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001"));
    auto tela = nota(9001);
    responder.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    // nullopt stands for a folder dialog closed without a choice. The user has already said yes by
    // then, so it is the missing folder alone that must stop the export before any request or log
    // line.
    responder.expectFileDialog(QDir::homePath(), std::nullopt);
    tela->btnExportaClick();
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/xml")).empty());
    EXPECT_TRUE(tela->RichProgresso->toPlainText().isEmpty());
    EXPECT_TRUE(tela->btnExporta->isEnabled());

    QTemporaryDir pasta;
    // The second try uses the same screen, which shows that the abandoned export left nothing
    // behind that blocks the next one.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/xml"), "<nfeProc>9001</nfeProc>");
    responder.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    responder.expectFileDialog(QDir::homePath(), pasta.path());
    tela->btnExportaClick();
    // The file is named after the note's access key, and its content must be the server's answer
    // byte for byte.
    QFile arquivo(QDir(pasta.path()).filePath(chave + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("<nfeProc>9001</nfeProc>"));
    EXPECT_TRUE(tela->RichProgresso->toPlainText().endsWith(QStringLiteral("Xml gerado com Sucesso no caminho: ")
                                                            + pasta.path()));
}

TEST_F(ExportacaoReenvio, TheCTeXmlIsAskedForTheCompanysGroupAndAFailureIsBoxedAndLogged)
{
    // The group holds a space on purpose: in the query string it must appear as %20.
    run(
        QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 7463;"
                       "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_GRUPO = 'FRIGO 1' WHERE CODIGO_EMPRESA = 1;"));
    const QString chave = valor(QStringLiteral("SELECT CHAVE_ACESSO FROM ZELVA_FIS.CTE WHERE ID_CTE = 7463"));
    // The request carries the CNPJ as digits only, so the expected value is stripped in the same
    // way.
    const QString cnpj =
        valor(QStringLiteral("SELECT ZELVA.SO_NUMERO(CNPJ) FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    auto tela = ctes({7463});
    QTemporaryDir pasta;
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/xml"), "<cteProc>4463</cteProc>");
    responder.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    responder.expectFileDialog(QDir::homePath(), pasta.path());
    tela->btnExportaClick();
    const auto xml = pedidos(QStringLiteral("/ManagerAPIWeb/cte/xml"));
    ASSERT_EQ(xml.size(), 1U);
    // The whole query string is compared, so the order of the parameters counts as well as their
    // values.
    EXPECT_EQ(xml[0].consulta, QStringLiteral("Grupo=FRIGO%201&CNPJ=") + cnpj + QStringLiteral("&chavenota=") + chave);
    QFile arquivo(QDir(pasta.path()).filePath(chave + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("<cteProc>4463</cteProc>"));

    // The answer has three parts split by bars. The marker is dropped and the other two are joined
    // with a space, so the box reads "EspdManCTeException CT-e não encontrado" under its heading.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/xml"), "EXCEPTION|EspdManCTeException|CT-e não encontrado");
    responder.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    responder.expectFileDialog(QDir::homePath(), pasta.path());
    responder.expectMessage(QStringLiteral("Problemas ao exportar XML!\rEspdManCTeException CT-e não encontrado"));
    tela->btnExportaClick();
    EXPECT_TRUE(tela->RichProgresso->toPlainText().contains(QStringLiteral("Problemas ao exportar XML!")));
    // This is the screen that exported before, so a success line left over from that run would
    // fail here too. The file is no use as evidence, since the first export already wrote it to
    // the same folder.
    EXPECT_FALSE(tela->RichProgresso->toPlainText().contains(QStringLiteral("Xml gerado com Sucesso")));
    EXPECT_TRUE(tela->btnExporta->isEnabled());
}

TEST_F(ExportacaoReenvio, TheCTeMailGoesToThePartThatTakesTheService)
{
    // Gives the CT-e an entity for roles 1 and 2, so that these cases have somebody to find.
    run(QStringLiteral(
        "UPDATE ZELVA_FIS.CTE SET"
        " EXPEDIDOR_ID_ENTIDADE = (SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 74603),"
        " RECEBEDOR_ID_ENTIDADE = (SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 74605)"
        " WHERE ID_CTE = 7463;"));
    // Each role number leads to the prefix of a column: "2" gives RECEBEDOR_ID_ENTIDADE. An
    // unlisted number and a null role lead to nobody, which is expected as id 0 with an empty
    // name.
    const struct {
        const char* papel;
        const char* parte;  // empty: nobody
    } casos[] = {{"0", "REMETENTE"}, {"1", "EXPEDIDOR"}, {"2", "RECEBEDOR"}, {"3", "DESTINATARIO"},
                 {"4", "TOMADOR"},   {"7", ""},          {"NULL", ""}};
    for (const auto& caso : casos) {
        // The role is put into the statement as bare text, which lets "NULL" become a real SQL
        // null.
        run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET TOMADOR_PAPEL = %1 WHERE ID_CTE = 7463;")
                .arg(QString::fromLatin1(caso.papel)));
        const QString parte = QString::fromLatin1(caso.parte);
        const QString entidade =
            parte.isEmpty()
                ? QStringLiteral("0")
                : valor(QStringLiteral("SELECT %1_ID_ENTIDADE FROM ZELVA_FIS.CTE WHERE ID_CTE = 7463").arg(parte));
        const QString nome = parte.isEmpty() ? QString()
                                             : valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_VEN.ENTIDADE"
                                                                    " WHERE ID_ENTIDADE = %1")
                                                         .arg(entidade));
        // A new screen for each case, so that its query reads the role just written.
        auto tela = ctes({7463});
        const DestinatarioEmailCTe destinatario = destinatarioEmailCTe(tela->selecionarCTe());
        EXPECT_EQ(QString::number(qint64(destinatario.idEntidade)), entidade) << caso.papel;
        EXPECT_EQ(destinatario.nome, nome) << caso.papel;
        // Guards the comparison above: if the entity had no name, two empty strings would match
        // and prove nothing.
        EXPECT_TRUE(parte.isEmpty() || !nome.isEmpty()) << caso.papel << ": the part has an entity";
    }
}

TEST_F(ExportacaoReenvio, TheCTeResendMailsTheTakersAddressesAndTellsWhoHasNone)
{
    // 7463 is taken by a taker of its own (two invoicing addresses), 7462
    // by its sender, who has none.
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE IN (7462, 7463);"));
    const QString chave = valor(QStringLiteral("SELECT CHAVE_ACESSO FROM ZELVA_FIS.CTE WHERE ID_CTE = 7463"));
    const auto nome = [this](const char* parte, int cte) {
        return valor(QStringLiteral("SELECT E.RAZAO_SOCIAL FROM ZELVA_FIS.CTE C JOIN ZELVA_VEN.ENTIDADE E"
                                    " ON E.ID_ENTIDADE = C.%1_ID_ENTIDADE WHERE C.ID_CTE = %2")
                         .arg(QString::fromLatin1(parte))
                         .arg(cte));
    };
    const QString tomador = nome("TOMADOR", 7463);
    const QString remetente = nome("REMETENTE", 7462);
    // Both CT-e are ticked together, so the one without an address must not keep the other from
    // being mailed.
    auto tela = ctes({7462, 7463});
    responder.expectMessage(QStringLiteral("Deseja reenviar o email da CTe?"), mrYes);
    // One answer for each of the taker's two addresses; every address is mailed in a request of
    // its own.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/email"), "OK,Email enviado para fretes@rotaverde.invalid");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/email"), "OK,Email enviado para financeiro@rotaverde.invalid");
    tela->btnReenviaClick();
    const auto emails = pedidos(QStringLiteral("/ManagerAPIWeb/cte/email"));
    ASSERT_EQ(emails.size(), 2U);
    QStringList enderecos;
    for (const auto& p : emails) {
        enderecos << p.campos.value(QStringLiteral("EmailDestinatario"));
        // Both requests must carry the key of 7463, so none was made for 7462.
        EXPECT_EQ(p.campos.value(QStringLiteral("ChaveNota")), chave);
        EXPECT_EQ(p.campos.value(QStringLiteral("Assunto")),
                  QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: 4463"));
        EXPECT_EQ(p.campos.value(QStringLiteral("Texto")),
                  QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"));
        EXPECT_EQ(p.campos.value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
        // The copy fields are sent with the form whatever they contain; only their presence is
        // checked.
        EXPECT_TRUE(p.campos.contains(QStringLiteral("EmailCCo")));
        EXPECT_TRUE(p.campos.contains(QStringLiteral("EmailCC")));
    }
    // Sorted because the order in which the addresses are read is not part of what is tested.
    enderecos.sort();
    EXPECT_EQ(enderecos, (QStringList{QStringLiteral("financeiro@rotaverde.invalid"),
                                      QStringLiteral("fretes@rotaverde.invalid")}));
    const QString log = tela->RichProgresso->toPlainText();
    // The log names the party and the document number: row id 7462 is CT-e 4462.
    EXPECT_TRUE(log.contains(QStringLiteral("Não existe email cadastrado para destinatário: ") + remetente
                             + QStringLiteral(", cte :4462")))
        << log.toStdString();
    // The log line is the server's text without its "OK," mark, followed by the CT-e's number and
    // the taker's name.
    EXPECT_TRUE(log.contains(QStringLiteral("Email enviado para fretes@rotaverde.invalid! CTe: 4463 ! Destinatário :")
                             + tomador))
        << log.toStdString();
    EXPECT_TRUE(tela->btnReenvia->isEnabled());
}

TEST_F(ExportacaoReenvio, AFailedCTeMailSkipsTheOtherAddressesAndIsLoggedInRed)
{
    // 'C' qualifies for mailing just as 'A' does.
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'C' WHERE ID_CTE = 7463;"));
    auto tela = ctes({7463});
    responder.expectMessage(QStringLiteral("Deseja reenviar o email da CTe?"), mrYes);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/cte/email"), "EXCEPTION|EspdManException|Servidor SMTP recusou");
    tela->btnReenviaClick();
    // This CT-e's taker has two addresses, so a single request shows that the failure ended the
    // round for it.
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/email")).size(), 1U);
    EXPECT_TRUE(tela->RichProgresso->toPlainText().contains(QStringLiteral("Servidor SMTP recusou")));
    EXPECT_TRUE(tela->btnReenvia->isEnabled());
}

TEST_F(ExportacaoReenvio, ATypedCTeIsNeitherExportedNorMailed)
{
    // No situation is set here: as the demo leaves them, neither CT-e may be exported or mailed,
    // so both numbers appear.
    auto tela = ctes({7461, 7463});
    const QString numeros = QStringLiteral("4461,4463");
    responder.expectMessage(QStringLiteral("A(s) CTe(s) ") + numeros
                            + QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                                             "XML de CTes Autorizadas ou Canceladas! "));
    tela->btnExportaClick();
    responder.expectMessage(QStringLiteral("Para a(s) cte(s) ") + numeros
                            + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido "
                                             "enviar e-mail de CTes Autorizadas ou Canceladas! "));
    tela->btnReenviaClick();
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/cte/xml")).empty());
    // Checked after both clicks, so neither refusal let a request through.
    EXPECT_TRUE(pedidos(QStringLiteral("/ManagerAPIWeb/cte/email")).empty());
}

TEST_F(ExportacaoReenvio, TheNoteResendMailsTheAddresseeAndAsksAboutTheBoletosWhenTheCompanyMailsThem)
{
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 9001;"
                       "UPDATE ZELVA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1;"));
    auto tela = nota(9001);
    QStringList boletos;
    // Replaces the step that resends the boletos. It receives the selection itself, so noting the
    // id shows which note was passed on without sending anything.
    tela->ganchosPasso[QStringLiteral("reenviarBoletosNotas")] = [&](TQuery& selecao) {
        boletos << selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
    };
    // Two separate questions: the first covers the note's mail, the second its boletos, and each
    // answer acts on its own part only.
    responder.expectMessage(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
    responder.expectMessage(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrYes);
    tela->btnReenviaClick();
    EXPECT_FALSE(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/email")).empty());
    EXPECT_EQ(boletos, QStringList{QStringLiteral("9001")});

    // The boletos alone.
    const size_t emails = pedidos(QStringLiteral("/ManagerAPIWeb/nfe/email")).size();
    // The server's record only grows, so the count taken before this click must stay the same
    // while the list of boletos goes from 1 to 2.
    responder.expectMessage(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrNo);
    responder.expectMessage(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrYes);
    tela->btnReenviaClick();
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/email")).size(), emails);
    EXPECT_EQ(boletos.size(), 2);

    // Changed while the screen is open. The next click must ask only the first question, so the
    // parameter is looked up at the click and not remembered from the opening.
    run(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0 WHERE CODIGO_EMPRESA = 1;"));
    responder.expectMessage(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrNo);
    tela->btnReenviaClick();
    EXPECT_EQ(boletos.size(), 2);
    EXPECT_TRUE(tela->btnReenvia->isEnabled());
}

TEST_F(ExportacaoReenvio, ACarrierWithAddressesAloneGetsTheNotesAddresseeLine)
{
    // Removes the addressee's 'FA' addresses, so the one expected below has to come from
    // elsewhere.
    run(
        QStringLiteral("DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'FA' AND ID_ENTIDADE ="
                       " (SELECT ID_ENTIDADE_DEST FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001);"));
    QStringList linhas;
    adicionarEmailNFeTX2(linhas, 9001);
    ASSERT_FALSE(linhas.isEmpty());
    // With no address of the addressee's own, the remaining one moves into the main line instead
    // of being sent as a copy, which is also why no EmailCCo line may exist.
    EXPECT_EQ(linhas.first(), QStringLiteral("EmailDestinatario=nfe@rapidosul.com.br"));
    // The lines are joined because contains() on a list compares whole entries, while this looks
    // for the start of a line with any value. The PDF line below can be compared whole.
    EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("EmailCCo=")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("AnexaPDF=1")));
}

TEST_F(ExportacaoReenvio, VoidingOpensTheFormOfThePageAndManifestsHaveNone)
{
    // Declared before the registrations, whose lambdas refer to it, so it is destroyed after them.
    RegistroInutilizacao registro;
    {
        // The library's own voiding form, before the test's stands in for it.
        auto tela = nota(9001);
        responder.expectForm(QStringLiteral("TF_Inutilizacao_eDoc"));
        tela->btnInutilizaClick();
    }
    {
        // The CT-e page opens the library's own CT-e voiding dialog.
        auto tela = ctes({7463});
        responder.expectForm(QStringLiteral("TF_Inutilizacao_CTe"), [](QDialog& dialogo) {
            auto* inutilizacao = dynamic_cast<TF_Inutilizacao_CTe*>(&dialogo);
            // A dialog of another class makes the cast null and the value -1, which fails the
            // comparison instead of crashing. The dialog must open with company 1 already chosen.
            EXPECT_EQ(inutilizacao ? inutilizacao->empresaEscolhida() : -1, 1);
            return mrOk;
        });
        tela->btnInutilizaClick();
    }
    // From here on the two screen names build the recording forms. The blocks above must run
    // first, or they would no longer meet the library's own.
    const ScreenRegistration edoc("TF_Inutilizacao_eDoc", {.caption = "Inutilização"}, [&registro] {
        return std::make_unique<InutilizacaoGravada>(registro, QStringLiteral("TF_Inutilizacao_eDoc"));
    });
    const ScreenRegistration cte("TF_Inutilizacao_CTe", {.caption = "Inutilização CTe"}, [&registro] {
        return std::make_unique<InutilizacaoGravada>(registro, QStringLiteral("TF_Inutilizacao_CTe"));
    });
    {
        auto tela = nota(9001);
        // A line is put in the log so that the empty log after the click shows it was cleared, not
        // that it had never been written to.
        tela->exibirLog(QStringLiteral("linha anterior"), CorLog::Preto);
        responder.expectForm(QStringLiteral("TF_Inutilizacao_eDoc"));
        tela->btnInutilizaClick();
        EXPECT_TRUE(tela->RichProgresso->toPlainText().isEmpty());
    }
    {
        auto tela = ctes({7463});
        responder.expectForm(QStringLiteral("TF_Inutilizacao_CTe"));
        tela->btnInutilizaClick();
    }
    {
        // The service notes' page voids service-note numbers.
        LimpaClausulaIn(18);
        // Service notes are selected through in-clause 18, and this page is told the clause number
        // as an argument.
        InsereClausulaIn(18, 9761);
        TF_eDoc tela;
        // With the question to the server switched off, no answer has to be registered for this
        // page.
        tela.consultaServidorAoAbrir = false;
        ASSERT_TRUE(tela.prepararNFSe(18));
        responder.expectForm(QStringLiteral("TF_Inutilizacao_eDoc"));
        tela.btnInutilizaClick();
    }
    {
        LimpaClausulaIn(16);
        InsereClausulaIn(16, 7582);
        servidor.responde(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), "31/12/2099 23:59:59");
        TF_eDoc tela;
        ASSERT_TRUE(tela.prepararMDFe());
        // Manifests get a message instead of a form, so this block adds nothing to the record.
        responder.expectMessage(QStringLiteral("Não existe inutilização de numeração para MDF-e!"));
        tela.inutilizarFacade();
    }
    // Three forms in the order of the blocks: note, CT-e, service note.
    EXPECT_EQ(registro.telas,
              (QStringList{QStringLiteral("TF_Inutilizacao_eDoc"), QStringLiteral("TF_Inutilizacao_CTe"),
                           QStringLiteral("TF_Inutilizacao_eDoc")}));
    // Notes pass type 0 and service notes type 1. The CT-e form is told none, which leaves two
    // types for three forms.
    EXPECT_EQ(registro.tipos, (QList<int>{0, 1}));
}

// An addressed note already imported, on the entry-note screen's manager,
// is exported by its own road: no question, no server; its XML comes from
// the received documents, and one not received yet is said so.
TEST_F(ExportacaoReenvio, AnImportedAddressedNoteGoesItsOwnWay)
{
    // No page is prepared: the identifier set next and the query of addressed notes are what steer
    // the click.
    TF_eDoc tela;
    tela.fncSetIdentificador(QStringLiteral("Ex_F_Nota_Entrada_Novo"));
    // A single made-up row marked as imported replaces the query of addressed notes, so the test
    // needs no rows of its own.
    tela.Q_NotasDestinadas.SQL.Add(
        QStringLiteral("SELECT 1 IMPORTADA, 1 CODIGO_EMPRESA, 'NFE' ESPECIE, '4126' CHAVE_ACESSO_NFE,"
                       " '000131' NOTA_ENTRADA FROM DUAL"));
    tela.Q_NotasDestinadas.Open();
    tela.btnExportaClick();
    // The click must record which action was asked for, since the same road is shared by name and
    // not by button.
    EXPECT_EQ(tela.vTipo, QStringLiteral("Exportar"));
    // No received document has the key '4126', so the log says it is not available yet.
    EXPECT_TRUE(tela.RichProgresso->toPlainText().contains(
        QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz...")));
    // The whole record is checked, not one path, so any request at all would fail this.
    EXPECT_TRUE(servidor.pedidos().empty());
}

}  // namespace
}  // namespace zelva::edoc
