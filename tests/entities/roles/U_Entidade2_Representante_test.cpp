#include "entities/roles/U_Entidade2_Representante.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

#include "entities/registry/DetalheFixture.h"
#include "entities/roles/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_EspCobranca.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Linha.h"
#include "platform/ui/DataChoices.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

class Representante : public DetalheTeste {
protected:
    TF_Entidade2_Representante& agente()
    {
        form.reset();
        abre(7101);
        form = std::make_unique<TF_Entidade2_Representante>();
        return *form;
    }
    void TearDown() override
    {
        form.reset();
        DetalheTeste::TearDown();
    }
    std::unique_ptr<TF_Entidade2_Representante> form;
};

// A region, a line or a kind of charge the agent has already is told and
// keeps the dialog open with the row in insert.
TEST_F(Representante, WhatTheAgentHasIsNotAddedTwice)
{
    struct Caso {
        const char* dialogo;
        void (TF_Entidade2_Representante::*adiciona)();
        TQuery TF_Entidade2_Representante::*lista;
        const char* campo;
        int valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"F_Entidade2_Representante_Detalhe_Regiao", &TF_Entidade2_Representante::b_add_regiaoClick,
         &TF_Entidade2_Representante::Q_Regiao_Venda, "SEQUENCIAL_REGIAO_VENDA", 1, "Região de venda já cadastrada!"},
        {"F_Entidade2_Representante_Detalhe_Linha", &TF_Entidade2_Representante::b_add_linhaClick,
         &TF_Entidade2_Representante::Q_Linha, "SEQUENCIAL_LINHA", 1, "Linha já cadastrada!"},
        {"F_Entidade2_Representante_Detalhe_Especie_Cobranca", &TF_Entidade2_Representante::b_add_especieClick,
         &TF_Entidade2_Representante::Q_Especie_Pagamento, "ID_ESPECIE_COBRANCA", 2, "Espécie pagamento já cadastrada!"},
    };
    for (const Caso& caso : casos) {
        TF_Entidade2_Representante& r = agente();
        TQuery& lista = r.*caso.lista;
        responder.expectForm(QString::fromLatin1(caso.dialogo), [&](QDialog& d) {
            lista.FieldByName(QString::fromLatin1(caso.campo)).SetAsInteger(caso.valor);
            responder.expectMessage(QString::fromUtf8(caso.mensagem));
            EXPECT_THROW(static_cast<TDetalheGravacaoPropria&>(d).B_GravaClick(), EAbort) << caso.dialogo;
            EXPECT_EQ(lista.State(), dsInsert) << caso.dialogo;
            EXPECT_TRUE(d.isVisible()) << caso.dialogo;
            return mrCancel;
        });
        (r.*caso.adiciona)();
    }
}

// The line's own code is found when its row is changed, so a change of the
// discount alone is saved.
TEST_F(Representante, ChangingOnlyTheDiscountOfALineIsSaved)
{
    TF_Entidade2_Representante& r = agente();
    ASSERT_TRUE(r.Q_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {10}));
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Linha"), [&](QDialog& d) {
        auto& linha = static_cast<TF_Entidade2_Representante_Detalhe_Linha&>(d);
        // The list is open before the dialog is made: the main line shows as such.
        EXPECT_TRUE(linha.chkPrincipal->isChecked());
        linha.dbeCodigoExit();
        EXPECT_EQ(r.Q_Linha.FieldByName(QStringLiteral("DESCRICAO_LINHA")).AsString(), QStringLiteral("Bovinos"));
        r.Q_Linha.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(4.5);
        linha.B_GravaClick();
        return mrOk;
    });
    r.b_mod_linhaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT DESCONTO || '|' || PRINCIPAL FROM ZELVA_VEN.LINHA_REPRESENTANTE"
                                   " WHERE SEQUENCIAL_LINHA_REPRESENTANTE = 1")),
              QStringLiteral("4.5|1"));

    // A line the agent sells under another row is not its to take.
    ASSERT_TRUE(r.Q_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {10}));
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Linha"), [&](QDialog& d) {
        r.Q_Linha.FieldByName(QStringLiteral("CODIGO_LINHA")).SetAsInteger(30);
        responder.expectMessage(QStringLiteral("Linha não cadastrada ou já vinculada ao agente!"));
        static_cast<TF_Entidade2_Representante_Detalhe_Linha&>(d).dbeCodigoExit();
        return mrCancel;
    });
    r.b_mod_linhaClick();
}

// Closing a new line unsaved asks twice when the first answer is No.
TEST_F(Representante, ClosingANewLineUnsavedAsksTwice)
{
    TF_Entidade2_Representante& r = agente();
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Linha"), [&](QDialog& d) {
        r.Q_Linha.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(3);
        responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrNo, QStringLiteral("Mensagem"));
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        d.close();
        EXPECT_FALSE(d.isVisible());
        return mrCancel;
    });
    r.b_add_linhaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.LINHA_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 7101")),
              QStringLiteral("2"));
}

// The sector search offers sectors with a region left to the agent and
// sectors with no region at all.
TEST_F(Representante, TheSectorSearchOffersSectorsWithoutRegions)
{
    TF_PesquisaGlobal pesquisa;
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    TF_Entidade2_Representante& r = agente();
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Regiao"), [&](QDialog& d) {
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& p) {
            TQuery& q = static_cast<TF_PesquisaGlobal&>(p).Query;
            QStringList setores;
            for (q.First(); !q.Eof(); q.Next())
                setores << q.Fields(0).AsString();
            EXPECT_EQ(setores, (QStringList{QStringLiteral("Interior Paulista"), QStringLiteral("Novas Fronteiras")}));
            return mrCancel;
        });
        static_cast<TF_Entidade2_Representante_Detalhe_Regiao&>(d).sbSetorClick();
        return mrCancel;
    });
    r.b_add_regiaoClick();
}

// A substitute's code must name an agent that may stand in; none at all
// is refused too.
TEST_F(Representante, AnEmptySubstituteIsRefused)
{
    TF_Entidade2_Representante& r = agente();
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Suplente"), [&](QDialog& d) {
        auto& s = static_cast<TF_Entidade2_Representante_Detalhe_Suplente&>(d);
        responder.expectMessage(QStringLiteral("Suplente Inválido !"));
        EXPECT_THROW(s.dbeSuplenteExit(), EAbort);
        r.Q_Suplente.FieldByName(QStringLiteral("CODIGO_SUPLENTE")).SetAsInteger(7102);
        responder.expectMessage(QStringLiteral("Suplente Inválido !"));
        EXPECT_THROW(s.dbeSuplenteExit(), EAbort);
        r.Q_Suplente.FieldByName(QStringLiteral("CODIGO_SUPLENTE")).SetAsInteger(7103);
        s.dbeSuplenteExit();
        EXPECT_EQ(r.Q_Suplente.FieldByName(QStringLiteral("FONE_CELULAR")).AsString(), QStringLiteral("(19) 99876-5432"));
        return mrCancel;
    });
    r.b_add_suplenteClick();
}

// A commission goes only to an entity registered as a supplier.
TEST_F(Representante, ACommissionGoesOnlyToASupplier)
{
    TF_Entidade2_Representante& r = agente();
    TQuery& c = r.Q_PagamentoComissao;
    ASSERT_EQ(c.RecordCount(), 2);
    EXPECT_EQ(c.FieldByName(QStringLiteral("PERCENTUAL_TOTAL")).AsFloat(), 100);
    c.Insert();
    c.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    c.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idDe(1006));
    responder.expectMessage(QStringLiteral("Entidade não cadastrada como Fornecedor!"));
    EXPECT_THROW(c.Post(), EAbort);
    c.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idDe(1003));
    c.Post();
    EXPECT_EQ(c.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsInteger(), 7101);
}

// Only the chosen option's code can be typed; another choice clears it.
TEST_F(Representante, AddingCustomersOpensOnlyTheChosenCode)
{
    agente();
    TF_Entidade2_Representante_Adiciona_Cliente d;
    d.FormShow();
    for (QLineEdit* e : {d.edtRegiao, d.edtSetor, d.edtAgente, d.edtCliente})
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    d.rbAgente->click();
    EXPECT_TRUE(d.edtAgente->isEnabled());
    EXPECT_TRUE(d.sbAgente->isEnabled());
    EXPECT_FALSE(d.edtCliente->isEnabled());
    d.edtAgente->setText(QStringLiteral("7103"));
    d.lblAgente->setText(QStringLiteral("Luiza Martins"));
    d.rbTodos->click();
    EXPECT_FALSE(d.edtAgente->isEnabled());
    EXPECT_FALSE(d.sbAgente->isEnabled());
    EXPECT_EQ(d.edtAgente->text(), QStringLiteral("0"));
    EXPECT_EQ(d.lblAgente->text(), QStringLiteral("-"));
}

}  // namespace
}  // namespace zelva::test
