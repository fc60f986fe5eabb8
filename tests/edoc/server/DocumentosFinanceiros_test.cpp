#include "edoc/server/DocumentosFinanceiros.h"

#include <optional>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

struct LogSemUso : TLogManager {
    void exibirLog(const QString&, CorLog) override {}
};

// What "Documentos" asked of the boleto form, with the keys it saw.
struct PedidoDocumentos {
    double empresa = -1;
    bool devolucao = false;
    std::optional<bool> apenasSeNaoExistir;
    std::optional<int> operacao;
    bool enviar = true;
    QString boletos;
    QString duplicatas;
};

class FormularioDocumentos : public FormularioBoletoNotas {
public:
    FormularioDocumentos(PedidoDocumentos& pedido, test::TestDatabase& tdb) : m_pedido(pedido), m_tdb(tdb) {}
    void setEmpresa(double empresa) override { m_pedido.empresa = empresa; }
    void setNotaDevolucao(bool devolucao) override { m_pedido.devolucao = devolucao; }
    void setEnviaBoletoApenasSeNaoExistir(bool v) override { m_pedido.apenasSeNaoExistir = v; }
    bool GerenciarGeracaoBoleto(int operacao, bool enviar, bool) override
    {
        m_pedido.operacao = operacao;
        m_pedido.enviar = enviar;
        m_pedido.boletos = lista(9);
        m_pedido.duplicatas = lista(8);
        return true;
    }

private:
    QString lista(int chave)
    {
        return m_tdb.value(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO)"
                                          " FROM ZELVA.CLAUSULA_IN WHERE CHAVE = %1")
                               .arg(chave));
    }
    PedidoDocumentos& m_pedido;
    test::TestDatabase& m_tdb;
};

// Two authorised notes of company 1: 10441 charged by boleto on a
// homologated account, 10442 by trade bill; each with its outgoing note and
// one open title.
const char* kNotasDocumentos =
    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, ORIGEM,"
    "  FORMA_EMISSAO) VALUES (10441, 30441, '1', 'A', 1, 'FA', 1);"
    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, ORIGEM,"
    "  FORMA_EMISSAO) VALUES (10442, 30442, '1', 'A', 1, 'FA', 1);"
    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL)"
    "  VALUES (20441, 1, 30441, 10441);"
    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL)"
    "  VALUES (20442, 1, 30442, 10442);"
    "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (10451, 'Boleto', 'BO');"
    "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (10452, 'Duplicata', 'CA');"
    "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_BANCO,"
    "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (40441, 1, 237, 9331, 10451);"
    "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_BANCO,"
    "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (40442, 1, 237, 9331, 10452);"
    "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  VALUES (40441, 20441);"
    "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  VALUES (40442, 20442);"
    "INSERT INTO ZELVA_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO)"
    "  VALUES (9331, 10451, 1);"
    "INSERT INTO ZELVA_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO)"
    "  VALUES (9331, 10452, 1);";

class DocumentosFinanceiros : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QString::fromUtf8(kNotasDocumentos));
        boletos.criarFormularioBoleto = [this] { return std::make_unique<FormularioDocumentos>(pedido, tdb); };
        documentos.verificaSelecaoAutorizada = [this](TQuery&) { ++verificacoes; };
        selecao.SQL.Add(QStringLiteral("SELECT ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO,"));
        selecao.SQL.Add(QStringLiteral("       FORMA_EMISSAO FROM ZELVA_NFE.NOTA_FISCAL"));
        selecao.SQL.Add(QStringLiteral(" WHERE ID_NOTA_FISCAL BETWEEN 10441 AND 10442 ORDER BY ID_NOTA_FISCAL"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
        EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)")),
                  QStringLiteral("0"));
    }
    void run(const QString& script) { tdb.connection().runScript(script); }
    void layout(const QString& valor)
    {
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET IMPRIME_DUPLICATA = '%1';").arg(valor));
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    LogSemUso log;
    TBoletosAposAutorizacao boletos{log};
    TDocumentosFinanceiros documentos{boletos};
    PedidoDocumentos pedido;
    int verificacoes = 0;
    TQuery selecao;
};

// Without a trade-bill layout the boletos alone are shown: the boleto
// notes under key 9, the trade-bill ones under key 8, on screen and unsent.
TEST_F(DocumentosFinanceiros, WithoutATradeBillLayoutTheBoletosAloneAreShown)
{
    layout(QString());
    documentos.imprimir(selecao);
    EXPECT_EQ(verificacoes, 1);
    ASSERT_EQ(pedido.operacao, 2);
    EXPECT_FALSE(pedido.enviar);
    EXPECT_EQ(pedido.boletos, QStringLiteral("20441"));
    EXPECT_EQ(pedido.duplicatas, QStringLiteral("20442"));
    EXPECT_EQ(pedido.empresa, 1);
    EXPECT_EQ(pedido.apenasSeNaoExistir, false);
}

// An unknown layout stops the run before any boleto; a known one that this
// library cannot print is told and the boletos still come.
TEST_F(DocumentosFinanceiros, TheTradeBillLayoutIsCheckedBeforeTheBoletos)
{
    layout(QStringLiteral("ex_outra"));
    responder.expectMessage(
        QStringLiteral("Layout de Duplicata (EX_OUTRA) não homologado para o eDoc! Verifique os "
                       "parametros de configuração do sistema."));
    EXPECT_THROW(documentos.imprimir(selecao), EAbort);
    EXPECT_FALSE(pedido.operacao.has_value());
    EXPECT_EQ(verificacoes, 0);

    layout(QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_VORDALINA"));
    responder.expectMessage(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
    documentos.imprimir(selecao);
    EXPECT_EQ(pedido.operacao, 2);
}

// Paid titles are not reprinted here.
TEST_F(DocumentosFinanceiros, PaidTitlesGiveNoBoleto)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_BAIXA = DATE '2026-12-01';"));
    responder.expectMessage(
        QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa "
                       "ser feito direto no programa de Títulos a Receber."));
    documentos.imprimir(selecao);
    EXPECT_FALSE(pedido.operacao.has_value());
}

// A customer-return entry gets its papers only when the company asks for
// them, and the form is told it is a return.
TEST_F(DocumentosFinanceiros, AReturnEntryCountsOnlyWhenTheCompanyAsks)
{
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET ORIGEM = 'DE' WHERE ID_NOTA_FISCAL BETWEEN 10441 AND 10442;"
                       "UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 10451;"));
    documentos.imprimir(selecao);
    EXPECT_FALSE(pedido.operacao.has_value());

    run(QStringLiteral(
        "UPDATE ZELVA_MAT.PARAMETRO_MATERIAIS SET DEVOLUCAO_ENTRADA_BOLETO = 1 WHERE CODIGO_EMPRESA = 1;"));
    documentos.imprimir(selecao);
    EXPECT_EQ(pedido.boletos, QStringLiteral("20441,20442"));
    EXPECT_TRUE(pedido.devolucao);
}

}  // namespace
}  // namespace zelva::edoc
