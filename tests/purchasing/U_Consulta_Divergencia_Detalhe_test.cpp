// The divergences of a note: its own rows only, read only, and the kind
// "O" in red.
#include "purchasing/U_Consulta_Divergencia_Detalhe.h"

#include "SessaoNotas.h"

namespace zelva {
namespace {

class DivergenciasNota : public test::SessaoNotas {};

TEST_F(DivergenciasNota, ShowsTheNotesRowsWithKindORed)
{
    TF_Consulta_Divergencia_Detalhe tela;
    tela.Abre(6001);
    TQuery& q = tela.Q_Compra;
    ASSERT_EQ(q.RecordCount(), 3);
    struct Caso {
        int linha;
        const char* tipo;
        QColor cor;
    } casos[] = {{0, "O", QColor(Qt::red)}, {1, "O", QColor(Qt::red)}, {2, "P", QColor(Qt::black)}};
    for (const Caso& c : casos) {
        EXPECT_EQ(q.RowText(c.linha, q.FieldByName(QStringLiteral("TIPO")).Index()), QString::fromLatin1(c.tipo));
        EXPECT_EQ(TF_Consulta_Divergencia_Detalhe::grdDivergenciasDBTableView1CustomDrawCell(q, c.linha), c.cor)
            << c.linha;
    }
    EXPECT_FALSE(q.FieldByName(QStringLiteral("OCORRENCIA")).AsString().isEmpty());

    tela.Abre(6003);  // a note without divergences
    EXPECT_EQ(tela.Q_Compra.RecordCount(), 0);
}

}  // namespace
}  // namespace zelva
