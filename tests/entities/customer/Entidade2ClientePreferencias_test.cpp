/*
 * Presses the customer form's buttons and boxes for activities, labels, order categories and tax
 * switches, then compares the form's datasets with what SQL reads from the tables. A test first
 * changes the demo data with run where it needs to, then takes the form from cliente with a
 * customer number. Expected dialogs and messages are queued on responder before the click that
 * opens them, and their callbacks play the user while the dialog is open. Search dialogs are
 * answered by locating a row in the search's own query, so both the rows offered and the row
 * chosen are under test.
 */
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/ClienteRegras.h"
#include "entities/customer/U_Entidade2_ClienteCateg.h"
#include "entities/customer/U_Entidade2_ClienteLinha.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::test {
namespace {

// Demo customer 1001 resells (CNAE 4639-7/01, beside a restaurant's
// 5611-2/01) and buys the lines 10 (Bovinos, SIF 1234, 2618 and 4507
// refused) and 30 (Embutidos); label layout 11 is its model. Its branch
// 1007 runs a restaurant only and is a final consumer.
class PreferenciasCliente : public ClienteTeste {
protected:
    void SetUp() override
    {
        F_PesquisaGlobal5 = &pesquisa5;
        // The branch's billing address as its head office's, so that its
        // record can be saved.
        run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET CEP_COBRANCA = (SELECT CEP_COBRANCA FROM ZELVA_FIN.CLIENTE"
                           " WHERE CODIGO_CLIENTE = 1001) WHERE CODIGO_CLIENTE = 1007"));
    }
    void TearDown() override
    {
        // The global pointer is cleared here because pesquisa5 dies with the fixture, and nothing
        // in the base teardown or a later test may reach it through a stale pointer.
        F_PesquisaGlobal5 = nullptr;
        ClienteTeste::TearDown();
    }

    // Reads one column over the whole query, in the query's own order. The cursor is left past the
    // last row, so a caller that needs a current row has to locate it afterwards. The field name
    // is taken as UTF-8 because "Código" carries an accent.
    QStringList lista(TQuery& q, const char* campo)
    {
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next())
            valores << q.FieldByName(QString::fromUtf8(campo)).AsString();
        return valores;
    }
    QString consumidorFinal(int cliente)
    {
        return value(QStringLiteral("SELECT CONSUMIDOR_FINAL FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = %1").arg(cliente));
    }
    // The CNAE search answered with the activity of that code.
    void escolheCNAE(const QString& codigo, QStringList* oferecidas = nullptr)
    {
        // The callback runs on the later click, after this helper has returned, so the code is
        // captured by value. The list behind oferecidas must still exist at that click.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [this, codigo, oferecidas](QDialog&) {
            TQuery& q = pesquisa5.Query;
            if (oferecidas)
                *oferecidas = lista(q, "Código");
            // Locating comes after the listing, which moved the cursor. A code that is not offered
            // cancels the search, so a wrong offer shows up as a missing activity and not as
            // another row being picked.
            return q.Locate(QStringLiteral("Código"), {codigo}) ? mrOk : mrCancel;
        });
    }
    void excluiCNAE(TF_Entidade2_Cliente& c, const QString& codigo)
    {
        // The delete works on the current row, hence the search for it first. When the code is
        // absent, the assertion leaves this helper only: no answer is queued and nothing is
        // clicked, but the calling test goes on.
        ASSERT_TRUE(c.Q_CNAECliente.Locate(QStringLiteral("CODIGO_CNAE"), {codigo}));
        responder.expectMessage(QStringLiteral("Deseja excluir o registro?"), mrYes);
        c.B_ExcluiCNAE->click();
    }

    TF_PesquisaGlobal5 pesquisa5;
};

// the final consumer

TEST(ConsumidorFinalPelasAtividades, OnlyActivitiesOfOtherKindsMakeAFinalConsumer)
{
    // Each flag tells whether one activity is resale. A single true is enough to deny the final
    // consumer, and so is an empty list, which a plain "none of them resells" would get wrong.
    EXPECT_FALSE(ConsumidorFinalPelasAtividades({}));
    EXPECT_TRUE(ConsumidorFinalPelasAtividades({false}));
    EXPECT_TRUE(ConsumidorFinalPelasAtividades({false, false}));
    EXPECT_FALSE(ConsumidorFinalPelasAtividades({false, true}));
    EXPECT_FALSE(ConsumidorFinalPelasAtividades({true}));
}

// Where the configuration derives it, the flag follows every addition and
// deletion, written at once and shown by the record read again.
TEST_F(PreferenciasCliente, TheFinalConsumerFollowsTheActivitiesWhenConfigured)
{
    // Set before the form is opened, so that the box already comes up disabled: a derived flag is
    // not for the user to change.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET ATUALIZA_CONSUMIDOR_FINAL = 1"));
    TF_Entidade2_Cliente& c = cliente(1007);
    EXPECT_FALSE(c.DBCheckBox10->isEnabled());
    // The flag has to start at 1, or its fall to 0 after the addition would prove nothing.
    ASSERT_EQ(consumidorFinal(1007), QStringLiteral("1"));

    escolheCNAE(QStringLiteral("4711-3/02"));
    c.B_AddCNAE->click();
    EXPECT_EQ(lista(c.Q_CNAECliente, "CODIGO_CNAE"), (QStringList{QStringLiteral("4711-3/02"), QStringLiteral("5611-2/01")}));
    // The restaurant alone gives {false}, hence 1; with the resale activity 4711-3/02 beside it
    // the flags hold a true, hence 0.
    EXPECT_EQ(consumidorFinal(1007), QStringLiteral("0"));
    EXPECT_EQ(committed(QStringLiteral("SELECT CONSUMIDOR_FINAL FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1007")),
              QStringLiteral("0"));
    EXPECT_EQ(c.qryCliente.FieldByName(QStringLiteral("CONSUMIDOR_FINAL")).AsInteger(), 0);
    // The record read again is back in edit, so the user can go on typing after the change of
    // activity.
    EXPECT_EQ(c.qryCliente.State(), dsEdit);

    excluiCNAE(c, QStringLiteral("4711-3/02"));
    EXPECT_EQ(consumidorFinal(1007), QStringLiteral("1"));
    EXPECT_EQ(c.qryCliente.FieldByName(QStringLiteral("CONSUMIDOR_FINAL")).AsInteger(), 1);

    // Removing the last activity takes the flag from 1 to 0: this is the empty list of the rule,
    // not a resale activity.
    excluiCNAE(c, QStringLiteral("5611-2/01"));
    EXPECT_TRUE(c.Q_CNAECliente.IsEmpty());
    EXPECT_EQ(consumidorFinal(1007), QStringLiteral("0"));
    EXPECT_TRUE(values(QStringLiteral("SELECT ID_CNAE FROM ZELVA_VEN.CNAE_CLIENTE WHERE CODIGO_CLIENTE = 1007")).isEmpty());
}

// Makes the moves that would turn a derived flag to 0, first adding a resale activity and then
// emptying the list. The flag staying at 1 after each shows that neither path writes it.
TEST_F(PreferenciasCliente, WithoutTheConfigurationTheActivitiesLeaveTheFlagAlone)
{
    TF_Entidade2_Cliente& c = cliente(1007);
    EXPECT_TRUE(c.DBCheckBox10->isEnabled());
    escolheCNAE(QStringLiteral("4639-7/01"));
    c.B_AddCNAE->click();
    EXPECT_EQ(consumidorFinal(1007), QStringLiteral("1"));
    excluiCNAE(c, QStringLiteral("4639-7/01"));
    excluiCNAE(c, QStringLiteral("5611-2/01"));
    EXPECT_EQ(consumidorFinal(1007), QStringLiteral("1"));
}

// The search offers only what the customer has not yet; a code gone
// between the search and the insert is told, and nothing is written.
TEST_F(PreferenciasCliente, TheCNAESearchAndAVanishedCode)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    QStringList oferecidas;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        oferecidas = lista(pesquisa5.Query, "Código");
        // The code is deleted while the search is still open, after its rows were listed and
        // before the choice is returned. That is why this test queues its own callback and does
        // not use escolheCNAE.
        run(QStringLiteral("DELETE FROM ZELVA_VEN.CNAE WHERE ID_CNAE = 2"));
        return pesquisa5.Query.Locate(QStringLiteral("Código"), {QStringLiteral("4711-3/02")}) ? mrOk : mrCancel;
    });
    responder.expectMessage(QStringLiteral("Código CNAE não encontrado! Por favor, verifique."));
    c.B_AddCNAE->click();
    // The customer's own 4639-7/01 and 5611-2/01 are the ones left out.
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("4711-3/02"), QStringLiteral("5620-1/01"), QStringLiteral("8411-6/00")}));
    EXPECT_EQ(values(QStringLiteral("SELECT ID_CNAE FROM ZELVA_VEN.CNAE_CLIENTE WHERE CODIGO_CLIENTE = 1001 ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(c.Q_CNAECliente.FieldByName(QStringLiteral("DESCRICAO_REVENDA")).AsString(), QStringLiteral("Sim"));
}

// Adding or deleting an activity reads the customer again: what the user
// had typed is saved first rather than lost, and a record its checks refuse
// leaves the activities as they were.
TEST_F(PreferenciasCliente, ACNAEChangeSavesTheCustomersEditsFirst)
{
    for (const bool adiciona : {true, false}) {
        SCOPED_TRACE(adiciona ? "add" : "delete");
        TF_Entidade2_Cliente& c = cliente(1001);
        // Each pass types a different name, so the delete pass cannot succeed on the value the add
        // pass has saved.
        const QString contato = adiciona ? QStringLiteral("Marta Ribeiro") : QStringLiteral("Paulo Antunes");
        c.qryCliente.FieldByName(QStringLiteral("CONTATO")).SetAsString(contato);
        if (adiciona) {
            escolheCNAE(QStringLiteral("5620-1/01"));
            c.B_AddCNAE->click();
        } else {
            excluiCNAE(c, QStringLiteral("5611-2/01"));
        }
        EXPECT_EQ(c.qryCliente.FieldByName(QStringLiteral("CONTATO")).AsString(), contato);
        // The form's field alone would also match an edit that was kept but never saved; the table
        // shows that it was written.
        EXPECT_EQ(value(QStringLiteral("SELECT CONTATO FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001")), contato);
    }
    // The customer began with ids 1 and 3. The first pass added 5620-1/01 as 4 and the second
    // removed 5611-2/01, which was 3, so 1 and 4 remain.
    EXPECT_EQ(values(QStringLiteral("SELECT ID_CNAE FROM ZELVA_VEN.CNAE_CLIENTE WHERE CODIGO_CLIENTE = 1001 ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("4")}));

    TF_Entidade2_Cliente& c = cliente(1001);
    c.qryCliente.FieldByName(QStringLiteral("CODIGO_SITUACAO")).Clear();
    escolheCNAE(QStringLiteral("8411-6/00"));
    responder.expectMessage(QStringLiteral("Atenção! Informe o campo Situação na aba Dados Pessoais."));
    // The handler is called directly and not through click, so that EAbort reaches the expectation
    // without having to cross Qt's signal delivery.
    EXPECT_THROW(c.B_AddCNAEClick(), EAbort);
    EXPECT_EQ(values(QStringLiteral("SELECT ID_CNAE FROM ZELVA_VEN.CNAE_CLIENTE WHERE CODIGO_CLIENTE = 1001 ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    EXPECT_EQ(c.qryCliente.State(), dsEdit);
}

// label models

// Only active label layouts the customer has not yet are offered; the
// chosen one is written at once and shown with its description.
TEST_F(PreferenciasCliente, TheLabelSearchOffersNewActiveLabelsOnly)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    QStringList oferecidos;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& f) {
        // The cast is unchecked and relies on the form name expected above. Layout codes are
        // located as numbers, unlike the activity codes, which are text.
        TQuery& q = static_cast<TF_PesquisaGlobal&>(f).Query;
        oferecidos = lista(q, "Código");
        return q.Locate(QStringLiteral("Código"), {12}) ? mrOk : mrCancel;
    });
    c.B_AdicionaEtiqueta->click();
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("12")});
    QStringList modelos = lista(c.Q_Modelo_Etiqueta, "DESCRICAO");
    // Sorted because the order of the list is no part of what is tested.
    modelos.sort();
    EXPECT_EQ(modelos, (QStringList{QStringLiteral("Etiqueta de caixa 100x150"), QStringLiteral("Etiqueta de palete")}));
    EXPECT_EQ(values(QStringLiteral("SELECT ID_LAYOUT_EXP FROM ZELVA_FIN.CLIENTE_ETIQUETA WHERE CODIGO_CLIENTE = 1001 ORDER BY 1")),
              (QStringList{QStringLiteral("11"), QStringLiteral("12")}));

    // The listing above moved the cursor, and the delete takes the current row, so layout 11 has
    // to be made current again.
    ASSERT_TRUE(c.Q_Modelo_Etiqueta.Locate(QStringLiteral("ID_LAYOUT_EXP"), {11}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    c.B_ExcluiEtiqueta->click();
    EXPECT_EQ(values(QStringLiteral("SELECT ID_LAYOUT_EXP FROM ZELVA_FIN.CLIENTE_ETIQUETA WHERE CODIGO_CLIENTE = 1001")),
              QStringList{QStringLiteral("12")});
}

TEST_F(PreferenciasCliente, ALabelForANewCustomerSavesItFirst)
{
    TF_Entidade2_Cliente& c = cliente(1006);
    ASSERT_EQ(c.qryCliente.State(), dsInsert);
    // The situation is mandatory; without it the save that comes before the label would be
    // refused.
    c.qryCliente.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(1);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& f) {
        TQuery& q = static_cast<TF_PesquisaGlobal&>(f).Query;
        return q.Locate(QStringLiteral("Código"), {11}) ? mrOk : mrCancel;
    });
    c.B_AdicionaEtiqueta->click();
    // Looked up by the entity, so that the customer code is a result of the query and not its
    // condition.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(idDe(1006))),
              QStringLiteral("1006"));
    EXPECT_EQ(values(QStringLiteral("SELECT ID_LAYOUT_EXP FROM ZELVA_FIN.CLIENTE_ETIQUETA WHERE CODIGO_CLIENTE = 1006")),
              QStringList{QStringLiteral("11")});
    EXPECT_EQ(c.qryCliente.State(), dsEdit);
}

// order categories

TEST_F(PreferenciasCliente, ACategoryRowIsCheckedOnlyWhenItsCategoryChanges)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& categorias = c.Q_Categoria_Pedido_Cliente;
    // Deactivated while the customer already holds it: its row must still accept a change of
    // another field, and only a row moved to this category is refused.
    run(QStringLiteral("UPDATE ZELVA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    ASSERT_TRUE(categorias.Locate(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {1}));
    categorias.Edit();
    categorias.FieldByName(QStringLiteral("DEFAULT")).SetAsInteger(1);
    categorias.Post();
    EXPECT_EQ(categorias.FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).AsString(), QStringLiteral("Sim"));
    categorias.Edit();
    categorias.FieldByName(QStringLiteral("DEFAULT")).SetAsInteger(0);
    categorias.Post();
    // The description is "Sim" for 1 and null for 0, not a word for "no".
    EXPECT_TRUE(categorias.FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).IsNull());

    ASSERT_TRUE(categorias.Locate(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {2}));
    categorias.Edit();
    categorias.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsInteger(1);
    responder.expectMessage(QStringLiteral("Atenção! Esta categoria está desativada!"));
    EXPECT_THROW(categorias.Post(), EAbort);
    categorias.Cancel();
}

// The warning is the single message queued: with no row to delete, the question whether to delete
// must not come.
TEST_F(PreferenciasCliente, DeletingFromAnEmptyCategoryListOpensNoDialog)
{
    TF_Entidade2_Cliente& c = cliente(1007);
    ASSERT_TRUE(c.Q_Categoria_Pedido_Cliente.IsEmpty());
    responder.expectMessage(QStringLiteral("Não existe nenhum registro para ser excluído!"), mrOk,
                            QString::fromUtf8(kCaptionAdvertencia));
    c.B_ExcluiCategoria->click();
}

// A delete the database refuses is told, and the list is the database's.
TEST_F(PreferenciasCliente, AFailedCategoryDeleteIsShown)
{
    // The foreign key has no ON DELETE clause, so the database refuses to delete the category row
    // that the inserted row refers to, the customer's lowest id.
    run(QStringLiteral("CREATE TABLE ZELVA_VEN.USO_CATEGORIA_CLIENTE (ID NUMBER(10) PRIMARY KEY,"
                       " ID_CATEGORIA_PEDIDO_CLIENTE NUMBER(10) CONSTRAINT FK_USO_CATEGORIA REFERENCES"
                       " ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE (ID_CATEGORIA_PEDIDO_CLIENTE));"
                       "INSERT INTO ZELVA_VEN.USO_CATEGORIA_CLIENTE SELECT 1, MIN(ID_CATEGORIA_PEDIDO_CLIENTE)"
                       " FROM ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE WHERE CODIGO_CLIENTE = 1001;"));
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& categorias = c.Q_Categoria_Pedido_Cliente;
    categorias.First();
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The message names the referring table in words: USO_CATEGORIA_CLIENTE becomes "uso categoria
    // cliente".
    responder.expectMessage(
        QStringLiteral("O registro não pode ser excluído: ainda há registros de uso categoria cliente que se referem a ele."));
    c.B_ExcluiCategoria->click();
    EXPECT_EQ(lista(categorias, "SEQUENCIAL_CATEGORIA_PEDIDO"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(values(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE"
                                    " WHERE CODIGO_CLIENTE = 1001 ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// tax switches

// Calculating the anticipation again drops the reason for skipping it.
TEST_F(PreferenciasCliente, UncheckingTheIcmsStBoxResetsTheReason)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET CALCULA_ICMSST_ANTECIPADO = 1, MOTIVO_ICMSST_ANTECIPADO = 1"
                       " WHERE CODIGO_CLIENTE = 1001"));
    TF_Entidade2_Cliente& c = cliente(1001);
    c.PageControl1->setCurrentWidget(c.tsPreferencias);
    EXPECT_TRUE(c.RdG_MotivoAntecipacaoICMSST->isEnabled());
    c.DBCkB_Calcula_Icmsst_Antecipado->click();
    EXPECT_EQ(c.qryCliente.FieldByName(QStringLiteral("CALCULA_ICMSST_ANTECIPADO")).AsInteger(), 0);
    EXPECT_EQ(c.qryCliente.FieldByName(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO")).AsInteger(), 0);
    EXPECT_FALSE(c.RdG_MotivoAntecipacaoICMSST->isEnabled());
    EXPECT_FALSE(c.DBCkB_Calcula_Icmsst_Antecipado->isChecked());
    c.DBCkB_Calcula_Icmsst_Antecipado->click();
    EXPECT_TRUE(c.DBCkB_Calcula_Icmsst_Antecipado->isChecked());
    EXPECT_TRUE(c.RdG_MotivoAntecipacaoICMSST->isEnabled());
    // Checking the box again enables the choice of reason but does not bring back the earlier 1.
    EXPECT_EQ(c.qryCliente.FieldByName(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO")).AsInteger(), 0);
}

// The PIS/COFINS rates follow their two boxes on the tab the boxes stand
// on; clicked while another tab is the current one, nothing else changes.
TEST_F(PreferenciasCliente, ThePisCofinsRatesFollowTheirBoxesOnSuframa)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET BENEFICIO_PIS_COFINS = 1, OBS_PIS_COFINS_BENEFICIO = 0,"
                       " ALIQUOTA_PIS = 1.65, ALIQUOTA_COFINS = 7.6 WHERE CODIGO_CLIENTE = 1001"));
    TF_Entidade2_Cliente& c = cliente(1001);
    const auto aliquotas = [&c] {
        return c.qryCliente.FieldByName(QStringLiteral("ALIQUOTA_PIS")).AsString() + u'/'
               + c.qryCliente.FieldByName(QStringLiteral("ALIQUOTA_COFINS")).AsString();
    };
    c.PageControl1->setCurrentWidget(c.tsPreferencias);
    c.DBCheckBox7->click();
    EXPECT_EQ(aliquotas(), QStringLiteral("1.6500/7.6000"));
    EXPECT_TRUE(c.DBNumEdit1->isEnabled());
    // The second click restores the box to 1. Without it the click on the other tab would check
    // the box and not uncheck it.
    c.DBCheckBox7->click();

    c.PageControl1->setCurrentWidget(c.tabSuframa);
    c.DBCheckBox7->click();
    EXPECT_EQ(c.qryCliente.FieldByName(QStringLiteral("BENEFICIO_PIS_COFINS")).AsInteger(), 0);
    EXPECT_FALSE(c.DBCheckBox7->isChecked());
    // With both boxes off the two rates are emptied, not set to zero, so only the separator is
    // left.
    EXPECT_EQ(aliquotas(), QStringLiteral("/"));
    EXPECT_FALSE(c.DBNumEdit1->isEnabled());
    EXPECT_FALSE(c.DBNumEdit2->isEnabled());
    c.DBCheckBox8->click();
    EXPECT_TRUE(c.DBNumEdit1->isEnabled());
    EXPECT_TRUE(c.DBNumEdit2->isEnabled());
    // Either box is enough to open the rate fields, but the 1.65 and 7.6 cleared before do not
    // return; they have to be typed again.
    EXPECT_EQ(aliquotas(), QStringLiteral("/"));
}

}  // namespace
}  // namespace zelva::test
