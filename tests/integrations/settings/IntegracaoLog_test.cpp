/*
 * Checks how a call to an outside API is logged: the mapping from HTTP status to situation, the
 * identifier text, and the row that GravaLogIntegracao writes together with the pointer it moves
 * on the called resource. The database tests start from a few API and resource rows and a frozen
 * workstation clock, so times can be compared exactly. They also cover which transaction the row
 * belongs to, and the error for a sequence that doesn't exist.
 */
#include "integrations/settings/IntegracaoLog.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "support/TestDatabase.h"

namespace zelva::integracao {
namespace {

// The cases stand on both sides of the range edges: 200 to 299 is done, 300 to 414 is pending on
// the client, 500 to 511 is pending on the server, and 999 alone means a failed call. The other
// values tested, 415 and 512 among them, are unknown. Just the done range gives resolve 0; the
// rest ask for the integration to be resolved.
TEST(SituacaoIntegracao, StatusRanges)
{
    const struct {
        int status;
        const char* situacao;
        int resolve;
    } cases[] = {
        {200, "Integração Concluida", 0},
        {299, "Integração Concluida", 0},
        {300, "Integração Pendente (Cliente)", 1},
        {414, "Integração Pendente (Cliente)", 1},
        {415, "ERRO DESCONHECIDO", 1},
        {499, "ERRO DESCONHECIDO", 1},
        {500, "Integração Pendente (Servidor)", 1},
        {511, "Integração Pendente (Servidor)", 1},
        {512, "ERRO DESCONHECIDO", 1},
        {999, "Integração Pendente (Falha)", 1},
        {0, "ERRO DESCONHECIDO", 1},
        {199, "ERRO DESCONHECIDO", 1},
        {1000, "ERRO DESCONHECIDO", 1},
    };
    for (const auto& c : cases) {
        const SituacaoLog s = SituacaoIntegracao(c.status);
        EXPECT_EQ(s.situacao, QString::fromUtf8(c.situacao)) << c.status;
        EXPECT_EQ(s.resolve, c.resolve) << c.status;
    }
}

TEST(SituacaoIntegracao, IdentifierTakesTheOperationWord)
{
    // With no identifier the operation word stands alone, without the space that otherwise joins
    // the two.
    EXPECT_EQ(IdentificadorLog(QString(), OperacaoLog::Consulta), QStringLiteral("CONSULTA"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("BuscarTransportador Romaneio: 5001"), OperacaoLog::Consulta),
              QStringLiteral("BuscarTransportador Romaneio: 5001 CONSULTA"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("x"), OperacaoLog::Inclusao), QStringLiteral("x INCLUSÃO"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("x"), OperacaoLog::Alteracao), QStringLiteral("x ALTERAÇÃO"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("x"), OperacaoLog::Exclusao), QStringLiteral("x EXCLUSÃO"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("x"), OperacaoLog::Patch), QStringLiteral("x PATCH"));
}

// API 7 owns resources 71 and 72, whose pointers start in 2020 so that a move is easy to see.
// Resource 81 belongs to API 8 and has no pointer at all, which ResourceOfAnotherApiWritesNothing
// relies on.
constexpr const char* kRecursos = R"(
INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (7, 'Trafegus', 'https://trafegus.invalid');
INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (8, 'Outra', 'https://outra.invalid');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, PONTEIRO_INTEGRACAO)
    VALUES (71, 7, 'BuscarVeiculo', '01/01/2020 00:00:00');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, PONTEIRO_INTEGRACAO)
    VALUES (72, 7, 'obterRotas', '01/01/2020 00:00:00');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (81, 8, 'SoNaOutra');
)";

class CallLog : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { database.SetHandle(nullptr); }

    test::TestDatabase tdb{QString::fromUtf8(kRecursos)};
    TDatabase database{QStringLiteral("Data_Base")};
    // Freezes the workstation time at 04/03/2026 10:20:30, the value expected both in
    // TIMESTAMP_LOG and in a moved pointer.
    WorkstationClockScope clock{EncodeDate(2026, 3, 4) + EncodeTime(10, 20, 30)};
};

TEST_F(CallLog, RowCutsTheReplyAndMovesThePointer)
{
    // Well over the 2000 characters that the log keeps, so the cut shows in the stored length.
    const QString longa(5000, QLatin1Char('x'));
    // The resource is given in lower case and still finds row 71, BuscarVeiculo, so the name is
    // matched without regard to case. Designated initializers must follow the order in which
    // ChamadaLog declares its fields.
    GravaLogIntegracao({.recurso = QStringLiteral("buscarveiculo"),
                        .operacao = OperacaoLog::Consulta,
                        .identificador = QStringLiteral("BuscarVeiculo Placa: ABC1234"),
                        .retorno = longa,
                        .jsonEnvio = QStringLiteral("{}"),
                        .chave = QStringLiteral("5001"),
                        .status = 200,
                        .idApi = 7},
                       QStringLiteral("P"), QStringLiteral("Sucesso"));
    EXPECT_EQ(tdb.value("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "1");
    EXPECT_EQ(
        tdb.value("SELECT ID_INTEGRACAO_RECURSO || '|' || IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO || '|' "
                  "|| JSON_ENVIO || '|' || RESOLVE_INTEGRACAO FROM ZELVA_MAT.INTEGRACAO_LOG"),
        "71|BuscarVeiculo Placa: ABC1234 CONSULTA|5001|Integração Concluida|{}|0");
    // Both columns are 2000 long although the result word passed was "Sucesso": under layout P the
    // reply also fills MENSAGEM_RETORNO, and the word is not stored there.
    EXPECT_EQ(tdb.value("SELECT LENGTH(JSON_RETORNO) || '/' || LENGTH(MENSAGEM_RETORNO) FROM ZELVA_MAT.INTEGRACAO_LOG"),
              "2000/2000");
    EXPECT_EQ(tdb.value("SELECT TO_CHAR(TIMESTAMP_LOG, 'DD/MM/YYYY HH24:MI:SS') FROM ZELVA_MAT.INTEGRACAO_LOG"),
              "04/03/2026 10:20:30");
    // The pointer is kept as text in day-first form and takes the clock's time, in place of the
    // 2020 value it was loaded with.
    EXPECT_EQ(
        tdb.value("SELECT PONTEIRO_INTEGRACAO FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 71"),
        "04/03/2026 10:20:30");
}

TEST_F(CallLog, TrafegusLayoutKeepsTheResultWord)
{
    // Layout T keeps the result word in MENSAGEM_RETORNO and the reply in JSON_RETORNO. No
    // operation or identifier is given, so the identifier becomes INCLUSÃO, the word of the
    // default operation.
    GravaLogIntegracao({.recurso = QStringLiteral("BuscarVeiculo"),
                        .retorno = QStringLiteral("{\"codigo\":\"1\"}"),
                        .status = 999,
                        .idApi = 7},
                       QStringLiteral("T"), QStringLiteral("Falha"));
    EXPECT_EQ(
        tdb.value("SELECT IDENTIFICADOR || '|' || MENSAGEM_RETORNO || '|' || JSON_RETORNO || '|' || SITUACAO || '|' "
                  "|| RESOLVE_INTEGRACAO FROM ZELVA_MAT.INTEGRACAO_LOG")
            .toStdString(),
        "INCLUSÃO|Falha|{\"codigo\":\"1\"}|Integração Pendente (Falha)|1");
}

// Under the name as the import logs it and as the button's handler does,
// from the resource row (upper case).
TEST_F(CallLog, RouteFetchLeavesItsPointer)
{
    for (const char* nome : {"obterRotas", "OBTERROTAS"}) {
        // Status 200 would move the pointer of another resource, as it does for BuscarVeiculo.
        // Here the pointer must stay at its 2020 value under either spelling, while both calls
        // still add their log rows.
        GravaLogIntegracao({.recurso = QLatin1String(nome), .status = 200, .idApi = 7}, QStringLiteral("X"), QString());
        EXPECT_EQ(
            tdb.value("SELECT PONTEIRO_INTEGRACAO FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 72"),
            "01/01/2020 00:00:00")
            << nome;
    }
    EXPECT_EQ(tdb.value("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "2");
}

TEST_F(CallLog, ResourceOfAnotherApiWritesNothing)
{
    // The name exists, but under API 8. The resource is looked up by name and API together, so a
    // call for API 7 finds nothing and ends quietly, with no row, no pointer change and no
    // exception.
    GravaLogIntegracao({.recurso = QStringLiteral("SoNaOutra"), .status = 200, .idApi = 7}, QStringLiteral("T"),
                       QString());
    EXPECT_EQ(tdb.value("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0");
    // NVL gives the null pointer a visible word, so the comparison doesn't depend on how a null is
    // returned.
    EXPECT_EQ(tdb.value("SELECT NVL(PONTEIRO_INTEGRACAO, 'vazio') FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE "
                        "ID_INTEGRACAO_RECURSO = 81"),
              "vazio");
}

// The row and the pointer commit together on their own, but inside a
// transaction the caller holds they are the caller's to keep or undo.
TEST_F(CallLog, RowJoinsTheCallersTransaction)
{
    const ChamadaLog chamada{.recurso = QStringLiteral("BuscarVeiculo"), .status = 200, .idApi = 7};
    database.StartTransaction();
    GravaLogIntegracao(chamada, QStringLiteral("P"), QString());
    // Still open after the call, so the log did not commit the caller's work.
    EXPECT_TRUE(database.InTransaction());
    database.Rollback();
    // The rollback takes away both the row and the pointer move.
    EXPECT_EQ(tdb.value("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0");
    EXPECT_EQ(
        tdb.value("SELECT PONTEIRO_INTEGRACAO FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 71"),
        "01/01/2020 00:00:00");

    // The same call again, now with no transaction open: it must commit by itself and leave none
    // behind. The count of 1 is this row alone, the first having been undone.
    GravaLogIntegracao(chamada, QStringLiteral("P"), QString());
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(tdb.value("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "1");
}

TEST_F(CallLog, UnknownSequenceIsNamed)
{
    // The name is passed with spaces around it, and the message shows it trimmed. Sequence is
    // expected to throw, so its result is discarded.
    try {
        (void)Sequence(QStringLiteral(" ZELVA_MAT.SQ_NAO_HA "));
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sequence ZELVA_MAT.SQ_NAO_HA não existe!"));
    }
}

}  // namespace
}  // namespace zelva::integracao
