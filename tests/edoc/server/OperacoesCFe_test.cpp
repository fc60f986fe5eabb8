/*
 * Drives the sending, resending and cancelling of coupon 5001 against a fake SAT that replays
 * queued answers and records its commands. A send runs Enviar, Consultar and Imprimir; a resend
 * starts with Consultar and sends only if the answer doesn't settle the coupon; a cancellation
 * marks the coupon, asks the SAT and undoes the mark on refusal. Each test queues its answers
 * before the call, then compares the commands, the coupon's row and the log tape, which together
 * show how far the operation got.
 */
#include "edoc/server/OperacoesCFe.h"

#include <gtest/gtest.h>

#include "edoc/server/CfeSat.h"
#include "edoc/server/EnvioNFe.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/RecordingFiscalDevice.h"
#include "support/StatementTrace.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Satisfies the constructors that need a log manager; the tests here read the coupon's tape, fita,
// and not these lines.
class ProgressoCFe : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog) override { linhas << texto; }
    QStringList linhas;
};

const QString kChaveCFe = QStringLiteral("35261211222333000181590009000040190001234567");
// The answer to a send has no key, number or date, which is why a successful send is followed by a
// query.
const QString kEnviado = QStringLiteral("5001|06000|0000|Emitido com sucesso + conteúdo notas.");
// Fields are split by bars: coupon id, return code, a second code, text, key, number, series and
// date. The query's answer supplies everything the coupon keeps about its authorisation.
const QString kAutorizado = QStringLiteral("5001|06000|0000|Emitido com sucesso|") + kChaveCFe
                            + QStringLiteral("|000123|2|16/12/2026 11:16:00");
const QString kNaoEncontrado = QStringLiteral("5001|07005|0000|Nenhum registro foi encontrado");

// The demo's coupon 5001 issued as CF-e through the SAT of its point of
// sale (Caixa 01, which has the SAT print), the SAT a recording fake.
class OperacoesCFe : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // The column goes into the SELECT as it stands, so an expression such as TO_CHAR(...) works
    // too. A NULL comes back as the text "null", which the cancellation tests compare with.
    QString cupom(const char* coluna)
    {
        return tdb.value(
            QStringLiteral("SELECT %1 FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = 5001").arg(QString::fromLatin1(coluna)));
    }
    // Command names in the order the SAT received them, so one comparison checks both the sequence
    // and that nothing extra was sent.
    QStringList comandos() const
    {
        QStringList lista;
        for (const auto& c : sat.calls)
            lista << c.command;
        return lista;
    }
    // Puts the coupon in the state a cancellation requires: situation A with a key. Without it the
    // coupon is still in D and the cancellation is turned down.
    void autorizado()
    {
        run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'A', CHAVE_ACESSO = '%1' WHERE ID_CUPOM = 5001;")
                .arg(kChaveCFe));
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    // Nothing hands this device to operacoes; creating it is enough for the commands to arrive
    // here, until a test creates another one.
    test::RecordingFiscalDevice sat;
    TConexaoManager conexao;
    ProgressoCFe progresso;
    // The objects are chained by their constructors: envioNFe goes into envio, and envio and modos
    // into operacoes, so this order has to be kept.
    TEnvioNFe envioNFe{conexao, progresso};
    TEnvioNFCe envio{conexao, progresso, envioNFe};
    TModosPDV modos{conexao, progresso};
    TOperacoesCFe operacoes{envio, modos};
    TFitaNFCe fita;
    TFormaEmissao normal{1, QStringLiteral("Normal"), QString()};
};

TEST_F(OperacoesCFe, AnAuthorisedCFeKeepsItsKeyNumberDocumentAndLog)
{
    // The second answer is the one that brings the key; the third belongs to the print that
    // follows authorisation.
    sat.answer(comandoSat::Enviar, kEnviado);
    sat.answer(comandoSat::Consultar, kAutorizado);
    sat.answer(comandoSat::Imprimir, QStringLiteral("5001|00000|0000|Impresso"));

    const TRetornoManager r = operacoes.EnviarCFeSAT(5001, &fita, normal, TeCFE);

    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da CFe pelo SAT."));
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_EQ(cupom("CHAVE_ACESSO"), kChaveCFe);
    // The SAT's "000123" is kept as the number 123, without its leading zeros.
    EXPECT_EQ(cupom("NUMERO_CUPOM"), QStringLiteral("123"));
    EXPECT_EQ(cupom("SERIE"), QStringLiteral("2"));
    EXPECT_EQ(cupom("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), QStringLiteral("16/12/2026 11:16:00"));
    ASSERT_EQ(comandos(), (QStringList{comandoSat::Enviar, comandoSat::Consultar, comandoSat::Imprimir}));
    const QString documento = sat.calls.front().arguments.value(0);
    EXPECT_EQ(cupom("TXT2"), documento) << "the coupon keeps the document the SAT was given";
    // The document's opening lines are compared in exact order, with their CR LF endings; the
    // later fields are only searched for.
    EXPECT_TRUE(
        documento.startsWith(QStringLiteral("Formato=tx2\r\nINCLUIR\r\nIDINTEGRACAO_SAT=5001\r\n"
                                            "CNPJ_SOFTWARE_HOUSE_SAT=99888777000160\r\n")))
        << documento.left(200).toStdString();
    EXPECT_TRUE(documento.contains(QStringLiteral("\r\nMOD_B06=59\r\n")));
    EXPECT_TRUE(documento.contains(QStringLiteral("\r\nCST900_SAT=0\r\n")));
    EXPECT_EQ(sat.calls.at(1).arguments, QStringList{QStringLiteral("5001")});
    // The print takes the key and the printer's name, not the coupon id that the query uses.
    EXPECT_EQ(sat.calls.at(2).arguments, (QStringList{kChaveCFe, QStringLiteral("Bematech Caixa 01")}));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Início do Envio da CFe ao SAT")));
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Autorizado o uso da CFe")));
    EXPECT_EQ(fita.linhas.last(), QStringLiteral("   ----------------------------------------"));
    // The coupon stores the whole tape, closing rule included, so the log is written after the
    // last line is added.
    EXPECT_EQ(cupom("LOG_OPERACAO_VENDA"), fita.texto());
}

TEST_F(OperacoesCFe, ACouponWithACst900ItemIsSentWithTheFlag)
{
    // A single item with CST 900 is enough to turn the flag from 0 to 1 for the whole document.
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM_ITEM SET CST_ICMS = '900' WHERE ID_CUPOM_ITEM = 50012;"));
    sat.answer(comandoSat::Enviar, kEnviado);
    sat.answer(comandoSat::Consultar, kAutorizado);
    // An empty answer to the print does not make the send raise.
    sat.answer(comandoSat::Imprimir, QString());
    (void)operacoes.EnviarCFeSAT(5001, &fita, normal, TeCFE);
    ASSERT_FALSE(sat.calls.empty());
    EXPECT_TRUE(sat.calls.front().arguments.value(0).contains(QStringLiteral("\r\nCST900_SAT=1\r\n")));
}

TEST_F(OperacoesCFe, ASendTheSatRefusesIsToldAndNotRaised)
{
    // Only the fourth field, the text, reaches the user's message; the codes 06010 and 1999 are
    // left out of it.
    sat.answer(comandoSat::Enviar, QStringLiteral("5001|06010|1999|Erro de validação do conteúdo"));
    TRetornoManager r;
    EXPECT_NO_THROW(r = operacoes.EnviarCFeSAT(5001, &fita, normal, TeCFE));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro "
                                                 "retornado.\rErro de validação do conteúdo"));
    EXPECT_TRUE(r.situacao.isEmpty());
    // The coupon moves to P before the SAT answers and a refusal does not move it back, so a later
    // resend has to find out what happened.
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("P")) << "left for the resend to settle";
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   ") + r.descricaoRetorno));
    EXPECT_EQ(fita.linhas.last(), QStringLiteral("   ----------------------------------------"));
    // After a refusal there is nothing to query or print.
    EXPECT_EQ(comandos(), QStringList{comandoSat::Enviar});
}

TEST_F(OperacoesCFe, AnUnreachableSatIsToldAndNotRaised)
{
    // A communication failure takes the same route as a refusal: it is returned in the
    // description, with the device's own text at the end.
    sat.fail(comandoSat::Enviar, QStringLiteral("sem resposta"));
    const TRetornoManager r = operacoes.EnviarCFeSAT(5001, &fita, normal, TeCFE);
    EXPECT_TRUE(r.descricaoRetorno.endsWith(QStringLiteral("SAT de teste: sem resposta")))
        << r.descricaoRetorno.toStdString();
}

TEST_F(OperacoesCFe, ADocumentRefusedBeforeTheSatStillClosesTheTape)
{
    // These changes make the operation abort before any command goes out, as the empty call list
    // below confirms.
    run(
        QStringLiteral("DELETE FROM ZELVA_PDV.NOTA_TECNICA_VIGENCIA;"
                       "UPDATE ZELVA_PDV.CUPOM_RECEBIMENTO SET ID_FORMA_PAGAMENTO = 4 WHERE ID_CUPOM = 5001;"));
    EXPECT_THROW((void)operacoes.EnviarCFeSAT(5001, &fita, normal, TeCFE), EAbort);
    EXPECT_TRUE(sat.calls.empty());
    ASSERT_GE(fita.linhas.size(), 3);
    // The closing lines must be written even when EAbort leaves the method, so they cannot depend
    // on a normal return.
    EXPECT_EQ(fita.linhas.mid(fita.linhas.size() - 3),
              (QStringList{QStringLiteral("    "), QStringLiteral("   Término do Envio da CFe ao SAT"),
                           QStringLiteral("   ----------------------------------------")}));
}

TEST_F(OperacoesCFe, MissingSatParametersEndTheSendWithTheirMessage)
{
    struct Caso {
        const char* ajuste;
        const char* mensagem;
    };
    // Each row breaks one requirement and names the message it must produce. The SAT_VERSAO row
    // uses a blank instead of NULL, so a value of spaces has to count as missing. The last row
    // needs a customer with an address that lacks only its district.
    const Caso casos[] = {
        {"UPDATE ZELVA_PDV.PDV SET SAT_PORTA = NULL WHERE SEQUENCIAL_PDV = 1;",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
        {"UPDATE ZELVA_PDV.PARAMETROS SET SAT_DELIMITADOR = NULL;",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
         "zelva_pdv.parametros campo sat_delimitador."},
        {"UPDATE ZELVA_PDV.PARAMETROS SET SAT_CNPJ_SOFTWARE_HOUSE = NULL;",
         "O CNPJ da Software House não está parametrizado."},
        {"UPDATE ZELVA_PDV.PARAMETROS SET SAT_VERSAO = ' ';", "A versão do SAT utilizado não está parametrizada."},
        {"UPDATE ZELVA_PDV.PARAMETROS SET SAT_MODELO = NULL;",
         "O modelo de documento utilizado para o SAT não está parametrizado."},
        {"UPDATE ZELVA_PDV.PARAMETROS SET SAT_ASSINATURA = NULL;", "A assinatura do SAT não está parametrizada."},
        {"UPDATE ZELVA_PDV.CUPOM SET ID_ENTIDADE = (SELECT MIN(ID_ENTIDADE) FROM ZELVA_VEN.ENTIDADE) WHERE ID_CUPOM = "
         "5001; UPDATE ZELVA_VEN.ENTIDADE SET UF = 'SP', CIDADE = 'São Paulo', ENDERECO = 'Rua das Flores',"
         " BAIRRO = NULL WHERE ID_ENTIDADE = (SELECT MIN(ID_ENTIDADE) FROM ZELVA_VEN.ENTIDADE);",
         "O bairro do cliente do cupom não está informado no cadastro."},
    };
    for (const Caso& c : casos) {
        // A fresh database per case keeps one missing parameter from hiding the next, since the
        // first failure found ends the send.
        test::TestDatabase base{QString(), true};
        database.SetHandle(&base.connection());
        base.connection().runScript(QString::fromUtf8(c.ajuste));
        TFitaNFCe propria;
        const TRetornoManager r = operacoes.EnviarCFeSAT(5001, &propria, normal, TeCFE);
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.mensagem)) << c.ajuste;
        // A missing parameter is found before the coupon is marked P, so it stays in D and can be
        // sent once the setting is corrected.
        EXPECT_EQ(base.value(QStringLiteral("SELECT SITUACAO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = 5001")),
                  QStringLiteral("D"))
            << c.ajuste;
    }
    // The last case's database is gone by now, so the handle must return to the fixture's
    // connection before anything else uses it.
    database.SetHandle(&tdb.connection());
    EXPECT_TRUE(sat.calls.empty());
}

TEST_F(OperacoesCFe, ACouponTheSatDoesNotKnowOrHasInAnotherStateIsSentAgain)
{
    // Both answers lead to a send: 07005 says that the SAT has no such coupon, and 06098 is a
    // state that is neither authorised nor cancelled.
    for (const QString& primeira :
         {kNaoEncontrado, QStringLiteral("5001|06098|0000|SAT em processamento. Tente novamente.")}) {
        // A new device for each pass starts with empty queues and an empty call list, and takes
        // the commands in place of sat.
        test::RecordingFiscalDevice outro;
        outro.answer(comandoSat::Consultar, primeira);
        outro.answer(comandoSat::Enviar, kEnviado);
        // The second Consultar answer is used after the send; the first one was spent on deciding
        // whether to send.
        outro.answer(comandoSat::Consultar, kAutorizado);
        outro.answer(comandoSat::Imprimir, QString());
        // The first pass ends with the coupon in A, so it is put back to D for the second.
        run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 5001;"));
        EXPECT_TRUE(operacoes.ReenviarCFe(5001, &fita, normal, QStringLiteral("DEMO"), TeCFE))
            << primeira.toStdString();
        QStringList feitos;
        for (const auto& c : outro.calls)
            feitos << c.command;
        EXPECT_EQ(feitos, (QStringList{comandoSat::Consultar, comandoSat::Enviar, comandoSat::Consultar,
                                       comandoSat::Imprimir}));
        EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    }
}

TEST_F(OperacoesCFe, ACouponTheSatAuthorisedIsUpdatedAndNotSentAgain)
{
    sat.answer(comandoSat::Consultar, kAutorizado);
    EXPECT_TRUE(operacoes.ReenviarCFe(5001, &fita, normal, QStringLiteral("DEMO"), TeCFE));
    // One query and no Enviar: sending again would issue a second document for a sale already
    // authorised.
    EXPECT_EQ(comandos(), QStringList{comandoSat::Consultar});
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_EQ(cupom("CHAVE_ACESSO"), kChaveCFe);
    EXPECT_EQ(fita.linhas, (QStringList{QStringLiteral("   Atualização realizada!"),
                                        QStringLiteral("   Autorizado o uso da CFe pelo SAT.")}));
}

TEST_F(OperacoesCFe, ACouponTheSatCancelledIsUpdatedAndNotSentAgain)
{
    // Code 07000 with a key is a coupon cancelled at the SAT, so the local row follows it to C
    // although no cancellation was asked for here.
    sat.answer(comandoSat::Consultar, QStringLiteral("5001|07000|0000|Cupom cancelado|") + kChaveCFe
                                          + QStringLiteral("|000123|2|16/12/2026 11:16:00"));
    EXPECT_TRUE(operacoes.ReenviarCFe(5001, &fita, normal, QStringLiteral("DEMO"), TeCFE));
    EXPECT_EQ(comandos(), QStringList{comandoSat::Consultar});
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("C"));
}

TEST_F(OperacoesCFe, ACouponInProcessingTheSatDoesNotKnowGoesBackToTypingBeforeItIsSent)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 5001;"));
    sat.answer(comandoSat::Consultar, kNaoEncontrado);
    sat.answer(comandoSat::Enviar, kEnviado);
    sat.answer(comandoSat::Consultar, kAutorizado);
    sat.answer(comandoSat::Imprimir, QString());
    // The coupon ends in A either way, so the passage through D can be seen only in the statements
    // that were run.
    test::StatementTrace trace(tdb.connection().handle());
    EXPECT_TRUE(operacoes.ReenviarCFe(5001, &fita, normal, QStringLiteral("DEMO"), TeCFE));
    trace.stop();
    // -1 means not found; the loop keeps just the first match of each text.
    qsizetype digitacao = -1;
    qsizetype processamento = -1;
    for (qsizetype i = 0; i < trace.statements().size(); ++i) {
        const QString& sql = trace.statements().at(i);
        if (digitacao < 0 && sql.contains(u"SITUACAO = 'D'"))
            digitacao = i;
        if (processamento < 0 && sql.contains(u"SITUACAO = 'P'"))
            processamento = i;
    }
    ASSERT_GE(digitacao, 0) << trace.statements().join(u'\n').toStdString();
    // This also fails if no statement with P was found, because digitacao is at least 0 here and
    // processamento would still be -1.
    EXPECT_LT(digitacao, processamento);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
}

TEST_F(OperacoesCFe, AQueryThatFailsOtherwiseIsRaised)
{
    // A blank answer tells neither that the coupon is unknown nor that it was issued, so the
    // resend must stop here.
    sat.answer(comandoSat::Consultar, QStringLiteral("  "));
    try {
        (void)operacoes.ReenviarCFe(5001, &fita, normal, QStringLiteral("DEMO"), TeCFE);
        // Reached only if nothing was raised; without it the test would pass when the error is
        // swallowed.
        FAIL() << "an empty answer is an error";
    } catch (const Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    }
    // No Enviar may follow a failed query, since the SAT might already hold the coupon.
    EXPECT_EQ(comandos(), QStringList{comandoSat::Consultar});
}

TEST_F(OperacoesCFe, ACancellationTheSatAcceptsIsKept)
{
    autorizado();
    sat.answer(comandoSat::Cancelar, QStringLiteral("5001|07000|0000|Cupom cancelado com sucesso"));
    operacoes.CancelarCFe(5001, kChaveCFe, QStringLiteral("Cliente desistiu da compra"), &fita, QStringLiteral("ANA"),
                          TeCFE);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("C"));
    EXPECT_EQ(cupom("CANCELAMENTO_MOTIVO"), QStringLiteral("Cliente desistiu da compra"));
    EXPECT_EQ(cupom("CANCELAMENTO_USER"), QStringLiteral("ANA"));
    EXPECT_EQ(cupom("SITUACAO_WS_OFFLINE"), QStringLiteral("P"));
    // Compared with the text "null" because that is how the helper returns an empty column; the
    // exact time varies from run to run.
    EXPECT_NE(cupom("CANCELAMENTO_DATA"), QStringLiteral("null"));
    ASSERT_EQ(comandos(), QStringList{comandoSat::Cancelar});
    EXPECT_EQ(sat.calls.front().arguments, QStringList{kChaveCFe}) << "the SAT takes no justification";
    EXPECT_EQ(fita.linhas, (QStringList{QStringLiteral("   ----------------------------------------"),
                                        QStringLiteral("   Cancelando CFe..."),
                                        QStringLiteral("   Evento Registrado e Vinculado a CFe!"),
                                        QStringLiteral("   ----------------------------------------")}));
    EXPECT_EQ(cupom("LOG_OPERACAO_VENDA"), fita.texto());
    // The cancellation has to end its own transaction; one left open would take in whatever the
    // caller does next.
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(OperacoesCFe, TheSatCancelsTheCFeTheCouponHolds)
{
    autorizado();
    sat.answer(comandoSat::Cancelar, QStringLiteral("5001|07000|0000|Cupom cancelado com sucesso"));
    // The key passed in differs on purpose from the one on the coupon. The coupon's key must win,
    // or the SAT would be asked to cancel another sale.
    operacoes.CancelarCFe(5001, QStringLiteral("35261211222333000181590009000040190009999999"),
                          QStringLiteral("Erro de digitação"), &fita, QStringLiteral("ANA"), TeCFE);
    ASSERT_EQ(sat.calls.size(), 1U);
    EXPECT_EQ(sat.calls.front().arguments, QStringList{kChaveCFe});
}

TEST_F(OperacoesCFe, ACancellationTheSatRefusesUndoesTheMark)
{
    autorizado();
    // Any SAT answer here other than a cancellation must be undone locally; 07007 is a refusal for
    // being past the time allowed.
    sat.answer(comandoSat::Cancelar, QStringLiteral("5001|07007|0000|Cupom fora do prazo de cancelamento"));
    operacoes.CancelarCFe(5001, kChaveCFe, QStringLiteral("Erro de digitação"), &fita, QStringLiteral("ANA"), TeCFE);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_EQ(cupom("CANCELAMENTO_DATA"), QStringLiteral("null"));
    EXPECT_EQ(cupom("CANCELAMENTO_MOTIVO"), QStringLiteral("null"));
    // The message is built from the second and fourth fields, code and text, joined by a colon.
    EXPECT_TRUE(fita.linhas.contains(
        QStringLiteral("   \r Problema ao Cancelar CFe pelo SAT. \r07007: Cupom fora do prazo de cancelamento")));
    // The log has to be saved after the rollback, otherwise the record of the refusal would be
    // undone together with the mark.
    EXPECT_EQ(cupom("LOG_OPERACAO_VENDA"), fita.texto()) << "the refusal is on the coupon's log after the rollback";
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(OperacoesCFe, ACancellationAfterTheCashClosedIsRefusedAndNothingStays)
{
    autorizado();
    // A cash closing for point of sale 1, the coupon's own, is what blocks the cancellation.
    run(
        QStringLiteral("INSERT INTO ZELVA_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO)"
                       " VALUES (5102, 1, TO_DATE('16/12/2026 20:00:00', 'DD/MM/YYYY HH24:MI:SS'));"));
    responder.expectMessage(
        QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já "
                       "realizado."));
    // Unlike a SAT refusal, this one shows a dialog and then raises EAbort, so the caller's
    // remaining steps do not run.
    EXPECT_THROW(operacoes.CancelarCFe(5001, kChaveCFe, QStringLiteral("Erro de digitação"), &fita,
                                       QStringLiteral("ANA"), TeCFE),
                 EAbort);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("A"));
    EXPECT_EQ(cupom("CANCELAMENTO_DATA"), QStringLiteral("null"));
    // The closing is checked before the SAT is called, because a rollback cannot take back a
    // cancellation made on the device.
    EXPECT_TRUE(sat.calls.empty());
    EXPECT_TRUE(fita.linhas.contains(QStringLiteral("   Fechamento de caixa já realizado.")));
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(OperacoesCFe, OnlyAnAuthorisedCFeIsCancelled)
{
    responder.expectMessage(
        QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"));
    // The coupon is still in D, so the call shows its message and returns without raising, leaving
    // the row and the SAT untouched.
    operacoes.CancelarCFe(5001, kChaveCFe, QStringLiteral("Erro"), &fita, QStringLiteral("ANA"), TeCFE);
    EXPECT_EQ(cupom("SITUACAO"), QStringLiteral("D"));
    EXPECT_TRUE(sat.calls.empty());
}

}  // namespace
}  // namespace zelva::edoc
