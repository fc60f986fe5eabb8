#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/database/DataSource.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/EditMask.h"

class QHeaderView;
class QStyle;
class QTableView;

namespace zelva {

// The place of the query's field of that name (compared without regard to
// case); -1 when it has none.
[[nodiscard]] int fieldIndexOf(TQuery& query, const QString& name);

// A column of a grid over a query: which field it shows and how.
struct TGridColumn {
    // Not explicit, so that a screen lists its columns as {"NR_TITULO", "Título"}.
    TGridColumn(QString fieldName, QString caption = QString(), int width = 0, bool visible = true,
                QString displayFormat = QString())
        : FieldName(std::move(fieldName)),
          Caption(std::move(caption)),
          Width(width),
          Visible(visible),
          DisplayFormat(std::move(displayFormat))
    {
    }
    QString FieldName;
    QString Caption;  // empty: the field's name
    int Width = 0;    // in pixels; 0 leaves it to the view; never below the caption's
    bool Visible = true;
    // "#,##0.00", "dd/mm/yyyy": the column's own format; empty: the field's
    // display text.
    QString DisplayFormat;
    // Empty: numbers on the right, the rest on the left; the header as its data.
    std::optional<TAlignment> Alignment;
    std::optional<TAlignment> HeaderAlignment;
    // Shown, never typed into (a description beside the code it follows).
    bool ReadOnly = false;
    // "1;0": the column is a check box, ticked while the field holds the
    // first value; a click writes the other one.
    QString CheckValues;
    // "999.999.999-99;_": the masked edit's mask (Qt's notation), over what
    // the cell shows and what its editor takes.
    QString EditMask;
};

// The one table model the grids show a query through: a row per record, a
// column per field (or per given column). It follows the query through a
// data source: an open, a close, rows inserted, posted or deleted reach the
// views at once, and the rows are read by number, so the query's cursor
// stays where the screen left it. All formatting is done here, free of the
// locale.
class TQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Shows nothing until given a data source.
    explicit TQueryModel(QObject* parent = nullptr);
    // A column per field of the query, through a data source of the model's own.
    explicit TQueryModel(TQuery& query, QObject* parent = nullptr);
    // The given columns, through a data source of the model's own. A column
    // naming a field the query lacks shows blank.
    TQueryModel(TQuery& query, std::vector<TGridColumn> columns, QObject* parent = nullptr);
    ~TQueryModel() override;

    [[nodiscard]] TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(TDataSource* dataSource);
    // The data source's query; null with none.
    [[nodiscard]] TQuery* DataSet() const { return m_link.DataSet(); }

    // The columns from now on. Captions, widths and the like reach the
    // views as they are; other fields reset the model.
    void SetColumns(std::vector<TGridColumn> columns);
    // The query's field shown in a column of the model, -1 when none.
    [[nodiscard]] int fieldIndex(int column) const;
    // Between the start and the end of a change of the rows: a view's own
    // moves then are Qt's, not the user's.
    [[nodiscard]] bool changing() const { return m_changing; }

    // The colour of a row's text, by its row number in the query: a screen
    // that marks rows (the default one of a list in blue) answers here; an
    // invalid colour keeps the view's own. A selected row keeps the view's
    // highlight colours.
    std::function<QColor(TQuery& query, int row)> RowTextColor;
    // A row's background and whether its text is in italics, as the text's
    // colour: a screen that sets rows apart (the inactive ones) answers here.
    std::function<QColor(TQuery& query, int row)> RowBackColor;
    std::function<bool(TQuery& query, int row)> RowItalic;

    // Shows the model in the view with the columns' widths (at least their
    // captions') and hidden columns, kept across every reset.
    void showIn(QTableView& view);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Puts the row in edit, sets the field (from text as a user types it,
    // "1.234,50") and posts it. A value the field refuses cancels the edit
    // and goes to the error dialog; the cursor comes back to its row either
    // way.
    // With the row kept in edit, the field is set and the row left in edit
    // (a value refused keeps it so too); a cell of a row other than the
    // one in edit is not taken.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // A masked column's mask; empty for others.
    [[nodiscard]] const TEditMask& editMask(int column) const;
    // A check-box column's checked and unchecked values; empty for others.
    [[nodiscard]] QStringList checkValues(int column) const;
    void SetKeepsRowInEdit(bool keeps) { m_keepsRowInEdit = keeps; }
    // The rows are those the query has read; where its session reads in
    // steps, the view asks for the next as it scrolls down.
    [[nodiscard]] bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // The query's current row (-1 with none): after a scroll, an open, a
    // reset, rows inserted or removed.
    void currentRowChanged(int row);

protected:
    // The query's fields are new (opened, closed, changed), before the
    // model reads them: a grid makes its default columns here.
    virtual void fieldsChanging() {}

private:
    class Link : public TDataLink {
    public:
        // Rows and values only: states, posts and moves are not the model's.
        explicit Link(TQueryModel& model)
            : TDataLink(kEveryDataEvent
                        & ~dataEvents({TDataEvent::StateChanged, TDataEvent::UpdateRecord, TDataEvent::CheckBrowse})),
              m_model(model)
        {}

    protected:
        void dataEvent(const TDataSetEvent& event) override;
        // A field's column title names it in messages.
        [[nodiscard]] QString fieldCaption(const QString& fieldName) const override;

    private:
        TQueryModel& m_model;
    };
    void dataEvent(const TDataSetEvent& event);
    // Everything read again: fields, kinds, rows.
    void reset(bool newFields, bool closed = false);
    void resolve(bool active);
    void tellCurrentRow();
    void applyColumns(QTableView& view) const;
    // `font`: the hash of the header's font.
    [[nodiscard]] int captionWidth(const QTableView& view, int column, std::size_t font) const;
    // The query's row a row of the model shows, -1 for one the query no
    // longer has: between the query's change and the end of the model's
    // insertion or removal, the model's rows are those from before.
    [[nodiscard]] int queryRow(int row) const;
    [[nodiscard]] bool editable() const;
    [[nodiscard]] QString cellText(int row, std::size_t column) const;

    Link m_link{*this};
    std::unique_ptr<TDataSource> m_ownSource;
    std::vector<TGridColumn> m_columns;
    bool m_allFields = false;
    bool m_keepsRowInEdit = false;
    std::vector<int> m_fields;        // the query's field of each column
    std::vector<TFieldType> m_types;  // their kinds
    std::vector<TEditMask> m_masks;   // the columns' masks
    // Another number whenever the columns change: what was resolved, and
    // what a header was given, for other columns is done again.
    quint64 m_columnsVersion = 1;
    // The query, its fields and the columns the fields were found for: a
    // reopening that keeps the query's fields keeps where each column's is,
    // as every show reopens every query.
    struct Resolved {
        const TQuery* query = nullptr;
        quint64 fields = 0;
        quint64 columns = 0;
    };
    Resolved m_resolved;
    quint64 m_maskedColumns = 0;  // the columns m_masks were made for
    int m_rows = 0;
    bool m_resetting = false;
    bool m_changing = false;
    // Rows from m_shiftFrom on stand m_shift rows off in the query.
    int m_shiftFrom = -1;
    int m_shift = 0;
    int m_goneFrom = -1;  // rows from here to m_shiftFrom are gone
    // Each caption's width, measured once for its header's font and style:
    // a grid lays its columns out again at every reopening of its query.
    struct CaptionWidth {
        std::size_t font;
        const QStyle* style;
        int width;
    };
    mutable QHash<QString, CaptionWidth> m_captionWidths;
    // What applyColumns last set in each view's header, each column's
    // hidden mark and width, while the header keeps it: a reset that keeps
    // the columns leaves the header as it is, and a header out of sight is
    // laid out when shown, not at every reopening. Anything that resizes or
    // recounts the sections lets it go.
    struct Section {
        bool hidden;
        int width;
        bool operator==(const Section&) const = default;
    };
    // What the sections were worked out from: the same columns under the
    // same font, style and default size give the same sections.
    struct Applied {
        std::vector<Section> sections;
        bool held = false;
        quint64 columns = 0;
        QFont font;
        const QStyle* style = nullptr;
        int defaultSize = 0;
    };
    mutable QHash<const QHeaderView*, Applied> m_applied;
    mutable bool m_applying = false;
    // Whatever else changes the header's sections lets what it held go.
    void watch(const QHeaderView& header) const;
};

}  // namespace zelva
