#include "frame/filters/C_FiltroGlobal.h"
#include "frame/filters/C_FiltroGlobal2.h"
#include "frame/filters/FiltroSql.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "support/FiltroCriterio.h"

namespace zelva {
namespace {

const char* const kPessoas =
    "CREATE TABLE ZELVA.AMOSTRA_PESSOA (ID NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40), NASCIMENTO DATE, VALOR NUMBER(10,2));\n"
    "INSERT INTO ZELVA.AMOSTRA_PESSOA VALUES (1, 'Ana', TO_DATE('10/01/2020','DD/MM/YYYY'), 10.5);\n"
    "INSERT INTO ZELVA.AMOSTRA_PESSOA VALUES (2, 'O''Brien', TO_DATE('15/06/2020','DD/MM/YYYY'), 20);\n"
    "INSERT INTO ZELVA.AMOSTRA_PESSOA VALUES (3, 'Caio', TO_DATE('05/03/2021','DD/MM/YYYY'), NULL);\n"
    "INSERT INTO ZELVA.AMOSTRA_PESSOA VALUES (4, 'Brienne', NULL, 5);\n";

QStringList ids(TQuery& q)
{
    QStringList out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName(QStringLiteral("ID")).AsString();
    return out;
}

// What a list shows, and the names beneath (the text of an entry put in by
// its name alone).
QStringList itens(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList nomes(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        const QVariant nome = list->item(i)->data(Qt::UserRole);
        out << (nome.isValid() ? nome.toString() : list->item(i)->text());
    }
    return out;
}

class Filtros : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The markers stand where a WHERE may go, as in the system's browse SQL.
        pessoas.SQL.Add(QStringLiteral("SELECT * FROM (SELECT ID, NOME, NASCIMENTO, VALOR FROM ZELVA.AMOSTRA_PESSOA"));
        pessoas.SQL.Add(QStringLiteral(" WHERE ID >= :ID_MIN) P"));
        pessoas.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
        pessoas.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
        pessoas.SQL.Add(QStringLiteral("ORDER BY ID"));
        pessoas.ParamByName(QStringLiteral("ID_MIN")).SetAsInteger(2);
        pessoas.Open();
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // The next input box, of this caption, answers with this value.
    void responde(const char* titulo, const QString& valor)
    {
        responder.expectForm(QStringLiteral("InputBox"), [titulo, valor](QDialog& box) {
            EXPECT_EQ(box.windowTitle(), QString::fromUtf8(titulo));
            static_cast<TInputBox&>(box).Edit->setText(valor);
            return mrOk;
        });
    }
    // Selects the field of this name, whatever label it shows.
    void seleciona(TF_FiltroGlobal& filtro, const char* campo)
    {
        const int linha = int(nomes(filtro.ListFieldWhere).indexOf(QString::fromLatin1(campo)));
        ASSERT_GE(linha, 0) << campo;
        filtro.ListFieldWhere->setCurrentRow(linha);
    }

    test::TestDatabase tdb{QString::fromLatin1(kPessoas)};
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery pessoas{database};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

// the expression builder

TEST_F(Filtros, OperatorButtonsWriteTheCondition)
{
    TF_FiltroGlobal filtro;
    filtro.SQL_MAINTABLE = pessoas.SQL.Text();
    pessoas.SetDisplayLabel(QStringLiteral("NASCIMENTO"), QStringLiteral("Data de nascimento"));
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog&) {
        EXPECT_EQ(itens(filtro.ListFieldWhere), QStringList({"Data de nascimento", "Id", "Nome", "Valor"}))
            << "by their labels, sorted";
        EXPECT_EQ(nomes(filtro.ListFieldWhere), QStringList({"NASCIMENTO", "ID", "NOME", "VALOR"}));
        filtro.SpeedButton4->click();
        seleciona(filtro, "NASCIMENTO");
        responde("Valor Inicial", QStringLiteral("01/02/2020"));
        responde("Valor Final", QStringLiteral("31/12/2020"));
        filtro.SpeedButton12->click();
        filtro.SpeedButton8->click();
        seleciona(filtro, "NOME");
        responde("Contendo", QStringLiteral("ienn"));
        filtro.SpeedButton11->click();
        filtro.SpeedButton5->click();
        filtro.SpeedButton9->click();
        seleciona(filtro, "VALOR");
        responde("Diferente de", QStringLiteral("20,5"));
        filtro.SpeedButton6->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(),
                  QStringLiteral(" (  \"NASCIMENTO\" BETWEEN TO_DATE('01/02/2020', 'DD-MM-YYYY') AND "
                                 "TO_DATE('31/12/2020', 'DD-MM-YYYY') OR  \"NOME\" like '%ienn%' )  AND  \"VALOR\" <> 20.5"));
        filtro.B_OK->click();
        return mrOk;
    });
    const QString sql = filtro.Filtro(pessoas, false);
    TQuery q(database);
    q.SQL.SetText(sql);
    q.ParamByName(QStringLiteral("ID_MIN")).SetAsInteger(2);
    q.Open();
    EXPECT_EQ(ids(q), QStringList({"2", "4"}));
    ASSERT_EQ(filtro.ParametersCount, 1);
    EXPECT_EQ(filtro.ParametersValues[0].Nome, QStringLiteral("ID_MIN"));
    EXPECT_EQ(filtro.ParametersValues[0].Valor.value.toLongLong(), 2);
}

// Esc cancels the filter: the list keeps its statement.
TEST_F(Filtros, EscCancels)
{
    TF_FiltroGlobal filtro;
    filtro.SQL_MAINTABLE = pessoas.SQL.Text();
    const QString antes = pessoas.SQL.Text();
    TModalResult resultado = mrNone;
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog& form) {
        QApplication::setActiveWindow(&form);
        QTest::keyClick(&form, Qt::Key_Escape);
        resultado = form.result();
        return resultado;
    });
    (void)filtro.Filtro(pessoas, false);
    EXPECT_EQ(resultado, mrCancel);
    EXPECT_EQ(pessoas.SQL.Text(), antes);
}

TEST_F(Filtros, ButtonsWithoutAFieldOrAValueWriteNothing)
{
    TF_FiltroGlobal filtro;
    filtro.SQL_MAINTABLE = pessoas.SQL.Text();
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog&) {
        filtro.MemoWhere->setPlainText(QStringLiteral("ID = 3"));
        filtro.StrWhere = QStringLiteral("ID = 3");
        responder.expectMessage(QStringLiteral("Selecione um campo disponível!"), mrOk, QString::fromUtf8(kCaptionErro));
        filtro.SpeedButton3Click();
        responder.expectMessage(QStringLiteral("Selecione um campo disponível!"));
        filtro.SpeedButton12Click();
        EXPECT_THROW(
            {
                try {
                    filtro.SpeedButton7Click();
                } catch (const Exception& e) {
                    EXPECT_EQ(e.Message(), QStringLiteral("Nenhum campo foi selecionado !"));
                    throw;
                }
            },
            Exception);
        seleciona(filtro, "NOME");
        responde("Valor igual a", QString());
        filtro.SpeedButton3Click();
        responde("Finalizado por", QString());
        filtro.SpeedButton10Click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QStringLiteral("ID = 3"));
        filtro.SpeedButton1->click();
        EXPECT_TRUE(filtro.MemoWhere->toPlainText().isEmpty());
        filtro.SpeedButton2->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QStringLiteral("ID = 3"));
        return mrCancel;
    });
    EXPECT_EQ(filtro.Filtro(pessoas, false), pessoas.SQL.Text()) << "Cancel gives the query's SQL";
}

TEST_F(Filtros, ValuesThatAreNotOfTheirFieldStopTheButton)
{
    TF_FiltroGlobal filtro;
    filtro.MTable = &pessoas;
    for (int i = 0; i < pessoas.FieldCount(); ++i)
        filtro.ListFieldWhere->addItem(pessoas.Fields(i).FieldName());
    struct Case {
        const char* campo;
        const char* valor;
        const char* mensagem;
    } cases[] = {
        {"NASCIMENTO", "31/02/2020", "Data Inválida!\n\rEstilo válido : DD/MM/AAAA"},
        {"NASCIMENTO", "2020-02-01", "Data Inválida!\n\rEstilo válido : DD/MM/AAAA"},
        {"VALOR", "1 OR 1=1", "Número Inválido!"},
    };
    for (const Case& c : cases) {
        seleciona(filtro, c.campo);
        responde("Valor igual a", QString::fromUtf8(c.valor));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(filtro.SpeedButton3Click(), EAbort) << c.valor;
        EXPECT_TRUE(filtro.MemoWhere->toPlainText().isEmpty()) << c.valor;
    }
}

TEST_F(Filtros, OrderListMovesBetweenTheLists)
{
    TF_FiltroGlobal filtro;
    filtro.SQL_MAINTABLE = pessoas.SQL.Text();
    filtro.ListFieldOrderSelect->addItem(QStringLiteral("NOME desc"));
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog&) {
        EXPECT_EQ(nomes(filtro.ListFieldOrder), QStringList({"ID", "NASCIMENTO", "VALOR"})) << "NOME is chosen already";
        EXPECT_EQ(itens(filtro.ListFieldOrderSelect), QStringList({"Nome (decrescente)"}))
            << "the caller's by its label";
        filtro.B_adiciona->click();  // nothing selected: nothing moves
        filtro.ListFieldOrder->setCurrentRow(2);
        filtro.B_adiciona->click();
        EXPECT_EQ(nomes(filtro.ListFieldOrderSelect), QStringList({"NOME desc", "VALOR"}));
        EXPECT_EQ(itens(filtro.ListFieldOrderSelect), QStringList({"Nome (decrescente)", "Valor"}));
        filtro.ListFieldOrderSelect->setCurrentRow(0);
        filtro.B_Remove->click();
        EXPECT_EQ(nomes(filtro.ListFieldOrder), QStringList({"ID", "NASCIMENTO", "NOME"})) << "without its desc";
        EXPECT_EQ(itens(filtro.ListFieldOrder), QStringList({"Id", "Nascimento", "Nome"}));
        filtro.ckDesc->setChecked(true);
        filtro.ListFieldOrder->setCurrentRow(0);
        filtro.B_adiciona->click();
        EXPECT_EQ(filtro.FormataOrderBy(), QStringLiteral("VALOR,\"ID\" desc"));
        EXPECT_EQ(filtro.Classificacao(), QStringList({"VALOR", "ID desc"}));
        filtro.CONDICAO_EXTRA = QStringLiteral("NOME IS NOT NULL");
        filtro.B_OK->click();
        return mrOk;
    });
    const QString sql = filtro.Filtro(pessoas, false);
    EXPECT_TRUE(sql.endsWith(QStringLiteral(") X\r\n where (NOME IS NOT NULL)\r\n/* Clausula ORDER BY */ order by VALOR,\"ID\" desc")))
        << sql.toStdString();
    TQuery q(database);
    q.SQL.SetText(sql);
    q.ParamByName(QStringLiteral("ID_MIN")).SetAsInteger(1);
    q.Open();
    EXPECT_EQ(ids(q), QStringList({"4", "1", "2", "3"})) << "a null sorts last";
}

TEST_F(Filtros, HiddenRunBuildsAndTestsAtOnce)
{
    TF_FiltroGlobal filtro;
    filtro.SQL_MAINTABLE = pessoas.SQL.Text();
    EXPECT_EQ(filtro.Filtro(pessoas, true), QStringLiteral("SELECT * FROM ( ") + pessoas.SQL.Text() + QStringLiteral(") X"));
    filtro.MemoWhere->setPlainText(QStringLiteral("NOME = 'Ana'"));
    filtro.CONDICAO_EXTRA = QStringLiteral("ID > 0");
    EXPECT_TRUE(filtro.Filtro(pessoas, true).endsWith(QStringLiteral(") X\r\n where (NOME = 'Ana') AND (ID > 0)")));
}

// the criteria grid

using zelva::test::criterio;

TEST_F(Filtros, CriteriaOnDatesAndTheQuerysParameters)
{
    TF_FiltroGlobal2 filtro;
    filtro.Q_Criterio.Open();
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog&) {
        criterio(filtro, QStringLiteral("NASCIMENTO"), QStringLiteral("ENTRE"), QStringLiteral("01/02/2020"),
                 QStringLiteral("31/12/2021"));
        filtro.B_OK->click();
        return mrOk;
    });
    filtro.Filtro(pessoas);
    EXPECT_TRUE(filtro.OK);
    EXPECT_EQ(ids(pessoas), QStringList({"2", "3"})) << "ID_MIN still bound: " << pessoas.SQL.Text().toStdString();
    EXPECT_TRUE(filtro.ParametersValues.empty()) << "kept only for the run";

    const QString sql = pessoas.SQL.Text();
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog&) {
        filtro.Q_Criterio.Edit();
        filtro.Q_Criterio.FieldByName(QStringLiteral("VALOR2")).SetAsString(QStringLiteral("31/02/2020"));
        filtro.B_OK->click();
        return mrOk;
    });
    responder.expectMessage(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
    EXPECT_THROW(filtro.Filtro(pessoas), EAbort);
    EXPECT_EQ(pessoas.SQL.Text(), sql);
    EXPECT_EQ(ids(pessoas), QStringList({"2", "3"}));
}

// What the user typed in the row's edits reaches the row when OK is pressed.
TEST_F(Filtros, CriteriaTypedInTheRowsControls)
{
    TF_FiltroGlobal2 filtro;
    filtro.Q_Criterio.Open();
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        filtro.NavInsert->click();
        filtro.DBComboBox1->setFocus();
        filtro.DBComboBox1->setCurrentIndex(filtro.DBComboBox1->findText(QStringLiteral("Nome")));
        emit filtro.DBComboBox1->activated(filtro.DBComboBox1->currentIndex());
        filtro.DBEdit1->setFocus();
        QTest::keyClicks(filtro.DBEdit1, QStringLiteral("O'Brien"));
        filtro.B_OK->click();
        return mrOk;
    });
    filtro.Filtro(pessoas);
    EXPECT_EQ(ids(pessoas), QStringList({"2"})) << pessoas.SQL.Text().toStdString();
    EXPECT_EQ(filtro.Q_Criterio.FieldByName(QStringLiteral("CAMPO")).AsString(), QStringLiteral("NOME"));
}

// The criteria show each field by its label, in the row's box and in the
// grid below, while the row keeps the field's name and the condition is
// written with it.
TEST_F(Filtros, CriteriaShowTheFieldsByTheirLabels)
{
    TF_FiltroGlobal2 filtro;
    filtro.Q_Criterio.Open();
    pessoas.SetDisplayLabel(QStringLiteral("NASCIMENTO"), QStringLiteral("Data de nascimento"));
    responder.expectForm(QStringLiteral("F_FiltroGlobal2"), [&](QDialog&) {
        EXPECT_EQ(filtro.DBComboBox1->Items(), QStringList({"Id", "Nome", "Data de nascimento", "Valor"}));
        criterio(filtro, QStringLiteral("NASCIMENTO"), QStringLiteral("NULO"), QString());
        EXPECT_EQ(filtro.DBComboBox1->currentText(), QStringLiteral("Data de nascimento"));
        EXPECT_EQ(filtro.DBGrid1->Columns[1].Field()->AsString(), QStringLiteral("Data de nascimento"));
        EXPECT_EQ(filtro.DBGrid1->Columns[1].HeaderCaption(), QStringLiteral("Campo"));
        filtro.B_OK->click();
        return mrOk;
    });
    filtro.Filtro(pessoas);
    EXPECT_TRUE(pessoas.SQL.Text().contains(QStringLiteral("\"NASCIMENTO\" IS NULL")))
        << pessoas.SQL.Text().toStdString();
    EXPECT_EQ(ids(pessoas), QStringList({"4"}));
}

// The labels the lists show: a field with none is shown by its readable
// name, and fields sharing one are each told apart by their readable names.
TEST(RotulosFiltro, EachEntryReadsApart)
{
    struct Caso {
        const char* nome;
        const char* rotulo;
        const char* mostrado;
    } const casos[] = {
        {"CODIGO_FORNECEDOR", "Fornecedor", "Fornecedor"}, {"VALOR", "Valor", "Valor"},
        {"VALOR_PAGO", "valor ", "valor (Valor pago)"},    {"OBS", "", "Obs"},
        {"DATA_VENCIMENTO", "Vencimento", "Vencimento"},   {"CODIGO_BANCO", "Banco", "Banco (Codigo banco)"},
        {"NOME_BANCO", "Banco", "Banco (Nome banco)"},
    };
    std::vector<TCampoFiltro> campos;
    for (const Caso& c : casos)
        campos.push_back({QString::fromLatin1(c.nome), QString::fromUtf8(c.rotulo)});
    const std::vector<TCampoFiltro> rotulados = RotulosFiltro(campos);
    ASSERT_EQ(rotulados.size(), campos.size());
    for (std::size_t i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(rotulados[i].Nome, campos[i].Nome);
        EXPECT_EQ(rotulados[i].Rotulo, QString::fromUtf8(casos[i].mostrado)) << casos[i].nome;
    }
    EXPECT_EQ(RotuloFiltro(rotulados, QStringLiteral("data_vencimento")), QStringLiteral("Vencimento"));
    EXPECT_EQ(RotuloFiltro(rotulados, QStringLiteral("COLUNA_ANTIGA ")), QStringLiteral("COLUNA_ANTIGA"))
        << "a name no field has is shown as it is";
}

TEST_F(Filtros, OperatorDecidesWhichValuesCanBeTyped)
{
    TF_FiltroGlobal2 filtro;
    filtro.Q_Criterio.Open();
    filtro.DBComboBox1->SetItems({QStringLiteral("NOME")});
    criterio(filtro, QStringLiteral("NOME"), QStringLiteral("ENTRE"), QStringLiteral("A"), QStringLiteral("C"));
    TQuery& q = filtro.Q_Criterio;
    struct Case {
        const char* operador;
        bool valor1, valor2;    // still there
        bool edita1, edita2;    // editable
    } cases[] = {
        {"ENTRE", true, true, true, true},
        {"IGUAL", true, false, true, false},
        {"NULO", false, false, false, false},
    };
    for (const Case& c : cases) {
        q.Edit();
        q.FieldByName(QStringLiteral("VALOR1")).SetAsString(QStringLiteral("A"));
        q.FieldByName(QStringLiteral("VALOR2")).SetAsString(QStringLiteral("C"));
        filtro.DBComboBox2->setCurrentIndex(filtro.DBComboBox2->findText(QString::fromLatin1(c.operador)));
        filtro.DBComboBox2Change();
        EXPECT_EQ(q.FieldByName(QStringLiteral("OPERADOR")).AsString(), QString::fromLatin1(c.operador));
        EXPECT_EQ(!q.FieldByName(QStringLiteral("VALOR1")).IsNull(), c.valor1) << c.operador;
        EXPECT_EQ(!q.FieldByName(QStringLiteral("VALOR2")).IsNull(), c.valor2) << c.operador;
        filtro.DBEdit1Click();
        filtro.DBEdit2Click();
        EXPECT_EQ(!filtro.DBEdit1->isReadOnly(), c.edita1) << c.operador;
        EXPECT_EQ(!filtro.DBEdit2->isReadOnly(), c.edita2) << c.operador;
    }
    EXPECT_EQ(OperadoresCriterio().size(), 12);
}

}  // namespace
}  // namespace zelva
