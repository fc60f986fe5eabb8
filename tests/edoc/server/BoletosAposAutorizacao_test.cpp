#include "edoc/server/BoletosAposAutorizacao.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

struct LogDosBoletos : TLogManager {
    std::vector<std::pair<QString, CorLog>> linhas;
    void exibirLog(const QString& texto, CorLog cor) override { linhas.emplace_back(texto, cor); }
    [[nodiscard]] bool contem(const QString& texto, CorLog cor) const
    {
        for (const auto& [t, c] : linhas)
            if (t == texto && c == cor)
                return true;
        return false;
    }
};

// What the step asked of the boleto form, with the notes listed for it.
struct Pedido {
    double empresa = 0;
    bool devolucao = false;
    bool apenasSeNaoExistir = false;
    std::optional<int> operacao;
    QString notasSaida;
};

class FormularioGravado : public FormularioBoletoNotas {
public:
    FormularioGravado(Pedido& pedido, test::TestDatabase& tdb, bool resultado)
        : m_pedido(pedido), m_tdb(tdb), m_resultado(resultado)
    {}
    void setEmpresa(double empresa) override { m_pedido.empresa = empresa; }
    void setNotaDevolucao(bool devolucao) override { m_pedido.devolucao = devolucao; }
    void setEnviaBoletoApenasSeNaoExistir(bool v) override { m_pedido.apenasSeNaoExistir = v; }
    bool GerenciarGeracaoBoleto(int operacao, bool, bool) override
    {
        m_pedido.operacao = operacao;
        m_pedido.notasSaida = m_tdb.value(QStringLiteral(
            "SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 9"));
        return m_resultado;
    }

private:
    Pedido& m_pedido;
    test::TestDatabase& m_tdb;
    bool m_resultado;
};

// Three notes of one loading list: 10341 and 10342 authorised, 10343 still
// processing; each with its outgoing note and one title on the own account.
const char* kNotas =
    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, ORIGEM)"
    "  VALUES (10341, 30341, '1', 'A', 1, 'FA');"
    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, ORIGEM)"
    "  VALUES (10342, 30342, '1', 'A', 1, 'FA');"
    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, ORIGEM)"
    "  VALUES (10343, 30343, '1', 'P', 1, 'FA');"
    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL)"
    "  VALUES (20341, 1, 30341, 10341);"
    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL)"
    "  VALUES (20342, 1, 30342, 10342);"
    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL)"
    "  VALUES (20343, 1, 30343, 10343);"
    "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (10351, 'Boleto', 'BO');"
    "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (10352, 'Duplicata', 'CA');"
    "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_BANCO,"
    "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (40341, 1, 237, 9331, 10351);"
    "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_BANCO,"
    "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (40342, 1, 237, 9331, 10351);"
    "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_BANCO,"
    "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (40343, 1, 237, 9331, 10351);"
    "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  VALUES (40341, 20341);"
    "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  VALUES (40342, 20342);"
    "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  VALUES (40343, 20343);"
    "INSERT INTO ZELVA_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO)"
    "  VALUES (9331, 10351, 1);";

class BoletosAposAutorizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QString::fromUtf8(kNotas));
        boletos.criarFormularioBoleto = [this] {
            ++formularios;
            return std::make_unique<FormularioGravado>(pedido, tdb, resultado);
        };
        notas.SQL.Add(QStringLiteral("SELECT ID_NOTA_FISCAL, SITUACAO, ORIGEM, CODIGO_EMPRESA, '' LINHA_DIGITAVEL"));
        notas.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL BETWEEN 10341 AND 10343"));
        notas.SQL.Add(QStringLiteral(" ORDER BY ID_NOTA_FISCAL"));
    }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }
    QString chavesRestantes()
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE IN (7, 9)"));
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    LogDosBoletos log;
    TBoletosAposAutorizacao boletos{log};
    Pedido pedido;
    int formularios = 0;
    bool resultado = true;
    TQuery notas;
};

TEST_F(BoletosAposAutorizacao, OnlyTheAuthorisedNotesGetTheirBoletos)
{
    boletos.processarBoletosAposAutorizacao(notas);
    ASSERT_EQ(formularios, 1);
    EXPECT_EQ(pedido.notasSaida, QStringLiteral("20341,20342"));
    EXPECT_EQ(pedido.operacao, 0);
    EXPECT_EQ(pedido.empresa, 1);
    EXPECT_TRUE(pedido.apenasSeNaoExistir);
    EXPECT_FALSE(pedido.devolucao);
    EXPECT_TRUE(log.contem(QStringLiteral("Iniciando geração e envio dos Boletos..."), CorLog::Preto));
    EXPECT_TRUE(log.contem(QStringLiteral("Geração dos Boletos Concluída..."), CorLog::Verde));
    EXPECT_EQ(chavesRestantes(), QStringLiteral("0"));
}

TEST_F(BoletosAposAutorizacao, AFailedRunIsLoggedAndTheKeysAreClearedAllTheSame)
{
    resultado = false;
    boletos.processarBoletosAposAutorizacao(notas);
    EXPECT_TRUE(log.contem(QStringLiteral("Falha no Envio dos Boletos!"), CorLog::Vermelho));
    EXPECT_EQ(chavesRestantes(), QStringLiteral("0"));
}

TEST_F(BoletosAposAutorizacao, AReturnNoteGetsItsBoletoOnlyWhenTheCompanyAsksAndThenInViewMode)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET ORIGEM = 'DE' WHERE ID_NOTA_FISCAL BETWEEN 10341 AND 10343;"));
    boletos.processarBoletosAposAutorizacao(notas);
    EXPECT_EQ(formularios, 0) << "the company's return-boleto parameter is off";

    run(QStringLiteral(
        "UPDATE ZELVA_MAT.PARAMETRO_MATERIAIS SET DEVOLUCAO_ENTRADA_BOLETO = 1 WHERE CODIGO_EMPRESA = 1;"));
    boletos.processarBoletosAposAutorizacao(notas);
    ASSERT_EQ(formularios, 1);
    EXPECT_TRUE(pedido.devolucao);
    EXPECT_EQ(pedido.operacao, 2);
}

TEST_F(BoletosAposAutorizacao, TradeBillsAloneGenerateNoBoleto)
{
    run(
        QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 10352"
                       " WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 40341 AND 40343;"));
    boletos.processarBoletosAposAutorizacao(notas);
    EXPECT_EQ(formularios, 0);
    EXPECT_EQ(chavesRestantes(), QStringLiteral("0"));
}

TEST_F(BoletosAposAutorizacao, TheRemittanceTypeChoosesTheRoad)
{
    int registros = 0;
    boletos.registrarBoletosPlugBoleto = [&] { ++registros; };
    for (const char* tipo : {"PM", "PA", "PG"}) {
        boletos.buscarTipoRemessaBoleto = [tipo] { return QString::fromLatin1(tipo); };
        boletos.processarBoletosAposAutorizacao(notas);
    }
    EXPECT_EQ(registros, 3);
    boletos.buscarTipoRemessaBoleto = [] { return QStringLiteral("XX"); };
    boletos.processarBoletosAposAutorizacao(notas);
    EXPECT_EQ(formularios, 0);

    boletos.buscarTipoRemessaBoleto = [] { return QStringLiteral("SM"); };
    notas.SQL.Clear();
    notas.SQL.Add(QStringLiteral("SELECT ID_NOTA_FISCAL, SITUACAO, ORIGEM, CODIGO_EMPRESA, '2379' LINHA_DIGITAVEL"));
    notas.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 10341"));
    boletos.processarBoletosAposAutorizacao(notas);
    EXPECT_EQ(pedido.operacao, 1) << "a note with its digitable line resends";
    EXPECT_EQ(registros, 3);
}

TEST_F(BoletosAposAutorizacao, ACreditProgramTitlePassesWithoutTheHomologationCheck)
{
    run(
        QStringLiteral("DELETE FROM ZELVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 9331;"
                       "UPDATE ZELVA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'SP-77'"
                       " WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 40341 AND 40343;"
                       "INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, 10341);"));
    EXPECT_TRUE(boletos.verificarHomologacaoContasBoleto());
    run(QStringLiteral("DELETE FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 7;"));
    EXPECT_FALSE(boletos.verificarHomologacaoContasBoleto()) << "no group";
}

}  // namespace
}  // namespace zelva::edoc
