/*
 * Runs EnviarRomaneioSafeTrace from end to end against a test database, with a recording sender in
 * place of the real service. The fixture fills the connection parameters, installs the sender and
 * turns a thrown failure into text that a test can compare. The tests then read back what the send
 * left behind: the list's row and status, the stored documents, the queued notices and the calls
 * the sender received. Together they cover an accepted send, a refusal by the service, failures
 * before the service is reached and missing settings.
 */
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include <gtest/gtest.h>

#include <vector>

#include "integrations/safetrace/EnvioSafeTrace.h"
#include "integrations/safetrace/SafeTraceFixture.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva::safetrace {
namespace {

// Records what it was handed and answers as told.
class EnvioGravado : public EnvioSafeTrace {
public:
    // Holds its own QString values, so a call can still be inspected after the send has returned
    // and its arguments are gone.
    struct Chamada {
        QString endereco, documento, usuario, senha;
    };
    QString envioXML(const QString& endereco, const QString& documento, const QString& usuario,
                     const QString& senha) override
    {
        // The call is recorded before the answer is given, so a refused document shows up in
        // chamadas as well.
        chamadas.push_back({endereco, documento, usuario, senha});
        return resposta;
    }
    std::vector<Chamada> chamadas;
    // This default counts as accepted. A test that wants a refusal replaces it before calling
    // envia().
    QString resposta = QStringLiteral("Sucesso: documento recebido");
};

class EnvioSafeTraceTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The parameters point at the same file that tdb has open, so a session opened with them
        // works on the rows the tests read back.
        parametros.Add(QStringLiteral("SERVER NAME=") + tdb.file());
        parametros.Add(QStringLiteral("USER NAME=ZELVA"));
        parametros.Add(QStringLiteral("PASSWORD=") + QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    }
    void TearDown() override { database.SetHandle(nullptr); }
    void executa(const QString& sql)
    {
        TQuery q;
        q.SQL.Add(sql);
        q.ExecSQL();
    }
    // The failure's text, empty when the send went through.
    std::string envia(bool gravaXML = true)
    {
        // Starts with a value so that the check for an empty retorno after a successful send
        // proves it was cleared, not merely left untouched.
        QString retorno = QStringLiteral("x");
        try {
            EnviarRomaneioSafeTrace(9701, 9701, gravaXML, retorno, parametros);
        } catch (const Exception& e) {
            // On a failure the text is returned and retorno is not looked at.
            return e.Message().toStdString();
        }
        EXPECT_TRUE(retorno.isEmpty());
        return {};
    }
    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }
    std::string situacao()
    {
        // A null status reads as a dash, so it can't be mistaken for an empty result.
        return valor("SELECT NVL(SITUACAO, '-') FROM ZELVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 9701");
    }

    test::TestDatabase tdb{QString::fromUtf8(kSafeTraceLocal) + QString::fromUtf8(kSafeTraceAbate)};
    TDatabase database{QStringLiteral("Data_Base")};
    TStrings parametros;
    EnvioGravado envio;
    // Declared after envio because it holds its address: it is built once the sender exists and
    // destroyed before it.
    EnvioSafeTraceScope instalado{&envio};
};

TEST_F(EnvioSafeTraceTeste, AnAcceptedSendStoresTheDocumentsAndSendsTheOneJustBuilt)
{
    EXPECT_EQ(envia(), "");
    // Only the order whose customer is active itself goes; both are stored.
    ASSERT_EQ(envio.chamadas.size(), 1u);
    // This reference points into the vector, and another send may move its elements. It is
    // therefore not used after the second envia() below.
    const EnvioGravado::Chamada& c = envio.chamadas[0];
    EXPECT_EQ(c.endereco, QStringLiteral("https://safetrace.invalid/ws"));
    EXPECT_EQ(c.usuario, QStringLiteral("usuario.st"));
    EXPECT_EQ(c.senha, QStringLiteral("s3nh@-st"));
    // What was sent must be the very text stored for the order, character for character, so the
    // two are compared without xmlShape.
    EXPECT_EQ(c.documento.toStdString(),
              valor("SELECT XML_REMESSA FROM ZELVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 9701"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.SAFETRACE_PEDIDO"), "2");
    // NVL2 turns the send date, which changes from run to run, into a fixed word, so the three
    // columns can be compared as one string.
    EXPECT_EQ(valor("SELECT SITUACAO || '|' || ENVIADO_MANUAL || '|' || NVL2(DATA_ENVIO, 'enviado', '-') FROM "
                    "ZELVA_VEN.SAFETRACE"),
              "E|0|enviado");

    // A second send updates the rows, keeping their status.
    executa(QStringLiteral("UPDATE ZELVA_VEN.SAFETRACE SET SITUACAO = 'P'"));
    // The status was moved to P first, so the E read below must have been written by this send.
    // The count of 1 shows that the existing row was reused.
    EXPECT_EQ(envia(), "");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.SAFETRACE"), "1");
    EXPECT_EQ(situacao(), "E");
}

TEST_F(EnvioSafeTraceTeste, ARefusalMarksTheListPendingAndQueuesItsNotice)
{
    // The notice is found through a chain: PARAMETROS names the AUTO_TEXTO row, which names this
    // process, whose REMETENTE_DEFAULT becomes the sender of the notice.
    executa(
        QStringLiteral("INSERT INTO ZELVA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT) "
                       "VALUES (9701, 'Safe Trace', 'nao-responda@serraazul.invalid')"));
    // The null subject makes the send fall back on its own fixed one. The placeholder is written
    // in upper and lower case and both are replaced, giving "Romaneio 9701 (9701): " with the
    // service's reply appended.
    executa(
        QStringLiteral("INSERT INTO ZELVA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) "
                       "VALUES (9701, 9701, NULL, 'Romaneio <SEQUENCIAL_ROMANEIO> (<sequencial_romaneio>): ')"));
    executa(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_SAFE_TRACE = 9701"));
    envio.resposta = QStringLiteral("Estrutura com falha: SIF inválido");
    // The caller gets the service's reply wrapped in a prefix and followed by the order number,
    // while the notice checked below carries the bare reply.
    EXPECT_EQ(envia(), "Falha no envio do XML. Erro: Estrutura com falha: SIF inválido Pedido: 9701");
    EXPECT_EQ(situacao(), "P");
    // The recipient comes from the settings, and ENVIADO 0 means the notice is queued and not yet
    // sent.
    EXPECT_EQ(valor("SELECT REMETENTE || '|' || DESTINATARIO || '|' || ASSUNTO || '|' || MENSAGEM || '|' || TABELA || "
                    "'|' || ENVIADO FROM ZELVA.NOTIFICACAO"),
              "nao-responda@serraazul.invalid|rastreio@serraazul.invalid|Falha envio/estrutura Integração Safe "
              "Trace|Romaneio 9701 (9701): Estrutura com falha: SIF inválido|ZELVA_VEN.SAFETRACE|0");
}

TEST_F(EnvioSafeTraceTeste, AFailureOutsideTheServiceStopsTheListToo)
{
    struct Caso {
        const char* preparo;
        bool gravaXML;
        const char* falha;
    };
    // The cases share one database and their changes add up: the second runs with the stored
    // documents already deleted by the first. It passes true for gravaXML, so its documents are
    // built anew and the build is what fails.
    const Caso casos[] = {
        // Without storing, an order that must go and has no stored document.
        {"DELETE FROM ZELVA_VEN.SAFETRACE_PEDIDO", false,
         "Falha no envio do XML. Erro: O pedido 9701 não tem documento de rastreabilidade gravado para enviar."},
        {"UPDATE ZELVA_FIN.CLIENTE SET CNPJ_CPF = NULL, CGC_MATRIZ = '12.345.678/0001-95' WHERE CODIGO_CLIENTE = 9701",
         true,
         "Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: '' não é um valor "
         "inteiro válido"}};
    for (const Caso& c : casos) {
        // Notices are cleared before each case so that the count of 1 belongs to that case alone.
        executa(QStringLiteral("DELETE FROM ZELVA.NOTIFICACAO"));
        executa(QString::fromUtf8(c.preparo));
        EXPECT_EQ(envia(c.gravaXML), c.falha);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO"), "1") << c.preparo;
        // The notice holds a fixed text with the list number, compared letter for letter. The
        // cause reaches the caller through the exception and is not repeated in it.
        EXPECT_EQ(valor("SELECT MENSAGEM FROM ZELVA.NOTIFICACAO"),
                  "Falha ao enviar o XML de Integração Safe Trace para o romanenio 9701.");
    }
    // Both failures happen before the sender is called.
    EXPECT_TRUE(envio.chamadas.empty());
}

TEST_F(EnvioSafeTraceTeste, WithoutAnInstalledSenderTheListStaysPending)
{
    // Puts a null sender over the fixture's one for the rest of this test. The missing sender is
    // noticed late enough for the list to be stored as pending and a notice queued.
    const EnvioSafeTraceScope nenhum{nullptr};
    EXPECT_EQ(envia(),
              "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor "
              "verifique.");
    EXPECT_EQ(situacao(), "P");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO"), "1");
}

TEST_F(EnvioSafeTraceTeste, MissingSettingsRefuseBeforeWritingAndAnIdleCompanyDoesNothing)
{
    struct Caso {
        const char* coluna;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"URL_SAFE_TRACE", "URL do webservice não está parametrizado!"},
        {"USUARIO_SAFE_TRACE", "O Usuário do webservice não está parametrizado!"},
        {"SENHA_SAFE_TRACE", "A Senha do webservice não está parametrizado!"},
        {"DESTINATARIO_SAFE_TRACE",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"}};
    for (const Caso& c : casos) {
        TQuery guarda;
        // The column name is joined into the SQL because a bind parameter can't stand for a
        // column. The alias V lets one FieldByName serve all four cases.
        guarda.SQL.Add(QStringLiteral("SELECT ") + QString::fromLatin1(c.coluna)
                       + QStringLiteral(" V FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 9701"));
        guarda.Open();
        const QString antes = guarda.FieldByName(QStringLiteral("V")).AsString();
        guarda.Close();
        executa(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET ") + QString::fromLatin1(c.coluna)
                + QStringLiteral(" = NULL"));
        // These messages lack the "Falha no envio do XML" prefix of the other failures: the
        // settings are checked before the part of the send that adds it.
        EXPECT_EQ(envia(), c.mensagem);
        // Puts the value back so that the next case misses its own setting and no other. The value
        // goes between quotes as it is, so the fixture's settings must hold no apostrophe.
        executa(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET ") + QString::fromLatin1(c.coluna)
                + QStringLiteral(" = '") + antes + u'\'');
    }
    // With the integration switched off the send returns normally, which envia() reports as empty
    // text.
    executa(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0"));
    EXPECT_EQ(envia(), "");
    // Two counts of zero joined as text give 00. They cover the four refused sends above as well
    // as the idle one.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.SAFETRACE") + valor("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO"),
              "00");
    EXPECT_TRUE(envio.chamadas.empty());
}

}  // namespace
}  // namespace zelva::safetrace
