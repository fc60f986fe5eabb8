/*
 * Drives the employee form and its detail dialogs against a test database and checks the outcome
 * both in the form's datasets and in the stored rows. A test usually prepares rows with run, opens
 * the form through funcionario, changes fields or calls the form's handlers directly, and reads
 * back with campo, lista or doFuncionario. Messages and dialogs that a step will raise are queued
 * on responder before that step, because they are answered while the step is still running. The
 * form, the detail dialog, the database handle and an optional second login are shared through the
 * fixture, whose TearDown lets go of them in a fixed order.
 */
#include "entities/roles/U_Entidade2_Funcionario.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "entities/roles/PapelFixture.h"
#include "entities/roles/FuncionarioPesquisas.h"
#include "entities/roles/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "entities/roles/U_Entidade2_Funcionario_Dependente.h"
#include "entities/roles/U_Entidade2_Funcionario_Empresa.h"
#include "entities/roles/U_Entidade2_Funcionario_Subordinado.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The demo user's person (kDemo) has its rights row (code 1) and a record
// in company 2 (4100) active, two records in company 1 dismissed (4101 in
// 2017, 4102 in 2025). 1006 has no role; kCarlos left in 2025 (code 10000).

class Funcionario : public FormFuncionarioTeste<TF_Entidade2_Funcionario> {
protected:
    // Opens the form on one person. Tests that want a record other than the default pass mostra =
    // false and choose it themselves with AbreQuery.
    TF_Entidade2_Funcionario& funcionario(int codigo, bool mostra = true) { return funcionarioDe(codigo, mostra); }
    // Reads the table itself, so it shows what was stored and not what the form's dataset still
    // holds. codigoFuncionario is the number of one record, not of the person, who may have
    // several.
    QString doFuncionario(int codigoFuncionario, const char* colunas)
    {
        // colunas goes into the SELECT as an SQL expression, so a caller can join columns with ||
        // and check them in one comparison. It is substituted before the record number and so must
        // not contain a marker such as %1 itself.
        return value(QStringLiteral("SELECT %1 FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = %2")
                         .arg(QString::fromLatin1(colunas))
                         .arg(codigoFuncionario));
    }
    // The form and the dialog go first, while the connection they query through still exists. The
    // handle then returns to the fixture's own connection before sessao is destroyed; the other
    // way round, database would point at a dead connection when the base TearDown runs.
    void TearDown() override
    {
        form.reset();
        detalhe.reset();
        database.SetHandle(&tdb.connection());
        sessao.reset();
        FormFuncionarioTeste::TearDown();
    }
    // Login of another database user, set only by the tests about rights. database receives it as
    // a raw pointer, so it has to outlive the forms opened under it.
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
};

// The active record comes first; the history lists the dismissed ones,
// one of which opens read-only until the return brings the active back.
TEST_F(Funcionario, OpensOnTheActiveRecordAndStepsThroughTheHistory)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    EXPECT_EQ(campo("CODIGO_FUNCIONARIO").AsString(), QStringLiteral("1"));
    // Registration numbers 2 and 1 belong to 4102 and 4101: the later dismissal is listed first.
    EXPECT_EQ(lista(f.Q_RegistroDemissoes, "CODIGO_RE"), QStringList({"2", "1"}));
    EXPECT_FALSE(f.btnReadmitir->isEnabled());
    EXPECT_TRUE(f.btnExibirDetalhes->isEnabled());

    // The details button opens the row the history stands on, so the test places it on the first
    // row, 4102, before calling the handler.
    f.Q_RegistroDemissoes.First();
    f.btnExibirDetalhesClick();
    EXPECT_EQ(campo("CODIGO_FUNCIONARIO").AsString(), QStringLiteral("4102"));
    EXPECT_TRUE(f.dbeFuncao->ReadOnly());
    EXPECT_FALSE(f.B_Grava->isEnabled());

    // Going back has to lift the read-only state as well as change the record, or the active
    // record could no longer be edited.
    f.B_RetornarClick();
    EXPECT_EQ(campo("CODIGO_FUNCIONARIO").AsString(), QStringLiteral("1"));
    EXPECT_FALSE(f.dbeFuncao->ReadOnly());
}

// Opened and left with nothing changed, the employee's form asks nothing.
TEST_F(Funcionario, LeavingUnchangedAsksNothing)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    f.B_SairClick();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Funcionario, ADismissedRecordIsReadOnlyAndListsTheOtherDismissedOnes)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo, false);
    // Company 1 and registration number 2 pick 4102 among the person's records. The form was not
    // shown, so FormShow is called by hand before its state is checked.
    f.AbreQuery(1, 2, idDe(kDemo));
    f.FormShow();
    EXPECT_EQ(campo("CODIGO_FUNCIONARIO").AsString(), QStringLiteral("4102"));
    EXPECT_TRUE(f.dbeFuncao->ReadOnly());
    EXPECT_TRUE(f.btnReadmitir->isEnabled());
    // The record on display is left out of its own history, so of the two dismissed ones only
    // 4101, with number 1, remains.
    EXPECT_EQ(lista(f.Q_RegistroDemissoes, "CODIGO_RE"), QStringList({"1"}));
}

// The readmitted record is an employee's ('PR'), so it is the one the form
// stands on afterwards; the dismissed one stays.
TEST_F(Funcionario, ReadmissionWritesAnActiveEmployeeRecordThatShows)
{
    // Number 7 becomes the highest in company 2, which makes the number of the readmitted record
    // predictable: 7 + 1 = 8.
    run(QStringLiteral(
        "UPDATE ZELVA_RH.FUNCIONARIO SET CODIGO_EMPRESA = 2, CODIGO_RE = 7 WHERE CODIGO_FUNCIONARIO = 10000;"));
    TF_Entidade2_Funcionario& f = funcionario(kCarlos);
    ASSERT_EQ(campo("CODIGO_FUNCIONARIO").AsString(), QStringLiteral("10000"));
    f.btnReadmitirClick();
    EXPECT_TRUE(campo("DATA_DEMISSAO").IsNull());
    EXPECT_NE(campo("CODIGO_FUNCIONARIO").AsString(), QStringLiteral("10000"));
    EXPECT_EQ(
        doFuncionario(campo("CODIGO_FUNCIONARIO").AsInteger(), "TIPO || '|' || SITUACAO || '|' || CODIGO_EMPRESA"),
        QStringLiteral("PR|A|2"));
    EXPECT_EQ(campo("CODIGO_RE").AsString(), QStringLiteral("8")) << "the company's highest plus one";
    // The dataset has moved to the new record, so the old one is read from the table by its
    // number; it must still be dismissed.
    EXPECT_EQ(doFuncionario(10000, "SITUACAO"), QStringLiteral("D"));
}

// A person's first record takes the entity's number, the next one a number
// of the entities' sequence.
TEST_F(Funcionario, FirstRecordIsCodedAsTheEntityTheNextFromTheSequence)
{
    TF_Entidade2_Funcionario& f = funcionario(kSemPapel);
    // Without a record to show, the form opens ready to insert. The test stops here if it does
    // not, since the numbering below concerns new records.
    ASSERT_EQ(f.qryFuncionario.State(), dsInsert);
    EXPECT_EQ(campo("CODIGO_FUNCIONARIO").AsInteger(), idDe(kSemPapel));
    f.B_GravaClick();
    EXPECT_EQ(f.result(), mrOk);

    TF_Entidade2_Detalhe_Funcionario_Empresa porEmpresa;
    porEmpresa.ReabreLista();
    ASSERT_EQ(porEmpresa.MainTable.RecordCount(), 1);
    // B_NovoClick opens the employee form from inside its own call, so the work on that second
    // form is done in this callback, before B_NovoClick returns. The cast relies on the form name
    // given here.
    responder.expectForm(QStringLiteral("F_Entidade2_Funcionario"), [&](QDialog& d) {
        auto& novo = static_cast<TF_Entidade2_Funcionario&>(d);
        EXPECT_EQ(novo.qryFuncionario.State(), dsInsert) << "an empty form, though the entity has a record";
        // A second record of the same person in a company where one exists is refused on saving,
        // as the first case of TheChecksBeforeSavingRefuseWithTheirMessages shows, so the company
        // is set explicitly.
        novo.qryFuncionario.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
        novo.B_GravaClick();
        EXPECT_GE(novo.qryFuncionario.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsInteger(), 10000);
        return mrOk;
    });
    porEmpresa.B_NovoClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = %1 AND TIPO = 'PR'")
                        .arg(idDe(kSemPapel))),
              QStringLiteral("2"));
    EXPECT_EQ(porEmpresa.MainTable.RecordCount(), 2);
}

// A registration number another employee of the company holds: the
// company's highest plus one is proposed; No keeps the record unsaved.
TEST_F(Funcionario, ARepeatedRegistrationNumberProposesTheCompanysNext)
{
    // No comes first because it must leave the stored number at 3; the Yes round then starts from
    // the same rows and meets the same message. In company 1 the dismissed records hold 1 and 2
    // and record 1 holds 3, so typing 1 clashes and the proposal is 3 + 1 = 4.
    for (const TModalResult resposta : {mrNo, mrYes}) {
        TF_Entidade2_Funcionario& f = funcionario(kDemo);
        campo("CODIGO_RE").SetAsInteger(1);
        responder.expectMessage(
            QStringLiteral("Número de Registro 1 já cadastrado para o funcionário \"USUÁRIO DE "
                           "DEMONSTRAÇÃO\", na empresa 1 - Comercial Ipê Amarelo Ltda, será gravado o "
                           "número 4, confirma o novo número?"),
            resposta);
        if (resposta == mrNo) {
            EXPECT_THROW(f.B_GravaClick(), EAbort);
            EXPECT_EQ(doFuncionario(1, "CODIGO_RE"), QStringLiteral("3"));
            EXPECT_EQ(f.pcFolha->currentWidget(), f.tsIdentificacao);
        } else {
            f.B_GravaClick();
            EXPECT_EQ(doFuncionario(1, "CODIGO_RE"), QStringLiteral("4"));
        }
    }
}

// The refusals before the record is written, each with its message; the
// record stays unsaved in edit.
TEST_F(Funcionario, TheChecksBeforeSavingRefuseWithTheirMessages)
{
    // Prepares two clashes at once: record 10000 already stands in company 2 for the first case
    // and holds reference 77 for the second.
    run(
        QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET CODIGO_EMPRESA = 2, REFERENCIA_NUMERICA = 77"
                       " WHERE CODIGO_FUNCIONARIO = 10000;"));
    // The PIS differs from the stored one in its check digit alone. The weights 3, 2, 9, 8, 7, 6,
    // 5, 4, 3, 2 over 1205431044 add up to 118; 118 mod 11 is 8 and 11 - 8 is 3, so a final 4 is
    // refused.
    const struct {
        int entidade;
        const char* coluna;
        const char* valor;
        const char* mensagem;
    } casos[] = {
        {kCarlos, "CODIGO_EMPRESA", "2",
         "O Funcionário: 10000 - Carlos Alberto da Silva já cadastrado para empresa 2 - Indústria de Alimentos Serra "
         "Azul S.A.!"},
        {kDemo, "REFERENCIA_NUMERICA", "77",
         "A Referência Numérica 77 ,  já está cadastrada para o funcionário: 10000 - Carlos Alberto da Silva!"},
        {kDemo, "NUMERO_PIS", "120.54310.44-4", "Número do PIS/PASEP Inválido!"},
        {kDemo, "ID_SEGURADORA", "99", "ATENÇÃO! Seguradora não localizada. Por favor verifique."},
        {kDemo, "DEFICIENTE_FISICO", "1", "Informar o Tipo da Deficiência !"},
        {kDemo, "USERNAME", "CONSULTA", "O usuário CONSULTA já pertence ao funcionário: 2 - Usuário de Consulta!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        TF_Entidade2_Funcionario& f = funcionario(c.entidade);
        // This person has just a dismissed record, which opens for reading. The company check
        // needs a new record beside it, so an insert is started on the dataset directly.
        if (c.entidade == kCarlos) {
            ASSERT_EQ(f.qryFuncionario.State(), dsBrowse) << "a dismissed record";
            f.qryFuncionario.Insert();
        }
        edita();
        campo(c.coluna).SetAsString(QString::fromUtf8(c.valor));
        // The first message quotes the company's name. The code was set in the field without
        // leaving an edit, so the description belonging to it is looked up here.
        DescricaoCampo(f.qryFuncionario, pesquisa_funcionario::kEmpresa);
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(f.B_GravaClick(), EAbort);
        // Compared with dsBrowse and not with dsEdit, because the first case is an insert and the
        // others are edits. Either way the pending values are still there after the refusal.
        EXPECT_NE(f.qryFuncionario.State(), dsBrowse);
    }
    // The one row is the dismissed record, so the refused insert wrote nothing.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = %1").arg(idDe(kCarlos))),
        QStringLiteral("1"));
    // The refused PIS and reference 77 did not reach the row, which keeps its earlier values.
    EXPECT_EQ(doFuncionario(1, "NUMERO_PIS || '|' || NVL(REFERENCIA_NUMERICA, 0)"),
              QStringLiteral("120.54310.44-3|1204"));
}

// The same reference on another record of the same person is no clash.
// The ledger account must be an active last-level account of the company;
// a driver, where the sales parameters ask for it, needs address, licence
// and PIS.
TEST_F(Funcionario, TheAccountAndDriverChecksRefuseWithTheirMessages)
{
    // 9.9.1 extends 9.9, which makes 9.9 a group and not a last-level account. 9.8 has nothing
    // below it and so fails for being inactive alone. The final UPDATE switches on the driver
    // check for company 1, where record 1 works.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA)"
        " VALUES (9901, 1, '9.9', 'GRUPO', 1);"
        "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA)"
        " VALUES (9902, 1, '9.9.1', 'ANALÍTICA', 1);"
        "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA)"
        " VALUES (9903, 1, '9.8', 'INATIVA', 0);"
        "UPDATE ZELVA_VEN.PARAMETROS SET OBRIGATORIO_MOTORISTA_CTE = 1 WHERE CODIGO_EMPRESA = 1;"));
    const struct {
        const char* coluna;
        const char* valor;
        const char* mensagem;
    } casos[] = {
        {"NUMERO_CONTA", "9.8", "A conta contábil não está ativa !"},
        {"NUMERO_CONTA", "9.9", "A conta contábil não é do último nível !"},
        {"CNH", "", "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"},
        {"NUMERO_PIS", "",
         "É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do motorista!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        TF_Entidade2_Funcionario& f = funcionario(kDemo);
        edita();
        // Compared as text through string_view; comparing the two char pointers with != would
        // compare addresses.
        const bool motorista = std::string_view(c.coluna) != "NUMERO_CONTA";
        // The driver checks need an employee whose function is a driver's, MOT. The account cases
        // leave the function as it is, so that no driver message can come first.
        if (motorista)
            campo("CODIGO_FUNCAO").SetAsString(QStringLiteral("MOT"));
        campo(c.coluna).SetAsString(QString::fromUtf8(c.valor));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(f.B_GravaClick(), EAbort);
    }
    // The accepted account: the number 9.9.1 is what gets typed, while the row stores the
    // account's key, 9902.
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    edita();
    campo("NUMERO_CONTA").SetAsString(QStringLiteral("9.9.1"));
    f.B_GravaClick();
    EXPECT_EQ(doFuncionario(1, "CONTA_CONTABIL"), QStringLiteral("9902"));
}

// Without payroll the payroll tab is not offered.
TEST_F(Funcionario, ThePayrollTabShowsOnlyWherePayrollRuns)
{
    // The setting is in the table before the form opens, because the test looks at the tab
    // straight after opening.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_FOLHA_PAGAMENTO = 0;"));
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsFolhaPagamento)));
}

TEST_F(Funcionario, TheSameReferenceOnTheSamePersonIsAccepted)
{
    // Counterpart of the reference 77 case above: there another person held the number and the
    // save was refused. Here 4100 holds it, the same person's record in company 2, and the save
    // goes through.
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = 55 WHERE CODIGO_FUNCIONARIO = 4100;"));
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    campo("REFERENCIA_NUMERICA").SetAsInteger(55);
    f.B_GravaClick();
    EXPECT_EQ(doFuncionario(1, "REFERENCIA_NUMERICA"), QStringLiteral("55"));
}

// Dismissed, the row no longer carries a database user.
TEST_F(Funcionario, SavingDismissedDropsTheUser)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    campo("SITUACAO").SetAsString(QStringLiteral("D"));
    f.B_GravaClick();
    // NVL turns an empty USERNAME into a dash, so the removed user shows up in the comparison as a
    // visible mark after the bar.
    EXPECT_EQ(doFuncionario(1, "SITUACAO || '|' || NVL(USERNAME, '-')"), QStringLiteral("D|-"));
}

// A new record's rights, read back from the row: the defaults each right
// has, whoever reads them.
TEST_F(Funcionario, ANewRecordCarriesTheRightsDefaults)
{
    TF_Entidade2_Funcionario& f = funcionario(kSemPapel);
    // Saved untouched, so the values read back below come from the defaults and not from the test.
    f.B_GravaClick();
    // A person's first record takes the entity's number, so this is the record's code too.
    const int codigo = idDe(kSemPapel);
    for (const char* um :
         {"VISUALIZA_PEDIDOS_USUARIO", "PERMITE_INCLUIR_AGENTE", "PERMITE_REABRIR_PEDIDO",
          "PERMITE_GERAR_ROM_TELA_PEDIDO", "PERMITE_REABRIR_REQ_PRODUTO", "PERMITE_ALTERAR_DATA_IMPRESSA",
          "CTE_PERMITIR_FATURAR", "CANCELAR_ORDEM_COMPRA_GADO", "PERMITE_ALTERAR_KM_NEGOCIADO",
          "PERMITE_INF_QTDE_GANCHOS_ROMAN", "PERMITE_INF_QTDE_PALLET_ROMAN"})
        EXPECT_EQ(doFuncionario(codigo, um), QStringLiteral("1")) << um;
    EXPECT_EQ(doFuncionario(codigo,
                            "MODO_ALTERACAO_COMISSAO || APROVACAO_MODO || LIBERACAO_MODO || APROVACAO_ORCAMENTO"
                            " || MODO_EMISSAO_DOCUMENTO_EDOC"),
              QStringLiteral("2NNNI"));
    for (const char* zero : {"LIBERAR_VENDA", "APROVACAO_PAGAMENTO", "PESO_MANUAL", "ALTERAR_DISTRIBUICAO",
                             "PERMITE_ESTORNAR_PRODUCAO", "VISUALIZAR_TITULO_PAGAR", "PERMITE_ALTERAR_DADOS_SEGURO"})
        EXPECT_EQ(doFuncionario(codigo, zero), QStringLiteral("0")) << zero;
    // Split by column, the expected text reads A, PR, F, 30, 6, S, 1, 0: active, an employee's
    // record, female, 30 days for the first period, 6 for the examination interval, account type
    // S, overtime paid, no pension contribution.
    EXPECT_EQ(doFuncionario(codigo,
                            "SITUACAO || TIPO || SEXO || DIAS_PRIMEIRO_PERIODO || PERIODICIDADE_EXAME || TIPO_CONTA"
                            " || RECEBE_HORA_EXTRA || CONTRIBUI_PREVIDENCIA"),
              QStringLiteral("APRF306S10"));
}

// Unticking the title approval stores no mode; ticking the distribution
// right leaves its dependent box free and unticked.
TEST_F(Funcionario, RightsThatGrantOthersClearThemBeforeSaving)
{
    // ALTERAR_DISTRIBUICAO starts at 1 although PERMITE_EXCLUIR_DISTRIB_FIN, on which its box
    // depends, is 0. The test follows what becomes of such a leftover value.
    run(
        QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET APROVACAO_PAGAMENTO = 1, APROVACAO_MODO = 'A',"
                       " PERMITE_EXCLUIR_DISTRIB_FIN = 0, ALTERAR_DISTRIBUICAO = 1 WHERE CODIGO_FUNCIONARIO = 1;"));
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    // Finds a box by the column it is bound to, so the test does not depend on object names. The
    // result is null when no box is bound to that column.
    auto caixa = [&f](const char* coluna) {
        for (TDBCheckBox* c : f.findChildren<TDBCheckBox*>())
            if (c->DataField() == QLatin1String(coluna))
                return c;
        // The cast keeps both returns of one type. The lambda's return type is deduced, and a bare
        // nullptr would have a type of its own and not compile.
        return static_cast<TDBCheckBox*>(nullptr);
    };
    ASSERT_TRUE(caixa("PERMITE_EXCLUIR_DISTRIB_FIN"));
    EXPECT_FALSE(caixa("ALTERAR_DISTRIBUICAO")->isEnabled());
    // click goes through the box's own signals, as a user's click does. The dependent box becomes
    // available, but its leftover 1 must not come back as a tick.
    caixa("PERMITE_EXCLUIR_DISTRIB_FIN")->click();
    EXPECT_TRUE(caixa("ALTERAR_DISTRIBUICAO")->isEnabled());
    EXPECT_FALSE(caixa("ALTERAR_DISTRIBUICAO")->isChecked());
    caixa("APROVACAO_PAGAMENTO")->click();
    f.B_GravaClick();
    // Read by column: approval 0, mode N in place of the former A, the right just ticked 1, and
    // the dependent right 0 in place of the leftover 1.
    EXPECT_EQ(doFuncionario(
                  1, "APROVACAO_PAGAMENTO || APROVACAO_MODO || PERMITE_EXCLUIR_DISTRIB_FIN || ALTERAR_DISTRIBUICAO"),
              QStringLiteral("0N10"));
}

// Who may not grant rights does not see them, and a save of theirs writes
// the rights back as they were, whatever reached the record.
TEST_F(Funcionario, WhoMayNotGrantRightsNeitherSeesNorChangesThem)
{
    // What DEMO's application role would give it, without the role's password.
    run(
        QStringLiteral("GRANT UPDATE ON ZELVA_RH.FUNCIONARIO TO DEMO;\n"
                       "GRANT INSERT ON ZELVA_VEN.RELACIONAMENTO_ENTIDADE TO DEMO;"));
    for (const char* usuario : {"DEMO", "CONSULTA"}) {
        SCOPED_TRACE(usuario);
        sessao = tdb.login(QString::fromLatin1(usuario), QString::fromLatin1(usuario).toLower());
        database.SetHandle(sessao.get());
        TF_Entidade2_Funcionario& f = funcionario(kDemo);
        EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsPermissoes)));
        // CONSULTA is checked for the hidden tab alone; the save is tried as DEMO, which received
        // the UPDATE right above.
        if (QLatin1String(usuario) == u"DEMO") {
            // Sets a right straight in the dataset, past the hidden tab, together with an ordinary
            // field. The save has to keep the ordinary one and put the right back, hence 0|AUX.
            campo("LIBERAR_VENDA").SetAsInteger(1);
            campo("CODIGO_FUNCAO").SetAsString(QStringLiteral("AUX"));
            f.B_GravaClick();
            EXPECT_EQ(doFuncionario(1, "LIBERAR_VENDA || '|' || CODIGO_FUNCAO"), QStringLiteral("0|AUX"));
        }
        // Both must be gone before the next round assigns sessao, since that destroys the
        // connection they were opened on.
        form.reset();
        detalhe.reset();
    }
}

TEST_F(Funcionario, CopyingAnotherEmployeeAsksTheRightToGrant)
{
    sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    database.SetHandle(sessao.get());
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    // 4100 is an existing record, so the refusal comes from who is logged in and not from the
    // number typed.
    f.edtFuncionario->setText(QStringLiteral("4100"));
    responder.expectMessage(QStringLiteral("Somente o administrador pode copiar os dados de outro funcionário."));
    EXPECT_THROW(f.btnCopiarClick(), EAbort);
}

TEST_F(Funcionario, CopyingAnotherEmployeeTakesItsPayrollData)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    f.edtFuncionario->setText(QStringLiteral("1"));
    // Makes 4100 differ from the source, record 1: no ID_CARGO and an ID_FPAS of 2. The 1|1
    // expected at the end can then only come from the copy. The change precedes AbreQuery so that
    // the form loads it.
    run(QStringLiteral(
        "UPDATE ZELVA_RH.FUNCIONARIO SET ID_CARGO = NULL, ID_FPAS = 2 WHERE CODIGO_FUNCIONARIO = 4100;"));
    f.AbreQuery(2, 0, idDe(kDemo));
    // The copy goes from the record typed in edtFuncionario to the one on display, and it is
    // stored at once: the table is read without a save in between.
    f.btnCopiarClick();
    EXPECT_EQ(doFuncionario(4100, "ID_CARGO || '|' || ID_FPAS || '|' || CODIGO_FUNCAO"), QStringLiteral("1|1|AUX"));
}

TEST_F(Funcionario, TheRomaneioCaptionNamesTheExportLayout)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3 WHERE CODIGO_EMPRESA = 1;"));
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    QString legenda;
    // The box is found by its column because the caption is what varies. If no box were bound to
    // it, legenda would stay empty and the comparison would fail.
    for (TDBCheckBox* c : f.findChildren<TDBCheckBox*>())
        if (c->DataField() == u"PERMITE_ALTERAR_ROM_INTEGRADO")
            legenda = c->text();
    EXPECT_EQ(legenda, QStringLiteral("Permite alterar Romaneio já Integrado no Pathfind"));
}

// The searches of the general data: cost objects the employee may not use
// yet and active; users of the application, never its owner.
TEST_F(Funcionario, TheSearchesListWhatMayBeChosen)
{
    // Runs the text of the search as a plain query, without its dialog, so the test supplies the
    // parameters itself. The word % leaves the list unfiltered.
    TQuery objetos(QStringLiteral("Data_Base"));
    objetos.SQL.Add(QString::fromUtf8(pesquisa_funcionario::kObjetoCusto.pesquisa));
    objetos.ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetAsInteger(1);
    objetos.ParamByName(QStringLiteral("WordSearch")).SetAsString(QStringLiteral("%"));
    objetos.Open();
    EXPECT_EQ(lista(objetos, "Código"), QStringList({"1", "12"})) << "not 10, 11, 20 (allowed) nor 30 (inactive)";

    TQuery usuarios(QStringLiteral("Data_Base"));
    usuarios.SQL.Add(QString::fromUtf8(pesquisa_funcionario::kUsuario.pesquisa));
    usuarios.ParamByName(QStringLiteral("WordSearch")).SetAsString(QStringLiteral("%"));
    usuarios.Open();
    const QStringList nomes = lista(usuarios, "USERNAME");
    // Checked name by name and not as a whole list, so further users in the database do not
    // disturb the test.
    EXPECT_TRUE(nomes.contains(QStringLiteral("DEMO")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("ZELVA")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("CONSULTA"))) << "a reader holds ZELVA_CONSULTA alone";
}

TEST_F(Funcionario, LeavingACodeRefusesWhatIsNotThere)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    const struct {
        const char* coluna;
        const char* valor;
        const char* mensagem;
        // The exit handler of the edit concerned, called directly so that no focus has to move.
        // Object 999 is unknown and 30 exists but is inactive; both get the same message.
        std::function<void()> saida;
    } casos[] = {
        {"CODIGO_OBJETO_CUSTO", "999", "Objeto de Custo não esta Ativo!!", [&f] { f.dbeObjetoCustoExit(); }},
        {"CODIGO_OBJETO_CUSTO", "30", "Objeto de Custo não esta Ativo!!", [&f] { f.dbeObjetoCustoExit(); }},
        {"USERNAME", "FULANO", "Este usuário não está criado no banco de dados, verifique!",
         [&f] { f.dbeUsernameExit(); }},
    };
    for (const auto& c : casos) {
        campo(c.coluna).SetAsString(QString::fromLatin1(c.valor));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(c.saida(), EAbort) << c.valor;
        EXPECT_EQ(campo(c.coluna).AsString(), QString::fromLatin1(c.valor)) << "the typed value stays";
    }
}

// Each payroll code edit reads its description on leaving; the FGTS bank
// clears its name once the code is emptied.
TEST_F(Funcionario, LeavingAPayrollCodeReadsItsDescription)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    edita();
    // edit is the object name of the control that is left, coluna the code typed, and destino the
    // field its exit must fill; for dbeCargo that is the CBO number and not a description. The
    // last two rows depend on their order: the first fills the name of the FGTS bank, the second
    // empties the code and must clear that name.
    const struct {
        const char* edit;
        const char* coluna;
        const char* valor;
        const char* destino;
        const char* esperado;
    } casos[] = {
        {"dbeTipoFolha", "ID_TIPO_FOLHA", "1", "DESCRICAO_TIPO_FOLHA", "MENSALISTA"},
        {"dbeSindicato", "ID_SINDICATO", "1", "NOME_SINDICATO", "SINDICATO DOS COMERCIÁRIOS DE SÃO PAULO"},
        {"dbeCargo", "ID_CARGO", "1", "NUMERO_CBO", "2522-10"},
        {"dbeGrauInstrucao", "CODIGO_GRAU_INSTRUCAO", "07", "DESCRICAO_GRAU_INSTRUCAO", "ENSINO MÉDIO COMPLETO"},
        {"dbeBanco", "CODIGO_BANCO", "33", "NOME_BANCO", "Banco Santander (Brasil) S.A."},
        {"dbeOcorrenciaSefip", "CODIGO_OCORRENCIA_SEFIP", "00", "DESCRICAO_OCORRENCIA_SEFIP",
         "SEM EXPOSIÇÃO A AGENTE NOCIVO"},
        {"dbeCategoria", "ID_CATEGORIA_TRABALHADOR", "1", "DESCRICAO_CATEGORIA", "EMPREGADO - GERAL"},
        {"dbeFuncaoFolha", "CODIGO_FUNCAO", "MOT", "DESCRICAO_FUNCAO", "MOTORISTA"},
        {"dbeBancoFgts", "CODIGO_BANCO_FGTS", "1", "NOME_BANCO_FGTS", "Banco do Brasil S.A."},
        {"dbeBancoFgts", "CODIGO_BANCO_FGTS", "", "NOME_BANCO_FGTS", ""},
    };
    for (const auto& c : casos) {
        auto* edit = f.findChild<TDBEdit*>(QString::fromLatin1(c.edit));
        ASSERT_NE(edit, nullptr) << c.edit;
        campo(c.coluna).SetAsString(QString::fromUtf8(c.valor));
        // The handler is called directly with the edit as its sender, since setting the field does
        // not leave the control.
        edit->OnExit(edit);
        EXPECT_EQ(campo(c.destino).AsString(), QString::fromUtf8(c.esperado)) << c.edit << " " << c.valor;
    }
}

// Entering payroll proposes the company's FPAS only to an employee without
// one; the pages lock a given contract salary and show the insalubrity
// rate only with the extra ticked.
TEST_F(Funcionario, ThePayrollPagesFollowTheRecord)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    // Goes to another tab first, because QTabWidget signals a change only when the current page
    // really changes; selecting the payroll tab while on it would trigger nothing.
    auto entraNaFolha = [&f] {
        f.PageControl1->setCurrentWidget(f.tsGeral);
        f.PageControl1->setCurrentWidget(f.tsFolhaPagamento);
    };
    edita();
    // 507 is not what company 1 proposes, which is 515, so an unwanted proposal would be noticed.
    campo("CODIGO_FPAS").SetAsString(QStringLiteral("507"));
    entraNaFolha();
    EXPECT_EQ(campo("CODIGO_FPAS").AsString(), QStringLiteral("507")) << "a given FPAS stays";
    // Code and description are both cleared, so that the description read afterwards is known to
    // come from the proposal and not from before.
    campo("CODIGO_FPAS").Clear();
    campo("DESCRICAO_FPAS").Clear();
    entraNaFolha();
    EXPECT_EQ(campo("CODIGO_FPAS").AsString(), QStringLiteral("515"));
    EXPECT_EQ(campo("DESCRICAO_FPAS").AsString(), QStringLiteral("COMÉRCIO"));

    auto* salario = f.findChild<QLineEdit*>(QStringLiteral("dbeSalarioContratual"));
    ASSERT_NE(salario, nullptr);
    f.pcFolha->setCurrentWidget(f.tsAdmissao);
    EXPECT_TRUE(salario->isReadOnly()) << "the demo's contract salary is given";
    // The lock is decided on entering the admission page, so the test leaves it, sets the salary
    // to zero and comes back. Zero counts as no salary given.
    f.pcFolha->setCurrentWidget(f.tsIdentificacao);
    campo("SALARIO_CONTRATUAL").SetAsFloat(0);
    f.pcFolha->setCurrentWidget(f.tsAdmissao);
    EXPECT_FALSE(salario->isReadOnly());

    auto* insalubridade = f.findChild<QCheckBox*>(QStringLiteral("cbInsalubridade"));
    auto* percentual = f.findChild<QWidget*>(QStringLiteral("dbePercentualInsalubridade"));
    ASSERT_NE(insalubridade, nullptr);
    ASSERT_NE(percentual, nullptr);
    // Starts from an unticked box so that the two clicks are a tick and an untick. isHidden tells
    // whether the control itself was hidden, whereas isVisible would also depend on its parents
    // being shown.
    campo("POSSUI_ADICIONAL_INSALUBRIDADE").SetAsInteger(0);
    f.pcFolha->setCurrentWidget(f.tsCalculo);
    EXPECT_TRUE(percentual->isHidden());
    insalubridade->click();
    EXPECT_FALSE(percentual->isHidden());
    insalubridade->click();
    EXPECT_TRUE(percentual->isHidden());
}

// A list's delete works only on a row, and a subordinate is removed only
// from an active entity.
TEST_F(Funcionario, TheDeleteButtonsFollowTheirLists)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    const QString codigo = campo("CODIGO_FUNCIONARIO").AsString();
    const QString entidade = campo("ID_ENTIDADE").AsString();
    QPushButton* const botoes[] = {f.btnExcluiEmpresa, f.btnExcluiSubordinado, f.btnModificaDependente,
                                   f.btnExcluiDependente};
    for (QPushButton* b : botoes)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    run(QStringLiteral("DELETE FROM ZELVA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = %1;"
                       "DELETE FROM ZELVA_RH.DEPENDENTE WHERE CODIGO_FUNCIONARIO = %1;")
            .arg(codigo));
    // The rows were deleted without the form taking part, so its buttons follow only once the
    // lists are read again.
    f.AtualizaGridEmpresa(0);
    f.AtualizaGridDependente(0);
    EXPECT_FALSE(f.btnExcluiEmpresa->isEnabled());
    EXPECT_FALSE(f.btnModificaDependente->isEnabled());
    EXPECT_FALSE(f.btnExcluiDependente->isEnabled());

    // The subordinates were not deleted above, so the disabled button on the reopened form is due
    // to the inactive entity and not to an empty list.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = %1;").arg(entidade));
    TF_Entidade2_Funcionario& inativo = funcionario(kDemo);
    EXPECT_FALSE(inativo.btnExcluiSubordinado->isEnabled()) << "an inactive entity keeps its subordinates";
}

// With numbers by company, a change of company renumbers; the company's
// FPAS is copied even where it may not be changed by hand.
TEST_F(Funcionario, ChangingTheCompanyRenumbersAndTakesItsFpas)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    f.dbeEmpresaExit();
    EXPECT_EQ(campo("CODIGO_RE").AsString(), QStringLiteral("3")) << "the same company keeps its number";
    // Record 1 moves from company 1, where it had number 3, to company 2 and gets number 2 there.
    // The FPAS becomes 507, while company 1 has 515. Nothing is saved; the exit alone fills both
    // fields.
    campo("CODIGO_EMPRESA").SetAsInteger(2);
    f.dbeEmpresaExit();
    EXPECT_EQ(campo("CODIGO_RE").AsString(), QStringLiteral("2"));
    EXPECT_EQ(campo("CODIGO_FPAS").AsString(), QStringLiteral("507"));
}

TEST_F(Funcionario, TheReferenceButtonProposesTheNextNumber)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    f.btnReferenciaClick();
    EXPECT_EQ(campo("REFERENCIA_NUMERICA").AsString(), QStringLiteral("1205"));
    // The proposal is worked out from the table and not from the form: 1205 still sits unsaved in
    // the dataset, yet once the column is empty the numbering starts again at 1.
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = NULL;"));
    f.btnReferenciaClick();
    EXPECT_EQ(campo("REFERENCIA_NUMERICA").AsString(), QStringLiteral("1"));
}

// Builds a small JPEG in memory, so the photo test needs no image file of its own. The buffer
// writes into bytes without owning it. The format has no alpha channel, which JPEG could not
// store.
QByteArray jpeg()
{
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPEG");
    return bytes;
}

// A JPEG kept under a name that says BMP is shown all the same; a name
// the column cannot hold stores nothing.
TEST_F(Funcionario, ThePhotoIsReadByWhatItIs)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    TQuery grava(QStringLiteral("Data_Base"));
    grava.SQL.Add(
        QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET FOTO = :FOTO, NOME_ARQUIVO_FOTO = 'FOTO_BMP.jpg'"
                       " WHERE CODIGO_FUNCIONARIO = 1"));
    // The image is bound as a parameter because raw bytes cannot be written into the SQL text. The
    // form takes no part in this UPDATE, so CarregaFoto is called afterwards to pick up the row.
    grava.ParamByName(QStringLiteral("FOTO")).SetValue(jpeg());
    grava.ExecSQL();
    f.CarregaFoto();
    EXPECT_FALSE(f.imgFoto->pixmap().isNull());

    QTemporaryDir pasta;
    // 27 letters and the four characters of .jpg make 31, one more than the column's thirty.
    const QString longo = pasta.filePath(QString(27, u'f') + QStringLiteral(".jpg"));
    QFile arquivo(longo);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // A real JPEG, closed before its path is handed over, so the refusal can only concern the
    // name. The folder and the file disappear with pasta at the end of the test.
    arquivo.write(jpeg());
    arquivo.close();
    responder.expectFileDialog(QString(), longo);
    responder.expectMessage(QStringLiteral("O nome do arquivo não pode ter mais que trinta caracteres!"));
    EXPECT_THROW(f.imgFotoDblClick(), EAbort);
    EXPECT_EQ(doFuncionario(1, "NOME_ARQUIVO_FOTO"), QStringLiteral("FOTO_BMP.jpg"));
}

TEST_F(Funcionario, ThePersonsFilesAreListedWhicheverRecordIsShown)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo, false);
    // Opens the record in company 2, 4100, instead of the default record 1; the person's file has
    // to be listed there as well.
    f.AbreQuery(2, 0, idDe(kDemo));
    EXPECT_EQ(lista(f.Q_Arquivo, "DESCRICAO"), QStringList({"contrato_experiencia.txt"}));
    // The size arrives as finished text, in KB with two decimals and a decimal comma.
    EXPECT_EQ(lista(f.Q_Arquivo, "TAMANHO"), QStringList({"0,05 KB"}));
}

// Inverting two allowed and three others leaves three allowed and two
// others; a refused insert leaves the list as the table holds it.
TEST_F(Funcionario, CostObjectsFollowWhatTheTableHolds)
{
    // Without 20 the employee is left with two allowed objects, 10 and 11, out of five listed. The
    // uneven split makes the inversion visible in the count, which goes from 2 to 3.
    run(QStringLiteral("DELETE FROM ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_OBJETO_CUSTO = 20;"));
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    EXPECT_EQ(lista(f.qryFuncObjCusto, "PERMITIDO"), QStringList({"0", "1", "1", "0", "0"}));
    f.btnInverterSelecaoClick();
    EXPECT_EQ(lista(f.qryFuncObjCusto, "PERMITIDO"), QStringList({"1", "0", "0", "1", "1"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 1")),
        QStringLiteral("3"));

    // Another session allowed it meanwhile: the insert fails on the key.
    f.qryFuncObjCusto.Locate(QStringLiteral("CODIGO_OBJETO_CUSTO"), {10});
    // The inversion has just removed 10, so the form still shows it as not allowed and will try to
    // insert it. This row makes that insert a duplicate.
    run(QStringLiteral(
        "INSERT INTO ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (10, 1);"));
    // Caught by hand and not with EXPECT_THROW, because the text is checked too. Only its
    // beginning is compared, up to the line break, after which further detail may follow.
    try {
        f.MarcaObjetoCusto(true);
        ADD_FAILURE() << "the insert should fail";
    } catch (const Exception& erro) {
        EXPECT_TRUE(erro.Message().startsWith(QStringLiteral("Erro ao incluir Objeto de Custo !\n")))
            << erro.Message().toStdString();
    }
    // The insert failed, yet the flag must read 1, because the row written by the other session is
    // there.
    EXPECT_EQ(f.qryFuncObjCusto.FieldByName(QStringLiteral("PERMITIDO")).AsString(), QStringLiteral("1"));
}

TEST_F(Funcionario, TheSameCompanyTwiceIsRefused)
{
    funcionario(kDemo);
    TF_Entidade2_Funcionario_Empresa dialogo;
    // Keeps the key passed to AtualizaLista. Still 0 at the end, it shows that the refused save
    // did not ask the list to refresh.
    int atualizada = 0;
    dialogo.AtualizaLista = [&](int chave) { atualizada = chave; };
    dialogo.PreparaDetalhe(1, -1, true);
    dialogo.qryEmpresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
    responder.expectMessage(QStringLiteral("Esta empresa já está cadastrada."), mrOk, QStringLiteral("Mensagem"));
    EXPECT_THROW(dialogo.B_GravaClick(), EAbort);
    // The dialog stays in edit, so another company can be chosen without starting over.
    EXPECT_EQ(dialogo.qryEmpresa.State(), dsEdit);
    EXPECT_EQ(atualizada, 0);
}

// A subordinate of another company would be saved and never listed: it is
// refused; one of the company is written and listed.
TEST_F(Funcionario, ASubordinateMustWorkInTheSupervisorsCompany)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    // The supervisor is record 1, in company 1. 4100 works in company 2 and is refused; 2 is
    // accepted because the UPDATE below places it in company 1.
    const struct {
        int subordinado;
        bool aceito;
    } casos[] = {{4100, false}, {2, true}};
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET CODIGO_EMPRESA = 1 WHERE CODIGO_FUNCIONARIO = 2;"));
    for (const auto& c : casos) {
        TF_Entidade2_Funcionario_Subordinado dialogo(&f);
        // Connects the dialog's save to the form's list. Without it the final check would read the
        // list as it stood before the dialogs.
        dialogo.AtualizaLista = [&f](int chave) { f.AtualizaGridSubordinados(chave); };
        dialogo.PreparaDetalhe(1, true);
        dialogo.qrySubordinado.FieldByName(QStringLiteral("CODIGO_SUBORDINADO")).SetAsInteger(c.subordinado);
        if (c.aceito) {
            dialogo.B_GravaClick();
        } else {
            responder.expectMessage(QStringLiteral("O subordinado deve ser um funcionário da mesma empresa."));
            EXPECT_THROW(dialogo.B_GravaClick(), EAbort);
        }
    }
    // 3 was there before the test and 2 was added by it; 4100 is missing because its save was
    // refused.
    EXPECT_EQ(lista(f.qryFuncSubordinado, "CODIGO_SUBORDINADO"), QStringList({"3", "2"}));
}

// The admission's CAGED is searched by its code; the record keeps the
// row's key, whose description shows beside it. A search given up keeps
// what was there.
TEST_F(Funcionario, TheAdmissionCagedIsSearchedByCodeAndKeptByKey)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    ASSERT_EQ(campo("ID_CAGED_ADMISSAO").AsString(), QStringLiteral("1"));
    // escolhido is the code picked in the search and chave the key the record must then hold: code
    // 31 has key 2 and code 10 has key 1. The cases share one form and build on each other, so the
    // search given up last has to leave the 1 set by the case before it.
    struct Caso {
        const char* escolhido;  // empty: the search is given up
        const char* chave;
        const char* descricao;
    } const casos[] = {
        {"31", "2", "DISPENSA SEM JUSTA CAUSA"},
        {"10", "1", "PRIMEIRO EMPREGO"},
        {"", "1", "PRIMEIRO EMPREGO"},
    };
    for (const Caso& c : casos) {
        QStringList oferecidos;
        // Runs while the search dialog is open. It notes the codes on offer, then moves the query
        // to the chosen one and accepts. An empty choice is not searched for at all, and a code
        // that cannot be found cancels as well.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& d) {
            TQuery& q = static_cast<TF_PesquisaGlobal&>(d).Query;
            oferecidos = lista(q, "Código");
            return *c.escolhido && q.Locate(QStringLiteral("Código"), {QString::fromLatin1(c.escolhido)}) ? mrOk
                                                                                                          : mrCancel;
        });
        f.btnCaged->click();
        // Both codes are offered in every round, so the search is not narrowed by the value the
        // record already has.
        EXPECT_EQ(oferecidos, (QStringList{"10", "31"})) << c.escolhido;
        EXPECT_EQ(campo("ID_CAGED_ADMISSAO").AsString(), QString::fromLatin1(c.chave)) << c.escolhido;
        EXPECT_EQ(campo("DESCRICAO_CAGEDA").AsString(), QString::fromLatin1(c.descricao)) << c.escolhido;
        EXPECT_EQ(f.dbeCaged->text(), QString::fromLatin1(c.chave)) << c.escolhido;
    }
}

// The dependants' list shows each CPF in the configuration's mask, as the
// dependant's own dialog does, however it was stored.
TEST_F(Funcionario, TheDependantsListShowsCpfsInTheConfiguredMask)
{
    // Stored as bare digits, 52998224725 must still be listed as 529.982.247-25.
    run(QStringLiteral("UPDATE ZELVA_RH.DEPENDENTE SET CPF = '52998224725' WHERE NOME = 'BEATRIZ SOUZA DA SILVA'"));
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    f.AtualizaGridDependente(-1);
    const TColumn* cpf = f.dbgDependentes->Columns.FindByField(QStringLiteral("CPF"));
    ASSERT_NE(cpf, nullptr);
    // The texts are taken from the grid's model, which gives them as displayed; the dataset's
    // field would give the stored digits, without the mask.
    QAbstractItemModel* m = f.dbgDependentes->model();
    QStringList mostrados;
    for (int r = 0; r < m->rowCount(); ++r)
        mostrados << m->index(r, cpf->Index()).data().toString();
    EXPECT_EQ(mostrados, (QStringList{"529.982.247-25", "111.444.777-35"}));
    // Compares the two masks themselves, so a mask changed in the list or in the dialog alone is
    // noticed.
    TF_Entidade2_Funcionario_Dependente d;
    EXPECT_EQ(cpf->EditMask.Value(), d.dbeCpf->EditMask());
}

// Gives the dependants' tests a suite name of their own while they use the helpers and the
// TearDown of Funcionario unchanged.
class Dependente : public Funcionario {};

// What is typed into the CPF is kept as the mask shows it, a CPF full of
// ones too; emptied, the CPF is blank.
TEST_F(Dependente, TheCpfIsKeptAsTheMaskShowsIt)
{
    funcionario(kDemo);
    struct Caso {
        const char* digitado;
        const char* guardado;
    } const casos[] = {{"11144477735", "111.444.777-35"}, {"", ""}};
    for (const Caso& c : casos) {
        TF_Entidade2_Funcionario_Dependente d;
        // The lowest key picks a dependant that exists, so the dialog edits a stored row instead
        // of starting a new one.
        d.PreparaDetalheAltera(1, value(QStringLiteral("SELECT MIN(ID_DEPENDENTE) FROM ZELVA_RH.DEPENDENTE")).toInt(),
                               true, -1);
        // Selecting everything and pressing Delete empties the masked edit. The cursor then goes
        // to the first position without selecting, because under a mask typing starts where the
        // cursor stands.
        d.dbeCpf->setFocus();
        d.dbeCpf->selectAll();
        QTest::keyClick(d.dbeCpf, Qt::Key_Delete);
        d.dbeCpf->home(false);
        QTest::keyClicks(d.dbeCpf, QString::fromLatin1(c.digitado));
        d.qryFuncDependente.Post();
        // An emptied edit with a mask still shows its dots and dash. The empty case checks that
        // the field gets no text at all and not those separators.
        EXPECT_EQ(d.qryFuncDependente.FieldByName(QStringLiteral("CPF")).AsString(), QString::fromLatin1(c.guardado))
            << c.digitado;
    }
}

// A new dependant is a daughter with no dependency; only children keep
// the school and vaccination dates, cleared at once and not restored.
// The dependant's CPF is typed as digits and shown the way the
// configuration writes CPFs.
TEST_F(Dependente, TheCpfTakesTheConfiguredMask)
{
    funcionario(kDemo);
    TF_Entidade2_Funcionario_Dependente d;
    d.PreparaDetalhe(1, -1, true);
    d.dbeCpf->setFocus();
    d.dbeCpf->home(false);
    // Only digits are typed; the dots and the dash come from the mask. Nothing is saved, so it
    // does not matter that the check digits for 123456789 would be 09 and not 01.
    QTest::keyClicks(d.dbeCpf, QStringLiteral("12345678901"));
    EXPECT_EQ(d.dbeCpf->displayText(), QStringLiteral("123.456.789-01"));
}

TEST_F(Dependente, DefaultsAndTheRelationshipRule)
{
    funcionario(kDemo);
    TF_Entidade2_Funcionario_Dependente d;
    d.PreparaDetalhe(1, -1, true);
    d.FormShow();
    TQuery& q = d.qryFuncDependente;
    // Read by field: sex F, relationship 1, then 0 for the family allowance, the income tax and
    // the health plan.
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEXO")).AsString()
                  + q.FieldByName(QStringLiteral("GRAU_PARENTESCO")).AsString()
                  + q.FieldByName(QStringLiteral("DEPENDE_SALARIO_FAMILIA")).AsString()
                  + q.FieldByName(QStringLiteral("DEPENDE_IMPOSTO_RENDA")).AsString()
                  + q.FieldByName(QStringLiteral("DEPENDE_PLANO_SAUDE")).AsString(),
              QStringLiteral("F1000"));
    EXPECT_TRUE(d.dbeFrequenciaEscolar->isEnabled());
    q.FieldByName(QStringLiteral("DATA_FREQUENCIA_ESCOLAR")).SetAsString(QStringLiteral("03/02/2025"));
    // Changing the relationship in the dataset is enough to apply the rule; no control is left and
    // nothing is saved in between.
    q.FieldByName(QStringLiteral("GRAU_PARENTESCO")).SetAsString(QStringLiteral("4"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("DATA_FREQUENCIA_ESCOLAR")).IsNull());
    EXPECT_FALSE(d.dbeFrequenciaEscolar->isEnabled());
    q.FieldByName(QStringLiteral("GRAU_PARENTESCO")).SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("DATA_FREQUENCIA_ESCOLAR")).IsNull());
    EXPECT_TRUE(d.dbeFrequenciaEscolar->isEnabled());
}

// Saved without nationality, civil status or state, a dependant is still
// listed and opens again; "&Novo" starts the next one of the same employee.
TEST_F(Dependente, ADependantWithoutLookUpsIsReachedAgain)
{
    TF_Entidade2_Funcionario& f = funcionario(kDemo);
    TF_Entidade2_Funcionario_Dependente d(&f);
    // The dialog passes the key of the saved row to this callback, which rereads the form's list
    // and places it on that row.
    d.AtualizaLista = [&f](int chave) { f.AtualizaGridDependente(chave); };
    d.PreparaDetalhe(1, -1, true);
    d.qryFuncDependente.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("LUCAS DA SILVA"));
    // Saves the pending dependant first and only then starts the next. The new record must already
    // carry employee 1, although PreparaDetalhe is not called again.
    d.B_NovoClick();
    EXPECT_EQ(d.qryFuncDependente.State(), dsInsert);
    EXPECT_EQ(d.qryFuncDependente.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsString(), QStringLiteral("1"));
    // Taken from the form's list, since the dialog itself has already moved on to an empty record.
    const int lucas = f.qryFuncDependente.FieldByName(QStringLiteral("ID_DEPENDENTE")).AsInteger();
    EXPECT_EQ(f.qryFuncDependente.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("LUCAS DA SILVA"));

    TF_Entidade2_Funcionario_Dependente outra;
    // Opens the saved row by its key. One record found means that the query keeps a dependant
    // whose look-up codes are empty; joins that demand a match would drop it.
    outra.PreparaDetalheAltera(1, lucas, true, -1);
    EXPECT_EQ(outra.qryFuncDependente.RecordCount(), 1);
    EXPECT_EQ(outra.qryFuncDependente.State(), dsEdit);
}

}  // namespace
}  // namespace zelva::test
