#include "frame/text/CheckDigits.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "frame/text/CodigoFebraban.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"
#include "platform/core/Modulo11.h"

namespace zelva {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitAt(QStringView text, qsizetype position) { return text[position - 1].unicode() - u'0'; }

// The sum behind the mod-10 digits, read from the right, skipping what is
// not a digit without advancing the weight (SomaModulo11 sums mod 11 so):
// weights 2, 1, 2, ...; a product above 9 adds its two digits.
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

// Not "000" and not a collection code's product digit 8.
bool isBankCode(QStringView code) { return code[0] != u'8' && code != u"000"; }

// The weights of a bar code's general digit by position: 2 to 9 from the
// right, the fifth (the digit itself) left out.
constexpr std::array<int, 44> kPesosCodigoBarras = [] {
    std::array<int, 44> pesos{};
    int peso = 2;
    for (std::size_t p = 44; p-- > 0;) {
        if (p == 4)
            continue;
        pesos[p] = peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return pesos;
}();

// The positions of a digitable line that the bar code takes, in the bar
// code's order (ConverteLinhaDigitavelCodigoBarra): 1-4, the general digit,
// factor and value, then the free field's three parts.
constexpr std::array<int, 44> kLinhaNoCodigo = [] {
    std::array<int, 44> posicoes{};
    std::size_t k = 0;
    const auto faixa = [&](int de, int ate) {
        for (int p = de; p < ate; ++p)
            posicoes[k++] = p;
    };
    faixa(0, 4);
    faixa(32, 47);
    faixa(4, 9);
    faixa(10, 20);
    faixa(21, 31);
    return posicoes;
}();

// The general digit's weights at the line's own positions, so the line is
// summed where it stands, without building its bar code.
constexpr std::array<int, 47> kPesosGeralNaLinha = [] {
    std::array<int, 47> pesos{};
    for (std::size_t k = 0; k < 44; ++k)
        pesos[std::size_t(kLinhaNoCodigo[k])] = kPesosCodigoBarras[k];
    return pesos;
}();

// The mod-10 weights of a digitable line's three fields (positions 1-9,
// 11-20 and 22-31): 2, 1, ... from each field's right; 0 elsewhere.
constexpr std::array<int, 47> kPesosCampos = [] {
    std::array<int, 47> pesos{};
    for (const auto& [inicio, fim] : {std::pair{0, 9}, std::pair{10, 20}, std::pair{21, 31}}) {
        int peso = 2;
        for (int p = fim - 1; p >= inicio; --p, peso = 3 - peso)
            pesos[std::size_t(p)] = peso;
    }
    return pesos;
}();

// The sum of a text's characters read as digits with their weights, and
// whether all of them are digits: one pass, without a branch a character,
// since a right text is the common case. The size is the weights'.
template <std::size_t N>
struct SomaPesada {
    int soma = 0;
    bool digitos = true;

    SomaPesada(const QChar* texto, const std::array<int, N>& pesos)
    {
        unsigned fora = 0;
        for (std::size_t p = 0; p < N; ++p) {
            const unsigned d = texto[p].unicode() - unsigned(u'0');
            fora |= d > 9 ? 1U : 0U;
            soma += int(d) * pesos[p];
        }
        digitos = fora == 0;
    }
};

// The general digit of a weighted sum: 1 for a remainder of 0, 1 or 10.
int digitoGeral(int soma)
{
    const int r = soma % 11;
    return r == 0 || r == 1 || r == 10 ? 1 : 11 - r;
}

// Mod 10 of a line's field, its digits already checked, against the digit
// that follows it.
bool campoConfere(const QChar* linha, std::size_t inicio, std::size_t tamanho)
{
    int sum = 0;
    for (std::size_t p = inicio; p < inicio + tamanho; ++p) {
        const int product = (linha[p].unicode() - u'0') * kPesosCampos[p];
        sum += product > 9 ? product - 9 : product;
    }
    const int r = sum % 10;
    return (r == 0 ? 0 : 10 - r) == linha[inicio + tamanho].unicode() - u'0';
}

}  // namespace

void ExigeDigitos(QStringView texto, const QString& nome)
{
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (!isDigit(texto[i]))
            throw EConvertError(QStringLiteral("%1: \"%2\" na posição %3 não é um dígito").arg(nome, QString(texto[i])).arg(i + 1));
}

// The two validators below check the digits in the pass that sums them and
// name the text only when one is not: a text of their size is not read
// twice, and nothing is built for a right one.

bool ValidaCodigoBarras(QStringView codigoBarras)
{
    const auto nome = [] { return QStringLiteral("Código de barras"); };
    if (codigoBarras.size() != 44) {
        ExigeDigitos(codigoBarras, nome());
        return false;
    }
    const SomaPesada geral(codigoBarras.data(), kPesosCodigoBarras);
    if (!geral.digitos)
        ExigeDigitos(codigoBarras, nome());
    return isBankCode(codigoBarras.left(3)) && digitAt(codigoBarras, 5) == digitoGeral(geral.soma);
}

bool ValidaLinhaDigitavel(QStringView linhaDigitavel)
{
    const auto nome = [] { return QStringLiteral("Linha digitável"); };
    if (linhaDigitavel.size() != 47) {
        ExigeDigitos(linhaDigitavel, nome());
        return false;
    }
    // The bar code the line stands for is checked where its digits stand in
    // the line, as ValidaCodigoBarras would check it.
    const QChar* linha = linhaDigitavel.data();
    const SomaPesada geral(linha, kPesosGeralNaLinha);
    if (!geral.digitos)
        ExigeDigitos(linhaDigitavel, nome());
    return campoConfere(linha, 0, 9) && campoConfere(linha, 10, 10) && campoConfere(linha, 21, 10)
           && isBankCode(linhaDigitavel.left(3)) && digitAt(linhaDigitavel, 33) == digitoGeral(geral.soma);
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
    QChar digits[44];
    std::fill(std::begin(digits), std::end(digits), QChar(u'0'));
    for (qsizetype i = 0; i < code.size(); ++i)
        if (isDigit(code[i]))
            digits[i] = code[i];
    return digitoGeral(SomaPesada(digits, kPesosCodigoBarras).soma);
}

QString CalculaDigitoModulo11(const QString& numero)
{
    // Weights 2, 7, 6, 5, 4, 3, 2 from the left are 2 to 7 from the right.
    const QString digits = CompletaZerosEsquerda(numero, 7).left(7);
    ExigeDigitos(digits, QStringLiteral("Dígito módulo 11"));
    const int r = SomaModulo11(digits, 7) % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

int CalculaRestoModulo11(QStringView digitos, int pesoMaximo)
{
    ExigeDigitos(digitos, QStringLiteral("Módulo 11"));
    return SomaModulo11(digitos, pesoMaximo) % 11;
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
    if (modulo == 11)
        return DigitoModulo11(digitos, 9);
    return 0;
}

}  // namespace zelva
