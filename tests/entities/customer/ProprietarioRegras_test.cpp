/*
 * Checks the rules for a customer's owners as plain functions, with no form or database: the check
 * of the document, the weighing of the shares against 100 % and the question about a shared
 * partner. The first two run over tables of cases, whose text is printed when one fails.
 */
#include "entities/customer/ProprietarioRegras.h"

#include <gtest/gtest.h>

#include "platform/validators/DocumentValidators.h"

namespace zelva {
namespace {

// The document's length picks the check; 11 and 14 characters must pass
// their check digits.
TEST(ProprietarioRegras, TheDocumentsLengthPicksItsCheck)
{
    // Up to 11 characters the CPF message is expected and from 12 on the CNPJ one, so 10 and 12
    // characters fail by length alone.
    const struct {
        const char* documento;
        const char* erro;  // nullptr: accepted
    } casos[] = {
        {"", "CPF inválido !"},
        {"1234567890", "CPF inválido !"},
        {"12345678909", nullptr},
        {"12345678900", "CPF inválido !"},
        {"123456789012", "CNPJ inválido !"},
        {"1234567890123", "CNPJ inválido !"},
        {"11444777000161", nullptr},
        {"11444777000160", "CNPJ inválido !"},
    };
    for (const auto& c : casos) {
        // New validators for each case, so nothing set by one document reaches the next.
        TCheckCPF cpf;
        TCheckCGC cgc;
        const std::optional<QString> erro = ErroDocumentoProprietario(QString::fromLatin1(c.documento), cpf, cgc);
        if (c.erro)
            EXPECT_EQ(erro.value_or(QStringLiteral("(aceito)")).toStdString(), c.erro) << c.documento;
        else
            EXPECT_FALSE(erro) << c.documento << ": " << erro->toStdString();
    }
}

// The customer's shares against 100 %: stored, less the changed row's
// stored share, plus its share now.
TEST(ProprietarioRegras, TheSharesAreWeighedAgainstAHundred)
{
    // The stored sum still holds the changed row's old share, which is why it is taken off: 60 to
    // 70 beside 40 gives 100 - 60 + 70 = 110, too much, and 60 to 50 gives 90. The four-decimal
    // cases bound the tolerance: 66.6667 + 33.3333 must count as 100, but 100.0001 must not.
    const struct {
        const char* caso;
        double armazenada, anterior, atual;
        TParticipacaoTotal esperado;
    } casos[] = {
        {"second of 60 % and 40 %", 60, 0, 40, TParticipacaoTotal::Completa},
        {"a third of 1 % after 60 and 40", 100, 0, 1, TParticipacaoTotal::Excede},
        {"a single owner of 50 %", 0, 0, 50, TParticipacaoTotal::Abaixo},
        {"60 to 70 beside 40", 100, 60, 70, TParticipacaoTotal::Excede},
        {"60 to 50 beside 40", 100, 60, 50, TParticipacaoTotal::Abaixo},
        {"a new one after a change counts from 0", 100, 0, 0.0001, TParticipacaoTotal::Excede},
        {"shares with four decimals", 66.6667, 0, 33.3333, TParticipacaoTotal::Completa},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ParticipacaoTotal(c.armazenada, c.anterior, c.atual), c.esperado) << c.caso;
}

// With no other customer there is no question at all, rather than an empty one; otherwise the
// codes are joined with a comma and a space.
TEST(ProprietarioRegras, TheSharedPartnerQuestionNamesTheOtherCustomers)
{
    EXPECT_FALSE(PerguntaSocioOutrosClientes(QStringLiteral("Marina Lopes"), {}));
    EXPECT_EQ(PerguntaSocioOutrosClientes(QStringLiteral("Marina Lopes"), {QStringLiteral("1007"), QStringLiteral("1010")}),
              QStringLiteral("O sócio Marina Lopes é também sócio do(s) seguinte(s) cliente(s): 1007, 1010. Deseja continuar o "
                             "Cadastramento do mesmo?"));
}

}  // namespace
}  // namespace zelva
