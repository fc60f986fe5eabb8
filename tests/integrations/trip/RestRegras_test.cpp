/*
 * Checks the helpers shared by the REST calls: turning a status into an error text, finding a
 * field in a JSON answer, filling in address placeholders, judging a token's age and recognising a
 * silent abort. Each test feeds plain values to one or two functions and compares the result,
 * without sending a request.
 */
#include "integrations/trip/RestRegras.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace zelva::integracao {
namespace {

TEST(TrataErroComunicacao, ClientFailuresRaiseTheirMessage)
{
    // The statuses from 400 to 499 raise, and those without a text of their own, such as 402, get
    // the general one. 399 and 500 mark the two edges where nothing is raised, so a caller must
    // handle server errors and status 0 by other means.
    const struct {
        int status;
        const char* mensagem;  // empty: nothing raised
    } cases[] = {
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
        {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
        {402, "Falha de Comunicação"},
        {405, "Falha de Comunicação"},
        {499, "Falha de Comunicação"},
        {200, ""},
        {201, ""},
        {399, ""},
        {500, ""},
        {999, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that it starts empty for each status; it stays empty when
        // nothing is raised, which is what the empty expected texts stand for.
        QString levantada;
        try {
            TrataErroComunicacao(c.status);
        } catch (const Exception& e) {
            levantada = e.Message();
        }
        EXPECT_EQ(levantada.toStdString(), std::string(c.mensagem)) << c.status;
    }
}

TEST(TrataErroComunicacao, SendHandlerMapsOnlyTheNamedStatuses)
{
    EXPECT_EQ(MensagemStatusEnvio(404), QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
    // With false as the second argument a 404 gives no message, while a 400 keeps its own, as the
    // next check shows.
    EXPECT_TRUE(MensagemStatusEnvio(404, false).isEmpty());
    EXPECT_EQ(MensagemStatusEnvio(400, false),
              QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
    // Here a 402 gives an empty text, where TrataErroComunicacao raises the general message for
    // it.
    EXPECT_TRUE(MensagemStatusEnvio(402).isEmpty());
    EXPECT_TRUE(MensagemStatusEnvio(500).isEmpty());
}

TEST(GetCamposJsonString, FirstFieldOfTheNameDepthFirst)
{
    // Names match as a whole, ignoring case and blanks around them, so "codigo_viagem" is not
    // taken for "cod_viagem". Numbers and booleans come back as text. An empty array met before
    // the field ends the search with an empty result, as {"data":[], "numero":"9"} shows, whereas
    // an empty value found in an inner object does not. Text that is not JSON and an array at the
    // top give an empty result too.
    const struct {
        const char* json;
        const char* nome;
        const char* valor;
    } cases[] = {
        {R"({"codigo":"7"})", "codigo", "7"},
        {R"({"CODIGO":12})", "codigo", "12"},
        {R"({" codigo ":"x"})", "CODIGO", "x"},
        {R"({"veiculo":{"codigo":"V1"}})", "codigo", "V1"},
        {R"({"data":[{"pedido":{"numero":"4410"}}]})", "NUMERO", "4410"},
        {R"({"data":[]})", "numero", ""},
        {R"({"data":[1,2]})", "numero", ""},
        {R"({"data":[], "numero":"9"})", "numero", ""},
        {"não é json", "codigo", ""},
        {R"(["codigo"])", "codigo", ""},
        {R"({"outro":"1"})", "codigo", ""},
        // Fields are searched in the order sent, whatever their names.
        {R"({"z":{"codigo":"primeiro"},"a":{"codigo":"segundo"}})", "codigo", "primeiro"},
        // An empty match lets the search go on in the enclosing objects.
        {R"({"a":{"codigo":""},"codigo":"depois"})", "codigo", "depois"},
        {R"({"codigo_viagem":"1","viagem":[{"cod_viagem":"998"}]})", "cod_viagem", "998"},
        {R"({"nome":"Conceição","codigo":"3"})", "codigo", "3"},
        {R"({"ok":true})", "ok", "true"},
        {R"({"codigo":"a\"b"})", "codigo", "a\"b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getCamposJsonString(QString::fromUtf8(c.json), QString::fromUtf8(c.nome)).toStdString(),
                  std::string(c.valor))
            << c.json;
}

TEST(RestRegras, PlaceholdersAreReplacedEverywhere)
{
    // The name is given without its colon, but the colon is replaced along with it. Both places in
    // the address are filled, not just the first.
    EXPECT_EQ(TrocaMarcadores(QStringLiteral("https://x.invalid/viagem/:id_viagem/status/:id_viagem"),
                              {{QStringLiteral("id_viagem"), QStringLiteral("998")}}),
              QStringLiteral("https://x.invalid/viagem/998/status/998"));
}

TEST(RestRegras, TokenServesUntilTheAuthenticationPointerPlus120Minutes)
{
    // Dates are numbers of days, so a time can be added to them: 10:00 plus 120 minutes makes
    // 12:00 the last valid moment, and 12:01 is too late.
    const double base = EncodeDate(2026, 3, 4) + EncodeTime(10, 0, 0);
    const QString ponteiro = QStringLiteral("04/03/2026 10:00:00");
    EXPECT_TRUE(TokenValido(QStringLiteral("t"), ponteiro, base + EncodeTime(2, 0, 0)));
    EXPECT_FALSE(TokenValido(QStringLiteral("t"), ponteiro, base + EncodeTime(2, 1, 0)));
    // Without a token or without a pointer the answer is no, even at the very moment of the
    // authentication.
    EXPECT_FALSE(TokenValido(QString(), ponteiro, base));
    EXPECT_FALSE(TokenValido(QStringLiteral("t"), QString(), base));
}

TEST(RestRegras, SilentAbortIsToldApartWithoutRegardToCase)
{
    EXPECT_TRUE(EhAbortSilencioso(QStringLiteral("Operation aborted")));
    EXPECT_TRUE(EhAbortSilencioso(QStringLiteral("OPERATION ABORTED")));
    // The whole message has to match, so a longer one that merely begins with the same words is
    // still reported as an error.
    EXPECT_FALSE(EhAbortSilencioso(QStringLiteral("Operation aborted by the server")));
}

}  // namespace
}  // namespace zelva::integracao
