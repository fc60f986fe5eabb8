/*
 * Checks how receipts are split into pages, which notes get one and what the user is told about
 * the rest. The functions work on plain values, so there is no fixture and no database.
 */
#include "edoc/server/Comprovantes.h"

#include <gtest/gtest.h>

namespace zelva::edoc {
namespace {

TEST(ComprovantesPaginas, TwentySevenItemsMakeThreePagesOfThirteen)
{
    const QList<QuebraComprovante> paginas = quebrasComprovante(27, 13);
    ASSERT_EQ(paginas.size(), 3);
    // The four values are page, page count, first item and last item. The last page is not cut to
    // the items there are: it runs from 27 to 39 although only 27 exist.
    EXPECT_EQ(paginas[0], (QuebraComprovante{1, 3, 1, 13}));
    EXPECT_EQ(paginas[1], (QuebraComprovante{2, 3, 14, 26}));
    EXPECT_EQ(paginas[2], (QuebraComprovante{3, 3, 27, 39}));
}

TEST(ComprovantesPaginas, PageCountAtItsEdges)
{
    struct Caso {
        int itens;
        int paginas;
    };
    // No items still make one page. 13 just fill a page and 14 open a second; 2000 / 13 is 153.8,
    // hence 154 pages.
    for (const Caso& caso : {Caso{0, 1}, Caso{1, 1}, Caso{13, 1}, Caso{14, 2}, Caso{26, 2}, Caso{2000, 154}}) {
        const QList<QuebraComprovante> paginas = quebrasComprovante(caso.itens, 13);
        ASSERT_EQ(paginas.size(), caso.paginas) << caso.itens;
        EXPECT_EQ(paginas.last().quebraFinal, caso.paginas);
        EXPECT_GE(paginas.last().fimSelecao, caso.itens);
    }
}

TEST(ComprovantesNotas, WhichNotesHaveAReceipt)
{
    struct Caso {
        const char* situacao;
        int forma;
        bool semValidade;
        bool imprime;
    };
    // A, C and G print and D and R do not, but semValidade or form 5 is each enough to let a 'D'
    // through.
    for (const Caso& caso :
         {Caso{"A", 1, false, true}, Caso{"C", 1, false, true}, Caso{"G", 1, false, true}, Caso{"D", 1, false, false},
          Caso{"R", 1, false, false}, Caso{"D", 1, true, true}, Caso{"D", 5, false, true}})
        EXPECT_EQ(notaComComprovante(QString::fromLatin1(caso.situacao), caso.forma, caso.semValidade), caso.imprime)
            << caso.situacao << ' ' << caso.forma << ' ' << caso.semValidade;
}

TEST(ComprovantesNotas, TheWarningSaysOthersWerePrintedOnlyWhenTheyWere)
{
    const QString base = QStringLiteral(
        "Os Documentos 10, 11 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    EXPECT_EQ(avisoNotasSemComprovante({QStringLiteral("10"), QStringLiteral("11")}, false), base);
    EXPECT_EQ(avisoNotasSemComprovante({QStringLiteral("10"), QStringLiteral("11")}, true),
              base + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"));
}

}  // namespace
}  // namespace zelva::edoc
