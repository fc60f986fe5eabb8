/*
 * Checks the conversion between weekday names and numbers and the list of visit periodicities,
 * calling the functions directly with fixed cases and no database.
 */
#include "entities/customer/VisitaCliente.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(VisitaCliente, WeekdayNamesAndNumbers)
{
    const struct {
        const char* nome;
        // Without a number the name must be rejected. The match is on the full name with case and
        // accent: "Sábado" gives 7, "sabado" gives nothing.
        std::optional<int> numero;
    } casos[] = {{"Domingo", 1}, {"Terça", 3}, {"Sábado", 7}, {"", std::nullopt}, {"sabado", std::nullopt}, {"Segunda-feira", std::nullopt}};
    for (const auto& c : casos) {
        EXPECT_EQ(NumeroDiaSemana(QString::fromUtf8(c.nome)), c.numero) << c.nome;
        if (c.numero) {
            EXPECT_EQ(NomeDiaSemana(*c.numero), QString::fromUtf8(c.nome));
        }
    }
    // The numbers just outside the range 1 to 7 answer an empty name.
    EXPECT_TRUE(NomeDiaSemana(0).isEmpty());
    EXPECT_TRUE(NomeDiaSemana(8).isEmpty());
}

// Which visit-day columns each periodicity keeps.
TEST(VisitaCliente, EachPeriodicityKeepsItsDays)
{
    const struct {
        const char* codigo;
        const char* nome;
        bool d1, d2, dm;
    } casos[] = {{"S", "Semanal", true, false, false}, {"B", "Bi-Semanal", true, true, false},
                 {"Q", "Quinzenal", true, false, false}, {"M", "Mensal", false, false, true}, {"D", "Diário", false, false, false}};
    for (const auto& c : casos) {
        const auto p = PeriodicidadeVisita(QString::fromLatin1(c.codigo));
        ASSERT_TRUE(p) << c.codigo;
        EXPECT_EQ(p->Descricao, QString::fromUtf8(c.nome));
        EXPECT_EQ(p->DiaSemana, c.d1) << c.codigo;
        EXPECT_EQ(p->DiaSemana2, c.d2) << c.codigo;
        EXPECT_EQ(p->DiaMes, c.dm) << c.codigo;
    }
    EXPECT_FALSE(PeriodicidadeVisita(QString()));
    EXPECT_FALSE(PeriodicidadeVisita(QStringLiteral("X")));
    // Fails when a periodicity is added to the list without a row in the table above.
    EXPECT_EQ(PeriodicidadesVisita().size(), 5u);
}

}  // namespace
}  // namespace zelva
