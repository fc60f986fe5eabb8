#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "receivables/ReceberFixture.h"

namespace zelva::test {
namespace {

class EditorTitulo : public Receber {
protected:
    void TearDown() override
    {
        editor().hide();
        Receber::TearDown();
    }
    QString situacaoGravada(int chave)
    {
        return value(QStringLiteral("SELECT SITUACAO_APROVACAO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(chave));
    }
    // Shown again on another title, as the list reuses its one editor.
    TF_Titulo_Receber_Novo_Detalhe& outro(int chave)
    {
        editor().hide();
        titulos().Cancel();
        return altera(chave);
    }
};

TEST_F(EditorTitulo, ATypedTitlePendingApprovalShowsItsBand)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
    EXPECT_TRUE(e.pnlSituacaoAprovacao->isVisible());
    EXPECT_TRUE(botaoVisivel(e.B_EnviarAprovacao));
    EXPECT_EQ(e.B_EnviarAprovacao->text(), QStringLiteral("Enviar Aprovação"));
    EXPECT_EQ(e.pnlSituacaoAprovacao->palette().color(QPalette::Window), QColor(43, 120, 228));
    EXPECT_FALSE(e.pnCotacaoDia->isVisible()) << "a title in reais";
    // A collection species of bank collection keeps the bank locked.
    EXPECT_FALSE(e.DBEdit27->isEnabled());
    // An invoiced title has no approval.
    outro(7002);
    EXPECT_FALSE(e.pnlSituacaoAprovacao->isVisible());
    EXPECT_FALSE(botaoVisivel(e.B_EnviarAprovacao));
}

// Sent for approval: the title waits, its sheet is stored beside it, and it
// cannot be sent again.
TEST_F(EditorTitulo, SendingForApprovalStoresTheSheet)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
    responder.expectMessage(QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"), mrYes);
    e.B_EnviarAprovacaoClick();
    EXPECT_EQ(situacaoGravada(7001), QStringLiteral("N"));
    EXPECT_EQ(campo("SITUACAO_APROVACAO").AsString(), QStringLiteral("N"));
    EXPECT_EQ(e.B_EnviarAprovacao->text(), QStringLiteral("Retornar Edição"));
    const QString nome =
        value(QStringLiteral("SELECT NOME_RELATORIO FROM ZELVA_FIN.TITULO_RECEBER_ANEXO WHERE SEQUENCIAL_TITULO_RECEBER = 7001"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^TR7001_\\d{8}_\\d{6}\\.PDF$")).match(nome).hasMatch()) << nome.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT SUBSTR(RELATORIO_APROVACAO, 1, 4) FROM ZELVA_FIN.TITULO_RECEBER_ANEXO")),
              QStringLiteral("%PDF"));

    responder.expectMessage(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                                           "processo de Aprovação para Reabrir e realizar novas alterações!."));
    EXPECT_THROW(e.B_EnviarAprovacaoClick(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_ANEXO")), QStringLiteral("1"));
}

TEST_F(EditorTitulo, AnApprovedTitleGoesBackToEdition)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7009);
    ASSERT_EQ(campo("SITUACAO_APROVACAO").AsString(), QStringLiteral("A"));
    EXPECT_EQ(e.B_EnviarAprovacao->text(), QStringLiteral("Retornar Edição"));
    responder.expectMessage(QStringLiteral("Título a Receber já Aprovado! Deseja remover a aprovação?"), mrYes);
    e.B_EnviarAprovacaoClick();
    EXPECT_EQ(situacaoGravada(7009), QStringLiteral("P"));
    EXPECT_EQ(e.B_EnviarAprovacao->text(), QStringLiteral("Enviar Aprovação"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_ANEXO")), QStringLiteral("0"));
}

TEST_F(EditorTitulo, OnlyTheCreatorOrAUserWhoMayChangeTitlesSendsIt)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET USUARIO_CRIACAO = 'ANALISTA' WHERE SEQUENCIAL_TITULO_RECEBER = 7001;"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
    responder.expectMessage(QStringLiteral("Operação não permitida! Somente o usuário que criou o título ou um usuário com "
                                           "permissão para alterar títulos pode enviá-lo para aprovação ou retorná-lo para edição."));
    EXPECT_THROW(e.B_EnviarAprovacaoClick(), EAbort);
    EXPECT_EQ(situacaoGravada(7001), QStringLiteral("P"));

    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_TITULO = '1' WHERE USERNAME = 'DEMO';"));
    responder.expectMessage(QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"), mrNo);
    e.B_EnviarAprovacaoClick();
    EXPECT_EQ(situacaoGravada(7001), QStringLiteral("P"));
}

// The emission date is typed only where its window is checked: on a new
// title of origin "D" while back-dating is allowed. Every other title shows
// it locked, also one of an origin whose dates are otherwise free.
TEST_F(EditorTitulo, TheEmissionDateIsTypedOnlyWhereItsWindowIsChecked)
{
    struct Case {
        const char* name;
        int dias;  // p$dias_emissao_titulo_avulso; 0: no parameter
        int chave;  // the title changed; 0: a new one
        const char* origem;
        bool livre;
    };
    const Case cases[] = {
        {"new, D, 5 days back", 5, 0, "D", true},
        {"new, D, no back-dating", 0, 0, "D", false},
        {"new, P", 5, 0, "P", false},
        {"changed, D", 5, 7001, "D", false},
        {"changed, P (its dates free)", 5, 7004, "P", false},
    };
    for (const Case& c : cases) {
        run(QStringLiteral("DELETE FROM ZELVA_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$dias_emissao_titulo_avulso';"));
        if (c.dias > 0)
            run(QStringLiteral("INSERT INTO ZELVA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', %1);")
                    .arg(c.dias));
        if (c.chave > 0) {
            altera(c.chave);
        } else {
            abreTitulo(7001);
            titulos().Append();
            campo("ORIGEM").SetAsString(QString::fromLatin1(c.origem));
            editor().MainTable = &titulos();
            editor().show();
        }
        ASSERT_EQ(campo("ORIGEM").AsString(), QString::fromLatin1(c.origem)) << c.name;
        DateEdit* emissao = editor().AdrockDBDateTimeEdit1;
        EXPECT_EQ(emissao->isEnabled(), c.livre) << c.name;
        EXPECT_EQ(emissao->ReadOnly(), !c.livre) << c.name;
        EXPECT_EQ(emissao->palette().color(QPalette::Base) == QColor(Qt::white), c.livre) << c.name;
        editor().hide();
        titulos().Cancel();
    }
}

// A new title's origin changed on the editor takes the emission date with
// it: free under "D", locked under "P", free again back under "D".
TEST_F(EditorTitulo, ChangingTheOriginOfANewTitleLocksOrFreesTheEmissionDate)
{
    run(QStringLiteral("INSERT INTO ZELVA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 5);"));
    abreTitulo(7001);
    titulos().Append();
    editor().MainTable = &titulos();
    editor().show();
    TF_Titulo_Receber_Novo_Detalhe& e = editor();
    ASSERT_TRUE(e.AdrockDBDateTimeEdit1->isEnabled());
    e.AdrockDBRadioGroup1->Button(1)->click();
    EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("P"));
    EXPECT_FALSE(e.AdrockDBDateTimeEdit1->isEnabled());
    EXPECT_TRUE(e.AdrockDBDateTimeEdit1->ReadOnly());
    e.AdrockDBRadioGroup1->Button(0)->click();
    EXPECT_TRUE(e.AdrockDBDateTimeEdit1->isEnabled());
    EXPECT_FALSE(e.AdrockDBDateTimeEdit1->ReadOnly());
    titulos().Cancel();
}

// The editor is one instance for every title: what a title locked that the
// next one's rules do not name goes back to its design state.
TEST_F(EditorTitulo, EachTitleStartsFromTheDesignedFields)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET SEQUENCIAL_ROMANEIO = 5 WHERE SEQUENCIAL_TITULO_RECEBER = 7004;"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7004);
    EXPECT_FALSE(e.AdrockDBRadioGroup1->isEnabled()) << "a title of a packing list keeps its origin";
    EXPECT_FALSE(e.DBEdit30->isEnabled());
    outro(7001);
    EXPECT_TRUE(e.AdrockDBRadioGroup1->isEnabled());
    EXPECT_TRUE(e.DBEdit30->isEnabled());
    EXPECT_TRUE(e.b_Local->isEnabled());
}

// The close's steps (the re-search after installments among them) run
// only when the editor really closes.
TEST_F(EditorTitulo, KeptOpenTheEditorKeepsItsTitle)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
    e.gerou_parcela = 1;
    campo("OBSERVACAO").SetAsString(QStringLiteral("alterado"));
    responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrCancel);
    TCloseAction acao = caHide;
    e.FormClose(acao);
    EXPECT_EQ(acao, caNone);
    ASSERT_TRUE(titulos().Active());
    EXPECT_EQ(titulos().State(), dsEdit);
    EXPECT_EQ(campo("OBSERVACAO").AsString(), QStringLiteral("alterado"));
    EXPECT_EQ(campo("CHAVE").AsInteger(), 7001);
}

// Sair, "Dados alterados...", Não: the editor, opened once by the list's
// button, closes and nothing is written; the list shows the title as the
// database holds it.
TEST_F(EditorTitulo, NoToTheSaveQuestionClosesWithoutSaving)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET MULTA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 7001;"));
    abreTitulo(7001);
    responder.expectForm(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), [this](QDialog& d) {
        campo("MULTA").SetAsFloat(5);
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        editor().B_Sair->click();
        EXPECT_FALSE(d.isVisible());
        return mrCancel;
    });
    lista->B_Altera->click();
    EXPECT_EQ(
        value(QStringLiteral("SELECT MULTA FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7001")),
        QStringLiteral("3"));
    EXPECT_NE(titulos().State(), dsEdit);
    EXPECT_EQ(campo("MULTA").AsFloat(), 3);
}

// The observations are written in the title's own transaction: one that
// cannot be written leaves the title as it was.
TEST_F(EditorTitulo, ObservationsAndTitleAreSavedTogether)
{
    run(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,\n"
                       "  OBSERVACAO1) VALUES (900, 7008, 'de outro título');"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
    campo("MULTA").SetAsFloat(3);
    e.Q_Observacao.Append();
    e.Q_Observacao.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO")).SetAsInteger(900);  // taken
    e.Q_Observacao.FieldByName(QStringLiteral("DIA")).SetAsString(QStringLiteral("10/12"));
    e.Q_Observacao.FieldByName(QStringLiteral("VALOR")).SetAsString(QStringLiteral("150"));
    EXPECT_ANY_THROW(e.Grava());
    EXPECT_EQ(value(QStringLiteral("SELECT MULTA FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7001")),
              QStringLiteral("2"));

    e.Q_Observacao.Edit();
    e.Q_Observacao.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO")).SetAsInteger(901);
    titulos().Edit();
    campo("MULTA").SetAsFloat(3);
    e.Grava();
    EXPECT_EQ(value(QStringLiteral("SELECT MULTA FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7001")),
              QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACAO1 FROM ZELVA_FIN.TITULO_RECEBER_OBSERVACAO WHERE ID_TITULO_RECEBER_OBSERVACAO = 901")),
              QStringLiteral("10/12"));
}

// A number typed for the account takes the account of the title's bank,
// even when another bank has an account of that number first.
TEST_F(EditorTitulo, ATypedAccountNumberIsSoughtInTheTitlesBank)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '45678' WHERE SEQUENCIAL_CONTA_CORRENTE = 6;"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
    campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
    campo("NOME_CONTA_CORRENTE").Clear();
    e.DBEdit17Change();
    campo("NUMERO_CONTA").SetAsString(QStringLiteral("45678"));
    e.DBEdit17Exit();
    EXPECT_EQ(campo("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 7);
    EXPECT_EQ(campo("NOME_CONTA_CORRENTE").AsString(), QStringLiteral("Itaú 45678"));
    // A number the bank has no account of leaves the account empty.
    e.DBEdit17Change();
    campo("NUMERO_CONTA").SetAsString(QStringLiteral("99999"));
    e.DBEdit17Exit();
    EXPECT_TRUE(campo("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    responder.expectMessage(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"));
    EXPECT_THROW(e.ValidaContaCorrente(), EAbort);
}

TEST_F(EditorTitulo, ACollectionSpeciesBringsItsInterestAndFine)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7001);
    ASSERT_EQ(e.AdrockDBRadioGroup1->ItemIndex(), 0);
    e.DBEdit8Exit();  // species 2, "CO" of bank 341
    EXPECT_EQ(campo("CODIGO_BANCO").AsInteger(), 341);
    EXPECT_TRUE(campo("SEQUENCIAL_CONTA_CORRENTE").IsNull() || campo("SEQUENCIAL_CONTA_CORRENTE").AsInteger() == 7);
    EXPECT_FALSE(e.DBEdit27->isEnabled());
    campo("VALOR").SetAsFloat(1000);
    e.DBEdit4Exit();
    ASSERT_EQ(value(QStringLiteral("SELECT PERCENTUAL_MORA_DIARIA FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 2")),
              QStringLiteral("0.0333"));
    EXPECT_EQ(campo("MORA_DIARIA").AsCurrency(), Currency::fromCents(33)) << "0,0333% of 1.000,00 is 0,333: to the cent";
    EXPECT_FALSE(e.DBEdit6->isEnabled());
}

}  // namespace
}  // namespace zelva::test
