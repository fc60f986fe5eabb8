/*
 * Tests the editor of a bank movement on rows that the movement list has loaded. The path is the
 * same throughout: the list is run for an account and a day, a movement is located by its species
 * and put in edit, and the editor's FormShow sets up its fields from that row. The tests then
 * write codes to the row and call the exit events, which check them, fill in defaults and
 * descriptions, and enable or lock other fields. One editor object serves all the movements opened
 * within a test, so several tests also check that the state left by one movement is undone for the
 * next. Nothing here posts a movement: edits end in Cancel.
 */
#include "banking/U_Movimento_Bancario_Detalhe_Novo.h"

#include <array>
#include <utility>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "banking/BankingFixture.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"

namespace zelva::test {
namespace {

// Holds the list whose query supplies the editor's row. The base class connects the database in
// its constructor, so the list can be a plain member, built after that.
class Editor : public BankingScreens {
protected:
    // The editor on the movement of the demo account's day with this
    // species, put in edit as "Altera" puts it.
    TF_Movimento_Bancario_Detalhe_Novo& altera(const QDate& dia, const char* especie, const QString& conta = QStringLiteral("0054321"))
    {
        // A movement left in edit by an earlier call is dropped before the list is loaded again. A
        // closed query is not in dsBrowse either, so the Active test keeps Cancel away from it.
        if (lista.Q_Movimento_Bancario.State() != dsBrowse && lista.Q_Movimento_Bancario.Active())
            lista.Q_Movimento_Bancario.Cancel();
        carrega(lista, conta, dia);
        lista.ckbxDemonstrativos->setChecked(true);
        lista.b_executaClick();
        // The species has to identify the movement among those of the day. The check is an EXPECT
        // because googletest's ASSERT macros return without a value, which a function returning a
        // reference cannot do.
        EXPECT_TRUE(lista.Q_Movimento_Bancario.Locate(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"),
                                                      {QString::fromLatin1(especie)}))
            << especie;
        TF_Movimento_Bancario_Detalhe_Novo& editor = *lista.F_Movimento_Bancario_Detalhe_Novo;
        editor.MainTable = &lista.Q_Movimento_Bancario;
        // The row is in edit before FormShow runs, as it is when the user opens the editor from
        // the list.
        lista.Q_Movimento_Bancario.Edit();
        editor.FormShow();
        return editor;
    }

    // Reads and writes the list's current row, which is also the editor's, so setting a field here
    // stands for typing it in the editor. The exit event still has to be called afterwards.
    TField& campo(const char* nome) { return lista.Q_Movimento_Bancario.FieldByName(QString::fromLatin1(nome)); }

    TF_Movimento_Bancario_Novo lista;
};

TEST_F(Editor, WhatEachMovementLetsTheUserChange)
{
    // The order of the cases is part of the test. The first two open the same movement, 5, first
    // without a due date and then with the one its script writes. The third opens another movement
    // in the same editor and must find the locks of the second lifted.
    struct Case {
        const char* name;
        QDate dia;
        const char* especie;
        const char* script;  // run first
        bool campos, vencimento, grava;
    } cases[] = {
        {"payable without due date: the due date alone", QDate(2026, 12, 15), "DEB", "", false, true, true},
        {"payable with a due date: nothing",  QDate(2026, 12, 15), "DEB",
         "UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET DATA_VENCIMENTO = TO_DATE('20/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 5;",
         false, false, false},
        {"an own movement afterwards: editable again", QDate(2026, 12, 16), "DEP", "", true, false, true},
    };
    for (const Case& c : cases) {
        run(QString::fromLatin1(c.script));
        TF_Movimento_Bancario_Detalhe_Novo& editor = altera(c.dia, c.especie);
        for (QWidget* w : {static_cast<QWidget*>(editor.DBEdit4), static_cast<QWidget*>(editor.DBEdit8),
                           static_cast<QWidget*>(editor.b_Historico), static_cast<QWidget*>(editor.b_Objeto_Custo)})
            EXPECT_EQ(w->isEnabled(), c.campos) << c.name << " " << w->objectName().toStdString();
        // isHidden is used because the editor is not on screen: isVisible would be false for every
        // field, while isHidden tells whether the field itself was hidden.
        EXPECT_EQ(!editor.DBDateEdit1->isHidden(), c.vencimento) << c.name;
        EXPECT_EQ(editor.DBDateEdit1->isEnabled(), c.vencimento) << c.name;
        EXPECT_EQ(editor.B_Grava->isEnabled(), c.grava) << c.name;
    }
    // A new movement: editable, no due date.
    TF_Movimento_Bancario_Detalhe_Novo& editor = *lista.F_Movimento_Bancario_Detalhe_Novo;
    // The last case is still in edit, so it is cancelled before a new row is appended. FormShow is
    // then called by hand, since altera opens only existing movements.
    lista.Q_Movimento_Bancario.Cancel();
    lista.Q_Movimento_Bancario.Append();
    editor.FormShow();
    EXPECT_TRUE(editor.DBEdit4->isEnabled());
    EXPECT_TRUE(editor.DBDateEdit1->isHidden());
    EXPECT_TRUE(editor.DBEdit9->isHidden());  // an account in reais
    EXPECT_EQ(editor.LabelEmpenho->text(), QStringLiteral("Empenho"));
    lista.Q_Movimento_Bancario.Cancel();
}

TEST_F(Editor, AHistoryBringsItsDefaultsOncePerChange)
{
    TF_Movimento_Bancario_Detalhe_Novo& editor = altera(QDate(2026, 12, 16), "DEP");
    // History 4 fills species, commitment and cost object at once, together with their
    // descriptions. The species and commitment it fixes are then locked, while cost object 10 is
    // just a default and its field stays open.
    campo("CODIGO_HISTORICO").SetAsInteger(4);  // the fee: species and commitment fixed
    editor.DBEdit4Exit();
    EXPECT_EQ(campo("CODIGO_ESPECIE_MOVIMENTO").AsString(), QStringLiteral("TAR"));
    EXPECT_EQ(campo("CODIGO_EMPENHO").AsString(), QStringLiteral("3.1.01"));
    EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").AsInteger(), 10);
    EXPECT_EQ(campo("DESCRICAO_HISTORICO").AsString(), QStringLiteral("TARIFA BANCÁRIA"));
    EXPECT_EQ(campo("DESCRICAO_EMPENHO").AsString(), QStringLiteral("DESPESAS BANCÁRIAS"));
    EXPECT_EQ(campo("TIPO").AsString(), QStringLiteral("Débito"));
    EXPECT_FALSE(editor.DBEdit1->isEnabled());
    EXPECT_FALSE(editor.b_Especie->isEnabled());
    EXPECT_FALSE(editor.DBEdit3->isEnabled());
    EXPECT_TRUE(editor.DBEdit6->isEnabled());
    EXPECT_FALSE(editor.DBEdit7->isEnabled());  // no payee but on a cheque

    // Moving from the fee to the cheque must open the payee field that the fee had locked.
    campo("CODIGO_HISTORICO").SetAsInteger(3);  // the cheque
    editor.DBEdit4Exit();
    EXPECT_TRUE(editor.DBEdit7->isEnabled());
    campo("CODIGO_OBJETO_CUSTO").SetAsInteger(20);
    // The defaults belong to a change of history, not to each exit from the field. With history 3
    // left twice in a row, cost object 20 must survive the second exit, and its description must
    // be that of 20.
    editor.DBEdit4Exit();  // the same history again: what the user chose stays
    EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").AsInteger(), 20);
    EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("COMERCIAL"));
    lista.Q_Movimento_Bancario.Cancel();
}

TEST_F(Editor, CommitmentAndCostObjectChecksOnExit)
{
    // Each row fails in one way alone: 9.1 is of the financial type but inactive, 9.2 is active
    // but not financial. Cost object 30 is tied to 3.1.02, so its refusal can only be about the
    // object being inactive and not about a missing link.
    run(QStringLiteral("INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES ('9.1', 'VELHO', 0, 1);"
                       "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES ('9.2', 'OUTRO', 1, 0);"
                       "INSERT INTO ZELVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES ('3.1.02', 30);"));
    TF_Movimento_Bancario_Detalhe_Novo& editor = altera(QDate(2026, 12, 16), "DEP");
    struct Case {
        const char* empenho;
        int objeto;
        bool naSaidaDoEmpenho;
        const char* message;
    } cases[] = {
        {"9.1", 0, true, "Empenho Desativado!!"},
        {"9.2", 0, true, "Empenho não ativado para Financeiro!!"},
        {"3.1.02", 30, false, "Objeto de Custo não esta Ativo !"},
        {"3.1.01", 20, false, "Objeto de Custo não cadastrado ou não pertence ao empenho informado !"},
    };
    for (const Case& c : cases) {
        campo("CODIGO_EMPENHO").SetAsString(QString::fromLatin1(c.empenho));
        // Zero means the case is about the commitment alone and leaves the cost object as it is.
        if (c.objeto)
            campo("CODIGO_OBJETO_CUSTO").SetAsInteger(c.objeto);
        responder.expectMessage(QString::fromUtf8(c.message));
        // The message is shown first and the exit then aborts, which keeps the user in the field.
        // The row stays in edit, so the next case can overwrite the codes without opening the
        // movement again.
        if (c.naSaidaDoEmpenho)
            EXPECT_THROW(editor.DBEdit3Exit(), EAbort) << c.message;
        else
            EXPECT_THROW(editor.DBEdit6Exit(), EAbort) << c.message;
    }
    lista.Q_Movimento_Bancario.Cancel();
}

TEST_F(Editor, UnifiedChartFillsOrLocksTheCostObject)
{
    // The list and its editor were built with the fixture, before this setting changes, so the
    // label below shows that the setting is applied when the movement is opened. Account 3.1.03 is
    // added with no cost object and no cost centre, for the last step.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET PLANO_CONTAS_UNIFICADO = 1;"
                       "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('3.1.03', 'JUROS');"
                       "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)"
                       " VALUES (3103, 1, '3.1.03', 'JUROS', 0);"));
    TF_Movimento_Bancario_Detalhe_Novo& editor = altera(QDate(2026, 12, 16), "DEP");
    EXPECT_EQ(editor.LabelEmpenho->text(), QStringLiteral("Conta Contábil"));
    EXPECT_TRUE(editor.Panel3->isHidden());
    // Three accounts are entered one after another on the same row, and each exit has to undo the
    // one before. One cost object is filled in, 10, and the field locked; with two the field opens
    // again; with none the field is emptied and locked along with its search button.
    campo("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.01"));  // one cost object
    editor.DBEdit3Exit();
    EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").AsInteger(), 10);
    EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("ADMINISTRAÇÃO"));
    EXPECT_FALSE(editor.DBEdit6->isEnabled());
    campo("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.02"));  // two: the user picks
    editor.DBEdit3Exit();
    EXPECT_TRUE(editor.DBEdit6->isEnabled());
    campo("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.03"));  // none at all
    editor.DBEdit3Exit();
    EXPECT_TRUE(campo("CODIGO_OBJETO_CUSTO").IsNull());
    EXPECT_FALSE(editor.DBEdit6->isEnabled());
    EXPECT_FALSE(editor.b_Objeto_Custo->isEnabled());
    lista.Q_Movimento_Bancario.Cancel();
}

TEST_F(Editor, ExchangeRateShownOnlyForAForeignAccount)
{
    // The movement is added to account 5 on the day the test opens, so that altera has a DEP row
    // to find there. Its rate of 5.4405 is shown with a decimal comma.
    run(QStringLiteral("INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA,"
                       " CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, VALOR, TC_VALOR, ORIGEM, SITUACAO)"
                       " VALUES (30, 5, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 2, 'DEP', 100, 5.4405, 'B', 'L');"));
    TF_Movimento_Bancario_Detalhe_Novo& dolar = altera(QDate(2026, 12, 16), "DEP", QStringLiteral("0045678901"));
    EXPECT_FALSE(dolar.DBEdit9->isHidden());
    EXPECT_EQ(dolar.DBEdit9->text(), QStringLiteral("5,4405"));
    lista.Q_Movimento_Bancario.Cancel();
    // Both references name the same editor object, so this also checks that the rate shown for the
    // dollar account is hidden again.
    TF_Movimento_Bancario_Detalhe_Novo& reais = altera(QDate(2026, 12, 16), "DEP");
    EXPECT_TRUE(reais.DBEdit9->isHidden());
    lista.Q_Movimento_Bancario.Cancel();
}

TEST_F(Editor, EachCodeSitsUnderTheEditsAndItsNameRunsToTheRowsEnd)
{
    TF_Movimento_Bancario_Detalhe_Novo& editor = altera(QDate(2026, 12, 16), "DEP");
    // Row, column and column span of a text in the editor's grid.
    const auto lugar = [&editor](const char* field) {
        // The texts are looked up by object name, DBText_ followed by the field, so renaming one
        // of them breaks this test even if the layout is unchanged.
        QWidget* texto = editor.findChild<QWidget*>(QStringLiteral("DBText_") + QString::fromLatin1(field));
        for (QGridLayout* grade : editor.findChildren<QGridLayout*>()) {
            // indexOf gives -1 for a grid that does not hold the text, and a text that was not
            // found is given -1 as well, so both cases fall through to the failure after the loop.
            if (const int i = texto ? grade->indexOf(texto) : -1; i >= 0) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grade->getItemPosition(i, &row, &column, &rows, &columns);
                return std::array{row, column, columns};
            }
        }
        // The failure is recorded and the impossible position returned, so the comparisons that
        // follow fail too but the remaining rows are still checked.
        ADD_FAILURE() << field << " is not in a grid";
        return std::array{-1, -1, -1};
    };
    const std::pair<const char*, const char*> linhas[] = {{"NUMERO_CONTA", "NOME_CONTA"},
                                                          {"CODIGO_BANCO", "NOME_BANCO"},
                                                          {"CODIGO_AGENCIA", "NOME_AGENCIA"},
                                                          {"DATA", "TIPO"}};
    for (const auto& [codigo, nome] : linhas) {
        // The code fixes the row: it sits in column 1, one column wide, and its name must be on
        // that same row from column 2 with a span of 2, so over columns 2 and 3.
        const auto [linha, coluna, largura] = lugar(codigo);
        EXPECT_EQ(coluna, 1) << codigo;
        EXPECT_EQ(largura, 1) << codigo;
        EXPECT_EQ(lugar(nome), (std::array{linha, 2, 2})) << nome;
    }
    lista.Q_Movimento_Bancario.Cancel();
}

}  // namespace
}  // namespace zelva::test
