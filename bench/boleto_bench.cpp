// Bar code and digitable line of 100,000 boletos spread over every bank.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "boletos/engine/zbBancoRegras.h"
#include "boletos/engine/zbTitulo.h"
#include "platform/core/Errors.h"

namespace {

using namespace zelva;
using namespace zelva::boletos;

// Returns exactly n characters, leading zeros included, because the result is a string and not a
// number.
QString digitos(std::mt19937& rng, int n)
{
    std::uniform_int_distribution<int> d(0, 9);
    QString s(n, u'0');
    for (QChar& c : s)
        c = QChar(u'0' + d(rng));
    return s;
}

// Titles every bank accepts, built once; a title a bank refuses is left out.
std::vector<TzbTitulo> titulos()
{
    // A fixed seed gives the same titles on each run with the same standard library, so times can
    // be compared between runs.
    std::mt19937 rng(20250222);
    std::vector<TzbTitulo> lista;
    lista.reserve(100000);
    const auto bancos = TabelaBancosRegras();
    // A refused title uses up an attempt but adds nothing, so the 200,000 limit ends the loop even
    // if many are refused. The list may then hold fewer than 100,000, which is why the benchmark
    // reports its real size.
    for (int i = 0; static_cast<int>(lista.size()) < 100000 && i < 200000; ++i) {
        TzbTitulo t;
        TzbContaBancaria& c = t.Cedente.ContaBancaria;
        c.Banco.SetCodigo(QString::fromLatin1(bancos[std::size_t(i) % bancos.size()].Codigo));
        c.CodigoAgencia = digitos(rng, 4);
        c.DigitoAgencia = digitos(rng, 1);
        c.NumeroConta = digitos(rng, 7);
        c.DigitoConta = digitos(rng, 1);
        t.Cedente.CodigoCedente = digitos(rng, 7);
        t.Cedente.DigitoCodigoCedente = digitos(rng, 1);
        t.Cedente.CodigoConvenio = digitos(rng, 7);
        t.NossoNumero = digitos(rng, 8);
        t.Carteira = digitos(rng, 2);
        t.DataDocumento = EncodeDate(2025, 2, 1);
        t.DataVencimento = EncodeDate(2025, 2, 1) + (i % 400);
        t.ValorDocumento = Currency::fromCents(100 + i);
        // The bar code is computed just to see whether it throws; the result is dropped.
        try {
            (void)t.CodigoBarra();
        } catch (const Exception&) {
            continue;
        }
        lista.push_back(std::move(t));
    }
    return lista;
}

void BM_CodigoBarraELinha(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles the number
    // of iterations.
    static std::vector<TzbTitulo> lista = titulos();
    for (auto _ : state) {
        for (TzbTitulo& t : lista) {
            const TzbCobCodBar codigo = t.CodigoBarra();
            benchmark::DoNotOptimize(codigo.LinhaDigitavel());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(lista.size()));
    state.counters["boletos"] = double(lista.size());
}
BENCHMARK(BM_CodigoBarraELinha)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
