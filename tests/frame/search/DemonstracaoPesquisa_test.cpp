/*
 * Runs the bank search demonstration against a test database with three banks, while a scripted
 * user answers the search dialog. The demonstration finds its dialog through the global
 * F_PesquisaGlobal5, which the fixture points at its own instance, and the line it returns is
 * compared for a picked, a searched and a cancelled run. A last test clears that global first and
 * expects an error.
 */
#include "frame/search/DemonstracaoPesquisa.h"

#include <functional>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/database/Database.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;

namespace {

// Written out of code order: the dialog orders the list itself.
const char* const kBancos =
    "INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (341, 'Itaú Unibanco S.A.', 'CNAB 240');\n"
    "INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (1, 'Banco do Brasil S.A.', 'CNAB 240');\n"
    "INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (237, 'Banco Bradesco S.A.', 'CNAB 500');\n";

QStringList gridColumn(const TDBGrid& grid, int column)
{
    QStringList rows;
    const QAbstractItemModel* model = grid.model();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->data(model->index(r, column)).toString();
    return rows;
}

class DemonstracaoPesquisaTest : public ::testing::Test {
protected:
    DemonstracaoPesquisaTest() : tdb(QString::fromUtf8(kBancos))
    {
        database.SetHandle(&tdb.connection());
        F_PesquisaGlobal5 = &dialogo;
    }
    // The destructor body runs before the members are destroyed, so the global is cleared while
    // dialogo still exists and does not dangle into the next test.
    ~DemonstracaoPesquisaTest() override { F_PesquisaGlobal5 = nullptr; }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Members are destroyed in reverse order, so the connection that database was given outlives
    // both database and the dialog.
    test::TestDatabase tdb;
    TDatabase database;  // "Data_Base"
    TF_PesquisaGlobal5 dialogo;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

TEST_F(DemonstracaoPesquisaTest, OpensTheBanksByNameAndTellsTheChoice)
{
    struct Case {
        const char* what;
        std::function<TModalResult(TF_PesquisaGlobal5&)> user;
        const char* line;
    };
    const Case cases[] = {
        {"picks the second row",
         [](TF_PesquisaGlobal5& d) {
             // Row index 1 of the list 1, 237, 341 is bank 237.
             d.DBGrid1->setCurrentIndex(d.DBGrid1->model()->index(1, 0));
             d.DBGrid1DblClick();
             return TModalResult(d.result());
         },
         "Banco escolhido: 237"},
        {"a word that finds one bank chooses it",
         [](TF_PesquisaGlobal5& d) {
             d.Word_Search->setText(QStringLiteral("unibanco"));
             d.B_LocalizaClick();
             return TModalResult(d.result());
         },
         "Banco escolhido: 341"},
        {"cancelled", [](TF_PesquisaGlobal5&) { return mrCancel; }, "Nenhum banco escolhido"},
    };
    for (const Case& c : cases) {
        QStringList codigos;
        QString campo, operador;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            // Read before the user acts, because a search may change the rows. The expected 1,
            // 237, 341 is therefore the list as it opened.
            codigos = gridColumn(*dialogo.DBGrid1, 0);
            campo = dialogo.ComboBox1->currentText();
            operador = dialogo.ComboBox2->currentText();
            return c.user(dialogo);
        });
        EXPECT_EQ(DemonstracaoPesquisa(), QString::fromUtf8(c.line)) << c.what;
        EXPECT_EQ(codigos, (QStringList{"1", "237", "341"})) << c.what;
        EXPECT_EQ(campo, QStringLiteral("NOME_BANCO")) << c.what;
        EXPECT_EQ(operador, QStringLiteral("Contendo")) << c.what;
    }
}

TEST_F(DemonstracaoPesquisaTest, RefusedOnceTheLibraryIsClosed)
{
    // The fixture has set the global, so it is cleared here; the error text must name the dialog
    // that is absent.
    F_PesquisaGlobal5 = nullptr;
    const QString erro = test::errorOf([] { (void)DemonstracaoPesquisa(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("F_PesquisaGlobal5"))) << erro.toStdString();
}

}  // namespace
