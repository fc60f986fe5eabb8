/*
 * Recomputes the amounts of a returned item in place, from its quantities, price, rates and the
 * kinds of its tax situations. One entry point opens or locks tax edits and clears what no longer
 * applies; the other rebuilds the total and the taxes of the requested groups. Both read and write
 * the same Item, so a value stored by an earlier step feeds later ones. In the full recomputation
 * ICMS comes before PIS/COFINS, which may deduct it, and IPI comes before ST, whose base includes
 * it.
 */
#include "purchasing/ItemDevolucaoValores.h"

#include "payables/TituloPagarValores.h"
#include "platform/core/Currency.h"

namespace zelva::item_devolucao {

namespace {

// Wide enough for the chains of percentages below on item values.
constexpr int kCasas = 8;

Decimal zero() { return Decimal::fromInteger(0); }

Decimal vezes(const Decimal& a, const Decimal& b) { return a.times(b, kCasas).normalized(); }

// a × p ÷ 100.
Decimal percentual(const Decimal& a, const Decimal& p)
{
    return a.times(p, kCasas).dividedBy(Decimal::fromInteger(100), kCasas).normalized();
}

// a × (1 − p/100).
Decimal menos(const Decimal& a, const Decimal& p) { return (a - percentual(a, p)).normalized(); }

// a × (1 + p/100).
Decimal mais(const Decimal& a, const Decimal& p) { return (a + percentual(a, p)).normalized(); }

// The registration's exemption holds while its validity has not passed the
// date given (day parts).
bool suframaValida(const Nota& nota, const QDate& data)
{
    return nota.validadeSuframa && data.isValid() && *nota.validadeSuframa >= data;
}

}  // namespace

Decimal QuantidadeBase(const QString& unidade, const Decimal& quantidade, const Decimal& peso)
{
    // The unit is compared in upper case after trimming, so "kg" uses the quantity. A weight of
    // zero or less does too.
    return unidade.trimmed() == QLatin1String("KG") && peso > zero() ? peso : quantidade;
}

Decimal ValorTotal(const QString& unidade, const Decimal& quantidade, const Decimal& peso, const Decimal& valorUnitario)
{
    // The product is rounded once, at the end: 3 × 2.335 = 7.005 becomes 7.00.
    const Decimal bruto = vezes(valorUnitario, QuantidadeBase(unidade, quantidade, peso));
    return Decimal(ArredondaValor(2, bruto.toCurrency())).normalized();
}

Campos HabilitaCamposPorSituacao(Item& item, const Situacoes& situacoes, bool recalcula)
{
    Campos campos;
    item.codigoTipoTributacaoIcms = situacoes.tipoIcms;
    campos.icmsDiferido = situacoes.diferimento;
    if (!situacoes.diferimento)
        item.icmsDiferido = zero();
    if (situacoes.tipoIcms == 1) {
        campos.reducaoIcms = situacoes.icmsComReducao;
        campos.baseIcms = true;
        if (!situacoes.icmsComReducao)
            item.reducaoBaseIcms = zero();
    } else {
        item.aliquotaIcms = zero();
        item.reducaoBaseIcms = zero();
        item.valorIcms = zero();
    }
    if (situacoes.substituicao) {
        item.substituicaoTributaria = 1;
        campos.icmsSt = true;
    } else {
        item.substituicaoTributaria = 0;
        item.baseCalculoIcmsSt = item.aliquotaIcmsSt = item.aliquotaReducaoIcmsSt = item.valorIcmsSt = zero();
    }
    // The rate is cleared even without recalcula, while valorIpi changes only in the block below.
    if (situacoes.tipoIpi != 1)
        item.aliquotaIpi = zero();
    if (recalcula) {
        item.baseCalculoIpi = item.valorTotal;
        item.valorIpi = situacoes.tipoIpi == 1 ? percentual(item.aliquotaIpi, item.baseCalculoIpi) : zero();
        item.baseCalculoPis = item.valorTotal;
        // Kinds 1 and 3 both keep the PIS/COFINS rates, and both values are taken on
        // baseCalculoPis.
        if (situacoes.tipoPis == 1 || situacoes.tipoPis == 3) {
            item.valorPis = percentual(item.aliquotaPis, item.baseCalculoPis);
            item.valorCofins = percentual(item.aliquotaCofins, item.baseCalculoPis);
        } else {
            item.aliquotaPis = item.aliquotaCofins = item.valorPis = item.valorCofins = zero();
        }
    }
    return campos;
}

void CalculaImpostosItem(Item& item, const Situacoes& situacoes, const Nota& nota, Grupos grupos,
                         const std::vector<int>& regrasPisCofins)
{
    const Decimal q = QuantidadeBase(item.unidade, item.quantidade, item.peso);
    item.valorTotal = ValorTotal(item.unidade, item.quantidade, item.peso, item.valorUnitario);

    // The general tax base, with each percentage taken on what the previous one left. A total of
    // 100 with a 10% reduction, a 5% discount and 2 of insurance goes 90, 85.5, 87.5.
    Decimal v = item.valorTotal;
    if (!item.vendaOrgaoPublico && item.aliquotaIcms > zero() && item.reducaoBaseIcms > zero())
        v = menos(v, item.reducaoBaseIcms);
    v = (menos(v, item.descontoPromocional) + item.valorSeguro).normalized();

    if (grupos.ipi && !suframaValida(nota, item.dataEmissao) && situacoes.tipoIpi != 1)
        item.valorIpi = item.aliquotaIpi = zero();

    // The sale's own amount: price times quantity less both discounts.
    const Decimal liquido =
        menos(menos(vezes(item.valorUnitario, q), item.descontoPromocional), item.descontoConcedido);

    Decimal base, baseIpi, valorIpi, valorIcms, aliquota, reducao;
    // The else branch serves a zero ICMS rate or a sale to a public body. It leaves valorIcms,
    // aliquota and reducao as constructed, and the ICMS block below stores that rate in the item.
    if (!item.aliquotaIcms.isZero() && !item.vendaOrgaoPublico) {
        aliquota = item.aliquotaIcms;
        base = baseIpi = v;
        valorIpi = percentual(item.aliquotaIpi, v);
        valorIcms = percentual(v, aliquota);
        // For these two activities the general base is replaced. The operation is valued at the
        // higher of the net unit price and valorUnitarioPauta. With a net price of 9, 2 units and
        // no insurance, a pauta of 8 gives 18 and modality 3; a pauta of 12 gives 24 and modality
        // 1, while the IPI base stays at 18.
        if (nota.ramoAtividade == QLatin1String("FRIG") || nota.ramoAtividade == QLatin1String("SOAP")) {
            const Decimal unitarioLiquido =
                menos(menos(item.valorUnitario, item.descontoPromocional), item.descontoConcedido);
            Decimal operacao;
            if (item.valorUnitarioPauta <= unitarioLiquido) {
                operacao = (liquido + item.valorSeguro).normalized();
                baseIpi = operacao;
                item.modalidadeIcms = 3;
            } else {
                baseIpi = liquido;
                operacao = (vezes(item.valorUnitarioPauta, q) + item.valorSeguro).normalized();
                item.modalidadeIcms = 1;
            }
            valorIpi = percentual(item.aliquotaIpi, baseIpi);
            // The reduction is taken on the operation, since v and its earlier reduction are not
            // used here. On 24 with 10% it is 2.40, leaving 21.60 before any IPI is added.
            reducao = percentual(item.reducaoBaseIcms, operacao);
            base = (operacao + (item.agregarIpiIcms ? valorIpi : zero()) - reducao).normalized();
            valorIcms = percentual(aliquota, base);
        }
    } else {
        base = v;
        // Both percentages are taken on v and subtracted together: 100 with 1.65 and 7.6 leaves
        // 90.75. A valid SUFRAMA registration then takes the ICMS rate off that result, which is
        // why item.aliquotaIcms must not be overwritten before this point.
        if (nota.beneficioPisCofins)
            base = (v - percentual(v, item.aliquotaPis) - percentual(v, item.aliquotaCofins)).normalized();
        if (suframaValida(nota, nota.dataEmissao))
            base = menos(base, item.aliquotaIcms);
        baseIpi = base;
        valorIpi = percentual(item.aliquotaIpi, base);
    }

    if (grupos.icms) {
        item.aliquotaIcms = aliquota;
        item.baseCalculoIcms = base;
        // icmsDiferido is a percentage of the tax: 18.00 with 50 deferred stores 9.00.
        item.valorIcms = menos(situacoes.tipoIcms == 1 ? valorIcms : zero(), item.icmsDiferido);
        item.baseIcmsIsentasOutras = base;
        // baseReducao keeps its previous value unless the branch for the two activities found a
        // reduction.
        if (!item.vendaOrgaoPublico && reducao > zero())
            item.baseReducao = reducao;
        item.valorDescontoIcmsIsento =
            situacoes.tipoIcms == 2 ? percentual(item.aliquotaDescontoIcmsIsento, item.baseIcmsIsentasOutras) : zero();
    }
    // While the SUFRAMA registration is valid on the note's date the stored IPI stays as it was,
    // and the ST base below still adds it.
    if (grupos.ipi && !suframaValida(nota, nota.dataEmissao)) {
        if (situacoes.tipoIpi == 1)
            item.valorIpi = valorIpi;
        item.baseCalculoIpi = baseIpi;
    }
    if (grupos.st && item.substituicaoTributaria == 1) {
        const Decimal proprio = (liquido + item.valorSeguro).normalized();
        // Own amount 100 with no freight or IPI and a 40% margin gives an ST base of 140. At an
        // 18% ST rate and a 12% own rate the tax is 25.20 − 12.00 = 13.20.
        Decimal st = (proprio + item.valorFrete + item.valorIpi).normalized();
        st = menos(menos(mais(st, item.margemLucro), item.aliquotaReducaoIcmsSt), item.anulacaoProporcional);
        // When the base or the rate is not positive, the ST base and value already in the item
        // stay.
        if (st > zero() && item.aliquotaIcmsSt > zero()) {
            item.baseCalculoIcmsSt = st;
            item.valorIcmsSt = (percentual(st, item.aliquotaIcmsSt)
                                - percentual(menos(proprio, item.aliquotaReducaoIcmsSt), item.aliquotaIcms))
                                   .normalized();
        }
    }
    // Type 3 drives PIS and any other type drives COFINS. An empty list leaves both untouched, and
    // a repeated type recomputes the same figures because base and valorIcms no longer change.
    for (const int tipo : regrasPisCofins) {
        if (tipo == 3 && grupos.pis) {
            item.baseCalculoPis = nota.deduzIcmsPis ? (base - item.valorIcms).normalized() : base;
            item.valorPis = percentual(item.baseCalculoPis, item.aliquotaPis);
        } else if (tipo != 3 && grupos.cofins) {
            item.baseCalculoCofins = nota.deduzIcmsCofins ? (base - item.valorIcms).normalized() : base;
            item.valorCofins = percentual(item.baseCalculoCofins, item.aliquotaCofins);
        }
    }
}

}  // namespace zelva::item_devolucao
