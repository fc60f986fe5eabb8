/*
 * Checks the name lookups for family and group codes against the fixture's rows, with codes given
 * as numbers, as text or not at all.
 */
#include "entities/registry/FamiliaGrupoRegras.h"

#include "entities/EntidadeFixture.h"

namespace zelva::test {
namespace {

class FamiliaGrupo : public EntidadeTeste {};

// A group is named only within its own family; no code names nothing.
TEST_F(FamiliaGrupo, AGroupIsNamedOnlyWithinItsFamily)
{
    struct Caso {
        const char* nome;
        QVariant grupo;
        QVariant familia;
        const char* esperado;  // nullptr: no name
    };
    // Family 92 exists, as the later check shows, so the null for 912 comes from the mismatch and
    // not from an unknown family. Text codes are trimmed before use: " 912" finds the same group
    // as 912.
    const Caso casos[] = {
        {"its own family", 912, 91, "Cortes Traseiros"},
        {"another family", 912, 92, nullptr},
        {"typed as text", QStringLiteral(" 912"), QStringLiteral("91"), "Cortes Traseiros"},
        {"no group", QVariant(), 91, nullptr},
        {"blank group", QStringLiteral("  "), 91, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QVariant nome = NomeGrupo(caso.grupo, caso.familia);
        if (caso.esperado)
            EXPECT_EQ(nome.toString(), QString::fromUtf8(caso.esperado));
        else
            EXPECT_TRUE(nome.isNull()) << nome.toString().toStdString();
    }
    EXPECT_EQ(NomeFamilia(92).toString(), QStringLiteral("Carnes Suínas"));
    // An empty text counts as no code, just like a null variant.
    EXPECT_TRUE(NomeFamilia(QString()).isNull());
}

}  // namespace
}  // namespace zelva::test
