#include <QLabel>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/RespostaCep.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"

namespace zelva::test {
namespace {

// The billing address and the delivery places from the CEP, with the
// installation's own CEP tables or with the postal-code service (a fake
// one on 127.0.0.1).
class EnderecoCliente : public ClienteTeste {
protected:
    // A CEP of the tables whose city is not there.
    EnderecoCliente()
        : ClienteTeste(QStringLiteral("INSERT INTO ZELVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)"
                                      " VALUES ('13999-000', 'Estrada Velha', 999, 'Rural');"))
    {
    }

    TF_Entidade2_Cliente& cliente(int codigo, bool servico)
    {
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_WEBSERVICE_CEP = %1").arg(servico ? 1 : 0));
        return ClienteTeste::cliente(codigo);
    }
    QString texto(const char* nome) { return campoCliente(nome).AsString(); }
    void responde(const QByteArray& corpo) { server.reply(200, corpo, "text/xml; charset=utf-8"); }

    FakeHttpServer server{FakeHttpServer::Tls::On};
    EnvScope host{"ZELVA_CEP_HOST", server.url(QString()).toUtf8()};
    EnvScope ca{"ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit()};
};

// Own tables: a CEP without its city clears the billing city under credit
// approval and keeps it otherwise; an unknown CEP is told, keeps the
// street, and the validity warning follows; a street typed stays.
TEST_F(EnderecoCliente, TheBillingCepFromTheOwnTables)
{
    TF_Entidade2_Cliente& c = cliente(1001, false);
    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("13999-000"));
    responder.expectMessage(QStringLiteral("CEP Inválido!!"));
    c.dbeCEPExit(c.dbeCEP);
    EXPECT_EQ(texto("CIDADE_COBRANCA"), QStringLiteral("Campinas")) << "kept without credit approval";
    EXPECT_EQ(texto("ENDERECO_COBRANCA"), QStringLiteral("Rua Barão de Jaguara")) << "a street typed stays";

    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET APROVACAO_LIMITE_CREDITO = 1"));
    responder.expectMessage(QStringLiteral("CEP Inválido!!"));
    c.dbeCEPExit(c.dbeCEP);
    EXPECT_TRUE(texto("CIDADE_COBRANCA").isEmpty());
    EXPECT_TRUE(texto("UF_COBRANCA").isEmpty());

    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("99999-999"));
    responder.expectMessage(QStringLiteral("O CEP 99999-999 não está cadastrado."));
    responder.expectMessage(QStringLiteral("CEP Inválido!!"));
    c.dbeCEPExit(c.dbeCEP);
    EXPECT_EQ(texto("ENDERECO_COBRANCA"), QStringLiteral("Rua Barão de Jaguara"));

    campoCliente("ENDERECO_COBRANCA").Clear();
    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("30130-010"));
    c.dbeCEPExit(c.dbeCEP);
    EXPECT_EQ(texto("ENDERECO_COBRANCA"), QStringLiteral("Avenida Afonso Pena"));
    EXPECT_EQ(texto("CIDADE_COBRANCA") + u'/' + texto("UF_COBRANCA"), QStringLiteral("Belo Horizonte/MG"));
    EXPECT_TRUE(c.dbeEndereco->isEnabled());
}

// The service: its answer fills the billing address, locking street and
// district it brought; an answer without them leaves them free; an
// unknown CEP keeps a Brazilian customer in the CEP and says nothing to a
// foreign one.
TEST_F(EnderecoCliente, TheBillingCepFromTheService)
{
    TF_Entidade2_Cliente& c = cliente(1001, true);
    responde(resposta("ConsultaCep", {{"3509502", "13015904", "Rua Barão de Jaguara", "SP", "Campinas", "Centro"}}));
    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("13015-904"));
    c.dbeCEPExit(c.dbeCEP);
    EXPECT_EQ(texto("BAIRRO_COBRANCA"), QStringLiteral("Centro"));
    EXPECT_FALSE(c.dbeEndereco->isEnabled());
    EXPECT_FALSE(c.dbeBairro->isEnabled());

    responde(resposta("ConsultaCep", {{"3509502", "13100000", "", "SP", "Campinas", ""}}));
    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("13100-000"));
    c.dbeCEPExit(c.dbeCEP);
    EXPECT_TRUE(c.dbeEndereco->isEnabled()) << "the user types the street the service does not know";
    EXPECT_TRUE(c.dbeBairro->isEnabled());

    responde(resposta("ConsultaCep", {}));
    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("13199-999"));
    responder.expectMessage(QStringLiteral("CEP não encontrado!"));
    EXPECT_THROW(c.dbeCEPExit(c.dbeCEP), EAbort);
}

TEST_F(EnderecoCliente, AForeignCustomersUnknownCepIsLeftAlone)
{
    TF_Entidade2_Cliente& c = cliente(1005, true);
    responde(resposta("ConsultaCep", {}));
    campoCliente("ENDERECO_COBRANCA").SetAsString(QStringLiteral("Avenida Mariscal López"));
    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("00000-000"));
    c.dbeCEPExit(c.dbeCEP);
    EXPECT_EQ(texto("ENDERECO_COBRANCA"), QStringLiteral("Avenida Mariscal López"));
}

// The delivery place: with the service a foreign entity types its own
// address, no look-up made; with the own tables a place being changed
// takes the entity's city when its CEP has none; a Brazilian person's
// document reads "CPF".
TEST_F(EnderecoCliente, TheDeliveryPlaceAddress)
{
    {
        TF_Entidade2_Cliente& c = cliente(1005, true);
        TF_Entidade2_Cliente_Local_Entrega local(c);
        c.qryLocalEntrega.Insert();
        c.qryLocalEntrega.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("00000-000"));
        local.dbeCEPExit(local.dbeCEP);
        EXPECT_TRUE(server.requests().empty());
        EXPECT_TRUE(local.dbeCidade->isEnabled());
        EXPECT_FALSE(local.dbeCidade->isReadOnly());
        c.qryLocalEntrega.Cancel();
        form.reset();
    }
    TF_Entidade2_Cliente& c = cliente(1001, false);
    TF_Entidade2_Cliente_Local_Entrega local(c);
    c.qryLocalEntrega.First();
    c.qryLocalEntrega.Edit();
    c.qryLocalEntrega.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("13999-000"));
    c.qryLocalEntrega.FieldByName(QStringLiteral("CIDADE")).SetAsString(QStringLiteral("Outra"));
    responder.expectMessage(QStringLiteral("CEP Inválido!!"));
    local.dbeCEPExit(local.dbeCEP);
    EXPECT_EQ(c.qryLocalEntrega.FieldByName(QStringLiteral("CIDADE")).AsString(), QStringLiteral("Campinas"));
    c.qryLocalEntrega.Cancel();
    form.reset();

    TF_Entidade2_Cliente& pessoa = cliente(1006, false);
    TF_Entidade2_Cliente_Local_Entrega dela(pessoa);
    dela.FormShow();
    EXPECT_EQ(dela.Label1->text(), QStringLiteral("CPF"));
    EXPECT_EQ(dela.dbeCnpj->inputMask(), MascaraEdicao(pessoa.MASK_CPF));
}

}  // namespace
}  // namespace zelva::test
