#include "entities/customer/U_Entidade2_Cliente_Agente.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "support/RefusalTexts.h"

namespace zelva::test {
namespace {

class AgenteCliente : public ClienteTeste {
protected:
    TF_Entidade2_Cliente& agentes()
    {
        TF_Entidade2_Cliente& c = cliente(1001);
        c.PageControl1->setCurrentWidget(c.TbsCliente_Repres);
        return c;
    }
    // The link's visit days as stored: DIA_VISITA|DIA_VISITA2|DIA_MES_VISITA.
    QString dias(int agente)
    {
        return value(QStringLiteral("SELECT NVL(TO_CHAR(DIA_VISITA), '-') || '|' || NVL(TO_CHAR(DIA_VISITA2), '-') || '|'"
                                    " || NVL(TO_CHAR(DIA_MES_VISITA), '-') FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                                    " WHERE CODIGO_CLIENTE = 1001 AND CODIGO_REPRESENTANTE = %1")
                         .arg(agente));
    }
    // The dialog on a new link, the action run on it.
    void novoLink(TF_Entidade2_Cliente& c, const std::function<TModalResult(TF_Entidade2_Cliente_Agente&)>& acao)
    {
        responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Agente"),
                             [&](QDialog& d) { return acao(static_cast<TF_Entidade2_Cliente_Agente&>(d)); });
        c.SpeedButton1Click();
    }
    void linkDe7101(TF_Entidade2_Cliente& c, const std::function<TModalResult(TF_Entidade2_Cliente_Agente&)>& acao)
    {
        ASSERT_TRUE(c.Q_ClienteRepresentante.Locate(QStringLiteral("CODIGO_REPRESENTANTE"), {7101}));
        responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Agente"),
                             [&](QDialog& d) { return acao(static_cast<TF_Entidade2_Cliente_Agente&>(d)); });
        c.SpeedButton8Click();
    }
    TField& link(TF_Entidade2_Cliente& c, const char* nome) { return c.Q_ClienteRepresentante.FieldByName(QString::fromLatin1(nome)); }
};

// An agent outside the customer's region is told and loses its name.
TEST_F(AgenteCliente, AnAgentOutsideTheRegionIsToldAndLosesItsName)
{
    TF_Entidade2_Cliente& c = agentes();
    novoLink(c, [&](TF_Entidade2_Cliente_Agente& a) {
        link(c, "CODIGO_REPRESENTANTE").SetAsInteger(7101);
        EXPECT_TRUE(a.VerificaAgente());
        EXPECT_EQ(link(c, "FANTASIA").AsString(), QStringLiteral("Rodrigo Campos"));
        link(c, "CODIGO_REPRESENTANTE").SetAsInteger(52);
        responder.expectMessage(QStringLiteral("O agente não pertence a região desse cliente!"));
        EXPECT_FALSE(a.VerificaAgente());
        EXPECT_TRUE(link(c, "FANTASIA").IsNull());
        EXPECT_TRUE(a.DBEdit1->isEnabled());
        return mrCancel;
    });
}

// The periodicity decides which visit days are stored, read back from the
// table.
TEST_F(AgenteCliente, ThePeriodicityClearsTheDaysItDoesNotUse)
{
    const struct {
        const char* periodicidade;
        const char* esperado;
    } casos[] = {{"M", "-|-|15"}, {"D", "-|-|-"}, {"B", "3|6|-"}, {"S", "3|-|-"}};
    for (const auto& caso : casos) {
        TF_Entidade2_Cliente& c = agentes();
        linkDe7101(c, [&](TF_Entidade2_Cliente_Agente& a) {
            EXPECT_FALSE(a.DBEdit1->isEnabled()) << "an existing link keeps its agent";
            EXPECT_FALSE(a.b_agente->isEnabled());
            link(c, "PERIODICIDADE_VISITA").SetAsString(QString::fromLatin1(caso.periodicidade));
            link(c, "DESC_DIA_VISITA2").SetAsString(QStringLiteral("Sexta"));
            link(c, "DIA_MES_VISITA").SetAsInteger(15);
            a.rgPeriodicidadeClick();
            a.B_GravaClick();
            return mrOk;
        });
        EXPECT_EQ(dias(7101), QString::fromLatin1(caso.esperado)) << caso.periodicidade;
        run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE_REPRESENTANTE SET PERIODICIDADE_VISITA = 'S', DIA_VISITA = 3,"
                           " DIA_VISITA2 = NULL, DIA_MES_VISITA = NULL WHERE CODIGO_REPRESENTANTE = 7101"));
    }
}

// The monthly plan shows only the day of the month, on the weekday's row.
TEST_F(AgenteCliente, TheMonthlyPlanShowsTheDayOfTheMonthOnly)
{
    TF_Entidade2_Cliente& c = agentes();
    linkDe7101(c, [&](TF_Entidade2_Cliente_Agente& a) {
        link(c, "PERIODICIDADE_VISITA").SetAsString(QStringLiteral("M"));
        a.rgPeriodicidadeClick();
        EXPECT_FALSE(a.cbDiaVisita->isVisibleTo(&a));
        EXPECT_FALSE(a.lblDiaSemana->isVisibleTo(&a));
        EXPECT_TRUE(a.cbDiaMesVisita->isVisibleTo(&a));
        EXPECT_EQ(link(c, "DESCRICAO_PERIODICIDADE").AsString(), QStringLiteral("Mensal"));
        link(c, "PERIODICIDADE_VISITA").SetAsString(QStringLiteral("B"));
        a.rgPeriodicidadeClick();
        EXPECT_TRUE(a.cbDiaVisita2->isVisibleTo(&a));
        EXPECT_FALSE(a.cbDiaMesVisita->isVisibleTo(&a));
        return mrCancel;
    });
}

// A new link to an agent removed before brings back the old row on save;
// closing the dialog without saving leaves it removed.
TEST_F(AgenteCliente, ARemovedAgentComesBackOnlyWhenSaved)
{
    TF_Entidade2_Cliente& c = agentes();
    ASSERT_EQ(c.Q_ClienteRepresentante.RecordCount(), 1);
    novoLink(c, [&](TF_Entidade2_Cliente_Agente& a) {
        link(c, "CODIGO_REPRESENTANTE").SetAsInteger(7103);
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        a.close();
        return mrCancel;
    });
    EXPECT_EQ(value(QStringLiteral("SELECT NVL2(DATA_EXCLUSAO, 'removido', 'ativo') FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                                   " WHERE CODIGO_CLIENTE = 1001 AND CODIGO_REPRESENTANTE = 7103")),
              QStringLiteral("removido"));

    novoLink(c, [&](TF_Entidade2_Cliente_Agente& a) {
        link(c, "CODIGO_REPRESENTANTE").SetAsInteger(7103);
        a.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(value(QStringLiteral("SELECT ID_CLIENTE_REPRESENTANTE || '|' || NVL2(DATA_EXCLUSAO, 'removido', 'ativo') || '|'"
                                   " || NVL(USUARIO_EXCLUSAO, '-') FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                                   " WHERE CODIGO_CLIENTE = 1001 AND CODIGO_REPRESENTANTE = 7103")),
              QStringLiteral("2|ativo|-"));
    EXPECT_EQ(c.Q_ClienteRepresentante.RecordCount(), 2);
}

// The region and block checks warn as the agent is left, and refuse the
// link when it is saved: a blocked agent is never linked.
TEST_F(AgenteCliente, ABlockedAgentIsNotLinked)
{
    TF_Entidade2_Cliente& c = agentes();
    novoLink(c, [&](TF_Entidade2_Cliente_Agente& a) {
        link(c, "CODIGO_REPRESENTANTE").SetAsInteger(7102);
        responder.expectMessage(QStringLiteral("Não é possível realizar esta operação com um agente bloqueado !"));
        EXPECT_FALSE(a.VerificaAgente());
        EXPECT_EQ(link(c, "FANTASIA").AsString(), QStringLiteral("Pereira Vendas"));
        responder.expectMessage(QStringLiteral("Não é possível realizar esta operação com um agente bloqueado !"));
        EXPECT_THROW(a.B_GravaClick(), EAbort);
        EXPECT_EQ(c.Q_ClienteRepresentante.State(), dsInsert);
        return mrCancel;
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 7102")),
              QStringLiteral("0"));
}

// An inactive entity's link is only looked at.
TEST_F(AgenteCliente, AnInactiveEntityOnlyLetsTheDialogClose)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET ATIVA = 0 WHERE CODIGO_ENTIDADE = 1001"));
    TF_Entidade2_Cliente& c = agentes();
    EXPECT_FALSE(c.SpeedButton8->isEnabled());
    ASSERT_TRUE(c.Q_ClienteRepresentante.Locate(QStringLiteral("CODIGO_REPRESENTANTE"), {7101}));
    TF_Entidade2_Cliente_Agente dialogo(c);
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Agente"), [&](QDialog& d) {
        auto& a = static_cast<TF_Entidade2_Cliente_Agente&>(d);
        EXPECT_TRUE(a.DBEdit2->isReadOnly());
        EXPECT_FALSE(a.B_Grava->isEnabled());
        EXPECT_FALSE(a.B_Novo->isEnabled());
        EXPECT_TRUE(a.B_Sair->isEnabled());
        return mrCancel;
    });
    dialogo.AlteraRegistro(c.Q_ClienteRepresentante);
}

// Without the agent-maintenance permission no agent is added, changed or
// removed: each button stops after the permission's message.
TEST_F(AgenteCliente, EachAgentActionNeedsThePermission)
{
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_INCLUIR_AGENTE = 0 WHERE USERNAME = 'ZELVA'"));
    TF_Entidade2_Cliente& c = agentes();
    for (void (TF_Entidade2_Cliente::*acao)() :
         {&TF_Entidade2_Cliente::SpeedButton1Click, &TF_Entidade2_Cliente::SpeedButton8Click, &TF_Entidade2_Cliente::SpeedButton3Click}) {
        responder.expectMessage(kSemPermissaoAgentes);
        EXPECT_THROW((c.*acao)(), EAbort);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 1001"
                                   " AND DATA_EXCLUSAO IS NULL")),
              QStringLiteral("1"));
}

// The weekday names become their numbers when the row is posted; an empty
// name keeps the stored number.
TEST_F(AgenteCliente, WeekdayNamesBecomeNumbers)
{
    TF_Entidade2_Cliente& c = agentes();
    TQuery& q = c.Q_ClienteRepresentante;
    q.Edit();
    link(c, "DESC_DIA_VISITA").SetAsString(QString());
    link(c, "DESC_DIA_VISITA2").SetAsString(QStringLiteral("Sábado"));
    q.Post();
    EXPECT_EQ(link(c, "DIA_VISITA").AsInteger(), 3);
    EXPECT_EQ(link(c, "DIA_VISITA2").AsInteger(), 7);
    EXPECT_EQ(link(c, "MEDIA_COMPRA").DisplayText(), QStringLiteral("18.500,00"));
}

}  // namespace
}  // namespace zelva::test
