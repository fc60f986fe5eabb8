/*
 * Builds one line of a record from named fields. A setter finds the field's index, checks the
 * value against the field's kind and appends the finished characters to the shared buffer m_texts,
 * noting their place in m_spans. text() joins those spans in field order, whatever order they were
 * set in, and takes the blank record's characters for fields not set. Setting a field again points
 * its span at the newer characters; the older ones stay in the buffer unused. Values that do not
 * suit a field are reported through fail(), setters that do not suit its kind through wrongKind().
 */
#include "frame/layout/Record.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include <QDate>
#include <QTime>

#include "frame/text/TextRoutines.h"

namespace zelva::layout {
namespace {

// Throws a logic_error because the mismatch lies between the calling code and the layout, not in
// the data; bad data goes through Record::fail, which also names the item.
[[noreturn]] void wrongKind(const RecordKind& kind, const Field& f, const char* what)
{
    throw std::logic_error(std::string(kind.name()) + ": o campo " + std::string(f.name) + " não recebe " + what);
}

QString quoted(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// n in `width` digits, zeros on the left, as QString::arg(n, width, 10, '0')
// writes it; a record writes thousands of them.
QString digits(int n, int width)
{
    // Ten to the power of width, so width must stay below 10 for it to fit an int. With width 2
    // the limit is 100: 0 to 99 are written below, while 100 or a negative number goes to arg,
    // which pads but does not cut.
    int limit = 1;
    for (int k = 0; k < width; ++k)
        limit *= 10;
    if (n < 0 || n >= limit)
        return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    QString out(width, Qt::Uninitialized);
    QChar* d = out.data();
    // Filled from the right, one remainder at a time: 7 in two digits writes '7', then '0' from
    // the n that is left at zero.
    for (int k = width - 1; k >= 0; --k, n /= 10)
        d[k] = QChar(char16_t(u'0' + n % 10));
    return out;
}

QString twoDigits(int n) { return digits(n, 2); }

}  // namespace

namespace {

// The transliteration of `text` into `r` from position `from`, leaving r at
// least `from + room` long; the number of characters written.
qsizetype writeBankAlphabet(QStringView text, QString& r, qsizetype from, qsizetype room)
{
    // The letters the accents' decomposition does not reach, and those a
    // base letter alone would misspell.
    static const std::unordered_map<char16_t, const char*> kProprias = {
        {u'ß', "SS"}, {u'ẞ', "SS"}, {u'Œ', "OE"}, {u'œ', "OE"}, {u'Æ', "AE"}, {u'æ', "AE"},
        {u'Ø', "O"},  {u'ø', "O"},  {u'Ð', "D"},  {u'ð', "D"},  {u'Đ', "D"},  {u'đ', "D"},
        {u'Þ', "TH"}, {u'þ', "TH"}, {u'Ł', "L"},  {u'ł', "L"},  {u'Ħ', "H"},  {u'ħ', "H"},
        {u'ı', "I"},  {u'ĸ', "K"},  {u'Ŋ', "N"},  {u'ŋ', "N"},  {u'ſ', "S"},
    };
    // Each ASCII character as the alphabet writes it: upper-cased, or a
    // blank where the alphabet has no such sign.
    static const std::array<char16_t, 0x80> kAscii = [] {
        std::array<char16_t, 0x80> ascii{};
        for (char16_t u = 0; u < 0x80; ++u) {
            const char16_t c = u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u;
            const bool permitido = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' '
                                   || QStringView(u".,-/()&@:;_+*%$#!?=<>").contains(QChar(c));
            // A sign outside the alphabet, such as '|' or a tab, becomes one blank and is not
            // dropped, so plain ASCII text keeps its length.
            ascii[u] = permitido ? c : u' ';
        }
        return ascii;
    }();
    // "é" is "e" and a combining accent, "ª" a small "a", "²" a "2": what
    // of the decomposition is in the alphabet, upper-cased. Names repeat
    // their few accented letters on every record: each is decomposed once.
    thread_local std::unordered_map<char16_t, QString> decompostas;
    // The letters' own table is asked first, then the decomposition: "ß" gives "SS", "é" gives
    // "E", and a character with nothing usable gives one blank. The returned reference stays valid
    // as the map grows, since unordered_map does not move its elements.
    const auto decomposta = [](QChar c) -> const QString& {
        auto known = decompostas.find(c.unicode());
        if (known != decompostas.end())
            return known->second;
        QString base;
        if (const auto propria = kProprias.find(c.unicode()); propria != kProprias.end())
            base = QLatin1StringView(propria->second);
        else if (c.isLetterOrNumber())
            for (const QChar d : QString(c).normalized(QString::NormalizationForm_KD)) {
                const char16_t b = d.unicode();
                const char16_t bm = b >= u'a' && b <= u'z' ? char16_t(b - u'a' + u'A') : b;
                if ((bm >= u'A' && bm <= u'Z') || (bm >= u'0' && bm <= u'9'))
                    base += QChar(bm);
            }
        return decompostas.emplace(c.unicode(), base.isEmpty() ? QStringLiteral(" ") : base).first->second;
    };
    // One place for each input character is the least the text can need, as no character yields an
    // empty result; only letters that become several make the buffer grow later.
    r.resize(from + std::max(room, text.size()));
    char16_t* at = reinterpret_cast<char16_t*>(r.data()) + from;
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u < 0x80) {
            at[written++] = kAscii[u];
            continue;
        }
        const QString& base = decomposta(c);
        // A letter that becomes two leaves room for the rest.
        if (const qsizetype needed = from + written + base.size() + (text.size() - i - 1); needed > r.size()) {
            // For "Straße" with room for 6, "ß" comes after 4 written characters: 4 + 2 + 1 still
            // to come is 7, so the buffer grows by one. Growing can move the characters, so the
            // write pointer must be taken again.
            r.resize(needed);
            at = reinterpret_cast<char16_t*>(r.data()) + from;
        }
        for (const QChar b : base)
            at[written++] = b.unicode();
    }
    return written;
}

}  // namespace

QString toBankAlphabet(const QString& text)
{
    QString r;
    r.truncate(writeBankAlphabet(text, r, 0, 0));
    return r;
}

QString dateText(Kind kind, TDateTime value)
{
    // Times leave before the zero test below, which is meant for dates: a zero date is written as
    // all zeros, 6 or 8 of them by the length of the year.
    if (kind == Kind::HoraHHMMSS) {
        const QTime t = toQDateTime(value).time();
        return twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second());
    }
    const bool shortYear = kind == Kind::DataDDMMAA || kind == Kind::DataAAMMDD;
    if (value == 0)
        return QString(shortYear ? 6 : 8, u'0');
    const QDate d = toQDate(value);
    // 5 March 2024 becomes "05032024" as DataDDMMAAAA and "240305" as DataAAMMDD; the year's
    // length is settled here, so each pair of kinds shares one order of parts below.
    const QString year = shortYear ? twoDigits(d.year() % 100) : digits(d.year(), 4);
    switch (kind) {
    case Kind::DataDDMMAAAA:
    case Kind::DataDDMMAA: return twoDigits(d.day()) + twoDigits(d.month()) + year;
    case Kind::DataAAAAMMDD:
    case Kind::DataAAMMDD: return year + twoDigits(d.month()) + twoDigits(d.day());
    default: break;
    }
    throw std::logic_error("dateText: o tipo de campo não é uma data");
}

Record::Record(const RecordKind& kind, QString item)
    : m_kind(kind), m_item(std::move(item)), m_spans(kind.fields().size())
{
    // Room for a whole record at once, so setting each field a single time seldom has to
    // reallocate.
    m_texts.reserve(kind.length());
    if (m_item.isEmpty())
        m_item = QString::fromUtf8(kind.name().data(), qsizetype(kind.name().size()));
}

// The item's name is worked out only when a failure needs it, sparing the cost for records that
// succeed. Whatever the function refers to must therefore live as long as the record is being
// filled.
Record::Record(const RecordKind& kind, std::function<QString()> item)
    : m_kind(kind), m_itemName(std::move(item)), m_spans(kind.fields().size())
{
    m_texts.reserve(kind.length());
}

void Record::fail(std::string_view field, const QString& why) const
{
    QString item = m_itemName ? m_itemName() : m_item;
    if (item.isEmpty())
        item = QString::fromUtf8(m_kind.name().data(), qsizetype(m_kind.name().size()));
    failField(item, m_kind.field(field), why);
}

// A number longer than its field would push every field after it out of
// place, or, cut, reach the bank as another number.
void Record::refuseLonger(std::string_view name, const Field& f, QStringView digits) const
{
    if (digits.size() > f.width())
        fail(name, quoted(digits.toString()) + QStringLiteral(" não cabe em %1 posições").arg(f.width()));
}

// Adds size characters to the buffer and makes them field i's text. The returned pointer holds
// only until the buffer next grows, so callers write through it at once. Text to be copied in must
// not be a view of m_texts itself, as the resize may move it.
QChar* Record::place(std::size_t i, qsizetype size)
{
    const qsizetype at = m_texts.size();
    m_texts.resize(at + size);
    m_spans[i] = {at, size};
    return m_texts.data() + at;
}

void Record::keep(std::size_t i, QStringView text) { std::copy(text.begin(), text.end(), place(i, text.size())); }

void Record::keepFilled(std::size_t i, QStringView text, int width, bool leftAligned, char16_t filler)
{
    // Text longer than the width gets a span of its own full length, so the space handed to
    // writeFilled covers it in either case.
    writeFilled(place(i, std::max<qsizetype>(text.size(), width)), text, width, leftAligned, filler);
}

Record& Record::set(std::string_view name, const QString& value)
{
    const std::size_t i = m_kind.indexOf(name);
    const Field& f = m_kind.fields()[i];
    const Shaper shaper = m_kind.shaper();
    switch (f.kind) {
    case Kind::Num: {
        // Blanks around a number are dropped before the check, so " 123 " in a field of 5 becomes
        // "00123"; the message still quotes the value as given.
        const QStringView digits = QStringView(value).trimmed();
        if (!onlyDigits(digits))
            fail(name, quoted(value) + QStringLiteral(" não é numérico"));
        // A layout's shaper takes over both filling and fitting: it is given the width, and its
        // result is kept at whatever length it returns, without refuseLonger.
        if (shaper) {
            keep(i, shaper(digits.toString(), f.width(), false, u'0'));
        } else {
            refuseLonger(name, f, digits);
            keepFilled(i, digits, f.width(), false, u'0');
        }
        break;
    }
    case Kind::Alfa:
        if (shaper)
            keep(i, shaper(value, f.width(), true, u' '));
        else
            keepFilled(i, value, f.width(), true, u' ');
        break;
    case Kind::AlfaMaiusculas: {
        // Transliterated and filled in the record's own text.
        const qsizetype at = m_texts.size();
        // Only growth caused by the transliteration is cut: "Straße" in a field of 6 is written as
        // 7 letters and kept as "STRASS". A value already longer than the field keeps its whole
        // length here.
        qsizetype written = writeBankAlphabet(value, m_texts, at, f.width());
        // "Straße" that fitted its field still fits as "STRASSE".
        if (value.size() <= f.width() && written > f.width())
            written = f.width();
        if (shaper) {
            // A copy, not a view: the draft is then removed from the buffer, and keep() writes the
            // shaped text in its place.
            const QString text = m_texts.sliced(at, written);
            m_texts.truncate(at);
            keep(i, shaper(text, f.width(), true, u' '));
            break;
        }
        // The buffer may end past the text kept, after a cut or because the field is wider than
        // the text. The resize sets its exact end, and the fill puts blanks over what follows the
        // written letters.
        const qsizetype size = std::max<qsizetype>(written, f.width());
        m_texts.resize(at + size);
        std::fill(m_texts.begin() + at + written, m_texts.end(), u' ');
        m_spans[i] = {at, size};
        break;
    }
    case Kind::Livre: keep(i, value); break;
    default: wrongKind(m_kind, f, "texto");
    }
    return *this;
}

Record& Record::set(std::string_view name, std::int64_t value)
{
    const std::size_t i = m_kind.indexOf(name);
    const Field& f = m_kind.fields()[i];
    if (f.kind != Kind::Num && f.kind != Kind::Valor)
        wrongKind(m_kind, f, "números");
    // A Pic 9 field has no room for a sign: "000000000-15000" would pass for
    // a number in every check that measures the line.
    if (value < 0)
        fail(name, quoted(QString::number(value)) + QStringLiteral(" é negativo"));
    // The largest 64-bit signed value has 19 digits, so 20 places are enough. Digits go in from
    // the end: 150 stores 0, 5, 1 and reads "150", which a field of 6 turns into "000150". The
    // loop tests after the first digit so that zero still gives "0".
    std::array<QChar, 20> digits;
    auto first = digits.end();
    do {
        *--first = QChar(char16_t(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    const QStringView text(first, digits.end());
    refuseLonger(name, f, text);
    keepFilled(i, text, f.width(), false, u'0');
    return *this;
}

Record& Record::set(std::string_view name, const Decimal& value)
{
    const Field& f = m_kind.field(name);
    if (f.kind != Kind::Num && f.kind != Kind::Valor)
        return set(name, value.toString());
    // Tested before rounding, so a small negative amount is refused and cannot slip through as
    // zero.
    if (value.isNegative())
        fail(name, quoted(value.toString()) + QStringLiteral(" é negativo"));
    // Valor is brought to two decimal places before its units are taken; Num takes the units of
    // the value as it stands. The integer overload then checks the length and fills with zeros.
    return set(name, f.kind == Kind::Valor ? value.rounded(2).units() : value.units());
}

Record& Record::setDate(std::string_view name, TDateTime value)
{
    const std::size_t i = m_kind.indexOf(name);
    const Field& f = m_kind.fields()[i];
    if (!isDate(f.kind))
        wrongKind(m_kind, f, "datas");
    keep(i, dateText(f.kind, value));
    return *this;
}

Record& Record::setUnfilled(std::string_view name, const QString& value)
{
    const std::size_t i = m_kind.indexOf(name);
    const Field& f = m_kind.fields()[i];
    if (f.kind == Kind::Num && !onlyDigits(value))
        fail(name, quoted(value) + QStringLiteral(" não é numérico"));
    if (f.kind == Kind::Num)
        refuseLonger(name, f, value);
    if (f.kind != Kind::Num && f.kind != Kind::Alfa && f.kind != Kind::Livre)
        wrongKind(m_kind, f, "texto sem preenchimento");
    // The span is as long as the value, so a "7" in a Num field of 3 makes the line two characters
    // shorter and moves the later fields left. Neither trimming nor the shaper is applied.
    keep(i, value);
    return *this;
}

Record& Record::omit(std::string_view name)
{
    // An empty span still counts as set, because its position is not negative. text() thus writes
    // nothing for the field, whereas one left unset gets its blank stretch.
    m_spans[m_kind.indexOf(name)] = {m_texts.size(), 0};
    return *this;
}

QString Record::text() const
{
    const std::size_t count = m_kind.fields().size();
    const auto isSet = [this](std::size_t i) { return m_spans[i].at >= 0; };
    qsizetype size = 0;
    // The lengths are added up first so the line is allocated once. An unset field measures the
    // distance between two blank offsets, so blankAt must also answer for the index just past the
    // last field.
    for (std::size_t i = 0; i < count; ++i)
        size += isSet(i) ? m_spans[i].size : m_kind.blankAt(i + 1) - m_kind.blankAt(i);
    QString line(size, Qt::Uninitialized);
    QChar* out = line.data();
    const QChar* const blank = m_kind.blank().constData();
    for (std::size_t i = 0; i < count;) {
        if (isSet(i)) {
            out = std::copy_n(m_texts.constData() + m_spans[i].at, m_spans[i].size, out);
            ++i;
            continue;
        }
        // A run of fields not set is one stretch of the blank record.
        std::size_t end = i + 1;
        while (end < count && !isSet(end))
            ++end;
        // With fields of 3, 2 and 4 and only the second set, this copies blank characters 0 to 2,
        // and after the second field's text, 5 to 8. Offsets come from the blank record, so a set
        // field of another length does not disturb them.
        out = std::copy(blank + m_kind.blankAt(i), blank + m_kind.blankAt(end), out);
        i = end;
    }
    return line;
}

}  // namespace zelva::layout
