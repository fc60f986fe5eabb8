/*
 * Reads an XLSX file back into a Workbook so that tests can check what was written. The needed XML
 * entries are first copied out of the ZIP, then parsed one after another: shared texts and styles
 * are collected into tables, and the cells refer to these by index. Texts are resolved while
 * reading, whereas a cell's number format is looked up only when asked for.
 */
#include "support/XlsxReader.h"

#include <zip.h>

#include <QFile>
#include <QXmlStreamReader>

#include "platform/core/Errors.h"

namespace zelva::test {

namespace {

// A missing entry gives empty bytes; the XML loops then stop at once and leave their part of the
// workbook empty.
QByteArray entry(zip_t* archive, const char* name)
{
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray data;
    char buffer[4096];
    // The count is signed because zip_fread returns -1 on failure, which ends the loop just as the
    // 0 at the end does.
    for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
        data.append(buffer, qsizetype(n));
    zip_fclose(file);
    return data;
}

}  // namespace

QString Workbook::format(const QString& ref) const
{
    // Raises std::out_of_range for a cell the sheet does not have, so a mistyped reference is not
    // taken for the general format.
    const int s = cells.at(ref).style;
    return std::size_t(s) < styleFormats.size() ? styleFormats[std::size_t(s)] : QString();
}

Workbook readBack(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw Exception(QStringLiteral("not a ZIP: ") + path);
    const QByteArray sheet = entry(archive, "xl/worksheets/sheet1.xml");
    const QByteArray shared = entry(archive, "xl/sharedStrings.xml");
    const QByteArray styles = entry(archive, "xl/styles.xml");
    const QByteArray book = entry(archive, "xl/workbook.xml");
    zip_close(archive);

    Workbook out;
    std::vector<QString> texts;
    for (QXmlStreamReader xml(shared); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("t"))
            texts.push_back(xml.readElementText());
    for (QXmlStreamReader xml(book); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
            out.sheetName = xml.attributes().value(QLatin1String("name")).toString();
    // The format codes must be known before the cell styles that name them, which the order within
    // the styles part ensures. The flag is needed because xf elements also occur under
    // cellStyleXfs, and counting those would shift the style indexes.
    std::map<int, QString> codes;
    bool inCellXfs = false;
    for (QXmlStreamReader xml(styles); !xml.atEnd();) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numFmt"))
            codes[xml.attributes().value(QLatin1String("numFmtId")).toInt()] =
                xml.attributes().value(QLatin1String("formatCode")).toString();
        else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        else if (token == QXmlStreamReader::StartElement && inCellXfs && xml.name() == QLatin1String("xf")) {
            const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
            // 49 is the spreadsheet's own text format "@".
            out.styleFormats.push_back(id == 49 ? QStringLiteral("@") : codes.count(id) ? codes[id] : QString());
        }
    }
    // Kept across iterations, since a cell's value arrives as a later element than the cell that
    // carries the reference.
    QString ref;
    for (QXmlStreamReader xml(sheet); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("col")) {
            const auto a = xml.attributes();
            // One element can cover a range: min 2 and max 4 give columns 2, 3 and 4 the same
            // width.
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                out.columnWidths[c] = a.value(QLatin1String("width")).toDouble();
        } else if (xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            // Stored before a value is seen, so a cell with only a style is still present, with an
            // empty value. A missing style attribute converts to 0.
            out.cells[ref] = {xml.attributes().value(QLatin1String("t")).toString(), QString(),
                              xml.attributes().value(QLatin1String("s")).toInt()};
        } else if (xml.name() == QLatin1String("v")) {
            WorkbookCell& cell = out.cells[ref];
            cell.value = xml.readElementText();
            // The value of a shared text is a zero-based index: "3" becomes the fourth text, and
            // one past the end raises.
            if (cell.type == QLatin1String("s"))
                cell.value = texts.at(std::size_t(cell.value.toInt()));
        }
    }
    return out;
}

}  // namespace zelva::test
