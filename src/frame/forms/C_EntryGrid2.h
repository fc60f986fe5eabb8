#pragma once

#include <QString>
#include <QStringList>

#include "frame/forms/DetailGridRules.h"
#include "frame/forms/FormBase.h"

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

namespace zelva {

class TDBGrid;
class TGridViewColumn;
class TQuery;
class TQuickRep;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;

// The older list screen (browse form): the rows of the screen's main query
// in a grid the derived screen places, with new, change, delete, the
// expression filter, the listing of the grid and exit, the user's rights
// on the buttons, and ordering by a clicked column title.
//
// A derived screen sets MainTable (and, to filter another query,
// MainTableFiltro), one of Grid, cxGridTV and cxGridBandTV, enables B_Print
// to print, binds B_NovoClick, B_AlteraClick and B_ExcluiClick to its
// record editor (calling these first) and its grid's title click to
// OnCliqueTitulo. Its main query's Owner is the form, so a title click can
// tell the next filter its order.
class TF_EntryGrid2 : public TForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QFrame* ToolButton5;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QFrame* ToolButton6;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* N1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* N2;
    QAction* Sair1;
    QAction* N3;
    QAction* Permisses1;

    // The SQL of MainTableFiltro as the form was shown: every filter and
    // every row refresh starts from it.
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    // The order list last accepted (comma text), or the quoted name of the
    // column last ordered by a title click.
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TQuery* MainTableFiltro = nullptr;
    // Free for the derived screen.
    TQuickRep* Report = nullptr;
    QStringList ReportFields;
    TDBGrid* Grid = nullptr;
    TcxGridDBTableView* cxGridTV = nullptr;
    TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    TQuery* MainTable = nullptr;
    QString Log_Zelva;

    void SetMaintableFiltro(TQuery& Query) { MainTableFiltro = &Query; }
    [[nodiscard]] QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    [[nodiscard]] QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    // The remembered filter with the extra condition, built and tested as
    // if OK had been pressed in the filter dialog, which is not shown. A
    // condition that fails the test shows its message and aborts silently.
    void AplicaFiltro(const QString& Condicao);
    // Reads the current row of MainTable again from the database, by its
    // key column, and shows the database's values in place, without
    // reopening the list. A key no longer there leaves the row as it was.
    void AtualizaValueFields(const QString& pChaveUnica);
    // Title-click ordering, ascending, then descending, then ascending.
    void OnCliqueTitulo(TGridViewColumn& Column);
    // The same without toggling (the bare ORDER BY).
    void OrdenaColuna(QObject* Sender, TGridViewColumn& Column);

    // Sets the library-wide audit switch (never cleared while loaded).
    void FormCreate();
    // Rights on the buttons, then MainTable opens.
    void FormShow() override;
    // The same with the rights read beforehand: a list that reads its rows
    // in the background reads them before its search, since any statement
    // run after it would make it read every row first.
    void FormShow(const TDireitosUsuario& direitos);
    // Closes MainTable. The query is the derived screen's, gone before this
    // form's own destructor runs: the derived destructor calls it.
    void FormDestroy();
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    // No handler of the base's: the derived screen opens its editor.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    // The expression filter (TF_FiltroGlobal).
    virtual void B_FiltroClick();
    // The listing of the grid, in the viewer.
    virtual void B_PrintClick();
    virtual void B_SairClick();
    void Novo1Click();
    void Altera1Click();
    void Exclui1Click();
    void Filtro1Click();
    void Imprime1Click();
    void Sair1Click();

private:
    void filtra(const QString& condicaoExtra, bool oculto);
    void ordena(TGridViewColumn& Column, bool alterna);
};

}  // namespace zelva
