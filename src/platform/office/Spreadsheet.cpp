#include "platform/office/Spreadsheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"

namespace zelva {

namespace {

SheetCellKind kindOf(TFieldType type, int scale)
{
    switch (type) {
    case TFieldType::Integer: return SheetCellKind::Integer;
    case TFieldType::Float: return scale == 2 ? SheetCellKind::Amount : SheetCellKind::Number;
    case TFieldType::DateTime: return SheetCellKind::Date;
    default: return SheetCellKind::Text;
    }
}

// A display mask of two decimals ("#,##0.00", "0.00") marks an amount.
bool twoDecimals(const QString& mask)
{
    const int point = mask.lastIndexOf(QLatin1Char('.'));
    return point >= 0 && mask.mid(point + 1) == QLatin1String("00");
}

// The cell of one field of one row, as its column's kind holds it.
QVariant cellOf(const TQuery& query, int row, int field, SheetCellKind kind)
{
    const QVariant raw = query.RowValue(row, field);
    if (!raw.isValid() || raw.isNull())
        return {};
    switch (kind) {
    case SheetCellKind::Text: return query.RowText(row, field);
    case SheetCellKind::Integer: return raw.toLongLong();
    case SheetCellKind::Number:
    case SheetCellKind::Amount: return raw.toDouble();
    case SheetCellKind::Date:
        if (raw.typeId() == QMetaType::QDateTime)
            return fromQDateTime(raw.toDateTime());
        if (raw.typeId() == QMetaType::QDate)
            return fromQDate(raw.toDate());
        return raw.toDouble();
    }
    return {};
}

std::vector<std::vector<QVariant>> rowsOf(TQuery& query, const std::vector<int>& fields,
                                          const std::vector<SheetColumn>& columns)
{
    std::vector<std::vector<QVariant>> rows;
    if (!query.Active())
        return rows;
    const int count = query.RecordCount();
    rows.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row) {
        auto& cells = rows.emplace_back();
        for (std::size_t c = 0; c < fields.size(); ++c)
            cells.push_back(fields[c] < 0 ? QVariant() : cellOf(query, row, fields[c], columns[c].kind));
    }
    return rows;
}

TDateTime dayNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return fromQDateTime(value.toDateTime());
    if (value.typeId() == QMetaType::QDate)
        return fromQDate(value.toDate());
    return value.toDouble();
}

lxw_datetime lxwDateTime(TDateTime value)
{
    const QDateTime moment = toQDateTime(value);
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(),
            double(time.second()) + time.msec() / 1000.0};
}

// Characters a column needs to show a cell, as the system shows it.
int shownLength(const SheetColumn& column, const QVariant& cell)
{
    switch (column.kind) {
    case SheetCellKind::Text: return int(cell.toString().size());
    case SheetCellKind::Integer: return int(QString::number(cell.toLongLong()).size());
    case SheetCellKind::Number: return int(FormatFloatText(cell.toDouble(), true).size());
    case SheetCellKind::Amount: return int(FormatNumberMask(cell.toDouble(), QStringLiteral("#,##0.00")).size());
    case SheetCellKind::Date: return int(DateTimeToStr(dayNumber(cell)).size());
    }
    return 0;
}

class Workbook {
public:
    explicit Workbook(const QString& path) : m_book(workbook_new(QFile::encodeName(path).constData())) {}
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    [[nodiscard]] lxw_workbook* get() const { return m_book; }
    // Writes the file; what failed, or LXW_NO_ERROR.
    lxw_error close()
    {
        lxw_workbook* book = m_book;
        m_book = nullptr;
        return workbook_close(book);
    }

private:
    lxw_workbook* m_book;
};

[[noreturn]] void fail(const QString& path, const QString& why)
{
    throw Exception(QStringLiteral("Não foi possível gravar a planilha ") + path + QStringLiteral(": ") + why);
}

void writeSheet(lxw_workbook* book, const Sheet& sheet, const QString& path)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
    if (!ws)
        fail(path, QStringLiteral("nome de planilha inválido \"") + sheet.name + QLatin1Char('"'));
    lxw_format* title = workbook_add_format(book);
    format_set_bold(title);
    lxw_format* integer = workbook_add_format(book);
    format_set_num_format(integer, "0");
    lxw_format* amount = workbook_add_format(book);
    format_set_num_format(amount, "#,##0.00");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format* dateTime = workbook_add_format(book);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
    // Text cells are marked as text, so the spreadsheet never reads a
    // code typed over them as a number either.
    lxw_format* text = workbook_add_format(book);
    format_set_num_format(text, "@");

    std::vector<int> widths;
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        const QByteArray caption = sheet.columns[c].caption.toUtf8();
        worksheet_write_string(ws, 0, lxw_col_t(c), caption.constData(), title);
        widths.push_back(int(sheet.columns[c].caption.size()) + 3);
    }
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto row = lxw_row_t(r + 1);
        const auto& cells = sheet.rows[r];
        for (std::size_t c = 0; c < sheet.columns.size() && c < cells.size(); ++c) {
            const QVariant& cell = cells[c];
            if (!cell.isValid() || cell.isNull())
                continue;
            const auto col = lxw_col_t(c);
            const SheetColumn& column = sheet.columns[c];
            lxw_error error = LXW_NO_ERROR;
            switch (column.kind) {
            case SheetCellKind::Text:
                error = worksheet_write_string(ws, row, col, cell.toString().toUtf8().constData(), text);
                break;
            case SheetCellKind::Integer: error = worksheet_write_number(ws, row, col, double(cell.toLongLong()), integer); break;
            case SheetCellKind::Number: error = worksheet_write_number(ws, row, col, cell.toDouble(), nullptr); break;
            case SheetCellKind::Amount: error = worksheet_write_number(ws, row, col, cell.toDouble(), amount); break;
            case SheetCellKind::Date: {
                const TDateTime day = dayNumber(cell);
                lxw_datetime moment = lxwDateTime(day);
                error = worksheet_write_datetime(ws, row, col, &moment, std::fmod(day, 1.0) == 0 ? date : dateTime);
                break;
            }
            }
            if (error != LXW_NO_ERROR)
                fail(path, QStringLiteral("linha ") + QString::number(r + 2) + QStringLiteral(", coluna ")
                               + column.caption + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error)));
            // A value wider than its column widens it with room to spare.
            if (const int length = shownLength(column, cell); length > widths[c])
                widths[c] = length + 10;
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::min(widths[c], 80), nullptr);
}

}  // namespace

Sheet SheetFromDataSet(TQuery& query)
{
    Sheet sheet;
    std::vector<int> fields;
    if (!query.Active())
        return sheet;
    for (int i = 0; i < query.FieldCount(); ++i) {
        const TField& field = query.Fields(i);
        sheet.columns.push_back({field.FieldName(), kindOf(field.DataType(), field.Scale())});
        fields.push_back(i);
    }
    sheet.rows = rowsOf(query, fields, sheet.columns);
    return sheet;
}

Sheet SheetFromGrid(const TGridView& grid)
{
    Sheet sheet;
    TQuery* query = grid.DataSet();
    std::vector<int> fields;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const TGridViewColumn& column = grid.Column(i);
        if (!column.Visible)
            continue;
        const int field = query && query->Active() ? fieldIndexOf(*query, column.BoundFieldName()) : -1;
        SheetCellKind kind = SheetCellKind::Text;
        if (field >= 0) {
            const TField& f = query->Fields(field);
            kind = kindOf(f.DataType(), f.Scale());
            if (kind == SheetCellKind::Number && twoDecimals(column.DisplayFormat))
                kind = SheetCellKind::Amount;
        }
        sheet.columns.push_back({column.HeaderCaption(), kind});
        fields.push_back(field);
    }
    if (query)
        sheet.rows = rowsOf(*query, fields, sheet.columns);
    return sheet;
}

void WriteXlsx(const Sheet& sheet, const QString& path)
{
    const QFileInfo target(path);
    // Built beside the target, so the rename that makes it appear stays on
    // one file system.
    QTemporaryFile part(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!part.open())
        fail(path, part.errorString());
    part.close();
    const QString partPath = part.fileName();
    {
        Workbook book(partPath);
        if (!book.get())
            fail(path, QStringLiteral("não foi possível criar o arquivo"));
        writeSheet(book.get(), sheet, path);
        if (const lxw_error error = book.close(); error != LXW_NO_ERROR)
            fail(path, QString::fromUtf8(lxw_strerror(error)));
    }
    part.setAutoRemove(false);
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        QFile::remove(partPath);
        fail(path, QStringLiteral("não foi possível substituir o arquivo"));
    }
}

}  // namespace zelva
