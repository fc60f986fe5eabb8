/*
 * Tests the entity list: its role boxes, active and inactive choice, typed search, ordering by
 * column title, deletion and the separate role filter. The fixture loads extra rows, opens the
 * form and offers helpers that run a search and read back the codes listed. Several tests look at
 * the query's SQL text and its bound parameter as well as at the rows, because a typed value must
 * reach the statement as a parameter. Box, search and title click act on the same query, so the
 * tests also check which of them survive the next step.
 */
#include "entities/registry/U_Entidade2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "entities/EntidadeFixture.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "frame/search/PesquisaSql.h"
#include "platform/core/Errors.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

// Rancher 1003 is an agent too.
constexpr const char* kAgente = R"(
INSERT INTO ZELVA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)
    SELECT 900, ID_ENTIDADE, 12 FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1003;
)";

// The demo data has 39 active and 4 inactive entities; the expected lists and counts below rest on
// that.
class Lista : public EntidadeTeste {
protected:
    // The extra SQL goes to the base class and so is in place before the form runs its first
    // query. A subclass that passes its own text replaces the default, and entity 1003 is then not
    // made an agent.
    explicit Lista(const QString& extra = QString::fromUtf8(kAgente)) : EntidadeTeste(extra)
    {
        lista = std::make_unique<TF_Entidade2>();
        F_Entidade2 = lista.get();
        lista->show();
    }
    // The form is destroyed before the base class takes down what it works on.
    void TearDown() override
    {
        lista.reset();
        EntidadeTeste::TearDown();
    }

    // The codes listed, in the list's order.
    QStringList codigos()
    {
        // The walk leaves the cursor at the end, so a test that needs a certain row must locate it
        // afterwards.
        QStringList r;
        TQuery& q = lista->qryEntidades;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString();
        return r;
    }
    // For results whose order is not at issue. The codes are sorted as text, not as numbers, so
    // 1007 comes before 101 and the expected lists must be written that way.
    QStringList ordenados()
    {
        QStringList r = codigos();
        r.sort();
        return r;
    }

    void pesquisa(const char* campo, const char* operador, const QString& valor, QRadioButton* caixa)
    {
        // The combos are set by position, so their entries must keep the order of the two lists of
        // names. A name not in the list gives -1, which leaves the combo without a choice.
        lista->ComboBox1->setCurrentIndex(int(CamposPesquisaEntidade().indexOf(QString::fromLatin1(campo))));
        lista->ComboBox2->setCurrentIndex(int(OperadoresPesquisaEntidade().indexOf(QString::fromLatin1(operador))));
        lista->Word_Search->setText(valor);
        caixa->setChecked(true);
        lista->B_Pesquisa->click();
    }
    // The value bound for the typed text, with the % signs the operator added to it.
    QString ligado() { return lista->qryEntidades.ParamByName(QString::fromLatin1(kPalavraPesquisa)).Bound().value.toString(); }

    TGridViewColumn& coluna(const QString& campo)
    {
        for (int i = 0; i < lista->ListaEntidades->ColumnCount(); ++i)
            if (lista->ListaEntidades->Column(i).BoundFieldName() == campo)
                return lista->ListaEntidades->Column(i);
        // A wrong field name stops the test here instead of clicking some other column.
        throw Exception(QStringLiteral("sem coluna ") + campo);
    }

    std::unique_ptr<TF_Entidade2> lista;
};

TEST_F(Lista, EveryActiveEntityIsListedAtFirst)
{
    EXPECT_TRUE(lista->ckTodas->isChecked());
    EXPECT_EQ(ordenados(),
              QStringList({"1001",  "1003",  "1004",  "1005", "1006", "1007", "101",  "102",  "103",   "104",
                           "105",   "106",   "107",   "2001", "2002", "2003", "2005", "2006", "6301",  "6302",
                           "6304",  "7101",  "7102",  "7103", "7301", "7401", "7402", "7403", "74601", "74602",
                           "74603", "74604", "74605", "7801", "7802", "7803", "9001", "9301", "9660"}));
}

TEST_F(Lista, ARolelessEntityIsListedUnderEveryRole)
{
    lista->CheckBox3->click();  // Fornecedor: the payables' suppliers and the role-less 1006
    // Ticking one role box takes the tick off ckTodas.
    EXPECT_FALSE(lista->ckTodas->isChecked());
    EXPECT_EQ(ordenados(), QStringList({"1005", "1006", "101", "102", "103", "104", "105", "106", "107", "6301", "6302",
                                        "6304", "7301", "74601", "74602", "74603", "74604", "74605"}));
}

TEST_F(Lista, TheAgentBoxAloneListsAgentsAndTheRoleless)
{
    lista->CheckBox6->click();  // Agente
    EXPECT_EQ(ordenados(), QStringList({"1003", "1006", "2006", "6301", "6302", "6304", "7101", "7102", "7103", "74601",
                                        "74602", "74603", "74604", "74605"}));
    // Clearing the last role box ticks ckTodas again and brings back all 39 active entities,
    // rather than an empty list.
    lista->CheckBox6->click();
    EXPECT_TRUE(lista->ckTodas->isChecked());
    EXPECT_EQ(codigos().size(), 39);
}

TEST_F(Lista, InactiveListsOnlyTheInactive)
{
    lista->rbInativas->click();
    // These four are exactly the codes absent from the sequence of the first test, so the two
    // choices do not overlap.
    EXPECT_EQ(codigos(), QStringList({"1002", "2004", "2007", "7302"}));
}

// The field combo shows the list's captions, and the one chosen searches its field.
TEST_F(Lista, TheFieldComboShowsCaptionsAndSearchesTheirField)
{
    EXPECT_EQ(lista->ComboBox1->count(), CamposPesquisaEntidade().size());
    EXPECT_EQ(lista->ComboBox1->currentText(), QStringLiteral("Razão Social"));
    // The combo offers captions such as Razão Social, while CamposPesquisaEntidade holds field
    // names such as nome; the two are matched by position.
    EXPECT_EQ(lista->ComboBox1->findText(QStringLiteral("nome")), -1);
    lista->ComboBox1->setCurrentIndex(lista->ComboBox1->findText(QStringLiteral("CPF / CNPJ")));
    lista->ComboBox2->setCurrentIndex(int(OperadoresPesquisaEntidade().indexOf(QStringLiteral("="))));
    // Typed with its punctuation, as a user would copy it from a document.
    lista->Word_Search->setText(QStringLiteral("314.159.265-90"));
    lista->B_Pesquisa->click();
    EXPECT_EQ(codigos(), QStringList({"1004"}));
}

// The case buttons and the active buttons must form separate groups, or choosing one would clear
// the other.
TEST_F(Lista, TheCaseChoiceLeavesTheActiveChoiceAlone)
{
    lista->RadioIdentico->click();
    EXPECT_FALSE(lista->RadioMaiuscula->isChecked());
    EXPECT_TRUE(lista->rbAtivas->isChecked());
}

TEST_F(Lista, TheTypedValueIsBoundAsTheCaseChoiceSays)
{
    pesquisa("nome", "Contendo", QStringLiteral("silva"), lista->RadioMaiuscula);
    EXPECT_EQ(ligado(), QStringLiteral("%SILVA%"));
    pesquisa("nome", "Contendo", QStringLiteral("silva"), lista->RadioIdentico);
    EXPECT_EQ(ligado(), QStringLiteral("%silva%"));
    // Blanks are trimmed away, leaving the pattern %%, which fits any name that is not null.
    pesquisa("nome", "Contendo", QStringLiteral("   "), lista->RadioMaiuscula);
    EXPECT_EQ(ligado(), QStringLiteral("%%"));
    pesquisa("nome", "Contendo", QStringLiteral("SILVA"), lista->RadioIdentico);
    EXPECT_EQ(ordenados(), QStringList({"1004", "1006", "105"}));
    EXPECT_FALSE(lista->qryEntidades.SQL.Text().contains(QStringLiteral("SILVA"))) << "the value is never in the text";
    // The apostrophe would end a quoted text inside the statement. As a bound value it is just a
    // character, and no name begins this way.
    pesquisa("nome", "Iniciado", QStringLiteral("O'Brien') OR 1=1 --"), lista->RadioIdentico);
    EXPECT_TRUE(codigos().isEmpty());
}

TEST_F(Lista, AnEmptySearchDropsTheOrdering)
{
    lista->ListaEntidadesTitleClick(coluna(QStringLiteral("NOME")));
    EXPECT_EQ(codigos().first(), QStringLiteral("1003")) << "Agropecuária first by name";
    EXPECT_TRUE(lista->qryEntidades.SQL.Text().contains(QStringLiteral("ORDER BY \"NOME\"")));
    pesquisa("nome", "Contendo", QString(), lista->RadioMaiuscula);
    // Only an ordering on a quoted column name, the form a title click writes, is looked for, so
    // any other ORDER BY in the statement would not count.
    EXPECT_FALSE(lista->qryEntidades.SQL.Text().contains(QStringLiteral("ORDER BY \"")));
}

TEST_F(Lista, ASecondTitleClickReplacesTheOrderingAndKeepsTheCondition)
{
    // Three entities match, and their order by name differs from their order by document (1004,
    // 105, 1006 against 105, 1004, 1006), so the rows themselves show which ordering is in force.
    pesquisa("nome", "Contendo", QStringLiteral("SILVA"), lista->RadioIdentico);
    lista->ListaEntidadesTitleClick(coluna(QStringLiteral("NOME")));
    EXPECT_EQ(codigos(), QStringList({"1004", "105", "1006"}));
    lista->ListaEntidadesTitleClick(coluna(QStringLiteral("CPF_CNPJ")));
    EXPECT_EQ(codigos(), QStringList({"105", "1004", "1006"}));
    const QString sql = lista->qryEntidades.SQL.Text();
    // A second ordering appended to the first, instead of replacing it, would give 2.
    EXPECT_EQ(sql.count(QStringLiteral("ORDER BY \"")), 1) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("ORDER BY \"CPF_CNPJ\""))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("AND nome LIKE"))) << sql.toStdString();
}

TEST_F(Lista, AReferencedEntityIsNotDeleted)
{
    ASSERT_TRUE(lista->qryEntidades.Locate(QStringLiteral("CODIGO_ENTIDADE"), {1001}));
    // The question prints this key, not the code 1001 by which the row was located.
    const QString id = lista->qryEntidades.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString();
    // Two messages follow each other: the question, answered with yes, and then the refusal. They
    // are announced in the order in which they appear.
    responder.expectMessage(
        QStringLiteral("Deseja excluir a entidade \"DISTRIBUIDORA VALE VERDE LTDA\" (código %1)?").arg(id), mrYes,
        QStringLiteral("Mensagem"));
    responder.expectMessage(
        QStringLiteral("A entidade \"DISTRIBUIDORA VALE VERDE LTDA\" não pode ser excluída porque está "
                       "relacionada a outras informações no sistema."),
        mrOk, QStringLiteral("Mensagem"));
    lista->B_ExcluiClick();
    EXPECT_EQ(codigos().size(), 39);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001"), QStringLiteral("1"));
}

// Searching by key does not override the active choice: 1002 is inactive, so the same search finds
// it only after rbInativas is chosen.
TEST_F(Lista, AnInactiveEntityIsNotFoundByIdUnderTheDefaultChoice)
{
    const QString id = value("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1002");
    pesquisa("id_entidade", "=", id, lista->RadioMaiuscula);
    EXPECT_TRUE(codigos().isEmpty());
    lista->rbInativas->click();
    lista->B_Pesquisa->click();
    EXPECT_EQ(codigos(), QStringList({"1002"}));
}

// The role filter beside the list reads the list again for its own boxes,
// leaving the typed condition and the active choice as they are.
TEST_F(Lista, TheRoleFilterKeepsTheConditionInForce)
{
    pesquisa("nome", "Contendo", QStringLiteral("SILVA"), lista->RadioIdentico);
    TF_Pesquisa_Entidade2& filtro = *lista->F_Pesquisa_Entidade2;
    // The filter form has its own boxes. All are cleared first, so only the one ticked below
    // decides the roles.
    for (QCheckBox* c : filtro.Caixas)
        c->setChecked(false);
    filtro.Caixas[3]->setChecked(true);  // Funcionário
    filtro.B_OKClick();
    // Of the three names with SILVA, 105 drops out: it has a role, but not this one.
    EXPECT_EQ(ordenados(), QStringList({"1004", "1006"})) << "the employee and the role-less";
    filtro.Caixas[3]->setChecked(false);
    filtro.Caixas[1]->setChecked(true);  // Cliente
    filtro.B_OKClick();
    EXPECT_EQ(ordenados(), QStringList({"1006"}));
    // The pattern of the first search is still bound after two runs of the filter.
    EXPECT_EQ(ligado(), QStringLiteral("%SILVA%"));
}

// The vehicle registration opens the detail for a new driver offering only
// the outsourced-worker role, and takes back the employee code it got.
TEST_F(Lista, TheVehicleRegistrationGetsItsDriversEmployeeCode)
{
    // Plays the vehicle's record: one row whose employee code is null. CachedUpdates keeps a
    // change to it in memory, since DUAL has no such column to write to.
    TQuery veiculo(QStringLiteral("Data_Base"));
    veiculo.SQL.Add(QStringLiteral("SELECT CAST(NULL AS NUMBER(10)) CODIGO_FUNCIONARIO FROM DUAL"));
    veiculo.CachedUpdates = true;
    veiculo.Open();
    responder.expectForm(QStringLiteral("F_Entidade2_Detalhe"), [](QDialog& form) {
        auto& d = dynamic_cast<TF_Entidade2_Detalhe&>(form);
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_TRUE(d.rbTerceiro->isEnabled());
        EXPECT_TRUE(d.rbTerceiro->isChecked());
        EXPECT_FALSE(d.rbCliente->isEnabled());
        EXPECT_FALSE(d.rbFuncionario->isEnabled());
        // Set by hand in place of a real registration. The code must reach the vehicle's row even
        // though the dialog ends with mrCancel.
        d.codigoFuncionarioVeiculo = 321;
        return mrCancel;
    });
    lista->entidadeTerceiroPeloCadastroVeiculo(QStringLiteral("INSERT"), veiculo);
    EXPECT_EQ(veiculo.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsInteger(), 321);
}

// Cooperado is switched off: no box, never chosen alone, still in "Todas".
class ListaSemCooperado : public Lista {
protected:
    // Besides switching the role off, this gives 1006 a role, so it no longer counts as role-less
    // in the test below.
    ListaSemCooperado()
        : Lista(QStringLiteral("UPDATE ZELVA_VEN.TIPO_ENTIDADE SET ATIVADO = 0 WHERE CODIGO_TIPO_ENTIDADE = 9;"
                               "INSERT INTO ZELVA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE,"
                               " ID_TIPO_ENTIDADE) SELECT 901, ID_ENTIDADE, 19 FROM ZELVA_VEN.ENTIDADE"
                               " WHERE CODIGO_ENTIDADE = 1006;"))
    {
    }
};

TEST_F(ListaSemCooperado, ASwitchedOffRoleHasNoBoxButCountsInAll)
{
    // isVisibleTo tells whether the box is hidden within the form, whether or not the form itself
    // is on screen.
    EXPECT_FALSE(lista->CheckBox8->isVisibleTo(lista.get()));
    EXPECT_TRUE(lista->CheckBox2->isVisibleTo(lista.get()));
    // Listed while ckTodas is in force, although its only role has no box.
    EXPECT_TRUE(codigos().contains(QStringLiteral("1006")));
    lista->CheckBox2->click();  // Cliente: 1001 with its branch 1007, and the receivables' customers
    // 1006 is absent here, whereas the role-less 1006 of the other tests appears under each role
    // box they tick.
    EXPECT_EQ(ordenados(), QStringList({"1001", "1007", "2001", "2002", "2003", "2005", "6301", "6302", "6304", "74601",
                                        "74602", "74603", "74604", "74605"}));
}

}  // namespace
}  // namespace zelva::test
