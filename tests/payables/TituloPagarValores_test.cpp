#include "payables/TituloPagarValores.h"

#include <gtest/gtest.h>

#include "frame/FileRoutines.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

Currency dinheiro(double v) { return Currency::fromDouble(v); }

// 1000 due yesterday (a weekday) with a penalty of 20 and 1.50 a day.
ValoresTitulo atrasado(QDate vencimento)
{
    ValoresTitulo t;
    t.valor = dinheiro(1000);
    t.multa = dinheiro(20);
    t.moraDiaria = dinheiro(1.5);
    t.vencimentoOriginal = vencimento;
    return t;
}

TEST(ValorLiquidoTitulo, PenaltyAndInterestOnceTheIssueDueDatePassed)
{
    const QDate quinta(2026, 12, 17);
    EXPECT_EQ(CalculaValorLiquidoTitulo(atrasado(quinta.addDays(-1)), quinta), dinheiro(1021.5));
    EXPECT_EQ(CalculaValorLiquidoTitulo(atrasado(quinta), quinta), dinheiro(1000)) << "due today is not late";
    EXPECT_EQ(CalculaValorLiquidoTitulo(atrasado(QDate()), quinta), dinheiro(1000)) << "no issue due date, no charges";
    ValoresTitulo juros = atrasado(quinta.addDays(-1));
    juros.valorJuros = dinheiro(7);
    juros.taxaBoleto = dinheiro(3.5);
    EXPECT_EQ(CalculaValorLiquidoTitulo(juros, quinta), dinheiro(1032));
    juros.baixado = true;
    EXPECT_EQ(CalculaValorLiquidoTitulo(juros, quinta), Currency()) << "a settled title is worth nothing more";
}

TEST(ValorLiquidoTitulo, AWeekendDueDateIsLateFromTheTuesday)
{
    const QDate sabado(2026, 12, 12);
    ASSERT_EQ(sabado.dayOfWeek(), Qt::Saturday);
    EXPECT_EQ(CalculaValorLiquidoTitulo(atrasado(sabado), sabado.addDays(2)), dinheiro(1000)) << "Monday";
    EXPECT_EQ(CalculaValorLiquidoTitulo(atrasado(sabado.addDays(1)), sabado.addDays(2)), dinheiro(1000)) << "Sunday, on Monday";
    EXPECT_EQ(CalculaValorLiquidoTitulo(atrasado(sabado), sabado.addDays(3)), dinheiro(1000 + 20 + 3 * 1.5)) << "Tuesday";
    // Only a Monday moves the weekend: on a Sunday the Saturday counts.
    EXPECT_EQ(CalculaValorLiquidoTitulo(atrasado(sabado), sabado.addDays(1)), dinheiro(1021.5));
}

TEST(ValorLiquidoTitulo, WithAnAbatementOnlyOneDiscountApplies)
{
    const QDate hoje(2026, 12, 17);
    ValoresTitulo t;
    t.valor = dinheiro(1000);
    t.abatimento = dinheiro(100);
    t.desconto = dinheiro(10);
    t.descontoPercentual = true;
    t.dataDesconto = hoje;  // the limit day itself still counts
    t.descontoDiario = dinheiro(2);
    t.vencimentoOriginal = hoje.addDays(5);
    EXPECT_EQ(CalculaValorLiquidoTitulo(t, hoje), dinheiro(800));
    t.abatimento = Currency();
    EXPECT_EQ(CalculaValorLiquidoTitulo(t, hoje), dinheiro(890));
    // The dated discount gone, the abated title takes the daily one.
    t.abatimento = dinheiro(100);
    t.dataDesconto = hoje.addDays(-1);
    EXPECT_EQ(CalculaValorLiquidoTitulo(t, hoje), dinheiro(890));
    // A discount in money, and a daily discount on the issue due date itself.
    t.dataDesconto = hoje;
    t.descontoPercentual = false;
    t.vencimentoOriginal = hoje;
    t.abatimento = Currency();
    EXPECT_EQ(CalculaValorLiquidoTitulo(t, hoje), dinheiro(990));
}

// 1.000,00 due 17 days ago with a fine of 3% and interest of 0,033% a day,
// by hand:
//   fine            1.000,00 x 3 / 100      = 30,00
//   interest a day  1.000,00 x 0,033 / 100  =  0,33
//   17 days         0,33 x 17               =  5,61
//   updated         1.000,00 + 30,00 + 5,61 = 1.035,61
// The screen turns each rate into its amount with Currency's one rounding,
// and the database's updated value of the title agrees to the cent.
TEST(ValorLiquidoTitulo, FineAndDailyInterestAsAHandCalculation)
{
    const QDate hoje(2026, 12, 17);
    ValoresTitulo t;
    t.valor = Currency::fromCents(100000);
    t.multa = t.valor.aplicaPercentual(3);
    t.moraDiaria = t.valor.aplicaPercentual(0.033);
    t.vencimentoOriginal = hoje.addDays(-17);
    EXPECT_EQ(t.multa, Currency::fromCents(3000));
    EXPECT_EQ(t.moraDiaria, Currency::fromCents(33));
    EXPECT_EQ(t.moraDiaria * 17, Currency::fromCents(561));
    EXPECT_EQ(CalculaValorLiquidoTitulo(t, hoje), Currency::fromCents(103561));

    test::TestDatabase db(QStringLiteral(
                              "UPDATE ZELVA_FIN.TITULO_PAGAR SET VALOR_TITULO = 1000, JUROS_MULTA = 3, JUROS_MORA = 0.033,\n"
                              "       DATA_VENCIMENTO = TO_DATE('30/11/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 2;\n"
                              "UPDATE ZELVA_FIN.TITULO_PAGAR SET MULTA = ROUND(VALOR_TITULO * JUROS_MULTA / 100, 2),\n"
                              "       MORA_DIARIA = ROUND(VALOR_TITULO * JUROS_MORA / 100, 2) WHERE SEQUENCIAL_TITULO_PAGAR = 2;\n"),
                          true);
    EXPECT_EQ(db.value(QStringLiteral("SELECT MULTA || ' ' || MORA_DIARIA || ' ' || ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO("
                                      "SEQUENCIAL_TITULO_PAGAR, TO_DATE('17/12/2026', 'DD/MM/YYYY')) "
                                      "FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2")),
              QStringLiteral("30 .33 1035.61"));
}

TEST(ArredondaValor, RoundsToTheGivenPlaces)
{
    EXPECT_EQ(ArredondaValor(2, dinheiro(10.456)), dinheiro(10.46));
    EXPECT_EQ(ArredondaValor(2, dinheiro(1.125)), dinheiro(1.12)) << "a tie goes to the even cent";
    EXPECT_EQ(ArredondaValor(3, dinheiro(2.71828)), dinheiro(2.718)) << "three places stay three";
    EXPECT_EQ(ArredondaValor(0, dinheiro(7.5)), dinheiro(8));
    EXPECT_EQ(ArredondaValor(2, dinheiro(-3.336)), dinheiro(-3.34));
}

TEST(NumeroTitulo, BankRefusedSignsAndAccents)
{
    EXPECT_EQ(NormalizaNumeroTitulo(QStringLiteral("Nº 12ª/ã$3")), QStringLiteral("N. 12./a.3"));
    EXPECT_EQ(NormalizaNumeroTitulo(QStringLiteral("PEÇA-Á~É")), QStringLiteral("PEÇA-A.E")) << "ç and the dash stay";
    EXPECT_EQ(SubstituiCaracteresNomeArquivo(QStringLiteral("Nota 12/2026: \"a*b\"?<c>|d\\e.f,g%")),
              QStringLiteral("Nota_12_2026___a_b___c__d_e_f_g_"));
}

}  // namespace
}  // namespace zelva
