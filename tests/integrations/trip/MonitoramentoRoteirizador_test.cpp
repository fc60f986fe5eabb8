/*
 * Runs the trip screen's import of planned routes and its cancelling of a route against canned
 * replies, then checks the requests sent, the screen's log and the database rows. A test fills the
 * route list and the orders of each route first, then processa() opens a screen and clicks its
 * button, and the handler set in SetUp answers from those two members. The import pointer, a date
 * and time kept as text in the database, ties the tests together: it moves on after an import that
 * ran through and keeps its old value after a failed or refused one. The tests that import more
 * than once share the database rows between their runs, so they reset what would disturb the next
 * run.
 */
#include <gtest/gtest.h>

#include "frame/text/UrlText.h"
#include "integrations/trip/RavexRegras.h"
#include "integrations/trip/TelaMonitoramento.h"

namespace zelva {
namespace {

using namespace test;

// The optimiser's answers: the routes of the window, and each route's
// orders, as the test sets them.
class Roteirizador : public TelaMonitoramento {
protected:
    void SetUp() override
    {
        TelaMonitoramento::SetUp();
        // The handler captures the fixture, not the replies, so it reads rotas and itens when a
        // request arrives. A test can therefore change them between two imports without setting
        // the handler again.
        ravex.desvio = [this](const Request& r) -> std::optional<Reply> {
            const QByteArray alvo = r.method + ' ' + r.target;
            // The character after "rotas" tells the two requests apart: a question mark opens the
            // query of the route list, a slash leads to the orders of one route. The dates in the
            // query are not looked at, so the same routes come back for whatever window is asked.
            if (alvo.startsWith("GET /rx/roteirizador/rotas?"))
                return rotas;
            if (alvo.startsWith("GET /rx/roteirizador/rotas/") && alvo.endsWith("/itens")) {
                // Cuts the route id out of the request: 27 is the length of the "GET
                // /rx/roteirizador/rotas/" prefix and 6 that of "/itens". For R-9001 the text has
                // 39 characters, and the 6 from position 27 are the id. Both numbers must follow
                // if the path changes.
                const QByteArray rota = alvo.mid(27, alvo.size() - 27 - 6);
                const auto it = itens.find(rota);
                // A route whose orders the test did not set gets a 404, not an empty list, so a
                // forgotten entry shows up as a failed request.
                return it == itens.end() ? json(404, R"({"success": false})") : it->second;
            }
            // No value means this handler has no reply of its own for the request.
            return std::nullopt;
        };
    }

    // Builds one route as JSON text. The metres go in without quotes and so must be a valid JSON
    // number, while id and plate are quoted here and must not contain characters that JSON
    // escapes.
    static QByteArray rota(const char* id, const char* metros, const char* placa)
    {
        return QByteArray(R"({"id": ")") + id + R"(", "distanciaAjustadaemMetros": )" + metros
               + R"(, "veiculo": {"Placa": ")" + placa + R"("}})";
    }
    // Builds the orders reply of one route, numbering the loading order from 1 in the order given:
    // {"500304", "500303"} gives 500304 the place 1 and 500303 the place 2. An empty list gives a
    // successful reply with an empty "data".
    static Reply pedidosDaRota(std::initializer_list<const char*> pedidos)
    {
        QByteArray corpo = R"({"success": true, "data": [)";
        int ordem = 0;
        for (const char* p : pedidos) {
            // Tests the old value and then counts up, so the first order gets no comma before it
            // and the number written below already starts at 1.
            if (ordem++)
                corpo += ',';
            corpo += QByteArray(R"({"pedido": {"numero": )") + p + R"(, "ordemCarregamento": )"
                     + QByteArray::number(ordem) + "}}";
        }
        return json(200, corpo + "]}");
    }
    // Replaces the whole route list, so routes of an earlier call are gone, while the entries in
    // itens stay.
    void responde(const QList<QByteArray>& lista)
    {
        rotas = json(200, R"({"success": true, "data": [)" + lista.join(',') + "]}");
    }

    // Opens a new screen for each import and hands it to the caller, who needs it alive to read
    // memoRetorno afterwards.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> processa()
    {
        auto t = tela();
        t->btnProcessaRetornoClick();
        return t;
    }
    // Reads the pointer as the text stored, "14/12/2026 18:00:00" before an import has moved it.
    // Tests that expect no change compare the whole text; those that expect a move compare the
    // first 16 characters, which leaves the seconds out.
    std::string ponteiro()
    {
        return valor(
            "SELECT PONTEIRO_INTEGRACAO FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 630319");
    }

    // The default is a successful reply without routes, so a test that sets nothing runs the empty
    // import.
    Reply rotas = json(200, R"({"success": true, "data": []})");
    std::map<QByteArray, Reply> itens;
};

TEST_F(Roteirizador, ARouteBecomesAReleasedListWithItsOrders)
{
    responde({rota("R-9001", "12345", "QRS 2J34")});
    itens["R-9001"] = pedidosDaRota({"500303"});
    const auto t = processa();
    const QString log = t->memoRetorno->toPlainText();

    // The window runs from the last import to the end of today, as UTC.
    const QString inicio = integracao::DataUtcIso8601(toQDateTime(EncodeDate(2026, 12, 14) + EncodeTime(18, 0, 0)));
    const QString fim = integracao::DataUtcIso8601(toQDateTime(EncodeDate(2026, 12, 16)));
    EXPECT_EQ(alvos(pedidos()),
              (QStringList{QStringLiteral("GET /rx/roteirizador/rotas?pDataInicial=") + CodificaURL(inicio)
                               + QStringLiteral("&pDataFinal=") + CodificaURL(fim),
                           QStringLiteral("GET /rx/roteirizador/rotas/R-9001/itens")}))
        << log.toStdString();

    // The 12345 metres of the route are stored as 12.345 km, both as final and as planned
    // distance, with the initial one at 0. The "100" is three flags side by side: released, not
    // dispatched, not for export.
    EXPECT_EQ(valor("SELECT SEQUENCIAL_ROMANEIO || '|' || CODIGO_EMPRESA || '|' || ID_INTEGRACAO_RAVEX || '|' ||"
                    " CODIGO_VEICULO || '|' || KM_FINAL || '|' || KM_TOTAL_VIAGEM_ROTEIRIZACAO || '|' || KM_INICIAL"
                    " || '|' || LIBERADO || EXPEDIDO || EXPORTACAO || '|' || TIPO_TRANSPORTE || '|' || FRETE || '|' ||"
                    " CODIGO_MODALIDADE_FRETE || '|' || LOCAL_EXPEDICAO || '|' || USUARIO_VISTO || '|' ||"
                    " TO_CHAR(DATA_SAIDA, 'DD/MM/YYYY') FROM ZELVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'R-9001'"),
              "900001|4|R-9001|6305|12.345|12.345|0|100|PR|E|1|L|ZELVA|15/12/2026")
        << log.toStdString();
    // Goes from the list to the return record and from there to its order line, so a wrong link
    // between the three tables gives no row and fails. The plate is kept with its blank, as the
    // service sent it.
    EXPECT_EQ(valor("SELECT H.NOME_ARQUIVO || '|' || H.SITUACAO || '|' || H.CODIGO_EMPRESA || '|' || P.PLACA || '|' ||"
                    " P.ORDEM_CARREGAMENTO || '|' || P.SEQUENCIAL_PEDIDO"
                    " FROM ZELVA_VEN.RETORNO_ROTEIRIZADOR H, ZELVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO P,"
                    " ZELVA_VEN.ROMANEIO R WHERE R.ID_INTEGRACAO_RAVEX = 'R-9001'"
                    " AND H.ID_RETORNO_ROTEIRIZADOR = R.ID_RETORNO_ROTEIRIZADOR"
                    " AND P.ID_RETORNO_ROTEIRIZADOR = H.ID_RETORNO_ROTEIRIZADOR"),
              "Retorno Integração RAVEX|F|4|QRS 2J34|1|500303");
    // The link is also written on the order itself, with the number of the new list and the user
    // who put it there.
    EXPECT_EQ(valor("SELECT SEQUENCIAL_ROMANEIO || '|' || USUARIO_INCLUSAO_ROMANEIO FROM ZELVA_VEN.PEDIDO"
                    " WHERE SEQUENCIAL_PEDIDO = 500303"),
              "900001|ZELVA");
    EXPECT_TRUE(log.contains(QStringLiteral("Roteirização id: R-9001 concluída..."))) << log.toStdString();
    // The pointer takes the time of the import, 09:30 on the 15th, and not the end of the window
    // asked for, which is midnight. Routes planned later that day thus fall into the next window.
    EXPECT_EQ(ponteiro().substr(0, 16), "15/12/2026 09:30");
    EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R"
                    " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'obterRotas'"),
              "Roteirização id: R-9001 concluída... INCLUSÃO");
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// A plate written with a hyphen, a blank or neither finds the same truck.
TEST_F(Roteirizador, EveryPlateSpellingFindsTheSameVehicle)
{
    const struct {
        const char* rota;
        const char* placa;
    } cases[] = {{"R-1", "QRS-2J34"}, {"R-2", "QRS 2J34"}, {"R-3", "QRS2J34"}};
    for (const auto& c : cases) {
        // Takes the order off the list the case before put it on, so each spelling starts with a
        // free order. The route ids differ for a like reason: a route that already has a list is
        // not imported again.
        executa("UPDATE ZELVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = 500303");
        responde({rota(c.rota, "800", c.placa)});
        itens[c.rota] = pedidosDaRota({"500303"});
        const auto t = processa();
        // 800 metres are stored as 0.8 km. Multiplying by 1000 in the query gives the whole number
        // 800, so the comparison does not depend on how the database writes a decimal fraction.
        EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO_VEICULO || '|' || KM_FINAL * 1000 FROM ZELVA_VEN.ROMANEIO"
                                       " WHERE ID_INTEGRACAO_RAVEX = '%1'")
                            .arg(QLatin1String(c.rota))),
                  "6305|800")
            << c.placa << "\n"
            << t->memoRetorno->toPlainText().toStdString();
    }
}

// A reply without routes imports nothing, and the window moves on.
TEST_F(Roteirizador, NoRouteMovesTheWindowOn)
{
    const auto t = processa();
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Nenhuma Roteirização Disponível...")));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX IS NOT NULL"), "0");
    EXPECT_EQ(ponteiro().substr(0, 16), "15/12/2026 09:30");
    // An empty import still leaves one log row. With no route to name, the id in its text is
    // empty, hence the two blanks after "id:".
    EXPECT_EQ(valor("SELECT COUNT(*) || '|' || MAX(IDENTIFICADOR) FROM ZELVA_MAT.INTEGRACAO_LOG L,"
                    " ZELVA_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                    " AND R.NOME_RECURSO = 'obterRotas'"),
              "1|Roteirização id:  concluída... INCLUSÃO");
}

// A cancelled order is skipped with its line and the import goes on; an
// order of another company is refused and the import ends after its route,
// the window left where it was.
TEST_F(Roteirizador, CancelledOrdersAreSkippedAndForeignOnesEndTheImport)
{
    // The state 'R' is what makes the import treat this order as cancelled; its company is 4, the
    // same as that of the lists, so it is not refused as foreign.
    executa(
        "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, TIPO_PEDIDO, VALOR_TOTAL,"
        " SITUACAO) VALUES (500304, 4, 6313, 'V', 100, 'R')");
    responde({rota("R-10", "1000", "QRS2J34")});
    // The cancelled order comes first on purpose of the check: only if the loop goes on past it
    // does 500303 get its list.
    itens["R-10"] = pedidosDaRota({"500304", "500303"});
    const auto t = processa();
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("O Pedido 500304 está cancelado e não será vinculado ao Romaneio 900001")))
        << log.toStdString();
    EXPECT_EQ(valor("SELECT SEQUENCIAL_ROMANEIO FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 500303"), "900001");
    EXPECT_EQ(
        valor("SELECT NVL(TO_CHAR(SEQUENCIAL_ROMANEIO), '-') FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 500304"),
        "-");
    // A skipped order does not count as a failure, so the pointer moves as in a clean import.
    EXPECT_EQ(ponteiro().substr(0, 16), "15/12/2026 09:30");

    // The first import has moved the pointer, so it is put back to give the second one a known
    // value that must stay unchanged.
    executa(
        "UPDATE ZELVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '14/12/2026 18:00:00'"
        " WHERE ID_INTEGRACAO_RECURSO = 630319");
    responde({rota("R-11", "1000", "QRS2J34"), rota("R-12", "1000", "QRS2J34")});
    itens["R-11"] = pedidosDaRota({"500101"});
    itens["R-12"] = pedidosDaRota({});
    const auto outra = processa();
    const QString log2 = outra->memoRetorno->toPlainText();
    EXPECT_TRUE(log2.contains(QStringLiteral("Pedido não é da empresa corrente"))) << log2.toStdString();
    // The refusal in R-11 stops the loop over the routes before R-12, whose orders are not even
    // asked for.
    EXPECT_FALSE(alvos(pedidos()).contains(QStringLiteral("GET /rx/roteirizador/rotas/R-12/itens")));
    // The list of R-11 is written before its orders are checked and stays although its only order
    // was refused.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'R-11'"), "1");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'R-12'"), "0");
    // The foreign order keeps list 5001, the one it was on, and is not moved to the new list.
    EXPECT_EQ(valor("SELECT SEQUENCIAL_ROMANEIO FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 500101"), "5001");
    EXPECT_EQ(ponteiro(), "14/12/2026 18:00:00");
}

// A window fetched again brings its earlier routes back: a route that has
// its list already is not imported twice.
TEST_F(Roteirizador, ARouteFetchedAgainWritesNoSecondList)
{
    responde({rota("R-20", "5000", "QRS2J34")});
    itens["R-20"] = pedidosDaRota({"500303"});
    (void)processa();
    // The replies are unchanged, so the second import receives R-20 again although the pointer has
    // moved on in between.
    const auto t = processa();
    EXPECT_TRUE(
        t->memoRetorno->toPlainText().contains(QStringLiteral("Roteirização id: R-20 já importada no romaneio 900001")))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'R-20'"), "1");
    // Counts the whole table, so a second return record without a list of its own would be noticed
    // too.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.RETORNO_ROTEIRIZADOR"), "1");
    EXPECT_EQ(alvos(pedidos()).count(QStringLiteral("GET /rx/roteirizador/rotas/R-20/itens")), 1);
}

// Both failures leave the window and the lists alone but are reported differently: a 404 is logged
// as pending on the client side with no failure line on the screen, a 500 as pending on the server
// side with one.
TEST_F(Roteirizador, AFailedFetchKeepsTheWindow)
{
    const struct {
        int status;
        const char* linha;
        const char* situacao;
    } cases[] = {
        {404, nullptr, "Integração Pendente (Cliente)|Rotas Pendente INCLUSÃO"},
        {500, "Atenção! Falha na Atualização de Rotas",
         "Integração Pendente (Servidor)|Atualização de Rotas Pendente INCLUSÃO"},
    };
    for (const auto& c : cases) {
        // The query below expects the row of the current case, so the row written by the case
        // before has to go.
        executa("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG");
        rotas = json(c.status, R"({"success": false})");
        const auto t = processa();
        const QString log = t->memoRetorno->toPlainText();
        if (c.linha)
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.linha))) << c.status << "\n" << log.toStdString();
        else
            EXPECT_FALSE(log.contains(QStringLiteral("Falha na Atualização de Rotas"))) << log.toStdString();
        EXPECT_EQ(ponteiro(), "14/12/2026 18:00:00") << c.status;
        EXPECT_EQ(valor("SELECT SITUACAO || '|' || IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG L,"
                        " ZELVA_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                        " AND R.NOME_RECURSO = 'obterRotas' ORDER BY L.ID_INTEGRACAO_LOG"),
                  c.situacao)
            << c.status;
        EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX IS NOT NULL"), "0");
    }
}

// A truck the fleet does not know leaves an inconsistency and no list.
TEST_F(Roteirizador, AnUnknownPlateIsAnInconsistency)
{
    responde({rota("R-30", "1000", "ZZZ-9Z99")});
    itens["R-30"] = pedidosDaRota({"500303"});
    const auto t = processa();
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Falha na Atualização de Rotas"))) << log.toStdString();
    // The inconsistency carries the number 900001 although no list with that number is written.
    // The plate is kept with its hyphen, and the order is 0.
    EXPECT_EQ(valor("SELECT SEQUENCIAL_ROMANEIO || '|' || DESCRICAO_INCONSISTENCIA || '|' || PLACA || '|' ||"
                    " CODIGO_EMPRESA || '|' || SEQUENCIAL_PEDIDO FROM ZELVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"),
              "900001|Veículo não cadastrado.|ZZZ-9Z99|4|0");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 900001"), "0");
    // The vehicle is looked up before the orders, so an unknown plate ends the route without a
    // second request.
    EXPECT_FALSE(alvos(pedidos()).contains(QStringLiteral("GET /rx/roteirizador/rotas/R-30/itens")));
    EXPECT_EQ(ponteiro(), "14/12/2026 18:00:00");
}

TEST_F(Roteirizador, CancelarRotasCancelsTheReturnAndItsOrders)
{
    // Replaces the handler of the fixture, so the route replies are not served here; both
    // cancelling requests get the same successful answer.
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.method == "PUT")
            return json(200, R"({"success": true, "data": "Roteirização 321 cancelada"})");
        return std::nullopt;
    };
    const auto t = tela();
    // The two fields stand in for an earlier import: 321 goes into the request paths and 6305
    // becomes the key of the log rows.
    t->vidRetornoRoteirizador = 321;
    t->vCodigoEquipamento = 6305;
    t->btnCancelaRotaClick();
    // The route is cancelled first and its orders second, each by its own request.
    EXPECT_EQ(alvos(pedidos()),
              (QStringList{"PUT /rx/roteirizador/321/cancelar", "PUT /rx/roteirizador/321/pedidos/cancelar"}));
    EXPECT_EQ(pedidos().front().body, "{}");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Roteirização Cancelada com sucesso...")));
    // The reply's "data" names the rows, read as the field search reads
    // every answer: in ASCII.
    EXPECT_EQ(valor("SELECT COUNT(*) || '|' || MAX(IDENTIFICADOR) || '|' || MAX(CHAVE) FROM ZELVA_MAT.INTEGRACAO_LOG"
                    " WHERE CHAVE = '6305'"),
              "2|Roteiriza??o 321 cancelada INCLUSÃO|6305");

    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        // The longer path has to be tested first, since the general PUT branch below would answer
        // it with success as well.
        if (r.method == "PUT" && r.target.endsWith("/pedidos/cancelar"))
            return json(200, R"({"success": false, "message": "pedidos já faturados"})");
        if (r.method == "PUT")
            return json(200, R"({"success": true, "data": "ok"})");
        return std::nullopt;
    };
    t->btnCancelaRotaClick();
    const QString log = t->memoRetorno->toPlainText();
    // The refusal comes with status 200, so it is the "success" field that counts. The line shows
    // the raw reply with its accents, unlike the log row above.
    EXPECT_TRUE(log.contains(QStringLiteral(
        R"(Atenção! Falha na Atualização do Veículo - {"success": false, "message": "pedidos já faturados"})")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - "))) << log.toStdString();
}

}  // namespace
}  // namespace zelva
