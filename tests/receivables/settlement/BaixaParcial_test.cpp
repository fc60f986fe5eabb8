// A title of 100,10 settled at the bank in three parts, 33,37 + 33,37 +
// 33,36, on the demo database: what is open after each part is the hand
// subtraction, nothing is left after the last, the title counts as settled
// on that day, and the title list shows 0,00 open.
#include <gtest/gtest.h>

#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "receivables/ReceberFixture.h"
#include "receivables/settlement/BaixaTitulos.h"

namespace zelva::test {
namespace {

class BaixaParcial : public Receber {
protected:
    void SetUp() override
    {
        Receber::SetUp();
        run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 100.10 WHERE SEQUENCIAL_TITULO_RECEBER = 7010;"));
    }
    // One bank settlement of the title, as the settlement screen writes it.
    static void recebe(std::int64_t centavos, int dia)
    {
        WorkRecebimento work;
        LinhaTrabalho l;
        l.titulo = 7010;
        l.tipoBaixa = 1;
        l.data = EncodeDate(2026, 12, dia);
        l.valores.valorBruto = l.valores.valorLiquido = Currency::fromCents(centavos);
        work.Insere(l, 1);
        GravaRecebimentoBanco(work, MovimentoRecebimento{0, 2, l.data, 62, QStringLiteral("DEP"), QStringLiteral("PARCIAL"), 1});
    }
    // What the list's grid shows of the title in a column.
    QString naGrade(const char* coluna)
    {
        const TQueryModel& modelo = *lista->view_TituloReceber->Model();
        const int campo = fieldIndexOf(titulos(), QString::fromLatin1(coluna));
        for (int c = 0; c < modelo.columnCount(); ++c)
            if (modelo.fieldIndex(c) == campo)
                return modelo.data(modelo.index(0, c)).toString();
        return QStringLiteral("<sem coluna>");
    }
};

TEST_F(BaixaParcial, ThreePartsOfATitleLeaveNothingOpen)
{
    const struct {
        std::int64_t centavos;
        const char* aberto;    // PKG_TITULO_RECEBER.VALOR_ABERTO after it
        const char* situacao;  // still among the open titles
    } partes[] = {{3337, "66.73", "1"}, {3337, "33.36", "1"}, {3336, "0", "0"}};
    int dia = 15;
    for (const auto& p : partes) {
        recebe(p.centavos, dia++);
        EXPECT_EQ(value(QStringLiteral("SELECT TO_CHAR(ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(7010)) FROM DUAL")),
                  QString::fromLatin1(p.aberto))
            << p.centavos;
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.V_TITULO_RECEBER_ABERTO "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = 7010")),
                  QString::fromLatin1(p.situacao))
            << p.centavos;
    }
    EXPECT_EQ(value(QStringLiteral("SELECT TO_CHAR(VALOR_RECEBIDO) || ' ' || TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY') "
                                   "FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7010")),
              QStringLiteral("100.1 17/12/2026"));

    // The list: received and open (its updated value) in the grid, the open
    // amount in the field the editor's total shows.
    abreTitulo(7010);
    EXPECT_EQ(naGrade("VALOR"), QStringLiteral("100,10"));
    EXPECT_EQ(naGrade("VALOR_RECEBIDO_GRID"), QStringLiteral("100,10"));
    EXPECT_EQ(naGrade("VALOR_ATUALIZADO"), QStringLiteral("0,00"));
    EXPECT_EQ(campo("VALOR_ABERTO").DisplayText(), QStringLiteral("0,00"));
    EXPECT_EQ(campo("VALOR_ABERTO").AsCurrency(), Currency());
}

}  // namespace
}  // namespace zelva::test
