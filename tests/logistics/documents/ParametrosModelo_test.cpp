#include "logistics/documents/ParametrosModelo.h"

#include <gtest/gtest.h>

namespace zelva::documentos {
namespace {

TEST(ParametrosModelo, TheFieldGoesByTheUpperCasedTipoAndTheTypeByTheExactOne)
{
    struct Case {
        const char* tipo;
        CampoParametro campo;
        db::FieldType consulta;
    };
    const Case cases[] = {
        {"Caracter", CampoParametro::Texto, db::FieldType::String},
        {"Numérico", CampoParametro::Texto, db::FieldType::Float},
        {"NUMÉRICO", CampoParametro::Texto, db::FieldType::Unknown},
        {"Data", CampoParametro::Data, db::FieldType::DateTime},
        {"DATA", CampoParametro::Data, db::FieldType::Unknown},
        {"data", CampoParametro::Data, db::FieldType::Unknown},
        {"Lista de Valores", CampoParametro::Lista, db::FieldType::Unknown},
        {"Hora", CampoParametro::SoRotulo, db::FieldType::Unknown},
        {"", CampoParametro::SoRotulo, db::FieldType::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampoDoTipo(QString::fromUtf8(c.tipo)), c.campo) << c.tipo;
        EXPECT_EQ(TipoConsultaDoTipo(QString::fromUtf8(c.tipo)), c.consulta) << c.tipo;
    }
}

// Each row 25 pixels down, the box and the screen growing as much; a list
// takes a row more and 28 pixels of box; the screen stops at the display's
// height less 70 and the box goes on below it.
TEST(ParametrosModelo, TheRowsGrowTheBoxAndTheScreenWithinTheDisplay)
{
    const LayoutParametros vazio = CalculaLayout({}, 768);
    EXPECT_EQ(vazio.alturaGrupo, 25);
    EXPECT_EQ(vazio.alturaTela, 145);

    const LinhaParametro data{CampoParametro::Data, 90, false};
    const LinhaParametro lista{CampoParametro::Lista, 200, true};
    const LinhaParametro texto{CampoParametro::Texto, 60, true};
    const LinhaParametro rotulo{CampoParametro::SoRotulo, 100, true};
    const LayoutParametros l = CalculaLayout({data, lista, texto, rotulo}, 768);
    ASSERT_EQ(l.linhas.size(), 4u);
    EXPECT_EQ(l.linhas[0].rotulo, QRect(2, 28, 100, 17));
    EXPECT_EQ(l.linhas[0].campo, QRect(104, 25, 90, 21));
    EXPECT_TRUE(l.linhas[0].botao.isNull());
    EXPECT_EQ(l.linhas[1].campo, QRect(104, 50, 200, 50));
    EXPECT_EQ(l.linhas[1].botao, QRect(304, 50, 23, 21));
    EXPECT_TRUE(l.linhas[1].descricao.isNull()) << "a list has no description";
    EXPECT_EQ(l.linhas[2].campo, QRect(104, 100, 60, 21));
    EXPECT_EQ(l.linhas[2].botao.left(), 164);
    EXPECT_EQ(l.linhas[2].descricao.topLeft(), QPoint(189, 103));
    EXPECT_TRUE(l.linhas[3].campo.isNull());
    EXPECT_TRUE(l.linhas[3].botao.isNull()) << "no field, no search";
    EXPECT_EQ(l.linhas[3].rotulo.top(), 128);
    EXPECT_EQ(l.alturaGrupo, 25 + 4 * 25 + 28);
    EXPECT_EQ(l.alturaTela, 145 + 4 * 25 + 28);

    // A display of 300 lets the screen reach 230: 145, 170, 195, 220 and no
    // further, while the box holds every row.
    const LayoutParametros baixo = CalculaLayout(std::vector<LinhaParametro>(6, texto), 300);
    EXPECT_EQ(baixo.alturaTela, 220);
    EXPECT_EQ(baixo.alturaGrupo, 25 + 6 * 25);
    EXPECT_EQ(baixo.linhas.back().campo.top(), 150);
}

}  // namespace
}  // namespace zelva::documentos
