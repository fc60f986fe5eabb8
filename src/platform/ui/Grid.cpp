/*
 * Shows a query's rows in a Qt table view and keeps the view's current cell and the query's record
 * position in step. Columns are turned into sections, a snapshot in display order that the model,
 * header, cell delegate and footer all read by section number, while hooks and callers use a
 * column's own index. A change to a column runs settingChanged and layoutColumns, which rebuild
 * the sections, then the model's columns, then the header; an open goes through fieldsChanging,
 * which skips that work when nothing differs. Flags such as m_syncing, m_building and m_placing
 * stop the grid from answering changes it makes itself. The plain, table and banded views differ
 * in how they store, order and show columns and in which typed header hook they call.
 */
#include "platform/ui/Grid.h"

#include <algorithm>
#include <map>
#include <optional>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include "platform/ui/Application.h"
#include "platform/ui/GridCells.h"
#include "platform/ui/GridSummary.h"

namespace zelva {

namespace {

// The banded view's header: the bands' captions in the upper half, each over
// the sections of its columns, the columns' captions in the lower half.
class BandedHeader : public QHeaderView {
public:
    // For each section its band (-1: none), and the bands' captions.
    std::vector<int> sectionBands;
    std::vector<QString> bandCaptions;

    explicit BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    // Twice the base height makes room for two equal rows; paintSection and paintEvent both split
    // the height in half and depend on it.
    QSize sizeHint() const override
    {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(size.height() * 2);
        return size;
    }

protected:
    // The section is painted in its lower half: with a height of 40 the caption goes into y 20 to
    // 39, and paintEvent fills the upper 20 for sections that have a band.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QHeaderView::paintSection(painter, rect.adjusted(0, rect.height() / 2, 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override
    {
        // The base paints the sections first and ends its own painting, so that a second painter
        // can be opened on the viewport for the bands.
        QHeaderView::paintEvent(event);
        QPainter painter(viewport());
        // One span per band over its visible sections, in display order.
        std::map<int, QRect> spans;
        for (int visual = 0; visual < count(); ++visual) {
            const int logical = logicalIndex(visual);
            // Hidden sections would add an empty rectangle to their band's span, and a section
            // past the end of sectionBands counts as having no band.
            if (isSectionHidden(logical) || std::size_t(logical) >= sectionBands.size())
                continue;
            const int band = sectionBands[std::size_t(logical)];
            if (band < 0)
                continue;
            // The viewport position already includes sideways scrolling. Sections of one band at
            // 100 (80 wide) and at 180 (60 wide) unite to a caption from 100 to 239.
            const QRect rect(sectionViewportPosition(logical), 0, sectionSize(logical), height() / 2);
            auto [it, added] = spans.emplace(band, rect);
            if (!added)
                it->second = it->second.united(rect);
        }
        for (const auto& [band, rect] : spans) {
            QStyleOptionHeader option;
            initStyleOption(&option);
            option.rect = rect;
            option.section = band;
            option.textAlignment = Qt::AlignCenter;
            option.text = std::size_t(band) < bandCaptions.size() ? bandCaptions[std::size_t(band)] : QString();
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        }
    }
};

bool isNumeric(TFieldType type) { return type == TFieldType::Integer || type == TFieldType::Float; }

}  // namespace

// The grid's model: before it reads new fields, the grid makes its columns
// for them.
class TGridView::GridModel : public TQueryModel {
public:
    explicit GridModel(TGridView& grid) : TQueryModel(&grid), m_grid(grid) {}

protected:
    void fieldsChanging() override { m_grid.fieldsChanging(); }

private:
    TGridView& m_grid;
};

// The footer row of the pack's views: each column's summary under it,
// aligned as its data.
class TGridView::Footer : public QWidget {
public:
    explicit Footer(TGridView& grid) : QWidget(&grid), m_grid(grid) {}

    [[nodiscard]] int rowHeight() const { return fontMetrics().height() + 8; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, width(), 0);
        painter.setPen(palette().color(QPalette::ButtonText));
        const QHeaderView* header = m_grid.horizontalHeader();
        // Header positions are relative to the viewport, but the footer starts further left, under
        // the row header. With the viewport at x 31 and the footer at x 1 the offset is 30, so a
        // section at 100 is drawn at 130.
        const int offset = m_grid.viewport()->x() - x();
        for (std::size_t s = 0; s < m_grid.m_sections.size(); ++s) {
            const int section = int(s);
            if (header->isSectionHidden(section))
                continue;
            // The loop counts sections, while summaryText wants the column's index; the two differ
            // where the banded view reorders its columns.
            const QString text = m_grid.summaryText(m_grid.m_sections[s].column->Index());
            if (text.isEmpty())
                continue;
            const QRect cell(offset + header->sectionViewportPosition(section), 0, header->sectionSize(section), height());
            painter.drawText(cell.adjusted(4, 0, -4, 0), int(qtAlignment(m_grid.m_sections[s].column->Alignment())), text);
        }
    }

private:
    TGridView& m_grid;
};

// columns

TAlignment TGridViewColumn::Alignment() const
{
    // An alignment set by hand wins. Otherwise it follows the field's type at the moment of
    // asking, so a numeric column is aligned left while its query is closed and right once it is
    // open.
    if (m_alignmentSet)
        return m_alignment;
    const TField* field = Field();
    return field && isNumeric(field->DataType()) ? taRightJustify : taLeftJustify;
}

void TGridViewColumn::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    m_alignmentSet = true;
    settingChanged();
}

// The field is looked up by name on each call and never kept, so no pointer outlives a close of
// the query. Callers must expect null: without a grid, without an open query or with no field name
// there is nothing to find.
TField* TGridViewColumn::Field() const
{
    if (!m_grid || !m_grid->DataSet() || !m_grid->DataSet()->Active() || BoundFieldName().isEmpty())
        return nullptr;
    return m_grid->DataSet()->FindField(BoundFieldName());
}

void TGridViewColumn::settingChanged()
{
    // A column learns its grid in columnsChanged; settings made before that have nothing to lay
    // out.
    if (m_grid)
        m_grid->settingChanged();
}

const QString& TColumn::HeaderCaption() const { return Title.Caption->isEmpty() ? FieldName : Title.Caption; }

const QString& TcxGridDBColumn::HeaderCaption() const { return Caption->isEmpty() ? DataBinding.FieldName : Caption; }

// the common grid

TGridView::TGridView(QWidget* parent) : QTableView(parent), m_model(new GridModel(*this))
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    hookHeader(horizontalHeader());
    // The delegate keeps no copy of the columns: it asks by section through these callbacks, so a
    // column's current mask, button and field scale are read at the time of use. Decimal places
    // come from the field for Float alone; other types, and a closed query, give 0.
    setItemDelegate(new GridCellDelegate(
        *this, {.column = [this](int section) -> std::optional<CellColumn> {
                    const TGridViewColumn* column = sectionColumn(section);
                    if (!column)
                        return std::nullopt;
                    const TField* field = column->Field();
                    const bool number = field && field->DataType() == TFieldType::Float;
                    return CellColumn{.mask = column->EditMask,
                                      .ellipsis = column->ButtonStyle == cbsEllipsis,
                                      .places = number ? field->Scale() : 0};
                },
                .showsEditButton = [this](const QModelIndex& index) { return showsEditButton(index); },
                .editButtonClicked =
                    [this](int section) {
                        if (TGridViewColumn* column = sectionColumn(section))
                            editButtonClicked(*column);
                    }}));
    // Qt gives a view a new selection model whenever its model is set, so the connections to
    // selectionModel() below must come after this.
    m_model->showIn(*this);
    // The live current cell, not the signal's: a column-exit hook that ran
    // first may have moved it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&) { selectionMoved(currentIndex()); });
    connect(m_model, &TQueryModel::currentRowChanged, this, [this](int row) { followRow(row); });
    // The chosen rows are plain row numbers, which mean nothing after a reset, so they are dropped
    // before the footer reads the new rows.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_chosen.clear();
        m_chosenRows.clear();
        readAllForFooter();
    });
    // Keeps the chosen rows in the order they were picked: choosing row 5 and then row 2 leaves 5,
    // 2. The vector holds that order and the set answers whether a row is already in it, so both
    // must change together.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (!m_multiSelect)
                    return;
                // Deselected ranges are handled before selected ones. A row is dropped when it is
                // no longer selected across all its columns, which is why the selection model is
                // asked and not the range alone.
                for (const QItemSelectionRange& range : deselected)
                    for (int row = range.top(); row <= range.bottom(); ++row)
                        if (m_chosenRows.contains(row) && !selectionModel()->isRowSelected(row, QModelIndex())) {
                            std::erase(m_chosen, row);
                            m_chosenRows.remove(row);
                        }
                // Rows of one range are appended from top to bottom, and a row already chosen
                // keeps its earlier place.
                for (const QItemSelectionRange& range : selected)
                    for (int row = range.top(); row <= range.bottom(); ++row)
                        if (!m_chosenRows.contains(row)) {
                            m_chosen.push_back(row);
                            m_chosenRows.insert(row);
                        }
            });
    connect(qApp, &QApplication::focusChanged, this, &TGridView::focusMoved);
}

void TGridView::SetMultiSelect(bool on)
{
    m_multiSelect = on;
    // The lists are emptied by hand because, once m_multiSelect is off, the selectionChanged
    // handler returns at once and would leave the old rows in them.
    m_chosen.clear();
    m_chosenRows.clear();
    clearSelection();
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Gives the rows in the order they were chosen, not from top to bottom, and leaves out numbers at
// or past the present row count.
std::vector<int> TGridView::SelectedRows() const
{
    std::vector<int> rows;
    rows.reserve(m_chosen.size());
    for (const int row : m_chosen)
        if (row < m_model->rowCount())
            rows.push_back(row);
    return rows;
}

void TGridView::SetRowSelected(int row, bool selected)
{
    // Without columns the range below would end at column -1 and select nothing, so such a call is
    // ignored like a row out of range.
    if (row < 0 || row >= m_model->rowCount() || m_model->columnCount() == 0)
        return;
    const QItemSelection line(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    // The selection model is changed directly, so the current cell and the query's record stay
    // where they are. In multi-select the selectionChanged handler then records the row in
    // m_chosen.
    selectionModel()->select(line, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

// One range for them all: a selection of as many ranges as rows would be
// searched range by range for each row.
void TGridView::SelectAllRows()
{
    while (m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
    if (m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    const QItemSelection all(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1));
    selectionModel()->select(all, QItemSelectionModel::Select);
}

// A window losing the focus leaves none of its controls.
void TGridView::focusMoved(QWidget* from, QWidget* to)
{
    // The grid's own children count as inside, so moving the focus from the grid to a cell's
    // editor is not an exit. Qt reports a null widget on one side when the application loses or
    // regains the focus, and those moves are skipped.
    const auto inside = [this](const QWidget* w) { return w == this || isAncestorOf(w); };
    if (OnExit && from && to && inside(from) && !inside(to))
        RunGuarded([this] { Leave(); });
}

void TGridView::Leave()
{
    commitOpenEditor();
    if (OnExit)
        OnExit();
}

// A footer sums every row, so a grid that shows one reads them all.
void TGridView::readAllForFooter()
{
    if (!footerShown())
        return;
    // A step that fails (told to the user) reads nothing: no second try.
    for (int before = -1; m_model->canFetchMore(QModelIndex()) && m_model->rowCount() != before;) {
        // Starting from -1 lets the first step run even with no rows read. If 100 rows become 200
        // the loop goes on; if the next step leaves 200, the count equals the one noted here and
        // the loop ends.
        before = m_model->rowCount();
        m_model->fetchMore(QModelIndex());
    }
    if (m_footer)
        m_footer->update();
}

// The model goes first, so that nothing it tells reaches a grid half gone.
TGridView::~TGridView()
{
    // Whatever the selection model tells while its model is being deleted would otherwise run
    // selectionMoved or the chosen-row handler, which both use the model.
    disconnect(selectionModel(), nullptr, this, nullptr);
    delete m_model;
}

// Connections belong to one header object, so a view that replaces its header has to call this
// again for the new one, as the banded view does.
void TGridView::hookHeader(QHeaderView* header)
{
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        RunGuarded([&] { sectionClicked(section); });
    });
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] {
        // Qt moves the sort mark itself when the user clicks a header. Unless showHeader caused
        // the change, the header no longer shows what the columns say, and the next fieldsChanging
        // puts it right.
        if (!m_showingHeader)
            m_headerShown = false;
    });
}

void TGridView::SetDataSource(TDataSource* dataSource) { m_model->SetDataSource(dataSource); }

void TGridView::SetDataSet(TQuery* query)
{
    // The model works with data sources alone, so a bare query is wrapped in the grid's own one; a
    // source set earlier through SetDataSource is replaced.
    m_ownSource.SetDataSet(query);
    m_model->SetDataSource(&m_ownSource);
}

void TGridView::settingChanged()
{
    // While default columns are being made, changes are just noted, so that fieldsChanging can lay
    // out once at the end and not once per column.
    if (m_building)
        m_builtOther = true;
    else
        layoutColumns();
}

// Must run after every change to the column list: it renumbers the columns from 0 and ties them to
// this grid, without which their later settings would not reach the layout.
void TGridView::columnsChanged()
{
    for (int i = 0; i < ColumnCount(); ++i) {
        Column(i).m_grid = this;
        Column(i).m_index = i;
    }
    settingChanged();
}

std::vector<TGridView::Shown> TGridView::shownColumns() const
{
    std::vector<Shown> shown;
    // Hidden columns keep a section, marked not visible, so in views that use this version a
    // section's number equals its column's index.
    for (int i = 0; i < ColumnCount(); ++i)
        shown.push_back({&Column(i), Column(i).Visible, -1});
    return shown;
}

// Builds one model column per entry of m_sections, in the same order. Model column numbers can
// therefore index m_sections throughout this code, provided m_sections is set first.
std::vector<TGridColumn> TGridView::modelColumns() const
{
    std::vector<TGridColumn> columns;
    for (const Shown& s : m_sections) {
        const TGridViewColumn& c = *s.column;
        TGridColumn& column = columns.emplace_back(c.BoundFieldName(), c.HeaderCaption(), c.Width, s.visible, c.DisplayFormat);
        // A default alignment depends on the field's type, unknown while the query is closed, so
        // just an assigned one is fixed here.
        if (c.AlignmentAssigned())
            column.Alignment = c.Alignment();
        column.HeaderAlignment = c.HeaderAlignment();
        column.ReadOnly = c.ReadOnly;
        column.CheckValues = c.CheckValues;
        column.EditMask = c.EditMask;
    }
    return columns;
}

// The query's fields are new: the plain grid makes its default columns for
// them before the model reads the rows. Columns that stay as they were shown
// stay in the model and the header as they are: every show of a screen
// reopens its queries.
void TGridView::fieldsChanging()
{
    m_building = true;
    m_builtOther = false;
    makeDefaultColumns();
    m_building = false;
    std::vector<Shown> sections = shownColumns();
    // The section lists compare column pointers, and columns made anew may land at the addresses
    // of those just freed. m_builtOther tells such a rebuild apart from an unchanged list.
    if (!m_builtOther && sections == m_sections) {
        if (!m_headerShown)
            showHeader();
        return;
    }
    m_sections = std::move(sections);
    // The rows are not read yet at this point, so no footer read follows as in layoutColumns; the
    // modelReset handler takes care of it.
    m_model->SetColumns(modelColumns());
    showHeader();
}

void TGridView::layoutColumns()
{
    // The order matters: modelColumns reads m_sections, the header can mark a section only once
    // the model has its columns, and updateGeometries creates a newly needed footer before the
    // last call reads the rows and repaints it.
    m_sections = shownColumns();
    m_model->SetColumns(modelColumns());
    showHeader();
    updateGeometries();
    readAllForFooter();
}

// The bands over the columns, and the mark of the first sorted column.
void TGridView::showHeader()
{
    // setSortIndicator below makes the header emit sortIndicatorChanged; this flag keeps
    // hookHeader's handler from taking that for a user's click.
    m_showingHeader = true;
    if (auto* banded = dynamic_cast<BandedHeader*>(horizontalHeader())) {
        banded->bandCaptions = bandCaptions();
        banded->sectionBands.clear();
        for (const Shown& s : m_sections)
            banded->sectionBands.push_back(s.band);
        banded->viewport()->update();
    }
    // The first section in display order with a sort order gets the mark, as the header can show
    // one. If none has it, sorted stays -1 and the mark is hidden.
    int sorted = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    for (std::size_t s = 0; s < m_sections.size() && sorted < 0; ++s)
        if (const auto* column = dynamic_cast<const TcxGridDBColumn*>(m_sections[s].column);
            column && column->SortOrder != soNone) {
            sorted = int(s);
            order = column->SortOrder == soAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
        }
    horizontalHeader()->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0)
        horizontalHeader()->setSortIndicator(sorted, order);
    m_showingHeader = false;
    m_headerShown = true;
    if (m_footer)
        m_footer->update();
}

void TGridView::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

// With no current cell this falls back to column 0, hidden or not, so null means that the grid has
// no columns. TDBGrid::SelectedIndex therefore gives 0, not -1, before a cell is current.
TGridViewColumn* TGridView::FocusedColumn() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && std::size_t(current.column()) < m_sections.size())
        return m_sections[std::size_t(current.column())].column;
    return ColumnCount() > 0 ? &Column(0) : nullptr;
}

void TGridView::SetFocusedColumn(int index)
{
    // The index is the column's own, so its section has to be searched for. The current row is
    // kept, or row 0 taken when there is none; with no rows the call does nothing.
    for (std::size_t s = 0; s < m_sections.size(); ++s)
        if (m_sections[s].column->Index() == index) {
            const int row = currentIndex().isValid() ? currentIndex().row() : 0;
            if (row < m_model->rowCount())
                setCurrentIndex(m_model->index(row, int(s)));
            return;
        }
}

void TGridView::ClickHeader(int index)
{
    if (index < 0 || index >= ColumnCount())
        return;
    TGridViewColumn& column = Column(index);
    // The view's typed hook (OnTitleClick or OnColumnHeaderClick) runs before the common
    // OnHeaderClick. A click by code and one by mouse both come through here.
    typedHeaderClick(column);
    if (OnHeaderClick)
        OnHeaderClick(column);
}

void TGridView::sectionClicked(int section)
{
    if (section >= 0 && std::size_t(section) < m_sections.size())
        ClickHeader(m_sections[std::size_t(section)].column->Index());
}

// The selection shows the query's current row, in the column the user was
// in (the first visible one to begin with).
void TGridView::followRow(int row)
{
    // While this is set, selectionMoved does not move the query in answer, and currentChanged does
    // not call the column-exit hook.
    m_syncing = true;
    if (row < 0 || row >= m_model->rowCount()) {
        setCurrentIndex(QModelIndex());
    } else {
        int column = currentIndex().isValid() ? currentIndex().column() : 0;
        if (!currentIndex().isValid())
            while (column < int(m_sections.size()) && !m_sections[std::size_t(column)].visible)
                ++column;
        // In multi-select the current cell moves with NoUpdate, because the view's setCurrentIndex
        // would replace the rows the user has chosen. If no column is visible, the search above
        // ends past the last one and neither branch runs.
        if (column < m_model->columnCount() && m_multiSelect)
            selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
        else if (column < m_model->columnCount())
            setCurrentIndex(m_model->index(row, column));
    }
    m_syncing = false;
}

// Only a row the user picks moves the cursor; a row being edited or
// inserted stays for the screen to post or cancel, and the selection goes
// back to it.
void TGridView::selectionMoved(const QModelIndex& current)
{
    // Grid rows count from 0 and RecNo from 1. With RecNo at 2, a click on row 4 in browse state
    // asks for record 5.
    TQuery* query = DataSet();
    if (m_syncing || m_model->changing() || !current.isValid() || !query || !query->Active())
        return;
    if (query->State() == dsBrowse && current.row() < query->FetchedRowCount() && current.row() + 1 != query->RecNo())
        RunGuarded([&] { query->SetRecNo(current.row() + 1); });
    // Compares again after the attempt. If the query is being edited, or the move failed and RecNo
    // is still 2, followRow(1) takes the selection back to the query's row.
    if (current.row() + 1 != query->RecNo())
        followRow(query->RecNo() - 1);
}

QString TGridView::summaryText(int index) const
{
    if (index < 0 || index >= ColumnCount())
        return {};
    // Footers exist for TcxGridDBColumn alone; a plain grid's column fails the cast and gives an
    // empty text, which the footer skips.
    const auto* column = dynamic_cast<const TcxGridDBColumn*>(&Column(index));
    if (!column || column->Summary.FooterKind == skNone)
        return {};
    return footerSummary(DataSet(), column->BoundFieldName(), column->Summary.FooterKind, column->Summary.FooterFormat);
}

// The footer sits under the rows, in a margin of the viewport's own, and
// scrolls sideways with them.
void TGridView::updateGeometries()
{
    // Setting the viewport's margins resizes the viewport, which can bring Qt back into this
    // method; the flag ends that recursion.
    if (m_placing)
        return;
    m_placing = true;
    // The base sets the margins for its own headers, so it goes first; run later, it would undo
    // the bottom margin reserved below.
    QTableView::updateGeometries();
    if (footerShown() && !m_footer) {
        m_footer = new Footer(*this);
        connect(horizontalHeader(), &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(m_model, signal, m_footer, qOverload<>(&QWidget::update));
        connect(m_model, &QAbstractItemModel::dataChanged, m_footer, qOverload<>(&QWidget::update));
    }
    // Once made, the footer is kept. When no longer wanted it gets height 0 and is hidden, and the
    // rows have their space back.
    if (m_footer) {
        const QMargins margins = viewportMargins();
        const int height = footerShown() ? m_footer->rowHeight() : 0;
        setViewportMargins(margins.left(), margins.top(), margins.right(), height);
        // Read after the margin is set, so the area already ends above the footer. With a frame of
        // 1, a right edge of 400 and a bottom of 279, the footer starts at (1, 280) and is 400
        // wide, reaching under the row header.
        const QRect area = viewport()->geometry();
        m_footer->setGeometry(frameWidth(), area.bottom() + 1, area.right() + 1 - frameWidth(), height);
        m_footer->setVisible(height > 0);
    }
    m_placing = false;
}

void TGridView::SetEditsByRow(bool byRow) { m_model->SetKeepsRowInEdit(byRow); }

void TGridView::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    // The open editor is recognised as the focused widget inside the viewport; if the focus is
    // elsewhere, nothing is committed here. NoHint closes it without moving on to another cell.
    QWidget* editor = QApplication::focusWidget();
    if (editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// The base commits the editor of the cell left, so the hook finds the
// typed value in its field.
void TGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The hook is for a change of column by the user: moves made by followRow or during a model
    // change, and moves within one column, do not count. m_leavingColumn keeps a hook that itself
    // moves the cell from being called again.
    if (!OnColExit || m_leavingColumn || m_syncing || m_model->changing() || !current.isValid() || !previous.isValid()
        || current.column() == previous.column() || std::size_t(previous.column()) >= m_sections.size())
        return;
    m_leavingColumn = true;
    TGridViewColumn& left = *m_sections[std::size_t(previous.column())].column;
    RunGuarded([&] { OnColExit(left); });
    m_leavingColumn = false;
}

void TGridView::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown) {
        // The typed value is written first, so the hook can read it from the field. The hook
        // receives the key in a variable it may change: setting it to 0 consumes the key, and the
        // table does not see it.
        commitOpenEditor();
        int key = event->key();
        RunGuarded([&] { OnKeyDown(key, event->modifiers()); });
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

TGridViewColumn* TGridView::sectionColumn(int section) const
{
    return section >= 0 && std::size_t(section) < m_sections.size() ? m_sections[std::size_t(section)].column : nullptr;
}

bool TGridView::showsEditButton(const QModelIndex& index) const
{
    // An index outside the cells has column -1, for which sectionColumn gives null, so a press on
    // empty space is answered with false.
    const TGridViewColumn* column = sectionColumn(index.column());
    return column && column->ButtonStyle == cbsEllipsis && index == currentIndex() && !m_readOnly
           && (m_model->flags(index) & Qt::ItemIsEditable);
}

void TGridView::editButtonClicked(TGridViewColumn& column)
{
    // The text being typed is written before the hook runs, so that the hook works with it and no
    // editor is left open over a value it may change.
    commitOpenEditor();
    if (OnEditButtonClick)
        OnEditButtonClick(column);
}

// A press on the "..." of the current cell clicks it, and opens no editor.
void TGridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    // The button exists on the current cell alone, so a first press on another cell goes to the
    // base and makes it current; a second press there clicks the button.
    if (event->button() == Qt::LeftButton && showsEditButton(index) && editButtonRect(visualRect(index)).contains(at)) {
        event->accept();
        if (TGridViewColumn* column = sectionColumn(index.column()))
            RunGuarded([&] { editButtonClicked(*column); });
        return;
    }
    QTableView::mousePressEvent(event);
}

void TGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base goes first, so the hook finds the clicked cell current. It also runs for a double
    // click on empty space, since no index is checked.
    QTableView::mouseDoubleClickEvent(event);
    if (OnDblClick)
        RunGuarded([&] { OnDblClick(); });
}

// the plain grid

TDBGrid::TDBGrid(QWidget* parent) : TGridView(parent), Columns(*this) {}

TColumn& TDBGrid::TDBGridColumns::Add()
{
    // The first column added by hand throws away the default ones; from then on makeDefaultColumns
    // leaves the list alone until Clear.
    if (!m_custom) {
        m_list.clear();
        m_custom = true;
    }
    TColumn& column = m_list.add(std::make_unique<TColumn>());
    m_grid.columnsChanged();
    return column;
}

void TDBGrid::TDBGridColumns::Clear()
{
    m_list.clear();
    // The grid is empty after this, even with an open query; default columns come back when the
    // query's fields are next read.
    m_custom = false;
    m_grid.columnsChanged();
}

TColumn& TDBGrid::AddColumn(const QString& fieldName, const QString& caption, int width, bool visible)
{
    TColumn& column = Columns.Add();
    column.FieldName = fieldName;
    column.Title.Caption = caption;
    column.Width = width;
    column.Visible = visible;
    return column;
}

// Made again only when an open finds other fields, so that what the screen
// set on them (a hidden ROWID) holds while the query keeps its fields.
void TDBGrid::makeDefaultColumns()
{
    if (Columns.m_custom || !DataSet() || !DataSet()->Active())
        return;
    QStringList fields;
    for (int i = 0; i < DataSet()->FieldCount(); ++i)
        fields << DataSet()->Fields(i).FieldName();
    QStringList current;
    for (const TColumn& column : Columns)
        current << column.FieldName;
    // Names are compared in order, so the same fields in another order also rebuild the columns
    // and lose what was set on them.
    if (fields == current)
        return;
    Columns.m_list.clear();
    for (int i = 0; i < fields.size(); ++i) {
        TColumn& column = Columns.m_list.add(std::make_unique<TColumn>());
        column.FieldName = fields[i];
        const int size = DataSet()->Fields(i).Size();
        // Width from the field's size, kept between 40 and 320: size 10 gives 88, size 2 gives 24
        // and is raised to 40, size 60 gives 488 and is cut to 320. A field without a size gets
        // 80.
        column.Width = size > 0 ? std::clamp(size * 8 + 8, 40, 320) : 80;
    }
    columnsChanged();
}

// Default columns show only while their query is open.
std::vector<TGridView::Shown> TDBGrid::shownColumns() const
{
    // Just the showing stops: the columns stay in the list, so reopening with the same fields
    // brings them back with their settings.
    if (!Columns.m_custom && !(DataSet() && DataSet()->Active()))
        return {};
    return TGridView::shownColumns();
}

int TDBGrid::SelectedIndex() const
{
    const TGridViewColumn* column = FocusedColumn();
    return column ? column->Index() : -1;
}

void TDBGrid::SetSelectedIndex(int index) { SetFocusedColumn(index); }

TField* TDBGrid::SelectedField() const
{
    const TGridViewColumn* column = FocusedColumn();
    return column ? column->Field() : nullptr;
}

void TDBGrid::typedHeaderClick(TGridViewColumn& column)
{
    // The cast holds because this grid's list is filled with TColumn objects alone, in Add and
    // makeDefaultColumns.
    if (OnTitleClick)
        OnTitleClick(static_cast<TColumn&>(column));
}

// the table view

TcxGridDBTableView::TcxGridDBTableView(QWidget* parent) : TGridView(parent) {}

TcxGridDBColumn& TcxGridDBTableView::CreateColumn()
{
    TcxGridDBColumn& column = m_columns.add(std::make_unique<TcxGridDBColumn>());
    columnsChanged();
    return column;
}

TcxGridDBColumn& TcxGridDBTableView::AddColumn(const QString& fieldName, const QString& caption, int width,
                                               bool visible)
{
    TcxGridDBColumn& column = CreateColumn();
    column.DataBinding.FieldName = fieldName;
    column.Caption = caption;
    column.Width = width;
    column.Visible = visible;
    return column;
}

void TcxGridDBTableView::ClearItems()
{
    // m_sections still points to the deleted columns until columnsChanged builds it anew, so
    // nothing may come between the two calls.
    m_columns.clear();
    columnsChanged();
}

void TcxGridDBTableView::typedHeaderClick(TGridViewColumn& column)
{
    if (OnColumnHeaderClick)
        OnColumnHeaderClick(static_cast<TcxGridDBColumn&>(column));
}

// the banded view

TcxGridDBBandedTableView::TcxGridDBBandedTableView(QWidget* parent) : TGridView(parent)
{
    auto* header = new BandedHeader(this);
    // Qt deletes the header it replaces, and with it the connections made in the base constructor,
    // so the new header is hooked again.
    setHorizontalHeader(header);
    hookHeader(header);
}

TcxGridBand& TcxGridDBBandedTableView::AddBand(const QString& caption)
{
    Bands.emplace_back(this, caption);
    // A new band can bring columns into view: one whose BandIndex is 1 stays hidden until a second
    // band exists.
    columnsChanged();
    return Bands.back();
}

TcxGridDBBandedColumn& TcxGridDBBandedTableView::CreateColumn()
{
    TcxGridDBBandedColumn& column = m_columns.add(std::make_unique<TcxGridDBBandedColumn>());
    columnsChanged();
    return column;
}

TcxGridDBBandedColumn& TcxGridDBBandedTableView::AddColumn(const QString& fieldName, const QString& caption,
                                                           int width, int bandIndex, bool visible)
{
    TcxGridDBBandedColumn& column = CreateColumn();
    column.DataBinding.FieldName = fieldName;
    column.Caption = caption;
    column.Width = width;
    column.Visible = visible;
    column.Position.BandIndex = bandIndex;
    // The band is set first, so the count already includes this column: after two others in the
    // band it is 3, and the column takes ColIndex 2.
    column.Position.ColIndex = int(BandColumns(bandIndex).size()) - 1;
    return column;
}

void TcxGridDBBandedTableView::ClearItems()
{
    m_columns.clear();
    columnsChanged();
}

std::vector<TcxGridDBBandedColumn*> TcxGridDBBandedTableView::BandColumns(int bandIndex) const
{
    std::vector<TcxGridDBBandedColumn*> columns;
    for (TcxGridDBBandedColumn& column : m_columns)
        if (column.Position.BandIndex == bandIndex)
            columns.push_back(&column);
    // Stable, so columns with the same ColIndex stay in the order they were created.
    std::stable_sort(columns.begin(), columns.end(), [](const TcxGridDBBandedColumn* a, const TcxGridDBBandedColumn* b) {
        return a->Position.ColIndex < b->Position.ColIndex;
    });
    return columns;
}

// Band by band, each band's columns in ColIndex order; a column of a band
// that is hidden or does not exist is hidden too.
std::vector<TGridView::Shown> TcxGridDBBandedTableView::shownColumns() const
{
    // Columns created as A (band 1, place 0), B (band 0, place 1) and C (band 0, place 0) give the
    // sections C, B, A. Section 0 is then column index 2, so code here must not mix the two
    // numbers.
    std::vector<Shown> shown;
    std::vector<TcxGridDBBandedColumn*> sorted;
    for (TcxGridDBBandedColumn& column : m_columns)
        sorted.push_back(&column);
    std::stable_sort(sorted.begin(), sorted.end(), [](const TcxGridDBBandedColumn* a, const TcxGridDBBandedColumn* b) {
        if (a->Position.BandIndex != b->Position.BandIndex)
            return a->Position.BandIndex < b->Position.BandIndex;
        return a->Position.ColIndex < b->Position.ColIndex;
    });
    for (TcxGridDBBandedColumn* column : sorted) {
        const int band = column->Position.BandIndex;
        // A column left out this way keeps its section with band -1, so the header draws no
        // caption for it.
        const bool bandShown = band >= 0 && std::size_t(band) < Bands.size() && Bands[std::size_t(band)].Visible;
        shown.push_back({column, column->Visible && bandShown, bandShown ? band : -1});
    }
    return shown;
}

std::vector<QString> TcxGridDBBandedTableView::bandCaptions() const
{
    // Hidden bands are included, because the header finds a caption by the band's position in
    // Bands.
    std::vector<QString> captions;
    for (const TcxGridBand& band : Bands)
        captions.push_back(band.Caption);
    return captions;
}

void TcxGridDBBandedTableView::typedHeaderClick(TGridViewColumn& column)
{
    if (OnColumnHeaderClick)
        OnColumnHeaderClick(static_cast<TcxGridDBBandedColumn&>(column));
}

TDBGrid* criaGrade(QWidget* parent, const char* name, TDataSource* source,
                   std::initializer_list<std::tuple<const char*, const char*, int>> colunas)
{
    auto* g = new TDBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->SetDataSource(source);
    g->SetReadOnly(true);
    // Captions are read as UTF-8, so they may hold accents, while field names are read as Latin-1.
    // Adding a column makes the list custom; with an empty list the grid shows default columns of
    // the query's fields.
    for (const auto& [campo, titulo, largura] : colunas)
        g->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura);
    return g;
}

TDBGrid* criaGrade(QWidget* parent, const char* name, TDataSource* source,
                   std::initializer_list<std::pair<const char*, const char*>> colunas, int largura)
{
    // The empty list creates the grid with no columns of its own, and the loop then adds them all
    // with the one shared width.
    TDBGrid* g = criaGrade(parent, name, source, {});
    for (const auto& [campo, titulo] : colunas)
        g->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura);
    return g;
}

}  // namespace zelva
