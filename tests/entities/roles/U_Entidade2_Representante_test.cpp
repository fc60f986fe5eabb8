/*
 * Drives the agent form TF_Entidade2_Representante through its handlers, queries and dialogs, and
 * checks most results with plain SQL on the stored rows. The fixture opens an entity and builds a
 * new form over it; the form's public queries are then edited directly, as its controls would do.
 * Dialogs and messages are answered by expectations queued on the responder, so each must be
 * queued before the call that raises it. Tests that reach the global search also lend a local form
 * to the F_PesquisaGlobal pointer. Literals such as "1,2" depend on rows the test database already
 * holds, so changing that data changes the expected texts.
 */
#include "entities/roles/U_Entidade2_Representante.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include "entities/registry/DetalheFixture.h"
#include "entities/roles/ClientesRepresentante.h"
#include "entities/roles/ListasRepresentante.h"
#include "entities/roles/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_EspCobranca.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Linha.h"
#include "platform/ui/DataChoices.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "support/RefusalTexts.h"

namespace zelva::test {
namespace {

// Holds the one form under test on top of the base fixture. Entity 7101 is the default everywhere
// because it already is an agent with regions, lines and a customer; the tests pass 1003 when they
// need an entity that has no agent row yet.
class Representante : public DetalheTeste {
protected:
    // The form's constructor takes no entity, so abre() must choose it first. The previous form is
    // destroyed before that, so two forms never stand over different entities. A second call
    // therefore invalidates the reference returned by the first, which is why the loops below
    // fetch it again on each round.
    TF_Entidade2_Representante& agente(int entidade = 7101)
    {
        form.reset();
        abre(entidade);
        form = std::make_unique<TF_Entidade2_Representante>();
        return *form;
    }
    // Returns one agent's columns as text straight from the table, so a result shows what was
    // saved and not what the form still holds. The first argument is pasted into the SELECT as it
    // is, so it may be an expression joined with || and compared in one go. The second is the
    // agent's code, not its ID_ENTIDADE.
    QString doAgente(const char* colunas, int codigo = 7101)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = %2")
                         .arg(QString::fromLatin1(colunas))
                         .arg(codigo));
    }
    // The form goes before the base fixture is taken down, the reverse of the order in which
    // agente() sets them up. The override must end with the base call, or the base cleanup would
    // be skipped.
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
    // Pointers to members let one loop body run three dialogs: the handler that opens each, the
    // query it edits and the field that holds the duplicate.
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
        // A new form for each case keeps the row left in insert by one refusal from reaching the
        // next case.
        TF_Entidade2_Representante& r = agente();
        TQuery& lista = r.*caso.lista;
        responder.expectForm(QString::fromLatin1(caso.dialogo), [&](QDialog& d) {
            // By the time the dialog runs, the add handler has already put the list in insert, so
            // the value goes into the new row. Region 1, for example, is one the agent has, so
            // saving it must be refused.
            lista.FieldByName(QString::fromLatin1(caso.campo)).SetAsInteger(caso.valor);
            responder.expectMessage(QString::fromUtf8(caso.mensagem));
            // The cast to the common base lets the same line save any of the three dialogs. The
            // refusal shows its message and then raises EAbort, which stops the save before the
            // row is posted; the state and visibility checks that follow depend on that.
            EXPECT_THROW(static_cast<TDetalheGravacaoPropria&>(d).B_GravaClick(), EAbort) << caso.dialogo;
            EXPECT_EQ(lista.State(), dsInsert) << caso.dialogo;
            EXPECT_TRUE(d.isVisible()) << caso.dialogo;
            // Cancelling is the way out here, since the refused row cannot be saved and the dialog
            // would otherwise stay open.
            return mrCancel;
        });
        (r.*caso.adiciona)();
    }
}

// The agent's regions are written through their view, whose triggers write
// the table under it: a region added and one deleted each reach it as its
// one row.
TEST_F(Representante, ARegionIsAddedAndDeletedThroughItsView)
{
    // Queries the database again on each call, so the comparisons below see stored rows. The ORDER
    // BY makes the joined text stable.
    const auto regioes = [this] {
        return values(QStringLiteral("SELECT SEQUENCIAL_REGIAO_VENDA FROM ZELVA_FIN.REGIAO_REPRESENTANTE"
                                     " WHERE CODIGO_REPRESENTANTE = 7101 ORDER BY 1"))
            .join(u',');
    };
    // The rest of the test rests on this start: region 3 must be absent to be added without a
    // duplicate refusal, and region 1 must be present to be deleted.
    ASSERT_EQ(regioes(), QStringLiteral("1,2"));
    TF_Entidade2_Representante& r = agente();
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Regiao"), [&](QDialog& d) {
        r.Q_Regiao_Venda.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(3);
        static_cast<TDetalheGravacaoPropria&>(d).B_GravaClick();
        return mrOk;
    });
    r.b_add_regiaoClick();
    EXPECT_EQ(regioes(), QStringLiteral("1,2,3"));

    // Deletion acts on the current row, and the add above may have left the cursor on another one,
    // so the row is located first.
    ASSERT_TRUE(r.Q_Regiao_Venda.Locate(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), {1}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The handler is given the button of the list it has to work on, so the button passed here
    // must be the regions' own.
    r.b_del_listaClick(r.b_del_regiao);
    EXPECT_EQ(regioes(), QStringLiteral("2,3"));
    // The deletion must have been written and its cached change discarded. A change still pending
    // would be applied again by the next save of this list.
    EXPECT_FALSE(r.Q_Regiao_Venda.UpdatesPending());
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
    // Joins the two columns so that one comparison shows both that the discount was stored and
    // that the main-line flag, still 1, was not lost in the save.
    EXPECT_EQ(value(QStringLiteral("SELECT DESCONTO || '|' || PRINCIPAL FROM ZELVA_VEN.LINHA_REPRESENTANTE"
                                   " WHERE SEQUENCIAL_LINHA_REPRESENTANTE = 1")),
              QStringLiteral("4.5|1"));

    // A line the agent sells under another row is not its to take.
    ASSERT_TRUE(r.Q_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {10}));
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Linha"), [&](QDialog& d) {
        // Code 30 belongs to the agent's other line row, so it is a duplicate here although it
        // exists. This handler only reports the problem: no EAbort is expected, and one would
        // escape the lambda.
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
        // Changes a field first, so that the new row has something the user could lose.
        r.Q_Linha.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(3);
        // Expectations are used in the order they are queued. The first question also has its
        // title checked; the second follows only because the first is answered No.
        responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrNo, QStringLiteral("Mensagem"));
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        // Closes the dialog from inside its own callback, because the questions come from the
        // close path and not from the modal result. After two refusals to save, the close must go
        // through, and the count below stays at 2 because the new row is dropped.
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
    // The searches use the form behind the global pointer, so it must be set before a search
    // button is clicked. The guard is declared after the form and so runs before the form is
    // destroyed; the pointer never outlives its target, even when an ASSERT leaves the test early.
    TF_PesquisaGlobal pesquisa;
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    TF_Entidade2_Representante& r = agente();
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Regiao"), [&](QDialog& d) {
        // Queued inside the outer callback because the search opens while the region dialog is
        // still up.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& p) {
            TQuery& q = static_cast<TF_PesquisaGlobal&>(p).Query;
            QStringList setores;
            // Reads the rows in the order the search returns them and does not sort them, so the
            // comparison below fixes the order as well as the content.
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
        // The first attempt leaves the code null, the case a lookup by code could easily let
        // through.
        responder.expectMessage(QStringLiteral("Suplente Inválido !"));
        EXPECT_THROW(s.dbeSuplenteExit(), EAbort);
        // Agent 7102 exists, so existence alone is not enough for a substitute. It gets the same
        // message as the empty code.
        r.Q_Suplente.FieldByName(QStringLiteral("CODIGO_SUPLENTE")).SetAsInteger(7102);
        responder.expectMessage(QStringLiteral("Suplente Inválido !"));
        EXPECT_THROW(s.dbeSuplenteExit(), EAbort);
        r.Q_Suplente.FieldByName(QStringLiteral("CODIGO_SUPLENTE")).SetAsInteger(7103);
        // No message is queued for this call because 7103 is accepted. The exit then fills in the
        // phone number of the substitute, which is how the test knows that the lookup found the
        // agent.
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
    // The test sets neither the agent's code nor the percentage on this row; the code checked at
    // the end must come from the form's own handling of the list.
    c.Insert();
    c.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    c.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idDe(1006));
    // idDe() turns an entity's code into its ID_ENTIDADE, which is what the column stores. The
    // supplier check runs when the row is posted, and its EAbort leaves the row in insert, so the
    // next lines only replace the entity and post the same row again.
    responder.expectMessage(QStringLiteral("Entidade não cadastrada como Fornecedor!"));
    EXPECT_THROW(c.Post(), EAbort);
    c.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idDe(1003));
    c.Post();
    EXPECT_EQ(c.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsInteger(), 7101);
}

// Only the chosen option's code can be typed; another choice clears it.
TEST_F(Representante, AddingCustomersOpensOnlyTheChosenCode)
{
    // The return value is not needed, but the call is: the dialog takes no agent as an argument,
    // so the agent must be open before it is constructed.
    agente();
    TF_Entidade2_Representante_Adiciona_Cliente d;
    // Called by hand because the dialog is never shown. It sets the starting state, in which none
    // of the four codes can be typed.
    d.FormShow();
    for (QLineEdit* e : {d.edtRegiao, d.edtSetor, d.edtAgente, d.edtCliente})
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    // click() is used rather than setChecked() because it acts as the user would and also emits
    // clicked, so a handler tied to either signal runs.
    d.rbAgente->click();
    EXPECT_TRUE(d.edtAgente->isEnabled());
    EXPECT_TRUE(d.sbAgente->isEnabled());
    EXPECT_FALSE(d.edtCliente->isEnabled());
    // Puts values other than the defaults in the edit and its label; without them the reset to "0"
    // and "-" could not be told from fields that were never touched.
    d.edtAgente->setText(QStringLiteral("7103"));
    d.lblAgente->setText(QStringLiteral("Luiza Martins"));
    d.rbTodos->click();
    EXPECT_FALSE(d.edtAgente->isEnabled());
    EXPECT_FALSE(d.sbAgente->isEnabled());
    EXPECT_EQ(d.edtAgente->text(), QStringLiteral("0"));
    EXPECT_EQ(d.lblAgente->text(), QStringLiteral("-"));
}

// The first save of a new agent gives it the entity's code, the defaults
// of a new agent and its one role register row.
TEST_F(Representante, ANewAgentIsSavedWithItsDefaults)
{
    TF_Entidade2_Representante& r = agente(1003);
    // Makes sure that entity 1003 has no agent yet, so that the save below takes the path of a
    // first save.
    ASSERT_TRUE(r.qryRepresentante.IsEmpty());
    r.qryRepresentante.Insert();
    r.B_GravaClick();
    // Read as type R, both flags 1, then limit 20, VENDA_PADRAO "BA" and BASE_COMISSAO_SUPERVISOR
    // "C", then the entity's name. The test itself sets no field, so all of these are filled in on
    // the way to the save. Finding the row under 1003 also shows that the entity's code became the
    // agent's.
    EXPECT_EQ(
        doAgente("TIPO_AGENTE || BLOQUEIO_AUTOMATICO || VERIFICA_LIMITE_CREDITO || '|' || PERCENTUAL_LIMITE_PEDIDO"
                 " || VENDA_PADRAO || BASE_COMISSAO_SUPERVISOR || '|' || RAZAO_SOCIAL",
                 1003),
        QStringLiteral("R11|20BAC|AGROPECUÁRIA BOA VISTA LTDA"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND ID_TIPO_ENTIDADE = 12")
                        .arg(idDe(1003))),
              QStringLiteral("1"));
}

// Every control of "Preferências" writes its column: each one changed by
// the user and saved is found in the agent's row.
TEST_F(Representante, ThePreferencesPageWritesItsColumns)
{
    TF_Entidade2_Representante& r = agente();
    const QString antes = doAgente(
        "BLOQUEIO_AUTOMATICO || VERIFICA_LIMITE_CREDITO || PARTICIPA_CAMPANHA_VENDA || '|'"
        " || VENDA_PADRAO || VENDA_BALCAO || DESCONTO_PROMOCIONAL || ABATIMENTO_AUTOMATICO_TIT"
        " || ACESSAR_COBRANCA",
        7101);
    // Fixes the start so that each click is known to reverse its column. VENDA_PADRAO has two
    // letters, here "VI", and the four zeros after it belong to the four columns that follow.
    ASSERT_EQ(antes, QStringLiteral("110|VI0000"));
    // The element type is spelled out because the list mixes check boxes and radio buttons, from
    // which no common type would be deduced.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             r.chkBloqueioAutomatico, r.chkParticipaCampanhaVenda, r.rgVendaPadrao->Button(1), r.chkVendaBalcao,
             r.chkDescontoPromocional, r.chkAbatimentoAutomatico, r.rgCobranca->Button(0)})
        b->click();
    r.B_GravaClick();
    // "110" becomes "011": the automatic block goes off, the campaign goes on, and the credit
    // check in the middle stays 1 because nothing clicked it. "VI0000" becomes "TE1111", as the
    // second radio button stores "TE" and the other four columns are switched on.
    EXPECT_EQ(doAgente("BLOQUEIO_AUTOMATICO || VERIFICA_LIMITE_CREDITO || PARTICIPA_CAMPANHA_VENDA || '|'"
                       " || VENDA_PADRAO || VENDA_BALCAO || DESCONTO_PROMOCIONAL || ABATIMENTO_AUTOMATICO_TIT"
                       " || ACESSAR_COBRANCA",
                       7101),
              QStringLiteral("011|TE1111"));
}

// A list changed before the new agent's first save finds the agent saved
// first, so that its row carries the agent's code.
TEST_F(Representante, AListOfANewAgentCarriesItsCode)
{
    TF_Entidade2_Representante& r = agente(1003);
    responder.expectForm(QStringLiteral("F_Entidade2_Representante_Detalhe_Suplente"), [&](QDialog&) {
        // The test never inserts or saves the agent itself, so the code can be in the new row only
        // if the add handler saved the agent before opening the dialog.
        EXPECT_EQ(r.Q_Suplente.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsInteger(), 1003);
        return mrCancel;
    });
    r.b_add_suplenteClick();
    // The substitute was cancelled, but the agent saved on its behalf stays.
    EXPECT_EQ(doAgente("ID_ENTIDADE", 1003), QString::number(idDe(1003)));
}

// An agent whose code is not the entity's keeps it, and with it its lists.
TEST_F(Representante, AnAgentKeepsItsCode)
{
    // Inserted before the form is built, so that the form finds an agent already there. Code 5555
    // differs from the entity's 1003 on purpose, which means that only ID_ENTIDADE ties this row
    // to the entity.
    run(QStringLiteral(
            "INSERT INTO ZELVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
            " VALUES (5555, 'Boa Vista', %1, 'R')")
            .arg(idDe(1003)));
    TF_Entidade2_Representante& r = agente(1003);
    // Putting the row in edit gives GravaDados() something to save. If the save assigned the
    // entity's code as it does for a new agent, 5555 would turn into 1003 and lists stored under
    // the old code would be cut off.
    r.qryRepresentante.Edit();
    r.GravaDados();
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_REPRESENTANTE FROM ZELVA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = %1")
                        .arg(idDe(1003))),
              QStringLiteral("5555"));
}

// The manager must be a supervisor or a manager.
TEST_F(Representante, TheManagerMustLeadATeam)
{
    // Gives 7103 the type V, which is neither of the two allowed for a manager, so that the
    // refusal does not depend on the type the test data gave it.
    run(QStringLiteral("UPDATE ZELVA_FIN.REPRESENTANTE SET TIPO_AGENTE = 'V' WHERE CODIGO_REPRESENTANTE = 7103"));
    TF_Entidade2_Representante& r = agente();
    r.qryRepresentante.Edit();
    r.qryRepresentante.FieldByName(QStringLiteral("CODIGO_GERENTE")).SetAsInteger(7103);
    responder.expectMessage(
        QStringLiteral("ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""));
    EXPECT_THROW(r.GravaDados(), EAbort);
    // The refused save must leave the row in edit with its values, so that the user can correct
    // the manager and save again, as the next lines do with 7102.
    EXPECT_EQ(r.qryRepresentante.State(), dsEdit);
    r.qryRepresentante.FieldByName(QStringLiteral("CODIGO_GERENTE")).SetAsInteger(7102);
    r.GravaDados();
    EXPECT_EQ(doAgente("CODIGO_GERENTE"), QStringLiteral("7102"));
}

// A supervisor paid on its team keeps its type; unticking the team
// commission first clears the team's commission type, and then the type
// may change.
TEST_F(Representante, TheTeamCommissionHoldsTheSupervisorsType)
{
    TF_Entidade2_Representante& r = agente(7102);
    r.FormShow();
    // Finds the radio button by the value it stores instead of by its position, so the test keeps
    // working if the options are reordered. A value that is not among the options would give index
    // -1.
    const auto botao = [&r](const char* tipo) {
        return r.rgTipoAgente->Button(r.rgTipoAgente->Values().indexOf(QString::fromLatin1(tipo)));
    };
    ASSERT_TRUE(botao("S")->isChecked());
    // isVisibleTo() asks whether the box would show if the form did. isVisible() would be false in
    // any case, because the form itself is never shown here.
    EXPECT_TRUE(r.gbComissaoEquipe->isVisibleTo(&r));
    responder.expectMessage(
        QStringLiteral("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por "
                       "Equipe\" estiver marcado. !"));
    // setChecked() moves the selection without emitting clicked, and the handler is then called
    // directly, which keeps its EAbort within reach of EXPECT_THROW.
    botao("V")->setChecked(true);
    EXPECT_THROW(r.rgTipoAgenteClick(), EAbort);
    // The refusal has to undo the choice in both places. If only the field kept S, the screen
    // would show a type that is not the stored one.
    EXPECT_TRUE(botao("S")->isChecked());
    EXPECT_EQ(r.qryRepresentante.FieldByName(QStringLiteral("TIPO_AGENTE")).AsString(), QStringLiteral("S"));

    r.qryRepresentante.Edit();
    r.chkRecebeComissaoEquipe->click();
    // The commission type must be cleared together with the tick; otherwise a supervisor turned
    // seller would keep a team commission type.
    EXPECT_TRUE(r.qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).IsNull());
    botao("V")->setChecked(true);
    r.rgTipoAgenteClick();
    EXPECT_FALSE(r.gbComissaoEquipe->isVisibleTo(&r));
    r.GravaDados();
    // NVL turns the cleared type into 0, so "V|0|0" means type V, no team commission and no
    // commission type.
    EXPECT_EQ(doAgente("TIPO_AGENTE || '|' || RECEBE_COMISSAO_EQUIPE || '|' || NVL(ID_TIPO_COMISSAO_EQUIPE, 0)", 7102),
              QStringLiteral("V|0|0"));
}

// The team's commission type is searched while the team is paid: the search
// tells each type's method, the chosen one brings its method along, so a
// type not of the standard method is refused at the save; unticking the
// team commission shuts the search.
TEST_F(Representante, TheTeamCommissionTypeIsSearchedWhileTheTeamIsPaid)
{
    TF_PesquisaGlobal pesquisa;
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    TF_Entidade2_Representante& r = agente(7102);
    r.FormShow();
    // Agent 7102 starts with the team commission ticked, so the search button must be open from
    // the first showing.
    ASSERT_TRUE(r.sbTipoComissaoEquipe->isEnabled());
    QStringList metodos;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& f) {
        TQuery& q = static_cast<TF_PesquisaGlobal&>(f).Query;
        for (q.First(); !q.Eof(); q.Next())
            metodos << q.FieldByName(QStringLiteral("Código")).AsString() + u':'
                           + q.FieldByName(QStringLiteral("Método Apuração")).AsString();
        // The search returns its current row, so Locate() both picks type 2 and decides the
        // answer. If type 2 were not offered, the search would be cancelled and the description
        // check below would fail.
        return q.Locate(QStringLiteral("Código"), {2}) ? mrOk : mrCancel;
    });
    r.sbTipoComissaoEquipe->click();
    // Sorted because the order of the search is not part of what is checked here. Type 2 is chosen
    // as the only one of the three whose method is not "Padrão".
    metodos.sort();
    EXPECT_EQ(metodos.join(u','), QStringLiteral("1:Padrão,2:Sobre Preço,3:Padrão"));
    TQuery& q = r.qryRepresentante;
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).AsString(),
              QStringLiteral("Sobre Preço de Tabela"));
    responder.expectMessage(QStringLiteral(
        "O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo Comissão que "
        "seja do Tipo Método Apuração Padrão."));
    // The save can refuse the type because the search brought its method into the record along
    // with the code and description.
    EXPECT_THROW(r.GravaDados(), EAbort);

    r.chkRecebeComissaoEquipe->click();
    EXPECT_FALSE(r.sbTipoComissaoEquipe->isEnabled());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).IsNull());
}

// A change of the commission type is stamped by the save that writes it;
// later saves of the same showing leave the stamp alone.
TEST_F(Representante, TheCommissionTypeChangeIsStampedOnce)
{
    TF_Entidade2_Representante& r = agente();
    TQuery& q = r.qryRepresentante;
    q.Edit();
    // Only the type is changed. The stamp's date and user are expected to come from the save.
    q.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).SetAsInteger(2);
    r.GravaDados();
    EXPECT_NE(doAgente("TO_CHAR(DATA_ALTERACAO_TIPO_COMISSAO, 'YYYY')"), QStringLiteral("2025"));
    EXPECT_EQ(doAgente("USUARIO_ALTERA_TIPO_COMISSAO"), QStringLiteral("ZELVA"));
    // Sets the stamp by hand to a day long past and changes an unrelated field. The commission
    // type still differs from the one the form was opened with, so a save that compared only with
    // that value would stamp again and overwrite the chosen day.
    q.Edit();
    q.FieldByName(QStringLiteral("DATA_ALTERACAO_TIPO_COMISSAO"))
        .SetAsDateTime(EncodeDate(2024, 5, 6) + EncodeTime(8, 0, 0));
    q.FieldByName(QStringLiteral("PERCENTUAL_LIMITE_PEDIDO")).SetAsInteger(12);
    r.GravaDados();
    EXPECT_EQ(doAgente("TO_CHAR(DATA_ALTERACAO_TIPO_COMISSAO, 'DD/MM/YYYY') || '|' || PERCENTUAL_LIMITE_PEDIDO"),
              QStringLiteral("06/05/2024|12"));
}

// The shares of a company are totalled beside each of its rows; an
// editable form whose shares pass 100 stays open, a read-only one closes.
TEST_F(Representante, CriteriaMustMakeAHundredToClose)
{
    // DECODE gives criterion 1 a share of 60 and any other 40, so the agent's two rows add up to
    // exactly 100, the highest total that may still close.
    run(
        QStringLiteral("UPDATE ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO SET PERCENTUAL_PAGAMENTO ="
                       " DECODE(ID_CRITERIO_PAGAMENTO_COMISSAO, 1, 60, 40)"));
    TF_Entidade2_Representante& r = agente();
    TQuery& c = r.Q_PagamentoComissao;
    // The total is repeated on every row of the company, so each row must show 100 and not its own
    // share.
    for (c.First(); !c.Eof(); c.Next())
        EXPECT_EQ(c.FieldByName(QStringLiteral("PERCENTUAL_TOTAL")).AsFloat(), 100);
    // FormClose() receives the close action by reference and vetoes by changing it to caNone. A
    // value still at caHide afterwards means that the form may close.
    TCloseAction fecha = caHide;
    r.FormClose(fecha);
    EXPECT_EQ(fecha, caHide);

    // Adds a third row of 10 for the same company, which brings the total to 60 + 40 + 10 = 110.
    c.Insert();
    c.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    c.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        .SetAsFloat(
            value(QStringLiteral("SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELVA_FIN.ESPECIE_TITULO")).toDouble());
    c.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idDe(1003));
    c.FieldByName(QStringLiteral("PERCENTUAL_PAGAMENTO")).SetAsInteger(10);
    // Post() only keeps the row in the query's cache; ApplyUpdates() writes it and CommitUpdates()
    // clears the cache. The lists are reopened after that, so that the totals are read again with
    // the new row included.
    c.Post();
    c.ApplyUpdates();
    c.CommitUpdates();
    r.AbreListas();
    ASSERT_EQ(c.RecordCount(), 3);
    for (c.First(); !c.Eof(); c.Next())
        EXPECT_EQ(c.FieldByName(QStringLiteral("PERCENTUAL_TOTAL")).AsFloat(), 110);
    responder.expectMessage(QStringLiteral("O Percentual Pagamento não pode ser maior que 100%"));
    r.FormClose(fecha);
    EXPECT_EQ(fecha, caNone);

    r.AbreSomenteConsulta();
    // The action must be set back, because the veto above left it at caNone. No message is queued
    // this time, since a read-only form must not ask for a correction it would not allow.
    fecha = caHide;
    r.FormClose(fecha);
    EXPECT_EQ(fecha, caHide) << "a read-only form cannot correct its criteria";
}

// "Todos" links every customer of the agent's regions that is neither
// blocked nor linked yet; run again it links nothing.
TEST_F(Representante, AllCustomersOfTheRegionsAreLinkedOnce)
{
    const QString antes = values(QStringLiteral("SELECT CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                                                " WHERE CODIGO_REPRESENTANTE = 7101 ORDER BY 1"))
                              .join(u',');
    EXPECT_EQ(antes, QStringLiteral("1001"));
    // An empty choice sets no limit beyond the agent's own regions. The result is the number of
    // links added: 1002 on the first call, and none on the second because it is linked by then.
    EXPECT_EQ(AdicionaClientes(7101, {}), 1);
    EXPECT_EQ(AdicionaClientes(7101, {}), 0);
    EXPECT_EQ(values(QStringLiteral("SELECT CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                                    " WHERE CODIGO_REPRESENTANTE = 7101 ORDER BY 1"))
                  .join(u','),
              QStringLiteral("1001,1002"))
        << "1007 is blocked";
    // A later release of 1007 makes it qualify.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO)"
        " VALUES (12, 1007, SYSDATE, 'D')"));
    // Nothing but the history row has changed since 1007 was passed over, so whether a customer
    // qualifies is worked out from that history at each call.
    EXPECT_TRUE(ClienteElegivel(7101, 1007));
    EscolhaClientes regiao;
    // Customer 1007 now qualifies but is still not linked, so a count of 0 can only come from the
    // region narrowing the choice.
    regiao.regiao = 1;
    EXPECT_EQ(AdicionaClientes(7101, regiao), 0) << "1007 is not of region 1";
}

// A customer typed by hand is held to the same rule as the search: one
// already linked, or blocked, is refused.
TEST_F(Representante, ACustomerTypedByHandMustQualify)
{
    agente();
    TF_Entidade2_Representante_Adiciona_Cliente d;
    d.rbCliente->click();
    // 1001 is refused because it is already linked, 1007 because it is blocked. Both get the same
    // message, so the text does not tell the user which rule failed.
    for (const char* codigo : {"1001", "1007"}) {
        d.edtCliente->setText(QString::fromLatin1(codigo));
        responder.expectMessage(QStringLiteral("Cliente Inválido!"));
        EXPECT_THROW(d.edtClienteExit(), EAbort) << codigo;
    }
    d.edtCliente->setText(QStringLiteral("1002"));
    d.edtClienteExit();
    // "-" is the label's text when there is no customer, so any other text shows that the name was
    // found.
    EXPECT_NE(d.lblCliente->text(), QStringLiteral("-"));
    // The link is made only on OK. The count goes from the agent's one customer to two.
    d.B_OKClick();
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 7101")),
        QStringLiteral("2"));
}

// "Exclui" stamps the marked links; "Ativa" in the excluded view clears
// both stamps.
TEST_F(Representante, ExcludedCustomersAreBroughtBack)
{
    TF_Entidade2_Representante& r = agente();
    // Mode 1 marks every customer in the list; 0 clears the marks and 2 reverses them, as the grid
    // test further down shows.
    r.MarcaClientes(1);
    responder.expectMessage(QStringLiteral("Todos os clientes selecionados serão excluídos. Confirma?"), mrYes);
    r.b_exclui_clienteClick();
    // Turns nulls into "-", so a link that is not excluded reads "-|-" and an excluded one gives
    // the year and the user.
    const QString link = QStringLiteral(
        "SELECT NVL(TO_CHAR(DATA_EXCLUSAO, 'YYYY'), '-') || '|' || NVL(USUARIO_EXCLUSAO, '-')"
        " FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 1001 AND CODIGO_REPRESENTANTE = 7101");
    // Takes only the part after the bar, because the year depends on the day the test runs.
    EXPECT_EQ(value(link).section(u'|', 1), QStringLiteral("ZELVA"));
    // The usual view leaves excluded links out, so with its only customer excluded the list is
    // empty, although the row is still in the table.
    EXPECT_TRUE(r.Q_Cliente_Representante.IsEmpty());

    // setChecked() does not emit clicked, so the handler that switches the list to the excluded
    // links is called by hand.
    r.rbExcluido->setChecked(true);
    r.rbExcluidoClick();
    ASSERT_EQ(r.Q_Cliente_Representante.RecordCount(), 1);
    EXPECT_TRUE(r.b_ativa_cliente->isEnabled());
    // Reversing the marks of a freshly opened list, where nothing is marked, marks everything in
    // it.
    r.MarcaClientes(2);
    responder.expectMessage(QStringLiteral("Todos os clientes selecionados serão ativados novamente. Confirma?"),
                            mrYes);
    r.b_ativa_clienteClick();
    EXPECT_EQ(value(link), QStringLiteral("-|-"));
    // With its only link brought back, the excluded view is empty and has nothing left to
    // activate.
    EXPECT_FALSE(r.b_ativa_cliente->isEnabled());
}

// Without the agent-maintenance permission the customers are neither
// added, excluded nor brought back.
TEST_F(Representante, EachCustomerActionNeedsThePermission)
{
    // Withdrawn before the form is built, so the outcome is the same whether the permission is
    // read at opening or at the click.
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_INCLUIR_AGENTE = 0 WHERE USERNAME = 'ZELVA'"));
    TF_Entidade2_Representante& r = agente();
    r.MarcaClientes(1);
    // The button is normally off outside the excluded view. Enabling it makes sure that the
    // permission, and not the button's state, is what stops the action.
    r.b_ativa_cliente->setEnabled(true);
    for (void (TF_Entidade2_Representante::*acao)() :
         {&TF_Entidade2_Representante::b_adiciona_clienteClick, &TF_Entidade2_Representante::b_exclui_clienteClick,
          &TF_Entidade2_Representante::b_ativa_clienteClick}) {
        // Only the refusal is queued. A confirmation or a dialog would mean that the permission
        // was checked too late.
        responder.expectMessage(kSemPermissaoAgentes);
        (r.*acao)();
    }
    // Counts the links that are not excluded: 1 shows that none was added and that the marked one
    // was not stamped.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 7101"
                             " AND DATA_EXCLUSAO IS NULL")),
        QStringLiteral("1"));
}

// The customer grid's selection is a check box the marking buttons tick,
// and a link not yet up to date ("Não Atualizado") is drawn in red.
TEST_F(Representante, TheCustomerGridTicksSelectionsAndReddensStaleLinks)
{
    // Gives the agent a second customer whose link is out of date. Despite the column's name, the
    // value '1' marks a link as not yet updated, which is how the colour check below reads it.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
        " ATUALIZADO) SELECT 99001, MIN(CODIGO_CLIENTE), 7101, '1' FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE NOT IN"
        " (SELECT CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 7101);"));
    TF_Entidade2_Representante& r = agente();
    TQueryModel& m = *r.dbgCliente->Model();
    TQuery& q = r.Q_Cliente_Representante;
    ASSERT_GE(m.rowCount(), 2);
    // Draws the check boxes of the first column as text, "x" for ticked and "-" for not, so that a
    // whole state is compared at once and a failure shows which row is wrong.
    const auto marcados = [&] {
        QString s;
        for (int i = 0; i < m.rowCount(); ++i)
            s += m.data(m.index(i, 0), Qt::CheckStateRole) == QVariant(Qt::Checked) ? u'x' : u'-';
        return s;
    };
    const QString nenhum(m.rowCount(), u'-');
    EXPECT_EQ(marcados(), nenhum);
    // Ticks through the model with the role a click in the grid uses, and the next lines make sure
    // that the tick reached the SELECAO field of the record.
    ASSERT_TRUE(m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SELECAO")).AsInteger(), 1);
    r.MarcaClientes(2);
    // Mode 2 reverses each row: with only the first one ticked, three rows would go from "x--" to
    // "-xx".
    EXPECT_EQ(marcados(), QStringLiteral("-") + QString(m.rowCount() - 1, u'x'));
    r.MarcaClientes(0);
    EXPECT_EQ(marcados(), nenhum);

    int vermelhas = 0;
    for (int i = 0; i < m.rowCount(); ++i) {
        // Records are numbered from 1 and model rows from 0, so the shift by one keeps both on the
        // same customer.
        q.SetRecNo(i + 1);
        const bool velho = q.FieldByName(QStringLiteral("ATUALIZADO")).AsString() == u"1";
        const QVariant cor = m.data(m.index(i, 1), Qt::ForegroundRole);
        // Compares two conditions for equality, so it fails for a stale link that is not red and
        // also for a current link that is.
        EXPECT_EQ(cor.isValid() && cor.value<QColor>() == QColor(0xC0, 0x00, 0x00), velho) << i;
        vermelhas += velho ? 1 : 0;
    }
    // Guards the loop against passing with no stale link at all.
    EXPECT_EQ(vermelhas, 1);
}

// "Adicionar Todas" links what the agent lacks, once; cancelled price
// tables and inactive categories stay out, as their searches leave them.
TEST_F(Representante, AddAllLinksWhatIsMissingOnce)
{
    // Takes table 903 and category 3 out of use before anything is linked. Their absence from the
    // expected lists below is what shows that they were left out.
    run(
        QStringLiteral("UPDATE ZELVA_VEN.TABELA_PRECO SET CANCELADO = 1 WHERE SEQUENCIAL_TABELA_PRECO = 903;\n"
                       "UPDATE ZELVA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3;\n"));
    const struct {
        ListaRepresentante lista;
        const char* ligacoes;
        const char* coluna;
        // Everything the agent is linked to afterwards, old links included. For regions, 1 and 2
        // were there before and only 3 is added.
        const char* esperado;
    } casos[] = {
        {ListaRepresentante::TabelaPreco, "ZELVA_VEN.TABELA_PRECO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO",
         "1,2,4,5,7,8,9,901,902"},
        {ListaRepresentante::Categoria, "ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE", "SEQUENCIAL_CATEGORIA_PEDIDO",
         "1,2,9061"},
        {ListaRepresentante::CondicaoPagamento, "ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES", "SEQUENCIAL_CONDICAO_PAGAMENTO",
         "1,2"},
        {ListaRepresentante::Regiao, "ZELVA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_VENDA", "1,2,3"},
        {ListaRepresentante::Linha, "ZELVA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA", "1,2,3,4"},
    };
    for (const auto& c : casos) {
        (void)AdicionaTodas(c.lista, 7101);
        EXPECT_EQ(AdicionaTodas(c.lista, 7101), 0) << c.ligacoes;
        EXPECT_EQ(values(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO_REPRESENTANTE = 7101 ORDER BY 1")
                             .arg(QString::fromLatin1(c.coluna), QString::fromLatin1(c.ligacoes)))
                      .join(u','),
                  QString::fromLatin1(c.esperado))
            << c.ligacoes;
    }
}

// The company's line of business picks the pages: the team for "AGRI",
// the quotas (and their reading) for "OUTR", neither for any other.
TEST_F(Representante, TheLineOfBusinessPicksTheTeamOrTheQuotas)
{
    const struct {
        const char* ramo;
        bool equipe;
        bool cotas;
    } casos[] = {{"AGRI", true, false}, {"OUTR", false, true}, {"COMERCIO", false, false}};
    for (const auto& c : casos) {
        // The line of business is changed before the form is built and shown, because the pages
        // are chosen by then. The update has no WHERE, so it holds for whichever company is in
        // use.
        run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET RAMO_ATIVIDADE = '%1';").arg(QString::fromLatin1(c.ramo)));
        TF_Entidade2_Representante& r = agente();
        r.FormShow();
        // A hidden page stays in the tab control, so its index is still valid and the tab is asked
        // whether it shows.
        EXPECT_EQ(r.PageControl1->isTabVisible(r.PageControl1->indexOf(r.TabSheet3)), c.equipe) << c.ramo;
        EXPECT_EQ(r.pcListas->isTabVisible(r.pcListas->indexOf(r.tsCotas)), c.cotas) << c.ramo;
        // The quota query must stay closed when its page is not offered, so the reading is tied to
        // the page and not only hidden with it.
        EXPECT_EQ(r.Q_Cota.Active(), c.cotas) << c.ramo;
        if (c.cotas) {
            EXPECT_EQ(r.Q_Cota.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      QStringLiteral("Cota mensal de fertilizantes"));
            EXPECT_EQ(r.Q_Cota.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("Quantidade Vendida"));
            EXPECT_EQ(r.Q_Cota.FieldByName(QStringLiteral("VOLUME_GERAL")).AsString(), QStringLiteral("Não"));
        }
    }
}

// The order limit ("Acréscimo Máx. Pedido") shows beside "Contabilidade"
// only for a user whose employee row lets them see it; for anyone else
// "Contabilidade" takes its place.
TEST_F(Representante, TheOrderLimitShowsOnlyToAUserAllowedToSeeIt)
{
    // The update commands build on one another. NULL counts as not allowed. The last one allows
    // everybody but renames the users, so the current user has no row of its own; it has to stay
    // last because nothing puts the names back.
    const struct {
        const char* comando;
        bool mostra;
    } casos[] = {
        {"UPDATE ZELVA_RH.FUNCIONARIO SET VISUALIZA_PERC_LIMITE_PEDIDO = 1;", true},
        {"UPDATE ZELVA_RH.FUNCIONARIO SET VISUALIZA_PERC_LIMITE_PEDIDO = 0;", false},
        {"UPDATE ZELVA_RH.FUNCIONARIO SET VISUALIZA_PERC_LIMITE_PEDIDO = NULL;", false},
        {"UPDATE ZELVA_RH.FUNCIONARIO SET VISUALIZA_PERC_LIMITE_PEDIDO = 1, USERNAME = 'OUTRO';", false},
    };
    for (const auto& c : casos) {
        run(QString::fromLatin1(c.comando));
        TF_Entidade2_Representante& r = agente();
        r.FormShow();
        // The cast relies on the page being laid out in a grid. Replacing that layout would make
        // it invalid without any compile error.
        auto* grade = static_cast<QGridLayout*>(r.Preferencias->layout());
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        // Only the column span is used: 1 when the limit stands beside the box, 2 when the box
        // fills both places.
        grade->getItemPosition(grade->indexOf(r.gbContabilidade), &linha, &coluna, &linhas, &colunas);
        // isHidden() tells whether the box itself was hidden, which works although the form is
        // never shown.
        EXPECT_EQ(r.gbAcrescimoMaximo->isHidden(), !c.mostra) << c.comando;
        EXPECT_EQ(colunas, c.mostra ? 1 : 2) << c.comando;
    }
}

// The searching "Adiciona" offers only what the agent lacks (price tables
// not cancelled), links the chosen row at once and shows it; leaving the
// search links nothing.
TEST_F(Representante, TheSearchingAddLinksTheChosenRowOnly)
{
    TF_PesquisaGlobal pesquisa;
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    // The quota case needs this line of business, because the quotas are not read under the
    // others.
    run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR';"));
    const struct {
        void (TF_Entidade2_Representante::*adiciona)();
        TQuery TF_Entidade2_Representante::*lista;
        const char* ligacoes;
        const char* coluna;
        // The search's own column heading, while the column before it names a field of the link
        // table. The two can hold different values for one row: payment condition with code 30 is
        // linked as 2. Headings have accents, so they are read as UTF-8 where the table names are
        // read as Latin-1.
        const char* busca;
        const char* oferecidos;
        const char* escolhido;
        const char* ligados;
    } casos[] = {
        {&TF_Entidade2_Representante::b_add_tabelaClick, &TF_Entidade2_Representante::Q_Tabela_Preco,
         "ZELVA_VEN.TABELA_PRECO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL", "1,2,4,5,7,8,9,902,903",
         "902", "901,902"},
        {&TF_Entidade2_Representante::b_add_condicaoClick, &TF_Entidade2_Representante::Q_Condicao_Pagamento,
         "ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES", "SEQUENCIAL_CONDICAO_PAGAMENTO", "Código", "30", "30", "1,2"},
        {&TF_Entidade2_Representante::b_add_cotaClick, &TF_Entidade2_Representante::Q_Cota,
         "ZELVA_VEN.COTA_VENDA_REPRESENTANTE", "ID_COTA_VENDA", "Código", "20,30", "20", "1,2"},
    };
    for (const auto& c : casos) {
        TF_Entidade2_Representante& r = agente();
        r.FormShow();
        const QString ligados = QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO_REPRESENTANTE = 7101 ORDER BY 1")
                                    .arg(QString::fromLatin1(c.coluna), QString::fromLatin1(c.ligacoes));
        const QStringList antes = values(ligados);
        // The first round leaves the search with Cancel, and the links must be just as they were.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [](QDialog&) { return mrCancel; });
        (r.*c.adiciona)();
        EXPECT_EQ(values(ligados), antes) << c.ligacoes;

        QStringList oferecidos;
        // The second round notes everything offered and then takes one row. Price table 901 is
        // missing from the offer because the agent already has it, so choosing 902 gives
        // "901,902".
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& f) {
            TQuery& q = static_cast<TF_PesquisaGlobal&>(f).Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.FieldByName(QString::fromUtf8(c.busca)).AsString();
            return q.Locate(QString::fromUtf8(c.busca), {QString::fromLatin1(c.escolhido)}) ? mrOk : mrCancel;
        });
        (r.*c.adiciona)();
        oferecidos.sort();
        EXPECT_EQ(oferecidos.join(u','), QString::fromLatin1(c.oferecidos)) << c.ligacoes;
        EXPECT_EQ(values(ligados).join(u','), QString::fromLatin1(c.ligados)) << c.ligacoes;
        // The form's own list must hold the new row without the test reopening it.
        EXPECT_EQ((r.*c.lista).RecordCount(), 2) << c.ligacoes;
    }
}

// The closing-type and account searches write the chosen code and its
// description; the account search offers only active accounts of the last
// level.
TEST_F(Representante, TheClosingTypeAndAccountLookUps)
{
    TF_PesquisaGlobal pesquisa;
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    const struct {
        QToolButton* TF_Entidade2_Representante::*botao;
        const char* coluna;
        const char* escolhido;
        // A value that must be missing from the offer. Account 112 is above the last level, unlike
        // 11202, so it may not be chosen. An empty text means the case has nothing to rule out, as
        // no row has an empty code.
        const char* naoOferecido;
        const char* campo;
        const char* descricao;
        const char* esperada;
    } casos[] = {
        {&TF_Entidade2_Representante::sbTipoFechamento, "Código", "2", "", "ID_TIPO_FECHAMENTO_COMISSAO",
         "DESC_TIPO_FECHAMENTO_COMISSAO", "Quinzenal"},
        {&TF_Entidade2_Representante::sbContaContabil, "Conta", "11202", "112", "NUMERO_CONTA", "DESCRICAO_CONTA",
         "CLIENTES - ATACADO"},
        {&TF_Entidade2_Representante::sbObjetoCusto, "Código", "10", "", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJ_CUSTO",
         "ADMINISTRAÇÃO"},
    };
    for (const auto& c : casos) {
        TF_Entidade2_Representante& r = agente();
        QStringList oferecidos;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& f) {
            TQuery& q = static_cast<TF_PesquisaGlobal&>(f).Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.FieldByName(QString::fromUtf8(c.coluna)).AsString();
            return q.Locate(QString::fromUtf8(c.coluna), {QString::fromLatin1(c.escolhido)}) ? mrOk : mrCancel;
        });
        (r.*c.botao)->click();
        EXPECT_TRUE(oferecidos.contains(QString::fromLatin1(c.escolhido))) << c.campo;
        EXPECT_FALSE(oferecidos.contains(QString::fromLatin1(c.naoOferecido))) << c.campo;
        // Checks the form's record, not the table: the search fills the fields and leaves the
        // saving to the user.
        EXPECT_EQ(r.qryRepresentante.FieldByName(QString::fromLatin1(c.campo)).AsString(),
                  QString::fromLatin1(c.escolhido));
        EXPECT_EQ(r.qryRepresentante.FieldByName(QString::fromLatin1(c.descricao)).AsString(),
                  QString::fromUtf8(c.esperada));
    }
}

// A closing type or account typed by hand that does not exist, or an
// inactive account, leaves its description empty.
TEST_F(Representante, AnUnknownClosingTypeOrAccountHasNoDescription)
{
    // Covers three ways to have no match: a code that does not exist, an account that exists but
    // is inactive (11201, switched off below) and a code that was cleared.
    const struct {
        const char* campo;
        const char* valor;
        const char* descricao;
        void (TF_Entidade2_Representante::*saida)();
    } casos[] = {
        {"ID_TIPO_FECHAMENTO_COMISSAO", "99", "DESC_TIPO_FECHAMENTO_COMISSAO",
         &TF_Entidade2_Representante::edtTipoFechamentoExit},
        {"NUMERO_CONTA", "99999", "DESCRICAO_CONTA", &TF_Entidade2_Representante::edtContaContabilExit},
        {"NUMERO_CONTA", "11201", "DESCRICAO_CONTA", &TF_Entidade2_Representante::edtContaContabilExit},
        {"CODIGO_OBJETO_CUSTO", "99", "DESCRICAO_OBJ_CUSTO", &TF_Entidade2_Representante::edtObjetoCustoExit},
        {"CODIGO_OBJETO_CUSTO", "", "DESCRICAO_OBJ_CUSTO", &TF_Entidade2_Representante::edtObjetoCustoExit},
    };
    run(QStringLiteral("UPDATE ZELVA_FIS.CONTA_CONTABIL SET ATIVA = 0 WHERE CONTA = '11201';"));
    for (const auto& c : casos) {
        TF_Entidade2_Representante& r = agente();
        r.qryRepresentante.Edit();
        // An old description is put there first, so that the null at the end can only come from
        // the exit handler clearing it.
        r.qryRepresentante.FieldByName(QString::fromLatin1(c.descricao)).SetAsString(QStringLiteral("antiga"));
        r.qryRepresentante.FieldByName(QString::fromLatin1(c.campo)).SetAsString(QString::fromLatin1(c.valor));
        (r.*c.saida)();
        EXPECT_TRUE(r.qryRepresentante.FieldByName(QString::fromLatin1(c.descricao)).IsNull()) << c.campo << c.valor;
    }
}

// F3 in the order limit and in the handheld's password opens the account
// search, as F3 in the account does.
TEST_F(Representante, F3InTheLimitAndThePasswordOpensTheAccountSearch)
{
    TF_PesquisaGlobal pesquisa;
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    // The limit is hidden from users without this flag, and a hidden edit could not take the focus
    // the test gives it.
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET VISUALIZA_PERC_LIMITE_PEDIDO = 1;"));
    for (TDBEdit* TF_Entidade2_Representante::*edit :
         {&TF_Entidade2_Representante::edtPercentualLimite, &TF_Entidade2_Representante::edtSenhaPocket,
          &TF_Entidade2_Representante::edtContaContabil}) {
        TF_Entidade2_Representante& r = agente();
        r.FormShow();
        // Focus and key presses need a form that is really on screen and active, so this test
        // shows it where the others only call FormShow(). The page with the edits must also be the
        // current one, or they would not be visible.
        r.show();
        r.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
        r.PageControl1->setCurrentWidget(r.Preferencias);
        (r.*edit)->setFocus();
        // Stays false if the search never opens. The "Classificação" column marks the account
        // search, since the other searches share the same form and would also satisfy the
        // expectation.
        bool aberta = false;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& f) {
            aberta = static_cast<TF_PesquisaGlobal&>(f).Query.FindField(QStringLiteral("Classificação")) != nullptr;
            return mrCancel;
        });
        QTest::keyClick(r.*edit, Qt::Key_F3);
        EXPECT_TRUE(aberta) << (r.*edit)->objectName().toStdString();
    }
}

// The quota list's pop-up menu adds (Insert) and removes (Ctrl+Del) as its
// buttons do.
TEST_F(Representante, TheQuotaMenuAddsAndRemovesAsItsButtons)
{
    TF_PesquisaGlobal pesquisa;
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR';"));
    const struct {
        const char* item;
        const char* atalho;
        bool pesquisa;
        const char* pergunta;
    } casos[] = {{"Adiciona", "Ins", true, ""}, {"Exclui", "Ctrl+Del", false, "Deseja excluir registro?"}};
    for (const auto& c : casos) {
        TF_Entidade2_Representante& r = agente();
        r.FormShow();
        QAction* item = nullptr;
        // The menu entries are looked up by their text among the grid's own actions, which is
        // where their shortcuts belong as well.
        for (QAction* a : r.dbgCota->actions())
            if (a->text() == QString::fromUtf8(c.item))
                item = a;
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.atalho))) << c.item;
        // Both entries are tried and then declined, the search with Cancel and the question with
        // No. That shows where each one leads while the quota count stays at 1.
        if (c.pesquisa)
            responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [](QDialog&) { return mrCancel; });
        else
            responder.expectMessage(QString::fromUtf8(c.pergunta), mrNo);
        item->trigger();
        EXPECT_EQ(r.Q_Cota.RecordCount(), 1) << c.item;
    }
}

// The agent has one numbering row: "Adiciona" is offered while it has none,
// the row is written as soon as it is posted, and "Exclui" offers it again.
TEST_F(Representante, OneNumberingRowPerAgent)
{
    TF_Entidade2_Representante& r = agente();
    ASSERT_TRUE(r.b_add_numeracao->isEnabled());
    // The handler only opens a new row for typing; the test fills it in and posts it.
    r.b_add_numeracaoClick();
    TQuery& n = r.Q_Numeracao_Pedidos;
    n.FieldByName(QStringLiteral("SEQUENCIAL_GRUPO")).SetAsInteger(3);
    n.FieldByName(QStringLiteral("VALOR_LIMITE")).SetAsInteger(5000);
    // Posting is enough to write this row. The SELECT below finds it although the form is never
    // saved, and the add button goes off at once, so that a second row cannot be started.
    n.Post();
    EXPECT_FALSE(r.b_add_numeracao->isEnabled());
    EXPECT_EQ(
        value(QStringLiteral("SELECT SEQUENCIAL_GRUPO || '|' || VALOR_LIMITE FROM ZELVA_VEN.PEDIDO_CONTROLE_NUMERO"
                             " WHERE CODIGO_REPRESENTANTE = 7101")),
        QStringLiteral("3|5000"));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    r.b_del_numeracaoClick();
    EXPECT_TRUE(r.b_add_numeracao->isEnabled());
    // Counts the whole table, as no other agent has a numbering row in the test data.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.PEDIDO_CONTROLE_NUMERO")), QStringLiteral("0"));
}

// The seller search leaves out the agent itself and its sellers.
TEST_F(Representante, TheSellerSearchOffersOtherAgentsNotYetSellers)
{
    TF_Entidade2_Representante& r = agente();
    // Runs the form's search text in a query of its own, without the search form, so both
    // parameters must be filled in here before it is opened. "%" as the searched word matches any
    // name.
    TQuery busca;
    busca.SQL.Add(r.SqlPesquisaVendedor());
    busca.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(r.CodigoRepresentante());
    busca.ParamByName(QStringLiteral("WordSearch")).SetAsString(QStringLiteral("%"));
    busca.Open();
    QStringList oferecidos;
    // Needs no First(), because a query that was just opened stands on its first row.
    for (; !busca.Eof(); busca.Next())
        oferecidos << busca.FieldByName(QStringLiteral("Código")).AsString();
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("7102")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("7101"))) << "an agent is not its own seller";
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("7103"))) << "already its seller";
}

// A substitution's period may not end before it starts.
TEST_F(Representante, ASubstitutionEndsAfterItStarts)
{
    TF_Entidade2_Representante& r = agente();
    TQuery& s = r.Q_Suplente;
    s.First();
    s.Edit();
    // This end is refused and the very next day is accepted below, so the stored start is that
    // next day. A substitution of a single day, with equal start and end, is therefore allowed.
    s.FieldByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(EncodeDate(2026, 11, 30));
    responder.expectMessage(QStringLiteral("A Data Final deve ser maior ou igual à Data Inicial!"));
    // The refused Post() leaves the row in edit, so the end date can be corrected and the same row
    // posted again.
    EXPECT_THROW(s.Post(), EAbort);
    s.FieldByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(EncodeDate(2026, 12, 1));
    s.Post();
}

}  // namespace
}  // namespace zelva::test
