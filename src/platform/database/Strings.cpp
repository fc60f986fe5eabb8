#include "platform/database/Strings.h"

namespace zelva {

QString TStrings::Text() const
{
    qsizetype size = 0;
    for (const QString& line : m_lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : m_lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

// Lines end in CR LF, LF or CR. A screen sets long statements over and over:
// the text is cut by hand, which a regular expression makes many times slower,
// and the same lines set again keep the list they had, so a query comparing
// them with the ones it ran finds the same list at once. Each line is
// compared where it stands in the text, so the same text again copies none.
void TStrings::SetText(const QString& text)
{
    QStringList lines;
    qsizetype same = 0;  // the lines so far equal to those held
    bool differs = false;
    const auto line = [&](qsizetype from, qsizetype length) {
        const QStringView piece = QStringView(text).mid(from, length);
        if (!differs) {
            if (same < m_lines.size() && m_lines.at(same) == piece) {
                ++same;
                return;
            }
            differs = true;
            lines = m_lines.mid(0, same);
        }
        lines.append(piece.toString());
    };
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        line(start, i - start);
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        line(start, size - start);
    if (!differs && same == m_lines.size())
        return;
    m_lines = differs ? std::move(lines) : m_lines.mid(0, same);
}

QString TStrings::CommaText() const
{
    QStringList items;
    for (const QString& line : m_lines) {
        const bool quote = line.isEmpty() || line.contains(QLatin1Char(' ')) || line.contains(QLatin1Char(','))
                           || line.contains(QLatin1Char('"'));
        if (!quote) {
            items << line;
            continue;
        }
        QString doubled = line;
        doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
        items << QLatin1Char('"') + doubled + QLatin1Char('"');
    }
    return items.join(QLatin1Char(','));
}

void TStrings::SetCommaText(const QString& text)
{
    m_lines.clear();
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (text[i] != QLatin1Char('"')) {
                    item += text[i];
                } else if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    item += QLatin1Char('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char(' '))
                item += text[i++];
        }
        m_lines.append(item);
        skipBlanks();
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            skipBlanks();
        }
    }
}

int TStrings::IndexOfName(const QString& name) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const qsizetype eq = m_lines[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && m_lines[i].left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TStrings::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : m_lines[i].mid(m_lines[i].indexOf(QLatin1Char('=')) + 1);
}

void TStrings::SetValue(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (i >= 0)
        m_lines[i] = name + QLatin1Char('=') + value;
    else
        m_lines.append(name + QLatin1Char('=') + value);
}

}  // namespace zelva
