/*
 * Writes XML straight into one growing string, without building a tree. A start tag is left open
 * until content or an end arrives, so attributes can still be added; the names of open elements
 * are kept on a stack to write the end tags. Text is checked, escaped and encoded on its way out,
 * while numbers are formatted into local buffers and appended as they are. Finishing demands that
 * every element is closed and can be done once; parsing the result into a document uses up that
 * one finish.
 */
#include "platform/xml/XmlBuilder.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>


namespace zelva::xml {
namespace {

// Powers of ten from 0 to 4 decimals. Indexed by the decimals dropped it gives the divisor, by
// those kept the unit.
constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000};

// The code point must not be a surrogate; escaped() has already joined or refused those. U+00E7
// becomes C3 A7.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// An amount with `decimals` decimals, rounded half away from zero from its
// four; more than four are zeros. The text's size.
std::size_t writeDecimal(char* out, Currency value, int decimals)
{
    decimals = std::clamp(decimals, 0, 20);
    const int kept = std::min(decimals, 4);
    const std::int64_t divisor = kPowers[4 - kept];
    const std::int64_t raw = value.raw();
    // Adding half the divisor to the magnitude rounds halves away from zero on both sides. With
    // two decimals, 1.2350 is raw 12350: (12350 + 50) / 100 = 124, written 1.24, and -1.2350 gives
    // -1.24.
    const std::int64_t scaled = raw >= 0 ? (raw + divisor / 2) / divisor : -((-raw + divisor / 2) / divisor);
    const std::uint64_t magnitude = scaled < 0 ? std::uint64_t(-scaled) : std::uint64_t(scaled);
    const std::uint64_t unit = std::uint64_t(kPowers[kept]);
    char* p = out;
    // The sign comes from the rounded value, so -0.0040 with two decimals is written "0.00".
    if (scaled < 0)
        *p++ = '-';
    p = std::to_chars(p, p + 24, magnitude / unit).ptr;
    if (decimals > 0) {
        *p++ = '.';
        std::uint64_t fraction = magnitude % unit;
        // Filled from the right so that leading zeros stay: a fraction of 5 with two places is
        // written "05".
        for (int i = kept - 1; i >= 0; --i) {
            p[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        p += kept;
        for (int i = kept; i < decimals; ++i)
            *p++ = '0';
    }
    return std::size_t(p - out);
}

// From the shortest text that reads back as the same double, rounded half
// away from zero as a person rounds what was typed: 2.675 is 2.68,
// although its binary value lies a little below. `out` holds 512 bytes.
std::size_t writeDecimal(char* out, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 100);
    char shortest[400];
    // The sign is left out here and decided after rounding. Fixed notation keeps an exponent from
    // appearing, so the text can be split at the point.
    const auto [end, ec] = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(value), std::chars_format::fixed);
    const char* point = std::find(shortest, end, '.');
    const char* fraction = point == end ? end : point + 1;
    const std::size_t wholeSize = std::size_t(point - shortest);
    const std::size_t fractionSize = std::size_t(end - fraction);
    // The digits kept, whole part then decimals, with a place in front for
    // a carry.
    char* digits = out + 1;
    std::copy(static_cast<const char*>(shortest), point, digits);
    for (int i = 0; i < decimals; ++i)
        digits[wholeSize + std::size_t(i)] = std::size_t(i) < fractionSize ? fraction[i] : '0';
    std::size_t count = wholeSize + std::size_t(decimals);
    char* first = digits;
    // The first digit dropped decides. For 2.675 with two decimals the digits kept are "267", the
    // next is '5', and they become "268".
    if (fractionSize > std::size_t(decimals) && fraction[decimals] >= '5') {
        std::size_t i = count;
        // The carry runs left through the nines. 9.995 with two decimals keeps "999", which turns
        // to "000"; the spare place in front takes a '1', count grows to 4, and the result is
        // "10.00".
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            *--first = '1';
        else
            ++digits[i - 1];
        count += std::size_t(digits - first);
    }
    // A tiny negative that rounds to zero is written "0.00": no layout
    // takes "-0.00".
    const bool negative = value < 0 && std::any_of(first, first + count, [](char d) { return d != '0'; });
    // Assembled apart because the digits still lie in `out`, and a sign or point written there
    // could overwrite digits not yet copied.
    char text[520];
    char* p = text;
    if (negative)
        *p++ = '-';
    const std::size_t whole = count - std::size_t(decimals);
    p = std::copy(first, first + whole, p);
    if (decimals > 0) {
        *p++ = '.';
        p = std::copy(first + whole, first + count, p);
    }
    const std::size_t size = std::size_t(p - text);
    std::copy(text, p, out);
    return size;
}

[[noreturn]] void refuseCharacter(const char* name, char32_t c)
{
    throw XmlError(QStringLiteral("O campo %1 traz o caractere U+%2, que o XML não admite: corrija o texto de origem.")
                       .arg(QString::fromUtf8(name))
                       .arg(uint(c), 4, 16, QLatin1Char('0')));
}

}  // namespace

XmlBuilder::XmlBuilder(BuilderOptions options) : m_options(std::move(options))
{
    // Compared in capitals, but the declaration repeats the name as the caller wrote it.
    const QByteArray charset = m_options.encoding.toUpper();
    m_latin1 = charset == "ISO-8859-1" || charset == "LATIN1";
    if (!m_latin1 && charset != "UTF-8")
        throw XmlError(QStringLiteral("O XML não pode ser escrito em %1: só em UTF-8 ou ISO-8859-1.")
                           .arg(QString::fromLatin1(m_options.encoding)));
    // Without a declaration a reader takes the bytes for UTF-8, and accented Latin-1 letters would
    // be misread.
    if (m_latin1 && !m_options.declaration)
        throw XmlError(QStringLiteral("Um XML em ISO-8859-1 precisa da declaração que o diga."));
    m_out.reserve(64 * 1024);
    if (m_options.declaration)
        m_out += "<?xml version=\"1.0\" encoding=\"" + std::string(m_options.encoding.constData()) + "\"?>\n";
}

XmlBuilder::~XmlBuilder() = default;

// Whatever writes content must call this first, or the content would land inside the tag. It does
// nothing when no start tag is open.
void XmlBuilder::closeStartTag()
{
    if (m_startTagOpen) {
        m_out += '>';
        m_startTagOpen = false;
    }
}

// One pass from UTF-16 to the output, the checks, the escapes and the
// charset together: a document of a hundred items writes thousands of
// texts.
void XmlBuilder::escaped(QStringView text, const char* name, Escape escape)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case '&': m_out += "&amp;"; continue;
            case '<': m_out += "&lt;"; continue;
            case '>': m_out += "&gt;"; continue;
            // Parsers turn a bare carriage return into a line feed, so only the character
            // reference keeps it.
            case '\r': m_out += "&#13;"; continue;
            default: break;
            }
            // A tab or line feed inside an attribute would be read back as a blank, hence the
            // references; in element text both can stand as they are.
            if (escape == Escape::Attribute) {
                switch (c) {
                case '"': m_out += "&quot;"; continue;
                case '\t': m_out += "&#9;"; continue;
                case '\n': m_out += "&#10;"; continue;
                default: break;
                }
            }
            // XML 1.0 admits no control character below U+0020 except tab, line feed and carriage
            // return, not even as a reference.
            if (c < 0x20 && c != 0x09 && c != 0x0A)
                refuseCharacter(name, c);
            m_out += char(c);
            continue;
        }
        // Characters beyond U+FFFF arrive as two units, which are joined here; the ++i consumes
        // the second. Half a pair is refused.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= size || !QChar::isLowSurrogate(text[i + 1].unicode()))
                refuseCharacter(name, c);
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            refuseCharacter(name, c);
        }
        // Latin-1 holds code points up to U+00FF as one byte each; others become references, so
        // the euro sign is written "&#8364;".
        if (!m_latin1)
            appendUtf8(m_out, c);
        else if (c > 0xFF)
            m_out += "&#" + std::to_string(std::uint32_t(c)) + ';';
        else
            m_out += char(c);
    }
}

// The name and namespace are written without escaping and must already be valid XML. The tag stays
// open for attributes until closeStartTag() or end().
XmlBuilder& XmlBuilder::start(const char* name, const char* defaultNamespace)
{
    closeStartTag();
    m_out += '<';
    m_out += name;
    m_open.emplace_back(name);
    m_startTagOpen = true;
    if (defaultNamespace) {
        m_out += " xmlns=\"";
        m_out += defaultNamespace;
        m_out += '"';
    }
    return *this;
}

// Call it right after start() or another attribute: the text is appended where the output stands,
// which must be inside an open start tag.
XmlBuilder& XmlBuilder::declareNamespace(const char* prefix, const char* uri)
{
    m_out += " xmlns:";
    m_out += prefix;
    m_out += "=\"";
    m_out += uri;
    m_out += '"';
    return *this;
}

XmlBuilder& XmlBuilder::attribute(const char* name, QStringView value)
{
    if (!m_startTagOpen)
        throw XmlError(QStringLiteral("O atributo %1 veio depois do conteúdo do elemento.").arg(QString::fromUtf8(name)));
    m_out += ' ';
    m_out += name;
    m_out += "=\"";
    escaped(value, name, Escape::Attribute);
    m_out += '"';
    return *this;
}

XmlBuilder& XmlBuilder::end()
{
    if (m_open.empty())
        throw XmlError(QStringLiteral("O XML não tem elemento aberto para fechar."));
    // A start tag still open means the element has no content. It then becomes "<x/>", or
    // "<x></x>" under EmptyElement::StartEnd.
    if (m_startTagOpen && m_options.empty != EmptyElement::StartEnd) {
        m_out += "/>";
        m_startTagOpen = false;
    } else {
        closeStartTag();
        m_out += "</";
        m_out += m_open.back();
        m_out += '>';
    }
    m_open.pop_back();
    return *this;
}

// Writes a whole element without escaping, so it is only for text that cannot hold markup, such as
// the digits, sign and point its callers produce.
void XmlBuilder::simple(const char* name, const char* text, std::size_t size)
{
    closeStartTag();
    m_out += '<';
    m_out += name;
    m_out += '>';
    m_out.append(text, size);
    m_out += "</";
    m_out += name;
    m_out += '>';
}

XmlBuilder& XmlBuilder::element(const char* name, QStringView text)
{
    // Under EmptyElement::Omit an empty text leaves no trace of the element; otherwise end() picks
    // the form of the empty tag.
    if (text.isEmpty()) {
        if (m_options.empty != EmptyElement::Omit)
            start(name).end();
        return *this;
    }
    closeStartTag();
    m_out += '<';
    m_out += name;
    m_out += '>';
    escaped(text, name, Escape::Text);
    m_out += "</";
    m_out += name;
    m_out += '>';
    return *this;
}

XmlBuilder& XmlBuilder::element(const char* name, std::int64_t value)
{
    // The longest 64-bit integer takes 20 characters with its sign.
    char text[24];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    simple(name, text, std::size_t(end - text));
    return *this;
}

XmlBuilder& XmlBuilder::element(const char* name, Currency value, int decimals)
{
    char text[48];
    const std::size_t size = writeDecimal(text, value, decimals);
    simple(name, text, size);
    return *this;
}

XmlBuilder& XmlBuilder::element(const char* name, double value, int decimals)
{
    // Infinity and NaN have no digits to round; to_chars would give words for them.
    if (!std::isfinite(value))
        throw XmlError(QStringLiteral("O campo %1 não tem um valor numérico.").arg(QString::fromUtf8(name)));
    char text[512];
    const std::size_t size = writeDecimal(text, value, decimals);
    simple(name, text, size);
    return *this;
}

XmlBuilder& XmlBuilder::element(const char* name, const QDateTime& moment)
{
    return element(name, dateTimeText(moment));
}

XmlBuilder& XmlBuilder::element(const XmlDocument& document)
{
    closeStartTag();
    // The document is serialised in the builder's own charset, since its bytes are joined to the
    // rest as they are, under the same declaration.
    const QByteArray text = document.toBytes(m_latin1 ? "ISO-8859-1" : "UTF-8", false).trimmed();
    m_out.append(text.constData(), std::size_t(text.size()));
    return *this;
}

QByteArray XmlBuilder::finish()
{
    if (m_finished)
        throw XmlError(QStringLiteral("O XML já foi terminado."));
    // An element left open would make the text malformed, so it is refused with the number still
    // open.
    if (!m_open.empty())
        throw XmlError(QStringLiteral("O XML terminou com %1 elemento(s) abertos.").arg(m_open.size()));
    if (m_options.declaration)
        m_out += '\n';
    m_finished = true;
    return QByteArray(m_out.data(), qsizetype(m_out.size()));
}

// Calls finish(), so the builder cannot be finished again afterwards. The size, node and attribute
// caps are raised to their types' largest values; depth stays bounded at 256.
XmlDocument XmlBuilder::document()
{
    ParseOptions options;
    options.source = QStringLiteral("montado");
    options.limits.maxBytes = std::numeric_limits<int>::max();
    options.limits.maxDepth = 256;
    options.limits.maxNodes = std::numeric_limits<qint64>::max();
    options.limits.maxAttributes = std::numeric_limits<int>::max();
    return XmlDocument::parse(finish(), options);
}

QString XmlBuilder::decimalText(Currency value, int decimals)
{
    char text[48];
    return QString::fromLatin1(text, qsizetype(writeDecimal(text, value, decimals)));
}

QString XmlBuilder::decimalText(double value, int decimals)
{
    if (!std::isfinite(value))
        throw XmlError(QStringLiteral("O número %1 não cabe num campo numérico.").arg(value));
    char text[512];
    return QString::fromLatin1(text, qsizetype(writeDecimal(text, value, decimals)));
}

QString XmlBuilder::dateTimeText(const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc() / 60;
    // The sign is written separately from the magnitudes, or an offset under an hour would lose
    // it. An offset of -12600 seconds is -210 minutes: 3 hours and 30 minutes, written "-03:30".
    // UTC itself gives "+00:00".
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+')
           + QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

}  // namespace zelva::xml
