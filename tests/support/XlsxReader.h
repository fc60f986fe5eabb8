#pragma once

#include <map>
#include <vector>

#include <QString>

namespace zelva::test {

// One cell of a written sheet as the workbook's XML holds it.
struct WorkbookCell {
    QString type;  // "s" shared text, empty for numbers
    QString value;  // shared texts resolved
    int style = 0;
};

// An XLSX file read back from its ZIP: the first sheet's cells by reference
// ("A2"), its name, and the number format of each cell style.
struct Workbook {
    std::map<QString, WorkbookCell> cells;
    QString sheetName;
    std::vector<QString> styleFormats;  // per style index; "@" for text
    // Widths of the columns that have one, by 1-based column number, in
    // characters as the file gives them (the writer adds a fraction for
    // the cell's padding).
    std::map<int, double> columnWidths;

    // The number format of a cell; empty for the general one.
    [[nodiscard]] QString format(const QString& ref) const;
};

// Raises when the file is no ZIP.
[[nodiscard]] Workbook readBack(const QString& path);

}  // namespace zelva::test
