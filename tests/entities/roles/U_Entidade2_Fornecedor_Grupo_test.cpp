/*
 * Runs the supplier form's family/group and material lists, and the dialogs that add to them,
 * against the demo database. Most cases open a supplier through the fixture, queue the answers the
 * message boxes will need, call the click and exit handlers directly, then compare the form's
 * queries with the tables. The form's group query drives its material query, so moving the first
 * changes what the second holds. Writes stay in the transaction the fixture leaves open: `value`
 * sees them, while `committed` shows what has been made permanent. A refused action shows its
 * message and then throws EAbort.
 */
#include "entities/roles/U_Entidade2_Fornecedor_Grupo.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QValidator>

#include "entities/registry/DetalheFixture.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_Fornecedor_Grupo_Adiciona.h"
#include "entities/roles/U_Entidade2_Fornecedor_Material.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The demo supplier serves beef front cuts (91/911) and boxes and tapes
// (93/931), and sells one box of the latter; the role-less entity serves
// nothing.

class FornecedorGrupo : public DetalheTeste {
protected:
    // Opens the entity and builds a new supplier form on it. The call destroys the form of the
    // previous call, so an earlier returned reference and everything reached through it are dead
    // from here on. The other helpers dereference `form`, so this must run before them.
    TF_Entidade2_Fornecedor& fornecedor(int codigo)
    {
        // The old form goes before another entity is opened, so two supplier forms never exist
        // side by side.
        form.reset();
        abre(codigo);
        form = std::make_unique<TF_Entidade2_Fornecedor>();
        // The queries are ready for reading after this, since the tests look at the lists without
        // any further opening step.
        form->FormShow();
        // As the entity detail opens the role form: inside its transaction.
        if (!form->Q_Fornecedor.Database().InTransaction())
            form->Q_Fornecedor.Database().StartTransaction();
        responder.allowOpenTransaction();
        return *form;
    }
    TQuery& grupos() { return form->Q_FornecedorGrupo; }
    // Family and group of the current row as one text, such as "91/911", so one comparison checks
    // where the list stands.
    QString chave()
    {
        return grupos().FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsString() + u'/'
               + grupos().FieldByName(QStringLiteral("CODIGO_GRUPO")).AsString();
    }
    // Counts rows as the form's own session sees them, uncommitted ones included. The argument
    // replaces the whole condition, so a caller that passes one must name supplier 7301 again.
    QString servidos(const QString& onde = QStringLiteral("CODIGO_FORNECEDOR = 7301"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.GRUPO_FORNECEDOR WHERE ") + onde);
    }
    void TearDown() override
    {
        // The form must be gone before the base class takes down what the form was opened on; left
        // to the member's destructor, it would outlive that step.
        form.reset();
        DetalheTeste::TearDown();
    }
    std::unique_ptr<TF_Entidade2_Fornecedor> form;
};

// The lists follow each other: each family and group shows its own
// materials, and the buttons that act on a row wait for one.
TEST_F(FornecedorGrupo, TheMaterialsFollowTheCurrentGroupAndTheButtonsARow)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    ASSERT_EQ(grupos().RecordCount(), 2);
    EXPECT_EQ(chave(), QStringLiteral("91/911"));
    EXPECT_EQ(grupos().FieldByName(QStringLiteral("DESCRICAO_GRUPO")).AsString(), QStringLiteral("Cortes Dianteiros"));
    // 91/911 is served but has no material yet, so an empty list here is correct, and the one row
    // appears after moving to 93/931.
    EXPECT_TRUE(f.Q_FornecedorMaterial.IsEmpty());
    grupos().Next();
    ASSERT_EQ(f.Q_FornecedorMaterial.RecordCount(), 1);
    EXPECT_EQ(f.Q_FornecedorMaterial.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(),
              QStringLiteral("SA-CX4030"));
    EXPECT_EQ(f.Q_FornecedorMaterial.FieldByName(QStringLiteral("NOME_MATERIAL")).AsString(),
              QStringLiteral("Caixa de papelão 40x30"));
    // The group buttons are checked while the list stands on 93/931, a real row; the empty
    // supplier below gives the opposite case.
    EXPECT_TRUE(f.b_ModificaFamilia->isEnabled());
    EXPECT_TRUE(f.b_ExcluiFamilia->isEnabled());
    EXPECT_TRUE(f.b_AdicionaMaterial->isEnabled());

    // From this call on `f` refers to a destroyed form; use `vazio`.
    TF_Entidade2_Fornecedor& vazio = fornecedor(kSemPapel);
    EXPECT_TRUE(grupos().IsEmpty());
    EXPECT_FALSE(vazio.b_ModificaFamilia->isEnabled());
    EXPECT_FALSE(vazio.b_ExcluiFamilia->isEnabled());
    EXPECT_FALSE(vazio.b_AdicionaMaterial->isEnabled());
    // Adding needs no current row, so it is the one group button that stays enabled on an empty
    // list.
    EXPECT_TRUE(vazio.b_AdicionaFamilia->isEnabled());
}

// A new family and group is written inside the entity's transaction, not
// committed, and the list stands on it; the same pair again is told by the
// constraint's name and the dialog keeps its row.
TEST_F(FornecedorGrupo, ANewPairIsListedAndTheSamePairTwiceIsTold)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    {
        TF_Entidade2_Fornecedor_Grupo d(f);
        // The -1 pair stands where an existing family and group would go, and true asks for a new
        // row.
        d.PreparaDetalhe(kSerraAzul, -1, -1, true);
        EXPECT_TRUE(d.B_Grava->isEnabled());
        // The codes go straight into the query's fields, without the boxes and their exit
        // handlers, so no name lookup takes part in this save.
        d.Q_GrupoFornecedor.FieldByName(QStringLiteral("CODIGO_FAMILIA")).SetAsInteger(91);
        d.Q_GrupoFornecedor.FieldByName(QStringLiteral("CODIGO_GRUPO")).SetAsInteger(912);
        d.B_GravaClick();
        EXPECT_EQ(d.result(), mrOk);
    }
    // Two pairs from the demo data plus 91/912 give 3 inside the transaction, while the committed
    // count stays at 2.
    EXPECT_EQ(servidos(), QStringLiteral("3"));
    EXPECT_EQ(
        committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FORNECEDOR = 7301")),
        QStringLiteral("2"))
        << "the entity detail commits, not the dialog";
    // The list was on 91/911 when the dialog opened, so standing on 91/912 shows that the save
    // both reread the list and moved to the new row.
    EXPECT_EQ(chave(), QStringLiteral("91/912"));

    TF_Entidade2_Fornecedor_Grupo d(f);
    d.PreparaDetalhe(kSerraAzul, -1, -1, true);
    // 93/931 is one of the supplier's two original pairs, so this write breaks the unique
    // constraint.
    d.Q_GrupoFornecedor.FieldByName(QStringLiteral("CODIGO_FAMILIA")).SetAsInteger(93);
    d.Q_GrupoFornecedor.FieldByName(QStringLiteral("CODIGO_GRUPO")).SetAsInteger(931);
    responder.expectMessage(QStringLiteral("Esta família e este grupo de materiais já estão cadastrados."), mrOk,
                            QStringLiteral("Mensagem"));
    EXPECT_THROW(d.B_GravaClick(), EAbort);
    // The result stays mrNone, so the dialog does not close and the user can correct the codes.
    EXPECT_EQ(d.result(), mrNone);
    // The row is in dsEdit, not dsInsert, after the refused write, although the table never
    // received it.
    EXPECT_EQ(d.Q_GrupoFornecedor.State(), dsEdit);
    // The refused insert undoes itself alone: the 91/912 saved by the first dialog is still in the
    // open transaction.
    EXPECT_EQ(servidos(), QStringLiteral("3"));
}

// Other write errors are shown as the database gave them.
TEST_F(FornecedorGrupo, AnotherWriteErrorShowsTheDatabasesText)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    TF_Entidade2_Fornecedor_Grupo d(f);
    d.PreparaDetalhe(kSerraAzul, -1, -1, true);
    // The group is left null on purpose, so the database refuses the row for a reason other than
    // the duplicate pair, which has its own wording.
    d.Q_GrupoFornecedor.FieldByName(QStringLiteral("CODIGO_FAMILIA")).SetAsInteger(91);
    responder.expectMessage(
        QStringLiteral("ORA-01400: cannot insert NULL into (\"ZELVA_MAT\".\"GRUPO_FORNECEDOR\".\"CODIGO_GRUPO\")"),
        mrOk, QStringLiteral("Mensagem"));
    EXPECT_THROW(d.B_GravaClick(), EAbort);
    EXPECT_EQ(servidos(), QStringLiteral("2"));
}

// The names beside the codes are looked up with the codes bound: a typed
// text that would change a pasted statement finds nothing and breaks
// nothing.
TEST_F(FornecedorGrupo, TheNamesAreLookedUpByBoundCodes)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    TF_Entidade2_Fornecedor_Grupo d(f);
    d.PreparaDetalhe(kSerraAzul, -1, -1, true);
    d.edtFamilia->setText(QStringLiteral("91"));
    // Setting the text moves no focus, so the exit handler that looks the name up is called by
    // hand.
    d.edtFamiliaExit(d.edtFamilia);
    d.edtGrupo->setText(QStringLiteral("911"));
    d.edtGrupoExit(d.edtGrupo);
    EXPECT_EQ(d.Q_GrupoFornecedor.FieldByName(QStringLiteral("DESCRICAO_FAMILIA")).AsString(),
              QStringLiteral("Carnes Bovinas"));
    EXPECT_EQ(d.Q_GrupoFornecedor.FieldByName(QStringLiteral("DESCRICAO_GRUPO")).AsString(),
              QStringLiteral("Cortes Dianteiros"));

    // The group handler runs before the family one, so the group is looked up with the text now in
    // the family box, not with the family found earlier. A null name also shows that a failed
    // lookup clears the "Cortes Dianteiros" left from before.
    d.edtFamilia->setText(QStringLiteral("92' OR '1' = '1"));
    d.edtGrupoExit(d.edtGrupo);
    EXPECT_TRUE(d.Q_GrupoFornecedor.FieldByName(QStringLiteral("DESCRICAO_GRUPO")).IsNull())
        << "group 911 is not of family 92, whatever follows the quote";
    d.edtFamiliaExit(d.edtFamilia);
    EXPECT_TRUE(d.Q_GrupoFornecedor.FieldByName(QStringLiteral("DESCRICAO_FAMILIA")).IsNull());

    d.edtFamilia->clear();
    responder.expectMessage(QStringLiteral("O código da família não é válido."), mrOk, QStringLiteral("Mensagem"));
    // Without a family code the group lookup stops at the message and returns normally; no EAbort
    // is expected here, unlike in the refused saves.
    d.b_GrupoClick();
}

// A group of which the supplier still sells a material stays; any other
// goes after the question, inside the transaction.
TEST_F(FornecedorGrupo, DeletingAGroupWaitsForItsMaterials)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    // 93/931 has one material on sale, so the click is refused before any question is asked.
    grupos().Next();
    responder.expectMessage(QStringLiteral("É necessario excluir os materiais! "));
    EXPECT_THROW(f.b_ExcluiFamiliaClick(), EAbort);
    EXPECT_EQ(servidos(), QStringLiteral("2"));

    // 91/911 has no materials, so the same button now reaches the question. No simply returns,
    // without EAbort, and leaves the row for the second click.
    grupos().First();
    responder.expectMessage(QStringLiteral("Deseja excluir esta linha?"), mrNo, QStringLiteral("Mensagem"));
    f.b_ExcluiFamiliaClick();
    EXPECT_EQ(servidos(), QStringLiteral("2"));
    responder.expectMessage(QStringLiteral("Deseja excluir esta linha?"), mrYes, QStringLiteral("Mensagem"));
    f.b_ExcluiFamiliaClick();
    EXPECT_EQ(servidos(QStringLiteral("CODIGO_FORNECEDOR = 7301 AND CODIGO_GRUPO = 911")), QStringLiteral("0"));
    ASSERT_EQ(grupos().RecordCount(), 1);
    EXPECT_EQ(chave(), QStringLiteral("93/931"));
}

// OK of the add-every-group dialog asks before adding more than one pair,
// naming the family; a pair named in full goes at once, and "No" adds
// nothing.
TEST_F(FornecedorGrupo, AddingManyAsksForAllOrForTheFamily)
{
    // One run of the dialog. A null `pergunta` means that no question may appear, and `resposta`
    // is then not used. `acrescidos` picks rows the supplier did not have before, so `quantos`
    // counts additions alone.
    struct Caso {
        const char* familia;
        const char* grupo;
        const char* pergunta;
        TModalResult resposta;
        const char* acrescidos;  // the supplier's new rows, as a condition
        int quantos;
    };
    // A code of 0 means all: 92/0 is every group of family 92, and 0/0 is every family and group.
    // Yes to 92/0 adds 1 row and No adds 0. Yes to 0/0 still leaves group 932 out, in keeping with
    // the count of groups with ATIVO = 1 at the end.
    const Caso casos[] = {
        {"91", "912", nullptr, mrNone, "CODIGO_GRUPO = 912", 1},
        {"92", "0", "Deseja incluir todos os registros da familia \"Carnes Suínas\" ?", mrYes, "CODIGO_FAMILIA = 92",
         1},
        {"92", "0", "Deseja incluir todos os registros da familia \"Carnes Suínas\" ?", mrNo, "CODIGO_FAMILIA = 92", 0},
        {"0", "0", "Deseja incluir todas as familias e grupos ?", mrNo, "CODIGO_GRUPO <> 911 AND CODIGO_GRUPO <> 931",
         0},
        {"0", "0", "Deseja incluir todas as familias e grupos ?", mrYes, "CODIGO_GRUPO = 932", 0},
    };
    for (const Caso& c : casos) {
        TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
        TF_Entidade2_Fornecedor_Grupo_Adiciona d(f);
        d.FormShow();
        // The group box starts disabled until a family is given. Setting its text from code would
        // work even then, so the family is entered first, as a user would.
        EXPECT_FALSE(d.edtGrupo->isEnabled());
        d.edtFamilia->setText(QString::fromLatin1(c.familia));
        d.edtFamiliaExit(d.edtFamilia);
        d.edtGrupo->setText(QString::fromLatin1(c.grupo));
        d.edtGrupoExit(d.edtGrupo);
        if (c.pergunta)
            responder.expectMessage(QString::fromUtf8(c.pergunta), c.resposta, QStringLiteral("Mensagem"));
        d.SpeedButton2Click();
        // OK is the result for No as well, so a caller cannot tell from it whether rows were
        // added.
        EXPECT_EQ(d.result(), mrOk);
        EXPECT_EQ(servidos(QStringLiteral("CODIGO_FORNECEDOR = 7301 AND ") + QString::fromLatin1(c.acrescidos)),
                  QString::number(c.quantos))
            << c.familia << '/' << c.grupo;
        EXPECT_EQ(grupos().RecordCount(), servidos().toInt()) << "the supplier's list is read again";
        // Undoes this round's additions, so the next case starts again from the two original
        // pairs. The next `fornecedor` call then starts a new transaction.
        detalhe->qryEntidade.Database().Rollback();
    }
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    TF_Entidade2_Fornecedor_Grupo_Adiciona d(f);
    // FormShow is not called and the group box is left untouched this time, yet the dialog still
    // asks the question for all families and groups.
    d.edtFamilia->setText(QStringLiteral("0"));
    responder.expectMessage(QStringLiteral("Deseja incluir todas as familias e grupos ?"), mrYes,
                            QStringLiteral("Mensagem"));
    d.SpeedButton2Click();
    EXPECT_EQ(servidos(), value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.GRUPO WHERE ATIVO = 1")))
        << "every active group, the two served already once";
}

// "Adiciona" of materials offers every material of the group the supplier
// does not sell yet and writes each under the company's code and unit,
// inside the entity's transaction; a group with none to offer says why.
TEST_F(FornecedorGrupo, AddingTheGroupsMaterialsWritesTheMissingOnes)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    // This message is for a group with no registered materials at all. The one at the end of the
    // test is for a group whose materials have all been added, so the two empty outcomes stay
    // distinct.
    responder.expectMessage(QStringLiteral(
        "Não existe materiais cadastrados pertencentes a família Carnes Bovinas e grupo Cortes Dianteiros"));
    EXPECT_THROW(f.b_AdicionaMaterialClick(), EAbort);

    grupos().Next();
    const QString pergunta =
        QStringLiteral("Deseja incluir todos os materiais pertencentes a família Embalagens e grupo Caixas e Fitas ?");
    responder.expectMessage(pergunta, mrNo);
    // The answer to the question picks the path: No leads to this dialog, Yes writes the materials
    // without it. The cast relies on the form name expected here, and mrCancel closes the dialog
    // with nothing saved.
    responder.expectForm(QStringLiteral("F_Entidade2_Fornecedor_Material"), [](QDialog& d) {
        auto& material = static_cast<TF_Entidade2_Fornecedor_Material&>(d);
        EXPECT_EQ(material.Q_MaterialFornecedor.State(), dsInsert) << "No opens the dialog for one new material";
        EXPECT_TRUE(material.edtMaterial->isEnabled());
        return mrCancel;
    });
    f.b_AdicionaMaterialClick();
    EXPECT_EQ(f.Q_FornecedorMaterial.RecordCount(), 1);

    responder.expectMessage(pergunta, mrYes);
    f.b_AdicionaMaterialClick();
    // The three rows are joined in material order into one text. 9001 keeps the supplier's own
    // code SA-CX4030, which shows that an existing row is not overwritten, while 9002 and 9003
    // take their own number as the supplier's code.
    EXPECT_EQ(value(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || CODIGO_MATERIAL_FORNECEDOR || ':' ||"
                                   " CODIGO_UNIDADE_MEDIDA, ',') WITHIN GROUP (ORDER BY CODIGO_MATERIAL)"
                                   "  FROM ZELVA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 7301")),
              QStringLiteral("9001:SA-CX4030:UN,9002:9002:RL,9003:9003:RL"));
    EXPECT_EQ(f.Q_FornecedorMaterial.RecordCount(), 3);
    EXPECT_EQ(
        committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 7301")),
        QStringLiteral("1"))
        << "the entity detail commits, not the tab";

    responder.expectMessage(QStringLiteral("Todos os materiais desta família/grupo já foram adicionados"));
    EXPECT_THROW(f.b_AdicionaMaterialClick(), EAbort);
}

// The search box moves the list to the first row that matches: a code
// whole, a description by its start whatever the case; no match leaves
// the list where it was. A code box takes digits only.
TEST_F(FornecedorGrupo, TheSearchBoxMovesToTheFirstMatch)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    EXPECT_EQ(f.cbCampoFamilia->currentIndex(), 0);
    EXPECT_EQ(f.cbCampoMaterial->currentIndex(), 0);
    // `campo` is the index in the field box: 0 family code, 1 family description, 2 group code, 3
    // group description. `chave` is the row expected afterwards.
    struct Caso {
        int campo;
        const char* texto;
        const char* chave;
    };
    // The order matters, because a search without a match is recognised by the list staying on the
    // previous case's row. "9" is the start of both family codes but equals neither, so the list
    // stays on 93/931. "Fitas" is inside "Caixas e Fitas" but not at its start, so it does not
    // match either, and an empty text moves nothing.
    const Caso casos[] = {
        {0, "93", "93/931"},  {0, "9", "93/931"},        {1, "carnes", "91/911"}, {1, "EMB", "93/931"},
        {2, "911", "91/911"}, {3, "caixas e", "93/931"}, {3, "Fitas", "93/931"},  {1, "", "93/931"},
    };
    for (const Caso& c : casos) {
        f.cbCampoFamilia->setCurrentIndex(c.campo);
        // Changing the text is enough to run the search; no button or handler is called.
        f.edtPesquisaFamilia->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(chave(), QString::fromLatin1(c.chave)) << c.campo << ' ' << c.texto;
    }

    f.cbCampoFamilia->setCurrentIndex(0);
    ASSERT_NE(f.edtPesquisaFamilia->validator(), nullptr);
    QString letras = QStringLiteral("9a");
    int posicao = 0;
    // Invalid, rather than Intermediate, is what makes a line edit reject the keystroke.
    // `validate` takes both arguments by non-const reference, hence the two variables.
    EXPECT_EQ(f.edtPesquisaFamilia->validator()->validate(letras, posicao), QValidator::Invalid);
    f.cbCampoFamilia->setCurrentIndex(1);
    // A description needs letters, so choosing that field must remove the digit validator again.
    EXPECT_EQ(f.edtPesquisaFamilia->validator(), nullptr);

    grupos().Last();
    f.cbCampoMaterial->setCurrentIndex(1);
    f.edtPesquisaMaterial->setText(QStringLiteral("caixa"));
    EXPECT_EQ(f.Q_FornecedorMaterial.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(), QStringLiteral("9001"));
}

// A new material takes the material's code as the supplier's when none
// was typed, and is listed once saved; the same material twice is told by
// the constraint's name. A change leaves the material itself alone.
TEST_F(FornecedorGrupo, TheMaterialDialogAddsOnceAndChangesTheSuppliersData)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    grupos().Last();
    {
        TF_Entidade2_Fornecedor_Material d(f);
        // The arguments are supplier, family, group and material; -1 with true prepares a new
        // material in 93/931.
        d.PreparaDetalhe(kSerraAzul, 93, 931, -1, true);
        // FormShow reads this flag of the supplier form to choose between adding and changing, so
        // it must be set before the call.
        f.modifica = false;
        d.FormShow();
        d.Q_MaterialFornecedor.FieldByName(QStringLiteral("CODIGO_MATERIAL")).SetAsInteger(9002);
        // The exit handler fills the material's name and, as the supplier's code is still empty,
        // copies 9002 into it.
        d.edtMaterialExit(d.edtMaterial);
        EXPECT_EQ(d.Q_MaterialFornecedor.FieldByName(QStringLiteral("NOME_MATERIAL")).AsString(),
                  QStringLiteral("Fita adesiva 48mm"));
        EXPECT_EQ(d.Q_MaterialFornecedor.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(),
                  QStringLiteral("9002"));
        d.Q_MaterialFornecedor.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("RL"));
        d.B_GravaClick();
        EXPECT_EQ(d.result(), mrOk);
    }
    EXPECT_EQ(f.Q_FornecedorMaterial.RecordCount(), 2);
    // The list now holds 9001 and 9002 and stands on the one just saved.
    EXPECT_EQ(f.Q_FornecedorMaterial.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(), QStringLiteral("9002"));

    {
        TF_Entidade2_Fornecedor_Material d(f);
        d.PreparaDetalhe(kSerraAzul, 93, 931, -1, true);
        // 9001 is already sold by this supplier, so the save is refused and the row stays open for
        // another code.
        d.Q_MaterialFornecedor.FieldByName(QStringLiteral("CODIGO_MATERIAL")).SetAsInteger(9001);
        responder.expectMessage(QStringLiteral("Este material já está cadastrado."), mrOk, QStringLiteral("Mensagem"));
        EXPECT_THROW(d.B_GravaClick(), EAbort);
        EXPECT_EQ(d.Q_MaterialFornecedor.State(), dsEdit);
    }

    TF_Entidade2_Fornecedor_Material d(f);
    d.PreparaDetalhe(kSerraAzul, 93, 931, 9001, false);
    // With the flag set, FormShow locks the material box and its lookup button, because the
    // material identifies the row being changed.
    f.modifica = true;
    d.FormShow();
    EXPECT_FALSE(d.edtMaterial->isEnabled());
    EXPECT_FALSE(d.b_Material->isEnabled());
    d.Q_MaterialFornecedor.Edit();
    d.Q_MaterialFornecedor.FieldByName(QStringLiteral("DESCRICAO"))
        .SetAsString(QStringLiteral("Caixa 40x30 reforçada"));
    d.B_GravaClick();
    // One text checks both columns: the description is the new one, and the supplier's code, which
    // the dialog did not touch, is still SA-CX4030.
    EXPECT_EQ(
        value(QStringLiteral("SELECT CODIGO_MATERIAL_FORNECEDOR || '|' || DESCRICAO FROM ZELVA_MAT.MATERIAL_FORNECEDOR"
                             " WHERE CODIGO_FORNECEDOR = 7301 AND CODIGO_MATERIAL = 9001")),
        QStringLiteral("SA-CX4030|Caixa 40x30 reforçada"));
}

// Deleting materials asks first, then wants a selection; the selected
// ones go together and the others stay.
TEST_F(FornecedorGrupo, DeletingMaterialsTakesTheSelectedOnes)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    grupos().Last();
    responder.expectMessage(
        QStringLiteral("Deseja incluir todos os materiais pertencentes a família Embalagens e grupo Caixas e Fitas ?"),
        mrYes);
    // Brings the group from one material to three, 9001, 9002 and 9003, so that a partial
    // selection is possible.
    f.b_AdicionaMaterialClick();
    ASSERT_EQ(f.Q_FornecedorMaterial.RecordCount(), 3);
    // Without this, a row the grid already had selected would be deleted, and the branch for an
    // empty selection would not be reached.
    f.dbgMaterial->clearSelection();

    // Both messages belong to one click: the confirmation comes first, and the missing selection
    // is reported after Yes.
    responder.expectMessage(QStringLiteral("Deseja excluir o(s) registro(s)?"), mrYes);
    responder.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) materiais(es) !"));
    EXPECT_THROW(f.b_ExcluiMaterialClick(), EAbort);

    QItemSelectionModel& selecao = *f.dbgMaterial->selectionModel();
    // Rows 0 and 2 are 9001 and 9003. Select adds to what is already selected, so the second pass
    // keeps the first row, and a gap between them shows that the range in between is not taken.
    for (int linha : {0, 2})
        selecao.select(f.dbgMaterial->model()->index(linha, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    responder.expectMessage(QStringLiteral("Deseja excluir o(s) registro(s)?"), mrNo);
    f.b_ExcluiMaterialClick();
    EXPECT_EQ(f.Q_FornecedorMaterial.RecordCount(), 3);
    responder.expectMessage(QStringLiteral("Deseja excluir o(s) registro(s)?"), mrYes);
    // The rows are not selected again, so this also relies on the refused click above leaving the
    // selection as it was. 3 rows less 2 leaves 9002.
    f.b_ExcluiMaterialClick();
    ASSERT_EQ(f.Q_FornecedorMaterial.RecordCount(), 1);
    EXPECT_EQ(f.Q_FornecedorMaterial.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(), QStringLiteral("9002"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN")), QStringLiteral("0"));
}

}  // namespace
}  // namespace zelva::test
