#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/roles/U_PropriedadeRuralDetalhe.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

// The customer form of 1001 under a farming company, whose properties tab
// shows.
class PropriedadeCliente : public ClienteTeste {
protected:
    TF_Entidade2_Cliente& propriedades()
    {
        run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'"));
        TF_Entidade2_Cliente& c = cliente(1001);
        c.PageControl1->setCurrentWidget(c.TabPropriedade);
        return c;
    }
    TField& campo(TF_Entidade2_Cliente& c, const char* nome) { return c.Q_Propriedade.FieldByName(QString::fromLatin1(nome)); }
};

// Every property of the entity is listed, the one whose unit no table
// knows too, and one kept without units whose states no table knows: the
// list is where they are reached to be mended.
TEST_F(PropriedadeCliente, APropertyWithAnUnknownUnitIsListed)
{
    run(QStringLiteral(
        "INSERT INTO ZELVA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_PROPRIEDADE_RURAL, ID_ENTIDADE,"
        " NOME, UF, UF_CARTORIO) SELECT 3, 3, ID_ENTIDADE, 'Sítio sem unidades', 'XX', 'YY'"
        " FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001"));
    TF_Entidade2_Cliente& c = propriedades();
    ASSERT_TRUE(c.Q_Propriedade.Active());
    EXPECT_EQ(c.Q_Propriedade.RecordCount(), 3);
    ASSERT_TRUE(c.Q_Propriedade.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), {3}));
    EXPECT_TRUE(campo(c, "DESC_ESTADO").IsNull());
    ASSERT_TRUE(c.Q_Propriedade.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), {2}));
    EXPECT_EQ(campo(c, "UNIDADE_AREA").AsString(), QStringLiteral("ALQ"));
    EXPECT_TRUE(campo(c, "DESC_UNIDADE_AREA").IsNull());
    ASSERT_TRUE(c.Q_Propriedade.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), {1}));
    EXPECT_EQ(campo(c, "DESC_UNIDADE_AREA").AsString(), QStringLiteral("Hectare"));
    EXPECT_EQ(campo(c, "NOME_POSTO").AsString(), QStringLiteral("Posto Mogi Mirim"));
}

// A new property is known by its key's number and is owned; a station
// code no station has leaves it without station.
TEST_F(PropriedadeCliente, ANewPropertyIsOwnedAndNumberedByItsKey)
{
    TF_Entidade2_Cliente& c = propriedades();
    responder.expectForm(QStringLiteral("F_PropriedadeRuralDetalhe"), [&](QDialog& d) {
        auto& p = static_cast<TF_PropriedadeRuralDetalhe&>(d);
        EXPECT_EQ(p.Q_PropriedadeRural.State(), dsInsert);
        EXPECT_EQ(c.Q_Propriedade.State(), dsInsert);
        EXPECT_EQ(campo(c, "CODIGO_PROPRIEDADE_RURAL").AsFloat(), campo(c, "ID_PROPRIEDADE_RURAL").AsFloat());
        EXPECT_EQ(campo(c, "TIPO_POSSE").AsString(), QStringLiteral("P"));
        EXPECT_EQ(campo(c, "AREA_ARRENDADA").AsInteger(), 0);
        return mrCancel;
    });
    c.b_add_propriedadeClick();

    ASSERT_TRUE(c.Q_Propriedade.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), {1}));
    c.Q_Propriedade.Edit();
    campo(c, "CODIGO_POSTO_COLETA").SetAsInteger(999);
    c.Q_Propriedade.Post();
    EXPECT_TRUE(campo(c, "ID_POSTO_COLETA").IsNull());
    c.Q_Propriedade.Edit();
    campo(c, "CODIGO_POSTO_COLETA").SetAsInteger(502);
    c.Q_Propriedade.Post();
    EXPECT_EQ(campo(c, "ID_POSTO_COLETA").AsInteger(), 2);
}

// A double click on the list opens nothing while "Modifica" is disabled.
TEST_F(PropriedadeCliente, ADoubleClickNeedsModifyEnabled)
{
    TF_Entidade2_Cliente& c = propriedades();
    c.b_mod_propriedade->setEnabled(false);
    c.DBGrid13->OnDblClick();
    EXPECT_EQ(c.Q_Propriedade.State(), dsBrowse);
    c.b_mod_propriedade->setEnabled(true);
    responder.expectForm(QStringLiteral("F_PropriedadeRuralDetalhe"), [&](QDialog&) {
        EXPECT_EQ(c.Q_Propriedade.State(), dsEdit);
        return mrCancel;
    });
    c.DBGrid13->OnDblClick();
}

}  // namespace
}  // namespace zelva::test
