/*
 * Checks which complaints ValidaParametrizacao raises for a trip and a pressed button, and how
 * NumeroRomaneio writes a list number. Each row of the table starts from completa, alters fields
 * where its case needs it, and gives the expected failures as one text. linhas flattens the
 * returned failures into the same form, so their number, order and wording are compared at once.
 * Rows share no state, so their order does not matter.
 */
#include "integrations/trip/ValidacaoRegras.h"

#include <gtest/gtest.h>

namespace zelva::integracao {
namespace {

// A company with every parameter and a list whose orders all have route id
// and point: nothing fails until a case changes it.
EntradaValidacao completa(const char* layout, const char* botao, int status)
{
    EntradaValidacao e;
    e.layout = QString::fromLatin1(layout);
    e.botao = QString::fromLatin1(botao);
    // The same number reads differently per layout: 3 is a released trip for P but a cancelled one
    // for T, and 2 is awaiting release for P but already sent for T.
    e.status = status;
    e.apiPathfind = e.apiRavex = e.apiTrafegus = e.codigoPgr = true;
    e.algumPontoRota = true;
    e.romaneio = QStringLiteral("5001");
    return e;
}

// Each failure becomes one line ending in a newline, so an empty list gives an empty text and two
// failures give two lines. Doubled or trailing blanks in a message survive and have to match
// exactly.
std::string linhas(const std::vector<FalhaValidacao>& falhas)
{
    std::string texto;
    for (const auto& f : falhas)
        texto += (f.etapa + QStringLiteral(" / ") + f.detalhe + QStringLiteral(" / ") + f.linha + QLatin1Char('\n'))
                     .toStdString();
    return texto;
}

TEST(ValidaParametrizacao, RuleTable)
{
    // Shared by rows of the layouts P, X and T, since the missing-API message does not name the
    // system.
    const std::string semApi =
        "Parametrização / API não encontrada / Atenção, API para comunicação com sistema de "
        "monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema "
        "Monitoramento\n";
    struct Caso {
        const char* nome;
        EntradaValidacao entrada;
        std::string esperado;
    };
    std::vector<Caso> casos;
    casos.push_back({"trafegus envia ok", completa("T", "Envia", 0), ""});
    {
        auto e = completa("P", "Envia", 0);
        e.apiPathfind = false;
        e.algumPontoRota = false;
        // Rule 14 runs only when nothing failed before.
        casos.push_back({"pathfind sem api", e, semApi});
    }
    {
        auto e = completa("X", "Envia", 0);
        e.apiRavex = false;
        casos.push_back({"ravex sem api", e, semApi});
    }
    {
        auto e = completa("T", "Envia", 1);
        e.apiTrafegus = false;
        // The missing PGR code adds no line of its own once the API is missing, but the status
        // rule still runs: status 1 adds the scheduled-trip line after the API one.
        e.codigoPgr = false;
        casos.push_back(
            {"trafegus sem api, agendada", e,
             semApi + "Validação Romaneio Trafegus / 5001 / Atenção Viagem Agendada, utilize a opção resolve!\n"});
    }
    {
        auto e = completa("T", "Envia", 0);
        e.codigoPgr = false;
        casos.push_back({"trafegus sem pgr", e,
                         "Parametrização / Código PGR Padrão não encontrada / Atenção, Código PGR Padrão para "
                         "comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
                         "Comerciais, aba Sistema Monitoramento\n"});
    }
    // With the next two rows this shows the status deciding: Cancela on P fails at 1 and passes at
    // 3, while T refuses 3 because there the trip is already cancelled.
    casos.push_back({"pathfind cancela não liberada", completa("P", "Cancela", 1),
                     "Validação Romaneio  / Viagem não liberada / Atenção viagem não liberada!\n"});
    casos.push_back({"pathfind cancela liberada", completa("P", "Cancela", 3), ""});
    casos.push_back({"trafegus cancela cancelada", completa("T", "Cancela", 3),
                     "Validação Romaneio Trafegus / 5001 / Atenção, Viagem Cancelada\n"});
    casos.push_back({"pathfind resolve não enviada", completa("P", "Resolve", 0),
                     "Validação Romaneio Pathfind / 5001 / Atenção, viagem não enviada, utilize o botão Envia\n"});
    casos.push_back({"trafegus resolve não enviada", completa("T", "Resolve", 0),
                     "Validação Romaneio Trafegus / 5001 / Atenção, viagem não enviada, utilize o botão Envia\n"});
    // Resolve at status 0 is refused for P, T and the layout of the last row, but passes for X.
    casos.push_back({"ravex resolve não enviada", completa("X", "Resolve", 0), ""});
    casos.push_back({"pathfind envia liberada", completa("P", "Envia", 3),
                     "Validação Romaneio Pathfind / 5001 / Viagem Liberada\n"});
    casos.push_back({"trafegus resolve cancelada", completa("T", "Resolve", 3),
                     "Validação Romaneio Trafegus / 5001 / Atenção Viagem Cancelada\n"});
    casos.push_back({"pathfind envia em liberação", completa("P", "Envia", 2),
                     "Validação Romaneio Pathfind / 5001 / Viagem em Liberação, utilize a opção Resolve\n"});
    casos.push_back({"trafegus envia enviada", completa("T", "Envia", 2),
                     "Validação Romaneio Trafegus / 5001 / Atenção Viagem Enviada!\n"});
    casos.push_back({"trafegus resolve agendada", completa("T", "Resolve", 1), ""});
    {
        auto e = completa("P", "Envia", 0);
        e.pedidoSemRota = QStringLiteral("500201");
        // Both route conditions fail here, yet one line is expected: the order without a route id
        // is reported and the point rule then stays silent.
        e.algumPontoRota = false;
        casos.push_back({"pathfind pedido sem rota", e,
                         "Validação Romaneio / Pedido sem id de monitoramento / Atenção, pedido 500201 não possui id "
                         "de monitoramento informado \n"});
    }
    {
        auto e = completa("P", "Envia", 0);
        e.algumPontoRota = false;
        casos.push_back({"pathfind sem poi", e,
                         "Validação Romaneio / Pedido sem poi de monitoramento / Atenção, pedido  não possui poi de "
                         "monitoramento informado \n"});
    }
    casos.push_back({"outro layout resolve não enviada", completa("", "Resolve", 0),
                     "Validação Romaneio / 5001 / Atenção, viagem não enviada, utilize o botão Envia\n"});
    for (const auto& c : casos)
        EXPECT_EQ(linhas(ValidaParametrizacao(c.entrada)), c.esperado) << c.nome;
}

TEST(ValidaParametrizacao, ListNumberInItsShortestForm)
{
    EXPECT_EQ(NumeroRomaneio(5001), QStringLiteral("5001"));
    EXPECT_EQ(NumeroRomaneio(12.5), QStringLiteral("12.5"));
    // Too long for six significant digits, the default of QString::number for a double, which
    // would give 1.23457e+11.
    EXPECT_EQ(NumeroRomaneio(123456789012), QStringLiteral("123456789012"));
}

}  // namespace
}  // namespace zelva::integracao
