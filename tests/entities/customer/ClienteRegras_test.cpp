#include "entities/customer/ClienteRegras.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// The coordinate edits' key filter, given what the edit already holds.
TEST(ClienteRegras, TheCoordinateKeyFilter)
{
    const struct {
        const char* texto;
        char16_t tecla;
        bool passa;
    } casos[] = {
        {"", u'-', true},        // a leading minus sign
        {"-", u'2', true},       // digits
        {"-22", u'.', true},     // one point
        {"-22.9", u'.', false},  // a second point
        {"22", u'-', false},     // a minus sign after the first character
        {"-2", u'-', false},     // a second minus sign
        {"", u'a', false},       // letters
        {"", u',', false},       // the comma is not the decimal point here
        {"-22.9", 8, true},      // backspace
        {"-22.9", 13, true},     // Enter
        {"", 15, true},
        {"abc", 22, true},  // paste is not filtered
        {"abc", 3, true},   // copy
        {"abc", 24, true},  // cut
    };
    for (const auto& c : casos)
        EXPECT_EQ(FiltraTeclaCoordenada(QString::fromLatin1(c.texto), QChar(c.tecla)), c.passa)
            << c.texto << " + " << int(c.tecla);
}

// The map page gets the coordinates as numbers in range, the query
// encoded, on the installation's address; nothing else reaches the desktop.
TEST(ClienteRegras, TheMapAddressTakesOnlyCoordinates)
{
    EXPECT_EQ(EnderecoMapa(QStringLiteral("https://mapas.exemplo.com.br/"), QStringLiteral(" -22.905560"),
                           QStringLiteral("-47.060830 "))
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("https://mapas.exemplo.com.br/maps/search/?api=1&query=-22.905560%2C-47.060830"));
    const struct {
        const char* servico;
        const char* latitude;
        const char* longitude;
    } recusados[] = {
        {"https://mapas.exemplo.com.br", "-91", "0"},
        {"https://mapas.exemplo.com.br", "0", "180.5"},
        {"https://mapas.exemplo.com.br", "-22.9&x=1", "0"},
        {"https://mapas.exemplo.com.br", "abc", "0"},
        {"file:///etc", "0", "0"},
        {"javascript:alert(1)", "0", "0"},
        {"", "0", "0"},
    };
    for (const auto& r : recusados)
        EXPECT_THROW((void)EnderecoMapa(QString::fromLatin1(r.servico), QString::fromLatin1(r.latitude),
                                        QString::fromLatin1(r.longitude)),
                     Exception)
            << r.servico << ' ' << r.latitude << ' ' << r.longitude;
}

// The database's refusals of the customer row the form explains itself;
// any other is shown with the database's own words.
TEST(ClienteRegras, TheUpdateErrorTable)
{
    const TErroGravacaoCliente situacao = ErroGravacaoCliente(QStringLiteral("ORA-02290: check constraint (ZELVA_FIN.FIN0010_0051) violated"));
    EXPECT_TRUE(situacao.Conhecido);
    EXPECT_EQ(situacao.Mensagem, QStringLiteral("A situação do cliente não pode ser nula."));
    EXPECT_EQ(situacao.Aba, TAbaCliente::DadosPessoais);
    EXPECT_TRUE(situacao.FocaSituacao);
    EXPECT_EQ(ErroGravacaoCliente(QStringLiteral("(ZELVA_FIN.FIN0010_0060)")).Aba, TAbaCliente::Preferencias);
    EXPECT_EQ(ErroGravacaoCliente(QStringLiteral("(ZELVA_FIN.FIN0010_0057)")).Mensagem,
              QStringLiteral("A espécie de pagamento não pode estar indefinida."));
    const TErroGravacaoCliente outro = ErroGravacaoCliente(QStringLiteral("ORA-00001: unique constraint"));
    EXPECT_FALSE(outro.Conhecido);
    EXPECT_EQ(outro.Mensagem, QStringLiteral("Erro durante a gravação dos dados.\rORA-00001: unique constraint"));
}

TEST(ClienteRegras, TheCreditSituationOfAnExistingLimit)
{
    EXPECT_EQ(SituacaoLimiteCredito(Currency::fromCents(150000)), QStringLiteral("Aprovado"));
    EXPECT_EQ(SituacaoLimiteCredito(Currency()), QStringLiteral("Pendente"));
    EXPECT_EQ(SituacaoLimiteCredito(Currency::fromCents(-100)), std::nullopt);
}

}  // namespace
}  // namespace zelva
