/*
 * Checks the form that lists the payable titles behind the due dates of one purchase note. The
 * fixtures stand on shared demo sessions, and the first adds its own rows by SQL handed to its
 * base. A test gives the form the note's key, runs FormShow and reads the rows straight from the
 * form's query. The last test reaches the same form through the title editor's button and inspects
 * it from a handler registered beforehand.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <gtest/gtest.h>

#include "payables/SessaoCompanheiros.h"
#include "payables/SessaoPagar.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// The due dates of the demo purchase note 503, and of a note 504 whose due
// date links a title that carries 503's key.
class VencimentosNota : public test::SessaoPagar {
protected:
    // Title 2190 holds 503 in its own note column while due date 90 ties it to note 504. A list
    // built from the title's column would put 2190 under 503, so the expected lists tell the two
    // links apart. Due date 91 gives title 2101 a second link to 503, which a plain join would
    // turn into a second row.
    VencimentosNota()
        : SessaoPagar(QStringLiteral(
            "INSERT INTO ZELVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, DATA_LIVRO,\n"
            "       SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (504, 1, '000126', TO_DATE('03/12/2026', "
            "'DD/MM/YYYY'), 'F', 1);\n"
            "INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
            "       CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO,\n"
            "       DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO, ORIGEM, SITUACAO_APROVACAO, USUARIO_CRIACAO, "
            "DATA_CRIACAO,\n"
            "       SEQUENCIAL_NOTA_ENTRADA)\n"
            "VALUES (2190, 1, 1, 3, '000126/1', 2, TO_DATE('03/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', "
            "'DD/MM/YYYY'),\n"
            "       TO_DATE('20/12/2026', 'DD/MM/YYYY'), 700, 'M', 'A', 'ANALISTA', TO_DATE('03/12/2026', "
            "'DD/MM/YYYY'), 503);\n"
            "INSERT INTO ZELVA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
            "SEQUENCIAL_TITULO_PAGAR,\n"
            "       DATA_VENCIMENTO) VALUES (90, 504, 2190, TO_DATE('20/12/2026', 'DD/MM/YYYY'));\n"
            "-- A second due date of 503 on the same title: still one row.\n"
            "INSERT INTO ZELVA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
            "SEQUENCIAL_TITULO_PAGAR,\n"
            "       DATA_VENCIMENTO) VALUES (91, 503, 2101, TO_DATE('16/12/2026', 'DD/MM/YYYY'));\n"))
    {
    }

    // "key:origin" of each row the form lists for the note.
    QStringList linhas(int nota)
    {
        // The key is set before FormShow because the rows are read straight afterwards, with no
        // further call to load them.
        TF_Titulo_Pagar_Vencimentos_Notas_Entrada form;
        form.pb_Sequencial_Nota_Entrada = nota;
        form.FormShow();
        QStringList out;
        TQuery& q = form.Q_VencimentosNotaEntrada;
        for (q.First(); !q.Eof(); q.Next())
            out.append(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString() + QLatin1Char(':')
                       + q.FieldByName(QStringLiteral("ORIGEM")).AsString());
        return out;
    }
};

// Linked titles once, by issue and due date; the contract's own title with
// its origin in words; the title linked to 504 under 504 only.
TEST_F(VencimentosNota, ListsEachTitleOfTheNoteOnce)
{
    // Order counts in a QStringList comparison: 2102 has to come before 2101, so a list sorted by
    // key would fail here.
    EXPECT_EQ(linhas(503), (QStringList{"2102:Notas de Entradas", "2101:Notas de Entradas", "2108:Contratos"}));
    EXPECT_EQ(linhas(504), (QStringList{"2190:Notas de Entradas"}));
    // A key with no titles to show yields an empty list rather than an error.
    EXPECT_TRUE(linhas(999).isEmpty());
}

TEST_F(VencimentosNota, ShowsTheOpenAndSettledAmounts)
{
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vencimentos da Nota de Entrada"));
    form.pb_Sequencial_Nota_Entrada = 503;
    form.FormShow();
    TQuery& q = form.Q_VencimentosNotaEntrada;
    // A miss stops the test here, since the checks below read whatever row is current.
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {2102}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("1.000,00"));
    // Paid with interest: nothing open, more settled than the value.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayText(), QStringLiteral("0,00"));
    // 1.015,00 settled on a value of 1.000,00 is 15,00 over, yet the open amount above stays at
    // 0,00 instead of going negative.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_LIQUIDADO")).DisplayText(), QStringLiteral("1.015,00"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(), QStringLiteral("NF"));
    QStringList cabecalhos;
    for (const TColumn& coluna : form.DBGrid1->Columns)
        cabecalhos.append(coluna.HeaderCaption());
    EXPECT_EQ(cabecalhos, (QStringList{"Origem", "Chave", "Espécie", "Número Título", "Emissão", "Vencimento", "Valor", "Aberto",
                                       "Liquidado"}));
    EXPECT_TRUE(form.DBGrid1->ReadOnly());
}

// From the title editor's purchase-note tab: the due dates of the note the
// title came from, the title among them.
class VencimentosDoEditor : public test::SessaoCompanheiros {};

TEST_F(VencimentosDoEditor, TheEditorsButtonOpensTheNotesDueDates)
{
    abreTitulo(2020, false);
    ASSERT_FALSE(editor().Q_NotaEntrada.IsEmpty());
    // Registered before the click, because the handler runs while B_VencimentosClick has the form
    // open. The checks sit inside it for the same reason.
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"), [](QDialog& d) {
        auto& form = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(d);
        EXPECT_EQ(form.pb_Sequencial_Nota_Entrada, 505);
        TQuery& q = form.Q_VencimentosNotaEntrada;
        EXPECT_TRUE(q.Active());
        EXPECT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {2020}));
        return mrOk;
    });
    editor().B_VencimentosClick();
}

}  // namespace
}  // namespace zelva
