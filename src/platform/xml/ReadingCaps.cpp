/*
 * Prepares XML bytes for libxml2 and measures their markup before any tree is built. The text is
 * first brought to a charset in which markup is plain ASCII, or refused; the counting pass then
 * works on those bytes and relies on that. The pass moves one cursor from "<" to "<", keeping
 * totals for nodes, depth and namespace declarations. Passing a cap throws, whereas malformed
 * markup only stops the count and returns the offset reached.
 */
#include "platform/xml/ReadingCaps.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/core/DisplayFormat.h"
#include "platform/xml/XmlDocument.h"

namespace zelva::xml {
namespace {

QString grouped(qint64 n) { return FormatNumberMask(double(n), QStringLiteral("#,##0")); }

bool startsWith(QByteArrayView text, std::initializer_list<unsigned char> bytes)
{
    if (text.size() < qsizetype(bytes.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char b : bytes)
        if (static_cast<unsigned char>(text[i++]) != b)
            return false;
    return true;
}

// UTF-16 and UTF-32 as libxml2 tells them: by the byte-order mark, or by
// the zero bytes around the "<?" of the declaration.
std::optional<QStringConverter::Encoding> wideCharset(QByteArrayView text)
{
    // UTF-32 little-endian must be tried before UTF-16: its mark FF FE 00 00 begins with FF FE,
    // the whole UTF-16 mark.
    if (startsWith(text, {0xFF, 0xFE, 0x00, 0x00}) || startsWith(text, {0x3C, 0x00, 0x00, 0x00}))
        return QStringConverter::Utf32LE;
    if (startsWith(text, {0x00, 0x00, 0xFE, 0xFF}) || startsWith(text, {0x00, 0x00, 0x00, 0x3C}))
        return QStringConverter::Utf32BE;
    if (startsWith(text, {0xFF, 0xFE}) || startsWith(text, {0x3C, 0x00, 0x3F, 0x00}))
        return QStringConverter::Utf16LE;
    if (startsWith(text, {0xFE, 0xFF}) || startsWith(text, {0x00, 0x3C, 0x00, 0x3F}))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The charset the XML declaration names, if the text starts with one.
QByteArray declaredCharset(QByteArrayView text)
{
    if (startsWith(text, {0xEF, 0xBB, 0xBF}))
        text = text.sliced(3);
    // The blank after "<?xml" is required, so that an instruction such as "<?xml-stylesheet" is
    // not taken for the declaration.
    if (!text.startsWith("<?xml") || text.size() < 6 || !QChar::isSpace(text[5]))
        return {};
    const qsizetype end = text.first(std::min<qsizetype>(text.size(), 1024)).indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch m = encoding.match(QString::fromLatin1(text.first(end)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The charsets in which every byte below 0x80 is the ASCII character, so
// the count reads their markup as libxml2 does: the ones the fiscal
// services and the system's own files use.
bool asciiCompatible(const QByteArray& charset)
{
    // The pattern is anchored at both ends, so a name that merely contains a known one does not
    // pass. Case is ignored: "utf-8" and "Latin1" both match.
    static const QRegularExpression known(
        QStringLiteral("^(UTF-?8|(US-)?ASCII|ISO[-_]?8859-([1-9]|1[0-6])|(ISO-)?LATIN-?1"
                       "|WINDOWS-125[0-8]|CP125[0-8])$"),
        QRegularExpression::CaseInsensitiveOption);
    return known.match(QString::fromLatin1(charset.trimmed())).hasMatch();
}

[[noreturn]] void refuseCharset(const QString& source, const QString& charset)
{
    throw XmlError(QStringLiteral("O XML %1 está na codificação %2, que não é lida: use UTF-8, UTF-16, ISO-8859-1 "
                                  "ou Windows-1252.")
                       .arg(namedDocument(source), charset));
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A name or attribute name ends where the markup around it goes on.
bool endsName(char c) { return isSpace(c) || c == '=' || c == '>' || c == '/' || c == '<' || c == '"' || c == '\''; }

// A single forward pass over the bytes. The cursor m_p moves only when a construct has been
// followed to its end, and m_declared holds one entry per open element, so its size equals
// m_depth. The limits and source are held by reference and must outlive the object.
class MarkupCount {
public:
    MarkupCount(QByteArrayView text, const ParseLimits& limits, const QString& source)
        : m_begin(text.data()), m_end(text.data() + text.size()), m_p(m_begin), m_limits(limits), m_source(source)
    {}

    qsizetype run()
    {
        while (m_p < m_end) {
            const auto* lt = static_cast<const char*>(std::memchr(m_p, '<', std::size_t(m_end - m_p)));
            // Characters between two tags count as a text node only inside an element; blanks
            // around the root do not.
            if ((lt ? lt : m_end) > m_p && m_depth > 0)
                text(m_p);
            if (!lt)
                break;
            m_p = lt;
            // The failing construct left m_p on its "<", so the length returned ends just before
            // it.
            if (!markup())
                return m_p - m_begin;
        }
        return m_end - m_begin;
    }

private:
    const char* find(const char* from, const char* what) const
    {
        const std::size_t size = std::strlen(what);
        if (m_end - from < qsizetype(size))
            return nullptr;
        const QByteArrayView rest(from, m_end - from);
        const qsizetype at = rest.indexOf(QByteArrayView(what, qsizetype(size)));
        return at < 0 ? nullptr : from + at;
    }

    bool next(const char* what) const
    {
        const std::size_t size = std::strlen(what);
        return m_end - m_p >= qsizetype(size) && std::memcmp(m_p, what, size) == 0;
    }

    // At a "<": false where the text stops being XML that can be followed.
    bool markup()
    {
        // A "<" as the last byte has no character after it to choose by.
        if (m_p + 1 >= m_end)
            return false;
        switch (m_p[1]) {
        case '!': return declaration();
        case '?': return instruction();
        case '/': return endTag();
        default: return startTag();
        }
    }

    bool declaration()
    {
        // The search for the end starts after the opening, so in "<!-->" the opening's own dashes
        // are not taken for the close.
        if (next("<!--"))
            return skipPast(find(m_p + 4, "-->"), 3, Counted::Node);
        // Character data outside the root counts as nothing here, just as loose text does.
        if (next("<![CDATA["))
            return skipPast(find(m_p + 9, "]]>"), 3, m_depth > 0 ? Counted::Text : Counted::Nothing);
        if (next("<!DOCTYPE"))
            refuseDoctype(m_source, lineAt(m_p));
        return false;
    }

    // The XML declaration at the start is no node; any other instruction is.
    bool instruction() { return skipPast(find(m_p + 2, "?>"), 2, m_p == m_begin ? Counted::Nothing : Counted::Node); }

    enum class Counted { Nothing, Node, Text };

    // Moves the cursor past a construct whose end was found; a null end leaves everything as it
    // was. Anything but text breaks a run of adjacent texts, so the text after a comment is a new
    // node.
    bool skipPast(const char* end, int length, Counted counted)
    {
        if (!end)
            return false;
        if (counted == Counted::Text)
            text(m_p);
        else if (counted == Counted::Node)
            node(1, m_p);
        if (counted != Counted::Text)
            m_textLast = false;
        m_p = end + length;
        return true;
    }

    bool endTag()
    {
        // The name in the end tag is not compared with the open element's; the count needs only
        // the depth. An end tag with nothing open stops the pass, which also keeps
        // m_declared.back() from being read on an empty vector.
        const auto* gt = static_cast<const char*>(std::memchr(m_p, '>', std::size_t(m_end - m_p)));
        if (!gt || m_depth == 0)
            return false;
        // The declarations of the element being closed go out of force with it.
        m_inScope -= m_declared.back();
        m_declared.pop_back();
        --m_depth;
        m_textLast = false;
        m_p = gt + 1;
        return true;
    }

    bool startTag()
    {
        const char* tag = m_p;
        const char* q = m_p + 1;
        while (q < m_end && !endsName(*q))
            ++q;
        // No name after "<", as in "< a" or "<>".
        if (q == tag + 1)
            return false;
        node(1, tag);
        m_textLast = false;
        // The depth is tested before the element is known to be self-closing, so "<a/>" counts as
        // a level too. With maxDepth 3, a fourth nested element is refused, whatever its form.
        if (m_depth + 1 > m_limits.maxDepth)
            throw XmlError(QStringLiteral("O XML %1 tem elementos aninhados em mais de %2 níveis (linha %3): recusado.")
                               .arg(namedDocument(m_source))
                               .arg(m_limits.maxDepth)
                               .arg(lineAt(tag)),
                           lineAt(tag));
        int attributes = 0;
        int declared = 0;
        for (;;) {
            while (q < m_end && isSpace(*q))
                ++q;
            if (q >= m_end)
                return false;
            if (*q == '>' || *q == '/') {
                if (*q == '/' && (q + 1 >= m_end || q[1] != '>'))
                    return false;
                // Checked once the tag's own declarations are all known, and for self-closing
                // elements as well, although these add nothing to the scope afterwards.
                if (m_inScope + declared > m_limits.maxAttributes)
                    refuseAttributes(QStringLiteral("declarações de namespace em vigor num elemento"), tag);
                // Only an element left open gets an entry in m_declared and a level of depth; "/>"
                // has no end tag to undo them.
                if (*q == '>') {
                    m_declared.push_back(declared);
                    m_inScope += declared;
                    ++m_depth;
                }
                m_p = q + (*q == '>' ? 1 : 2);
                return true;
            }
            const char* name = q;
            while (q < m_end && !endsName(*q))
                ++q;
            const qsizetype nameSize = q - name;
            while (q < m_end && isSpace(*q))
                ++q;
            if (nameSize == 0 || q >= m_end || *q != '=')
                return false;
            ++q;
            while (q < m_end && isSpace(*q))
                ++q;
            if (q >= m_end || (*q != '"' && *q != '\''))
                return false;
            // The value ends at the same kind of quote that opened it, so a ">" or the other quote
            // inside it does not end the tag.
            const auto* close = static_cast<const char*>(std::memchr(q + 1, *q, std::size_t(m_end - q - 1)));
            // libxml2 stops a value at a "<" (which XML refuses there): the
            // count stops with it, lest the two read the rest apart.
            if (!close || std::memchr(q + 1, '<', std::size_t(close - q - 1)))
                return false;
            q = close + 1;
            // Namespace declarations count here together with ordinary attributes. The test runs
            // at each one, so a tag with a huge list is left at the first past the cap.
            if (++attributes > m_limits.maxAttributes)
                refuseAttributes(QStringLiteral("atributos e declarações de namespace num elemento"), name);
            // Either "xmlns" alone or "xmlns:" with at least one character after it; a name like
            // "xmlnsx" is an ordinary attribute.
            const bool namespaceDeclaration = (nameSize == 5 && std::memcmp(name, "xmlns", 5) == 0)
                                              || (nameSize > 6 && std::memcmp(name, "xmlns:", 6) == 0);
            declared += namespaceDeclaration ? 1 : 0;
            // A declaration is one node, an attribute two. So <a xmlns="u" b="1">x</a> costs 1 + 1
            // + 2 + 1 = 5.
            node(namespaceDeclaration ? 1 : 2, name);
        }
    }

    // Adjacent texts and sections of character data are one text node.
    void text(const char* at)
    {
        // In "a<![CDATA[b]]>c" the first piece adds the node and the other two find m_textLast
        // set, so the three cost one.
        if (!m_textLast)
            node(1, at);
        m_textLast = true;
    }

    // Every addition to the total passes through here, so the cap is tested at each step and the
    // line reported is that of the markup that passed it.
    void node(int count, const char* at)
    {
        m_nodes += count;
        if (m_nodes > m_limits.maxNodes)
            throw XmlError(QStringLiteral("O XML %1 passa de %2 nós (elementos, atributos e textos) na linha %3 "
                                          "([xml] max_nodes): recusado.")
                               .arg(namedDocument(m_source), grouped(m_limits.maxNodes))
                               .arg(lineAt(at)),
                           lineAt(at));
    }

    [[noreturn]] void refuseAttributes(const QString& what, const char* at) const
    {
        throw XmlError(QStringLiteral("O XML %1 tem mais de %2 %3 (linha %4) ([xml] max_attributes): recusado.")
                           .arg(namedDocument(m_source))
                           .arg(m_limits.maxAttributes)
                           .arg(what)
                           .arg(lineAt(at)),
                       lineAt(at));
    }

    // Counts line breaks from the start of the text. It is called only when a refusal is being
    // raised, so this second scan happens at most once and the pass stays linear.
    int lineAt(const char* at) const { return 1 + int(std::count(m_begin, at, '\n')); }

    const char* m_begin;
    const char* m_end;
    const char* m_p;
    const ParseLimits& m_limits;
    const QString& m_source;
    qint64 m_nodes = 0;
    // Number of elements open at the cursor; zero means outside the root.
    int m_depth = 0;
    // Namespace declarations of each open element, and of them all.
    std::vector<int> m_declared;
    // Sum of m_declared, kept up to date so that the check in startTag needs no walk over the
    // ancestors.
    int m_inScope = 0;
    bool m_textLast = false;
};

}  // namespace

QString namedDocument(const QString& source) { return source.isEmpty() ? QStringLiteral("recebido") : source; }

void refuseDoctype(const QString& source, int line)
{
    throw XmlError(QStringLiteral("O XML %1 traz uma declaração DOCTYPE (linha %2): DTDs e entidades não são "
                                  "aceitas, pois poderiam ler arquivos ou endereços de fora do documento.")
                       .arg(namedDocument(source))
                       .arg(line),
                   line);
}

// UTF-16 or UTF-32 as a service names it, for a text that does not start
// the way libxml2 would tell it by.
std::optional<QStringConverter::Encoding> wideCharsetNamed(const QByteArray& charset)
{
    // Qt may know the name as a charset that is not wide, such as UTF-8; the switch lets only the
    // UTF-16 and UTF-32 families through, and the rest goes on to the ASCII check in textToRead.
    const std::optional<QStringConverter::Encoding> named =
        QStringConverter::encodingForName(charset.trimmed().constData());
    if (!named)
        return std::nullopt;
    switch (*named) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE: return named;
    default: return std::nullopt;
    }
}

// Decides in a fixed order: the signature in the bytes, then the wide charset named by the caller,
// then the signatures that are refused, and last the charset name for texts whose markup is ASCII.
TextToRead textToRead(const QByteArray& text, const ParseOptions& options)
{
    std::optional<QStringConverter::Encoding> wide = wideCharset(text);
    // The caller's name is consulted only when the bytes themselves do not show a wide charset.
    if (!wide && !options.encoding.isEmpty())
        wide = wideCharsetNamed(options.encoding);
    if (wide) {
        QStringDecoder decoder(*wide);
        const QString decoded = decoder(text);
        // Malformed sequences, such as half a surrogate pair, refuse the whole document instead of
        // letting replacement characters into its data.
        if (decoder.hasError())
            throw XmlError(
                QStringLiteral("O XML %1 não é válido: traz bytes que não são caracteres em %2.")
                    .arg(namedDocument(options.source), QString::fromLatin1(QStringConverter::nameForEncoding(*wide))));
        // The declaration inside may still say UTF-16 while the bytes are now UTF-8; the charset
        // and the flag returned here tell the reader to disregard it.
        return {decoded.toUtf8(), "UTF-8", true};
    }
    // These two signatures are tested before the declaration is looked for, since that search
    // compares ASCII bytes and would find nothing in such a text.
    if (startsWith(text, {0x4C, 0x6F, 0xA7, 0x94}))
        refuseCharset(options.source, QStringLiteral("EBCDIC"));
    if (startsWith(text, {0x00, 0x00, 0x3C, 0x00}) || startsWith(text, {0x00, 0x3C, 0x00, 0x00}))
        refuseCharset(options.source, QStringLiteral("UCS-4"));
    // A charset given by the caller takes the place of the declared one, so the declaration is not
    // even read then. With neither, the text goes on unchanged with an empty charset.
    const QByteArray charset = options.encoding.isEmpty() ? declaredCharset(text) : options.encoding;
    if (!charset.isEmpty() && !asciiCompatible(charset))
        refuseCharset(options.source, QString::fromLatin1(charset));
    return {text, options.encoding};
}

qsizetype countMarkup(QByteArrayView text, const ParseLimits& limits, const QString& source)
{
    return MarkupCount(text, limits, source).run();
}

}  // namespace zelva::xml
