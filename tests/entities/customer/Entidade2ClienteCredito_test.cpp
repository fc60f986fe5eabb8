/*
 * Exercises the credit side of the customer form against the demo database: limit requests, credit
 * documents, certificates, the simulator and the initial request written on save. A test first
 * changes rows with run() and, where a date matters, fixes the database clock; then it opens the
 * form with cliente(), so the form is shown with those rows in place. Dialogs and messages are
 * queued in responder before the call that raises them, because a dialog's handler runs inside
 * that click. The dialogs work on the form's own queries, so handlers set fields there, and
 * results are mostly read back with SQL.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_Cliente_CND.h"
#include "entities/customer/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/customer/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "frame/forms/FormRules.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "receivables/credito/U_Simulador_Credito.h"
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

namespace zelva::test {
namespace {

// Customer 1001 in the demo, with credit-limit approval on: requests 1
// (approved) and 2 (pending, the newest), documents 1 (handed in) and 2
// (owed), certificate 1.
class CreditoCliente : public ClienteTeste {
protected:
    // The statement goes to the base fixture as setup SQL, so approval is already on when a test
    // opens its first form.
    CreditoCliente() : ClienteTeste(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET APROVACAO_LIMITE_CREDITO = 1;")) {}

    // Sets the database clock to a minute of March 2026, where it stands still: fixaRelogio(4, 15,
    // 30) is 04/03/2026 15:30:00. The lambda captures by value because it is called after this
    // function has returned.
    void fixaRelogio(int dia, int hora, int minuto)
    {
        tdb.state().clock = [=] { return EncodeDate(2026, 3, dia) + EncodeTime(hora, minuto, 0); };
    }
    // The first argument goes into the SELECT as it stands, so it may be an expression such as
    // COUNT(*), which gives "0" for a deleted row, or several columns joined with ||. It must hold
    // no %1-like marker, since the second arg() would fill that one in place of the id.
    QString limite(const QString& coluna, int id)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = %2").arg(coluna).arg(id));
    }
};

// The two buttons follow the newest request: once request 2 is no longer pending, adding opens and
// deleting closes.
TEST_F(CreditoCliente, ANewestRequestDecidedLetsAnotherBeAddedAndIsNotDeleted)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.LIMITE_SOLICITACAO SET SITUACAO = 'C' WHERE ID_LIMITE_SOLICITACAO = 2"));
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_TRUE(c.b_adiciona_solicitacao->isEnabled());
    EXPECT_FALSE(c.b_exclui_solicitacao->isEnabled());
    // With the button forced on and the handler called directly, the refusal has to come from the
    // handler's own check of the row.
    c.b_exclui_solicitacao->setEnabled(true);
    responder.expectMessage(QStringLiteral("Solicitação não está pendente, não pode ser excluída!"));
    c.b_exclui_solicitacaoClick();
    EXPECT_EQ(limite(QStringLiteral("COUNT(*)"), 2), QStringLiteral("1"));
}

// A request added stays pending: no other can be added until it is
// deleted.
TEST_F(CreditoCliente, APendingRequestBlocksAnotherUntilItIsDeleted)
{
    // Takes request 2 out of its pending state; otherwise the add button would be off and the test
    // could not start.
    run(QStringLiteral("UPDATE ZELVA_FIN.LIMITE_SOLICITACAO SET SITUACAO = 'A' WHERE ID_LIMITE_SOLICITACAO = 2"));
    fixaRelogio(4, 10, 0);
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.b_adiciona_solicitacao->isEnabled());
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Solicitacao_Credito"), [&](QDialog& d) {
        auto& s = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(d);
        EXPECT_TRUE(s.edtValor->isEnabled());
        EXPECT_TRUE(s.edtSituacao->isEnabled());
        // The dialog edits the form's Q_Limite, so setting its fields stands for typing into the
        // dialog.
        c.Q_Limite.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(120000);
        c.Q_Limite.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(2);
        s.B_GravaClick();
        return mrOk;
    });
    c.b_adiciona_solicitacao->click();
    EXPECT_FALSE(c.b_adiciona_solicitacao->isEnabled());
    EXPECT_TRUE(c.b_exclui_solicitacao->isEnabled());
    // The query still stands on the new row after the dialog closes, which is how its key is
    // learnt.
    const int id = c.Q_Limite.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).AsInteger();
    // The handler gave just the amount and the situation code; the state 'P', the user and the
    // situation's key are filled in by the code under test.
    EXPECT_EQ(limite(QStringLiteral("SITUACAO || '|' || USUARIO || '|' || SEQUENCIAL_SITUACAO_CLIENTE || '|' || VALOR_SOLICITADO"), id),
              QStringLiteral("P|ZELVA|2|120000"));
    EXPECT_EQ(DateTimeToStr(c.Q_Limite.FieldByName(QStringLiteral("DATA")).AsDateTime()), QStringLiteral("04/03/2026 10:00:00"));

    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    c.b_exclui_solicitacao->click();
    EXPECT_EQ(limite(QStringLiteral("COUNT(*)"), id), QStringLiteral("0"));
    // With the new request gone, request 2 is the newest again, and its state 'A' allows adding
    // but not deleting.
    EXPECT_TRUE(c.b_adiciona_solicitacao->isEnabled());
    EXPECT_FALSE(c.b_exclui_solicitacao->isEnabled());
}

// A situation code that names none is refused with a message, not left to
// fail as a number.
TEST_F(CreditoCliente, AnUnknownSituationCodeIsRefused)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    c.Q_Limite.Insert();
    c.Q_Limite.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(77);
    responder.expectMessage(QStringLiteral("Atenção! A situação 77 não está cadastrada, por favor verifique."));
    // The refused Post leaves the row in insert, so the same row can be corrected and posted
    // below.
    EXPECT_THROW(c.Q_Limite.Post(), EAbort);
    EXPECT_EQ(c.Q_Limite.State(), dsInsert);
    // The code typed is not the key stored: code 9 resolves to key 3. The previous test's code 2
    // happens to have key 2, so it could not tell the two apart.
    c.Q_Limite.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(9);
    c.Q_Limite.Post();
    EXPECT_EQ(c.Q_Limite.FieldByName(QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE")).AsInteger(), 3);
    // Drops the query's cached changes instead of applying them.
    c.Q_Limite.CancelUpdates();
}

// The buttons follow the row the cursor is on: Locate alone, without a click, must switch them
// between document 1, handed in, and document 2, still owed.
TEST_F(CreditoCliente, ADocumentHandedInIsNeitherRegisteredNorDeleted)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Documentacao.Locate(QStringLiteral("ID_CLIENTE_DOCUMENTO"), {1}));
    EXPECT_FALSE(c.b_Registrar->isEnabled());
    EXPECT_FALSE(c.b_Exclui_Documento->isEnabled());
    // As with the requests, the handler must refuse by itself even when the button is on.
    c.b_Exclui_Documento->setEnabled(true);
    responder.expectMessage(QStringLiteral("Documentação já foi entregue, não pode ser excluída!"));
    c.b_Exclui_DocumentoClick();
    ASSERT_TRUE(c.Q_Documentacao.Locate(QStringLiteral("ID_CLIENTE_DOCUMENTO"), {2}));
    EXPECT_TRUE(c.b_Registrar->isEnabled());
    EXPECT_TRUE(c.b_Exclui_Documento->isEnabled());
}

// The delivery carries the server's clock and the database user.
TEST_F(CreditoCliente, RegisteringADeliveryStampsTheServersDateAndTheUser)
{
    fixaRelogio(4, 13, 14);
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Documentacao.Locate(QStringLiteral("ID_CLIENTE_DOCUMENTO"), {2}));
    c.b_Registrar->click();
    EXPECT_EQ(value(QStringLiteral("SELECT TO_CHAR(DATA_ENTREGA, 'DD/MM/YYYY HH24:MI') || '|' || USUARIO"
                                   "  FROM ZELVA_FIN.CLIENTE_DOCUMENTOS WHERE ID_CLIENTE_DOCUMENTO = 2")),
              QStringLiteral("04/03/2026 13:14|ZELVA"));
    // The row now counts as handed in, so the same delivery cannot be registered twice from the
    // button.
    EXPECT_FALSE(c.b_Registrar->isEnabled());
}

// A document with a term of 10 days asked for at 15:30 is due ten days
// later at 15:30; one of another registration type is refused.
TEST_F(CreditoCliente, ADocumentIsDueItsTermAfterItIsAskedFor)
{
    // The new type 5 belongs to registration type 2 and is accepted for customer 1001; the demo's
    // type 4 is the one refused below.
    run(QStringLiteral("INSERT INTO ZELVA_FIN.TIPO_CADASTRO_DOCUMENTO (ID_TIPO_CADASTRO_DOCUMENTO, ID_TIPO_CADASTRO, DESCRICAO,"
                       " PRAZO_ENTREGA) VALUES (5, 2, 'Alvará de Funcionamento', 10)"));
    fixaRelogio(4, 15, 30);
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Documento_Credito"), [&](QDialog& d) {
        auto& doc = static_cast<TF_Entidade2_Cliente_Documento_Credito&>(d);
        EXPECT_FALSE(botaoVisivel(doc.B_Novo));
        EXPECT_FALSE(doc.B_Novo->isEnabled());
        TField& tipo = c.Q_Documentacao.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO"));
        tipo.SetAsInteger(4);
        // Queued while the document dialog is open, because the message appears from inside that
        // dialog's handler.
        responder.expectMessage(QStringLiteral("Este documento não pertence ao tipo de cadastro informado no cliente !"));
        EXPECT_THROW(doc.edtDocumentoExit(), EAbort);
        tipo.SetAsInteger(5);
        // Leaving the edit also brings the type's description into the document row, which the
        // next line checks.
        doc.edtDocumentoExit();
        EXPECT_EQ(c.Q_Documentacao.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Alvará de Funcionamento"));
        doc.B_GravaClick();
        return mrOk;
    });
    c.b_Adiciona_Documento->click();
    // 04/03/2026 15:30 plus the 10 of PRAZO_ENTREGA gives 14/03/2026 15:30; a due date cut to the
    // day would read 00:00.
    EXPECT_EQ(value(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY HH24:MI') FROM ZELVA_FIN.CLIENTE_DOCUMENTOS"
                                   " WHERE CODIGO_CLIENTE = 1001 AND ID_TIPO_CADASTRO_DOCUMENTO = 5")),
              QStringLiteral("14/03/2026 15:30"));
}

// The simulator is offered to agribusiness only; cancelled, it leaves the
// amount as it was, confirmed it gives its own.
TEST_F(CreditoCliente, TheSimulatorGivesTheAmountOnlyWhenConfirmed)
{
    {
        TF_Entidade2_Cliente& c = cliente(1001);
        c.Q_Limite.First();
        c.Q_Limite.Edit();
        // The dialog is prepared by hand here, without being opened: it gets its table first and
        // then runs its show handler.
        c.m_solicitacaoCredito->MainTable = &c.Q_Limite;
        c.m_solicitacaoCredito->FormShow();
        // isVisible() is false for any child of a dialog that is not on screen, so it would prove
        // nothing here; isVisibleTo() tells whether the button would appear with its dialog.
        EXPECT_FALSE(c.m_solicitacaoCredito->B_Simulador->isVisibleTo(c.m_solicitacaoCredito.get()));
        c.Q_Limite.Cancel();
    }
    run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1"));
    // Without a WHERE, so that no request stays pending and the add button used at the end is
    // enabled.
    run(QStringLiteral("UPDATE ZELVA_FIN.LIMITE_SOLICITACAO SET SITUACAO = 'A'"));
    // cliente() destroys the previous form, so the reference in the block above is no longer
    // usable; the new form is shown after the company's activity has changed.
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Solicitacao_Credito"), [&](QDialog& d) {
        auto& s = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(d);
        EXPECT_TRUE(s.B_Simulador->isVisible());
        TField& valor = c.Q_Limite.FieldByName(QStringLiteral("VALOR_SOLICITADO"));
        valor.SetAsFloat(5000);
        // Opens the simulator once and closes it with the given result. It must start from the
        // request's amount, 5000 shown as "5.000,00", and another amount is typed in both runs, so
        // the result alone decides whether it is taken over.
        const auto simula = [&](TModalResult resposta) {
            responder.expectForm(QStringLiteral("F_Simulador_Credito"), [resposta](QDialog& f) {
                auto& simulador = static_cast<TF_Simulador_Credito&>(f);
                EXPECT_EQ(simulador.edValor->text(), QStringLiteral("5.000,00"));
                EXPECT_TRUE(simulador.B_OK->isEnabled());
                simulador.edValor->setText(QStringLiteral("9.999,50"));
                if (resposta == mrOk)
                    simulador.B_OKClick();
                return resposta;
            });
            s.B_SimuladorClick();
        };
        // Cancelling comes first: the amount is then still 5000, which the second run expects to
        // find in the simulator.
        simula(mrCancel);
        EXPECT_EQ(valor.AsFloat(), 5000);
        simula(mrOk);
        EXPECT_EQ(valor.AsFloat(), 9999.5);
        return mrCancel;
    });
    c.b_adiciona_solicitacao->click();
}

// The customer's button opens a request of its own on the receivables'
// screen, with the origin "ES", for a user who may ask for credit.
TEST_F(CreditoCliente, RequestingCreditOpensTheRequestForTheCustomer)
{
    run(QStringLiteral("INSERT INTO ZELVA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_ANALISE_CREDITO, CODIGO_EMPRESA, USUARIO,"
                       " SOLICITAR_CREDITO) VALUES (2, 1, 'ZELVA', 1)"));
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectForm(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](QDialog& d) {
        auto& detalhe = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
        // The customer is fixed by the form that opened the dialog: the code cannot be changed and
        // no other request can be started from here.
        EXPECT_FALSE(detalhe.DBE_Codigo->isEnabled());
        EXPECT_FALSE(detalhe.B_Novo->isEnabled());
        EXPECT_EQ(detalhe.DBE_RazaoSocial->text(), QStringLiteral("Distribuidora Vale Verde Ltda"));
        // This dialog writes through its own list's table, not through the customer form's
        // Q_Limite.
        detalhe.Lista.MainTable.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(1234.5);
        detalhe.B_GravaClick();
        return mrOk;
    });
    c.B_SolicitarCreditoClick();
    // The demo requests 1 and 2 fall outside the id condition, so the one value read is the new
    // request's.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || SITUACAO || '|' || VALOR_SOLICITADO FROM ZELVA_FIN.LIMITE_SOLICITACAO"
                                   " WHERE ORIGEM = 'ES' AND ID_LIMITE_SOLICITACAO >= 1000")),
              QStringLiteral("1001|P|1234.5"));
    // The dialog's global pointer must be null again once the dialog has closed.
    EXPECT_EQ(F_Solicita_Alteracao_Limite_Credito_Detalhe, nullptr);
}

// The initial request is written once per save in which the limit's text
// changed, whatever happened to it in between.
TEST_F(CreditoCliente, AChangedLimitWritesOneInitialRequest)
{
    // Initial requests are told apart by the origin 'EN'; those asked for with the customer's
    // button carry 'ES'.
    const QString iniciais = QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ORIGEM = 'EN'");
    const struct {
        const char* caso;
        // Amounts set one after the other before a single save; a negative one stands for the
        // limit the form opened with. {90000, -1} therefore ends where it began and must write no
        // request.
        std::vector<double> limites;
        const char* pedidos;
    } casos[] = {
        {"untouched", {}, "0"},
        {"typed back", {90000, -1}, "0"},
        {"changed", {90000}, "1"},
    };
    for (const auto& caso : casos) {
        // Each case counts from zero. The query after the loop reads the row of the last case, so
        // "changed" has to stay last.
        run(QStringLiteral("DELETE FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ORIGEM = 'EN'"));
        TF_Entidade2_Cliente& c = cliente(1001);
        TField& limite = campoCliente("LIMITE_CREDITO_AJUSTADO");
        const double original = limite.AsFloat();
        for (double v : caso.limites)
            limite.SetAsFloat(v < 0 ? original : v);
        c.B_GravaClick();
        EXPECT_EQ(value(iniciais), QString::fromLatin1(caso.pedidos)) << caso.caso;
    }
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || VALOR_SOLICITADO || '|' || SITUACAO || '|' || MOTIVO || '|' || USUARIO"
                                   "  FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE ORIGEM = 'EN'")),
              QStringLiteral("1001|90000|P|LIMITE DE CRÉDITO INICIAL|ZELVA"));
}

// 4 March plus 30 days is 3 April, as March has 31. The clock is set to 23:59 to show that the
// time of day is left out: the date prints without a time.
TEST_F(CreditoCliente, ANewCertificateIsValidThirtyDaysAfterTheServersDay)
{
    fixaRelogio(4, 23, 59);
    TF_Entidade2_Cliente& c = cliente(1001);
    c.qryCND.Insert();
    EXPECT_EQ(DateTimeToStr(c.qryCND.FieldByName(QStringLiteral("DATA_VALIDADE")).AsDateTime()), QStringLiteral("03/04/2026"));
    EXPECT_EQ(c.qryCND.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), 1001);
    c.qryCND.Cancel();
}

// Number, protocol and validity are each required; blanks are no number.
TEST_F(CreditoCliente, ACertificateNeedsNumberProtocolAndValidity)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& cnd = c.qryCND;
    cnd.Insert();
    // One inserted row goes through all the cases, since a refused Post leaves it open. The first
    // case has both number and protocol blank yet expects the number's message alone, so the
    // number is checked first.
    const struct {
        const char* numero;
        const char* protocolo;
        bool validade;
        const char* mensagem;
    } casos[] = {
        {"   ", "   ", true, "ATENÇÃO! É necessário informar o Número da CND, por favor verifique."},
        {"0042.9", "  ", true, "ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."},
        {"0042.9", "P-77", false, "ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."},
    };
    for (const auto& caso : casos) {
        cnd.FieldByName(QStringLiteral("NUMERO")).SetAsString(QString::fromLatin1(caso.numero));
        cnd.FieldByName(QStringLiteral("PROTOCOLO")).SetAsString(QString::fromLatin1(caso.protocolo));
        // Insert has already filled the validity in, so it has to be cleared to be missing;
        // nothing puts it back, which is why this case comes last.
        if (!caso.validade)
            cnd.FieldByName(QStringLiteral("DATA_VALIDADE")).Clear();
        responder.expectMessage(QString::fromUtf8(caso.mensagem));
        EXPECT_THROW(cnd.Post(), EAbort) << caso.mensagem;
    }
    cnd.Cancel();
}

// "Inclui" saves the certificate through its dialog; a double click on an
// empty list opens nothing.
TEST_F(CreditoCliente, ACertificateIsAddedThroughItsDialog)
{
    run(QStringLiteral("DELETE FROM ZELVA_FIN.CLIENTE_CND"));
    TF_Entidade2_Cliente& c = cliente(1001);
    // No form is queued in responder for this double click, so a dialog opening here would be
    // unexpected.
    c.dbgCND->OnDblClick();
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_CND"), [&](QDialog& d) {
        auto& cnd = static_cast<TF_Entidade2_Cliente_CND&>(d);
        c.qryCND.FieldByName(QStringLiteral("NUMERO")).SetAsString(QStringLiteral("7788.1"));
        c.qryCND.FieldByName(QStringLiteral("PROTOCOLO")).SetAsString(QStringLiteral("PRT-1"));
        cnd.B_GravaClick();
        return mrOk;
    });
    c.btnIncluirCND->click();
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO || '|' || PROTOCOLO FROM ZELVA_FIN.CLIENTE_CND WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("7788.1|PRT-1"));
}

// The form of credit analysis shows its description, none for an
// unknown one.
TEST_F(CreditoCliente, TheCreditAnalysisFormShowsItsDescription)
{
    run(QStringLiteral("INSERT INTO ZELVA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO) VALUES (1, 'Bureau externo')"));
    TF_Entidade2_Cliente& c = cliente(1001);
    // The form is already in edit when shown; the fields below are set without calling Edit first.
    ASSERT_TRUE(c.EmEdicao());
    const struct {
        const char* forma;
        const char* descricao;
    } casos[] = {{"1", "Bureau externo"}, {"8", ""}, {"", ""}};
    // The known form comes first, so the unknown and the blank one must also remove the
    // description it left behind.
    for (const auto& caso : casos) {
        campoCliente("FORMA_ANALISE_CREDITO").SetAsString(QString::fromLatin1(caso.forma));
        c.DBEditFormaAnaliseCreditoExit();
        EXPECT_EQ(campoCliente("DESC_FORMA_ANALISE_CREDITO").AsString(), QString::fromUtf8(caso.descricao)) << caso.forma;
    }
}

}  // namespace
}  // namespace zelva::test
