#pragma once

#include <vector>

#include <QString>

#include "frame/filters/FiltroSql.h"
#include "frame/forms/FormBase.h"
#include "platform/database/Connection.h"
#include "platform/database/Query.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;

namespace zelva {

// A parameter of the main query as the filter keeps it: its name and its
// value with the value's type.
struct TParametroFiltro {
    QString Nome;
    db::BindValue Valor;
};

// The expression builder of the older browse forms: the user composes a
// condition from the main query's fields, operators and typed values, and
// picks an order; OK tests the select around the screen's SQL before it is
// accepted.
//
// The memo is the user's own SQL on the user's own session, as the
// system's users have always been allowed to write it; it only ever runs
// as the condition of the wrapping select (see VerificaCondicaoLivre).
class TF_FiltroGlobal : public TForm {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    QToolButton* SpeedButton1;  // &Limpar
    QToolButton* SpeedButton2;  // &Restaurar
    QGroupBox* GroupBox1;
    QToolButton* SpeedButton3;   // =
    QToolButton* SpeedButton6;   // <>
    QToolButton* SpeedButton14;  // <
    QToolButton* SpeedButton16;  // >
    QToolButton* SpeedButton13;  // <=
    QToolButton* SpeedButton15;  // >=
    QToolButton* SpeedButton4;   // (
    QToolButton* SpeedButton5;   // )
    QToolButton* SpeedButton9;   // E
    QToolButton* SpeedButton8;   // OU
    QToolButton* SpeedButton7;   // Iniciado por
    QToolButton* SpeedButton11;  // Contendo
    QToolButton* SpeedButton10;  // Finalizado por
    QToolButton* SpeedButton12;  // Período
    QWidget* TabSheet2;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QToolButton* B_adiciona;
    QToolButton* B_Remove;
    QCheckBox* ckDesc;
    QFrame* Panel_ToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    TQuery Query1;

    TQuery* MTable = nullptr;
    QString StrWhere;
    QString ResultCommand;
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // Filters MainTable's SQL: shown, OK gives the new SQL and Cancel the
    // query's SQL as it is; hidden (Oculto), the OK action runs at once and
    // a condition that fails its test ends in its message and a silent
    // abort. The caller fills MemoWhere, ListFieldOrderSelect, SQL_MAINTABLE
    // and CONDICAO_EXTRA before, and reads them after.
    QString Filtro(TQuery& MainTable, bool Oculto);
    // What Filtro does before the dialog shows: the fields of MainTable in
    // the lists and its parameters kept. The lists show each field by its
    // label, its name kept beneath for the condition and the order.
    void Prepara(TQuery& MainTable);
    // The order chosen, as FormataOrderBy reads it: each field's name, with
    // " desc" after a descending one (what the caller keeps between runs
    // and puts back into ListFieldOrderSelect by the names alone).
    [[nodiscard]] QStringList Classificacao() const;

    // The value for the field chosen in ListFieldWhere, as its kind writes
    // it; a date or a number that is not one shows its message and aborts.
    [[nodiscard]] QString FormataValor(const QString& valor) const;
    // The order list of ListFieldOrderSelect.
    [[nodiscard]] QString FormataOrderBy() const;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton14Click();
    void SpeedButton16Click();
    void SpeedButton13Click();
    void SpeedButton15Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton9Click();
    void SpeedButton8Click();
    void SpeedButton7Click();
    void SpeedButton11Click();
    void SpeedButton10Click();
    void SpeedButton12Click();
    void B_adicionaClick();
    void B_RemoveClick();
    void ListFieldWhereDblClick() {}
    void B_OKClick();
    void B_CancelaClick();

private:
    [[nodiscard]] QString campoSelecionado() const;
    // How an entry of the lists reads: the field's label, "(decrescente)"
    // after a descending one.
    [[nodiscard]] QString rotuloEntrada(const QString& escolhido) const;
    void poe(QListWidget* lista, const QString& escolhido) const;
    void acrescenta(const QString& texto);
    void comparacao(const QString& operador, const QString& titulo);
    void padrao(const QString& titulo, bool antes, bool depois);

    std::vector<TCampoFiltro> m_campos;
};

}  // namespace zelva
