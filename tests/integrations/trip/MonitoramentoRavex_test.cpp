/*
 * Drives the sending and cancelling of a loaded list's trip against a fake Ravex. The sending goes
 * down four layers, trip, deliveries, notes and items, and the id each answer brings is stored in
 * the database and built into the address of the layer below. idsRavex() reads those stored ids
 * back as one text, layers parted by bars and '-' for an id that is missing, which lets a test see
 * at once how far a run got. Tests bend single answers through ravex.desvio; requests it returns
 * no value for get the fake's ordinary answer.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "integrations/trip/RavexRegras.h"
#include "integrations/trip/TelaMonitoramento.h"

namespace zelva {
namespace {

using namespace test;

using MonitoramentoRavex = TelaMonitoramento;

// A stored id is what marks a layer as sent, so the first run fills all four layers and the second
// may ask Ravex but must not create anything.
TEST_F(MonitoramentoRavex, EnviaStoresEachLayerOnceAndASecondEnviaPostsNothing)
{
    const auto t = tela();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Integração Monioramento de Viagem - Ravex"));
    EXPECT_EQ(t->vIdApi, 6303);
    t->btn_EnviaClick();
    const QString log = t->memoRetorno->toPlainText();
    // Trip and deliveries are each looked up before being created; notes and items are posted with
    // no look-up. The deliveries all go before the first note, because a note's address contains
    // its delivery's id.
    EXPECT_EQ(
        alvos(pedidos()),
        (QStringList{
            "GET /rx/viagens-faturadas/identificador/5003", "POST /rx/viagens-faturadas",
            "GET /rx/viagens-faturadas/7001/entregas/ponto-referencia/8102", "POST /rx/viagens-faturadas/7001/entregas",
            "GET /rx/viagens-faturadas/7001/entregas/ponto-referencia/8101", "POST /rx/viagens-faturadas/7001/entregas",
            "POST /rx/viagens-faturadas/7001/entregas/7102/notas-fiscais",
            "POST /rx/viagens-faturadas/7001/entregas/7102/notas-fiscais/7201/itens",
            "POST /rx/viagens-faturadas/7001/entregas/7102/notas-fiscais/7201/itens",
            "POST /rx/viagens-faturadas/7001/entregas/7102/notas-fiscais/7201/itens",
            "POST /rx/viagens-faturadas/7001/entregas/7101/notas-fiscais",
            "POST /rx/viagens-faturadas/7001/entregas/7101/notas-fiscais/7202/itens",
            "POST /rx/viagens-faturadas/7001/entregas/7101/notas-fiscais/7202/itens",
            "POST /rx/viagens-faturadas/7001/entregas/7101/notas-fiscais/7202/itens"}))
        << log.toStdString();
    // The order loaded last is delivered first; each note goes under its
    // own order's delivery.
    EXPECT_EQ(idsRavex(), "7001|7102,7101|7201,7202|7301,7302,7303,7304,7305,7306") << log.toStdString();
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Notas Fiscal Concluída"))) << log.toStdString();
    EXPECT_FALSE(t->vErro);
    // The token, the trip, two deliveries, two notes and six items; the
    // look-ups that found nothing leave no row.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE SITUACAO = 'Integração Concluida'"), "12");
    // The same count without the filter proves that no row of another state was written, failures
    // included.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "12");
    // NVL makes an empty CHAVE visible as '-'.
    EXPECT_EQ(valor("SELECT IDENTIFICADOR || '|' || NVL(CHAVE, '-') FROM ZELVA_MAT.INTEGRACAO_LOG L,"
                    " ZELVA_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                    " AND R.NOME_RECURSO = 'enviarViagemFaturada'"),
              "Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO|-");

    // The token went in the headers only; neither it nor the password is
    // kept anywhere.
    const QString guardado = tudoGuardado(*t);
    EXPECT_FALSE(guardado.contains(QLatin1String(kToken))) << guardado.toStdString();
    EXPECT_FALSE(guardado.contains(QLatin1String("senha-demo-ravex"))) << guardado.toStdString();
    // The network log is searched as well, line by line, since an address or header written there
    // would give the token away just as a table would.
    for (const QString& linha : netLog.lines) {
        EXPECT_FALSE(linha.contains(QLatin1String(kToken))) << linha.toStdString();
        EXPECT_FALSE(linha.contains(QLatin1String("senha-demo-ravex"))) << linha.toStdString();
    }

    // The list of requests keeps growing, so its size now marks where the second run's begin.
    const auto antes = pedidos().size();
    const auto outra = tela();
    outra->btn_EnviaClick();
    const auto depois = pedidos();
    QStringList segunda;
    for (auto p = depois.begin() + qsizetype(antes); p != depois.end(); ++p)
        segunda << QString::fromUtf8(p->method + ' ' + p->target);
    // The trip and the deliveries are looked up again, with 7001 in the address, but no POST
    // follows; the notes and items are skipped without any request.
    EXPECT_EQ(segunda, (QStringList{"GET /rx/viagens-faturadas/identificador/5003",
                                    "GET /rx/viagens-faturadas/7001/entregas/ponto-referencia/8102",
                                    "GET /rx/viagens-faturadas/7001/entregas/ponto-referencia/8101"}));
    const QString log2 = outra->memoRetorno->toPlainText();
    // One line for each layer, as a sample: the screen has to say why it sent nothing.
    for (const char* linha :
         {"Viagem já está integrado com Ravex", "Entrega do pedido: 500302 já está integrado com Ravex",
          "Nota Fiscal Documento: 80301 Série: 1 já está integrado com Ravex",
          "Item Nota Fiscal: 5003023 já está integrado com Ravex"})
        EXPECT_TRUE(log2.contains(QString::fromUtf8(linha))) << linha << "\n" << log2.toStdString();
    EXPECT_TRUE(log2.trimmed().endsWith(QStringLiteral("Notas Fiscal Concluída"))) << log2.toStdString();
    // The second run must leave the ids as they were, neither cleared nor replaced.
    EXPECT_EQ(idsRavex(), "7001|7102,7101|7201,7202|7301,7302,7303,7304,7305,7306");
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// Each layer's body in the order and form Ravex reads it: numbers as the
// workstation writes them, "point" ones with a decimal point, dates the UTC
// instant; a note carries its CT-e only when it has one.
TEST_F(MonitoramentoRavex, BodiesOfTheFourLayers)
{
    // With these two ids stored beforehand the trip can name its vehicle and carrier: 6605 becomes
    // veiculoId, and 6601 both transportadoraId and cooperativaId.
    executa("UPDATE ZELVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = 6605 WHERE CODIGO_EQUIPAMENTO = 6305");
    executa("UPDATE ZELVA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = 6601 WHERE ID_PROPRIETARIO = 6301");
    const auto t = tela();
    t->btn_EnviaClick();
    const auto lista = pedidos();
    // The bodies are picked by position: 1 is the trip, 3 the first delivery, 6 and 10 the notes,
    // 7 and 8 the first note's first two items. A run of another length would shift them all,
    // hence the ASSERT.
    ASSERT_EQ(lista.size(), 14u) << t->memoRetorno->toPlainText().toStdString();
    // This local name hides, within this test, the servidor that the last test asks for its
    // requests.
    const TDateTime servidor = EncodeDate(2026, 12, 15) + EncodeTime(9, 30, 0);
    // Sixteen characters reach from the year to the minutes, as in 2026-12-15T09:30, and leave out
    // the seconds that may differ. In the line below, adding 1 to a TDateTime moves it by a whole
    // day.
    const QString inicio = integracao::DataUtcIso8601(toQDateTime(servidor)).left(16);
    const QString fim = integracao::DataUtcIso8601(toQDateTime(servidor + 1)).left(16);

    // The server's clock has run on by a moment since the workstation's was
    // set: the trip's estimates are compared to the minute.
    QString viagem = QString::fromUtf8(lista[1].body);
    // The re delimiter is needed because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string.
    const QRegularExpression estimativa(QStringLiteral(R"re("(estimativa(Inicio|Fim))":"([^"]{16})[^"]*")re"));
    EXPECT_TRUE(viagem.contains(QStringLiteral("\"estimativaInicio\":\"") + inicio)) << viagem.toStdString();
    EXPECT_TRUE(viagem.contains(QStringLiteral("\"estimativaFim\":\"") + fim)) << viagem.toStdString();
    // The times are blanked only after both checks above have read them; what remains is fixed and
    // can be compared character by character.
    viagem.replace(estimativa, QStringLiteral(R"re("\1":"")re"));
    // Compared as text because a parsed QJsonObject loses the order of the members. The distance
    // keeps the decimal comma, "148,6", while weights and value have a point.
    EXPECT_EQ(viagem.toStdString(),
              R"({"identificador":"5003","estimativaInicio":"","estimativaFim":"","temperaturaMinima":"0",)"
              R"("temperaturaMaxima":"0","produto":"","observacoes":"","tipo":"DIS","pesoBrutoTotal":"211.15",)"
              R"("pesoLiquidoTotal":"200.8","valor":"5570.8","numeroOrdemCarregamento":"","kmEstimado":"148,6",)"
              R"("quantidadeCaixas":"21","possuiOrdemEspecial":false,"divisaoEmpresarial":"0",)"
              R"("computarIndicador":true,"origemId":"0","destinoId":"0","tabelaFreteId":"0","motoristaId":"0",)"
              R"("embarcadorId":"4102","unidadeId":"41","cooperativaId":"6601","transportadoraId":"6601",)"
              R"("veiculoId":"6605","viagemPlanejadaId":"0","projetoId":"0"})");
    EXPECT_EQ(lista[1].header("Content-Type"), "application/json");

    // Dates that are not set go as null, not as empty text, and "cubagem" is a bare 0 here
    // although the weights beside it are quoted.
    EXPECT_EQ(lista[3].body.toStdString(),
              R"({"sequencia":"1","quantidadeEstimadaNotasFiscais":"1","latitude":"-24.791245",)"
              R"("longitude":"-49.998731","dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,)"
              R"("pesoBruto":"118.75","pesoLiquido":"112.3","cubagem":0,"tipoCliente":"Açougue",)"
              R"("cidade":"Castro/PR","bairro":"Centro","pontoReferenciaId":"8102","agendamentoDataHora":null})");

    // Note 80301 travels under no CT-e, note 80302 under the carrier's.
    const QJsonObject semCte = QJsonDocument::fromJson(lista[6].body).object();
    // The number is checked first, to be sure that position 6 holds the note without a CT-e before
    // its missing members are judged.
    EXPECT_EQ(semCte.value(QStringLiteral("numero")).toString(), QStringLiteral("80301"));
    for (const char* membro : {"numeroCte", "dataEmissaoCte", "valorCte"})
        EXPECT_FALSE(semCte.contains(QLatin1String(membro))) << membro;
    const QString cte = integracao::DataUtcIso8601(toQDateTime(EncodeDate(2026, 12, 15) + EncodeTime(17, 20, 0)));
    // "numeroPedido" carries the id Ravex gave the delivery, 7101, the same one that stands in the
    // note's address, and not the number of the order.
    EXPECT_EQ(lista[10].body.toStdString(),
              (QStringLiteral(R"({"sequencia":"1","numero":"80302","serie":"1","tipoOperacao":"E",)"
                              R"("estimativaInicio":null,"estimativaFim":null,"pesoBruto":"118.75",)"
                              R"("pesoLiquido":"112.3","cubagem":0,"valor":"3120","quantidadeCaixas":"12",)"
                              R"("observacoes":null,"numeroOrdem":null,"ordemEspecial":false,"numeroCte":"9301",)"
                              R"("dataEmissaoCte":")")
               + cte
               + QStringLiteral(R"(","valorCte":"3120","remetenteId":"4102","quantidadeEstimadaItens":"12",)"
                                R"("gerenteId":0,"supervisorId":0,"vendedorId":0,"numeroPedido":"7101"})"))
                  .toStdString());

    // A cut in "KG" weighs its quantity; a box its quantity times the
    // product's gross weight. The item's quantity is its volumes.
    EXPECT_EQ(lista[7].body.toStdString(),
              R"({"sequencia":"1","referenciaItem":"20311","descricaoItem":"Alcatra bovina resfriada",)"
              R"("unidade":"KG","valorUnitario":"39.9","quantidade":"3","pesoBruto":"42.5","pesoLiquido":"42.5",)"
              R"("prioridade":"1","validoAte":null,"dataFabricacao":null,"produtoId":"9101"})");
    // Only the members that differ from the cut's are checked here. The quantity of 4 is the
    // volumes, while the weight of 20.8 is worked out from the item's own quantity.
    const QJsonObject caixa = QJsonDocument::fromJson(lista[8].body).object();
    EXPECT_EQ(caixa.value(QStringLiteral("unidade")).toString(), QStringLiteral("CX"));
    EXPECT_EQ(caixa.value(QStringLiteral("pesoBruto")).toString(), QStringLiteral("20.8"));
    EXPECT_EQ(caixa.value(QStringLiteral("pesoLiquido")).toString(), QStringLiteral("20.8"));
    EXPECT_EQ(caixa.value(QStringLiteral("quantidade")).toString(), QStringLiteral("4"));
    EXPECT_EQ(caixa.value(QStringLiteral("sequencia")).toString(), QStringLiteral("2"));
}

// A null cargo value must not drop the CT-e from the note: its number still goes, and the value
// becomes the text "0" instead of null or an empty string.
TEST_F(MonitoramentoRavex, ACteWithoutCargoValueSendsZero)
{
    executa("UPDATE ZELVA_FIS.CTE SET VALOR_TOTAL_CARGA = NULL WHERE ID_CTE = 5003");
    const auto t = tela();
    t->btn_EnviaClick();
    const auto lista = pedidos();
    ASSERT_EQ(lista.size(), 14u) << t->memoRetorno->toPlainText().toStdString();
    // Position 10 is note 80302, the one that travels under CT-e 9301.
    const QJsonObject nota = QJsonDocument::fromJson(lista[10].body).object();
    EXPECT_EQ(nota.value(QStringLiteral("numeroCte")).toString(), QStringLiteral("9301"));
    EXPECT_EQ(nota.value(QStringLiteral("valorCte")).toString(), QStringLiteral("0"));
}

// How each answer to the trip is taken: the first "data" field is the id
// stored, whatever its JSON kind; a text that is no JSON is a refusal; an
// array is the call's error.
TEST_F(MonitoramentoRavex, TheTripsAnswerDecidesWhatIsStored)
{
    // One row for each shape of answer. {"data": {"data": 789}} stores 789, the inner field, while
    // {"data": {"viagem": 1}} has no id to give: it still counts as sent, yet nothing is stored.
    const struct {
        const char* resposta;
        const char* id;
        const char* linha;
        // True asks for the error checks at the end of the loop. False skips them and promises
        // nothing about vErro, because the later POSTs fail on purpose.
        bool erro;
    } cases[] = {
        {R"({"success": true, "data": 123})", "123", "Viagem Faturada enviada com sucesso", false},
        {R"({"success": "true", "data": "456"})", "456", "Viagem Faturada enviada com sucesso", false},
        {R"({"success": true, "data": {"data": 789}})", "789", "Viagem Faturada enviada com sucesso", false},
        {R"({"success": true, "data": {"viagem": 1}})", "null", "Viagem Faturada enviada com sucesso", false},
        {R"({"success": false, "message": "embarcador inválido"})", "null",
         R"({"success": false, "message": "embarcador inválido"})", true},
        {"Serviço em manutenção", "null", "Serviço em manutenção", true},
        {R"([{"success": true, "data": 5}])", "null",
         R"(Atenção! Falha no Envio de Viagem Faturada - [{"success": true, "data": 5}], verique no console de )"
         R"(integração)",
         true},
    };
    for (const auto& c : cases) {
        // Without its id the trip is posted again; left in place, the id of the case before would
        // spare the very request under test.
        executa("UPDATE ZELVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 5003");
        // The lambda holds its own copy of the answer, as it stays in ravex.desvio after this pass
        // of the loop has ended.
        const QByteArray resposta = c.resposta;
        ravex.desvio = [resposta](const Request& r) -> std::optional<Reply> {
            if (r.method == "POST" && r.target == "/rx/viagens-faturadas")
                return json(200, resposta);
            // Every other POST fails, so no delivery or note gets an id and each case starts from
            // the same rows, with the trip's answer as the only difference.
            if (r.method == "POST")
                return json(500, "{}");
            return std::nullopt;
        };
        const auto t = tela();
        t->btn_EnviaClick();
        // The text 'null' stands for a missing id, which lets the rows of the table expect it like
        // any other value.
        EXPECT_EQ(valor("SELECT NVL(TO_CHAR(ID_VIAGEM_MONITORAMENTO), 'null') FROM ZELVA_VEN.ROMANEIO"
                        " WHERE SEQUENCIAL_ROMANEIO = 5003"),
                  c.id)
            << c.resposta;
        const QString log = t->memoRetorno->toPlainText();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.linha))) << c.resposta << "\n" << log.toStdString();
        if (c.erro) {
            EXPECT_TRUE(t->vErro) << c.resposta;
            // A trip that failed must end the run before the notes are begun.
            EXPECT_FALSE(log.contains(QStringLiteral("Enviando Notas Fiscais"))) << c.resposta;
        }
    }
}

// A list whose orders' notes include a returned one has no trip to send:
// nothing goes to Ravex under an empty identifier.
TEST_F(MonitoramentoRavex, AListWithAReturnedNoteSendsNothing)
{
    // Returning note 80302 alone is enough: the other order's note is untouched, and still the
    // whole list goes unsent.
    executa(
        "INSERT INTO ZELVA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, NUMERO_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (960301, 80302, 500302)");
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_TRUE(pedidos().empty()) << alvos(pedidos()).join(u'\n').toStdString();
    EXPECT_TRUE(t->vErro);
    // No request was made, so 999 is set by the screen itself and is not an answer's status.
    EXPECT_EQ(t->vStatusCode, 999);
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(
        QStringLiteral("Atenção, romaneio 5003 sem viagem faturada a enviar (romaneio de transbordo ou com nota "
                       "devolvida): nada foi enviado ao Ravex.")))
        << t->memoRetorno->toPlainText().toStdString();
    // The failure is filed under the look-up of the trip, the first request the run would have
    // made.
    EXPECT_EQ(valor("SELECT SITUACAO || '|' || IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG L,"
                    " ZELVA_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                    " AND R.NOME_RECURSO = 'localizarViagemFaturadaIdentificador'"),
              "Integração Pendente (Falha)|Localiza Viagem Faturada Pendente INCLUSÃO");
    EXPECT_EQ(idsRavex(), "-|-,-|-,-|-,-,-,-,-,-");
}

// A note whose items did not all go is no note sent: the run stops there
// instead of ending as concluded; an item Ravex merely refuses lets the
// others go.
TEST_F(MonitoramentoRavex, ANoteWhoseItemFailedStopsTheRun)
{
    // Both conditions are needed: the address picks note 7201 and the sequence its second item, so
    // the first item still gets its id.
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.target.endsWith("/notas-fiscais/7201/itens") && r.body.contains("\"sequencia\":\"2\""))
            return json(500, R"({"erro":"fora do ar"})");
        return std::nullopt;
    };
    const auto t = tela();
    t->btn_EnviaClick();
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_FALSE(log.contains(QStringLiteral("Notas Fiscal Concluída"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ")))
        << log.toStdString();
    // Delivery 7101 belongs to the second note, which must not be started once an item of the
    // first has failed.
    EXPECT_FALSE(
        alvos(pedidos()).contains(QStringLiteral("POST /rx/viagens-faturadas/7001/entregas/7101/notas-fiscais")));
    // What was stored before the failure stays: the note 7201 and its first item 7301. A later run
    // goes on from there.
    EXPECT_EQ(idsRavex(), "7001|7102,7101|7201,-|7301,-,-,-,-,-") << log.toStdString();

    // This time the sequence alone decides, so the second item of both notes is refused, now with
    // status 200 instead of 500.
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.target.endsWith("/itens") && r.body.contains("\"sequencia\":\"2\""))
            return json(200, R"({"success": false, "message": "produto inativo"})");
        return std::nullopt;
    };
    const auto outra = tela();
    outra->btn_EnviaClick();
    const QString log2 = outra->memoRetorno->toPlainText();
    EXPECT_TRUE(log2.contains(QStringLiteral(R"({"success": false, "message": "produto inativo"})")))
        << log2.toStdString();
    EXPECT_TRUE(log2.trimmed().endsWith(QStringLiteral("Notas Fiscal Concluída"))) << log2.toStdString();
    // The refused items keep '-' while the ones after them go on. The fake hands out ids in turn,
    // so the first note's third item gets 7302 and the second note's items 7303 and 7304.
    EXPECT_EQ(idsRavex(), "7001|7102,7101|7201,7202|7301,-,7302,7303,-,7304") << log2.toStdString();
}

// A settings row that lacks the resource shows both lines and makes no
// request to the address it cannot make whole.
TEST_F(MonitoramentoRavex, AMissingDeliveryResourceStopsBeforeTheRequest)
{
    // Only the deliveries' resource is removed, so the trip still goes out and the run stops at
    // the layer below it.
    executa("DELETE FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'enviarEntregas'");
    const auto t = tela();
    t->btn_EnviaClick();
    const QString log = t->memoRetorno->toPlainText();
    // The line about login appears although that resource is there and the trip was sent; it comes
    // along with the one that names enviarEntregas.
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Atenção, recurso enviarEntregas não parametrizado na API 6303, verifique no console de Integração.")))
        << log.toStdString();
    // The filter keeps the creating requests only: the trip's is there and no delivery's follows.
    EXPECT_EQ(alvos(pedidos()).filter(QStringLiteral("POST")),
              QStringList{QStringLiteral("POST /rx/viagens-faturadas")});
    EXPECT_TRUE(t->vErro);
    EXPECT_EQ(t->vIdentificador, QStringLiteral("Recurso Pendente"));
}

// Cancels one sent list four times: refused, failed, accepted and with nothing left. The ids may
// go only when Ravex confirms, because without 7001 the trip could no longer be addressed.
TEST_F(MonitoramentoRavex, CancelaForgetsEveryRavexIdOfTheList)
{
    const auto t = tela();
    t->btn_EnviaClick();
    // The rest of the test needs a fully sent list, so it ends here if the sending did not fill
    // every id.
    ASSERT_EQ(idsRavex(), "7001|7102,7101|7201,7202|7301,7302,7303,7304,7305,7306");

    // Refused: every id stays.
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        if (r.method == "PUT")
            return json(200, R"({"success": false, "message": "viagem em andamento"})");
        return std::nullopt;
    };
    // The answer to the question has to be lined up before the click, which asks it while running;
    // each further click needs its own.
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancelaClick();
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("viagem em andamento")));
    EXPECT_EQ(idsRavex(), "7001|7102,7101|7201,7202|7301,7302,7303,7304,7305,7306");
    // A refusal with status 200 is still logged as a failure: the "success" field counts, not the
    // status alone.
    EXPECT_EQ(valor("SELECT SITUACAO FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R"
                    " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                    " AND R.NOME_RECURSO = 'cancelarViagemFaturada'"),
              "Integração Pendente (Falha)");

    // Failed on Ravex's side: every id stays, and the line says so.
    ravex.desvio = [](const Request& r) -> std::optional<Reply> {
        // Only PUT is overridden, the method of the cancelling request.
        if (r.method == "PUT")
            return json(502, R"({"erro":"gateway"})");
        return std::nullopt;
    };
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancelaClick();
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral(
        R"(Atenção! Falha no Cancelamento da Viagem Faturada - {"erro":"gateway"}, verique no console de integração)")))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(idsRavex(), "7001|7102,7101|7201,7202|7301,7302,7303,7304,7305,7306");

    // Taking the override away brings back the fake's ordinary answer, which accepts the
    // cancelling.
    ravex.desvio = nullptr;
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancelaClick();
    const auto lista = pedidos();
    EXPECT_EQ(lista.back().method + ' ' + lista.back().target, "PUT /rx/viagens-faturadas/7001/cancelar");
    // "motivoId" goes as a JSON number, unlike the quoted ids of the other bodies.
    EXPECT_EQ(lista.back().body, R"({"motivoId":20020})");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Viagem Faturada cancelada com sucesso")));
    // All four layers are emptied, not just the trip; a note or item that kept its id would be
    // skipped as already sent the next time the list goes.
    EXPECT_EQ(idsRavex(), "-|-,-|-,-|-,-,-,-,-,-");
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();

    // Nothing is left to cancel: no request goes.
    const auto antes = pedidos().size();
    // The question is asked even when there is no trip to cancel, so the answer is still needed.
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancelaClick();
    EXPECT_EQ(pedidos().size(), antes);
}

// A user whose rights do not cover the ids a layout-X button writes is
// refused before anything goes to Ravex.
TEST_F(MonitoramentoRavex, AUserWithoutTheRightsOfTheIdsSendsNothing)
{
    // The user can read, write the log and update trips and orders, but has no UPDATE on the
    // notes, the right that the expected message names.
    executa("CREATE USER MEIO IDENTIFIED BY senha");
    for (const char* grant :
         {"GRANT ZELVA_CONSULTA TO MEIO", "GRANT INSERT ON ZELVA_MAT.INTEGRACAO_LOG TO MEIO",
          "GRANT SELECT ON ZELVA_MAT.SQ_INTEGRACAO_LOG TO MEIO", "GRANT UPDATE ON ZELVA_MAT.INTEGRACAO_RECURSO TO MEIO",
          "GRANT UPDATE ON ZELVA_VEN.ROMANEIO TO MEIO", "GRANT UPDATE ON ZELVA_MAT.INTEGRACAO_API TO MEIO",
          "GRANT UPDATE ON ZELVA_VEN.PEDIDO TO MEIO"})
        executa(grant);
    const auto sessao = tdb.login(QStringLiteral("MEIO"), QStringLiteral("senha"));
    // The database only borrows this session's handle, so sessao must stay alive for as long as it
    // is in use.
    database.SetHandle(sessao.get());
    const auto t = tela();
    t->btn_EnviaClick();
    // The usual connection is put back before the checks, and before sessao ends its life with the
    // test.
    database.SetHandle(&tdb.connection());
    // All the server's requests are asked for here, not pedidos(), which does not list the
    // token's: not even a login may go out.
    EXPECT_TRUE(servidor.requests().empty());
    // The whole text is compared, so this line must be the only one shown.
    EXPECT_EQ(t->memoRetorno->toPlainText().trimmed(),
              QStringLiteral("Seu usuário não tem permissão para esta operação no banco de dados: falta-lhe o "
                             "direito UPDATE em ZELVA_NFE.NOTA_FISCAL."));
}

}  // namespace
}  // namespace zelva
