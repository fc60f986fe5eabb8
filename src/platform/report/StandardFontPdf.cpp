/*
 * Draws prepared reports as PDF content that names standard fonts and embeds none. A check of each
 * item comes first, and the drawing relies on it: it has no path for other faces, translucent
 * colours or characters without a code. Items are scaled from report units to dots, laid out
 * there, and written in points from the bottom of the page. The drawn pages keep compressed
 * content plus the faces and images it names, so several files can take them. A file numbers its
 * own objects, writes them as pages arrive, and ends with the page tree and cross-reference table.
 */
#include "platform/report/StandardFontPdf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include <QBuffer>
#include <QDateTime>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QHash>
#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextLayout>

#include "platform/core/Ansi.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/SharpRuns.h"

namespace zelva {

namespace {

// The resolution the painter draws PDFs at: texts are measured there, so
// they land where the painter puts them.
constexpr double kDotsPerInch = 300.0;
// One dot is 0.24 points, so 300 dots make the 72 points of an inch.
constexpr double kPointsPerDot = 72.0 / kDotsPerInch;
// Item rectangles and pen widths pass through this factor before they are measured or drawn.
constexpr double kDotsPerUnit = kDotsPerInch / kReportUnitsPerInch;

// The faces of the standard fonts, four to a family: regular, bold, italic,
// bold italic.
constexpr std::array<const char*, 12> kStandardFaces = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
};

// Families whose faces have the widths of a standard font, so a text
// measured in them fits the same in that font.
int standardFamily(const QString& family)
{
    // The value is the family's group of four in kStandardFaces, not yet an index: faceOf
    // multiplies it by four and adds the style. Names must match exactly, and a family not listed
    // gives -1.
    static const QHash<QString, int> families = {
        {QStringLiteral("Liberation Sans"), 0},
        {QStringLiteral("Arial"), 0},
        {QStringLiteral("Helvetica"), 0},
        {QStringLiteral("Arimo"), 0},
        {QStringLiteral("Nimbus Sans"), 0},
        {QStringLiteral("Nimbus Sans L"), 0},
        {QStringLiteral("Liberation Serif"), 1},
        {QStringLiteral("Times New Roman"), 1},
        {QStringLiteral("Times"), 1},
        {QStringLiteral("Tinos"), 1},
        {QStringLiteral("Nimbus Roman"), 1},
        {QStringLiteral("Nimbus Roman No9 L"), 1},
        {QStringLiteral("Liberation Mono"), 2},
        {QStringLiteral("Courier New"), 2},
        {QStringLiteral("Courier"), 2},
        {QStringLiteral("Cousine"), 2},
        {QStringLiteral("Nimbus Mono PS"), 2},
        {QStringLiteral("Nimbus Mono L"), 2},
    };
    return families.value(family, -1);
}

// Texts are measured on a PDF device of the painter's resolution, never
// written to.
const QPaintDevice& measuringDevice()
{
    // Built once, at the first call, with the resolution set before anything is measured on it.
    // The buffer is declared before the writer so that it also outlives it at exit.
    static QPdfWriter& device = []() -> QPdfWriter& {
        static QBuffer nowhere;
        static QPdfWriter writer(&nowhere);
        writer.setResolution(int(kDotsPerInch));
        return writer;
    }();
    return device;
}

// The character's code in WinAnsiEncoding, Windows-1252; 0 when it has none,
// or when the painter would not draw it as a glyph (controls, the soft
// hyphen).
unsigned char winAnsi(char16_t c)
{
    // The ranges are Unicode code points, not Windows-1252 bytes: U+0080 to U+009F are controls,
    // while the euro sign, U+20AC, passes this test and gets byte 0x80. The result 0 can mean "no
    // code" because U+0000 is itself refused here.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xAD)
        return 0;
    return windows1252Byte(c).value_or(0);
}

// Numbers as PDF writes them: fixed point, by default to a
// hundred-thousandth, fine enough that an edge falls on the same dot of a
// printer as the painter's.
void number(QByteArray& out, double value, long long scale = 100000)
{
    // Rounding comes before the sign is looked at, so a tiny negative value that rounds to zero is
    // written as 0 and never as -0.
    long long scaled = std::llround(value * scale);
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits, scaled / scale).ptr;
    if (long long fraction = scaled % scale; fraction != 0) {
        *end++ = '.';
        // Digits are written from the largest place down until nothing is left, so trailing zeros
        // are dropped. At the default scale 0.05 leaves a fraction of 5000: unit 10000 gives 0,
        // unit 1000 gives 5, and the loop ends with 0.05.
        for (long long unit = scale / 10; fraction != 0; unit /= 10) {
            *end++ = char('0' + fraction / unit);
            fraction %= unit;
        }
    }
    out.append(digits, end - digits);
    // The space parts this number from whatever follows; callers append the next operand or
    // operator directly.
    out += ' ';
}

// A font as the painter resolves it on the measuring device. Others keep pointers to faces, in
// layout keys and drawn pages, so a face must not move once made. faceOf fills the fields by
// position, which ties it to their order here.
struct Face {
    QFont font;
    int standard = -1;  // index in kStandardFaces; -1, none has its metrics
    QFontMetricsF metrics;
    int dots = 0;  // the size the painter draws it at, in whole dots
    double points = 0;
    // The name of its font in a page's resources.
    [[nodiscard]] QByteArray resource() const
    {
        // Bold italic Times at 42 dots is /F7-42. The name depends on nothing in a particular
        // file, so a drawn page can go into several files unchanged.
        return "/F" + QByteArray::number(standard) + '-' + QByteArray::number(dots);
    }
    // The widths the painter gives its glyphs at its size, in thousandths
    // of it, so a reader places each glyph where the painter would whatever
    // face it substitutes. Reading them loads every glyph: once a face.
    [[nodiscard]] const QByteArray& widths() const
    {
        // The order of codes 32 to 255 must match FirstChar and LastChar in the font object, which
        // takes this text as its Widths array. The raw font is set to the painter's whole dots,
        // and each advance is divided by the same size: 21 dots at a size of 42 is written as 500.
        if (m_widths.isEmpty()) {
            QRawFont raw = QRawFont::fromFont(font);
            raw.setPixelSize(dots);
            QString codes;
            for (int code = 32; code <= 255; ++code)
                codes += QChar(windows1252Char(static_cast<unsigned char>(code)));
            const QList<QPointF> advances =
                raw.advancesForGlyphIndexes(raw.glyphIndexesForString(codes), QRawFont::UseDesignMetrics);
            // The scale of 100 keeps two decimals of a thousandth, shorter than the default and
            // enough for widths.
            for (const QPointF& advance : advances)
                number(m_widths, advance.x() * 1000 / dots, 100);
        }
        return m_widths;
    }

    mutable QByteArray m_widths;  // read once
};

// The faces met so far; a report uses a handful.
const Face& faceOf(const QFont& font)
{
    // Each thread has its own list, so no lock is needed. Holding the faces by pointer keeps their
    // addresses fixed when the vector grows; they live until their thread ends.
    thread_local std::vector<std::unique_ptr<Face>> faces;
    for (const auto& face : faces)
        if (face->font == font)
            return *face;
    // The face and size the painter takes on the device.
    const QFontInfo info(QFont(font, &measuringDevice()));
    // The family comes from QFontInfo, the one found for the request, and not from the name asked
    // for, so a substituted font is judged by what it really is.
    int standard = standardFamily(info.family());
    // Decorations, extra spacing, stretching and changed capitals have no counterpart in the
    // drawing below, so such a font counts as having no standard face. A font sized in pixels
    // reports a point size of -1 and is refused as well.
    const bool plain = !font.underline() && !font.strikeOut() && !font.overline() && font.letterSpacing() == 0
                       && font.wordSpacing() == 0 && (font.stretch() == 0 || font.stretch() == 100)
                       && font.capitalization() == QFont::MixedCase && font.pointSizeF() > 0;
    // The style picks the face inside its group: Times is family 1, so bold italic becomes 1 * 4 +
    // 1 + 2 = 7, Times-BoldItalic.
    if (standard >= 0 && plain)
        standard = standard * 4 + (info.bold() ? 1 : 0) + (info.italic() ? 2 : 0);
    else
        standard = -1;
    // The point size is worked back from the whole dots, not taken from the font: a text drawn at
    // 42 dots is written at 10.08 points, so its glyphs keep the size they were measured at.
    faces.push_back(std::make_unique<Face>(Face{font, standard, QFontMetricsF(font, &measuringDevice()),
                                                info.pixelSize(), info.pixelSize() * kPointsPerDot, QByteArray()}));
    return *faces.back();
}

// The alignment and wrapping flags layOut handles or can take as its default. An item with a flag
// outside this set is refused, not drawn without it.
constexpr int kDrawnFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignTop
                            | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;

// An alpha of 0 means nothing is painted and 255 is solid. Values between would need transparency,
// which colour does not write.
bool opaqueOrNone(const QColor& colour) { return colour.alpha() == 0 || colour.alpha() == 255; }

// The order matters for empty texts: their background is still checked, but their font and colour
// are not, since no glyph will be drawn. A newline is let through without a code because layOut
// turns it into a line break.
bool drawsText(const ReportItem& item)
{
    if ((item.flags & ~kDrawnFlags) != 0 || !opaqueOrNone(item.fill))
        return false;
    if (item.text.isEmpty())
        return true;
    if (item.color.alpha() != 255 || faceOf(item.font).standard < 0)
        return false;
    return std::all_of(item.text.cbegin(), item.text.cend(),
                       [](QChar c) { return c == u'\n' || winAnsi(c.unicode()) != 0; });
}

bool drawsItem(const ReportItem& item)
{
    // Parts that will not be painted are not checked: a line without a pen or a rectangle without
    // a pen width may have a text colour of any alpha. Custom dash patterns fall outside the
    // accepted pen styles, as dashes has no entry for them.
    switch (item.kind) {
    case ReportItem::Text: return drawsText(item);
    case ReportItem::Line:
        return item.penStyle == Qt::NoPen
               || (item.color.alpha() == 255 && item.penStyle >= Qt::SolidLine && item.penStyle <= Qt::DashDotDotLine);
    case ReportItem::Rectangle: return (item.penWidth <= 0 || item.color.alpha() == 255) && opaqueOrNone(item.fill);
    case ReportItem::Image: return true;
    }
    // Reached only by a kind outside the four above, which makes the report unfit.
    return false;
}

// The operator chooses what the colour is for: rg sets it for fills and text, RG for strokes.
// Alpha is not written, so callers must have dealt with it.
void colour(QByteArray& out, const QColor& c, const char* op)
{
    number(out, c.redF());
    number(out, c.greenF());
    number(out, c.blueF());
    out += op;
    out += '\n';
}

QByteArray compressed(const QByteArray& data)
{
    // The fastest level: a page's drawing shrinks almost as much as at the
    // default one. qCompress puts the length before zlib's own stream.
    return qCompress(data, 1).mid(4);
}

// The name of an image in a page's resources, the same in every file.
QByteArray imageResource(const QImage& image) { return "/I" + QByteArray::number(image.cacheKey()); }

// A PDF text string, in UTF-16 for any reader.
QByteArray textString(const QString& text)
{
    // Adding 0x10000 and cutting the first digit pads each unit to four hex digits: A is 0x41,
    // becomes 10041 and is written as 0041. FEFF is the byte order mark that tells a reader the
    // string is UTF-16.
    QByteArray out("<FEFF");
    for (const QChar c : text)
        out += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
    return out + '>';
}

// The dash pattern of a pen style, in pen widths.
std::vector<double> dashes(Qt::PenStyle style)
{
    // Lengths alternate between drawn and left out. An empty list means a solid line.
    switch (style) {
    case Qt::DashLine: return {4, 2};
    case Qt::DotLine: return {1, 2};
    case Qt::DashDotLine: return {4, 2, 1, 2};
    case Qt::DashDotDotLine: return {4, 2, 1, 2, 1, 2};
    default: return {};
    }
}

// Parentheses delimit a PDF string and the backslash escapes in it, so these three need a
// backslash before them. The character must have a code, which drawsText has checked.
void appendCode(QByteArray& out, QChar c)
{
    const unsigned char code = winAnsi(c.unicode());
    if (code == '(' || code == ')' || code == '\\')
        out += '\\';
    out += char(code);
}

// A line of text as TJ's operand: each glyph the painter kerned or widened
// moved from where its width alone would put it to where the painter does.
QByteArray glyphsOf(QStringView part, const QList<QGlyphRun>& runs, double points)
{
    QByteArray out = "[(";
    // Positions can be matched to characters only when there is one run with one glyph for each
    // character. Otherwise, as with a ligature or a second font, the text is written whole and the
    // font's widths place it.
    const bool placed = runs.size() == 1 && runs.front().glyphIndexes().size() == part.size();
    QList<QPointF> positions;
    QList<QPointF> advances;
    if (placed) {
        positions = runs.front().positions();
        advances =
            runs.front().rawFont().advancesForGlyphIndexes(runs.front().glyphIndexes(), QRawFont::UseDesignMetrics);
    }
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (placed && i > 0) {
            // How far the glyph stands from the end of the one before, in dots. TJ subtracts its
            // numbers, in thousandths of the font size, hence the minus sign: half a dot too far
            // right at 12 points gives -0.5 * 0.24 * 1000 / 12 = -10.
            const double shift = positions[i].x() - positions[i - 1].x() - advances[i - 1].x();
            if (std::abs(shift) > 0.001) {
                out += ") ";
                number(out, -shift * kPointsPerDot * 1000 / points);
                out += '(';
            }
        }
        appendCode(out, part[i]);
    }
    return out + ")]";
}

// One line of a text as the painter places it: where its baseline begins,
// in dots from the rectangle's top left corner, and its glyphs.
struct TextLine {
    QPointF origin;
    QByteArray glyphs;
};

// The result of laying out one text, without its colour or its place on the page, so that items
// differing only in those can share it.
struct TextBlock {
    std::vector<TextLine> lines;
    bool clipped = false;
};

// The lines of a text in a rectangle of the size given (in dots), broken,
// aligned and clipped as QPainter::drawText does for the flags reports use.
TextBlock layOut(const ReportItem& item, QSizeF size, const Face& face)
{
    const int flags = item.flags;
    const bool wraps = flags & Qt::TextWordWrap;
    const bool clips = !(flags & Qt::TextDontClip);
    QString text = item.text;
    // QTextLayout ends a line at a line separator, not at a newline. The text keeps its length, so
    // line positions still index it.
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, item.font, const_cast<QPaintDevice*>(&measuringDevice()));
    QTextOption option;
    // Without wrapping, lines end only at the separators. Trailing spaces then count in the
    // widths, and so in right and centre alignment. Right and centre are worked out further down;
    // only justifying is left to the layout.
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setAlignment((flags & Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
    if (!wraps)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    // Lines begin on whole dots; lines below the rectangle are left out
    // when the text is clipped.
    const double leading = face.metrics.leading();
    double height = -leading;
    double width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(size.width(), 0.0));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // Tested after the line was added, so the line that crosses the bottom edge is kept and
        // cut by the clip.
        if (clips && height >= size.height())
            break;
    }
    layout.endLayout();
    TextBlock block;
    // A clip is asked for only when the text really sticks out, which spares the page the
    // operators for texts that fit.
    block.clipped = clips && (width > size.width() || height > size.height());
    // This can be negative when the text is taller than its rectangle: aligned to the bottom it
    // then sticks out at the top, and centred at both ends.
    double top = 0;
    if (flags & Qt::AlignBottom)
        top = size.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (size.height() - height) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QStringView part = QStringView(text).mid(line.textStart(), line.textLength());
        // Trailing spaces and the separator draw nothing, and the separator has no code to write.
        // The glyph runs are asked for with the shortened length, so the counts in glyphsOf can
        // still match.
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        if (part.isEmpty())
            continue;
        // The advance of the line decides the shift: one of 100 dots in a rectangle of 300 begins
        // at 200 when right aligned and at 100 when centred.
        double left = line.x();
        if (flags & Qt::AlignRight)
            left += size.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            left += (size.width() - line.horizontalAdvance()) / 2;
        block.lines.push_back({QPointF(left, top + line.y() + line.ascent()),
                               glyphsOf(part, line.glyphRuns(line.textStart(), int(part.size())), face.points)});
    }
    return block;
}

// What decides a layout. The face stands for the font, since faceOf returns the same address for
// equal fonts in a thread. Adding an input to layOut means adding it here too, or texts would get
// each other's lines.
struct LayoutKey {
    const Face* face;
    QString text;
    int flags;
    QSizeF size;
    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.text, key.flags, key.size.width(), key.size.height());
}

// The lines of a text, laid out once for the texts every page repeats (a
// slip's captions).
const TextBlock& linesOf(const ReportItem& item, QSizeF size, const Face& face)
{
    // The reference returned points into this table, so it holds only until the next call, which
    // may insert or clear. writeText is done with it before it lays out another text.
    thread_local QHash<LayoutKey, TextBlock> blocks;
    LayoutKey key{&face, item.text, item.flags, size};
    if (const auto found = blocks.constFind(key); found != blocks.cend())
        return *found;
    // A plain limit on memory for reports whose texts keep changing: at 4096 entries the table
    // starts again from nothing.
    if (blocks.size() >= 4096)
        blocks.clear();
    return *blocks.insert(std::move(key), layOut(item, size, face));
}

}  // namespace

bool DrawsWithStandardFonts(const PreparedReport& report)
{
    // The first item that cannot be drawn settles the answer. A report without pages passes, and
    // finish gives its file a blank page.
    for (const ReportPage& page : report.pages)
        for (const ReportItem& item : page.items)
            if (!drawsItem(item))
                return false;
    return true;
}

// The file being written. Objects go out one after another and cannot be nested, so whatever an
// object refers to by number is either written before it or has its number fixed beforehand.
struct StandardFontPdf::State {
    QIODevice& out;
    qint64 written = 0;
    bool failed = false;
    std::vector<qint64> offsets{0, 0, 0, 0};  // by object number; 1 to 3 are written last
    std::vector<int> pages;
    QHash<QByteArray, int> fonts;  // by resource name
    QHash<qint64, int> images;     // by the image's cache key
    QString title;

    State(QIODevice& device, const QString& t) : out(device), title(t) {}

    void write(const QByteArray& bytes)
    {
        // A failure is remembered and not reported at once; finish returns it. The count goes on
        // as if the bytes had been written and starts at 0 for the header, so offsets are relative
        // to the start of the PDF.
        if (out.write(bytes) != bytes.size())
            failed = true;
        written += bytes.size();
    }
    // Hands out the next object number, 4 being the first. A number taken here must later be
    // written through begin, or its table entry stays at offset 0.
    int reserve()
    {
        offsets.push_back(0);
        return int(offsets.size() - 1);
    }
    void begin(int object)
    {
        offsets[std::size_t(object)] = written;
        write(QByteArray::number(object) + " 0 obj\n");
    }
    void object(int object, const QByteArray& body)
    {
        begin(object);
        write(body + "\nendobj\n");
    }
    // The data must already be in the form the dictionary names, as nothing is compressed here.
    // Length counts the data alone, without the line break before endstream.
    void stream(int object, const QByteArray& dictionary, const QByteArray& data)
    {
        begin(object);
        write("<<" + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n");
        write(data);
        write("\nendstream\nendobj\n");
    }
    // The font of a face at one size.
    int font(const Face& face)
    {
        // A new entry is 0, which no reserved object has, so 0 means not yet written to this file.
        // Faces of equal standard index and size share a name and therefore one object.
        int& object = fonts[face.resource()];
        if (object == 0) {
            object = reserve();
            this->object(object, QByteArray("<< /Type /Font /Subtype /Type1 /BaseFont /")
                                     + kStandardFaces[std::size_t(face.standard)]
                                     + " /Encoding /WinAnsiEncoding /FirstChar 32 /LastChar 255 /Widths ["
                                     + face.widths() + "] >>");
        }
        return object;
    }
    // An image's samples, row after row, in an image object of its own.
    int imageObject(const QImage& pixels, int samplesPerPixel, const char* colourSpace, const QByteArray& more = {})
    {
        // Scan lines are padded to a multiple of four bytes, which PDF samples are not: 5 RGB
        // pixels take 15 bytes of a 16-byte line. The format of the image must use exactly
        // samplesPerPixel bytes for each pixel.
        const qsizetype rowBytes = qsizetype(pixels.width()) * samplesPerPixel;
        QByteArray samples;
        samples.reserve(rowBytes * pixels.height());
        for (int y = 0; y < pixels.height(); ++y)
            samples.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
        const int object = reserve();
        stream(object,
               " /Type /XObject /Subtype /Image /Width " + QByteArray::number(pixels.width()) + " /Height "
                   + QByteArray::number(pixels.height()) + " /ColorSpace " + colourSpace
                   + " /BitsPerComponent 8 /Interpolate true /Filter /FlateDecode" + more,
               compressed(samples));
        return object;
    }
    int image(const QImage& source)
    {
        if (const auto found = images.constFind(source.cacheKey()); found != images.cend())
            return *found;
        const bool grey = !source.hasAlphaChannel() && source.isGrayscale();
        QByteArray mask;
        // The mask is an object of its own and is complete before the image that names it begins.
        // An image with an alpha channel is written as RGB even when its colours are grey.
        if (source.hasAlphaChannel())
            mask = " /SMask "
                   + QByteArray::number(imageObject(source.convertToFormat(QImage::Format_Alpha8), 1, "/DeviceGray"))
                   + " 0 R";
        const int object = grey ? imageObject(source.convertToFormat(QImage::Format_Grayscale8), 1, "/DeviceGray", mask)
                                : imageObject(source.convertToFormat(QImage::Format_RGB888), 3, "/DeviceRGB", mask);
        images.insert(source.cacheKey(), object);
        return object;
    }
};

StandardFontPdf::StandardFontPdf(QIODevice& out, const QString& title) : d(std::make_unique<State>(out, title))
{
    // The second line is a comment of bytes above 127, which marks the file as binary. Version 1.4
    // is the one that brought the soft masks used for images with alpha.
    d->write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

// Defined here, where State is complete, because unique_ptr needs the whole type to delete it.
StandardFontPdf::~StandardFontPdf() = default;

namespace {

// A page's drawing, in points from the bottom left corner.
class PageContent {
public:
    // Starts the page with an empty buffer. The buffer belongs to the caller and must be read out
    // before the next page is begun on it.
    PageContent(QByteArray& out, double pageHeight) : m_out(out), m_height(pageHeight) { m_out.clear(); }

    void fill(const QRectF& dots, const QColor& c)
    {
        // The colour goes first because PDF allows no colour operator between building a path and
        // painting it.
        colour(m_out, c, "rg");
        rectangle(dots);
        m_out += "f\n";
    }
    // Only adds the path; the caller paints it or makes it a clip. PDF wants the lower left
    // corner, so a bottom edge at 300 dots on a page 842 points high is written as 770.
    void rectangle(const QRectF& dots)
    {
        number(m_out, dots.left() * kPointsPerDot);
        number(m_out, m_height - dots.bottom() * kPointsPerDot);
        number(m_out, dots.width() * kPointsPerDot);
        number(m_out, dots.height() * kPointsPerDot);
        m_out += "re ";
    }
    void point(QPointF dots, QByteArrayView op)
    {
        number(m_out, dots.x() * kPointsPerDot);
        number(m_out, m_height - dots.y() * kPointsPerDot);
        m_out.append(op);
    }
    void pen(double widthDots, Qt::PenStyle style)
    {
        // The painter's pens: square caps, bevelled joins.
        number(m_out, widthDots * kPointsPerDot);
        m_out += "w 2 J 2 j [";
        for (const double dash : dashes(style))
            number(m_out, dash * widthDots * kPointsPerDot);
        m_out += "] 0 d\n";
    }
    QByteArray& out() { return m_out; }

private:
    QByteArray& m_out;
    double m_height;
};

// Both page and out write to the same buffer, so the calls must stay in the order of the
// operators.
void writeText(PageContent& page, QByteArray& out, const ReportItem& item, const QRectF& r)
{
    const Face& face = faceOf(item.font);
    const TextBlock& block = linesOf(item, r.size(), face);
    // The clip is set before BT, as paths may not be built inside a text object. The q and Q
    // around it keep it from cutting the items that follow.
    if (block.clipped) {
        out += "q ";
        page.rectangle(r);
        out += "W n\n";
    }
    out += "BT " + face.resource() + ' ';
    number(out, face.points);
    out += "Tf ";
    colour(out, item.color, "rg");
    for (const TextLine& line : block.lines) {
        // Each line sets the whole text matrix, so its place does not depend on the line before.
        out += "1 0 0 1 ";
        page.point(r.topLeft() + line.origin, "Tm ");
        out += line.glyphs;
        out += " TJ\n";
    }
    out += "ET\n";
    if (block.clipped)
        out += "Q\n";
}

}  // namespace

// Apart from the images, which are held as QImage copies, a page holds nothing tied to a file. The
// fonts are pointers into the face list of the thread that drew it.
struct StandardFontPages::Page {
    QByteArray content;  // compressed
    QSizeF media;        // points
    std::vector<const Face*> fonts;
    std::vector<QImage> images;
};

StandardFontPages::StandardFontPages(const PreparedReport& report)
{
    const QSizeF media = ReportPageLayout(report).fullRectPoints().size();
    QByteArray buffer;
    for (const ReportPage& page : report.pages) {
        Page drawn;
        drawn.media = media;
        PageContent content(buffer, media.height());
        QByteArray& out = content.out();
        for (const ReportItem& item : page.items) {
            const QRectF r(item.rect.left() * kDotsPerUnit, item.rect.top() * kDotsPerUnit,
                           item.rect.width() * kDotsPerUnit, item.rect.height() * kDotsPerUnit);
            switch (item.kind) {
            case ReportItem::Text:
                if (item.fill.alpha() > 0)
                    content.fill(r, item.fill);
                if (!item.text.isEmpty()) {
                    const Face& face = faceOf(item.font);
                    // Comparing addresses is enough, and keeps a face from being listed twice in
                    // the page's resources.
                    if (std::find(drawn.fonts.begin(), drawn.fonts.end(), &face) == drawn.fonts.end())
                        drawn.fonts.push_back(&face);
                    writeText(content, out, item, r);
                }
                break;
            case ReportItem::Line:
                if (item.penStyle == Qt::NoPen)
                    break;
                // Thin lines are raised to half a dot, 0.12 points, so a pen width of 0 still
                // gives a definite width.
                content.pen(std::max(item.penWidth * kDotsPerUnit, 0.5), item.penStyle);
                colour(out, item.color, "RG");
                content.point(r.topLeft(), "m ");
                content.point(r.bottomRight(), "l S\n");
                break;
            case ReportItem::Rectangle: {
                const bool stroked = item.penWidth > 0;
                const bool filled = item.fill.alpha() > 0;
                if (!stroked && !filled)
                    break;
                if (stroked) {
                    content.pen(item.penWidth * kDotsPerUnit, Qt::SolidLine);
                    colour(out, item.color, "RG");
                }
                if (filled)
                    colour(out, item.fill, "rg");
                content.rectangle(r);
                // One operator paints the path once: B fills and strokes, S strokes, f fills. Both
                // colours are set above, before the path begins.
                out += stroked ? (filled ? "B\n" : "S\n") : "f\n";
                break;
            }
            case ReportItem::Image:
                if (item.image.isNull())
                    break;
                if (item.sharp) {
                    const QImage image = item.image.convertToFormat(QImage::Format_RGB32);
                    const double sx = r.width() / image.width();
                    const double sy = r.height() / image.height();
                    // The runs leave white pixels out, so the ground is painted first. That also
                    // leaves white as the fill colour, which is what current starts with; a run
                    // then writes a colour only when it changes.
                    content.fill(r, Qt::white);
                    QRgb current = qRgb(255, 255, 255);
                    ForEachSharpRun(image, [&](const QRect& run, QRgb c) {
                        if (c != current) {
                            colour(out, QColor::fromRgb(c), "rg");
                            current = c;
                        }
                        // Pixels scale to fractions of a dot without rounding. At 4 dots a pixel,
                        // a run of 3 pixels from column 10 covers dots 40 to 52.
                        content.rectangle(QRectF(r.left() + run.x() * sx, r.top() + run.y() * sy, run.width() * sx,
                                                 run.height() * sy));
                        out += "f\n";
                    });
                } else {
                    const bool known = std::any_of(drawn.images.begin(), drawn.images.end(), [&](const QImage& i) {
                        return i.cacheKey() == item.image.cacheKey();
                    });
                    if (!known)
                        drawn.images.push_back(item.image);
                    // An image fills a unit square, so the matrix stretches it to the rectangle's
                    // size and moves it to the lower left corner. Q takes the matrix back for the
                    // next item.
                    out += "q ";
                    number(out, r.width() * kPointsPerDot);
                    out += "0 0 ";
                    number(out, r.height() * kPointsPerDot);
                    content.point(r.bottomLeft(), "cm " + imageResource(item.image) + " Do Q\n");
                }
                break;
            }
        }
        drawn.content = compressed(out);
        m_pages.push_back(std::move(drawn));
    }
}

StandardFontPages::~StandardFontPages() = default;

void StandardFontPdf::append(const PreparedReport& report) { append(StandardFontPages(report)); }

// The drawn content is copied as it is, since it refers to fonts and images by name. Only the
// resources tie those names to this file's object numbers.
void StandardFontPdf::append(const StandardFontPages& pages)
{
    State& s = *d;
    for (const StandardFontPages::Page& page : pages.m_pages) {
        QByteArray resources = "/Resources << /ProcSet [/PDF /Text /ImageB /ImageC]";
        QByteArray fonts;
        // font, and image below, write their objects at once when this file lacks them. That is
        // why the resources are gathered before the contents and page objects begin.
        for (const Face* face : page.fonts)
            fonts += ' ' + face->resource() + ' ' + QByteArray::number(s.font(*face)) + " 0 R";
        if (!fonts.isEmpty())
            resources += " /Font <<" + fonts + " >>";
        if (!page.images.empty()) {
            resources += " /XObject <<";
            for (const QImage& image : page.images)
                resources += ' ' + imageResource(image) + ' ' + QByteArray::number(s.image(image)) + " 0 R";
            resources += " >>";
        }
        resources += " >>";
        const int contents = s.reserve();
        s.stream(contents, " /Filter /FlateDecode", page.content);
        const int pageObject = s.reserve();
        QByteArray box;
        number(box, page.media.width());
        number(box, page.media.height());
        s.object(pageObject, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + box + "] " + resources + " /Contents "
                                 + QByteArray::number(contents) + " 0 R >>");
        s.pages.push_back(pageObject);
    }
}

bool StandardFontPdf::finish()
{
    State& s = *d;
    // A file of no pages still opens: one blank A4 page, as the painter leaves.
    if (s.pages.empty()) {
        const int contents = s.reserve();
        s.stream(contents, QByteArray(), QByteArray());
        const int page = s.reserve();
        s.object(page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << >> /Contents "
                           + QByteArray::number(contents) + " 0 R >>");
        s.pages.push_back(page);
    }
    // The pages already name object 2 as their parent, so these three keep their fixed numbers
    // although they come last.
    s.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    for (const int page : s.pages)
        kids += QByteArray::number(page) + " 0 R ";
    s.object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(s.pages.size())) + " >>");
    s.object(3, "<< /Title " + textString(s.title) + " /Creator "
                    + textString(QStringLiteral("ZELVA - Sistemas Corporativos")) + " /CreationDate (D:"
                    + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + ") >>");
    // Taken before the table is written, as startxref must point at its first byte.
    const qint64 xref = s.written;
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(s.offsets.size())) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, which the space before the line break completes,
    // because readers find an entry by multiplying its number. Entry 0 is the fixed free one in
    // the heading.
    for (std::size_t i = 1; i < s.offsets.size(); ++i)
        table += QByteArray::number(s.offsets[i]).rightJustified(10, '0') + " 00000 n \n";
    table += "trailer\n<< /Size " + QByteArray::number(qsizetype(s.offsets.size()))
             + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    s.write(table);
    // Covers the writes since the constructor, the header included.
    return !s.failed;
}

}  // namespace zelva
