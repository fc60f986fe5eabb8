#include "frame/fiscal/InscricaoEstadual.h"

#include <functional>
#include <initializer_list>
#include <QHash>
#include <vector>

namespace zelva {
namespace {

// Thrown by the reading of a position the registration does not have or
// that holds no digit, and by a failed comparison: every such case is
// simply "invalid".
struct Invalida {};

// The cleaned registration, positions counted from 1 as the states publish
// their rules.
class Digitos {
public:
    explicit Digitos(QString texto) : m_texto(std::move(texto)) {}

    [[nodiscard]] int tamanho() const { return int(m_texto.size()); }
    [[nodiscard]] const QString& texto() const { return m_texto; }

    [[nodiscard]] int at(int posicao) const
    {
        if (posicao < 1 || posicao > tamanho())
            throw Invalida{};
        const QChar c = m_texto[posicao - 1];
        if (c < u'0' || c > u'9')
            throw Invalida{};
        return c.unicode() - u'0';
    }

    // The weights applied in order to the positions first, first + 1, ...
    [[nodiscard]] int soma(std::initializer_list<int> pesos, int primeira) const
    {
        int s = 0;
        int posicao = primeira;
        for (const int peso : pesos)
            s += peso * at(posicao++);
        return s;
    }

    [[nodiscard]] int soma(const std::vector<int>& pesos, const std::vector<int>& posicoes) const
    {
        int s = 0;
        for (std::size_t i = 0; i < pesos.size(); ++i)
            s += pesos[i] * at(posicoes[i]);
        return s;
    }

    // The number formed by the positions, as the prefix rules read it.
    [[nodiscard]] int numero(int primeira, int ultima) const
    {
        int n = 0;
        for (int p = primeira; p <= ultima; ++p)
            n = n * 10 + at(p);
        return n;
    }

    void confere(int posicao, int digito) const
    {
        if (at(posicao) != digito)
            throw Invalida{};
    }

    void prefixo(const char* esperado) const
    {
        if (!m_texto.startsWith(QLatin1String(esperado)))
            throw Invalida{};
    }

    void prefixoEntre(std::initializer_list<std::pair<int, int>> faixas) const
    {
        const int p = numero(1, 2);
        for (const auto& [de, ate] : faixas)
            if (p >= de && p <= ate)
                return;
        throw Invalida{};
    }

    // Zeros added on the left up to n characters; a longer text stays.
    [[nodiscard]] Digitos comZeros(int n) const
    {
        return Digitos(tamanho() < n ? QString(n - tamanho(), u'0') + m_texto : m_texto);
    }

private:
    QString m_texto;
};

int r11(int s)
{
    const int r = s % 11;
    return r >= 2 ? 11 - r : 0;
}

// Weights 9 down to 2 over positions 1-8, mod 11, against position 9: the
// rule most states share.
void padrao9(const Digitos& d) { d.confere(9, r11(d.soma({9, 8, 7, 6, 5, 4, 3, 2}, 1))); }

// Acre and the Federal District: two mod-11 digits over 11 and 12 positions.
void duploAcreDF(const Digitos& d)
{
    d.confere(12, r11(d.soma({4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, 1)));
    d.confere(13, r11(d.soma({5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, 1)));
}

// (S × 10) mod 11, with 10 read as 0.
int vezesDez(int s)
{
    const int d = (s * 10) % 11;
    return d == 10 ? 0 : d;
}

void amapa(const Digitos& d)
{
    d.prefixo("03");
    const int n = d.numero(1, 8);
    int p = 0;
    int digitoOnze = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
    } else if (n >= 3017001 && n <= 3019022) {
        p = 9;
        digitoOnze = 1;
    }
    const int r = 11 - ((p + d.soma({9, 8, 7, 6, 5, 4, 3, 2}, 1)) % 11);
    d.confere(9, r == 10 ? 0 : r == 11 ? digitoOnze : r);
}

void amazonas(const Digitos& d)
{
    const int s = d.soma({9, 8, 7, 6, 5, 4, 3, 2}, 1);
    const int r = s < 11 ? 11 - s : s % 11;
    d.confere(9, r >= 2 ? 11 - r : 0);
}

// Bahia reads its first digit (8 digits) or second (9) to choose the
// modulus: 0 to 5 and 8 use mod 10, 6, 7 and 9 mod 11. The last digit is
// computed first and then takes part in the one before it.
void bahia(const Digitos& d)
{
    const int n = d.tamanho();
    if (n != 8 && n != 9)
        throw Invalida{};
    const int f = d.at(n == 8 ? 1 : 2);
    const bool modulo10 = f <= 5 || f == 8;
    const auto digito = [modulo10](int s) {
        if (!modulo10)
            return r11(s);
        const int r = s % 10;
        return r == 0 ? 0 : 10 - r;
    };
    const int corpo = n - 2;  // the positions before the two digits
    int s = 0;
    for (int p = 1; p <= corpo; ++p)
        s += (corpo + 2 - p) * d.at(p);
    const int ultimo = digito(s);
    d.confere(n, ultimo);
    s = 0;
    for (int p = 1; p <= corpo; ++p)
        s += (corpo + 3 - p) * d.at(p);
    s += 2 * ultimo;
    d.confere(n - 1, digito(s));
}

// Goiás: numbers 10103105 to 10119997 whose remainder is 1 carry the digit
// 1; every other remainder of 0 or 1 gives 0.
void goias(const Digitos& d)
{
    d.prefixoEntre({{10, 11}, {15, 15}, {20, 29}});
    const int r = d.soma({9, 8, 7, 6, 5, 4, 3, 2}, 1) % 11;
    const int n = d.numero(1, 8);
    const int digito = r == 1 && n >= 10103105 && n <= 10119997 ? 1 : r11(r);
    d.confere(9, digito);
}

void matoGrossoDoSul(const Digitos& d)
{
    d.prefixoEntre({{28, 28}, {50, 50}});
    const int r = d.soma({9, 8, 7, 6, 5, 4, 3, 2}, 1) % 11;
    const int digito = r != 0 ? 11 - r : 0;
    d.confere(9, digito > 9 ? 0 : digito);
}

// Minas Gerais: the first digit sums the digits of the products of an
// alternate 1, 2 weighting over the registration with a "0" put after its
// third position.
void minasGerais(const Digitos& d)
{
    QString doze;
    for (int p = 1; p <= 3; ++p)
        doze += QChar(u'0' + d.at(p));
    doze += u'0';
    for (int p = 4; p <= 11; ++p)
        doze += QChar(u'0' + d.at(p));
    int s = 0;
    for (int i = 0; i < 12; ++i) {
        const int produto = (doze[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 2);
        s += produto / 10 + produto % 10;
    }
    d.confere(12, (s + 9) / 10 * 10 - s);
    d.confere(13, r11(d.soma({3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, 1)));
}

void parana(const Digitos& d)
{
    d.confere(9, r11(d.soma({3, 2, 7, 6, 5, 4, 3, 2}, 1)));
    d.confere(10, r11(d.soma({4, 3, 2, 7, 6, 5, 4, 3, 2}, 1)));
}

void pernambuco(const Digitos& d)
{
    if (d.tamanho() == 9) {
        d.confere(8, r11(d.soma({8, 7, 6, 5, 4, 3, 2}, 1)));
        d.confere(9, r11(d.soma({9, 8, 7, 6, 5, 4, 3, 2}, 1)));
        return;
    }
    if (d.tamanho() != 14)
        throw Invalida{};
    const int digito = 11 - d.soma({5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}, 1) % 11;
    d.confere(14, digito > 9 ? digito - 10 : digito);
}

void rioGrandeDoNorte(const Digitos& d)
{
    d.prefixo("20");
    const int n = d.tamanho();
    int s = 0;
    for (int p = 1; p < n; ++p)
        s += (n + 1 - p) * d.at(p);
    d.confere(n, vezesDez(s));
}

// Rondônia's old 9-digit registrations keep their last six digits in the
// 14-digit form.
void rondonia(const Digitos& d)
{
    const Digitos quatorze = d.tamanho() == 9 ? Digitos(d.texto().mid(3, 6)).comZeros(14) : d;
    const int r = quatorze.soma({6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, 1) % 11;
    quatorze.confere(14, r >= 2 ? 11 - r : 1 - r);
}

void roraima(const Digitos& d)
{
    d.prefixo("24");
    d.confere(9, d.soma({1, 2, 3, 4, 5, 6, 7, 8}, 1) % 9);
}

// São Paulo keeps the last decimal digit of the remainder (10 gives 0).
int digitoSaoPaulo(int s) { return (s % 11) % 10; }

void saoPaulo(const Digitos& d)
{
    if (d.tamanho() == 12) {
        d.confere(9, digitoSaoPaulo(d.soma({1, 3, 4, 5, 6, 7, 8, 10}, 1)));
        d.confere(12, digitoSaoPaulo(d.soma({3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}, 1)));
        return;
    }
    // A rural producer: "P" and the digits, the check digit at position 10.
    if (d.tamanho() != 13 || d.texto()[0] != u'P')
        throw Invalida{};
    d.confere(10, digitoSaoPaulo(d.soma({1, 3, 4, 5, 6, 7, 8, 10}, 2)));
}

// Tocantins skips positions 3 and 4 (the old kind-of-company digits).
void tocantins(const Digitos& d)
{
    d.confere(11, r11(d.soma({9, 8, 7, 6, 5, 4, 3, 2}, {1, 2, 5, 6, 7, 8, 9, 10})));
}

using Regra = std::function<void(const Digitos&)>;

// How long a state's registrations are: one length or two (the older and
// the newer form), or, where the state pads its numbers with zeros on the
// left, any length up to the padded one. Digits after the last one a rule
// reads would otherwise go unchecked.
struct Tamanho {
    int primeiro;
    int segundo = 0;
    bool ateOPrimeiro = false;
    [[nodiscard]] bool aceita(int n) const { return ateOPrimeiro ? n <= primeiro : n == primeiro || n == segundo; }
};

constexpr Tamanho ate(int n) { return {n, 0, true}; }

struct Estado {
    Tamanho tamanho;
    Regra regra;
};

const QHash<QString, Estado>& estados()
{
    static const QHash<QString, Estado> porEstado = {
        {QStringLiteral("AC"), {{13}, [](const Digitos& d) { d.prefixo("01"); duploAcreDF(d); }}},
        {QStringLiteral("AL"), {{9}, [](const Digitos& d) { d.prefixo("24"); d.confere(9, vezesDez(d.soma({9, 8, 7, 6, 5, 4, 3, 2}, 1))); }}},
        {QStringLiteral("AP"), {{9}, amapa}},
        {QStringLiteral("AM"), {{9}, amazonas}},
        {QStringLiteral("BA"), {{8, 9}, bahia}},
        {QStringLiteral("CE"), {{9}, padrao9}},
        {QStringLiteral("DF"), {{13}, duploAcreDF}},
        {QStringLiteral("ES"), {{9}, padrao9}},
        {QStringLiteral("GO"), {{9}, goias}},
        {QStringLiteral("MA"), {{9}, [](const Digitos& d) { d.prefixo("12"); padrao9(d); }}},
        {QStringLiteral("MT"), {ate(11), [](const Digitos& d) {
             const Digitos onze = d.comZeros(11);
             onze.confere(11, r11(onze.soma({3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, 1)));
         }}},
        {QStringLiteral("MS"), {{9}, matoGrossoDoSul}},
        {QStringLiteral("MG"), {{13}, minasGerais}},
        {QStringLiteral("PA"), {{9}, [](const Digitos& d) { d.prefixoEntre({{15, 15}, {75, 79}}); padrao9(d); }}},
        {QStringLiteral("PB"), {{9}, padrao9}},
        {QStringLiteral("PR"), {{10}, parana}},
        {QStringLiteral("PE"), {{9, 14}, pernambuco}},
        {QStringLiteral("PI"), {ate(9), [](const Digitos& d) { padrao9(d.comZeros(9)); }}},
        {QStringLiteral("RJ"), {ate(8), [](const Digitos& d) {
             const Digitos oito = d.comZeros(8);
             oito.confere(8, r11(oito.soma({2, 7, 6, 5, 4, 3, 2}, 1)));
         }}},
        {QStringLiteral("RN"), {{9, 10}, rioGrandeDoNorte}},
        {QStringLiteral("RS"), {ate(10), [](const Digitos& d) {
             const Digitos dez = d.comZeros(10);
             dez.confere(10, r11(dez.soma({2, 9, 8, 7, 6, 5, 4, 3, 2}, 1)));
         }}},
        {QStringLiteral("RO"), {{9, 14}, rondonia}},
        {QStringLiteral("RR"), {{9}, roraima}},
        {QStringLiteral("SC"), {{9}, padrao9}},
        {QStringLiteral("SP"), {{12, 13}, saoPaulo}},
        {QStringLiteral("SE"), {{9}, padrao9}},
        {QStringLiteral("TO"), {{11}, tocantins}},
    };
    return porEstado;
}

// The "P" of São Paulo's rural producers leads their registration; anywhere
// else, or in another state, it is no digit, even where no rule reads it
// (the first three digits of Rondônia's older form, the last three of the
// rural producer's).
bool pNoLugar(const QString& limpa, const QString& uf)
{
    const qsizetype p = limpa.lastIndexOf(u'P');
    return p < 0 || (p == 0 && uf == u"SP" && limpa.size() == 13);
}

}  // namespace

int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    if (inscricao.isEmpty())
        return 1;
    if (inscricao.trimmed() == u"ISENTO")
        return 0;
    QString limpa;
    for (const QChar c : inscricao)
        if ((c >= u'0' && c <= u'9') || c == u'P')
            limpa += c;
    if (limpa.isEmpty())
        return 1;
    const auto estado = estados().constFind(uf);
    if (estado == estados().constEnd() || !estado->tamanho.aceita(int(limpa.size())) || !pNoLugar(limpa, uf))
        return 1;
    try {
        estado->regra(Digitos(limpa));
        return 0;
    } catch (const Invalida&) {
        return 1;
    }
}

}  // namespace zelva
