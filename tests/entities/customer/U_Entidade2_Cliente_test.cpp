#include "entities/customer/U_Entidade2_Cliente.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

using Cliente = ClienteTeste;

// Entity 1006 has no customer row: the form starts one with the defaults
// and origin "C"; its first save inserts it under the entity's code with
// one role link, and a second save adds no other link.
TEST_F(Cliente, ANewCustomerIsInsertedOnceWithItsRoleLink)
{
    TF_Entidade2_Cliente& c = cliente(1006);
    EXPECT_EQ(c.qryCliente.State(), dsInsert);
    EXPECT_EQ(campoCliente("ORIGEM").AsString(), QStringLiteral("C"));
    EXPECT_EQ(campoCliente("ESPECIE_PAGAMENTO").AsString(), QStringLiteral("CO"));
    EXPECT_EQ(campoCliente("BLOQUEIO_AUTOMATICO").AsInteger(), 1);
    EXPECT_TRUE(c.dbeRegiaoVenda->isEnabled()) << "anyone sets the region of a new customer";
    campoCliente("CODIGO_SITUACAO").SetAsInteger(1);
    ASSERT_TRUE(c.GravaCliente());
    const int id = idDe(1006);
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || ORIGEM || '|' || SEQUENCIAL_SITUACAO_CLIENTE"
                                   " FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(id)),
              QStringLiteral("1006|C|1"));
    c.qryCliente.Edit();
    campoCliente("CONTATO").SetAsString(QStringLiteral("Maria"));
    ASSERT_TRUE(c.GravaCliente());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND ID_TIPO_ENTIDADE = 11").arg(id)),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONTATO FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(id)), QStringLiteral("Maria"));
}

// The billing CEP is checked before the row is written: a CEP the tables
// do not know leaves nothing written and the form open.
TEST_F(Cliente, AnUnknownBillingCepIsRefusedBeforeTheRowIsWritten)
{
    TF_Entidade2_Cliente& c = cliente(1006);
    campoCliente("CODIGO_SITUACAO").SetAsInteger(1);
    campoCliente("CEP_COBRANCA").SetAsString(QStringLiteral("99999-999"));
    responder.expectMessage(QStringLiteral("CEP não encontrado!"));
    EXPECT_FALSE(c.GravaCliente());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(idDe(1006))),
              QStringLiteral("0"));
    EXPECT_EQ(c.qryCliente.State(), dsInsert);
}

// A registration type that asks for sales agents counts only the agents
// still linked: one removed (with its exclusion date) is none.
TEST_F(Cliente, ARemovedAgentIsNoAgentAtTheClose)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    // Nothing changed: no question, only the closing checks.
    EXPECT_TRUE(c.PodeFechar()) << "type 2 asks for an agent, and 1001 has one";
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = SYSDATE, USUARIO_EXCLUSAO = 'DEMO'"
                       " WHERE CODIGO_CLIENTE = 1001"));
    form.reset();
    TF_Entidade2_Cliente& outra = cliente(1001);
    responder.expectMessage(QStringLiteral("É necessário incluir o Agente de Venda!"));
    EXPECT_FALSE(outra.PodeFechar());
}

// The entity's taxpayer-registry flag changed on the customer goes with the
// customer row: a refused row leaves the entity as it was, a new customer
// keeps the flag.
TEST_F(Cliente, TheTaxpayerFlagIsWrittenWithTheCustomerRow)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    campoCliente("IGNORAR_CONSULTA_SEFAZ").SetAsInteger(1);
    campoCliente("CODIGO_SITUACAO").SetAsInteger(55);  // no such situation: the database refuses key 0
    responder.expectMessage(QStringLiteral("A situação do cliente não pode ser nula."));
    EXPECT_THROW((void)c.GravaCliente(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT NVL(IGNORAR_CONSULTA_SEFAZ, 0) FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001")),
              QStringLiteral("0"));
    campoCliente("CODIGO_SITUACAO").SetAsInteger(1);
    ASSERT_TRUE(c.GravaCliente());
    EXPECT_EQ(value(QStringLiteral("SELECT IGNORAR_CONSULTA_SEFAZ FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001")),
              QStringLiteral("1"));
    form.reset();

    TF_Entidade2_Cliente& nova = cliente(1006);
    campoCliente("CODIGO_SITUACAO").SetAsInteger(1);
    campoCliente("IGNORAR_CONSULTA_SEFAZ").SetAsInteger(1);
    ASSERT_TRUE(nova.GravaCliente());
    EXPECT_EQ(value(QStringLiteral("SELECT IGNORAR_CONSULTA_SEFAZ FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1006")),
              QStringLiteral("1"));
}

// A new company customer is looked up in the taxpayer registry when its
// company's sales parameters ask for it: the answer is recorded for the new
// customer's code, and a company flagged to ignore the look-up is not asked.
TEST_F(Cliente, ANewCompanyCustomerIsLookedUpInTheTaxpayerRegistry)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET TIPO_PESSOA = 'J', CNPJ_CPF = '11.444.777/0001-61', UF = 'SP'"
                       " WHERE CODIGO_ENTIDADE = 1006;"
                       "UPDATE ZELVA_VEN.PARAMETROS SET CONSULTAR_SEFAZ_CADASTRO = 1 WHERE CODIGO_EMPRESA = 1;"
                       "INSERT INTO ZELVA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('11.444.777/0001-61', 'SP',"
                       " '<cStat>111</cStat><infCad><cSit>1</cSit><xNome>NOVA LTDA</xNome></infCad>', SYSDATE);"));
    const auto consultas = [this] {
        return value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 1006"
                                    " AND HISTORICO = 'Consulta Automática Sefaz'"));
    };
    TF_Entidade2_Cliente& c = cliente(1006);
    campoCliente("CODIGO_SITUACAO").SetAsInteger(1);
    ASSERT_TRUE(c.GravaCliente());
    EXPECT_EQ(consultas(), QStringLiteral("1"));
    EXPECT_TRUE(value(QStringLiteral("SELECT ARQUIVO FROM ZELVA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 1006"))
                    .contains(QStringLiteral("NOVA LTDA")));
    form.reset();

    run(QStringLiteral("DELETE FROM ZELVA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 1006;"
                       "DELETE FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_TIPO_ENTIDADE = 11 AND ID_ENTIDADE = %1;"
                       "DELETE FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1006;"
                       "UPDATE ZELVA_VEN.ENTIDADE SET IGNORAR_CONSULTA_SEFAZ = 1 WHERE CODIGO_ENTIDADE = 1006;")
            .arg(idDe(1006)));
    TF_Entidade2_Cliente& ignorada = cliente(1006);
    campoCliente("CODIGO_SITUACAO").SetAsInteger(1);
    ASSERT_TRUE(ignorada.GravaCliente());
    EXPECT_EQ(consultas(), QStringLiteral("0"));
}

// A new delivery place is stored under the key it was given, which is also
// its place code.
TEST_F(Cliente, ANewDeliveryPlaceKeepsItsKey)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& locais = c.qryLocalEntrega;
    locais.Insert();
    const QString chave = locais.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsString();
    EXPECT_EQ(locais.FieldByName(QStringLiteral("CODIGO_LOCAL")).AsString(), chave);
    locais.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("13010-111"));
    locais.FieldByName(QStringLiteral("ENDERECO")).SetAsString(QStringLiteral("RUA NOVA"));
    locais.Post();
    locais.ApplyUpdates();
    locais.CommitUpdates();
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_LOCAL || '|' || ENDERECO FROM ZELVA_FIN.LOCAL_ENTREGA"
                                   " WHERE SEQUENCIAL_LOCAL_ENTREGA = %1").arg(chave)),
              chave + QStringLiteral("|RUA NOVA"));
}

// The sales region, the head-office CNPJ and the credit request follow the
// user's rights to the end of the show, for an active entity too.
TEST_F(Cliente, TheThreeRightsOfTheShowHold)
{
    {
        TF_Entidade2_Cliente& c = cliente(1001);
        EXPECT_FALSE(c.dbeRegiaoVenda->isEnabled());
        EXPECT_FALSE(c.sbPesquisaRegiao->isEnabled());
        EXPECT_TRUE(c.dbeCNPJMatriz->isReadOnly());
        EXPECT_FALSE(c.B_SolicitarCredito->isEnabled());
        form.reset();
    }
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_REGIAO_VENDA = 1 WHERE USERNAME = 'ZELVA';"
                       "UPDATE ZELVA_VEN.ITEM_SETUP_ENTIDADE SET ALTERA_CNPJ_MATRIZ = 1 WHERE ID_SETUP_ENTIDADE = 2;"
                       "INSERT INTO ZELVA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_ANALISE_CREDITO, CODIGO_EMPRESA, USUARIO,"
                       " SOLICITAR_CREDITO) SELECT 2, CODIGO_EMPRESA, 'ZELVA', 1 FROM ZELVA_VEN.PARAMETROS"
                       " WHERE CODIGO_EMPRESA = 2;"));
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_TRUE(c.dbeRegiaoVenda->isEnabled());
    EXPECT_TRUE(c.sbPesquisaRegiao->isEnabled());
    EXPECT_FALSE(c.dbeCNPJMatriz->isReadOnly());
}

// An inactive entity's customer is shown, not changed: "Sair" alone is
// left, and the lists' buttons are off.
TEST_F(Cliente, AnInactiveEntityIsShownReadOnly)
{
    TF_Entidade2_Cliente& c = cliente(1002);
    EXPECT_TRUE(c.B_Sair->isEnabled());
    EXPECT_TRUE(c.dbeCEP->isReadOnly());
    EXPECT_FALSE(c.SpeedButton2->isEnabled());
    EXPECT_FALSE(c.cbExportarParaModuloPDV->isEnabled());
}

// An unknown code shows no description and no message; F3 does nothing
// while the search button is off; the route reads city, state and km.
TEST_F(Cliente, TheCodeLookUps)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_EQ(campoCliente("DESCRICAO_CIDADE_REGIAO").AsString(), QStringLiteral("Campinas - SP - Km Rota 120"));
    campoCliente("CODIGO_SITUACAO").SetAsInteger(77);
    c.DBESITUACAOExit(c.DBESITUACAO);
    EXPECT_TRUE(campoCliente("DESCRICAO_SITUACAO").IsNull());
    campoCliente("CODIGO_SETOR_ENTREGA").SetAsInteger(20);
    c.DBEdit19Exit(c.DBEdit19);
    EXPECT_EQ(campoCliente("DESCRICAO_SETOR_ENTREGA").AsString(), QStringLiteral("Distrito Industrial"));
    campoCliente("ID_JANELA_ENTREGA").SetAsInteger(2);
    c.dbeJanelaEntregaExit(c.dbeJanelaEntrega);
    EXPECT_TRUE(campoCliente("DESCRICAO_JANELA_ENTREGA").IsNull()) << "an inactive window shows nothing";

    c.b_Setor->setEnabled(false);
    c.DBEdit19->setFocus();
    QTest::keyClick(c.DBEdit19, Qt::Key_F3);  // no search opens: the responder would be asked

    campoCliente("ID_CIDADE_REGIAO").SetAsInteger(99);
    responder.expectMessage(QStringLiteral("ATENÇÃO! Rota não localizado, por favor verifique!"));
    c.edtRotaExit(c.edtRota);
    EXPECT_TRUE(campoCliente("DESCRICAO_CIDADE_REGIAO").IsNull());
    EXPECT_EQ(campoCliente("ID_CIDADE_REGIAO").AsInteger(), 99) << "the code stays for the save to judge";
}

// The registration-type search offers only the types released to the
// user.
TEST_F(Cliente, TheRegistrationTypeSearchOffersTheUsersTypes)
{
    run(QStringLiteral("INSERT INTO ZELVA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO_USUARIO, ID_TIPO_CADASTRO, USUARIO)"
                       " VALUES (9, 3, 'ZELVA')"));
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    QStringList oferecidos;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&oferecidos](QDialog& f) {
        TQuery& q = dynamic_cast<TF_PesquisaGlobal5&>(f).Query;
        for (q.First(); !q.Eof(); q.Next())
            oferecidos << q.FieldByName(QStringLiteral("Código")).AsString();
        return mrCancel;
    });
    c.b_tipo_cadastroClick();
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("3")});
    EXPECT_EQ(campoCliente("CODIGO_TIPO_CADASTRO").AsString(), QStringLiteral("2")) << "a search left without a choice";
}

}  // namespace
}  // namespace zelva::test

namespace zelva::test {
namespace {

// What goes wrong in the delivery-place dialog reaches the user.
TEST_F(Cliente, AFailureOfTheDeliveryPlaceDialogIsShown)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Local_Entrega"), [](QDialog&) -> TModalResult {
        throw Exception(QStringLiteral("Falha ao gravar o local de entrega."));
    });
    responder.expectMessage(QStringLiteral("Falha ao gravar o local de entrega."));
    c.qryLocalEntrega.Last();
    c.SpeedButton4->click();
    EXPECT_EQ(c.qryLocalEntrega.FieldByName(QStringLiteral("CODIGO_LOCAL")).AsString(), QStringLiteral("2"))
        << "the list read again, on the place it was on";
}

}  // namespace
}  // namespace zelva::test

namespace zelva::test {
namespace {

// The show does not enable everything again for an active entity: the
// locks of the origin and of telemarketing stay.
TEST_F(Cliente, TheShowsLocksHoldForAnActiveEntity)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET INCLUIR_TELEMARKETING = 1 WHERE CODIGO_CLIENTE = 1001"));
    EXPECT_FALSE(cliente(1001).DBCheckBox3->isEnabled()) << "telemarketing, once on, is not switched off here";
    form.reset();
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET ORIGEM = 'I' WHERE CODIGO_CLIENTE = 1001"));
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_TRUE(c.dbeRegiaoVenda->isReadOnly()) << "a customer kept by another system";
    EXPECT_FALSE(c.DBCheckBox4->isEnabled());
    EXPECT_TRUE(c.B_Sair->isEnabled());
}

}  // namespace
}  // namespace zelva::test

namespace zelva::test {
namespace {

// What is typed into a coordinate goes through the key filter.
TEST_F(Cliente, TypedCoordinatesAreFiltered)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    c.show();
    c.PageControl1->setCurrentWidget(c.tsEnderecoCobranca);
    campoCliente("LATITUDE").Clear();
    digita(c.dbeLatitude, QStringLiteral("-2a2.9.1-"));
    EXPECT_EQ(c.dbeLatitude->text(), QStringLiteral("-22.91"));
}

}  // namespace
}  // namespace zelva::test
