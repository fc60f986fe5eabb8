// The items of the demo's customer return 8901 on note 8901 of the
// meat-packer (company 89): item 8901, 25 kg of ribs at 24,00 under ICMS-ST
// "010" with a reference unit value of 25,00 and freight 10; 8902 boxed
// sausages with freight 5. The dialog recomputes the taxes only when a
// field was changed, and the return's freight and insurance are its
// items' sums, written whatever they are.
#include "purchasing/U_NotasEntradaDetalheItemDevolucao.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

Decimal d(const char* texto) { return Decimal::fromString(QString::fromLatin1(texto)); }

class ItemDevolucao : public SessaoNotas {
protected:
    TF_NotasEntradaDetalheItemDevolucao& abre(double id = 8901)
    {
        AbreItemDevolucao(itens, grava, id);
        fonte.SetDataSet(&itens);
        dialogo = std::make_unique<TF_NotasEntradaDetalheItemDevolucao>(itens, fonte);
        dialogo->MainTable = &itens;
        itens.Edit();
        dialogo->FormShow();
        return *dialogo;
    }
    TField& item(const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); }
    static void entra(QWidget* w)
    {
        QFocusEvent entrada(QEvent::FocusIn);
        QCoreApplication::sendEvent(w, &entrada);
    }
    void TearDown() override
    {
        dialogo.reset();
        itens.Close();
        SessaoNotas::TearDown();
    }
    TQuery itens{database};
    TUpdateSQL grava;
    TDataSource fonte;
    std::unique_ptr<TF_NotasEntradaDetalheItemDevolucao> dialogo;
};

TEST_F(ItemDevolucao, ShowingTheItemSetsItsEditsByTheStoredSituations)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    EXPECT_EQ(f.lblValorTotal->text(), QStringLiteral("600,00"));
    EXPECT_FALSE(f.DBEditRedIcms->isEnabled());  // "010" reduces no base
    EXPECT_TRUE(f.DBEditAliqSt->isEnabled());
    EXPECT_FALSE(f.Edt_IcmsDiferido->isEnabled());
    EXPECT_EQ(item("DESCRICAO_SITUACAO_IPI").AsString(), QStringLiteral("Entrada não tributada"));
}

TEST_F(ItemDevolucao, OnlyAChangedFreightRecomputesTheTaxes)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    item("VALOR_ICMS_ST").SetAsDecimal(d("1"));
    entra(f.DBEditFrete);
    f.FreteSeguroExit(f.DBEditFrete);
    EXPECT_EQ(item("VALOR_ICMS_ST").AsDecimal(), d("1"));

    entra(f.DBEditFrete);
    item("VALOR_FRETE").SetAsDecimal(d("20"));
    f.FreteSeguroExit(f.DBEditFrete);
    // (600 + 20) × 1,3 = 806,00 at 18 %, less 12 % of the own 600,00.
    EXPECT_EQ(item("BASE_CALCULO_ICMS_ST").AsDecimal(), d("806"));
    EXPECT_EQ(item("VALOR_ICMS_ST").AsDecimal(), d("73.08"));
    // The meat-packer's ICMS follows the reference value, 25 kg at 25,00.
    EXPECT_EQ(item("BASE_CALCULO_ICMS").AsDecimal(), d("625"));
    EXPECT_EQ(item("VALOR_ICMS_NFE").AsDecimal(), d("75"));
}

TEST_F(ItemDevolucao, LeavingTheDeferralAlwaysRecomputes)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    item("VALOR_ICMS_NFE").SetAsDecimal(d("1"));
    f.IcmsDiferidoExit(f.Edt_IcmsDiferido);
    EXPECT_EQ(item("VALOR_ICMS_NFE").AsDecimal(), d("75"));
}

TEST_F(ItemDevolucao, TheRowCheckRefusesADeferralOutsideNoughtToAHundred)
{
    TF_NotasEntradaDetalheItemDevolucao& f = abre();
    struct Caso {
        const char* diferido;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{"100.01", "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
          Caso{"-1", "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"}}) {
        item("ICMS_DIFERIDO").SetAsDecimal(d(c.diferido));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(f.VerificaItem(), EAbort) << c.diferido;
    }
    item("ICMS_DIFERIDO").SetAsDecimal(d("100"));
    EXPECT_NO_THROW(f.VerificaItem());
}

TEST_F(ItemDevolucao, TheReturnTakesBothSumsEvenWhenTheyFallToZero)
{
    run(
        QStringLiteral("UPDATE ZELVA_VEN.DEVOLUCAO_CLIENTE SET VALOR_FRETE = 99, VALOR_SEGURO = 7"
                       " WHERE ID_DEVOLUCAO_CLIENTE = 8901;\n"));
    const FreteSeguroDevolucao somas = AtualizaValorNotaDevolucao(8901);
    EXPECT_EQ(somas.frete, d("15"));
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_FRETE || '/' || VALOR_SEGURO FROM ZELVA_VEN.DEVOLUCAO_CLIENTE"
                                   " WHERE ID_DEVOLUCAO_CLIENTE = 8901")),
              QStringLiteral("15/0"));
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_FRETE = 0 WHERE ID_DEVOLUCAO_CLIENTE = 8901;\n"));
    (void)AtualizaValorNotaDevolucao(8901);
    EXPECT_EQ(value(QStringLiteral("SELECT VALOR_FRETE || '/' || VALOR_SEGURO FROM ZELVA_VEN.DEVOLUCAO_CLIENTE"
                                   " WHERE ID_DEVOLUCAO_CLIENTE = 8901")),
              QStringLiteral("0/0"));
}

TEST_F(ItemDevolucao, ThePackageTotalsTheNoteFromItsReturnedItems)
{
    TQuery bloco{database};
    bloco.SQL.Add(QStringLiteral("BEGIN ZELVA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA(8901, 8901); END;"));
    bloco.ExecSQL();
    // 600 + 420 of goods, 70,74 of ICMS-ST and 15 of freight.
    EXPECT_EQ(value(QStringLiteral("SELECT TOTAL_PRODUTOS || '/' || VALOR_TOTAL FROM ZELVA_MAT.NOTA_ENTRADA"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 8901")),
              QStringLiteral("1020/1105.74"));
}

}  // namespace
}  // namespace zelva::test
