/*
 * Checks how a company's parameters are gathered into one record and how a server address is put
 * together from host, port and scheme. The database tests rewrite columns by script between reads,
 * to reach the values used for nulls and the choice made by state. The address tests need no
 * database, only arguments and one environment variable.
 */
#include "frame/EdocParametros.h"

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "support/EnvScope.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

class EdocParametros : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // The tests count on rows for companies 1 and 2 that this test database brings with it; they
    // only update them.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(EdocParametros, TheRowOfTheCompanyWithItsRegistryAndFinanceValues)
{
    const auto p = LerParametrosEdocEmpresa(1);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->codigoEmpresa, 1);
    EXPECT_EQ(p->mensageiro, QStringLiteral("M"));
    // cnpj holds the same number as cgc without its punctuation: 11.222.333/0001-81 becomes
    // 11222333000181.
    EXPECT_EQ(p->cnpj, QStringLiteral("11222333000181")) << "digits only";
    EXPECT_EQ(p->cgc, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(p->uf, QStringLiteral("SP"));
    EXPECT_EQ(p->cidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(p->delimitador, QStringLiteral("|"));
    EXPECT_EQ(p->senhaCertificado, QStringLiteral("demo-certificado"));
    EXPECT_EQ(p->versaoXml, QStringLiteral("4.00"));

    // Setting four columns to null brings out what stands in for them: 50 days, environment 2 and
    // 0 for the two switches. The row itself stays, so the result is still present, unlike that of
    // company 77.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET QTD_DIAS_NOTIFICACAO = NULL, IDENTIFICACAO_AMBIENTE_NFE = NULL,"
                       " ENVIA_HASH_RESP_TECNICO = NULL, ATIVA_CONTROLE_EPEC = NULL WHERE CODIGO_EMPRESA = 2;"));
    const auto semValores = LerParametrosEdocEmpresa(2);
    ASSERT_TRUE(semValores.has_value());
    EXPECT_EQ(semValores->mensageiro, QStringLiteral("m")) << "as stored";
    EXPECT_EQ(semValores->qtdDiasNotificacao, 50);
    EXPECT_EQ(semValores->identificacaoAmbiente, 2) << "homologation unless told";
    EXPECT_EQ(semValores->enviarEmailBoleto, 0);
    EXPECT_EQ(semValores->enviaHashRespTecnico, 0);
    EXPECT_EQ(semValores->ativaControleEpec, 0);

    EXPECT_FALSE(LerParametrosEdocEmpresa(77).has_value()) << "a company without a row";
}

TEST_F(EdocParametros, TheContingencyServiceFollowsTheState)
{
    const struct {
        const char* uf;
        const char* svc;
    } cases[] = {{"SP", "SVC-AN"}, {"MG", "SVC-AN"}, {"TO", "SVC-AN"}, {"RS", "SVC-AN"},
                 {"BA", "SVC-RS"}, {"PR", "SVC-RS"}, {"GO", "SVC-RS"}};
    // The state is rewritten before each read of the same company, so a record kept from an
    // earlier call would fail from the fifth case on, where SVC-AN changes to SVC-RS.
    for (const auto& c : cases) {
        run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET UF = '%1' WHERE CODIGO_EMPRESA = 1;").arg(QLatin1String(c.uf)));
        const auto p = LerParametrosEdocEmpresa(1);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->svc, QLatin1String(c.svc)) << c.uf;
    }
}

TEST(EdocServidor, TheServerIsReachedOverHttpsUnlessItsHostOrTheSettingNamesAScheme)
{
    EXPECT_EQ(EnderecoServidorEdoc(QStringLiteral(" edoc.empresa.com.br "), QStringLiteral("8443")),
              QStringLiteral("https://edoc.empresa.com.br:8443"));
    EXPECT_EQ(EnderecoServidorEdoc(QStringLiteral("http://127.0.0.1"), QStringLiteral("8080")),
              QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(EnderecoServidorEdoc(QStringLiteral("HTTPS://edoc"), QStringLiteral("1")), QStringLiteral("HTTPS://edoc:1"));
    EXPECT_EQ(EnderecoServidorEdoc(QStringLiteral("127.0.0.1"), QStringLiteral("8080"), QStringLiteral(" HTTP ")),
              QStringLiteral("http://127.0.0.1:8080"))
        << "the installation's scheme for a server without TLS";
    EXPECT_EQ(EnderecoServidorEdoc(QStringLiteral("edoc"), QStringLiteral("1"), QString()), QStringLiteral("https://edoc:1"));

    // The default has to be read before the variable is set below. The second call then returns
    // http, so the setting is read on each call and not kept from the first.
    EXPECT_EQ(EsquemaServidorEdoc(), QStringLiteral("https"));
    test::EnvScope esquema{"ZELVA_EDOC_ESQUEMA", "http"};
    EXPECT_EQ(EsquemaServidorEdoc(), QStringLiteral("http"));
}

}  // namespace
}  // namespace zelva
