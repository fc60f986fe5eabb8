#include "platform/ui/Grid.h"

#include <algorithm>
#include <map>
#include <optional>

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "platform/ui/Application.h"

namespace zelva {

namespace {

Qt::Alignment qtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The columns' own alignments over the model's, which knows only the kinds
// of the fields. Taken at each refresh, like the rest of the columns.
class AlignedColumns : public QIdentityProxyModel {
public:
    struct Align {
        std::optional<Qt::Alignment> data;
        Qt::Alignment header;
    };
    AlignedColumns(std::vector<Align> aligns, QObject* parent) : QIdentityProxyModel(parent), m_aligns(std::move(aligns)) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && index.isValid() && std::size_t(index.column()) < m_aligns.size()
            && m_aligns[std::size_t(index.column())].data)
            return QVariant::fromValue(*m_aligns[std::size_t(index.column())].data);
        return QIdentityProxyModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal && section >= 0
            && std::size_t(section) < m_aligns.size())
            return QVariant::fromValue(m_aligns[std::size_t(section)].header);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    std::vector<Align> m_aligns;
};

// The banded view's header: the bands' captions in the upper half, each over
// the sections of its columns, the columns' captions in the lower half.
class BandedHeader : public QHeaderView {
public:
    // For each section its band (-1: none), and the bands' captions.
    std::vector<int> sectionBands;
    std::vector<QString> bandCaptions;

    explicit BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override
    {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(size.height() * 2);
        return size;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QHeaderView::paintSection(painter, rect.adjusted(0, rect.height() / 2, 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        QPainter painter(viewport());
        // One span per band over its visible sections, in display order.
        std::map<int, QRect> spans;
        for (int visual = 0; visual < count(); ++visual) {
            const int logical = logicalIndex(visual);
            if (isSectionHidden(logical) || std::size_t(logical) >= sectionBands.size())
                continue;
            const int band = sectionBands[std::size_t(logical)];
            if (band < 0)
                continue;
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

// --- columns -------------------------------------------------------------

TAlignment TGridViewColumn::Alignment() const
{
    if (m_alignmentSet)
        return m_alignment;
    const TField* field = Field();
    return field && isNumeric(field->DataType()) ? taRightJustify : taLeftJustify;
}

void TGridViewColumn::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    m_alignmentSet = true;
}

TField* TGridViewColumn::Field() const
{
    if (!m_grid || !m_grid->DataSet() || !m_grid->DataSet()->Active() || BoundFieldName().isEmpty())
        return nullptr;
    return m_grid->DataSet()->FindField(BoundFieldName());
}

const QString& TColumn::HeaderCaption() const { return Title.Caption.isEmpty() ? FieldName : Title.Caption; }

const QString& TcxGridDBColumn::HeaderCaption() const { return Caption.isEmpty() ? DataBinding.FieldName : Caption; }

// --- the common grid -----------------------------------------------------

TGridView::TGridView(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    hookHeader(horizontalHeader());
}

void TGridView::hookHeader(QHeaderView* header)
{
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        RunGuarded([&] { sectionClicked(section); });
    });
}

TGridView::~TGridView() = default;

void TGridView::SetDataSet(TQuery* query) { m_query = query; }

void TGridView::attach(TGridViewColumn& column, TGridView* grid, int index)
{
    column.m_grid = grid;
    column.m_index = index;
}

void TGridView::renumber()
{
    for (int i = 0; i < ColumnCount(); ++i)
        attach(Column(i), this, i);
}

std::vector<TGridView::Shown> TGridView::shownColumns() const
{
    std::vector<Shown> shown;
    for (int i = 0; i < ColumnCount(); ++i)
        shown.push_back({&Column(i), Column(i).Visible, -1});
    return shown;
}

void TGridView::Refresh()
{
    makeDefaultColumns();
    std::vector<Shown> sections = shownColumns();

    TQueryModel* model = nullptr;
    AlignedColumns* shown = nullptr;
    if (m_query) {
        std::vector<TGridColumn> columns;
        std::vector<AlignedColumns::Align> aligns;
        for (const Shown& s : sections) {
            const TGridViewColumn& c = *s.column;
            columns.emplace_back(c.BoundFieldName(), c.HeaderCaption(), c.Width, s.visible, c.Decimals);
            aligns.push_back({c.AlignmentAssigned() ? std::optional(qtAlignment(c.Alignment())) : std::nullopt,
                              qtAlignment(c.HeaderAlignment())});
        }
        // Raises on a column the query lacks, before anything shown changes.
        model = new TQueryModel(*m_query, std::move(columns), this);
        shown = new AlignedColumns(std::move(aligns), this);
        shown->setSourceModel(model);
    }

    m_syncing = true;
    QItemSelectionModel* oldSelection = selectionModel();
    QAbstractItemModel* oldShown = m_shown;
    TQueryModel* oldModel = m_model;
    setModel(shown);
    m_sections = std::move(sections);
    m_model = model;
    m_shown = shown;
    // setModel leaves the old selection model to its owner. All three go
    // later: a refresh may run inside a signal of the header or the
    // selection (a title click that reorders).
    if (oldSelection && oldSelection != selectionModel())
        oldSelection->deleteLater();
    if (oldShown)
        oldShown->deleteLater();
    if (oldModel)
        oldModel->deleteLater();

    if (auto* banded = dynamic_cast<BandedHeader*>(horizontalHeader())) {
        banded->bandCaptions = bandCaptions();
        banded->sectionBands.clear();
        for (const Shown& s : m_sections)
            banded->sectionBands.push_back(s.band);
    }
    if (m_model) {
        m_model->applyColumns(*this);
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) { currentRowChanged(current); });
        if (m_query->Active() && m_query->RecNo() > 0) {
            int column = 0;
            while (column < int(m_sections.size()) && !m_sections[std::size_t(column)].visible)
                ++column;
            if (column < int(m_sections.size()))
                setCurrentIndex(m_shown->index(m_query->RecNo() - 1, column));
        }
    }
    m_syncing = false;
}

void TGridView::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

TGridViewColumn* TGridView::FocusedColumn() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && std::size_t(current.column()) < m_sections.size())
        return m_sections[std::size_t(current.column())].column;
    return ColumnCount() > 0 ? &Column(0) : nullptr;
}

void TGridView::SetFocusedColumn(int index)
{
    if (!m_shown)
        return;
    for (std::size_t s = 0; s < m_sections.size(); ++s)
        if (m_sections[s].column->Index() == index) {
            const int row = currentIndex().isValid() ? currentIndex().row() : 0;
            if (row < m_shown->rowCount())
                setCurrentIndex(m_shown->index(row, int(s)));
            return;
        }
}

void TGridView::ClickHeader(int index)
{
    if (index < 0 || index >= ColumnCount())
        return;
    TGridViewColumn& column = Column(index);
    typedHeaderClick(column);
    if (OnHeaderClick)
        OnHeaderClick(column);
}

void TGridView::sectionClicked(int section)
{
    if (section >= 0 && std::size_t(section) < m_sections.size())
        ClickHeader(m_sections[std::size_t(section)].column->Index());
}

// Only a row the user picks moves the cursor; a row being edited or
// inserted stays for the screen to post or cancel.
void TGridView::currentRowChanged(const QModelIndex& current)
{
    if (m_syncing || !current.isValid() || !m_query || !m_query->Active() || m_query->State() != dsBrowse)
        return;
    if (current.row() < m_query->RecordCount() && current.row() + 1 != m_query->RecNo())
        RunGuarded([&] { m_query->SetRecNo(current.row() + 1); });
}

void TGridView::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown) {
        int key = event->key();
        RunGuarded([&] { OnKeyDown(key, event->modifiers()); });
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (OnDblClick)
        RunGuarded([&] { OnDblClick(); });
}

// --- the plain grid ------------------------------------------------------

TDBGrid::TDBGrid(QWidget* parent) : TGridView(parent), Columns(*this) {}

TColumn& TDBGrid::TDBGridColumns::Add()
{
    if (!m_custom) {
        m_list.clear();
        m_custom = true;
    }
    TColumn& column = m_list.add(std::make_unique<TColumn>());
    m_grid.renumber();
    return column;
}

void TDBGrid::TDBGridColumns::Clear()
{
    m_list.clear();
    m_custom = false;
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

// Made again only when the fields differ, so that what the screen set on
// them after an open (a hidden ROWID) holds across refreshes of the same
// result.
void TDBGrid::makeDefaultColumns()
{
    if (Columns.m_custom)
        return;
    QStringList fields;
    if (DataSet() && DataSet()->Active())
        for (int i = 0; i < DataSet()->FieldCount(); ++i)
            fields << DataSet()->Fields(i).FieldName();
    QStringList current;
    for (const TColumn& column : Columns)
        current << column.FieldName;
    if (fields == current)
        return;
    Columns.m_list.clear();
    for (int i = 0; i < fields.size(); ++i) {
        TColumn& column = Columns.m_list.add(std::make_unique<TColumn>());
        column.FieldName = fields[i];
        const int size = DataSet()->Fields(i).Size();
        column.Width = size > 0 ? std::clamp(size * 8 + 8, 40, 320) : 80;
    }
    renumber();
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
    if (OnTitleClick)
        OnTitleClick(static_cast<TColumn&>(column));
}

// --- the table view ------------------------------------------------------

TcxGridDBTableView::TcxGridDBTableView(QWidget* parent) : TGridView(parent) {}

TcxGridDBColumn& TcxGridDBTableView::CreateColumn()
{
    TcxGridDBColumn& column = m_columns.add(std::make_unique<TcxGridDBColumn>());
    renumber();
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

void TcxGridDBTableView::ClearItems() { m_columns.clear(); }

void TcxGridDBTableView::typedHeaderClick(TGridViewColumn& column)
{
    if (OnColumnHeaderClick)
        OnColumnHeaderClick(static_cast<TcxGridDBColumn&>(column));
}

// --- the banded view -----------------------------------------------------

TcxGridDBBandedTableView::TcxGridDBBandedTableView(QWidget* parent) : TGridView(parent)
{
    auto* header = new BandedHeader(this);
    setHorizontalHeader(header);
    hookHeader(header);
}

TcxGridBand& TcxGridDBBandedTableView::AddBand(const QString& caption)
{
    Bands.push_back(TcxGridBand{caption, true});
    return Bands.back();
}

TcxGridDBBandedColumn& TcxGridDBBandedTableView::CreateColumn()
{
    TcxGridDBBandedColumn& column = m_columns.add(std::make_unique<TcxGridDBBandedColumn>());
    renumber();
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
    column.Position.ColIndex = int(BandColumns(bandIndex).size()) - 1;
    return column;
}

void TcxGridDBBandedTableView::ClearItems() { m_columns.clear(); }

std::vector<TcxGridDBBandedColumn*> TcxGridDBBandedTableView::BandColumns(int bandIndex) const
{
    std::vector<TcxGridDBBandedColumn*> columns;
    for (TcxGridDBBandedColumn& column : m_columns)
        if (column.Position.BandIndex == bandIndex)
            columns.push_back(&column);
    std::stable_sort(columns.begin(), columns.end(), [](const TcxGridDBBandedColumn* a, const TcxGridDBBandedColumn* b) {
        return a->Position.ColIndex < b->Position.ColIndex;
    });
    return columns;
}

// Band by band, each band's columns in ColIndex order; a column of a band
// that is hidden or does not exist is hidden too.
std::vector<TGridView::Shown> TcxGridDBBandedTableView::shownColumns() const
{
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
        const bool bandShown = band >= 0 && std::size_t(band) < Bands.size() && Bands[std::size_t(band)].Visible;
        shown.push_back({column, column->Visible && bandShown, bandShown ? band : -1});
    }
    return shown;
}

std::vector<QString> TcxGridDBBandedTableView::bandCaptions() const
{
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

}  // namespace zelva
