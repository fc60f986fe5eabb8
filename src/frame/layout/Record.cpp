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

bool isDate(Kind k)
{
    return k == Kind::DataDDMMAAAA || k == Kind::DataAAAAMMDD || k == Kind::DataDDMMAA || k == Kind::DataAAMMDD
           || k == Kind::HoraHHMMSS;
}

bool isNumeric(Kind k) { return k == Kind::Num || k == Kind::Valor || isDate(k); }

[[noreturn]] void wrongKind(const RecordKind& kind, const Field& f, const char* what)
{
    throw std::logic_error(std::string(kind.name()) + ": o campo " + std::string(f.name) + " não recebe " + what);
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString quoted(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// n in `width` digits, zeros on the left, as QString::arg(n, width, 10, '0')
// writes it; a record writes thousands of them.
QString digits(int n, int width)
{
    int limit = 1;
    for (int k = 0; k < width; ++k)
        limit *= 10;
    if (n < 0 || n >= limit)
        return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    QString out(width, Qt::Uninitialized);
    QChar* d = out.data();
    for (int k = width - 1; k >= 0; --k, n /= 10)
        d[k] = QChar(char16_t(u'0' + n % 10));
    return out;
}

QString twoDigits(int n) { return digits(n, 2); }

// The payment files' filling: zeros on the left or blanks on the right up to
// the width, never cut.
QString fill(const QString& text, int width, bool leftAligned, QChar filler)
{
    const qsizetype missing = width - text.size();
    if (missing <= 0)
        return text;
    // Made at its width at once: a record fills dozens of fields.
    QString out(width, filler);
    std::copy(text.cbegin(), text.cend(), out.begin() + (leftAligned ? 0 : missing));
    return out;
}

}  // namespace

namespace {

// The transliteration of `text` into `r` from its start, leaving r at least
// `room` long; the number of characters written.
qsizetype writeBankAlphabet(QStringView text, QString& r, qsizetype room)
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
            ascii[u] = permitido ? c : u' ';
        }
        return ascii;
    }();
    // "é" is "e" and a combining accent, "ª" a small "a", "²" a "2": what
    // of the decomposition is in the alphabet, upper-cased. Names repeat
    // their few accented letters on every record: each is decomposed once.
    thread_local std::unordered_map<char16_t, QString> decompostas;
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
    r.resize(std::max(room, text.size()));
    char16_t* at = reinterpret_cast<char16_t*>(r.data());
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
        if (const qsizetype needed = written + base.size() + (text.size() - i - 1); needed > r.size()) {
            r.resize(needed);
            at = reinterpret_cast<char16_t*>(r.data());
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
    r.truncate(writeBankAlphabet(text, r, 0));
    return r;
}

QString dateText(Kind kind, TDateTime value)
{
    if (kind == Kind::HoraHHMMSS) {
        const QTime t = toQDateTime(value).time();
        return twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second());
    }
    const bool shortYear = kind == Kind::DataDDMMAA || kind == Kind::DataAAMMDD;
    if (value == 0)
        return QString(shortYear ? 6 : 8, u'0');
    const QDate d = toQDate(value);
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
    : m_kind(kind), m_item(std::move(item)), m_values(kind.fields().size())
{
    if (m_item.isEmpty())
        m_item = QString::fromUtf8(kind.name().data(), qsizetype(kind.name().size()));
}

Record::Record(const RecordKind& kind, std::function<QString()> item)
    : m_kind(kind), m_itemName(std::move(item)), m_values(kind.fields().size())
{}

void Record::fail(std::string_view field, const QString& why) const
{
    QString item = m_itemName ? m_itemName() : m_item;
    if (item.isEmpty())
        item = QString::fromUtf8(m_kind.name().data(), qsizetype(m_kind.name().size()));
    failField(item, m_kind.field(field), why);
}

// A number longer than its field would push every field after it out of
// place, or, cut, reach the bank as another number.
void Record::refuseLonger(std::string_view name, const Field& f, const QString& digits) const
{
    if (digits.size() > f.width())
        fail(name, quoted(digits) + QStringLiteral(" não cabe em %1 posições").arg(f.width()));
}

Record& Record::set(std::string_view name, const QString& value)
{
    const std::size_t i = m_kind.indexOf(name);
    const Field& f = m_kind.fields()[i];
    const Shaper shaper = m_kind.shaper();
    switch (f.kind) {
    case Kind::Num: {
        const QString digits = value.trimmed();
        if (!onlyDigits(digits))
            fail(name, quoted(value) + QStringLiteral(" não é numérico"));
        if (!shaper)
            refuseLonger(name, f, digits);
        m_values[i] = shaper ? shaper(digits, f.width(), false, u'0') : fill(digits, f.width(), false, u'0');
        break;
    }
    case Kind::Alfa:
        m_values[i] = shaper ? shaper(value, f.width(), true, u' ') : fill(value, f.width(), true, u' ');
        break;
    case Kind::AlfaMaiusculas: {
        // Transliterated and filled in the one text the record keeps.
        QString text;
        qsizetype written = writeBankAlphabet(value, text, shaper ? 0 : f.width());
        // "Straße" that fitted its field still fits as "STRASSE".
        if (value.size() <= f.width() && written > f.width())
            written = f.width();
        if (shaper) {
            text.truncate(written);
            m_values[i] = shaper(text, f.width(), true, u' ');
        } else {
            std::fill(text.begin() + written, text.begin() + std::max<qsizetype>(written, f.width()), u' ');
            text.truncate(std::max<qsizetype>(written, f.width()));
            m_values[i] = std::move(text);
        }
        break;
    }
    case Kind::Livre: m_values[i] = value; break;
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
    const QString digits = QString::number(value);
    refuseLonger(name, f, digits);
    m_values[i] = fill(digits, f.width(), false, u'0');
    return *this;
}

Record& Record::setDate(std::string_view name, TDateTime value)
{
    const std::size_t i = m_kind.indexOf(name);
    const Field& f = m_kind.fields()[i];
    if (!isDate(f.kind))
        wrongKind(m_kind, f, "datas");
    m_values[i] = dateText(f.kind, value);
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
    m_values[i] = value;
    return *this;
}

Record& Record::omit(std::string_view name)
{
    m_values[m_kind.indexOf(name)] = QString();
    return *this;
}

QString Record::text() const
{
    QString line;
    const auto& fields = m_kind.fields();
    // A free field is as long as its value: the room is the values' own.
    qsizetype room = 0;
    for (std::size_t i = 0; i < fields.size(); ++i)
        room += m_values[i] ? std::max<qsizetype>(m_values[i]->size(), fields[i].width()) : fields[i].width();
    line.reserve(room);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        if (m_values[i]) {
            line += *m_values[i];
        } else if (!f.constant.empty() && qsizetype(f.constant.size()) >= f.width() && isAscii(f.constant)) {
            line += QLatin1StringView(f.constant.data(), qsizetype(f.constant.size()));
        } else if (!f.constant.empty()) {
            const QString constant = QString::fromUtf8(f.constant.data(), qsizetype(f.constant.size()));
            line += fill(constant, f.width(), !isNumeric(f.kind), isNumeric(f.kind) ? u'0' : u' ');
        } else {
            line.resize(line.size() + f.width(), isNumeric(f.kind) ? u'0' : u' ');
        }
    }
    return line;
}

}  // namespace zelva::layout
