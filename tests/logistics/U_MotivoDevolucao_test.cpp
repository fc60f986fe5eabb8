#include "logistics/returns/U_MotivoDevolucao.h"

#include <QAbstractButton>

#include "logistics/LogisticaFixture.h"
#include "logistics/returns/MotivoDevolucaoRegras.h"
#include "logistics/returns/U_MotivoDevolucaoDetalhe.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

// The demo's reasons: 1 to 4 active (2 a weight break), 5 inactive.
class MotivoDevolucao : public LogisticaTeste {
protected:
    MotivoDevolucao() : LogisticaTeste(QString(), QString(), true) { lista->FormShow(); }
    void TearDown() override
    {
        lista.reset();
        LogisticaTeste::TearDown();
    }
    QStringList codigos()
    {
        QStringList c;
        for (lista->Q_Motivo.First(); !lista->Q_Motivo.Eof(); lista->Q_Motivo.Next())
            c << lista->Q_Motivo.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")).AsString();
        return c;
    }
    TField& campo(const char* nome) { return lista->Q_Motivo.FieldByName(QString::fromLatin1(nome)); }
    // Acts in the dialog the list opens, then leaves it as its exit does.
    void noDetalhe(const std::function<void(TF_MotivoDevolucaoDetalhe&)>& acao, int codigo = 0)
    {
        responder.expectForm(QStringLiteral("F_MotivoDevolucaoDetalhe"), [&acao](QDialog& d) {
            auto& detalhe = static_cast<TF_MotivoDevolucaoDetalhe&>(d);
            acao(detalhe);
            detalhe.B_SairClick();
            return mrCancel;
        });
        if (codigo == 0) {
            lista->B_NovoClick();
        } else {
            ASSERT_TRUE(lista->Q_Motivo.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), {codigo}));
            lista->B_AlteraClick();
        }
    }
    std::unique_ptr<TF_MotivoDevolucao> lista = std::make_unique<TF_MotivoDevolucao>();
};

TEST(MotivoDevolucaoRegras, FlagsAndTheWeightBreakBox)
{
    EXPECT_EQ(SimNao(0), QStringLiteral("Não"));
    EXPECT_EQ(SimNao(QVariant()), QStringLiteral("Não"));
    EXPECT_EQ(SimNao(1), QStringLiteral("Sim"));
    struct Caso {
        bool novo;
        int quebraPeso;
        bool somenteLeitura;
    };
    for (const Caso c : {Caso{true, 0, false}, Caso{true, 1, false}, Caso{false, 0, false}, Caso{false, 1, true}})
        EXPECT_EQ(QuebraPesoSomenteLeitura(c.novo, c.quebraPeso), c.somenteLeitura) << c.novo << " " << c.quebraPeso;
}

// The filter lists the active reasons, or the inactive ones alone.
TEST_F(MotivoDevolucao, TheFilterListsActiveOrInactiveReasons)
{
    EXPECT_EQ(codigos(),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    lista->rdgAtivos->Button(1)->click();
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("5")});
    EXPECT_EQ(campo("DESCRICAO_CONFIRMAR").AsString(), QStringLiteral("Sim"));
}

// A new reason is active, confirmed at the reception and no weight break
// until its box is ticked, which it may tick and untick freely; saved, the
// list shows it with its computed texts.
TEST_F(MotivoDevolucao, ANewReasonAndItsDefaults)
{
    noDetalhe([this](TF_MotivoDevolucaoDetalhe& d) {
        EXPECT_EQ(campo("CODIGO_MOTIVO_DEVOLUCAO_VENDA").AsInteger(), 100);
        EXPECT_EQ(campo("ATIVO").AsInteger(), 1);
        EXPECT_EQ(campo("CONFIRMAR_MOTIVO").AsInteger(), 1);
        EXPECT_EQ(campo("QUEBRA_PESO").AsInteger(), 0);
        EXPECT_EQ(campo("DESCRICAO_QUEBRA_PESO").AsString(), QStringLiteral("Não"));
        EXPECT_FALSE(d.chkQuebraPeso->ReadOnly());
        d.chkQuebraPeso->click();
        d.chkQuebraPeso->click();
        d.chkQuebraPeso->click();
        d.chkQuebraPeso->UpdateRecord();
        EXPECT_EQ(campo("QUEBRA_PESO").AsInteger(), 1);
        campo("DESCRICAO").SetAsString(QStringLiteral("Embalagem violada"));
        d.B_GravaClick();
    });
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO FROM ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA"
                  " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = 100")),
              QStringList{QStringLiteral("Embalagem violada|1|1|1")});
    ASSERT_TRUE(lista->Q_Motivo.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), {100}));
    EXPECT_EQ(campo("DESCRICAO_QUEBRA_PESO").AsString(), QStringLiteral("Sim"));
}

// A saved weight break stays one; a reason made inactive leaves the list
// of the active ones once its dialog closes.
TEST_F(MotivoDevolucao, AWeightBreakStaysOneAndAnInactiveReasonLeavesTheList)
{
    noDetalhe(
        [this](TF_MotivoDevolucaoDetalhe& d) {
            EXPECT_TRUE(d.chkQuebraPeso->ReadOnly());
            d.chkQuebraPeso->click();
            d.chkQuebraPeso->UpdateRecord();
            EXPECT_EQ(campo("QUEBRA_PESO").AsInteger(), 1);
        },
        2);
    noDetalhe(
        [this](TF_MotivoDevolucaoDetalhe& d) {
            EXPECT_FALSE(d.chkQuebraPeso->ReadOnly());
            d.chkAtivo->click();
            d.B_GravaClick();
        },
        3);
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
    lista->rdgAtivos->Button(1)->click();
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
}

}  // namespace
}  // namespace zelva::test
