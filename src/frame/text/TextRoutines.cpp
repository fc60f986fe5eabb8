#include "frame/text/TextRoutines.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <string>
#include <unordered_map>

#include <QCryptographicHash>
#include <QFileInfo>

#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

constexpr QChar kBlank = u' ';

QString padLeft(const QString& text, int width, QChar fill)
{
    const QString trimmed = TiraEspacos(text);
    const qsizetype missing = width - trimmed.size();
    return missing > 0 ? QString(missing, fill) + trimmed : trimmed;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString zeroPadDigits(const QString& text, int width)
{
    // Reading the digits "as a number" only drops the leading zeros; doing it
    // on the text keeps numbers longer than any integer type exact. Counted,
    // then written at their width at once: a file pads some on every record.
    const auto significant = [&text](auto&& take) {
        bool leading = true;
        for (const QChar c : text)
            if (isAsciiDigit(c) && !(leading && c == u'0')) {
                leading = false;
                take(c);
            }
    };
    qsizetype count = 0;
    significant([&count](QChar) { ++count; });
    QString padded(std::max<qsizetype>(count, width), u'0');
    QChar* at = padded.data() + (padded.size() - count);
    significant([&at](QChar c) { *at++ = c; });
    return padded;
}

// The system's own map, oddities included (Œ to R, œ to S), so that names
// come out as in the files the banks have already received.
const std::unordered_map<char16_t, char16_t>& accentMap()
{
    struct Row { const char16_t* from; char16_t to; };
    static const Row rows[] = {
        {u"ÀÁÂÃÄÅÆ", u'A'},  {u"àáâãäåæª¦", u'a'}, {u"Ç", u'C'},      {u"ç¢", u'c'},
        {u"ÈÉÊË", u'E'},     {u"èéêë", u'e'},      {u"ÌÍÎÏ¡", u'I'},  {u"ìíîï", u'i'},
        {u"Ð", u'D'},        {u"Ñ", u'N'},         {u"ñ", u'n'},      {u"ÒÓÔÕÖØ", u'O'},
        {u"òóôõöø°º§", u'o'}, {u"ÙÚÛ", u'U'},      {u"ùúûµ", u'u'},   {u"ÝŸ", u'Y'},
        {u"ýÿ¥", u'y'},      {u"ß", u'b'},         {u"²", u'2'},      {u"³", u'3'},
        {u"Œ", u'R'},        {u"œŠ", u'S'},        {u"Ž", u'Z'},      {u"ž", u'z'},
        {u"ƒ", u'f'},
        {u"\"'£¤©¬±¶¼½¾¿Þþ÷”†‡", u' '},
    };
    static const std::unordered_map<char16_t, char16_t> map = [] {
        std::unordered_map<char16_t, char16_t> m;
        for (const Row& row : rows)
            for (const char16_t* c = row.from; *c; ++c)
                m.emplace(*c, row.to);
        return m;
    }();
    return map;
}

}  // namespace

QStringView trimControls(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= u' ')
        ++first;
    while (end > first && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(first, end - first);
}

QString SomenteNumeros(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text)
        if (isAsciiDigit(c))
            digits.append(c);
    return digits;
}

QString ApenasAlfanumericos(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            kept.append(c);
    }
    return kept;
}

QString TiraEspacosEsquerda(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == kBlank)
        ++first;
    return text.mid(first);
}

QString TiraEspacosDireita(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == kBlank)
        --end;
    return text.left(end);
}

QString TiraEspacos(const QString& text) { return TiraEspacosEsquerda(TiraEspacosDireita(text)); }

QString CompletaEspacosEsquerda(const QString& text, int width) { return padLeft(text, width, kBlank); }

QString CompletaZerosEsquerda(const QString& text, int width) { return padLeft(text, width, u'0'); }

QString CompletaEspacosDireita(const QString& text, int width)
{
    const qsizetype missing = width - text.size();
    return missing > 0 ? text + QString(missing, kBlank) : text;
}

QString ReplicaCaractere(QChar character, int count)
{
    return count > 0 ? QString(count, character) : QString();
}

QString ReplicaTexto(const QString& text, int count) { return count > 0 ? text.repeated(count) : QString(); }

QString Espacos(int count) { return ReplicaCaractere(kBlank, count); }

QString SubstituiCaractere(const QString& text, QChar from, QChar to)
{
    QString result = text;
    result.replace(from, to);
    return result;
}

QString ApagaTexto(const QString& text, int position, int count)
{
    if (position < 1 || position > text.size() || count <= 0)
        return text;
    QString result = text;
    result.remove(position - 1, count);
    return result;
}

QString RemoveAcentos(const QString& text)
{
    const auto& map = accentMap();
    QString result = text;
    for (QChar& c : result) {
        const auto found = map.find(c.unicode());
        if (found != map.end())
            c = QChar(found->second);
    }
    return result;
}

QString PegaMesExtenso(int month)
{
    static const char16_t* const names[] = {u"Janeiro", u"Fevereiro", u"Março",    u"Abril",
                                            u"Maio",    u"Junho",     u"Julho",    u"Agosto",
                                            u"Setembro", u"Outubro",  u"Novembro", u"Dezembro"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf16(names[month - 1]);
}

DataHora DecodificaDataHora(TDateTime value)
{
    const QDateTime dt = toQDateTime(value);
    const QDate d = dt.date();
    const QTime t = dt.time();
    return {std::uint16_t(d.year()),   std::uint16_t(d.month()),  std::uint16_t(d.day()),
            std::uint16_t(t.hour()),   std::uint16_t(t.minute()), std::uint16_t(t.second()),
            std::uint16_t(t.msec())};
}

QString FormataNumero15(const QString& text) { return zeroPadDigits(text, 15); }

QString FormataNumero8(const QString& text) { return zeroPadDigits(text, 8); }

double Arredonda(double valor, int casas) { return rounded(valor, casas, Rounding::HalfEven); }

namespace {

// A number as the users write it in C form ("1.234,5" is "1234.5", "-2,5e3"
// is "-2.5e3"); nothing for what is no such number. Checked here by hand,
// so neither the machine's locale nor a lenient parser decides what is a
// number.
std::optional<std::string> textoNumerico(const QString& text)
{
    const QString t = TiraEspacos(text);
    std::string c;
    c.reserve(std::size_t(t.size()) + 1);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-')
            c += '-';
        ++i;
    }
    bool mantissaDigits = false;
    bool comma = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch == u'.')
            continue;
        if (isAsciiDigit(ch)) {
            c += char(ch.unicode());
            mantissaDigits = true;
        } else if (ch == u',' && !comma) {
            c += '.';
            comma = true;
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            c += char(t[i++].unicode());
        bool exponentDigits = false;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i) {
            c += char(t[i].unicode());
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    return c;
}

}  // namespace

double ConverteTextoValor(const QString& text, double defaultValue)
{
    const std::optional<std::string> c = textoNumerico(text);
    if (!c)
        return defaultValue;
    double value = 0;
    const char* end = c->data() + c->size();
    const auto [stop, ec] = std::from_chars(c->data(), end, value);
    if (ec != std::errc{} || stop != end)
        return defaultValue;
    return value;
}

Currency ConverteTextoQuantia(const QString& text, Currency defaultValue)
{
    const std::optional<std::string> c = textoNumerico(text);
    if (!c)
        return defaultValue;
    // The digits as written are the amount; an exponent is read through
    // the number it makes.
    if (c->find('e') == std::string::npos) {
        if (const auto d = Decimal::parse(QString::fromLatin1(c->data(), qsizetype(c->size()))))
            return d->toCurrency();
    }
    try {
        return Decimal::fromDouble(ConverteTextoValor(text, 0)).toCurrency();
    } catch (const EConvertError&) {
        return defaultValue;
    }
}

Sha1Digest CalculaSHA1(const QString& text)
{
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    Sha1Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = std::uint8_t(hash[qsizetype(i)]);
    return digest;
}

QString SHA1ParaHexa(const Sha1Digest& digest)
{
    static constexpr char16_t hex[] = u"0123456789abcdef";
    QString result;
    result.reserve(qsizetype(digest.size() * 2));
    for (const std::uint8_t byte : digest) {
        result.append(QChar(hex[byte >> 4]));
        result.append(QChar(hex[byte & 0x0F]));
    }
    return result;
}

QString Codifica64(const QString& text)
{
    static constexpr char16_t alphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QString result;
    result.reserve(text.size() * 4 / 3 + 1);
    unsigned accumulator = 0;
    int bits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (code > 0xFF)
            throw EConvertError(QStringLiteral("Codifica64: o caractere \"%1\" na posição %2 tem código acima de 255")
                                    .arg(text[i])
                                    .arg(i + 1));
        accumulator = (accumulator << 8) | code;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            result.append(QChar(alphabet[accumulator >> bits]));
            accumulator &= (1u << bits) - 1;
        }
    }
    if (bits > 0)
        result.append(QChar(alphabet[accumulator << (6 - bits)]));
    return result;
}

namespace {
std::atomic<const void*> moduloBiblioteca{nullptr};
}

void RegistraModuloBiblioteca(const void* enderecoNaBiblioteca) { moduloBiblioteca = enderecoNaBiblioteca; }

QString PegaNomeModulo()
{
    // The loader names the file an address lies in. The program itself has
    // no name in its link map (the loader would offer argv[0]), so ask the
    // kernel.
    const void* endereco = moduloBiblioteca.load();
    Dl_info info{};
    link_map* module = nullptr;
    if (endereco == nullptr
        || dladdr1(endereco, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 || !module
        || !module->l_name || !*module->l_name)
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString name = QString::fromLocal8Bit(module->l_name);
    const QString canonical = QFileInfo(name).canonicalFilePath();
    return canonical.isEmpty() ? name : canonical;
}

}  // namespace zelva
