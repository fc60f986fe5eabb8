/*
 * Checks the roles an entity can play, such as customer, carrier or rancher: which of them can be
 * chosen, edited or deleted, and how a save of the entity carries its data into the role rows. A
 * role is chosen with its radio button, which sets the edit and delete buttons, while the check
 * boxes show the roles the entity has. Role forms and warnings are answered through the responder,
 * queued before the click that opens them. Some results are read through committed, which opens a
 * second session and so proves that the work was committed.
 */
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/DetalheFixture.h"
#include "entities/registry/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/roles/U_Entidade2_Papeis.h"
#include "platform/core/Errors.h"
#include "platform/ui/Grid.h"
#include "support/RecordingConnection.h"

namespace zelva::test {
namespace {

// A customer of its own at Maria's address (entity 1006), and a
// cooperative-member row of entity 1001 that no save copies into.
constexpr const char* kPapeis = R"(
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, TIPO_PESSOA, CNPJ_CPF, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, ORIGEM,
                               DATA_CADASTRO)
    VALUES (2001, 'João Batista Santos', 'F', '111.444.777-35', '13015-904', 'Rua Barão de Jaguara', '940', 'Centro',
            'Campinas', 'SP', 'C', TO_DATE('01/02/2025', 'DD/MM/YYYY'));
INSERT INTO ZELVA_COOP.COOPERADO (ID_COOPERADO, ID_ENTIDADE, NUMERO_MATRICULA)
    SELECT ZELVA_COOP.SQ_COOPERADO.NEXTVAL, ID_ENTIDADE, 'M-77' FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001;
)";

// Lists the roles by the state of their widgets, so that a test can compare the whole set at once.
class PapeisEntidade : public DetalheTeste {
protected:
    PapeisEntidade() : DetalheTeste(QString::fromUtf8(kPapeis)) {}

    // The role radio buttons enabled, by role name.
    QStringList habilitados()
    {
        // The names come in the order of Papeis(), and an expected list must follow that order.
        QStringList r;
        for (const TPapelInfo& p : zelva::Papeis())
            if (detalhe->RadioPapel(p.papel)->isEnabled())
                r << QString::fromLatin1(p.nome);
        return r;
    }
    QStringList marcados()
    {
        // Reads the check boxes, that is the roles the entity has, where habilitados reads the
        // radio buttons it may choose from.
        QStringList r;
        for (const TPapelInfo& p : zelva::Papeis())
            if (detalhe->CheckPapel(p.papel)->isChecked())
                r << QString::fromLatin1(p.nome);
        return r;
    }
};

// Passes false to the base fixture, which leaves the session's user without setup and employee
// row; the two tests below show what is then denied.
class PapeisSemSetup : public DetalheTeste {
protected:
    PapeisSemSetup() : DetalheTeste(QString(), false) {}
};

TEST_F(PapeisSemSetup, AUserWithoutSetupCanChooseNoRole)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    for (const TPapelInfo& p : zelva::Papeis())
        EXPECT_FALSE(d.RadioPapel(p.papel)->isEnabled()) << p.nome;
    EXPECT_FALSE(d.bbEditTipoEntidade->isEnabled());
    EXPECT_FALSE(d.bbDelTipoEntidade->isEnabled());
}

TEST_F(PapeisSemSetup, AUserWithoutEmployeeRowMayNotKeepAgents)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    // The third argument is the title of the message, which is checked along with its text and
    // answer.
    responder.expectMessage(QStringLiteral("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                                           "Administrador do Sistema as permissões no cadastro de Funcionário!"),
                            mrOk, QStringLiteral("Atenção"));
    EXPECT_FALSE(d.Verifica_Permissao_Manutencao_Agente());
}

TEST_F(PapeisEntidade, TheRolesOfTheEntityAreTicked)
{
    abre(1001);
    // Cooperado is in the list because kPapeis adds the member row for entity 1001.
    EXPECT_EQ(marcados(), QStringList({"Cliente", "Transportadora", "Cooperado"}));
    EXPECT_EQ(habilitados().size(), 9);
    // The counterpart to PapeisSemSetup: with an employee row the same question is answered with
    // yes, and no message is queued.
    EXPECT_TRUE(detalhe->Verifica_Permissao_Manutencao_Agente());
}

TEST_F(PapeisEntidade, AnInactiveEntityOffersOnlyItsRolesAndDeletesNone)
{
    TF_Entidade2_Detalhe& d = abre(1002);
    EXPECT_EQ(habilitados(), QStringList({"Cliente"}));
    // Editing stays possible so that the role's data can be opened, but deleting is ruled out
    // while the entity is inactive.
    d.rbCliente->click();
    EXPECT_TRUE(d.bbEditTipoEntidade->isEnabled());
    EXPECT_FALSE(d.bbDelTipoEntidade->isEnabled());
}

// Here it is the state of the employee, not of the entity, that blocks the deletion; the role can
// still be opened for editing.
TEST_F(PapeisEntidade, ADismissedEmployeesRoleCannotBeDeleted)
{
    TF_Entidade2_Detalhe& d = abre(1004);
    d.rbFuncionario->click();
    EXPECT_TRUE(d.bbEditTipoEntidade->isEnabled());
    EXPECT_FALSE(d.bbDelTipoEntidade->isEnabled());
}

TEST_F(PapeisEntidade, DeletingTheRancherRoleRemovesItsRowsAndFlag)
{
    TF_Entidade2_Detalhe& d = abre(1003);
    const int id = idDe(1003);
    // Checked before the deletion as well, so that the hidden panel at the end is known to be an
    // effect of it.
    EXPECT_TRUE(d.pnlRegimeEspecial->isVisibleTo(&d));
    d.rbPecuarista->click();
    ASSERT_TRUE(d.bbDelTipoEntidade->isEnabled());
    responder.expectMessage(QStringLiteral("Deseja excluir os dados de pecuarista?"), mrYes, QStringLiteral("Mensagem"));
    d.bbDelTipoEntidade->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(id)), QStringLiteral("0"));
    // The role lives in two places, its own table and the link table; a link left behind would
    // still name a role without data.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("0"));
    // The special-regime flag goes with the rancher role and is reset in the entity's own row.
    EXPECT_EQ(value(QStringLiteral("SELECT REGIME_ESPECIAL FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("0"));
    EXPECT_FALSE(d.pnlRegimeEspecial->isVisibleTo(&d));
    EXPECT_FALSE(d.cbPecuarista->isChecked());
}

TEST_F(PapeisEntidade, AnswerNoKeepsTheRole)
{
    TF_Entidade2_Detalhe& d = abre(1003);
    d.rbPecuarista->click();
    responder.expectMessage(QStringLiteral("Deseja excluir os dados de pecuarista?"), mrNo, QStringLiteral("Mensagem"));
    d.bbDelTipoEntidade->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(idDe(1003))),
              QStringLiteral("1"));
}

TEST_F(PapeisEntidade, CustomersAtTheSameAddressAreShownAndCancelLeavesTheRoleUnchosen)
{
    // The address check depends on this setting, which is turned on before the form is opened.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_ENDERECO_CLIENTE = 1"));
    TF_Entidade2_Detalhe& d = abre(1006);
    d.rbCliente->click();
    // Starts at -1 so that a warning that never opened can be told from one that opened with an
    // empty list.
    int listados = -1;
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_EnderecoR"), [&](QDialog& form) {
        // The cast to a reference throws if another form was opened, instead of going on with a
        // wrong object.
        auto& aviso = dynamic_cast<TF_Entidade2_Cliente_EnderecoR&>(form);
        listados = aviso.Q_Clientes.RecordCount();
        // Customer 2001 of kPapeis, placed at the address of entity 1006 for this purpose.
        EXPECT_EQ(aviso.Q_Clientes.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), 2001);
        aviso.bbCancelar->click();
        return mrCancel;
    });
    d.bbEditTipoEntidade->click();
    EXPECT_EQ(listados, 1);
    // Cancelling also clears the radio button, so the form does not keep a role selected that was
    // never created.
    EXPECT_FALSE(d.rbCliente->isChecked());
    EXPECT_FALSE(d.cbCliente->isChecked());
}

// Confirming the warning goes on to the customer form, whose save writes
// the role row and the link in the detail's transaction, committed after.
// Saving an entity that plays roles copies its data into every role's row
// without a word; the demo user's person is an employee in two companies.
TEST_F(PapeisEntidade, SavingCopiesTheDataIntoEachRoleSilently)
{
    TF_Entidade2_Detalhe& d = abre(9001);
    ASSERT_TRUE(d.cbFuncionario->isChecked());
    d.qryEntidade.Edit();
    d.qryEntidade.FieldByName(QStringLiteral("FONE")).SetAsString(QStringLiteral("(19) 3232-0000"));
    d.B_GravaClick();
    // The first count takes the employee rows whose name equals the entity's, the second takes
    // them all. They agree just when no employee row is left with another name. No message is
    // queued, as the copy has to be silent.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO F, ZELVA_VEN.ENTIDADE E"
                                       " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = 9001"
                                       " AND F.NOME = E.NOME")),
              committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO F, ZELVA_VEN.ENTIDADE E"
                                       " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = 9001")));
}

TEST_F(PapeisEntidade, TheCustomerFormWritesTheRoleAndTheDetailCommitsIt)
{
    // Customer 2001 shares this address, so the warning comes first and the customer form second;
    // the two are queued in that order.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_ENDERECO_CLIENTE = 1"));
    TF_Entidade2_Detalhe& d = abre(1006);
    const int id = idDe(1006);
    d.rbCliente->click();
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_EnderecoR"), [](QDialog& form) {
        dynamic_cast<TF_Entidade2_Cliente_EnderecoR&>(form).bbConfirmar->click();
        return mrOk;
    });
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente"), [](QDialog& form) {
        auto& cliente = dynamic_cast<TF_Entidade2_Cliente&>(form);
        cliente.FormShow();
        // The one field filled in by hand. The code, name and document checked below come from the
        // entity.
        cliente.qryCliente.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(1);
        cliente.B_GravaClick();
        return mrOk;
    });
    d.bbEditTipoEntidade->click();
    EXPECT_TRUE(d.cbCliente->isChecked());
    EXPECT_FALSE(database.InTransaction() && d.isHidden());
    // The customer takes over the entity's code, 1006, and its document is stored in the column
    // CGC.
    EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || NOME || '|' || CGC FROM ZELVA_FIN.CLIENTE"
                                       " WHERE ID_ENTIDADE = %1")
                            .arg(id)),
              QStringLiteral("1006|MARIA APARECIDA SILVA SANTOS|987.654.321-00"));
    // Exactly one link row is expected; a second one would mean that the role was registered
    // twice.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE"
                                       " WHERE ID_ENTIDADE = %1 AND ID_TIPO_ENTIDADE = 11").arg(id)),
              QStringLiteral("1"));
}

TEST_F(PapeisEntidade, ASaveCopiesTheCommonDataIntoTheRoleRows)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    const int id = idDe(1001);
    edita();
    poe("NOME", QStringLiteral("Distribuidora Vale Verde S.A."));
    poe("FONE", QStringLiteral("(19) 3232-4600"));
    poe("CEP", QStringLiteral("13015-904"));
    poe("ENDERECO", QStringLiteral("Rua Barão de Jaguara"));
    ASSERT_TRUE(d.GravaDadosEntidade());
    // The customer's row also receives a city code, which nobody typed: 1 for Campinas. The
    // document was not changed and is still the old one.
    EXPECT_EQ(value(QStringLiteral("SELECT NOME || '|' || CGC || '|' || ENDERECO || '|' || CODIGO_CIDADE || '|' || FONE"
                                   " FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("Distribuidora Vale Verde S.A.|44.555.666/0002-62|Rua Barão de Jaguara|1|(19) 3232-4600"));
    // The carrier's table has its own column names, so NOME arrives in RAZAO_SOCIAL and FONE in
    // TELEFONE.
    EXPECT_EQ(value(QStringLiteral("SELECT RAZAO_SOCIAL || '|' || CEP || '|' || TELEFONE FROM ZELVA_VEN.TRANSPORTADORA"
                                   " WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("Distribuidora Vale Verde S.A.|13015-904|(19) 3232-4600"));
    // The member row has no copy of the common data and must come through the save untouched.
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_MATRICULA FROM ZELVA_COOP.COOPERADO WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("M-77"));
}

// The database refuses the carrier's copy.
class RecusaTransportadora : public ForwardingConnection {
public:
    using ForwardingConnection::ForwardingConnection;
    // Throws while the statement is being prepared, so the carrier's update never runs. Other
    // statements pass through, selects on the same table included, which lets the form load and
    // the remaining roles be copied. The test looks at the start of the text, so the update has to
    // begin with the word UPDATE.
    std::unique_ptr<db::Statement> prepare(const QString& sql) override
    {
        if (sql.startsWith(QStringLiteral("UPDATE"), Qt::CaseInsensitive)
            && sql.contains(QStringLiteral("ZELVA_VEN.TRANSPORTADORA"), Qt::CaseInsensitive))
            throw EDatabaseError(QStringLiteral("ORA-00054: resource busy"), sql);
        return ForwardingConnection::prepare(sql);
    }
};

// A role copy that fails does not undo the entity's save, but the user is
// told which role rows keep the old data, and why.
TEST_F(PapeisEntidade, AFailedRoleCopyIsReportedAndTheEntityStaysSaved)
{
    RecusaTransportadora recusa(tdb.connection());
    // Set before the form is created, so that its statements are prepared through the refusing
    // connection.
    database.SetHandle(&recusa);
    TF_Entidade2_Detalhe& d = abre(1001);
    const int id = idDe(1001);
    edita();
    poe("FONE", QStringLiteral("(19) 3232-4600"));
    responder.expectMessage(QStringLiteral(
        "A entidade foi gravada, mas os dados de Transportadora (ORA-00054: resource busy) não foram atualizados."));
    // True in spite of the failed copy: the result speaks for the entity's own row.
    EXPECT_TRUE(d.GravaDadosEntidade());
    EXPECT_EQ(value(QStringLiteral("SELECT FONE FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("(19) 3232-4600"));
    // The customer's copy succeeds, so one failing role does not stop the others; the carrier
    // alone keeps 3232-4500.
    EXPECT_EQ(value(QStringLiteral("SELECT FONE FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("(19) 3232-4600"));
    EXPECT_EQ(value(QStringLiteral("SELECT TELEFONE FROM ZELVA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("(19) 3232-4500"));
    // The form has to go while the connection it worked with is still in place.
    detalhe.reset();
    // recusa is a local object and ends with this test, so the database must not keep a pointer to
    // it.
    database.SetHandle(&tdb.connection());
}

TEST_F(PapeisEntidade, ChangingARanchersDocumentChangesItsRancherRow)
{
    TF_Entidade2_Detalhe& d = abre(1003);
    edita();
    poe("CPF_CNPJ", QStringLiteral("11.444.777/0001-61"));
    ASSERT_TRUE(d.GravaDadosEntidade());
    // The document is part of what is copied, so the rancher's row must not keep the number the
    // entity had before.
    EXPECT_EQ(value(QStringLiteral("SELECT CPF_CNPJ FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(idDe(1003))),
              QStringLiteral("11.444.777/0001-61"));
}

TEST_F(PapeisEntidade, TheRoleFormsReadTheEntityThroughTheDetail)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    TF_Entidade2_Detalhe::TEntidade e;
    // Fills a plain record from the open form, which gives a role form the entity's data without a
    // query of its own.
    d.PegaDadosEntidade(e);
    EXPECT_EQ(e.CodigoEntidade, 1001);
    EXPECT_EQ(e.TipoPessoa, QStringLiteral("J"));
    EXPECT_EQ(e.CGC, QStringLiteral("44.555.666/0002-62"));
    EXPECT_EQ(e.Fantasia, QStringLiteral("VALE VERDE"));
    EXPECT_EQ(e.Cidade + u'/' + e.UF, QStringLiteral("Campinas/SP"));
}

}  // namespace
}  // namespace zelva::test
