#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "payables/SessaoCompanheiros.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"

namespace zelva {
namespace {

// The unified chart of accounts: the commitment is an account's code. The
// packaging account 3.1.06 takes one cost object (20), the bank-fee account
// 3.1.07 none, the freight account 3.1.05 two (10 and 20).
const char* const kPlanoUnificado =
    "UPDATE ZELVA.CONFIG_ZELVA SET PLANO_CONTAS_UNIFICADO = 1;\n"
    "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)\n"
    "    VALUES (3107, 1, '3.1.07', 'TARIFAS BANCÁRIAS', 0);\n"
    "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)\n"
    "    VALUES ('3.1.05', 'FRETES E CARRETOS', 1, 1, 3);\n"
    "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)\n"
    "    VALUES ('3.1.06', 'EMBALAGENS', 1, 1, 3);\n"
    "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)\n"
    "    VALUES ('3.1.07', 'TARIFAS BANCÁRIAS', 1, 1, 3);\n";

class DialogoCusto : public test::SessaoCompanheiros {
protected:
    explicit DialogoCusto(const QString& script = QString()) : SessaoCompanheiros(script) {}

    TF_Titulo_Pagar_Detalhe_Custo& dialogo() { return *editor().F_Titulo_Pagar_Detalhe_Custo; }
    TQuery& linha() { return editor().Q_Custo_Titulo_Pagar; }
    TField& daLinha(const char* nome) { return linha().FieldByName(QString::fromLatin1(nome)); }
};

class DialogoCustoUnificado : public DialogoCusto {
protected:
    DialogoCustoUnificado() : DialogoCusto(QString::fromUtf8(kPlanoUnificado)) {}
};

// The account decides the cost object: its single object is filled in and
// locked, an account without cost centre clears and locks it, one with
// several leaves it to the user.
TEST_F(DialogoCustoUnificado, TheAccountDecidesTheCostObject)
{
    abreTitulo(2010);
    linha().Insert();
    dialogo().FormShow();
    EXPECT_EQ(dialogo().plano_contas_unificado, 1);
    EXPECT_EQ(dialogo().Label3->text(), QStringLiteral("Conta Contábil"));
    EXPECT_TRUE(dialogo().L_Conta_Contabil->isHidden());

    daLinha("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.06"));
    dialogo().DBEdit3Exit();
    EXPECT_EQ(daLinha("CODIGO_OBJETO_CUSTO").AsInteger(), 20);
    EXPECT_EQ(daLinha("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("COMERCIAL"));
    EXPECT_TRUE(dialogo().DBEdit2->isReadOnly());
    EXPECT_FALSE(dialogo().b_objeto->isEnabled());

    daLinha("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.05"));
    dialogo().DBEdit3Exit();
    EXPECT_FALSE(dialogo().DBEdit2->isReadOnly()) << "two objects tied: the user chooses";
    EXPECT_TRUE(dialogo().b_objeto->isEnabled());

    daLinha("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.07"));
    dialogo().DBEdit3Exit();
    EXPECT_TRUE(daLinha("CODIGO_OBJETO_CUSTO").IsNull());
    EXPECT_TRUE(daLinha("DESCRICAO_OBJETO_CUSTO").IsNull());
    EXPECT_TRUE(dialogo().DBEdit2->isReadOnly());
    EXPECT_FALSE(dialogo().b_objeto->isEnabled());

    // A commitment that is no account of the company is refused as it is left.
    daLinha("CODIGO_EMPENHO").SetAsString(QStringLiteral("EMP-2026-014"));
    responder.expectMessage(QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
                                           "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"));
    EXPECT_THROW(dialogo().DBEdit3Exit(), EAbort);
    linha().Cancel();
}

// A row the purchase note wrote keeps its commitment and object; its value,
// remark and history stay editable, and its account is shown.
TEST_F(DialogoCusto, ARowOfTheNoteKeepsItsCommitmentAndObject)
{
    abreTitulo(2020);
    ASSERT_TRUE(linha().Locate(QStringLiteral("ID_CUSTO_TITULO_PAGAR"), {21}));
    ASSERT_EQ(daLinha("ORIGEM").AsString(), QStringLiteral("A"));
    linha().Edit();
    dialogo().FormShow();
    for (QWidget* fixo : {static_cast<QWidget*>(dialogo().DBEdit3), static_cast<QWidget*>(dialogo().DBEdit2),
                          static_cast<QWidget*>(dialogo().b_empenho), static_cast<QWidget*>(dialogo().b_objeto)})
        EXPECT_FALSE(fixo->isEnabled()) << fixo->objectName().toStdString();
    for (QWidget* livre : {static_cast<QWidget*>(dialogo().DBEdit1), static_cast<QWidget*>(dialogo().DBMemo1),
                           static_cast<QWidget*>(dialogo().DBEdit4)})
        EXPECT_TRUE(livre->isEnabled()) << livre->objectName().toStdString();
    EXPECT_EQ(dialogo().L_Conta_Contabil->text(), QStringLiteral("3.1.05 - FRETES E CARRETOS"));
    EXPECT_EQ(dialogo().Label3->text(), QStringLiteral("Empenho"));
    EXPECT_FALSE(dialogo().Panelhistorico->isHidden()) << "the demo shows the accounting history";
    linha().Cancel();
}

// The save needs a commitment.
TEST_F(DialogoCusto, ARowWithoutCommitmentIsNotSaved)
{
    abreTitulo(2010);
    linha().Insert();
    dialogo().FormShow();
    responder.expectMessage(QStringLiteral("Cadastre um empenho válido!"));
    EXPECT_THROW(dialogo().B_GravaClick(), EAbort);
    EXPECT_EQ(linha().State(), dsInsert);
    linha().Cancel();
}

}  // namespace
}  // namespace zelva
