/*
 * Works out an item's amounts in exact decimals and its average stock cost in double. The goods
 * value comes from quantity, price and discount, or the price is found back from the goods value;
 * Valor_Total then sums what those steps left, so it belongs after them. CustoMedioCadeia pools
 * the costs and quantities that CalculaCustoItem gives for each note of a complement chain.
 */
#include "purchasing/NotasEntradaItemValores.h"

#include <set>

namespace zelva {

namespace {

const Decimal kCem = Decimal::fromInteger(100);

}  // namespace

void Valor_Total_Item(ValoresItem& item)
{
    // Three units at 10.335 make 31.005, rounded to 31.01; 10% off is 3.101, so the goods value is
    // 27.909.
    const Decimal bruto = item.quantidadeConversao.times(item.valorUnitarioItem, 2, Rounding::HalfAwayFromZero);
    // The discount of a percentage stays as it comes, to the places of the
    // product (the percentage's and the cent's).
    const int casas = item.percentualDescontoItem.scale() + bruto.scale() + 2;
    // A percentage other than 0 wins over the discount value. The two extra places in casas hold
    // the shift of dividing by 100, so nothing is rounded away.
    const Decimal desconto = !item.percentualDescontoItem.isZero()
                                 ? item.percentualDescontoItem.times(bruto, casas).dividedBy(kCem, casas)
                                 : item.valorDescontoItem;
    if (!bruto.isZero())
        item.valorMercadoria = (bruto - desconto).normalized();
}

void Valor_Total(ValoresItem& item) { item.valorTotal = item.valorMercadoria + item.valorIpi + item.valorIcmsSt; }

void Valor_Unitario_Item(ValoresItem& item)
{
    // A price already above 0 is never overwritten, and there must be a goods value to start from.
    if (!(item.valorMercadoria > Decimal()) || item.valorUnitarioItem > Decimal())
        return;
    Decimal bruto;
    if (!(item.percentualDescontoItem > Decimal())) {
        bruto = item.valorMercadoria + item.valorDescontoItem;
    } else {
        const Decimal liquido = kCem - item.percentualDescontoItem;
        if (liquido.isZero())
            return;
        // Undoes the percentage: goods 90 after 10% off come from a gross of 100, and a quantity
        // of 4 then gives a price of 25.
        bruto = item.valorMercadoria.times(kCem, 12).dividedBy(liquido, 12);
    }
    if (item.quantidadeConversao.isZero())
        return;
    item.valorUnitarioItem = bruto.dividedBy(item.quantidadeConversao, kCasasValorUnitario);
}

Decimal QuantidadeConvertida(const Decimal& fator, const Decimal& quantidadeConversao)
{
    return fator.times(quantidadeConversao, kCasasQuantidade);
}

double CalculaCustoItem(const LinhaCusto& l, double& quantidade)
{
    // The quantity accumulates across calls, so the caller must start it at 0.
    quantidade += l.quantidadeUnd;
    const double parte = l.totalProdutosNota != 0 ? l.valorMercadoria * 100 / l.totalProdutosNota : 0;
    const double descontoNota = l.descontosNota * parte / 100;
    const double despesasNota = l.despesasAcessoriasNota * parte / 100;
    const double freteNota = l.freteNota * parte / 100;
    const double desconto =
        l.percentualDesconto != 0 ? l.percentualDesconto * l.valorMercadoria / 100 : l.valorDesconto;
    const double acrescimo =
        l.percentualAcrescimo != 0 ? l.percentualAcrescimo * l.valorMercadoria / 100 : l.valorAcrescimo;
    // The credit is taken from goods and rate, not from valorIpi, so the two cancel out only when
    // they agree.
    const double creditoIpi = l.creditaIpi == 1 ? l.valorMercadoria * l.ipi / 100 : 0;
    double creditoIcms = 0;
    if (l.creditaIcms == 1) {
        // The ICMS credit base takes in discounts and the surcharge but not the note's expenses or
        // freight. Goods 1000 at 18% with a reduction of 50% credit 90.
        const double b = l.valorMercadoria - descontoNota - desconto + acrescimo;
        const double reduzida = b - b * l.reducaoIcms / 100;
        // A base reduced to exactly nothing credits the ICMS of the whole base.
        creditoIcms = reduzida != 0 ? l.icms * reduzida / 100 : b * l.icms / 100;
    }
    const double creditoPis = l.creditaPis == 1 ? l.valorPisNfe : 0;
    const double creditoCofins = l.creditaCofins == 1 ? l.valorCofinsNfe : 0;
    const double difal = l.creditaDiferencialAliquota == 1 ? l.valorDiferencialAliquota : 0;
    return l.valorMercadoria + l.valorIpi - creditoIpi - creditoIcms - creditoPis - creditoCofins + acrescimo - desconto
           - descontoNota + despesasNota + freteNota + l.valorIcmsSt + difal;
}

double CustoMedioCadeia(const EloNota& propria, const LinhaCusto& itemEditado, double material,
                        CadeiaComplementar& cadeia)
{
    EloNota elo = propria;
    std::set<double> vistas{elo.sequencial};
    // Climbs first to the last complement, so that the walk back through the origins meets the
    // whole chain whichever note is being edited.
    while (const std::optional<EloNota> seguinte = cadeia.Complementar(elo)) {
        if (!vistas.insert(seguinte->sequencial).second)
            break;
        elo = *seguinte;
    }
    double total = 0;
    double quantidade = 0;
    // The set starts afresh, since the way back passes again through the notes just climbed.
    vistas = {elo.sequencial};
    for (;;) {
        // The edited note uses the row on screen instead of the stored one. Another note without
        // the material adds neither cost nor quantity.
        if (elo.sequencial != propria.sequencial) {
            if (const std::optional<LinhaCusto> linha = cadeia.Item(elo.sequencial, material))
                total += CalculaCustoItem(*linha, quantidade);
        } else {
            total += CalculaCustoItem(itemEditado, quantidade);
        }
        const std::optional<EloNota> anterior = cadeia.Origem(elo);
        if (!anterior || !vistas.insert(anterior->sequencial).second)
            break;
        elo = *anterior;
    }
    // A cost of 1000 for 10 units plus a complement of 50 with no quantity gives 105.
    return total / (quantidade == 0 ? 1 : quantidade);
}

}  // namespace zelva
