/*
 * Runs the steps that follow the issue of a note against a test database, with the outside
 * services replaced by lambdas that append a line to chamadas, so exact calls and their order can
 * be compared. Input is mostly chosen by filling the shared IN-clause table, key 1 for notes and
 * key 14 for loading lists, before a step is called. Results are then read from chamadas, from the
 * form's progress log and from the rows left in the database. Dialogs are answered by a scripted
 * responder, which is verified when each test ends.
 */
#include "edoc/server/ServicosAposEmissao.h"

#include <gtest/gtest.h>

#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Company 1 monitors trips with the REST layout "T". Loading lists of
// carrier 7870 (which uses the SOAP trip service):
//   7871 two notes issued ("I"), never sent;     7872 one note still "G";
//   7873 status "1" (sent);                      7874 status "0", one note "I";
//   7875 status "A", trip 777, notes cancelled;  7876 status "A", one note "I".
// Customer 7870 is analysed by the credit programme and traced; 7871 is
// neither. Orders 78711 (note 78711) and 78712 (note 78712) have the
// programme's transaction, order 78741 (note 78741) has none.
const char* const kServicos = R"(
UPDATE ZELVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T',
       ID_DOCUMENTO_TERMO_COMPROMISSO = NULL WHERE CODIGO_EMPRESA = 1;
INSERT INTO ZELVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, UTILIZA_SISTEMA_MONITORAMENTO)
    VALUES (7870, 'Transportes Monitorados Ltda', 1);
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, FORMA_ANALISE_CREDITO, ATIVO_SAFE_TRACE) VALUES (7870, 'Rastreado', 2, 1);
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, FORMA_ANALISE_CREDITO, ATIVO_SAFE_TRACE) VALUES (7871, 'Comum', 1, 0);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, STATUS_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI) VALUES (7871, 1, 7870, NULL, NULL);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, STATUS_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI) VALUES (7872, 1, 7870, NULL, NULL);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, STATUS_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI) VALUES (7873, 1, 7870, '1', NULL);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, STATUS_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI) VALUES (7874, 1, 7870, '0', NULL);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, STATUS_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI) VALUES (7875, 1, 7870, 'A', 777);
INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, STATUS_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI) VALUES (7876, 1, 7870, 'A', 778);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SUPPLIER_CODIGO_TRANSACAO)
    VALUES (78711, 1, 7870, 'TX-1');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SUPPLIER_CODIGO_TRANSACAO)
    VALUES (78712, 1, 7870, 'TX-2');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SUPPLIER_CODIGO_TRANSACAO)
    VALUES (78741, 1, 7870, NULL);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (78799, 1, 7871);
)";

// One note, written as two rows that share its id. The two statuses are independent: situacaoNota
// goes to NOTA_FISCAL and situacaoSaida to NOTA_SAIDA, as in 78721, which is "D" in the first and
// "G" in the second.
struct NotaFixture {
    int id;
    int romaneio;
    const char* situacaoNota;
    const char* situacaoSaida;
    int pedido;
    int cliente;
};

// List 7875 holds just a cancelled note, while 7876 holds a cancelled one and an issued one; the
// trip cancellation test depends on that difference. Notes of list 7871 and note 78741 belong to
// the customer in the credit programme, the others to the customer outside it.
constexpr NotaFixture kNotas[] = {
    {78711, 7871, "A", "I", 78711, 7870}, {78712, 7871, "A", "I", 78712, 7870}, {78721, 7872, "D", "G", 78799, 7871},
    {78731, 7873, "A", "I", 78799, 7871}, {78741, 7874, "A", "I", 78741, 7870}, {78751, 7875, "C", "C", 78799, 7871},
    {78761, 7876, "A", "I", 78799, 7871}, {78762, 7876, "C", "C", 78799, 7871},
};

// The form owns the services under test, so they are reached through servicos() and their log is
// read from the form's own text box.
class ServicosAposEmissao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Scripts and the code under test then work on one connection, so each sees the rows the
        // other wrote without waiting for a commit.
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(QString::fromUtf8(kServicos));
        // QString::arg fills the lowest placeholder left, wherever it occurs: the id takes every
        // %1, the list %2, the two statuses %3 and %4 together, then order %5 and customer %6. The
        // first entry gives NOTA_SAIDA the values 78711, 1, 78711, 7871, 78711, 78711, 7870, 'I'.
        // The order of the arg calls must therefore follow the numbers, not the position in the
        // text.
        for (const NotaFixture& n : kNotas)
            tdb.connection().runScript(
                QStringLiteral(
                    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, ESPECIE, SITUACAO,"
                    " CODIGO_EMPRESA, VALOR_TOTAL, SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA)"
                    " VALUES (%1, %1, '1', 'NFe', '%3', 1, 100, %2, %1);"
                    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
                    " SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SITUACAO)"
                    " VALUES (%1, 1, %1, %2, %1, %5, %6, '%4');")
                    .arg(n.id)
                    .arg(n.romaneio)
                    .arg(QString::fromLatin1(n.situacaoNota), QString::fromLatin1(n.situacaoSaida))
                    .arg(n.pedido)
                    .arg(n.cliente));
        tela.consultaServidorAoAbrir = false;
        // Company 1 owns every list, order and note of the fixture, and its number is part of the
        // calls the tests expect.
        tela.vCodigoEmpresa = 1;
        auto& c = servicos().clientes;
        c.monitorarViagem = [this](int empresa, double romaneio) {
            chamadas << QStringLiteral("monitorar %1/%2").arg(empresa).arg(romaneio);
            // The one list this fake refuses, by a returned 0 and not by an exception, so a single
            // run can show both outcomes in the log.
            if (romaneio == 7874)
                return ResultadoMonitoramentoViagem{0, QStringLiteral("viagem recusada")};
            return ResultadoMonitoramentoViagem{1, QStringLiteral("viagem 55")};
        };
        c.enviarViagemRavex = [this](double romaneio, double empresa, bool grava) {
            // The numbers arrive as doubles and print without decimals, and the bool prints as 0
            // or 1: "ravex 7871/1/1" is list 7871, company 1, grava true.
            chamadas << QStringLiteral("ravex %1/%2/%3").arg(romaneio).arg(empresa).arg(grava);
            ravex::RetornoEnvioRavex r;
            r.IdRetorno = 91;
            r.Mensagem = QStringLiteral("91 - Viagem importada");
            return r;
        };
        c.cancelarViagemRavex = [this](int id, const QString& identificador, const QString& cnpj, double empresa,
                                       bool grava) {
            // The brackets make an empty cnpj visible, as in "cancelar 777/7875/[]/1/1". Both
            // texts are passed in one arg call, so a percent sign in the first is not taken for a
            // placeholder of the second.
            chamadas
                << QStringLiteral("cancelar %1/%2/[%3]/%4/%5").arg(id).arg(identificador, cnpj).arg(empresa).arg(grava);
            ravex::RetornoCancelamentoRavex r;
            r.IdRetorno = 1;
            r.Mensagem = QStringLiteral("cancelada");
            return r;
        };
        c.enviarRomaneioSafeTrace = [this](double romaneio, double empresa, bool grava, QString&) {
            chamadas << QStringLiteral("safetrace %1/%2/%3").arg(romaneio).arg(empresa).arg(grava);
        };
        c.postReclassificacao = [this](const QString& id, const QString& op, const QString& tipo, const QString& json) {
            chamadas << QStringLiteral("webhook %1/%2/%3/%4").arg(id, op, tipo, json);
            // Read when the call happens, not when the lambda is made, so a test can change the
            // answer between two calls.
            return respostaWebhook;
        };
        // Notes what the queries hold at the moment of the call. "incluir 1 4711 obs:1" means one
        // title, bank number 4711 on its current row, and an open query of observations; a title
        // numbered too late would show up here with its old number.
        c.incluirBoletos = [this](TQuery& titulos, TQuery& observacoes) {
            chamadas << QStringLiteral("incluir %1 %2 obs:%3")
                            .arg(titulos.RecordCount())
                            .arg(titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString())
                            .arg(observacoes.Active());
            return QStringLiteral("Boleto incluído");
        };
        c.consultarPdfBoletos = [this](TQuery& titulos) {
            chamadas << QStringLiteral("pdf %1").arg(titulos.RecordCount());
        };
        c.imprimirBoletosGerados = [this](double titulo) { chamadas << QStringLiteral("imprimir %1").arg(titulo); };
        c.imprimirDocumento = [this](const QString& nome, const QString& valor, double id) {
            chamadas << QStringLiteral("documento %1=%2 #%3").arg(nome, valor).arg(id);
        };
    }
    // A dialog that did not go as scripted fails the test even when its own checks passed.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    [[nodiscard]] TServicosAposEmissao& servicos() { return tela.servicosAposEmissao(); }
    [[nodiscard]] QString valor(const QString& sql) { return tdb.value(sql); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Clears key 14 before filling it, so the choice is exactly the lists given and nothing from
    // an earlier step is left in it. The table is reached through free functions, hence no fixture
    // state is needed.
    static void listasDaTela(std::initializer_list<int> romaneios)
    {
        LimpaClausulaIn(14);
        for (int r : romaneios)
            InsereClausulaIn(14, r);
    }
    // The same for notes under key 1. A test may call it twice, as the remittance test does, and
    // the second choice replaces the first.
    void selecionar(std::initializer_list<int> notas)
    {
        LimpaClausulaIn(1);
        for (int n : notas)
            InsereClausulaIn(1, n);
    }
    [[nodiscard]] QString log() const { return tela.RichProgresso->toPlainText(); }

    // The order of these members matters: database and responder are built before the form and, as
    // destruction runs in reverse, are still there while the form goes. The responder must
    // likewise outlive the scope that refers to it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
    QStringList chamadas;
    QString respostaWebhook = QStringLiteral("OK");
};

// The REST layout gets each list whose notes are all issued and that was
// not sent yet (no status, or "0"); a refusal is logged in red.
TEST_F(ServicosAposEmissao, TheMonitoringFormGetsOnlyListsReadyAndNotSent)
{
    // 7872 drops out because its note is still "G", and 7873 because its status is "1". 7871 has
    // no status and 7874 has "0", and both hold only notes with "I", so these two are called, in
    // that order.
    listasDaTela({7871, 7872, 7873, 7874});
    servicos().enviarIntegracaoMonitoramentoViagem();
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("monitorar 1/7871"), QStringLiteral("monitorar 1/7874")}));
    EXPECT_TRUE(log().startsWith(QStringLiteral("Iniciando Integração")));
    EXPECT_TRUE(log().contains(QStringLiteral("Envio da Integração Concluída!\nviagem 55")));
    // Comes from the fake's refusal of 7874; the success line of 7871 stands in the same log, so
    // one outcome does not replace the other.
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: viagem recusada")));
}

TEST_F(ServicosAposEmissao, AFailingListIsLoggedAndTheNextOneStillGoes)
{
    servicos().clientes.monitorarViagem = [this](int, double romaneio) -> ResultadoMonitoramentoViagem {
        chamadas << QString::number(romaneio);
        // The first list is the one that throws; had the loop ended there, 7874 would be absent
        // from chamadas.
        if (romaneio == 7871)
            throw Exception(QStringLiteral("sem rota"));
        return {1, QStringLiteral("ok")};
    };
    listasDaTela({7871, 7874});
    servicos().enviarIntegracaoMonitoramentoViagem();
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("7871"), QStringLiteral("7874")}));
    EXPECT_TRUE(log().contains(
        QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 7871. Erro: sem rota")));
}

// The SOAP trip service takes only never-sent lists ("P") of a carrier
// that uses it, with nothing pending, and records the outcome.
TEST_F(ServicosAposEmissao, TheSoapTripServiceGetsPendingListsOfItsCarriers)
{
    // One note is enough to bring in its list. 78721 leads to 7872, which still has a "G" note,
    // and 78731 to 7873, already sent. 78741 leads to 7874, whose status "0" the REST layout
    // accepts but this service does not, so 7871 alone remains.
    selecionar({78711, 78721, 78731, 78741});
    servicos().enviarViagemMonitoramento();
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("ravex 7871/1/1")});
    EXPECT_TRUE(log().contains(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 7871")));
    EXPECT_TRUE(log().contains(QStringLiteral("Envio do XML Concluído!\n91 - Viagem importada")));

    run(
        QStringLiteral("UPDATE ZELVA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 0"
                       " WHERE SEQUENCIAL_TRANSPORTADORA = 7870;"));
    // The earlier call has to be cleared away, or the empty check below could not tell the two
    // runs apart. The selection stays as it was; the carrier's flag is what changed.
    chamadas.clear();
    servicos().enviarViagemMonitoramento();
    EXPECT_TRUE(chamadas.isEmpty()) << "the carrier does not use the service";
}

TEST_F(ServicosAposEmissao, ARefusedTripIsAnErrorLine)
{
    servicos().clientes.enviarViagemRavex = [](double, double, bool) {
        // IdRetorno is left as constructed, against the 91 of the fixture's fake. That separates
        // the two log lines: the message goes out after "Erro: " instead of after the line of a
        // finished send.
        ravex::RetornoEnvioRavex r;
        r.Mensagem = QStringLiteral("URL do webservice não está parametrizado!");
        return r;
    };
    selecionar({78711});
    servicos().enviarViagemMonitoramento();
    EXPECT_TRUE(log().contains(QStringLiteral("Erro: URL do webservice não está parametrizado!")));
    EXPECT_FALSE(log().contains(QStringLiteral("Envio do XML Concluído!")));
}

// A sent trip whose notes are all cancelled is cancelled; one with a note
// still issued is kept.
TEST_F(ServicosAposEmissao, OnlyATripWithNoNoteLeftIsCancelled)
{
    // 78762 is itself cancelled, but its list 7876 also holds 78761, still "I". The decision thus
    // rests on all notes of the list and not on the selected ones, and only 7875 is cancelled.
    selecionar({78751, 78762});
    servicos().cancelarViagemMonitoramento();
    // 777 is the protocol stored on the list when the trip was sent; the cancellation identifies
    // the trip by it and passes the list number next to it.
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("cancelar 777/7875/[]/1/1")});
    EXPECT_TRUE(log().contains(QStringLiteral("Iniciando o cancelamento da Integração da Viagem...")));
    EXPECT_TRUE(log().contains(QStringLiteral("Integração Viagem Cancelada! cancelada")));
}

// Traceability: the lists of issued notes of traced customers; a list
// that fails leaves no line and the next one goes.
TEST_F(ServicosAposEmissao, TraceabilityGoesListByListAndSwallowsAFailure)
{
    servicos().clientes.enviarRomaneioSafeTrace = [this](double romaneio, double, bool manual, QString&) {
        chamadas << QStringLiteral("%1/%2").arg(romaneio).arg(manual);
        if (romaneio == 7871)
            throw Exception(QStringLiteral("Falha no envio do XML. Erro: fora do ar"));
    };
    // 78711 and 78741 belong to the traced customer and are issued, so their lists 7871 and 7874
    // go. 78721 and 78731 belong to customer 7871, who is not traced.
    selecionar({78711, 78721, 78731, 78741});
    servicos().enviarRomaneiosSafeTrace();
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("7871/1"), QStringLiteral("7874/1")}));
    // Two calls but one success line: the exception for 7871 comes before its line is written.
    EXPECT_EQ(log().count(QStringLiteral("Envio do XML Concluído!")), 1);
    EXPECT_FALSE(log().contains(QStringLiteral("fora do ar")));
}

// A revalidation the programme refuses keeps the whole lot from going.
TEST_F(ServicosAposEmissao, AFailingRevalidationStopsTheSend)
{
    // The order of 78711 has transaction TX-1, that of 78741 has none, so the first note passes
    // and the second is refused.
    selecionar({78711, 78741});
    try {
        servicos().revalidarPreAutorizacoesSupplierPay();
        // FAIL returns from the test and throws no Exception, so the handler below cannot take it
        // for the refusal.
        FAIL() << "the refusal must stop the send";
    } catch (const Exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("não possui transação no Supplier Pay")))
            << e.what();
    }
    // The lines of the note that passed stay in the log although the step as a whole ends in an
    // exception.
    EXPECT_TRUE(log().contains(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NFe 78711")));
    EXPECT_TRUE(log().contains(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok")));
}

// Invoicing a note the programme refuses puts only that note back into
// processing; the other is invoiced.
TEST_F(ServicosAposEmissao, AFailingInvoicingMarksOnlyItsNoteInProcessing)
{
    // Each note takes a different way. 78711 and 78712 have transactions and are invoiced, 78741
    // has none and goes back to "P", and 78731 belongs to a customer outside the programme and is
    // passed over. The refusal does not end the step with an exception, unlike the revalidation.
    selecionar({78711, 78712, 78741, 78731});
    servicos().enviarFaturamentoSupplierPay();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT LISTAGG(ID_NOTA_FISCAL || SITUACAO, ',') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL)"
                             " FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (78711, 78712, 78741, 78731)")),
        QStringLiteral("78711A,78712A,78731A,78741P"));
    // The history tells the two notes that kept "A" for different reasons apart: 78711 has a row
    // because it was sent, 78731 has none because it was skipped.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT LISTAGG(ID_NOTA_FISCAL || OPERACAO, ',') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL)"
                             " FROM ZELVA_VEN.SUPPLIER_PAY_HISTORICO")),
        QStringLiteral("78711ENVIARFATURAMENTO,78712ENVIARFATURAMENTO"))
        << "the note of a customer outside the programme is not sent";
    EXPECT_EQ(log().count(QStringLiteral("Supplier Pay - Faturamento OK")), 2);
}

// Only notes still processing in the FS-DA form go when the customer's
// analysis type sends them at once.
TEST_F(ServicosAposEmissao, FsdaNotesInProcessingGoOnlyWhenTheAnalysisTypeSaysSo)
{
    // Makes 78712 an FS-DA note still in processing and links customer 7870, who owns both notes,
    // to an analysis type with the flag off. Note 78711 keeps its issued status and serves as the
    // control that goes in either case.
    run(QStringLiteral(
        "UPDATE ZELVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 5, SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 78712;"
        "INSERT INTO ZELVA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO,"
        " SUPPLIER_ENVIO_NFE_FSDA) VALUES (7870, 'Supplier', 0);"
        "UPDATE ZELVA_FIN.CLIENTE SET ID_TIPO_ANALISE_CREDITO = 7870 WHERE CODIGO_CLIENTE = 7870;"));
    selecionar({78711, 78712});
    servicos().solicitarBoletosSupplierPay();
    run(QStringLiteral("UPDATE ZELVA_FIN.TIPO_ANALISE_CREDITO SET SUPPLIER_ENVIO_NFE_FSDA = 1;"));
    servicos().solicitarBoletosSupplierPay();
    // Read in ROWID order, the text goes run by run: the first run sends 78711 alone, the second,
    // with the flag on, sends 78711 and 78712. Requesting the boletos of a note again is thus not
    // held back by its earlier history row.
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(ID_NOTA_FISCAL, ',') WITHIN GROUP (ORDER BY ROWID)"
                                   " FROM ZELVA_VEN.SUPPLIER_PAY_HISTORICO WHERE OPERACAO = 'SOLICITARBOLETOS'")),
              QStringLiteral("78711,78711,78712"));
}

TEST_F(ServicosAposEmissao, ACancelledNoteIsCancelledAtTheProgrammeOnce)
{
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE"
                       " WHERE ID_NOTA_FISCAL = 78711;"));
    // The first call stamps SUPPLIER_PAY_DATA_CANCELADA on the note; the repeat adds neither a
    // history row nor a log line.
    servicos().cancelarFaturamentoSupplierPay(78711);
    servicos().cancelarFaturamentoSupplierPay(78711);
    servicos().cancelarFaturamentoSupplierPay(78712);  // not cancelled: nothing to do
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.SUPPLIER_PAY_HISTORICO")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 78711"
                                   " AND SUPPLIER_PAY_DATA_CANCELADA IS NOT NULL")),
              QStringLiteral("1"));
    EXPECT_EQ(log().count(QStringLiteral("Supplier Pay - Cancelamento Ok")), 1);
    // The last call is the one with nothing to do, so this also shows that leaving early keeps no
    // transaction open.
    EXPECT_FALSE(BaseDeDados().InTransaction());
}

// The cancellation walks its selection while each note is cancelled: the
// step reads the selected notes apart and leaves the caller's row alone.
TEST_F(ServicosAposEmissao, TheCancellationStepLeavesTheCallersRowWhereItWas)
{
    // SITUACAO stays "A" here. The cancellation date is enough for the step to act, whereas 78712
    // without a date was left alone in the previous test.
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET DATA_CANCELAMENTO = SYSDATE"
                       " WHERE ID_NOTA_FISCAL IN (78711, 78712);"));
    selecionar({78711, 78712});
    TQuery selecao(QStringLiteral("Data_Base"));
    selecao.SQL.Add(QStringLiteral("SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO"));
    selecao.Open();
    // Standing on the second row makes any movement visible: a return to the start would show
    // 78711, and a walk to the end would set Eof.
    selecao.Next();
    // The step is reached through the hook the form registers under this name, so the wiring
    // between form and services is tested along with it.
    tela.ganchosPasso.at(QStringLiteral("cancelarFaturamentoSupplierPay"))(selecao);
    EXPECT_EQ(selecao.FieldByName(QStringLiteral("NUMERO")).AsInteger(), 78712);
    EXPECT_FALSE(selecao.Eof());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.SUPPLIER_PAY_HISTORICO"
                                   " WHERE OPERACAO = 'CANCELARFATURAMENTO'")),
              QStringLiteral("2"));
}

// The remittance kind of the boletos: the registration service's when the
// account has its account there, else the account's own, "SM" by default.
TEST_F(ServicosAposEmissao, TheRemittanceKindComesFromTheTitlesAccount)
{
    // Builds the path from note to account: the relation row ties title 78711 to outgoing note
    // 78711, and the title names account 7870, whose columns decide the kind.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA,"
        " NUMERO_CONTA, TIPO_REMESSA)"
        " VALUES (7870, 1, 1, '0001', '7870', NULL);"
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
        " SEQUENCIAL_CONTA_CORRENTE) VALUES (78711, 1, '78711-1', 7870);"
        "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (78711, 78711);"));
    selecionar({78711});
    struct Caso {
        const char* atualizacao;
        const char* tipo;
    };
    // The cases build on each other. The third update leaves TIPO_REMESSA at "PM" from the second
    // and still yields "PG", which shows that the account at the registration service wins over
    // the account's own kind.
    for (const Caso& c : {Caso{"TIPO_REMESSA = NULL, ID_CONTA_PLUGBOLETO = NULL", "SM"},
                          Caso{"TIPO_REMESSA = 'PM'", "PM"}, Caso{"ID_CONTA_PLUGBOLETO = 'acc-1'", "PG"}}) {
        run(QStringLiteral("UPDATE ZELVA_FIN.CONTA_CORRENTE SET %1 WHERE SEQUENCIAL_CONTA_CORRENTE = 7870;")
                .arg(QString::fromLatin1(c.atualizacao)));
        EXPECT_EQ(servicos().buscarTipoRemessaBoleto(), QString::fromLatin1(c.tipo)) << c.atualizacao;
    }
    // Account 7870 still has its registration at this point, so "SM" can only come from the note
    // having no title that leads to an account.
    selecionar({78731});
    EXPECT_EQ(servicos().buscarTipoRemessaBoleto(), QStringLiteral("SM")) << "a note without titles";
}

// The registration service gets the titles of the selected notes, each
// numbered by its bank first when the first has no bank number, and the
// boletos it made are fetched and printed from the first title.
TEST_F(ServicosAposEmissao, TheBoletosAreNumberedOnlyWhenTheFirstTitleHasNoBankNumber)
{
    // Links title 8206, which the test database already holds, to the selected note. The bank is
    // inserted only when absent, so the script works with or without an existing row of that code.
    run(
        QStringLiteral("INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                       " SEQUENCIAL_NOTA_SAIDA) VALUES (8206, 78711);"
                       "INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME, NUMERO_BOLETO)"
                       " SELECT 748, 'Sicredi', 100 FROM DUAL"
                       "  WHERE NOT EXISTS (SELECT 1 FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 748);"));
    selecionar({78711});
    // A precondition, hence ASSERT: a title with "." counts as not numbered. With any other value
    // the first half of the test would prove nothing.
    ASSERT_EQ(valor(QStringLiteral("SELECT NVL(NUMERO_TITULO_BANCO, '-') FROM ZELVA_FIN.TITULO_RECEBER"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = 8206")),
              QStringLiteral("."))
        << "a title not numbered yet";
    servicos().registrarBoletosPlugBoleto();
    const QString numero = valor(QStringLiteral(
        "SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8206"));
    EXPECT_NE(numero, QStringLiteral("."));
    // The number read back from the table is the one the fake saw, so numbering was finished
    // before the titles were handed over. Fetching the PDF and printing follow in that order, and
    // the print call takes the title's key, 8206.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("incluir 1 %1 obs:1").arg(numero), QStringLiteral("pdf 1"),
                                     QStringLiteral("imprimir 8206")}));
    EXPECT_TRUE(
        log().contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...\nBoleto incluído")));
    // The step must leave nothing behind under these keys of the shared table, or a later step
    // using the same key would take the leftovers for its own choice.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE IN (9, 10, 12, 13)")),
              QStringLiteral("0"));

    run(
        QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '4711'"
                       " WHERE SEQUENCIAL_TITULO_RECEBER = 8206;"));
    chamadas.clear();
    // The selection under key 1 outlives the first run, so it is not made again. With 4711 in
    // place the numbering is skipped and the title reaches the service unchanged.
    servicos().registrarBoletosPlugBoleto();
    EXPECT_EQ(chamadas.value(0), QStringLiteral("incluir 1 4711 obs:1")) << "a bank number is kept";
}

// After authorisation the manager's boleto step asks these services for the
// remittance type: an account at the registration service has its titles
// registered there, not printed on the system's own slip.
TEST_F(ServicosAposEmissao, TheBoletoStepRegistersTheTitlesOfAnAccountAtTheService)
{
    // The account is the title's own or, when that is null, the one of its bank; the LEFT JOIN
    // keeps the title even when its bank has no row. The bank number is set beforehand so that the
    // expected call holds a fixed text.
    run(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '4711' WHERE SEQUENCIAL_TITULO_RECEBER = 8206;"
        "UPDATE ZELVA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = 'acc-1' WHERE SEQUENCIAL_CONTA_CORRENTE ="
        " (SELECT NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) FROM ZELVA_FIN.TITULO_RECEBER T"
        "   LEFT JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO WHERE T.SEQUENCIAL_TITULO_RECEBER = 8206);"
        "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (8206, 78711);"));
    selecionar({78711});
    // A single literal row plays the authorised note, with the columns handed to the step. The
    // query is passed without being opened here.
    TQuery notas(database);
    notas.SQL.Add(
        QStringLiteral("SELECT 78711 ID_NOTA_FISCAL, 'A' SITUACAO, 'R' ORIGEM, 1 CODIGO_EMPRESA,"
                       " NULL LINHA_DIGITAVEL FROM DUAL"));
    tela.ganchosPasso.at(QStringLiteral("processarBoletosAposAutorizacao"))(notas);
    EXPECT_EQ(chamadas.value(0), QStringLiteral("incluir 1 4711 obs:1")) << log().toStdString();
}

TEST_F(ServicosAposEmissao, TheCommitmentTermNeedsItsDocumentModel)
{
    // The fixture's script sets the model's id to null, which is the case wanted here. No loading
    // list is prepared either, and the message is still the one about the model. The expectation
    // must be in place before the click, which raises the dialog.
    responder.expectMessage(
        QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso "
                       "nos Parâmetros Comerciais aba Faturamento. Verifique!"));
    tela.btnTermoCompromissoClick();
    EXPECT_TRUE(chamadas.isEmpty());
}

// The term is printed once for the distinct lists of the ticked rows.
TEST_F(ServicosAposEmissao, TheCommitmentTermListsTheTickedLoadingLists)
{
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = 42 WHERE CODIGO_EMPRESA = 1;"));
    LimpaClausulaIn(14);
    for (int romaneio : {7871, 7874})
        InsereClausulaIn(14, romaneio);
    // Loads the lists chosen under key 14 into Q_Romaneio. If that fails there are no rows to
    // tick, so the test stops here.
    ASSERT_TRUE(tela.prepararRomaneio());
    // Ticks every row as a user would in the grid. Each change is posted before moving on, so the
    // handler finds it on the row.
    for (tela.Q_Romaneio.First(); !tela.Q_Romaneio.Eof(); tela.Q_Romaneio.Next()) {
        tela.Q_Romaneio.Edit();
        tela.Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        tela.Q_Romaneio.Post();
    }
    tela.btnTermoCompromissoClick();
    // Two ticked lists make one call, their numbers joined by CR LF into a single parameter value;
    // 42 is the model set above.
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("documento SEQUENCIAL_ROMANEIO=7871\r\n7874 #42")});
}

TEST_F(ServicosAposEmissao, TheMonitoringButtonAsksBeforeSending)
{
    tela.btnMonitoramento->setEnabled(true);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 7871);
    ASSERT_TRUE(tela.prepararRomaneio());
    // List 7871 is ready and unsent, as the first monitoring test shows, so the empty chamadas is
    // owed to the answer mrNo and not to a list that would have been left out anyway.
    responder.expectMessage(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mrNo);
    tela.btnMonitoramentoClick();
    EXPECT_TRUE(chamadas.isEmpty());
}

// The web hook of an undone invoicing goes only for a list whose order has
// lot lines of an entry product account with an EFD item type, and only
// when the API has the resource; a refusal stops the undo with its text.
TEST_F(ServicosAposEmissao, TheReclassificationHookNeedsLotsAndTheResource)
{
    // At this point no order of the fixture is tied to a list, so there is nothing that could lead
    // to lot lines.
    servicos().enviarReclassificacaoWebhook(QStringLiteral("7871"), QStringLiteral("D"));
    EXPECT_TRUE(chamadas.isEmpty()) << "a list without lot lines";
    // Lays the whole chain: list 7871 to order 78711, to its item, to the item's lot line, whose
    // product account leads to product 7870, its material and item type '04'. The DELETE comes
    // last and removes any such resource, whatever its letter case, so that only the resource is
    // lacking in the next call.
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 7871 WHERE SEQUENCIAL_PEDIDO = 78711;"
        "INSERT INTO ZELVA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (7870, '04', 'Acabado');"
        "INSERT INTO ZELVA_MAT.MATERIAL (CODIGO_MATERIAL, TIPO_ITEM_EFD) VALUES (7870, '04');"
        "INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (7870, 7870);"
        "INSERT INTO ZELVA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO) VALUES (7870, "
        "7870);"
        "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
        " VALUES (78711, 78711, 7870);"
        "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_CONTA_CORRENTE)"
        " VALUES (78711, 78711, 7870);"
        "DELETE FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE UPPER(NOME_RECURSO) = 'RECLASSIFICACAO';"));
    servicos().enviarReclassificacaoWebhook(QStringLiteral("7871"), QStringLiteral("D"));
    EXPECT_TRUE(chamadas.isEmpty()) << "the API has no such resource";
    // The resource hangs from an API row, so both are inserted. The address is not contacted, as
    // the post itself is replaced by the fixture's lambda.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL)"
        " VALUES (7870, 'MorvenixWebhooks Teste', 'https://127.0.0.1:1/');"
        "INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO)"
        " VALUES (7870, 7870, 'Reclassificacao');"));
    servicos().enviarReclassificacaoWebhook(QStringLiteral("7871"), QStringLiteral("D"));
    // The list number and "D" are passed on as given; "FAT" and "N" are added by the service.
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("webhook 7871/D/FAT/N")});
    // The same call as before with another answer: now the text comes back in an exception, behind
    // a fixed prefix and a carriage return.
    respostaWebhook = QStringLiteral("Recurso indisponível");
    try {
        servicos().enviarReclassificacaoWebhook(QStringLiteral("7871"), QStringLiteral("D"));
        FAIL() << "a refused post stops the undo";
    } catch (const Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Erro ao comunicar com o WebHooks \rRecurso indisponível"));
    }
}

}  // namespace
}  // namespace zelva::edoc
