// The financial distribution of a purchase-note item on the demo's note
// 6451 (November, company 2, a category that asks for the distribution and
// the equipment): item 6451 of 1.500,00 with its shares 6451 (1.000,00)
// and 6452 (350,00); note 6452's fuel item 6471 with share 6453. The
// item editor's page lists the shares and their totals; the distribution
// dialog checks each code as it is left; the post checks the account.
#include "purchasing/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QGroupBox>
#include <QToolButton>

#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

// The unified chart of accounts: account 3.6.03 (company 2) allows only
// object 40, which DEMO may not charge; 3.6.04 has no cost centre; 3.6.05
// has a cost centre and lists no object; 3.6.06 is of the revenue group.
const char* const kPlanoUnificado =
    "UPDATE ZELVA.CONFIG_ZELVA SET PLANO_CONTAS_UNIFICADO = 1;\n"
    "INSERT INTO ZELVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (40, 'OFICINA', 1);\n"
    "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)\n"
    "    SELECT E.CODIGO, E.DESCRICAO, 1, 1, E.GRUPO\n"
    "      FROM (SELECT '3.6.03' CODIGO, 'OFICINA' DESCRICAO, 3 GRUPO FROM DUAL\n"
    "            UNION ALL SELECT '3.6.04', 'TARIFAS', 3 FROM DUAL\n"
    "            UNION ALL SELECT '3.6.05', 'DIVERSAS', 3 FROM DUAL\n"
    "            UNION ALL SELECT '3.6.06', 'RECEITAS DIVERSAS', 1 FROM DUAL) E;\n"
    "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
    "POSSUI_CENTRO_CUSTO,\n"
    "       CODIGO_GRUPO_EMPENHO)\n"
    "    SELECT C.ID, 2, C.CONTA, C.CONTA, C.CENTRO, C.GRUPO\n"
    "      FROM (SELECT 3603 ID, '3.6.03' CONTA, 1 CENTRO, 3 GRUPO FROM DUAL\n"
    "            UNION ALL SELECT 3604, '3.6.04', 0, 3 FROM DUAL\n"
    "            UNION ALL SELECT 3605, '3.6.05', 1, 3 FROM DUAL\n"
    "            UNION ALL SELECT 3606, '3.6.06', 1, 1 FROM DUAL) C;\n"
    "INSERT INTO ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (3603, "
    "40);\n"
    "UPDATE ZELVA_FIS.CONTA_CONTABIL SET CODIGO_GRUPO_EMPENHO = 3 WHERE CODIGO_CONTA_CONTABIL IN (3101, 3102);\n";

// Opens the note's editor without showing it modally and keeps it in a member, so a test can work
// step by step on the item, its shares and the share's dialog. A test calls abre first; editor,
// partes, daParte, total and dialogo all go through the editor that abre creates.
class Distribuicao : public SessaoNotas {
protected:
    // The script goes on to the base session, so a derived fixture can start from other data with
    // the same helpers.
    explicit Distribuicao(const QString& script = QString()) : SessaoNotas(script) {}

    // The item editor on the item of the note, in edit, as the header
    // editor's modify button opens it.
    TF_NotasEntradaDetalheItem& abre(double nota, double item)
    {
        // The browser lists company 2 in November, the period of the notes used here; the dates
        // count only once the list is executed again, and only then can vaiPara find the note.
        lista(2);
        notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        notas->b_executaClick();
        vaiPara(nota);
        // The editor is built on the browser, so the browser has to stand on the right note before
        // this.
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
        detalhe->AbreItens();
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference does not allow.
        EXPECT_TRUE(detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {item})) << item;
        TF_NotasEntradaDetalheItem& e = *detalhe->ItemEditor;
        // The form is given its table and the row is put in edit before FormShow, so that it shows
        // with the item already being edited.
        e.MainTable = &detalhe->Q_Item_Entrada;
        detalhe->Q_Item_Entrada.Edit();
        e.FormShow();
        return e;
    }
    // Valid only after abre, and only until the next abre replaces the editor.
    TF_NotasEntradaDetalheItem& editor() { return *detalhe->ItemEditor; }
    TQuery& partes() { return editor().Q_Objeto_Custo_Empenho; }
    // Reads the current row of the shares; a test moves to the share it means first, through
    // Locate or dialogo.
    TField& daParte(const char* nome) { return partes().FieldByName(QString::fromLatin1(nome)); }
    // Gives the plain amount with a point, "1450.00"; the labels and DisplayText use the local
    // form, "1.450,00".
    QString total(const char* coluna)
    {
        return editor().Q_Total_Custo.FieldByName(QString::fromLatin1(coluna)).AsCurrency().toString();
    }
    // The dialog on the share, in edit, as "Modifica" shows it.
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& dialogo(double parte)
    {
        // The dialog edits the current row, so the share is located before it is put in edit.
        EXPECT_TRUE(partes().Locate(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), {parte})) << parte;
        TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = editor().ObjetoCustoDetalhe();
        d.MainTable = &partes();
        partes().Edit();
        // Called directly instead of showing the dialog, so the test keeps control and can call
        // the dialog's handlers one at a time.
        d.FormShow();
        return d;
    }
    // coluna is placed in the SELECT as it is, so it may be an expression that joins several
    // columns. The value comes from the table, not from the editor's query, and so shows only what
    // was really written.
    QString daTabela(double parte, const char* coluna)
    {
        return value(
            QStringLiteral("SELECT %1 FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = %2")
                .arg(QString::fromLatin1(coluna))
                .arg(parte));
    }
    void TearDown() override
    {
        // The editor was built on the base session's browser, so it is destroyed before the base
        // tears that down.
        detalhe.reset();
        SessaoNotas::TearDown();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;
};

// Runs the same helpers with the unified chart of accounts switched on, where a share's code is
// treated as an account.
class DistribuicaoUnificada : public Distribuicao {
protected:
    DistribuicaoUnificada() : Distribuicao(QString::fromUtf8(kPlanoUnificado)) {}
};

// The item is worth 1.500,00 and its shares come to 1.000,00 + 350,00 + 100,00 = 1.450,00, which
// leaves 50,00.
TEST_F(Distribuicao, ThePageListsEveryShareAndCountsWhatItLists)
{
    // A share without a commitment is listed and counted like the others.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
        "       CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (6459, 6451, 9001, 2, 20, "
        "100);\n"));
    TF_NotasEntradaDetalheItem& e = abre(6451, 6451);
    EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet2)));
    EXPECT_EQ(partes().RecordCount(), 3);
    // The title depends on the chart of accounts; with the unified one the same column is headed
    // "Conta Contábil".
    EXPECT_EQ(e.DBGrid1->Columns[2].Title.Caption.Value(), QStringLiteral("Empenho"));
    EXPECT_TRUE(e.b_modify_obj_custo_empenho->isEnabled());
    EXPECT_EQ(total("VALOR_DISTRIBUIDO"), QStringLiteral("1450.00"));
    EXPECT_EQ(total("A_DISTRIBUIR"), QStringLiteral("50.00"));
    // The descriptions come from the share's codes, so the test first moves to a share that has
    // both.
    ASSERT_TRUE(partes().Locate(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), {6451}));
    EXPECT_EQ(daParte("DESCRICAO_EMPENHO").AsString(), QStringLiteral("MATERIAL DE CONSUMO"));
    EXPECT_EQ(daParte("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("ADMINISTRAÇÃO"));
    EXPECT_EQ(daParte("VALOR").DisplayText(), QStringLiteral("1.000,00"));
}

// With nothing to modify the button is off, but the totals still have a row: the whole 1.500,00 is
// left to distribute.
TEST_F(Distribuicao, AnItemWithoutSharesCannotBeModified)
{
    // Done before the editor opens, so that it finds the item already without shares.
    run(QStringLiteral("DELETE FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6451;\n"));
    TF_NotasEntradaDetalheItem& e = abre(6451, 6451);
    EXPECT_FALSE(e.b_modify_obj_custo_empenho->isEnabled());
    EXPECT_EQ(total("A_DISTRIBUIR"), QStringLiteral("1500.00"));
}

// A_DISTRIBUIR by hand, over an item of 1.300,00 (goods 1.234,56), 10,00 of
// expenses and 5,55 of freight on a note of 3.000,00 of goods, with
// 1.200,00 distributed.
TEST_F(Distribuicao, TheRemainingAmountTakesTheNoteDiscountOnlyWithoutItemDiscounts)
{
    // The second item brings the goods to 1.234,56 + 1.765,44 = 3.000,00, the note's total, so the
    // edited item's part of the note's discount is easy to work out.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 1300, VALOR_MERCADORIA = 1234.56, DESPESAS_ACESSORIAS = 10,\n"
        "       VALOR_FRETE = 5.55 WHERE ID_ITEM_ENTRADA = 6451;\n"
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 3000, VALOR_SERVICO = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = "
        "6451;\n"
        "UPDATE ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = 200 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 6452;\n"
        "INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
        "CODIGO_ALMOXARIFADO,\n"
        "       VALOR_MERCADORIA, VALOR_TOTAL, VALOR_DESCONTO_ITEM) VALUES (6459, 6451, 9002, 2, 1765.44, 1765.44, "
        "0);\n"));
    // The cases run in this order on the same rows and build on each other: the note's discount of
    // 100,00 set by the second is still there in the third and fourth, and the fourth takes back
    // the other item's discount that the third set.
    struct Caso {
        const char* nome;
        const char* script;        // the note's discounts as this case has them
        const char* descontoItem;  // the edited item's own discount, as the editor holds it
        const char* aDistribuir;
        const char* aDistribuirProporcional;  // A_DISTRIBUIR_
    } casos[] = {
        // 1.300,00 + 10,00 + 5,55 - 1.200,00.
        {"no discount", "UPDATE ZELVA_MAT.NOTA_ENTRADA SET DESCONTOS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 6451;\n",
         nullptr, "115.55", "115.55"},
        // 100,00 x 1.234,56 / 3.000,00 = 41,15 of the goods; 43,33 of the total.
        {"note discount", "UPDATE ZELVA_MAT.NOTA_ENTRADA SET DESCONTOS = 100 WHERE SEQUENCIAL_NOTA_ENTRADA = 6451;\n",
         nullptr, "74.40", "72.22"},
        {"discount of another item",
         "UPDATE ZELVA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 3 WHERE ID_ITEM_ENTRADA = 6459;\n", nullptr, "115.55",
         "72.22"},
        {"discount of the item itself",
         "UPDATE ZELVA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 0 WHERE ID_ITEM_ENTRADA = 6459;\n", "5", "115.55",
         "72.22"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        run(QString::fromLatin1(c.script));
        // abre builds the new editor before the old one is replaced; the reset makes sure that the
        // previous case's editor is gone first.
        detalhe.reset();
        TF_NotasEntradaDetalheItem& e = abre(6451, 6451);
        // The item's own discount stays in the pending edit and is not stored, so the distribution
        // is opened again to take it from the editor.
        if (c.descontoItem) {
            detalhe->Q_Item_Entrada.FieldByName(QStringLiteral("VALOR_DESCONTO_ITEM"))
                .SetAsString(QString::fromLatin1(c.descontoItem));
            e.AbreDistribuicao();
        }
        // 1.000,00 of the first share and the 200,00 set above for the second.
        EXPECT_EQ(total("VALOR_DISTRIBUIDO"), QStringLiteral("1200.00"));
        // 115,55 - 41,15 = 74,40 with the note's discount alone. Once an item has a discount of
        // its own, whether this one or another, the note's discount is left out and the amount is
        // 115,55 again; the item's own 5,00 is not taken off here.
        EXPECT_EQ(total("A_DISTRIBUIR"), QString::fromLatin1(c.aDistribuir));
        // Takes off the note's discount in proportion to the item's total, 100,00 x 1.300,00 /
        // 3.000,00 = 43,33, so 115,55 - 43,33 = 72,22. Item discounts make no difference to this
        // column.
        EXPECT_EQ(total("A_DISTRIBUIR_"), QString::fromLatin1(c.aDistribuirProporcional));
        // The item's 1.300,00 plus the 10,00 of expenses; the freight of 5,55 counts in what is
        // left to distribute but not here.
        EXPECT_EQ(total("VALOR_TOTAL"), QStringLiteral("1310.00"));
        // Drops the pending edit, so the discount typed in one case does not reach the next.
        detalhe->Q_Item_Entrada.Cancel();
    }
}

// The dialog's save writes the share at once; the totals are read again
// from the stored shares.
TEST_F(Distribuicao, ASavedShareIsReadBackFromItsTable)
{
    // Follows one change through its stages: typed, left, saved, read back. The labels may move
    // only at the last one.
    abre(6451, 6451);
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = dialogo(6452);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes da Distribuição Financeira"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Empenho"));
    // 1.000,00 + 350,00 are distributed, and 150,00 of the item's 1.500,00 are left.
    EXPECT_EQ(d.DBText3->text(), QStringLiteral("1.350,00"));
    EXPECT_EQ(d.DBText4->text(), QStringLiteral("150,00"));
    EXPECT_TRUE(d.pnlbem->isVisibleTo(&d)) << "the category asks for the equipment";
    EXPECT_FALSE(d.gpbFrotas->isVisibleTo(&d)) << "boxes are no fuel";

    daParte("VALOR").SetAsString(QStringLiteral("500"));
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_EQ(d.DBText4->text(), QStringLiteral("150,00")) << "the value typed counts once saved";
    // Good 390 is typed by its code; the save has to turn it into the key 6390.
    daParte("CODIGO_BEM").SetAsInteger(390);
    d.B_GravaClick();
    EXPECT_EQ(daTabela(6452, "VALOR || '|' || ID_BEM || '|' || CODIGO_OBJETO_CUSTO"), QStringLiteral("500|6390|20"));
    // The labels are brought up to date by this call: 1.000,00 + 500,00 covers the whole item and
    // leaves 0,00.
    d.Atualiza_Valores();
    EXPECT_EQ(d.DBText3->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(d.DBText4->text(), QStringLiteral("0,00"));
}

// The grid's "Adiciona" starts a share at the amount left; nothing is
// written until the dialog saves it.
TEST_F(Distribuicao, ANewShareStartsAtTheRemainingAmountAndTakesTheItemsKeys)
{
    // The note's shares come to 1.350,00 of 1.500,00, so the new one is offered 150,00.
    abre(6451, 6451);
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = editor().ObjetoCustoDetalhe();
    // The dialog is filled and saved inside AdicionaObjetoCusto, while this scope is still alive,
    // so the lambda may hold the locals by reference.
    responder.expectForm(QStringLiteral("F_NotasEntradaDetalheItemObjetoCustoDetalhe"), [&](QDialog&) {
        // The row is only being inserted when the dialog opens; the amount is already in it, while
        // the codes are left to the user.
        EXPECT_EQ(partes().State(), dsInsert);
        EXPECT_EQ(daParte("VALOR").AsCurrency().toString(), QStringLiteral("150.00"));
        daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.6.02"));
        daParte("CODIGO_OBJETO_CUSTO").SetAsInteger(20);
        d.B_GravaClick();
        return mrOk;
    });
    editor().AdicionaObjetoCusto();
    // The note, material and warehouse were not typed in the dialog, so finding the row by them
    // shows that they came from the item. Keys from 100000 on separate the new share from the
    // seeded ones.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT COUNT(*) || '|' || MIN(ID_OBJETO_CUSTO_ITEM_ENTRADA) || '|' || SUM(VALOR)\n"
                  "  FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = 6451 AND CODIGO_MATERIAL = 9001 AND CODIGO_ALMOXARIFADO = 2\n"
                  "   AND ID_OBJETO_CUSTO_ITEM_ENTRADA >= 100000")),
              QStringLiteral("1|100000|150"));
    // The two seeded shares plus the new one, whose 150,00 leaves nothing to distribute.
    EXPECT_EQ(partes().RecordCount(), 3);
    EXPECT_EQ(total("A_DISTRIBUIR"), QStringLiteral("0.00"));
}

// Each case writes a code and calls the exit handler of its edit. A refusal shows its message and
// raises EAbort; an accepted code raises nothing.
TEST_F(Distribuicao, TheCodesAreCheckedAsTheirEditsAreLeft)
{
    abre(6451, 6451);
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = dialogo(6451);
    // The scripts stay in force for the cases after them, so the order counts: the "not financial"
    // case has to activate 3.6.01 again, or the deactivated refusal would come first.
    struct Caso {
        const char* nome;
        const char* sql;      // run before the check
        // Set straight in the field, without running the commitment's own check, so the case tests
        // only the cost object against it.
        const char* empenho;  // the share's commitment, when the case sets it
        const char* coluna;
        const char* valor;
        // Chooses the handler for the case, so one loop can cover the three edits.
        void (TF_NotasEntradaDetalheItemObjetoCustoDetalhe::*saida)(QObject*);
        const char* mensagem;  // nullptr: accepted
    } casos[] = {
        {"commitment of the company", nullptr, nullptr, "CODIGO_EMPENHO", "3.6.01",
         &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit, nullptr},
        {"commitment of the head company only", nullptr, nullptr, "CODIGO_EMPENHO", "3.1.01",
         &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit,
         "Empenho não cadastrado ou não permitido para o usuário!"},
        {"deactivated commitment", "UPDATE ZELVA_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = '3.6.01'", nullptr,
         "CODIGO_EMPENHO", "3.6.01", &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit,
         "Empenho Desativado!!"},
        {"commitment not financial",
         "UPDATE ZELVA_GER.EMPENHO SET ATIVO = 1, TIPO_EMPENHO_FINANCEIRO = 0 WHERE CODIGO_EMPENHO = '3.6.01'", nullptr,
         "CODIGO_EMPENHO", "3.6.01", &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit,
         "Empenho não ativado para Financeiro!!"},
        {"cost object of the user for the commitment", nullptr, "3.6.02", "CODIGO_OBJETO_CUSTO", "20",
         &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit, nullptr},
        {"cost object the commitment does not take", nullptr, "3.6.01", "CODIGO_OBJETO_CUSTO", "20",
         &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit,
         "Objeto Custo não cadastrado ou não permitido para o usuário!"},
        {"inactive cost object of the user",
         "INSERT INTO ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (30, 1);\n"
         "INSERT INTO ZELVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, "
         "CODIGO_EMPRESA)\n"
         "    VALUES ('3.6.02', 30, 3602, 2)",
         "3.6.02", "CODIGO_OBJETO_CUSTO", "30", &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit,
         "Objeto de Custo não esta Ativo!!"},
        {"unknown good", nullptr, nullptr, "CODIGO_BEM", "999",
         &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4Exit, "ATENÇÃO: O Bem não foi localizado !"},
        {"inactive good", "UPDATE ZELVA_FRO.EQUIPAMENTO SET ATIVO_INATIVO = 'I' WHERE ID_BEM = 6304", nullptr,
         "CODIGO_BEM", "304", &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4Exit,
         "ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The scripts in the table have no final semicolon; it is added here.
        if (c.sql)
            run(QString::fromUtf8(c.sql) + QStringLiteral(";\n"));
        // All cases work on the same share, which is put in edit again only if the previous case
        // left it out of that state.
        if (partes().State() != dsEdit)
            partes().Edit();
        // The commitment goes in before the object, because the object's check depends on it: 20
        // is accepted with 3.6.02 and refused with 3.6.01.
        if (c.empenho)
            daParte("CODIGO_EMPENHO").SetAsString(QString::fromLatin1(c.empenho));
        daParte(c.coluna).SetAsString(QString::fromLatin1(c.valor));
        if (c.mensagem) {
            // The message has to be expected before the handler runs, since it is shown inside the
            // call.
            responder.expectMessage(QString::fromUtf8(c.mensagem));
            EXPECT_THROW((d.*c.saida)(nullptr), EAbort);
        } else {
            EXPECT_NO_THROW((d.*c.saida)(nullptr));
        }
    }
    // The codes of the last case are dropped without being stored.
    partes().Cancel();
}

// A good of the head company is taken and charges its own cost object; a
// good code of 0 runs no look-up and sets the cost object to 0, which the
// cost-object check then refuses; clearing the good leaves the object.
TEST_F(Distribuicao, TheGoodBringsItsCostObject)
{
    abre(6451, 6451);
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = dialogo(6451);
    // The share starts with object 10 and ends with 20, so the object really comes from the good
    // and is not just left over.
    daParte("CODIGO_BEM").SetAsInteger(304);
    d.DBEdit4Exit(d.DBEdit4);
    EXPECT_EQ(daParte("DESCRICAO_BEM").AsString(), QStringLiteral("CAVALO MECÂNICO 6X2 IJK 5F67"));
    EXPECT_EQ(daParte("CODIGO_OBJETO_CUSTO").AsInteger(), 20);
    EXPECT_EQ(daParte("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("COMERCIAL"));

    // An empty code is not the same as 0: here the object stays at 20, below it is replaced.
    daParte("CODIGO_BEM").Clear();
    d.DBEdit4Exit(d.DBEdit4);
    EXPECT_EQ(daParte("CODIGO_OBJETO_CUSTO").AsInteger(), 20);

    daParte("CODIGO_BEM").SetAsInteger(0);
    // The good's handler goes on to check the cost object, so the refusal of the object comes out
    // of the good's edit.
    responder.expectMessage(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"));
    EXPECT_THROW(d.DBEdit4Exit(d.DBEdit4), EAbort);
    // The failed check does not restore the previous object; the 0 stays in the pending row until
    // Cancel.
    EXPECT_EQ(daParte("CODIGO_OBJETO_CUSTO").AsString(), QStringLiteral("0"));
    partes().Cancel();
}

// The counterpart of the share of boxes, whose dialog hides this group: here the item is a fuel,
// so the dialog shows the fleet's data.
TEST_F(Distribuicao, AFuelShareShowsTheFleetGroup)
{
    abre(6452, 6471);
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = dialogo(6453);
    EXPECT_TRUE(d.VerificaMaterialCombustivel());
    EXPECT_TRUE(d.gpbFrotas->isVisibleTo(&d));
    // The odometer is shown with the local thousands point.
    EXPECT_EQ(d.edtKMAtual->text(), QStringLiteral("152.340"));
    EXPECT_EQ(d.DBText5->text(), QStringLiteral("100,00"));
    EXPECT_EQ(d.DBEdit4->text(), QStringLiteral("301"));
    // The share covers the whole fuel item, so nothing is left.
    EXPECT_EQ(d.DBText4->text(), QStringLiteral("0,00"));
    partes().Cancel();
}

// The rows a search lists, each as its columns joined by '|', and the one
// chosen (the row whose first column starts with escolha; none: Cancel).
QStringList pesquisaDaParte(ScriptedResponder& responder, const std::function<void()>& clique, const QString& escolha)
{
    // Filled from inside the dialog's answer through a reference, so clique has to open the search
    // before this function returns.
    QStringList linhas;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& dialogo) {
        auto& p = dynamic_cast<TF_PesquisaGlobal&>(dialogo);
        TQuery& q = p.Query;
        // Stays false when escolha is empty or matches no row; the search is then cancelled and
        // the share is left as it was.
        bool achou = false;
        // The loop stops on the chosen row to leave the query standing there, so the list returned
        // ends at that row. To compare a full list, call with an empty escolha.
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList colunas;
            for (int i = 0; i < q.FieldCount(); ++i)
                colunas << q.Fields(i).AsString();
            linhas << colunas.join(u'|');
            if (!escolha.isEmpty() && !achou && colunas.front().startsWith(escolha))
                achou = true;
            if (achou)
                break;
        }
        if (!achou) {
            p.Cancela1Click();
            return p.result();
        }
        // OK takes the row the query stands on, which is why the loop must not move past it.
        p.OK1Click();
        return p.result();
    });
    clique();
    return linhas;
}

// The equipment search lists the goods of every company; the commitment
// and cost-object searches only what the user may charge for the note's
// company.
TEST_F(Distribuicao, TheSearchesListWhatTheUserMayCharge)
{
    // Adds a good of company 3, so that the equipment search has one from outside the note's
    // company to list.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES (7001, 701, 3, 'TRATOR');\n"
        "INSERT INTO ZELVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ID_BEM, ATIVO_INATIVO)\n"
        "    VALUES (7001, 'Trator', 7001, 'A');\n"));
    abre(6451, 6451);
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = dialogo(6451);
    // The clicks are wrapped because the search opens inside them, after the helper has registered
    // its answer.
    const auto bem = [&d] { d.b_equipamentoClick(); };
    const auto empenho = [&d] { d.b_empenhoClick(); };
    const auto objeto = [&d] { d.b_objeto_custoClick(); };
    // Good 701 is listed although the note belongs to company 2. The last column is empty for
    // goods without a plate.
    EXPECT_EQ(pesquisaDaParte(responder, bem, QString()),
              (QStringList{QStringLiteral("CAMINHÃO TRUCK BAÚ ABC 1D23|301|ABC 1D23"),
                           QStringLiteral("CAVALO MECÂNICO 6X2 IJK 5F67|304|IJK 5F67"),
                           QStringLiteral("CÂMARA FRIA 1|390|"), QStringLiteral("TRATOR|701|")}));
    (void)pesquisaDaParte(responder, bem, QStringLiteral("CÂMARA"));
    // Choosing a row fills the code, the description and the good's cost object in one go, as
    // typing the code does.
    EXPECT_EQ(daParte("CODIGO_BEM").AsInteger(), 390);
    EXPECT_EQ(daParte("DESCRICAO_BEM").AsString(), QStringLiteral("CÂMARA FRIA 1"));
    EXPECT_EQ(daParte("CODIGO_OBJETO_CUSTO").AsInteger(), 20) << "the good's own object";

    QStringList empenhos = pesquisaDaParte(responder, empenho, QString());
    // Sorted before comparing, so the test does not depend on the order in which the search lists
    // the commitments.
    empenhos.sort();
    EXPECT_EQ(empenhos, (QStringList{QStringLiteral("MANUTENÇÃO DE FROTA|3.6.01"),
                                     QStringLiteral("MATERIAL DE CONSUMO|3.6.02")}));
    // The object search depends on the share's commitment: with 3.6.01 only object 10 is offered.
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.6.01"));
    EXPECT_EQ(pesquisaDaParte(responder, objeto, QString()), (QStringList{QStringLiteral("ADMINISTRAÇÃO|10")}));
    partes().Cancel();
}

// Under "METODO_C" only the codes' existence and flags count.
TEST_F(Distribuicao, MethodCChecksOnlyThatTheCodesExist)
{
    // Set before the editor opens, so the whole test runs under this method.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CALCULO_FATURAMENTO = 'METODO_C';\n"));
    abre(6451, 6451);
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = dialogo(6451);
    // The same code is refused by the normal check because it belongs to the head company only.
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.01"));
    EXPECT_NO_THROW(d.DBEdit2Exit(d.DBEdit2)) << "a commitment of no link of the company";
    // Object 30 is refused for being inactive and not for lacking a link to the user: the flag
    // still counts here.
    daParte("CODIGO_OBJETO_CUSTO").SetAsInteger(30);
    responder.expectMessage(QStringLiteral("Objeto de Custo não esta Ativo!!"));
    EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
    // No such commitment exists, and that is still refused; the message is the one also used for a
    // code the user may not charge.
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("9.9.99"));
    responder.expectMessage(QStringLiteral("Empenho não cadastrado ou não permitido para o usuário!"));
    EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
    partes().Cancel();
}

// Outside the unified chart the post checks no account.
TEST_F(Distribuicao, ThePostFillsTheGoodAndChecksNoAccount)
{
    // Saves through the query itself, without the dialog's exit checks, to show what the post does
    // on its own.
    abre(6451, 6451);
    dialogo(6451);
    // In this fixture 3.6.06 is not set up as an account; the post goes through all the same. With
    // the unified chart the same code is refused.
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.6.06"));
    // The post looks the good up by its code to fill ID_BEM; with no match it leaves the key empty
    // and does not fail.
    daParte("CODIGO_BEM").SetAsInteger(999);
    partes().Post();
    EXPECT_TRUE(daParte("ID_BEM").IsNull()) << "no good of that code";
    // The row was already posted, so Cancel would have nothing to undo; CancelUpdates drops the
    // posted change.
    partes().CancelUpdates();
}

// One allowed object fills and locks the field, whoever may charge it; an
// account without cost centre clears and locks it; an account that lists
// no object takes only the user's own.
TEST_F(DistribuicaoUnificada, TheAccountDecidesTheCostObject)
{
    // The accounts are tried in an order that makes the field change state each time it matters:
    // free, locked with a value, locked and empty, then free again.
    TF_NotasEntradaDetalheItem& e = abre(6451, 6451);
    EXPECT_EQ(e.DBGrid1->Columns[2].Title.Caption.Value(), QStringLiteral("Conta Contábil"));
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& d = dialogo(6451);
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Conta Contábil"));
    EXPECT_FALSE(d.DBEdit1->isReadOnly()) << "3.6.02 takes two objects";

    // Account 3.6.03 lists only object 40, which is filled in without the user typing it.
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.6.03"));
    d.DBEdit2Exit(d.DBEdit2);
    EXPECT_EQ(daParte("CODIGO_OBJETO_CUSTO").AsInteger(), 40);
    EXPECT_EQ(daParte("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("OFICINA"));
    EXPECT_TRUE(d.DBEdit1->isReadOnly());
    EXPECT_FALSE(d.b_objeto_custo->isEnabled());
    // DEMO may not charge object 40, yet the check passes because the account leaves no other
    // choice.
    EXPECT_NO_THROW(d.DBEdit1Exit(d.DBEdit1)) << "the account imposes it";

    // The 40 from the previous account has to go, or it would stay in a field the user can no
    // longer change.
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.6.04"));
    d.DBEdit2Exit(d.DBEdit2);
    EXPECT_TRUE(daParte("CODIGO_OBJETO_CUSTO").IsNull());
    EXPECT_TRUE(d.DBEdit1->isReadOnly());

    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.6.05"));
    d.DBEdit2Exit(d.DBEdit2);
    // The lock belongs to the account and not to the dialog: moving to 3.6.05 opens the field
    // again.
    EXPECT_FALSE(d.DBEdit1->isReadOnly());
    daParte("CODIGO_OBJETO_CUSTO").SetAsInteger(20);
    EXPECT_NO_THROW(d.DBEdit1Exit(d.DBEdit1));
    // The same object 40 that was accepted under 3.6.03 is refused here: with no list on the
    // account, the user's own rights decide.
    daParte("CODIGO_OBJETO_CUSTO").SetAsInteger(40);
    responder.expectMessage(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"));
    EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
    partes().Cancel();
}

// The account is checked when the row is posted, so the rule holds even if the dialog's edits were
// never left.
TEST_F(DistribuicaoUnificada, ThePostChecksTheAccount)
{
    abre(6451, 6451);
    // Called for its effect only: it stands on the share and puts it in edit.
    dialogo(6451);
    // The first case fails on the object and the other two on the account itself, with the same
    // message for an account of the wrong group and for one that does not exist.
    struct Caso {
        const char* nome;
        const char* empenho;
        int objeto;  // 0: none
        const char* mensagem;
    } casos[] = {
        {"object the account does not allow", "3.6.02", 40,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"account of another group", "3.6.06", 0,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano "
         "de Contas! "},
        {"no account of the company", "9.9.99", 0,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano "
         "de Contas! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (partes().State() != dsEdit)
            partes().Edit();
        daParte("CODIGO_EMPENHO").SetAsString(QString::fromLatin1(c.empenho));
        // The object is written in every case, with Clear when there is none, because the refused
        // values of the previous case are still in the row.
        if (c.objeto)
            daParte("CODIGO_OBJETO_CUSTO").SetAsInteger(c.objeto);
        else
            daParte("CODIGO_OBJETO_CUSTO").Clear();
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(partes().Post(), EAbort);
        // A refused post leaves the row in edit with its values, so the user can correct it and
        // post again.
        EXPECT_EQ(partes().State(), dsEdit);
    }
    // The head company's account is the branch's too; without cost centre
    // the object goes.
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.02"));
    daParte("CODIGO_OBJETO_CUSTO").SetAsInteger(20);
    // Must go through without a message: 3.1.02 is an account of the head company and is accepted
    // on a note of company 2.
    partes().Post();
    partes().Edit();
    daParte("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.6.04"));
    // Object 20 is typed on purpose for an account that has no cost centre; the post clears it
    // instead of refusing the row.
    daParte("CODIGO_OBJETO_CUSTO").SetAsInteger(20);
    partes().Post();
    EXPECT_TRUE(daParte("CODIGO_OBJETO_CUSTO").IsNull());
    // Two posts have gone through by now, so the changes are dropped with CancelUpdates and not
    // with Cancel.
    partes().CancelUpdates();
}

}  // namespace
}  // namespace zelva::test
