// The service items of a purchase note on the demo's note 6801 (company
// 2): item 6801, a freight of 12.000 kg at 0,25 (3.000,00) under the
// deferral situation "051", IPI "03" not taxed and PIS/COFINS "50" with
// credit. The dialog frees and locks its tax edits by the situations,
// recomputes each value from the total as its rate is left, and its save
// regenerates the note's taxes in the same transaction.
#include "purchasing/U_NotasEntradaDetalheItemNota.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "purchasing/ItemServicoValores.h"
#include "purchasing/NotasEntradaItensServicoGado.h"
#include "SessaoNotas.h"
#include "support/DecimalTexto.h"

namespace zelva::test {
namespace {

// Checks the values of a service item at two levels: as plain functions in item_servico, then
// through the dialog that edits the item. The dialog tests set dataset fields, call an edit's exit
// handler by hand and read back the recomputed fields and the enabled state of the edits. The last
// tests save with Grava and look in the tables, where the item and the note's taxes must change
// together or not at all.
TEST(ItemServicoValores, TheTotalCountsTheWeightOfAnItemSoldByTheKilogram)
{
    struct Caso {
        const char* unidade;
        const char* esperado;
    };
    // The same amounts go in each time: quantity 20, weight 12000, price 0.25. KG takes the
    // weight, 12000 x 0.25 = 3000; another unit, or none, takes the quantity, 20 x 0.25 = 5.
    for (const Caso& c : {Caso{"KG", "3000"}, Caso{"UN", "5"}, Caso{"", "5"}})
        EXPECT_EQ(item_servico::ValorTotal(QString::fromLatin1(c.unidade), DecimalDoTexto("20"),
                                           DecimalDoTexto("12000"), DecimalDoTexto("0.25")),
                  DecimalDoTexto(c.esperado))
            << c.unidade;
}

TEST(ItemServicoValores, TheDeferredShareComesOffTheIcmsUnrounded)
{
    // 18% of 1000 is 180, and the deferred 33.33% of it is 59.994, which leaves 120.006. The
    // function keeps the third decimal; cents come in only when the value is stored in the item's
    // column.
    EXPECT_EQ(item_servico::ValorIcms(DecimalDoTexto("1000"), DecimalDoTexto("18"), DecimalDoTexto("33.33")),
              DecimalDoTexto("120.006"));
    EXPECT_EQ(item_servico::ValorIcms(DecimalDoTexto("1000"), DecimalDoTexto("18"), DecimalDoTexto("0")),
              DecimalDoTexto("180"));
    EXPECT_EQ(item_servico::ValorAliquota(DecimalDoTexto("3000"), DecimalDoTexto("1.65")), DecimalDoTexto("49.5"));
    EXPECT_EQ(item_servico::ValorAliquota(DecimalDoTexto("0"), DecimalDoTexto("7.6")), DecimalDoTexto("0"));
}

// Holds one service item open in edit with the dialog on top of it. The query, its update object
// and the data source belong to the fixture, so a test can read fields directly while the dialog
// works on the same row.
class ItemServico : public SessaoNotas {
protected:
    TF_NotasEntradaDetalheItemNota& abre(double id = 6801)
    {
        // The order matters: the item is opened and linked to the data source before the dialog is
        // built on both, and it is in edit before FormShow runs.
        AbreItemServico(itens, grava, id);
        fonte.SetDataSet(&itens);
        dialogo = std::make_unique<TF_NotasEntradaDetalheItemNota>(itens, fonte);
        dialogo->MainTable = &itens;
        itens.Edit();
        dialogo->FormShow();
        return *dialogo;
    }
    TField& item(const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); }
    QString daTabela(const char* coluna, double id = 6801)
    {
        // Reads the stored row, so values still being edited in itens do not show up here.
        return value(QStringLiteral("SELECT %1 FROM ZELVA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(id));
    }
    // Sums base and credit of one tax of note 6801 as text, such as "3800/456". A single
    // comparison then covers both amounts.
    QString resumo(int imposto)
    {
        return value(QStringLiteral("SELECT SUM(BASE_CALCULO) || '/' || SUM(IMPOSTO_CREDITADO) FROM "
                                    "ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6801 AND "
                                    "CODIGO_TIPO_IMPOSTO = %1 AND CODIGO_TIPO_TRIBUTACAO = 1 AND ORIGEM = 'A'")
                         .arg(imposto));
    }
    void TearDown() override
    {
        // The dialog was built on itens and fonte, so it goes before the query is closed.
        dialogo.reset();
        itens.Close();
        SessaoNotas::TearDown();
    }
    TQuery itens{database};
    TUpdateSQL grava;
    TDataSource fonte;
    // Declared last so that it is destroyed first, ahead of the dataset and the source it was
    // built on.
    std::unique_ptr<TF_NotasEntradaDetalheItemNota> dialogo;
};

TEST_F(ItemServico, ShowingTheItemSetsTheTabsByItsStoredSituations)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    // The item is sold by the kilogram, so the total is 12000 x 0.25.
    EXPECT_EQ(f.ValorTotal(), DecimalDoTexto("3000"));
    EXPECT_EQ(f.lblValorTotal->text(), QStringLiteral("3.000,00"));
    EXPECT_TRUE(f.DBEdit6->isEnabled());
    EXPECT_TRUE(f.Edt_IcmsDiferido->isEnabled());
    EXPECT_FALSE(f.DBEdit8->isEnabled());  // IPI "03" is not taxed
    EXPECT_FALSE(f.DBEdit14->isEnabled());
    EXPECT_TRUE(f.dbeAliquotaPis->isEnabled());
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabICMS);
    // Without the right to alter notes the values are shown, not typed.
    EXPECT_TRUE(f.DBEdit3->isReadOnly());
    EXPECT_EQ(item("DESCRICAO_UNIDADE_MEDIDA").AsString(), QStringLiteral("Quilograma"));
}

TEST_F(ItemServico, LeavingARateRecomputesItsValueFromTheTotal)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    item("ALIQUOTA_ICMS").SetAsDecimal(DecimalDoTexto("18"));
    item("ICMS_DIFERIDO").SetAsDecimal(DecimalDoTexto("33.33"));
    // No edit has the focus in the test, so the exit handler is called directly. It takes 3000 x
    // 18% = 540 and removes the deferred 33.33%, 179.982, which leaves 360.018.
    f.DBEdit6Exit(f.DBEdit6);
    EXPECT_EQ(item("VALOR_ICMS_NFE").AsDecimal(), DecimalDoTexto("360.02"));  // 360,018 at the column's cents
    item("ALIQUOTA_PERCENTUAL_PIS").SetAsDecimal(DecimalDoTexto("1.65"));
    item("ALIQUOTA_PERCENTUAL_COFINS").SetAsDecimal(DecimalDoTexto("7.6"));
    // Leaving the PIS rate recomputes both contributions: 3000 x 1.65% = 49.50 and 3000 x 7.6% =
    // 228.
    f.dbeAliquotaPisExit(f.dbeAliquotaPis);
    EXPECT_EQ(item("VALOR_PIS_NFE").AsDecimal(), DecimalDoTexto("49.5"));
    EXPECT_EQ(item("VALOR_COFINS_NFE").AsDecimal(), DecimalDoTexto("228"));
}

TEST_F(ItemServico, AnUntaxedSituationZeroesAndLocksItsEdits)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("040"));
    f.DBEdit9Exit(f.DBEdit9);
    EXPECT_EQ(item("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("Isenta"));
    EXPECT_FALSE(f.DBEdit6->isEnabled());
    EXPECT_FALSE(f.Edt_IcmsDiferido->isEnabled());
    for (const char* nome : {"ALIQUOTA_ICMS", "VALOR_ICMS_NFE", "ICMS_DIFERIDO"})
        EXPECT_EQ(item(nome).AsDecimal(), DecimalDoTexto("0")) << nome;

    item("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("70"));
    // The code is set both in the field and in the edit's text, so the two agree when the handler
    // runs.
    f.dbeSituacaoTributariaPisCofins->setText(QStringLiteral("70"));
    f.dbeSituacaoTributariaPisCofinsExit(f.dbeSituacaoTributariaPisCofins);
    EXPECT_FALSE(f.dbeAliquotaPis->isEnabled());
    // PIS and COFINS share one situation edit, so an untaxed code clears the values of both.
    for (const char* nome : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                             "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS"})
        EXPECT_EQ(item(nome).AsDecimal(), DecimalDoTexto("0")) << nome;
}

TEST_F(ItemServico, AnUnknownSituationOfTheIcmsChangesNoState)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("999"));
    f.DBEdit9Exit(f.DBEdit9);
    // The unknown code loses its description, but no message comes and the rate stays at 12 in an
    // enabled edit.
    EXPECT_TRUE(item("DESCRICAO_SITUACAO_TRIBUTARIA").IsNull());
    EXPECT_TRUE(f.DBEdit6->isEnabled());
    EXPECT_EQ(item("ALIQUOTA_ICMS").AsDecimal(), DecimalDoTexto("12"));
}

TEST_F(ItemServico, AnUnknownIpiSituationIsRefusedOnItsEdit)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    item("SITUACAO_TRIBUTARIA_IPI").SetAsString(QStringLiteral("77"));
    // The description loaded with the old code is removed, so that the unknown code 77 stands
    // without one.
    item("DESCRICAO_SITUACAO_IPI").Clear();
    responder.expectMessage(QStringLiteral("Situação Tributária do IPI inválida!"));
    // Here the handler refuses with a message and EAbort, unlike the ICMS one, which lets an
    // unknown code pass.
    EXPECT_THROW(f.DBEdit10Exit(f.DBEdit10), EAbort);
}

TEST_F(ItemServico, EmptyingACreditCodeClearsItsDescriptionOnly)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    // Without a description at the start, the check for null further down would prove nothing.
    EXPECT_FALSE(item("DESC_BASE_CREDITO_PC").IsNull());
    // Only the edit's text is emptied; it is the handler that must set the field to null.
    f.dbeBaseCreditoPisCofins->setText(QString());
    f.dbeBaseCreditoPisCofinsExit(f.dbeBaseCreditoPisCofins);
    EXPECT_TRUE(item("CODIGO_BASE_CREDITO_PISCOFINS").IsNull());
    EXPECT_TRUE(item("DESC_BASE_CREDITO_PC").IsNull());
    EXPECT_EQ(item("CODIGO_TIPO_CREDITO_PISCOFINS").AsDecimal(), DecimalDoTexto("101"));
}

TEST_F(ItemServico, TheSaveRegeneratesTheNotesTaxesInItsTransaction)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    // Grava calls this as part of its transaction, so the taxes are rebuilt from the item just
    // saved, before anything is final.
    f.OnCommit = [this](int) {
        GeraTributacaoGadoAvulsa(item("SEQUENCIAL_NOTA_ENTRADA").Value(), item("CODIGO_EMPRESA").Value());
    };
    item("ALIQUOTA_ICMS").SetAsDecimal(DecimalDoTexto("18"));
    f.DBEdit6Exit(f.DBEdit6);
    f.Grava();
    // The item's stored deferral takes about a third: 18% of 3000 is 540, of which 360 remain. At
    // the old 12% it was 360, of which 240 remained.
    EXPECT_EQ(daTabela("VALOR_ICMS_NFE"), QStringLiteral("360"));
    // The summary's taxed ICMS: the species item's 800,00 at 96,00 and the
    // service item's 3.000,00 at its new 360,00.
    EXPECT_EQ(resumo(1), QStringLiteral("3800/456"));
}

TEST_F(ItemServico, AFailedRegenerationSavesNothing)
{
    TF_NotasEntradaDetalheItemNota& f = abre();
    const QString antes = resumo(1);
    // Company 99 makes the regeneration fail inside the save, after the item's new rate has been
    // entered.
    f.OnCommit = [this](int) { GeraTributacaoGadoAvulsa(item("SEQUENCIAL_NOTA_ENTRADA").Value(), 99); };
    item("ALIQUOTA_ICMS").SetAsDecimal(DecimalDoTexto("18"));
    f.DBEdit6Exit(f.DBEdit6);
    EXPECT_THROW(f.Grava(), EDatabaseError);
    // Rate and value are both back at what was stored before, which shows that the item's update
    // was undone along with the taxes.
    EXPECT_EQ(daTabela("VALOR_ICMS_NFE"), QStringLiteral("240"));
    EXPECT_EQ(daTabela("ALIQUOTA_ICMS"), QStringLiteral("12"));
    EXPECT_EQ(resumo(1), antes);
}

}  // namespace
}  // namespace zelva::test
