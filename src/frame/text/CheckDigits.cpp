#include "frame/text/CheckDigits.h"

#include <algorithm>
#include <iterator>

#include "frame/text/CodigoFebraban.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitAt(QStringView text, qsizetype position) { return text[position - 1].unicode() - u'0'; }

// The sums behind every digit. Both read from the right and skip what is
// not a digit without advancing the weight.

// Weights 2, 1, 2, ...; a product above 9 adds its two digits.
int sumModulo10(QStringView digits)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype p = digits.size(); p-- > 0;) {
        if (!isDigit(digits[p]))
            continue;
        const int product = (digits[p].unicode() - u'0') * weight;
        sum += product > 9 ? product - 9 : product;
        weight = 3 - weight;
    }
    return sum;
}

// Weights 2 up to highest, then 2 again.
int sumModulo11(QStringView digits, int highest)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype p = digits.size(); p-- > 0;) {
        if (!isDigit(digits[p]))
            continue;
        sum += (digits[p].unicode() - u'0') * weight;
        weight = weight >= highest ? 2 : weight + 1;
    }
    return sum;
}

// Not "000" and not a collection code's product digit 8.
bool isBankCode(QStringView code) { return code[0] != u'8' && code != u"000"; }

}  // namespace

void ExigeDigitos(QStringView texto, const QString& nome)
{
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (!isDigit(texto[i]))
            throw EConvertError(QStringLiteral("%1: \"%2\" na posição %3 não é um dígito").arg(nome, QString(texto[i])).arg(i + 1));
}

bool ValidaCodigoBarras(QStringView codigoBarras)
{
    ExigeDigitos(codigoBarras, QStringLiteral("Código de barras"));
    return codigoBarras.size() == 44 && isBankCode(codigoBarras.left(3))
        && digitAt(codigoBarras, 5) == CalculaDigitoCodigoBarras(codigoBarras);
}

bool ValidaLinhaDigitavel(QStringView linhaDigitavel)
{
    ExigeDigitos(linhaDigitavel, QStringLiteral("Linha digitável"));
    if (linhaDigitavel.size() != 47)
        return false;
    const auto field = [&](qsizetype first, qsizetype length) {
        return CalculaDigitoModulo(linhaDigitavel.mid(first - 1, length), 10) == digitAt(linhaDigitavel, first + length);
    };
    return field(1, 9) && field(11, 10) && field(22, 10)
        && ValidaCodigoBarras(ConverteLinhaDigitavelCodigoBarra(linhaDigitavel));
}

bool ValidaCodigoArrecadacao(QStringView codigo)
{
    ExigeDigitos(codigo, QStringLiteral("Código de arrecadação"));
    if (codigo.size() != 44 || codigo[0] != u'8')
        return false;
    const int modulo = ModuloArrecadacao(codigo[2]);
    if (modulo == 0)
        return false;
    QChar semDigito[43];
    std::copy(codigo.begin(), codigo.begin() + 3, semDigito);
    std::copy(codigo.begin() + 4, codigo.end(), semDigito + 3);
    return CalculaDigitoModulo(QStringView(semDigito, 43), modulo) == digitAt(codigo, 4);
}

bool ValidaLinhaArrecadacao(QStringView linha)
{
    ExigeDigitos(linha, QStringLiteral("Linha de arrecadação"));
    if (linha.size() != 48 || linha[0] != u'8')
        return false;
    const int modulo = ModuloArrecadacao(linha[2]);
    if (modulo == 0)
        return false;
    for (qsizetype bloco = 0; bloco < 48; bloco += 12)
        if (CalculaDigitoModulo(linha.mid(bloco, 11), modulo) != digitAt(linha, bloco + 12))
            return false;
    return ValidaCodigoArrecadacao(ConverteLinhaArrecadacaoCodigoBarra(linha));
}

int CalculaDigitoCodigoBarras(QStringView codigoBarras)
{
    // Positions 1-4 and 6-44, position 5 (the digit itself) left out; short
    // codes padded with zeros, anything that is not a digit read as 0.
    const QStringView code = trimControls(codigoBarras).left(44);
    QChar digits[43];
    std::fill(std::begin(digits), std::end(digits), QChar(u'0'));
    for (qsizetype i = 0; i < code.size(); ++i)
        if (i != 4 && isDigit(code[i]))
            digits[i < 4 ? i : i - 1] = code[i];
    const int r = sumModulo11(QStringView(digits, 43), 9) % 11;
    return r == 0 || r == 1 || r == 10 ? 1 : 11 - r;
}

QString CalculaDigitoModulo11(const QString& numero)
{
    // Weights 2, 7, 6, 5, 4, 3, 2 from the left are 2 to 7 from the right.
    const QString digits = CompletaZerosEsquerda(numero, 7).left(7);
    ExigeDigitos(digits, QStringLiteral("Dígito módulo 11"));
    const int r = sumModulo11(digits, 7) % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

int CalculaRestoModulo11(QStringView digitos, int pesoMaximo)
{
    ExigeDigitos(digitos, QStringLiteral("Módulo 11"));
    return sumModulo11(digitos, pesoMaximo) % 11;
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

int CalculaDigitoModulo(QStringView digitos, int modulo)
{
    if (modulo == 10) {
        const int r = sumModulo10(digitos) % 10;
        return r == 0 ? 0 : 10 - r;
    }
    if (modulo == 11) {
        const int r = sumModulo11(digitos, 9) % 11;
        return r >= 2 ? 11 - r : 0;
    }
    return 0;
}

}  // namespace zelva
