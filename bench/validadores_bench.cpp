// ValidaLinhaDigitavel on a 47-digit line and ValidaCodigoBarras on a
// 44-digit bar code, one call at a time over a thousand boletos, against the
// floor of summing the same digits with their weights (the field digits'
// mod 10 and the general digit's mod 11). Prints call / floor.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <utility>
#include <vector>

#include <QString>

#include "frame/text/CheckDigits.h"
#include "frame/text/CodigoFebraban.h"

#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr std::size_t kBoletos = 1024;

// Valid bar codes of banks 001 to 799, random due factor, value and free
// field, with their general digit.
const std::vector<QString>& codigos()
{
    static const std::vector<QString> lista = [] {
        std::mt19937 rng(20251219);
        std::uniform_int_distribution<int> d(0, 9);
        std::uniform_int_distribution<int> banco(1, 799);
        std::vector<QString> l;
        l.reserve(kBoletos);
        while (l.size() < kBoletos) {
            QString c = QStringLiteral("%1").arg(banco(rng), 3, 10, QLatin1Char('0')) + QLatin1Char('9');
            c += QLatin1Char('0');
            for (int i = 5; i < 44; ++i)
                c += QChar(u'0' + d(rng));
            c[4] = QChar(u'0' + CalculaDigitoCodigoBarras(c));
            if (ValidaCodigoBarras(c))
                l.push_back(c);
        }
        return l;
    }();
    return lista;
}

const std::vector<QString>& linhas()
{
    static const std::vector<QString> lista = [] {
        std::vector<QString> l;
        l.reserve(kBoletos);
        for (const QString& c : codigos())
            l.push_back(ConverteCodigoBarraLinhaDigitavel(c));
        return l;
    }();
    return lista;
}

// The weights of each position, worked out once: what any check of these
// digits has to multiply and add.
struct Pesos {
    // A line's fields: 2, 1, ... from each field's right, 0 for the rest.
    std::array<int, 47> campos{};
    // The bar code's general digit: 2 to 9 from the right, 0 for the digit.
    std::array<int, 44> codigo{};
    // The same, at the positions of the line the bar code takes them from.
    std::array<int, 47> codigoNaLinha{};
};

constexpr Pesos kPesos = [] {
    Pesos p;
    for (const auto& [inicio, fim] : {std::pair{0, 9}, std::pair{10, 20}, std::pair{21, 31}}) {
        int peso = 2;
        for (int i = fim - 1; i >= inicio; --i, peso = 3 - peso)
            p.campos[std::size_t(i)] = peso;
    }
    int peso = 2;
    for (std::size_t i = 44; i-- > 0;) {
        if (i == 4)
            continue;
        p.codigo[i] = peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // The bar code's positions in its line: 1-4, the general digit, factor
    // and value, then the free field's three parts.
    std::size_t k = 0;
    for (const auto& [inicio, fim] :
         {std::pair{0, 4}, std::pair{32, 47}, std::pair{4, 9}, std::pair{10, 20}, std::pair{21, 31}})
        for (int i = inicio; i < fim; ++i)
            p.codigoNaLinha[std::size_t(i)] = p.codigo[k++];
    return p;
}();

int digit(QChar c) { return c.unicode() - u'0'; }

int somaLinha(const QChar* t)
{
    int soma10 = 0;
    int soma11 = 0;
    for (std::size_t i = 0; i < 47; ++i) {
        const int produto = digit(t[i]) * kPesos.campos[i];
        soma10 += produto > 9 ? produto - 9 : produto;
        soma11 += digit(t[i]) * kPesos.codigoNaLinha[i];
    }
    return soma10 + soma11;
}

int somaCodigo(const QChar* t)
{
    int soma = 0;
    for (std::size_t i = 0; i < 44; ++i)
        soma += digit(t[i]) * kPesos.codigo[i];
    return soma;
}

void BM_ValidaLinhaDigitavel(benchmark::State& state)
{
    const std::vector<QString>& l = linhas();
    std::size_t i = 0;
    for (auto _ : state) {
        if (!ValidaLinhaDigitavel(l[i])) {
            state.SkipWithError("a valid line was refused");
            break;
        }
        i = (i + 1) % kBoletos;
    }
}

void BM_PisoLinhaDigitavel(benchmark::State& state)
{
    const std::vector<QString>& l = linhas();
    std::size_t i = 0;
    for (auto _ : state) {
        const QChar* t = l[i].constData();
        benchmark::DoNotOptimize(somaLinha(t));
        i = (i + 1) % kBoletos;
    }
}

void BM_ValidaCodigoBarras(benchmark::State& state)
{
    const std::vector<QString>& c = codigos();
    std::size_t i = 0;
    for (auto _ : state) {
        if (!ValidaCodigoBarras(c[i])) {
            state.SkipWithError("a valid bar code was refused");
            break;
        }
        i = (i + 1) % kBoletos;
    }
}

void BM_PisoCodigoBarras(benchmark::State& state)
{
    const std::vector<QString>& c = codigos();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(somaCodigo(c[i].constData()));
        i = (i + 1) % kBoletos;
    }
}

BENCHMARK(BM_ValidaLinhaDigitavel)->Repetitions(3);
BENCHMARK(BM_PisoLinhaDigitavel)->Repetitions(3);
BENCHMARK(BM_ValidaCodigoBarras)->Repetitions(3);
BENCHMARK(BM_PisoCodigoBarras)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWithRatios(argc, argv,
                                {{"ValidaLinhaDigitavel / floor", "BM_ValidaLinhaDigitavel", "BM_PisoLinhaDigitavel"},
                                 {"ValidaCodigoBarras / floor", "BM_ValidaCodigoBarras", "BM_PisoCodigoBarras"}});
}
