#pragma once

#include <QStringList>

#include "frame/search/C_PesquisaBase.h"
#include "frame/search/PesquisaSql.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zelva {

// What TF_PesquisaGlobal2 and TF_PesquisaGlobal5 share: Open over the
// caller's SQL wrapped between the markers, the word search on a chosen
// column with an operator from the list, and the title ordering by marker.
class TF_PesquisaColunas : public TF_PesquisaBase {
    Q_OBJECT
public:
    QComboBox* ComboBox1;  // the result's columns
    QComboBox* ComboBox2;  // the operators, in each dialog's order
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    // What Open does before the modal show: the query open on the SQL, the
    // panel of the style, the default column and operator chosen.
    void prepara(const QString& sql, int defaultField, int defaultOperator, pgStyle style,
                 const QString& orderField = QString());

    void Localizar1Click();
    void Word_SearchKeyDown(int& key, Qt::KeyboardModifiers shift);
    void DBGrid1TitleClick(TColumn& Column);

protected:
    // The operators: the text ones in the dialog's order, then the
    // comparisons, the same in both.
    TF_PesquisaColunas(const QString& formName, const QString& toolBarName, const QString& pesquisar1Caption,
                       const QStringList& operadoresTexto, QWidget* parent);

    // The dialog's search button (B_Pesquisa, B_Localiza).
    [[nodiscard]] virtual QToolButton* botaoPesquisa() const = 0;
    // Puts the search panel together once the derived dialog made its
    // button; PopupMenu2 and its Enter belong to menuOwner, PopupMenu1 is
    // also the form's own menu.
    void montaPainel(QWidget* menuOwner);

    // Open: the SQL, the panel of the style, the modal show, the result.
    QVariant abre(const QString& sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                  const QString& orderField);
    // The column list once filled and the default chosen (TF_PesquisaGlobal5
    // takes ROWID out of it).
    virtual void ajustaColunas() {}

    // The word search: the condition between the markers, the word bound,
    // the query reopened.
    void pesquisa();

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelva
