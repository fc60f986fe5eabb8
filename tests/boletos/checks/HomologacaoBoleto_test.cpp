#include "boletos/checks/HomologacaoBoleto.h"

#include <gtest/gtest.h>

#include "frame/fiscal/Criptografa.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

const QString kEmHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");

// The demo's accounts: 7802 has no homologation row, 7804 is in
// homologation (never marked), 7805 homologated with a stored key.
class Homologacao : public ::testing::Test {
protected:
    Homologacao() : tdb(QString(), true) { database.SetHandle(&tdb.connection()); }
    ~Homologacao() override { EXPECT_TRUE(dialogos.verify()) << dialogos.problems().toStdString(); }

    // The check of one title charged on the account (and its correspondent)
    // under the kind of charge; the row has no other column and the title
    // no agency, so every other value of the key is empty.
    void valida(int conta, int especie, const QString& correspondente = QStringLiteral("NULL"),
                const QString& outrasColunas = QString())
    {
        TQuery boleto(database);
        boleto.SQL.Add(QStringLiteral("SELECT 9004 SEQUENCIAL_TITULO_RECEBER, %1 SEQ_CONTA_CORRENTE_DEFAULT,"
                                      " %2 SEQ_CONTA_CORRESPONDENTE, %3 ID_ESPECIE_COBRANCA%4 FROM DUAL")
                           .arg(conta)
                           .arg(correspondente)
                           .arg(especie)
                           .arg(outrasColunas));
        boleto.Open();
        ValidarHomologacaoBoleto(boleto, nullptr, nullptr, QStringLiteral("Obs"), QString(), QStringLiteral("|||||"));
    }

    QString valor(const QString& sql) { return tdb.value(sql); }
    void executa(const QString& sql)
    {
        TQuery q(database);
        q.SQL.Add(sql);
        q.ExecSQL();
    }

    test::TestDatabase tdb;
    TDatabase database;
    ScriptedResponder dialogos;
    DialogResponderScope escopoDialogos{dialogos};
};

// An account with no homologation row passes without a word or a row.
TEST_F(Homologacao, AnAccountWithoutARowPasses)
{
    valida(7802, 7802);
    EXPECT_FALSE(existeDivergenciaHomologacao());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_HOMOLOGACAO"), QStringLiteral("0"));
}

// In homologation: the key is stored ciphered, the row marked 0, the
// boleto kept in the history, and the user warned.
TEST_F(Homologacao, InHomologationTheKeyIsStored)
{
    dialogos.expectMessage(kEmHomologacao, mrOk, QStringLiteral(".:: Advertência ::."));
    valida(7804, 7804);
    EXPECT_EQ(valor("SELECT HOMOLOGADO || '|' || VERSAO_CHAVE_BOLETO FROM ZELVA_FIN.HOMOLOGACAO_BOLETO"
                    " WHERE SEQUENCIAL_CONTA_CORRENTE = 7804"),
              QStringLiteral("0|1"));
    const QString cifrada = valor("SELECT CHAVE_BOLETO FROM ZELVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 7804");
    ASSERT_FALSE(cifrada.isEmpty());
    EXPECT_FALSE(cifrada.contains(u'|')) << "kept ciphered";
    const QStringList partes = Criptografa(QStringLiteral("D"), cifrada, QString()).split(u'|');
    ASSERT_EQ(partes.size(), 58);
    EXPECT_EQ(partes[42], QStringLiteral("Obs"));
    EXPECT_EQ(valor("SELECT SEQUENCIAL_CONTA_CORRENTE || '|' || ID_ESPECIE_COBRANCA || '|' || TIPO || '|'"
                    " || SEQUENCIAL_TITULO_RECEBER FROM ZELVA_FIN.HISTORICO_HOMOLOGACAO"),
              QStringLiteral("7804|7804|B|9004"));
    EXPECT_FALSE(existeDivergenciaHomologacao());
}

// A number of a column with places goes into the key as it reads with no
// trailing zeros, as keys already stored hold it: 2 and 0.0333, never
// "2.00" and "0.033300".
TEST_F(Homologacao, ANumberIsKeyedWithoutItsTrailingZeros)
{
    dialogos.expectMessage(kEmHomologacao, mrOk, QStringLiteral(".:: Advertência ::."));
    valida(
        7804, 7804, QStringLiteral("NULL"),
        QStringLiteral(", CAST(2 AS NUMBER(15,2)) TAXA_ADICIONAL, CAST(0.0333 AS NUMBER(9,6)) PERCENTUAL_MORA_DIARIA"));
    const QString cifrada =
        valor("SELECT CHAVE_BOLETO FROM ZELVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 7804");
    const QStringList partes = Criptografa(QStringLiteral("D"), cifrada, QString()).split(u'|');
    ASSERT_EQ(partes.size(), 58);
    EXPECT_EQ(partes[5], QStringLiteral("2"));
    EXPECT_EQ(partes[6], QStringLiteral("0.0333"));
}

// A correspondent account answers for the title: its row is the one used.
TEST_F(Homologacao, TheCorrespondentAccountsRow)
{
    dialogos.expectMessage(kEmHomologacao, mrOk, QStringLiteral(".:: Advertência ::."));
    valida(7802, 7804, QStringLiteral("7804"));
    EXPECT_EQ(valor("SELECT HOMOLOGADO FROM ZELVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 7804"),
              QStringLiteral("0"));
}

// Homologated: what changed becomes the user's divergences, replaced at
// each check; another user's rows are left as they are.
TEST_F(Homologacao, EachUserKeepsHisOwnDivergences)
{
    executa("INSERT INTO ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
            " SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO, USUARIO)"
            " VALUES (7805, 7805, 9005, 'Aceite', 'N', 'S', 'OUTRO_USUARIO')");
    valida(7805, 7805);
    EXPECT_TRUE(existeDivergenciaHomologacao());
    const QString meus = valor("SELECT COUNT(*) FROM ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE USUARIO = USER");
    EXPECT_GT(meus.toInt(), 1);
    valida(7805, 7805);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE USUARIO = USER"), meus)
        << "replaced, not added";
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE USUARIO = 'OUTRO_USUARIO'"),
              QStringLiteral("1"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_HOMOLOGACAO"), QStringLiteral("0")) << "a check, no key";
}

// A key of another layout version is neither rebuilt nor compared.
TEST_F(Homologacao, AnotherVersionKeepsItsKey)
{
    executa("UPDATE ZELVA_FIN.HOMOLOGACAO_BOLETO SET VERSAO_CHAVE_BOLETO = 2 WHERE SEQUENCIAL_CONTA_CORRENTE IN (7804, 7805)");
    const QString antes = valor("SELECT CHAVE_BOLETO FROM ZELVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 7805");
    valida(7805, 7805);
    EXPECT_FALSE(existeDivergenciaHomologacao());
    EXPECT_EQ(valor("SELECT CHAVE_BOLETO FROM ZELVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 7805"), antes);

    // In homologation, the user is still told; no key is stored.
    dialogos.expectMessage(kEmHomologacao, mrOk, QStringLiteral(".:: Advertência ::."));
    valida(7804, 7804);
    EXPECT_EQ(valor("SELECT NVL(CHAVE_BOLETO, '-') FROM ZELVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 7804"),
              QStringLiteral("-"));
}

}  // namespace
