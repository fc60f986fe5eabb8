/*
 * Tests the entity detail form: saving, leaving with unsaved changes, checking the postal code,
 * reporting refusals by the database and starting a new record. The helpers of DetalheTeste open a
 * record by its code, put it in editing and fill fields; the tests then press a button or call
 * GravaDadosEntidade or PodeFechar directly. Messages are announced before the step that raises
 * them. A small connection wrapper makes the database refuse one statement, and a local HTTPS
 * server plays the look-up service.
 */
#include "entities/registry/U_Entidade2_Detalhe.h"

#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "entities/registry/DetalheFixture.h"
#include "entities/registry/U_CEP.h"
#include "platform/core/Errors.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingConnection.h"

namespace zelva::test {
namespace {

const QString kPedeTipoEntidade = QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!");

using Detalhe = DetalheTeste;

TEST_F(Detalhe, ANewEntityIsWrittenWithTheSequenceAsKeyAndCode)
{
    // Reading NEXTVAL uses up a number, so the entity saved below gets the following one: if this
    // gives 50, the new key and code are both 51.
    const QString proximo = value("SELECT ZELVA_VEN.SQ_ENTIDADE.NEXTVAL FROM DUAL");
    TF_Entidade2_Detalhe& d = novo();
    preencheEmpresa();
    // The close that follows the save refuses while the entity has no role.
    responder.expectMessage(kPedeTipoEntidade);
    d.B_Grava->click();
    EXPECT_TRUE(d.isVisible());
    const QString id = QString::number(proximo.toLongLong() + 1);
    EXPECT_EQ(value("SELECT CODIGO_ENTIDADE || '|' || ATIVA || '|' || APROVACAO || '|' || TIPO_PESSOA || '|' || RAZAO_SOCIAL"
                    " FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = " + id),
              id + QStringLiteral("|1|S|J|Laticínios Serra Verde Ltda"));
    // The registration date is stored as a day only, with its time at midnight.
    EXPECT_EQ(value("SELECT TO_CHAR(DATA_CADASTRO, 'HH24:MI:SS') FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = " + id),
              QStringLiteral("00:00:00"));
    EXPECT_EQ(value("SELECT ID_PAIS FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = " + id), QStringLiteral("1"));

    // The entity is saved by now but still has no role, so each attempt to close is refused with
    // the message again.
    responder.expectMessage(kPedeTipoEntidade);
    EXPECT_FALSE(d.PodeFechar());
}

TEST_F(Detalhe, LeavingANewEntityWithNoWritesNothing)
{
    // Counted beforehand, because the new row has no known key to look for.
    const QString antes = value("SELECT COUNT(*) FROM ZELVA_VEN.ENTIDADE");
    TF_Entidade2_Detalhe& d = novo();
    preencheEmpresa();
    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrNo, QStringLiteral("Mensagem"));
    d.B_Sair->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_VEN.ENTIDADE"), antes);
}

// Two writes with different fates: the phone is posted on its own and stays, while the changed
// name is given up by the No at close.
TEST_F(Detalhe, NoAtCloseKeepsTheEntityButThePhoneAddedIsCommitted)
{
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_TELEMARKETING = 1"));
    TF_Entidade2_Detalhe& d = abre(1006);
    const int id = idDe(1006);
    d.B_Adiciona->click();
    // Without a row in insert state the assignments below would have no new phone to go to.
    ASSERT_EQ(d.qryTelefone.State(), dsInsert);
    d.qryTelefone.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Comercial"));
    d.qryTelefone.FieldByName(QStringLiteral("DDI")).SetAsInteger(55);
    d.qryTelefone.FieldByName(QStringLiteral("DDD")).SetAsInteger(19);
    d.qryTelefone.FieldByName(QStringLiteral("NUMERO_TELEFONE")).SetAsString(QStringLiteral("32317071"));
    d.qryTelefone.Post();

    edita();
    poe("NOME", QStringLiteral("Maria A. S. Santos"));
    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrNo, QStringLiteral("Mensagem"));
    EXPECT_TRUE(d.PodeFechar());
    // The old name is still there, so the No discarded the edit.
    EXPECT_EQ(committed(QStringLiteral("SELECT NOME FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("MARIA APARECIDA SILVA SANTOS"));
    // The description Comercial is stored as the type CO, in front of the number.
    EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_TELEFONE || NUMERO_TELEFONE FROM ZELVA_VEN.TELEFONE_ENTIDADE"
                                       " WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("CO32317071"));
}

TEST_F(Detalhe, AForeignEntityIsWrittenWithoutACityForItsCep)
{
    TF_Entidade2_Detalhe& d = abre(1005);
    edita();
    poe("ENDERECO", QStringLiteral("Avenida España"));
    // Called directly, so the closing checks of B_Grava play no part. No message is announced,
    // because this entity must pass the check that stops 1001 in the next test.
    EXPECT_TRUE(d.GravaDadosEntidade());
    EXPECT_EQ(value(QStringLiteral("SELECT ENDERECO FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1005")),
              QStringLiteral("Avenida España"));
}

TEST_F(Detalhe, ACepWithoutCityIsRefusedAndNothingWritten)
{
    // The CEP itself is in the table; its city code 99 is what leaves it without a city.
    run(QStringLiteral("INSERT INTO ZELVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('13999-000', 'Rua Sem Cidade', 99)"));
    TF_Entidade2_Detalhe& d = abre(1001);
    edita();
    poe("CEP", QStringLiteral("13999-000"));
    responder.expectMessage(QStringLiteral("CEP não encontrado!"));
    EXPECT_FALSE(d.GravaDadosEntidade());
    // The row stays in editing, so the user can correct the CEP, while the table keeps the old
    // one.
    EXPECT_TRUE(d.EmEdicao());
    EXPECT_EQ(value("SELECT CEP FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001"), QStringLiteral("13010-111"));
}

// The database refuses the entity's update with the given text.
class RecusaEntidade : public ForwardingConnection {
public:
    // Takes the real connection by reference, so that connection must outlive this object.
    RecusaEntidade(db::Connection& inner, QString texto) : ForwardingConnection(inner), m_texto(std::move(texto)) {}
    std::unique_ptr<db::Statement> prepare(const QString& sql) override
    {
        // Matching up to the word SET keeps other tables whose names begin with ZELVA_VEN.ENTIDADE
        // out of it. The exception comes while the statement is being prepared, so nothing has
        // been written by then.
        if (sql.startsWith(QStringLiteral("UPDATE"), Qt::CaseInsensitive)
            && sql.contains(QStringLiteral("ZELVA_VEN.ENTIDADE SET"), Qt::CaseInsensitive))
            throw EDatabaseError(m_texto, sql);
        // All other statements, the reads that load the form among them, go through to the real
        // connection.
        return ForwardingConnection::prepare(sql);
    }

private:
    QString m_texto;
};

// The database's rule on the document names itself in its refusal: the
// user reads which field it is about; any other refusal is shown as it is.
TEST_F(Detalhe, ARefusedWriteIsShownAndTheRowStaysInEditing)
{
    const struct {
        const char* recusa;
        const char* mensagem;
        const char* titulo;
    } casos[] = {
        {"ORA-02290: check constraint (ZELVA_VEN.VEN0580_0009) violated", "O campo CPF/CNPJ não pode ser nulo.", "Mensagem"},
        {"ORA-01400: cannot insert NULL", "Erro durante a gravação dos dados.\rORA-01400: cannot insert NULL", ""},
    };
    for (const auto& c : casos) {
        // Lives for one pass of the loop only, so the form and database must let go of it before
        // the pass ends.
        RecusaEntidade recusa(tdb.connection(), QString::fromLatin1(c.recusa));
        database.SetHandle(&recusa);
        TF_Entidade2_Detalhe& d = abre(1001);
        edita();
        // The change gives the save an UPDATE to send, which the wrapper can then refuse.
        poe("FANTASIA", QStringLiteral("VV"));
        responder.expectMessage(QString::fromUtf8(c.mensagem), mrOk, QString::fromUtf8(c.titulo));
        // EAbort stops the caller without a further message; the user has already been shown the
        // reason.
        EXPECT_THROW((void)d.GravaDadosEntidade(), EAbort) << c.recusa;
        EXPECT_TRUE(d.EmEdicao()) << c.recusa;
        // The order matters: the form is released while recusa still exists, and then database
        // returns to the real connection before recusa is destroyed.
        detalhe.reset();
        database.SetHandle(&tdb.connection());
    }
}

TEST_F(Detalhe, NewWithoutARoleOnlyTellsSo)
{
    TF_Entidade2_Detalhe& d = abre(1006);
    responder.expectMessage(kPedeTipoEntidade);
    d.B_Novo->click();
    // The form stays on 1006 in its former mode instead of starting a new record.
    EXPECT_EQ(d.situacao, QStringLiteral("A"));
    EXPECT_EQ(campo("CODIGO_ENTIDADE").AsInteger(), 1006);
}

TEST_F(Detalhe, NewAfterARoleStartsTheNextEntityAndCommits)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    // Entity 1001 has a role, so B_Novo goes on: it saves the pending change without asking and
    // then opens an empty row.
    edita();
    poe("FANTASIA", QStringLiteral("Vale Verde Alimentos"));
    d.B_Novo->click();
    EXPECT_EQ(d.situacao, QStringLiteral("N"));
    EXPECT_EQ(d.qryEntidade.State(), dsInsert);
    EXPECT_EQ(committed(QStringLiteral("SELECT NOME_FANTASIA FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001")),
              QStringLiteral("Vale Verde Alimentos"));
}

// Saving with the look-up service on: a CEP the service does not confirm
// is refused with the message the close gives for it.
TEST_F(Detalhe, SaveWithAnUnconfirmedCepTellsTheUser)
{
    // The server and both variables are in place before the form is opened. Being destroyed in
    // reverse order, the variables go before the server whose address they carry.
    FakeHttpServer server{FakeHttpServer::Tls::On};
    EnvScope host{"ZELVA_CEP_HOST", server.url(QString()).toUtf8()};
    EnvScope ca{"ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit()};
    server.respondWith([](const FakeHttpServer::Request&) {
        FakeHttpServer::Reply r;
        r.headers = {{"Content-Type", "text/xml"}};
        // A proper answer with an empty return element: the service was reached and knows no
        // address, which is a different case from a failed connection.
        r.body = "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                 "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_MVX-IMVXCep\"><return/></NS1:ConsultaCepResponse>"
                 "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
        return r;
    });
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_WEBSERVICE_CEP = 1"));
    TF_Entidade2_Detalhe& d = abre(1001);
    edita();
    // The CEP is left alone on purpose: saving another field is enough to have it looked up.
    poe("NUMERO", QStringLiteral("1300"));
    responder.expectMessage(QStringLiteral("CEP não encontrado!"));
    d.B_Grava->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.EmEdicao());
    // The refused save leaves the old house number in the table.
    EXPECT_EQ(value("SELECT NUMERO FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001"), QStringLiteral("1200"));
    EXPECT_EQ(server.requests().size(), 1U) << "one look-up per save";
}

// The button is off for a record just opened and comes on once the row is in editing with a
// changed field.
TEST_F(Detalhe, TheSaveButtonFollowsTheRowsState)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    EXPECT_FALSE(d.B_Grava->isEnabled());
    edita();
    poe("FANTASIA", QStringLiteral("VV"));
    EXPECT_TRUE(d.B_Grava->isEnabled());
}

// Loading a record starts no transaction on the shared connection, nor does
// releasing the form leave one.
TEST_F(Detalhe, ALoadedFormHoldsNoTransaction)
{
    {
        // Never shown, only loaded. The inner block destroys it, so the second check covers what
        // its release leaves behind.
        TF_Entidade2_Detalhe oculto;
        oculto.PreparaDetalhe(idDe(1001), false);
        EXPECT_FALSE(database.InTransaction());
    }
    EXPECT_FALSE(database.InTransaction());
}

}  // namespace
}  // namespace zelva::test
