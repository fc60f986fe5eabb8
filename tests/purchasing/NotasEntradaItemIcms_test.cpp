// The ICMS rules of an item on their own cases: the CFOP kinds the note's
// states allow, the ICMS code guard, the taxable unit, the DIFAL share,
// the monophasic fuel ICMS and the relieved ICMS.
#include "purchasing/NotasEntradaItemIcms.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zelva {
namespace {

// Equal states need DE, a partner in EX needs EI, and two different states need FE. The refusal
// names the kind that was needed and not the one given, so DE and EI between RS and PR meet the
// same message.
TEST(ItemIcms, CfopKindFollowsTheNotesStates)
{
    struct Caso {
        const char *empresa, *parceiro, *tipo;
        const char* recusa;
    } casos[] = {
        {"RS", "RS", "DE", ""},
        {"RS", "RS", "FE", "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
        {"RS", "EX", "EI", ""},
        {"RS", "EX", "FE", "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
        {"RS", "PR", "FE", ""},
        {"RS", "PR", "DE", "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
        {"RS", "PR", "EI", "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
    };
    // State and kind codes are plain ASCII, but the messages carry accents; fromLatin1 would turn
    // each accented letter of a UTF-8 text into two characters and the comparison would fail.
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaTipoNaturezaCfop(QString::fromLatin1(c.empresa), QString::fromLatin1(c.parceiro),
                                         QString::fromLatin1(c.tipo)),
                  QString::fromUtf8(c.recusa))
            << c.empresa << c.parceiro << c.tipo;
    EXPECT_EQ(TipoNaturezaDosEstados(QStringLiteral("RS"), QStringLiteral("RS")), QStringLiteral("DE"));
    EXPECT_EQ(TipoNaturezaDosEstados(QStringLiteral("RS"), QStringLiteral("EX")), QStringLiteral("EI"));
    EXPECT_EQ(TipoNaturezaDosEstados(QStringLiteral("RS"), QStringLiteral("PR")), QStringLiteral("FE"));
}

// The guard gets whether the present code is monophasic, whether it is 015, and the new code.
// Crossing between monophasic and ordinary is refused both ways. Among the monophasic codes a move
// into or out of 015 is refused too, while 015 to itself and 002 to 053 pass.
TEST(ItemIcms, IcmsCodeGuardKeepsMonophasicAndOrdinaryApart)
{
    const QString paraMonofasica = QStringLiteral(
        "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode "
        "ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação "
        "tributária do mesmo tipo.");
    const QString deMonofasica = QStringLiteral(
        "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
        "modificada para outra que não seja do mesmo tipo!");
    const QString de015 = QStringLiteral(
        "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.");
    struct Caso {
        const char* de;
        const char* para;
        QString recusa;
    } casos[] = {{"060", "061", paraMonofasica},
                 {"002", "015", de015},
                 {"002", "053", {}},
                 {"015", "002", de015},
                 {"015", "015", {}},
                 {"002", "000", deMonofasica},
                 {"000", "020", {}}};
    for (const Caso& c : casos) {
        const QString de = QString::fromLatin1(c.de);
        // The monophasic codes are spelled out here because the guard takes the flag from its
        // caller and is not given the old code.
        const bool mono = de == QLatin1String("002") || de == QLatin1String("015") || de == QLatin1String("053")
                          || de == QLatin1String("061");
        EXPECT_EQ(VerificaAlteracaoSituacaoIcms(mono, de == QLatin1String("015"), QString::fromLatin1(c.para)),
                  c.recusa)
            << c.de << " -> " << c.para;
    }
}

// The 0 keeps a missing type apart from type 1, which selects formulas of its own in the relieved
// ICMS.
TEST(ItemIcms, CodeWithoutTaxTypeIsNotTakenAsTaxed)
{
    EXPECT_EQ(TipoTributacaoIcms(std::nullopt), 0);
    EXPECT_EQ(TipoTributacaoIcms(1), 1);
}

// 2500 KG are 2.5 TON and 2 KG are 2000 G, in upper or lower case. Equal units pass through, and
// so does a pair with no conversion, such as 7 UN against L. The negative quantity comes back as
// 0.
TEST(ItemIcms, QuantityInTheTaxableUnit)
{
    struct Caso {
        const char *unidade, *tributavel;
        double quantidade, esperada;
    } casos[] = {{"kg", "TON", 2500, 2.5}, {"KG", "TON", 0, 0},    {"KG", "KG", 2500, 2500}, {"KG", "G", 2, 2000},
                 {"MC", "KG", -3, 0},      {"L", "L", 1000, 1000}, {"KG", "ton", 2500, 2.5}, {"UN", "L", 7, 7}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(QuantidadeUnidadeTributavel(QString::fromLatin1(c.unidade), QString::fromLatin1(c.tributavel),
                                                     c.quantidade),
                         c.esperada)
            << c.unidade << "/" << c.tributavel;
}

// The database routines as the stand-in computes them, the base fixed
// where a case fixes it.
struct RotinasFixas final : RotinasDifal {
    // When set, Base gives this figure whatever its arguments, so a case can pin the base and test
    // what is built on it.
    std::optional<double> baseFixa;
    // Counts calls of Base alone, to show when a calculation returned before asking for one.
    int chamadas = 0;
    double Diferencial(double a, double b) override { return std::abs(a - b); }
    double Base(const QString& forma, double vm, double, double origem, double interno, double, double) override
    {
        ++chamadas;
        if (baseFixa)
            return *baseFixa;
        // The double base: with 1000, origin 12 and internal 20 it is 880 / 0.80 = 1100. Nothing
        // is rounded to cents here, so the tests compare within 0.001. Doubles raise no error for
        // an internal rate of 100, unlike the database, so a refusal has to come before this call.
        return forma == QLatin1String("D") ? (vm - vm * origem / 100) / (1 - interno / 100) : vm;
    }
    double Valor(const QString& forma, double vm, double dif, double origem, double interno, double base) override
    {
        // D takes the internal ICMS on the grossed-up base less the origin's on the merchandise,
        // 1100 * 20 % - 120 = 100. Other methods apply the difference to the base, 1000 * 6.2 % =
        // 62.
        return forma == QLatin1String("D") ? base * interno / 100 - vm * origem / 100 : base * dif / 100;
    }
};

// A tab with 1000 of merchandise and an interstate rate of 12. The arguments are optional values
// so that a case can leave a box empty; an empty share comes out as 100 in the cases below.
AbaDifal aba(std::optional<double> partilha, std::optional<double> reducao = 0, std::optional<double> pobreza = 2,
             std::optional<double> destino = 18)
{
    AbaDifal a;
    a.aliquotaDestino = destino;
    a.aliquotaInterestadual = 12;
    a.reducaoDestino = reducao;
    a.partilha = partilha;
    a.pobreza = pobreza;
    a.baseIcms = 1000;
    a.valorMercadoria = 1000;
    return a;
}

// For D the destination rate and the fund add up to 20, the ICMS is 1100 * 20 % - 120 = 100, and
// taking off the fund of 20 leaves 80 to share: 48 and 32 at 60 %. For U the reduction of 10 %
// brings 18 to 16.2; with the fund that is 18.2, or 6.2 above the interstate rate, and 62 less 20
// leaves 42.
TEST(ItemIcms, DifalShareBetweenStatesAndPovertyFund)
{
    struct Caso {
        const char* nome;
        const char* forma;
        AbaDifal entrada;
        std::optional<double> baseFixa;
        double base, destino, inicio, pobreza;
    } casos[] = {
        {"dupla", "D", aba(100), {}, 1100, 80, 0, 20},
        {"dupla, partilha 60", "D", aba(60), {}, 1100, 48, 32, 20},
        {"dupla, partilha vazia", "D", aba(std::nullopt), {}, 1100, 80, 0, 20},
        {"única com redução", "U", aba(100, 10), 1000, 1000, 42, 0, 20},
    };
    for (Caso& c : casos) {
        RotinasFixas r;
        // The pinned base goes to the routines and not to the tab, where baseDestino is a result.
        r.baseFixa = c.baseFixa;
        AbaDifal a = c.entrada;
        EXPECT_EQ(CalculaDifalPartilha(a, QString::fromLatin1(c.forma), r), QString()) << c.nome;
        EXPECT_NEAR(a.baseDestino, c.base, 0.001) << c.nome;
        EXPECT_NEAR(a.valorDestino, c.destino, 0.001) << c.nome;
        EXPECT_NEAR(a.valorInicio, c.inicio, 0.001) << c.nome;
        EXPECT_NEAR(a.valorPobreza, c.pobreza, 0.001) << c.nome;
    }
}

// With 18 and 90 added up the divisor would be 1 - 1.08 and the base negative, so the fund is left
// out of it. The fund is still charged on the item's 1000 and not on the grossed-up base.
TEST(ItemIcms, DifalPovertyFundAboveTheDestinationRateGrossesUpByTheDestinationAlone)
{
    RotinasFixas r;
    AbaDifal a = aba(100, 0, 90);
    EXPECT_EQ(CalculaDifalPartilha(a, QStringLiteral("D"), r), QString());
    // f 1.08 becomes 0.18: 880 / 0.82; the fund is still 90 % of B.
    EXPECT_NEAR(a.baseDestino, 1073.17, 0.001);
    EXPECT_NEAR(a.valorPobreza, 900, 0.001);
}

// A destination rate of 0 is enough to count as no rates, even with the interstate rate of 12 and
// a fund of 2 in place.
TEST(ItemIcms, DifalWithoutRatesZeroesTheValuesAndLeavesTheBase)
{
    RotinasFixas r;
    AbaDifal a = aba(100, 0, 2, 0);
    // Figures other than zero, so that a cleared value and an untouched base can be told from the
    // defaults.
    a.baseDestino = 555;
    a.valorDestino = a.valorInicio = a.valorPobreza = 9;
    EXPECT_EQ(CalculaDifalPartilha(a, QStringLiteral("D"), r), QString());
    EXPECT_EQ(a.baseDestino, 555);
    EXPECT_EQ(a.valorDestino + a.valorInicio + a.valorPobreza, 0);
    EXPECT_EQ(r.chamadas, 0);
}

// The share may run from 0 to 100. Method D divides by 1 less the destination rate, so that rate
// has to stay below 100: at 100 the divisor is zero and at 120 negative.
TEST(ItemIcms, DifalRefusesAShareOutsideItsRangeAndADestinationRateTheDoubleBaseCannotDivideBy)
{
    struct Caso {
        AbaDifal entrada;
        const char* recusa;
    } casos[] = {
        {aba(-10), "Atenção! O Percentual Partilha deve estar entre 0 e 100%. Por favor verifique!"},
        {aba(120), "Atenção! O Percentual Partilha deve estar entre 0 e 100%. Por favor verifique!"},
        {aba(100, 0, 2, 100),
         "Atenção! A Alíquota UF Término deve ser menor que 100% para a Base Dupla. Por favor "
         "verifique!"},
        {aba(100, 0, 2, 120),
         "Atenção! A Alíquota UF Término deve ser menor que 100% para a Base Dupla. Por favor "
         "verifique!"},
    };
    for (Caso& c : casos) {
        RotinasFixas r;
        AbaDifal a = c.entrada;
        // Four different figures in the results; their sum of 10 is checked after the refusal.
        a.baseDestino = 1;
        a.valorDestino = 2;
        a.valorInicio = 3;
        a.valorPobreza = 4;
        EXPECT_EQ(CalculaDifalPartilha(a, QStringLiteral("D"), r), QString::fromUtf8(c.recusa));
        EXPECT_EQ(a.baseDestino + a.valorDestino + a.valorInicio + a.valorPobreza, 10) << "values left as they were";
    }
}

// The first digit decides: 2 and 3 show the tab, 1 hides it, and so does a missing CFOP.
TEST(ItemIcms, DifalTabIsForInterstateEntriesAndImports)
{
    EXPECT_FALSE(AbaDifalVisivel(QStringLiteral("1102")));
    EXPECT_TRUE(AbaDifalVisivel(QStringLiteral("2102")));
    EXPECT_TRUE(AbaDifalVisivel(QStringLiteral("3101")));
    EXPECT_FALSE(AbaDifalVisivel(QString()));
}

// Mantido is an answer of its own and not the same as Desligado: the ICMS base is turned off at 61
// but left alone at 2.
TEST(ItemIcms, MonophasicCasesSetTheirControls)
{
    using C = CampoMonofasico;
    using E = EstadoMonofasico;
    struct Caso {
        C campo;
        int caso;
        E estado;
    } casos[] = {{C::Reducao, 15, E::Ligado},
                 {C::Reducao, 0, E::Mantido},
                 {C::Diferido, 53, E::Ligado},
                 {C::Desoneracao, 0, E::Ligado},
                 {C::BaseIcms, 61, E::Desligado},
                 {C::BaseIcms, 2, E::Mantido},
                 {C::QBCMonoReten, 15, E::CaixaColorida},
                 {C::QBCMonoReten, 53, E::Caixa},
                 {C::VICMSMonoRet, 61, E::CaixaColorida},
                 {C::AdRemICMSRet, 61, E::Ligado},
                 {C::PercentualDestino, 2, E::Desligado},
                 {C::Reducao, 41, E::Mantido}};
    for (const Caso& c : casos)
        EXPECT_EQ(EstadoPorSituacao(c.campo, c.caso), c.estado) << int(c.campo) << "/" << c.caso;
    // The code is read as a number, so 015 gives 15; one that is not a number gives 0, which the
    // table above also covers, instead of failing.
    EXPECT_EQ(CasoMonofasico(QStringLiteral("015")), 15);
    EXPECT_EQ(CasoMonofasico(QStringLiteral("0XY")), 0);
}

// One item goes through three loads, so each has to clear what the one before put in. At 15 the
// own rate is 1.5 less 10 %, or 1.35, and the retention's rate is rounded to four decimals.
TEST(ItemIcms, MonophasicRatesLoadByCase)
{
    const AliquotasMonofasico a{.aliquota = 1.5,
                                .adRemReten = 1.23456,
                                .adRemRet = 1.4,
                                .reducao = 10,
                                .diferido = 50,
                                .destino = 40,
                                .mistura = 27,
                                .motivo = 1};
    ItemMonofasico item;
    // An amount left from an earlier code; the load at 15 has to zero it, or it would stay on an
    // item that has another kind of retention.
    item.vICMSMonoRet = 7;
    CarregaAliquotasMonofasico(item, true, 15, a);
    EXPECT_DOUBLE_EQ(item.icms, 1.35);
    EXPECT_DOUBLE_EQ(item.adRemICMSReten, 1.2346);
    EXPECT_EQ(item.motRedAdRem, 1);
    EXPECT_DOUBLE_EQ(item.percentualIndiceMistura, 27);
    EXPECT_EQ(item.vICMSMonoRet, 0);

    // At 61 the own rate and the blend go back to 0, and the rate retained earlier comes in whole,
    // 1.4, without the 10 % reduction.
    CarregaAliquotasMonofasico(item, true, 61, a);
    EXPECT_EQ(item.icms, 0);
    EXPECT_DOUBLE_EQ(item.adRemICMSRet, 1.4);
    EXPECT_EQ(item.percentualIndiceMistura, 0);

    // With the flag false the rate is dropped even at 61, and the reason becomes 9 instead of the
    // 1 that was handed in.
    CarregaAliquotasMonofasico(item, false, 61, a);
    EXPECT_EQ(item.adRemICMSRet, 0);
    EXPECT_EQ(item.motRedAdRem, 9);
}

// A blend of 27 % splits 1000 units into 730 for the own operation and 270 for the retention: 730
// * 1.35 = 985.5 and 270 * 1.5 = 405. A differential-rate base left on the item is zeroed.
TEST(ItemIcms, MonophasicQuantitiesAndValues)
{
    ItemMonofasico blend;
    blend.icms = 1.35;
    blend.percentualIndiceMistura = 27;
    blend.adRemICMSReten = 1.5;
    blend.baseDiferencialAliquota = 10;
    CalculaIcmsMonofasico(blend, 15, 1000, {}, QStringLiteral("320102001"));
    EXPECT_DOUBLE_EQ(blend.baseCalculoIcms, 730);
    EXPECT_DOUBLE_EQ(blend.qBCMonoReten, 270);
    EXPECT_DOUBLE_EQ(blend.valorIcmsNfe, 985.5);
    EXPECT_DOUBLE_EQ(blend.vICMSMonoReten, 405);
    EXPECT_EQ(blend.baseDiferencialAliquota, 0);

    // The destination share of the agency's blended fuels: above 1 a
    // percentage, up to 1 a fraction.
    struct Caso {
        // The share is taken on the retention of 405: 2 gives 8.10, and both 50 and 0.5 give
        // 202.50. Code 320102001 is outside the list, so its 50 changes nothing.
        double destino;
        const char* anp;
        double retencao;
    } casos[] = {
        {2, "420102004", 8.10}, {50, "420102004", 202.50}, {0.5, "420105001", 202.50}, {50, "320102001", 405.00}};
    for (const Caso& c : casos) {
        // The copy brings along the 405 already computed; the expected values hold because the
        // retention is worked out afresh from the quantity.
        ItemMonofasico i = blend;
        i.percentualDestino = c.destino;
        CalculaIcmsMonofasico(i, 15, 1000, {}, QString::fromLatin1(c.anp));
        EXPECT_DOUBLE_EQ(i.vICMSMonoReten, c.retencao) << c.destino << " " << c.anp;
    }

    ItemMonofasico diferido;
    diferido.icms = 1.5;
    diferido.icmsDiferido = 50;
    // The whole operation is 1000 * 1.5 = 1500; deferring 50 % takes 750 off and leaves 750 as the
    // note's ICMS.
    CalculaIcmsMonofasico(diferido, 53, 1000, {}, {});
    EXPECT_DOUBLE_EQ(diferido.vICMSMonoOp, 1500);
    EXPECT_DOUBLE_EQ(diferido.vICMSMonoDif, 750);
    EXPECT_DOUBLE_EQ(diferido.valorIcmsNfe, 750);

    // Retained earlier: the own operation is cleared whatever its boxes say.
    ItemMonofasico retido;
    retido.baseCalculoIcms = 5;
    retido.valorIcmsNfe = 6;
    retido.adRemICMSRet = 1.5;
    CalculaIcmsMonofasico(retido, 61, 1000, {.baseIcms = true, .valorIcms = true}, {});
    EXPECT_EQ(retido.baseCalculoIcms + retido.valorIcmsNfe, 0);
    EXPECT_DOUBLE_EQ(retido.vICMSMonoRet, 1500);

    // A checked box leaves its value to the user.
    ItemMonofasico proprio;
    proprio.icms = 1.5;
    proprio.baseCalculoIcms = 900;
    // The typed 900 stands instead of the quantity of 1000. The value's own box is not checked, so
    // it is still computed, from that base: 900 * 1.5 = 1350.
    CalculaIcmsMonofasico(proprio, 2, 1000, {.baseIcms = true}, {});
    EXPECT_DOUBLE_EQ(proprio.baseCalculoIcms, 900);
    EXPECT_DOUBLE_EQ(proprio.valorIcmsNfe, 1350);
}

// Conditions that let the relief through; a test then changes single fields to close the gate or
// to reach another formula.
CondicoesDesoneracao condicoes(const char* metodo, int tipo)
{
    CondicoesDesoneracao c;
    c.metodo = QString::fromLatin1(metodo);
    c.exigeBeneficio = 1;
    c.possuiBeneficio = true;
    c.tipoTributacao = tipo;
    c.ajustePadrao = QStringLiteral("RS10000001");
    return c;
}

// Merchandise value and ICMS base differ, 1000 and 600, so a result tells which of them its
// formula used. liberaValor starts at 1 so that its unchecking can be seen.
ItemDesoneracao item(double aliquota, int resolucao = 1)
{
    ItemDesoneracao i;
    i.aliquota = aliquota;
    i.possuiResolucao = resolucao;
    i.valorMercadoria = 1000;
    i.baseIcms = 600;
    i.liberaValor = 1;
    return i;
}

// Exempt and deferred items give 1000 / 0.88 * 0.12 = 136.36. A taxed one with a reduction of 40 %
// gives (1 - 0.12 * 0.6) * 1000 / 0.88 - 1000 = 54.55. METODO_M without a resolution takes the
// plain 600 * 12 % = 72.
TEST(ItemIcms, RelievedIcmsFormulasByTaxType)
{
    struct Caso {
        const char* nome;
        CondicoesDesoneracao c;
        ItemDesoneracao i;
        double valor;
        std::optional<int> motivo;
        const char* ajuste;
    } casos[] = {
        {"isenta", condicoes("METODO_E", 2), item(12), 1000 / 0.88 * 0.12, 9, "RS10000001"},
        {"tributada com redução",
         [] {
             auto c = condicoes("METODO_H", 1);
             c.tipoReducao = 1;
             return c;
         }(),
         [] {
             auto i = item(12);
             i.reducaoIcms = 40;
             return i;
         }(),
         (1 - 0.12 * 0.6) * 1000 / 0.88 - 1000, 9, "RS10000001"},
        {"tributada diferida",
         [] {
             auto c = condicoes("METODO_P", 1);
             c.diferimento = 1;
             return c;
         }(),
         item(12), 1000 / 0.88 * 0.12, 9, "RS10000001"},
        {"METODO_M sem resolução", condicoes("METODO_M", 2), item(12, 0), 72, 9, ""},
    };
    // Not const, because the calculation writes into c.i: c.valor is the expected figure and
    // c.i.valor the computed one.
    for (Caso& c : casos) {
        EXPECT_EQ(CalculaDesoneracaoIcms(c.i, c.c), QString()) << c.nome;
        EXPECT_NEAR(c.i.valor, c.valor, 1e-9) << c.nome;
        EXPECT_EQ(c.i.motivo, c.motivo) << c.nome;
        EXPECT_EQ(c.i.codigoAjuste, QString::fromLatin1(c.ajuste)) << c.nome;
        EXPECT_EQ(c.i.liberaValor, 0) << c.nome;
    }
}

// The reason tells which branch answered: 8 for the public body, 7 for SUFRAMA, 9 for the tax
// types. The item is built anew where a block needs a fresh start, since the calculation writes to
// it.
TEST(ItemIcms, RelievedIcmsSufframaPublicBodyAndClearing)
{
    // A public body without SUFRAMA: the simple formula, reason 8, whatever the gate.
    CondicoesDesoneracao orgao = condicoes("METODO_H", 2);
    orgao.orgaoPublico = 1;
    orgao.possuiBeneficio = false;
    ItemDesoneracao i = item(12);
    EXPECT_EQ(CalculaDesoneracaoIcms(i, orgao), QString());
    // The rate on the ICMS base of 600, not the 136.36 of the exempt formula.
    EXPECT_DOUBLE_EQ(i.valor, 72);
    EXPECT_EQ(i.motivo, 8);

    // A SUFRAMA registration valid on the entry date: reason 7; expired: the tax types.
    CondicoesDesoneracao suframa = condicoes("METODO_M", 2);
    suframa.suframa = QStringLiteral("200400029");
    // Entry and expiry on the same day still count as valid; with an expiry of 99 the registration
    // ended the day before and the item falls to the tax types.
    suframa.dataEntrada = 100;
    suframa.dataValidadeSuframa = 100;
    i = item(12);
    (void)CalculaDesoneracaoIcms(i, suframa);
    EXPECT_EQ(i.motivo, 7);
    suframa.dataValidadeSuframa = 99;
    i = item(12);
    (void)CalculaDesoneracaoIcms(i, suframa);
    EXPECT_EQ(i.motivo, 9);

    // METODO_O with SUFRAMA: only the lock box changes.
    CondicoesDesoneracao o = condicoes("METODO_O", 2);
    o.suframa = QStringLiteral("200400029");
    i = item(12);
    // The formulas would not give 50 for this item, so finding it again shows that nothing was
    // computed.
    i.valor = 50;
    (void)CalculaDesoneracaoIcms(i, o);
    EXPECT_EQ(i.valor, 50);
    EXPECT_EQ(i.liberaValor, 0);

    // Gate failed: a relieved value is cleared with its reason and code; a zero one keeps them.
    CondicoesDesoneracao semBeneficio = condicoes("METODO_E", 2);
    semBeneficio.possuiBeneficio = false;
    i = item(12);
    i.valor = 50;
    i.motivo = 9;
    i.codigoAjuste = QStringLiteral("X");
    (void)CalculaDesoneracaoIcms(i, semBeneficio);
    EXPECT_EQ(i.valor, 0);
    EXPECT_FALSE(i.motivo);
    EXPECT_TRUE(i.codigoAjuste.isEmpty());
    // The value is 0 by now, so this second call has nothing to clear and leaves the reason just
    // set.
    i.motivo = 9;
    (void)CalculaDesoneracaoIcms(i, semBeneficio);
    EXPECT_EQ(i.motivo, 9);

    // No method: the values stay, only the lock box is unchecked.
    i = item(12);
    i.valor = 50;
    (void)CalculaDesoneracaoIcms(i, condicoes("", 2));
    EXPECT_EQ(i.valor, 50);
    EXPECT_EQ(i.liberaValor, 0);
}

// The exempt formula divides by 1 less the rate: 100 would divide by zero and 130 would turn the
// value negative.
TEST(ItemIcms, RelievedIcmsRefusesARateOfAHundredOrMore)
{
    for (double aliquota : {100.0, 130.0}) {
        ItemDesoneracao i = item(aliquota);
        i.valor = 50;
        EXPECT_EQ(CalculaDesoneracaoIcms(i, condicoes("METODO_E", 2)),
                  QStringLiteral("Atenção! A Alíquota de Desoneração deve ser menor que 100%. Por favor verifique!"));
        EXPECT_EQ(i.valor, 50);
        // The refusal returns before the lock box is touched, unlike the paths above that uncheck
        // it without computing a value.
        EXPECT_EQ(i.liberaValor, 1) << "the item is left as it was";
    }
}

}  // namespace
}  // namespace zelva
