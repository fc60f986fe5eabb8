/*
 * Tests the bank list and, through it, the rules the editor applies to a bank's row. List and
 * editor share Q_Banco: a test puts the row in insert or edit, sets fields as a user would, calls
 * the exit or save event and then reads either the row or the database. Reading the row shows what
 * the screen did, while the queries of valor and quantos show what was really stored. Modal forms
 * and questions are answered by handlers registered before the click that opens them.
 */
#include "banking/U_Banco.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "banking/U_Banco_Detalhe.h"
#include "banking/BancoFixture.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/ErrorText.h"

namespace zelva {
namespace {

using Banco = test::BancoFixture;

// A null field and an empty one cannot be told apart here, since a null QString compares equal to
// an empty one.
QString texto(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }

// The order expected is numeric: sorted as text, 104 would come before 33.
TEST_F(Banco, ListsTheDemoBanksByCode)
{
    QStringList codigos;
    for (lista.Q_Banco.First(); !lista.Q_Banco.Eof(); lista.Q_Banco.Next())
        codigos << texto(lista.Q_Banco, "CODIGO_BANCO");
    EXPECT_EQ(codigos, QStringList({"1", "33", "104", "237", "341", "356", "399", "409", "422", "745", "748", "756"}));
    ASSERT_EQ(lista.DBGrid1->ColumnCount(), 3);
    EXPECT_EQ(lista.DBGrid1->Column(2).HeaderCaption(), QStringLiteral("Home Page"));
    // The loop above leaves the cursor past the last row, so a row has to be located before its
    // fields are read.
    lista.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {237});
    EXPECT_EQ(texto(lista.Q_Banco, "NOME"), QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(texto(lista.Q_Banco, "NOME_CONTA_CORRENTE"), QString()) << "no account of its own";
}

// A new bank starts with the registry's defaults, its code and name free,
// and is stored with them.
TEST_F(Banco, ANewBankGetsTheDefaults)
{
    // The handler runs inside B_NovoClick, while the editor is open on the row just inserted. The
    // defaults are therefore checked before anything is typed, and the row is saved from within
    // the dialog.
    responder.expectForm(QStringLiteral("F_Banco_Detalhe"), [&](QDialog&) {
        TQuery& q = lista.Q_Banco;
        EXPECT_EQ(q.State(), dsInsert);
        EXPECT_EQ(texto(q, "LEIAUTE_PAGFOR"), QStringLiteral("CNAB 240"));
        EXPECT_EQ(texto(q, "NUMERO_INICIAL_REMESSA_PAGFOR"), QStringLiteral("1"));
        EXPECT_EQ(texto(q, "ANO_QUANTIDADE_CASAS"), QStringLiteral("4"));
        EXPECT_EQ(texto(q, "DESCRICAO_VENCIMENTO"), QStringLiteral("BOM PARA "));
        EXPECT_EQ(texto(q, "TIPO_NUMERACAO_BOLETO"), QStringLiteral("B"));
        EXPECT_EQ(texto(q, "NUMERO_DOCUMENTO_BOLETO"), QStringLiteral("T"));
        EXPECT_EQ(texto(q, "BANCO_CORRESPONDENTE"), QStringLiteral("0"));
        for (const char* posicao : {"LINHA_VALOR", "COLUNA_ANO", "LARGURA", "QUANTIDADE_LINHAS", "COLUNA_ANO_CHEQUE3"})
            EXPECT_EQ(texto(q, posicao), QStringLiteral("0")) << posicao;
        EXPECT_FALSE(editor().DBEdit1->isReadOnly());
        EXPECT_TRUE(editor().DBCheckBox1->isEnabled());
        // The order matters: leaving the code field rewrites the name and the page, blanking them
        // for an unknown code as case 999 further down shows. A name typed before that exit could
        // be lost.
        q.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(900);
        editor().DBEdit1Exit(editor().DBEdit1);
        q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Banco Novo S.A."));
        editor().DBEdit2->setFocus();
        editor().B_GravaClick();
        return mrOk;
    });
    lista.B_NovoClick();
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 900")).toString(),
              QStringLiteral("Banco Novo S.A."));
    // The columns are joined with bars so that one query checks all five. The blank at the end of
    // "BOM PARA " has to survive being stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO_VENCIMENTO || '|' || ANO_QUANTIDADE_CASAS || '|' || LEIAUTE_PAGFOR || '|' || "
                                   "NUMERO_INICIAL_REMESSA_PAGFOR || '|' || COLUNA_VALOR FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 900"))
                  .toString(),
              QStringLiteral("BOM PARA |4|CNAB 240|1|0"));
}

TEST_F(Banco, AFirstRemittanceNumberBelowOneIsStoredAsOne)
{
    // Each round saves the bank, so it is located and put in edit again for the next number. The
    // column is read back from the database because the correction has to be in what is stored.
    for (const char* numero : {"0", "", "-2"}) {
        abreBanco(341);
        lista.Q_Banco.FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR")).SetAsString(QString::fromLatin1(numero));
        editor().Grava();
        EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_INICIAL_REMESSA_PAGFOR FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 341")).toInt(), 1)
            << numero;
    }
}

// Once a boleto of the bank is homologated, directly or through an account
// that is another's correspondent account, its code, name and
// correspondent flag are locked.
TEST_F(Banco, AHomologatedBoletoLocksTheBanksIdentity)
{
    // Three situations follow: 237 is locked by its own account, 399 is free, and 399 becomes
    // locked once one of its accounts serves a homologated one. Each abreBanco runs FormShow
    // again, which must both set and lift the locks on the same editor.
    abreBanco(237);
    EXPECT_TRUE(editor().DBEdit1->isReadOnly()) << "Bradesco's own account is homologated";
    EXPECT_TRUE(editor().DBEdit2->isReadOnly());
    EXPECT_FALSE(editor().DBCheckBox1->isEnabled());
    lista.Q_Banco.Cancel();

    abreBanco(399);
    EXPECT_FALSE(editor().DBEdit1->isReadOnly());
    EXPECT_TRUE(editor().DBCheckBox1->isEnabled());
    lista.Q_Banco.Cancel();

    // Account 99 is a new account of bank 399, and account 1 is then pointed at it as its
    // correspondent. The lock on 399 therefore comes through account 1 and not from a boleto of
    // 399.
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, "
        "NUMERO_CONTA, NOME_CONTA, SEQUENCIAL_AGENCIA) VALUES (99, 1, 399, '0423', '77', 'HSBC 77', 3990423);\n"
        "UPDATE ZELVA_FIN.CONTA_CORRENTE SET SEQ_CONTA_CORRESPONDENTE = 99 WHERE SEQUENCIAL_CONTA_CORRENTE = 1;\n"));
    abreBanco(399);
    EXPECT_TRUE(editor().DBEdit1->isReadOnly()) << "HSBC's account is the correspondent of a homologated one";
    EXPECT_FALSE(editor().DBCheckBox1->isEnabled());
}

TEST_F(Banco, TypingAKnownCodeCopiesThatBanksNameAndPage)
{
    abreBanco(341);
    TQuery& q = lista.Q_Banco;
    // The order of the cases matters: 999 comes after 237, so its blanks prove that the name and
    // page copied from Bradesco were cleared. The row is not posted, so typing the code of an
    // existing bank causes no duplicate.
    const struct {
        int codigo;
        const char* nome;
        const char* pagina;
    } casos[] = {{237, "Banco Bradesco S.A.", "https://www.bradesco.com.br"}, {999, "", ""}};
    for (const auto& c : casos) {
        q.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(c.codigo);
        editor().DBEdit1Exit(editor().DBEdit1);
        EXPECT_EQ(texto(q, "NOME"), QString::fromUtf8(c.nome)) << c.codigo;
        EXPECT_EQ(texto(q, "HOME_PAGE"), QString::fromUtf8(c.pagina)) << c.codigo;
    }
}

TEST_F(Banco, TheIspbFieldTakesEightDigitsAndNothingElse)
{
    abreBanco(341);
    TDBEdit* ispb = editor().edtCodigoISPB;
    ispb->clear();
    // Typed key by key so that the field's own filtering is used. The letters, the hyphen and the
    // blank are dropped, 1 to 8 fill the field, and the final 9 no longer fits.
    QTest::keyClicks(ispb, QStringLiteral("12a3-45b678 9"));
    EXPECT_EQ(ispb->text(), QStringLiteral("12345678"));
}

TEST_F(Banco, LowerCaseFieldsTakeWhatIsTypedInLowerCase)
{
    abreBanco(341);
    TDBEdit* remessa = editor().DBEdit9;
    remessa->clear();
    QTest::keyClicks(remessa, QStringLiteral("CNAB240"));
    EXPECT_EQ(remessa->text(), QStringLiteral("cnab240"));
    // Carries the text of the edit into the field, so the check that follows is on the row's value
    // and not just on what the screen shows.
    remessa->UpdateRecord();
    EXPECT_EQ(texto(lista.Q_Banco, "REMESSA_PAGAMENTO_ELETRONICO"), QStringLiteral("cnab240"));
}

// Deleting a bank that other rows still use is refused by the database and
// keeps the bank.
TEST_F(Banco, ABankStillInUseIsNotDeleted)
{
    lista.Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {237});
    // Answering yes makes the deletion really be tried, so what stops it is the error and not the
    // user. The text of the error is not compared, only that there is one.
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    EXPECT_NE(test::errorOf([&] { lista.B_ExcluiClick(); }), test::kNoError);
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 237")), 1);
}

}  // namespace
}  // namespace zelva
