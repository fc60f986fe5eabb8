/*
 * Applies the kinds of an item's tax situations to its ICMS, IPI and PIS/COFINS values and reports
 * the resulting state of the fields. Each tax works from the item's total and writes its own
 * fields, so none depends on another's result. The switches in Chaves decide which stored bases
 * and values are replaced, while the rates of an untaxed kind are zeroed unless noted at the step.
 */
#include "purchasing/ItemGadoValores.h"

namespace zelva::item_especie {

namespace {

// Wide enough that a product of two columns and a division by 100 lose
// nothing at the amounts of a note.
constexpr int kCasasEspecie = 8;

Decimal zero() { return Decimal::fromInteger(0); }

Decimal percentualDe(const Decimal& valor, const Decimal& aliquota)
{
    return valor.times(aliquota, kCasasEspecie).dividedBy(Decimal::fromInteger(100), kCasasEspecie).normalized();
}

void icms(Valores& v, const TiposSituacao& tipos, const Chaves& chaves, const std::function<bool()>& reprocessa,
          Estado& estado)
{
    if (tipos.icms != 1) {
        v.aliquotaIcms = zero();
        v.reducaoBaseIcms = zero();
        // An untaxed item keeps a nonzero base already stored unless atualiza asks for a new one.
        if (v.baseIcms.isZero() || chaves.atualiza)
            v.baseIcms = v.total;
        v.valorIcms = zero();
        return;
    }
    estado.reducaoIcms = tipos.reducao != 0;
    if (!estado.reducaoIcms)
        v.reducaoBaseIcms = zero();
    estado.aliquotaIcms = true;
    estado.baseIcms = true;
    // The callback runs last, and just when the base is nonzero, atualiza is off and pergunta is
    // on. An empty callback counts as a no, which keeps the stored base and value.
    const bool refaz = v.baseIcms.isZero() || chaves.atualiza || (chaves.pergunta && reprocessa && reprocessa());
    if (!refaz)
        return;
    // Total 100, reduction 20, rate 18 and 50 deferred give base 80, tax 14.40 and a stored value
    // of 7.20.
    v.baseIcms = (v.total - percentualDe(v.total, v.reducaoBaseIcms)).normalized();
    const Decimal valor = percentualDe(v.baseIcms, v.aliquotaIcms);
    v.valorIcms = (valor - percentualDe(valor, v.icmsDiferido)).normalized();
}

void ipi(Valores& v, const TiposSituacao& tipos, const Chaves& chaves, Estado& estado)
{
    estado.ipi = tipos.ipi == 1;
    if (estado.ipi) {
        if (chaves.atualizaBaseIpi)
            v.baseIpi = v.total;
        // Without atualizaBaseIpi the value is computed on the base already stored, which may
        // differ from the total.
        if (chaves.atualizaValorIpi)
            v.valorIpi = percentualDe(v.baseIpi, v.aliquotaIpi);
        return;
    }
    v.aliquotaIpi = zero();
    // The IPI still held is added before it is zeroed: an untaxed IPI's
    // base is the total with it.
    if (chaves.atualizaBaseIpi)
        v.baseIpi = (v.total + v.valorIpi).normalized();
    if (chaves.atualizaValorIpi)
        v.valorIpi = zero();
}

void pisCofins(Valores& v, const TiposSituacao& tipos, const Chaves& chaves, Estado& estado)
{
    estado.pisCofins = tipos.pisCofins == 1;
    // Leaving here keeps the stored rates too, even for an untaxed kind; the state flag is already
    // set.
    if (!chaves.atualizaPisCofins)
        return;
    v.basePis = v.total;
    if (estado.pisCofins) {
        v.valorPis = percentualDe(v.basePis, v.aliquotaPis);
        v.valorCofins = percentualDe(v.basePis, v.aliquotaCofins);
        return;
    }
    v.aliquotaPis = zero();
    v.aliquotaCofins = zero();
    v.credPresumido = zero();
    v.valorPis = zero();
    v.valorCofins = zero();
}

}  // namespace

Estado VerificaSituacao(Valores& v, const TiposSituacao& tipos, const Chaves& chaves,
                        const std::function<bool()>& reprocessa)
{
    Estado estado;
    estado.diferimento = tipos.diferimento == 1;
    icms(v, tipos, chaves, reprocessa, estado);
    ipi(v, tipos, chaves, estado);
    pisCofins(v, tipos, chaves, estado);
    return estado;
}

}  // namespace zelva::item_especie
