#include "platform/xml/XmlBuilder.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <libxml/xmlwriter.h>

#include "platform/xml/LibXml.h"

namespace zelva::xml {
namespace {

constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000};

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

}  // namespace

XmlBuilder::XmlBuilder(BuilderOptions options) : m_options(std::move(options))
{
    initialiseLibXml();
    m_buffer = xmlBufferCreateSize(64 * 1024);
    m_writer = xmlNewTextWriterMemory(m_buffer, 0);
    if (!m_buffer || !m_writer)
        throw XmlError(QStringLiteral("Não foi possível iniciar a escrita do XML."));
    if (m_options.declaration)
        check(xmlTextWriterStartDocument(m_writer, nullptr, m_options.encoding.constData(), nullptr));
    else if (m_options.encoding.compare("UTF-8", Qt::CaseInsensitive) != 0)
        throw XmlError(QStringLiteral("Um XML em %1 precisa da declaração que o diga.")
                           .arg(QString::fromLatin1(m_options.encoding)));
}

XmlBuilder::~XmlBuilder()
{
    if (m_writer)
        xmlFreeTextWriter(m_writer);
    if (m_buffer)
        xmlBufferFree(m_buffer);
}

void XmlBuilder::check(int result)
{
    if (result < 0)
        throw XmlError(QStringLiteral("Não foi possível escrever o XML."));
}

// Straight into a buffer kept between calls: a document of a hundred items
// writes thousands of texts.
const char* XmlBuilder::utf8(QStringView text, const char* name)
{
    m_scratch.clear();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i].unicode();
        bool allowed = c >= 0x20 || c == 0x09 || c == 0x0A || c == 0x0D;
        if (QChar::isHighSurrogate(c)) {
            allowed = i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode());
            if (allowed)
                c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            allowed = false;
        }
        if (!allowed)
            throw XmlError(QStringLiteral("O campo %1 traz o caractere U+%2, que o XML não admite: corrija o texto "
                                          "de origem.")
                               .arg(QString::fromUtf8(name))
                               .arg(uint(c), 4, 16, QLatin1Char('0')));
        appendUtf8(m_scratch, c);
    }
    return m_scratch.c_str();
}

XmlBuilder& XmlBuilder::start(const char* name, const char* defaultNamespace)
{
    check(xmlTextWriterStartElement(m_writer, asXmlChar(name)));
    ++m_depth;
    if (defaultNamespace)
        check(xmlTextWriterWriteAttribute(m_writer, asXmlChar("xmlns"), asXmlChar(defaultNamespace)));
    return *this;
}

XmlBuilder& XmlBuilder::declareNamespace(const char* prefix, const char* uri)
{
    const std::string name = std::string("xmlns:") + prefix;
    check(xmlTextWriterWriteAttribute(m_writer, asXmlChar(name.c_str()), asXmlChar(uri)));
    return *this;
}

XmlBuilder& XmlBuilder::attribute(const char* name, QStringView value)
{
    check(xmlTextWriterWriteAttribute(m_writer, asXmlChar(name), asXmlChar(utf8(value, name))));
    return *this;
}

XmlBuilder& XmlBuilder::end()
{
    if (m_depth == 0)
        throw XmlError(QStringLiteral("O XML não tem elemento aberto para fechar."));
    check(m_options.empty == EmptyElement::StartEnd ? xmlTextWriterFullEndElement(m_writer)
                                                    : xmlTextWriterEndElement(m_writer));
    --m_depth;
    return *this;
}

XmlBuilder& XmlBuilder::element(const char* name, QStringView text)
{
    if (!text.isEmpty()) {
        check(xmlTextWriterWriteElement(m_writer, asXmlChar(name), asXmlChar(utf8(text, name))));
        return *this;
    }
    if (m_options.empty == EmptyElement::Omit)
        return *this;
    return start(name).end();
}

XmlBuilder& XmlBuilder::element(const char* name, std::int64_t value)
{
    char text[24];
    const auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    *end = '\0';
    check(xmlTextWriterWriteElement(m_writer, asXmlChar(name), asXmlChar(text)));
    return *this;
}

XmlBuilder& XmlBuilder::element(const char* name, Currency value, int decimals)
{
    return element(name, decimalText(value, decimals));
}

XmlBuilder& XmlBuilder::element(const char* name, double value, int decimals)
{
    if (!std::isfinite(value))
        throw XmlError(QStringLiteral("O campo %1 não tem um valor numérico.").arg(QString::fromUtf8(name)));
    return element(name, decimalText(value, decimals));
}

XmlBuilder& XmlBuilder::element(const char* name, const QDateTime& moment)
{
    return element(name, dateTimeText(moment));
}

XmlBuilder& XmlBuilder::element(const XmlDocument& document)
{
    const QByteArray text = document.toBytes("UTF-8", false).trimmed();
    check(xmlTextWriterWriteRawLen(m_writer, reinterpret_cast<const xmlChar*>(text.constData()), int(text.size())));
    return *this;
}

QByteArray XmlBuilder::finish()
{
    if (m_finished)
        throw XmlError(QStringLiteral("O XML já foi terminado."));
    if (m_depth != 0)
        throw XmlError(QStringLiteral("O XML terminou com %1 elemento(s) abertos.").arg(m_depth));
    if (m_options.declaration)
        check(xmlTextWriterEndDocument(m_writer));
    check(xmlTextWriterFlush(m_writer));
    m_finished = true;
    return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(m_buffer)), xmlBufferLength(m_buffer));
}

XmlDocument XmlBuilder::document()
{
    ParseOptions options;
    options.source = QStringLiteral("montado");
    options.limits.maxBytes = std::numeric_limits<int>::max();
    options.limits.maxDepth = 256;
    return XmlDocument::parse(finish(), options);
}

QString XmlBuilder::decimalText(Currency value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    const int kept = std::min(decimals, 4);
    const std::int64_t divisor = kPowers[4 - kept];
    const std::int64_t raw = value.raw();
    const std::int64_t scaled = raw >= 0 ? (raw + divisor / 2) / divisor : -((-raw + divisor / 2) / divisor);
    const std::uint64_t magnitude = scaled < 0 ? std::uint64_t(-scaled) : std::uint64_t(scaled);
    const std::uint64_t unit = std::uint64_t(kPowers[kept]);
    QString text = scaled < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / unit);
    if (decimals > 0) {
        text += u'.';
        if (kept > 0)
            text += QStringLiteral("%1").arg(magnitude % unit, kept, 10, QLatin1Char('0'));
        text += QString(decimals - kept, u'0');
    }
    return text;
}

// From the shortest text that reads back as the same double, rounded half
// away from zero as a person would round what was typed: 2.675 is 2.68,
// although its binary value lies a little below.
QString XmlBuilder::decimalText(double value, int decimals)
{
    char text[400];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (ec != std::errc{} || !std::isfinite(value))
        throw XmlError(QStringLiteral("O número %1 não cabe num campo numérico.").arg(value));
    std::string shortest(text, end);
    const bool negative = shortest.front() == '-';
    if (negative)
        shortest.erase(0, 1);
    const std::size_t point = shortest.find('.');
    std::string whole = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : shortest.substr(point + 1);
    decimals = std::max(decimals, 0);
    const bool roundUp = fraction.size() > std::size_t(decimals) && fraction[std::size_t(decimals)] >= '5';
    fraction.resize(std::size_t(decimals), '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    std::string result = digits.substr(0, digits.size() - std::size_t(decimals));
    if (decimals > 0)
        result += '.' + digits.substr(digits.size() - std::size_t(decimals));
    // A tiny negative that rounds to zero is written "0.00": no layout takes "-0.00".
    if (negative && digits.find_first_not_of('0') != std::string::npos)
        result.insert(result.begin(), '-');
    return QString::fromLatin1(result.data(), qsizetype(result.size()));
}

QString XmlBuilder::dateTimeText(const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+')
           + QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

}  // namespace zelva::xml
