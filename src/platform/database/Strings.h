#pragma once

#include <QString>
#include <QStringList>

namespace zelva {

// The string list the system's SQL, parameter lists and settings are kept
// in: lines, and "name=value" lines read by name (the first match wins).
class TStrings {
public:
    void Add(const QString& line) { m_lines.append(line); }
    void Clear() { m_lines.clear(); }
    [[nodiscard]] int Count() const { return int(m_lines.size()); }
    [[nodiscard]] const QString& operator[](int i) const { return m_lines.at(i); }
    void Set(int i, const QString& line) { m_lines[i] = line; }
    void Delete(int i) { m_lines.removeAt(i); }
    void Insert(int i, const QString& line) { m_lines.insert(i, line); }
    [[nodiscard]] const QStringList& Lines() const { return m_lines; }

    // Every line followed by a line break, as the original joins them.
    [[nodiscard]] QString Text() const;
    // Splits on CR LF, LF or CR; a final line break adds no empty line.
    void SetText(const QString& text);

    // The lines as one comma-separated text, as the original's lists give
    // it: a line holding a blank, a comma or a double quote goes between
    // double quotes (an inner one doubled). Reading splits at commas, and at
    // blanks outside quotes.
    [[nodiscard]] QString CommaText() const;
    void SetCommaText(const QString& text);

    // Names are matched without regard to case, as the database engine did.
    [[nodiscard]] int IndexOfName(const QString& name) const;
    [[nodiscard]] QString Values(const QString& name) const;
    void SetValue(const QString& name, const QString& value);

    bool operator==(const TStrings&) const = default;

private:
    QStringList m_lines;
};

}  // namespace zelva
