/*
 * Runs SQL through the embedded connection and checks what the price table, cheque and order
 * return routines give back. Queries go through linhas, which flattens rows into strings that are
 * compared whole, and procedures run as anonymous BEGIN ... END blocks. The return test depends on
 * its order: register the return, read the key the session drew, then apply products under that
 * key.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

namespace {

using zelva::test::TestDatabase;

// Gives one string per row, with NULL written as "-", so a row of 41.5 and NULL reads "41.5|-". A
// query without rows gives an empty list, not a list holding an empty string.
QStringList linhas(TestDatabase& tdb, const QString& sql)
{
    auto s = tdb.connection().prepare(sql);
    s->execute();
    QStringList r;
    while (s->next()) {
        QStringList valores;
        for (int c = 0; c < s->columnCount(); ++c)
            valores << (s->value(c).isNull() ? QStringLiteral("-") : s->value(c).toString());
        r << valores.join(u'|');
    }
    return r;
}

// The demo's table 7 is priced over base table 8 (number 80), which lacks
// product 3102; table 9 has minimum floors alone.
TEST(ReturnRoutines, ThePriceTablesFunctionGivesAProductsFloorsAsRows)
{
    TestDatabase tdb(QString(), true);
    const struct {
        const char* tabela;
        const char* produto;
        const char* esperado;
    } casos[] = {
        {"7", "3101", "41.5|8|3101|80|42.5|0|39.9|20"},
        {"7", "3104", "18.5|8|3104|80|19.9|17.9|0|18"},
        {"7", "3102", "38|8|-|80|0|0|0|-"},
        {"9", "3101", "9.99|0|-|-|0|0|0|-"},
        {"9", "3103", "0|0|-|-|0|0|0|-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + "/" + c.produto);
        // Comparing the whole list also requires exactly one row per product. A product the base
        // table lacks still gets its row: 7/3102 keeps its floor of 38 while its base product is
        // NULL and its base price 0.
        EXPECT_EQ(
            linhas(tdb, QStringLiteral("SELECT PRECO_MINIMO, TABELA_PRECO_BASE, SEQUENCIAL_PRODUTO_BASE,"
                                       " NUMERO_TABELA_BASE, PRECO_BASE, PRECO_LIBERADO, PRECO_PROMOCAO,"
                                       " PESO_MINIMO_NEGOCIADO"
                                       "  FROM TABLE(ZELVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(%1, %2, 1, 801, 1,"
                                       "       SYSDATE, 0, 1, 51, 2, NULL, 60))")
                            .arg(QLatin1String(c.tabela), QLatin1String(c.produto))),
            QStringList{QString::fromLatin1(c.esperado)});
    }
    // A table no table function answers for has no rows.
    EXPECT_TRUE(
        linhas(tdb, QStringLiteral("SELECT * FROM TABLE(ZELVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(99, 3101, 1,"
                                   " 801, 1, SYSDATE, 0, 1, 51, 2, NULL, 60))"))
            .isEmpty());
    // The scalar function has to agree with PRECO_MINIMO of the rows above: 41.5 for 7/3101 and 0,
    // not NULL, for 9/3103.
    EXPECT_EQ(linhas(tdb, QStringLiteral(
                              "SELECT ZELVA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(7, 3101, 0, 1, 801, 1),"
                              " ZELVA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(9, 3103, 0, 1, 801, 1) FROM DUAL")),
              QStringList{QStringLiteral("41.5|0")});
}

TEST(ReturnRoutines, TableOfAnythingButATableFunctionIsRefusedByName)
{
    TestDatabase tdb(QString(), true);
    try {
        (void)linhas(tdb, QStringLiteral("SELECT * FROM TABLE(ZELVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(801))"));
        FAIL() << "accepted";
    } catch (const zelva::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ZELVA_FIN.PKG_CLIENTE.LIMITE_CREDITO")))
            << e.Message().toStdString();
    }
}

// A post-dated cheque weighs on its customer's credit until it is due, and
// for ever once it came back.
TEST(ReturnRoutines, AChequesOpenValue)
{
    TestDatabase tdb(
        QStringLiteral("INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, CODIGO_BANCO, CONTA, "
                       "DATA_VENCIMENTO, VALOR)"
                       " VALUES (91, 1, 341, '1', TO_DATE('20/01/2027', 'DD/MM/YYYY'), 1250.35);\n"
                       "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, CODIGO_BANCO, CONTA, "
                       "DATA_VENCIMENTO, VALOR)"
                       " VALUES (92, 2, 341, '1', TO_DATE('20/11/2026', 'DD/MM/YYYY'), 500);\n"
                       "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, CODIGO_BANCO, CONTA, "
                       "DATA_VENCIMENTO, VALOR,"
                       " DATA_DEVOLUCAO) VALUES (93, 3, 341, '1', TO_DATE('20/11/2026', 'DD/MM/YYYY'), 80, "
                       "TO_DATE('25/11/2026', 'DD/MM/YYYY'));\n"));
    // The day is handed over as an SQL expression, not taken from the clock, so the answers do not
    // depend on when the test runs.
    const char* const dia = "TO_DATE('29/12/2026', 'DD/MM/YYYY')";
    // On 29/12/2026 cheque 91 is not due yet and counts in full, and 92 fell due in November and
    // counts 0. Cheque 93 fell due the same day as 92 but has a return date, so its 80 still
    // counts. No cheque 99 was inserted, and it gives 0, not NULL.
    EXPECT_EQ(linhas(tdb, QStringLiteral("SELECT ZELVA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(91, %1),"
                                         " ZELVA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(92, %1),"
                                         " ZELVA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(93, %1),"
                                         " ZELVA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(99, %1) FROM DUAL")
                              .arg(QLatin1String(dia))),
              QStringList{QStringLiteral("1250.35|0|80|0")});
}

// A return registered against its order: its key is the session's last of
// the sequence; its products applied to the order's items.
TEST(ReturnRoutines, AReturnIsRegisteredAndItsProductsApplied)
{
    TestDatabase tdb(QString(), true);
    tdb.connection()
        .prepare(QStringLiteral(
            "BEGIN ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(3121, 3121, 3, 'R', NULL, NULL); END;"))
        ->execute();
    // CURRVAL answers only in a session that has already drawn from the sequence, so this must
    // follow the INCLUI_DEVOLUCAO block on the same connection.
    const QString chave =
        linhas(tdb, QStringLiteral("SELECT ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO.CURRVAL FROM DUAL")).value(0);
    EXPECT_EQ(
        linhas(tdb, QStringLiteral(
                        "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, CODIGO_MOTIVO_DEVOLUCAO, TIPO_DEVOLUCAO,"
                        " SEQUENCIAL_PEDIDO_ABATIMENTO FROM ZELVA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = ")
                        + chave),
        QStringList{QStringLiteral("3121|3121|3|R|-")});
    // Applying the same product twice tells adding from overwriting: the quantity goes 1 + 1 = 2,
    // while the discount is set anew and stays 12.5, not 25.
    for (int vez = 0; vez < 2; ++vez)
        tdb.connection()
            .prepare(
                QStringLiteral(
                    "BEGIN ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO(%1, 3121, 3, 3104, 'R', 12.5, 1, NULL); END;")
                    .arg(chave))
            ->execute();
    // The order's other item sorts first by product and must be untouched. The outer parentheses
    // keep the preprocessor from splitting the macro's argument at the comma inside the braces.
    EXPECT_EQ(
        linhas(tdb, QStringLiteral("SELECT QUANTIDADE_DEVOLVIDA, DESCONTO, TIPO_DEVOLUCAO FROM ZELVA_VEN.ITEM_PEDIDO"
                                   " WHERE SEQUENCIAL_PEDIDO = 3121 ORDER BY SEQUENCIAL_PRODUTO")),
        (QStringList{QStringLiteral("-|0|-"), QStringLiteral("2|12.5|R")}));
    try {
        tdb.connection()
            .prepare(QStringLiteral(
                "BEGIN ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(987654, NULL, 3, 'D', NULL, NULL); END;"))
            ->execute();
        FAIL() << "an order that is not there took a return";
    } catch (const zelva::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("ORA-20001: Pedido 987654 não encontrado")))
            << e.Message().toStdString();
    }
}

}  // namespace
