/*
 * Checks four rules on plain values, with no database or screen: an order's colour, its legend
 * text, the joining of signers' names and the six-month summary of issues. Tables of cases drive
 * the colour and the summary. The meses helper turns short literals into the summary's input, so a
 * row reads much like the text it should give.
 */
#include "purchasing/orders/AprovacaoCompraRegras.h"

#include <gtest/gtest.h>

namespace zelva::compras {
namespace {

// The order's colour from its decision, its items and its last signer's
// pass, as the legend tells them apart.
TEST(AprovacaoCompraRegras, OrderColourTable)
{
    // The rows fix precedence as well as results. The first has two approved items and an "S" yet
    // comes out NaoAprovado, because decidida outranks both. With "PE", one approved item against
    // three rejected still gives AguardandoAprovacao; only with no approved item does it turn
    // NaoAprovado.
    const struct {
        bool decidida;
        int aprovados, naoAprovados;
        const char* situacao;
        CorOrdem cor;
    } casos[] = {
        {true, 2, 0, "S", CorOrdem::NaoAprovado},
        {true, 0, 0, "PE", CorOrdem::NaoAprovado},
        {false, 2, 0, "S", CorOrdem::EmAprovacao},
        {false, 1, 1, "S", CorOrdem::EmAprovacaoComItensNaoAprovados},
        {false, 2, 0, "PE", CorOrdem::AguardandoAprovacao},
        {false, 1, 3, "PE", CorOrdem::AguardandoAprovacao},
        {false, 0, 2, "PE", CorOrdem::NaoAprovado},
        // What the legend does not name is red too.
        {false, 0, 0, "PE", CorOrdem::NaoAprovado},
        {false, 0, 2, "S", CorOrdem::NaoAprovado},
        {false, 2, 0, "N", CorOrdem::NaoAprovado},
    };
    for (const auto& c : casos) {
        const EstadoOrdem estado{c.decidida, c.aprovados, c.naoAprovados, QString::fromLatin1(c.situacao)};
        EXPECT_EQ(CorDaOrdem(estado), c.cor)
            << c.decidida << ' ' << c.aprovados << ' ' << c.naoAprovados << ' ' << c.situacao;
    }
    EXPECT_EQ(LegendaCor(CorOrdem::EmAprovacaoComItensNaoAprovados),
              QStringLiteral("Em Aprovação com Itens Não Aprovado"));
}

TEST(AprovacaoCompraRegras, SignersAreJoinedBySemicolons)
{
    // With no earlier signer the name stands alone, without a leading separator.
    EXPECT_EQ(NomesComAssinante(QString(), QStringLiteral("DEMO")), QStringLiteral("DEMO"));
    EXPECT_EQ(NomesComAssinante(QStringLiteral("ANALISTA"), QStringLiteral("DEMO")), QStringLiteral("ANALISTA; DEMO"));
}

// Values are written with a decimal point for Decimal::fromString, while the summary prints them
// as 1.230,25.
std::vector<MesConsumo> meses(std::initializer_list<std::pair<const char*, const char*>> lista)
{
    std::vector<MesConsumo> out;
    for (const auto& [mes, valor] : lista)
        out.push_back({QString::fromLatin1(mes), Decimal::fromString(QString::fromLatin1(valor))});
    return out;
}

// Each month once and the average always over six months: fewer months
// count the missing ones as nothing, more than six leave the oldest out.
TEST(AprovacaoCompraRegras, SixMonthsOfIssues)
{
    // The first row adds up to 4010.75, and a sixth of that is 668.458, rounded to 668.46; a
    // single month of 1 gives 0.17. In the seven-month row the oldest holds 600: counting it would
    // lift the average from 6 to 106.
    const struct {
        std::vector<MesConsumo> meses;
        const char* texto;
        const char* media;
    } casos[] = {
        {meses({{"NOV/2026", "1230.25"}, {"OUT/2026", "1010"}, {"SET/2026", "950.5"}, {"AGO/2026", "820"}}),
         "NOV/2026: 1.230,25 - OUT/2026: 1.010,00 - SET/2026: 950,50 - AGO/2026: 820,00 - ", "668.46"},
        {meses({{"JUL/2026", "6"},
                {"JUN/2026", "6"},
                {"MAI/2026", "6"},
                {"ABR/2026", "6"},
                {"MAR/2026", "6"},
                {"FEV/2026", "6"},
                {"JAN/2026", "600"}}),
         "JUL/2026: 6,00 - JUN/2026: 6,00 - MAI/2026: 6,00 - ABR/2026: 6,00 - MAR/2026: 6,00 - FEV/2026: 6,00 - ", "6"},
        {meses({{"DEZ/2026", "1"}}), "DEZ/2026: 1,00 - ", "0.17"},
        {{}, "", "0"},
    };
    for (const auto& c : casos) {
        const ResumoConsumo resumo = ResumoSeisMeses(c.meses);
        EXPECT_EQ(resumo.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(resumo.media, Decimal::fromString(QString::fromLatin1(c.media))) << c.media;
    }
}

}  // namespace
}  // namespace zelva::compras
