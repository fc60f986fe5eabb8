#pragma once

#include <vector>

#include <QString>

#include "frame/filters/FiltroSql.h"
#include "frame/forms/FormBase.h"
#include "platform/database/Connection.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QFrame;
class QLabel;
class QToolBar;
class QToolButton;

namespace zelva {

class TDBComboBox;
class TDBEdit;
class TDBGrid;

// Makes the query a criteria table: a select on DUAL that returns no rows,
// with the columns CONECTOR (2), CAMPO (30), OPERADOR (15), VALOR1 and
// VALOR2 (40), cached updates and an update object of comments, so its rows
// live in the cache alone.
void DefineTabelaCriterios(TQuery& tabela, TUpdateSQL& atualizacao);

// The criteria grid of the newer browse forms: rows of connector, field,
// operator and one or two values, written as the main query's condition
// and tested before the query takes it. The rows live in the cache of
// Q_Criterio alone (an in-memory table).
class TF_FiltroGlobal2 : public TForm {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    TQuery Q_Criterio;
    TUpdateSQL Upd_Criterio;
    TDataSource DS_Criterio;
    // The rows: the current one in the edits of its line, every one in the
    // grid below it.
    QFrame* DBCtrlGrid1;
    TDBComboBox* DBComboBox3;  // CONECTOR
    TDBComboBox* DBComboBox1;  // CAMPO
    TDBComboBox* DBComboBox2;  // OPERADOR
    TDBEdit* DBEdit1;          // VALOR1
    TDBEdit* DBEdit2;          // VALOR2
    TDBGrid* DBGrid1;
    QLabel* Label1;
    // Insert and delete only; delete asks nothing.
    QFrame* DBNavigator1;
    QToolButton* NavInsert;
    QToolButton* NavDelete;
    QFrame* Panel_ToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    TQuery QryTeste;

    std::vector<db::BindValue> ParametersValues;
    QString CampoDefault;
    bool OK = false;

    // Shows the criteria; on OK writes them into MTable's SQL, tests it and
    // reopens MTable with it. A set that fails the test shows its message
    // and leaves MTable as it was. The caller fills Q_Criterio before and
    // reads OK and Q_Criterio after.
    void Filtro(TQuery& MTable);
    // What Filtro does before the dialog shows: the fields of MTable in the
    // field list, its parameters and SQL kept, the criteria open.
    void Prepara(TQuery& MTable);

    // Opens the test of the criteria (their condition with "AND 1 = 0", so
    // it reads no rows) with the kept parameters: whether it opened.
    bool TestaCriterio(const TStrings& teste);

    void Q_CriterioAfterInsert(TQuery& DataSet);
    void DBComboBox2Change();
    void DBEdit2Click();
    void DBEdit1Click();
    void B_OK1Click();
    void B_Cancela1Click();

private:
    void NavInsertClick();
    void NavDeleteClick();
    // The value edits as the row's operator allows them.
    void ajustaValores();

    TStrings m_sql;
    std::vector<TCampoFiltro> m_campos;
};

}  // namespace zelva
