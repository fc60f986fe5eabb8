/*
 * Checks the editing rules of a receivable title without a form or a dataset. A SituacaoTitulo
 * describes the title, and the lock functions turn it into a map from field group to state; a
 * group missing from the map is one the rule leaves as it is, which is different from a free one.
 * The remaining tests cover the interest and fine amounts and the texts and colours of the
 * approval status.
 */
#include "receivables/TituloReceberEdicao.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

using G = GrupoCampo;
using E = EstadoCampo;

// Sets only the origin and the insert flag; the other members keep their defaults, so a test
// switches on just the one it is about.
SituacaoTitulo titulo(const char* origem, bool inserindo = false)
{
    SituacaoTitulo t;
    t.origem = QString::fromLatin1(origem);
    t.inserindo = inserindo;
    return t;
}

TEST(TituloReceberEdicao, TheLocksAtShow)
{
    struct Case {
        const char* name;
        SituacaoTitulo t;
        std::vector<std::pair<G, E>> esperado;
        std::vector<G> ausentes;  // groups the case leaves as they are
    } cases[] = {
        {"new", titulo("D", true),
         {{G::Valor, E::Livre}, {G::Cliente, E::Livre}, {G::Multa, E::Livre}, {G::Banco, E::Livre}, {G::Empresa, E::Livre}}, {}},
        {"invoiced", titulo("F"),
         {{G::Valor, E::Travado}, {G::Numero, E::Travado}, {G::Datas, E::Travado}, {G::Indice, E::Desabilitado},
          {G::Banco, E::Livre}, {G::Empresa, E::Livre}},
         {G::Multa, G::Mora, G::Especie}},
        {"forecast", titulo("P"),
         {{G::Valor, E::Livre}, {G::Mora, E::Livre}, {G::Especie, E::Livre}, {G::Cliente, E::Travado}}, {G::Multa, G::Banco}},
        {"typed, without the right", titulo("D"),
         {{G::Valor, E::Travado}, {G::Cliente, E::Travado}, {G::EspecieCobranca, E::Travado}, {G::Datas, E::Travado}},
         {G::Multa, G::Especie, G::Banco}},
    };
    for (const Case& c : cases) {
        const TravasCampos travas = TravasAbertura(c.t);
        for (const auto& [grupo, estado] : c.esperado) {
            // The assertion leaves the test when the group is missing, so the lookup below runs
            // only for a group that is there.
            ASSERT_TRUE(travas.count(grupo)) << c.name << " " << int(grupo);
            EXPECT_EQ(travas.at(grupo), estado) << c.name << " " << int(grupo);
        }
        // Absence is checked on its own, since a group wrongly set to Livre would change a field
        // the rule must not touch.
        for (G g : c.ausentes)
            EXPECT_FALSE(travas.count(g)) << c.name << " " << int(g);
    }
    // The same typed title had both groups locked in the table above; the right alone frees them.
    SituacaoTitulo direito = titulo("D");
    direito.alteraTitulo = true;
    EXPECT_EQ(TravasAbertura(direito).at(G::Cliente), E::Livre);
    EXPECT_EQ(TravasAbertura(direito).at(G::Valor), E::Livre);
    SituacaoTitulo replicado = titulo("P");
    replicado.replicacao = true;
    EXPECT_EQ(TravasAbertura(replicado).at(G::Empresa), E::Travado);
    // A company without a default collection species keeps the species and
    // the daily interest read-only, unless an integrated invoice frees them.
    SituacaoTitulo semEspecie = titulo("F");
    semEspecie.especieCobrancaZero = true;
    EXPECT_EQ(TravasAbertura(semEspecie).at(G::EspecieCobranca), E::SomenteLeitura);
    // The zero species flag stays set, so both conditions hold at once here.
    semEspecie.integrado = true;
    EXPECT_EQ(TravasAbertura(semEspecie).at(G::Cliente), E::Livre);
}

TEST(TituloReceberEdicao, TheLocksOfATitleUnderApproval)
{
    // With the first argument true, a saved title gets the same locks as one being inserted.
    EXPECT_EQ(TravasAprovacao(true, titulo("D"), true), TravasAbertura(titulo("D", true)));
    const TravasCampos obriga = TravasAprovacao(false, titulo("D"), true);
    EXPECT_EQ(obriga.at(G::Valor), E::Travado);
    EXPECT_EQ(obriga.at(G::Banco), E::Livre);
    EXPECT_EQ(obriga.at(G::Indice), E::Desabilitado);
    EXPECT_EQ(obriga.at(G::ContaContabil), E::Travado);
    // Only the last argument changed from the call above, and it frees the accounting account.
    // That holds for a typed title: a forecast keeps the account locked even so.
    const TravasCampos semObrigacao = TravasAprovacao(false, titulo("D"), false);
    EXPECT_EQ(semObrigacao.at(G::ContaContabil), E::Livre);
    EXPECT_EQ(semObrigacao.at(G::ObjetoCusto), E::Livre);
    EXPECT_EQ(TravasAprovacao(false, titulo("P"), false).at(G::ContaContabil), E::Travado);
}

TEST(TituloReceberEdicao, InterestAndFineByTheSetting)
{
    struct Case {
        const char* mora;
        const char* multa;
        // On 1.000,00, 0,5% is 5,00 and 2% is 20,00. METODO_C takes a tenth of the interest, 50
        // cents, but the whole fine, 2000; other settings take the whole interest, 500, and a
        // tenth of the fine, 200. Letter case does not matter.
        std::int64_t valor, moraDiaria, valorMulta;  // cents
    } cases[] = {
        {"METODO_C", "METODO_C", 100000, 50, 2000},
        {"metodo_c", "", 100000, 50, 200},
        {"", "METODO_C", 100000, 500, 2000},
        {"METODO_A", "METODO_A", 100000, 500, 200},
        // a share to the cent, half away from zero: 0,5% of 100,10 is 0,5005
        {"", "METODO_C", 10010, 50, 200},
        {"", "METODO_C", 10090, 50, 202},  // 2% of 100,90 is 2,018
    };
    for (const Case& c : cases) {
        const MoraMulta m =
            CalculaMoraMulta(Currency::fromCents(c.valor), Decimal::fromUnits(5, 1), Decimal::fromInteger(2),
                             QString::fromLatin1(c.mora), QString::fromLatin1(c.multa));
        EXPECT_EQ(m.moraDiaria->cents(), c.moraDiaria) << c.mora << " " << c.valor;
        EXPECT_EQ(m.multa->cents(), c.valorMulta) << c.multa << " " << c.valor;
    }
    // A species without interest or fine sets neither.
    const MoraMulta nada = CalculaMoraMulta(Currency::fromCents(100000), Decimal(), Decimal(),
                                            QStringLiteral("METODO_C"), QStringLiteral("METODO_C"));
    // The result is empty rather than an amount of zero, so a caller must test it before reading
    // the value.
    EXPECT_FALSE(nada.moraDiaria);
    EXPECT_FALSE(nada.multa);
}

TEST(TituloReceberEdicao, TheApprovalButtonAndBand)
{
    EXPECT_EQ(TextoBotaoAprovacao(QStringLiteral("P")).caption, QStringLiteral("Enviar Aprovação"));
    EXPECT_EQ(TextoBotaoAprovacao(QStringLiteral("P")).hint, QStringLiteral("Enviar Título para Aprovação"));
    // P alone offers to send the title; the other three statuses share the caption that returns it
    // to editing.
    for (const char* s : {"N", "A", "R"})
        EXPECT_EQ(TextoBotaoAprovacao(QString::fromLatin1(s)).caption, QStringLiteral("Retornar Edição"));
    // An empty status has a band colour of its own.
    EXPECT_EQ(CoresSituacaoAprovacao(QString()).fundo, QColor(43, 120, 228));
    EXPECT_EQ(CoresSituacaoAprovacao(QStringLiteral("N")).fundo, QColor(Qt::yellow));
    EXPECT_EQ(CoresSituacaoAprovacao(QStringLiteral("N")).texto, QColor(Qt::black));
    EXPECT_EQ(CoresSituacaoAprovacao(QStringLiteral("A")).fundo, QColor(0, 158, 15));
    EXPECT_EQ(CoresSituacaoAprovacao(QStringLiteral("R")).rotulo, QStringLiteral("Reprovação"));
}

}  // namespace
}  // namespace zelva
