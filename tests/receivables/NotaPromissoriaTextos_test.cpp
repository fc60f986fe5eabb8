#include "receivables/NotaPromissoriaTextos.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/report/Report.h"
#include "platform/validators/Extenso.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

TEST(NotaPromissoriaTextos, TheDueDateInWords)
{
    const TExtenso numeros = TExtenso::SemMoeda();
    EXPECT_EQ(TextoVencimentoNota(numeros, 5, q("Março"), 2025),
              q("cinco dia(s) do mês de Março do ano de dois mil e vinte e cinco"));
    EXPECT_EQ(TextoVencimentoNota(numeros, 1, q("Janeiro"), 2000), q("um dia(s) do mês de Janeiro do ano de dois mil"));
    EXPECT_EQ(TextoVencimentoNota(numeros, 31, q("Dezembro"), 2100),
              q("trinta e um dia(s) do mês de Dezembro do ano de dois mil e cem"));
}

// Each line ends in asterisks up to well past any label's edge; words go
// on the first line, and on the second only what did not fit.
TEST(NotaPromissoriaTextos, LinesAreFilledWithAsterisks)
{
    const QFont fonte = ReportFont(9);
    const QString cauda = QStringLiteral(" *").repeated(80);
    const LinhasNota curta = LinhasComAsteriscos(q("duzentos e cinquenta reais"), fonte, 500);
    EXPECT_TRUE(curta.linha1.startsWith(q("duzentos e cinquenta reais * * ")));
    EXPECT_TRUE(curta.linha1.endsWith(cauda));
    EXPECT_TRUE(QRegularExpression(q("^[* ]+$")).match(curta.linha2).hasMatch()) << curta.linha2.toStdString();
    EXPECT_TRUE(curta.linha2.endsWith(cauda));

    const QString longo = q("novecentos e noventa e nove milhões, novecentos e noventa e nove mil novecentos e "
                            "noventa e nove reais e noventa e nove centavos");
    const LinhasNota partida = LinhasComAsteriscos(longo, fonte, 200);
    EXPECT_TRUE(longo.startsWith(partida.linha1.left(partida.linha1.size() - cauda.size())));
    EXPECT_FALSE(partida.linha1.left(partida.linha1.size() - cauda.size()).contains(u'*'));
    EXPECT_TRUE(partida.linha2.at(0).isLetter()) << partida.linha2.toStdString();
    // The first line, as measured, fits the width it was broken for.
    const QStringList medidas = WrappedLines(fonte, 200, longo);
    EXPECT_EQ(partida.linha1, medidas.value(0) + cauda);
}

}  // namespace
}  // namespace zelva
