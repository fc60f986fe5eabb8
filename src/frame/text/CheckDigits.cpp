#include "frame/text/CheckDigits.h"

#include <algorithm>
#include <array>

#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digit at a 1-based position; past the end counts as 0.
int digitAt(QStringView text, qsizetype position)
{
    return position <= text.size() ? text[position - 1].unicode() - u'0' : 0;
}

void requireDigits(QStringView text, qsizetype limit, const QString& what)
{
    const qsizetype n = std::min(text.size(), limit);
    for (qsizetype i = 0; i < n; ++i)
        if (!isDigit(text[i]))
            throw EConvertError(QStringLiteral("%1: \"%2\" na posição %3 não é um dígito")
                                    .arg(what, QString(text[i]))
                                    .arg(i + 1));
}

// Trimmed as the system trims, blanks and control characters alike, so a
// scanner's trailing line break does not shift the positions.
QStringView trimControl(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= u' ')
        ++first;
    while (end > first && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(first, end - first);
}

// Mod 10 with weights 2, 1 from the field's last digit, the two digits of a
// product above 9 added: the digit of each field of a digitable line.
int fieldDigit(const QString& line, qsizetype first, qsizetype last)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype p = last; p >= first; --p) {
        const int product = digitAt(line, p) * weight;
        sum += product > 9 ? product - 9 : product;
        weight = weight == 2 ? 1 : 2;
    }
    return (10 - sum % 10) % 10;
}

}  // namespace

bool ValidaCodigoBarras(const QString& codigoBarras)
{
    if (codigoBarras.size() < 5)
        return false;
    requireDigits(codigoBarras, 44, QStringLiteral("Código de barras"));
    return digitAt(codigoBarras, 5) == CalculaDigitoCodigoBarras(codigoBarras);
}

bool ValidaLinhaDigitavel(const QString& linhaDigitavel)
{
    if (linhaDigitavel.size() < 32)
        return false;
    requireDigits(linhaDigitavel, 47, QStringLiteral("Linha digitável"));
    return fieldDigit(linhaDigitavel, 1, 9) == digitAt(linhaDigitavel, 10)
        && fieldDigit(linhaDigitavel, 11, 20) == digitAt(linhaDigitavel, 21)
        && fieldDigit(linhaDigitavel, 22, 31) == digitAt(linhaDigitavel, 32);
}

int CalculaDigitoCodigoBarras(QStringView codigoBarras)
{
    // The weight of each position: 2 to 9 from position 44 leftwards,
    // position 5 (the digit itself) left out.
    static constexpr auto weights = [] {
        std::array<int, 44> w{};
        int weight = 2;
        for (int p = 44; p >= 1; --p) {
            if (p == 5)
                continue;
            w[std::size_t(p - 1)] = weight;
            weight = weight == 9 ? 2 : weight + 1;
        }
        return w;
    }();
    const QStringView code = trimControl(codigoBarras).left(44);
    int sum = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const unsigned digit = unsigned(code[i].unicode()) - u'0';
        sum += digit <= 9 ? int(digit) * weights[std::size_t(i)] : 0;
    }
    const int r = sum % 11;
    return r == 0 || r == 1 || r == 10 ? 1 : 11 - r;
}

QString CalculaDigitoModulo11(const QString& numero)
{
    const QString digits = CompletaZerosEsquerda(numero, 7).left(7);
    requireDigits(digits, 7, QStringLiteral("Dígito módulo 11"));
    static constexpr int weights[7] = {2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (qsizetype i = 0; i < 7; ++i)
        sum += digitAt(digits, i + 1) * weights[i];
    const int r = sum % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

int CalculaRestoModulo11(QStringView digitos, int pesoMaximo)
{
    requireDigits(digitos, digitos.size(), QStringLiteral("Módulo 11"));
    int sum = 0;
    int weight = 2;
    for (qsizetype p = digitos.size(); p >= 1; --p) {
        sum += digitAt(digitos, p) * weight;
        weight = weight >= pesoMaximo ? 2 : weight + 1;
    }
    return sum % 11;
}

QString CalculaModulo11(QStringView digitos, int pesoMaximo, bool restoDesejado)
{
    // Literals, so a digit costs no allocation on the boleto paths.
    static const QString texts[11] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    const int r = CalculaRestoModulo11(digitos, pesoMaximo);
    if (restoDesejado)
        return texts[r];
    return texts[r >= 2 ? 11 - r : 0];
}

int CalculaDigitoModulo(const QString& digitos, int modulo)
{
    if (modulo != 10 && modulo != 11)
        return 0;
    int sum = 0;
    int weight = 2;
    for (qsizetype p = digitos.size(); p >= 1; --p) {
        if (!isDigit(digitos[p - 1]))
            continue;
        const int product = digitAt(digitos, p) * weight;
        if (modulo == 10) {
            sum += product / 10 + product % 10;
            weight = weight == 2 ? 1 : 2;
        } else {
            sum += product;
            weight = weight == 9 ? 2 : weight + 1;
        }
    }
    if (sum <= 0)
        return 0;
    const int r = sum % modulo;
    if (modulo == 10)
        return r == 0 ? 0 : 10 - r;
    return r >= 2 ? 11 - r : 0;
}

}  // namespace zelva
