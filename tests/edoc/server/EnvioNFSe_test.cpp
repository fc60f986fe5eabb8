/*
 * Runs the sending, resolving, discarding and e-mailing of service notes against a local document
 * server and a test database. A transmission posts the selected notes as one lot, reads back a
 * handle and id per line, then queries the notes and writes the outcome to NOTA_FISCAL.SITUACAO; a
 * rejected one leads to asking for a key, then to a resolve or a discard. Tests script answers per
 * path, and several answers for one path are used up in the order they were scripted, so that
 * order must follow the order of the queries. What was sent is checked through the requests the
 * server kept.
 */
#include "edoc/server/EnvioNFSe.h"

#include <gtest/gtest.h>

#include <QFile>

#include "edoc/server/EnvioNFe.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// Keeps the colour beside each text, because the tests use it to tell success (Verde) and failure
// (Vermelho) from plain progress (Preto).
class LogDaNFSe : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override { linhas.append({texto, cor}); }
    // Text and colour must match on the same line; the text may be just a part of it.
    [[nodiscard]] bool contem(const QString& trecho, CorLog cor) const
    {
        for (const auto& [texto, c] : linhas)
            if (c == cor && texto.contains(trecho))
                return true;
        return false;
    }
    QList<std::pair<QString, CorLog>> linhas;
};

// Opened without text mode, so the file's line ends reach the comparison as they are. EXPECT
// rather than ASSERT, since ASSERT returns without a value and cannot be used in a function that
// returns one; a missing file therefore gives an empty string and the test goes on.
QString fixture(const char* nome)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/edoc/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// The demo's service notes on the test's document server: 9761 and 9762 of
// company 1 (São Paulo), 9771 of company 7 (Birigui), all in typing; 9761
// with one receivable title, 9771 with two.
class EnvioNFSe : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // Both companies point at the fake, so a test can switch to company 7 by configuring the
        // connection again. A title is tied to its note by note id * 10 + 1: 9761 gets 97611, and
        // the two titles of 9771 both get 97711.
        run(QStringLiteral(
                "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1"
                " WHERE CODIGO_EMPRESA IN (1, 7);"
                "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
                " CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_SAIDA)"
                " SELECT T.ID, T.EMPRESA, T.NUMERO, 6301, TO_DATE('16/12/2026', 'DD/MM/YYYY'),"
                " TO_DATE(T.VENCIMENTO, 'DD/MM/YYYY'), T.VALOR, T.NOTA * 10 + 1"
                " FROM (SELECT 97601 ID, 1 EMPRESA, '301-1' NUMERO, '15/01/2027' VENCIMENTO, 1500 VALOR,"
                " 9761 NOTA FROM DUAL UNION ALL SELECT 97701, 7, '57-1', '15/01/2027', 1150, 9771 FROM DUAL"
                " UNION ALL SELECT 97702, 7, '57-2', '15/02/2027', 1150, 9771 FROM DUAL) T;")
                .arg(servidor.porta()));
        conexao.ConfigurarConexaoManager(QVariant(), 1);
        // Reads chaveInformada when it is called, not when it is set, so a test can still change
        // the answer before transmitting. The number it is given is recorded to show which notes
        // asked for a key.
        envio.informarChaveNFSe = [this](const QString& numero) {
            chavesPedidas << numero;
            return chaveInformada;
        };
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    QString situacao(int nota)
    {
        return valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(nota));
    }
    // Every call closes and refills the one query sel and returns a reference to it, so an earlier
    // selection is gone after the next call. The order by id fixes the order of the notes in the
    // lot, which the scripted answers depend on. The list must not be empty, as IN () is not valid
    // SQL; an id with no row gives an empty selection.
    TQuery& selecao(const QList<int>& notas)
    {
        sel.Close();
        QStringList ids;
        for (int n : notas)
            ids << QString::number(n);
        sel.SQL.SetText(QStringLiteral("SELECT ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA"
                                       "  FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (%1)"
                                       " ORDER BY ID_NOTA_FISCAL")
                            .arg(ids.join(u',')));
        sel.Open();
        return sel;
    }
    [[nodiscard]] std::vector<FakeDocumentServer::Pedido> pedidosDe(const QString& caminho) const
    {
        std::vector<FakeDocumentServer::Pedido> achados;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho)
                achados.push_back(p);
        return achados;
    }
    // The last lot posted, or an empty string when none was. A check that some text is absent also
    // passes on an empty lot, so pair it with one that needs the lot to be there.
    [[nodiscard]] QString loteEnviado() const
    {
        const auto envios = pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/envia"));
        return envios.empty() ? QString() : envios.back().campos.value(QStringLiteral("arquivo"));
    }

    // Build order matters here: the senders are handed conexao and log, and envio also envioNFe,
    // so these are declared first and outlive them.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    TConexaoManager conexao;
    LogDaNFSe log;
    TEnvioNFe envioNFe{conexao, log};
    TEnvioNFSe envio{conexao, log, envioNFe};
    QStringList chavesPedidas;
    // What the key prompt answers; false stands for a user who gives no key.
    bool chaveInformada = true;
    TQuery sel;
};

TEST_F(EnvioNFSe, AStandardLotIsTheServersLayoutAndItsNotesEndAuthorised)
{
    envio.TransmitirNFSe(selecao({9761, 9762}));

    // The whole lot is compared, so a change in field order or line ends fails here too.
    EXPECT_EQ(loteEnviado(), fixture("nfse-padrao.tx2"));
    EXPECT_EQ(situacao(9761), QStringLiteral("A"));
    EXPECT_EQ(situacao(9762), QStringLiteral("A"));
    EXPECT_FALSE(valor(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9761"))
                     .isEmpty());
    // Each note keeps its own text, which starts at its RPS block.
    EXPECT_TRUE(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9761"))
                    .startsWith(QStringLiteral("INCLUIRRPS")));
    EXPECT_TRUE(log.contem(QStringLiteral("NFSe 301 adicionada ao lote."), CorLog::Preto));
    EXPECT_TRUE(log.contem(QStringLiteral("NFS-e 301: AUTORIZADA"), CorLog::Verde));
    // An answer that is no rejection asks no key and posts no resolve.
    EXPECT_TRUE(chavesPedidas.isEmpty());
    EXPECT_TRUE(pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/resolve")).empty());
}

TEST_F(EnvioNFSe, TheCitysOwnLayoutCarriesItsInvoicesAndServicesAfterTheRps)
{
    // Replaces the company 1 set up by the fixture; it has to come before the transmission, which
    // then uses the layout of company 7's city.
    conexao.ConfigurarConexaoManager(QVariant(), 7);
    envio.TransmitirNFSe(selecao({9771}));

    const QString lote = loteEnviado();
    EXPECT_EQ(lote, fixture("nfse-cidade.tx2"));
    EXPECT_FALSE(lote.contains(QStringLiteral("padrao=TecnoNFSe")));
    EXPECT_FALSE(lote.contains(QStringLiteral("NumeroRps=")));
    // indexOf gives -1 for a missing text, which would pass this comparison; the match with the
    // fixture is what proves that SALVARRPS is there.
    EXPECT_LT(lote.indexOf(QStringLiteral("SALVARRPS")), lote.indexOf(QStringLiteral("INCLUIRFATURA")));
    // One invoice block for each of the titles 57-1 and 57-2.
    EXPECT_EQ(lote.count(QStringLiteral("INCLUIRFATURA")), 2);
    EXPECT_EQ(lote.count(QStringLiteral("INCLUIRSERVICO")), 2);
    EXPECT_FALSE(lote.contains(QStringLiteral("ImpostoRetido")));
    EXPECT_EQ(situacao(9771), QStringLiteral("A"));
}

// With 97702 gone, note 9771 has the single title due on 15/01/2027. Its due date then travels as
// a field of the print data, and no invoice block is written.
TEST_F(EnvioNFSe, ASingleTitleSendsNoInvoiceBlockAndThePrintDataHasNoPlaceholder)
{
    run(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 97702;"));
    conexao.ConfigurarConexaoManager(QVariant(), 7);
    envio.TransmitirNFSe(selecao({9771}));
    const QString lote = loteEnviado();
    EXPECT_FALSE(lote.contains(QStringLiteral("INCLUIRFATURA")));
    EXPECT_TRUE(lote.contains(QStringLiteral("|DataVencimentoFatura=15/01/2027|")));
    EXPECT_FALSE(lote.contains(QStringLiteral("PrestacaoServ")));
}

// Builds the note's text directly, without the server. The five billing columns join into one
// field as street, number - district - city/state, and the bars on both sides of the expected text
// show that nothing else is in it.
TEST_F(EnvioNFSe, ThePrintDataTakesTheBillingAddressWhenTheCustomerHasOne)
{
    run(
        QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET ENDERECO_COBRANCA = 'Caixa Postal 112', NUMERO_COBRANCA = 's/n',"
                       " BAIRRO_COBRANCA = 'Centro', CIDADE_COBRANCA = 'Jundiaí', UF_COBRANCA = 'SP'"
                       " WHERE CODIGO_CLIENTE = 6301;"));
    TNFe rps;
    rps.id_nota = 9761;
    envio.gerarNFSe(rps);
    EXPECT_TRUE(
        rps.NFe.join(u'\n').contains(QStringLiteral("|EndCobranca=Caixa Postal 112, s/n - Centro - Jundiaí/SP|")))
        << rps.NFe.join(u'\n').toStdString();
}

// The three query answers are taken in turn: 9761 is rejected, the key for number 301 is asked and
// the resolve posted under handle H7, the second answer then shows 9761 authorised, and the third
// belongs to 9762. As 9762 was never rejected, it neither asks a key nor adds a resolve.
TEST_F(EnvioNFSe, OnlyARejectedRpsAsksTheKeyAndIsResolvedUnderTheCompanysCity)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/envia"), "H7|9761|REGISTRADA\r\nH8|9762|REGISTRADA");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                      "|9761|Inscrição municipal inválida|REJEITADA|0||||301|S1|");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                      "5512|9761|RPS convertido|AUTORIZADA|0|||16/12/2026 11:00:00|16/12/2026 11:00:00|301|S1|");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                      "5513|9762|RPS convertido|AUTORIZADA|0|||16/12/2026 11:00:00|16/12/2026 11:00:00|302|S1|");
    envio.TransmitirNFSe(selecao({9761, 9762}));

    EXPECT_EQ(chavesPedidas, QStringList{QStringLiteral("301")});
    const auto resolves = pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/resolve"));
    ASSERT_EQ(resolves.size(), 1U);
    // The resolve wants city and state run together, while the discard and the e-mail send the
    // city alone.
    EXPECT_EQ(resolves[0].campos.value(QStringLiteral("NomeCidade")), QStringLiteral("São PauloSP"));
    EXPECT_EQ(resolves[0].campos.value(QStringLiteral("Handle")), QStringLiteral("H7"));
    EXPECT_EQ(situacao(9761), QStringLiteral("A"));
    EXPECT_EQ(situacao(9762), QStringLiteral("A"));
}

// Without a key the rejection ends in a discard. The second query answer, a bare H7, is for the
// lookup that the discard makes to find its handle; once the discard goes through, the note
// returns to D.
TEST_F(EnvioNFSe, ARejectedRpsWithoutAKeyIsDiscardedAndBackInTyping)
{
    chaveInformada = false;
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/envia"), "H7|9761|REGISTRADA");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                      "|9761|Inscrição municipal inválida|REJEITADA|0||||301|S1|");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"), "H7");
    envio.TransmitirNFSe(selecao({9761}));

    EXPECT_EQ(situacao(9761), QStringLiteral("D"));
    const auto descartes = pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/descarta"));
    ASSERT_EQ(descartes.size(), 1U);
    EXPECT_EQ(descartes[0].campos.value(QStringLiteral("NomeCidade")), QStringLiteral("São Paulo"));
    EXPECT_EQ(descartes[0].campos.value(QStringLiteral("handle")), QStringLiteral("H7"));
    EXPECT_TRUE(log.contem(QStringLiteral("Inscrição municipal inválida"), CorLog::Vermelho));
}

// This error brings no handle to query by, so the note is looked up by the company's CNPJ, the RPS
// number and the series. The spaces around "and" appear as + in the query string.
TEST_F(EnvioNFSe, AnRpsTheServerAlreadyHasIsAskedByNumberAndSeries)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/envia"),
                      "EXCEPTION|EspdManNFSeJaExisteException|O rps(301) série(S1) já existe");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                      "5512|9761|RPS convertido|AUTORIZADA|0|||16/12/2026 11:00:00|16/12/2026 11:00:00|301|S1|");
    envio.TransmitirNFSe(selecao({9761}));

    const auto consultas = pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/consulta"));
    ASSERT_EQ(consultas.size(), 1U);
    EXPECT_TRUE(
        consultas[0].consulta.endsWith(QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=11222333000181+and+nrps=301"
                                                      "+and+serie=S1")))
        << consultas[0].consulta.toStdString();
    EXPECT_EQ(situacao(9761), QStringLiteral("A"));
}

// Reading stops at the first line whose handle is empty, so the good second line, H8, is not used
// either. No query is made, and both notes stay at P, where the sending had put them, to be
// resolved later.
TEST_F(EnvioNFSe, AnAnswerWithAnEmptyHandleEndsTheAnswer)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/envia"), "|9761|\r\nH8|9762|REGISTRADA");
    envio.TransmitirNFSe(selecao({9761, 9762}));
    EXPECT_TRUE(pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/consulta")).empty());
    EXPECT_EQ(situacao(9761), QStringLiteral("P"));
    EXPECT_EQ(situacao(9762), QStringLiteral("P"));
}

// The first lookup uses the integration id, which is the note's id. Only when it finds no record
// does the second try by number and series, so the two answers are scripted in that order.
TEST_F(EnvioNFSe, AResolveTriesTheIdThenTheNumberAndSeries)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 9761;"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"), "Nenhum registro encontrado");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"),
                      "5512|9761|RPS convertido|AUTORIZADA|0|||16/12/2026 11:00:00|16/12/2026 11:00:00|301|S1|");
    envio.resolverNFSe(selecao({9761}));

    const auto consultas = pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/consulta"));
    ASSERT_EQ(consultas.size(), 2U);
    EXPECT_TRUE(consultas[0].consulta.endsWith(QStringLiteral("Filtro=idintegracao=9761")));
    EXPECT_TRUE(consultas[1].consulta.contains(QStringLiteral("+and+nrps=301+and+serie=S1")));
    EXPECT_EQ(situacao(9761), QStringLiteral("A"));
    EXPECT_TRUE(log.contem(QStringLiteral("Consultando segunda tentativa......"), CorLog::Preto));
}

// Nothing is scripted and nothing was sent, so both lookups find no note. The note then goes from
// P back to D, which lets it be sent again.
TEST_F(EnvioNFSe, ANoteTheServerDoesNotKnowGoesBackToTyping)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 9761;"));
    envio.resolverNFSe(selecao({9761}));
    EXPECT_EQ(situacao(9761), QStringLiteral("D"));
    EXPECT_TRUE(log.contem(QStringLiteral("  NFSe não localizada, envie-a novamente..."), CorLog::Preto));
}

// The first answer finds the note merely registered, which leads to a discard; the second is the
// discard's own lookup and finds nothing. The note must stay at P, since going back to typing
// would suggest that the server had let it go.
TEST_F(EnvioNFSe, AFailedDiscardLeavesTheNoteAsItWas)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 9761;"));
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"), "|9761||REGISTRADA|0||||301|S1|");
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfse/consulta"), "Nenhum registro encontrado");
    envio.resolverNFSe(selecao({9761}));
    EXPECT_EQ(situacao(9761), QStringLiteral("P"));
    // The expected text has no space where the messages are joined, and it is compared as it is.
    EXPECT_TRUE(log.contem(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no Manager "
                                          "e-Doc! CNPJ 11222333000181Código Integração: 9761"),
                           CorLog::Vermelho));
}

// The situation is matched without regard to case, as "cancelada" shows, and an unknown one such
// as ENVIADA comes back unchanged. Unlike the coupon's reader, this one turns REGISTRADA into D.
// Four fields are enough for a line.
TEST_F(EnvioNFSe, AnAnswerIsReadInTheOrderOfItsFields)
{
    struct Caso {
        const char* linha;
        const char* letra;
    };
    for (const Caso& c :
         {Caso{"P1|9761|ok|AUTORIZADA", "A"}, Caso{"P1|9761|ok|cancelada", "C"}, Caso{"P1|9761|ok|DENEGADA", "G"},
          Caso{"P1|9761|ok|REGISTRADA", "D"}, Caso{"P1|9761|ok|PENDENTE", "D"}, Caso{"P1|9761|ok|REJEITADA", "D"},
          Caso{"P1|9761|ok|ENVIADA", "ENVIADA"}}) {
        const TRetornoManager r = envio.lerRetornoNFSe(QString::fromUtf8(c.linha));
        EXPECT_EQ(r.situacao, QString::fromLatin1(c.letra)) << c.linha;
        EXPECT_EQ(r.id_documento, 9761);
    }
    // The cancellation date stands before the authorisation date; the two differ here so that a
    // swap would show.
    const TRetornoManager r = envio.lerRetornoNFSe(
        QStringLiteral("5512|9761||AUTORIZADA|1|a@b.c|17/12/2026 08:00:00|16/12/2026 11:00:00|301|S1|777"));
    EXPECT_EQ(r.protocolo, QStringLiteral("5512"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("AUTORIZADA")) << "an empty reason takes the situation's";
    EXPECT_EQ(r.dataCancelamento, QStringLiteral("17/12/2026 08:00:00"));
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("16/12/2026 11:00:00"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("301"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("S1"));
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("777"));
    // The second field must be a number, since it becomes id_documento; "abc" raises an exception
    // instead of giving 0.
    EXPECT_THROW((void)envio.lerRetornoNFSe(QStringLiteral("5512|abc|x|AUTORIZADA")), Exception);
}

TEST_F(EnvioNFSe, TheEmailGoesToEachInvoicingAddressWithTheRpsHandle)
{
    // The transmission has to come first: it gives the note the handle H1 that the e-mail request
    // must carry.
    envio.TransmitirNFSe(selecao({9761}));
    envio.enviarEmailNFSe(9761, QStringLiteral("Distribuidora Vale Verde"), QStringLiteral("301"), 1);
    const auto emails = pedidosDe(QStringLiteral("/ManagerAPIWeb/nfse/email"));
    ASSERT_FALSE(emails.empty());
    EXPECT_EQ(emails[0].campos.value(QStringLiteral("Handle")), QStringLiteral("H1"));
    EXPECT_EQ(emails[0].campos.value(QStringLiteral("NomeCidade")), QStringLiteral("São Paulo"));
    EXPECT_EQ(emails[0].campos.value(QStringLiteral("Assunto")),
              QStringLiteral("Envio de Nota de Serviço Eletronica - 301"));
    EXPECT_TRUE(log.contem(QStringLiteral("! Nota: 301 ! Destinatário :Distribuidora Vale Verde"), CorLog::Verde));
}

// The check refuses the selection and names the numbers of the notes at fault, 301,302. An id with
// no row stands for an empty selection and has its own message. After the UPDATE, selecao runs the
// query again, so the new situation is seen and no message is expected.
TEST_F(EnvioNFSe, TheEmailResendTakesOnlyAuthorisedOrCancelledNotes)
{
    responder.expectMessage(QStringLiteral(
        "Para a(s) NFSe(s) 301,302 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
        "de NFSes Autorizadas ou Canceladas! "));
    EXPECT_FALSE(TEnvioNFSe::verificaSelecaoReenviarEmailNFSe(selecao({9761, 9762})));
    responder.expectMessage(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "));
    EXPECT_FALSE(TEnvioNFSe::verificaSelecaoReenviarEmailNFSe(selecao({1})));
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (9761, 9762);"));
    EXPECT_TRUE(TEnvioNFSe::verificaSelecaoReenviarEmailNFSe(selecao({9761, 9762})));
}

// A line comes out only when the first flag is true, the last is false and the name is not blank.
// Each of the other cases breaks one of these conditions, or has no preference at all, and gives
// an empty string.
TEST(LinhaImpressoraNFSe, ThePrinterLineOnlyForAChosenPrinter)
{
    using P = PreferenciaImpressaoNFSe;
    EXPECT_EQ(LinhaImpressoraNFSe(std::nullopt), QString());
    EXPECT_EQ(LinhaImpressoraNFSe(P{false, QStringLiteral("Expedicao"), false}), QString());
    EXPECT_EQ(LinhaImpressoraNFSe(P{true, QStringLiteral("Expedicao"), true}), QString());
    EXPECT_EQ(LinhaImpressoraNFSe(P{true, QStringLiteral("  "), false}), QString());
    EXPECT_EQ(LinhaImpressoraNFSe(P{true, QStringLiteral("Expedicao"), false}), QStringLiteral("IMPRESSORA=Expedicao"));
}

}  // namespace
}  // namespace zelva::edoc
