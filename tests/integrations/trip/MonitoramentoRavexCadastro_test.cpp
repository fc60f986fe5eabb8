/*
 * Clicks the screen's order and truck buttons against a fake Ravex and checks what is left behind:
 * the requests made, the ids written back to the tables, the lines shown and the log rows. The
 * answers come from cadastro, which the fixture installs in ravex.desvio; tests that need a
 * refusal put their own function there and fall back on cadastro for the rest. An id stored by one
 * step is what spares its request later, so tests that click in a loop first clear the ids they
 * want sent again.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "integrations/trip/RavexRegras.h"
#include "integrations/trip/TelaMonitoramento.h"

namespace zelva {
namespace {

using namespace test;

// Ravex's registry as order 500303 and the truck of list 5003 meet it:
// it knows neither the supermarket, its group, its state and city, nor the
// burgers, the order, the truck's kind or the truck.
std::optional<Reply> cadastro(const Request& r)
{
    // Method and target are joined so that one comparison settles both. Targets that end in a
    // query or a document number are matched by their start, as that tail comes from the test's
    // data.
    const QByteArray alvo = r.method + ' ' + r.target;
    if (alvo == "POST /rx/grupos-referencia")
        return dados("7501");
    // The same id answers for whatever state is asked: the delivery place test asks for SC and
    // still gets 541, which then returns as estadoId in the city query.
    if (alvo.startsWith("GET /rx/estados?"))
        return json(200, R"({"success": true, "data": [{"id": 541, "sigla": "PR"}]})");
    if (alvo.startsWith("GET /rx/cidades?"))
        return json(200, R"({"success": true, "data": [{"id": 5411, "nome": "Ponta Grossa"}]})");
    // The order must quote this id as its pontoReferenciaId, so the point has to be registered
    // before the order is sent.
    if (alvo == "POST /rx/pontos-referencia")
        return dados("8103");
    if (alvo == "POST /rx/produtos")
        return dados("9104");
    if (alvo == "POST /rx/pedidos")
        return dados("9501");
    // Both items of the order go to this one address, so the body alone tells them apart: 9101 is
    // the cut's product id, and anything else is taken as the burgers.
    if (alvo == "POST /rx/pedidos/9501/itens")
        return dados(r.body.contains("9101") ? "9601" : "9602");
    if (alvo == "POST /rx/tipos-veiculo")
        return dados("6701");
    // The carrier is looked up by its document, never registered here; the id found goes to the
    // owner's row and into the vehicle's transportadoraId.
    if (alvo.startsWith("GET /rx/transportadoras/documento/"))
        return json(200, R"({"success": true, "data": {"id": 6601, "nome": "Transportes Campos Gerais"}})");
    if (alvo == "POST /rx/veiculos")
        return dados("6605");
    // Without a value the request is left to the fake's ordinary answers.
    return std::nullopt;
}

// Prepares the order and truck tests alike: order 500303 belongs to client 6313, and the truck
// tests work on equipment 6305. A test may replace ravex.desvio after SetUp, since the function is
// asked anew at each request.
class CadastroRavex : public TelaMonitoramento {
protected:
    void SetUp() override
    {
        // The base goes first: the updates below change client and unit rows that must already be
        // there, and would touch nothing otherwise.
        TelaMonitoramento::SetUp();
        ravex.desvio = cadastro;
        executa("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 500303)");
        // The supermarket's entity with its telephone, and boxes counted in
        // units that weigh their stock's average.
        executa(
            "INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, NOME, TIPO_PESSOA,"
            " CNPJ_CPF, UF, ATIVA, FONE) VALUES (9637, 9637, 'SUPERMERCADO TIBAGI LTDA', 'SUPERMERCADO TIBAGI',"
            " 'J', '99222333000122', 'PR', 1, '(42) 3232-4455')");
        // This link gives the client the entity's telephone, which the point's body carries as
        // bare digits: (42) 3232-4455 becomes 4232324455.
        executa("UPDATE ZELVA_FIN.CLIENTE SET ID_ENTIDADE = 9637 WHERE CODIGO_CLIENTE = 6313");
        // With 'U' the 36 boxes weigh 36 x 2.05 = 73.8 kg; without it they would count as 36 kg,
        // as the weight cases below show.
        executa("UPDATE ZELVA_MAT.UNIDADE_MEDIDA SET TIPO_UNIDADE = 'U' WHERE UNIDADE = 'CX'");
    }
};

// Follows one order from an empty registry to a marked order, then repeats the click to show that
// the stored ids alone hold back every request.
TEST_F(CadastroRavex, EnviaPedidosRegistersWhatRavexLacksAndMarksTheOrder)
{
    const auto t = tela();
    t->btnEnviaPedidosClick();
    const auto lista = pedidos();
    const QString log = t->memoRetorno->toPlainText();
    // The sequence matters because later requests quote earlier answers: 541 goes into the city
    // query, 7501 and 5411 into the point, 8103 into the order, 9501 into the items' address and
    // 9104 into the second item.
    EXPECT_EQ(alvos(lista), (QStringList{"POST /rx/grupos-referencia", "GET /rx/estados?sigla=PR&pais=Brasil",
                                         "GET /rx/cidades?estadoId=541&nome=Ponta%20Grossa",
                                         "POST /rx/pontos-referencia", "POST /rx/produtos", "POST /rx/pedidos",
                                         "POST /rx/pedidos/9501/itens", "POST /rx/pedidos/9501/itens"}))
        << log.toStdString();
    // An ASSERT rather than an EXPECT, because the lines below index the list up to 7 and would
    // read past its end if a request were missing.
    ASSERT_EQ(lista.size(), 8u);
    EXPECT_EQ(lista[0].body, R"({"nome":"Supermercado"})");
    // Every client goes as a person, its e-mail as its contact too.
    EXPECT_EQ(lista[3].body.toStdString(),
              R"({"codigo":"6313","tipoPessoa":"F","cnPjCpf":"99.222.333/0001-22","numeroIdentificacao":"9012345603",)"
              R"("nome":"Supermercado Tibagi Ltda","telefone":"4232324455","email":"compras@tibagi.example",)"
              R"("contato":"compras@tibagi.example","endereco":"Avenida Vicente Machado, 1420","complemento":"",)"
              R"("bairro":"Centro","cep":"84020110","latitude":"-25.097830","longitude":"-50.158214",)"
              R"("grupoReferenciaId":"7501","cidadeId":"5411"})");
    // The product keeps the workstation's decimal comma in "2,1", unlike the order and its items,
    // which write their decimals with a point.
    EXPECT_EQ(lista[4].body.toStdString(),
              R"({"codigo":"20314","descricao":"Hambúrguer bovino caixa 2 kg","unidade":"CX","pesoLiquido":"2",)"
              R"("pesoBruto":"2,1"})");
    // The order weighs its products together: 120 kg of the cut and 36
    // boxes of the burgers at their stock's 2.05 kg.
    const QString entrega = integracao::DataUtcIso8601(toQDateTime(EncodeDate(2026, 12, 17) + EncodeTime(7, 0, 0)));
    const QString emissao = integracao::DataUtcIso8601(toQDateTime(EncodeDate(2026, 12, 15) + EncodeTime(8, 30, 0)));
    // The body is compared as text, so member order and quoting count too. The weight is 120 + 36
    // x 2.05 = 193.80 and the value 120 x 38.9 + 36 x 21.25 = 4668 + 765 = 5433.
    EXPECT_EQ(lista[5].body.toStdString(),
              (QStringLiteral(R"({"numero":"500303","estimativaEntrega":")") + entrega
               + QStringLiteral(R"(","dataPedido":")") + emissao
               + QStringLiteral(R"(","pesoBruto":"193.80","pesoLiquido":"193.80","valorPedido":"5433",)"
                                R"("observacoes":"Entregar pela doca 2","unidadeId":"41","pontoReferenciaId":"8103"})"))
                  .toStdString());
    EXPECT_EQ(lista[6].body, R"({"quantidade":"120","valorUnitario":"38.9","produtoId":"9101"})");
    // Product 9104 was registered three requests earlier in this same run, so its fresh id must
    // already be at hand here.
    EXPECT_EQ(lista[7].body, R"({"quantidade":"36","valorUnitario":"21.25","produtoId":"9104"})");

    // Each id is kept on the row it describes: the group's on the client's type, the state's,
    // city's and point's on the client. An id not stored would leave an empty place between the
    // bars.
    EXPECT_EQ(valor("SELECT TC.ID_INTEGRACAO_RAVEX || '|' || C.ID_UF_RAVEX || '|' || C.ID_CIDADE_RAVEX || '|' ||"
                    " C.ID_INTEGRACAO_RAVEX FROM ZELVA_FIN.CLIENTE C, ZELVA_FIN.TIPO_CLIENTE TC"
                    " WHERE C.CODIGO_CLIENTE = 6313 AND TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"),
              "7501|541|5411|8103");
    // LISTAGG skips nulls, so an item left without its id would shorten the list instead of
    // leaving a gap; the order by item also proves that each id went to its own item.
    EXPECT_EQ(valor("SELECT P.ID_INTEGRACAO_RAVEX || '|' || (SELECT LISTAGG(I.ID_INTEGRACAO_RAVEX, ',')"
                    " WITHIN GROUP (ORDER BY I.SEQUENCIAL_ITEM_PEDIDO) FROM ZELVA_VEN.ITEM_PEDIDO I"
                    " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) || '|' ||"
                    " (SELECT ID_INTEGRACAO_RAVEX FROM ZELVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 6314)"
                    " FROM ZELVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 500303"),
              "9501|9601,9602|9104");
    EXPECT_EQ(valor("SELECT SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO FROM ZELVA_VEN.PEDIDO_INTEGRACAO"
                    " WHERE SEQUENCIAL_PEDIDO = 500303"),
              "FEAPI");
    EXPECT_TRUE(log.contains(QStringLiteral("Pedido 500303 integrado com sucesso..."))) << log.toStdString();

    // A second run finds everything registered and sends nothing.
    const auto antes = pedidos().size();
    // The click is repeated on another screen, so what it skips is decided by the ids in the
    // database and not by anything the first screen remembers.
    const auto outra = tela();
    outra->btnEnviaPedidosClick();
    EXPECT_EQ(pedidos().size(), antes);
    EXPECT_TRUE(outra->memoRetorno->toPlainText().contains(QStringLiteral("Cidade e Estado já parametrizados...")));
    // Still one row: the repeated run does not mark the order a second time.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 500303"), "1");
}

// The order's weight is what its products weigh together: a shipped
// item its weighed quantity unless it shipped by gross weight, else an
// item counted in units its stock's average (or the product's net) weight
// each, any other its quantity.
TEST_F(CadastroRavex, TheOrdersWeightIsItsProductsTogether)
{
    // The fields are pieces of SQL pasted into the updates below, which is why 'U' brings its own
    // quotes and NULL has none.
    const struct {
        const char* tipoCaixa;
        // Sets the cut, item 500311, whose ordered quantity is 120. A weighed 118.4 replaces it in
        // the third case, 118.4 + 73.8 = 192.20; a weighed zero, or mode 'B', leaves the 120.
        const char* cortePesado;
        // The stock's average for the burgers, item 500312. When it is NULL the product's net
        // weight of 2 kg takes its place: 120 + 36 x 2 = 192.00.
        const char* mediaCaixa;
        // Expected weight as sent, always with two decimals. When the boxes are not counted in
        // units they add their bare quantity: 120 + 36 = 156.00.
        const char* peso;
    } cases[] = {
        {"'U'", "EXPEDIDO = 0, QUANTIDADE_PESO = NULL, MODO_EMBARQUE = NULL", "2.05", "193.80"},
        {"NULL", "EXPEDIDO = 0, QUANTIDADE_PESO = NULL, MODO_EMBARQUE = NULL", "2.05", "156.00"},
        {"'U'", "EXPEDIDO = 1, QUANTIDADE_PESO = 118.4, MODO_EMBARQUE = NULL", "2.05", "192.20"},
        {"'U'", "EXPEDIDO = 1, QUANTIDADE_PESO = 0, MODO_EMBARQUE = 'L'", "2.05", "193.80"},
        {"NULL", "EXPEDIDO = 1, QUANTIDADE_PESO = 118.4, MODO_EMBARQUE = 'B'", "2.05", "156.00"},
        {"'U'", "EXPEDIDO = 0, QUANTIDADE_PESO = NULL, MODO_EMBARQUE = NULL", "NULL", "192.00"},
    };
    for (const auto& c : cases) {
        // The order and its items lose their ids before each case, or the click would find them
        // registered and send nothing to weigh.
        executa("UPDATE ZELVA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = NULL WHERE SEQUENCIAL_PEDIDO = 500303");
        executa("UPDATE ZELVA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = NULL WHERE SEQUENCIAL_PEDIDO = 500303");
        executa(QStringLiteral("UPDATE ZELVA_MAT.UNIDADE_MEDIDA SET TIPO_UNIDADE = %1 WHERE UNIDADE = 'CX'")
                    .arg(QLatin1String(c.tipoCaixa))
                    .toUtf8()
                    .constData());
        executa(QStringLiteral("UPDATE ZELVA_VEN.ITEM_PEDIDO SET %1 WHERE SEQUENCIAL_ITEM_PEDIDO = 500311")
                    .arg(QLatin1String(c.cortePesado))
                    .toUtf8()
                    .constData());
        executa(QStringLiteral(
                    "UPDATE ZELVA_VEN.ITEM_PEDIDO SET PESO_MEDIO_ESTOQUE = %1 WHERE SEQUENCIAL_ITEM_PEDIDO = 500312")
                    .arg(QLatin1String(c.mediaCaixa))
                    .toUtf8()
                    .constData());
        const auto t = tela();
        t->btnEnviaPedidosClick();
        QJsonObject corpo;
        // The request list grows from case to case, and the client and product are registered in
        // the first one only, so the order has no fixed position. Overwriting corpo at each match
        // leaves the latest order's body.
        for (const Request& r : pedidos())
            if (r.target == "/rx/pedidos")
                corpo = QJsonDocument::fromJson(r.body).object();
        EXPECT_EQ(corpo.value(QStringLiteral("pesoBruto")).toString().toStdString(), c.peso)
            << c.tipoCaixa << " " << c.cortePesado << " " << c.mediaCaixa;
        // Gross and net weight are expected to be the same figure: the order makes no difference
        // between the two.
        EXPECT_EQ(corpo.value(QStringLiteral("pesoLiquido")).toString().toStdString(), c.peso);
    }
}

// An order delivered at a place of another state keeps that place's state
// and city ids on the place, not on the client.
TEST_F(CadastroRavex, ADeliveryPlaceOfItsOwnStateTakesTheIds)
{
    executa(
        "INSERT INTO ZELVA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, CEP, ENDERECO,"
        " NUMERO, BAIRRO, CIDADE, UF, LATITUDE, LONGITUDE) VALUES (6313, 6313, 'FILIAL', '89201-000',"
        " 'Rua do Príncipe', '330', 'Centro', 'São Bento do Sul', 'SC', '-26.250110', '-49.380120')");
    // Pointing the order at this place is what turns the look-ups from the client's PR to the
    // place's SC.
    executa("UPDATE ZELVA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 6313 WHERE SEQUENCIAL_PEDIDO = 500303");
    const auto t = tela();
    t->btnEnviaPedidosClick();
    const QStringList lista = alvos(pedidos());
    EXPECT_TRUE(lista.contains(QStringLiteral("GET /rx/estados?sigla=SC&pais=Brasil")))
        << lista.join(u'\n').toStdString();
    // Spaces and accented letters must be percent-encoded as UTF-8, so "São" travels as S%C3%A3o.
    EXPECT_TRUE(lista.contains(QStringLiteral("GET /rx/cidades?estadoId=541&nome=S%C3%A3o%20Bento%20do%20Sul")))
        << lista.join(u'\n').toStdString();
    EXPECT_EQ(valor("SELECT ID_UF_RAVEX || '|' || ID_CIDADE_RAVEX FROM ZELVA_FIN.LOCAL_ENTREGA"
                    " WHERE SEQUENCIAL_LOCAL_ENTREGA = 6313"),
              "541|5411");
    // TO_CHAR comes before NVL because the columns are numeric and Oracle could not turn '-' into
    // a number.
    EXPECT_EQ(valor("SELECT NVL(TO_CHAR(ID_UF_RAVEX), '-') || '|' || NVL(TO_CHAR(ID_CIDADE_RAVEX), '-')"
                    " FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 6313"),
              "-|-");
}

// An item refused with a success status ends the run without a word: the
// order is not marked.
TEST_F(CadastroRavex, ARefusedItemEndsTheRunSilently)
{
    // Only the items' address is overridden, so the client, product and order still register and
    // the run gets as far as its first item.
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.target == "/rx/pedidos/9501/itens")
            return json(200, R"({"success": false, "message": "produto bloqueado"})");
        return cadastro(r);
    };
    const auto t = tela();
    t->btnEnviaPedidosClick();
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_EQ(alvos(pedidos()).last(), QStringLiteral("POST /rx/pedidos/9501/itens"));
    // The order has two items but the address is called once: after the first refusal the second
    // item is not tried.
    EXPECT_EQ(alvos(pedidos()).count(QStringLiteral("POST /rx/pedidos/9501/itens")), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("produto bloqueado"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("integrado com sucesso"))) << log.toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 500303"), "0");
}

// A client whose city Ravex does not know is not sent: the point would go
// without a city.
TEST_F(CadastroRavex, AClientWithoutACityAtRavexIsNotSent)
{
    // Group and state still succeed through cadastro, which puts the failure exactly at the city.
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.target.startsWith("/rx/cidades?"))
            return json(200, R"({"success": false, "message": "cidade não encontrada"})");
        return cadastro(r);
    };
    const auto t = tela();
    t->btnEnviaPedidosClick();
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Cidade não encontrada"))) << log.toStdString();
    EXPECT_TRUE(
        log.contains(QStringLiteral("cidadeId não encontrada, verifique se a cidade informada do cliente "
                                    "possui cadastro na plataforma Ravex e envie novamente.")))
        << log.toStdString();
    EXPECT_FALSE(alvos(pedidos()).contains(QStringLiteral("POST /rx/pontos-referencia")));
    // The failed look-up is filed under the point's resource, the step it held back, so this is
    // where to search for it in the log.
    EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R"
                    " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                    " AND R.NOME_RECURSO = 'enviarPontoReferencia'"),
              "Envio de Ponto de Referência Pendente INCLUSÃO");
}

// The vehicle's body needs the ids of its kind and its carrier, so those two requests come first;
// the three ids then land on the kind's, the owner's and the vehicle's rows.
TEST_F(CadastroRavex, EnviaCargaRegistersTheKindTheCarrierAndTheVehicle)
{
    const auto t = tela();
    t->btnEnviaCargaClick();
    const auto lista = pedidos();
    EXPECT_EQ(alvos(lista), (QStringList{"POST /rx/tipos-veiculo", "GET /rx/transportadoras/documento/66444555000130",
                                         "POST /rx/veiculos"}))
        << t->memoRetorno->toPlainText().toStdString();
    ASSERT_EQ(lista.size(), 3u);
    // "peso" carries the cubic capacity and "cubagem" the weight; the kind
    // takes its numbers as the workstation writes them, the vehicle some
    // with a point.
    EXPECT_EQ(lista[0].body, R"({"nome":"Transportes Campos Gerais Ltda","peso":"90","cubagem":"27000",)"
                             R"("tara":"7500,5","descricao":"","ehCavalo":false})");
    EXPECT_EQ(lista[2].body, R"({"transportadoraId":"6601","tipoVeiculoId":"6701","frota":"F-305","placa":"QRS-2J34",)"
                             R"("peso":"90","cubagem":"27000","tara":"7500.5","eixos":"3","spot":false,)"
                             R"("estrangeiro":false})");
    EXPECT_EQ(valor("SELECT T.ID_INTEGRACAO_RAVEX || '|' || P.ID_INTEGRACAO_RAVEX || '|' || E.ID_INTEGRACAO_RAVEX"
                    " FROM ZELVA_FRO.EQUIPAMENTO E, ZELVA_FRO.TIPO_FROTA T, ZELVA_FRO.PROPRIETARIO P"
                    " WHERE E.CODIGO_EQUIPAMENTO = 6305 AND T.ID_TIPO_FROTA = E.ID_TIPO_FROTA"
                    " AND P.ID_PROPRIETARIO = E.CODIGO_PROPRIETARIO"),
              "6701|6601|6605");
    // The flag tells that the carrier was found; the test of the unknown carrier expects the
    // opposite.
    EXPECT_TRUE(t->vExisteTransportadora);
}

// Only wheel types "05" and "02" give two axles; the other three tried here give three.
TEST_F(CadastroRavex, TheVehiclesAxlesFollowItsWheelType)
{
    const struct {
        const char* tipo;
        const char* eixos;
    } cases[] = {{"05", "2"}, {"02", "2"}, {"00", "3"}, {"01", "3"}, {"03", "3"}};
    for (const auto& c : cases) {
        // Just the vehicle's id is cleared, which is enough to have it sent again; the kind keeps
        // the id from the first pass.
        executa(QStringLiteral("UPDATE ZELVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = NULL, TIPO_RODADO = '%1'"
                               " WHERE CODIGO_EQUIPAMENTO = 6305")
                    .arg(QLatin1String(c.tipo))
                    .toUtf8()
                    .constData());
        const auto t = tela();
        t->btnEnviaCargaClick();
        const auto lista = pedidos();
        ASSERT_FALSE(lista.empty()) << c.tipo;
        // The list holds the requests of earlier passes too, but the vehicle goes last in each
        // one, so back() is the vehicle of the current wheel type.
        EXPECT_EQ(QJsonDocument::fromJson(lista.back().body).object().value(QStringLiteral("eixos")).toString(),
                  QString::fromLatin1(c.eixos))
            << c.tipo;
    }
}

// A carrier Ravex does not know is no failure: the vehicle goes without it.
TEST_F(CadastroRavex, AnUnknownCarrierIsToldAndTheVehicleStillGoes)
{
    // With its id already stored the kind is not registered again, which leaves only the carrier's
    // look-up and the vehicle to be seen.
    executa("UPDATE ZELVA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = 6701 WHERE ID_TIPO_FROTA = 6305");
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.target.startsWith("/rx/transportadoras/"))
            return json(200, R"({"success": false, "message": "não encontrada"})");
        return cadastro(r);
    };
    const auto t = tela();
    t->btnEnviaCargaClick();
    EXPECT_EQ(alvos(pedidos()), (QStringList{"GET /rx/transportadoras/documento/66444555000130", "POST /rx/veiculos"}));
    EXPECT_FALSE(t->vExisteTransportadora);
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Transportadora não localizada")));
    // The member must be there with an empty string: a body without it would yield an undefined
    // value, and the comparison would fail.
    EXPECT_EQ(QJsonDocument::fromJson(pedidos().back().body).object().value(QStringLiteral("transportadoraId")),
              QJsonValue(QString()));
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_RAVEX FROM ZELVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 6305"), "6605");
}

// A refused vehicle ends "Envia Carga" with its line and a row of the
// button's handler.
TEST_F(CadastroRavex, ARefusedVehicleIsLoggedByTheButton)
{
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.target == "/rx/veiculos")
            return json(200, R"({"success": false, "message": "placa duplicada"})");
        return cadastro(r);
    };
    const auto t = tela();
    t->btnEnviaCargaClick();
    // The line quotes Ravex's answer whole, as raw JSON, and not just its message.
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral(
        R"(Atenção! Falha no Envio do Veículo - {"success": false, "message": "placa duplicada"}, verifique no )"
        R"(console de integração)")))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R"
                    " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'enviarVeiculo'"),
              "Envio de Veículo Pendente INCLUSÃO");
    // The id stays null after the refusal, so the vehicle still counts as not registered.
    EXPECT_EQ(valor("SELECT NVL(TO_CHAR(ID_INTEGRACAO_RAVEX), '-') FROM ZELVA_FRO.EQUIPAMENTO"
                    " WHERE CODIGO_EQUIPAMENTO = 6305"),
              "-");
}

}  // namespace
}  // namespace zelva
