/*
 * Holds the ICMS rules of a purchase item as functions over plain structures: which CFOP and tax
 * situation are accepted, the DIFAL split between two states, the monophasic amounts and the
 * relief amount. Functions that can refuse return the message, and an empty string means accepted.
 * For a monophasic item CarregaAliquotasMonofasico must run before CalculaIcmsMonofasico, which
 * reads the rates and percentages it leaves in the item. Only the DIFAL split calls out, through
 * the RotinasDifal it is given.
 */
#include "purchasing/NotasEntradaItemIcms.h"

#include <cmath>

#include "platform/core/Decimal.h"

namespace zelva {

namespace {

// Halves go away from zero here and to the even digit in redondaValores: 2.125 becomes 2.13 here
// and 2.12 there. Swapping the two can move a result by a cent.
double redonda(double valor, int casas) { return rounded(valor, casas, Rounding::HalfAwayFromZero); }
double redondaValores(double valor, int casas) { return rounded(valor, casas, Rounding::HalfEven); }

}  // namespace

QString TipoNaturezaDosEstados(const QString& ufEmpresa, const QString& ufParceiro)
{
    // Equality is tested first, so "EX" gives "EI" only when the company's own state differs from
    // it.
    if (ufEmpresa == ufParceiro)
        return QStringLiteral("DE");
    return ufParceiro == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
}

QString RecusaTipoNaturezaCfop(const QString& ufEmpresa, const QString& ufParceiro, const QString& tipoNatureza)
{
    if (ufEmpresa == ufParceiro && tipoNatureza != QLatin1String("DE"))
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    if (ufParceiro == QLatin1String("EX") && tipoNatureza != QLatin1String("EI"))
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    // "EX" is left out because the test before has already settled it. A company in SP with a
    // partner in RJ and a "DE" CFOP ends here.
    if (ufEmpresa != ufParceiro && tipoNatureza != QLatin1String("FE") && ufParceiro != QLatin1String("EX"))
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
    return {};
}

QString VerificaAlteracaoSituacaoIcms(bool tributacaoMonofasica, bool situacao015Anterior, const QString& cst)
{
    const bool mono = cst == QLatin1String("002") || cst == QLatin1String("015") || cst == QLatin1String("053")
                      || cst == QLatin1String("061");
    if (tributacaoMonofasica && !mono)
        return QStringLiteral(
            "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação "
            "Monofásica e não pode ser modificada para outra que não seja do mesmo tipo!");
    if (!tributacaoMonofasica && mono)
        return QStringLiteral(
            "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação "
            "Monofásica e não pode ser modificada para uma que seja do tipo Monofásico. A "
            "alteração deve ser feita para uma situação tributária do mesmo tipo.");
    // Between monophasic codes only a move into or out of 015 is refused: 002 to 061 passes, 015
    // to 053 does not.
    if (mono && situacao015Anterior != (cst == QLatin1String("015")))
        return QStringLiteral(
            "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.");
    return {};
}

int TipoTributacaoIcms(const std::optional<int>& tipo) { return tipo.value_or(0); }

// Units are compared without regard to case. 2500 KG give 2.5 for TON, and 2.5 KG give 2500 for G.
// A converted quantity is never below 0, while equal units and pairs with no rule return the
// quantity as it came, sign included.
double QuantidadeUnidadeTributavel(const QString& unidade, const QString& tributavel, double quantidade)
{
    const QString u = unidade.toUpper();
    const QString t = tributavel.toUpper();
    const double positiva = quantidade > 0 ? quantidade : 0;
    if (u == t)
        return quantidade;
    if (t == QLatin1String("TON") && u == QLatin1String("KG"))
        return positiva / 1000;
    if (t == QLatin1String("G") && u == QLatin1String("KG"))
        return positiva * 1000;
    if (t == QLatin1String("KG") && u == QLatin1String("MC"))
        return positiva;
    return quantidade;
}

// Works on aba in place. Both refusals come before the first write, so a refused tab keeps its
// earlier results.
QString CalculaDifalPartilha(AbaDifal& aba, const QString& forma, RotinasDifal& rotinas)
{
    double partilha = aba.partilha.value_or(0);
    // An empty share and a share of 0 both mean 100: the whole amount goes to the destination.
    if (partilha == 0)
        partilha = 100;
    if (partilha < 0 || partilha > 100)
        return QStringLiteral("Atenção! O Percentual Partilha deve estar entre 0 e 100%. Por favor verifique!");
    const double pobreza = aba.pobreza.value_or(0) > 0 ? *aba.pobreza : 0;
    const double destino = aba.aliquotaDestino.value_or(0);
    const double inter = aba.aliquotaInterestadual.value_or(0);
    const double reducao = aba.reducaoDestino.value_or(0);
    const double b = aba.baseIcms;
    // Without both rates there is nothing to split: the three amounts become 0, while baseDestino
    // keeps its value.
    if (destino <= 0 || inter <= 0) {
        aba.valorInicio = aba.valorDestino = aba.valorPobreza = 0;
        return {};
    }
    // Unlike the case above, an item with no goods value keeps the amounts it had.
    if (aba.valorMercadoria <= 0)
        return {};
    const bool unica = forma == QLatin1String("U");
    // The combined rate as a fraction: 18 plus 2 of pobreza give 0.20. If the sum reaches 1 while
    // the destination rate alone does not, pobreza is dropped: 99 plus 2 would be 1.01, so 0.99 is
    // used.
    double f = (pobreza + destino) / 100;
    if (f >= 1 && destino < 100)
        f = destino / 100;
    // Protects the division by 1 - f further down, and so tests only the cases that get there: a
    // form other than "U" with a reduction or a pobreza rate.
    if (!unica && (reducao > 0 || pobreza > 0) && f >= 1)
        return QStringLiteral(
            "Atenção! A Alíquota UF Término deve ser menor que 100% para a Base Dupla. "
            "Por favor verifique!");

    // The three calls form a chain: the difference goes into Base, and the base into Valor. The
    // ICMS base is passed where the routines take the goods value.
    const double dif = rotinas.Diferencial(destino, inter);
    const double w = rotinas.Base(forma, b, dif, inter, destino, 0, 0);
    double q = rotinas.Valor(forma, b, dif, inter, destino, w);
    const double icmsOrigem = redondaValores(inter * b / 100, 2);
    if (unica) {
        aba.baseDestino = w;
        // The reduction lowers a working base only; baseDestino keeps the full one. With w 1000,
        // reduction 10, rates 18 and 12 and an ICMS base of 1000: 900 at 18% is 162, less 120
        // gives 42. A share of 40 then gives 16.80 to the destination and 25.20 to the origin.
        if (reducao > 0) {
            const double r = redonda(w - reducao * w / 100, 2);
            q = redondaValores(destino / 100 * r, 2) - icmsOrigem;
        }
        aba.valorDestino = redondaValores(partilha / 100 * q, 2);
        aba.valorInicio = redondaValores((100 - partilha) / 100 * q, 2);
        aba.valorPobreza = pobreza <= 0 ? 0 : redondaValores(aba.baseDestino * (pobreza / 100), 2);
        return {};
    }
    if (reducao <= 0 && pobreza <= 0) {
        aba.baseDestino = w;
    } else {
        // The origin's ICMS is taken out, the reduction applied, and the result grossed up by the
        // combined rate. With a base of 1000, rates 12 and 18 and reduction 10: 880, then 792,
        // then 792 / 0.82 = 965.85; 18% of that is 173.85, less 120 leaves 53.85.
        double r = redondaValores(b - icmsOrigem, 2);
        if (reducao > 0)
            r = redondaValores(r - reducao * r / 100, 2);
        const double base = redondaValores(r / (1 - f), 2);
        aba.baseDestino = base;
        q = redondaValores(base * f, 2) - icmsOrigem;
    }
    // Pobreza is taken from the ICMS base and comes out of q before the split. With a base of
    // 1000, rates 12 and 18, pobreza 2 and no reduction, q is 100 and pobreza 20; a share of 40
    // splits the remaining 80 into 32 and 48.
    aba.valorPobreza = pobreza <= 0 ? 0 : redondaValores(b * (pobreza / 100), 2);
    aba.valorDestino = redondaValores(partilha * (q - aba.valorPobreza) / 100, 2);
    // Found by subtraction, so the two shares add up to the amount split whatever the rounding
    // did.
    aba.valorInicio = redondaValores((q - aba.valorPobreza) - aba.valorDestino, 2);
    return {};
}

// The empty test must stay first, as front() needs at least one character.
bool AbaDifalVisivel(const QString& cfop) { return !cfop.isEmpty() && (cfop.front() == u'2' || cfop.front() == u'3'); }

namespace {

using E = EstadoMonofasico;

// The cases of the monophasic codes, by column: 02, 15, 53, 61 and a code
// that is not monophasic.
struct LinhaMonofasico {
    CampoMonofasico campo;
    EstadoMonofasico casos[5];
};
// The order of the columns is fixed by the switch in EstadoPorSituacao. A new code needs a column
// in each row, a larger casos array and a case there. For example, Reducao is Ligado for code 15
// and Desligado for 61.
constexpr LinhaMonofasico kMatrizMonofasico[] = {
    {CampoMonofasico::Reducao, {E::Desligado, E::Ligado, E::Desligado, E::Desligado, E::Mantido}},
    {CampoMonofasico::Diferido, {E::Desligado, E::Desligado, E::Ligado, E::Desligado, E::Mantido}},
    {CampoMonofasico::Desoneracao, {E::Desligado, E::Desligado, E::Desligado, E::Desligado, E::Ligado}},
    {CampoMonofasico::BaseIcms, {E::Mantido, E::Mantido, E::Mantido, E::Desligado, E::Ligado}},
    {CampoMonofasico::IcmsDestacado, {E::Mantido, E::Mantido, E::Mantido, E::Desligado, E::Mantido}},
    {CampoMonofasico::BaseDiferencial, {E::Desligado, E::Desligado, E::Desligado, E::Desligado, E::Ligado}},
    {CampoMonofasico::TaxaDiferencial, {E::Desligado, E::Desligado, E::Desligado, E::Desligado, E::Mantido}},
    {CampoMonofasico::CaixasRetencao, {E::Desligado, E::Ligado, E::Desligado, E::Desligado, E::Mantido}},
    {CampoMonofasico::QBCMonoReten, {E::Desligado, E::CaixaColorida, E::Caixa, E::Caixa, E::Desligado}},
    {CampoMonofasico::AdRemICMSReten, {E::Desligado, E::Ligado, E::Desligado, E::Desligado, E::Desligado}},
    {CampoMonofasico::VICMSMonoReten, {E::Desligado, E::CaixaColorida, E::Caixa, E::Caixa, E::Desligado}},
    {CampoMonofasico::PercentualDestino, {E::Desligado, E::Ligado, E::Desligado, E::Desligado, E::Desligado}},
    {CampoMonofasico::CaixasRetido, {E::Desligado, E::Desligado, E::Desligado, E::Ligado, E::Mantido}},
    {CampoMonofasico::QBCMonoRet, {E::Desligado, E::Caixa, E::Caixa, E::CaixaColorida, E::Desligado}},
    {CampoMonofasico::AdRemICMSRet, {E::Desligado, E::Desligado, E::Desligado, E::Ligado, E::Desligado}},
    {CampoMonofasico::VICMSMonoRet, {E::Desligado, E::Caixa, E::Caixa, E::CaixaColorida, E::Desligado}},
};

}  // namespace

EstadoMonofasico EstadoPorSituacao(CampoMonofasico campo, int caso)
{
    int coluna = 0;
    switch (caso) {
    case 2: coluna = 0; break;
    case 15: coluna = 1; break;
    case 53: coluna = 2; break;
    case 61: coluna = 3; break;
    case 0: coluna = 4; break;
    // A case with no column leaves the control as it is, and so does a field with no row.
    default: return E::Mantido;
    }
    for (const LinhaMonofasico& linha : kMatrizMonofasico)
        if (linha.campo == campo)
            return linha.casos[coluna];
    return E::Mantido;
}

// "015" gives 15 and "061" gives 61. Text that is empty or not a number gives 0, the column of
// codes that are not monophasic.
int CasoMonofasico(const QString& cst) { return cst.right(2).toInt(); }

namespace {

void zeraRetidos(ItemMonofasico& i) { i.qBCMonoRet = i.adRemICMSRet = i.vICMSMonoRet = 0; }
void zeraRetencao(ItemMonofasico& i) { i.qBCMonoReten = i.adRemICMSReten = i.vICMSMonoReten = 0; }
void zeraOperacao(ItemMonofasico& i) { i.vICMSMonoOp = i.vICMSMonoDif = 0; }
void zeraMistura(ItemMonofasico& i) { i.percentualIndiceMistura = i.percentualDestino = 0; }

}  // namespace

void CarregaAliquotasMonofasico(ItemMonofasico& item, bool monofasica, int caso, const AliquotasMonofasico& a)
{
    if (!monofasica) {
        item.icms = 0;
        item.motRedAdRem = 9;
        zeraRetencao(item);
        zeraRetidos(item);
        zeraOperacao(item);
        zeraMistura(item);
        return;
    }
    switch (caso) {
    case 2:
        item.icms = a.aliquota;
        item.motRedAdRem = 9;
        zeraRetencao(item);
        zeraRetidos(item);
        zeraOperacao(item);
        zeraMistura(item);
        break;
    case 15:
        // The reduction is already inside the stored rate: 1.5 with a reduction of 10 gives 1.35.
        // reducaoIcms is kept beside it, but CalculaIcmsMonofasico does not apply it again.
        item.icms = redonda(a.aliquota - a.aliquota * a.reducao / 100, 4);
        item.adRemICMSReten = redonda(a.adRemReten, 4);
        item.reducaoIcms = a.reducao;
        item.motRedAdRem = a.motivo;
        item.percentualIndiceMistura = a.mistura;
        item.percentualDestino = a.destino;
        // Only the groups this code does not use are zeroed; zeraRetencao or zeraMistura here
        // would wipe what was just loaded.
        zeraRetidos(item);
        zeraOperacao(item);
        break;
    case 53:
        // Here the rate stays whole, and the reduction is merely recorded with it.
        item.icms = a.aliquota;
        item.reducaoIcms = a.reducao;
        item.icmsDiferido = a.diferido;
        item.motRedAdRem = 9;
        zeraMistura(item);
        zeraRetencao(item);
        zeraRetidos(item);
        zeraOperacao(item);
        break;
    case 61:
        item.icms = 0;
        // Only the rate is loaded; the retained quantity and value are left for
        // CalculaIcmsMonofasico, so zeraRetidos is not called.
        item.adRemICMSRet = a.adRemRet;
        item.motRedAdRem = 9;
        zeraMistura(item);
        zeraRetencao(item);
        zeraOperacao(item);
        break;
    default: break;
    }
}

void CalculaIcmsMonofasico(ItemMonofasico& item, int caso, double quantidade, const CaixasMonofasico& caixas,
                           const QString& produtoAnp)
{
    // Cleared ahead of the switch, so this happens for a case it does not list as well.
    item.baseDiferencialAliquota = 0;
    item.valorIcmsDestacadoNfe = 0;
    switch (caso) {
    case 2:
        // A ticked box keeps the amount the item already has, and the amounts after it are worked
        // out from that one. The base must therefore come first in each case.
        if (!caixas.baseIcms)
            item.baseCalculoIcms = quantidade;
        if (!caixas.valorIcms)
            item.valorIcmsNfe = redonda(item.icms * item.baseCalculoIcms, 2);
        break;
    case 15: {
        const double mistura = item.percentualIndiceMistura / 100;
        // With a quantity of 1000 and a mixture of 14 the base is 860. The retained quantity below
        // starts from that base: 860 / 0.86 * 0.14 = 140.
        if (!caixas.baseIcms)
            item.baseCalculoIcms = redonda(quantidade - quantidade * mistura, 4);
        if (!caixas.valorIcms)
            item.valorIcmsNfe = redonda(item.icms * item.baseCalculoIcms, 2);
        if (!caixas.qBCMonoReten)
            item.qBCMonoReten = redonda(mistura * (item.baseCalculoIcms / (1 - mistura)), 2);
        if (!caixas.vICMSMonoReten)
            item.vICMSMonoReten = redonda(item.adRemICMSReten * item.qBCMonoReten, 2);
        const bool misturado = produtoAnp == QLatin1String("420102004") || produtoAnp == QLatin1String("420102005")
                               || produtoAnp == QLatin1String("420105001");
        // The box is tested again because this step multiplies the amount already there: without
        // the test, a kept amount would shrink at each run.
        if (item.percentualDestino > 0 && misturado && !caixas.vICMSMonoReten) {
            // A value above 1 is read as a percentage and one up to 1 as a fraction: 50 and 0.5
            // both turn 30.00 into 15.00.
            const double d = item.percentualDestino > 1 ? 100 : 1;
            item.vICMSMonoReten = redonda(item.percentualDestino / d * item.vICMSMonoReten, 2);
        }
        break;
    }
    case 53:
        if (!caixas.baseIcms)
            item.baseCalculoIcms = quantidade;
        // A rate of 1.2 on 1000 gives 1200 for the operation; 25 deferred takes off 300 and leaves
        // 900 as the item's ICMS.
        item.vICMSMonoOp = redonda(item.icms * item.baseCalculoIcms, 2);
        item.vICMSMonoDif = item.icmsDiferido <= 0 ? 0 : redonda(item.vICMSMonoOp * item.icmsDiferido / 100, 2);
        if (!caixas.valorIcms)
            item.valorIcmsNfe = redonda(item.vICMSMonoOp - item.vICMSMonoDif, 2);
        break;
    case 61:
        // Base and value are 0 for this code whatever the boxes say; its amounts live in the
        // retained fields.
        item.baseCalculoIcms = 0;
        item.valorIcmsNfe = 0;
        if (!caixas.qBCMonoRet)
            item.qBCMonoRet = quantidade;
        if (!caixas.vICMSMonoRet)
            item.vICMSMonoRet = redonda(item.adRemICMSRet * item.qBCMonoRet, 2);
        break;
    default: break;
    }
}

namespace {

enum class Formula { Simples, Gross, GrossReduzida };

void comMotivo(ItemDesoneracao& item, Formula f, int motivo, const QString& ajuste)
{
    const double a = item.aliquota / 100;
    const double vm = item.valorMercadoria;
    switch (f) {
    case Formula::Simples: item.valor = a * item.baseIcms; break;
    case Formula::Gross: item.valor = vm / (1 - a) * a; break;
    case Formula::GrossReduzida: item.valor = (1 - a * (1 - item.reducaoIcms / 100)) * vm / (1 - a) - vm; break;
    }
    // A result of 0 or less is stored, but the reason and the adjustment code stay as they were.
    if (item.valor > 0) {
        item.motivo = motivo;
        if (f != Formula::Simples)
            item.codigoAjuste = ajuste;
    }
}

void limpa(ItemDesoneracao& item)
{
    // An item with no relief value is left whole, including a reason or code it may carry.
    if (item.valor > 0) {
        item.valor = 0;
        item.motivo.reset();
        item.codigoAjuste.clear();
    }
}

// The tax types once the benefit gate and the resolution test have passed.
void porTipo(ItemDesoneracao& item, const CondicoesDesoneracao& c, const QString& ajuste)
{
    // Types other than 1 take the full gross-up. Type 1 takes it only with diferimento 1; the
    // reduced formula needs diferimento 0, tipoReducao of at least 1 and a reduction above 0. What
    // remains is cleared.
    if (c.tipoTributacao != 1) {
        comMotivo(item, Formula::Gross, 9, ajuste);
    } else if (c.diferimento != 0 || c.tipoReducao < 1) {
        if (c.diferimento == 1)
            comMotivo(item, Formula::Gross, 9, ajuste);
        else
            limpa(item);
    } else if (item.reducaoIcms > 0) {
        comMotivo(item, Formula::GrossReduzida, 9, ajuste);
    } else {
        limpa(item);
    }
}

}  // namespace

QString CalculaDesoneracaoIcms(ItemDesoneracao& item, const CondicoesDesoneracao& c)
{
    const QString& m = c.metodo;
    const bool conhecido = m == QLatin1String("METODO_M") || m == QLatin1String("METODO_E")
                           || m == QLatin1String("METODO_H") || m == QLatin1String("METODO_O")
                           || m == QLatin1String("METODO_P");
    // Comes before any write, so a refusal leaves the item as it was.
    if (conhecido && item.aliquota >= 100)
        return QStringLiteral("Atenção! A Alíquota de Desoneração deve ser menor que 100%. Por favor verifique!");
    // The item's own code wins over the default. It is copied here, before limpa can clear the
    // field.
    const QString ajuste = item.codigoAjuste.isEmpty() ? c.ajustePadrao : item.codigoAjuste;
    item.liberaValor = 0;
    if (!conhecido)
        return {};
    const bool suframaOuOrgao = m == QLatin1String("METODO_M") || m == QLatin1String("METODO_H");
    if (suframaOuOrgao) {
        // Needs the text, a validity date and an entry no later than that date; the last day still
        // counts.
        const bool suframaValida =
            !c.suframa.isEmpty() && c.dataValidadeSuframa && c.dataEntrada <= *c.dataValidadeSuframa;
        if (suframaValida || c.orgaoPublico == 1) {
            // Reason 8 is for a public body with no suframa text; the other cases that get here
            // take 7. The benefit conditions further down are not asked.
            comMotivo(item, Formula::Simples, c.orgaoPublico == 1 && c.suframa.isEmpty() ? 8 : 7, ajuste);
            return {};
        }
    } else if ((m == QLatin1String("METODO_O") || m == QLatin1String("METODO_P")) && !c.suframa.isEmpty()) {
        // For these two methods a filled suframa ends the calculation with the item's current
        // relief untouched.
        return {};
    }
    // The three conditions must hold together; otherwise a relief from an earlier calculation is
    // removed.
    const bool gate = c.exigeBeneficio == 1 && item.aliquota > 0 && c.possuiBeneficio;
    if (!gate) {
        limpa(item);
        return {};
    }
    if (m == QLatin1String("METODO_M")) {
        // METODO_M without a resolution takes the rate straight on the ICMS base; with one it
        // follows the tax type like the others.
        if (item.possuiResolucao == 0)
            comMotivo(item, Formula::Simples, 9, ajuste);
        else
            porTipo(item, c, ajuste);
        return {};
    }
    // The other methods go on only with a resolution flag of 1, and without it the item keeps its
    // values instead of being cleared.
    if (item.possuiResolucao != 1)
        return {};
    porTipo(item, c, ajuste);
    return {};
}

}  // namespace zelva
