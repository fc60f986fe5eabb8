/*
 * Turns whole numbers and money amounts into Portuguese words. A number is range-checked, cut into
 * groups of three digits, and read from the highest group down, each group spelled on its own and
 * followed by its scale word. An amount is first reduced to cents, then its whole part and its
 * cents go through the same number speller and receive the currency names. The word tables are
 * constant, so nothing is kept between calls.
 */
#include "platform/validators/Extenso.h"

#include <array>
#include <vector>

#include <QStringList>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// Exclusive bound. It leaves at most fifteen digits, hence five groups, which is exactly what
// kEscalas can index.
constexpr std::int64_t kLimite = 1'000'000'000'000'000;  // a thousand trillion

const std::array<const char*, 20> kUnidades = {
    "zero",  "um",     "dois",   "três",     "quatro",   "cinco",     "seis",      "sete",     "oito",    "nove",
    "dez",   "onze",   "doze",   "treze",    "quatorze", "quinze",    "dezesseis", "dezessete", "dezoito", "dezenove"};
const std::array<const char*, 10> kDezenas = {"",         "",          "vinte",    "trinta", "quarenta",
                                              "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const std::array<const char*, 10> kCentenas = {"",           "cento",      "duzentos",   "trezentos", "quatrocentos",
                                               "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

struct Escala {
    const char* singular;
    const char* plural;
};
// Index i names the group of 10^(3i); the thousands say "mil", never "um mil".
const std::array<Escala, 5> kEscalas = {
    {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}}};

// 1 to 999.
QString grupo(int n)
{
    // Only the exact hundred is "cem"; 101 to 199 take "cento" from the table.
    if (n == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100)
        partes << QString::fromUtf8(kCentenas[n / 100]);
    const int resto = n % 100;
    // From 20 up, tens and units are separate words: 342 gives "trezentos e quarenta e dois".
    // Below 20 a single table word serves, so 115 gives "cento e quinze".
    if (resto >= 20) {
        partes << QString::fromUtf8(kDezenas[resto / 10]);
        if (resto % 10)
            partes << QString::fromUtf8(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(kUnidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

void confereFaixa(std::int64_t numero)
{
    if (numero < 0 || numero >= kLimite)
        throw EConvertError(QStringLiteral("O valor %1 não pode ser escrito por extenso.").arg(numero));
}

}  // namespace

QString NumeroPorExtenso(std::int64_t numero)
{
    confereFaixa(numero);
    if (numero == 0)
        return QString::fromUtf8(kUnidades[0]);
    std::vector<int> grupos;  // lowest first
    // 1,002,000 becomes {0, 2, 1}. Zero would leave the vector empty, which is why it returned
    // above; that also guarantees the search below finds a non-zero group.
    for (std::int64_t n = numero; n > 0; n /= 1000)
        grupos.push_back(int(n % 1000));
    int ultimo = 0;  // the lowest group that is not zero
    while (grupos[std::size_t(ultimo)] == 0)
        ++ultimo;
    QString texto;
    int anterior = 0;  // the group written last
    for (int i = int(grupos.size()) - 1; i >= 0; --i) {
        const int g = grupos[std::size_t(i)];
        if (g == 0)
            continue;
        QString parte = (i == 1 && g == 1) ? QString() : grupo(g);
        if (i > 0) {
            const Escala& e = kEscalas[std::size_t(i)];
            parte += (parte.isEmpty() ? "" : " ") + QString::fromUtf8(g == 1 ? e.singular : e.plural);
        }
        if (!texto.isEmpty()) {
            // Only the last group spoken can take "e". 1,200,001 reads "um milhão", then ",
            // duzentos mil" because the millions came before, then " e um". 1,230 has 230 as its
            // last group, neither below 100 nor round, so a blank follows "mil".
            if (i == ultimo && (g < 100 || g % 100 == 0))
                texto += QStringLiteral(" e ");
            else
                texto += anterior >= 2 ? QStringLiteral(", ") : QStringLiteral(" ");
        }
        texto += parte;
        anterior = i;
    }
    return texto;
}

QString TExtenso::Texto(Currency valor) const
{
    const std::int64_t centavos = valor.cents();
    if (centavos < 0)
        throw EConvertError(QStringLiteral("Um valor negativo não pode ser escrito por extenso."));
    const std::int64_t inteiro = centavos / 100;
    const int fracao = int(centavos % 100);
    confereFaixa(inteiro);

    const auto comNome = [](const QString& palavras, const QString& nome) {
        return nome.isEmpty() ? palavras : palavras + ' ' + nome;
    };
    QString texto;
    // Zero is spelled with the plural name ("zero reais"), while 0.50 skips the whole part and
    // gives just "cinquenta centavos".
    if (inteiro > 0 || fracao == 0) {
        // A round million or more takes "de": "um milhão de reais".
        const bool de = inteiro >= 1'000'000 && inteiro % 1'000'000 == 0 && !MoedaPlural.isEmpty();
        texto = comNome(NumeroPorExtenso(inteiro) + (de ? QStringLiteral(" de") : QString()),
                        inteiro == 1 ? MoedaSingular : MoedaPlural);
    }
    if (fracao > 0) {
        const QString centavosTexto = comNome(NumeroPorExtenso(fracao), fracao == 1 ? CentavoSingular : CentavoPlural);
        texto = texto.isEmpty() ? centavosTexto : texto + QStringLiteral(" e ") + centavosTexto;
    }
    return texto;
}

TExtenso TExtenso::SemMoeda()
{
    // The defaults are real and centavo, so all four names must be emptied for comNome to add
    // nothing.
    TExtenso e;
    e.MoedaSingular.clear();
    e.MoedaPlural.clear();
    e.CentavoSingular.clear();
    e.CentavoPlural.clear();
    return e;
}

}  // namespace zelva
