/*
 * Checks the arithmetic and rules behind a settlement line using plain values, with no database or
 * screen. The first tests turn an open title and the user's parameters into amounts and accounts,
 * then cover the gross and net recalculation, the check for missing accounts and the comparison of
 * totals. The last ones cover the cheque side: how many cheques a settlement takes, how a reading
 * is split into fields and how the reader's bytes are cut into packets. The helpers build the same
 * title each time, so a test varies just the days late, the date or the flags.
 */
#include <gtest/gtest.h>


#include "platform/core/DateTime.h"
#include "receivables/settlement/BaixaValores.h"

namespace zelva {
namespace {

TDateTime dia(int d, int m) { return EncodeDate(2026, m, d); }
Currency reais(double valor) { return Currency::fromDouble(valor); }

// 1000.00 open, 1030.00 updated (fine 20, interest 10), a rebate of 15 and
// 2% until 20/12.
TituloEmAberto titulo(int diasAtraso)
{
    TituloEmAberto t;
    t.valorAberto = reais(1000);
    t.valorAtualizado = reais(1030);
    t.valorMulta = reais(20);
    t.valorMora = reais(10);
    t.abatimento = reais(15);
    // The updated value stays 1030 even with 0 days late, so what the slots get depends on this
    // number and not on the gap between the two values.
    t.diasAtraso = diasAtraso;
    t.dataDesconto = dia(20, 12);
    t.descontoPercentual = 2;
    return t;
}

TEST(ValoresLinhaTrabalho, FineAndInterestOnlyOnceLate)
{
    ParametrosRecebimento p;
    p.acrescimo1Multa = p.acrescimo2Multa = true;
    p.acrescimo2Mora = true;
    // With 0 days late both slots stay empty, although the title carries a fine of 20 and interest
    // of 10.
    const ValoresRecebimento emDia = ValoresLinhaTrabalho(titulo(0), p, dia(17, 12), false);
    EXPECT_EQ(emDia.acrescimo1, reais(0));
    EXPECT_EQ(emDia.acrescimo2, reais(0));
    // One day late, both fine flags: the fine in both slots, the interest in 2.
    const ValoresRecebimento atrasado = ValoresLinhaTrabalho(titulo(1), p, dia(17, 12), false);
    EXPECT_EQ(atrasado.acrescimo1, reais(20));
    EXPECT_EQ(atrasado.acrescimo2, reais(30));
    // The net stays the database's updated value.
    EXPECT_EQ(atrasado.valorLiquido, reais(1030));
    EXPECT_EQ(atrasado.valorBruto, reais(1000));
}

TEST(ValoresLinhaTrabalho, DiscountUpToItsDateRebateAlways)
{
    ParametrosRecebimento p;
    p.desconto1DescontoAte = true;
    p.desconto2Abatimento = true;
    p.contaDesconto1 = QStringLiteral("3.4.01");
    // The limit date itself still earns the discount.
    const ValoresRecebimento naData = ValoresLinhaTrabalho(titulo(0), p, dia(20, 12), false);
    EXPECT_EQ(naData.desconto1, reais(20));  // 2% of the open value
    EXPECT_EQ(naData.desconto2, reais(15));
    EXPECT_EQ(naData.contaCD1.toString(), "3.4.01");
    // One day past the limit the 2% is lost, while the rebate of 15 has no date to respect.
    const ValoresRecebimento depois = ValoresLinhaTrabalho(titulo(0), p, dia(21, 12), false);
    EXPECT_EQ(depois.desconto1, reais(0));
    EXPECT_EQ(depois.desconto2, reais(15));
    TituloEmAberto semData = titulo(0);
    // Without a limit date the percentage alone gives nothing, however early the payment.
    semData.dataDesconto.reset();
    EXPECT_EQ(ValoresLinhaTrabalho(semData, p, dia(1, 1), false).desconto1, reais(0));
}

TEST(ValoresLinhaTrabalho, AFullReturnSettlesAtZeroWithoutAccounts)
{
    ParametrosRecebimento p;
    p.acrescimo1Multa = p.desconto2Abatimento = true;
    p.contaAcrescimo1 = QStringLiteral("3.3.01");
    // The last argument marks the full return. It outranks the flags: five days late would
    // otherwise put the fine of 20 in slot 1.
    const ValoresRecebimento v = ValoresLinhaTrabalho(titulo(5), p, dia(17, 12), true);
    EXPECT_EQ(v.valorBruto, reais(0));
    EXPECT_EQ(v.valorLiquido, reais(0));
    EXPECT_EQ(v.acrescimo1, reais(0));
    EXPECT_EQ(v.desconto2, reais(0));
    // The account given in the parameters is not carried over to a slot left at zero.
    EXPECT_TRUE(v.contaCA1.isNull());
}

TEST(AtualizaValor, GrossOrNetFollowsTheOther)
{
    ValoresRecebimento l;
    l.valorLiquido = reais(100);
    l.acrescimo1 = reais(10);
    l.desconto2 = reais(5);
    // The option names the side that is kept; the other is derived. Gross = 100 - 10 + 5 = 95.
    AtualizaValor(l, OpcaoValor::Liquido);
    EXPECT_EQ(l.valorBruto, reais(95));
    l.valorBruto = reais(200);
    // The other way round: net = 200 + 10 - 5 = 205.
    AtualizaValor(l, OpcaoValor::Bruto);
    EXPECT_EQ(l.valorLiquido, reais(205));
}

TEST(FaltaConta, ASlotWithAnAmountNeedsItsAccount)
{
    ValoresRecebimento l;
    // Empty text means that no account is missing.
    EXPECT_EQ(FaltaConta(l), "");
    l.desconto2 = reais(3);
    // One cent is enough to require an account. Both slots lack theirs here, but a single message
    // comes back, addition 1 before discount 2.
    l.acrescimo1 = reais(0.01);
    EXPECT_EQ(FaltaConta(l), "Falta Conta Acréscimo 1 !");
    l.contaCA1 = QStringLiteral("3.3.01");
    EXPECT_EQ(FaltaConta(l), "Falta Conta Desconto 2 !");
    // An account made of blanks counts as missing.
    l.contaCD2 = QStringLiteral("  ");
    EXPECT_EQ(FaltaConta(l), "Falta Conta Desconto 2 !");
}

TEST(TotaisConferem, ComparedInWholeCents)
{
    // Rounded to cents, 100.004 is 100.00 but 100.006 is 100.01.
    EXPECT_TRUE(TotaisConferem(reais(100.004), reais(100.00)));
    EXPECT_FALSE(TotaisConferem(reais(100.006), reais(100.00)));
    EXPECT_TRUE(TotaisConferem(Currency(), Currency()));
    EXPECT_TRUE(TotaisConferem(reais(33.37) + reais(33.37) + reais(33.36), reais(100.10)));
}

TEST(PermiteAdicionarCheque, SeveralTitlesTakeOneCheque)
{
    // The limit starts at two titles: from there a second cheque is refused, while 0 or 1 title
    // takes several.
    EXPECT_TRUE(PermiteAdicionarCheque(1, 5));
    EXPECT_TRUE(PermiteAdicionarCheque(2, 0));
    EXPECT_FALSE(PermiteAdicionarCheque(2, 1));
    EXPECT_TRUE(PermiteAdicionarCheque(0, 3));
}

TEST(DecodificaLeituraCheque, TheCmc7GroupsSplitAfterTheSeparatorsGo)
{
    // Bank 341, agency 1234, clearing 018, cheque 000123, account 1234567890.
    const LeituraCheque l = DecodificaLeituraCheque(QStringLiteral("<34112345<0180001235>812345678901:"));
    EXPECT_EQ(l.codigoBarra, "341123450180001235812345678901");
    EXPECT_EQ(l.codigoBarra.size(), kTamanhoCodigoBarraCheque);
    EXPECT_EQ(l.banco, "341");
    EXPECT_EQ(l.agencia, "1234");
    EXPECT_EQ(l.cheque, "000123");
    // Of the ten account digits the last six are kept, without the digit that closes the group.
    EXPECT_EQ(l.conta, "567890");
    // A short reading raises no error: each field takes what is left, so the agency gets two
    // digits and the cheque none.
    const LeituraCheque curta = DecodificaLeituraCheque(QStringLiteral("34112"));
    EXPECT_EQ(curta.agencia, "12");
    EXPECT_EQ(curta.cheque, "");
}

TEST(EnquadramentoLeitorCheque, PacketsComeBetweenStxLtAndColonEtx)
{
    PacketFraming f = EnquadramentoLeitorCheque();
    // Bytes before the opening pair are dropped, and the unfinished packet waits inside f for the
    // next Add.
    EXPECT_TRUE(f.Add(QByteArray("lixo\x02<3411")).empty());
    const auto pacotes = f.Add(QByteArray("2345:\x03"));
    ASSERT_EQ(pacotes.size(), 1u);
    EXPECT_EQ(pacotes.front(), QByteArray("34112345"));
}

}  // namespace
}  // namespace zelva
