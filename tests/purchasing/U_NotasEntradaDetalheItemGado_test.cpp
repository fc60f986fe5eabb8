// The cattle items by species of a purchase note on the demo's item 6811
// of note 6801: ten steers of 100,00 (1.000,00) under "020" (20 % off the
// base, 12 %), IPI "00" and PIS/COFINS "50". verifica_situacao makes the
// taxes again from the total by the situations' kinds; the CFOP must be of
// the type the note's states call for.
#include "purchasing/U_NotasEntradaDetalheItemGado.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "purchasing/ItemGadoValores.h"
#include "SessaoNotas.h"
#include "support/DecimalTexto.h"

namespace zelva::test {
namespace {

using item_especie::Chaves;
using item_especie::TiposSituacao;
using item_especie::Valores;

// Sets the total and leaves the other amounts at their defaults, so a test states just the figures
// that matter to it.
Valores item(const char* total)
{
    Valores v;
    v.total = DecimalDoTexto(total);
    return v;
}

// With these keys the calculation asks nothing, so the tests pass an empty callback. The keys
// named pergunta further down have the first two the other way round and do need one.
const Chaves kTudo{false, true, true, true, true};

TEST(ItemGadoValores, ATaxedReducedIcmsTakesItsBaseFromTheTotal)
{
    Valores v = item("1000");
    v.aliquotaIcms = DecimalDoTexto("12");
    v.reducaoBaseIcms = DecimalDoTexto("20");
    // The amounts are changed in place in v, while the result tells which edits the situation
    // opens. As the tests here use the kinds, the first is that of ICMS, the second its reduction,
    // the fourth that of IPI and the fifth that of PIS/COFINS.
    const auto estado = item_especie::VerificaSituacao(v, TiposSituacao{1, 1, 0, 1, 1}, kTudo, {});
    EXPECT_EQ(v.baseIcms, DecimalDoTexto("800"));
    // 1000 less 20 % is 800, and 12 % of that is 96.
    EXPECT_EQ(v.valorIcms, DecimalDoTexto("96"));
    EXPECT_TRUE(estado.reducaoIcms);
    EXPECT_TRUE(estado.aliquotaIcms);
    EXPECT_FALSE(estado.diferimento);
}

TEST(ItemGadoValores, AnUntaxedIcmsZeroesRateAndValueAndKeepsAStoredBase)
{
    Valores v = item("1000");
    v.aliquotaIcms = DecimalDoTexto("12");
    v.reducaoBaseIcms = DecimalDoTexto("20");
    v.baseIcms = DecimalDoTexto("700");
    v.valorIcms = DecimalDoTexto("84");
    // An untaxed situation clears the rates and the value but respects a base already stored, here
    // 700 against a total of 1000.
    item_especie::VerificaSituacao(v, TiposSituacao{}, Chaves{}, {});
    EXPECT_EQ(v.aliquotaIcms, DecimalDoTexto("0"));
    EXPECT_EQ(v.reducaoBaseIcms, DecimalDoTexto("0"));
    EXPECT_EQ(v.valorIcms, DecimalDoTexto("0"));
    EXPECT_EQ(v.baseIcms, DecimalDoTexto("700"));
    // A base of zero counts as none stored, so the second call fills it from the total.
    v.baseIcms = DecimalDoTexto("0");
    item_especie::VerificaSituacao(v, TiposSituacao{}, Chaves{}, {});
    EXPECT_EQ(v.baseIcms, DecimalDoTexto("1000"));
}

TEST(ItemGadoValores, AnUntaxedIpiTakesItsValueIntoTheBaseAndZeroesIt)
{
    Valores v = item("1000");
    v.aliquotaIpi = DecimalDoTexto("5");
    v.valorIpi = DecimalDoTexto("50");
    const auto estado = item_especie::VerificaSituacao(v, TiposSituacao{1, 0, 0, 0, 1}, kTudo, {});
    // The old value has to be added to the base before it is zeroed: 1000 + 50.
    EXPECT_EQ(v.baseIpi, DecimalDoTexto("1050"));
    EXPECT_EQ(v.valorIpi, DecimalDoTexto("0"));
    EXPECT_EQ(v.aliquotaIpi, DecimalDoTexto("0"));
    EXPECT_FALSE(estado.ipi);
}

TEST(ItemGadoValores, AnUntaxedPisCofinsZeroesRatesCreditAndValues)
{
    Valores v = item("1000");
    v.aliquotaPis = DecimalDoTexto("1.65");
    v.aliquotaCofins = DecimalDoTexto("7.6");
    v.credPresumido = DecimalDoTexto("3");
    v.valorPis = DecimalDoTexto("16.5");
    v.valorCofins = DecimalDoTexto("76");
    // The last kind, 2, is the untaxed one for PIS/COFINS.
    const auto estado = item_especie::VerificaSituacao(v, TiposSituacao{1, 0, 0, 1, 2}, kTudo, {});
    EXPECT_EQ(v.basePis, DecimalDoTexto("1000"));
    for (const Decimal& x : {v.aliquotaPis, v.aliquotaCofins, v.credPresumido, v.valorPis, v.valorCofins})
        EXPECT_EQ(x, DecimalDoTexto("0"));
    EXPECT_FALSE(estado.pisCofins);
}

TEST(ItemGadoValores, AStoredBaseIsReplacedOnlyWhenTheUserSaysSo)
{
    Valores v = item("1000");
    v.aliquotaIcms = DecimalDoTexto("12");
    // 900 and 108 agree with each other at 12 % but not with the total of 1000, so it shows
    // whether they were kept or made again.
    v.baseIcms = DecimalDoTexto("900");
    v.valorIcms = DecimalDoTexto("108");
    int perguntas = 0;
    const Chaves pergunta{true, false, true, true, true};
    item_especie::VerificaSituacao(v, TiposSituacao{1, 0, 0, 1, 1}, pergunta, [&] {
        ++perguntas;
        return false;
    });
    // One question covers both the base and the value, and a no keeps them both.
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(v.baseIcms, DecimalDoTexto("900"));
    EXPECT_EQ(v.valorIcms, DecimalDoTexto("108"));
    item_especie::VerificaSituacao(v, TiposSituacao{1, 0, 0, 1, 1}, pergunta, [&] {
        ++perguntas;
        return true;
    });
    EXPECT_EQ(v.baseIcms, DecimalDoTexto("1000"));
    // 12 % of the new base of 1000.
    EXPECT_EQ(v.valorIcms, DecimalDoTexto("120"));
    // With nothing stored there is nothing to ask about.
    v.baseIcms = DecimalDoTexto("0");
    item_especie::VerificaSituacao(v, TiposSituacao{1, 0, 0, 1, 1}, pergunta, [&] {
        ++perguntas;
        return false;
    });
    // Still two, so the callback was not called. Its answer of no would have left the base at
    // zero.
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(v.baseIcms, DecimalDoTexto("1000"));
}

// Keeps one cattle item in edit under its dialog. The dialog is built on the dataset and the data
// source, so it is declared after them and destroyed before them.
class ItemEspecie : public SessaoNotas {
protected:
    // The note is given as two states and a company: the second state is the partner's, and
    // company 2 is the one whose default rates a test below sets. Left out, it is a purchase
    // within PR. A new call replaces the former dialog, whose reference is then no longer usable.
    TF_NotasEntradaDetalheItemEspecie& abre(NotaDaEspecie nota = {QStringLiteral("PR"), QStringLiteral("PR"), 2})
    {
        AbreItemEspecie(itens, grava, 6811);
        fonte.SetDataSet(&itens);
        dialogo = std::make_unique<TF_NotasEntradaDetalheItemEspecie>(itens, fonte, std::move(nota));
        dialogo->MainTable = &itens;
        // Edit has to come before FormShow, because showing the item already writes the
        // recalculated taxes into the row.
        itens.Edit();
        dialogo->FormShow();
        return *dialogo;
    }
    // Looks in the item's dataset, not in the note's header.
    TField& campo(const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); }
    void TearDown() override
    {
        // The dialog is released while its dataset is still open, and the session ends after both.
        dialogo.reset();
        itens.Close();
        SessaoNotas::TearDown();
    }
    TQuery itens{database};
    TUpdateSQL grava;
    TDataSource fonte;
    std::unique_ptr<TF_NotasEntradaDetalheItemEspecie> dialogo;
};

TEST_F(ItemEspecie, ShowingTheItemMakesItsTaxesAgainFromTheTotalWithoutAsking)
{
    // Stores amounts that do not follow from the total, so the values read after showing can only
    // have been calculated: 800 and 96 for ICMS, and 1,65 % of 1.000,00 for PIS. No message is
    // queued, as none may come.
    run(
        QStringLiteral("UPDATE ZELVA_PEC.ITEM_ESPECIE_NOTA SET BASE_CALCULO_ICMS = 555, VALOR_ICMS_NFE = 1,"
                       " VALOR_PIS_NFE = 2 WHERE ID_ITEM_ESPECIE_NOTA = 6811"));
    TF_NotasEntradaDetalheItemEspecie& f = abre();
    EXPECT_EQ(campo("BASE_CALCULO_ICMS").AsDecimal(), DecimalDoTexto("800"));
    EXPECT_EQ(campo("VALOR_ICMS_NFE").AsDecimal(), DecimalDoTexto("96"));
    EXPECT_EQ(campo("VALOR_PIS_NFE").AsDecimal(), DecimalDoTexto("16.5"));
    // The situation found on showing is remembered, which is how a new one can be told on leaving
    // the edit.
    EXPECT_EQ(f.codigo_situacao_tributaria_old, QStringLiteral("020"));
    EXPECT_TRUE(f.DBEdit22->isEnabled());
    EXPECT_TRUE(f.DBEdit2->isReadOnly());
}

TEST_F(ItemEspecie, ANewIcmsSituationAsksBeforeReplacingTheBase)
{
    TF_NotasEntradaDetalheItemEspecie& f = abre();
    campo("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("000"));
    // The question is answered with no, so the full base of 1000 and its 120 must not appear.
    responder.expectMessage(QStringLiteral("Este item sofreu alterações que poderão refletir nos campos Base de "
                                           "Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes "
                                           "campos? "),
                            mrNo);
    f.DBEdit20Exit(f.DBEdit20);
    EXPECT_EQ(campo("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("Tributada integralmente"));
    EXPECT_EQ(campo("BASE_CALCULO_ICMS").AsDecimal(), DecimalDoTexto("800"));
    EXPECT_EQ(campo("VALOR_ICMS_NFE").AsDecimal(), DecimalDoTexto("96"));
    // "000" has no reduction type: the reduction is locked and zeroed.
    EXPECT_FALSE(f.DBEdit22->isEnabled());
    // Refusing the recalculation keeps the base of 800 but not the 20 % it came from.
    EXPECT_EQ(campo("REDUCAO_BASE_ICMS").AsDecimal(), DecimalDoTexto("0"));
}

TEST_F(ItemEspecie, TheCfopMustBeOfTheTypeTheStatesCallFor)
{
    // Adds an out-of-state entry CFOP, needed for the mismatches below and for the accepted case
    // at the end.
    run(
        QStringLiteral("INSERT INTO ZELVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO,"
                       " TIPO_NATUREZA) VALUES (2101, 'Compra de fora do estado', 'E', 'FE')"));
    struct Caso {
        const char* ufParceiro;
        int cfop;
        const char* mensagem;
    };
    // The company is in PR, so PR calls for an in-state CFOP, EX for a foreign one and SP for an
    // out-of-state one; each case offers a CFOP of another type.
    for (const Caso& c : {Caso{"PR", 2101, "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
                          Caso{"EX", 2101, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
                          Caso{"SP", 1102, "Não pode utilizar esta CFOP, pois não é Fora do Estado!"}}) {
        TF_NotasEntradaDetalheItemEspecie& f = abre({QStringLiteral("PR"), QString::fromLatin1(c.ufParceiro), 2});
        campo("CODIGO_NATUREZA_OPERACAO").SetAsInteger(c.cfop);
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(f.DBEdit18Exit(f.DBEdit18), EAbort) << c.ufParceiro;
        // Drops the refused edit before the next case opens the item again.
        itens.Cancel();
    }
    TF_NotasEntradaDetalheItemEspecie& f = abre({QStringLiteral("PR"), QStringLiteral("SP"), 2});
    // The same CFOP that was refused for PR and EX suits a partner in SP, and its name is filled
    // in.
    campo("CODIGO_NATUREZA_OPERACAO").SetAsInteger(2101);
    f.DBEdit18Exit(f.DBEdit18);
    EXPECT_EQ(campo("DESCRICAO_NATUREZA_OPERACAO").AsString(), QStringLiteral("Compra de fora do estado"));
}

TEST_F(ItemEspecie, ANewPisCofinsSituationTakesTheCompanysDefaultRates)
{
    // The four rates all differ, so a wrong choice would show. Incidence 2 on the company takes
    // the cumulative pair, 0.65 and 3.
    run(
        QStringLiteral("UPDATE ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET ALIQ_PIS_NAO_CUMULATIVO = 1.65,"
                       " ALIQ_COFINS_NAO_CUMULATIVO = 7.6, ALIQ_PIS_CUMULATIVO = 0.65, ALIQ_COFINS_CUMULATIVO = 3"
                       " WHERE CODIGO_SITUACAO_PIS_COFINS = '01';\n"
                       "UPDATE ZELVA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = 2 WHERE CODIGO_EMPRESA = 2;\n"));
    TF_NotasEntradaDetalheItemEspecie& f = abre();
    campo("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("01"));
    f.DBEdit51Exit(f.DBEdit51);
    EXPECT_EQ(campo("ALIQUOTA_PERCENTUAL_PIS").AsDecimal(), DecimalDoTexto("0.65"));
    EXPECT_EQ(campo("ALIQUOTA_PERCENTUAL_COFINS").AsDecimal(), DecimalDoTexto("3"));
    // 0,65 % and 3 % of 1.000,00: the new rates are used at once for the values.
    EXPECT_EQ(campo("VALOR_PIS_NFE").AsDecimal(), DecimalDoTexto("6.5"));
    EXPECT_EQ(campo("VALOR_COFINS_NFE").AsDecimal(), DecimalDoTexto("30"));
}

TEST_F(ItemEspecie, ANewIpiRateTakesItsValueWithIt)
{
    TF_NotasEntradaDetalheItemEspecie& f = abre();
    campo("ALIQUOTA_IPI_NFE").SetAsDecimal(DecimalDoTexto("5"));
    f.DBEdit39Exit(f.DBEdit39);
    // 5 % of the total. The base stays at 1.000,00, since the value is added to it only under an
    // untaxed situation.
    EXPECT_EQ(campo("VALOR_IPI_NFE").AsDecimal(), DecimalDoTexto("50"));
    EXPECT_EQ(campo("BASE_CALCULO_IPI").AsDecimal(), DecimalDoTexto("1000"));
}

TEST_F(ItemEspecie, AnUnknownIpiSituationIsToldWithoutStopping)
{
    TF_NotasEntradaDetalheItemEspecie& f = abre();
    campo("SITUACAO_TRIBUTARIA_IPI").SetAsString(QStringLiteral("50"));  // an exit situation
    responder.expectMessage(QStringLiteral("Informe uma situação tributária válida"));
    // Unlike the CFOP, this edit can be left with the unknown code: the message is given, but no
    // EAbort follows.
    EXPECT_NO_THROW(f.DBEdit38Exit(f.DBEdit38));
}

}  // namespace
}  // namespace zelva::test
