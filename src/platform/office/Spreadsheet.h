#pragma once

#include <vector>

#include <QString>
#include <QVariant>

namespace zelva {

class TQuery;
class TGridView;

// What a column of an exported sheet holds. A text column stays text, so a
// code such as "0012" keeps its zeros; numbers, amounts and dates are
// written as what they are, so the spreadsheet sums and sorts them.
enum class SheetCellKind { Text, Integer, Number, Amount, Date };

struct SheetColumn {
    QString caption;
    SheetCellKind kind = SheetCellKind::Text;
};

// One sheet to write: a title row, then a row per record. A cell is null
// (an invalid QVariant) when it is blank; Text cells hold text, Integer
// qint64, Number and Amount double, Date a TDateTime (day number) or a
// QDate/QDateTime.
struct Sheet {
    QString name = QStringLiteral("Relatório");
    std::vector<SheetColumn> columns;
    std::vector<std::vector<QVariant>> rows;
};

// Every field of the query, every row it holds (read to the last), the
// field names as titles; the cursor stays where it was. A number column
// with two declared decimals is an amount.
[[nodiscard]] Sheet SheetFromDataSet(TQuery& query);

// What the grid shows: its visible columns in their order, with their
// captions, over every row of its query. A column whose display format has
// two decimals ("#,##0.00") is an amount whatever its field declares.
[[nodiscard]] Sheet SheetFromGrid(const TGridView& grid);

// Writes the sheet as an XLSX workbook, whole or not at all: the file
// appears under its name only once complete, replacing one that was there.
// Raises Exception naming the file when it cannot be written. A column is
// its title's length plus 3 wide, or, when a value is longer, that value's
// length plus 10.
void WriteXlsx(const Sheet& sheet, const QString& path);

}  // namespace zelva
