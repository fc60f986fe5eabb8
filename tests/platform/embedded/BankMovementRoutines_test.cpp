/*
 * Runs the stored routines for bank movements through embedded sessions and compares their
 * answers, as text, with figures worked out from a small seed script. The look-ups are called one
 * at a time in a SELECT from DUAL, while the transfer is a block with bound parameters whose
 * written rows are read back afterwards. Each test seeds a TestDatabase of its own, and the cases
 * of a loop share it. One test opens a second session, because the company permission depends on
 * who is logged in.
 */
#include <gtest/gtest.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using zelva::db::BindValue;
using zelva::db::FieldType;
using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

// Two accounts of company 1 (10 in reais, 20 in dollars) and one of company
// 2; on account 10 an opening deposit, a cheque still to clear, a cheque
// cleared on 16/12 and a fee.
const char* const kRowsBankMovement = R"(
INSERT INTO ZELVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real');
INSERT INTO ZELVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'Dólar');
INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 5.25);
INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 1);
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, CODIGO_INDICE)
    VALUES (10, 1, 237, '1234', '111', 1);
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, CODIGO_INDICE)
    VALUES (20, 1, 237, '1234', '222', 2);
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, CODIGO_INDICE)
    VALUES (30, 2, 237, '1234', '333', 1);
INSERT INTO ZELVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, COMPENSACAO) VALUES ('DEP', 'Depósito', 'C', 0);
INSERT INTO ZELVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, COMPENSACAO) VALUES ('CHE', 'Cheque', 'D', 1);
INSERT INTO ZELVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, COMPENSACAO) VALUES ('TAR', 'Tarifa', 'D', 0);
INSERT INTO ZELVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, COMPENSACAO) VALUES ('TRD', 'Enviada', 'D', 0);
INSERT INTO ZELVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, COMPENSACAO) VALUES ('TRC', 'Recebida', 'C', 0);
INSERT INTO ZELVA_FIN.PARAMETROS (CODIGO_EMPRESA, ESPECIE_TRANSFERENCIA_DEBITO, ESPECIE_TRANSFERENCIA_CREDITO) VALUES (1, 'TRD', 'TRC');
INSERT INTO ZELVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, TRANSFERENCIA) VALUES (1, 'Depósito', 0);
INSERT INTO ZELVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, TRANSFERENCIA) VALUES (5, 'Transferência', 1);
INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_ESPECIE_MOVIMENTO, VALOR, SITUACAO)
    VALUES (1, 10, TO_DATE('01/12/2026 10:30', 'DD/MM/YYYY HH24:MI'), 'DEP', 1000.10, 'L');
INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_ESPECIE_MOVIMENTO, VALOR, SITUACAO)
    VALUES (2, 10, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'CHE', 200.20, 'L');
INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_ESPECIE_MOVIMENTO, VALOR, SITUACAO, DATA_CONCILIACAO)
    VALUES (3, 10, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 'CHE', 50.05, 'C', TO_DATE('16/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_ESPECIE_MOVIMENTO, VALOR, SITUACAO)
    VALUES (4, 10, TO_DATE('16/12/2026 23:59', 'DD/MM/YYYY HH24:MI'), 'TAR', 9.90, 'L');
INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (1, 1, '3.1');
INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (2, 1, '3.1.01');
INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (3, 1, '3.10');
INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (4, 2, '3.10.01');
CREATE USER LIMITADO IDENTIFIED BY limitado;
GRANT ZELVA_CONSULTA TO LIMITADO;
INSERT INTO ZELVA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('LIMITADO', 2);
)";

// gtest builds a new fixture object for each TEST_F, so the seed script has run before a test body
// starts and movements 1 to 4 are already there.
class BankMovementRoutines : public ::testing::Test {
protected:
    // The first column of the one row of a select, as text.
    QString value(const QString& sql) { return tdb.value(sql); }

    // Describes what a routine wrote on one account, leaving out the seeded movements by their
    // numbers, 1 to 4. In "TRD 150.5 1 BL1 - 16/12/2026 TRF-1" the 1 after the amount is TC_VALOR,
    // and BL1 is ORIGEM, SITUACAO and TRANSFERENCIA run together. An account with nothing new
    // gives an empty text. The query sets no order, so comparing with a fixed text holds only
    // while an account has at most one new row.
    QString movements(const QString& conta)
    {
        // The account goes into the SQL as it stands, so it must be SEQUENCIAL_CONTA_CORRENTE
        // written as digits ("10"), not NUMERO_CONTA ("111"). A missing counterpart shows as '-',
        // which keeps its place in the text visible.
        auto s = tdb.connection().prepare(
            QStringLiteral("SELECT M.CODIGO_ESPECIE_MOVIMENTO || ' ' || M.VALOR || ' ' || M.TC_VALOR || ' ' || M.ORIGEM"
                           " || M.SITUACAO || M.TRANSFERENCIA || ' ' || NVL(TO_CHAR(M.ID_MOVIMENTO_CONTRAPARTIDA), '-')"
                           " || ' ' || TO_CHAR(M.DATA, 'DD/MM/YYYY') || ' ' || M.DOCUMENTO"
                           "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M WHERE M.SEQUENCIAL_CONTA_CORRENTE = ")
            + conta + QStringLiteral(" AND M.SEQUENCIAL_MOVIMENTO_BANCARIO > 4"));
        s->execute();
        QStringList out;
        while (s->next())
            out << s->value(0).toString();
        return out.join(QStringLiteral(" | "));
    }

    TestDatabase tdb{QString::fromUtf8(kRowsBankMovement)};
};

// The balance before the 16th is 1000.10 - 200.20 - 50.05 = 749.85: the fee of the 16th stays out
// although the argument carries 18:00, as the day counts and not the hour. On 01/12 the deposit of
// 10:30 that same day is not yet included, hence 0. An unknown account also gives 0, but a NULL
// date gives null.
TEST_F(BankMovementRoutines, BalancesOfADay)
{
    struct Case {
        const char* call;
        const char* expected;
    } cases[] = {
        // every movement before the day, whatever its time; credits less debits
        {"ZELVA_FIN.SALDO_ANTERIOR(10, TO_DATE('16/12/2026 18:00', 'DD/MM/YYYY HH24:MI'))", "749.85"},
        {"ZELVA_FIN.SALDO_ANTERIOR(10, TO_DATE('01/12/2026', 'DD/MM/YYYY'))", "0"},
        {"ZELVA_FIN.SALDO_ANTERIOR(10, TO_DATE('02/12/2026', 'DD/MM/YYYY'))", "1000.1"},
        {"ZELVA_FIN.SALDO_ANTERIOR(99, TO_DATE('16/12/2026', 'DD/MM/YYYY'))", "0"},
        {"ZELVA_FIN.SALDO_ANTERIOR(10, NULL)", "null"},
        // cheques before the day not cleared before it: both on the 16th (one
        // clears that day), the uncleared one alone on the 17th
        {"ZELVA_FIN.PKG_SALDO_CONTA.VALOR_NAO_COMPENSADO(10, TO_DATE('16/12/2026', 'DD/MM/YYYY'))", "250.25"},
        {"ZELVA_FIN.PKG_SALDO_CONTA.VALOR_NAO_COMPENSADO(10, TO_DATE('17/12/2026', 'DD/MM/YYYY'))", "200.2"},
        {"ZELVA_FIN.PKG_SALDO_CONTA.VALOR_NAO_COMPENSADO(10, TO_DATE('14/12/2026', 'DD/MM/YYYY'))", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(QStringLiteral("SELECT ") + QString::fromLatin1(c.call) + QStringLiteral(" V FROM DUAL")),
                  QString::fromLatin1(c.expected))
            << c.call;
}

// The seed script inserts nothing into SALDO_CONTA, so the row read here exists only because
// movements were inserted. The one movement of the 16th is the fee at 23:59, and it must be found
// under the bare date: 9.90 of debit, no credit.
TEST_F(BankMovementRoutines, DailyTotalsFollowTheMovements)
{
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_DEBITO || '/' || VALOR_CREDITO FROM ZELVA_FIN.SALDO_CONTA"
                                   " WHERE SEQUENCIAL_CONTA_CORRENTE = 10 AND DATA = TO_DATE('16/12/2026', 'DD/MM/YYYY')")),
              QStringLiteral("9.9/0"));
}

// The rate is stored for the 16th at midnight and is found from 15:00 of that day, so the time is
// dropped. The 15th has no rate and gives null, not the rate of the day after. For the accounts, 1
// is "3.1" and has "3.1.01" below it; an unknown account gives 0, not null.
TEST_F(BankMovementRoutines, IndexCompanyAndLedgerLookUps)
{
    struct Case {
        const char* call;
        const char* expected;
    } cases[] = {
        {"ZELVA_FIN.VALOR_INDICE(2, TO_DATE('16/12/2026 15:00', 'DD/MM/YYYY HH24:MI'))", "5.25"},
        {"ZELVA_FIN.VALOR_INDICE(2, TO_DATE('15/12/2026', 'DD/MM/YYYY'))", "null"},
        {"ZELVA_FIN.VALOR_INDICE(NULL, TO_DATE('16/12/2026', 'DD/MM/YYYY'))", "null"},
        // ZELVA has no row in EMPRESA_USUARIO: every company
        {"ZELVA.PERMISSAO_EMPRESA(1)", "1"},
        {"ZELVA.PERMISSAO_EMPRESA(7)", "1"},
        // a parent by its number; "3.10" is no child of "3.1", nor is another
        // company's account
        {"ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(1)", "1"},
        {"ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(2)", "0"},
        {"ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(3)", "0"},
        {"ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(99)", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(QStringLiteral("SELECT ") + QString::fromLatin1(c.call) + QStringLiteral(" V FROM DUAL")),
                  QString::fromLatin1(c.expected))
            << c.call;
}

// ZELVA, without any row in EMPRESA_USUARIO, may use every company. Once a user has a row there,
// the rows become the whole list: LIMITADO has company 2 alone, so 1 is refused.
TEST_F(BankMovementRoutines, CompanyPermissionOfALimitedUser)
{
    // The routine takes no user argument and answers for the session that calls it, so the
    // question has to be asked through LIMITADO's own connection.
    const auto limitado = tdb.login(QStringLiteral("LIMITADO"), QStringLiteral("limitado"));
    const auto permissao = [&](int empresa) {
        auto s = limitado->prepare(QStringLiteral("SELECT ZELVA.PERMISSAO_EMPRESA(%1) FROM DUAL").arg(empresa));
        s->execute();
        s->next();
        return s->value(0).toInt();
    };
    EXPECT_EQ(permissao(2), 1);
    EXPECT_EQ(permissao(1), 0);
}

// The arguments are passed by position, so their order here must be that of the procedure's
// parameters. The placeholder names must match those in the list of binds in run().
const char* const kTransfer =
    "BEGIN ZELVA_FIN.PKG_MOVIMENTO_BANCARIO.INCLUI_TRANSFERENCIA_MANUAL(:data, :origem, :destino, :historico, :valor,"
    " :complemento, :documento, :empresa_origem, :empresa_destino, :cotacao, :seq_origem, :seq_destino); END;";

// The defaults make a transfer that goes through: 150.5 from account 111 (10) to 222 (20), both of
// company 1, with history 5, which is marked as a transfer. A test overrides only what it wants to
// break. Designated initializers must keep the order of declaration, so a new field has to be
// placed with that in mind. Each account is given twice, by number and by sequence, which lets a
// case make the two disagree.
struct Transfer {
    QVariant origem = QStringLiteral("111"), destino = QStringLiteral("222"), historico = 5, valor = 150.5;
    QVariant empresaOrigem = 1, empresaDestino = 1, cotacao = 5.3, seqOrigem = 10, seqDestino = 20;
};

// Makes the transfer in the given session and returns the error text, or kNoError when it went
// through, so a refusal is a value to compare and not an exception that ends the test.
QString run(zelva::db::Connection& c, const Transfer& t)
{
    return errorOf([&] {
        auto s = c.prepare(QString::fromLatin1(kTransfer));
        const std::pair<const char*, QVariant> binds[] = {
            {"data", 46372.0},  // 16/12/2026
            {"origem", t.origem}, {"destino", t.destino}, {"historico", t.historico}, {"valor", t.valor},
            {"complemento", QStringLiteral("Reforço")}, {"documento", QStringLiteral("TRF-1")},
            {"empresa_origem", t.empresaOrigem}, {"empresa_destino", t.empresaDestino}, {"cotacao", t.cotacao},
            {"seq_origem", t.seqOrigem}, {"seq_destino", t.seqDestino}};
        for (const auto& [name, value] : binds)
            s->bind(QString::fromLatin1(name), BindValue{FieldType::Unknown, value});
        s->execute();
    });
}

// One call writes two rows with the same amount, 150.5, on both sides: the dollar account keeps it
// unconverted and carries the rate 5.3 in TC_VALOR, while the debit has 1.
TEST_F(BankMovementRoutines, TransferWritesADebitAndItsCounterpart)
{
    ASSERT_EQ(run(tdb.connection(), Transfer{}), zelva::test::kNoError);
    const QString debito = movements(QStringLiteral("10"));
    EXPECT_EQ(debito, QStringLiteral("TRD 150.5 1 BL1 - 16/12/2026 TRF-1"));
    // The debit's number is given by the database, so it is read back instead of assumed. Only the
    // credit points to its counterpart; the debit shows '-' in that place.
    const QString id = value(QStringLiteral("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM ZELVA_FIN.MOVIMENTO_BANCARIO"
                                            " WHERE SEQUENCIAL_CONTA_CORRENTE = 10 AND TRANSFERENCIA = 1"));
    EXPECT_EQ(movements(QStringLiteral("20")), QStringLiteral("TRC 150.5 5.3 BL1 ") + id + QStringLiteral(" 16/12/2026 TRF-1"));
    // Both sides are the session user's, as the approval reads their creator.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO"
                                   " WHERE TRANSFERENCIA = 1 AND USUARIO_CRIACAO = USER")),
              QStringLiteral("2"));
}

// Each case departs from the valid default in what its rule looks at. The last one uses account
// 333, which does belong to company 2, so that the account checks pass and the missing PARAMETROS
// row of that company is what stops it.
TEST_F(BankMovementRoutines, TransferRefusesWhatWouldLeaveHalfOfIt)
{
    struct Case {
        const char* name;
        Transfer transfer;
        const char* error;
    } cases[] = {
        {"amount 0", {.valor = 0}, "ORA-20001: O valor da transferência deve ser maior que zero."},
        {"number of another account", {.origem = QStringLiteral("222")}, "ORA-20002: Conta de origem 222 não encontrada na empresa 1."},
        {"account of another company", {.empresaDestino = 2}, "ORA-20002: Conta de destino 222 não encontrada na empresa 2."},
        {"same account", {.destino = QStringLiteral("111"), .seqDestino = 10}, "ORA-20003: As contas de origem e destino devem ser diferentes."},
        {"not a transfer history", {.historico = 1}, "ORA-20004: Histórico bancário 1 não é um histórico de transferência."},
        {"company without transfer species",
         {.destino = QStringLiteral("333"), .empresaDestino = 2, .seqDestino = 30},
         "ORA-20005: Espécies de transferência não configuradas nos parâmetros financeiros da empresa 2."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(run(tdb.connection(), c.transfer).startsWith(QString::fromUtf8(c.error))) << c.name;
        // The three accounts are read after every refusal, so a debit written before the error and
        // left there would show at once, under the name of the case that caused it.
        EXPECT_EQ(movements(QStringLiteral("10")) + movements(QStringLiteral("20")) + movements(QStringLiteral("30")),
                  QString())
            << c.name;
    }
}

}  // namespace
