/*
 * Drives the title editor against a test database to check how a payable title's value is split
 * over commitments and cost objects. Each test opens title 2010 or 2020, acts through the editor's
 * buttons, its methods or the row dataset, and compares stored rows and dataset states with fixed
 * figures. Title 2020 comes from entry note 505 and takes its rows from the note's distribution,
 * while the rows of 2010 are added and deleted by hand. Messages and dialogs are scripted on the
 * responder before the action that raises them. Changed rights and grants arrive as SQL through
 * the constructor of a derived fixture.
 */
#include "payables/TituloPagarDistribuicao.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "payables/SessaoCompanheiros.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"

namespace zelva {
namespace {

// Each result row is compared as one string with its columns joined by "|". The descending order
// on VALOR fixes which row comes first, so the list comparisons do not depend on the order the
// database happens to return.
const char* const kCustos2020 =
    "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM FROM ZELVA_FIN.CUSTO_TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = 2020 ORDER BY VALOR DESC";

class Distribuicao : public test::SessaoCompanheiros {
protected:
    // Reads the stored value rather than the dataset's field, so a test can tell a typed value
    // from a saved one. Without a row, value(0) gives an empty string instead of failing on the
    // index.
    QString valor2020() { return linhas(QStringLiteral("SELECT VALOR_TITULO FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2020")).value(0); }
};

TEST_F(Distribuicao, TheCheckComparesTheStoredRowsToTheCent)
{
    executa(QStringLiteral("UPDATE ZELVA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1"));
    abreTitulo(2020);
    EXPECT_NO_THROW(editor().Verifica_Rateio()) << "1800 + 1200 is the title's 3000";
    // 1800 + 1199.99 = 2999.99, one cent short of 3000, which is the smallest difference the check
    // has to catch.
    executa(QStringLiteral("UPDATE ZELVA_FIN.CUSTO_TITULO_PAGAR SET VALOR = 1199.99 WHERE ID_CUSTO_TITULO_PAGAR = 21"));
    // Leaves edit mode first, so that the dsEdit expected below can be put down to the check and
    // not to the way the title was opened.
    titulo().Cancel();
    responder.expectMessage(QStringLiteral("O total do rateio custo ( 2.999,99 ) não confere com o \r\nvalor do título ( 3.000,00 ) !"));
    EXPECT_THROW(editor().Verifica_Rateio(), EAbort);
    EXPECT_EQ(titulo().State(), dsEdit) << "the title goes back to edit";
    // A species that does not ask for the distribution is not checked.
    executa(QStringLiteral("UPDATE ZELVA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 0"));
    // The rows still add up to 2999.99 here, so passing depends on the species flag alone.
    EXPECT_NO_THROW(editor().Verifica_Rateio());
}

// The title's new value and the note's distribution are written together.
TEST_F(Distribuicao, ANewValueRegeneratesTheNotesDistributionInTheSameSave)
{
    abreTitulo(2020);
    campo("VALOR").SetAsFloat(3300);
    // Called directly, without Grava, so this call itself has to write the typed value along with
    // the rows. The note's 5400 and 3600 make 9000, which gives 3300 x 5400 / 9000 = 1980 and 3300
    // x 3600 / 9000 = 1320.
    editor().GeraCustoTituloPagar();
    EXPECT_EQ(valor2020(), QStringLiteral("3300.00"));
    EXPECT_EQ(linhas(QString::fromLatin1(kCustos2020)),
              (QStringList{"EMP-2026-031|20|1980.00|A", "EMP-2026-014|10|1320.00|A"}))
        << "5400/3600 of the note in proportion to 3300";
    EXPECT_EQ(titulo().State(), dsEdit);
    EXPECT_FALSE(titulo().UpdatesPending());
    EXPECT_FALSE(database.InTransaction());
    // The open detail dataset has to show the regenerated rows too, not just the table behind it.
    EXPECT_EQ(editor().Q_Custo_Titulo_Pagar.RecordCount(), 2);
}

// Mended (4.110): a failing package leaves the value, the stored rows and
// the title's pending change as they were.
TEST_F(Distribuicao, AFailingPackageLeavesTheValueAndTheDistributionAsTheyWere)
{
    // Without rows for note 505 the package has nothing to apportion and raises ORA-20002, which
    // is how the failure is provoked.
    executa(QStringLiteral("DELETE FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 505"));
    abreTitulo(2020);
    campo("VALOR").SetAsFloat(3300);
    responder.expectMessage(QStringLiteral("Erro ao atualizar a Distribuição Financeira. (ORA-20002: A nota de entrada 505 não possui "
                                           "Distribuição Financeira.)"));
    // The failure is reported as a message and no exception leaves the call, unlike Grava in the
    // next test, which ends in EAbort.
    editor().GeraCustoTituloPagar();
    EXPECT_EQ(valor2020(), QStringLiteral("3000.00")) << "the value is not written without its distribution";
    EXPECT_EQ(linhas(QString::fromLatin1(kCustos2020)),
              (QStringList{"EMP-2026-031|20|1800.00|A", "EMP-2026-014|10|1200.00|A"}));
    EXPECT_EQ(titulo().State(), dsEdit);
    EXPECT_DOUBLE_EQ(campo("VALOR").AsFloat(), 3300) << "the typed value stays, still to be saved";
    EXPECT_FALSE(database.InTransaction());
}

// The editor's save of a note's title runs the package inside its own
// transaction: a failure rolls the save back with it.
TEST_F(Distribuicao, TheEditorsSaveCarriesTheRegeneration)
{
    abreTitulo(2020);
    campo("VALOR").SetAsFloat(3300);
    editor().Grava();
    EXPECT_EQ(valor2020(), QStringLiteral("3300.00"));
    EXPECT_EQ(linhas(QString::fromLatin1(kCustos2020)),
              (QStringList{"EMP-2026-031|20|1980.00|A", "EMP-2026-014|10|1320.00|A"}));

    executa(QStringLiteral("DELETE FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 505"));
    // The second round starts from the saved 3300, so the rollback below must return to 3300 with
    // 1980 and 1320, not to the 3000 the title had at first.
    titulo().Edit();
    campo("VALOR").SetAsFloat(3600);
    responder.expectMessage(QStringLiteral("Erro ao atualizar a Distribuição Financeira. (ORA-20002: A nota de entrada 505 não possui "
                                           "Distribuição Financeira.)"));
    EXPECT_THROW(editor().Grava(), EAbort);
    EXPECT_EQ(valor2020(), QStringLiteral("3300.00"));
    EXPECT_EQ(linhas(QString::fromLatin1(kCustos2020)),
              (QStringList{"EMP-2026-031|20|1980.00|A", "EMP-2026-014|10|1320.00|A"}));
    // Either state will do: what matters is that the typed 3600 is not taken for saved after the
    // rollback.
    EXPECT_TRUE(titulo().UpdatesPending() || titulo().State() == dsEdit);
    EXPECT_FALSE(database.InTransaction());
}

// Takes the distribution right from user DEMO. The script is handed over in the constructor, so
// before the test body opens a title.
class DistribuicaoSemDireito : public test::SessaoCompanheiros {
protected:
    DistribuicaoSemDireito()
        : SessaoCompanheiros(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0 WHERE USERNAME = 'DEMO';\n"))
    {
    }
};

// Turns off ALTERAR_DISTRIBUICAO and leaves PERMITE_EXCLUIR_DISTRIB_FIN alone, so the refusal in
// its test comes from the rule on approved titles and not from the general right.
class DistribuicaoSemAlterar : public test::SessaoCompanheiros {
protected:
    DistribuicaoSemAlterar()
        : SessaoCompanheiros(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0 WHERE USERNAME = 'DEMO';\n"))
    {
    }
};

// The one flag gates adding and changing too, not only deleting.
TEST_F(DistribuicaoSemDireito, TheRightToTheDistributionGatesEveryAction)
{
    abreTitulo(2010);
    responder.expectMessage(QStringLiteral("Usuário não possui permissão para adicionar a Distribuição Financeira !"));
    editor().b_adiciona->click();
    responder.expectMessage(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !"));
    editor().b_modifica->click();
    responder.expectMessage(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
    editor().b_exclui->click();
    // Title 2010 starts with a single row, so a count of 1 proves both that the deletion was
    // stopped and that the refused addition stored nothing.
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2010")), 1);
}

// An approved title of another origin than a forecast needs the right to
// change its distribution.
TEST_F(DistribuicaoSemAlterar, AnApprovedTitleNeedsTheRightToChangeItsDistribution)
{
    abreTitulo(2010);
    // Just the refusal is scripted, not the "Deseja excluir registro?" question that
    // DeletingTheLastRowWarnsWithTheTitleValue answers.
    responder.expectMessage(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou "
                                           "Vistados !"));
    editor().b_exclui->click();
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2010")), 1);
}

// A row added through its dialog: the whole title value still undistributed
// proposed, the rules of its post, written with the dialog's save.
TEST_F(Distribuicao, ARowIsAddedThroughItsDialog)
{
    // Removed before the title is opened, so the dataset loads without rows and the proposed value
    // is the full 8400 and not a remainder.
    executa(QStringLiteral("DELETE FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2010"));
    abreTitulo(2010);
    TF_Titulo_Pagar_Detalhe_Custo& dialogo = *editor().F_Titulo_Pagar_Detalhe_Custo;
    // The handler runs while the dialog is open, which happens inside the click on b_adiciona, so
    // it has to be registered before that click. It captures by reference, as the click returns
    // before the test's locals go out of scope.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"), [&](QDialog&) {
        TQuery& linha = editor().Q_Custo_Titulo_Pagar;
        EXPECT_EQ(linha.State(), dsInsert);
        EXPECT_DOUBLE_EQ(linha.FieldByName(QStringLiteral("VALOR")).AsFloat(), 8400) << "a title without rows proposes its value";
        linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QStringLiteral("EMP-2026-031"));
        // Writing the field through the dataset moves no focus, so the exit handlers are called by
        // hand to run what leaving the control would.
        dialogo.DBEdit3Exit();
        linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(20);
        dialogo.DBEdit2Exit();
        // The description is never set by the test: it is filled in from object 20 once the
        // object's edit has been left.
        EXPECT_EQ(linha.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).AsString(), QStringLiteral("(20) COMERCIAL"));
        dialogo.B_Grava->click();
        return mrOk;
    });
    editor().b_adiciona->click();
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM ZELVA_FIN.CUSTO_TITULO_PAGAR\n"
                              " WHERE SEQUENCIAL_TITULO_PAGAR = 2010")),
        (QStringList{"EMP-2026-031|20|8400.00"}));
    EXPECT_EQ(titulo().State(), dsEdit);
}

// Deleting the last row leaves the whole title to distribute, and says so.
TEST_F(Distribuicao, DeletingTheLastRowWarnsWithTheTitleValue)
{
    abreTitulo(2010);
    ASSERT_EQ(editor().Q_Custo_Titulo_Pagar.RecordCount(), 1);
    // The order counts: the question is answered with yes first, and the warning about the
    // undistributed value follows the deletion.
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    responder.expectMessage(QStringLiteral("Atenção! Faltam 8.400,00 a serem distribuídos na apuração dos custos!!!"));
    editor().b_exclui->click();
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2010")), 0);
    EXPECT_EQ(editor().DBText12->text(), QStringLiteral("8.400,00")) << "\"A Distribuir\" shows the title value";
}

// The apportionment table distributes what is left of the title.
TEST_F(Distribuicao, ATableDistributesWhatIsLeft)
{
    // With no rows left, "what is left" is the whole 8400, so the table's shares are 70% = 5880
    // and 30% = 2520.
    executa(QStringLiteral("DELETE FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2010"));
    abreTitulo(2010);
    // The number typed here picks the apportionment table whose description appears in the
    // question and afterwards in Label44.
    editor().Edit2->setText(QStringLiteral("1"));
    responder.expectMessage(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela Fretes: frota 70% e comercial 30%?"),
                            mrYes);
    editor().SpeedButton5->click();
    EXPECT_EQ(editor().Label44->text(), QStringLiteral("Fretes: frota 70% e comercial 30%"));
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM ZELVA_FIN.CUSTO_TITULO_PAGAR\n"
                              " WHERE SEQUENCIAL_TITULO_PAGAR = 2010 ORDER BY VALOR DESC")),
        (QStringList{"EMP-2026-014|10|5880.00", "EMP-2026-014|20|2520.00"}));
    EXPECT_EQ(editor().Q_Custo_Titulo_Pagar.RecordCount(), 2);
}

// The revenue commitment 4.1.01 tied to a cost object of DEMO's, and the
// configuration and parameters the test turns.
class DistribuicaoRegras : public test::SessaoCompanheiros {
protected:
    // The inserted row ties 4.1.01 to object 10, so that pair gets as far as the group rule
    // instead of being stopped for its object. The grants cover the three tables that the test
    // body changes as it goes.
    DistribuicaoRegras()
        : SessaoCompanheiros(QStringLiteral(
              "INSERT INTO ZELVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA)\n"
              "    VALUES ('4.1.01', 10, 3105, 1);\n"
              "GRANT UPDATE ON ZELVA.CONFIG_ZELVA TO DEMO;\n"
              "GRANT UPDATE ON ZELVA_FIN.PARAMETROS TO DEMO;\n"
              "GRANT INSERT, UPDATE ON ZELVA_FIN.PARAMETROS_EMPENHO TO DEMO;\n"))
    {
    }
};

// The rules of a row's post on title 2010 (9 days from issue to due date),
// each refusal stopping the post: the commitment and object the user may
// charge (not asked under METODO_C), the commitment against the object, the
// commitment's group and the minimum due term.
TEST_F(DistribuicaoRegras, TheRulesOfARowsPost)
{
    executa(QStringLiteral("DELETE FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2010"));
    abreTitulo(2010);
    TQuery& linha = editor().Q_Custo_Titulo_Pagar;
    // Tries one pair of commitment and object on a new row. A null recusa means the post must
    // succeed; otherwise that message must appear and the post must abort. Both branches end by
    // discarding the row, so the cases do not build on each other.
    const auto posta = [&](const char* empenho, int objeto, const char* recusa) {
        SCOPED_TRACE(std::string(empenho) + "/" + std::to_string(objeto));
        linha.Insert();
        linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsString(QString::fromLatin1(empenho));
        linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(objeto);
        if (recusa) {
            // The refusals carry accented letters and so are decoded as UTF-8; Latin-1, enough for
            // the plain commitment codes, would split each accented letter in two.
            responder.expectMessage(QString::fromUtf8(recusa));
            EXPECT_THROW(linha.Post(), EAbort);
            // A refused post leaves the dataset in insert state, and the row has to be dropped
            // before the next case inserts its own.
            linha.Cancel();
        } else {
            EXPECT_NO_THROW(linha.Post());
            // An accepted row waits in the cached updates. Discarding it keeps it out of the
            // database and out of the next case.
            linha.CancelUpdates();
        }
    };
    posta("EMP-2026-031", 20, nullptr);
    posta("EMP-2026-031", 10, "Objeto Custo Inexistente ou não permitido para o usuário!");
    posta("4.1.01", 10, "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
    executa(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CALCULO_FATURAMENTO = 'METODO_C'"));
    // The same pair was refused above for its object. Under METODO_C that question is skipped, so
    // the later rule, commitment against object, is the one that answers.
    posta("EMP-2026-031", 10, "Empenho não cadastrado ou não permitido para o objeto de custo!");
    // Puts the setting back, so the due-term cases below run under the same rules as the first
    // ones.
    executa(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CALCULO_FATURAMENTO = NULL"));

    // The company's minimum of 10 days, unless the commitment's own says 0.
    executa(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 10 WHERE CODIGO_EMPRESA = 1"));
    // The pair that passed at the start is used again, so the term is the one thing left to refuse
    // it: 9 days against a minimum of 10.
    posta("EMP-2026-031", 20, "O prazo de vencimento deve ser maior que 10 dias!");
    executa(QStringLiteral("INSERT INTO ZELVA_FIN.PARAMETROS_EMPENHO (ID_PARAMETRO, CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO)\n"
                           "    VALUES (1, 'EMP-2026-031', 0)"));
    posta("EMP-2026-031", 20, nullptr);
    // A settled title is still bound by a commitment's minimum above 0.
    executa(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS_EMPENHO SET DIAS_MINIMO_VENCIMENTO = 15"));
    // The settlement date is set in the title's dataset without being saved, so the rule has to
    // read the open title and not its stored row. The term is still 9 days, below the commitment's
    // 15.
    campo("DATA_BAIXA").SetAsDateTime(campo("DATA_VENCIMENTO").AsDateTime());
    posta("EMP-2026-031", 20, "O prazo de vencimento deve ser maior que 15 dias!");
}

// A note that carries its own distribution decides commitment and object.
TEST_F(Distribuicao, TheNotesOwnDistributionLocksCommitmentAndObject)
{
    abreTitulo(2020);
    TQuery& linha = editor().Q_Custo_Titulo_Pagar;
    // An assertion and not an expectation, because the steps below act on the current row and
    // would otherwise test another one. Row 21 is the one with object 10 and 1200.
    ASSERT_TRUE(linha.Locate(QStringLiteral("ID_CUSTO_TITULO_PAGAR"), {21}));
    const QString travada = QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                                           "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!");
    linha.Edit();
    linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(20);
    responder.expectMessage(travada);
    EXPECT_THROW(linha.Post(), EAbort);
    linha.Cancel();
    linha.Edit();
    // 1800 + 1100 = 2900 no longer matches the title's 3000, yet the post accepts it: the total is
    // compared in Verifica_Rateio, not row by row.
    linha.FieldByName(QStringLiteral("VALOR")).SetAsFloat(1100);
    EXPECT_NO_THROW(linha.Post()) << "the value stays editable";
    linha.CancelUpdates();
    responder.expectMessage(travada);
    EXPECT_THROW(linha.Delete(), EAbort);
}

}  // namespace
}  // namespace zelva
