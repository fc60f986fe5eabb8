#include "platform/core/Ansi.h"

#include <array>

namespace zelva {
namespace {

// Bytes 80 to 9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encode(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0)
        return char(c);  // the undefined bytes round-trip
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c && c != 0)
            return char(0x80 + i);
    return '?';
}

}  // namespace

QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A pair of surrogates is one character outside the code page.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out.append(c.isSurrogate() ? '?' : encode(c.unicode()));
    }
    return out;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const char16_t hi = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : 0;
        d[i] = QChar(hi != 0 ? hi : char16_t(b));
    }
    return out;
}

namespace {

// Each line as its first character and length, in order. Characters are
// compared as their code units, so bytes and UTF-16 cut alike.
template <typename Char>
std::vector<TextSpan> spansOf(const Char* text, qsizetype size)
{
    std::vector<TextSpan> spans;
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const Char c = text[i];
        if (c != Char('\r') && c != Char('\n'))
            continue;
        spans.push_back({start, i - start});
        if (c == Char('\r') && i + 1 < size && text[i + 1] == Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        spans.push_back({start, size - start});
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

}  // namespace zelva
