/*
 * Checks two rules on a third party's references: the number proposed for the next one, and the
 * messages for the kinds still lacking. Both work on values handed in, so the rows need no
 * database.
 */
#include "entities/roles/TerceiroRegras.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

// The answer is the lowest positive number not in the list, not the highest plus one: 1, 2, 4, 7
// gives 3. With no gap it is the next after the last, and an empty list starts at 1.
TEST(TerceiroRegras, TheReferenceButtonProposesTheFirstMissingNumber)
{
    const struct {
        std::vector<long long> guardadas;
        long long esperada;
    } casos[] = {
        {{1, 2, 4, 7}, 3},
        {{}, 1},
        {{2, 3}, 1},
        {{1, 2, 3}, 4},
        // the same number on several rows of one person
        {{1, 1, 2, 2, 5}, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.guardadas));
        EXPECT_EQ(ProximaReferenciaNumerica(c.guardadas), c.esperada);
    }
}

// The lists are compared in order, so personal must come before commercial when both are missing.
TEST(TerceiroRegras, TheMissingReferenceKindsAreToldPersonalFirst)
{
    const QString pessoal = QStringLiteral("É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!");
    const QString comercial =
        QStringLiteral("É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!");
    const struct {
        bool temPessoal;
        bool temComercial;
        QStringList esperadas;
    } casos[] = {
        {false, false, {pessoal, comercial}},
        {true, false, {comercial}},
        {false, true, {pessoal}},
        {true, true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.temPessoal) + std::to_string(c.temComercial));
        EXPECT_EQ(ReferenciasQueFaltam(c.temPessoal, c.temComercial), c.esperadas);
    }
}

}  // namespace
}  // namespace zelva
