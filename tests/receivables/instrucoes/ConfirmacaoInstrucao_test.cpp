/*
 * Exercises the confirmation of collection instructions on receivable titles against a seeded
 * Oracle test database. Rows built in memory go to b_confirmarClick, which runs in the DEMO
 * session, while the results are mostly read back through the owner's connection, so a check sees
 * only what was committed. Dialogs are answered by a scripted responder, and each expected message
 * must be announced before the call that shows it. Goods returns are described by devolucaoEmCurso
 * on the screen object, and the later fixture stores such a return's instructions before testing
 * how the screen closes. The rules for choosing an instruction and writing its complement are also
 * tested as plain functions, without a database.
 */
#include "receivables/instrucoes/ConfirmacaoInstrucao.h"

#include <memory>

#include <gtest/gtest.h>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::test {
namespace {

// Message shown at the end of a successful confirmation; the tests script it once for each call
// that should succeed.
const QString kOperacao = QStringLiteral("Operação confirmada !");

// Titles 99001 to 99006 of bank 001, 1000,00 each, typed in (origin D)
// except 99004; 99005 settled. Species 9901 "CO" of bank 237 (0,033 and
// 2,00), 9902 "CO" of bank 001, 9903 of another type of bank 237, 9904
// electronic. Titles 99001 to 99003 belong to sales order 555.
const QString kCenario = QStringLiteral(R"(
ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;
GRANT ZELVA_USER TO DEMO;
INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA, COBRANCA_ELETRONICA)
    VALUES (9901, 'Cobrança 237', 'CO', 237, 0.033, 2.00, 0);
INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA, COBRANCA_ELETRONICA)
    VALUES (9902, 'Cobrança 001', 'CO', 1, 0.05, 3.00, 0);
INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA, COBRANCA_ELETRONICA)
    VALUES (9903, 'Carteira 237', 'CA', 237, 0.05, 3.00, 0);
INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA, COBRANCA_ELETRONICA)
    VALUES (9904, 'Eletrônica 237', 'CO', 237, 0.05, 3.00, 1);
INSERT INTO ZELVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, DESCRICAO, NECESSITA_APROVACAO) VALUES (981, 'Abatimento parcial', 0);
INSERT INTO ZELVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, DESCRICAO, NECESSITA_APROVACAO) VALUES (982, 'Abatimento integral', 0);
INSERT INTO ZELVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, DESCRICAO, NECESSITA_APROVACAO) VALUES (985, 'Classificação sem envio', 0);
INSERT INTO ZELVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, DESCRICAO, NECESSITA_APROVACAO) VALUES (986, 'Classificação com envio', 0);
UPDATE ZELVA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 981, CODIGO_INSTRUCAO_INTEGRAL = 982,
    INSTRUCAO_PARCIAL_DEPOSITO = 983, INSTRUCAO_INTEGRAL_DEPOSITO = 984, CLASSIFICACAO_SEM_ENVIO = 985,
    CLASSIFICACAO_COM_ENVIO = 986, DEVOLUCAO_OUTRA_VENDA_C_ENVIO = 987, DEVOLUCAO_OUTRA_VENDA_S_ENVIO = 988;
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,
    DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, CODIGO_BANCO, DATA_BAIXA)
    VALUES (99001, 1, 1, 'I1', 801, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1000.00, 1.50, 0.70, 'D', 1, NULL);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,
    DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, CODIGO_BANCO, DATA_BAIXA)
    VALUES (99002, 1, 1, 'I2', 801, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1000.00, 1.50, 0.70, 'D', 1, NULL);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,
    DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, CODIGO_BANCO, DATA_BAIXA)
    VALUES (99003, 1, 1, 'I3', 801, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1000.00, 1.50, 0.70, 'D', 1, NULL);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,
    DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, CODIGO_BANCO, DATA_BAIXA)
    VALUES (99004, 1, 1, 'I4', 801, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1000.00, 1.50, 0.70, 'A', 1, NULL);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,
    DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, CODIGO_BANCO, DATA_BAIXA)
    VALUES (99005, 1, 1, 'I5', 801, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1000.00, 1.50, 0.70, 'D', 1, TO_DATE('10/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE,
    DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, CODIGO_BANCO, DATA_BAIXA)
    VALUES (99006, 1, 1, 'I6', 801, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1000.00, 1.50, 0.70, 'D', 1, NULL);
INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (99001, 555);
INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (99002, 555);
INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (99003, 555);
)");

// Base fixture: a seeded database, a DEMO session attached to the global database object, and a
// fresh screen. GoogleTest builds a new instance for each test, so changes to the screen object
// never reach the next test.
class Confirmacao : public ::testing::Test {
protected:
    Confirmacao() : tdb(kCenario, true) {}

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        // The scenario gives DEMO a role protected by a password. Oracle does not enable such a
        // role at login, so whatever DEMO may do through it is available only after this
        // statement.
        sessao->prepare(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        // Only the raw pointer is handed over; sessao keeps ownership and has to outlive its use
        // by database.
        database.SetHandle(sessao.get());
        confirmacao = std::make_unique<ConfirmacaoInstrucao>();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the screen goes while the session is still attached, then the
        // handle is cleared before sessao is destroyed.
        confirmacao.reset();
        database.SetHandle(nullptr);
        // Tests in which no dialog should appear simply script none and leave it to this check to
        // report a mismatch.
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    // Runs as the owner, on a different session from the one the screen uses.
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Reads through the owner's session too. Oracle shows it committed data only, so rows the
    // screen has written but not committed do not appear here.
    QString value(const QString& sql) { return tdb.value(sql); }
    // The title's fine and daily interest, as "multa|mora".
    QString moraMulta(int titulo)
    {
        // TO_CHAR without a format drops the zero before the decimal point and trailing zeros, so
        // the seeded 1.50 and 0.70 come back as "1.5|.7".
        return value(QStringLiteral("SELECT TO_CHAR(MULTA) || '|' || TO_CHAR(MORA_DIARIA) FROM ZELVA_FIN.TITULO_RECEBER"
                                    " WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(titulo));
    }

    // Builds one row as the screen's list would hold it. A default QVariant for the species means
    // that no species was chosen, and the default complement is a lone full stop.
    static LinhaListaInstrucao linha(int titulo, int instrucao, const QVariant& especie = QVariant(),
                                     const QString& complemento = QStringLiteral("."))
    {
        LinhaListaInstrucao l;
        l.SEQUENCIAL_TITULO_RECEBER = titulo;
        // Matches the seeded numbers: 99001 gives 1, hence "I1".
        l.NUMERO_TITULO = QStringLiteral("I%1").arg(titulo - 99000);
        l.VALOR = Currency::fromCents(100000);
        l.CODIGO_INSTRUCAO_COBRANCA = instrucao;
        // The fraction is the time of day: 0.625 of 24 hours is 15:00. The storing test expects
        // 00:00 in the table, which shows that the time is dropped on the way.
        l.DATA = EncodeDate(2026, 12, 17) + 0.625;
        l.COMPLEMENTO = complemento;
        l.ID_ESPECIE_COBRANCA = especie;
        return l;
    }

    // Return mode on sales order 555, the return 71 in progress.
    void modoDevolucao(TipoDevolucao tipo, ExtensaoDevolucao extensao)
    {
        // The return is described completely before FormShow runs, since FormShow takes no
        // arguments and can learn of it only from these fields. Tests outside return mode never
        // call this helper and leave the flag alone.
        confirmacao->devolucao = true;
        confirmacao->devolucaoEmCurso.tipo = tipo;
        confirmacao->devolucaoEmCurso.extensao = extensao;
        confirmacao->devolucaoEmCurso.sequencialPedido = 555;
        confirmacao->devolucaoEmCurso.idDevolucaoPedido = 71;
        confirmacao->FormShow();
    }

    // Members are destroyed in reverse order, so the declaration order matters: the database
    // wrapper goes before the session it points to, the session before tdb, and the responder
    // outlives the scope that refers to it.
    TestDatabase tdb;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<ConfirmacaoInstrucao> confirmacao;
};

// A typed title moved to a "CO" species of another bank takes the species'
// daily interest and fine, read as amounts or percentages by the settings
// (in upper case).
TEST_F(Confirmacao, AMoveToAnotherBanksSpeciesRefreshesFineAndInterest)
{
    // Species 9901 carries 0.033 for interest and 2.00 for the fine, and the title is worth
    // 1000.00. The two settings work in opposite directions. Left empty, interest is a percentage
    // (1000 x 0.033 / 100 = .33) and the fine an amount (2). With METODO_C, interest is the amount
    // .033 and the fine a percentage (1000 x 2 / 100 = 20). The last two rows show that letter
    // case is ignored and that each setting acts alone.
    const struct {
        const char* mora;
        const char* multa;
        const char* esperado;
    } casos[] = {
        {"", "", "2|.33"},
        {"METODO_C", "METODO_C", "20|.033"},
        {"metodo_c", "", "2|.033"},
        {"", "Metodo_C", "20|.33"},
    };
    for (const auto& c : casos) {
        // Puts the fine and interest back to their seeded values on each pass; otherwise a refresh
        // that did nothing could pass on the result of the case before.
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CALCULO_MORA = '%1', CALCULO_MULTA = '%2';\n"
                           "UPDATE ZELVA_FIN.TITULO_RECEBER SET MULTA = 1.5, MORA_DIARIA = 0.7"
                           " WHERE SEQUENCIAL_TITULO_RECEBER = 99001;")
                .arg(QString::fromLatin1(c.mora), QString::fromLatin1(c.multa)));
        responder.expectMessage(kOperacao);
        (void)confirmacao->b_confirmarClick({linha(99001, 6, 9901)});
        EXPECT_EQ(moraMulta(99001), QString::fromLatin1(c.esperado)) << c.mora << ' ' << c.multa;
    }
}

TEST_F(Confirmacao, OtherMovesLeaveTheTitleAsItWas)
{
    // Each row breaks one condition of the refresh and keeps the others as far as it can, so a
    // failure points to the condition named in the last column.
    const struct {
        int titulo;
        QVariant especie;
        const char* caso;
    } casos[] = {
        {99001, 9902, "species of the title's own bank"},
        {99004, 9901, "title not typed in"},
        {99001, 9903, "species not of type CO"},
        {99005, 9901, "title settled"},
        {99001, 9999, "no such species"},
        {99001, QVariant(), "row without species"},
    };
    for (const auto& c : casos) {
        // The confirmation itself still succeeds in these cases; only the refresh of fine and
        // interest is skipped.
        responder.expectMessage(kOperacao);
        (void)confirmacao->b_confirmarClick({linha(c.titulo, 6, c.especie)});
        // The seeded values, which no case may change, so nothing has to be reset between passes.
        EXPECT_EQ(moraMulta(c.titulo), QStringLiteral("1.5|.7")) << c.caso;
    }
}

// Each row is one instruction under the next key, committed together: the
// owner's session sees them once the confirmation is over.
TEST_F(Confirmacao, StoresEveryRowUnderConsecutiveKeysInOneCommit)
{
    LinhaListaInstrucao segunda = linha(99002, 6, QVariant(), QStringLiteral("20/12/2026"));
    segunda.OBSERVACAO = QStringLiteral("Cliente pediu prorrogação");
    segunda.SEQUENCIAL_CONTA_CORRENTE = 2;
    LinhaListaInstrucao terceira = linha(99003, 4);
    // An account of zero counts as no account: the row is stored with null, just like the first
    // row, which never sets one, while the 2 of the second row is kept.
    terceira.SEQUENCIAL_CONTA_CORRENTE = 0;
    responder.expectMessage(kOperacao);
    const ResultadoConfirmacao r = confirmacao->b_confirmarClick({linha(99001, 6), segunda, terceira});
    // The clause that excludes titles is filled only in return mode.
    EXPECT_TRUE(r.exclusaoTitulos.isEmpty());
    // Outside return mode the confirmation opens and ends its own transaction.
    EXPECT_FALSE(database.InTransaction());
    // Sorting by the instruction key makes the list show that keys follow the order of the rows
    // passed in. An empty observation is null in Oracle and adds nothing to the concatenation,
    // hence the two colons in a row.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || CODIGO_INSTRUCAO_COBRANCA || ':'"
                  " || TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') || ':' || COMPLEMENTO || ':' || OBSERVACAO || ':'"
                  " || NVL(TO_CHAR(SEQ_CONTA_CORRENTE), 'null'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_INSTRUCAO_RECEBER)"
                  " FROM ZELVA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER > 99000")),
              QStringLiteral("99001:6:17/12/2026 00:00:.::null,"
                             "99002:6:17/12/2026 00:00:20/12/2026:Cliente pediu prorrogação:2,"
                             "99003:4:17/12/2026 00:00:.::null"));
    // Three rows whose highest and lowest keys differ by 2 leave no gap between them.
    EXPECT_EQ(value(QStringLiteral("SELECT MAX(SEQUENCIAL_INSTRUCAO_RECEBER) - MIN(SEQUENCIAL_INSTRUCAO_RECEBER)"
                                   " || '/' || COUNT(*) FROM ZELVA_FIN.INSTRUCAO_TITULO"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER > 99000")),
              QStringLiteral("2/3"));
    // One distinct user whose code is that of the logged-in user, so each row was signed by the
    // session that confirmed it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT USUARIO) || ':' || MAX(USUARIO) FROM ZELVA_FIN.INSTRUCAO_TITULO"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER > 99000")),
              QStringLiteral("1:%1").arg(PegaCodigoUsuario()));
}

// A failing row undoes the rows before it and every refresh; no message.
TEST_F(Confirmacao, AFailingRowStoresNothing)
{
    LinhaListaInstrucao semTitulo = linha(99002, 6);
    // A null title key makes the insert fail. The row comes second on purpose: the first is valid
    // and would refresh title 99001, so there is work to undo.
    semTitulo.SEQUENCIAL_TITULO_RECEBER = QVariant();
    EXPECT_THROW((void)confirmacao->b_confirmarClick({linha(99001, 6, 9901), semTitulo}), EDatabaseError);
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER > 99000")),
              QStringLiteral("0"));
    EXPECT_EQ(moraMulta(99001), QStringLiteral("1.5|.7"));
}

// In return mode the writes join the goods return's transaction, each is
// related to the return, and the instructed titles leave the title list.
TEST_F(Confirmacao, ReturnModeRelatesEachInstructionWithinTheReturnsTransaction)
{
    modoDevolucao(TipoDevolucao::Devolucao, ExtensaoDevolucao::Parcial);
    // Stands in for the transaction that the goods return has already opened when it calls this
    // screen.
    database.StartTransaction();
    // The message appears while that transaction is still open, so the responder has to be told to
    // accept this.
    responder.allowOpenTransaction();
    responder.expectMessage(kOperacao);
    const ResultadoConfirmacao r = confirmacao->b_confirmarClick({linha(99001, 981, 9901), linha(99002, 981)});
    // The clause names a key in CLAUSULA_IN instead of listing titles; the query below checks that
    // the two instructed titles were written under that key.
    EXPECT_EQ(r.exclusaoTitulos,
              QStringLiteral("AND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5)"));
    // In return mode the confirmation neither commits nor rolls back; ending the transaction is
    // left to the caller.
    EXPECT_TRUE(database.InTransaction());
    // The rows are not committed yet, so they must be read on the screen's own session; value()
    // would not see them.
    TQuery q;
    q.SQL.SetText(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D, ZELVA_FIN.INSTRUCAO_TITULO I"
        "         WHERE D.ID_DEVOLUCAO_PEDIDO = 71 AND I.SEQUENCIAL_INSTRUCAO_RECEBER = D.SEQUENCIAL_INSTRUCAO_RECEBER)"
        "    || '/' || (SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5) R"
        "  FROM DUAL"));
    q.Open();
    // Two instructions related to return 71, then the two titles in the exclusion list.
    EXPECT_EQ(q.FieldByName(QStringLiteral("R")).AsString(), QStringLiteral("2/99001,99002"));
    EXPECT_EQ(moraMulta(99001), QStringLiteral("1.5|.7"));  // no refresh in return mode
    database.Rollback();
    // Nothing is left after the caller's rollback, which proves that the inserts belonged to the
    // caller's transaction.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER > 99000")),
              QStringLiteral("0"));
}

// Later rules of the return table override earlier ones; kinds outside it
// keep the wizard's instruction.
TEST(InstrucaoPorDevolucao, FollowsTheReturnsKindExtentAndSpecies)
{
    // All eight codes differ, so the result alone tells which parameter was chosen.
    ParametrosDevolucao p{981, 982, 983, 984, 985, 986, 987, 988};
    using T = TipoDevolucao;
    using E = ExtensaoDevolucao;
    // Without weight loss, an electronic species gives 981 or 982 by extent and any other gives
    // 983 or 984. Weight loss on a Devolucao overrides this: the first row is partial and
    // electronic, yet yields 986 instead of 981. The last three kinds return no code at all.
    const struct {
        T tipo;
        E extensao;
        bool quebraPeso;
        bool eletronica;
        int esperado;  // 0: keeps the pre-filled one
    } casos[] = {
        {T::Devolucao, E::Parcial, true, true, 986},
        {T::Devolucao, E::Integral, true, false, 985},
        {T::Classificacao, E::Parcial, false, false, 985},
        {T::Classificacao, E::Integral, false, true, 986},
        {T::Refaturamento, E::Parcial, true, true, 981},  // weight loss counts for "Devolução" alone
        {T::Devolucao, E::Parcial, false, false, 983},
        {T::Devolucao, E::Integral, false, true, 982},
        {T::Refaturamento, E::Integral, false, false, 984},
        {T::DevolucaoAbatimentoOutraVenda, E::Integral, true, true, 987},
        {T::DevolucaoAbatimentoOutraVenda, E::Parcial, false, false, 988},
        {T::Bonificacao, E::Integral, false, true, 0},
        {T::Instrucoes, E::Parcial, false, false, 0},
        {T::DevolucaoTituloPagar, E::Integral, true, true, 0},
    };
    for (const auto& c : casos) {
        DevolucaoEmCurso d;
        d.tipo = c.tipo;
        d.extensao = c.extensao;
        d.quebraPeso = c.quebraPeso;
        const auto codigo = InstrucaoPorDevolucao(d, p, c.eletronica);
        // An empty result is turned into 0, a value that none of the parameters has.
        EXPECT_EQ(codigo ? codigo->toInt() : 0, c.esperado) << int(c.tipo) << ' ' << int(c.extensao) << ' ' << c.quebraPeso
                                                            << ' ' << c.eletronica;
    }
}

TEST_F(Confirmacao, TheSpeciesTypedPresetsTheReturnsInstruction)
{
    modoDevolucao(TipoDevolucao::Classificacao, ExtensaoDevolucao::Integral);
    // Species 9901 is not electronic, so the classification takes 985; the description comes from
    // the instruction's own table row.
    const auto semEnvio = confirmacao->InstrucaoDaEspecie(QStringLiteral("9901"));
    ASSERT_TRUE(semEnvio);
    EXPECT_EQ(semEnvio->codigo.toInt(), 985);
    EXPECT_EQ(semEnvio->descricao, QStringLiteral("Classificação sem envio"));
    // The leading blank is deliberate: typed text is accepted with it. Species 9904 is electronic,
    // so the code changes to 986.
    const auto comEnvio = confirmacao->InstrucaoDaEspecie(QStringLiteral(" 9904"));
    ASSERT_TRUE(comEnvio);
    EXPECT_EQ(comEnvio->codigo.toInt(), 986);
    // A number that matches no species gives an empty result, whereas text that is not a number
    // raises a conversion error.
    EXPECT_FALSE(confirmacao->InstrucaoDaEspecie(QStringLiteral("9999")));
    EXPECT_THROW((void)confirmacao->InstrucaoDaEspecie(QStringLiteral("CO")), EConvertError);
}

// Takes the title's value, its rebate and its open amount, in that order.
TituloDevolucao titulo(double valor, double abatimento, double aberto)
{
    return {Currency::fromDouble(valor), Currency::fromDouble(abatimento), Currency::fromDouble(aberto)};
}

// Every complement is written as the closing sum reads it back: a decimal
// comma, never a thousands point.
TEST(ComplementoDevolucao, ComesFromTheReturnsTotals)
{
    using T = TipoDevolucao;
    using E = ExtensaoDevolucao;
    // Normally the complement is TOTAL_DESCONTO_2 plus ICMS ST, limited to the open amount: 600 +
    // 50 against 500 open gives "500", but against exactly 650 it gives "650,00". The total is
    // written with two decimals, the open amount without trailing zeros. A partial Devolucao takes
    // TOTAL_GERAL without that limit (1500,75 with 800 open). Composition "O" takes the overprice
    // discount, even for a grouped order. Other grouped orders take the smaller of TOTAL_DESCONTO
    // and value less rebate: 200 against 100 - 10 gives "90".
    const struct {
        T tipo;
        E extensao;
        bool agrupado;
        const char* composicao;
        double totalDesconto, totalDesconto2, icmsSt, totalGeral, sobrepreco;
        double valor, abatimento, aberto;
        const char* esperado;
    } casos[] = {
        {T::Devolucao, E::Integral, false, "", 0, 600, 50, 0, 0, 1000, 0, 500, "500"},
        {T::Devolucao, E::Integral, false, "", 0, 600, 50.5, 0, 0, 1000, 0, 1000, "650,50"},
        {T::Devolucao, E::Integral, false, "", 0, 1200, 34.5, 0, 0, 5000, 0, 5000, "1234,50"},
        {T::Devolucao, E::Integral, false, "", 0, 600, 50, 0, 0, 1000, 0, 650, "650,00"},
        {T::Devolucao, E::Integral, false, "", 0, 600, 50, 0, 0, 1000, 0, 649.99, "649,99"},
        {T::Bonificacao, E::Parcial, false, "", 0, 100, 0, 0, 0, 1000, 0, 800, "100,00"},
        {T::Classificacao, E::Parcial, false, "", 0, 100, 0, 0, 0, 1000, 0, 80.5, "80,5"},
        {T::Devolucao, E::Parcial, false, "", 0, 100, 0, 1500.75, 0, 1000, 0, 800, "1500,75"},
        {T::Devolucao, E::Integral, false, "O", 0, 100, 0, 0, 12.345, 1000, 0, 800, "12,35"},
        {T::Devolucao, E::Integral, true, "O", 0, 100, 0, 0, 12.344, 1000, 0, 800, "12,34"},
        {T::Devolucao, E::Parcial, true, "", 200, 0, 0, 0, 0, 100, 10, 100, "90"},
        {T::Devolucao, E::Integral, true, "", 200, 0, 0, 0, 0, 1000, 10, 1000, "200"},
        {T::Devolucao, E::Integral, true, "", 1990, 0, 0, 0, 0, 2000, 10, 2000, "1990"},
    };
    for (const auto& c : casos) {
        DevolucaoEmCurso d;
        d.tipo = c.tipo;
        d.extensao = c.extensao;
        d.pedidoAgrupado = c.agrupado;
        d.COMPOSICAO = QString::fromLatin1(c.composicao);
        d.TOTAL_DESCONTO = Currency::fromDouble(c.totalDesconto);
        d.TOTAL_DESCONTO_2 = Currency::fromDouble(c.totalDesconto2);
        d.TOTAL_VALOR_ICMS_ST = Currency::fromDouble(c.icmsSt);
        d.TOTAL_GERAL = Currency::fromDouble(c.totalGeral);
        // Passed as a plain number so that the third decimal reaches the function's own rounding:
        // 12.345 becomes "12,35" and 12.344 becomes "12,34".
        d.DESCONTO_SOBREPRECO = c.sobrepreco;
        EXPECT_EQ(ComplementoDevolucao(d, titulo(c.valor, c.abatimento, c.aberto)), QString::fromLatin1(c.esperado)) << c.esperado;
    }
}

// Closing an integral return checks the integral instruction's complements
// over the order's titles against the return's total.
class Fechamento : public Confirmacao {
protected:
    void SetUp() override
    {
        // Must come first: it creates the session and the screen that the steps below use.
        Confirmacao::SetUp();
        // Another user's integral instruction on a title of the order.
        run(QStringLiteral("INSERT INTO ZELVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
                           " CODIGO_INSTRUCAO, COMPLEMENTO) VALUES (99901, 99003, 982, '100');"));
        modoDevolucao(TipoDevolucao::Devolucao, ExtensaoDevolucao::Integral);
        // The complements as adding titles writes them: 1234,50 (a value
        // past a thousand) and 500.
        DevolucaoEmCurso& d = confirmacao->devolucaoEmCurso;
        // 1200,00 plus 34,50 makes 1234,50. It fits in the 5000 open on the first title, but is
        // cut to the 500 open on the second.
        d.TOTAL_DESCONTO_2 = Currency::fromCents(120000);
        d.TOTAL_VALOR_ICMS_ST = Currency::fromCents(3450);
        const QString milhar = ComplementoDevolucao(d, titulo(5000, 0, 5000));
        const QString aberto = ComplementoDevolucao(d, titulo(1000, 0, 500));
        // After this the order's titles carry 1234,50 + 500 + 100 = 1834,50. The 100 is the other
        // user's instruction, which counts in the closing sum although this screen did not store
        // it.
        responder.expectMessage(kOperacao);
        (void)confirmacao->b_confirmarClick(
            {linha(99001, 982, QVariant(), milhar), linha(99002, 982, QVariant(), aberto)});
    }
    // Reads on the screen's own session, unlike value(), so it also sees changes that are not
    // committed yet.
    QString instrucoes()
    {
        TQuery q;
        q.SQL.SetText(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER, ',') WITHIN GROUP (ORDER BY"
                                     " SEQUENCIAL_TITULO_RECEBER) R FROM ZELVA_FIN.INSTRUCAO_TITULO"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER > 99000"));
        q.Open();
        return q.FieldByName(QStringLiteral("R")).AsString();
    }
};

// The complements read back alike under the session's Brazilian numbers.
TEST_F(Fechamento, ClosesWhenTheInstructedValueIsTheReturnsTotal)
{
    // Equal to the instructed sum of 1834,50, so closing asks nothing and no message is scripted.
    confirmacao->devolucaoEmCurso.TOTAL_DESCONTO = Currency::fromCents(183450);
    EXPECT_TRUE(confirmacao->FormClose());
    // Changes the session's number format and closes again: reading "1234,50" back must not depend
    // on the decimal character in force.
    sessao->prepare(QStringLiteral("BEGIN ZELVA.SET_NLS_PARAMETERS; END;"))->execute();
    EXPECT_TRUE(confirmacao->FormClose());
}

TEST_F(Fechamento, OnlyIntegralReturnsOfUngroupedOrdersAreChecked)
{
    // 5,00 is far from the instructed 1834,50, so a case that was checked after all would bring up
    // the question, for which nothing is scripted.
    confirmacao->devolucaoEmCurso.TOTAL_DESCONTO = Currency::fromCents(500);
    // Each row departs from the checked situation in one point: extent, grouping, composition or
    // kind of return.
    const struct {
        TipoDevolucao tipo;
        ExtensaoDevolucao extensao;
        bool agrupado;
        const char* composicao;
    } casos[] = {
        {TipoDevolucao::Devolucao, ExtensaoDevolucao::Parcial, false, ""},
        {TipoDevolucao::Devolucao, ExtensaoDevolucao::Integral, true, ""},
        {TipoDevolucao::Devolucao, ExtensaoDevolucao::Integral, false, "O"},
        {TipoDevolucao::Classificacao, ExtensaoDevolucao::Integral, false, ""},
    };
    for (const auto& c : casos) {
        DevolucaoEmCurso& d = confirmacao->devolucaoEmCurso;
        d.tipo = c.tipo;
        d.extensao = c.extensao;
        d.pedidoAgrupado = c.agrupado;
        d.COMPOSICAO = QString::fromLatin1(c.composicao);
        EXPECT_TRUE(confirmacao->FormClose()) << int(c.tipo) << ' ' << c.agrupado << ' ' << c.composicao;
    }
}

TEST_F(Fechamento, ADifferentValueIsAskedAndYesCloses)
{
    // 2000,00 differs from the instructed 1834,50, which brings up the question with both amounts
    // in Brazilian format.
    confirmacao->devolucaoEmCurso.TOTAL_DESCONTO = Currency::fromCents(200000);
    responder.expectMessage(QStringLiteral("Valor da Instrução (R$ 1.834,50) não confere com o Valor Total da Devolução"
                                           " (R$ 2.000,00). Deseja Continuar!"),
                            mrYes);
    EXPECT_TRUE(confirmacao->FormClose());
    // Answering yes accepts the difference and leaves all three instructions in place.
    EXPECT_EQ(instrucoes(), QStringLiteral("99001,99002,99003"));
}

// "No" takes back what this screen stored alone; another user's
// instruction on the same order stays.
TEST_F(Fechamento, NoTakesBackOnlyThisScreensInstructions)
{
    confirmacao->devolucaoEmCurso.TOTAL_DESCONTO = Currency::fromCents(200000);
    responder.expectMessage(QStringLiteral("Valor da Instrução (R$ 1.834,50) não confere com o Valor Total da Devolução"
                                           " (R$ 2.000,00). Deseja Continuar!"),
                            mrNo);
    // False means the screen must stay open, so that the instructions can be entered again.
    EXPECT_FALSE(confirmacao->FormClose());
    // The rows of 99001 and 99002 are gone. The one on 99003 stays, although its 100 was part of
    // the sum being questioned.
    EXPECT_EQ(instrucoes(), QStringLiteral("99003"));
}

}  // namespace
}  // namespace zelva::test
