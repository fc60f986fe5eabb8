#include "platform/core/Rateio.h"

#include <cmath>
#include <numeric>

#include "platform/core/Currency.h"

namespace zelva {
namespace {

// total * peso / soma to the nearest whole, half away from zero; the
// product kept in 128 bits, so no amount of a title can overflow it.
std::int64_t parte(std::int64_t total, std::int64_t peso, std::int64_t soma)
{
    const __int128 produto = static_cast<__int128>(total) * peso;
    const bool negativo = (produto < 0) != (soma < 0);
    const __int128 p = produto < 0 ? -produto : produto;
    const __int128 s = soma < 0 ? -static_cast<__int128>(soma) : soma;
    const __int128 q = (p * 2 + s) / (s * 2);
    return static_cast<std::int64_t>(negativo ? -q : q);
}

}  // namespace

std::int64_t Centavos(const QVariant& valor) { return valor.isNull() ? 0 : Currency::fromDouble(valor.toDouble()).cents(); }

std::vector<std::int64_t> RateiaCentavos(const std::vector<std::int64_t>& pesos, std::int64_t total)
{
    std::vector<std::int64_t> partes(pesos.size(), 0);
    if (pesos.empty())
        return partes;
    const std::int64_t soma = std::accumulate(pesos.begin(), pesos.end(), std::int64_t{0});
    std::int64_t distribuido = 0;
    if (soma != 0)
        for (std::size_t i = 0; i + 1 < pesos.size(); ++i) {
            partes[i] = parte(total, pesos[i], soma);
            distribuido += partes[i];
        }
    partes.back() = total - distribuido;
    return partes;
}

}  // namespace zelva
