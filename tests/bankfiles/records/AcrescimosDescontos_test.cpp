/*
 * Checks the additions and deductions that CalculaAcrescimosDescontos derives from an item's
 * fields and the payment date. A table of titles covers lateness, expenses, rebate and the dated
 * and daily discounts; a transfer must give zero for both.
 */
#include "bankfiles/records/AcrescimosDescontos.h"

#include <gtest/gtest.h>

#include <QDate>

namespace zelva::remessa {
namespace {

// Payment date 15/12/2026.
TEST(AcrescimosDescontos, AdditionsAndDeductionsOfATitle)
{
    // Results are in cents, and a field left out counts as nothing. Expenses 10 and fine 2 give
    // 1200, with the interest of 1 dropped. The percentage case takes 2% of 500.00, so 1000. The
    // daily discount runs four days, from the 15th to the 19th: 4 x 0.50 = 200.
    struct Caso {
        const char* nome;
        QVariantMap campos;
        std::int64_t acrescimos, descontos;
    } casos[] = {
        {"late with expenses: the fine, not the interest, is the second addition",
         {{"DESPESAS", "10"}, {"DIAS_ATRASO", 3}, {"MULTA", "2"}, {"VALOR_MORA", "1"}}, 1200, 0},
        {"late without expenses: fine and interest",
         {{"DIAS_ATRASO", 3}, {"MULTA", "2"}, {"VALOR_MORA", "1"}}, 300, 0},
        {"late with expenses and no fine: the interest when there is a daily rate",
         {{"DESPESAS", "10"}, {"DIAS_ATRASO", 3}, {"MORA_DIARIA", "1"}, {"VALOR_MORA", "3"}}, 1300, 0},
        {"a percentage discount within its date, no rebate",
         {{"TIPO_DESCONTO", "P"}, {"DESCONTO", "2"}, {"DATA_DESCONTO1", QDate(2026, 12, 20)}, {"VALOR_BRUTO", "500"}},
         0, 1000},
        {"a discount dated on the payment date counts",
         {{"TIPO_DESCONTO", "V"}, {"DESCONTO", "5"}, {"DATA_DESCONTO1", QDate(2026, 12, 15)}}, 0, 500},
        {"a discount whose date has passed does not",
         {{"TIPO_DESCONTO", "V"}, {"DESCONTO", "5"}, {"DATA_DESCONTO1", QDate(2026, 12, 14)}}, 0, 0},
        {"a rebate and a dated discount",
         {{"ABATIMENTO", "4"}, {"TIPO_DESCONTO", "V"}, {"DESCONTO", "2"}, {"DATA_DESCONTO1", QDate(2026, 12, 20)}}, 0,
         600},
        {"the daily discount runs from the payment date to the due date",
         {{"DESCONTO_DIARIO", "0.5"}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 19)}}, 0, 200},
        {"no daily discount for a title already due", {{"DESCONTO_DIARIO", "0.5"}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 10)}},
         0, 0},
    };
    for (const Caso& c : casos) {
        CamposMapa item(c.campos);
        // The whole table is of TIPO D, set here once; the cases hold only the fields they are
        // about.
        item.Define(QStringLiteral("TIPO"), QStringLiteral("D"));
        const AcrescimosDescontos v = CalculaAcrescimosDescontos(item, fromQDate(QDate(2026, 12, 15)));
        EXPECT_EQ(v.acrescimos, c.acrescimos) << c.nome;
        EXPECT_EQ(v.descontos, c.descontos) << c.nome;
    }
}

TEST(AcrescimosDescontos, ATransferHasNone)
{
    // Expenses and rebate are filled in on purpose: TIPO T alone must bring both results to zero.
    CamposMapa item({{"TIPO", "T"}, {"DESPESAS", "10"}, {"ABATIMENTO", "4"}});
    const AcrescimosDescontos v = CalculaAcrescimosDescontos(item, fromQDate(QDate(2026, 12, 15)));
    EXPECT_EQ(v.acrescimos, 0);
    EXPECT_EQ(v.descontos, 0);
}

}  // namespace
}  // namespace zelva::remessa
