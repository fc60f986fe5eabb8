#include "entities/customer/U_Entidade2_Cliente.h"

#include <QLabel>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/registry/EntidadeRegras.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/EnvScope.h"

namespace zelva::test {
namespace {

using CamposCliente = ClienteTeste;

// The customer's document reads as the entity's legal form and the
// company's country name it: a Brazilian company's customers have "CNPJ"
// or "CPF" with the configured masks; abroad, the configured name and
// mask, or "CNPJ" with the mask left as it was when no name is set.
TEST_F(CamposCliente, TheDocumentLabelAndMaskOfTheCustomer)
{
    const struct {
        const char* caso;
        int entidade;
        const char* configuracao;
        const char* rotulo;
        const char* mascara;  // "CNPJ", "CPF": the configured ones; "" none
    } casos[] = {
        {"company in Brazil", 1001, "CODIGO_PAIS_EMPRESA = 55", "CNPJ", "CNPJ"},
        {"company abroad, no name", 1001, "CODIGO_PAIS_EMPRESA = 5860, NOMENCLATURA_REGISTRO_EXTERIOR = NULL", "CNPJ", ""},
        {"company abroad, named", 1001,
         "CODIGO_PAIS_EMPRESA = 5860, NOMENCLATURA_REGISTRO_EXTERIOR = 'RUC', EXTERIOR_MASCARA_PESSOA_JURID = '00000000\\-0;1;_'",
         "RUC", "99999999\\-9;_"},
        {"a person", 1006, "CODIGO_PAIS_EMPRESA = 55", "CPF", "CPF"},
        {"a foreign entity", 1005, "CODIGO_PAIS_EMPRESA = 55", "NºDocumento", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET ") + QString::fromLatin1(c.configuracao));
        TF_Entidade2_Cliente& f = cliente(c.entidade);
        EXPECT_EQ(f.Label5->text(), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(f.dbgRede->Columns[0].Title.Caption, QString::fromUtf8(c.rotulo));
        const QString mascara = QString::fromLatin1(c.mascara);
        EXPECT_EQ(f.dbeCGC->inputMask(), mascara == u"CNPJ"  ? MascaraEdicao(f.MASK_CNPJ)
                                         : mascara == u"CPF" ? MascaraEdicao(f.MASK_CPF)
                                                             : mascara);
        form.reset();
    }
}

// A map button asks for both coordinates of its group and opens nothing
// with one of them blank.
TEST_F(CamposCliente, AMapButtonWithOneCoordinateWarnsAndOpensNothing)
{
    RecordingFileOpener navegador;
    const FileOpenerScope escopo(navegador);
    const EnvScope mapa("ZELVA_MAPA_ENDERECO", "https://mapas.exemplo.com.br");
    TF_Entidade2_Cliente& c = cliente(1001);
    const struct {
        const char* caso;
        const char* latitude;
        const char* longitude;
        QToolButton* botao;
    } casos[] = {
        {"main address, latitude only", "LATITUDE", "LONGITUDE", c.btnMapsPrincipal},
        {"billing address, latitude only", "LATITUDE_COBRANCA", "LONGITUDE_COBRANCA", c.btnMapsCobranca},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        campoCliente(caso.latitude).SetAsString(QStringLiteral("-22.905560"));
        campoCliente(caso.longitude).SetAsString(QStringLiteral("   "));
        responder.expectMessage(QStringLiteral("Atenção! Os campos Latitude e Longitude precisam estar informados para que "
                                               "seja possível Visualizar a Localização no Mapa."));
        caso.botao->click();
        EXPECT_TRUE(navegador.addresses.isEmpty());
        campoCliente(caso.longitude).SetAsString(QStringLiteral("-47.060830"));
        caso.botao->click();
        ASSERT_EQ(navegador.addresses.size(), 1);
        EXPECT_EQ(navegador.addresses.takeFirst().toString(QUrl::FullyEncoded),
                  QStringLiteral("https://mapas.exemplo.com.br/maps/search/?api=1&query=-22.905560%2C-47.060830"));
    }
}

// Eight digits typed into a delivery place's CEP are kept with the hyphen
// after the fifth.
TEST_F(CamposCliente, ADeliveryPlacesCepIsStoredWithItsHyphen)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_Entidade2_Cliente_Local_Entrega local(c);
    c.qryLocalEntrega.Insert();
    const QString chave = c.qryLocalEntrega.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsString();
    local.show();
    digita(local.dbeCEP, QStringLiteral("13010111"));
    local.dbeEndereco->setFocus();  // leaving the CEP fills the address from it
    EXPECT_EQ(c.qryLocalEntrega.FieldByName(QStringLiteral("CEP")).AsString(), QStringLiteral("13010-111"));
    c.qryLocalEntrega.Post();
    c.qryLocalEntrega.ApplyUpdates();
    c.qryLocalEntrega.CommitUpdates();
    EXPECT_EQ(value(QStringLiteral("SELECT CEP FROM ZELVA_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = %1").arg(chave)),
              QStringLiteral("13010-111"));
}

}  // namespace
}  // namespace zelva::test
