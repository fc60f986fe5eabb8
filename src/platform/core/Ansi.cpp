#include "platform/core/Ansi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace zelva {
namespace {

// Bytes 80 to 9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Whether the four UTF-16 code units at `at`, read as one word, are all
// below 0x80.
bool fourAscii(const QChar* at)
{
    std::uint64_t four;
    std::memcpy(&four, at, sizeof four);
    return (four & 0xFF80FF80FF80FF80u) == 0;
}

char encode(char16_t c) { return char(windows1252Byte(c).value_or('?')); }

}  // namespace

std::optional<unsigned char> windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0)
        return static_cast<unsigned char>(c);  // the undefined bytes round-trip
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c && c != 0)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

char16_t windows1252Char(unsigned char b)
{
    const char16_t hi = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : 0;
    return hi != 0 ? hi : char16_t(b);
}

void appendWindows1252(QByteArray& out, QStringView text)
{
    // One byte per character at most: written in place, then cut to size.
    const qsizetype start = out.size();
    if (out.capacity() < start + text.size())
        out.reserve(std::max(start + text.size(), 2 * out.capacity()));
    out.resize(start + text.size());
    char* d = out.data() + start;
    const QChar* c = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Four ASCII characters at a time: a file's lines are nearly all.
        if (i + 4 <= n && fourAscii(c + i)) {
            for (int k = 0; k < 4; ++k)
                *d++ = char(c[i + k].unicode());
            i += 3;
            continue;
        }
        const char16_t u = c[i].unicode();
        if (u < 0x80) {
            *d++ = char(u);
            continue;
        }
        // A pair of surrogates is one character outside the code page.
        if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate())
            ++i;
        *d++ = c[i].isSurrogate() ? '?' : encode(u);
    }
    out.resize(d - out.constData());
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    appendWindows1252(out, text);
    return out;
}

QString fromWindows1252(const QByteArray& bytes)
{
    // The code page is Latin-1 but for 0x80-0x9F: the bytes widen as
    // Latin-1 a block at a time, and those few take their letters after.
    QString out = QString::fromLatin1(bytes);
    QChar* d = out.data();
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Four at a time past those below 0x80.
        if (i + 4 <= out.size() && fourAscii(d + i)) {
            i += 3;
            continue;
        }
        if (const char16_t u = d[i].unicode(); u >= 0x80 && u <= 0x9F)
            d[i] = QChar(windows1252Char(static_cast<unsigned char>(u)));
    }
    return out;
}

namespace {

// The first CR or LF from `start` on, or `size`. Characters are compared as
// their code units, so bytes and UTF-16 cut alike; both are searched a
// block at a time, a file's lines being hundreds of characters long.
qsizetype firstLineBreak(const char16_t* text, qsizetype start, qsizetype size)
{
    const QStringView rest(text + start, size - start);
    const qsizetype lf = rest.indexOf(u'\n');
    const qsizetype bound = lf < 0 ? rest.size() : lf;
    const qsizetype cr = rest.first(bound).indexOf(u'\r');
    return start + (cr < 0 ? bound : cr);
}

qsizetype firstLineBreak(const char* text, qsizetype start, qsizetype size)
{
    const auto* lf = static_cast<const char*>(std::memchr(text + start, '\n', std::size_t(size - start)));
    const qsizetype bound = lf ? lf - text : size;
    const auto* cr = static_cast<const char*>(std::memchr(text + start, '\r', std::size_t(bound - start)));
    return cr ? cr - text : bound;
}

// Each line as its first character and length, in order; CR LF is one line
// end, a CR or a LF alone another.
template <typename Char>
std::vector<TextSpan> spansOf(const Char* text, qsizetype size)
{
    std::vector<TextSpan> spans;
    for (qsizetype start = 0; start < size;) {
        const qsizetype end = firstLineBreak(text, start, size);
        spans.push_back({start, end - start});
        start = end + 1;
        if (end + 1 < size && text[end] == Char('\r') && text[end + 1] == Char('\n'))
            ++start;
    }
    return spans;
}

template <typename Text>
QStringList splitAtLineEnds(const Text& text, const std::vector<TextSpan>& spans)
{
    QStringList lines;
    lines.reserve(qsizetype(spans.size()));
    for (const TextSpan& s : spans)
        lines.append(QString(text.mid(s.start, s.size)));
    return lines;
}

}  // namespace

std::vector<TextSpan> lineSpans(QStringView text) { return spansOf(text.utf16(), text.size()); }

std::vector<TextSpan> lineSpans(QLatin1StringView text) { return spansOf(text.data(), text.size()); }

QStringList splitLines(const QString& text)
{
    return splitAtLineEnds(text, lineSpans(QStringView(text)));
}

QStringList splitLines(QLatin1StringView text)
{
    return splitAtLineEnds(text, lineSpans(text));
}

TextLines::TextLines(QString text) : m_text(std::move(text)), m_spans(lineSpans(QStringView(m_text))) {}

TextLines::TextLines(const QStringList& lines)
{
    m_spans.reserve(std::size_t(lines.size()));
    for (const QString& line : lines) {
        m_spans.push_back({m_text.size(), line.size()});
        m_text += line;
    }
}

QStringList TextLines::toList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append((*this)[i].toString());
    return lines;
}

}  // namespace zelva
