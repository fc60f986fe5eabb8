/*
 * Checks the rules for the phones and e-mails of an entity: which rows the lists accept, and when
 * a missing contact keeps the form from closing. Rows are added through the form's own buttons and
 * posted on its datasets, so the checks run as they do for a user. A refused Post raises EAbort
 * after its message and leaves the row in insert. Settings and dates are written to the database
 * before the form is opened.
 */
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "entities/registry/DetalheFixture.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

using Contatos = DetalheTeste;

// Shared by the tests below because closing, leaving, starting a new entity and saving are all
// refused with the same text.
const QString kFaturamento =
    QStringLiteral("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!");

// Adds a phone to the list and posts it: the refusal's message, or none.
void adicionaTelefone(TF_Entidade2_Detalhe& d, const QString& tipo, const QString& numero)
{
    // The caller learns the outcome from the dataset's state, since the EAbort of a refused Post
    // is swallowed here. The ASSERT ends just this helper, not the test that called it.
    d.B_Adiciona->click();
    ASSERT_EQ(d.qryTelefone.State(), dsInsert);
    d.qryTelefone.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(tipo);
    d.qryTelefone.FieldByName(QStringLiteral("DDD")).SetAsInteger(19);
    d.qryTelefone.FieldByName(QStringLiteral("NUMERO_TELEFONE")).SetAsString(numero);
    try {
        d.qryTelefone.Post();
    } catch (const EAbort&) {
    }
}

TEST_F(Contatos, ThePhoneListsRules)
{
    // The setting decides how strictly the number is checked: 33333333 passes with 0 and is
    // refused with 1, and 3232459 fails for having seven digits. The type is checked under both
    // settings and must match exactly, so a trailing blank in "Celular " is enough to refuse it.
    const struct {
        int telemarketing;
        const char* tipo;
        const char* numero;
        const char* recusa;
    } casos[] = {
        {0, "Principal", "33333333", nullptr},
        {1, "Principal", "33333333", "Número de Telefone Inválido!"},
        {1, "Recado", "32324599", nullptr},
        {1, "Principal", "3232459", "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {0, "", "32324599", "Tipo de Telefone inválido!"},
        {1, "Celular ", "32324599", "Tipo de Telefone inválido!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_TELEMARKETING = %1").arg(c.telemarketing));
        TF_Entidade2_Detalhe& d = abre(1001);
        const QString antes = value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.TELEFONE_ENTIDADE"));
        if (c.recusa)
            responder.expectMessage(QString::fromUtf8(c.recusa));
        adicionaTelefone(d, QString::fromUtf8(c.tipo), QString::fromLatin1(c.numero));
        // An accepted row returns the dataset to browse; a refused one stays open for correction.
        EXPECT_EQ(d.qryTelefone.State() == dsBrowse, !c.recusa);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.TELEFONE_ENTIDADE")).toInt(),
                  antes.toInt() + (c.recusa ? 0 : 1));
        // Verified inside the loop, so that a message which did not come is reported under its own
        // case.
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
        // Closes the form before the next round. abre builds the new form before it releases the
        // old one, which would otherwise still hold its refused row.
        detalhe.reset();
    }
}

TEST_F(Contatos, AListPhoneIsStoredWithItsTypeCode)
{
    TF_Entidade2_Detalhe& d = abre(1006);
    adicionaTelefone(d, QStringLiteral("Recado"), QStringLiteral("32317071"));
    // The list shows the type by name but the table keeps a code: Recado is stored as RC. The area
    // code 19 comes from adicionaTelefone.
    EXPECT_EQ(value(QStringLiteral("SELECT TIPO_TELEFONE || '|' || DDD || '|' || NUMERO_TELEFONE FROM ZELVA_VEN.TELEFONE_ENTIDADE"
                                   " WHERE ID_ENTIDADE = %1").arg(idDe(1006))),
              QStringLiteral("RC|19|32317071"));
}

// A phone belongs to a stored entity: when the entity's row cannot be
// written, no phone row is started.
TEST_F(Contatos, NoPhoneIsAddedWhileTheEntityCannotBeWritten)
{
    // Adding a phone first saves the pending change of the entity, so whatever blocks that save
    // blocks the phone as well.
    TF_Entidade2_Detalhe& d = abre(1001);
    edita();
    poe("NUMERO", QString());
    responder.expectMessage(QStringLiteral("O Campo Número não pode ser nulo! "));
    d.B_Adiciona->click();
    EXPECT_NE(d.qryTelefone.State(), dsInsert);

    poe("NUMERO", QStringLiteral("1200"));
    // A row in the CEP table is not enough: with city code 99 the postal code is still reported as
    // not found.
    run(QStringLiteral("INSERT INTO ZELVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('13999-000', 'Rua Sem Cidade', 99)"));
    poe("CEP", QStringLiteral("13999-000"));
    responder.expectMessage(QStringLiteral("CEP não encontrado!"));
    d.B_Adiciona->click();
    EXPECT_NE(d.qryTelefone.State(), dsInsert);
}

TEST_F(Contatos, TheEmailListsRules)
{
    TF_Entidade2_Detalhe& d = abre(1006);
    d.bbAdicionaEmail->click();
    ASSERT_EQ(d.qryEmail.State(), dsInsert);
    // A new row starts as type FA, before anything is typed.
    EXPECT_EQ(d.qryEmail.FieldByName(QStringLiteral("TIPO_MAIL")).AsString(), QStringLiteral("FA"));

    // For type FA, two addresses joined by a semicolon or a comma get the one-at-a-time message;
    // the same text under CO is simply an invalid address. nfe@maria fails because its domain has
    // no dot.
    const struct {
        const char* tipo;
        const char* email;
        const char* recusa;
    } casos[] = {
        {"FA", "", "O campo E-Mail está vazio! Não é possível Gravar!"},
        {"FA", "nfe@maria.com.br; compras@maria.com.br",
         "Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
        {"FA", "nfe@maria.com.br,compras@maria.com.br",
         "Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
        {"CO", "nfe@maria.com.br; compras@maria.com.br", "Atenção! Este email é inválido! Por favor verifique!"},
        {"FA", "nfe@maria", "Atenção! Este email é inválido! Por favor verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.email);
        // Every case reuses the one row that the previous refusal left in insert, so both fields
        // are set anew each time.
        d.qryEmail.FieldByName(QStringLiteral("TIPO_MAIL")).SetAsString(QString::fromLatin1(c.tipo));
        d.qryEmail.FieldByName(QStringLiteral("EMAIL")).SetAsString(QString::fromLatin1(c.email));
        responder.expectMessage(QString::fromUtf8(c.recusa));
        EXPECT_THROW(d.qryEmail.Post(), EAbort);
        EXPECT_EQ(d.qryEmail.State(), dsInsert);
    }
    // The same row goes through once its values are right, with no need to add it again.
    d.qryEmail.FieldByName(QStringLiteral("EMAIL")).SetAsString(QStringLiteral("nfe@maria.com.br"));
    d.qryEmail.FieldByName(QStringLiteral("TIPO_MAIL")).SetAsString(QStringLiteral("FA"));
    d.qryEmail.Post();
    EXPECT_EQ(value(QStringLiteral("SELECT TIPO_MAIL || EMAIL FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = %1")
                        .arg(idDe(1006))),
              QStringLiteral("FAnfe@maria.com.br"));
}

// A row added and left untouched is dropped, not refused for its empty
// address.
TEST_F(Contatos, AnUntouchedNewEmailRowIsDropped)
{
    TF_Entidade2_Detalhe& d = abre(1006);
    d.bbAdicionaEmail->click();
    // The preset type FA does not count as input, so the row is still seen as untouched.
    d.PostaEmail();
    EXPECT_EQ(d.qryEmail.State(), dsBrowse);
    EXPECT_TRUE(d.qryEmail.IsEmpty());
}

TEST_F(Contatos, ACustomerRegisteredSinceTheDateNeedsAnInvoicingEmail)
{
    // Customer 1002 has no invoicing address; active, so that its form
    // takes a new e-mail.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET DATA_CADASTRO = TO_DATE('01/01/2025', 'DD/MM/YYYY'), ATIVA = 1"
                       " WHERE CODIGO_ENTIDADE = 1002"));
    // Tries each way past the rule in turn, with the message queued anew before every attempt.
    TF_Entidade2_Detalhe& d = abre(1002);
    responder.expectMessage(kFaturamento);
    EXPECT_FALSE(d.PodeFechar());
    responder.expectMessage(kFaturamento);
    d.B_Sair->click();
    EXPECT_TRUE(d.isVisible());
    responder.expectMessage(kFaturamento);
    d.B_Novo->click();
    // Still A and not N: the new entity was not started.
    EXPECT_EQ(d.situacao, QStringLiteral("A"));
    edita();
    poe("FANTASIA", QStringLiteral("Ana"));
    responder.expectMessage(kFaturamento);
    EXPECT_THROW(d.qryEntidade.Post(), EAbort);

    // Drops the refused change first, so that no edit of the entity is pending when the e-mail is
    // added.
    d.qryEntidade.Cancel();
    d.bbAdicionaEmail->click();
    d.qryEmail.FieldByName(QStringLiteral("EMAIL")).SetAsString(QStringLiteral("ana@exemplo.com.br"));
    d.qryEmail.Post();
    EXPECT_TRUE(d.PodeFechar());
}

// The other side of the limit: 31/12/2024 is exempt, while 01/01/2025 in the test above is already
// bound.
TEST_F(Contatos, ACustomerRegisteredBeforeTheDateNeedsNone)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET DATA_CADASTRO = TO_DATE('31/12/2024', 'DD/MM/YYYY')"
                       " WHERE CODIGO_ENTIDADE = 1002"));
    TF_Entidade2_Detalhe& d = abre(1002);
    d.B_Sair->click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Contatos, TelemarketingWithAMandatoryPhoneKeepsAnEntityWithoutPhonesOpen)
{
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_TELEMARKETING = 1, OBRIGATORIEDADE_TELEFONE = 1"));
    TF_Entidade2_Detalhe& d = abre(1006);
    // With telemarketing on, phones are kept in their own tab and the single phone field is
    // hidden.
    EXPECT_TRUE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.tsTelefones)));
    EXPECT_FALSE(d.dbeFone->isVisibleTo(&d));
    responder.expectMessage(
        QStringLiteral("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! "));
    d.B_Sair->click();
    EXPECT_TRUE(d.isVisible());
    // 32317071 also meets the stricter number check that telemarketing brings: eight digits, not
    // all the same.
    adicionaTelefone(d, QStringLiteral("Principal"), QStringLiteral("32317071"));
    d.B_Sair->click();
    EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace zelva::test
