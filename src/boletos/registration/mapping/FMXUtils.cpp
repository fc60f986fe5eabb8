/*
 * Converts text between characters, hexadecimal codes and plain ASCII, one UTF-16 unit at a time
 * and without shared state. Both readers of hexadecimal go through digitoHexa, whose -1 they turn
 * into an EConvertError quoting the offending piece.
 */
#include "boletos/registration/mapping/FMXUtils.h"

#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

int digitoHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

[[noreturn]] void hexaInvalido(const QString& trecho)
{
    throw EConvertError(QStringLiteral("'") + trecho + QStringLiteral("' não é um valor hexadecimal válido"));
}

}  // namespace

QString TFMXUtils::ReplaceHexToString(const QString& texto)
{
    if (!texto.contains(QLatin1Char('\\')))
        return texto;
    QString saida;
    saida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A backslash that ends the text has nothing to escape and is copied.
        if (c != QLatin1Char('\\') || i + 1 >= texto.size()) {
            saida += c;
            continue;
        }
        const QChar proximo = texto.at(i + 1);
        if (proximo == QLatin1Char('\\')) {
            saida += QStringLiteral("\\\\");
            // Steps over the second backslash too, which could otherwise start an escape with a
            // "u" after it.
            ++i;
            continue;
        }
        if (proximo != QLatin1Char('u')) {
            saida += c;
            continue;
        }
        char16_t codigo = 0;
        // Running past the end counts as a bad digit, so a cut escape raises as well. For 00e3 the
        // code grows 0, 0, 14, 14 * 16 + 3 = 227, which is "ã".
        for (qsizetype k = i + 2; k < i + 6; ++k) {
            const int d = k < texto.size() ? digitoHexa(texto.at(k)) : -1;
            if (d < 0)
                hexaInvalido(texto.mid(i, 6));
            codigo = char16_t(codigo * 16 + d);
        }
        saida += QChar(codigo);
        // Five here and one from the loop pass the six characters of the escape.
        i += 5;
    }
    return saida;
}

QString TFMXUtils::HexToString(const QString& hexadecimal)
{
    QString saida;
    // An odd digit at the end has no partner and is ignored.
    for (qsizetype i = 0; i + 1 < hexadecimal.size(); i += 2) {
        const int alto = digitoHexa(hexadecimal.at(i));
        const int baixo = digitoHexa(hexadecimal.at(i + 1));
        if (alto < 0 || baixo < 0)
            hexaInvalido(hexadecimal.mid(i, 2));
        saida += QChar(char16_t(alto * 16 + baixo));
    }
    // "414243" reads as "ABC" and returns "BC"; a single pair returns empty text.
    return saida.mid(1, 100);
}

QString TFMXUtils::StringToHex(const QString& texto)
{
    QString saida;
    // Two is a minimum width: "é" gives E9, but "€" gives 20AC.
    for (const QChar c : texto)
        saida += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return saida;
}

QString TFMXUtils::ReplaceCommaText(const QString& texto)
{
    QString saida = texto;
    return saida.remove(QLatin1Char('"'));
}

QString TFMXUtils::RemoveAcento(const QString& texto)
{
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.unicode() < 0x80) {
            saida += c;
            continue;
        }
        // The decomposition keeps the base letter and its marks apart (ç is
        // c and the cedilla); a character with anything else in it has no
        // ASCII counterpart.
        QString base;
        bool ascii = true;
        // "½" decomposes to 1, a fraction slash and 2; the slash is neither ASCII nor a mark, so
        // the whole becomes "?". A combining mark standing alone leaves base empty and also gives
        // "?", as does each half of a surrogate pair.
        for (const QChar p : QString(c).normalized(QString::NormalizationForm_KD)) {
            if (p.unicode() < 0x80)
                base += p;
            else if (p.category() != QChar::Mark_NonSpacing)
                ascii = false;
        }
        saida += ascii && !base.isEmpty() ? base : QStringLiteral("?");
    }
    return saida;
}

}  // namespace zelva::boletos
