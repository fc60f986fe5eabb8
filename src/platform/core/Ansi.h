#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The system's ANSI code page, Windows-1252, in which bank files and other
// fixed-layout texts travel. Qt's own converters do not cover it without ICU.
namespace zelva {

// A character outside the code page becomes "?", one byte, so the positions
// of a fixed-layout line never move.
[[nodiscard]] QByteArray toWindows1252(const QString& text);
// The same appended to bytes already there: a file of many lines is made in
// one buffer, without a buffer of its own per line.
void appendWindows1252(QByteArray& out, QStringView text);
// Every byte maps to one character; the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) map to the control character of their value.
[[nodiscard]] QString fromWindows1252(const QByteArray& bytes);
// One character's byte, nothing for a character outside the code page; the
// control characters of the five undefined bytes are those bytes.
[[nodiscard]] std::optional<unsigned char> windows1252Byte(char16_t c);
// One byte's character, as fromWindows1252 reads it.
[[nodiscard]] char16_t windows1252Char(unsigned char b);

// The lines of a text file as the banks' files and the system's line lists
// split them: at CR LF, LF or a lone CR, each without its line end. A last
// line without a line end counts; a line end at the very end opens none.
[[nodiscard]] QStringList splitLines(const QString& text);
// The same for bytes that are one character each, without the whole text
// turned into a QString first.
[[nodiscard]] QStringList splitLines(QLatin1StringView text);

// Where each line of that same split lies, for a reader that keeps the text
// whole and cuts a line out only as it reads it: its first character and
// its length, without the line end.
struct TextSpan {
    qsizetype start = 0;
    qsizetype size = 0;
};
[[nodiscard]] std::vector<TextSpan> lineSpans(QStringView text);
[[nodiscard]] std::vector<TextSpan> lineSpans(QLatin1StringView text);

// The lines of one text as that split gives them, each a view into the text
// kept whole: a file of 20,000 lines read back costs its text once, not a
// string of its own per line besides.
class TextLines {
public:
    TextLines() = default;
    explicit TextLines(QString text);
    // Lines already apart, held as the text a file of them would be.
    TextLines(const QStringList& lines);

    [[nodiscard]] qsizetype size() const { return qsizetype(m_spans.size()); }
    [[nodiscard]] QStringView operator[](qsizetype i) const
    {
        const TextSpan& s = m_spans[std::size_t(i)];
        return QStringView(m_text).mid(s.start, s.size);
    }
    [[nodiscard]] QStringList toList() const;

private:
    QString m_text;
    std::vector<TextSpan> m_spans;
};

}  // namespace zelva
