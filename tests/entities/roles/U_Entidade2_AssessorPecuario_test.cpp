#include "entities/roles/U_Entidade2_AssessorPecuario.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "entities/roles/PapelFixture.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The demo advisor: commission per head, closed monthly.
constexpr int kPauloHenrique = 7803;

class AssessorPecuario : public PapelComPesquisaTeste<TF_Entidade2_AssessorPecuario> {
protected:
    TF_Entidade2_AssessorPecuario& assessor(int codigo) { return mostraPapel(codigo); }
    TField& campo(const char* nome) { return form->Q_AssessorPecuario.FieldByName(QString::fromLatin1(nome)); }
    QString gravado(int codigo, const char* colunas)
    {
        return PapelTeste::gravado("ZELVA_PEC.ASSESSOR_PECUARIO", codigo, colunas);
    }
};

// An entity new to the role opens on an inserted record; a commission type
// of no type is kept with no description, and the save writes one advisor
// row and one link to the role, a second save neither again.
TEST_F(AssessorPecuario, ANewAdvisorIsSavedEvenWithAnUnknownType)
{
    TF_Entidade2_AssessorPecuario& f = assessor(kSemPapel);
    ASSERT_EQ(f.Q_AssessorPecuario.State(), dsInsert);
    EXPECT_TRUE(f.edtTipoComissao->hasFocus());
    campo("ID_TIPO_COMISSAO").SetAsInteger(3);
    f.edtTipoComissaoExit(f.edtTipoComissao);
    EXPECT_EQ(campo("DESCRICAO_TIPO_COMISSAO").AsString(), QStringLiteral("Percentual sobre o valor da compra"));
    campo("ID_TIPO_COMISSAO").SetAsInteger(77);
    f.edtTipoComissaoExit(f.edtTipoComissao);
    EXPECT_TRUE(campo("DESCRICAO_TIPO_COMISSAO").IsNull());
    campo("ID_TIPO_FECHAMENTO_COMISSAO").SetAsInteger(2);
    f.edtTipoFechamentoExit(f.edtTipoFechamento);
    EXPECT_EQ(campo("DESCRICAO_TIPO_FECHAMENTO").AsString(), QStringLiteral("Quinzenal"));
    f.B_GravaClick();
    EXPECT_EQ(f.result(), mrOk);
    assessor(kSemPapel).B_GravaClick();
    EXPECT_EQ(gravado(kSemPapel, "COUNT(*) || '|' || MAX(ID_TIPO_COMISSAO) || '|' || MAX(ID_TIPO_FECHAMENTO_COMISSAO)"),
              QStringLiteral("1|77|2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND ID_TIPO_ENTIDADE = 16")
                        .arg(idDe(kSemPapel))),
              QStringLiteral("1"));
}

// An inactive entity's form only shows the role: nothing is put into a
// change, so leaving it asks nothing and writes nothing.
TEST_F(AssessorPecuario, AnInactiveEntitysFormIsNeverPutIntoAChange)
{
    constexpr int kInativa = 1002;
    TF_Entidade2_AssessorPecuario& f = assessor(kInativa);
    EXPECT_EQ(f.Q_AssessorPecuario.State(), dsBrowse);
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_FALSE(f.sbTipoComissao->isEnabled());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    f.B_SairClick();
    EXPECT_EQ(f.result(), mrCancel);
    EXPECT_EQ(gravado(kInativa, "COUNT(*)"), QStringLiteral("0"));
}

// F3 in either code opens its search; the chosen code is written with its
// description.
TEST_F(AssessorPecuario, F3InEitherCodeOpensItsSearch)
{
    const struct {
        TDBEdit* TF_Entidade2_AssessorPecuario::*edit;
        const char* tabela;
        int escolhido;
        const char* campo;
        const char* descricao;
    } casos[] = {
        {&TF_Entidade2_AssessorPecuario::edtTipoComissao, "ZELVA_PEC.TIPO_COMISSAO", 2, "DESCRICAO_TIPO_COMISSAO",
         "Valor por arroba"},
        {&TF_Entidade2_AssessorPecuario::edtTipoFechamento, "ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO", 2,
         "DESCRICAO_TIPO_FECHAMENTO", "Quinzenal"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        TF_Entidade2_AssessorPecuario& f = assessor(kPauloHenrique);
        QApplication::setActiveWindow(&f);
        responder.expectForm(QStringLiteral("F_PesquisaGlobal2"), [&c](QDialog& d) {
            EXPECT_TRUE(static_cast<TF_PesquisaGlobal2&>(d).Query.Locate(QStringLiteral("Código"), {c.escolhido}));
            return mrOk;
        });
        TDBEdit* edit = f.*c.edit;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F3);
        EXPECT_TRUE(f.SQL.contains(QString::fromLatin1(c.tabela)));
        EXPECT_EQ(f.Result.toInt(), c.escolhido);
        EXPECT_EQ(campo(c.campo).AsString(), QString::fromUtf8(c.descricao));
    }
}

}  // namespace
}  // namespace zelva::test
