#pragma once

#include <QString>
#include <QStringList>

#include "frame/forms/FormBase.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/Translation.h"

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

namespace zelva {

class TDBGrid;
class TF_FiltroGlobal2;
class TGridViewColumn;
class TQuickRep;
class TcxGridDBBandedTableView;
class TcxGridDBColumn;
class TcxGridDBTableView;

// The newer list screen: as TF_EntryGrid2, with its own main query (cached
// updates through UPD_MainTable), the criteria-grid filter, whose criteria
// it keeps between runs, and buttons that follow both the rights and
// whether the list has rows.
//
// A derived screen writes MainTable's SQL (with the markers "/* Clausula
// WHERE */" and "/* Clausula ORDER BY */") and UPD_MainTable's statements,
// sets one of Grid, cxGridTV and cxGridBandTV and binds its grid's title
// click to CliqueTitulo.
class TF_EntryGrid5 : public TForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    QFrame* Template_Panel1;
    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Template_Separator1;
    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QFrame* Template_Separator2;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;  // hidden, no handler
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QFrame* Template_Separator3;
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

    TQuery MainTable;
    TDataSource DS_MainTable;
    TUpdateSQL UPD_MainTable;
    // The criteria of the last accepted filter, kept in the cache alone.
    TQuery Q_Criterio_Filtro2;
    TUpdateSQL Upd_Criterio;
    TsiLang siLang_F_EntryGrid5;

    // The filter dialog while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Free for the derived screen.
    TQuickRep* Report = nullptr;
    QStringList ReportFields;
    TDBGrid* Grid = nullptr;
    TcxGridDBTableView* cxGridTV = nullptr;
    TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    QString Log_Zelva;

    // New follows the insert right; change, delete and print (those shown)
    // need rows, and delete the delete right too. The update right does not
    // change this form: its editor turns read-only.
    void Ativa_Desativa_Botoes();
    // Orders the column's query by its field, ascending at every click.
    void CliqueTitulo(TGridViewColumn& Column);
    // The same for the pack's table view: descending when the column is
    // sorted ascending in the view, else ascending; the view's sort mark
    // follows.
    void CliqueTituloCxGrid(TcxGridDBTableView& pGrid, TcxGridDBColumn& Column);
    // Copies every row of one criteria table into the other, which is
    // reopened (emptied) first.
    static void CopiaCriterioFiltro(TQuery& Origem, TQuery& Destino);

    // Sets the library-wide audit switch (never cleared while loaded).
    void FormCreate();
    void FormShow() override;
    // The remembered criteria are lost.
    void FormClose(TCloseAction& Action) override;
    void FormDestroy();
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    // Clears the active control; the derived screen adds its search.
    virtual void B_LocalizaClick();
    // The criteria-grid filter (TF_FiltroGlobal2).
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
};

}  // namespace zelva
