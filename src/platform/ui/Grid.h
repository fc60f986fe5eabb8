#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <QSet>
#include <QString>
#include <QTableView>

#include "platform/database/DataSource.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/GridSummary.h"
#include "platform/ui/QueryModel.h"

class QHeaderView;

namespace zelva {

// The grids of the screens: the plain data-aware grid (TDBGrid) and the
// component pack's table and banded table views, each a QTableView over the
// one table model. A grid follows its query through a data source: what the
// query opens, moves to, inserts, posts or deletes shows at once, and so
// does a change of the grid's columns. Selecting a row in the grid moves the
// query's cursor to it, so that "the current row" of a handler is the one
// the user sees selected.

// The sort mark of a view's column; the rows' order itself is the query's.
enum TcxDataSortOrder { soNone, soAscending, soDescending };

// The button of a column's cells: none, or "..." at the right of the
// current cell and of the cell being typed into, which clicks the grid's
// OnEditButtonClick with the column.
enum TColumnButtonStyle { cbsNone, cbsEllipsis };

class TGridView;

// What a column or band tells its grid when one of its settings changes.
class TGridSettingOwner {
public:
    virtual void settingChanged() = 0;

protected:
    ~TGridSettingOwner() = default;
};

// A setting of a grid's column or band (a caption, a width): read as the
// value itself, and shown by the grid as soon as it is set.
template <class T>
class TGridSetting {
public:
    explicit TGridSetting(TGridSettingOwner* owner, T value = T()) : m_owner(owner), m_value(std::move(value)) {}
    TGridSetting(const TGridSetting&) = default;
    // The value only: the setting stays its own owner's.
    TGridSetting& operator=(const TGridSetting& other) { return *this = other.m_value; }
    TGridSetting& operator=(T value)
    {
        if (!(value == m_value)) {
            m_value = std::move(value);
            if (m_owner)
                m_owner->settingChanged();
        }
        return *this;
    }
    operator const T&() const { return m_value; }
    [[nodiscard]] const T& Value() const { return m_value; }
    const T* operator->() const { return &m_value; }

private:
    TGridSettingOwner* m_owner;
    T m_value;
};


// What every grid column holds, whatever the grid kind.
class TGridViewColumn : public TGridSettingOwner {
public:
    virtual ~TGridViewColumn() = default;
    TGridViewColumn(const TGridViewColumn&) = delete;
    TGridViewColumn& operator=(const TGridViewColumn&) = delete;

    TGridSetting<int> Width{this, 64};  // pixels; never narrower than the caption
    TGridSetting<bool> Visible{this, true};
    // "#,##0.00", "dd/mm/yyyy": the column's own format; empty: the field's
    // display text.
    TGridSetting<QString> DisplayFormat{this};
    // Shown, never typed into, in a grid that is edited.
    TGridSetting<bool> ReadOnly{this, false};
    // "1;0": a check box, ticked while the field holds the first value; a
    // click writes the other one, even in a grid that is not typed into.
    TGridSetting<QString> CheckValues{this};
    // "999.999.999-99;_": the masked edit's mask (Qt's notation), over what
    // the cells show and what is typed into them; a value typed with
    // nothing in the mask leaves the field empty.
    TGridSetting<QString> EditMask{this};
    TGridSetting<TColumnButtonStyle> ButtonStyle{this, cbsNone};

    // The data's alignment: the one set, else the field's own (numbers on
    // the right, the rest on the left).
    [[nodiscard]] TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);
    // Whether SetAlignment was called (the listing takes the field's kind).
    [[nodiscard]] bool AlignmentAssigned() const { return m_alignmentSet; }

    // Place among the grid's columns (0-based); -1 for a column no grid holds.
    [[nodiscard]] int Index() const { return m_index; }
    // The grid's query field the column shows; null when the query is
    // closed or has no such field.
    [[nodiscard]] TField* Field() const;
    [[nodiscard]] TGridView* Grid() const { return m_grid; }

    // The names each kind gives these.
    [[nodiscard]] virtual const QString& BoundFieldName() const = 0;
    [[nodiscard]] virtual const QString& HeaderCaption() const = 0;
    [[nodiscard]] virtual TAlignment HeaderAlignment() const = 0;

    TGridViewColumn() = default;

    // Tells the grid, which shows the change.
    void settingChanged() override;

private:
    friend class TGridView;
    TGridView* m_grid = nullptr;
    int m_index = -1;
    TAlignment m_alignment = taLeftJustify;
    bool m_alignmentSet = false;
};

// The columns of one grid, in their order; a column stays where it is in
// memory while the grid lives, so a handler may keep a reference to it.
template <class Column>
class TGridColumns {
public:
    [[nodiscard]] int Count() const { return int(m_items.size()); }
    [[nodiscard]] Column& operator[](int index) const { return *m_items.at(std::size_t(index)); }
    [[nodiscard]] Column& Items(int index) const { return (*this)[index]; }
    // The first column bound to the field (compared without regard to
    // case), null when none.
    [[nodiscard]] Column* FindByField(const QString& fieldName) const
    {
        for (const auto& item : m_items)
            if (item->BoundFieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
                return item.get();
        return nullptr;
    }

    // Walks the columns themselves: for (TColumn& c : grid.Columns).
    class iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<Column>>::const_iterator;
        explicit iterator(Inner it) : m_it(it) {}
        Column& operator*() const { return **m_it; }
        Column* operator->() const { return m_it->get(); }
        iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        Inner m_it;
    };
    [[nodiscard]] iterator begin() const { return iterator(m_items.begin()); }
    [[nodiscard]] iterator end() const { return iterator(m_items.end()); }

    // For the grids, which number the columns after each change.
    Column& add(std::unique_ptr<Column> column)
    {
        m_items.push_back(std::move(column));
        return *m_items.back();
    }
    void clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<Column>> m_items;
};

// the plain data-aware grid

struct TColumnTitle {
    explicit TColumnTitle(TGridSettingOwner* owner) : Caption(owner), Alignment(owner, taLeftJustify) {}
    TGridSetting<QString> Caption;
    TGridSetting<TAlignment> Alignment;
};

class TColumn : public TGridViewColumn {
public:
    TGridSetting<QString> FieldName{this};
    TColumnTitle Title{this};  // Caption empty: the field's name

    [[nodiscard]] const QString& BoundFieldName() const override { return FieldName; }
    [[nodiscard]] const QString& HeaderCaption() const override;
    [[nodiscard]] TAlignment HeaderAlignment() const override { return Title.Alignment; }
};

// the component pack's views

struct TcxGridDataBinding {
    explicit TcxGridDataBinding(TGridSettingOwner* owner) : FieldName(owner) {}
    TGridSetting<QString> FieldName;
};

struct TcxGridColumnSummary {
    explicit TcxGridColumnSummary(TGridSettingOwner* owner) : FooterKind(owner, skNone), FooterFormat(owner) {}
    TGridSetting<TcxSummaryKind> FooterKind;
    // "Total:,0", ",0.00": as a display format; empty: the amount or the
    // count as the system shows numbers.
    TGridSetting<QString> FooterFormat;
};

class TcxGridDBColumn : public TGridViewColumn {
public:
    TGridSetting<QString> Caption{this};  // empty: the field's name
    TcxGridDataBinding DataBinding{this};
    TGridSetting<TAlignment> HeaderAlignmentHorz{this, taLeftJustify};
    // The header shows the mark of the first sorted column.
    TGridSetting<TcxDataSortOrder> SortOrder{this, soNone};
    TcxGridColumnSummary Summary{this};

    [[nodiscard]] const QString& BoundFieldName() const override { return DataBinding.FieldName; }
    [[nodiscard]] const QString& HeaderCaption() const override;
    [[nodiscard]] TAlignment HeaderAlignment() const override { return HeaderAlignmentHorz; }
};

struct TcxGridBandedColumnPosition {
    explicit TcxGridBandedColumnPosition(TGridSettingOwner* owner) : BandIndex(owner, 0), ColIndex(owner, 0) {}
    TGridSetting<int> BandIndex;
    TGridSetting<int> ColIndex;  // order inside the band
};

class TcxGridDBBandedColumn : public TcxGridDBColumn {
public:
    TcxGridBandedColumnPosition Position{this};
};

struct TcxGridBand {
    TcxGridBand(TGridSettingOwner* owner, const QString& caption) : Caption(owner, caption), Visible(owner, true) {}
    TGridSetting<QString> Caption;
    TGridSetting<bool> Visible;
};

// The pack's views' display options.
struct TcxGridTableOptionsView {
    explicit TcxGridTableOptionsView(TGridSettingOwner* owner) : Footer(owner, false) {}
    // The footer row under the grid, with the columns' summaries.
    TGridSetting<bool> Footer;
};

// the grids

// What the three grids share: the data source, the model, the cursor,
// read-only, and the hooks of clicks and keys. The hooks run as the system's
// handlers do; when the user triggers them, an exception goes to the
// application object's error route.
class TGridView : public QTableView, public TGridSettingOwner {
    Q_OBJECT
public:
    explicit TGridView(QWidget* parent = nullptr);
    ~TGridView() override;

    // The data source shown; null shows nothing.
    [[nodiscard]] TDataSource* DataSource() const { return m_model->DataSource(); }
    void SetDataSource(TDataSource* dataSource);
    // Shows the query through a data source of the grid's own.
    void SetDataSet(TQuery* query);
    // The data source's query; null with none.
    [[nodiscard]] TQuery* DataSet() const { return m_model->DataSet(); }
    [[nodiscard]] TQueryModel* Model() const { return m_model; }

    [[nodiscard]] bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    // All columns, in their order, whatever the kind.
    [[nodiscard]] virtual int ColumnCount() const = 0;
    [[nodiscard]] virtual TGridViewColumn& Column(int index) const = 0;
    // The column of the grid's current cell; null with no columns.
    [[nodiscard]] TGridViewColumn* FocusedColumn() const;
    void SetFocusedColumn(int index);

    // The user clicked a column's title: the typed hook of the grid's kind
    // (OnTitleClick, OnColumnHeaderClick) runs, then this one, which serves
    // every kind. ClickHeader runs them directly, so a test or a handler
    // sees their exceptions.
    std::function<void(TGridViewColumn& column)> OnHeaderClick;
    void ClickHeader(int index);

    std::function<void()> OnDblClick;
    // The "..." of an ellipsis column was clicked, in the current cell or in
    // the one being typed into: what was typed there is in its field before
    // the hook runs, as for OnKeyDown, so a search started by the button or
    // by a key sees the same row.
    std::function<void(TGridViewColumn& column)> OnEditButtonClick;
    // Key pressed in the grid; a hook that sets key to 0 keeps it from the
    // grid. What was typed into the cell open for editing is in its field
    // before the hook runs.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // The current cell went from one column to another (by Tab, the arrows,
    // a click or SetFocusedColumn): the column left, its typed value already
    // in the field. Moves the hook itself makes do not call it again.
    std::function<void(TGridViewColumn& column)> OnColExit;
    // The focus went from the grid (or the cell open in it) to another
    // control of the window; Leave runs it directly, so a test or a
    // handler sees its exceptions.
    std::function<void()> OnExit;
    void Leave();

    // Off (the default): each cell typed into puts its row in edit and posts
    // it. On: the row stays in edit from cell to cell, for the screen to
    // post or cancel as a spreadsheet-like list does.
    void SetEditsByRow(bool byRow);

    // Several rows chosen at once: CTRL and a click add a row to the choice
    // or take it away, Shift and a click a range. The query's cursor still
    // follows the row clicked, and moving it leaves the choice as it is.
    // Off (the default): the current row alone.
    void SetMultiSelect(bool on);
    [[nodiscard]] bool MultiSelect() const { return m_multiSelect; }
    // The rows chosen, by their place in the query (0 the first), in the
    // order the user chose them; reopening the query empties the choice.
    [[nodiscard]] std::vector<int> SelectedRows() const;
    // Adds a row to the choice or takes it away, as CTRL and a click do.
    void SetRowSelected(int row, bool selected);
    // Every row of the query, read to the last first, in their order.
    void SelectAllRows();

    // A column or band changed: the columns are laid out again.
    void settingChanged() override;

protected:
    // The columns shown, in display order (the banded view orders them by
    // band), with the band of each for the banded header.
    struct Shown {
        TGridViewColumn* column;
        bool visible;
        int band;  // -1 outside the banded view
        bool operator==(const Shown&) const = default;
    };
    [[nodiscard]] virtual std::vector<Shown> shownColumns() const;
    // When the query's fields are new: the plain grid's default columns, one
    // per field; the views keep theirs.
    virtual void makeDefaultColumns() {}
    virtual void typedHeaderClick(TGridViewColumn& /*column*/) {}
    [[nodiscard]] virtual std::vector<QString> bandCaptions() const { return {}; }
    // The pack's views' footer row.
    [[nodiscard]] virtual bool footerShown() const { return false; }
    // A column's footer cell: its sum or count over all the rows.
    [[nodiscard]] QString summaryText(int index) const;
    void hookHeader(QHeaderView* header);
    // After a change of the list: numbers the columns and lays them out.
    void columnsChanged();

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    class GridModel;
    class Footer;
    friend class GridModel;
    friend class Footer;
    void fieldsChanging();
    void layoutColumns();
    // The model's columns from the grid's, in display order.
    [[nodiscard]] std::vector<TGridColumn> modelColumns() const;
    void showHeader();
    void readAllForFooter();
    void sectionClicked(int section);
    void selectionMoved(const QModelIndex& current);
    void followRow(int row);
    void focusMoved(QWidget* from, QWidget* to);
    // The text of a cell being typed into goes to its field.
    void commitOpenEditor();
    // The column a section of the view shows; null past the last.
    [[nodiscard]] TGridViewColumn* sectionColumn(int section) const;
    // Whether the cell shows its column's "...": the current one of an
    // ellipsis column, while the grid takes typing.
    [[nodiscard]] bool showsEditButton(const QModelIndex& index) const;
    void editButtonClicked(TGridViewColumn& column);

    TDataSource m_ownSource;
    TQueryModel* m_model;  // a GridModel
    Footer* m_footer = nullptr;
    std::vector<Shown> m_sections;  // section -> column
    bool m_readOnly = false;
    bool m_syncing = false;    // the grid follows the query: no move back
    bool m_building = false;   // default columns being made: no layout yet
    bool m_builtOther = false;  // and they changed the columns
    // The header shows the sort mark showHeader set: a click on a section
    // moves the mark of the header's own.
    bool m_headerShown = false;
    bool m_showingHeader = false;
    bool m_placing = false;    // the footer being placed
    bool m_leavingColumn = false;  // OnColExit running
    bool m_multiSelect = false;
    std::vector<int> m_chosen;  // the rows chosen, in the order chosen
    QSet<int> m_chosenRows;     // the same, to look one up
};

// The plain data-aware grid. With no columns added it shows one column per
// field of the query (its default columns, made again whenever the query's
// fields change).
class TDBGrid : public TGridView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    class TDBGridColumns {
    public:
        [[nodiscard]] int Count() const { return m_list.Count(); }
        [[nodiscard]] TColumn& operator[](int index) const { return m_list[index]; }
        [[nodiscard]] TColumn& Items(int index) const { return m_list[index]; }
        [[nodiscard]] TColumn* FindByField(const QString& fieldName) const { return m_list.FindByField(fieldName); }
        // A column of the screen's own: from now on the grid keeps to them.
        TColumn& Add();
        void Clear();
        [[nodiscard]] auto begin() const { return m_list.begin(); }
        [[nodiscard]] auto end() const { return m_list.end(); }

    private:
        friend class TDBGrid;
        explicit TDBGridColumns(TDBGrid& grid) : m_grid(grid) {}
        TDBGrid& m_grid;
        TGridColumns<TColumn> m_list;
        bool m_custom = false;
    };
    TDBGridColumns Columns;

    // Add() with its usual settings; an empty caption shows the field name.
    TColumn& AddColumn(const QString& fieldName, const QString& caption = QString(), int width = 64,
                       bool visible = true);

    // Index of the column of the current cell, as the Enter-moves-right rule
    // of the forms uses it.
    [[nodiscard]] int SelectedIndex() const;
    void SetSelectedIndex(int index);
    [[nodiscard]] TField* SelectedField() const;

    std::function<void(TColumn& column)> OnTitleClick;

    [[nodiscard]] int ColumnCount() const override { return Columns.Count(); }
    [[nodiscard]] TGridViewColumn& Column(int index) const override { return Columns[index]; }

protected:
    void makeDefaultColumns() override;
    [[nodiscard]] std::vector<Shown> shownColumns() const override;
    void typedHeaderClick(TGridViewColumn& column) override;
};

// The component pack's table view over a query (DataController.DataSet).
class TcxGridDBTableView : public TGridView {
    Q_OBJECT
public:
    explicit TcxGridDBTableView(QWidget* parent = nullptr);

    TcxGridDBColumn& CreateColumn();
    TcxGridDBColumn& AddColumn(const QString& fieldName, const QString& caption = QString(), int width = 64,
                               bool visible = true);
    void ClearItems();
    [[nodiscard]] TcxGridDBColumn& Columns(int index) const { return m_columns[index]; }
    [[nodiscard]] TcxGridDBColumn* GetColumnByFieldName(const QString& fieldName) const
    {
        return m_columns.FindByField(fieldName);
    }

    std::function<void(TcxGridDBColumn& column)> OnColumnHeaderClick;

    TcxGridTableOptionsView OptionsView{this};
    // The footer cell of a column: its summary over all the rows, as shown.
    [[nodiscard]] QString FooterText(int index) const { return summaryText(index); }

    [[nodiscard]] int ColumnCount() const override { return m_columns.Count(); }
    [[nodiscard]] TGridViewColumn& Column(int index) const override { return m_columns[index]; }

protected:
    void typedHeaderClick(TGridViewColumn& column) override;
    [[nodiscard]] bool footerShown() const override { return OptionsView.Footer; }

private:
    TGridColumns<TcxGridDBColumn> m_columns;
};

// The banded table view: columns grouped under bands; a column shows in
// its band (Position.BandIndex) in ColIndex order, and only while both are
// visible. The header draws the bands' captions above the columns'.
class TcxGridDBBandedTableView : public TGridView {
    Q_OBJECT
public:
    explicit TcxGridDBBandedTableView(QWidget* parent = nullptr);

    // Changes of a band's caption or visibility show at once.
    std::vector<TcxGridBand> Bands;
    TcxGridBand& AddBand(const QString& caption);

    TcxGridDBBandedColumn& CreateColumn();
    TcxGridDBBandedColumn& AddColumn(const QString& fieldName, const QString& caption = QString(), int width = 64,
                                     int bandIndex = 0, bool visible = true);
    void ClearItems();
    [[nodiscard]] TcxGridDBBandedColumn& Columns(int index) const { return m_columns[index]; }
    [[nodiscard]] TcxGridDBBandedColumn* GetColumnByFieldName(const QString& fieldName) const
    {
        return m_columns.FindByField(fieldName);
    }
    // The band's columns in display order (visible or not).
    [[nodiscard]] std::vector<TcxGridDBBandedColumn*> BandColumns(int bandIndex) const;

    std::function<void(TcxGridDBBandedColumn& column)> OnColumnHeaderClick;

    TcxGridTableOptionsView OptionsView{this};
    [[nodiscard]] QString FooterText(int index) const { return summaryText(index); }

    [[nodiscard]] int ColumnCount() const override { return m_columns.Count(); }
    [[nodiscard]] TGridViewColumn& Column(int index) const override { return m_columns[index]; }

protected:
    [[nodiscard]] std::vector<Shown> shownColumns() const override;
    void typedHeaderClick(TGridViewColumn& column) override;
    [[nodiscard]] std::vector<QString> bandCaptions() const override;
    [[nodiscard]] bool footerShown() const override { return OptionsView.Footer; }

private:
    TGridColumns<TcxGridDBBandedColumn> m_columns;
};

// A read-only grid on the source with its columns (field, title, width),
// named as the screen names it: the lists the forms show beside their
// buttons; the second form gives every column one width.
TDBGrid* criaGrade(QWidget* parent, const char* name, TDataSource* source,
                   std::initializer_list<std::tuple<const char*, const char*, int>> colunas);
TDBGrid* criaGrade(QWidget* parent, const char* name, TDataSource* source,
                   std::initializer_list<std::pair<const char*, const char*>> colunas, int largura);

}  // namespace zelva
