#include "entities/roles/U_Unidade_Medida.h"

#include "entities/EntidadeFixture.h"
#include "entities/roles/U_Unidade_Medida_Detalhe.h"
#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

class UnidadeMedida : public EntidadeTeste {
protected:
    UnidadeMedida() { lista->Q_UnidadeMedida.Open(); }
    TField& campo(const char* nome) { return lista->Q_UnidadeMedida.FieldByName(QString::fromLatin1(nome)); }
    // Opens the dialog for a new unit, or on the unit given, and acts in it.
    void naUnidade(const std::function<void(TF_Unidade_Medida_Detalhe&)>& acao, const QString& codigo = QString())
    {
        responder.expectForm(QStringLiteral("F_Unidade_Medida_Detalhe"), [&acao](QDialog& d) {
            acao(static_cast<TF_Unidade_Medida_Detalhe&>(d));
            return mrCancel;
        });
        if (codigo.isEmpty()) {
            lista->B_NovoClick();
        } else {
            ASSERT_TRUE(lista->Q_UnidadeMedida.Locate(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), {codigo}));
            lista->B_AlteraClick();
        }
    }
    void TearDown() override
    {
        lista.reset();
        EntidadeTeste::TearDown();
    }
    std::unique_ptr<TF_Unidade_Medida> lista = std::make_unique<TF_Unidade_Medida>();
};

// A new unit is decimal; its code typed in lower case is kept in upper case.
TEST_F(UnidadeMedida, NewUnitIsDecimalAndUpperCase)
{
    naUnidade([this](TF_Unidade_Medida_Detalhe& d) {
        EXPECT_EQ(campo("FATOR").AsString(), QStringLiteral("D"));
        campo("CODIGO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("pc"));
        campo("DESCRICAO").SetAsString(QStringLiteral("Peça"));
        d.B_GravaClick();
    });
    EXPECT_EQ(
        value(QStringLiteral("SELECT UNIDADE || '|' || FATOR FROM ZELVA_MAT.UNIDADE_MEDIDA WHERE DESCRICAO = 'Peça'")),
        QStringLiteral("PC|D"));
}

// A CT-e unit stands for one unit: a second link is refused naming the
// first, and the first saved again passes.
TEST_F(UnidadeMedida, ACteUnitIsLinkedOnce)
{
    naUnidade(
        [this](TF_Unidade_Medida_Detalhe& d) {
            campo("UNIDADE_MEDIDA_CTE").SetAsString(QStringLiteral("01"));
            d.edtUnidadeCteExit(nullptr);
            EXPECT_EQ(campo("DESCRICAO_UNIDADE_CTE").AsString(), QStringLiteral("KG"));
            responder.expectMessage(
                QStringLiteral("Operação Não Permitida! A Unidade de Medida \"KG-Quilograma\" já está "
                               "vinculada a esta Unidade de Medida CTe.\r\nSomente é permitido vincular a "
                               "Unidade de Medida de CTe a apenas uma Unidade de Medida!"));
            EXPECT_THROW(d.B_GravaClick(), EAbort);
            EXPECT_EQ(lista->Q_UnidadeMedida.State(), dsEdit);
        },
        QStringLiteral("CX"));
    naUnidade(
        [this](TF_Unidade_Medida_Detalhe& d) {
            campo("DESCRICAO").SetAsString(QStringLiteral("Quilo"));
            d.B_GravaClick();
        },
        QStringLiteral("KG"));
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT DESCRICAO || '|' || UNIDADE_MEDIDA_CTE FROM ZELVA_MAT.UNIDADE_MEDIDA WHERE UNIDADE = 'KG'")),
              QStringLiteral("Quilo|01"));
}

// A CT-e code that does not exist is cleared with a warning.
TEST_F(UnidadeMedida, UnknownCteUnitIsCleared)
{
    naUnidade(
        [this](TF_Unidade_Medida_Detalhe& d) {
            campo("UNIDADE_MEDIDA_CTE").SetAsString(QStringLiteral("99"));
            responder.expectMessage(QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"));
            d.edtUnidadeCteExit(nullptr);
            EXPECT_TRUE(campo("UNIDADE_MEDIDA_CTE").IsNull());
        },
        QStringLiteral("CX"));
}

}  // namespace
}  // namespace zelva::test
