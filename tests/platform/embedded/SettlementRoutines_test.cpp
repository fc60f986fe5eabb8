#include <gtest/gtest.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

using zelva::test::TestDatabase;

namespace {

// Kind 1 limited to user ANA and to account 20; kind 2 free to all. Title
// 1 of 1000.00 and title 2 of 300.00, both open.
const char* const kRowsSettlement = R"(
INSERT INTO ZELVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (1, 'Banco', 'B', 1);
INSERT INTO ZELVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (2, 'Dinheiro', 'D', 1);
INSERT INTO ZELVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (3, 'Cancelamento', 'N', 1);
INSERT INTO ZELVA_FIN.TIPO_BAIXA_USUARIO (CODIGO_TIPO_BAIXA, USUARIO) VALUES (1, 'ANA');
INSERT INTO ZELVA_FIN.TIPO_BAIXA_CONTA_CORRENTE (CODIGO_TIPO_BAIXA, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 20);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO)
    VALUES (1, 1, 1000, TO_DATE('10/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_VENCIMENTO)
    VALUES (2, 1, 300, TO_DATE('10/12/2026', 'DD/MM/YYYY'));
)";

class SettlementRoutines : public ::testing::Test {
protected:
    QString value(const QString& sql) { return tdb.value(sql); }
    void run(const char* script) { tdb.connection().runScript(QString::fromUtf8(script)); }
    QString titulo(int chave)
    {
        return value(QStringLiteral("SELECT NVL(TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY'), '-') || ' ' || NVL(VALOR_RECEBIDO, 0) "
                                    "|| ' ' || NVL(CODIGO_TIPO_BAIXA, 0) || ' ' || NVL(USUARIO_BAIXA, '-') "
                                    "FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(chave));
    }

    TestDatabase tdb{QString::fromUtf8(kRowsSettlement)};
};

TEST_F(SettlementRoutines, AKindIsOpenToWhatItsRowsListOrToAllWithoutRows)
{
    EXPECT_EQ(value(QStringLiteral("SELECT ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(1) FROM DUAL")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(2) FROM DUAL")), "1");
    run("INSERT INTO ZELVA_FIN.TIPO_BAIXA_USUARIO (CODIGO_TIPO_BAIXA, USUARIO) VALUES (1, 'ZELVA');");
    EXPECT_EQ(value(QStringLiteral("SELECT ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(1) FROM DUAL")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(1, 20) FROM DUAL")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(1, 21) FROM DUAL")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT ZELVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(2, 21) FROM DUAL")), "1");
}

// A title's settlement columns follow its receipts of every kind: a part
// leaves it open, the rest settles it on the last receipt's day, and undoing
// a receipt opens it again; a cancellation settles it without money.
TEST_F(SettlementRoutines, ATitleFollowsItsReceipts)
{
    run("INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, "
        "DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO) VALUES (1, 1, 1, TO_DATE('12/12/2026', 'DD/MM/YYYY'), 400, 410, 'ANA');");
    EXPECT_EQ(titulo(1), "- 410 1 ANA");
    run("INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 1, 2, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 600, 600);");
    EXPECT_EQ(titulo(1), "15/12/2026 1010 2 ZELVA");
    run("DELETE FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = 1;");
    EXPECT_EQ(titulo(1), "- 410 2 ZELVA");
    run("DELETE FROM ZELVA_FIN.RECEBIMENTO_TITULO WHERE ID_RECEBIMENTO_TITULO = 1;");
    EXPECT_EQ(titulo(1), "- 0 0 -");

    run("INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, "
        "DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 2, 3, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 300, 300);");
    EXPECT_EQ(titulo(2), "16/12/2026 0 3 ZELVA");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.V_TITULO_RECEBER_ABERTO")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT SEQUENCIAL_RECEBIMENTO_FATURA FROM ZELVA_FIN.RECEBIMENTO_FATURA")), "1");
}

// The cheques as the receipts read them, with what of each settled titles.
TEST_F(SettlementRoutines, ACheckShowsWhatItSettled)
{
    run("INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_BANCO, CONTA, DATA_VENCIMENTO, VALOR) "
        "VALUES (5, 341, '123456', TO_DATE('20/01/2027', 'DD/MM/YYYY'), 250);"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
        "DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (7, 2, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 250, 250);"
        "INSERT INTO ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (7, 5);");
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_CONTA || ' ' || TO_CHAR(VENCIMENTO, 'DD/MM/YYYY') || ' ' || VALOR_BAIXADO "
                                   "FROM ZELVA_FIN.V_CHEQUE_PRE")),
              "123456 20/01/2027 250");
}

}  // namespace
