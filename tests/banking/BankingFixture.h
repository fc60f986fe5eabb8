#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QString>

#include "banking/U_Movimento_Bancario_Novo.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The demo database (its account Bradesco 0054321, id 2, has movements from
// 01/12 to 16/12/2026) with a few rows of the tests' own: two accounts of
// company 1 sharing a number with a quote in it, employees whose user names
// differ only where one has an underscore, and a cheque whose conciliation
// date is kept only in ZELVA_FIN.CONCILIACAO.
inline const char* const kBankingRows = R"(
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA,
                                      NOME_CONTA, ATIVA, SEQUENCIAL_AGENCIA, CODIGO_INDICE)
    VALUES (50, 1, 237, '1234', '12''34', 'Conta Aspas A', 'S', 2371234, 1);
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA,
                                      NOME_CONTA, ATIVA, SEQUENCIAL_AGENCIA, CODIGO_INDICE)
    VALUES (51, 1, 237, '2020', '12''34', 'Conta Aspas B', 'S', 2372020, 1);
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_ALTERAR_CONTA_BANCARIO)
    VALUES (10, 'Caixa X', 'CAIXAX1', 1);
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_ALTERAR_CONTA_BANCARIO)
    VALUES (11, 'Caixa 1', 'CAIXA_1', 0);
INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO,
       CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, ORIGEM, SITUACAO, DATA_CRIACAO)
    VALUES (20, 2, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 3, 'CHE', '000103', 100, 'B', 'C', TO_DATE('17/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.CONCILIACAO (ID_CONCILIACAO, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA) VALUES (2, 20, TO_DATE('18/12/2026', 'DD/MM/YYYY'));
)";

class BankingScreens : public ::testing::Test {
protected:
    // Connected as it is made, so that a fixture's own screens can be members.
    BankingScreens() { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    void run(const QString& script) { tdb.connection().runScript(script); }

    // The first column of the one row of a select, as text ("null" for null).
    QString value(const QString& sql) { return tdb.value(sql); }

    // The list as the user leaves it after choosing company, account and day.
    void carrega(TF_Movimento_Bancario_Novo& lista, const QString& conta, const QDate& dia, int empresa = 1)
    {
        lista.FormShow();
        lista.DBLookupComboBox1->setCurrentIndex(lista.DBLookupComboBox1->findData(empresa));
        lista.SetDataEscolhida(dia);
        lista.data = dia;
        lista.Edit2->setText(conta);
        lista.Edit2Change();
        lista.Edit2Exit();
    }

    TestDatabase tdb{QString::fromUtf8(kBankingRows), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

}  // namespace zelva::test
