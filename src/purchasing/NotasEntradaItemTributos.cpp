/*
 * Recomputes an item's tax bases and values in place from its three situation codes and tells the
 * editor which edits to free. verifica_situacao reads the tax types, prorates the note's discount,
 * expenses and freight onto the item, then works through ICMS, IPI, ICMS-ST, PIS/COFINS, ISS and
 * relieved ICMS in that order. Within a tax, rates and reductions settle before the base, and the
 * base before the value, because each step reads what the previous one left in the item. The
 * chaves decide which bases and values are overwritten.
 */
#include "purchasing/NotasEntradaItemTributos.h"

#include "platform/core/Decimal.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

// The whole text must match, leading zeros included: "002" is monophasic here, "2" and "02" are
// not.
bool SituacaoMonofasica(const QString& cstIcms)
{
    return cstIcms == QLatin1String("002") || cstIcms == QLatin1String("015") || cstIcms == QLatin1String("053")
           || cstIcms == QLatin1String("061");
}

RateioCabecalho RateiaCabecalho(const ItemTributos& item, const CabecalhoTributos& nota)
{
    // A note whose totals are 0 gives its item no share rather than a
    // division by zero.
    RateioCabecalho r;
    // Discount and expenses are shared over products plus services, freight over products alone.
    // With goods 200, products 800 and services 200 the item takes 20% of the first two and 25% of
    // the freight: a discount of 50 gives 10, expenses of 30 give 6, and a freight of 40 adds 10,
    // so despesas ends at 16.
    const double todos = nota.valorServico + nota.totalProdutos;
    const double parte = todos != 0 ? item.valorMercadoria * 100 / todos : 0;
    if (nota.descontos > 0)
        r.desconto = nota.descontos * parte / 100;
    if (nota.despesasAcessorias > 0)
        r.despesas = nota.despesasAcessorias * parte / 100;
    if (nota.frete > 0 && nota.totalProdutos != 0)
        r.despesas += nota.frete * (item.valorMercadoria * 100 / nota.totalProdutos) / 100;
    return r;
}

double BaseIcmsNova(const ItemTributos& item, const RateioCabecalho& rateio, double pauta)
{
    // The pauta replaces the goods value only under modality 1 and when it is above 0. Otherwise
    // goods 1000, VALOR_TOTAL 1100, expenses 50, discount 20 and a reduction of 10% give 1030 -
    // 113 = 917.
    if (item.modalidadeIcms != 1 || pauta <= 0)
        return (item.valorMercadoria + rateio.despesas - rateio.desconto)
               - item.reducaoIcms * (item.valorTotal + rateio.despesas - rateio.desconto) / 100;
    const double v = pauta + rateio.despesas - rateio.desconto;
    return v - item.reducaoIcms * v / 100;
}

namespace {

double valorIcms(const ItemTributos& item)
{
    // The deferred share comes off the value and not the base: 18% of 1000 with 50% deferred is
    // 90.
    return item.icms * item.baseCalculoIcms / 100 * (1 - item.icmsDiferido / 100);
}

// The base recomputed from the goods alone, as the reprocess question does.
double baseReprocessada(const ItemTributos& item, const RateioCabecalho& rateio)
{
    // Here the reduction falls on the same amount it is taken from, so goods 1000, expenses 50,
    // discount 20 and 10% give 1030 - 103 = 927, where BaseIcmsNova may give another figure
    // because it reduces by VALOR_TOTAL.
    const double v = item.valorMercadoria + rateio.despesas - rateio.desconto;
    return v - item.reducaoIcms * v / 100;
}

}  // namespace

EstadoTributos verifica_situacao(ItemTributos& item, const QString& situacao_icms, const QString& situacao_ipi,
                                 const QString& situacao_pis_cofins, const CabecalhoTributos& nota,
                                 const ChavesTributos& chaves, FatosTributos& fatos,
                                 const std::function<bool()>& confirma, double aliqNew, bool editando)
{
    EstadoTributos estado;
    estado.tipos = fatos.Tipos(situacao_icms, situacao_ipi, situacao_pis_cofins);
    const TiposSituacao& t = estado.tipos;
    estado.monofasico = SituacaoMonofasica(situacao_icms);

    // An item without a CFOP skips the look-up and leaves the internal rate disabled.
    estado.aliquotaInternoHabilitada = item.cfop && fatos.TipoNatureza(*item.cfop) == QLatin1String("FE");

    // The pauta is rounded in the database's way, half away from zero.
    const double pauta = item.valorUnitarioPauta > 0 ? rounded(item.valorUnitarioPauta * item.quantidadeConversao, 2,
                                                               Rounding::HalfAwayFromZero)
                                                     : 0;
    estado.diferimentoHabilitado = t.diferimento == 1;
    // The deferred share goes to 0 before the ICMS value is worked out, since valorIcms reads it.
    if (!estado.diferimentoHabilitado && editando)
        item.icmsDiferido = 0;

    const RateioCabecalho rateio = RateiaCabecalho(item, nota);
    const bool especial = nota.notaTransferenciaIcms == 1 || nota.possuiRegimeEspecial == 1;
    const bool cst090 = situacao_icms == QLatin1String("090");

    if (t.tipoIcms == 1) {
        // A code without a reduction type clears the rate first, so the base below is not lowered
        // by a rate left from another code.
        estado.reducaoHabilitada = t.tipoReducao != 0;
        if (!estado.reducaoHabilitada)
            item.reducaoIcms = 0;
        if (!estado.monofasico) {
            // The question comes up only for a base that is already filled and not forced by
            // atualiza_base. A confirma that is not set counts as No.
            if (item.baseCalculoIcms == 0 || chaves.atualiza_base)
                item.baseCalculoIcms = BaseIcmsNova(item, rateio, pauta);
            else if (chaves.pergunta && confirma && confirma())
                item.baseCalculoIcms = baseReprocessada(item, rateio);
            // Answered No, the value follows the base as it stands.
            if (chaves.atualiza_valor_imposto)
                item.valorIcmsNfe = valorIcms(item);
        }
    } else {
        estado.reducaoHabilitada = false;
        // Only code "090" under a transfer note or special regime keeps a rate, the one last typed
        // in the edit; the other codes of this branch get 0.
        if (especial && cst090) {
            item.icms = aliqNew;
            estado.baseEAliquota090 = true;
        } else {
            item.icms = 0;
        }
        item.reducaoIcms = 0;
        if (!estado.monofasico) {
            if (item.baseCalculoIcms == 0 || chaves.atualiza_base)
                item.baseCalculoIcms = BaseIcmsNova(item, rateio, pauta);
            // The value is cleared first and may then be recomputed under a special regime. For
            // codes other than "090" the rate is already 0, so that recomputation also yields 0.
            if (!(especial && cst090))
                item.valorIcmsNfe = 0;
            if (chaves.atualiza_valor_imposto && especial)
                item.valorIcmsNfe = valorIcms(item);
        }
    }

    if (t.tipoIpi == 1) {
        if (chaves.atualiza_base_ipi)
            item.baseCalculoIpi = item.valorMercadoria + rateio.despesas - rateio.desconto;
        if (chaves.atualiza_valor_ipi)
            item.valorIpiNfe = item.ipi * item.baseCalculoIpi / 100;
    } else {
        item.ipi = 0;
        // Without taxed IPI the item's IPI amount joins the base: goods 1000 and IPI 50 give 1050
        // before expenses and discount.
        if (chaves.atualiza_base_ipi)
            item.baseCalculoIpi = item.valorIpi + item.valorMercadoria + rateio.despesas - rateio.desconto;
        if (chaves.atualiza_valor_ipi)
            item.valorIpiNfe = 0;
    }

    estado.stComCredito = t.substituicaoTributaria == 1;
    // The two ST groups exclude each other: choosing one clears the other's base and rates, so
    // that a changed code leaves no figures behind in the group it no longer uses.
    if (estado.stComCredito) {
        item.formatoIcmsStRetido.reset();
        item.baseIcmsStRetido = item.aliquotaIcmsStRetido = item.aliquotaRedIcmsStRetido = 0;
    } else {
        item.baseIcmsSt = item.aliquotaIcmsSt = item.aliquotaReducaoIcmsSt = item.anulacaoProporcional = 0;
        const double formato = item.formatoIcmsStRetido.value_or(0);
        estado.stRetidoCampos = formato == 1 || formato == 2;
        estado.stValorRetido = estado.stRetidoCampos;
        if (formato == 1 && item.valorIcmsStRetido == 0)
            item.valorIcmsSt = 0;
    }

    if (chaves.atualiza_base_pis_cofins) {
        item.baseCalculoPis = item.valorMercadoria + rateio.despesas - rateio.desconto;
        item.baseCalculoCofins = item.baseCalculoPis;
    }
    // This second pass replaces the plain bases just set, and runs even when
    // atualiza_base_pis_cofins is off. It must stay ahead of the PIS and COFINS values, which are
    // taken from these bases.
    if (item.valorIcmsDestacadoNfe > 0)
        CalculaBasePisCofins(item, nota, fatos, item.valorMercadoria, rateio.despesas, rateio.desconto, 0);

    if (t.tipoPisCofins == 1 || t.tipoPisCofins == 3) {
        if (chaves.atualiza_valor_pis)
            item.valorPisNfe = item.aliquotaPis * item.baseCalculoPis / 100;
        if (chaves.atualiza_valor_cofins)
            item.valorCofinsNfe = item.aliquotaCofins * item.baseCalculoCofins / 100;
    }

    if (chaves.atualiza_base_iss)
        item.baseCalculoIss = item.valorMercadoria + rateio.despesas - rateio.desconto;
    if (chaves.atualiza_valor_iss)
        item.valorIss = item.aliquotaIss * item.baseCalculoIss / 100;

    // Relief comes last because it needs the final ICMS base and rate, and it replaces the ICMS
    // value computed above. With no relief rate, a leftover relieved value is cleared.
    if (chaves.atualiza_valor_desoneracao && nota.possuiRegimeEspecial == 1 && editando) {
        if (item.aliquotaDesoneracao > 0) {
            double icms = 0;
            double desonerado = 0;
            CalculaIcmsComReducao(icms, desonerado, item.baseCalculoIcms, item.icms, item.aliquotaDesoneracao);
            item.valorIcmsNfe = icms;
            item.valorDesoneracao = desonerado;
        } else if (item.valorDesoneracao > 0) {
            item.valorDesoneracao = 0;
        }
    }
    return estado;
}

void CalculaBasePisCofins(ItemTributos& item, const CabecalhoTributos& nota, FatosTributos& fatos,
                          double valorMercadoria, double despesas, double descontos, double outros)
{
    if (nota.liminarExcluirIcmsBasePis != 1)
        return;
    FatosTributos::Deducoes d;
    // The item's own exception wins over the company's setup, which is read only without one. The
    // braces fill Deducoes by position, so both must keep the order ICMS for PIS, ICMS for COFINS,
    // fund for PIS, fund for COFINS.
    if (item.possuiExcecaoBasePisCofins == 1)
        d = {item.deduzIcmsBasePis, item.deduzIcmsBaseCofins, item.deduzFecpBasePis, item.deduzFecpBaseCofins};
    else
        d = fatos.DeducoesEmpresa(nota.empresa);
    const double base = valorMercadoria + despesas - descontos + outros;
    // With a base of 1000, ICMS 180 and fund 20, both PIS flags at 1 give 800, while COFINS with
    // only its ICMS flag gives 820.
    item.baseCalculoPis =
        base - (d.icmsPis == 1 ? item.valorIcmsDestacadoNfe : 0) - (d.fecpPis == 1 ? item.difalValorCombatePobreza : 0);
    item.baseCalculoCofins = base - (d.icmsCofins == 1 ? item.valorIcmsDestacadoNfe : 0)
                             - (d.fecpCofins == 1 ? item.difalValorCombatePobreza : 0);
}

}  // namespace zelva
