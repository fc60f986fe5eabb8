#include "edoc/server/AverbacaoSeguro.h"

#include <deque>

#include <gtest/gtest.h>

#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

const char* const kSenha = "s3nh@-da-seguradora";

// The insurer's service as the run meets it: each call recorded in order
// (with the account it would be given, masked as any record of it), each
// answer taken from the script.
class AverbadorGravador : public TClienteAverbacao {
public:
    void AverbarCTe(bool cancelamento, TXMLAverbacao& retorno, double idCte) override
    {
        chamadas << mascaras.text(QStringLiteral("%1 %2 averbador:%3")
                                      .arg(cancelamento ? QStringLiteral("cancela") : QStringLiteral("averba"))
                                      .arg(qint64(idCte))
                                      .arg(QLatin1StringView(kSenha)));
        if (respostas.empty())
            throw Exception(QStringLiteral("sem resposta"));
        retorno = respostas.front();
        respostas.pop_front();
    }
    net::Masking mascaras = CredenciaisAverbacao{QStringLiteral("averbador"), QLatin1StringView(kSenha)}.mascaras();
    std::deque<TXMLAverbacao> respostas;
    QStringList chamadas;
};

class LogAverbacao : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override
    {
        linhas << QLatin1StringView(cor == CorLog::Vermelho ? "V " : cor == CorLog::Verde ? "G " : "P ") + texto;
    }
    QStringList linhas;
};

TXMLAverbacao respostaAverbacao(TTipoRetorno tipo, const char* numero, const char* protocolo, const char* codigo = "",
                                const char* descricao = "")
{
    TXMLAverbacao r;
    r.tipoRetorno = tipo;
    r.NumDoc = QString::fromLatin1(numero);
    r.ProtocoloAverbacao = QString::fromLatin1(protocolo);
    r.CodigoErro = QString::fromLatin1(codigo);
    r.DescCompletaErro = QString::fromUtf8(descricao);
    r.XML = QStringLiteral("<retorno>%1</retorno>").arg(r.ProtocoloAverbacao);
    r.DataAverbacao = QStringLiteral("28/12/2026");
    r.HoraAverbacao = QStringLiteral("10:15:00");
    return r;
}

class Averbacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral(
            "INSERT INTO ZELVA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEBSERVICE_AVERBACAO,"
            " BO_ENVIAR_AVERBACAO_PENDENTE, NUMERO_DIA_ENVIO) VALUES (9701, 'Seguradora Teste', 1, 1, 5);"
            "INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, DATA_EMISSAO)"
            " VALUES (97011, 1, 801, 'A', TRUNC(SYSDATE));"
            "INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, DATA_EMISSAO)"
            " VALUES (97012, 1, 802, 'A', TRUNC(SYSDATE));"
            "INSERT INTO ZELVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA,"
            " SITUACAO_AVERBACAO) VALUES (1, 97011, 4, 9701, 'P');"
            "INSERT INTO ZELVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA,"
            " SITUACAO_AVERBACAO) VALUES (2, 97012, 4, 9701, 'P');"
            "INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (97021, 97011);"
            "INSERT INTO ZELVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO) VALUES (97021, 1);"
            "INSERT INTO ZELVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO (ID_CTE_VIAGEM_PEDIDO_SEGURO, ID_CTE_VIAGEM,"
            " SEQUENCIAL_PEDIDO, ID_SEGURADORA) VALUES (1, 97021, 1, 9701);"
            "INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO) VALUES (97031, 1, 'D');"
            "INSERT INTO ZELVA_FIS.MDFE_DOCUMENTO (ID_MDFE, ID_CTE) VALUES (97031, 97011);"
            "INSERT INTO ZELVA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, ID_SEGURADORA) VALUES (97041, 97031, 9701);"));
        selecionado.SQL.Add(QStringLiteral(
            "SELECT C.ID_CTE, C.SITUACAO, C.NUMERO_DOCUMENTO FROM ZELVA_FIS.CTE C"
            " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY C.ID_CTE"));
        averbacao.remarcarSelecaoCTe = [this](TQuery&) { ++remarcacoes; };
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    TQuery& selecionar(std::initializer_list<int> ids)
    {
        LimpaClausulaIn(1);
        for (int id : ids)
            InsereClausulaIn(1, id);
        selecionado.Close();
        selecionado.Open();
        return selecionado;
    }
    QString seguro(int idCte, const char* colunas)
    {
        return valor(QStringLiteral("SELECT %1 FROM ZELVA_FIS.CTE_SEGURO WHERE ID_CTE = %2")
                         .arg(QLatin1StringView(colunas))
                         .arg(idCte));
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TQuery selecionado{QStringLiteral("Data_Base")};
    AverbadorGravador averbador;
    LogAverbacao log;
    TAverbacaoSeguro averbacao{log, averbador, selecionado,
                               CredenciaisAverbacao{QStringLiteral("averbador"), QLatin1StringView(kSenha)}};
    int remarcacoes = 0;
};

TEST_F(Averbacao, AnEndorsementReachesTheTripOrdersAndTheManifestOnce)
{
    averbador.respostas = {respostaAverbacao(TTipoRetorno::trAverbado, "801", "AV-0001")};
    averbacao.gerenciaAverbacaoSeguro(selecionar({97011}), false);
    EXPECT_EQ(averbador.chamadas, QStringList({"averba 97011 averbador:****"}));
    EXPECT_EQ(log.linhas,
              QStringList({"G ", "G Averbação Seguro. CTe 801 Averbado com Sucesso! Protocolo Averbação: AV-0001"}));
    EXPECT_EQ(seguro(97011,
                     "SITUACAO_AVERBACAO || ORIGEM_AVERBACAO || ' ' || NUMERO_AVERBACAO || ' '"
                     " || TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI') || ' ' || XML_RETORNO_AVERBACAO"),
              QStringLiteral("AA AV-0001 28/12/2026 10:15 <retorno>AV-0001</retorno>"));
    EXPECT_FALSE(seguro(97011, "USUARIO_AVERBACAO").isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_AVERBACAO FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO")),
              QStringLiteral("AV-0001"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_MDFE_SEGURO || ' ' || NUMERO_AVERBACAO"
                                   "  FROM ZELVA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO = 97041")),
              QStringLiteral("97041 AV-0001"));
    EXPECT_EQ(remarcacoes, 1);

    // Sent again, the manifest keeps one row of the number.
    averbador.respostas = {respostaAverbacao(TTipoRetorno::trAverbado, "801", "AV-0001")};
    averbacao.gerenciaAverbacaoSeguro(selecionar({97011}), false);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO = 97041")),
        QStringLiteral("1"));
}

TEST_F(Averbacao, ACancelledEndorsementLeavesTheManifestsNumbers)
{
    run(
        QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'C' WHERE ID_CTE = 97011;"
                       "INSERT INTO ZELVA_FIS.MDFE_SEGURO_AVERBACAO VALUES (97051, 97041, 'AV-0001');"
                       "INSERT INTO ZELVA_FIS.MDFE_SEGURO_AVERBACAO VALUES (97052, 97041, 'AV-0002');"));
    averbador.respostas = {respostaAverbacao(TTipoRetorno::trAverbado, "801", "AV-0001")};
    averbacao.gerenciaAverbacaoSeguro(selecionar({97011}), false);
    EXPECT_EQ(averbador.chamadas, QStringList({"cancela 97011 averbador:****"}));
    EXPECT_EQ(log.linhas.value(1),
              QStringLiteral("G Averbação Seguro. CTe 801 Cancelamento Averbação com Sucesso! Protocolo Averbação: "
                             "AV-0001"));
    EXPECT_EQ(seguro(97011, "SITUACAO_AVERBACAO || ' ' || XML_RETORNO_CANCELAMENTO"),
              QStringLiteral("C <retorno>AV-0001</retorno>"));
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(NUMERO_AVERBACAO, ',') FROM ZELVA_FIS.MDFE_SEGURO_AVERBACAO"
                                   " WHERE ID_MDFE_SEGURO = 97041")),
              QStringLiteral("AV-0002"));
}

TEST_F(Averbacao, ARefusalMarksPendingUnlessItsCodeIs001)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = NULL;"));
    averbador.respostas = {respostaAverbacao(TTipoRetorno::trErroAverbacao, "801", "", "001", "Documento já averbado"),
                           respostaAverbacao(TTipoRetorno::trErroAverbacao, "", "", "905",
                                             "Usuário averbador senha s3nh@-da-seguradora inválida")};
    averbacao.gerenciaAverbacaoSeguro(selecionar({97011, 97012}), false);
    EXPECT_EQ(log.linhas,
              QStringList({"V ", "V Averbação Seguro. CTe 801. Erro: 001 | Documento já averbado", "V ",
                           "V Averbação Seguro. CTe 802. Erro: 905 | Usuário averbador senha **** inválida"}));
    EXPECT_EQ(seguro(97011, "NVL(SITUACAO_AVERBACAO, '-')"), QStringLiteral("-"));
    EXPECT_EQ(seguro(97012, "SITUACAO_AVERBACAO"), QStringLiteral("P"));
}

TEST_F(Averbacao, InsurersOutsideTheServiceAndTestEndorsements)
{
    averbador.respostas = {respostaAverbacao(TTipoRetorno::trNaoUtilizaWebService, "", ""),
                           respostaAverbacao(TTipoRetorno::trTeste, "802", "TESTE-9")};
    averbacao.gerenciaAverbacaoSeguro(selecionar({97011, 97012}), false);
    EXPECT_EQ(log.linhas,
              QStringList({"G ", "G Averbação Seguro. CTe 802 Averbado com Sucesso! Protocolo Averbação: TESTE-9"}));
    EXPECT_EQ(seguro(97011, "SITUACAO_AVERBACAO"), QStringLiteral("P"));
    EXPECT_EQ(seguro(97012, "SITUACAO_AVERBACAO || NUMERO_AVERBACAO"), QStringLiteral("ATESTE-9"));
}

TEST_F(Averbacao, PendingCancellationsAreSentAgainWithinTheInsurersDays)
{
    run(
        QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'C';"
                       "UPDATE ZELVA_FIS.CTE SET DATA_EMISSAO = TRUNC(SYSDATE) - 6 WHERE ID_CTE = 97012;"
                       "UPDATE ZELVA_FIS.CTE_SEGURO SET XML_RETORNO_AVERBACAO = '<r/>';"));
    averbador.respostas = {respostaAverbacao(TTipoRetorno::trAverbado, "801", "AV-7")};
    averbacao.gerenciaAverbacaoSeguro(selecionar({}), false);
    EXPECT_EQ(averbador.chamadas, QStringList({"cancela 97011 averbador:****"}))
        << "the second CT-e was issued six days ago, the insurer resends for five";
    EXPECT_EQ(seguro(97011, "SITUACAO_AVERBACAO"), QStringLiteral("C"));
    run(QStringLiteral("UPDATE ZELVA_FIS.SEGURADORA SET BO_ENVIAR_AVERBACAO_PENDENTE = 0;"));
    EXPECT_TRUE(averbacao.selecionarCTeAverbacaoPendente().IsEmpty());
}

TEST_F(Averbacao, AFailedWriteUndoesTheWholeCTeAndEndsTheRun)
{
    // An endorsement without its number cannot reach the manifest: the
    // CT-e's own row keeps what it had.
    averbador.respostas = {respostaAverbacao(TTipoRetorno::trAverbado, "801", ""),
                           respostaAverbacao(TTipoRetorno::trAverbado, "802", "AV-2")};
    averbacao.gerenciaAverbacaoSeguro(selecionar({97011, 97012}), false);
    EXPECT_EQ(seguro(97011, "SITUACAO_AVERBACAO || NVL(ORIGEM_AVERBACAO, '-')"), QStringLiteral("P-"));
    EXPECT_EQ(averbador.chamadas.size(), 1) << "the run ends at the failed CT-e";
    ASSERT_FALSE(log.linhas.isEmpty());
    EXPECT_TRUE(log.linhas.last().startsWith(QStringLiteral("V "))) << log.linhas.join(u'\n').toStdString();
    EXPECT_EQ(remarcacoes, 1);
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(Averbacao, TheButtonRefusesARunWithoutControl)
{
    responder.expectMessage(
        QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
    averbacao.btnAverbarSeguroClick(true, selecionar({97011}));
    EXPECT_TRUE(averbador.chamadas.isEmpty());

    int limpezas = 0;
    averbacao.limparLog = [&limpezas] { ++limpezas; };
    averbacao.btnAverbarSeguroClick(false, selecionar({97011}));  // no answer scripted: the run fails, logged
    EXPECT_EQ(limpezas, 1);
    EXPECT_EQ(log.linhas.value(0), QStringLiteral("P Iniciando processo de Averbação Seguro CTe..."));
    EXPECT_EQ(log.linhas.value(1), QStringLiteral("V sem resposta"));
}

TEST_F(Averbacao, TheInstallationsClientAnswersForCTeItCannotSend)
{
    TClienteAverbacaoSeguradora cliente;
    TXMLAverbacao r;
    cliente.AverbarCTe(false, r, 97099);
    EXPECT_EQ(r.tipoRetorno, TTipoRetorno::trNaoPossuiSeguradora);
    run(QStringLiteral("UPDATE ZELVA_FIS.SEGURADORA SET UTILIZA_WEBSERVICE_AVERBACAO = 0;"));
    cliente.AverbarCTe(false, r, 97011);
    EXPECT_EQ(r.tipoRetorno, TTipoRetorno::trNaoUtilizaWebService);
    run(QStringLiteral("UPDATE ZELVA_FIS.SEGURADORA SET UTILIZA_WEBSERVICE_AVERBACAO = 1;"));
    EXPECT_THROW(cliente.AverbarCTe(false, r, 97011), Exception);
}

}  // namespace
}  // namespace zelva::edoc
