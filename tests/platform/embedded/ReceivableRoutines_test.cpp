/*
 * Checks the amounts, installment numbers and due dates of receivable titles by calling the
 * package functions in SELECT statements on a small set of rows. Single calls go through value,
 * which selects one expression from DUAL; the list tests prepare a query over the titles and read
 * it row by row, to see that amounts reused within a row never pass to another title or another
 * day. Two of these tests watch the cost as well, one by counting clock reads and one by tracing
 * statements. The edge tests stand outside the fixture, with further rows of their own or with no
 * database at all.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/core/DateTime.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/packages/Centavos.h"
#include "support/StatementTrace.h"
#include "support/TestDatabase.h"

using zelva::test::StatementTrace;
using zelva::test::TestDatabase;

namespace {

// Title 1: 1000.00 due 10/12/2026 with a fine of 20.00 and 1.50 a day, 300
// received by the bank and 200 by cheque; title 2: 500 settled on the title
// alone; title 3: 400 whose settlement cancelled it; title 4 received whole.
const char* const kRowsReceivable = R"(
INSERT INTO ZELVA_FIN.PARAMETROS (CODIGO_EMPRESA, SEPARADOR_SUFIXO_PARCELA, FORMATO_SUFIXO_PARCELA) VALUES (1, '-', NULL);
INSERT INTO ZELVA_FIN.PARAMETROS (CODIGO_EMPRESA, SEPARADOR_SUFIXO_PARCELA, FORMATO_SUFIXO_PARCELA) VALUES (2, '/', '00');
INSERT INTO ZELVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (1, 'Dinheiro', 'D');
INSERT INTO ZELVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (2, 'Cancelamento', 'N');
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, MULTA, MORA_DIARIA, DATA_VENCIMENTO)
    VALUES (1, 1, 1000, 20, 1.5, TO_DATE('10/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO, DATA_BAIXA)
    VALUES (2, 1, 500, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('05/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO, DATA_BAIXA)
    VALUES (3, 1, 400, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('03/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, MULTA, DATA_VENCIMENTO)
    VALUES (4, 1, 100, 5, TO_DATE('01/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA, VALOR_BRUTO)
    VALUES (1, 1, TO_DATE('12/12/2026 15:00', 'DD/MM/YYYY HH24:MI'), 300);
INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, DATA, VALOR_BRUTO)
    VALUES (1, 1, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 200);
INSERT INTO ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, ID_TRANSACAO) VALUES (1, 1, 77);
INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO)
    VALUES (1, 3, 2, TO_DATE('03/12/2026', 'DD/MM/YYYY'), 400);
INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO)
    VALUES (2, 4, 1, TO_DATE('02/12/2026', 'DD/MM/YYYY'), 100);
INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 5.5);
)";

// GoogleTest builds the fixture anew for each TEST_F, so a clock replaced in one test does not
// reach the next.
class ReceivableRoutines : public ::testing::Test {
protected:
    // Wraps an expression in a SELECT from DUAL and gives its value as text. The expression is
    // read as Latin-1, and a null result comes back as the word null, which the expected values
    // use.
    QString value(const char* expression)
    {
        return tdb.value(QStringLiteral("SELECT ") + QString::fromLatin1(expression) + QStringLiteral(" FROM DUAL"));
    }

    TestDatabase tdb{QString::fromUtf8(kRowsReceivable)};
};

// Title 1 on 17/12 has 300 + 200 received, so 1000 - 500 = 500 is open; 20 of fine and 7 x 1.50 =
// 10.50 of interest bring it to 530.50. Title 2 has no receipt, so its settlement date alone
// decides: 500 open on 04/12, nothing from 05/12 on. An unknown title gives null, not zero.
TEST_F(ReceivableRoutines, AmountsOfATitleOnADay)
{
    // The 13th falls between the bank receipt of 12/12 at 15:00 and the cheque of 14/12, so it
    // tells the two apart; the 17th comes after both.
    const char* const d13 = "TO_DATE('13/12/2026', 'DD/MM/YYYY')";
    const char* const d17 = "TO_DATE('17/12/2026', 'DD/MM/YYYY')";
    struct Case {
        QString call;
        const char* expected;
    } cases[] = {
        // received up to the end of the day, by bank and by cheque
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(1, %1)").arg(d13), "300"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(1, %1)").arg(d17), "500"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, %1)").arg(d17), "500"},
        // late 7 days: the fine once and 1.50 a day
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(1, %1)").arg(d17), "530.5"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(1, %1)").arg(d17), "20"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(1, %1)").arg(d17), "10.5"},
        {"ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(1, TO_DATE('10/12/2026', 'DD/MM/YYYY'))", "1000"},
        // settled on the title alone: settled whole
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(2, %1)").arg(d17), "500"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(2, %1)").arg(d17), "0"},
        {"ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(2, TO_DATE('04/12/2026', 'DD/MM/YYYY'))", "500"},
        // nothing open: no fine, no interest
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(4, %1)").arg(d17), "0"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(4, %1)").arg(d17), "0"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(3, %1)").arg(d17), "400"},
        {QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(4, %1)").arg(d17), "0"},
        {"ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(99)", "null"},
        {"ZELVA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(1, 'C')", "77"},
    };
    // The Latin-1 copy is a temporary that lives to the end of the full expression, so the pointer
    // stays good during the call.
    for (const Case& c : cases)
        EXPECT_EQ(value(c.call.toLatin1().constData()), QString::fromLatin1(c.expected)) << c.call.toStdString();
}

// A list reads several amounts of every title in one row, some twice: each
// row holds its own title's amounts, as each call alone gives them.
TEST_F(ReceivableRoutines, AListReadsEveryTitlesOwnAmounts)
{
    // The day is given outright, so the list and the single calls ask about the same day whatever
    // the clock says.
    const QString dia = QStringLiteral("TO_DATE('17/12/2026', 'DD/MM/YYYY')");
    const QStringList funcoes{QStringLiteral("VALOR_LIQUIDADO"), QStringLiteral("VALOR_ATUALIZADO"),
                              QStringLiteral("VALOR_ABERTO"), QStringLiteral("VALOR_CANCELADO")};
    // The title is either the column T.SEQUENCIAL_TITULO_RECEBER or a plain number, so one builder
    // makes the call for the list and the call it is compared with.
    const auto chamada = [&](const QString& funcao, const QString& titulo) {
        return QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.%1(%2, %3)").arg(funcao, titulo, dia);
    };
    QStringList colunas;
    for (const QString& funcao : funcoes)
        colunas.append(chamada(funcao, QStringLiteral("T.SEQUENCIAL_TITULO_RECEBER")));
    // The same four calls follow in reverse order, so each amount is asked twice in a row.
    // VALOR_LIQUIDADO comes first and last, with the other amounts read in between;
    // VALOR_CANCELADO is asked twice running.
    for (auto f = funcoes.crbegin(); f != funcoes.crend(); ++f)
        colunas.append(chamada(*f, QStringLiteral("T.SEQUENCIAL_TITULO_RECEBER")));
    auto lista = tdb.connection().prepare(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, ") + colunas.join(u',')
                                          + QStringLiteral(" FROM ZELVA_FIN.TITULO_RECEBER T ORDER BY 1"));
    lista->execute();
    int linhas = 0;
    // Rows are counted because the comparisons are inside the loop: an empty list would make none
    // of them and pass, were it not for the count checked at the end.
    for (; lista->next(); ++linhas) {
        const QString titulo = lista->value(0).toString();
        for (int c = 0; c < colunas.size(); ++c) {
            // Maps a column back to its function across the mirrored halves. With 4 functions and
            // 8 columns, column 5 belongs to the second half and gives 8 - 1 - 5 = 2,
            // VALOR_ABERTO. A change in how colunas is filled must be matched here.
            const QString& funcao = funcoes[c < funcoes.size() ? c : int(colunas.size()) - 1 - c];
            // The result's column 0 is the title number, hence c + 1. The single call runs while
            // the list is still open on its row.
            EXPECT_EQ(lista->value(c + 1).toString(), value(chamada(funcao, titulo).toLatin1().constData()))
                << funcao.toStdString() << " of title " << titulo.toStdString();
        }
    }
    EXPECT_EQ(linhas, 4);
}

// One row asking a title's settled amount on two days, and the first again,
// has each day's own amount: what the row keeps of one day answers only
// that day.
TEST_F(ReceivableRoutines, ARowKeepsEachDaysAmountApart)
{
    const auto chamada = [](const char* funcao, const char* dia) {
        return QStringLiteral(
                   "ZELVA_FIN.PKG_TITULO_RECEBER.%1(T.SEQUENCIAL_TITULO_RECEBER, TO_DATE('%2', 'DD/MM/YYYY'))")
            .arg(QLatin1String(funcao), QLatin1String(dia));
    };
    // The days go 13, 17, 13, so an amount kept for the 17th stands between the two questions
    // about the 13th.
    auto lista = tdb.connection().prepare(
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, %1, %2, %3 FROM ZELVA_FIN.TITULO_RECEBER T"
                       " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (1, 2) ORDER BY 1")
            .arg(chamada("VALOR_LIQUIDADO", "13/12/2026"), chamada("VALOR_ABERTO", "17/12/2026"),
                 chamada("VALOR_ABERTO", "13/12/2026")));
    lista->execute();
    QStringList linhas;
    while (lista->next())
        linhas.append(lista->value(0).toString() + u'|' + lista->value(1).toString() + u'|' + lista->value(2).toString()
                      + u'|' + lista->value(3).toString());
    // Title 1 had 300 received by the 13th, which leaves 700 open then, and 500 by the 17th, which
    // leaves 500. A settled amount carried over from the 17th would show 500 in the last column
    // too. Title 2 was settled on 05/12, before both days.
    EXPECT_EQ(linhas.join(u' ').toStdString(), "1|300|500|700 2|500|0|0");
}

// An amount a row asks twice with the same arguments is worked out once
// for that row (the second call reads no day from the clock) and again
// for the next row.
TEST_F(ReceivableRoutines, ARowWorksOutARepeatedCallOnce)
{
    // VALOR_ABERTO is called without a day below and so takes it from the clock, which makes the
    // number of clock reads a measure of how often the amount is worked out. The clock has to be
    // replaced before the list runs.
    int leituras = 0;
    tdb.state().clock = [&leituras] {
        ++leituras;
        return zelva::EncodeDate(2026, 12, 17) + 0.4;
    };
    auto lista = tdb.connection().prepare(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER),"
        "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)"
        "  FROM ZELVA_FIN.TITULO_RECEBER T ORDER BY 1"));
    lista->execute();
    QStringList linhas;
    while (lista->next())
        linhas.append(lista->value(0).toString() + u'|' + lista->value(1).toString() + u'|'
                      + lista->value(2).toString());
    // Four rows with two calls each would read the clock 8 times if nothing were reused. Fewer
    // than 4 would mean that one row's work served another.
    EXPECT_EQ(leituras, 4) << "one day a row";
    // Title 3 has nothing open although no money came in: the settlement that cancelled its 400
    // counts as settled.
    EXPECT_EQ(linhas.join(u' ').toStdString(), "1|500|500 2|0|0 3|0|0 4|0|0");
}

// A row that shows a title's settled, open and cancelled amounts reads the
// title and its receipts in one statement, not one for each kind of amount.
TEST_F(ReceivableRoutines, ARowReadsItsTitlesAmountsInOneStatement)
{
    // The trace starts before the list is prepared, so that it also catches the statements the
    // functions run for each row.
    StatementTrace lidas(tdb.connection().handle());
    // No day is given and this test sets no clock. The 500 settled on title 1 needs a current day
    // of 14/12/2026 or later, when its cheque counts.
    auto lista = tdb.connection().prepare(
        QStringLiteral("SELECT ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER),"
                       "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER),"
                       "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER)"
                       "  FROM ZELVA_FIN.TITULO_RECEBER T ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    lista->execute();
    QStringList linhas;
    while (lista->next())
        linhas.append(lista->value(0).toString() + u'|' + lista->value(1).toString() + u'|'
                      + lista->value(2).toString());
    // Stopped before the checks, so that the list of statements is complete and no longer grows
    // while it is counted.
    lidas.stop();
    EXPECT_EQ(linhas.join(u' ').toStdString(), "500|500|0 500|0|0 400|0|400 100|0|0");
    // The list's own text does not name RECEBIMENTO_FATURA, so only the reads made inside the
    // functions match. Four titles give 4; a separate read for each of the three amounts would
    // give 12.
    EXPECT_EQ(lidas.countContaining(QLatin1StringView("RECEBIMENTO_FATURA")), 4)
        << lidas.statements().join(u'\n').toStdString();
}

// Receipts that add nothing still tell that the title was not settled on
// the title alone: one without an amount, one without a day, one after the
// day asked. A settlement without a type settles but cancels nothing, and
// one of a cancelling type counts only up to the day asked.
TEST(ReceivableRoutineEdges, SettledAndCancelledAmountsOfReceiptsThatAddNothing)
{
    // The common rows come first because the new ones build on them: settlement type 2, the
    // cancelling one, is defined there. New titles and receipts need keys that those rows do not
    // use. The suite has a name of its own since GoogleTest does not allow TEST and TEST_F in the
    // same suite.
    TestDatabase tdb{QString::fromUtf8(kRowsReceivable) + QStringLiteral(R"(
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO, DATA_BAIXA)
    VALUES (5, 1, 300, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('05/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA, VALOR_BRUTO)
    VALUES (5, 5, TO_DATE('04/12/2026', 'DD/MM/YYYY'), NULL);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO, DATA_BAIXA)
    VALUES (6, 1, 200, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('05/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO)
    VALUES (6, 6, 2, TO_DATE('20/12/2026', 'DD/MM/YYYY'), 200);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO, DATA_BAIXA)
    VALUES (7, 1, 50, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('05/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, DATA, VALOR_BRUTO)
    VALUES (7, 7, NULL, 50);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO)
    VALUES (8, 1, 80, TO_DATE('01/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO)
    VALUES (8, 8, NULL, TO_DATE('02/12/2026', 'DD/MM/YYYY'), 30);
INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO)
    VALUES (9, 8, 2, TO_DATE('03/12/2026', 'DD/MM/YYYY'), 20);
INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO)
    VALUES (10, 8, 2, TO_DATE('19/12/2026', 'DD/MM/YYYY'), 10);
)")};
    // Title 5 has a settlement date like title 2, but its receipt without an amount makes the
    // settled value 0, not the whole 300. Title 6 stays at 0 until its only receipt counts on
    // 20/12. Title 8 has 30 + 20 = 50 settled on the 17th and 60 from the 19th, of which 20 and
    // then 30 are cancelled; the 30 without a type is never part of the cancelled amount.
    struct Case {
        const char* funcao;
        int titulo;
        const char* dia;
        const char* expected;
    } cases[] = {
        {"VALOR_LIQUIDADO", 5, "17/12/2026", "0"},  {"VALOR_ABERTO", 5, "17/12/2026", "300"},
        {"VALOR_LIQUIDADO", 6, "17/12/2026", "0"},  {"VALOR_LIQUIDADO", 6, "20/12/2026", "200"},
        {"VALOR_CANCELADO", 6, "17/12/2026", "0"},  {"VALOR_CANCELADO", 6, "20/12/2026", "200"},
        {"VALOR_LIQUIDADO", 7, "17/12/2026", "0"},  {"VALOR_LIQUIDADO", 8, "17/12/2026", "50"},
        {"VALOR_LIQUIDADO", 8, "19/12/2026", "60"}, {"VALOR_CANCELADO", 8, "17/12/2026", "20"},
        {"VALOR_CANCELADO", 8, "19/12/2026", "30"}, {"VALOR_CANCELADO", 99, "17/12/2026", "null"},
    };
    for (const Case& c : cases) {
        // Each arg call fills the lowest marker still left, so the three values must follow in the
        // order function, title, day.
        const QString call = QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.%1(%2, TO_DATE('%3', 'DD/MM/YYYY'))")
                                 .arg(QLatin1String(c.funcao))
                                 .arg(c.titulo)
                                 .arg(QLatin1String(c.dia));
        EXPECT_EQ(tdb.value(QStringLiteral("SELECT ") + call + QStringLiteral(" FROM DUAL")),
                  QString::fromLatin1(c.expected))
            << call.toStdString();
    }
}

// Empty separator and format arguments fall back on the company's row in PARAMETROS: company 1 has
// '-' and no format, giving 1234-2, while company 2 has '/' and '00', giving 1234/03. Arguments
// that are filled in win over that row, as in 1234.003. Without a title number the installment
// stands alone, with no separator before it.
TEST_F(ReceivableRoutines, InstallmentNumbersAndDueDates)
{
    // The due dates pass through TO_CHAR, so the comparison does not hang on how a date is turned
    // into text by default. The 18th, a Friday, checks that a working day stays where it is.
    struct Case {
        const char* call;
        const char* expected;
    } cases[] = {
        {"ZELVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(1, '1234', 2, '', '')", "1234-2"},
        {"ZELVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(1, '', 1235, '', '')", "1235"},
        {"ZELVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(2, '1234', 3, '', '')", "1234/03"},
        {"ZELVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(2, '1234', 3, '.', '000')", "1234.003"},
        // Saturday and Sunday go to the Monday after
        {"TO_CHAR(ZELVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, TO_DATE('19/12/2026', 'DD/MM/YYYY')), 'DD/MM/YYYY')",
         "21/12/2026"},
        {"TO_CHAR(ZELVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, TO_DATE('20/12/2026', 'DD/MM/YYYY')), 'DD/MM/YYYY')",
         "21/12/2026"},
        {"TO_CHAR(ZELVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, TO_DATE('18/12/2026', 'DD/MM/YYYY')), 'DD/MM/YYYY')",
         "18/12/2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(c.call), QString::fromLatin1(c.expected)) << c.call;
}

// An amount is counted in cents alike whether the column kept it as a whole
// number, a fraction or a text; a null is none.
TEST(ReceivableRoutineEdges, AmountsInCentsWhateverTheirStorage)
{
    // Halves round away from zero: -0.005 gives -1. As a double 2.675 lies slightly below its
    // written value and must still give 268. The large amount comes to 9007199254740900 cents,
    // just under 2^53, beyond which a double no longer holds every whole number.
    struct Case {
        QVariant amount;
        qint64 cents;
    } cases[] = {
        {QVariant(qint64(1000)), 100000},
        {QVariant(qint64(-7)), -700},
        {QVariant(qint64(90071992547409)), 9007199254740900},
        {QVariant(1.5), 150},
        {QVariant(2.675), 268},
        {QVariant(-0.005), -1},
        {QVariant(QStringLiteral("12.5")), 1250},
        {QVariant(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zelva::embedded::centavos(c.amount), c.cents) << c.amount.toString().toStdString();
}

}  // namespace
