/*
 * Drives the details dialog without running it modally: the fixture builds the list row, the
 * instruction field and the title grid it is given, and a test types a code and a complement,
 * presses OK through the handler and reads the modal result. What is typed ends up in the current
 * row of the list. A refusal shows a message, which has to be announced to the responder before
 * the click.
 */
#include "platform/ui/DateEdit.h"
#include "receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

#include <QLineEdit>
#include <QStandardItemModel>

#include "platform/database/DataSource.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/instrucoes/InstrucaoFixture.h"
#include "receivables/instrucoes/ListaInstrucao.h"

namespace zelva::test {
namespace {

// The dialog over a list row being added, the instruction typed on the
// screen and a title grid of three rows.
class Detalhe : public Instrucoes {
protected:
    void SetUp() override
    {
        // The session comes first because the queries run on "Data_Base"; the row is appended
        // before the dialog is built, so the dialog opens on a row being added.
        Instrucoes::SetUp();
        DefineListaInstrucao(lista);
        AbreListaInstrucaoVazia(lista);
        lista.Append();
        fonte.SetDataSet(&lista);
        titulos.SetDataSet(&modelo);
        modelo.SQL.Add(QStringLiteral("SELECT 1 A FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL"));
        modelo.Open();
        titulos.setSelectionMode(QAbstractItemView::MultiSelection);
        titulos.setSelectionBehavior(QAbstractItemView::SelectRows);
        detalhe = std::make_unique<TF_Instrucao_Titulo_Detalhe>(fonte, instrucao, titulos);
        detalhe->FormShow();
    }
    void TearDown() override
    {
        // The dialog goes while the list, the grid and the session it was built on still exist.
        detalhe.reset();
        Instrucoes::TearDown();
    }
    TModalResult confirma(const char* codigo, const QString& complemento)
    {
        // The code is set before the click because it decides how the complement is checked.
        instrucao.setText(QString::fromLatin1(codigo));
        detalhe->DBEdit1->setText(complemento);
        detalhe->B_OKClick();
        return detalhe->ModalResult();
    }

    // Declared before the dialog that is built on them: members are destroyed in reverse order, so
    // the dialog goes first.
    TQuery lista{QStringLiteral("Data_Base")};
    TQuery modelo{QStringLiteral("Data_Base")};
    TDataSource fonte;
    QLineEdit instrucao;
    TDBGrid titulos;
    std::unique_ptr<TF_Instrucao_Titulo_Detalhe> detalhe;
};

TEST_F(Detalhe, TakesTheComplementThatFitsItsKind)
{
    // The lower edges pass: zero is not negative, and a text complement may be empty.
    EXPECT_EQ(confirma("9801", QStringLiteral("0")), mrOk);
    EXPECT_EQ(confirma("9702", QString()), mrOk);
    EXPECT_EQ(confirma("9701", QStringLiteral("15/01/2027")), mrOk);
}

// 9704 is of kind "N" but takes no complement: its "." is not checked.
TEST_F(Detalhe, LeavesTheDotOfAnInstructionWithoutComplement)
{
    EXPECT_EQ(confirma("9704", QStringLiteral(".")), mrOk);
}

TEST_F(Detalhe, RefusesANegativeNumberAndADayThatDoesNotExist)
{
    responder.expectMessage(QStringLiteral("Não são permitidos valores negativos!"));
    EXPECT_NE(confirma("9801", QStringLiteral("-3")), mrOk);
    responder.expectMessage(QStringLiteral("Data inválida. Por favor, verifique!"));
    EXPECT_NE(confirma("9701", QStringLiteral("31/02/2024")), mrOk);
}

TEST_F(Detalhe, DatesTheRowWithTheServersDay)
{
    // No step here writes DATA: the row is already dated once the dialog has opened. The disabled
    // control keeps the user from changing that day.
    EXPECT_EQ(toQDate(lista.FieldByName(QStringLiteral("DATA")).AsDateTime()), QDate::currentDate());
    EXPECT_FALSE(detalhe->AdrockDBDateTimeEdit1->isEnabled());
}

// A multi-title addition copies what was typed into the row, which the
// screen then gives every title.
TEST_F(Detalhe, CopiesTheComplementIntoTheRowForSeveralTitles)
{
    // Select adds to the selection rather than replacing it, so all three rows are chosen after
    // the loop.
    for (int linha = 0; linha < 3; ++linha)
        titulos.selectionModel()->select(titulos.model()->index(linha, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(confirma("9702", QStringLiteral("CARTÓRIO 2")), mrOk);
    EXPECT_EQ(lista.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("CARTÓRIO 2"));
}

}  // namespace
}  // namespace zelva::test
