/*
 * Opens the customer form on the test database and checks the lists that hang from a customer:
 * delivery places, sales agents, charge species, occurrences and branches. Where an action raises
 * a message or a dialog, the answer is registered on responder first, because the dialog opens and
 * closes inside the click, handler or Post() that raises it. The outcome is then read from the
 * form's own queries, or from the tables through value() where it matters what was stored.
 */
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataChoices.h"

namespace zelva::test {
namespace {

using SatelitesCliente = ClienteTeste;

// A list of a customer never saved first saves the customer, so that the
// place it adds carries the new customer's code.
TEST_F(SatelitesCliente, AddingToANewCustomerSavesItFirst)
{
    TF_Entidade2_Cliente& c = cliente(1006);
    // The value is only set on the form's query and not posted here, so a customer row found later
    // must have been written by the click.
    c.qryCliente.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(1);
    QString codigoDoLocal;
    // Runs while the delivery place dialog is open, in the middle of click(). The code is copied
    // out at that point because the answer mrCancel gives up the place being added.
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Local_Entrega"), [&](QDialog&) {
        codigoDoLocal = c.qryLocalEntrega.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString();
        return mrCancel;
    });
    c.SpeedButton2->click();
    // The customer stays stored although the place was cancelled: the save comes before the dialog
    // and does not depend on its result.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(idDe(1006))),
              QStringLiteral("1006"));
    EXPECT_EQ(codigoDoLocal, QStringLiteral("1006"));
}

// Removing a sales agent keeps its row with when and by whom; the list
// shows it no more.
TEST_F(SatelitesCliente, ARemovedAgentKeepsItsRow)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    c.PageControl1->setCurrentWidget(c.TbsCliente_Repres);
    ASSERT_EQ(c.Q_ClienteRepresentante.RecordCount(), 1);
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    c.SpeedButton3Click();
    EXPECT_TRUE(c.Q_ClienteRepresentante.IsEmpty());
    // NVL2 turns the deletion date into a fixed word, so the comparison does not depend on when
    // the test runs. A row without a date would read "ZELVA|-", and a deleted row would give no
    // such text.
    EXPECT_EQ(value(QStringLiteral("SELECT USUARIO_EXCLUSAO || '|' || NVL2(DATA_EXCLUSAO, 'data', '-')"
                                   " FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("ZELVA|data"));
}

// A default charge species must be one that may be the default; taking the
// mark off always passes.
TEST_F(SatelitesCliente, ADefaultChargeSpeciesMustBeAllowedToBe)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& especies = c.Q_Especie_Cobranca;
    ASSERT_FALSE(especies.IsEmpty());
    // Every species loses the permission, so the row the list happens to stand on is refused
    // whatever its code.
    run(QStringLiteral("UPDATE ZELVA_FIN.ESPECIE_COBRANCA SET PERMITE_PADRAO = 0"));
    const QString especie = especies.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsString();
    const QString descricao = value(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = ") + especie);
    especies.Edit();
    especies.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(1);
    responder.expectMessage(QStringLiteral("A Espécie de cobrança ") + especie + QStringLiteral(" - ") + descricao
                            + QStringLiteral(", não possui permissão para ser utilizada como padrão! Por favor, verifique!"));
    // The refusal leaves the row in edit, which is why the mark can be taken off below without
    // another Edit().
    EXPECT_THROW(especies.Post(), EAbort);
    especies.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(0);
    especies.Post();
    // PADRAO_TEXTO is the mark in words: a PADRAO of 0 reads "Não".
    EXPECT_EQ(especies.FieldByName(QStringLiteral("PADRAO_TEXTO")).AsString(), QStringLiteral("Não"));
}

// An occurrence from SCPC Boa Vista needs its reason; another source
// clears it.
TEST_F(SatelitesCliente, ABoaVistaOccurrenceNeedsItsReason)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& ocorrencias = c.Q_Ocorrencia;
    ocorrencias.Insert();
    ocorrencias.FieldByName(QStringLiteral("HISTORICO")).SetAsString(QStringLiteral("Consulta SCPC"));
    ocorrencias.FieldByName(QStringLiteral("TIPO_CONSULTA")).SetAsString(QStringLiteral("B"));
    responder.expectMessage(
        QStringLiteral("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo Ocorrência deve ser informado."));
    EXPECT_THROW(ocorrencias.Post(), EAbort);
    // The reason is filled in before the source changes from B to S, so that the next Post() has
    // something to clear. With both fields still empty the checks below would prove nothing.
    ocorrencias.FieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA")).SetAsInteger(4);
    ocorrencias.FieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA")).SetAsString(QStringLiteral("Cheque sem fundos"));
    ocorrencias.FieldByName(QStringLiteral("TIPO_CONSULTA")).SetAsString(QStringLiteral("S"));
    ocorrencias.Post();
    EXPECT_EQ(ocorrencias.FieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA")).AsInteger(), 0);
    EXPECT_TRUE(ocorrencias.FieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA")).IsNull());
    EXPECT_EQ(ocorrencias.FieldByName(QStringLiteral("DESC_TIPO_CONSULTA")).AsString(), QStringLiteral("SCI"));
    // The history is short, so its reduced form is the whole text.
    EXPECT_EQ(ocorrencias.FieldByName(QStringLiteral("HISTORICO_REDUZIDO")).AsString(), QStringLiteral("Consulta SCPC"));
    ocorrencias.Cancel();
}

// A taxpayer-registry occurrence is never deleted here.
TEST_F(SatelitesCliente, ATaxpayerRegistryOccurrenceIsNotDeleted)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    // The handler works on the current row of the list, so the occurrence of kind Z has to be
    // found first.
    ASSERT_TRUE(c.Q_Ocorrencia.Locate(QStringLiteral("TIPO_CONSULTA"), {QStringLiteral("Z")}));
    responder.expectMessage(
        QStringLiteral("Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência Sefaz."));
    // One handler serves several buttons and tells them apart by the sender: SpeedButton16
    // deletes, while SpeedButton15 opens the occurrence.
    c.SpeedButton14Click(c.SpeedButton16);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("2"));
}

// Modifica opens a taxpayer-registry occurrence with its date, kind and
// history read-only; any other occurrence stays writable.
TEST_F(SatelitesCliente, ATaxpayerRegistryOccurrenceIsShownNotChanged)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    const struct {
        bool sefaz;
    } casos[] = {{true}, {false}};
    // Both cases use the same open customer form, Z first, so the second also shows that the
    // read-only setting does not carry over to the next occurrence opened.
    for (const auto& caso : casos) {
        if (caso.sefaz)
            ASSERT_TRUE(c.Q_Ocorrencia.Locate(QStringLiteral("TIPO_CONSULTA"), {QStringLiteral("Z")}));
        else
            for (c.Q_Ocorrencia.First();
                 c.Q_Ocorrencia.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString() == u"Z";)
                c.Q_Ocorrencia.Next();
        ASSERT_FALSE(c.Q_Ocorrencia.Eof());
        // The flags are copied out while the detail dialog is open, since its controls are only
        // reached from inside the callback.
        std::vector<bool> somenteLeitura;
        responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"), [&](QDialog& d) {
            auto& o = dynamic_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&>(d);
            somenteLeitura = {o.DBEdit1->ReadOnly(), o.rgTipoOcorrencia->ReadOnly(), o.DBMemo1->ReadOnly()};
            return mrCancel;
        });
        c.SpeedButton14Click(c.SpeedButton15);
        // The round brackets build three equal flags: {true, true, true} for Z and {false, false,
        // false} for the other kind.
        EXPECT_EQ(somenteLeitura, std::vector<bool>(3, caso.sefaz)) << (caso.sefaz ? "Z" : "other");
    }
}

// The head office's branches: the customers under its CNPJ but itself.
TEST_F(SatelitesCliente, TheNetworkListsTheBranches)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.qryFilial.Active());
    // One row means that the head office is not counted among its own branches, though it shares
    // the CNPJ they are found by.
    ASSERT_EQ(c.qryFilial.RecordCount(), 1);
    EXPECT_EQ(c.qryFilial.FieldByName(QStringLiteral("NOME")).AsString(),
              QStringLiteral("DISTRIBUIDORA VALE VERDE LTDA - FILIAL BH"));
    EXPECT_EQ(c.qryMatriz.FieldByName(QStringLiteral("NOME")).AsString(),
              QStringLiteral("DISTRIBUIDORA VALE VERDE LTDA"));
}

}  // namespace
}  // namespace zelva::test
