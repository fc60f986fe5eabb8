#pragma once

#include <optional>

#include <QColor>
#include <QDialog>
#include <QStringList>

#include "frame/search/PesquisaSql.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace zelva {

// What a caller of the multi-select search gives it. In multi-select mode
// the SQL's first column is SEL (0 or 1) and ResultField counts from it.
struct TParametrosPesquisa {
    QString Sql;
    // Multi-select: the 0-based field whose values the ticked rows return.
    int ResultField = 1;
    int DefaultField = 2;     // 1-based entry of the field list
    int DefaultOperator = 3;  // 1-based entry of the operator list
    // Upper-case name of the active/inactive column; empty: the result's
    // column ATIVO, when it has one.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

// The search that returns several rows: the word search of
// TF_PesquisaGlobal5, a filter on an active column (inactive rows drawn
// red), and in multi-select mode tick boxes with select-all, clear-all and
// invert. The ticks live in the query's cache and go with it.
class TF_PesquisaGlobal5Report : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // With OK: in multi-select mode the texts of every field of the row when
    // the result has one row, else the ResultField text of each ticked row;
    // outside it the texts of every field of the current row. Cancel gives
    // nothing. The parameters are reset after either, and after a failure,
    // which travels on.
    std::optional<QStringList> Open();
    // What Open does before the modal show: the SQL open, the grid bound,
    // the lists filled; then the first search, as the show runs it.
    void prepara();

    TQuery Query;
    TUpdateSQL UPD_Query;
    TDataSource DataSource1;
    QFrame* Panel1;
    QFrame* Panel3;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QFrame* Panel5;
    QComboBox* ComboBox1;  // the result's fields
    QComboBox* ComboBox2;  // the operators
    QLineEdit* Word_Search;
    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QToolBar* ToolBar2;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QToolButton* B_Tabela;
    QFrame* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    QFrame* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    // The tick column, nine data columns, the hidden active column.
    TcxGridDBColumn* grdColunSelecionado;
    TcxGridDBColumn* DataColumns[9];  // cxGrid1DBTableView1Column2 ... Column10
    TcxGridDBColumn* grdAtivo;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;
    int Tag = 0;

    void LimpaParametros();
    void FormShow();
    void B_OKClick();
    void B_CancelaClick();
    void OK1Click() { B_OKClick(); }
    void DBGrid1DblClick() { B_OKClick(); }
    void DBGrid3D1DblClick() { B_OKClick(); }
    void Cancela1Click() { B_CancelaClick(); }
    void Pesquisar1Click();
    void Localizar1Click();
    void Word_SearchKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Word_SearchChange();
    void chkAtivosClick() { B_LocalizaClick(); }
    void chkInativosClick() { B_LocalizaClick(); }
    void B_LocalizaClick();
    void cxGrid1DBTableView1DblClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void B_SairClick() { close(); }
    void B_SairClick2() { close(); }
    // The colours of a cell of a row (0-based), as the grid draws it.
    void cxGrid1DBTableView1CustomDrawCell(int row, bool selected, QColor& font, QColor& brush) const;

    // The tick of a row (0-based) turned over, posted to the cache.
    void AlternaMarca(int row);
    // The active column the search filters on; empty when none.
    [[nodiscard]] const QString& CampoAtivo() const { return m_campoAtivo; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MontaSQLPesquisa();
    void bindColumns();
    void ajustaLarguras();
    // Every row's SEL set by the rule, the cursor back on its row.
    void marcaTodas(const std::function<int(int)>& novoValor);
    [[nodiscard]] QStringList textosDaLinha(int row) const;
    [[nodiscard]] QStringList resultado();
    bool m_preparado = false;
    bool m_larguraAutomatica = true;
    QString m_campoAtivo;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace zelva
