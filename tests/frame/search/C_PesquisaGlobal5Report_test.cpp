#include "frame/search/C_PesquisaGlobal5Report.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QTest>
#include <QToolButton>

#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::TestDatabase;

namespace {

const char* const kFornecedores =
    "CREATE TABLE ZELVA.FORN_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(40), ATIVO NUMBER(1));\n"
    "INSERT INTO ZELVA.FORN_T VALUES (1, 'Ana', 1);\n"
    "INSERT INTO ZELVA.FORN_T VALUES (2, 'Bruno', 1);\n"
    "INSERT INTO ZELVA.FORN_T VALUES (3, 'Carla', 0);\n"
    "INSERT INTO ZELVA.FORN_T VALUES (4, 'Davi', 1);\n"
    "CREATE TABLE ZELVA.PROD_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(40), INATIVO NUMBER(1));\n"
    "INSERT INTO ZELVA.PROD_T VALUES (1, 'Arroz', 0);\n"
    "INSERT INTO ZELVA.PROD_T VALUES (2, 'Feijão', 1);\n";

const QString kMultipla = QStringLiteral("SELECT 0 SEL, CD, NOME, ATIVO FROM ZELVA.FORN_T ORDER BY CD");

QStringList coluna(TQuery& q, const char* name)
{
    QStringList texts;
    const int field = fieldIndexOf(q, QString::fromLatin1(name));
    for (int r = 0; r < q.RecordCount(); ++r)
        texts << q.RowText(r, field);
    return texts;
}

class PesquisaMultipla : public ::testing::Test {
protected:
    PesquisaMultipla() : tdb(QString::fromUtf8(kFornecedores)) { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // The dialog set for a multi-select over the suppliers, their codes
    // (field 1, SEL being 0) returned.
    void multipla()
    {
        form.parametrosPesquisa.Sql = kMultipla;
        form.parametrosPesquisa.utilizaMultiplasSelecao = true;
        form.parametrosPesquisa.ResultField = 1;
    }

    TestDatabase tdb;
    TDatabase database;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    TF_PesquisaGlobal5Report form;
};

// The caller gets back the codes of the rows it ticked, whatever the
// select-all, clear-all and invert buttons did on the way; the cursor
// stays on its row through them; the parameters are reset after.
TEST_F(PesquisaMultipla, ReturnsTheKeysOfTheTickedRows)
{
    multipla();
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5Report"), [this](QDialog&) {
        EXPECT_FALSE(form.pnlMultiplasSelecao->isHidden());
        EXPECT_TRUE(form.grdColunSelecionado->Visible);
        EXPECT_EQ(form.grdColunSelecionado->DataBinding.FieldName.Value(), QStringLiteral("SEL"));
        EXPECT_EQ(coluna(form.Query, "NOME"), (QStringList{"Ana", "Bruno", "Davi"})) << "active rows first";
        EXPECT_EQ(form.ComboBox1->count(), 2) << "neither SEL nor ATIVO is a column to search";
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("NOME"));
        form.Query.SetRecNo(2);
        struct Step {
            QToolButton* button;
            const char* ticks;
        } const steps[] = {
            {form.b_SelecionarTodos, "111"},
            {form.b_DesmarcarTodos, "000"},
            {nullptr, "101"},  // rows 1 and 3 ticked by hand
            {form.b_InverterSelecao, "010"},
            {form.b_InverterSelecao, "101"},
        };
        for (const Step& s : steps) {
            if (s.button) {
                s.button->click();
            } else {
                form.AlternaMarca(0);
                form.AlternaMarca(2);
                form.Query.SetRecNo(2);
            }
            EXPECT_EQ(coluna(form.Query, "SEL").join(QString()), QString::fromLatin1(s.ticks));
            EXPECT_EQ(form.Query.RecNo(), 2) << "back on the row it was on";
        }
        form.B_OK->click();
        return form.result();
    });
    EXPECT_EQ(form.Open(), (QStringList{"1", "4"}));
    EXPECT_TRUE(form.parametrosPesquisa.Sql.isEmpty());
    EXPECT_EQ(form.parametrosPesquisa.DefaultField, 2);
    EXPECT_FALSE(form.Query.Active());
}

// A click on the tick column turns the row's tick over.
TEST_F(PesquisaMultipla, AClickOnTheTickColumnTurnsTheTickOver)
{
    multipla();
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5Report"), [this](QDialog&) {
        TcxGridDBTableView& grid = *form.cxGrid1DBTableView1;
        const QModelIndex marca = grid.model()->index(1, 0);
        const auto clica = [&] {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(marca).center());
        };
        clica();
        EXPECT_EQ(coluna(form.Query, "SEL").join(QString()), QStringLiteral("010"));
        clica();
        EXPECT_EQ(coluna(form.Query, "SEL").join(QString()), QStringLiteral("000"));
        return mrCancel;
    });
    EXPECT_EQ(form.Open(), std::nullopt);
}

// The active filter: only inactive ticked finds one row, which is chosen at
// once with every column of it, ticked or not; neither ticked is refused
// with the message, the list staying as it was.
TEST_F(PesquisaMultipla, TheActiveFilterAndItsChecks)
{
    multipla();
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5Report"), [this](QDialog&) {
        EXPECT_EQ(form.CampoAtivo(), QStringLiteral("ATIVO")) << "the caller named none: the result's ATIVO";
        EXPECT_FALSE(form.pnlAtivo->isHidden());
        form.chkAtivos->click();
        EXPECT_EQ(coluna(form.Query, "NOME"), (QStringList{"Ana", "Bruno", "Davi"}));
        EXPECT_EQ(form.result(), mrNone);
        form.chkInativos->click();
        return form.result();
    });
    responder.expectMessage(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    EXPECT_EQ(form.Open(), (QStringList{"0", "3", "Carla", "0"}));
}

// Inactive rows are drawn red once both situations show; the selected row
// white on dark blue; without an active column everything is black.
TEST_F(PesquisaMultipla, InactiveRowsAreRed)
{
    multipla();
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5Report"), [this](QDialog&) {
        form.chkInativos->click();
        EXPECT_EQ(coluna(form.Query, "NOME"), (QStringList{"Ana", "Bruno", "Carla", "Davi"}));
        const QStringList expected{"black", "black", "red", "black"};
        for (int row = 0; row < 4; ++row) {
            QColor font, brush;
            form.cxGrid1DBTableView1CustomDrawCell(row, false, font, brush);
            EXPECT_EQ(font, expected[row] == QLatin1String("red") ? QColor(Qt::red) : QColor(Qt::black)) << row;
        }
        QColor font, brush;
        form.cxGrid1DBTableView1CustomDrawCell(2, true, font, brush);
        EXPECT_EQ(font, QColor(Qt::white));
        EXPECT_EQ(brush, QColor(0x0A, 0x24, 0x6A));
        return mrCancel;
    });
    EXPECT_EQ(form.Open(), std::nullopt);
}

// Only a column named ATIVO switches the filter on: a name that merely
// holds the word, as INATIVO does, is a column like any other. Outside
// multi-select mode OK gives every field of the current row.
TEST_F(PesquisaMultipla, AColumnHoldingTheWordIsNotTheActiveColumn)
{
    form.parametrosPesquisa.Sql = QStringLiteral("SELECT CD, NOME, INATIVO FROM ZELVA.PROD_T ORDER BY CD");
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5Report"), [this](QDialog&) {
        EXPECT_TRUE(form.CampoAtivo().isEmpty());
        EXPECT_TRUE(form.pnlAtivo->isHidden());
        EXPECT_TRUE(form.pnlMultiplasSelecao->isHidden());
        EXPECT_FALSE(form.grdColunSelecionado->Visible);
        EXPECT_EQ(form.DataColumns[0]->DataBinding.FieldName.Value(), QStringLiteral("CD"));
        EXPECT_TRUE(form.DataColumns[2]->Visible) << "INATIVO shows";
        EXPECT_FALSE(form.DataColumns[3]->Visible);
        EXPECT_EQ(coluna(form.Query, "NOME"), (QStringList{"Arroz", "Feijão"}));
        QColor font, brush;
        form.cxGrid1DBTableView1CustomDrawCell(1, false, font, brush);
        EXPECT_EQ(font, QColor(Qt::black));
        form.Query.Last();
        form.OK1->trigger();
        return form.result();
    });
    EXPECT_EQ(form.Open(), (QStringList{"2", "Feijão", "1"}));
}

// A double click ticks the row it is on and chooses; Cancel gives no list
// and resets the parameters.
TEST_F(PesquisaMultipla, DoubleClickTicksAndChoosesCancelGivesNothing)
{
    multipla();
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5Report"), [this](QDialog&) {
        form.Query.SetRecNo(2);
        form.cxGrid1DBTableView1DblClick();
        return form.result();
    });
    EXPECT_EQ(form.Open(), QStringList{QStringLiteral("2")});

    multipla();
    form.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    form.parametrosPesquisa.EscondeCheckAtivoInativo = true;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5Report"), [this](QDialog&) {
        EXPECT_TRUE(form.chkAtivos->isHidden());
        EXPECT_EQ(form.Query.RecordCount(), 3) << "hidden, the checks still filter the active rows";
        form.Cancela1->trigger();
        return form.result();
    });
    EXPECT_EQ(form.Open(), std::nullopt);
    EXPECT_FALSE(form.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_TRUE(form.parametrosPesquisa.nomeCampoAtivo.isEmpty());
}

}  // namespace
