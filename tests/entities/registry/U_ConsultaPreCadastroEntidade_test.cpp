/*
 * Exercises the queue of customer pre-registrations: who sees which rows, how a search narrows
 * them, and how a row is cancelled or made into a real entity. The fixture owns the form and,
 * where a test logs in as another user, that user's connection. Tests open the form, search, place
 * the cursor on a row and then call the handler, since the handlers act on the current row.
 * Dialogs and messages are announced to the responder before the call that raises them. Results
 * are read both from the grid's query and from the tables.
 */
#include "entities/registry/U_ConsultaPreCadastroEntidade.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "entities/EntidadeFixture.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/registry/U_PreCadastroEntidadeMotivoCancelamento.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

const QString kMotivoVazio = QStringLiteral("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.");
const QString kMotivoCurto = QStringLiteral(
    "ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique.");
const QString kConfirma = QStringLiteral("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?");

// The demo's queue: 1 and 2 pending of DEMO, 3 and 4 pending of CONSULTA,
// 5 cancelled. The tests' owner ZELVA may make pre-registrations real.
class Fila : public EntidadeTeste {
protected:
    // The right is given before any form exists; a test that needs a user without it takes it away
    // again.
    Fila() { run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_EFETIVAR_PRE_CAD_ENTID = 1 WHERE USERNAME = 'ZELVA';")); }

    // The form works on the connection that database holds at that moment, so a change of user has
    // to come first. The reference is good until fila is reset or abre is called again.
    TF_ConsultaPreCadastroEntidade& abre()
    {
        fila = std::make_unique<TF_ConsultaPreCadastroEntidade>();
        fila->show();
        return *fila;
    }

    // The keys the grid shows, in its order.
    QStringList chaves() const
    {
        // A closed query and an open one without rows both give an empty list, so a test that
        // cares about the difference must check Active itself.
        QStringList c;
        TQuery& q = fila->MainTable;
        if (!q.Active())
            return c;
        // The walk leaves the cursor at the end; call posiciona again before acting on a row.
        for (q.First(); !q.Eof(); q.Next())
            c << q.FieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).AsString();
        return c;
    }

    // Searches as a user would: field, operator, text, then the button's handler. The names must
    // match the combo entries exactly, because a non-editable combo keeps its former choice when
    // the text is not in its list.
    void localiza(const QString& campo, const QString& operador, const QString& conteudo)
    {
        fila->cmbCampo->setCurrentText(campo);
        fila->cmbOperador->setCurrentText(operador);
        fila->edtConteudo->setText(conteudo);
        fila->B_LocalizaClick();
    }

    // Gives false when the key is not among the rows listed, so the tests assert it rather than
    // act on whichever row happens to be current.
    bool posiciona(int chave) { return fila->MainTable.Locate(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), {chave}); }

    // The form goes first, while its connection still exists. Then database returns to the
    // fixture's own connection, so it no longer points to sessao when that is released along with
    // the fixture.
    void TearDown() override
    {
        fila.reset();
        database.SetHandle(&tdb.connection());
        EntidadeTeste::TearDown();
    }

    std::unique_ptr<TF_ConsultaPreCadastroEntidade> fila;
    // Owned here because database is only given a bare pointer to it.
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
};

TEST_F(Fila, EachUserSeesThePendingRowsHeMayActOn)
{
    struct Case {
        const char* usuario;
        const char* senha;
        QStringList chaves;
    } cases[] = {
        {"DEMO", "demo", {"1", "2", "3", "4"}},
        {"CONSULTA", "consulta", {"3", "4"}},
    };
    for (const Case& c : cases) {
        sessao = tdb.login(QString::fromLatin1(c.usuario), QString::fromLatin1(c.senha));
        database.SetHandle(sessao.get());
        abre();
        EXPECT_FALSE(fila->MainTable.Active()) << "empty until the first search";
        fila->B_LocalizaClick();
        EXPECT_EQ(chaves(), c.chaves) << c.usuario;
        EXPECT_EQ(fila->B_Efetivar->isEnabled(), std::string(c.usuario) == "DEMO") << c.usuario;
        // Released before the next login replaces the connection the form was opened on.
        fila.reset();
    }
    // The login itself still works afterwards; only the employee row behind it is gone.
    run(QStringLiteral("DELETE FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = 'CONSULTA';"));
    sessao = tdb.login(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    database.SetHandle(sessao.get());
    abre().B_LocalizaClick();
    EXPECT_EQ(chaves(), QStringList()) << "a user without an employee row sees none";
}

TEST_F(Fila, TheFieldsAndOperatorsNarrowTheQueueWithTheValueBound)
{
    // The keys 12 and 112 tell the operators apart: "=" with 12 finds row 2 alone, while
    // "Contendo" also finds row 4, because 112 contains 12.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE_PRE_CADASTRO SET ID_ENTIDADE = 12 WHERE ID_ENTIDADE_PRE_CADASTRO = 2;"
                       "UPDATE ZELVA_VEN.ENTIDADE_PRE_CADASTRO SET ID_ENTIDADE = 112 WHERE ID_ENTIDADE_PRE_CADASTRO = 4;"));
    abre();
    EXPECT_EQ(fila->cmbCampo->currentText(), QStringLiteral("Entidade"));
    EXPECT_EQ(fila->cmbOperador->currentText(), QStringLiteral("Contendo"));
    EXPECT_EQ(fila->cmbCampo->count(), 12) << "every column, the hidden one too";
    // Each case replaces the search before it. Blanks alone do not narrow the queue, and the last
    // text, which would list all rows if it became part of the statement, matches no name when it
    // is bound as a value.
    struct Case {
        const char* campo;
        const char* operador;
        const char* conteudo;
        QStringList chaves;
    } cases[] = {
        {"Entidade", "=", "12", {"2"}},
        {"Entidade", "Contendo", "12", {"2", "4"}},
        {"Entidade", "Contendo", "   ", {"1", "2", "3", "4"}},
        {"Agente", "Contendo", "LUIZA", {"3"}},
        {"Agente", "Iniciado", "7101-", {"1"}},
        {"Razão Social", "Finalizado", "LTDA", {"1", "3"}},
        {"Razão Social", "Contendo", "pão", {"3"}},
        {"CPF/CNPJ", "Contendo", "390.533.447-05", {"2"}},
        {"Usuário Pré Cad.", "<>", "DEMO", {"3", "4"}},
        {"Razão Social", "Contendo", "' OR 1=1 --", {}},
    };
    for (const Case& c : cases) {
        // Captions and search texts contain accents and are decoded as UTF-8; the operators are
        // plain ASCII.
        localiza(QString::fromUtf8(c.campo), QString::fromLatin1(c.operador), QString::fromUtf8(c.conteudo));
        EXPECT_EQ(chaves(), c.chaves) << c.campo << " " << c.operador << " " << c.conteudo;
    }
    // An empty text must not narrow the queue even with "=": row 2 without an agent and row 1 with
    // agent 7101 are both found after it.
    localiza(QStringLiteral("Agente"), QStringLiteral("="), QString());
    ASSERT_TRUE(posiciona(2));
    EXPECT_EQ(fila->MainTable.FieldByName(QStringLiteral("DESCRICAO_REPRESENTANTE")).AsString(), QString())
        << "no agent, no agent text";
    ASSERT_TRUE(posiciona(1));
    EXPECT_EQ(fila->MainTable.FieldByName(QStringLiteral("DESCRICAO_REPRESENTANTE")).AsString(),
              QStringLiteral("7101-") + value("SELECT NOME_FANTASIA FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 7101"));
    EXPECT_EQ(fila->MainTable.FieldByName(QStringLiteral("CPF_CNPJ_FORMATADO")).AsString(), QStringLiteral("45.997.418/0001-53"));
}

TEST_F(Fila, TheReasonNeedsTenCharactersAndTheConfirmation)
{
    abre().B_LocalizaClick();
    ASSERT_TRUE(posiciona(1));
    // The length counts without the outer blanks: "NOVE CHAR" has 9 characters, and padding it to
    // 13 does not help. Three blanks count as no reason at all, which has its own message.
    struct Passo {
        const char* texto;
        const QString* mensagem;
    } recusados[] = {{"   ", &kMotivoVazio}, {"NOVE CHAR", &kMotivoCurto}, {"  NOVE CHAR  ", &kMotivoCurto}};
    responder.expectForm(QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento"), [&](QDialog& d) {
        auto& motivo = static_cast<TF_PreCadastroEntidadeMotivoCancelamento&>(d);
        EXPECT_EQ(motivo.mmMotivoCancelamento->toPlainText(), QString());
        for (const Passo& p : recusados) {
            motivo.mmMotivoCancelamento->setPlainText(QString::fromLatin1(p.texto));
            responder.expectMessage(*p.mensagem);
            motivo.B_ConfirmarClick();
            // A refusal leaves the dialog open, which is what lets the loop try the next text in
            // the same dialog.
            EXPECT_TRUE(motivo.isVisible()) << p.texto;
        }
        motivo.mmMotivoCancelamento->clear();
        // Typed key by key, because the change to capitals shows on typed input; setPlainText
        // would not send any key events.
        QTest::keyClicks(motivo.mmMotivoCancelamento, QStringLiteral("dez "));
        // The cedilla has no plain key for keyClicks to press, so the event is built by hand and
        // carries the letter only as its text.
        QKeyEvent cedilha(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ç"));
        QApplication::sendEvent(motivo.mmMotivoCancelamento, &cedilha);
        QTest::keyClicks(motivo.mmMotivoCancelamento, QStringLiteral("ao ok"));
        // The result has exactly 10 characters, blanks included, and so also shows that the
        // minimum itself is accepted.
        EXPECT_EQ(motivo.mmMotivoCancelamento->toPlainText(), QStringLiteral("DEZ çAO OK")) << "a to z only";
        responder.expectMessage(kConfirma, mrOk);
        motivo.B_ConfirmarClick();
        // Hands back the result the dialog set for itself instead of one picked by the test, so
        // the queue's handler goes on from the real outcome.
        return motivo.ModalResult();
    });
    fila->B_CancelarClick();
    // NVL2 reduces the date to a fixed word, so the check needs no clock.
    EXPECT_EQ(value("SELECT SITUACAO || '|' || MOTIVO_CANCELAMENTO || '|' || NVL2(DATA_CANCELAMENTO, 'data', '-')"
                    " FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 1"),
              QStringLiteral("C|DEZ çAO OK|data"));
    // Row 1 is gone although the test did not search again: the handler refreshed the list.
    EXPECT_EQ(chaves(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

// Goes through both ways out of the reason dialog, refusing the confirmation and leaving with
// B_Sair, and checks the table only after the second, so neither may have written anything.
TEST_F(Fila, DecliningOrLeavingKeepsThePreRegistrationPending)
{
    abre().B_LocalizaClick();
    ASSERT_TRUE(posiciona(3));
    responder.expectForm(QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento"), [&](QDialog& d) {
        auto& motivo = static_cast<TF_PreCadastroEntidadeMotivoCancelamento&>(d);
        motivo.mmMotivoCancelamento->setPlainText(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
        responder.expectMessage(kConfirma, mrCancel);
        motivo.B_ConfirmarClick();
        EXPECT_EQ(motivo.mmMotivoCancelamento->toPlainText(), QString()) << "declined: the memo is emptied";
        return motivo.ModalResult();
    });
    fila->B_CancelarClick();
    // The row is looked up again, since the test does not rely on the cursor staying put after the
    // first attempt.
    ASSERT_TRUE(posiciona(3));
    responder.expectForm(QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento"), [](QDialog& d) {
        static_cast<TF_PreCadastroEntidadeMotivoCancelamento&>(d).B_Sair->click();
        return mrCancel;
    });
    fila->B_CancelarClick();
    // NVL makes a missing reason visible: "P-" means still pending and no reason stored.
    EXPECT_EQ(value("SELECT SITUACAO || NVL(MOTIVO_CANCELAMENTO, '-') FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO"
                    " WHERE ID_ENTIDADE_PRE_CADASTRO = 3"),
              QStringLiteral("P-"));
    EXPECT_EQ(chaves().size(), 4);
}

TEST_F(Fila, OnlyAPendingRowIsCancelled)
{
    abre().B_LocalizaClick();
    ASSERT_TRUE(posiciona(4));
    // Only the row loaded in the form is set to C; the table keeps P, as the check after the click
    // shows. The refusal therefore comes from the loaded row.
    fila->MainTable.Edit();
    fila->MainTable.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("C"));
    fila->MainTable.Post();
    responder.expectMessage(QStringLiteral("ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação "
                                           "Pendente. Por favor verifique."));
    fila->B_CancelarClick();
    EXPECT_EQ(value("SELECT SITUACAO FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 4"), QStringLiteral("P"));
    EXPECT_EQ(chaves().size(), 4) << "the queue was read again";
}

TEST_F(Fila, EfetivarMakesTheEntityAndItsCustomerAndOpensIt)
{
    abre().B_LocalizaClick();
    ASSERT_TRUE(posiciona(1));
    QString aberta;
    // The handler opens the new entity's detail form by itself, so its answer has to be waiting.
    // The name is copied out because the form is not available after the callback.
    responder.expectForm(QStringLiteral("F_Entidade2_Detalhe"), [&aberta](QDialog& d) {
        aberta = static_cast<TF_Entidade2_Detalhe&>(d).qryEntidade.FieldByName(QStringLiteral("NOME")).AsString();
        EXPECT_EQ(static_cast<TF_Entidade2_Detalhe&>(d).situacao, QStringLiteral("A"));
        return mrCancel;
    });
    fila->B_EfetivarClick();
    EXPECT_EQ(aberta, QStringLiteral("Mercearia Bom Preço Ltda"));
    const QString id = value("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 1");
    // An empty key would mean that the pre-registration was not linked to an entity, and the
    // statements below, built with that key, would make no sense.
    ASSERT_NE(id, QString());
    EXPECT_EQ(value("SELECT SITUACAO || '|' || USUARIO_CRIACAO_EFETIVA || '|' || NVL2(DATA_EFETIVACAO, 'data', '-')"
                    " FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 1"),
              QStringLiteral("E|ZELVA|data"));
    EXPECT_EQ(value(QStringLiteral("SELECT NOME || '|' || CPF_CNPJ || '|' || TIPO_ENTIDADE || '|' || ATIVA"
                                   " FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("Mercearia Bom Preço Ltda|45997418000153|J|1"));
    // The customer takes the entity's key as its own code, hence the id at the start of the
    // expected text.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || SEQUENCIAL_REGIAO_VENDA || '|' || LIMITE_CREDITO_SOLICITADO"
                                   " FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(id)),
              id + QStringLiteral("|1|15000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND ID_TIPO_ENTIDADE = 11").arg(id)),
              QStringLiteral("1"));
    EXPECT_EQ(chaves(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

TEST_F(Fila, EfetivarIsRefusedWithoutTheRightOrWhenTheRowIsNoLongerPending)
{
    abre().B_LocalizaClick();
    ASSERT_TRUE(posiciona(2));
    // Changed in the table behind the open list, whose loaded row 2 was read as pending. The
    // refusal must therefore come from the present state in the database, and the list afterwards
    // no longer has the row.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE_PRE_CADASTRO SET SITUACAO = 'C' WHERE ID_ENTIDADE_PRE_CADASTRO = 2;"));
    responder.expectMessage(QStringLiteral("ATENÇÃO! Somente poderá ser efetivado um Pré Cadastro que esteja com a situação "
                                           "Pendente. Por favor verifique."));
    fila->B_EfetivarClick();
    EXPECT_EQ(chaves(), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));

    // Withdrawn while the form is already open, so the click itself has to find that the right is
    // gone.
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_EFETIVAR_PRE_CAD_ENTID = 0 WHERE USERNAME = 'ZELVA';"));
    ASSERT_TRUE(posiciona(3));
    responder.expectMessage(QStringLiteral("ATENÇÃO! Usuário sem permissão para efetivar Pré Cadastro de Cliente. Por favor verifique."));
    fila->B_EfetivarClick();
    EXPECT_EQ(value("SELECT SITUACAO || NVL(TO_CHAR(ID_ENTIDADE), '-') FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO"
                    " WHERE ID_ENTIDADE_PRE_CADASTRO = 3"),
              QStringLiteral("P-"));
}

TEST_F(Fila, AFailingEfetivarSaysSoAndLeavesTheRowPending)
{
    // Gives row 4 the document of entity 1001, which the database then refuses as a duplicate.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE_PRE_CADASTRO SET CPF_CNPJ = (SELECT CNPJ_CPF FROM ZELVA_VEN.ENTIDADE"
                       " WHERE CODIGO_ENTIDADE = 1001) WHERE ID_ENTIDADE_PRE_CADASTRO = 4;"));
    // Read back because the expected message quotes the document as it is stored.
    const QString documento = value("SELECT CPF_CNPJ FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 4");
    abre().B_LocalizaClick();
    ASSERT_TRUE(posiciona(4));
    responder.expectMessage(QStringLiteral("Falha ao efetivar Pré Cadastro de Cliente.\rORA-20003: Já existe entidade com o CPF/CNPJ ")
                            + documento + u'.');
    fila->B_EfetivarClick();
    EXPECT_EQ(value("SELECT SITUACAO FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 4"), QStringLiteral("P"));
    // The row count is unchanged: the failure must not drop row 4 from the queue.
    EXPECT_EQ(chaves().size(), 4);
}

}  // namespace
}  // namespace zelva::test
