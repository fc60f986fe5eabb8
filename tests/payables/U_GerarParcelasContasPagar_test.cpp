/*
 * Exercises the generation of installments from an open payable title, driving the real dialog and
 * then reading the resulting rows back from the database. A test opens a title in the editor, and
 * a shared helper scripts the dialog and the message answers before clicking the installment
 * button, because that click runs the whole exchange. The expected dates, amounts and cost
 * distributions are then compared as text rows joined with "|". Refused runs are checked through
 * row counts taken before and after. A derived fixture swaps the seed script so that the title
 * worked on belongs to a purchase note.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "payables/SessaoCompanheiros.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DateEdit.h"

namespace zelva {
namespace {

// Title NF10-1 of Transportes Rápido Sul, 100,00 without a purchase note,
// its distribution 60 and 40; and the same supplier's NF10-3 elsewhere
// when a test asks for the duplicate.
const char* const kTituloNF10 =
    "INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR,\n"
    "       NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL,\n"
    "       VALOR_TITULO, VALOR_PAGO, TIPO_DESCONTO, ORIGEM, SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_CRIACAO,\n"
    "       NUMERO_TITULO_BANCO, MODALIDADE_PAGAMENTO, OBSERVACAO, CODIGO_EMPENHO, CAMPO_LIVRE)\n"
    "SELECT 2090, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, 2, 'NF10-1', SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE,\n"
    "       TO_DATE('01/02/2027', 'DD/MM/YYYY'), TO_DATE('01/03/2027', 'DD/MM/YYYY'), TO_DATE('01/03/2027', 'DD/MM/YYYY'),\n"
    "       100, 0, 'P', 'D', 'A', 'DEMO', SYSDATE, '.', '00', 'Fretes de fevereiro', 'EMP-2026-014', 'livre'\n"
    "  FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2020;\n"
    "INSERT INTO ZELVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,\n"
    "       ID_HISTORICO, VALOR, ORIGEM) VALUES (90, 2090, 'EMP-2026-014', 10, 401, 60, NULL);\n"
    "INSERT INTO ZELVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,\n"
    "       ID_HISTORICO, VALOR, ORIGEM) VALUES (91, 2090, 'EMP-2026-031', 20, 402, 40, NULL);\n";

// Leaves out title 2090, the source, so what remains are the installments made from it. The order
// is by text, which holds for the small counts used here: "NF10-10" would sort before "NF10-2".
const char* const kParcelasNF10 =
    "SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY'), T.VALOR,\n"
    "       T.ORIGEM, T.CODIGO_FORNECEDOR, T.CODIGO_EMPENHO, T.CAMPO_LIVRE, T.USUARIO_CRIACAO\n"
    "  FROM ZELVA_FIN.TITULO_PAGAR T WHERE T.NUMERO_TITULO LIKE 'NF10-%' AND T.SEQUENCIAL_TITULO_PAGAR <> 2090\n"
    " ORDER BY T.NUMERO_TITULO";

// Seeds the session with a script and adds the steps shared by the tests: filling the dialog and
// scripting the two messages of a successful run.
class GerarParcelas : public test::SessaoCompanheiros {
protected:
    // A derived fixture that passes its own script replaces the NF10 rows, so title 2090 exists
    // only under the default script.
    explicit GerarParcelas(const QString& script = QString::fromLatin1(kTituloNF10)) : SessaoCompanheiros(script) {}

    // The dialog is reached through the editor, so its fields can still be read after it has
    // closed, as the test of the stopped series does.
    TF_GerarParcelasContasPagar& gerador() { return *editor().F_GerarParcelasContasPagar; }

    // The installment button, the dialog filled as the test says, OK and
    // the answers the test expects, then the dialog left.
    void gera(const QString& quantidade, int prazo, const QDate& base, const std::function<void()>& respostas)
    {
        // The handler captures the arguments by reference, so it has to run before this method
        // returns; the click at the end sees to that.
        responder.expectForm(QStringLiteral("F_GerarParcelasContasPagar"), [&](QDialog&) {
            // The dialog is expected to open with a count of one, whatever the title.
            EXPECT_EQ(gerador().Edit1->text(), QStringLiteral("1"));
            gerador().Edit1->setText(quantidade);
            gerador().DefinePrazo(prazo);
            gerador().cxDateEdit1->SetValue(fromQDate(base));
            // The messages come up while OK is being processed, so they have to be scripted before
            // the click. Tests also use this callback to fill in further fields.
            respostas();
            gerador().B_OK->click();
            // The result is the same when the generation was refused, so a test has to judge the
            // outcome by the rows and the editor.
            return mrOk;
        });
        editor().b_parcela->click();
    }
    // Only queues the expected messages, in the order they appear; call it from the callback given
    // to gera, before OK is clicked.
    void confirmaESucesso()
    {
        responder.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
        responder.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"));
    }
};

TEST_F(GerarParcelas, ProjectedDaysFromTheBaseDate)
{
    abreTitulo(2090);
    // Three installments are made besides the open title, numbered on from NF10-1. The dates
    // advance 30 days at a time from the base date: 01/03 + 30 = 31/03, + 60 = 30/04, + 90 =
    // 30/05. The helper types no interval.
    gera(QStringLiteral("3"), TF_GerarParcelasContasPagar::ProjecaoDias, QDate(2027, 3, 1), [&] { confirmaESucesso(); });
    EXPECT_EQ(linhas(QString::fromLatin1(kParcelasNF10)),
              (QStringList{"NF10-2|31/03/2027|31/03/2027|100.00|D|2|EMP-2026-014|livre|DEMO",
                           "NF10-3|30/04/2027|30/04/2027|100.00|D|2|EMP-2026-014|livre|DEMO",
                           "NF10-4|30/05/2027|30/05/2027|100.00|D|2|EMP-2026-014|livre|DEMO"}));
    // Each copy of the distribution adds up to its installment.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT T.NUMERO_TITULO, C.CODIGO_EMPENHO, C.VALOR FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C,\n"
                  "       ZELVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
                  "   AND T.NUMERO_TITULO IN ('NF10-2', 'NF10-4') ORDER BY T.NUMERO_TITULO, C.ID_CUSTO_TITULO_PAGAR")),
              (QStringList{"NF10-2|EMP-2026-014|60.00", "NF10-2|EMP-2026-031|40.00", "NF10-4|EMP-2026-014|60.00",
                           "NF10-4|EMP-2026-031|40.00"}));
    // The editor moves to the last installment.
    EXPECT_EQ(campo("NUMERO_TITULO").AsString(), QStringLiteral("NF10-4"));
    // The last installment is left open for editing, while the generation's own transaction must
    // already have ended.
    EXPECT_EQ(titulo().State(), dsEdit);
    EXPECT_EQ(editor().gerou_parcela, 1);
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(GerarParcelas, AFixedDayFollowsTheMonthsOfTheBaseDate)
{
    abreTitulo(2090);
    gera(QStringLiteral("3"), TF_GerarParcelasContasPagar::DiaFixo, QDate(2027, 1, 31), [&] { confirmaESucesso(); });
    QStringList datas;
    for (const QString& l : linhas(QString::fromLatin1(kParcelasNF10)))
        datas.append(l.section(QLatin1Char('|'), 0, 1));
    // The first installment falls one month after the base date. Day 31 is cut to the length of
    // shorter months, yet March gets 31 again after 28 February, so the day comes from the base
    // date and not from the previous installment.
    EXPECT_EQ(datas, (QStringList{"NF10-2|28/02/2027", "NF10-3|31/03/2027", "NF10-4|30/04/2027"}));
}

TEST_F(GerarParcelas, AFixedDateIsTheSameForEveryInstallment)
{
    abreTitulo(2090);
    gera(QStringLiteral("2"), TF_GerarParcelasContasPagar::DataFixa, QDate(2027, 4, 15), [&] { confirmaESucesso(); });
    QStringList datas;
    for (const QString& l : linhas(QString::fromLatin1(kParcelasNF10)))
        datas.append(l.section(QLatin1Char('|'), 0, 1));
    // The typed date itself is used, with no month or interval added; only the number advances.
    EXPECT_EQ(datas, (QStringList{"NF10-2|15/04/2027", "NF10-3|15/04/2027"}));
}

// Mended: a stop midway leaves no installment behind.
TEST_F(GerarParcelas, AStopMidwayLeavesNoPartialSeries)
{
    // Copies supplier, kind and company from title 2090, so this row collides with the second
    // installment of the series, after NF10-2 has been made.
    executa(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
                           "       CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO,\n"
                           "       DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO, VALOR_PAGO, ORIGEM, SITUACAO_APROVACAO,\n"
                           "       NUMERO_TITULO_BANCO)\n"
                           "SELECT 2091, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, 'NF10-3', SEQUENCIAL_ESPECIE_TITULO,\n"
                           "       CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, 100, 0, 'D', 'A', '.'\n"
                           "  FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2090"));
    abreTitulo(2090);
    // Counted after the extra NF10-3 is inserted, so that row is part of the baseline.
    const int antes = contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR"));
    const int custosAntes = contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR"));
    gera(QStringLiteral("3"), TF_GerarParcelasContasPagar::ProjecaoDias, QDate(2027, 3, 1), [&] {
        responder.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
        responder.expectMessage(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                               "fornecedor, espécie e empresa!"));
    });
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR")), antes) << "NF10-2 went with the series";
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR")), custosAntes);
    // The number of the new title is back at zero, so nothing refers to an installment that was
    // undone.
    EXPECT_DOUBLE_EQ(gerador().v_new_sequencial, 0);
    EXPECT_EQ(campo("NUMERO_TITULO").AsString(), QStringLiteral("NF10-1")) << "the editor stays on the title";
    EXPECT_FALSE(database.InTransaction());
}

// Mended: a count of none is said so, not reported as done.
TEST_F(GerarParcelas, ACountOfNoneIsNotReportedAsSuccess)
{
    abreTitulo(2090);
    const int antes = contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR"));
    // Only the refusal is scripted: the count is turned down before the confirmation question.
    gera(QStringLiteral("0"), TF_GerarParcelasContasPagar::ProjecaoDias, QDate(2027, 3, 1), [&] {
        responder.expectMessage(QStringLiteral("Informe uma quantidade de parcelas maior que zero !"));
    });
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_PAGAR")), antes);
}

// Forecast installments take the local and issue date typed.
TEST_F(GerarParcelas, ForecastInstallmentsTakeTheirOwnLocalAndIssueDate)
{
    abreTitulo(2090);
    gera(QStringLiteral("1"), TF_GerarParcelasContasPagar::ProjecaoDias, QDate(2027, 3, 1), [&] {
        gerador().DefinePrevisao(true);
        // Asks whether the panel would show with its dialog, which does not depend on the dialog
        // being on screen.
        EXPECT_TRUE(gerador().Panel2->isVisibleTo(&gerador()));
        EXPECT_EQ(gerador().EditEmpresaLocal->text(), QStringLiteral("1"));
        gerador().EditEmpresaLocal->setText(QStringLiteral("2"));
        gerador().cxDateEdit2->SetValue(EncodeDate(2027, 2, 10));
        confirmaESucesso();
    });
    // Origin P marks the forecast, where the ordinary installments above keep the title's D. The
    // issue date differs from the title's 01/02/2027, so a plain copy would fail here.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NUMERO_TITULO, ORIGEM, CODIGO_EMPRESA_LOCAL, TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY')\n"
                                    "  FROM ZELVA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'NF10-2'")),
              (QStringList{"NF10-2|P|2|10/02/2027"}));
}

class GerarParcelasDaNota : public GerarParcelas {
protected:
    // Sets the note's total to 9500 so that it is not a multiple of the title's 3000, which leaves
    // a remainder for the last installment.
    GerarParcelasDaNota() : GerarParcelas(QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 9500 WHERE SEQUENCIAL_NOTA_ENTRADA = 505;\n")) {}
};

// The last installment completes the note's total, its distribution in
// proportion (1800/1200 of 3000 gives 300/200 of 500).
TEST_F(GerarParcelasDaNota, TheLastInstallmentCompletesTheNote)
{
    abreTitulo(2020);
    // The open title counts towards the note: 9500 - 3000 - 3000 - 3000 leaves 500 for the third
    // new installment. Without a note, as with NF10, each installment repeats the title's full
    // value.
    gera(QStringLiteral("3"), TF_GerarParcelasContasPagar::ProjecaoDias, QDate(2027, 1, 4), [&] { confirmaESucesso(); });
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT NUMERO_TITULO, VALOR FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 505\n"
                  " ORDER BY NUMERO_TITULO")),
              (QStringList{"3305-1|3000.00", "3305-2|3000.00", "3305-3|3000.00", "3305-4|500.00"}));
    // Ordered by cost row id, so the shares come back in the order they were copied: 1800 x 500 /
    // 3000 = 300, then 1200 x 500 / 3000 = 200.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT C.VALOR FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C, ZELVA_FIN.TITULO_PAGAR T\n"
                  " WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR AND T.NUMERO_TITULO = '3305-4'\n"
                  " ORDER BY C.ID_CUSTO_TITULO_PAGAR")),
              (QStringList{"300.00", "200.00"}));
}

}  // namespace
}  // namespace zelva
